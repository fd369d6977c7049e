// The window in its user's language: under a pseudo-translation, which wraps
// every translated text in markers, no English is left anywhere a person
// reads or hears (a text added without the translation call shows up here);
// and under German and Chinese every text the window puts into a label, a
// button or a list fits that control at the window's 600 × 505.
#include "app/CAboutDlg.h"
#include "app/CZelvonarRirovaTARVOUSBLinkDlg.h"
#include "app/ControlIds.h"
#include "app/WindowLook.h"
#include "tests/support/CatalogueFixture.h"
#include "tests/support/PseudoTranslation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>

#include "tests/app/MainWindowFixture.h"

namespace {

// Every text asked for comes back in markers.
class PseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override {
        return source && *source ? pseudo_translation::Marked(QString::fromUtf8(source)) : QString();
    }
};

// A translator installed for one test and taken out after it.
class InstalledTranslator {
public:
    explicit InstalledTranslator(std::unique_ptr<QTranslator> translator) : translator(std::move(translator)) {
        QCoreApplication::installTranslator(this->translator.get());
    }
    ~InstalledTranslator() { QCoreApplication::removeTranslator(translator.get()); }
    InstalledTranslator(const InstalledTranslator&) = delete;
    InstalledTranslator& operator=(const InstalledTranslator&) = delete;

private:
    std::unique_ptr<QTranslator> translator;
};

// English words outside the markers. Names stay as they are: the product's,
// the catalogue's models and version, the menu's shortcut markers.
QStringList EnglishLeft(const QString& text) {
    static const QSet<QString> names{"Zelvonar", "Zadere", "TARVO", "USB", "Zuda", "ZELVONAR", "ZADERE",
                                     "Window", "ESC", "Card", "window", "test"};
    const QString rest = pseudo_translation::OutsideMarkers(text);
    QStringList left;
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    for (auto match = word.globalMatch(rest); match.hasNext();) {
        const QString found = match.next().captured();
        if (!names.contains(found)) {
            left.append(found);
        }
    }
    return left;
}

// What a person reads or hears of a window: its title, the texts of its
// labels and buttons, the menus' items, the lists' prompts, and what a
// screen reader says of each control.
QStringList ReadableTexts(QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        texts << widget->accessibleName() << widget->accessibleDescription() << widget->toolTip();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            texts << label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            texts << combo->currentText() << combo->placeholderText();
        } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            texts << menu->title();
        }
    }
    for (QAction* action : window.findChildren<QAction*>()) {
        texts << action->text() << action->toolTip();
    }
    texts.removeAll(QString());
    return texts;
}

// Room a control gives its text, and whether the text takes more.
QString Overflow(QWidget* control, const QString& text) {
    const QFontMetrics metrics(control->font());
    if (auto* label = qobject_cast<QLabel*>(control)) {
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        if (label->wordWrap()) {
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap | label->alignment(), text);
            if (needed.width() > room.width() || needed.height() > room.height()) {
                return QStringLiteral("needs %1 × %2 px, has %3 × %4").arg(needed.width()).arg(needed.height())
                    .arg(room.width()).arg(room.height());
            }
            return {};
        }
        for (const QString& line : text.split(u'\n')) {
            if (const int width = metrics.horizontalAdvance(line); width > room.width()) {
                return QStringLiteral("needs %1 px, has %2").arg(width).arg(room.width());
            }
        }
        return {};
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        if (const int width = metrics.horizontalAdvance(text); width > field.width()) {
            return QStringLiteral("needs %1 px, has %2").arg(width).arg(field.width());
        }
        return {};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (const int width = metrics.horizontalAdvance(text) + 8; width > button->width()) {
            return QStringLiteral("needs %1 px, has %2").arg(width).arg(button->width());
        }
    }
    return {};
}

