#pragma once

#include "diag/Finding.h"
#include "diag/SystemRoots.h"

#include <QString>

// Looks at the machine for the link cable and says, as findings, why its
// port cannot be used and how to mend that: no USB device with the cable's
// identifiers, no serial driver bound to it, a node this user may not open,
// another program holding it. Opens the port once to tell (and closes it).
struct CableDiagnosis {
    CableVerdict verdict = CableVerdict::Missing;
    QString portPath; // the node that opened, when the verdict is Usable
    QList<Finding> findings;
};

CableDiagnosis DiagnoseCable(const SystemRoots& roots);

// The file name of the program's udev rule.
inline constexpr char UdevRuleFileName[] = "60-zuda-link.rules";
