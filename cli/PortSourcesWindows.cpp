/*
 * Uses the port the user named, else the system's own port enumeration.
 */
#include "cli/PortSources.h"

std::unique_ptr<PortSource> MakePortSource(const QString& givenPort) {
    if (!givenPort.isEmpty()) {
        return std::make_unique<GivenPortSource>(givenPort);
    }
    return MakeSystemPortSource();
}
