#include "app/CZelvonarRirovaTARVOUSBLinkApp.h"
#include "link/PortSource.h"
#include "session/CatalogueInUse.h"
#include "session/StopRequests.h"
#include "session/UserLanguage.h"
#include "session/Versions.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {

// --version answers without a window, so it works with no display too.
bool VersionAsked(int argc, char** argv) {
    for (int at = 1; at < argc; ++at) {
        if (std::strcmp(argv[at], "--version") == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (VersionAsked(argc, argv)) {
        QCoreApplication core(argc, argv);
        UserLanguage::Install(core, QCoreApplication::applicationDirPath());
        const CatalogueChoice catalogue = ChooseCatalogueInUse(
            CZelvonarRirovaTARVOUSBLinkApp::GivenCatalogue(QCoreApplication::arguments()),
            CZelvonarRirovaTARVOUSBLinkApp::ExeDirectory());
        if (const QString notice = catalogue.Notice(); !notice.isEmpty()) {
            std::fprintf(stderr, "%s\n", notice.toLocal8Bit().constData());
        }
        const QString lines = VersionLines(QStringLiteral("zuda-link"), catalogue).join(u'\n');
        std::printf("%s\n", lines.toLocal8Bit().constData());
        return 0;
    }
    // First, before the toolkit makes any thread: every thread leaves the
    // system's requests to end the program to the window.
    StopRequests stopRequests;
    CZelvonarRirovaTARVOUSBLinkApp app(argc, argv);
    const std::unique_ptr<PortSource> ports = MakeSystemPortSource();
    return app.InitInstance(*ports, stopRequests);
}
