// The program as a user sees it, with a simulated link cable that has a
// Program Card and an ESC behind it instead of real hardware. Choose a device
// in the Device menu, watch it being identified, pick a firmware and press
// SAVE: the transfer runs at the real 19200 baud, and afterwards the device
// reports the firmware just written.
//
//   zuda-demo [--esc-blocks]
// --esc-blocks: the ESC is a block-protocol model ("Demo ESC 120A") instead
// of the colon-record "Demo ESC 45A".
#include "app/CZelvonarRirovaTARVOUSBLinkApp.h"
#include "tools/devicesim/DemoDevices.h"
#include "tools/devicesim/DeviceSimulator.h"
#include "link/PortSource.h"
#include "tools/devicesim/SimulatedDevice.h"
#include "session/StopRequests.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    // Before any thread, as the program does.
    StopRequests stopRequests;
    bool escBlocks = false;
    for (int i = 1; i < argc; ++i) {
        escBlocks = escBlocks || std::strcmp(argv[i], "--esc-blocks") == 0;
    }
    CZelvonarRirovaTARVOUSBLinkApp app(argc, argv);

    using devicesim::SimulatedDevice;
    devicesim::DeviceSimulator cable;
    cable.SetPaced(true);

    SimulatedDevice esc(SimulatedDevice::Kind::Esc);
    devicesim::demo::BecomeDemoEsc(esc, escBlocks);
    // The erase of a real ESC takes its time.
    esc.SetEraseTime(std::chrono::milliseconds(400));

    SimulatedDevice card(SimulatedDevice::Kind::ProgramCard);
    card.SetIdentification(devicesim::demo::ProgramCard1);

    cable.SetResponder(devicesim::MakeSharedLineResponder(card, esc));
    std::printf("Simulated link cable on %s with a Program Card and %s behind it (19200 baud).\n",
                qPrintable(cable.SlavePath()), escBlocks ? "a Demo ESC 120A" : "a Demo ESC 45A");
    std::fflush(stdout);

    FixedPortSource ports({cable.PortEntry()});
    return app.InitInstance(ports, stopRequests);
}
