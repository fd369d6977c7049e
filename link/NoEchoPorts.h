#pragma once

#include "link/SSerInfo.h"

#include <QHash>
#include <QString>

#include <mutex>
#include <optional>
#include <vector>

// The ports with the cable's USB identifiers on which not even the echo of a
// poll comes back. The cable's bridge chip is a common one, and other gadgets
// built on it (development boards, GPS receivers) have no echo: each open and
// close of their port drives its modem lines, which resets many of them. Such
// a port is probed ProbesBeforeLeavingAlone times in a row, then left alone
// until it is plugged in again (it goes from a listing of the ports, or its
// device node is a new one). A link cable echoes every poll, whether or not a
// device is behind it; one echo and the port is probed as any cable.
// Safe to use from several threads.
class NoEchoPorts {
public:
    // Three: a single lost echo is no gadget, and a gadget costs three
    // opens (about 1.5 s of waiting for echoes) before it is left alone.
    static constexpr int ProbesBeforeLeavingAlone = 3;

    // One poll on path: whether its echo came back.
    void Probed(const QString& path, bool echoed);
    // Whether path is to be left alone (not opened, nothing sent).
    bool LeftAlone(const QString& path);
    // Whether the last probe of path, and every one since its last echo,
    // had no echo (at least one probe).
    bool WithoutEcho(const QString& path);
    // A listing of the present ports: a port no longer in it is forgotten.
    void Present(const std::vector<SSerInfo>& listed);

private:
    struct Probes {
        int withoutEcho = 0;
        std::optional<QString> node; // the device node the probes were made on
    };
    std::mutex lock;
    QHash<QString, Probes> ports;
};
