#include "app/CZelvonarRirovaTARVOUSBLinkApp.h"

#include "app/CZelvonarRirovaTARVOUSBLinkDlg.h"
#include "app/StopRequestWatch.h"
#include "session/CatalogueInUse.h"
#include "session/UserLanguage.h"

#include <QDir>

CZelvonarRirovaTARVOUSBLinkApp::CZelvonarRirovaTARVOUSBLinkApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("zuda-link"));
    // The dialog ends the program, not the last window closing: a start-up
    // error box must not end it before the teardown.
    setQuitOnLastWindowClosed(false);
    // The user's language, before the window makes its first text.
    language = UserLanguage::Install(*this, QCoreApplication::applicationDirPath());
}

QString CZelvonarRirovaTARVOUSBLinkApp::ExeDirectory() {
    const QString directory = QCoreApplication::applicationDirPath();
    return directory.isEmpty() ? QString() : QDir::toNativeSeparators(directory + QLatin1Char('/'));
}

QString CZelvonarRirovaTARVOUSBLinkApp::GivenCatalogue(const QStringList& arguments) {
    const QString option = QStringLiteral("--catalogue");
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        if (arguments[at] == option && at + 1 < arguments.size()) {
            return arguments[at + 1];
        }
        if (arguments[at].startsWith(option + u'=')) {
            return arguments[at].mid(option.size() + 1);
        }
    }
    return {};
}

int CZelvonarRirovaTARVOUSBLinkApp::InitInstance(PortSource& ports, StopRequests& stopRequests) {
    const CatalogueChoice catalogue = ChooseCatalogueInUse(GivenCatalogue(arguments()), ExeDirectory());
    CZelvonarRirovaTARVOUSBLinkDlg dialog(ports, catalogue.folder);
    // A catalogue of the user's that was passed over is said on the status
    // line, never silently.
    dialog.Logic().SetCatalogueNotice(catalogue.Notice());
    const StopRequestWatch endRequests(stopRequests, dialog);
    if (dialog.OnInitDialog()) {
        dialog.exec();
    }
    dialog.Teardown();
    return 0;
}
