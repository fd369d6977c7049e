#pragma once

#include "device/LinkState.h"
#include "update/FirmwareImage.h"
#include "update/UpdateMessages.h"
#include "update/UpdateResult.h"
#include "update/UpdateView.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class ConnectionMonitor;

// The packets of an image, as the transfer reads them.
std::vector<std::span<const std::uint8_t>> PacketsOf(const FirmwareImage& image);

// One step of an update's handshake: a command byte and its one-byte reply,
// with the reply's time limit and the attempts the step makes.
struct HandshakeStep {
    std::uint8_t command;
    std::uint8_t reply;
    std::chrono::milliseconds replyTimeout;
    int attempts;
    // The step's message when its reply never came right...
    UpdateMessages::Message unanswered;
    // ...and when not even the command's echo came back.
    UpdateMessages::Message echoMissing;
    // From this step on the device's flash may change (the erase, or the
    // start of the Program Card's loader): the front end is told first.
    bool changesFlash = false;
};

// One firmware update from its first check to its end: the steps that the
// three protocols share, and the run's byte counts. Every exchange holds the
// port for itself only; the view is never called while the port is held.
class UpdateRun {
public:
    // Every acknowledged packet's echo and acknowledgement wait at most this
    // long, and a packet is tried this often before the update gives up.
    static constexpr std::chrono::milliseconds PacketEchoTimeout{2000};
    static constexpr std::chrono::milliseconds PacketAckTimeout{2000};
    static constexpr int PacketAttempts = 4;
    // The completion text stays this long before the monitor looks again.
    static constexpr std::chrono::milliseconds CompletionPause{2000};
    // A handshake that fails after its first step is tried again from that
    // step, this often in all: repeating the handshake and even the erase is
    // safe, while a noise byte on one reply would otherwise end the update.
    static constexpr int HandshakeRounds = 3;
    // The image is written at most this often in one update: again from the
    // handshake while the line changed a byte of an echo on the last pass.
    static constexpr int ImagePasses = 3;
    // Before a device that may still be in its loader is asked to start
    // anew, the line stays quiet this long: the same time the device is
    // given after a completed write before it is polled again.
    static constexpr std::chrono::milliseconds RestBeforeStartingAnew = CompletionPause;

    // programFolder is the executable's folder with a trailing separator;
    // the firmware files lie in its "Firmware" folder. firmware is the name
    // the user chose in the device's list (without its extension), empty
    // when nothing is chosen.
    UpdateRun(LinkState& state, ConnectionMonitor& monitor, UpdateView& view, QString programFolder,
              QString firmware, std::chrono::milliseconds completionPause = CompletionPause);

    LinkState& State() { return state; }
    bool IsConnected(DeviceMode mode) const;
    // programFolder + "Firmware/" + the name + the protocol's extension.
    QString FirmwarePath(const QString& name, UpdateProtocol protocol) const;

    // The first steps of every protocol, before anything is sent: connected
    // to the device, a firmware chosen, and its file loaded and checked whole
    // (FirmwareImage). Each refusal is the protocol's own message.
    struct FirstSteps {
        DeviceMode device;
        UpdateProtocol protocol;
        UpdateMessages::Message notConnected;
        UpdateMessages::Message nothingChosen;
    };
    // The image to write, or nothing when the run has been refused.
    std::optional<FirmwareImage> CheckAndLoad(const FirstSteps& steps);

    void StopMonitor();
    void ResumeMonitor();
    void PurgePort();

    // What a protocol writes once its file has passed every check: the
    // handshake, then the packets in order, each answered with the
    // acknowledgement byte.
    struct Transfer {
        std::span<const HandshakeStep> handshake;
        std::vector<std::span<const std::uint8_t>> packets;
        std::uint8_t acknowledgement;
        const char* progressText;
        const char* completionText;
    };
    // Stops the monitor, writes the image and ends the run. A pass on which
    // the line changed a byte of an echo is never reported as a success: the
    // image is written again from the handshake (the erase makes the device
    // take it anew), up to ImagePasses passes; if the device no longer
    // answers the handshake, or every pass was noisy, the run fails with the
    // device half-written.
    void WriteImage(const Transfer& transfer);

    std::uint32_t totalBytes = 0;
    std::uint32_t sentBytes = 0;
    std::uint32_t shownPercent = 0;

    // The ends of a run. Refuse: before the monitor was stopped, an error box
    // and nothing else. Fail: the box, then the monitor resumes. Succeed: the
    // completion text, the pause, then the monitor resumes. Each sets the
    // run's Result.
    void Refuse(const UpdateMessages::Message& message);
    // A refusal because no such device is connected: it does not answer.
    void RefuseNotConnected(const UpdateMessages::Message& message);
    void Fail(const UpdateMessages::Message& message);
    void Succeed(const char* completionText);
    // The front end is ending before the flash was touched: nothing more is
    // sent or shown, and the monitor is left stopped.
    void Abandon();

    // How the run ended; Abandoned until one of the ends above is reached.
    const UpdateResult& Result() const { return result; }

private:
    enum class HandshakeEnd { Done, Failed, Abandoned };
    // The handshake's steps in order, in up to HandshakeRounds rounds; the
    // message of the step that failed last.
    HandshakeEnd RunHandshake(std::span<const HandshakeStep> steps, UpdateMessages::Message& failure);
    // The command byte and its one-byte reply, tried up to attempts times;
    // before each repeated attempt the line falls quiet. Before the flash is
    // touched, no further attempt once the front end is ending. The last
    // attempt's result.
    ExchangeResult CommandStep(const HandshakeStep& step);
    // Tells the view, once per run, that the next step changes the device's
    // flash. False when the front end is ending: the update is then abandoned.
    bool FlashAboutToChange();
    // One data packet by the shared rule; on success counted by ShowProgress.
    // Returns the message to end with, or nothing when acknowledged.
    std::optional<UpdateMessages::Message> SendPacket(std::span<const std::uint8_t> packet,
                                                      std::uint8_t acknowledgement, const char* progressText);
    bool Abandoned();
    void ShowProgress(std::uint32_t size, const char* progressText);
    void Show(const UpdateMessages::Message& message);

    LinkState& state;
    ConnectionMonitor& monitor;
    UpdateView& view;
    const QString programFolder;
    const QString firmware;
    std::chrono::milliseconds completionPause;
    bool flashTouched = false;
    // The digest of the firmware file loaded, once loaded: every result
    // carries it.
    QString loadedSha256;
    // Every echo of the current pass came back as sent.
    bool passClean = true;
    UpdateResult result;
};
