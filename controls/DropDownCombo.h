#pragma once

#include <QComboBox>

// A drop-down list with an editable field that behaves like the platform's
// classic drop-down combo box: only an item picked from the list (or selected
// by the program) counts. Typing into the field clears the selection; typed
// text never selects an item, never becomes one and is never completed.
class DropDownCombo : public QComboBox {
public:
    explicit DropDownCombo(QWidget* parent = nullptr);

private:
    void ClearSelectionKeepingText(const QString& typed);
};
