// The soak run: the program's logic against simulated devices for a long
// time, with random faults. First many connect, identify and unplug cycles
// (several cables at once, each with a program of its own), then firmware
// updates one after the other. Reports hangs, the resident memory at the
// start and the end, and how the updates went: every update without an
// injected fault must succeed and leave the device holding the file byte for
// byte, and no update may report success for a device it did not write.
//
//   zuda-soak [--cycles N] [--updates M] [--seed S] [--lanes K] [--fault-rate P]
//
// Exits 0 when all of that holds, 1 when it does not, 2 on bad arguments and
// 3 when a step outlived its deadline (a hang).
#include "tools/catalogue-builder/CatalogueWriter.h"
#include "app/ControlIds.h"
#include "tools/devicesim/DeviceSimulator.h"
#include "app/DialogView.h"
#include "app/MainDialogLogic.h"
#include "link/PortSource.h"
#include "tools/devicesim/SimFirmware.h"
#include "tools/devicesim/SimulatedDevice.h"
#include "app/UiBridge.h"
#include "tests/support/RecordingView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
using devicesim::Reply;
using devicesim::SimulatedDevice;
using Clock = std::chrono::steady_clock;
using PacketFault = SimulatedDevice::PacketFault;

namespace {

struct Options {
    int cycles = 1000;
    int updates = 50;
    int lanes = 4;
    double faultRate = 0.5;
    std::uint64_t seed = 0;
    bool seedGiven = false;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        const char* value = argv[++i];
        char* end = nullptr;
        if (name == "--cycles") {
            options.cycles = static_cast<int>(std::strtol(value, &end, 10));
        } else if (name == "--updates") {
            options.updates = static_cast<int>(std::strtol(value, &end, 10));
        } else if (name == "--lanes") {
            options.lanes = static_cast<int>(std::strtol(value, &end, 10));
        } else if (name == "--fault-rate") {
            options.faultRate = std::strtod(value, &end);
        } else if (name == "--seed") {
            options.seed = std::strtoull(value, &end, 10);
            options.seedGiven = true;
        } else {
            return std::nullopt;
        }
        if (end == value || *end != '\0') {
            return std::nullopt;
        }
    }
    if (options.cycles < 0 || options.updates < 0 || options.lanes < 1 || options.faultRate < 0 ||
        options.faultRate > 1) {
        return std::nullopt;
    }
    return options;
}

