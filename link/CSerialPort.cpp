#include "CSerialPort.h"

QString CSerialPort::DeviceNameFor(const QString& comName) {
    return QString::fromStdString(SerialLine::DeviceNameFor(comName.toStdString()));
}

bool CSerialPort::Open(const QString& comName) {
    return line.Open(SerialLine::DeviceNameFor(comName.toStdString()));
}

void CSerialPort::Close() {
    line.Close();
}

bool CSerialPort::IsOpen() const {
    return line.IsOpen();
}

bool CSerialPort::Purge() {
    return line.Purge();
}

// The protocols count their transfers in bytes. A larger count is a caller's
// mistake: refusing it is safer than sending part of a packet or reading past
// what the caller expects.
bool CSerialPort::Read(std::uint8_t* destination, std::size_t count, int timeoutMs) {
    if (count > MaxTransfer || !line.IsOpen()) {
        return false;
    }
    return count == 0 || line.Read(destination, count, timeoutMs);
}

bool CSerialPort::Write(const std::uint8_t* source, std::size_t count) {
    if (count > MaxTransfer || !line.IsOpen()) {
        return false;
    }
    return count == 0 || line.Write(source, count);
}

bool CSerialPort::SendCommand(std::uint8_t command) {
    if (!Purge()) {
        return false;
    }
    if (!Write(&command, 1)) {
        return false;
    }
    return Read(rxBuffer.data(), 1, EchoTimeoutMs);
}
