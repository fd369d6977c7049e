#pragma once

#include "link/PortChangeWatch.h"
#include "link/SSerInfo.h"

#include <QString>

#include <memory>
#include <mutex>
#include <vector>

// Where discovery learns which serial devices are present.
class PortSource {
public:
    virtual ~PortSource() = default;
    // Appends one entry per present serial device. A failed query leaves the
    // list as it was.
    virtual void EnumeratePorts(std::vector<SSerInfo>& list) = 0;
    // Whether discovery takes a port this source listed for the link cable:
    // one with the cable's USB identifiers (LinkDiscovery::IsLinkCable).
    virtual bool IsCable(const SSerInfo& port) const;
    // Whether the system can tell that another program holds the port open
    // now: discovery then leaves it untouched (no purge, no byte). False
    // where the source cannot tell.
    virtual bool HeldByAnotherProgram(const SSerInfo& port) const;
    // What lets a search sleep until this source's list may have changed;
    // one that only sleeps unless the source can tell.
    virtual std::unique_ptr<PortChangeWatch> WatchChanges() { return MakeSleepingWatch(); }
};

// The real source on Linux: the tty devices under <sysfsRoot>/class/tty whose
// device sits on a USB interface (and plain serial ports, without USB
// identifiers). Device nodes are named under devRoot.
//
// Each tty of sysfs is described once: a scan reads the class folder and walks
// only the entries it has not seen before under that name and inode number
// (the kernel gives a new device a new one), so searching for a cable costs a
// directory read per scan however many terminals the machine has. A tree that
// is not sysfs is walked whole whenever its class folder has changed.
class SysfsPortSource : public PortSource {
public:
    explicit SysfsPortSource(QString sysfsRoot = QStringLiteral("/sys"),
                             QString devRoot = QStringLiteral("/dev"), QString procRoot = QStringLiteral("/proc"));
    void EnumeratePorts(std::vector<SSerInfo>& list) override;
    // From the process table under procRoot: another process with the node
    // open or locked.
    bool HeldByAnotherProgram(const SSerInfo& port) const override;
    // Watches devRoot: the kernel makes a new port's node there once its tty
    // is listed under the class folder.
    std::unique_ptr<PortChangeWatch> WatchChanges() override;

    // What the entries seen so far were found to be, by tty name.
    struct Described;

private:
    QString sysfsRoot;
    QString devRoot;
    QString procRoot;
    std::shared_ptr<Described> described;
};

// The real source on Windows: the present devices of the COM-port interface
// class, their facts read from their interface paths and friendly names
// (ComPortFacts).
class SetupApiPortSource : public PortSource {
public:
    void EnumeratePorts(std::vector<SSerInfo>& list) override;
};

// The real source of the system the program was built for: SysfsPortSource
// on Linux, SetupApiPortSource on Windows.
std::unique_ptr<PortSource> MakeSystemPortSource();

// A fixed list that can change while the program runs: the simulator's
// pseudo-terminals in tests and in the demo.
class FixedPortSource : public PortSource {
public:
    FixedPortSource() = default;
    explicit FixedPortSource(std::vector<SSerInfo> entries) : entries(std::move(entries)) {}
    void SetEntries(std::vector<SSerInfo> newEntries) {
        std::lock_guard lock(mutex);
        entries = std::move(newEntries);
    }
    void EnumeratePorts(std::vector<SSerInfo>& list) override {
        std::lock_guard lock(mutex);
        list.insert(list.end(), entries.begin(), entries.end());
    }

private:
    std::mutex mutex;
    std::vector<SSerInfo> entries;
};
