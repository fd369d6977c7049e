#include "link/NoEchoPorts.h"

#include "link/PortNode.h"

#include <algorithm>

void NoEchoPorts::Probed(const QString& path, bool echoed) {
    if (path.isEmpty()) {
        return;
    }
    std::lock_guard guard(lock);
    if (echoed) {
        ports.remove(path);
        return;
    }
    Probes& probes = ports[path];
    const std::optional<QString> node = PortNodeIdentity(path);
    if (probes.withoutEcho > 0 && probes.node != node) {
        probes.withoutEcho = 0; // another device since the last probe
    }
    probes.node = node;
    ++probes.withoutEcho;
}

bool NoEchoPorts::LeftAlone(const QString& path) {
    std::lock_guard guard(lock);
    const auto found = ports.find(path);
    if (found == ports.end() || found->withoutEcho < ProbesBeforeLeavingAlone) {
        return false;
    }
    if (PortNodeIdentity(path) != found->node) {
        // Plugged in again, or something else now has its name.
        ports.erase(found);
        return false;
    }
    return true;
}

bool NoEchoPorts::WithoutEcho(const QString& path) {
    std::lock_guard guard(lock);
    const auto found = ports.find(path);
    return found != ports.end() && found->withoutEcho > 0 && PortNodeIdentity(path) == found->node;
}

void NoEchoPorts::Present(const std::vector<SSerInfo>& listed) {
    std::lock_guard guard(lock);
    for (auto known = ports.begin(); known != ports.end();) {
        const bool present = std::any_of(listed.begin(), listed.end(),
                                         [&known](const SSerInfo& entry) { return entry.path == known.key(); });
        known = present ? std::next(known) : ports.erase(known);
    }
}
