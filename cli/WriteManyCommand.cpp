#include "cli/CableOutput.h"
#include "cli/Commands.h"
#include "cli/Console.h"
#include "cli/PortSources.h"
#include "cli/ProgressBoard.h"
#include "cli/ProgressDisplay.h"
#include "cli/TransferGuard.h"
#include "cli/WriteLog.h"
#include "device/PortRefusal.h"
#include "session/DeviceSession.h"
#include "session/PortSurvey.h"
#include "session/Versions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// What the run's devices came to, counted as they end, from every cable's
// thread; and how many more devices --count allows.
class RunTally {
public:
    explicit RunTally(std::optional<int> count) : left(count) {}

    // The right to write one more device; false once --count devices have
    // been taken.
    bool TakeDevice() {
        std::lock_guard guard(lock);
        if (left) {
            if (*left == 0) {
                return false;
            }
            --*left;
        }
        return true;
    }
    // Whether --count devices have been taken: waiting for another is over.
    bool CountReached() const {
        std::lock_guard guard(lock);
        return left && *left == 0;
    }
    void Add(ExitCode code) {
        std::lock_guard guard(lock);
        status = MostUrgent(status, code);
        ++outcomes[OutcomeName(code)];
    }
    // A port with the cable's USB identifiers that is no link cable: no
    // device, and no failure.
    void AddPortWithoutCable() {
        std::lock_guard guard(lock);
        ++portsWithoutCable;
    }
    // A device the log does not hold: the run does not end with 0, but the
    // device still counts by its own outcome in the summary.
    void AddLogFailure() {
        std::lock_guard guard(lock);
        status = MostUrgent(status, ExitCode::Failure);
    }
    ExitCode Status() const {
        std::lock_guard guard(lock);
        return status;
    }
    QString Summary() const {
        std::lock_guard guard(lock);
        //: The run's summary: how many devices were written, refused, failed (half-written) and did not
        //: answer.
        const QString summary = QCoreApplication::translate(
                                    "WriteManyCommand", "Devices: %1 written, %2 refused, %3 failed, %4 not "
                                                        "answering.")
                                    .arg(outcomes.value(QStringLiteral("written")))
                                    .arg(outcomes.value(QStringLiteral("refused")))
                                    .arg(outcomes.value(QStringLiteral("failed")))
                                    .arg(outcomes.value(QStringLiteral("not-answering")));
        if (portsWithoutCable == 0) {
            return summary;
        }
        //: %1 is the summary of the devices ("Devices: 2 written, ..."), %2 how many ports with the cable's
        //: USB identifiers had no link cable behind them.
        return QCoreApplication::translate("WriteManyCommand",
                                           "%1 Ports without a link cable, left alone: %2.")
            .arg(summary, QString::number(portsWithoutCable));
    }

private:
    mutable std::mutex lock;
    std::optional<int> left;
    ExitCode status = ExitCode::Ok;
    int portsWithoutCable = 0;
    // Devices by the log's outcome names, so the summary counts as the log does.
    QHash<QString, int> outcomes;
};

// What became of a device, as its cable's row shows it: the log's outcome
// word in the user's language, and %1 what the device runs now or was found
// running.
QString RowOutcome(ExitCode code, const QString& firmware) {
    struct RowText {
        const char* outcome;
        const char* text;
    };
    static constexpr RowText rows[] = {
        //: A cable's row on the board: the device was written; %1 is what it runs now.
        {"written", QT_TRANSLATE_NOOP("WriteManyCommand", "written: %1")},
        //: A cable's row on the board: the write failed after the flash was touched; %1 is the device as
        //: found.
        {"failed", QT_TRANSLATE_NOOP("WriteManyCommand", "failed: %1")},
        //: A cable's row on the board: the device did not answer; %1 is the device as found.
        {"not-answering", QT_TRANSLATE_NOOP("WriteManyCommand", "not-answering: %1")},
        //: A cable's row on the board: the write was refused before anything was sent; %1 is the device as
        //: found.
        {"refused", QT_TRANSLATE_NOOP("WriteManyCommand", "refused: %1")},
    };
    const QString outcome = OutcomeName(code);
    for (const RowText& row : rows) {
        if (outcome == QLatin1String(row.outcome)) {
            return QCoreApplication::translate("WriteManyCommand", row.text).arg(firmware);
        }
    }
    return outcome + QStringLiteral(": ") + firmware;
}

