#include "cli/WriteLog.h"

#include <QJsonDocument>

QString WriteLog::Open(const QString& path) {
    return file.Open(path);
}

QString WriteLog::Append(const DeviceRecord& record) {
    const QByteArray line = QJsonDocument(ToJson(record)).toJson(QJsonDocument::Compact) + '\n';
    std::lock_guard guard(lock);
    return file.Append(line);
}
