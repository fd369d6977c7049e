#include "cli/CommandLine.h"

#include "update/UpdateProtocol.h"

#include <QCoreApplication>

#include <map>

namespace {

//: The exit statuses, at the end of every help text. Lines of at most 80 columns; the numbers and
//: command and option names stay as they are.
const char* const ExitCodesHelp = QT_TRANSLATE_NOOP("CommandLine", R"(Exit status:
  0    written and answering again, identified, (ports) the cable found,
       (doctor) nothing wrong found, or (check) the file would be accepted
  1    the catalogue is missing or cannot be read; (write) a device's line
       could not be added to the --log file; (doctor) a firmware file it
       offers is missing or would be refused
  2    usage error: a wrong command line, a model or firmware the catalogue
       does not offer for the device, or the device answers on several
       ports and --port must choose
  3    no link cable found, or the port given does not open
  4    the device does not answer; its flash was not touched
  5    refused before anything was sent: the firmware file, or the model
       mismatch question not answered with yes; (check) the file would be
       refused
  6    failed after the device's flash was touched: write it again
  129  its terminal closed (SIGHUP): at once while the flash was not being
       written, else after the write was finished and recorded
  130  Ctrl-C: at once while the flash was not being written, else after the
       write was finished and recorded
  143  asked to end (SIGTERM): at once while the flash was not being written,
       else after the write was finished and recorded
)");

//: The general help. Lines of at most 80 columns; command and option names, "zuda-link-cli" and
//: "DIR" stay as they are, and the command column is aligned.
const char* const ProgramHelp = QT_TRANSLATE_NOOP("CommandLine", R"(Usage: zuda-link-cli <command> [options]

Writes firmware into an RC car's ESC or Program Card over the USB link cable,
from a terminal or a script.

Commands:
  ports      list the serial ports, the link cable marked
  identify   identify the connected device and list the firmware offered
  write      write a firmware file from the catalogue into the device
  doctor     say why the cable or the installation cannot be used, and the fix
  check      check one firmware file as an update would, without a cable
  catalogue  install a catalogue for this user, go back to the one before it,
             or show the one in use

zuda-link-cli <command> --help shows a command's options.
zuda-link-cli --version [--catalogue DIR] shows the versions of the program,
its libraries and the catalogue.
Messages go to standard error, results to standard output.

)");

//: The help of the command "ports". Lines of at most 80 columns.
const char* const PortsHelp = QT_TRANSLATE_NOOP("CommandLine", R"(Usage: zuda-link-cli ports

Lists every serial port found; the link cable (found by its USB identifiers,
as the window finds it) is marked with "*". Exits with 3 when no cable is
among them.

)");

//: The help of the command "identify". Lines of at most 80 columns; option names and their values
//: (esc|card, PATH, DIR) stay as they are, and the column of the options' sentences is aligned.
//: "Unknown Version" and "Device > Fix Mode" are the texts the window shows.
const char* const IdentifyHelp = QT_TRANSLATE_NOOP(
    "CommandLine", R"(Usage: zuda-link-cli identify --device esc|card [--fix-mode] [--port PATH]
                              [--catalogue DIR] [--json]

Finds the link cable, polls the device and identifies it in the catalogue:
prints its model, the firmware it runs ("Unknown Version" when the catalogue
does not know it) and the firmware files offered for it, the running one
marked with "*". Among several ports with the cable's USB identifiers it
polls the device on each and uses the one where it answers.

  --device esc|card  the device behind the cable
  --fix-mode         poll the ESC as Device > Fix Mode does
  --port PATH        use this serial port as the link cable
  --catalogue DIR    the folder of ProductData.db and Firmware/ (default: the
                     one installed with "catalogue install", else the
                     program's own folder)
  --json             print one JSON object instead of text

)");

//: The help of the command "write". Lines of at most 80 columns; option names and their values
//: (esc|card, NAME, PATH, N, FILE, DIR), the log's field names and "Firmware/" stay as they are,
//: and the column of the options' sentences is aligned. "Device > Fix Mode" is the window's menu.
const char* const WriteHelp = QT_TRANSLATE_NOOP(
    "CommandLine", R"(Usage: zuda-link-cli write --device esc|card --firmware NAME [--model NAME]
                           [--fix-mode] [--port PATH]... [--all] [--repeat]
                           [--count N] [--log FILE] [--catalogue DIR] [--yes]

Identifies the device, then writes Firmware/NAME (.zvc for the ESC, .xup for
the Program Card) through the protocol its model takes. Every check of the file
is made before the device is touched. When the device's two models found
differ, asks before writing an ESC. Afterwards waits for the device to answer
and prints the firmware it now runs.

  --device esc|card  the device behind the cable
  --firmware NAME    a file name the catalogue offers for the device, as
                     "identify" lists it
  --model NAME       an ESC model whose files to choose from, in place of the
                     one identified
  --fix-mode         poll the ESC as Device > Fix Mode does
  --port PATH        use this serial port as the link cable; given more than
                     once, the devices behind all of them are written at once
  --all              write the devices behind every link cable found, at once
  --repeat           with --port or --all: after each device is written, wait
                     for it to be unplugged and the next one plugged into the
                     same cable, and write that one too, until Ctrl-C
  --count N          with --repeat: stop after N devices in all
  --log FILE         append one JSON line per device as soon as it is done:
                     time, port, usbSerial, device, model, before, written,
                     after, seconds, outcome, exit, program, catalogue,
                     sha256
  --catalogue DIR    the folder of ProductData.db and Firmware/ (default: as
                     for identify)
  --yes              answer the model mismatch question with yes; without it
                     the question is refused when standard input is no terminal
                     (and always when several devices are written)

Ctrl-C, SIGTERM and SIGHUP end at once while the flash is not being written;
during the transfer the write is finished, told, identified again and logged
first, and the status is then 6 if it failed, else the signal's. A second
Ctrl-C within 3 s during the transfer ends at once, leaving it half-written.
With several devices, Ctrl-C starts no new write, lets the transfers under way
finish (a second Ctrl-C within 3 s stops them, half-written), prints a summary
and exits; the status is then the most urgent of all the devices' (6, then
the signal's, 4, 5, 2, 3, 1; 0 only when every device was written).

)");

//: The help of the command "doctor". Lines of at most 80 columns; option names and their values
//: stay as they are, and the column of the options' sentences is aligned.
const char* const DoctorHelp = QT_TRANSLATE_NOOP(
    "CommandLine", R"(Usage: zuda-link-cli doctor [--device esc|card] [--catalogue DIR] [--json]

Looks at the machine and the cable and prints each finding with its cause and
the fix: the cable's USB device missing, no serial driver bound to it, a port
this user may not open, a port another program holds, or a cable that works.
With --device it also polls the device as the window does. It then opens the
catalogue and checks every firmware file the window can offer, as an update
checks it before it touches a device; files in Firmware/ that no entry names
are listed as unused.

  --device esc|card  also poll this device behind the cable
  --catalogue DIR    the folder of ProductData.db and Firmware/ (default: the
                     one installed with "catalogue install", else the
                     program's own folder)
  --json             print the findings as one JSON object

Exits with 3 when the cable is missing or its port cannot be used, 4 when the
device does not answer, 1 when the installation is broken, else 0.

)");

//: The help of the command "catalogue". Lines of at most 80 columns; "install", "restore", "show",
//: option names, PATH, DIR, ProductData.db and Firmware/ stay as they are, and the sentences
//: beside install, restore and show keep one aligned column.
const char* const CatalogueHelp =
    QT_TRANSLATE_NOOP("CommandLine", R"(Usage: zuda-link-cli catalogue install PATH [--json]
       zuda-link-cli catalogue restore
       zuda-link-cli catalogue show [--catalogue DIR] [--json]

install  installs a catalogue for this user: PATH is a folder holding
         ProductData.db and Firmware/, or a .zip of one. The whole catalogue
         is checked first: the database opens with the program's key and has
         the tables the program reads; no file name in it leaves its folder
         ("..", separators, absolute names, links are refused with the name);
         every firmware file the window can offer is there and passes the
         checks an update makes (as "check" does). Only then is it copied
         into the user's data folder, whole or not at all, and used by the
         window and this program from their next start. The catalogue in use
         before it is kept for "restore".
restore  goes back to the catalogue in use before the last install (the one
         beside the program when there was none); the one left is kept, so a
         second restore comes back to it.
show     prints which catalogue is in use, where it is and its version.

The catalogue in use: the folder named with --catalogue DIR; else the one
installed here when it opens; else the one beside the program. An installed
catalogue that does not open is reported and the one beside the program used.

  --catalogue DIR  (show) the folder to show in place of the one in use
  --json           print one JSON object instead of text

Exits with 0 when done, 5 when the catalogue to install is refused (each
reason on standard error), 1 when it cannot be written or there is nothing to
restore.

)");

//: The help of the command "check". Lines of at most 80 columns; option names and their values
//: (FILE, records|blocks|card) stay as they are, and the column of the options' sentences is aligned.
const char* const CheckHelp = QT_TRANSLATE_NOOP(
    "CommandLine", R"(Usage: zuda-link-cli check FILE [--protocol records|blocks|card] [--json]

Checks one firmware file anywhere on disk, without a cable, as an update
checks it before anything is sent, and prints what an update would send: the
protocol, packets, bytes, the version mark when the file carries one, and the
least transfer time at 19200 baud. Without --protocol a .xup file is taken as
a Program Card image, any other file as ESC colon records or else blocks.

  --protocol records|blocks|card  the protocol the file is meant for
  --json                          print one JSON object instead of text

Exits with 0 when an update would accept the file, 5 (with the reason) when
not.

)");

// Which options each command takes; true when the option takes a value.
const std::map<CliCommand, std::map<QString, bool>> AcceptedOptions{
    {CliCommand::Ports, {}},
    {CliCommand::Identify,
     {{QStringLiteral("--device"), true},
      {QStringLiteral("--fix-mode"), false},
      {QStringLiteral("--port"), true},
      {QStringLiteral("--catalogue"), true},
      {QStringLiteral("--json"), false}}},
    {CliCommand::Write,
     {{QStringLiteral("--device"), true},
      {QStringLiteral("--fix-mode"), false},
      {QStringLiteral("--port"), true},
      {QStringLiteral("--catalogue"), true},
      {QStringLiteral("--firmware"), true},
      {QStringLiteral("--model"), true},
      {QStringLiteral("--yes"), false},
      {QStringLiteral("--all"), false},
      {QStringLiteral("--repeat"), false},
      {QStringLiteral("--count"), true},
      {QStringLiteral("--log"), true}}},
    {CliCommand::Doctor,
     {{QStringLiteral("--device"), true},
      {QStringLiteral("--catalogue"), true},
      {QStringLiteral("--json"), false}}},
    {CliCommand::Check, {{QStringLiteral("--protocol"), true}, {QStringLiteral("--json"), false}}},
    {CliCommand::Catalogue, {{QStringLiteral("--catalogue"), true}, {QStringLiteral("--json"), false}}},
};

std::optional<CliCommand> CommandNamed(const QString& name) {
    if (name == QStringLiteral("ports")) {
        return CliCommand::Ports;
    }
    if (name == QStringLiteral("identify")) {
        return CliCommand::Identify;
    }
    if (name == QStringLiteral("write")) {
        return CliCommand::Write;
    }
    if (name == QStringLiteral("doctor")) {
        return CliCommand::Doctor;
    }
    if (name == QStringLiteral("check")) {
        return CliCommand::Check;
    }
    if (name == QStringLiteral("catalogue")) {
        return CliCommand::Catalogue;
    }
    return std::nullopt;
}

bool IsHelp(const QString& argument) {
    return argument == QStringLiteral("--help") || argument == QStringLiteral("-h");
}

ParsedCommandLine Error(const QString& text) {
    ParsedCommandLine parsed;
    parsed.error = text;
    return parsed;
}

// Sets one option; an error text when its value does not fit.
QString Apply(CliOptions& options, const QString& name, const QString& value) {
    if (name == QStringLiteral("--device")) {
        if (value == QStringLiteral("esc")) {
            options.device = DeviceMode::Esc;
        } else if (value == QStringLiteral("card")) {
            options.device = DeviceMode::ProgramCard;
        } else {
            return QCoreApplication::translate("CommandLine", "--device takes esc or card, not \"%1\"")
                .arg(value);
        }
    } else if (name == QStringLiteral("--fix-mode")) {
        options.fixMode = true;
    } else if (name == QStringLiteral("--port")) {
        if (options.ports.contains(value)) {
            return QCoreApplication::translate("CommandLine", "--port %1 is given twice").arg(value);
        }
        options.ports << value;
    } else if (name == QStringLiteral("--catalogue")) {
        options.catalogueDir = value;
    } else if (name == QStringLiteral("--json")) {
        options.json = true;
    } else if (name == QStringLiteral("--firmware")) {
        options.firmware = value;
    } else if (name == QStringLiteral("--model")) {
        options.model = value;
    } else if (name == QStringLiteral("--yes")) {
        options.yes = true;
    } else if (name == QStringLiteral("--all")) {
        options.all = true;
    } else if (name == QStringLiteral("--repeat")) {
        options.repeat = true;
    } else if (name == QStringLiteral("--count")) {
        bool number = false;
        const int count = value.toInt(&number);
        if (!number || count < 1) {
            return QCoreApplication::translate("CommandLine",
                                               "--count takes a number of devices, 1 or more, not \"%1\"")
                .arg(value);
        }
        options.count = count;
    } else if (name == QStringLiteral("--log")) {
        options.logFile = value;
    } else if (name == QStringLiteral("--protocol")) {
        if (!ProtocolOfShortName(value)) {
            return QCoreApplication::translate("CommandLine",
                                               "--protocol takes records, blocks or card, not \"%1\"")
                .arg(value);
        }
        options.protocol = value;
    }
    return {};
}

// What the options say together, once all are read.
QString CheckTogether(const CliOptions& options) {
    if (options.command == CliCommand::Ports || options.command == CliCommand::Doctor) {
        return {};
    }
    if (options.command == CliCommand::Catalogue) {
        if (options.catalogueAction == CatalogueAction::Install && options.source.isEmpty()) {
            return QCoreApplication::translate("CommandLine",
                                               "catalogue install needs the PATH of a folder or a .zip");
        }
        if (options.catalogueAction != CatalogueAction::Show && !options.catalogueDir.isEmpty()) {
            return QCoreApplication::translate(
                "CommandLine", "--catalogue names the folder to show; install and restore take none");
        }
        if (options.catalogueAction == CatalogueAction::Restore && options.json) {
            return QCoreApplication::translate("CommandLine", "catalogue restore takes no --json");
        }
        return {};
    }
    if (options.command == CliCommand::Check) {
        return options.file.isEmpty()
                   ? QCoreApplication::translate("CommandLine", "check needs the FILE to check")
                   : QString();
    }
    if (options.ports.size() > 1 && options.command != CliCommand::Write) {
        return QCoreApplication::translate("CommandLine", "identify takes one --port");
    }
    if (options.device == DeviceMode::None) {
        return QCoreApplication::translate("CommandLine", "--device esc or --device card is needed");
    }
    if (options.fixMode && options.device != DeviceMode::Esc) {
        return QCoreApplication::translate("CommandLine",
                                           "--fix-mode is an ESC poll; the Program Card has none");
    }
    if (options.command == CliCommand::Write) {
        if (options.firmware.isEmpty()) {
            return QCoreApplication::translate("CommandLine", "--firmware NAME is needed");
        }
        if (!options.model.isEmpty() && options.device != DeviceMode::Esc) {
            return QCoreApplication::translate(
                "CommandLine", "--model chooses among ESC models; the Program Card has one list");
        }
        if (options.all && !options.ports.isEmpty()) {
            return QCoreApplication::translate(
                "CommandLine", "--all writes behind every cable found; --port names the cables instead");
        }
        if (options.repeat && !options.all && options.ports.isEmpty()) {
            return QCoreApplication::translate("CommandLine",
                                               "--repeat needs the cable: --port PATH, or --all");
        }
        if (options.count && !options.repeat) {
            return QCoreApplication::translate("CommandLine", "--count counts the devices of --repeat");
        }
    }
    return {};
}

} // namespace

ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        return Error(QCoreApplication::translate(
            "CommandLine", "a command is needed: ports, identify, write, doctor, check or catalogue"));
    }
    if (arguments.first() == QStringLiteral("--version")) {
        ParsedCommandLine parsed;
        parsed.version = true;
        if (arguments.size() == 3 && arguments[1] == QStringLiteral("--catalogue")) {
            parsed.catalogueDir = arguments[2];
        } else if (arguments.size() == 2 && arguments[1].startsWith(QStringLiteral("--catalogue="))) {
            parsed.catalogueDir = arguments[1].mid(12);
        } else if (arguments.size() != 1) {
            return Error(QCoreApplication::translate("CommandLine",
                                                     "--version takes --catalogue DIR and nothing else"));
        }
        return parsed;
    }
    if (IsHelp(arguments.first()) || arguments.first() == QStringLiteral("help")) {
        ParsedCommandLine parsed;
        parsed.help = HelpText(arguments.size() > 1 ? CommandNamed(arguments[1]) : std::nullopt);
        return parsed;
    }
    const std::optional<CliCommand> command = CommandNamed(arguments.first());
    if (!command) {
        return Error(
            QCoreApplication::translate(
                "CommandLine", "unknown command \"%1\" (ports, identify, write, doctor, check or catalogue)")
                .arg(arguments.first()));
    }

