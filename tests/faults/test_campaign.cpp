// The fault campaign: for each transfer protocol, faults of the line, the
// device and the user during an update, and catalogues the program cannot
// read. Every case checks the whole outcome, not just the message: the right
// box, no success shown for a device that was not written in full, the
// monitor running again, no thread left behind once the program has ended,
// and a following update on the same rig (fault gone) that writes the device
// byte for byte.
#include "app/CZelvonarRirovaTARVOUSBLinkDlg.h"
#include "tests/support/FaultRig.h"
#include "update/UpdateMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <QTimer>

#include <thread>

using namespace faults;
using namespace std::chrono_literals;
using devicesim::SimulatedDevice;
using PacketFault = SimulatedDevice::PacketFault;

namespace {

enum class Fault {
    HangUpAtFirstPacket,
    HangUpAtMiddlePacket,
    HangUpAtLastPacket,
    WrongAcks,          // refused four times
    MissingAcks,        // not answered four times
    SilentEnter,        // the first handshake step (0xD6) unanswered
    SilentSecondStep,   // 0xD7 of the Program Card, 0x39 of the ESC
    SilentErase,        // 0x31 of the ESC never answered
    LateErase,          // the erase answers after the limit
    NoiseOnce,          // one garbled echo, the resend is clean
    NoiseEveryAttempt,  // every attempt of a packet garbled
    DeviceMenuDuringTransfer,
    WindowClosedWhileBoxOpen,
};


// Whether a status line showed the completion text, alone or with a note
// beneath it (why the Device menu waits).
bool ShowedCompletion(const QStringList& statuses, const QString& completion) {
    return std::any_of(statuses.begin(), statuses.end(), [&completion](const QString& status) {
        return status == completion || status.startsWith(completion + u'\n');
    });
}

const QString Title = QString::fromLatin1(MainDialogLogic::Title);

// Waits, handling events, until the device has seen at least count packet
// attempts.
bool WaitForAttempts(FaultRig& rig, std::size_t count, int limitMs = 10000) {
    QElapsedTimer waited;
    waited.start();
    while (rig.device.ReceivedPacketAttempts().size() < count) {
        if (waited.elapsed() > limitMs) {
            return false;
        }
        QTest::qWait(5);
    }
    return true;
}

// Arranges the fault on the device; a hang-up also gets the thread that pulls
// the cable once the device has the packet (and then says nothing more).
std::thread Arrange(FaultRig& rig, Fault fault) {
    const int packets = rig.firmware.packets;
    const int middle = packets / 2;
    const bool esc = rig.protocol != Protocol::ProgramCard;
    const auto hangUpAt = [&rig](int packet) {
        rig.device.SetPacketFault(packet, {PacketFault::What::Silence, 1});
        return std::thread([&rig, packet] {
            if (rig.device.WaitForPacketAttempts(static_cast<std::size_t>(packet) + 1, 10s)) {
                // A pulled cable leaves the list of ports at once; its freed
                // pseudo-terminal may soon be another process's.
                rig.ports.SetEntries({});
                rig.cable->HangUp();
            }
        });
    };
    switch (fault) {
    case Fault::HangUpAtFirstPacket:
        return hangUpAt(0);
    case Fault::HangUpAtMiddlePacket:
        return hangUpAt(middle);
    case Fault::HangUpAtLastPacket:
        return hangUpAt(packets - 1);
    case Fault::WrongAcks:
    case Fault::WindowClosedWhileBoxOpen:
        rig.device.SetPacketFault(middle, {PacketFault::What::WrongAck, 4});
        break;
    case Fault::MissingAcks:
        rig.device.SetPacketFault(middle, {PacketFault::What::NoAck, 4});
        break;
    case Fault::SilentEnter:
        rig.device.SetAnswer(0xD6, std::nullopt);
        break;
    case Fault::SilentSecondStep:
        rig.device.SetHandshakeAnswer(esc ? 0x39 : 0xD7, std::nullopt);
        break;
    case Fault::SilentErase:
        rig.device.SetHandshakeAnswer(0x31, std::nullopt);
        break;
    case Fault::LateErase:
        // Past the records' 1 s and the blocks' 3 s.
        rig.device.SetEraseTime(rig.protocol == Protocol::EscBlocks ? 3500ms : 1500ms);
        break;
    case Fault::NoiseOnce:
        rig.device.SetPacketFault(middle, {PacketFault::What::Noise, 1});
        break;
    case Fault::NoiseEveryAttempt:
        rig.device.SetPacketFault(middle, {PacketFault::What::Noise, 4});
        break;
    case Fault::DeviceMenuDuringTransfer:
        // One lost acknowledgement holds the transfer at the middle packet for
        // two seconds, time enough for the menu.
        rig.device.SetPacketFault(middle, {PacketFault::What::NoAck, 1});
        break;
    }
    return {};
}

bool IsHangUp(Fault fault) {
    return fault == Fault::HangUpAtFirstPacket || fault == Fault::HangUpAtMiddlePacket ||
           fault == Fault::HangUpAtLastPacket;
}

// The program started, the device chosen and identified, its firmware
// preselected.
void StartAndIdentify(FaultRig& rig) {
    QVERIFY(rig.logic->InitDialog());
    rig.logic->OnCommand(rig.DeviceCommand());
    QTRY_VERIFY_WITH_TIMEOUT(rig.Identified() && rig.view->ListState(rig.FirmwareListId()).field ==
                                                     rig.firmware.fileName,
                             15000);
}

// The update after the fault: the device identified again by the running
// monitor, the file picked, and the device written byte for byte.
void FollowingUpdateSucceeds(FaultRig& rig) {
    QTRY_VERIFY_WITH_TIMEOUT(rig.Identified() && rig.logic->Monitor().HasThread(), 15000);
    QTest::qWait(300); // the refresh that follows an identification has run
    QVERIFY2(rig.SelectFirmware(), "the list no longer offers the firmware");
    const std::size_t boxesBefore = rig.view->Boxes().size();
    rig.view->ClearCalls();

    rig.logic->OnCommand(rig.SaveButton());
    QTRY_VERIFY_WITH_TIMEOUT(!rig.logic->UpdateRunning(), 60000);

    const auto boxes = rig.view->Boxes();
    QVERIFY2(boxes.size() == boxesBefore, qPrintable(boxes.size() > boxesBefore ? boxes.back().text : QString()));
    QVERIFY(ShowedCompletion(rig.StatusTexts(), rig.CompletionText()));
    QCOMPARE(rig.device.Flash(), rig.firmware.flash);
    QCOMPARE(rig.device.AcceptedPackets().size(), std::size_t(rig.firmware.packets));
    QVERIFY(rig.logic->Monitor().HasThread());
}

void ExpectNoThreadLeft(int before) {
    // Generous: under ThreadSanitizer on a busy machine a thread that has
    // been told to end can take seconds to be gone; one that never ends
    // still fails.
    QTRY_VERIFY2_WITH_TIMEOUT(ThreadCount() <= before,
                              qPrintable(QStringLiteral("%1 threads, %2 before").arg(ThreadCount()).arg(before)),
                              10000);
}

void AddTransferRows(Protocol protocol) {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("message"); // empty: the update succeeds

    const bool esc = protocol != Protocol::ProgramCard;
    const QString noAck = Text(UpdateMessages::DataTransferNoAck);
    const QString transferError = Text(UpdateMessages::DataTransferError);
    const auto row = [&](const char* name, Fault fault, const QString& message) {
        QTest::addRow("%s: %s", ProtocolName(protocol), name) << fault << message;
    };
    row("hang-up at the first packet", Fault::HangUpAtFirstPacket, transferError);
    row("hang-up at a middle packet", Fault::HangUpAtMiddlePacket, transferError);
    row("hang-up at the last packet", Fault::HangUpAtLastPacket, transferError);
    row("wrong acknowledgements", Fault::WrongAcks, noAck);
    row("missing acknowledgements", Fault::MissingAcks, noAck);
    row("0xD6 never answered", Fault::SilentEnter, Text(UpdateMessages::HandshakeD6));
    row(esc ? "0x39 never answered" : "0xD7 never answered", Fault::SilentSecondStep,
        Text(esc ? UpdateMessages::Handshake39 : UpdateMessages::HandshakeD7));
    if (esc) {
        const QString eraseMessage = protocol == Protocol::EscBlocks ? Text(UpdateMessages::FlashEraseTimeout)
                                                                     : Text(UpdateMessages::Handshake31);
        row("erase never answered", Fault::SilentErase, eraseMessage);
        row("erase answered late", Fault::LateErase, eraseMessage);
    }
    row("noise on one echo", Fault::NoiseOnce, QString());
    row("noise on every attempt", Fault::NoiseEveryAttempt, noAck);
    row("Device menu during the transfer", Fault::DeviceMenuDuringTransfer, QString());
    row("window closed while the failure box is open", Fault::WindowClosedWhileBoxOpen, noAck);
}

// A catalogue that cannot be read as it should.
enum class Damage {
    Missing,
    FolderInItsPlace,
    EmptyFile,
    TruncatedToFirstPage,
    TruncatedToHalf,
    FirstPageDamaged,
    LastPageDamaged,
    KeyedDifferently,
};

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Damage)

