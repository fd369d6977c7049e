// The program as a user sees it, with a simulated link cable that has a
// Program Card and an ESC behind it instead of real hardware. Choose a device
// in the Device menu, watch it being identified, pick a firmware and press
// SAVE: the transfer runs at the real 19200 baud, and afterwards the device
// reports the firmware just written.
//
//   zuda-demo [--esc-blocks]
// --esc-blocks: the ESC is a block-protocol model ("Demo ESC 120A") instead
// of the colon-record "Demo ESC 45A".
#include "CZelvonarRirovaTARVOUSBLinkApp.h"
#include "DeviceSimulator.h"
#include "PortSource.h"
#include "SimulatedDevice.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    bool escBlocks = false;
    for (int i = 1; i < argc; ++i) {
        escBlocks = escBlocks || std::strcmp(argv[i], "--esc-blocks") == 0;
    }
    CZelvonarRirovaTARVOUSBLinkApp app(argc, argv);

    using devicesim::SimulatedDevice;
    devicesim::DeviceSimulator cable;
    cable.SetPaced(true);

    SimulatedDevice esc(SimulatedDevice::Kind::Esc);
    if (escBlocks) {
        // Software 33.120.1.0 ("ESC 120A V1.0"), hardware 69.83.2.120 ("Demo ESC 120A").
        esc.SetIdentification({33, 120, 1, 0, 69, 83, 2, 120});
        esc.SetEscLoader(SimulatedDevice::EscLoader::Blocks);
    } else {
        // Software 32.45.1.0 ("ESC 45A V1.0"), hardware 69.83.1.45 ("Demo ESC 45A").
        esc.SetIdentification({32, 45, 1, 0, 69, 83, 1, 45});
    }
    // The erase of a real ESC takes its time.
    esc.SetEraseTime(std::chrono::milliseconds(400));

    SimulatedDevice card(SimulatedDevice::Kind::ProgramCard);
    // Hardware 80.67.16.1 ("Demo Program Card 1"), software 16.1.1.0 ("Program Card 1 V1.0").
    card.SetIdentification({80, 67, 16, 1, 1, 0, 0, 0});

    cable.SetResponder(devicesim::MakeSharedLineResponder(card, esc));
    std::printf("Simulated link cable on %s with a Program Card and %s behind it (19200 baud).\n",
                qPrintable(cable.SlavePath()), escBlocks ? "a Demo ESC 120A" : "a Demo ESC 45A");
    std::fflush(stdout);

    FixedPortSource ports({cable.PortEntry()});
    return app.InitInstance(ports);
}
