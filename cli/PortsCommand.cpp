#include "Commands.h"
#include "Console.h"
#include "LinkDiscovery.h"
#include "PortSource.h"

#include <algorithm>

ExitCode RunPorts(PortSource& ports, ConsoleOutput& output) {
    std::vector<SSerInfo> found;
    ports.EnumeratePorts(found);
    if (found.empty()) {
        output.Message(QStringLiteral("No serial port found."));
    }
    QStringList names;
    for (const SSerInfo& port : found) {
        names << LinkDiscovery::ComNameFromFriendlyName(port.friendlyName);
    }
    qsizetype widest = 0;
    for (const QString& name : names) {
        widest = std::max(widest, name.size());
    }
    bool cableFound = false;
    for (std::size_t at = 0; at < found.size(); ++at) {
        // The window's rule: the cable is known by its USB identifiers.
        const bool cable = LinkDiscovery::IsLinkCable(found[at].devicePath);
        cableFound = cableFound || cable;
        output.Result(QStringLiteral("%1 %2  %3")
                          .arg(QChar(cable ? u'*' : u' '))
                          .arg(names[static_cast<qsizetype>(at)], -static_cast<int>(widest))
                          .arg(found[at].devicePath));
    }
    if (!cableFound) {
        output.Message(QStringLiteral("No link cable among them."));
        return ExitCode::NoCable;
    }
    return ExitCode::Ok;
}
