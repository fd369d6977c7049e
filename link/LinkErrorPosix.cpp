#include "link/LinkError.h"

#include <cerrno>
#include <cstring>

LinkError LinkError::FromSystemCode(int code) {
    LinkError error{LinkErrorKind::Other, code, std::strerror(code)};
    switch (code) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTDIR:
        error.kind = LinkErrorKind::NotFound;
        break;
    case EACCES:
    case EPERM:
        error.kind = LinkErrorKind::PermissionDenied;
        break;
    // flock's answer when another opener holds the lock, and the open's
    // answer on a terminal another program put in exclusive mode.
    case EWOULDBLOCK:
    case EBUSY:
        error.kind = LinkErrorKind::InUse;
        break;
    case EIO:
    case EPIPE:
        error.kind = LinkErrorKind::HungUp;
        break;
    case ETIMEDOUT:
        error.kind = LinkErrorKind::TimedOut;
        break;
    default:
        break;
    }
    return error;
}
