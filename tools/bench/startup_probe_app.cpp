// The program's start as main.cpp does it, with a note of the moment its
// window is exposed; started by startup_bench, not by hand.
#include "app/CZelvonarRirovaTARVOUSBLinkApp.h"
#include "link/PortSource.h"
#include "tools/bench/ShownReport.h"
#include "session/StopRequests.h"

int main(int argc, char** argv) {
    StopRequests stopRequests;
    CZelvonarRirovaTARVOUSBLinkApp app(argc, argv);
    ShownReport report(app, {"libsqlcipher", "libcrypto"});
    const std::unique_ptr<PortSource> ports = MakeSystemPortSource();
    return app.InitInstance(*ports, stopRequests);
}
