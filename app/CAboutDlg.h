#pragma once

#include <QCoreApplication>
#include <QDialog>

// The About box: the program's name and version, one line on what it does,
// and the version of the product catalogue loaded at start-up. Created for
// each showing, run modally over its owner and destroyed when it closes.
class CAboutDlg : public QDialog {
    // Without a meta-object of its own, tr() would take QObject's context.
    Q_DECLARE_TR_FUNCTIONS(CAboutDlg)

public:
    CAboutDlg(const QString& catalogueVersion, QWidget* owner);

    static QString Caption();
    static QString ProgramLine();
    static QString SecondLine();
};
