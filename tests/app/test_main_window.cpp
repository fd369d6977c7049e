/*
 * Drives the main link dialog under Qt Test, as a user would, over a catalogue rewritten before
 * every test function. Each test builds the dialog through a ShownWindow or directly, then checks
 * its labels, lists, indicator pictures, menu actions and monitor thread. Device tests put
 * DeviceSimulator ports behind the dialog and wait with QTRY_* timeouts for the status line to
 * follow the simulated ESC or program card. Each test calls dialog.Teardown(), which is expected
 * to end the monitor thread; several tests also time it. Modal runs and boxes get singleShot
 * fallbacks so that a failing check ends the run instead of hanging it.
 */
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

#include "tests/app/MainWindowFixture.h"

using devicesim::SimulatedDevice;

// The one catalogue fixture serves every test function; init rewrites it each time, so a row that
// alters it, such as the one that drops DBVerInfo, cannot reach the next test.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before every test function and every data row; a failed write stops the
    // test before any window is built.
    void init() { QVERIFY(catalogue.Write(CatalogueFixture::Schema + CatalogueRows)); }

    void startsWithTemplateTextsAndPrompts() {
        ShownWindow window(catalogue.Directory());
        QVERIFY(window.Show());
        // A reference into the ShownWindow, so it is valid only while window lives in this scope.
        CZelvonarRirovaTARVOUSBLinkDlg& dialog = window.dialog;

        QCOMPARE(dialog.windowTitle(), QStringLiteral("Zelvonar Zadere TARVO USB Zuda"));
        QCOMPARE(Find<QLabel>(dialog, "versionLabel")->text(), QStringLiteral("V3.1"));
        QCOMPARE(Find<QLabel>(dialog, "programCardStateLabel")->text(), QStringLiteral("Disconnected"));
        QCOMPARE(Find<QLabel>(dialog, "escModelLabel")->text(), QStringLiteral("None Selected"));
        QCOMPARE(Find<QLabel>(dialog, "escStateLabel")->text(), QStringLiteral("Disconnected"));
        QCOMPARE(Find<QLabel>(dialog, "statusLabel")->text(), QStringLiteral("Please select a device from the menu"));
        // ShownPicture reports which PictureId the dialog chose for an indicator, so these checks
        // cover the choice without comparing pixels.
        QCOMPARE(dialog.ShownPicture(ControlId::ProgramCardIndicator), PictureId::ProgramCardInactive);
        QCOMPARE(dialog.ShownPicture(ControlId::EscModelIndicator), PictureId::EscModelInitial);
        QCOMPARE(dialog.ShownPicture(ControlId::EscIndicator), PictureId::EscInactive);
        // All three row labels start in the Yellow of the disconnected state; the simulator test
        // below sees two of them turn Dark once an ESC is identified.
        for (const char* label : {"programCardStateLabel", "escModelLabel", "escStateLabel"}) {
            QCOMPARE(LabelColour(dialog, label), Yellow);
        }

        auto* cardList = Find<QComboBox>(dialog, "programCardFirmwareCombo");
        auto* modelList = Find<QComboBox>(dialog, "escModelCombo");
        auto* firmwareList = Find<QComboBox>(dialog, "escFirmwareCombo");
        // With no item selected (index -1), currentText still gives the prompt, so each prompt
        // sits in the editable field and not among the items; the counts below confirm no prompt
        // item.
        QCOMPARE(cardList->currentText(), QStringLiteral("Select Program Card Firmware"));
        QCOMPARE(modelList->currentText(), QStringLiteral("Select ESC Model"));
        QCOMPARE(firmwareList->currentText(), QStringLiteral("Select ESC Firmware"));
        // Filled in catalogue order, nothing selected.
        QCOMPARE(modelList->count(), 2);
        // The first model in the fixture's rows, so the list keeps catalogue order.
        QCOMPARE(modelList->itemText(0), QStringLiteral("Window ESC A"));
        QCOMPARE(modelList->currentIndex(), -1);
        QCOMPARE(cardList->count(), 1);
        QCOMPARE(cardList->currentIndex(), -1);

        // Read from the catalogue's version table; the About box test drops that table and then
        // expects an empty version.
        QCOMPARE(dialog.Logic().Session().CatalogueVersion(), QStringLiteral("window-test"));
        // The client area's logical size, which is also the background picture's size.
        QCOMPARE(Find<QWidget>(dialog, "client")->size(), QSize(600, 505));
        QCOMPARE(Find<QPushButton>(dialog, "escFirmwareSaveButton")->geometry(), QRect(453, 312, 93, 33));
        QCOMPARE(Find<QLabel>(dialog, "statusLabel")->geometry(), QRect(63, 365, 465, 50));

        // Each menu command with its expected text; the ampersand mnemonic marks are removed
        // before comparing, so for example "E&xit" matches "Exit".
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

        // The thread must exist before Exit, so that the check after Teardown shows Teardown ended
        // it.
        QVERIFY(dialog.Logic().Monitor().HasThread());
        dialog.MenuAction(CommandId::FileExit)->trigger();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Teardown has to end the monitor within one second.
        QElapsedTimer teardown;
        teardown.start();
        dialog.Teardown();
        QVERIFY(!dialog.Logic().Monitor().HasThread());
        QVERIFY2(teardown.elapsed() < 1000, "the monitor took more than a pause to end");
    }

    // One row presses Esc and the other calls close(); both must end the modal run as a rejection.
    void escapeAndTheCloseButtonEndTheModalRun_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc key") << true;
        QTest::newRow("close button") << false;
    }
    void escapeAndTheCloseButtonEndTheModalRun() {
        QFETCH(bool, escape);
        ShownWindow window(catalogue.Directory());
        QVERIFY(window.Open());
        CZelvonarRirovaTARVOUSBLinkDlg& dialog = window.dialog;
        // Set before exec(), this timer fires 50 ms later inside exec's own event loop.
        QTimer::singleShot(50, &dialog, [&dialog, escape] {
            if (escape) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                dialog.close();
            }
        });
        // done(-1) makes exec return -1, which is not Rejected, so a run that would hang becomes a
        // failed compare.
        QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(-1); }); // keeps a failure from hanging
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        dialog.Teardown();
        QVERIFY(!dialog.Logic().Monitor().HasThread());
    }

    // The dialog is built over an empty temporary folder, so it finds no catalogue.
    void missingCatalogueShowsOneBoxAndNoWindow() {
        QTemporaryDir empty;
        FixedPortSource ports;
        // The folder is passed with a trailing slash, as every other test passes it.
        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, empty.path() + QLatin1Char('/'));
        QStringList boxes;
        // boxes collects each message box as "title|text", the form the compare below expects.
        AnswerNextBox(boxes);
        // A false OnInitDialog leaves the window hidden and untitled, and no monitor thread is
        // started.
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
        // Appends 26-character segments until the path reaches 320 characters; for example a
        // 20-character temporary path grows by 12 segments to 332 characters.
        while (deep.size() < 320) {
            deep += QStringLiteral("/a-rather-long-folder-name");
        }
        QVERIFY(QDir().mkpath(deep));
        // The copy is named ProductData.db, the catalogue file name that the firmware test also
        // checks for beside the program.
        QVERIFY(QFile::copy(catalogue.CataloguePath(), deep + QStringLiteral("/ProductData.db")));
        ShownWindow window(deep + QLatin1Char('/'));
        QVERIFY(window.Open());
        CZelvonarRirovaTARVOUSBLinkDlg& dialog = window.dialog;
        // Two models can only come from reading the copied catalogue at the full deep path.
        QCOMPARE(Find<QComboBox>(dialog, "escModelCombo")->count(), 2);
        dialog.Teardown();
    }

    // The catalogue is opened beside the building of the window, not first
    // when the window is started: with no key kept yet, its key is derived
    // and kept while the window has only been made.
    void catalogueOpensWhileTheWindowIsBuilt() {
        // The key folder goes under a new temporary cache home, so it starts empty and one key
        // file there can only be this dialog's.
        QTemporaryDir cacheHome;
        QVERIFY(cacheHome.isValid());
        const EnvironmentGuard cacheGuard("XDG_CACHE_HOME", cacheHome.path().toUtf8());
        const QString keyFolder = cacheHome.filePath(QStringLiteral("zuda-link"));
        FixedPortSource ports;
        CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, catalogue.Directory());
        // Waits up to 10 s for exactly one key file before OnInitDialog is ever called, so
        // building the dialog alone must start the catalogue work.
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
        // The simulated ESC's responder answers whatever the simulator receives on its port.
        simulator.SetResponder(esc.MakeResponder());
        ShownWindow window(catalogue.Directory(), {simulator.PortEntry()});
        QVERIFY(window.Show());
        CZelvonarRirovaTARVOUSBLinkDlg& dialog = window.dialog;

        // The menu choice checks its action and shows the connect prompt at once, before any
        // device answers.
        dialog.MenuAction(CommandId::DeviceEsc)->trigger();
        QVERIFY(dialog.MenuAction(CommandId::DeviceEsc)->isChecked());
        auto* status = Find<QLabel>(dialog, "statusLabel");
        QCOMPARE(status->text(), QStringLiteral("Please Connect to Program Card + ESC"));

        // Identification ends when the status line asks for firmware; up to 5 s is allowed.
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Please Select ESC Firmware"), 5000);
        QCOMPARE(Find<QComboBox>(dialog, "escModelCombo")->currentText(), QStringLiteral("Window ESC B"));
        QCOMPARE(Find<QLabel>(dialog, "escModelLabel")->text(), QStringLiteral("Window ESC B"));
        auto* firmware = Find<QComboBox>(dialog, "escFirmwareCombo");
        // The catalogue lists two firmware files for model B, and the one the ESC reports running
        // is preselected.
        QCOMPARE(firmware->count(), 2);
        QCOMPARE(firmware->currentText(), QStringLiteral("EscB_1205"));
        QCOMPARE(Find<QLabel>(dialog, "escStateLabel")->text(), QStringLiteral("ESC B 1.2.0.5"));
        QCOMPARE(dialog.ShownPicture(ControlId::EscIndicator), PictureId::EscActive);
        QCOMPARE(dialog.ShownPicture(ControlId::EscModelIndicator), PictureId::EscModelActive);
        QCOMPARE(LabelColour(dialog, "escStateLabel"), Dark);
        QCOMPARE(LabelColour(dialog, "escModelLabel"), Dark);
        QCOMPARE(LabelColour(dialog, "programCardStateLabel"), Yellow);

        // HangUp drops the simulated link with no user action; the window must notice it alone,
        // empty the firmware list and go back to Disconnected.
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
        // The gadget does not echo and answers nothing; emptyCable has no responder at all.
        devicesim::DeviceSimulator gadget;
        gadget.SetEcho(false);
        devicesim::DeviceSimulator emptyCable;
        devicesim::DeviceSimulator simulator;
        SimulatedDevice esc(SimulatedDevice::Kind::Esc);
        simulator.SetResponder(esc.MakeResponder());
        // The ports are given in this order, so the ESC is found only after both other ports have
        // been tried.
        ShownWindow window(catalogue.Directory(), {gadget.PortEntry(), emptyCable.PortEntry(), simulator.PortEntry()});
        QVERIFY(window.Show());
        CZelvonarRirovaTARVOUSBLinkDlg& dialog = window.dialog;

        dialog.MenuAction(CommandId::DeviceEsc)->trigger();
        auto* status = Find<QLabel>(dialog, "statusLabel");
        // 15 s rather than 5 s, since the two earlier ports are polled first.
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("Please Select ESC Firmware"), 15000);
        QCOMPARE(Find<QLabel>(dialog, "escStateLabel")->text(), QStringLiteral("ESC B 1.2.0.5"));
        dialog.done(QDialog::Accepted);
        dialog.Teardown();
        // Read after Teardown, so no further bytes can reach these simulators while they are
        // checked.
        for (const devicesim::DeviceSimulator* other : {&gadget, &emptyCable}) {
            const std::vector<std::uint8_t> received = other->Received();
            // Each of the two other ports must have received exactly three 0xD5 bytes and nothing
            // else.
            QCOMPARE(received, std::vector<std::uint8_t>(3, 0xD5));
        }
    }

    // The window closes while the monitor keeps asking it for refreshes: the
    // teardown must not wait for the window that is gone.
    void closingWhileTheMonitorRefreshesNeverHangs() {
        devicesim::DeviceSimulator simulator;
        SimulatedDevice esc(SimulatedDevice::Kind::Esc);
        simulator.SetResponder(esc.MakeResponder());
        // One port source serves all five rounds, each with a new dialog.
        FixedPortSource ports({simulator.PortEntry()});
        // The waits grow with the round, from 40 ms a cycle in round 0 to 80 ms in round 4, so six
        // cycles last 240 to 480 ms and teardown meets the monitor at different points.
        for (int round = 0; round < 5; ++round) {
            CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, catalogue.Directory());
            QVERIFY(dialog.OnInitDialog());
            dialog.show();
            dialog.MenuAction(CommandId::DeviceEsc)->trigger();
            // Flip the answer so that almost every cycle refreshes.
            for (int cycle = 0; cycle < 6; ++cycle) {
                // Odd cycles give no answer (an empty optional) and even cycles reply 0x26, so
                // successive polls see different results.
                esc.SetAnswer(0xD5, cycle % 2 ? std::optional<devicesim::Reply>() : devicesim::Reply{{0x26}, {}});
                QTest::qWait(40 + round * 10);
            }
            // No event processing from here on: a refresh the monitor asks
            // for now can only end through the shut bridge.
            dialog.done(QDialog::Accepted);
            QElapsedTimer teardown;
            teardown.start();
            dialog.Teardown();
            // Three seconds is the bound on each round's teardown.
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
        // programCard chooses the device; escBlocks chooses the demo ESC that takes binary blocks
        // instead of colon records, as the row names say.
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
        // ZUDA_RUNTIME_DIR is a compile-time string, joined with "/" by literal concatenation.
        const QString programFolder = QStringLiteral(ZUDA_RUNTIME_DIR "/");
        QVERIFY2(QFileInfo::exists(programFolder + "ProductData.db"), "the demo data is built beside the program");

        devicesim::DeviceSimulator cable;
        SimulatedDevice esc(SimulatedDevice::Kind::Esc);
        devicesim::demo::BecomeDemoEsc(esc, escBlocks);
        SimulatedDevice card(SimulatedDevice::Kind::ProgramCard);
        card.SetIdentification(devicesim::demo::ProgramCard1);
        // The shared-line responder puts both the card and the ESC behind the one cable.
        cable.SetResponder(devicesim::MakeSharedLineResponder(card, esc));
        // At the real baud rate, so that the status line's percentages stay
        // long enough for the watcher to see them on a busy machine.
        cable.SetPaced(true);
        ShownWindow window(programFolder, {cable.PortEntry()});
        QVERIFY(window.Show());
        CZelvonarRirovaTARVOUSBLinkDlg& dialog = window.dialog;
        dialog.MenuAction(programCard ? CommandId::DeviceProgramCard : CommandId::DeviceEsc)->trigger();
        auto* stateLabel = Find<QLabel>(dialog, programCard ? "programCardStateLabel" : "escStateLabel");
        auto* list = Find<QComboBox>(dialog, programCard ? "programCardFirmwareCombo" : "escFirmwareCombo");
        // The running version must show before a file is picked, so the save starts from an
        // identified device.
        QTRY_COMPARE_WITH_TIMEOUT(stateLabel->text(), runningName, 5000);

        list->setCurrentIndex(list->findText(fileName));
        QStringList statusTexts;
        auto* status = Find<QLabel>(dialog, "statusLabel");
        // Follows the status line, and records and closes any box (none is
        // expected).
        QStringList boxes;
        // Fires every millisecond and records a status text only when it differs from the last one
        // recorded, so a repeated text counts once.
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, [&] {
            if (statusTexts.isEmpty() || statusTexts.last() != status->text()) {
                statusTexts << status->text();
            }
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                // Each visible box is recorded and then accepted, so a modal box cannot stall the
                // save.
                if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                    boxes << box->windowTitle() + QStringLiteral("|") + box->text();
                    box->accept();
                }
            }
        });
        watcher.start(1);
        // The watcher keeps running through the event loop that the QTRY waits below spin.
        QTest::mouseClick(Find<QPushButton>(dialog, programCard ? "programCardSaveButton" : "escFirmwareSaveButton"),
                          Qt::LeftButton);

        // The card's completion text has two spaces after "Card", and the compare is exact.
        const QString complete = programCard ? QStringLiteral("Program Card  Firmware Save complete")
                                             : QStringLiteral("ESC Firmware Save complete");
        // Up to 60 s; on failure the message lists every status seen and every box.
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
        // is_sorted allows repeats, so the percentages only need to never fall.
        QVERIFY2(std::is_sorted(percentages.begin(), percentages.end()), qPrintable(statusTexts.join('|')));
        QVERIFY(percentages.last() <= 100);
        // More than one accepted packet shows the firmware was written in several pieces.
        QVERIFY((programCard ? card : esc).AcceptedPackets().size() > 1);
        QCOMPARE(list->currentText(), fileName); // the running file is the one chosen

        dialog.done(QDialog::Accepted);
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
        // Starts from item 0 and presses no key after typing, so the field keeps the focus.
        QTest::newRow("a prefix, staying in the field") << 0 << "Wind" << 0;
    }
    void typedTextNeverSelects() {
        QFETCH(int, selectedBefore);
        QFETCH(QString, typed);
        QFETCH(int, leave);
        ShownWindow window(catalogue.Directory());
        QVERIFY(window.Activate());
        CZelvonarRirovaTARVOUSBLinkDlg& dialog = window.dialog;
        auto* combo = Find<QComboBox>(dialog, "escModelCombo");
        // With no completer, typing a prefix such as "Wind" can never be completed into an item.
        QVERIFY(!combo->completer());
        // Sets the starting index; the row with -1 starts with nothing selected.
        dialog.SetCurrentSelection(ControlId::EscModelCombo, selectedBefore);

        QLineEdit* field = combo->lineEdit();
        field->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(field->hasFocus());
        // Selecting all first makes the typed text replace what the field showed.
        field->selectAll();
        QTest::keyClicks(field, typed);
        if (leave != 0) {
            QTest::keyClick(field, Qt::Key(leave));
        }
        // Lets the queued work from the key events run before the checks.
        QTest::qWait(20);

        // -1 in every row, even for an exact match, a match in other case, or the selected item's
        // own text.
        QCOMPARE(dialog.SelectedIndex(ControlId::EscModelCombo), -1);
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentText(), typed);
        // With nothing selected, Select leaves the model label at "None Selected" and the firmware
        // list empty.
        Find<QPushButton>(dialog, "escModelSelectButton")->click();
        QCOMPARE(Find<QLabel>(dialog, "escModelLabel")->text(), QStringLiteral("None Selected"));
        QCOMPARE(Find<QComboBox>(dialog, "escFirmwareCombo")->count(), 0);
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
            // Rewrites the catalogue without DBVerInfo, so the version cannot be read; init
            // restores it before the next row.
            QVERIFY(catalogue.Write(CatalogueFixture::Schema + CatalogueRows + "DROP TABLE DBVerInfo;"));
        }
        ShownWindow window(catalogue.Directory());
        QVERIFY(window.Show());
        CZelvonarRirovaTARVOUSBLinkDlg& dialog = window.dialog;

        QStringList seen;
        // Fires inside the About box's modal run, which the trigger or OnCommand below starts; it
        // reads each label and then presses OK.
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
                    // A QVERIFY here returns from the lambda only; the failure is still recorded,
                    // OK is not pressed, and the 5 s timer closes the box.
                    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
                }
            }
            box->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
        // Ends the box if the reader above never pressed OK.
        QTimer::singleShot(5000, &dialog, [&] {
            if (auto* box = dialog.findChild<QDialog*>(QStringLiteral("aboutBox"))) {
                box->reject(); // keeps a failure from hanging
            }
        });
        // The system menu row sends SystemAbout straight to Logic().OnCommand; the other rows go
        // through the Help menu action.
        if (fromSystemMenu) {
            dialog.Logic().OnCommand(CommandId::SystemAbout);
        } else {
            dialog.MenuAction(CommandId::HelpAbout)->trigger();
        }
        QCOMPARE(seen, (QStringList{QStringLiteral("About Zelvonar Zadere TARVO USB Zuda"),
                                    QString::fromUtf8("Zelvonar Zadere TARVO USB Zuda\xEF\xBC\x8C\xE7\x89\x88\xE6\x9C\xAC 1.0"),
                                    CAboutDlg::SecondLine(), QStringLiteral("Database :"), version}));
        // The box is no longer a child of the dialog once it has closed.
        QVERIFY(!dialog.findChild<QDialog*>(QStringLiteral("aboutBox"))); // gone with its closing
        dialog.Teardown();
    }

private:
    CatalogueFixture catalogue;
};

// QTEST_MAIN provides main, which creates the application and runs each private slot; the moc
// include is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
