/*
 * Finds which cable port the device answers on by polling each cable port on a link of its own.
 * CableEntries lists the cables, SurveyPorts polls each through Survey and gives one report per
 * port, and AnsweringPorts picks out those that answered. ChosenPortSource then narrows
 * enumeration to the port chosen.
 */
#include "session/PortSurvey.h"

#include "device/CablePortChoice.h"
#include "device/ConnectionMonitor.h"
#include "device/DevicePoll.h"
#include "link/LinkDiscovery.h"

#include <thread>

std::vector<SSerInfo> CableEntries(PortSource& source) {
    std::vector<SSerInfo> present;
    source.EnumeratePorts(present);
    std::vector<SSerInfo> cables;
    for (const SSerInfo& entry : present) {
        if (source.IsCable(entry)) {
            cables.push_back(entry);
        }
    }
    return cables;
}

namespace {

// The one cable port of a survey, a cable whatever its identifiers: it was
// taken for one when the cables were listed.
class SurveyedPort : public FixedPortSource {
public:
    explicit SurveyedPort(const SSerInfo& cable) : FixedPortSource({cable}) {}
    // Forced true so that discovery on this one-entry source takes the entry whatever the
    // underlying source's test says.
    bool IsCable(const SSerInfo&) const override { return true; }
};

PortReport Survey(const PortSource& source, const SSerInfo& cable, const DevicePoll& poll, NoEchoPorts& noEcho) {
    PortReport report;
    report.port = cable.path;
    // A port noEcho leaves alone is reported NoEcho unopened; a held port keeps the default
    // DoesNotOpen, with an InUse error.
    if (noEcho.LeftAlone(cable.path)) {
        report.outcome = PortReport::Outcome::NoEcho;
        return report;
    }
    if (source.HeldByAnotherProgram(cable)) {
        report.openError = LinkError::Of(LinkErrorKind::InUse);
        return report;
    }
    // A link of its own per port, opened as discovery opens it (exclusive).
    LinkState probe;
    SurveyedPort only(cable);
    if (!probe.DiscoverLink(only)) {
        report.openError = probe.LastLinkError();
        return report;
    }
    bool echoed = false;
    report.outcome = PortReport::Outcome::Silent;
    // There is a poll interval between polls but none before the first, and the first Answered
    // ends the loop. Any NotAnswered marks an echo, making the port Silent; with none, the port
    // ends NoEcho.
    for (int polled = 0; polled < CablePortChoice::UnansweredPollsBeforeMovingOn; ++polled) {
        if (polled > 0) {
            std::this_thread::sleep_for(ConnectionMonitor::PollInterval);
        }
        const PollOutcome outcome = SendPoll(probe, poll);
        // Every poll except a link failure counts as an echo in noEcho.
        noEcho.Probed(cable.path, outcome != PollOutcome::LinkFailed);
        if (outcome == PollOutcome::Answered) {
            probe.ClosePort();
            report.outcome = PortReport::Outcome::Answers;
            return report;
        }
        echoed = echoed || outcome == PollOutcome::NotAnswered;
    }
    probe.ClosePort();
    report.outcome = echoed ? PortReport::Outcome::Silent : PortReport::Outcome::NoEcho;
    return report;
}

} // namespace

std::vector<PortReport> SurveyPorts(const PortSource& source, const std::vector<SSerInfo>& cables, DeviceMode mode,
                                    bool fixMode, NoEchoPorts& noEcho) {
    std::vector<PortReport> reports;
    const std::optional<DevicePoll> poll = PollFor(mode, fixMode);
    // A mode with no poll yields an empty survey, so no port answers.
    if (!poll) {
        return reports;
    }
    // noEcho learns the cables present before any is probed.
    noEcho.Present(cables);
    for (const SSerInfo& cable : cables) {
        reports.push_back(Survey(source, cable, *poll, noEcho));
    }
    return reports;
}

QStringList AnsweringPorts(const std::vector<PortReport>& reports) {
    QStringList answering;
    for (const PortReport& report : reports) {
        if (report.outcome == PortReport::Outcome::Answers) {
            answering << report.port;
        }
    }
    return answering;
}

void ChosenPortSource::EnumeratePorts(std::vector<SSerInfo>& list) {
    // Once a port is chosen, only entries with that exact path pass, so an unplugged chosen port
    // enumerates nothing.
    if (chosen.isEmpty()) {
        all.EnumeratePorts(list);
        return;
    }
    std::vector<SSerInfo> present;
    all.EnumeratePorts(present);
    for (const SSerInfo& entry : present) {
        if (entry.path == chosen) {
            list.push_back(entry);
        }
    }
}
