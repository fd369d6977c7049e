#pragma once

#include "device/LinkState.h"

#include <QString>
#include <QStringList>

#include <optional>

enum class CliCommand { Ports, Identify, Write, Doctor, Check, Catalogue };

// What `catalogue` does.
enum class CatalogueAction { Install, Restore, Show };

// One run of the program as its command line asks for it.
struct CliOptions {
    CliCommand command = CliCommand::Ports;
    DeviceMode device = DeviceMode::None;
    bool fixMode = false;
    QStringList ports;    // --port, in the order given; empty: find the cable
    QString catalogueDir; // empty: beside the program
    bool json = false;
    QString firmware;
    QString model;
    bool yes = false;
    QString file;     // check: the firmware file to check
    QString protocol; // check: records, blocks or card; empty: chosen by the file
    CatalogueAction catalogueAction = CatalogueAction::Show;
    QString source; // catalogue install: the folder or .zip to install
    // write, for many devices: every cable at once, device after device on
    // each cable, stopping after so many devices in all, and a record of each.
    bool all = false;
    bool repeat = false;
    std::optional<int> count;
    QString logFile;

    // The one port given, or empty: find the cable.
    QString Port() const { return ports.value(0); }
    // Whether the write goes to several cables, or to device after device.
    bool ManyDevices() const { return all || repeat || ports.size() > 1; }
};

// The outcome of reading a command line: options to run, a help text to
// print (asked for, so not an error), or what is wrong with it.
struct ParsedCommandLine {
    std::optional<CliOptions> options;
    QString help;
    QString error;
    // --version, with the catalogue's folder when one was named.
    bool version = false;
    QString catalogueDir;
};

// arguments without the program's own name.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

// The help of one command, or of the whole program without one.
QString HelpText(std::optional<CliCommand> command);
