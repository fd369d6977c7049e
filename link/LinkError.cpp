#include "link/LinkError.h"

// The texts are marked for the translations: lupdate reads the mark. This
// file is also built without the toolkit (the Windows serial layer's own
// tests), so the mark is defined here, as the toolkit defines it.
#define QT_TRANSLATE_NOOP(scope, x) x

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
