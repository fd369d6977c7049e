#include "app/CZelvonarRirovaTARVOUSBLinkApp.h"
#include "link/PortSource.h"
#include "app/StopSignals.h"

int main(int argc, char** argv) {
    // First, before the toolkit makes any thread: every thread leaves the
    // system's requests to end the program to the window.
    StopSignals stopSignals;
    CZelvonarRirovaTARVOUSBLinkApp app(argc, argv);
    const std::unique_ptr<PortSource> ports = MakeSystemPortSource();
    return app.InitInstance(*ports, stopSignals);
}
