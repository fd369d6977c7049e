#pragma once

#include "link/LinkError.h"
#include "device/LinkState.h"
#include "link/NoEchoPorts.h"
#include "link/PortSource.h"

#include <QString>
#include <QStringList>

#include <vector>

// What one link cable port did when the chosen device was polled on it.
struct PortReport {
    enum class Outcome {
        Answers,     // the correct poll reply
        Silent,      // the cable echoes, but no correct reply came
        NoEcho,      // not even the echo: no link cable, or one that is gone
        DoesNotOpen, // another program holds it, or it is no port
    };
    QString port;
    Outcome outcome = Outcome::DoesNotOpen;
    LinkError openError; // why it did not open
};

// The link cable ports among a source's devices, as discovery recognises them.
std::vector<SSerInfo> CableEntries(PortSource& source);

// Polls the device on each cable port in turn: nothing but the poll is sent,
// at most as many polls as the window's monitor gives a cable before it moves
// on, and none after the first correct reply. Each port is closed again. A
// port that source says another program holds open is not opened (reported
// as not opening, in use); one that noEcho leaves alone is not touched
// (reported as without echo), and each poll's echo is counted there.
std::vector<PortReport> SurveyPorts(const PortSource& source, const std::vector<SSerInfo>& cables, DeviceMode mode,
                                    bool fixMode, NoEchoPorts& noEcho);

// The ports of reports where the device answers, in their order.
QStringList AnsweringPorts(const std::vector<PortReport>& reports);

// The discovery source narrowed to one chosen port: the survey's choice,
// kept for the identification and for the monitor after a write, so that
// no byte goes to the other ports. Until a port is chosen, every port.
class ChosenPortSource : public PortSource {
public:
    explicit ChosenPortSource(PortSource& all) : all(all) {}
    void Choose(const QString& comName) { chosen = comName; }
    void EnumeratePorts(std::vector<SSerInfo>& list) override;
    bool IsCable(const SSerInfo& port) const override { return all.IsCable(port); }
    bool HeldByAnotherProgram(const SSerInfo& port) const override { return all.HeldByAnotherProgram(port); }
    // The system's watch: the search sleeps long only when it hears of changes.
    std::unique_ptr<PortChangeWatch> WatchChanges() override { return all.WatchChanges(); }

private:
    PortSource& all;
    QString chosen;
};