class FaultCampaign : public QObject {
    Q_OBJECT

    // One update with the fault, then the whole outcome, then a clean update.
    void RunTransferCase(Protocol protocol) {
        QFETCH(Fault, fault);
        QFETCH(QString, message);
        const int threadsBefore = ThreadCount();
        {
            FaultRig rig(protocol);
            QVERIFY(rig.catalogueReady && rig.fileReady);
            StartAndIdentify(rig);
            if (QTest::currentTestFailed()) {
                return;
            }
            const int packets = rig.firmware.packets;
            std::thread puller = Arrange(rig, fault);
            const bool closeWindow = fault == Fault::WindowClosedWhileBoxOpen;
            bool monitorRanWhileBoxOpen = false;
            rig.view->whileBoxOpen = [&] {
                monitorRanWhileBoxOpen = rig.logic->Monitor().HasThread();
                if (closeWindow) {
                    rig.bridge->Shutdown(); // as the window does when it goes
                }
                return closeWindow;
            };
            rig.view->ClearCalls();

            rig.logic->OnCommand(rig.SaveButton());
            QVERIFY(rig.logic->UpdateRunning());
            if (fault == Fault::DeviceMenuDuringTransfer) {
                QVERIFY(WaitForAttempts(rig, static_cast<std::size_t>(packets / 2) + 1));
                rig.logic->OnCommand(rig.OtherDeviceCommand());
                rig.logic->OnCommand(CommandId::DeviceFixMode);
                rig.logic->OnCommand(rig.SaveButton());
                QVERIFY(rig.logic->UpdateRunning());
                QCOMPARE(rig.logic->State().deviceMode.load(),
                         rig.protocol == Protocol::ProgramCard ? DeviceMode::ProgramCard : DeviceMode::Esc);
                QCOMPARE(rig.logic->State().fixMode.load(), 0);
                QVERIFY(rig.view->MenuChecked(rig.DeviceCommand()));
                QVERIFY(!rig.view->MenuChecked(rig.OtherDeviceCommand()));
                QVERIFY(rig.logic->State().IsPortOpen());
            }
            QTRY_VERIFY_WITH_TIMEOUT(!rig.logic->UpdateRunning(), 30000);
            if (puller.joinable()) {
                puller.join();
            }

            // The message, and no success that was not.
            const auto boxes = rig.view->Boxes();
            const QStringList statuses = rig.StatusTexts();
            if (message.isEmpty()) {
                QVERIFY2(boxes.empty(), qPrintable(boxes.empty() ? QString() : boxes[0].text));
                QVERIFY(ShowedCompletion(statuses, rig.CompletionText()));
                QCOMPARE(rig.device.Flash(), rig.firmware.flash);
                QCOMPARE(rig.device.AcceptedPackets().size(), std::size_t(packets));
            } else {
                QCOMPARE(boxes.size(), std::size_t(1));
                QCOMPARE(boxes[0].text, message);
                QCOMPARE(boxes[0].caption, Title);
                QCOMPARE(boxes[0].icon, MessageIcon::None);
                QVERIFY2(!monitorRanWhileBoxOpen, "the monitor ran while the failure box was open");
                QVERIFY2(!ShowedCompletion(statuses, rig.CompletionText()), "a failed update was reported as complete");
                QVERIFY(rig.device.AcceptedPackets().size() < std::size_t(packets));
            }

            if (closeWindow) {
                // The program ends with the box: nothing may keep it alive.
                QElapsedTimer closing;
                closing.start();
                rig.logic->Teardown();
                QVERIFY2(closing.elapsed() < 3000, "the teardown waited");
                QVERIFY(!rig.logic->Monitor().HasThread());
                QVERIFY(!rig.logic->State().IsPortOpen());
                QCOMPARE(rig.view->CallsFromOtherThreads(), 0);
            } else {
                QVERIFY2(rig.logic->Monitor().HasThread(), "the monitor did not run again");
            }

            // The fault gone: the device switched off and on (its cable plugged
            // in anew after a hang-up), and the program, started again if it
            // had ended, writes it in full.
            if (IsHangUp(fault)) {
                rig.PlugInNewCable();
            }
            rig.PowerCycleDevice();
            if (closeWindow) {
                rig.StartProgram();
                StartAndIdentify(rig);
            }
            FollowingUpdateSucceeds(rig);
            QCOMPARE(rig.view->CallsFromOtherThreads(), 0);
        }
        ExpectNoThreadLeft(threadsBefore);
    }

private slots:
    // Whatever the toolkit starts once and keeps is started here, before any
    // case counts threads.
    void initTestCase() {
        FaultRig rig(Protocol::EscRecords);
        StartAndIdentify(rig);
        FollowingUpdateSucceeds(rig);
        CZelvonarRirovaTARVOUSBLinkDlg dialog(rig.ports, rig.catalogue.Directory());
        QVERIFY(dialog.OnInitDialog());
        dialog.show();
        QTest::qWait(50);
        dialog.done(QDialog::Accepted);
        dialog.Teardown();
    }