    CliOptions options;
    options.command = *command;
    const std::map<QString, bool>& accepted = AcceptedOptions.at(*command);
    qsizetype first = 1;
    if (*command == CliCommand::Catalogue) {
        const QString action = arguments.value(1);
        if (IsHelp(action)) {
            ParsedCommandLine parsed;
            parsed.help = HelpText(*command);
            return parsed;
        }
        if (action == QStringLiteral("install")) {
            options.catalogueAction = CatalogueAction::Install;
        } else if (action == QStringLiteral("restore")) {
            options.catalogueAction = CatalogueAction::Restore;
        } else if (action == QStringLiteral("show")) {
            options.catalogueAction = CatalogueAction::Show;
        } else {
            return Error(
                action.isEmpty()
                    ? QCoreApplication::translate("CommandLine", "catalogue needs install, restore or show")
                    : QCoreApplication::translate("CommandLine",
                                                  "catalogue takes install, restore or show, not \"%1\"")
                          .arg(action));
        }
        first = 2;
    }
    for (qsizetype at = first; at < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        if (IsHelp(argument)) {
            ParsedCommandLine parsed;
            parsed.help = HelpText(*command);
            return parsed;
        }
        // --name value, or --name=value.
        QString name = argument;
        std::optional<QString> value;
        if (const qsizetype equals = argument.indexOf(u'='); argument.startsWith(QStringLiteral("--")) && equals > 2) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
        }
        // check's one argument that is no option: the file.
        if (*command == CliCommand::Check && !argument.startsWith(u'-') && options.file.isEmpty()) {
            options.file = argument;
            continue;
        }
        // catalogue install's: the folder or .zip.
        if (*command == CliCommand::Catalogue && options.catalogueAction == CatalogueAction::Install &&
            !argument.startsWith(u'-') && options.source.isEmpty()) {
            options.source = argument;
            continue;
        }
        const auto option = accepted.find(name);
        if (option == accepted.end()) {
            if (argument.startsWith(u'-')) {
                //: %1 is the command, %2 the option it does not take.
                return Error(QCoreApplication::translate("CommandLine", "%1 takes no option %2")
                                 .arg(arguments.first(), name));
            }
            //: %1 is an argument that is no option.
            return Error(
                QCoreApplication::translate("CommandLine", "unexpected argument \"%1\"").arg(argument));
        }
        const bool takesValue = option->second;
        if (takesValue && !value) {
            if (at + 1 >= arguments.size()) {
                //: %1 is an option name, as given.
                return Error(QCoreApplication::translate("CommandLine", "%1 needs a value").arg(name));
            }
            value = arguments[++at];
        }
        if (!takesValue && value) {
            //: %1 is an option name, as given.
            return Error(QCoreApplication::translate("CommandLine", "%1 takes no value").arg(name));
        }
        if (takesValue && value->isEmpty()) {
            //: %1 is an option name, as given.
            return Error(QCoreApplication::translate("CommandLine", "%1 needs a value").arg(name));
        }
        if (const QString wrong = Apply(options, name, value.value_or(QString())); !wrong.isEmpty()) {
            return Error(wrong);
        }
    }
    if (const QString wrong = CheckTogether(options); !wrong.isEmpty()) {
        return Error(wrong);
    }
    ParsedCommandLine parsed;
    parsed.options = options;
    return parsed;
}

QString HelpText(std::optional<CliCommand> command) {
    const char* text = ProgramHelp;
    if (command == CliCommand::Ports) {
        text = PortsHelp;
    } else if (command == CliCommand::Identify) {
        text = IdentifyHelp;
    } else if (command == CliCommand::Write) {
        text = WriteHelp;
    } else if (command == CliCommand::Doctor) {
        text = DoctorHelp;
    } else if (command == CliCommand::Check) {
        text = CheckHelp;
    } else if (command == CliCommand::Catalogue) {
        text = CatalogueHelp;
    }
    return QCoreApplication::translate("CommandLine", text) +
           QCoreApplication::translate("CommandLine", ExitCodesHelp);
}
