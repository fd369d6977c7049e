#include "link/PortSource.h"

#include "link/LinkDiscovery.h"

bool PortSource::IsCable(const SSerInfo& port) const {
    return LinkDiscovery::IsLinkCable(port);
}

bool PortSource::HeldByAnotherProgram(const SSerInfo&) const { return false; }
