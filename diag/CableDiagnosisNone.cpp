// Systems without sysfs: the cable's USB device cannot be inspected here, so
// the diagnosis says only that.
#include "diag/CableDiagnosis.h"
#include "diag/UsbCableDevices.h"

std::vector<UsbCableDevice> FindUsbCableDevices(const QString&) {
    return {};
}

CableDiagnosis DiagnoseCable(const SystemRoots&) {
    CableDiagnosis diagnosis;
    diagnosis.verdict = CableVerdict::Missing;
    Finding finding;
    finding.kind = Finding::Kind::Note;
    finding.topic = QStringLiteral("cable");
    finding.cause = QCoreApplication::translate("CableDiagnosis", "The cable cannot be inspected on this system.");
    diagnosis.findings << finding;
    return diagnosis;
}
