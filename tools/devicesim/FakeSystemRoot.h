#pragma once

#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <filesystem>
#include <string>

namespace devicesim {

// A system root whose sys/ and dev/ show one link cable port (USB 10c4:ea60)
// per given terminal, as ttyUSB0, ttyUSB1, ... in that order, each on a USB
// device of its own; with plainPort also a serial port of the board, ttyS0.
// The program looks there instead of / when ZUDA_SYSTEM_ROOT names it.
class FakeSystemRootWithCables {
public:
    explicit FakeSystemRootWithCables(const QStringList& terminals, bool plainPort = false) {
        namespace fs = std::filesystem;
        const fs::path root = folder.path().toStdString();
        fs::create_directories(root / "sys/class/tty");
        fs::create_directories(root / "dev");
        if (plainPort) {
            const fs::path plainTty = root / "sys/devices/platform/serial8250/tty/ttyS0";
            fs::create_directories(plainTty);
            fs::create_directory_symlink("../../../serial8250", plainTty / "device");
            fs::create_directory_symlink("../../devices/platform/serial8250/tty/ttyS0",
                                         root / "sys/class/tty/ttyS0");
        }
        for (qsizetype at = 0; at < terminals.size(); ++at) {
            const std::string number = std::to_string(at);
            const std::string tty = "ttyUSB" + number;
            const std::string usb = "1-" + std::to_string(at + 1);
            const fs::path usbDevice = root / "sys/devices/pci0000:00/usb1" / usb;
            const fs::path ttyFolder = usbDevice / (usb + ":1.0") / tty / "tty" / tty;
            fs::create_directories(ttyFolder);
            Write(usbDevice / "idVendor", "10c4\n");
            Write(usbDevice / "idProduct", "ea60\n");
            fs::create_directory_symlink("../../../" + tty, ttyFolder / "device");
            fs::create_directory_symlink("../../devices/pci0000:00/usb1/" + usb + "/" + usb + ":1.0/" + tty + "/tty/" + tty,
                                         root / "sys/class/tty" / tty);
            fs::create_symlink(terminals[at].toStdString(), root / "dev" / tty);
        }
    }
    // The port name the program reports for the n-th cable.
    QString Port(int at) const { return folder.path() + QStringLiteral("/dev/ttyUSB%1").arg(at); }
    QString Path() const { return folder.path(); }
    // This process's environment with ZUDA_SYSTEM_ROOT naming this root.
    QProcessEnvironment Environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZUDA_SYSTEM_ROOT"), folder.path());
        return environment;
    }

private:
    static void Write(const std::filesystem::path& path, const char* text) {
        QFile file(QString::fromStdString(path.string()));
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
    QTemporaryDir folder;
};

} // namespace devicesim
