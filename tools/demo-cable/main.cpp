// The demo's simulated link cable on its own, for the command-line program:
// a pseudo-terminal with a Program Card and an ESC behind it, at the real
// 19200 baud, until Ctrl-C. Give its path to zuda-link-cli with --port.
//
//   zuda-demo-cable [--esc-blocks] [--flash-out FILE]
// --esc-blocks: the ESC is the block-protocol "Demo ESC 120A" instead of the
// colon-record "Demo ESC 45A".
// --flash-out: at the end, the bytes the ESC wrote to its flash go into FILE,
// so a script can compare them with the firmware file it wrote.
#include "tools/devicesim/DemoDevices.h"
#include "tools/devicesim/DeviceSimulator.h"
#include "tools/devicesim/SimulatedDevice.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>
#include <unistd.h>

namespace {

bool WriteFlash(const devicesim::SimulatedDevice& esc, const char* path) {
    const std::vector<std::uint8_t> flash = esc.Flash();
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(flash.data(), 1, flash.size(), file) == flash.size();
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char** argv) {
    bool escBlocks = false;
    const char* flashOut = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--esc-blocks") == 0) {
            escBlocks = true;
        } else if (std::strcmp(argv[i], "--flash-out") == 0 && i + 1 < argc) {
            flashOut = argv[++i];
        } else {
            std::fprintf(stderr, "usage: zuda-demo-cable [--esc-blocks] [--flash-out FILE]\n");
            return 2;
        }
    }
    // Ctrl-C and a polite kill end the wait below; the simulator then goes
    // with its pseudo-terminal. A shell starts a background job with Ctrl-C
    // ignored, and an ignored signal never reaches the wait.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    using devicesim::SimulatedDevice;
    devicesim::DeviceSimulator cable;
    if (!cable.IsValid()) {
        std::fprintf(stderr, "zuda-demo-cable: no pseudo-terminal could be made\n");
        return 1;
    }
    cable.SetPaced(true);
    SimulatedDevice esc(SimulatedDevice::Kind::Esc);
    devicesim::demo::BecomeDemoEsc(esc, escBlocks);
    esc.SetEraseTime(std::chrono::milliseconds(400));
    SimulatedDevice card(SimulatedDevice::Kind::ProgramCard);
    card.SetIdentification(devicesim::demo::ProgramCard1);
    cable.SetResponder(devicesim::MakeSharedLineResponder(card, esc));

    std::printf("%s\n", cable.SlavePath().toLocal8Bit().constData());
    std::fprintf(stderr,
                 "Simulated link cable with a Program Card and %s behind it (19200 baud); Ctrl-C ends it.\n"
                 "  zuda-link-cli identify --device esc --port %s\n",
                 escBlocks ? "a Demo ESC 120A" : "a Demo ESC 45A", cable.SlavePath().toLocal8Bit().constData());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    if (flashOut != nullptr && !WriteFlash(esc, flashOut)) {
        std::fprintf(stderr, "zuda-demo-cable: could not write %s\n", flashOut);
        return 1;
    }
    return 0;
}
