/*
 * Turns what one device's write came to into a JSON object for the log. OutcomeName groups the
 * exit codes into four words, and every code it does not name comes out as "refused".
 */
#include "cli/DeviceRecord.h"

#include <QJsonValue>

#include <cmath>

QString OutcomeName(ExitCode code) {
    switch (code) {
    case ExitCode::Ok:
        return QStringLiteral("written");
    case ExitCode::HalfWritten:
        return QStringLiteral("failed");
    case ExitCode::NotAnswering:
    // A missing cable counts as a device not answering.
    case ExitCode::NoCable:
        return QStringLiteral("not-answering");
    case ExitCode::Failure:
    case ExitCode::Usage:
    case ExitCode::Refused:
    case ExitCode::HungUp:
    case ExitCode::Interrupted:
    case ExitCode::Terminated:
        // These codes fall through to "refused".
        break;
    }
    return QStringLiteral("refused");
}

namespace {
// Empty text is written as JSON null, so a field that is not known reads as null and not as an
// empty string.
QJsonValue OrNull(const QString& text) { return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text); }
} // namespace

// The time is in UTC, as an ISO string with milliseconds. Any mode other than ProgramCard, None
// included, is written as "esc". For seconds, 12.34 becomes 123.4, is rounded to 123 and divided
// back to 12.3.
QJsonObject ToJson(const DeviceRecord& record) {
    return QJsonObject{
        {QStringLiteral("time"), record.endedAt.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("port"), record.port},
        {QStringLiteral("usbSerial"), OrNull(record.usbSerial)},
        {QStringLiteral("device"), record.device == DeviceMode::ProgramCard ? QStringLiteral("card") : QStringLiteral("esc")},
        {QStringLiteral("model"), OrNull(record.model)},
        {QStringLiteral("before"), OrNull(record.before)},
        {QStringLiteral("written"), OrNull(record.written)},
        {QStringLiteral("after"), OrNull(record.after)},
        // Tenths of a second: enough for a log, and no long binary fractions.
        {QStringLiteral("seconds"), std::round(record.seconds * 10) / 10},
        {QStringLiteral("outcome"), OutcomeName(record.exit)},
        {QStringLiteral("exit"), ToStatus(record.exit)},
        {QStringLiteral("program"), OrNull(record.program)},
        {QStringLiteral("catalogue"), OrNull(record.catalogueVersion)},
        {QStringLiteral("sha256"), OrNull(record.firmwareSha256)},
    };
}