// The texts the window puts into its fixed controls, by the control.
struct Placed {
    const char* control;
    const char* context;
    const char* source;
};
const Placed PlacedTexts[] = {
    {"programCardStateLabel", "MainDialogLogic", "Disconnected"},
    {"escStateLabel", "MainDialogLogic", "Disconnected"},
    {"escModelLabel", "MainDialogLogic", "None Selected"},
    {"programCardFirmwareCombo", "MainDialogLogic", "Select Program Card Firmware"},
    {"escModelCombo", "MainDialogLogic", "Select ESC Model"},
    {"escFirmwareCombo", "MainDialogLogic", "Select ESC Firmware"},
    {"statusLabel", "MainDialogLogic", "Please select a device from the menu"},
    {"statusLabel", "MainDialogLogic", "Please Connect to Program Card + ESC"},
    {"statusLabel", "MainDialogLogic", "Please Select ESC Firmware"},
    {"statusLabel", "MainDialogLogic", "Please Connect to Program Card"},
    {"statusLabel", "MainDialogLogic", "Please Select Program Card Firmware"},
    {"statusLabel", "MainDialogLogic", "The window can be closed once the firmware is written."},
    {"statusLabel", "MainDialogLogic", "The device can be changed in the Device menu once the update has ended."},
    {"statusLabel", "UpdateMessages", "Program Card Firmware Save \u2026. %1%"},
    {"statusLabel", "UpdateMessages", "ESC Firmware Save \u2026. %1%"},
    {"statusLabel", "UpdateMessages", "Program Card  Firmware Save complete"},
    {"statusLabel", "UpdateMessages", "ESC Firmware Save complete"},
    {"statusLabel", "UpdateMessages", "Noise on the line: writing the firmware again"},
    {"hintLabel", "TroubleLineLogic",
     "The ESC is half-written: it now answers only in its boot loader. To mend it, choose Device > Fix Mode, "
     "then the same write again."},
    {"hintLabel", "TroubleLineLogic",
     "The Program Card is half-written: once it is found again, write the same firmware again."},
    {"hintLabel", "TroubleLineLogic",
     "The cable is plugged in, but its port cannot be used: Help > Cable diagnosis\u2026 tells why and the fix."},
    {"hintLabel", "TroubleLineLogic", "Help > Cable diagnosis\u2026 tells why and the fix."},
};

std::unique_ptr<QTranslator> Translation(const QString& language) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("zuda-link_") + language, QStringLiteral(ZUDA_RUNTIME_DIR "/translations"))) {
        return nullptr;
    }
    return translator;
}

// Opens the About box, hands it to look, and closes it.
void WithAboutBox(CZelvonarRirovaTARVOUSBLinkDlg& dialog, const std::function<void(QDialog&)>& look) {
    bool seen = false;
    QTimer::singleShot(50, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = dynamic_cast<CAboutDlg*>(widget); box && box->isVisible()) {
                look(*box);
                seen = true;
                box->accept();
            }
        }
    });
    dialog.MenuAction(CommandId::HelpAbout)->trigger();
    QVERIFY(seen);
}

} // namespace