// A crash ends the run at once; say so before the default action.
void ReportCrash(int signalNumber) {
    char message[] = "zuda-soak: CRASH (signal   )\n";
    message[26] = static_cast<char>('0' + signalNumber / 10 % 10);
    message[27] = static_cast<char>('0' + signalNumber % 10);
    [[maybe_unused]] const auto written = write(STDERR_FILENO, message, sizeof message - 1);
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

// Ends the process when the step it was last told about outlives its
// deadline: whatever hangs, the soak does not hang with it.
class Watchdog {
public:
    Watchdog() : thread([this] { Watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }
    void Arm(const std::string& step, std::chrono::milliseconds limit) {
        std::lock_guard lock(mutex);
        current = step;
        deadline = Clock::now() + limit;
    }

private:
    void Watch() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            wake.wait_for(lock, 100ms);
            if (!stopping && Clock::now() > deadline) {
                std::fprintf(stderr, "zuda-soak: HANG: %s outlived its deadline\n", current.c_str());
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::string current = "start";
    Clock::time_point deadline = Clock::now() + 60s;
    bool stopping = false;
    std::thread thread;
};

// The devices the catalogue knows, with what an update writes into them.
struct Product {
    const char* name;
    DeviceMode mode;
    SimulatedDevice::Identification identification;
    bool blocks;
    const char* firmwareName;
    const char* fileName;
};

const Product Products[] = {
    {"card", DeviceMode::ProgramCard, SimulatedDevice::DefaultProgramCardIdentification, false, "Card FW 1", "Card_v1"},
    {"records ESC", DeviceMode::Esc, SimulatedDevice::DefaultEscIdentification, false, "Zeta FW 2.0", "Zeta_20"},
    {"blocks ESC", DeviceMode::Esc, {0x03, 0x01, 0x00, 0x00, 0x31, 0x0B, 0x02, 0x01}, true, "Bolt FW 3.1", "Bolt_31"},
};

const QByteArray CatalogueSql =
    "CREATE TABLE DeviceList (DeviceModel TEXT, DeviceType INTEGER, HWVER_BYTE0 INTEGER, HWVER_BYTE1 INTEGER,"
    " HWVER_BYTE2 INTEGER, HWVER_BYTE3 INTEGER, UpdateType, EnableFlag INTEGER);\n"
    "CREATE TABLE FirmwareList (FirmwareName TEXT, FileName TEXT, DeviceModel TEXT, SWVER_BYTE0 INTEGER,"
    " SWVER_BYTE1 INTEGER, SWVER_BYTE2 INTEGER, SWVER_BYTE3 INTEGER, EnableFlag INTEGER);\n"
    "CREATE TABLE DBVerInfo (Id INTEGER, Title TEXT, Notes TEXT, Created TEXT, Version TEXT);\n"
    "INSERT INTO DeviceList VALUES ('Zeta 120', 1, 49, 10, 2, 1, '1', 1);\n"
    "INSERT INTO DeviceList VALUES ('Bolt 240', 1, 49, 11, 2, 1, '2', 1);\n"
    "INSERT INTO DeviceList VALUES ('Card Pro', 0, 80, 67, 1, 2, NULL, 1);\n"
    "INSERT INTO FirmwareList VALUES ('Zeta FW 2.0', 'Zeta_20', 'Zeta 120', 1, 2, 0, 5, 1);\n"
    "INSERT INTO FirmwareList VALUES ('Bolt FW 3.1', 'Bolt_31', 'Bolt 240', 3, 1, 0, 0, 1);\n"
    "INSERT INTO FirmwareList VALUES ('Card FW 1', 'Card_v1', 'Card Pro', 1, 2, 3, 0, 1);\n"
    "INSERT INTO DBVerInfo VALUES (1, 'Soak', '', '2024-05-01', 'soak');\n";

devicesim::SimFirmware FirmwareOf(const Product& product) {
    const auto& id = product.identification;
    if (product.mode == DeviceMode::ProgramCard) {
        return devicesim::ProgramCardFirmware(20, {id[2], id[3], id[4], id[5]});
    }
    return product.blocks ? devicesim::EscBlockFirmware(40, {id[0], id[1], id[2], id[3]})
                          : devicesim::EscRecordFirmware(40, {id[0], id[1], id[2], id[3]});
}

// One program with one cable socket: its logic, its window and the devices
// that can be plugged in.
struct Station {
    explicit Station(const QString& folder)
        : logic(view, bridge, ports, folder, std::chrono::milliseconds(0)) {}
    ~Station() {
        logic.Teardown();
        Unplug();
    }

    bool Start() { return logic.InitDialog(); }

    void Choose(DeviceMode mode) {
        logic.OnCommand(mode == DeviceMode::Esc ? CommandId::DeviceEsc : CommandId::DeviceProgramCard);
    }

    // A device of this product, switched on, behind a new cable.
    void Plug(const Product& product) {
        device = std::make_unique<SimulatedDevice>(product.mode == DeviceMode::Esc ? SimulatedDevice::Kind::Esc
                                                                                   : SimulatedDevice::Kind::ProgramCard);
        device->SetIdentification(product.identification);
        device->SetEscLoader(product.blocks ? SimulatedDevice::EscLoader::Blocks : SimulatedDevice::EscLoader::Records);
        cable = std::make_unique<devicesim::DeviceSimulator>();
        cable->SetResponder(device->MakeResponder());
        ports.SetEntries({cable->PortEntry()});
    }

    void Unplug() {
        ports.SetEntries({});
        if (cable) {
            cable->HangUp();
        }
    }

    bool IdentifiedAs(const Product& product) {
        const LinkState& state = logic.State();
        return state.connectionState == ConnectionState::Device && state.reidentifyPending == 0 &&
               state.deviceMode == product.mode &&
               state.ReadIdentification().firmwareName == QString::fromLatin1(product.firmwareName);
    }

    RecordingView view{RecordingView::CallLog::NotKept};
    UiBridge bridge;
    FixedPortSource ports;
    MainDialogLogic logic;
    std::unique_ptr<SimulatedDevice> device;
    std::unique_ptr<devicesim::DeviceSimulator> cable;
};

// Lets the window's thread do its work until done() holds or the limit passes.
template <typename Done> bool Await(Done done, std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > end) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// ---- Connect, identify, unplug ----

enum class CycleFault { None, PollSilent, PollWrong, IdentifyShort, IdentifyLate, EarlyUnplug };

struct CycleCounts {
    int done = 0;
    int clean = 0;
    int cleanIdentified = 0;
    int faulted = 0;
    int hangs = 0;
    std::map<std::string, int> failures;
};

// One cable socket that goes round its cycles on its own; all sockets are
// driven in turn from the window's thread.
struct CycleLane {
    enum class Step { Plug, Identifying, Unplugging, Done };

    CycleLane(const QString& folder, int cycles, std::mt19937_64& random)
        : station(folder), remaining(cycles), random(random) {}

    void Advance(CycleCounts& counts) {
        const auto now = Clock::now();
        switch (step) {
        case Step::Plug:
            if (remaining == 0) {
                step = Step::Done;
                return;
            }
            --remaining;
            StartCycle(counts);
            return;
        case Step::Identifying: {
            const bool identified = station.IdentifiedAs(*product);
            if (fault == CycleFault::None && identified) {
                ++counts.cleanIdentified;
            } else if (now < unplugAt && !(identified && fault != CycleFault::PollSilent)) {
                return;
            } else if (fault == CycleFault::None) {
                ++counts.failures["a clean cycle was not identified in 5 s"];
            }
            station.Unplug();
            step = Step::Unplugging;
            deadline = now + 3s;
            return;
        }
        case Step::Unplugging:
            if (station.logic.State().connectionState == ConnectionState::NoLink) {
                station.cable.reset();
                ++counts.done;
                step = Step::Plug;
            } else if (now > deadline) {
                ++counts.hangs;
                ++counts.failures["the unplug went unnoticed for 3 s"];
                station.cable.reset();
                ++counts.done;
                step = Step::Plug;
            }
            return;
        case Step::Done:
            return;
        }
    }

    void StartCycle(CycleCounts& counts) {
        product = &Products[std::uniform_int_distribution<int>(0, 2)(random)];
        const bool faulty = std::uniform_real_distribution<double>(0, 1)(random) < faultRate;
        fault = faulty ? static_cast<CycleFault>(std::uniform_int_distribution<int>(1, 5)(random)) : CycleFault::None;
        faulty ? ++counts.faulted : ++counts.clean;
        if (station.logic.State().deviceMode != product->mode) {
            station.Choose(product->mode);
        }
        station.Plug(*product);
        const std::uint8_t poll = product->mode == DeviceMode::Esc ? 0xD5 : 0xD4;
        switch (fault) {
        case CycleFault::None:
            break;
        case CycleFault::PollSilent:
            station.device->SetAnswer(poll, std::nullopt);
            break;
        case CycleFault::PollWrong:
            station.device->SetAnswer(poll, Reply{{0x55, 0x55}});
            break;
        case CycleFault::IdentifyShort: {
            const auto& id = product->identification;
            station.device->SetAnswer(0xD7, Reply{{id.begin(), id.end() - 1}});
            break;
        }
        case CycleFault::IdentifyLate: {
            const auto& id = product->identification;
            station.device->SetAnswer(0xD7, Reply{{id.begin(), id.end()}, 400ms});
            break;
        }
        case CycleFault::EarlyUnplug:
            break;
        }
        const auto now = Clock::now();
        unplugAt = fault == CycleFault::None
                       ? now + 5s
                       : now + std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 700)(random));
        step = Step::Identifying;
    }

    Station station;
    int remaining;
    std::mt19937_64& random;
    double faultRate = 0.5;
    Step step = Step::Plug;
    const Product* product = nullptr;
    CycleFault fault = CycleFault::None;
    Clock::time_point unplugAt;
    Clock::time_point deadline;
};

// ---- Updates ----

enum class UpdateFault {
    None,
    WrongAcks,
    MissingAcks,
    Noise,
    NoEcho,
    HangUp,
    SilentEnter,
    SilentSecondStep,
    LateErase,
    Count
};

const char* UpdateFaultName(UpdateFault fault) {
    switch (fault) {
    case UpdateFault::None:
        return "none";
    case UpdateFault::WrongAcks:
        return "wrong acknowledgements";
    case UpdateFault::MissingAcks:
        return "missing acknowledgements";
    case UpdateFault::Noise:
        return "line noise";
    case UpdateFault::NoEcho:
        return "lost echo";
    case UpdateFault::HangUp:
        return "hang-up";
    case UpdateFault::SilentEnter:
        return "silent 0xD6";
    case UpdateFault::SilentSecondStep:
        return "silent second handshake step";
    case UpdateFault::LateErase:
        return "late erase";
    case UpdateFault::Count:
        break;
    }
    return "?";
}

struct UpdateCounts {
    int done = 0;
    int clean = 0;
    int cleanSucceeded = 0;
    int faulted = 0;
    int faultedSucceeded = 0;
    int faultedFailed = 0;
    int falseSuccesses = 0;
    int hangs = 0;
    std::map<std::string, int> failures;
};

} // namespace

