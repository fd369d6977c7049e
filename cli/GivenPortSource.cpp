#include "cli/PortSources.h"

void GivenPortSource::EnumeratePorts(std::vector<SSerInfo>& list) { list.push_back(port); }

bool GivenPortSource::IsCable(const SSerInfo& entry) const { return entry.path == port.path; }

bool GivenPortSource::HeldByAnotherProgram(const SSerInfo& entry) const {
    return system != nullptr && system->HeldByAnotherProgram(entry);
}
