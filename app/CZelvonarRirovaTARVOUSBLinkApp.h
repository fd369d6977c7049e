#pragma once

#include <QApplication>

class PortSource;
class StopRequests;

// The application object: prepares the toolkit in the user's language, runs
// the main dialog modally and ends the program when the dialog ends.
class CZelvonarRirovaTARVOUSBLinkApp : public QApplication {
public:
    CZelvonarRirovaTARVOUSBLinkApp(int& argc, char** argv);

    // Runs the whole program with the given source of serial devices and
    // returns the process's exit code. The system's requests to end the
    // program end the dialog as its close button does, but after a firmware
    // write in progress.
    int InitInstance(PortSource& ports, StopRequests& stopRequests);

    // The language the window speaks: the one installed for the user when the
    // application was made ("de", "zh_CN"), empty for the program's English.
    const QString& Language() const { return language; }

    // The folder of the running executable, with a trailing separator. The
    // whole path is used, however deep the folder.
    static QString ExeDirectory();
    // The folder named with --catalogue DIR (or --catalogue=DIR) among the
    // program's arguments; empty when none is.
    static QString GivenCatalogue(const QStringList& arguments);

private:
    QString language;
};
