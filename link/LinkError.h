#pragma once

#include <string>

// Why an open or a transfer on the link failed, in the terms a user can act
// on. Each system's file maps its own error codes to it once
// (LinkErrorPosix.cpp: errno, LinkErrorWin32.cpp: GetLastError); callers keep
// the true/false results and ask for the reason only when they tell a user.
enum class LinkErrorKind {
    None,             // the last operation succeeded
    NotFound,         // no such port (unplugged, or a name that is no port)
    PermissionDenied, // the port exists but this user may not open it
    InUse,            // another program holds the port
    HungUp,           // the cable went away during a transfer
    TimedOut,         // the line stayed silent past the caller's limit
    Other,            // anything else; systemCode and systemText say what
};

struct LinkError {
    LinkErrorKind kind = LinkErrorKind::None;
    // The system's own code (errno or GetLastError) and its words for it;
    // 0 and empty when the failure was not the system's (a time limit).
    int systemCode = 0;
    std::string systemText;

    bool IsError() const { return kind != LinkErrorKind::None; }

    static LinkError Of(LinkErrorKind kind) { return LinkError{kind, 0, {}}; }
    // The system's error code mapped to its kind, with the system's text.
    static LinkError FromSystemCode(int code);
};

// A short English description for messages, e.g. "in use by another program".
// It is the source text of a translation: where a person reads it, it is shown
// as QCoreApplication::translate("LinkError", DescribeLinkError(kind)).
const char* DescribeLinkError(LinkErrorKind kind);
