// Writing the ESC behind several link cables at once: how the wall time and
// the program's CPU time grow with the number of cables. For N = 1, 2, 4, 8
// it sets up N simulated cables paced at 19200 baud, each with the demo's
// block-protocol "Demo ESC 120A" behind it, shows them in a fake system root
// (ZUDA_SYSTEM_ROOT) and runs the built zuda-link-cli, standard input not a
// terminal:
//   all       one process: write --all, one session and one worker thread
//             per cable (the default)
//   separate  N processes at once: write --port <terminal>, one per cable
// A run counts only if every process exits with 0 and every ESC's flash
// equals the firmware file byte for byte; otherwise it is reported as failed
// and not timed. The simulators run in this process, so the CPU time
// counted (wait4: user + system) is the program's alone.
//
//   zuda-many-cables-bench [--separate | --compare] [--repeat R] [--cables 1,2,4,8]
//                          [--program PATH] [--catalogue DIR]
// --compare runs both ways, alternating, and prints both tables and their
// ratios. The program and the demo catalogue are taken from beside this
// benchmark unless named.
#include "tools/devicesim/DemoDevices.h"
#include "tools/devicesim/DeviceSimulator.h"
#include "tools/devicesim/FakeSystemRoot.h"
#include "tools/devicesim/SimulatedDevice.h"
#include "update/UpdateRun.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

using namespace std::chrono;

