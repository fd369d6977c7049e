#include "app/Artwork.h"
#include "app/CAboutDlg.h"
#include "app/CZelvonarRirovaTARVOUSBLinkDlg.h"
#include "tests/support/CatalogueFixture.h"
#include "app/ControlIds.h"
#include "tools/devicesim/DemoDevices.h"
#include "tools/devicesim/DeviceSimulator.h"
#include "link/PortSource.h"
#include "tools/devicesim/SimulatedDevice.h"
#include "app/WindowLook.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using devicesim::SimulatedDevice;

namespace {

// Knows the simulated ESC: hardware 0x31 0x0A 0x02 0x01, software 1.2.0.5.
const QByteArray CatalogueRows = R"(
INSERT INTO DeviceList VALUES ('Window ESC A', 1, 1, 1, 1, 1, '1', 1);
INSERT INTO DeviceList VALUES ('Window ESC B', 1, 49, 10, 2, 1, '1', 1);
INSERT INTO DeviceList VALUES ('Window Card', 0, 80, 67, 1, 2, NULL, 1);
INSERT INTO FirmwareList VALUES ('ESC B 1.0', 'EscB_10', 'Window ESC B', 1, 2, 0, 4, 1);
INSERT INTO FirmwareList VALUES ('ESC B 1.2.0.5', 'EscB_1205', 'Window ESC B', 1, 2, 0, 5, 1);
INSERT INTO FirmwareList VALUES ('Card 1', 'Card_1', 'Window Card', 9, 9, 9, 9, 1);
INSERT INTO DBVerInfo VALUES (1, 2, 3, 4, 'window-test');
)";

// Sets a variable of the environment for one test and puts it back after.
class EnvironmentGuard {
public:
    EnvironmentGuard(const char* name, const QByteArray& value)
        : name(name), had(qEnvironmentVariableIsSet(name)), before(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvironmentGuard() {
        if (had) {
            qputenv(name, before);
        } else {
            qunsetenv(name);
        }
    }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    const char* name;
    bool had;
    QByteArray before;
};

template <typename Widget> Widget* Find(QWidget& dialog, const char* name) {
    return dialog.findChild<Widget*>(QString::fromLatin1(name));
}

// Presses the default button of the first message box that shows up.
void AnswerNextBox(QStringList& seen) {
    QTimer::singleShot(20, [&seen] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                seen.append(box->windowTitle() + QStringLiteral("|") + box->text());
                box->accept();
                return;
            }
        }
        AnswerNextBox(seen);
    });
}

const QColor Yellow(255, 242, 0);
const QColor Dark(1, 1, 0);

