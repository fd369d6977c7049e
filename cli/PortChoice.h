#pragma once

#include "link/PortSource.h"

#include <QString>

#include <memory>

// The port named with --port, taken as the link cable whatever USB
// identifiers it has: a cable whose bridge reports other identifiers, or a
// simulator's pseudo-terminal. Discovery then opens exactly this port.
class GivenPortSource : public PortSource {
public:
    explicit GivenPortSource(QString path) : path(std::move(path)) {}
    void EnumeratePorts(std::vector<SSerInfo>& list) override;
    // The given port is the cable, whatever USB identifiers it has.
    bool IsCable(const SSerInfo& port) const override;

private:
    QString path;
};

// Where the cable is looked for: the given port, or the system's serial
// devices as the window finds them. One file per system
// (PortChoiceLinux.cpp, PortChoiceWindows.cpp).
std::unique_ptr<PortSource> MakePortSource(const QString& givenPort);
