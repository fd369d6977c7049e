#include "controls/DropDownCombo.h"

#include <QLineEdit>

DropDownCombo::DropDownCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // The toolkit selects the item whose text equals the field's when the
    // field is left; here typed text must never select anything.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, &DropDownCombo::ClearSelectionKeepingText);
}

void DropDownCombo::ClearSelectionKeepingText(const QString& typed) {
    if (currentIndex() < 0) {
        return;
    }
    const int cursor = lineEdit()->cursorPosition();
    setCurrentIndex(-1);
    lineEdit()->setText(typed);
    lineEdit()->setCursorPosition(cursor);
}