class TestAppLanguages : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(catalogue.Write(CatalogueFixture::Schema + CatalogueRows)); }

    void noEnglishLeftUnderPseudoTranslation() {
        const InstalledTranslator pseudo(std::make_unique<PseudoTranslator>());
        ShownWindow window(catalogue.Directory());
        QVERIFY(window.Show());
        CZelvonarRirovaTARVOUSBLinkDlg& dialog = window.dialog;
        auto* status = Find<QLabel>(dialog, "statusLabel");

        QStringList texts = ReadableTexts(dialog);
        // The status line in each state the menu leads to without a device.
        for (CommandId command : {CommandId::DeviceEsc, CommandId::DeviceProgramCard}) {
            const QString before = status->text();
            dialog.MenuAction(command)->trigger();
            QTRY_VERIFY(status->text() != before);
            texts << ReadableTexts(dialog);
        }
        WithAboutBox(dialog, [&texts](QDialog& box) { texts << ReadableTexts(box); });

        QStringList failures;
        for (const QString& text : texts) {
            if (const QStringList left = EnglishLeft(text); !left.isEmpty()) {
                failures << QStringLiteral("%1   [%2]").arg(text, left.join(u' '));
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    void textsFitTheirControls_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("Chinese") << "zh_CN";
    }
    void textsFitTheirControls() {
        QFETCH(QString, language);
        std::unique_ptr<QTranslator> translation = Translation(language);
        QVERIFY(translation);
        const InstalledTranslator installed(std::move(translation));
        ShownWindow window(catalogue.Directory());
        QVERIFY(window.Show());
        CZelvonarRirovaTARVOUSBLinkDlg& dialog = window.dialog;

        QStringList failures;
        // What the window shows by itself, in its states without a device.
        const auto lookAtEveryControl = [&failures](QWidget& shown) {
            for (QWidget* control : shown.findChildren<QWidget*>()) {
                QString text;
                if (auto* label = qobject_cast<QLabel*>(control)) {
                    text = label->text();
                } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                    text = button->text();
                } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
                    text = combo->currentText().isEmpty() ? combo->placeholderText() : combo->currentText();
                }
                if (text.isEmpty() || !control->isVisible()) {
                    continue;
                }
                if (const QString overflow = Overflow(control, text); !overflow.isEmpty()) {
                    failures << QStringLiteral("%1 \"%2\": %3").arg(control->objectName(), text, overflow);
                }
            }
        };
        lookAtEveryControl(dialog);
        for (CommandId command : {CommandId::DeviceEsc, CommandId::DeviceProgramCard}) {
            dialog.MenuAction(command)->trigger();
            QTest::qWait(50);
            lookAtEveryControl(dialog);
        }
        WithAboutBox(dialog, lookAtEveryControl);

        // The words drawn into the pictures: on the buttons, beside the
        // version box and above each row.
        const auto drawnFits = [&failures](const QString& text, const QFont& font, int room) {
            if (const int width = QFontMetrics(font).horizontalAdvance(text); width > room) {
                failures << QStringLiteral("drawn \"%1\": needs %2 px, has %3").arg(text).arg(width).arg(room);
            }
        };
        const int buttonRoom = WindowLook::PlaceOf(ControlId::ProgramCardSaveButton).width() - 8;
        drawnFits(QCoreApplication::translate("Artwork", "SAVE"), WindowLook::ArtworkFont(15, true), buttonRoom);
        drawnFits(QCoreApplication::translate("Artwork", "SELECT"), WindowLook::ArtworkFont(15, true), buttonRoom);
        drawnFits(QCoreApplication::translate("Artwork", "Software version"), WindowLook::ArtworkFont(14, true),
                  WindowLook::VersionCaption().width());
        for (const WindowLook::Row& row : WindowLook::Rows()) {
            drawnFits(QCoreApplication::translate("WindowLook", row.caption), WindowLook::ArtworkFont(14, true),
                      WindowLook::RowCaption(row).width());
        }

        // Every text the window puts into a fixed control, whether or not
        // this run came to show it.
        for (const Placed& placed : PlacedTexts) {
            QWidget* control = Find<QWidget>(dialog, placed.control);
            QVERIFY2(control, placed.control);
            QString text = QCoreApplication::translate(placed.context, placed.source);
            QVERIFY2(text != QString::fromUtf8(placed.source), qPrintable(QStringLiteral("not translated: ") + text));
            // A percentage at its widest.
            text.replace(QStringLiteral("%1"), QStringLiteral("100"));
            if (const QString overflow = Overflow(control, text); !overflow.isEmpty()) {
                failures << QStringLiteral("%1 \"%2\": %3").arg(QString::fromLatin1(placed.control), text, overflow);
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

private:
    CatalogueFixture catalogue;
};

QTEST_MAIN(TestAppLanguages)
#include "test_languages.moc"