int main(int argc, char** argv) {
    const auto parsed = ParseOptions(argc, argv);
    if (!parsed) {
        std::fprintf(stderr,
                     "usage: zuda-soak [--cycles N] [--updates M] [--seed S] [--lanes K] [--fault-rate P]\n");
        return 2;
    }
    Options options = *parsed;
    if (!options.seedGiven) {
        options.seed = (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
    }
    std::mt19937_64 random(options.seed);
    std::printf("zuda-soak: seed %llu, %d cycles on %d lanes, %d updates, fault rate %.2f\n",
                static_cast<unsigned long long>(options.seed), options.cycles, options.lanes, options.updates,
                options.faultRate);
    std::fflush(stdout);

    for (int crash : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        std::signal(crash, ReportCrash);
    }
    QCoreApplication app(argc, argv);
    Watchdog watchdog;
    const auto started = Clock::now();

    QTemporaryDir folder;
    const QString directory = folder.path() + QLatin1Char('/');
    if (!folder.isValid() || !WriteCatalogue(directory + QLatin1String(ProductCatalogue::FileName), CatalogueSql).written) {
        std::fprintf(stderr, "zuda-soak: cannot write the catalogue\n");
        return 1;
    }
    QDir(directory).mkdir(QStringLiteral("Firmware"));
    for (const Product& product : Products) {
        QFile file(directory + QStringLiteral("Firmware/") + QString::fromLatin1(product.fileName) +
                   (product.mode == DeviceMode::ProgramCard ? QStringLiteral(".xup") : QStringLiteral(".zvc")));
        const QByteArray content = FirmwareOf(product).content;
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            std::fprintf(stderr, "zuda-soak: cannot write the firmware files\n");
            return 1;
        }
    }

    const long rssStart = ResidentKilobytes();

    // Connect, identify and unplug, on every lane at once.
    CycleCounts cycles;
    {
        std::vector<std::unique_ptr<CycleLane>> lanes;
        for (int lane = 0; lane < options.lanes; ++lane) {
            const int share = options.cycles / options.lanes + (lane < options.cycles % options.lanes ? 1 : 0);
            lanes.push_back(std::make_unique<CycleLane>(directory, share, random));
            lanes.back()->faultRate = options.faultRate;
            if (!lanes.back()->station.Start()) {
                std::fprintf(stderr, "zuda-soak: the program did not start\n");
                return 1;
            }
        }
        bool running = true;
        int reported = 0;
        while (running) {
            watchdog.Arm("cycle " + std::to_string(cycles.done + 1), 30s);
            running = false;
            for (auto& lane : lanes) {
                lane->Advance(cycles);
                running = running || lane->step != CycleLane::Step::Done;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            std::this_thread::sleep_for(2ms);
            if (cycles.done >= reported + 100) {
                reported = cycles.done - cycles.done % 100;
                std::printf("  %d cycles, VmRSS %ld kB\n", cycles.done, ResidentKilobytes());
                std::fflush(stdout);
            }
        }
        watchdog.Arm("closing the cycle lanes", 30s);
    }
    const long rssAfterCycles = ResidentKilobytes();

    // Updates one after the other, each on a device plugged in anew.
    UpdateCounts updates;
    {
        Station station(directory);
        if (!station.Start()) {
            std::fprintf(stderr, "zuda-soak: the program did not start\n");
            return 1;
        }
        for (int index = 0; index < options.updates; ++index) {
            const std::string name = "update " + std::to_string(index + 1);
            const Product& product = Products[std::uniform_int_distribution<int>(0, 2)(random)];
            const devicesim::SimFirmware firmware = FirmwareOf(product);
            const bool faulty = std::uniform_real_distribution<double>(0, 1)(random) < options.faultRate;
            const auto fault = faulty ? static_cast<UpdateFault>(std::uniform_int_distribution<int>(
                                            1, static_cast<int>(UpdateFault::Count) - 1)(random))
                                      : UpdateFault::None;
            const int faultPacket = std::uniform_int_distribution<int>(0, firmware.packets - 1)(random);
            const int faultTimes = std::uniform_int_distribution<int>(1, 4)(random);
            const auto record = [&](const std::string& failure) {
                ++updates.failures[failure + " (" + product.name + ", fault: " + UpdateFaultName(fault) + ")"];
            };

            // The previous device out, the next one in and identified.
            watchdog.Arm(name + ": plugging in", 30s);
            station.Unplug();
            if (!Await([&] { return station.logic.State().connectionState == ConnectionState::NoLink; }, 5s)) {
                ++updates.hangs;
                record("the unplug went unnoticed");
            }
            if (station.logic.State().deviceMode != product.mode) {
                station.Choose(product.mode);
            }
            station.Plug(product);
            const ControlId list = product.mode == DeviceMode::ProgramCard ? ControlId::ProgramCardFirmwareCombo
                                                                           : ControlId::EscFirmwareCombo;
            if (!Await([&] { return station.IdentifiedAs(product); }, 10s) ||
                !Await([&] { return station.view.Pick(list, QString::fromLatin1(product.fileName)); }, 2s)) {
                ++updates.hangs;
                record("the device was not identified");
                continue;
            }

            SimulatedDevice& device = *station.device;
            std::thread puller;
            switch (fault) {
            case UpdateFault::None:
            case UpdateFault::Count:
                break;
            case UpdateFault::WrongAcks:
                device.SetPacketFault(faultPacket, {PacketFault::What::WrongAck, faultTimes});
                break;
            case UpdateFault::MissingAcks:
                device.SetPacketFault(faultPacket, {PacketFault::What::NoAck, faultTimes});
                break;
            case UpdateFault::Noise:
                device.SetPacketFault(faultPacket, {PacketFault::What::Noise, faultTimes});
                break;
            case UpdateFault::NoEcho:
                device.SetPacketFault(faultPacket, {PacketFault::What::NoEcho, 1});
                break;
            case UpdateFault::HangUp:
                device.SetPacketFault(faultPacket, {PacketFault::What::Silence, 1});
                puller = std::thread([&station, faultPacket] {
                    if (station.device->WaitForPacketAttempts(static_cast<std::size_t>(faultPacket) + 1, 20s)) {
                        station.Unplug();
                    }
                });
                break;
            case UpdateFault::SilentEnter:
                device.SetAnswer(0xD6, std::nullopt);
                break;
            case UpdateFault::SilentSecondStep:
                device.SetHandshakeAnswer(product.mode == DeviceMode::Esc ? 0x39 : 0xD7, std::nullopt);
                break;
            case UpdateFault::LateErase:
                // Within or past the limit: both must end well.
                device.SetEraseTime(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 4000)(random)));
                break;
            }
            faulty ? ++updates.faulted : ++updates.clean;

            watchdog.Arm(name + ": transfer", 60s);
            const std::size_t boxesBefore = station.view.Boxes().size();
            station.logic.OnCommand(product.mode == DeviceMode::ProgramCard ? ControlId::ProgramCardSaveButton
                                                                              : ControlId::EscFirmwareSaveButton);
            const bool ended = Await([&] { return !station.logic.UpdateRunning(); }, 50s);
            if (puller.joinable()) {
                puller.join();
            }
            ++updates.done;
            if (!ended) {
                ++updates.hangs;
                record("the update did not end in 50 s");
                continue;
            }
            // A completed update shows no box; every other one that was not
            // abandoned ends with one.
            const std::optional<UpdateResult> result = station.logic.Session().LastUpdateResult();
            const bool reportedSuccess = result && result->Completed();
            if (!result || reportedSuccess == (station.view.Boxes().size() > boxesBefore)) {
                record("an update's outcome and its box disagree (a completed one with a box, or a failure without)");
            }
            const bool written = device.Flash() == firmware.flash &&
                                 device.AcceptedPackets().size() == std::size_t(firmware.packets);
            if (reportedSuccess && !written) {
                ++updates.falseSuccesses;
                record("success reported for a device not written in full");
            }
            if (!station.logic.Monitor().HasThread()) {
                record("the monitor did not run again");
            }
            if (!faulty) {
                if (reportedSuccess && written) {
                    ++updates.cleanSucceeded;
                } else {
                    const std::vector<RecordingView::Box> boxes = station.view.Boxes();
                    record("an update without a fault failed: " +
                           (boxes.empty() ? std::string() : boxes.back().text.toStdString()));
                }
            } else if (reportedSuccess) {
                ++updates.faultedSucceeded;
            } else {
                ++updates.faultedFailed;
            }
        }
        watchdog.Arm("closing the update station", 30s);
    }
    const long rssEnd = ResidentKilobytes();
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();

    int failureCount = 0;
    std::printf("cycles: %d done on %d lanes; %d clean, %d of them identified; %d with a fault; %d hangs\n",
                cycles.done, options.lanes, cycles.clean, cycles.cleanIdentified, cycles.faulted, cycles.hangs);
    for (const auto& [failure, count] : cycles.failures) {
        std::printf("  FAILED %d x: %s\n", count, failure.c_str());
        failureCount += count;
    }
    const double rate = updates.clean > 0 ? 100.0 * updates.cleanSucceeded / updates.clean : 100.0;
    std::printf("updates: %d done; %d without a fault, %d succeeded (%.1f %%); %d with a fault: %d succeeded, "
                "%d failed with their message; %d false successes; %d hangs\n",
                updates.done, updates.clean, updates.cleanSucceeded, rate, updates.faulted, updates.faultedSucceeded,
                updates.faultedFailed, updates.falseSuccesses, updates.hangs);
    for (const auto& [failure, count] : updates.failures) {
        std::printf("  FAILED %d x: %s\n", count, failure.c_str());
        failureCount += count;
    }
    std::printf("memory: VmRSS %ld kB at the start, %ld kB after the cycles, %ld kB at the end\n", rssStart,
                rssAfterCycles, rssEnd);
    std::printf("time: %.1f s\n", seconds);
    const bool passed = failureCount == 0 && cycles.hangs == 0 && updates.hangs == 0 &&
                        updates.falseSuccesses == 0 && updates.cleanSucceeded == updates.clean &&
                        cycles.cleanIdentified == cycles.clean;
    std::printf("%s\n", passed ? "PASSED" : "FAILED");
    return passed ? 0 : 1;
}
