#include "cli/PortChoice.h"

void GivenPortSource::EnumeratePorts(std::vector<SSerInfo>& list) {
    SSerInfo given;
    given.path = path;
    list.push_back(given);
}

bool GivenPortSource::IsCable(const SSerInfo& port) const {
    return port.path == path;
}
