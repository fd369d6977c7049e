// The window's side of the hints, offscreen: the cable diagnosis found
// through the Help menu and the hint line, read as a screen reader reads
// them, with the window's prompts and layout as they were.
#include "app/CZelvonarRirovaTARVOUSBLinkDlg.h"
#include "tests/support/CatalogueFixture.h"
#include "tests/support/FakeMachine.h"
#include "link/PortSource.h"
#include "app/TroubleLineLogic.h"
#include "app/TroubleLine.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

class TestTroubleWindow : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(catalogue.Write(CatalogueFixture::Schema +
                                "INSERT INTO DBVerInfo VALUES (1, 2, 3, 4, 'trouble-test');"));
    }

    // The cable's USB device is there without a serial driver: after 3 s
    // the hint points to the Help menu, whose box says the cause and the fix.
    void cableWithoutDriverIsExplained() {
        FakeMachine machine;
        machine.AddCable();
        FixedPortSource noPorts;
        CZelvonarRirovaTARVOUSBLinkDlg dialog(noPorts, catalogue.Directory());
        dialog.Trouble().SetSystemRoots(SystemRoots::Under(machine.Root()));
        QVERIFY(dialog.OnInitDialog());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* hint = dialog.findChild<QLabel*>("hintLabel");
        QVERIFY(hint);
        QVERIFY(!hint->isVisible());
        // With no device chosen nothing is waited for, and nothing is looked at.
        QVERIFY(!dialog.Trouble().IsLooking());

        dialog.MenuAction(CommandId::DeviceEsc)->trigger();
        QVERIFY(dialog.Trouble().IsLooking());
        QTRY_VERIFY_WITH_TIMEOUT(hint->isVisible(), 6000);
        QCOMPARE(hint->text(), QString::fromUtf8(TroubleLineLogic::CableProblem));
        QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(hint);
        QVERIFY(readable);
        QVERIFY(readable->text(QAccessible::Name).contains(QStringLiteral("Help > Cable diagnosis")));
        // The prompt and the layout stay.
        auto* status = dialog.findChild<QLabel*>("statusLabel");
        QCOMPARE(status->text(), QStringLiteral("Please Connect to Program Card + ESC"));
        QCOMPARE(status->geometry(), QRect(63, 365, 465, 50));
        QVERIFY(status->geometry().contains(hint->geometry()));

        QAction* diagnosis = dialog.findChild<QAction*>("cableDiagnosisAction");
        QVERIFY(diagnosis);
        QCOMPARE(diagnosis->text(), QString::fromUtf8(TroubleLine::MenuText));
        diagnosis->trigger();
        QMessageBox* box = dialog.Trouble().DiagnosisBox();
        QVERIFY(box && box->isVisible());
        QVERIFY2(box->text().contains("no serial driver is bound"), qPrintable(box->text()));
        QVERIFY(box->text().contains("Fix: Load the bridge's kernel driver: \"sudo modprobe cp210x\""));
        QVERIFY(box->detailedText().contains("USB ids:"));
        QVERIFY(box->detailedText().contains("10c4:ea60"));
        QAccessibleInterface* boxReadable = QAccessible::queryAccessibleInterface(box);
        QVERIFY(boxReadable && boxReadable->childCount() > 0);
        dialog.Trouble().CloseBox();

        // The driver takes the cable, a port appears and opens: the hint goes.
        dialog.Trouble().SetSystemRoots(SystemRoots::Under(QDir::tempPath() + "/no-such-root"));
        QTRY_VERIFY_WITH_TIMEOUT(!hint->isVisible(), 3000);
        dialog.Teardown();
    }

    // The half-written hint as the window shows it: the second line, read
    // by name, hidden again when it has nothing to say.
    void hintLineShowsAndHides() {
        FixedPortSource noPorts;
        CZelvonarRirovaTARVOUSBLinkDlg dialog(noPorts, catalogue.Directory());
        QVERIFY(dialog.OnInitDialog());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* hint = dialog.findChild<QLabel*>("hintLabel");
        dialog.ShowHint(QString::fromUtf8(TroubleLineLogic::HalfWrittenEsc));
        QVERIFY(hint->isVisible());
        QVERIFY(QAccessible::queryAccessibleInterface(hint)
                    ->text(QAccessible::Name)
                    .contains("Device > Fix Mode"));
        dialog.ShowHint(QString());
        QVERIFY(!hint->isVisible());
        dialog.Teardown();
    }

private:
    CatalogueFixture catalogue;
};

QTEST_MAIN(TestTroubleWindow)
#include "test_trouble_window.moc"
