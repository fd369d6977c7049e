#include "cli/WriteLog.h"

#include <QJsonDocument>

QString WriteLog::Open(const QString& path) {
    file.setFileName(path);
    // Unbuffered: each line goes to the system in one write, whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    return {};
}

bool WriteLog::Append(const DeviceRecord& record) {
    const QByteArray line = QJsonDocument(ToJson(record)).toJson(QJsonDocument::Compact) + '\n';
    std::lock_guard guard(lock);
    return file.isOpen() && file.write(line) == line.size();
}
