#include "link/LinkError.h"

const char* DescribeLinkError(LinkErrorKind kind) {
    switch (kind) {
    case LinkErrorKind::None:
        return "no error";
    case LinkErrorKind::NotFound:
        return "not found";
    case LinkErrorKind::PermissionDenied:
        return "permission denied";
    case LinkErrorKind::InUse:
        return "in use by another program";
    case LinkErrorKind::HungUp:
        return "the cable was disconnected";
    case LinkErrorKind::TimedOut:
        return "no answer in time";
    case LinkErrorKind::Other:
        break;
    }
    return "system error";
}
