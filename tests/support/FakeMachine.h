#pragma once

// A machine's sys/, dev/ and proc/ in a temporary folder, laid out and linked
// like the real ones, for the cable diagnosis: the cable's USB device with
// its interface, the driver bound to it (or none), the serial device the
// driver made, the device node (a link to a pseudo-terminal standing in for
// the cable's port) and a process table (a link to the real one, or a fake
// one with the processes a test names).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <sys/stat.h>

class FakeMachine {
public:
    static constexpr char BusPath[] = "1-1.2";

    FakeMachine() {
        // Readable by an unprivileged user too, so the program can run as one.
        ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
        MakeFolder("sys/class/tty");
        MakeFolder("dev");
        // A plain serial port, no cable.
        MakeFolder("sys/devices/platform/serial8250/tty/ttyS0");
        Link("sys/devices/platform/serial8250/tty/ttyS0/device", "../../../serial8250");
        Link("sys/class/tty/ttyS0", "../../devices/platform/serial8250/tty/ttyS0");
        // The real process table unless a test fakes one.
        Link("proc", "/proc");
    }

    QString Root() const { return folder.path(); }
    QString Path(const QString& relative) const { return folder.path() + u'/' + relative; }

    // The cable's USB device, with one interface and no driver bound yet.
    void AddCable(const QByteArray& vendor = "10c4", const QByteArray& product = "ea60",
                  const QByteArray& deviceNumbers = "189:5") {
        const std::string device = UsbDevice().toStdString();
        Write(device + "/idVendor", vendor + '\n');
        Write(device + "/idProduct", product + '\n');
        Write(device + "/product", "USB Link Cable\n");
        Write(device + "/serial", "0001\n");
        Write(device + "/dev", deviceNumbers + '\n');
        MakeFolder(QString::fromStdString(device) + u'/' + Interface());
        Link("sys/bus/usb/devices/" + std::string(BusPath), "../../../" + device.substr(4));
    }

    // The driver of the cable's interface.
    void BindDriver(const QString& driver) {
        MakeFolder(QStringLiteral("sys/bus/usb/drivers/") + driver);
        Link((UsbDevice() + u'/' + Interface() + QStringLiteral("/driver")).toStdString(),
             "../../../../../../bus/usb/drivers/" + driver.toStdString());
    }

    // The serial device the driver made, and its node leading to port.
    void AddTty(const QString& port, const QString& name = QStringLiteral("ttyUSB0")) {
        const QString tty = UsbDevice() + u'/' + Interface() + u'/' + name;
        MakeFolder(tty + QStringLiteral("/tty/") + name);
        Link((tty + QStringLiteral("/tty/") + name + QStringLiteral("/device")).toStdString(),
             "../../../" + name.toStdString());
        Link("sys/class/tty/" + name.toStdString(),
             "../../" + (tty + QStringLiteral("/tty/") + name).mid(4).toStdString());
        if (!port.isEmpty()) {
            Link("dev/" + name.toStdString(), port.toStdString());
        }
    }

    // A process table of its own: each process with its short name, its
    // command line and one open file.
    void FakeProcessTable() {
        std::filesystem::remove(Path(QStringLiteral("proc")).toStdString());
        MakeFolder("proc");
    }
    void AddProcess(int pid, const QByteArray& name, const QByteArray& commandLine, const QString& openFile) {
        const std::string process = "proc/" + std::to_string(pid);
        Write(process + "/comm", name + '\n');
        QByteArray arguments = commandLine;
        Write(process + "/cmdline", arguments.replace(' ', '\0') + '\0');
        MakeFolder(QString::fromStdString(process + "/fd"));
        Link(process + "/fd/3", openFile.toStdString());
    }

private:
    static QString Interface() { return QString::fromLatin1(BusPath) + QStringLiteral(":1.0"); }
    static QString UsbDevice() {
        return QStringLiteral("sys/devices/pci0000:00/0000:00:14.0/usb1/") + QLatin1String(BusPath);
    }

    void MakeFolder(const QString& relative) { QDir().mkpath(Path(relative)); }
    void Write(const std::string& relative, const QByteArray& content) {
        const QString path = Path(QString::fromStdString(relative));
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(content);
        }
    }
    void Link(const std::string& relative, const std::string& target) {
        const std::filesystem::path link = Path(QString::fromStdString(relative)).toStdString();
        std::error_code error;
        std::filesystem::create_directories(link.parent_path(), error);
        std::filesystem::create_symlink(target, link, error);
    }

    QTemporaryDir folder;
};