namespace {

constexpr char FirmwareName[] = "DemoEsc120A_V1_1";
constexpr double ByteSeconds = 10.0 / 19200.0; // 8N1: start, 8 data, stop
constexpr int BlockBytes = 24;

enum class Mode { All, Separate };

const char* ModeTitle(Mode mode) {
    return mode == Mode::All ? "one process, write --all (one session and worker thread per cable)"
                             : "separate processes, write --port (one process per cable)";
}

struct Options {
    std::vector<Mode> modes{Mode::All};
    int repeat = 3;
    std::vector<int> cableCounts{1, 2, 4, 8};
    QString program;
    QString catalogueDir;
};

std::optional<Options> ParseOptions(const QStringList& arguments) {
    Options options;
    options.program = QCoreApplication::applicationDirPath() + QStringLiteral("/zuda-link-cli");
    options.catalogueDir = QCoreApplication::applicationDirPath();
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        const bool hasValue = at + 1 < arguments.size();
        if (argument == QStringLiteral("--separate")) {
            options.modes = {Mode::Separate};
        } else if (argument == QStringLiteral("--compare")) {
            options.modes = {Mode::All, Mode::Separate};
        } else if (argument == QStringLiteral("--repeat") && hasValue) {
            options.repeat = arguments[++at].toInt();
            if (options.repeat < 1) {
                return std::nullopt;
            }
        } else if (argument == QStringLiteral("--cables") && hasValue) {
            options.cableCounts.clear();
            for (const QString& count : arguments[++at].split(u',')) {
                const int cables = count.toInt();
                if (cables < 1 || cables > 64) {
                    return std::nullopt;
                }
                options.cableCounts.push_back(cables);
            }
        } else if (argument == QStringLiteral("--program") && hasValue) {
            options.program = arguments[++at];
        } else if (argument == QStringLiteral("--catalogue") && hasValue) {
            options.catalogueDir = arguments[++at];
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// One link cable with the block-protocol ESC behind it, at the real pace.
struct SimulatedCable {
    SimulatedCable() : esc(devicesim::SimulatedDevice::Kind::Esc) {
        devicesim::demo::BecomeDemoEsc(esc, true);
        cable.SetPaced(true);
        cable.SetResponder(esc.MakeResponder());
    }
    devicesim::DeviceSimulator cable;
    devicesim::SimulatedDevice esc;
};

// N fresh cables (each run starts from an ESC running the old firmware) and
// the system root that shows them.
struct Bench {
    explicit Bench(int cables) {
        QStringList terminals;
        for (int at = 0; at < cables; ++at) {
            lanes.push_back(std::make_unique<SimulatedCable>());
            terminals << lanes.back()->cable.SlavePath();
        }
        root = std::make_unique<devicesim::FakeSystemRootWithCables>(terminals);
    }
    bool AllValid() const {
        return std::all_of(lanes.begin(), lanes.end(), [](const auto& lane) { return lane->cable.IsValid(); });
    }
    std::vector<std::unique_ptr<SimulatedCable>> lanes;
    std::unique_ptr<devicesim::FakeSystemRootWithCables> root;
};

// A started program: its output goes to a file, read only if it fails.
struct Child {
    pid_t pid = -1;
    QString outputPath;
    bool ended = false;
    int status = 0;
    double cpuSeconds = 0;
};

double Seconds(const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; }

// Standard input /dev/null, standard output and error into outputPath.
std::optional<Child> Start(const QString& program, const QStringList& arguments, const QStringList& environment,
                           const QString& outputPath) {
    std::vector<QByteArray> argumentBytes{program.toLocal8Bit()};
    for (const QString& argument : arguments) {
        argumentBytes.push_back(argument.toLocal8Bit());
    }
    std::vector<QByteArray> environmentBytes;
    for (const QString& entry : environment) {
        environmentBytes.push_back(entry.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& bytes : argumentBytes) {
        argv.push_back(bytes.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (QByteArray& bytes : environmentBytes) {
        envp.push_back(bytes.data());
    }
    envp.push_back(nullptr);

    const QByteArray output = outputPath.toLocal8Bit();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    Child child;
    child.outputPath = outputPath;
    const int failed = posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        return std::nullopt;
    }
    return child;
}

// Waits for every child, killing those still running at the limit; returns
// when the last one ended.
steady_clock::time_point WaitForAll(std::vector<Child>& children, steady_clock::time_point limit) {
    auto lastEnd = steady_clock::now();
    for (;;) {
        bool running = false;
        for (Child& child : children) {
            if (child.ended) {
                continue;
            }
            rusage usage{};
            const pid_t done = wait4(child.pid, &child.status, WNOHANG, &usage);
            if (done == child.pid) {
                child.ended = true;
                child.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
                lastEnd = steady_clock::now();
            } else {
                running = true;
            }
        }
        if (!running) {
            return lastEnd;
        }
        if (steady_clock::now() > limit) {
            for (Child& child : children) {
                if (!child.ended) {
                    kill(child.pid, SIGKILL);
                }
            }
        }
        // The wall time is read at this granularity; the programs run for seconds.
        std::this_thread::sleep_for(milliseconds(1));
    }
}

// The program's first and last lines: the usage error or the failure, and
// how it ended.
QString OutputSummary(const QString& path) {
    QFile file(path);
    const QStringList lines = file.open(QIODevice::ReadOnly)
                                  ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                  : QStringList();
    if (lines.isEmpty()) {
        return QStringLiteral("(no output)");
    }
    return lines.size() == 1 ? lines.first().trimmed()
                             : lines.first().trimmed() + QStringLiteral(" ... ") + lines.last().trimmed();
}

struct RunResult {
    bool succeeded = false;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    std::size_t bytesReceived = 0; // by one ESC, the monitor's polls included
    QString failure;
};

class Runner {
public:
    Runner(const Options& options, QByteArray firmware) : options(options), firmware(std::move(firmware)) {}

    bool IsValid() const { return scratch.isValid(); }

    // The catalogue's key is derived once and kept in a cache folder of this
    // run's own, as on any start after the first; the user's is not touched.
    bool WarmUp() {
        Bench bench(1);
        std::vector<Child> children;
        const auto child = Start(options.program,
                                 {QStringLiteral("identify"), QStringLiteral("--device"), QStringLiteral("esc"),
                                  QStringLiteral("--port"), bench.lanes[0]->cable.SlavePath(),
                                  QStringLiteral("--catalogue"), options.catalogueDir},
                                 Environment(bench), scratch.filePath(QStringLiteral("warm-up.txt")));
        if (!child) {
            return false;
        }
        children.push_back(*child);
        WaitForAll(children, steady_clock::now() + seconds(60));
        if (!WIFEXITED(children[0].status) || WEXITSTATUS(children[0].status) != 0) {
            std::fprintf(stderr, "warm-up identify failed: %s\n",
                         qPrintable(OutputSummary(children[0].outputPath)));
            return false;
        }
        return true;
    }

    RunResult Run(Mode mode, int cables, double wireSeconds) {
        RunResult result;
        Bench bench(cables);
        if (!bench.AllValid()) {
            result.failure = QStringLiteral("no pseudo-terminal");
            return result;
        }
        const QStringList environment = Environment(bench);
        const QStringList common{QStringLiteral("--device"),    QStringLiteral("esc"),
                                 QStringLiteral("--firmware"),  QString::fromLatin1(FirmwareName),
                                 QStringLiteral("--catalogue"), options.catalogueDir,
                                 QStringLiteral("--yes")};
        std::vector<Child> children;
        const auto started = steady_clock::now();
        const int processes = mode == Mode::All ? 1 : cables;
        for (int at = 0; at < processes; ++at) {
            const QStringList target = mode == Mode::All
                                           ? QStringList{QStringLiteral("--all")}
                                           : QStringList{QStringLiteral("--port"), bench.lanes[at]->cable.SlavePath()};
            const auto child = Start(options.program, QStringList{QStringLiteral("write")} + target + common,
                                     environment, scratch.filePath(QStringLiteral("output-%1.txt").arg(at)));
            if (!child) {
                result.failure = QStringLiteral("could not start %1").arg(options.program);
                WaitForAll(children, steady_clock::now());
                return result;
            }
            children.push_back(*child);
        }
        // Far beyond any sound run, short of a hung one.
        const auto limit = started + seconds(60) + duration_cast<steady_clock::duration>(duration<double>(5 * wireSeconds));
        const auto ended = WaitForAll(children, limit);
        result.wallSeconds = duration<double>(ended - started).count();
        for (const Child& child : children) {
            result.cpuSeconds += child.cpuSeconds;
            if (!WIFEXITED(child.status) || WEXITSTATUS(child.status) != 0) {
                const QString how = WIFEXITED(child.status)
                                        ? QStringLiteral("exit status %1").arg(WEXITSTATUS(child.status))
                                        : QStringLiteral("killed by signal %1").arg(WTERMSIG(child.status));
                result.failure = QStringLiteral("%1: %2").arg(how, OutputSummary(child.outputPath));
                return result;
            }
        }
        for (int at = 0; at < cables; ++at) {
            const std::vector<std::uint8_t> flash = bench.lanes[at]->esc.Flash();
            if (QByteArray(reinterpret_cast<const char*>(flash.data()), qsizetype(flash.size())) != firmware) {
                result.failure = QStringLiteral("cable %1: the flash differs from the firmware file").arg(at);
                return result;
            }
        }
        result.bytesReceived = bench.lanes[0]->cable.Received().size();
        result.succeeded = true;
        return result;
    }

private:
    QStringList Environment(const Bench& bench) const {
        QProcessEnvironment environment = bench.root->Environment();
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), scratch.filePath(QStringLiteral("cache")));
        return environment.toStringList();
    }

    const Options& options;
    QByteArray firmware;
    QTemporaryDir scratch;
};

struct Row {
    int cables = 0;
    std::vector<RunResult> runs;

    QString Failure() const {
        for (const RunResult& run : runs) {
            if (!run.succeeded) {
                return run.failure;
            }
        }
        return {};
    }
    double Median(double RunResult::*field) const {
        std::vector<double> values;
        for (const RunResult& run : runs) {
            values.push_back(run.*field);
        }
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    }
};

// Medians per row; the goals beside the figures. Returns false if a row failed.
bool PrintTable(Mode mode, const std::vector<Row>& rows, double wireSeconds) {
    std::printf("\n%s\n", ModeTitle(mode));
    std::printf("%7s %9s %12s %9s %14s %12s\n", "cables", "wall s", "wall / N=1", "CPU s", "CPU per cable",
                "wall / wire");
    std::optional<double> oneCableWall;
    bool allSucceeded = true;
    std::optional<double> ratioAtFour;
    double worstCpuShare = 0;
    for (const Row& row : rows) {
        const QString failure = row.Failure();
        if (!failure.isEmpty()) {
            std::printf("%7d  failed: %s\n", row.cables, qPrintable(failure));
            allSucceeded = false;
            continue;
        }
        const double wall = row.Median(&RunResult::wallSeconds);
        const double cpu = row.Median(&RunResult::cpuSeconds);
        if (row.cables == 1) {
            oneCableWall = wall;
        }
        const double cpuShare = 100.0 * cpu / row.cables / wall;
        worstCpuShare = std::max(worstCpuShare, cpuShare);
        char ratio[16] = "-";
        if (oneCableWall) {
            std::snprintf(ratio, sizeof ratio, "%.3f", wall / *oneCableWall);
            if (row.cables == 4) {
                ratioAtFour = wall / *oneCableWall;
            }
        }
        std::printf("%7d %9.2f %12s %9.3f %12.2f %% %12.3f\n", row.cables, wall, ratio, cpu, cpuShare,
                    wall / wireSeconds);
    }
    if (ratioAtFour) {
        std::printf("goal: wall / N=1 at most 1.1 for 4 cables: %.3f (%s)\n", *ratioAtFour,
                    *ratioAtFour <= 1.1 ? "met" : "missed");
    }
    if (allSucceeded && !rows.empty()) {
        std::printf("goal: CPU per cable under 2 %% of one core over the wall time: at most %.2f %% (%s)\n",
                    worstCpuShare, worstCpuShare < 2.0 ? "met" : "missed");
    }
    return allSucceeded;
}

void PrintComparison(const std::vector<Row>& all, const std::vector<Row>& separate) {
    std::printf("\none process against separate processes (medians)\n");
    std::printf("%7s %22s %22s\n", "cables", "wall all / separate", "CPU all / separate");
    for (std::size_t at = 0; at < all.size() && at < separate.size(); ++at) {
        if (!all[at].Failure().isEmpty() || !separate[at].Failure().isEmpty()) {
            std::printf("%7d %22s %22s\n", all[at].cables, "-", "-");
            continue;
        }
        std::printf("%7d %22.3f %22.3f\n", all[at].cables,
                    all[at].Median(&RunResult::wallSeconds) / separate[at].Median(&RunResult::wallSeconds),
                    all[at].Median(&RunResult::cpuSeconds) / separate[at].Median(&RunResult::cpuSeconds));
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::optional<Options> options = ParseOptions(QCoreApplication::arguments().mid(1));
    if (!options) {
        std::fprintf(stderr, "usage: zuda-many-cables-bench [--separate | --compare] [--repeat R] "
                             "[--cables 1,2,4,8] [--program PATH] [--catalogue DIR]\n");
        return 2;
    }
    QFile firmwareFile(options->catalogueDir + QStringLiteral("/Firmware/") + QString::fromLatin1(FirmwareName) +
                       QStringLiteral(".zvc"));
    if (!firmwareFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no %s beside the catalogue in %s\n", qPrintable(firmwareFile.fileName()),
                     qPrintable(options->catalogueDir));
        return 1;
    }
    const QByteArray firmware = firmwareFile.readAll();
    if (firmware.isEmpty() || firmware.size() % BlockBytes != 0) {
        std::fprintf(stderr, "%s is not a whole number of %d-byte blocks\n", qPrintable(firmwareFile.fileName()),
                     BlockBytes);
        return 1;
    }

    // The wire for one device: three handshake commands of one byte, each
    // answered by one (the echo comes back while the byte goes out); then each
    // 24-byte block and its one-byte acknowledgement. The simulated erase
    // takes no time.
    const qsizetype blocks = firmware.size() / BlockBytes;
    const double wireByteTimes = 3 * 2 + double(blocks) * (BlockBytes + 1);
    const double wireSeconds = wireByteTimes * ByteSeconds;
    std::printf("%s: %lld bytes, %lld blocks; the wire for one device: %.0f byte times at 19200 baud 8N1 = %.3f s\n",
                FirmwareName, static_cast<long long>(firmware.size()), static_cast<long long>(blocks), wireByteTimes,
                wireSeconds);
    std::printf("the wall time also holds the program's start, the identification before the write and the "
                "%.1f s the completion stays before the ESC is identified again\n",
                duration<double>(UpdateRun::CompletionPause).count());
    std::printf("%d runs for each count, medians shown; a failed run is reported, not timed\n", options->repeat);

    Runner runner(*options, firmware);
    if (!runner.IsValid() || !runner.WarmUp()) {
        return 1;
    }
    std::vector<std::vector<Row>> tables(options->modes.size());
    std::size_t bytesReceived = 0;
    for (const int cables : options->cableCounts) {
        for (auto& table : tables) {
            table.push_back(Row{cables, {}});
        }
        // The ways alternate run by run, so a change in the machine's load
        // falls on both alike.
        for (int round = 0; round < options->repeat; ++round) {
            for (std::size_t way = 0; way < options->modes.size(); ++way) {
                const RunResult run = runner.Run(options->modes[way], cables, wireSeconds);
                std::fprintf(stderr, "%s, %d cables, run %d: %s\n",
                             options->modes[way] == Mode::All ? "all" : "separate", cables, round + 1,
                             run.succeeded ? qPrintable(QStringLiteral("%1 s wall, %2 s CPU")
                                                            .arg(run.wallSeconds, 0, 'f', 2)
                                                            .arg(run.cpuSeconds, 0, 'f', 3))
                                           : qPrintable(QStringLiteral("failed: ") + run.failure));
                if (run.succeeded) {
                    bytesReceived = run.bytesReceived;
                }
                tables[way].back().runs.push_back(run);
            }
        }
    }
    if (bytesReceived > 0) {
        std::printf("one ESC received %zu bytes (the file's %lld, the handshake's 3, the rest the monitor's polls)\n",
                    bytesReceived, static_cast<long long>(firmware.size()));
    }
    bool allSucceeded = true;
    for (std::size_t way = 0; way < options->modes.size(); ++way) {
        allSucceeded = PrintTable(options->modes[way], tables[way], wireSeconds) && allSucceeded;
    }
    if (tables.size() == 2) {
        PrintComparison(tables[0], tables[1]);
    }
    return allSucceeded ? 0 : 1;
}
