// Start-up of the program against a bare dialog of the same size, side by
// side on the same display: the two are started in turn, again and again, and
// the medians of the time from starting the process to its window exposed and
// of the peak resident memory are printed as ratios. The program is measured
// for its usual start (its catalogue's key already kept in the cache folder)
// and for its first start (an empty cache folder). Beside them, a dialog with
// the window's kinds of controls built with the toolkit alone shows the floor
// that only a different window could lower, and the program reports how much
// of its catalogue's libraries is resident. Run by hand on a display,
// for example: xvfb-run -a build/bin/startup_bench [rounds, default 15]
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int ProbeLimitMs = 30000;

struct Sample {
    double shownMs = 0;
    double peakMiB = 0;
    double librariesMiB = 0; // of the libraries the probe weighs, if any
};

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts the probe, reads the moment it reports its window exposed and its
// peak memory once it has ended; nothing when it fails or does not report.
std::optional<Sample> RunProbe(const fs::path& probe) {
    int out[2];
    if (pipe(out) != 0) {
        return std::nullopt;
    }
    const long long started = MonotonicNs();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(probe.c_str(), probe.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    pollfd watch{out[0], POLLIN, 0};
    const long long deadline = started + ProbeLimitMs * 1000000LL;
    for (;;) {
        const long long left = (deadline - MonotonicNs()) / 1000000;
        if (left <= 0 || poll(&watch, 1, static_cast<int>(left)) <= 0) {
            kill(child, SIGKILL);
            break;
        }
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const std::size_t at = text.find("shown ");
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not show its window and end cleanly\n", probe.c_str());
        return std::nullopt;
    }
    const long long shown = std::atoll(text.c_str() + at + 6);
    const std::size_t weighed = text.find("libraries ");
    const double librariesMiB =
        weighed == std::string::npos ? 0 : std::atof(text.c_str() + weighed + 10) / 1024;
    return Sample{(shown - started) / 1e6, usage.ru_maxrss / 1024.0, librariesMiB};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Series {
    const char* name;
    fs::path probe;
    bool emptyCacheFirst;
    std::vector<double> shownMs;
    std::vector<double> peakMiB;
    std::vector<double> librariesMiB;
};

std::string LoadAverage() {
    char text[128] = {};
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (!std::fgets(text, sizeof text, file)) {
            text[0] = 0;
        }
        std::fclose(file);
    }
    std::string load(text);
    return load.substr(0, load.find(' ', load.find(' ', load.find(' ') + 1) + 1));
}

void PrintRatios(const char* what, const Series& program, const Series& bare) {
    std::vector<double> timeRatios;
    std::vector<double> memoryRatios;
    for (std::size_t round = 0; round < program.shownMs.size(); ++round) {
        timeRatios.push_back(program.shownMs[round] / bare.shownMs[round]);
        memoryRatios.push_back(program.peakMiB[round] / bare.peakMiB[round]);
    }
    std::printf("%-13s start-up %.0f ms against %.0f ms: %.2f x (median of the rounds' ratios %.2f x; goal: at "
                "most 1.4 x)\n",
                what, Median(program.shownMs), Median(bare.shownMs),
                Median(program.shownMs) / Median(bare.shownMs), Median(timeRatios));
    std::printf("%-13s peak memory %.1f MiB against %.1f MiB: %.2f x (median of the rounds' ratios %.2f x; goal: "
                "at most 1.25 x)\n",
                what, Median(program.peakMiB), Median(bare.peakMiB),
                Median(program.peakMiB) / Median(bare.peakMiB), Median(memoryRatios));
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();

    // The program's key cache goes to a folder of this run, so the machine's
    // own cache is neither used nor changed.
    char cacheTemplate[] = "/tmp/zuda-startup-bench-XXXXXX";
    if (!mkdtemp(cacheTemplate)) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path cacheHome = cacheTemplate;
    setenv("XDG_CACHE_HOME", cacheHome.c_str(), 1);

    Series bare{"bare dialog", folder / "startup_probe_bare", false, {}, {}, {}};
    Series usual{"usual start", folder / "startup_probe_app", false, {}, {}, {}};
    Series first{"first start", folder / "startup_probe_app", true, {}, {}, {}};
    Series controls{"controls only", folder / "startup_probe_controls", false, {}, {}, {}};
    std::vector<Series*> all{&bare, &usual, &first, &controls};

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    std::printf("%d rounds of bare dialog, usual start, first start, controls only in turn; display %s, "
                "platform %s; load average %s\n",
                rounds, display ? display : "none", platform ? platform : "default",
                LoadAverage().c_str());

    // One untimed start of each: the files are in the page cache, and the
    // program has opened its catalogue once (its key is kept).
    for (Series* series : {&bare, &usual, &controls}) {
        if (!RunProbe(series->probe)) {
            return 1;
        }
    }
    for (int round = 0; round < rounds; ++round) {
        for (Series* series : all) {
            if (series->emptyCacheFirst) {
                std::error_code ignored;
                fs::remove_all(cacheHome / "zuda-link", ignored);
            }
            const std::optional<Sample> sample = RunProbe(series->probe);
            if (!sample) {
                return 1;
            }
            series->shownMs.push_back(sample->shownMs);
            series->peakMiB.push_back(sample->peakMiB);
            series->librariesMiB.push_back(sample->librariesMiB);
        }
    }
    std::error_code ignored;
    fs::remove_all(cacheHome, ignored);

    for (const Series* series : all) {
        std::printf("%-13s window shown after %.1f ms (%.1f .. %.1f), peak memory %.1f MiB (%.1f .. %.1f)\n",
                    series->name, Median(series->shownMs),
                    *std::min_element(series->shownMs.begin(), series->shownMs.end()),
                    *std::max_element(series->shownMs.begin(), series->shownMs.end()), Median(series->peakMiB),
                    *std::min_element(series->peakMiB.begin(), series->peakMiB.end()),
                    *std::max_element(series->peakMiB.begin(), series->peakMiB.end()));
    }
    PrintRatios("usual start:", usual, bare);
    PrintRatios("first start:", first, bare);
    // Where the program's memory goes beyond the bare dialog: what its window
    // shows, and the catalogue's libraries, which no change to the window lowers.
    std::printf("controls only: the window's kinds of controls with the toolkit alone: peak memory %.1f MiB, "
                "%.2f x the bare dialog\n",
                Median(controls.peakMiB), Median(controls.peakMiB) / Median(bare.peakMiB));
    std::printf("usual start:  of its peak, the catalogue's libraries (SQLCipher and its crypto library) resident "
                "when the window is shown: %.1f MiB, %.2f x the bare dialog\n",
                Median(usual.librariesMiB), Median(usual.librariesMiB) / Median(bare.peakMiB));
    std::printf("load average at the end %s\n", LoadAverage().c_str());
    return 0;
}
