// What the search for the link cable costs while none is plugged in: the
// connection monitor in ESC mode over the real sysfs walker, first against
// this machine's /sys, then against a fake tree of 500 terminals, as CPU time
// per minute and as a share of one core, beside the monitor's own cost with
// an empty list of ports woken at the poll rhythm, and the CPU time of one
// scan alone. Then a cable appears in the fake tree, its parts in three
// orders, and the time until its port is open is printed (it must be found
// within a second). Run by hand: search_bench [seconds per tree, default 60]
#include "device/ConnectionMonitor.h"
#include "device/LinkState.h"
#include "link/PortSource.h"
#include "catalogue/ProductCatalogue.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

constexpr int FakeTerminals = 500;

double ProcessCpuSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return used.tv_sec + used.tv_nsec / 1e9;
}

std::size_t CountTerminals(const fs::path& sysfs) {
    std::size_t count = 0;
    std::error_code error;
    for (fs::directory_iterator entry(sysfs / "class" / "tty", error), end; !error && entry != end;
         entry.increment(error)) {
        ++count;
    }
    return count;
}

void WriteFile(const fs::path& path, const char* text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A tty as the kernel shows it: its folder under devices/, a `device` link to
// its parent (none for a virtual terminal) and its entry in class/tty.
void AddTty(const fs::path& root, const std::string& name, const std::string& parent, bool hasDevice) {
    const fs::path folder = root / parent / "tty" / name;
    fs::create_directories(folder);
    if (hasDevice) {
        fs::create_directory_symlink("../..", folder / "device");
    }
    fs::create_directories(root / "class" / "tty");
    fs::create_directory_symlink(fs::path("../..") / parent / "tty" / name, root / "class" / "tty" / name);
}

// A machine's worth of terminals: mostly virtual ones, some built-in serial
// ports, some other makers' USB adapters.
void BuildFakeTree(const fs::path& root) {
    for (int index = 0; index < FakeTerminals; ++index) {
        const std::string number = std::to_string(index);
        if (index % 10 == 0) {
            const std::string usb = "devices/pci0000:00/0000:00:14.0/usb1/1-" + number;
            WriteFile(root / usb / "idVendor", "0403\n");
            WriteFile(root / usb / "idProduct", "6001\n");
            AddTty(root, "ttyUSB" + number, usb + "/1-" + number + ":1.0/ttyUSB" + number, true);
        } else if (index % 10 == 1) {
            AddTty(root, "ttyS" + number, "devices/platform/serial8250", true);
        } else {
            AddTty(root, "tty" + number, "devices/virtual", false);
        }
    }
}

struct Searching {
    double cpuMsPerMinute;
    double shareOfCore;
};

Searching MeasureSearch(PortSource& ports, int measuredSeconds) {
    ProductCatalogue catalogue;
    LinkState state;
    state.deviceMode = DeviceMode::Esc;
    ConnectionMonitor monitor(state, catalogue, ports, {});
    monitor.Start();
    // The first scan describes every terminal; what is measured is the search
    // as it goes on.
    std::this_thread::sleep_for(seconds(1));
    const double cpuBefore = ProcessCpuSeconds();
    const auto wallBefore = steady_clock::now();
    std::this_thread::sleep_for(seconds(measuredSeconds));
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    const double wall = duration<double>(steady_clock::now() - wallBefore).count();
    monitor.Stop();
    return {cpu * 1000 * 60 / wall, 100 * cpu / wall};
}

// The scan alone, back to back, on this thread's CPU clock: less disturbed by
// the machine's other work than the monitor's few wake-ups a second.
void PrintScanCost(const char* tree, PortSource& ports) {
    constexpr int Scans = 2000;
    std::vector<SSerInfo> list;
    ports.EnumeratePorts(list);
    timespec before{};
    timespec after{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
    for (int scan = 0; scan < Scans; ++scan) {
        list.clear();
        ports.EnumeratePorts(list);
    }
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
    const double perScanUs =
        ((after.tv_sec - before.tv_sec) * 1e9 + (after.tv_nsec - before.tv_nsec)) / 1e3 / Scans;
    const double scansPerSecond = 1000.0 / duration_cast<milliseconds>(ConnectionMonitor::SearchPause).count();
    std::printf("one scan of %-24s: %.1f us of CPU; at %.2f scans a second %.4f%% of one core\n", tree, perScanUs,
                scansPerSecond, perScanUs * scansPerSecond / 1e4);
}

enum class PlugOrder { TtyThenNode, NodeThenTty, NodeBeforeWatch };

struct Plugging {
    const char* what;
    PlugOrder order;
};

// Milliseconds from the plug to the port open, or -1 when not found in 5 s.
// The cable is taken out of the tree again afterwards.
double PlugCable(const fs::path& sysfs, const fs::path& dev, const char* terminal, const std::string& name,
                 PlugOrder order) {
    SysfsPortSource ports(QString::fromStdString(sysfs.native()), QString::fromStdString(dev.native()));
    if (order == PlugOrder::NodeBeforeWatch) {
        fs::create_symlink(terminal, dev / name);
    }
    ProductCatalogue catalogue;
    LinkState state;
    state.deviceMode = DeviceMode::Esc;
    ConnectionMonitor monitor(state, catalogue, ports, {});
    monitor.Start();
    // At a moment unrelated to the monitor's rhythm.
    std::this_thread::sleep_for(milliseconds(1137));
    const auto plugged = steady_clock::now();
    const std::string usb = "devices/pci0000:00/0000:00:14.0/usb2/2-" + name;
    WriteFile(sysfs / usb / "idVendor", "10c4\n");
    WriteFile(sysfs / usb / "idProduct", "ea60\n");
    if (order == PlugOrder::NodeThenTty) {
        fs::create_symlink(terminal, dev / name);
    }
    AddTty(sysfs, name, usb + "/2-1:1.0/" + name, true);
    if (order == PlugOrder::TtyThenNode) {
        fs::create_symlink(terminal, dev / name);
    }
    while (state.connectionState == ConnectionState::NoLink && steady_clock::now() - plugged < seconds(5)) {
        std::this_thread::sleep_for(milliseconds(1));
    }
    const bool found = state.connectionState != ConnectionState::NoLink;
    const double took = duration<double, std::milli>(steady_clock::now() - plugged).count();
    monitor.Stop();
    state.ClosePort();
    fs::remove(sysfs / "class" / "tty" / name);
    fs::remove(dev / name);
    return found ? took : -1;
}

void PrintSearch(const char* tree, std::size_t terminals, int measuredSeconds, const Searching& searching) {
    std::printf("searching %-26s (%3zu ttys) for %d s: %.1f ms of CPU a minute, %.4f%% of one core (goal: under "
                "0.05%%)\n",
                tree, terminals, measuredSeconds, searching.cpuMsPerMinute, searching.shareOfCore);
}

} // namespace

int main(int argc, char** argv) {
    const int measuredSeconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    QCoreApplication app(argc, argv);

    {
        // The monitor waking at the poll rhythm with nothing to look through,
        // as every search did before it slept until the ports changed.
        FixedPortSource nothing;
        PrintSearch("no ports, poll rhythm", 0, measuredSeconds, MeasureSearch(nothing, measuredSeconds));
    }
    {
        SysfsPortSource ports;
        PrintSearch("this machine's /sys", CountTerminals("/sys"), measuredSeconds, MeasureSearch(ports, measuredSeconds));
        PrintScanCost("this machine's /sys", ports);
    }

    QTemporaryDir folder;
    if (!folder.isValid()) {
        return 1;
    }
    const fs::path sysfs = fs::path(folder.path().toStdString()) / "sys";
    const fs::path dev = fs::path(folder.path().toStdString()) / "dev";
    BuildFakeTree(sysfs);
    fs::create_directories(dev);
    SysfsPortSource ports(QString::fromStdString(sysfs.native()), QString::fromStdString(dev.native()));
    PrintSearch("a fake tree", CountTerminals(sysfs), measuredSeconds, MeasureSearch(ports, measuredSeconds));
    PrintScanCost("the fake tree", ports);

    // The cable: a pseudo-terminal stands in for its port, named as the node.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        return 1;
    }
    const Plugging pluggings[] = {
        {"its tty listed, then its node made (the kernel's order)", PlugOrder::TtyThenNode},
        {"its node made, then its tty listed", PlugOrder::NodeThenTty},
        {"its node there before, then its tty listed", PlugOrder::NodeBeforeWatch},
    };
    int number = 0;
    for (const Plugging& plugging : pluggings) {
        const double found = PlugCable(sysfs, dev, ptsname(master), "ttyUSB" + std::to_string(900 + number++),
                                       plugging.order);
        std::printf("cable plugged into the fake tree, %s, to its port open: ", plugging.what);
        if (found < 0) {
            std::printf("NOT FOUND within 5 s\n");
        } else {
            std::printf("%.0f ms (goal: within 1000 ms)\n", found);
        }
    }
    close(master);
    return 0;
}
