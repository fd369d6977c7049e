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
    // A port with what the system says of it (one of several cables), and
    // where to ask whether another program holds it (none: nowhere).
    GivenPortSource(SSerInfo port, const PortSource* system) : port(std::move(port)), system(system) {}
    void EnumeratePorts(std::vector<SSerInfo>& list) override;
    // The given port is the cable, whatever USB identifiers it has.
    bool IsCable(const SSerInfo& entry) const override;
    // A port named on the command line is the user's choice: it is opened
    // whoever else holds it, as far as the system lets it be opened.
    bool HeldByAnotherProgram(const SSerInfo& entry) const override;

private:
    SSerInfo port;
    const PortSource* system = nullptr;
};

// Where the cable is looked for: the given port, or the system's serial
// devices as the window finds them. One file per system
// (PortSourcesLinux.cpp, PortSourcesWindows.cpp).
std::unique_ptr<PortSource> MakePortSource(const QString& givenPort);
