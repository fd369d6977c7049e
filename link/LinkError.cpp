#include "link/LinkError.h"

#include <QtGlobal>

const char* DescribeLinkError(LinkErrorKind kind) {
    switch (kind) {
    case LinkErrorKind::None:
        return QT_TRANSLATE_NOOP("LinkError", "no error");
    case LinkErrorKind::NotFound:
        return QT_TRANSLATE_NOOP("LinkError", "not found");
    case LinkErrorKind::PermissionDenied:
        return QT_TRANSLATE_NOOP("LinkError", "permission denied");
    case LinkErrorKind::InUse:
        return QT_TRANSLATE_NOOP("LinkError", "in use by another program");
    case LinkErrorKind::HungUp:
        return QT_TRANSLATE_NOOP("LinkError", "the cable was disconnected");
    case LinkErrorKind::TimedOut:
        return QT_TRANSLATE_NOOP("LinkError", "no answer in time");
    case LinkErrorKind::Other:
        break;
    }
    return QT_TRANSLATE_NOOP("LinkError", "system error");
}
