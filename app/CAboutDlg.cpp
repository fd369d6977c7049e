#include "app/CAboutDlg.h"

#include "app/Artwork.h"
#include "app/MainDialogLogic.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>

namespace {

// Dialog units as the classic dialog templates use them: a quarter of the
// font's average letter width across, an eighth of its height down.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font) {
        const QFontMetrics metrics(font);
        const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        baseX = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
        baseY = metrics.height();
    }
    int X(int units) const { return units * baseX / 4; }
    int Y(int units) const { return units * baseY / 8; }
    QRect Rect(int x, int y, int width, int height) const { return QRect(X(x), Y(y), X(width), Y(height)); }

private:
    int baseX = 0;
    int baseY = 0;
};

// A static text at its template place, widened where the text would be cut.
QLabel* StaticText(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    place.setWidth(std::max(place.width(), label->fontMetrics().horizontalAdvance(text) + 2));
    place.setHeight(std::max(place.height(), label->fontMetrics().height()));
    label->setGeometry(place);
    return label;
}

} // namespace

QString CAboutDlg::Caption() {
    //: The About box's caption; %1 is the program's name.
    return tr("About %1").arg(QString::fromLatin1(MainDialogLogic::Title));
}

QString CAboutDlg::ProgramLine() {
    //: The About box's first line, "<program name>, version 1.0", written in Chinese in the source
    //: (a full-width comma, then "version"); %1 is the program's name.
    return tr("%1\xEF\xBC\x8C\xE7\x89\x88\xE6\x9C\xAC 1.0").arg(QString::fromLatin1(MainDialogLogic::Title));
}

QString CAboutDlg::SecondLine() { return tr("Writes firmware into the ESC and its Program Card."); }

CAboutDlg::CAboutDlg(const QString& catalogueVersion, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(Caption());
    QFont boxFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    boxFont.setPointSize(10);
    setFont(boxFont);
    const DialogUnits units(boxFont);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("aboutIcon"));
    icon->setPixmap(Artwork::AppIcon().pixmap(32, 32));
    icon->setGeometry(units.X(14), units.Y(14), 32, 32);
    icon->setAccessibleName(tr("Program icon"));

    QRect right;
    right |= StaticText(this, "programLine", ProgramLine(), units.Rect(42, 14, 114, 8))->geometry();
    right |= StaticText(this, "secondLine", SecondLine(), units.Rect(42, 26, 114, 8))->geometry();
    //: The caption to the left of the product catalogue's version.
    right |= StaticText(this, "databaseCaption", tr("Database :"), units.Rect(19, 46, 38, 8))->geometry();
    QLabel* version = StaticText(this, "catalogueVersionLabel", catalogueVersion, units.Rect(64, 46, 114, 8));
    // A name would replace the value for a screen reader: the label is heard
    // by its text, with what it is as its description.
    version->setAccessibleDescription(tr("Database version"));
    right |= version->geometry();

    //: The About box's only button, which closes it.
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    const int margin = units.X(7);
    const int width = std::max(units.X(193), right.right() + 1 + margin);
    const QRect okPlace = units.Rect(136, 70, 50, 14);
    ok->setGeometry(width - margin - okPlace.width(), okPlace.top(), okPlace.width(),
                    std::max(okPlace.height(), ok->sizeHint().height()));
    setFixedSize(width, std::max(units.Y(91), ok->geometry().bottom() + 1 + units.Y(7)));
}
