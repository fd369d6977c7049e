#pragma once

#include "link/PortSource.h"

#include <QString>

#include <memory>

// The port named with --port, taken as the link cable whatever USB
// identifiers it has: a cable whose bridge reports other identifiers, or a
// simulator's pseudo-terminal. Discovery then opens exactly this port.
class GivenPortSource : public PortSource {
public:
    explicit GivenPortSource(QString path) { port.path = std::move(path); }
    // A port the system listed, with its facts (one of several cables).
    explicit GivenPortSource(SSerInfo port) : port(std::move(port)) {}
    void EnumeratePorts(std::vector<SSerInfo>& list) override;
    // The given port is the cable, whatever USB identifiers it has.
    bool IsCable(const SSerInfo& entry) const override;

private:
    SSerInfo port;
};

// Where the cable is looked for: the given port, or the system's serial
// devices as the window finds them. One file per system
// (PortChoiceLinux.cpp, PortChoiceWindows.cpp).
std::unique_ptr<PortSource> MakePortSource(const QString& givenPort);
