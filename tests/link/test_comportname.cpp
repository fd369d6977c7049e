// The COM name a Windows COM-port device is listed under: the friendly name
// while discovery's rule reads a port name from it, the PortName of the
// device's registry key otherwise. Wine lists no COM-port devices, so these
// rows stand for the Windows enumeration.

#include "ComPortName.h"
#include "LinkDiscovery.h"

#include <QTest>

class TestComPortName : public QObject {
    Q_OBJECT

private slots:
    void comPortNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isPortName");
        QTest::newRow("COM1") << "COM1" << true;
        QTest::newRow("two digits") << "COM12" << true;
        QTest::newRow("highest") << "COM256" << true;
        QTest::newRow("past the highest") << "COM257" << false;
        QTest::newRow("four digits") << "COM1000" << false;
        QTest::newRow("COM0") << "COM0" << false;
        QTest::newRow("leading zero") << "COM03" << false;
        QTest::newRow("no number") << "COM" << false;
        QTest::newRow("lower case") << "com3" << false;
        QTest::newRow("trailing text") << "COM3a" << false;
        QTest::newRow("leading space") << " COM3" << false;
        QTest::newRow("a description") << "COM Port (COM5" << false;
        QTest::newRow("empty") << "" << false;
    }
    void comPortNames() {
        QFETCH(QString, name);
        QFETCH(bool, isPortName);
        QCOMPARE(ComPortName::IsComPortName(name), isPortName);
    }

    // The name discovery opens for a device, through the listed friendly name.
    void nameDiscoveryOpens_data() {
        QTest::addColumn<QString>("friendlyName");
        QTest::addColumn<QString>("registryPortName");
        QTest::addColumn<QString>("opened");
        QTest::newRow("the bridge's own friendly name")
            << "Silicon Labs CP210x USB to UART Bridge (COM3)" << "COM3" << "COM3";
        QTest::newRow("the bridge's friendly name, no registry name")
            << "Silicon Labs CP210x USB to UART Bridge (COM12)" << "" << "COM12";
        QTest::newRow("friendly name wins over a different registry name")
            << "Silicon Labs CP210x USB to UART Bridge (COM3)" << "COM4" << "COM3";
        QTest::newRow("description holding COM") << "USB COM Port (COM5)" << "COM5" << "COM5";
        QTest::newRow("description starting with COMBO") << "COMBO Bridge (COM7)" << "COM7" << "COM7";
        QTest::newRow("no name in parentheses") << "USB Serial Device" << "COM4" << "COM4";
        QTest::newRow("COM0 in parentheses") << "Bridge (COM0)" << "COM2" << "COM2";
        QTest::newRow("registry name that is no COM name")
            << "com0com - serial port emulator CNCA0" << "CNCA0" << "CNCA0";
        // Nothing usable: the rule's own result, which does not open.
        QTest::newRow("no parentheses, no registry name") << "USB Serial Device" << "" << "";
        QTest::newRow("description holding COM, no registry name")
            << "USB COM Port (COM5)" << "" << "COM Port (COM5";
        QTest::newRow("registry name with a closing parenthesis") << "USB Serial Device" << "COM3)x" << "";
        QTest::newRow("registry name holding COM after its start") << "USB Serial Device" << "XCOM9" << "";
    }
    void nameDiscoveryOpens() {
        QFETCH(QString, friendlyName);
        QFETCH(QString, registryPortName);
        QFETCH(QString, opened);
        const QString listed = ComPortName::ListedFriendlyName(friendlyName, registryPortName);
        QCOMPARE(LinkDiscovery::ComNameFromFriendlyName(listed), opened);
    }
};

QTEST_GUILESS_MAIN(TestComPortName)
#include "test_comportname.moc"
