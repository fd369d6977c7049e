#pragma once

// The program's logic on a simulated cable, for the fault campaign: the
// window's logic with a recording window, a catalogue and a Firmware folder
// of its own, and a device of the kind the protocol needs.

#include "tests/support/CatalogueFixture.h"
#include "app/ControlIds.h"
#include "tools/devicesim/DeviceSimulator.h"
#include "app/MainDialogLogic.h"
#include "link/PortSource.h"
#include "tests/support/RecordingView.h"
#include "tools/devicesim/SimFirmware.h"
#include "tools/devicesim/SimulatedDevice.h"
#include "app/UiBridge.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace faults {

enum class Protocol { ProgramCard, EscRecords, EscBlocks };

inline const char* ProtocolName(Protocol protocol) {
    switch (protocol) {
    case Protocol::ProgramCard:
        return "card";
    case Protocol::EscRecords:
        return "records";
    case Protocol::EscBlocks:
        return "blocks";
    }
    return "?";
}

// Threads of this process right now. Joined threads may linger for a moment
// in the kernel's list, so callers compare with a short wait.
inline int ThreadCount() {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    return static_cast<int>(tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A firmware file of the rig's protocol, named as the catalogue lists it.
struct Firmware : devicesim::SimFirmware {
    QString fileName;
    QString extension;
};

// Each image names the version the simulated device runs by default, so a
// written device is identified as before.
inline Firmware MakeFirmware(Protocol protocol) {
    Firmware firmware;
    switch (protocol) {
    case Protocol::ProgramCard:
        static_cast<devicesim::SimFirmware&>(firmware) = devicesim::ProgramCardFirmware(6, {0x01, 0x02, 0x03, 0x00});
        firmware.fileName = QStringLiteral("Card_v1");
        firmware.extension = QStringLiteral(".xup");
        break;
    case Protocol::EscRecords:
        static_cast<devicesim::SimFirmware&>(firmware) = devicesim::EscRecordFirmware(6, {0x01, 0x02, 0x00, 0x05});
        firmware.fileName = QStringLiteral("Zeta_20");
        firmware.extension = QStringLiteral(".zvc");
        break;
    case Protocol::EscBlocks:
        static_cast<devicesim::SimFirmware&>(firmware) = devicesim::EscBlockFirmware(6, {0x01, 0x02, 0x00, 0x05});
        firmware.fileName = QStringLiteral("Zeta_20");
        firmware.extension = QStringLiteral(".zvc");
        break;
    }
    return firmware;
}

// Knows both simulated devices: the ESC (hardware 0x31 0x0A 0x02 0x01,
// software 1.2.0.5) with the given update type, and the Program Card
// (hardware 0x50 0x43 0x01 0x02, software 0x01 0x02 0x03 0x00).
inline QByteArray CatalogueSql(Protocol protocol) {
    const char* updateType = protocol == Protocol::EscBlocks ? "2" : "1";
    return CatalogueFixture::Schema +
           QByteArray("INSERT INTO DeviceList VALUES ('Zeta 120', 1, 49, 10, 2, 1, '") + updateType +
           "', 1);\n"
           "INSERT INTO DeviceList VALUES ('Card Pro', 0, 80, 67, 1, 2, NULL, 1);\n"
           "INSERT INTO FirmwareList VALUES ('Zeta FW 1.0', 'Zeta_10', 'Zeta 120', 1, 0, 0, 0, 1);\n"
           "INSERT INTO FirmwareList VALUES ('Zeta FW 2.0', 'Zeta_20', 'Zeta 120', 1, 2, 0, 5, 1);\n"
           "INSERT INTO FirmwareList VALUES ('Card FW 1', 'Card_v1', 'Card Pro', 1, 2, 3, 0, 1);\n"
           "INSERT INTO DBVerInfo VALUES (1, 'Products', '', '2024-05-01', '7.1');\n";
}

// A recording window whose boxes let the test look at the world (or close
// the window) while they are open.
class CampaignView : public RecordingView {
public:
    MessageAnswer MessageBox(const QString& text, const QString& caption, MessageIcon icon,
                             MessageButtons buttons) override {
        const MessageAnswer answer = RecordingView::MessageBox(text, caption, icon, buttons);
        if (whileBoxOpen && whileBoxOpen()) {
            return MessageAnswer::Cancelled;
        }
        return answer;
    }
    // Returns true when it closed the window.
    std::function<bool()> whileBoxOpen;
};

struct FaultRig {
    using Kind = devicesim::SimulatedDevice::Kind;

    explicit FaultRig(Protocol protocol)
        : protocol(protocol), firmware(MakeFirmware(protocol)),
          device(protocol == Protocol::ProgramCard ? Kind::ProgramCard : Kind::Esc) {
        catalogueReady = catalogue.Write(CatalogueSql(protocol));
        QDir(catalogue.Directory()).mkdir(QStringLiteral("Firmware"));
        QFile file(catalogue.Directory() + QStringLiteral("Firmware/") + firmware.fileName + firmware.extension);
        fileReady = file.open(QIODevice::WriteOnly) && file.write(firmware.content) == firmware.content.size();
        file.close();
        SetLoader();
        PlugInNewCable();
        StartProgram();
    }
    ~FaultRig() { logic->Teardown(); }

    // A fresh start of the program on the same folder, cable and device.
    void StartProgram() {
        if (logic) {
            logic->Teardown();
        }
        logic.reset();
        view = std::make_unique<CampaignView>();
        bridge = std::make_unique<UiBridge>();
        logic = std::make_unique<MainDialogLogic>(*view, *bridge, ports, catalogue.Directory(),
                                                  std::chrono::milliseconds(0));
    }

    void PlugInNewCable() {
        cable = std::make_unique<devicesim::DeviceSimulator>();
        cable->SetResponder(device.MakeResponder());
        ports.SetEntries({cable->PortEntry()});
    }

    void SetLoader() {
        device.SetEscLoader(protocol == Protocol::EscBlocks ? devicesim::SimulatedDevice::EscLoader::Blocks
                                                            : devicesim::SimulatedDevice::EscLoader::Records);
    }

    // The device switched off and on again, with its faults gone.
    void PowerCycleDevice() {
        device.Reset();
        SetLoader();
    }

    CommandId DeviceCommand() const {
        return protocol == Protocol::ProgramCard ? CommandId::DeviceProgramCard : CommandId::DeviceEsc;
    }
    CommandId OtherDeviceCommand() const {
        return protocol == Protocol::ProgramCard ? CommandId::DeviceEsc : CommandId::DeviceProgramCard;
    }
    ControlId SaveButton() const {
        return protocol == Protocol::ProgramCard ? ControlId::ProgramCardSaveButton : ControlId::EscFirmwareSaveButton;
    }
    ControlId FirmwareListId() const {
        return protocol == Protocol::ProgramCard ? ControlId::ProgramCardFirmwareCombo : ControlId::EscFirmwareCombo;
    }
    QString CompletionText() const {
        return protocol == Protocol::ProgramCard ? QStringLiteral("Program Card  Firmware Save complete")
                                                 : QStringLiteral("ESC Firmware Save complete");
    }
    // The status texts shown so far, in order.
    QStringList StatusTexts() const {
        QStringList texts;
        const QString prefix = QStringLiteral("text:%1:").arg(IdNumber(ControlId::StatusLabel));
        for (const QString& call : view->Calls()) {
            if (call.startsWith(prefix)) {
                texts.append(call.mid(prefix.size()));
            }
        }
        return texts;
    }
    bool Identified() const {
        return logic->State().connectionState == ConnectionState::Device && logic->State().reidentifyPending == 0;
    }
    // Picks the rig's firmware in its list, as the user does; false when the
    // list does not offer it.
    bool SelectFirmware() {
        const RecordingView::List list = view->ListState(FirmwareListId());
        const int index = static_cast<int>(list.items.indexOf(firmware.fileName));
        if (index < 0) {
            return false;
        }
        view->SetCurrentSelection(FirmwareListId(), index);
        return true;
    }

    const Protocol protocol;
    const Firmware firmware;
    CatalogueFixture catalogue;
    bool catalogueReady = false;
    bool fileReady = false;
    devicesim::SimulatedDevice device;
    std::unique_ptr<devicesim::DeviceSimulator> cable;
    FixedPortSource ports;
    std::unique_ptr<CampaignView> view;
    std::unique_ptr<UiBridge> bridge;
    std::unique_ptr<MainDialogLogic> logic;
};

} // namespace faults
