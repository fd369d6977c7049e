// What the Windows enumeration makes of a COM-port device: the USB facts of
// its interface path, and the COM name it is listed under (the friendly name
// while the name rule reads a port name from it, the PortName of the
// device's registry key otherwise). Wine lists no COM-port devices, so these
// rows stand for the Windows enumeration.

#include "link/ComPortFacts.h"
#include "link/ComPortName.h"
#include "link/LinkDiscovery.h"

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
        QCOMPARE(ComPortName::PortName(friendlyName, registryPortName), opened);
        QCOMPARE(ComPortFacts::Describe(QString(), friendlyName, registryPortName).path, opened);
    }

    void comNameFromFriendlyName_data() {
        QTest::addColumn<QString>("friendlyName");
        QTest::addColumn<QString>("comName");

        QTest::newRow("bridge") << QStringLiteral("USB to UART Bridge (COM12)") << QStringLiteral("COM12");
        QTest::newRow("only the COM name") << QStringLiteral("COM3)") << QStringLiteral("COM3");
        QTest::newRow("no closing parenthesis") << QStringLiteral("USB to UART Bridge (COM12") << QString();
        QTest::newRow("COMBO before the COM name")
            << QStringLiteral("COMBO adapter (COM3)") << QStringLiteral("COMBO adapter (COM3");
        QTest::newRow("lower-case com is not COM") << QStringLiteral("com port (x)") << QStringLiteral("com port (x");
        QTest::newRow("no COM: whole text up to the parenthesis")
            << QStringLiteral("/dev/ttyUSB0)") << QStringLiteral("/dev/ttyUSB0");
        QTest::newRow("text after the parenthesis")
            << QStringLiteral("/dev/pts/3) Bridge") << QStringLiteral("/dev/pts/3");
        QTest::newRow("parenthesis before COM is ignored") << QStringLiteral("Bridge) (COM7)") << QStringLiteral("COM7");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("built-in port") << QStringLiteral("Communications Port (COM1)") << QStringLiteral("COM1");
        QTest::newRow("port above 9") << QStringLiteral("USB Serial Port (COM27)") << QStringLiteral("COM27");
        QTest::newRow("cable without its COM name") << QStringLiteral("USB to UART Bridge") << QString();
        QTest::newRow("COM name without parentheses") << QStringLiteral("USB to UART Bridge COM4") << QString();
        QTest::newRow("serial over a radio link")
            << QStringLiteral("Standard Serial over Bluetooth link (COM5)") << QStringLiteral("COM5");
    }
    void comNameFromFriendlyName() {
        QFETCH(QString, friendlyName);
        QFETCH(QString, comName);
        QCOMPARE(ComPortName::ComNameFromFriendlyName(friendlyName), comName);
    }

    // The USB identifiers and serial number an interface path carries, and
    // whether that makes the port the link cable.
    void interfacePathFacts_data() {
        QTest::addColumn<QString>("devicePath");
        QTest::addColumn<QString>("ids"); // "10c4:ea60"; empty: none read
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("isCable");

        const QString comPortClass = QStringLiteral("{86e0d1e0-8089-11d0-9ce4-08003e301f73}");
        QTest::newRow("cable") << "\\\\?\\usb#vid_10c4&pid_ea60#0001#" + comPortClass << "10c4:ea60" << "0001" << true;
        QTest::newRow("second cable type, serial number with letters")
            << "\\\\?\\usb#vid_10c8&pid_ea61#a1b2c3#" + comPortClass << "10c8:ea61" << "a1b2c3" << true;
        QTest::newRow("other maker's bridge") << "\\\\?\\usb#vid_0403&pid_6001#A5#" + comPortClass << "0403:6001"
                                              << "A5" << false;
        QTest::newRow("cable path in upper case")
            << "\\\\?\\USB#VID_10C4&PID_EA60#0001#" + comPortClass.toUpper() << "" << "" << false;
        QTest::newRow("mixed case") << "\\\\?\\usb#vid_10C4&pid_ea60#0001" << "" << "" << false;
        QTest::newRow("only at first character") << "vid_10c4&pid_ea60#0001" << "" << "" << false;
        QTest::newRow("second only at first character") << "vid_10c8&pid_ea61" << "" << "" << false;
        QTest::newRow("at first character and later")
            << "vid_10c4&pid_ea60#vid_10c4&pid_ea60" << "10c4:ea60" << "" << true;
        QTest::newRow("at second character") << "#vid_10c4&pid_ea60" << "10c4:ea60" << "" << true;
        QTest::newRow("other device's pair before the cable's")
            << "\\\\?\\usb#vid_0403&pid_6001#vid_10c4&pid_ea60#0007" << "10c4:ea60" << "0007" << true;
        QTest::newRow("vendor and product of different cables") << "/x#vid_10c4&pid_ea61" << "10c4:ea61" << ""
                                                                << false;
        QTest::newRow("truncated") << "/x#vid_10c4&pid_ea6" << "" << "" << false;
        QTest::newRow("empty") << "" << "" << "" << false;
        QTest::newRow("other maker's adapter on its own bus")
            << "\\\\?\\ftdibus#vid_0403+pid_6001+a50285bia#0000#" + comPortClass << "" << "" << false;
        QTest::newRow("composite device, cable on interface 1")
            << "\\\\?\\usb#vid_10c4&pid_ea60&mi_01#6&2b3c4d5e&0&0001#" + comPortClass << "10c4:ea60" << ""
            << true;
        QTest::newRow("built-in port") << "\\\\?\\acpi#pnp0501#1#" + comPortClass << "" << "" << false;
        QTest::newRow("serial over a radio link")
            << "\\\\?\\bthenum#{00001101-0000-1000-8000-00805f9b34fb}_localmfg&0002#7&1f0e&0&000000000000_00000000#" +
                   comPortClass
            << "" << "" << false;
    }
    void interfacePathFacts() {
        QFETCH(QString, devicePath);
        QFETCH(QString, ids);
        QFETCH(QString, serial);
        QFETCH(bool, isCable);

        const SSerInfo port = ComPortFacts::Describe(devicePath, QStringLiteral("Bridge (COM3)"), QString());
        const QString read = port.usbVendorId ? QStringLiteral("%1:%2")
                                                    .arg(*port.usbVendorId, 4, 16, QLatin1Char('0'))
                                                    .arg(*port.usbProductId, 4, 16, QLatin1Char('0'))
                                              : QString();
        QCOMPARE(read, ids);
        QCOMPARE(port.usbVendorId.has_value(), port.usbProductId.has_value());
        QCOMPARE(port.usbSerial, serial);
        QCOMPARE(LinkDiscovery::IsLinkCable(port), isCable);
        QCOMPARE(port.path, QStringLiteral("COM3"));
    }
};

QTEST_GUILESS_MAIN(TestComPortName)
#include "test_comportname.moc"
