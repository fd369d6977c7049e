#include "CZelvonarRirovaTARVOUSBLinkApp.h"
#include "PortSource.h"

int main(int argc, char** argv) {
    CZelvonarRirovaTARVOUSBLinkApp app(argc, argv);
    const std::unique_ptr<PortSource> ports = MakeSystemPortSource();
    return app.InitInstance(*ports);
}
