#pragma once

#include "catalogue/CatalogueChoice.h"
#include "cli/CommandLine.h"
#include "cli/DeviceRecord.h"
#include "cli/ExitCodes.h"

#include <functional>
#include <optional>

class CableOutput;
class ConsoleOutput;
class DeviceSession;
class PortSource;
class ProgressDisplay;
class TransferGuard;
class WriteLog;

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
// One device: the cable found (or given), the device identified and written.
// With a log, its record is appended.
ExitCode RunWrite(const CliOptions& options, DeviceSession& session, ConsoleOutput& output, TransferGuard& guard,
                  const TerminalSetting& terminal, WriteLog* log);
// Several devices (--all, --repeat, --port more than once): every cable at
// once, each on a thread with a session of its own, device after device with
// --repeat; a summary at the end; the most urgent status of all. The guard
// must end AfterCurrentWrites.
ExitCode RunWriteMany(const CliOptions& options, PortSource& systemPorts, const QString& catalogueFolder,
                      ConsoleOutput& output, TransferGuard& guard, const TerminalSetting& terminal, WriteLog* log);
// The write of a device just identified in session, as both use it: the
// record tells what it came to (its port left for the caller to fill in).
// mayAsk: the model mismatch question may be asked on the terminal.
DeviceRecord WriteIdentifiedDevice(const CliOptions& options, DeviceSession& session, CableOutput& output,
                                   TransferGuard& guard, ProgressDisplay& progress, bool mayAsk);

// doctor: the cable, the device (with --device) and the installation in
// catalogueFolder. check: one firmware file.
ExitCode RunDoctor(const CliOptions& options, const CatalogueChoice& catalogue, ConsoleOutput& output);
// catalogue install, restore and show; choice is the catalogue in use.
ExitCode RunCatalogue(const CliOptions& options, const CatalogueChoice& choice, ConsoleOutput& output);
ExitCode RunCheck(const CliOptions& options, ConsoleOutput& output);

// Shared by identify and write: the catalogue opened and the device
// identified, or the exit status of why not (said on the console).
std::optional<ExitCode> OpenAndIdentify(const CliOptions& options, DeviceSession& session, ConsoleOutput& output);
// "ESC" or "Program Card", in the user's language, as sentences name the
// device; never a value a script reads.
QString DeviceName(DeviceMode mode);