QColor LabelColour(QWidget& dialog, const char* label) {
    return Find<QLabel>(dialog, label)->palette().color(QPalette::WindowText);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(catalogue.Write(CatalogueFixture::Schema + CatalogueRows)); }

    void startsWithTemplateTextsAndPrompts() {
        FixedPortSource ports;
        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, catalogue.Directory());
        QVERIFY(dialog.OnInitDialog());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QCOMPARE(dialog.windowTitle(), QStringLiteral("Zelvonar Zadere TARVO USB Zuda"));
        QCOMPARE(Find<QLabel>(dialog, "versionLabel")->text(), QStringLiteral("V3.1"));
        QCOMPARE(Find<QLabel>(dialog, "programCardStateLabel")->text(), QStringLiteral("Disconnected"));
        QCOMPARE(Find<QLabel>(dialog, "escModelLabel")->text(), QStringLiteral("None Selected"));
        QCOMPARE(Find<QLabel>(dialog, "escStateLabel")->text(), QStringLiteral("Disconnected"));
        QCOMPARE(Find<QLabel>(dialog, "statusLabel")->text(), QStringLiteral("Please select a device from the menu"));
        QCOMPARE(dialog.ShownPicture(ControlId::ProgramCardIndicator), PictureId::ProgramCardInactive);
        QCOMPARE(dialog.ShownPicture(ControlId::EscModelIndicator), PictureId::EscModelInitial);
        QCOMPARE(dialog.ShownPicture(ControlId::EscIndicator), PictureId::EscInactive);
        for (const char* label : {"programCardStateLabel", "escModelLabel", "escStateLabel"}) {
            QCOMPARE(LabelColour(dialog, label), Yellow);
        }

        auto* cardList = Find<QComboBox>(dialog, "programCardFirmwareCombo");
        auto* modelList = Find<QComboBox>(dialog, "escModelCombo");
        auto* firmwareList = Find<QComboBox>(dialog, "escFirmwareCombo");
        QCOMPARE(cardList->currentText(), QStringLiteral("Select Program Card Firmware"));
        QCOMPARE(modelList->currentText(), QStringLiteral("Select ESC Model"));
        QCOMPARE(firmwareList->currentText(), QStringLiteral("Select ESC Firmware"));
        // Filled in catalogue order, nothing selected.
        QCOMPARE(modelList->count(), 2);
        QCOMPARE(modelList->itemText(0), QStringLiteral("Window ESC A"));
        QCOMPARE(modelList->currentIndex(), -1);
        QCOMPARE(cardList->count(), 1);
        QCOMPARE(cardList->currentIndex(), -1);

        QCOMPARE(dialog.Logic().Session().CatalogueVersion(), QStringLiteral("window-test"));
        QCOMPARE(Find<QWidget>(dialog, "client")->size(), QSize(600, 505));
        QCOMPARE(Find<QPushButton>(dialog, "escFirmwareSaveButton")->geometry(), QRect(453, 312, 93, 33));
        QCOMPARE(Find<QLabel>(dialog, "statusLabel")->geometry(), QRect(63, 365, 465, 50));

        const std::pair<CommandId, const char*> commands[] = {
            {CommandId::FileExit, "Exit"},           {CommandId::DeviceEsc, "ESC"},
            {CommandId::DeviceProgramCard, "Program Card"}, {CommandId::DeviceFixMode, "Fix Mode"},
            {CommandId::HelpAbout, "About"},
        };
        for (const auto& [id, text] : commands) {
            QAction* action = dialog.MenuAction(id);
            QVERIFY(action);
            QCOMPARE(action->text().remove(QLatin1Char('&')), QString::fromLatin1(text));
            QVERIFY(!action->isChecked());
        }

        QVERIFY(dialog.Logic().Monitor().HasThread());
        dialog.MenuAction(CommandId::FileExit)->trigger();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QElapsedTimer teardown;
        teardown.start();
        dialog.Teardown();
        QVERIFY(!dialog.Logic().Monitor().HasThread());
        QVERIFY2(teardown.elapsed() < 1000, "the monitor took more than a pause to end");
    }

    void escapeAndTheCloseButtonEndTheModalRun_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc key") << true;
        QTest::newRow("close button") << false;
    }
    void escapeAndTheCloseButtonEndTheModalRun() {
        QFETCH(bool, escape);
        FixedPortSource ports;
        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, catalogue.Directory());
        QVERIFY(dialog.OnInitDialog());
        QTimer::singleShot(50, &dialog, [&dialog, escape] {
            if (escape) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                dialog.close();
            }
        });
        QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(-1); }); // keeps a failure from hanging
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        dialog.Teardown();
        QVERIFY(!dialog.Logic().Monitor().HasThread());
    }

    void missingCatalogueShowsOneBoxAndNoWindow() {
        QTemporaryDir empty;
        FixedPortSource ports;
        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, empty.path() + QLatin1Char('/'));
        QStringList boxes;
        AnswerNextBox(boxes);
        QVERIFY(!dialog.OnInitDialog());
        QCOMPARE(boxes, QStringList{QStringLiteral("Error|The database is lost, please reinstall the program!")});
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.Logic().Monitor().HasThread());
        QVERIFY(dialog.windowTitle().isEmpty());
        dialog.Teardown();
    }

    // A program installed deep in the folder tree finds its catalogue: the
    // whole path is used, never a cut one.
    void deepFolderFindsItsCatalogue() {
        QTemporaryDir root;
        QString deep = root.path();
        while (deep.size() < 320) {
            deep += QStringLiteral("/a-rather-long-folder-name");
        }
        QVERIFY(QDir().mkpath(deep));
        QVERIFY(QFile::copy(catalogue.CataloguePath(), deep + QStringLiteral("/ProductData.db")));
        FixedPortSource ports;
        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, deep + QLatin1Char('/'));
        QVERIFY(dialog.OnInitDialog());
        QCOMPARE(Find<QComboBox>(dialog, "escModelCombo")->count(), 2);
        dialog.Teardown();
    }

    // The catalogue is opened beside the building of the window, not first
    // when the window is started: with no key kept yet, its key is derived
    // and kept while the window has only been made.
    void catalogueOpensWhileTheWindowIsBuilt() {
        QTemporaryDir cacheHome;
        QVERIFY(cacheHome.isValid());
        const EnvironmentGuard cacheGuard("XDG_CACHE_HOME", cacheHome.path().toUtf8());
        const QString keyFolder = cacheHome.filePath(QStringLiteral("zuda-link"));
        FixedPortSource ports;
        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, catalogue.Directory());
        QTRY_COMPARE_WITH_TIMEOUT(QDir(keyFolder).entryList({QStringLiteral("*.key")}, QDir::Files).size(), 1,
                                  10000);
        QVERIFY(dialog.OnInitDialog());
        QCOMPARE(Find<QComboBox>(dialog, "escModelCombo")->count(), 2);
        dialog.Teardown();
    }

    // The whole road from the menu to an identified ESC and back, through the
    // real window and the simulator.
    void findsAndIdentifiesTheSimulatedEscAndNoticesThePull() {
        devicesim::DeviceSimulator simulator;
        SimulatedDevice esc(SimulatedDevice::Kind::Esc);
        simulator.SetResponder(esc.MakeResponder());
        FixedPortSource ports({simulator.PortEntry()});
        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, catalogue.Directory());
        QVERIFY(dialog.OnInitDialog());
        dialog.show();

        dialog.MenuAction(CommandId::DeviceEsc)->trigger();
        QVERIFY(dialog.MenuAction(CommandId::DeviceEsc)->isChecked());
        auto* status = Find<QLabel>(dialog, "statusLabel");
        QCOMPARE(status->text(), QStringLiteral("Please Connect to Program Card + ESC"));

        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Please Select ESC Firmware"), 5000);
        QCOMPARE(Find<QComboBox>(dialog, "escModelCombo")->currentText(), QStringLiteral("Window ESC B"));
        QCOMPARE(Find<QLabel>(dialog, "escModelLabel")->text(), QStringLiteral("Window ESC B"));
        auto* firmware = Find<QComboBox>(dialog, "escFirmwareCombo");
        QCOMPARE(firmware->count(), 2);
        QCOMPARE(firmware->currentText(), QStringLiteral("EscB_1205"));
        QCOMPARE(Find<QLabel>(dialog, "escStateLabel")->text(), QStringLiteral("ESC B 1.2.0.5"));
        QCOMPARE(dialog.ShownPicture(ControlId::EscIndicator), PictureId::EscActive);
        QCOMPARE(dialog.ShownPicture(ControlId::EscModelIndicator), PictureId::EscModelActive);
        QCOMPARE(LabelColour(dialog, "escStateLabel"), Dark);
        QCOMPARE(LabelColour(dialog, "escModelLabel"), Dark);
        QCOMPARE(LabelColour(dialog, "programCardStateLabel"), Yellow);

        simulator.HangUp();
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Please Connect to Program Card + ESC"), 5000);
        QCOMPARE(Find<QLabel>(dialog, "escStateLabel")->text(), QStringLiteral("Disconnected"));
        QCOMPARE(firmware->count(), 0);
        QCOMPARE(firmware->currentText(), QStringLiteral("Select ESC Firmware"));
        for (const char* label : {"programCardStateLabel", "escModelLabel", "escStateLabel"}) {
            QCOMPARE(LabelColour(dialog, label), Yellow);
        }

        dialog.done(QDialog::Accepted);
        dialog.Teardown();
    }

    // A gadget on the cable's bridge chip (no echo, no answer) and a second
    // cable with nothing behind it come first: the window still finds the
    // ESC behind the third port, and the other two received only polls.
    void findsTheEscBehindTheThirdOfThreeMatchingPorts() {
        devicesim::DeviceSimulator gadget;
        gadget.SetEcho(false);
        devicesim::DeviceSimulator emptyCable;
        devicesim::DeviceSimulator simulator;
        SimulatedDevice esc(SimulatedDevice::Kind::Esc);
        simulator.SetResponder(esc.MakeResponder());
        FixedPortSource ports({gadget.PortEntry(), emptyCable.PortEntry(), simulator.PortEntry()});
        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, catalogue.Directory());
        QVERIFY(dialog.OnInitDialog());
        dialog.show();

        dialog.MenuAction(CommandId::DeviceEsc)->trigger();
        auto* status = Find<QLabel>(dialog, "statusLabel");
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Please Select ESC Firmware"), 15000);
        QCOMPARE(Find<QLabel>(dialog, "escStateLabel")->text(), QStringLiteral("ESC B 1.2.0.5"));
        dialog.done(QDialog::Accepted);
        dialog.Teardown();
        for (const devicesim::DeviceSimulator* other : {&gadget, &emptyCable}) {
            const std::vector<std::uint8_t> received = other->Received();
            QCOMPARE(received, std::vector<std::uint8_t>(3, 0xD5));
        }
    }

    // The window closes while the monitor keeps asking it for refreshes: the
    // teardown must not wait for the window that is gone.
    void closingWhileTheMonitorRefreshesNeverHangs() {
        devicesim::DeviceSimulator simulator;
        SimulatedDevice esc(SimulatedDevice::Kind::Esc);
        simulator.SetResponder(esc.MakeResponder());
        FixedPortSource ports({simulator.PortEntry()});
        for (int round = 0; round < 5; ++round) {
            CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, catalogue.Directory());
            QVERIFY(dialog.OnInitDialog());
            dialog.show();
            dialog.MenuAction(CommandId::DeviceEsc)->trigger();
            // Flip the answer so that almost every cycle refreshes.
            for (int cycle = 0; cycle < 6; ++cycle) {
                esc.SetAnswer(0xD5, cycle % 2 ? std::optional<devicesim::Reply>() : devicesim::Reply{{0x26}, {}});
                QTest::qWait(40 + round * 10);
            }
            // No event processing from here on: a refresh the monitor asks
            // for now can only end through the shut bridge.
            dialog.done(QDialog::Accepted);
            QElapsedTimer teardown;
            teardown.start();
            dialog.Teardown();
            QVERIFY2(teardown.elapsed() < 3000, "teardown waited for the window");
        }
    }

    // ---- Writing firmware, as a user does it ----

    // The program's own demo catalogue and firmware, the window as the user
    // sees it, and a simulated device behind the cable: choose the device,
    // pick a firmware, press SAVE. The status line counts up to its
    // completion text, and once the device runs again the window shows the
    // version that was just written.
    void savesFirmwareThroughTheWindow_data() {
        QTest::addColumn<bool>("programCard");
        QTest::addColumn<bool>("escBlocks");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("runningName");
        QTest::addColumn<QString>("writtenName");
        QTest::newRow("ESC, colon records")
            << false << false << "DemoEsc45A_V1_1" << "ESC 45A V1.0" << "ESC 45A V1.1";
        QTest::newRow("ESC, binary blocks")
            << false << true << "DemoEsc120A_V1_1" << "ESC 120A V1.0" << "ESC 120A V1.1";
        QTest::newRow("Program Card")
            << true << false << "DemoCard1_V1_1" << "Program Card 1 V1.0" << "Program Card 1 V1.1";
    }

    void savesFirmwareThroughTheWindow() {
        QFETCH(bool, programCard);
        QFETCH(bool, escBlocks);
        QFETCH(QString, fileName);
        QFETCH(QString, runningName);
        QFETCH(QString, writtenName);
        const QString programFolder = QStringLiteral(ZUDA_RUNTIME_DIR "/");
        QVERIFY2(QFileInfo::exists(programFolder + "ProductData.db"), "the demo data is built beside the program");

        devicesim::DeviceSimulator cable;
        SimulatedDevice esc(SimulatedDevice::Kind::Esc);
        devicesim::demo::BecomeDemoEsc(esc, escBlocks);
        SimulatedDevice card(SimulatedDevice::Kind::ProgramCard);
        card.SetIdentification(devicesim::demo::ProgramCard1);
        cable.SetResponder(devicesim::MakeSharedLineResponder(card, esc));
        // At the real baud rate, so that the status line's percentages stay
        // long enough for the watcher to see them on a busy machine.
        cable.SetPaced(true);
        FixedPortSource ports({cable.PortEntry()});

        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, programFolder);
        QVERIFY(dialog.OnInitDialog());
        dialog.show();
        dialog.MenuAction(programCard ? CommandId::DeviceProgramCard : CommandId::DeviceEsc)->trigger();
        auto* stateLabel = Find<QLabel>(dialog, programCard ? "programCardStateLabel" : "escStateLabel");
        auto* list = Find<QComboBox>(dialog, programCard ? "programCardFirmwareCombo" : "escFirmwareCombo");
        QTRY_COMPARE_WITH_TIMEOUT(stateLabel->text(), runningName, 5000);

        list->setCurrentIndex(list->findText(fileName));
        QStringList statusTexts;
        auto* status = Find<QLabel>(dialog, "statusLabel");
        // Follows the status line, and records and closes any box (none is
        // expected).
        QStringList boxes;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, [&] {
            if (statusTexts.isEmpty() || statusTexts.last() != status->text()) {
                statusTexts << status->text();
            }
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    boxes << box->windowTitle() + QStringLiteral("|") + box->text();
                    box->accept();
                }
            }
        });
        watcher.start(1);
        QTest::mouseClick(Find<QPushButton>(dialog, programCard ? "programCardSaveButton" : "escFirmwareSaveButton"),
                          Qt::LeftButton);

        const QString complete = programCard ? QStringLiteral("Program Card  Firmware Save complete")
                                             : QStringLiteral("ESC Firmware Save complete");
        QTRY_VERIFY2_WITH_TIMEOUT(statusTexts.contains(complete), qPrintable(statusTexts.join('|') + boxes.join('|')),
                                  60000);
        QTRY_COMPARE_WITH_TIMEOUT(stateLabel->text(), writtenName, 10000);
        watcher.stop();
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
        // The percentages shown count up and never back.
        const QString progress = programCard ? QString::fromUtf16(u"Program Card Firmware Save \u2026. ")
                                             : QString::fromUtf16(u"ESC Firmware Save \u2026. ");
        QList<int> percentages;
        for (const QString& text : statusTexts) {
            if (text.startsWith(progress) && text.endsWith('%')) {
                percentages << text.mid(progress.size()).chopped(1).toInt();
            }
        }
        QVERIFY2(!percentages.isEmpty(), qPrintable(statusTexts.join('|')));
        QVERIFY2(std::is_sorted(percentages.begin(), percentages.end()), qPrintable(statusTexts.join('|')));
        QVERIFY(percentages.last() <= 100);
        QVERIFY((programCard ? card : esc).AcceptedPackets().size() > 1);
        QCOMPARE(list->currentText(), fileName); // the running file is the one chosen

        dialog.done(QDialog::Accepted);
        dialog.Teardown();
    }

    // ---- The look ----

    // Every control at its place, in its font. Lists: the field's height
    // comes from the font, the rest from the table.
    void layoutAndFonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("cellHeight"); // 0: the control keeps its own font
        QTest::newRow("version") << "versionLabel" << QRect(368, 101, 60, 20) << 16;
        QTest::newRow("card indicator") << "programCardIndicator" << QRect(47, 167, 143, 33) << 0;
        QTest::newRow("model indicator") << "escModelIndicator" << QRect(47, 242, 143, 33) << 0;
        QTest::newRow("ESC indicator") << "escIndicator" << QRect(47, 312, 143, 33) << 0;
        QTest::newRow("card label") << "programCardStateLabel" << QRect(59, 175, 120, 20) << 16;
        QTest::newRow("model label") << "escModelLabel" << QRect(59, 250, 120, 20) << 16;
        QTest::newRow("ESC label") << "escStateLabel" << QRect(59, 320, 120, 20) << 16;
        QTest::newRow("status") << "statusLabel" << QRect(63, 365, 465, 50) << 0;
        QTest::newRow("card list") << "programCardFirmwareCombo" << QRect(210, 171, 220, 0) << 15;
        QTest::newRow("model list") << "escModelCombo" << QRect(210, 247, 220, 0) << 15;
        QTest::newRow("firmware list") << "escFirmwareCombo" << QRect(210, 317, 220, 0) << 15;
        QTest::newRow("card Save") << "programCardSaveButton" << QRect(453, 167, 93, 33) << 0;
        QTest::newRow("Select") << "escModelSelectButton" << QRect(453, 242, 93, 33) << 0;
        QTest::newRow("ESC Save") << "escFirmwareSaveButton" << QRect(453, 312, 93, 33) << 0;
    }
    void layoutAndFonts() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(int, cellHeight);
        FixedPortSource ports;
        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, catalogue.Directory());
        QVERIFY(dialog.OnInitDialog());
        QWidget* control = dialog.findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), QStringLiteral("client"));
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            QCOMPARE(combo->geometry(), QRect(place.topLeft(), QSize(place.width(), combo->sizeHint().height())));
            // The opened list is a window of its own: its font is set apart.
            QCOMPARE(combo->view()->font(), combo->font());
        } else {
            QCOMPARE(control->geometry(), place);
        }
        if (cellHeight > 0) {
            const QFontMetricsF metrics(control->font());
            QVERIFY2(metrics.ascent() + metrics.descent() <= cellHeight + 0.5 &&
                         metrics.ascent() + metrics.descent() > cellHeight - 1.5,
                     qPrintable(QString::number(metrics.ascent() + metrics.descent())));
            // The face the layout is made for, or its metric twin; never one
            // that only a substitution finds.
            const QString face = WindowLook::InstalledFaceName();
            QVERIFY(!face.isEmpty());
            QCOMPARE(QFontInfo(control->font()).family(), face);
        }
        // No face this machine lacks is asked for anywhere in the window.
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            for (const QString& family : widget->font().families()) {
                QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family));
            }
        }
        dialog.Teardown();
    }

    void faceChoice_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("face");
        QTest::newRow("both") << QStringList{"Liberation Sans", "Arial"} << "Arial";
        QTest::newRow("metric twin only") << QStringList{"DejaVu Sans", "Liberation Sans"} << "Liberation Sans";
        QTest::newRow("neither") << QStringList{"DejaVu Sans"} << QString();
    }
    void faceChoice() {
        QFETCH(QStringList, installed);
        QFETCH(QString, face);
        QCOMPARE(WindowLook::FaceName(installed), face);
    }

    // Each prompt is read whole in its field: it fits between the field's
    // margins and is shown from its start.
    void promptsFitTheirFields() {
        FixedPortSource ports;
        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, catalogue.Directory());
        QVERIFY(dialog.OnInitDialog());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const char* name : {"programCardFirmwareCombo", "escModelCombo", "escFirmwareCombo"}) {
            auto* combo = Find<QComboBox>(dialog, name);
            QLineEdit* field = combo->lineEdit();
            const int textWidth = field->fontMetrics().horizontalAdvance(field->text());
            // The line edit keeps 2 px of its own on each side.
            QVERIFY2(textWidth <= field->contentsRect().width() - 4,
                     qPrintable(QStringLiteral("%1: %2 px in %3 px").arg(field->text()).arg(textWidth).arg(
                         field->contentsRect().width() - 4)));
            QCOMPARE(field->cursorPosition(), 0);
        }
        dialog.Teardown();
    }

    // The client area keeps its logical size at any pixel ratio, and the
    // pictures are drawn for the screen's pixels. Run once more by ctest with
    // QT_SCALE_FACTOR=2.
    // The window's pictures are drawn once per ratio and shared: asking again
    // gives the same pixels, a new ratio draws them anew at its size.
    void picturesAreDrawnOncePerRatio() {
        Artwork::PictureCache pictures;
        const QPixmap first = pictures.Get(PictureId::EscActive, 1.0);
        QCOMPARE(pictures.Get(PictureId::EscActive, 1.0).cacheKey(), first.cacheKey());
        QVERIFY(pictures.Get(PictureId::EscInactive, 1.0).cacheKey() != first.cacheKey());
        const QPixmap doubled = pictures.Get(PictureId::EscActive, 2.0);
        QCOMPARE(doubled.size(), QSize(286, 66));
        QCOMPARE(doubled.devicePixelRatio(), 2.0);
        QCOMPARE(doubled.toImage(), Artwork::Picture(PictureId::EscActive, 2.0).toImage());
        QCOMPARE(pictures.Get(PictureId::EscActive, 1.0).size(), QSize(143, 33));
    }

    // Pictures drawn ahead on another thread are the pictures drawn in
    // place, kept like them; a batch drawn for another ratio than the one
    // asked for is not shown, and one never asked for ends with the cache.
    void picturesDrawnAheadAreThePicturesDrawnInPlace() {
        {
            Artwork::PictureCache pictures;
            pictures.DrawAhead({PictureId::Background, PictureId::SelectButton}, 1.0);
            QCOMPARE(pictures.Get(PictureId::EscActive, 1.0).toImage(),
                     Artwork::Picture(PictureId::EscActive, 1.0).toImage());
            const QPixmap background = pictures.Get(PictureId::Background, 1.0);
            QCOMPARE(background.toImage(), Artwork::Picture(PictureId::Background, 1.0).toImage());
            QCOMPARE(pictures.Get(PictureId::Background, 1.0).cacheKey(), background.cacheKey());
            const QPixmap select = pictures.Get(PictureId::SelectButton, 1.0);
            QCOMPARE(select.toImage(), Artwork::Picture(PictureId::SelectButton, 1.0).toImage());
            QCOMPARE(pictures.Get(PictureId::SelectButton, 1.0).cacheKey(), select.cacheKey());
        }
        {
            Artwork::PictureCache pictures;
            pictures.DrawAhead({PictureId::Background}, 1.0);
            QCOMPARE(pictures.Get(PictureId::EscActive, 2.0).devicePixelRatio(), 2.0);
            const QPixmap doubled = pictures.Get(PictureId::Background, 2.0);
            QCOMPARE(doubled.devicePixelRatio(), 2.0);
            QCOMPARE(doubled.toImage(), Artwork::Picture(PictureId::Background, 2.0).toImage());
        }
        {
            Artwork::PictureCache pictures;
            pictures.DrawAhead({PictureId::Background, PictureId::EscSave}, 1.0);
        }
    }

    void clientAreaAndPictureScale() {
        FixedPortSource ports;
        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, catalogue.Directory());
        QVERIFY(dialog.OnInitDialog());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const qreal ratio = dialog.devicePixelRatioF();
        if (qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("2")) {
            QCOMPARE(ratio, 2.0);
        }
        QCOMPARE(dialog.PictureScale(), ratio);
        auto* client = Find<QWidget>(dialog, "client");
        QCOMPARE(client->size(), QSize(600, 505));
        QCOMPARE(client->geometry().bottom() + 1, dialog.height());
        const QPixmap background = Find<QLabel>(dialog, "background")->pixmap();
        QCOMPARE(background.devicePixelRatio(), ratio);
        QCOMPARE(background.size(), (QSizeF(600, 505) * ratio).toSize());
        const QPixmap indicator = Find<QLabel>(dialog, "escIndicator")->pixmap();
        QCOMPARE(indicator.size(), (QSizeF(143, 33) * ratio).toSize());
        QCOMPARE(dialog.grab().size(), (QSizeF(dialog.size()) * ratio).toSize());
        dialog.Teardown();
    }

    // Every picture at its size and ratio; no picture for an id that is not
    // one of the window's pictures.
    void picturesHaveTheirSizes_data() {
        QTest::addColumn<PictureId>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("background") << PictureId::Background << QSize(600, 505);
        for (PictureId indicator : {PictureId::EscInactive, PictureId::EscModelInitial, PictureId::ProgramCardInactive,
                                    PictureId::EscActive, PictureId::ProgramCardActive, PictureId::EscModelActive}) {
            QTest::addRow("indicator %d", IdNumber(indicator)) << indicator << QSize(143, 33);
        }
        for (PictureId button : {PictureId::EscSave, PictureId::SelectButton, PictureId::ProgramCardSave,
                                 PictureId::ProgramCardSaveOver, PictureId::EscSaveOver,
                                 PictureId::SelectButtonOver}) {
            QTest::addRow("button %d", IdNumber(button)) << button << QSize(93, 33);
        }
        QTest::newRow("icon has its own call") << PictureId::AppIcon << QSize();
        QTest::newRow("unknown") << static_cast<PictureId>(137) << QSize();
    }
    void picturesHaveTheirSizes() {
        QFETCH(PictureId, picture);
        QFETCH(QSize, size);
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            const QPixmap pixmap = Artwork::Picture(picture, ratio);
            if (!size.isValid()) {
                QVERIFY(pixmap.isNull());
                continue;
            }
            QCOMPARE(pixmap.deviceIndependentSize().toSize(), size);
            QCOMPARE(pixmap.size(), (QSizeF(size) * ratio).toSize());
        }
    }

    // The white boxes of the background lie under the fields, the version
    // and the status line, as drawn from the one table; the row labels show
    // their indicator pictures through.
    void fieldsLieOnTheirWhiteBoxesAndLabelsAreTransparent() {
        FixedPortSource ports;
        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, catalogue.Directory());
        QVERIFY(dialog.OnInitDialog());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (dialog.devicePixelRatioF() != 1.0) {
            QSKIP("compares pixels at a ratio of 1");
        }
        const QImage shown = Find<QWidget>(dialog, "client")->grab().toImage();
        const QColor white(Qt::white);
        for (const char* name : {"programCardFirmwareCombo", "escModelCombo", "escFirmwareCombo"}) {
            const QRect field = Find<QComboBox>(dialog, name)->geometry();
            QCOMPARE(shown.pixelColor(field.left() - 2, field.center().y()), white);
            QCOMPARE(shown.pixelColor(field.right() + 2, field.center().y()), white);
            QCOMPARE(shown.pixelColor(field.center().x(), field.top() - 1), white);
        }
        for (const char* name : {"versionLabel", "statusLabel"}) {
            auto* label = Find<QLabel>(dialog, name);
            QCOMPARE(shown.pixelColor(label->geometry().topLeft() - QPoint(2, 2)), white);
            QCOMPARE(shown.pixelColor(label->geometry().bottomRight() + QPoint(2, 2)), white);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(8, 22, 29));
        }
        const std::pair<const char*, PictureId> rows[] = {
            {"programCardStateLabel", PictureId::ProgramCardInactive},
            {"escModelLabel", PictureId::EscModelInitial},
            {"escStateLabel", PictureId::EscInactive},
        };
        for (const auto& [name, picture] : rows) {
            const QRect label = Find<QLabel>(dialog, name)->geometry();
            const QImage indicator = Artwork::Picture(picture).toImage();
            // The label's corners hold no text: the picture shows there.
            QCOMPARE(shown.pixelColor(label.left() + 1, label.top() + 1), indicator.pixelColor(13, 9));
            QCOMPARE(shown.pixelColor(label.right() - 1, label.bottom() - 1), indicator.pixelColor(130, 26));
        }
        dialog.Teardown();
    }

    void windowIconIsTheProgramIcon() {
        FixedPortSource ports;
        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, catalogue.Directory());
        QVERIFY(dialog.OnInitDialog());
        const QIcon icon = dialog.windowIcon();
        // Scalable: every size asked for is the icon drawn at that size.
        QVERIFY(icon.availableSizes().isEmpty());
        for (int size : {16, 32, 48, 64, 128, 256, 33}) {
            QCOMPARE(icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32),
                     Artwork::Icon(size).toImage().convertToFormat(QImage::Format_ARGB32));
        }
        QVERIFY(icon.pixmap(33, 33).toImage() != Artwork::Picture(PictureId::EscActive).toImage());
        for (int size : {1, 20, 77, 512}) {
            QCOMPARE(Artwork::Icon(size).size(), QSize(size, size));
        }
        QVERIFY(Artwork::Icon(0).isNull());
        dialog.Teardown();
    }

    // ---- Typed text ----

    // Only an item picked from the list counts: typing into a field clears
    // its selection, and leaving the field selects nothing, whatever was
    // typed, so the Select button then finds no model.
    void typedTextNeverSelects_data() {
        QTest::addColumn<int>("selectedBefore");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("leave"); // Qt::Key_Tab or Qt::Key_Return, 0 to stay
        QTest::newRow("another item's text, Tab") << 1 << "Window ESC A" << int(Qt::Key_Tab);
        QTest::newRow("another item's text in other case, Tab") << 1 << "window esc a" << int(Qt::Key_Tab);
        QTest::newRow("the selected item's own text, Return") << 1 << "Window ESC B" << int(Qt::Key_Return);
        QTest::newRow("text of no item, Return") << 1 << "Foo" << int(Qt::Key_Return);
        QTest::newRow("an item's text, nothing selected before") << -1 << "Window ESC A" << int(Qt::Key_Tab);
        QTest::newRow("a prefix, staying in the field") << 0 << "Wind" << 0;
    }
    void typedTextNeverSelects() {
        QFETCH(int, selectedBefore);
        QFETCH(QString, typed);
        QFETCH(int, leave);
        FixedPortSource ports;
        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, catalogue.Directory());
        QVERIFY(dialog.OnInitDialog());
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* combo = Find<QComboBox>(dialog, "escModelCombo");
        QVERIFY(!combo->completer());
        dialog.SetCurrentSelection(ControlId::EscModelCombo, selectedBefore);

        QLineEdit* field = combo->lineEdit();
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->hasFocus());
        field->selectAll();
        QTest::keyClicks(field, typed);
        if (leave != 0) {
            QTest::keyClick(field, Qt::Key(leave));
        }
        QTest::qWait(20);

        QCOMPARE(dialog.SelectedIndex(ControlId::EscModelCombo), -1);
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentText(), typed);
        Find<QPushButton>(dialog, "escModelSelectButton")->click();
        QCOMPARE(Find<QLabel>(dialog, "escModelLabel")->text(), QStringLiteral("None Selected"));
        QCOMPARE(Find<QComboBox>(dialog, "escFirmwareCombo")->count(), 0);
        dialog.Teardown();
    }

    // ---- Reaching the window without a mouse ----

    // The buttons and lists tell what they are; Tab goes through the rows in
    // reading order; Space presses a button.
    void accessibleNamesTabOrderAndSpace() {
        FixedPortSource ports;
        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, catalogue.Directory());
        QVERIFY(dialog.OnInitDialog());
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        QStringList names;
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            if (qobject_cast<QPushButton*>(widget) || qobject_cast<QComboBox*>(widget)) {
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
                QVERIFY(accessible);
                const QString name = accessible->text(QAccessible::Name);
                QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
                QVERIFY2(!names.contains(name), qPrintable(name));
                names << name;
            }
        }
        QCOMPARE(names.size(), 6);
        for (const char* name : {"programCardIndicator", "escModelIndicator", "escIndicator", "statusLabel",
                                 "versionLabel", "escStateLabel"}) {
            QVERIFY2(!QAccessible::queryAccessibleInterface(Find<QWidget>(dialog, name))
                          ->text(QAccessible::Name)
                          .isEmpty(),
                     name);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(Find<QWidget>(dialog, "escFirmwareSaveButton"))
                     ->text(QAccessible::Name),
                 QStringLiteral("Save ESC firmware"));

        const QStringList readingOrder{"programCardFirmwareCombo", "programCardSaveButton", "escModelCombo",
                                       "escModelSelectButton",     "escFirmwareCombo",      "escFirmwareSaveButton"};
        Find<QWidget>(dialog, "programCardFirmwareCombo")->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (int step = 0; step < readingOrder.size(); ++step) {
            QWidget* focused = QApplication::focusWidget();
            while (focused && focused->objectName().isEmpty()) {
                focused = focused->parentWidget(); // a list's field
            }
            visited << (focused ? focused->objectName() : QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, readingOrder);

        dialog.SetCurrentSelection(ControlId::EscModelCombo, 1);
        auto* select = Find<QPushButton>(dialog, "escModelSelectButton");
        select->setFocus(Qt::TabFocusReason);
        QTest::keyClick(select, Qt::Key_Space);
        QCOMPARE(Find<QLabel>(dialog, "escModelLabel")->text(), QStringLiteral("Window ESC B"));
        QCOMPARE(Find<QComboBox>(dialog, "escFirmwareCombo")->count(), 2);
        dialog.Teardown();
    }

    // A label that shows a value is heard by that value, and keeps being
    // heard by it when it changes: no accessible name stands in its place.
    void labelsAreHeardByTheirValues() {
        FixedPortSource ports;
        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, catalogue.Directory());
        QVERIFY(dialog.OnInitDialog());
        dialog.show();
        const std::pair<ControlId, const char*> labels[] = {
            {ControlId::VersionLabel, "versionLabel"},
            {ControlId::ProgramCardStateLabel, "programCardStateLabel"},
            {ControlId::EscModelLabel, "escModelLabel"},
            {ControlId::EscStateLabel, "escStateLabel"},
            {ControlId::StatusLabel, "statusLabel"},
        };
        for (const auto& [id, name] : labels) {
            QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(Find<QWidget>(dialog, name));
            QVERIFY(heard);
            QCOMPARE(heard->text(QAccessible::Name), Find<QLabel>(dialog, name)->text());
            const QString value = QStringLiteral("Value of %1").arg(name);
            dialog.SetControlText(id, value);
            QCOMPARE(heard->text(QAccessible::Name), value);
        }
        dialog.Teardown();
    }

    // Tab onto a picture button draws the focus ring on it; the same button
    // without the focus, or focused by a click, shows no ring.
    void keyboardFocusShowsOnThePictureButtons() {
        FixedPortSource ports;
        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, catalogue.Directory());
        QVERIFY(dialog.OnInitDialog());
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const std::pair<const char*, const char*> listAndButton[] = {
            {"programCardFirmwareCombo", "programCardSaveButton"},
            {"escModelCombo", "escModelSelectButton"},
            {"escFirmwareCombo", "escFirmwareSaveButton"},
        };
        for (const auto& [listName, buttonName] : listAndButton) {
            auto* list = Find<QWidget>(dialog, listName);
            auto* button = Find<QPushButton>(dialog, buttonName);
            list->setFocus(Qt::MouseFocusReason);
            const QImage idle = button->grab().toImage();
            const QPoint onRing(idle.width() / 2, 2 * idle.height() / button->height());
            QVERIFY(idle.pixelColor(onRing) != WindowLook::FocusRing);

            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(button->hasFocus(), buttonName);
            QCOMPARE(button->grab().toImage().pixelColor(onRing), WindowLook::FocusRing);

            list->setFocus(Qt::MouseFocusReason);
            QCOMPARE(button->grab().toImage(), idle);
            button->setFocus(Qt::MouseFocusReason);
            QCOMPARE(button->grab().toImage(), idle);
        }
        dialog.Teardown();
    }

    // ---- About box ----

    void aboutBoxShowsTheCatalogueVersion_data() {
        QTest::addColumn<bool>("versionReadable");
        QTest::addColumn<bool>("fromSystemMenu");
        QTest::addColumn<QString>("version");
        QTest::newRow("Help > About") << true << false << "window-test";
        QTest::newRow("system menu") << true << true << "window-test";
        QTest::newRow("no version table") << false << false << "";
    }
    void aboutBoxShowsTheCatalogueVersion() {
        QFETCH(bool, versionReadable);
        QFETCH(bool, fromSystemMenu);
        QFETCH(QString, version);
        if (!versionReadable) {
            QVERIFY(catalogue.Write(CatalogueFixture::Schema + CatalogueRows + "DROP TABLE DBVerInfo;"));
        }
        FixedPortSource ports;
        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, catalogue.Directory());
        QVERIFY(dialog.OnInitDialog());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QStringList seen;
        QTimer::singleShot(30, &dialog, [&] {
            auto* box = dialog.findChild<QDialog*>(QStringLiteral("aboutBox"));
            if (!box) {
                return;
            }
            seen << box->windowTitle();
            for (const char* name : {"programLine", "secondLine", "databaseCaption", "catalogueVersionLabel"}) {
                auto* label = box->findChild<QLabel*>(QString::fromLatin1(name));
                // What a screen reader hears.
                QAccessibleInterface* heard = label ? QAccessible::queryAccessibleInterface(label) : nullptr;
                seen << (heard ? heard->text(QAccessible::Name) : QStringLiteral("<missing %1>").arg(name));
                // Read whole, not cut by its place.
                if (label) {
                    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
                }
            }
            box->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
        QTimer::singleShot(5000, &dialog, [&] {
            if (auto* box = dialog.findChild<QDialog*>(QStringLiteral("aboutBox"))) {
                box->reject(); // keeps a failure from hanging
            }
        });
        if (fromSystemMenu) {
            dialog.Logic().OnCommand(CommandId::SystemAbout);
        } else {
            dialog.MenuAction(CommandId::HelpAbout)->trigger();
        }
        QCOMPARE(seen, (QStringList{QStringLiteral("About Zelvonar Zadere TARVO USB Zuda"),
                                    QString::fromUtf8("Zelvonar Zadere TARVO USB Zuda\xEF\xBC\x8C\xE7\x89\x88\xE6\x9C\xAC 1.0"),
                                    CAboutDlg::SecondLine(), QStringLiteral("Database :"), version}));
        QVERIFY(!dialog.findChild<QDialog*>(QStringLiteral("aboutBox"))); // gone with its closing
        dialog.Teardown();
    }

private:
    CatalogueFixture catalogue;
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