    void programCardTransfer_data() { AddTransferRows(Protocol::ProgramCard); }
    void programCardTransfer() { RunTransferCase(Protocol::ProgramCard); }
    void escRecordTransfer_data() { AddTransferRows(Protocol::EscRecords); }
    void escRecordTransfer() { RunTransferCase(Protocol::EscRecords); }
    void escBlockTransfer_data() { AddTransferRows(Protocol::EscBlocks); }
    void escBlockTransfer() { RunTransferCase(Protocol::EscBlocks); }

    // The real window: closing it, by every way there is, while the device is
    // written or while the box of a failed update is open. Either way the
    // window stays until the update has ended, and the program then ends
    // cleanly or writes the device in a following update.
    void windowCloseDuringAnUpdate_data() {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<bool>("failing");
        for (Protocol protocol : {Protocol::ProgramCard, Protocol::EscRecords, Protocol::EscBlocks}) {
            QTest::addRow("%s: close during the transfer", ProtocolName(protocol)) << int(protocol) << false;
            QTest::addRow("%s: close while the failure box is open", ProtocolName(protocol)) << int(protocol) << true;
        }
    }
    void windowCloseDuringAnUpdate() {
        QFETCH(int, protocol);
        QFETCH(bool, failing);
        const int threadsBefore = ThreadCount();
        {
            FaultRig rig(static_cast<Protocol>(protocol));
            QVERIFY(rig.catalogueReady && rig.fileReady);
            const bool card = rig.protocol == Protocol::ProgramCard;
            CZelvonarRirovaTARVOUSBLinkDlg dialog(rig.ports, rig.catalogue.Directory());
            QVERIFY(dialog.OnInitDialog());
            dialog.show();
            dialog.MenuAction(rig.DeviceCommand())->trigger();
            auto* list = dialog.findChild<QComboBox*>(card ? "programCardFirmwareCombo" : "escFirmwareCombo");
            auto* save = dialog.findChild<QPushButton*>(card ? "programCardSaveButton" : "escFirmwareSaveButton");
            QVERIFY(list && save);
            const auto identified = [&] {
                const LinkState& state = dialog.Logic().State();
                return state.connectionState == ConnectionState::Device && state.reidentifyPending == 0 &&
                       dialog.Logic().Monitor().HasThread();
            };
            QTRY_VERIFY_WITH_TIMEOUT(identified() && list->currentText() == rig.firmware.fileName, 15000);

            const int middle = rig.firmware.packets / 2;
            rig.device.SetPacketFault(middle, failing ? PacketFault{PacketFault::What::WrongAck, 4}
                                                      : PacketFault{PacketFault::What::NoAck, 1});
            // Every way of closing the window, and the Device menu.
            const auto tryToClose = [&] {
                dialog.close();
                QTest::keyClick(&dialog, Qt::Key_Escape);
                dialog.MenuAction(CommandId::FileExit)->trigger();
                dialog.MenuAction(rig.OtherDeviceCommand())->trigger();
                dialog.MenuAction(CommandId::DeviceFixMode)->trigger();
                return dialog.isVisible() && dialog.MenuAction(rig.DeviceCommand())->isChecked() &&
                       !dialog.MenuAction(rig.OtherDeviceCommand())->isChecked() &&
                       !dialog.MenuAction(CommandId::DeviceFixMode)->isChecked();
            };
            QStringList boxes;
            bool monitorRanWhileBoxOpen = false;
            bool stayedWhileBoxOpen = false;
            QTimer boxWatch;
            boxWatch.setInterval(20);
            connect(&boxWatch, &QTimer::timeout, [&] {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    auto* box = qobject_cast<QMessageBox*>(widget);
                    if (box && box->isVisible()) {
                        boxes << box->windowTitle() + '|' + box->text();
                        monitorRanWhileBoxOpen = dialog.Logic().Monitor().HasThread();
                        stayedWhileBoxOpen = tryToClose() && box->isVisible();
                        box->accept();
                        return;
                    }
                }
            });
            boxWatch.start();

            save->click();
            QVERIFY(dialog.Logic().UpdateRunning());
            if (!failing) {
                QVERIFY(WaitForAttempts(rig, static_cast<std::size_t>(middle) + 1));
                QVERIFY2(tryToClose(), "the window went away, or the menu acted, while the device was written");
                QVERIFY(dialog.Logic().UpdateRunning());
            }
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.Logic().UpdateRunning(), 30000);
            QVERIFY(dialog.isVisible());
            QVERIFY(dialog.Logic().Monitor().HasThread());
            if (failing) {
                QCOMPARE(boxes, QStringList{Title + '|' + Text(UpdateMessages::DataTransferNoAck)});
                QVERIFY2(stayedWhileBoxOpen, "the window went away while the failure box was open");
                QVERIFY(!monitorRanWhileBoxOpen);
                QVERIFY(rig.device.AcceptedPackets().size() < std::size_t(rig.firmware.packets));
                // The fault gone, the same window writes the device.
                rig.PowerCycleDevice();
                QTRY_VERIFY_WITH_TIMEOUT(identified(), 15000);
                QTest::qWait(300);
                list->setCurrentIndex(list->findText(rig.firmware.fileName));
                save->click();
                QTRY_VERIFY_WITH_TIMEOUT(!dialog.Logic().UpdateRunning(), 30000);
                QCOMPARE(boxes.size(), 1);
            } else {
                QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(',')));
            }
            QCOMPARE(rig.device.Flash(), rig.firmware.flash);

            // Now the window closes, and the program ends.
            dialog.close();
            QVERIFY(!dialog.isVisible());
            QElapsedTimer closing;
            closing.start();
            dialog.Teardown();
            QVERIFY2(closing.elapsed() < 3000, "the teardown waited");
            QVERIFY(!dialog.Logic().Monitor().HasThread());
        }
        ExpectNoThreadLeft(threadsBefore);
    }

    // One stray byte on the line just ahead of an echo (a byte the bridge
    // still held after the purge, or noise): before the poll's and the
    // identification's echo, before each handshake step's, and before a
    // packet's at the start and in the middle of the transfer. The stray byte
    // is the most misleading one there is: the answer the command waits for,
    // the acknowledgement, or the first byte of the packet itself. The device
    // is still identified as what it is, and the write completes byte for byte.
    void strayByteBeforeAnEcho_data() {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("command"); // -1: a packet
        QTest::addColumn<int>("packet");  // which packet, for a packet
        QTest::addColumn<int>("stray");   // -1: the packet's own first byte

        for (Protocol protocol : {Protocol::ProgramCard, Protocol::EscRecords, Protocol::EscBlocks}) {
            const char* name = ProtocolName(protocol);
            const bool card = protocol == Protocol::ProgramCard;
            const int middle = MakeFirmware(protocol).packets / 2;
            if (card) {
                QTest::addRow("%s: before the poll 0xD4", name) << int(protocol) << 0xD4 << 0 << 0xD6;
                QTest::addRow("%s: before the identification 0xD7", name) << int(protocol) << 0xD7 << 0 << 0x50;
                QTest::addRow("%s: before 0xD6", name) << int(protocol) << 0xD6 << 0 << 0xD7;
                QTest::addRow("%s: before the second step 0xD7", name) << int(protocol) << 0xD7 << 1 << 0xD8;
            } else {
                QTest::addRow("%s: before the poll 0xD5", name) << int(protocol) << 0xD5 << 0 << 0x26;
                QTest::addRow("%s: before the identification 0xD7", name) << int(protocol) << 0xD7 << 0 << 0x01;
                QTest::addRow("%s: before 0xD6", name) << int(protocol) << 0xD6 << 0 << 0xD7;
                QTest::addRow("%s: before 0x39", name) << int(protocol) << 0x39 << 0 << 0x61;
                QTest::addRow("%s: before the erase 0x31", name) << int(protocol) << 0x31 << 0 << 0x01;
            }
            QTest::addRow("%s: before the first packet", name) << int(protocol) << -1 << 0 << (card ? 0x11 : 0x01);
            QTest::addRow("%s: before a middle packet", name) << int(protocol) << -1 << middle << -1;
        }
    }
    void strayByteBeforeAnEcho() {
        QFETCH(int, protocol);
        QFETCH(int, command);
        QFETCH(int, packet);
        QFETCH(int, stray);
        FaultRig rig(static_cast<Protocol>(protocol));
        QVERIFY(rig.catalogueReady && rig.fileReady);
        const bool card = rig.protocol == Protocol::ProgramCard;
        // The poll and the identification come before the update; the card's
        // second step shares its byte with the identification, so it is
        // armed (packet 1) once the device has been identified.
        const bool beforeIdentification = command == 0xD4 || command == 0xD5 || (command == 0xD7 && packet == 0);
        const auto arm = [&] {
            if (command >= 0) {
                rig.device.SetStrayBeforeEcho(std::uint8_t(command), std::uint8_t(stray));
                return;
            }
            std::uint8_t byte = std::uint8_t(stray);
            if (stray < 0) {
                // A card record starts with its length's high byte, a colon
                // record with ':', a block with its first data byte.
                byte = card ? 0x00
                            : rig.protocol == Protocol::EscRecords
                                ? std::uint8_t(':')
                                : std::uint8_t(rig.firmware.content[qsizetype(packet) * 24]);
            }
            rig.device.SetPacketFault(packet, {PacketFault::What::StrayByte, 1, byte});
        };
        if (beforeIdentification) {
            arm();
        }
        StartAndIdentify(rig);
        if (QTest::currentTestFailed()) {
            return;
        }
        const Identification found = rig.logic->State().ReadIdentification();
        QCOMPARE(found.hardwareModel, card ? QStringLiteral("Card Pro") : QStringLiteral("Zeta 120"));
        QCOMPARE(found.firmwareName, card ? QStringLiteral("Card FW 1") : QStringLiteral("Zeta FW 2.0"));
        if (!beforeIdentification) {
            arm();
        }
        rig.view->ClearCalls();

        rig.logic->OnCommand(rig.SaveButton());
        QTRY_VERIFY_WITH_TIMEOUT(!rig.logic->UpdateRunning(), 30000);

        QCOMPARE(rig.device.StrayBytesSent(), 1);
        const auto boxes = rig.view->Boxes();
        QVERIFY2(boxes.empty(), qPrintable(boxes.empty() ? QString() : boxes[0].text));
        QVERIFY(ShowedCompletion(rig.StatusTexts(), rig.CompletionText()));
        QCOMPARE(rig.device.Flash(), rig.firmware.flash);
        QCOMPARE(rig.device.AcceptedPackets().size(), std::size_t(rig.firmware.packets));
        // Nothing was sent twice: the stray byte cost no attempt.
        QCOMPARE(rig.device.ReceivedPacketAttempts().size(), std::size_t(rig.firmware.packets));
    }

    // A catalogue that is missing, not a file, or present but unreadable. A
    // missing or unopenable one ends the start-up with one "Error" box and
    // nothing started; one that opens but cannot be read gives a window with
    // what could be read and no box. Whatever was read, nothing is written to
    // a device that was not chosen, nothing to the catalogue, no thread is
    // left, and with the catalogue repaired the program writes the device.
    void badCatalogue_data() {
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<QString>("startUpBox");
        QTest::addColumn<bool>("unreadable"); // nothing at all can be read

        QTest::newRow("missing") << Damage::Missing
                                 << "The database is lost, please reinstall the program!" << true;
        QTest::newRow("a folder in its place") << Damage::FolderInItsPlace << "Failed to open the database!" << true;
        QTest::newRow("empty file") << Damage::EmptyFile << QString() << true;
        QTest::newRow("truncated to its first page") << Damage::TruncatedToFirstPage << QString() << true;
        QTest::newRow("truncated to half") << Damage::TruncatedToHalf << QString() << false;
        QTest::newRow("first page damaged") << Damage::FirstPageDamaged << QString() << true;
        QTest::newRow("last page damaged") << Damage::LastPageDamaged << QString() << false;
        QTest::newRow("keyed differently") << Damage::KeyedDifferently << QString() << true;
    }
    void badCatalogue() {
        QFETCH(Damage, damage);
        QFETCH(QString, startUpBox);
        QFETCH(bool, unreadable);
        const int threadsBefore = ThreadCount();
        {
            FaultRig rig(Protocol::EscRecords);
            QVERIFY(rig.catalogueReady && rig.fileReady);
            const QString path = rig.catalogue.CataloguePath();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QByteArray bytes = file.readAll();
            file.close();
            const qsizetype page = 1024;
            QVERIFY(bytes.size() >= 3 * page);
            switch (damage) {
            case Damage::Missing:
                QVERIFY(QFile::remove(path));
                break;
            case Damage::FolderInItsPlace:
                QVERIFY(QFile::remove(path) && QDir().mkdir(path));
                break;
            case Damage::EmptyFile:
                bytes.clear();
                break;
            case Damage::TruncatedToFirstPage:
                bytes.truncate(page);
                break;
            case Damage::TruncatedToHalf:
                bytes.truncate(bytes.size() / 2);
                break;
            case Damage::FirstPageDamaged:
            case Damage::LastPageDamaged: {
                const qsizetype from = damage == Damage::FirstPageDamaged ? 100 : bytes.size() - page + 100;
                for (qsizetype at = from; at < from + 64; ++at) {
                    bytes[at] = char(bytes[at] ^ 0x5A);
                }
                break;
            }
            case Damage::KeyedDifferently:
                QVERIFY(rig.catalogue.Write(CatalogueSql(Protocol::EscRecords), "not the program's key"));
                break;
            }
            if (damage != Damage::Missing && damage != Damage::FolderInItsPlace && damage != Damage::KeyedDifferently) {
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                QCOMPARE(file.write(bytes), bytes.size());
                file.close();
            }
            QByteArray onDisk;
            if (QFile read(path); read.open(QIODevice::ReadOnly)) {
                onDisk = read.readAll();
            }

            const bool started = rig.logic->InitDialog();
            const auto boxes = rig.view->Boxes();
            if (!startUpBox.isEmpty()) {
                QVERIFY(!started);
                QCOMPARE(boxes.size(), std::size_t(1));
                QCOMPARE(boxes[0].text, startUpBox);
                QCOMPARE(boxes[0].caption, QStringLiteral("Error"));
                QCOMPARE(boxes[0].icon, MessageIcon::Error);
                QVERIFY(rig.view->windowTitle.isEmpty());
                QVERIFY(!rig.logic->Monitor().HasThread());
                rig.logic->Teardown();
            } else {
                QVERIFY(started);
                QVERIFY2(boxes.empty(), qPrintable(boxes.empty() ? QString() : boxes[0].text));
                QCOMPARE(rig.view->windowTitle, Title);
                if (unreadable) {
                    QVERIFY(rig.view->ListState(ControlId::EscModelCombo).items.isEmpty());
                    QVERIFY(rig.view->ListState(ControlId::ProgramCardFirmwareCombo).items.isEmpty());
                    QCOMPARE(rig.logic->Session().CatalogueVersion(), QString());
                }
                // The ESC is still found and identified, as far as the
                // catalogue knows it.
                rig.logic->OnCommand(CommandId::DeviceEsc);
                QTRY_VERIFY_WITH_TIMEOUT(rig.Identified(), 15000);
                QTest::qWait(300);
                if (unreadable) {
                    QCOMPARE(rig.view->Text(ControlId::EscStateLabel), QStringLiteral("Unknown Version"));
                }
                rig.logic->OnCommand(ControlId::EscFirmwareSaveButton);
                QTRY_VERIFY_WITH_TIMEOUT(!rig.logic->UpdateRunning(), 20000);
                const auto after = rig.view->Boxes();
                if (unreadable || !after.empty()) {
                    // Nothing to choose: refused before a byte went out.
                    QCOMPARE(after.size(), std::size_t(1));
                    QCOMPARE(after[0].text, Text(UpdateMessages::SelectEscFirmware));
                    QCOMPARE(after[0].icon, MessageIcon::Error);
                    QCOMPARE(rig.device.CommandCount(0xD6), 0);
                    QVERIFY(rig.device.ReceivedPacketAttempts().empty());
                    QVERIFY(!ShowedCompletion(rig.StatusTexts(), rig.CompletionText()));
                } else {
                    // What could be read sufficed: then the device is written in full.
                    QVERIFY(ShowedCompletion(rig.StatusTexts(), rig.CompletionText()));
                    QCOMPARE(rig.device.Flash(), rig.firmware.flash);
                }
                QVERIFY(rig.logic->Monitor().HasThread());
                rig.logic->Teardown();
                QVERIFY(!rig.logic->Monitor().HasThread());
                QVERIFY(!rig.logic->Catalogue().IsOpen());
            }
            if (QFile read(path); read.open(QIODevice::ReadOnly)) {
                QVERIFY2(read.readAll() == onDisk, "the program changed the catalogue");
            } else {
                QVERIFY(onDisk.isEmpty());
            }

            // Repaired: the program starts again and writes the device.
            if (damage == Damage::FolderInItsPlace) {
                QVERIFY(QDir().rmdir(path));
            }
            QVERIFY(rig.catalogue.Write(CatalogueSql(Protocol::EscRecords)));
            rig.PowerCycleDevice();
            rig.StartProgram();
            StartAndIdentify(rig);
            FollowingUpdateSucceeds(rig);
        }
        ExpectNoThreadLeft(threadsBefore);
    }
};

QTEST_MAIN(FaultCampaign)
#include "test_campaign.moc"
