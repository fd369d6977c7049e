#pragma once

#include "app/DialogView.h"
#include "device/LinkState.h"

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <optional>

// The one extra line the window shows, beside its status line, while a
// problem lasts that the window's own prompts do not explain: a device left
// half-written by a failed write (until it is found again), or a cable whose
// USB device is there while its port has not opened for CableProblemDelay.
// The half-written device goes first: its way back is the more urgent.
// Window thread only.
class TroubleLineLogic {
    Q_DECLARE_TR_FUNCTIONS(TroubleLineLogic)

public:
    static constexpr std::chrono::milliseconds CableProblemDelay{3000};

    // The hints, translated where they are shown.
    //: "Device > Fix Mode" names the window's menu and its item.
    static constexpr const char* HalfWrittenEsc =
        QT_TRANSLATE_NOOP("TroubleLineLogic", "The ESC is half-written: it now answers only in its boot "
                                              "loader. To mend it, choose Device > Fix Mode, "
                                              "then the same write again.");
    static constexpr const char* HalfWrittenProgramCard =
        QT_TRANSLATE_NOOP("TroubleLineLogic", "The Program Card is half-written: once it is found again, "
                                              "write the same firmware again.");
    //: "Help > Cable diagnosis…" names the window's menu and its item.
    static constexpr const char* CableProblem =
        QT_TRANSLATE_NOOP("TroubleLineLogic", "The cable is plugged in, but its port cannot be used: Help "
                                              "> Cable diagnosis\u2026 tells why and the fix.");
    // After the port's own reason ("COM3 is in use by another program").
    //: "Help > Cable diagnosis…" names the window's menu and its item.
    static constexpr const char* DiagnosisPointer =
        QT_TRANSLATE_NOOP("TroubleLineLogic", "Help > Cable diagnosis\u2026 tells why and the fix.");

    explicit TroubleLineLogic(DialogView& view) : view(view) {}

    // A write failed after the device's flash was touched.
    void UpdateFailedAfterFlash(DeviceMode mode);
    // The device of that mode was identified.
    void DeviceFound(DeviceMode mode);
    // One look at the cable: whether its USB device is there while a device
    // is chosen and its port is not open.
    // refusal, when known, is why the port did not open (naming it) or why
    // the cable has no port; the hint then says that instead of the general
    // text.
    void CableLooked(bool seenButNotOpen, std::chrono::steady_clock::time_point now,
                     const QString& refusal = {});

    bool CableProblemShown() const { return cableProblem; }
    const QString& Shown() const { return shown; }

private:
    void Show();

    DialogView& view;
    DeviceMode halfWritten = DeviceMode::None;
    std::optional<std::chrono::steady_clock::time_point> cableSeenSince;
    bool cableProblem = false;
    QString cableRefusal;
    QString shown;
};
