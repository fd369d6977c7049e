#include "PortSource.h"

#include "LinkDiscovery.h"

bool PortSource::IsCable(const SSerInfo& port) const {
    return LinkDiscovery::IsLinkCable(port);
}
