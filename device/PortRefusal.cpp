#include "device/PortRefusal.h"

#include <QCoreApplication>

QString PortRefusalText(const QString& port, const LinkError& error) {
    switch (error.kind) {
    case LinkErrorKind::InUse:
        return QCoreApplication::translate("PortRefusal", "%1 is in use by another program").arg(port);
    case LinkErrorKind::PermissionDenied:
        return QCoreApplication::translate("PortRefusal", "%1 may not be opened by this user (permission denied)")
            .arg(port);
    case LinkErrorKind::NotFound:
        return QCoreApplication::translate("PortRefusal", "%1 is not there").arg(port);
    case LinkErrorKind::Other:
        if (!error.systemText.empty()) {
            //: %1 is a port, %2 why: the system's own words.
            return QCoreApplication::translate("PortRefusal", "%1 does not open: %2")
                .arg(port, QString::fromStdString(error.systemText));
        }
        break;
    case LinkErrorKind::None:
    case LinkErrorKind::HungUp:
    case LinkErrorKind::TimedOut:
        break;
    }
    return QCoreApplication::translate("PortRefusal", "%1 does not open: %2")
        .arg(port, QCoreApplication::translate("LinkError", DescribeLinkError(error.kind)));
}

bool IsUserFixableRefusal(const LinkError& error) {
    return error.kind == LinkErrorKind::InUse || error.kind == LinkErrorKind::PermissionDenied;
}