// The cables to write: those named with --port, with what the system says
// of each it lists, else every link cable the system lists.
std::vector<SSerInfo> CablesToWrite(const CliOptions& options, PortSource& systemPorts) {
    if (options.ports.isEmpty()) {
        return CableEntries(systemPorts);
    }
    std::vector<SSerInfo> listed;
    systemPorts.EnumeratePorts(listed);
    std::vector<SSerInfo> cables;
    for (const QString& path : options.ports) {
        SSerInfo cable;
        cable.path = path;
        for (const SSerInfo& entry : listed) {
            if (entry.path == path) {
                cable = entry;
            }
        }
        cables.push_back(cable);
    }
    return cables;
}

// The name a cable's lines start with: its port without the device folder
// ("ttyUSB0", "pts/4", "COM3").
QString CableLabel(const SSerInfo& cable) {
    const qsizetype devices = cable.path.lastIndexOf(QStringLiteral("/dev/"));
    return devices >= 0 ? cable.path.mid(devices + 5) : QFileInfo(cable.path).fileName();
}

// Everything one cable's thread needs, shared by all.
struct RunShared {
    const CliOptions& options;
    const QString& catalogueFolder;
    ConsoleOutput& console;
    TransferGuard& guard;
    WriteLog* log;
    RunTally& tally;
    ProgressRows& rows;
    // Cables the system listed are left alone while another program holds
    // them; cables named with --port are the user's choice (none).
    const PortSource* holdersKnownBy;
};

void Record(RunShared& run, CableOutput& output, const SSerInfo& cable, DeviceRecord record) {
    record.port = cable.path;
    record.usbSerial = cable.usbSerial;
    run.tally.Add(record.exit);
    if (run.log == nullptr) {
        return;
    }
    if (const QString problem = run.log->Append(record); !problem.isEmpty()) {
        //: %1 is the --log file, %2 what went wrong.
        output.Message(
            QCoreApplication::translate("WriteManyCommand", "Could not add this device to the log %1: %2.")
                .arg(run.options.logFile, problem));
        run.tally.AddLogFailure();
    }
}

// One cable, on a thread of its own: identify, write, and with --repeat wait
// for the device to go and the next to come, until stopped or counted out.
void WriteBehindCable(RunShared& run, const SSerInfo& cable, int row) {
    const CliOptions& options = run.options;
    GivenPortSource source(cable, run.holdersKnownBy);
    DeviceSession session(source, run.catalogueFolder);
    CableOutput output(run.console, CableLabel(cable));
    if (const CatalogueOpenResult opened = session.OpenCatalogue(); opened != CatalogueOpenResult::Opened) {
        output.Message(CatalogueOpenErrorText(opened));
        run.tally.Add(ExitCode::Failure);
        return;
    }
    const auto stopped = [&run] { return run.guard.StopRequested().has_value() || run.tally.CountReached(); };
    const std::unique_ptr<ProgressDisplay> progress = run.rows.RowDisplay(row);
    const QString device = DeviceName(options.device);
    int written = 0;

    for (bool first = true;; first = false) {
        if (first) {
            //: A cable's row on the board; %1 is "ESC" or "Program Card".
            run.rows.SetState(
                row, QCoreApplication::translate("WriteManyCommand", "looking for the %1").arg(device));
        } else {
            //: A cable's row on the board; %1 is "ESC" or "Program Card", %2 how many were written on this
            //: cable.
            run.rows.SetState(
                row, QCoreApplication::translate("WriteManyCommand", "waiting for the next %1 (%2 written)")
                         .arg(device)
                         .arg(written));
        }
        const DeviceSession::Found found =
            session.Identify(options.device, options.fixMode,
                             options.repeat ? DeviceSession::NoTimeLimit : DeviceSession::IdentifyTimeLimit, stopped);
        if (found == DeviceSession::Found::NoEcho) {
            // No device was ever behind it: counted apart, and no failure of
            // the run.
            output.Message(QCoreApplication::translate(
                "WriteManyCommand", "Left alone: not even the echo of the poll comes back, so this "
                                    "is no link cable (another device with the same USB bridge "
                                    "chip?)."));
            run.tally.AddPortWithoutCable();
            return;
        }
        if (found != DeviceSession::Found::Identified) {
            if (stopped()) {
                return;
            }
            DeviceRecord record;
            record.program = ProgramVersion();
            record.catalogueVersion = session.CatalogueVersion();
            record.device = options.device;
            record.written = options.firmware;
            record.endedAt = QDateTime::currentDateTimeUtc();
            if (found == DeviceSession::Found::NoCable) {
                const LinkError why = session.LastLinkError();
                if (why.IsError()) {
                    //: %1 says which port does not open and why ("/dev/ttyUSB0 does not open: permission
                    //: denied").
                    output.Message(QCoreApplication::translate("WriteManyCommand", "Not written: %1.")
                                       .arg(PortRefusalText(cable.path, why)));
                } else {
                    //: %1 is the cable's port.
                    output.Message(
                        QCoreApplication::translate("WriteManyCommand", "Not written: the port %1 is gone.")
                            .arg(cable.path));
                }
                record.exit = ExitCode::NoCable;
            } else {
                //: %1 is "ESC" or "Program Card".
                output.Message(QCoreApplication::translate(
                                   "WriteManyCommand", "The link cable is there, but the %1 does not answer.")
                                   .arg(device));
                record.exit = ExitCode::NotAnswering;
            }
            Record(run, output, cable, record);
            return;
        }
        if (!run.tally.TakeDevice()) {
            return;
        }
        const Identification identified = session.DeviceIdentification();
        //: Stands for the model in "%1, running %2" when the catalogue does not know it.
        const QString unlisted =
            QCoreApplication::translate("WriteManyCommand", "a model the catalogue does not list");
        //: The device found: %1 is its model, %2 the firmware it runs. Shown in "Found %1." and on the board.
        const QString running =
            QCoreApplication::translate("WriteManyCommand", "%1, running %2")
                .arg(identified.hardwareModel.isEmpty() ? unlisted : identified.hardwareModel,
                     identified.firmwareName);
        //: %1 is the device found: "<model>, running <firmware>".
        output.Message(QCoreApplication::translate("WriteManyCommand", "Found %1.").arg(running));
        //: A cable's row on the board: the device is identified and its write begins.
        run.rows.SetState(row, QCoreApplication::translate("WriteManyCommand", "identified"));
        const DeviceRecord record = WriteIdentifiedDevice(options, session, output, run.guard, *progress, false);
        written += record.exit == ExitCode::Ok ? 1 : 0;
        run.rows.SetState(row, RowOutcome(record.exit, record.after.isEmpty() ? running : record.after));
        Record(run, output, cable, record);
        if (!options.repeat || stopped()) {
            return;
        }
        //: %1 is "ESC" or "Program Card".
        output.Message(QCoreApplication::translate("WriteManyCommand",
                                                   "Done with this %1: unplug it and plug in the next.")
                           .arg(device));
        //: A cable's row on the board; %1 is "ESC" or "Program Card", %2 how many were written on this cable.
        run.rows.SetState(row, QCoreApplication::translate("WriteManyCommand", "unplug this %1 (%2 written)")
                                   .arg(device)
                                   .arg(written));
        if (!session.AwaitDeviceGone(stopped)) {
            return;
        }
    }
}

} // namespace

