#include "device/PortRefusal.h"

QString PortRefusalText(const QString& port, const LinkError& error) {
    switch (error.kind) {
    case LinkErrorKind::InUse:
        return QStringLiteral("%1 is in use by another program").arg(port);
    case LinkErrorKind::PermissionDenied:
        return QStringLiteral("%1 may not be opened by this user (permission denied)").arg(port);
    case LinkErrorKind::NotFound:
        return QStringLiteral("%1 is not there").arg(port);
    case LinkErrorKind::Other:
        if (!error.systemText.empty()) {
            return QStringLiteral("%1 does not open: %2").arg(port, QString::fromStdString(error.systemText));
        }
        break;
    case LinkErrorKind::None:
    case LinkErrorKind::HungUp:
    case LinkErrorKind::TimedOut:
        break;
    }
    return QStringLiteral("%1 does not open: %2").arg(port, QString::fromLatin1(DescribeLinkError(error.kind)));
}

bool IsUserFixableRefusal(const LinkError& error) {
    return error.kind == LinkErrorKind::InUse || error.kind == LinkErrorKind::PermissionDenied;
}
