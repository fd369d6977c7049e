#pragma once

#include "cli/CommandLine.h"
#include "cli/ExitCodes.h"

#include <functional>
#include <optional>

class ConsoleOutput;
class DeviceSession;
class PortSource;
class TransferGuard;

// The three commands. Each reports on the console and returns the program's
// exit status.
ExitCode RunPorts(PortSource& ports, ConsoleOutput& output);
ExitCode RunIdentify(const CliOptions& options, DeviceSession& session, ConsoleOutput& output);

// How the write meets the user at the terminal.
struct TerminalSetting {
    bool inputIsTerminal = false;
    bool progressOnTerminal = false;
    // The terminal takes the ANSI cursor moves and erasures.
    bool cursorMovesWork = false;
    // The terminal's width, asked at each redraw as the user may resize it.
    std::function<int()> columns = [] { return 80; };
};
ExitCode RunWrite(const CliOptions& options, DeviceSession& session, ConsoleOutput& output, TransferGuard& guard,
                  const TerminalSetting& terminal);

// doctor: the cable, the device (with --device) and the installation in
// catalogueFolder. check: one firmware file.
ExitCode RunDoctor(const CliOptions& options, const QString& catalogueFolder, ConsoleOutput& output);
ExitCode RunCheck(const CliOptions& options, ConsoleOutput& output);

// Shared by identify and write: the catalogue opened and the device
// identified, or the exit status of why not (said on the console).
std::optional<ExitCode> OpenAndIdentify(const CliOptions& options, DeviceSession& session, ConsoleOutput& output);
// "ESC" or "Program Card".
QString DeviceName(DeviceMode mode);