ExitCode RunWriteMany(const CliOptions& options, PortSource& systemPorts, const QString& catalogueFolder,
                      ConsoleOutput& console, TransferGuard& guard, const TerminalSetting& terminal, WriteLog* log) {
    const std::vector<SSerInfo> cables = CablesToWrite(options, systemPorts);
    if (cables.empty()) {
        console.Message(QCoreApplication::translate("WriteManyCommand", "No link cable found."));
        return ExitCode::NoCable;
    }
    QStringList names;
    for (const SSerInfo& cable : cables) {
        names << cable.path;
    }
    if (cables.size() == 1) {
        //: %1 is the firmware file, %2 the number of cables (1), %3 the cable's port.
        console.Message(QCoreApplication::translate("WriteManyCommand", "Writing %1 behind %2 cable: %3.")
                            .arg(options.firmware)
                            .arg(cables.size())
                            .arg(names.join(QStringLiteral(", "))));
    } else {
        //: %1 is the firmware file, %2 the number of cables (2 or more), %3 their ports, separated by ", ".
        console.Message(QCoreApplication::translate("WriteManyCommand", "Writing %1 behind %2 cables: %3.")
                            .arg(options.firmware)
                            .arg(cables.size())
                            .arg(names.join(QStringLiteral(", "))));
    }

    RunTally tally(options.count);
    // One line per cable at the bottom of a terminal, else labelled lines.
    const std::unique_ptr<ProgressRows> rows = MakeProgressRows(console, terminal.cursorMovesWork, terminal.columns);
    RunShared run{options, catalogueFolder, console, guard, log, tally, *rows,
                  options.ports.isEmpty() ? &systemPorts : nullptr};
    std::vector<std::thread> threads;
    threads.reserve(cables.size());
    for (const SSerInfo& cable : cables) {
        const int row = rows->AddRow(CableLabel(cable));
        threads.emplace_back([&run, &cable, row] { WriteBehindCable(run, cable, row); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    rows->Close();

    console.Result(tally.Summary());
    ExitCode status = tally.Status();
    if (const std::optional<ExitCode> stop = guard.StopRequested()) {
        console.Message(QCoreApplication::translate("WriteManyCommand", "Stopped on request."));
        status = MostUrgent(status, *stop);
    }
    return status;
}
