#include "app/CZelvonarRirovaTARVOUSBLinkApp.h"
#include "link/PortSource.h"
#include "session/StopRequests.h"

int main(int argc, char** argv) {
    // First, before the toolkit makes any thread: every thread leaves the
    // system's requests to end the program to the window.
    StopRequests stopRequests;
    CZelvonarRirovaTARVOUSBLinkApp app(argc, argv);
    const std::unique_ptr<PortSource> ports = MakeSystemPortSource();
    return app.InitInstance(*ports, stopRequests);
}
