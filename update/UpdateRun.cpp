#include "update/UpdateRun.h"

#include "device/ConnectionMonitor.h"

#include <thread>

std::vector<std::span<const std::uint8_t>> PacketsOf(const FirmwareImage& image) {
    return {image.Packets().begin(), image.Packets().end()};
}

UpdateRun::UpdateRun(LinkState& state, ConnectionMonitor& monitor, UpdateView& view, QString programFolder,
                     QString firmware, std::chrono::milliseconds completionPause)
    : state(state), monitor(monitor), view(view), programFolder(std::move(programFolder)),
      firmware(std::move(firmware)), completionPause(completionPause) {}

bool UpdateRun::IsConnected(DeviceMode mode) const {
    return state.deviceMode == mode && state.connectionState == ConnectionState::Device;
}

QString UpdateRun::FirmwarePath(const QString& name, UpdateProtocol protocol) const {
    return programFolder + QStringLiteral("Firmware/") + name + FirmwareExtension(protocol);
}

std::optional<FirmwareImage> UpdateRun::CheckAndLoad(const FirstSteps& steps) {
    // 1. Connected to the device.
    if (!IsConnected(steps.device)) {
        RefuseNotConnected(steps.notConnected);
        return std::nullopt;
    }
    // 2. A firmware chosen.
    if (firmware.isEmpty()) {
        Refuse(steps.nothingChosen);
        return std::nullopt;
    }
    // 3 and on. The file present, read, decoded and checked whole.
    FirmwareImage image = FirmwareImage::Load(FirmwarePath(firmware, steps.protocol), steps.protocol);
    if (!image.Accepted()) {
        Refuse(*image.Refusal());
        return std::nullopt;
    }
    totalBytes = image.TotalBytes();
    loadedSha256 = image.Sha256();
    return image;
}

void UpdateRun::StopMonitor() { monitor.Stop(); }

void UpdateRun::ResumeMonitor() {
    if (!monitor.Resume()) {
        // The run's own outcome stands; only this cable's watch is lost.
        Show(UpdateMessages::MonitorNotResumed);
    }
}

bool UpdateRun::FlashAboutToChange() {
    if (flashTouched) {
        return true; // a later pass: the front end knows already
    }
    if (!view.FlashAboutToChange()) {
        return false;
    }
    flashTouched = true;
    return true;
}

bool UpdateRun::Abandoned() { return !flashTouched && view.StopRequested(); }

void UpdateRun::PurgePort() { state.Purge(); }

ExchangeResult UpdateRun::CommandStep(const HandshakeStep& step) {
    ExchangeResult last = ExchangeResult::NoReply;
    for (int attempt = 0; attempt < step.attempts; ++attempt) {
        if (Abandoned()) {
            return last;
        }
        if (attempt > 0) {
            state.AwaitQuietLine(); // a late answer to the last attempt is no answer to this one
        }
        last = state.CommandWithReply(step.command, step.reply, step.replyTimeout);
        if (last == ExchangeResult::Replied) {
            break;
        }
    }
    return last;
}

UpdateRun::HandshakeEnd UpdateRun::RunHandshake(std::span<const HandshakeStep> steps,
                                                UpdateMessages::Message& failure) {
    for (int round = 1;; ++round) {
        std::size_t failedStep = steps.size();
        for (std::size_t index = 0; index < steps.size(); ++index) {
            const HandshakeStep& step = steps[index];
            if (step.changesFlash && !FlashAboutToChange()) {
                return HandshakeEnd::Abandoned;
            }
            const ExchangeResult result = CommandStep(step);
            if (result != ExchangeResult::Replied) {
                failure = result == ExchangeResult::LinkFailed ? step.echoMissing : step.unanswered;
                failedStep = index;
                break;
            }
        }
        if (failedStep == steps.size()) {
            return HandshakeEnd::Done;
        }
        if (Abandoned()) {
            return HandshakeEnd::Abandoned;
        }
        // A device that leaves the first step unanswered through all its
        // attempts is not there; one that answered it and then missed a
        // later step is asked again from the start.
        if (failedStep == 0 || round == HandshakeRounds) {
            return HandshakeEnd::Failed;
        }
        // Once the flash may have changed, the device may be in its loader
        // and take the next command for packet data: it is left alone long
        // enough to give up waiting and start again.
        state.AwaitQuietLine(flashTouched ? std::optional(RestBeforeStartingAnew) : std::nullopt);
    }
}

void UpdateRun::WriteImage(const Transfer& transfer) {
    StopMonitor();
    PurgePort();
    for (int pass = 1;; ++pass) {
        if (pass > 1) {
            view.SetStatusText(UpdateMessages::Text(UpdateMessages::WritingAgain));
            state.AwaitQuietLine(RestBeforeStartingAnew);
            sentBytes = 0;
            shownPercent = 0;
        }
        UpdateMessages::Message failure{};
        switch (RunHandshake(transfer.handshake, failure)) {
        case HandshakeEnd::Abandoned:
            return Abandon();
        case HandshakeEnd::Failed:
            // After a noisy pass the device took packets that cannot be
            // trusted: that, not the handshake, is what the user must know.
            return Fail(pass == 1 ? failure : UpdateMessages::NoisyLine);
        case HandshakeEnd::Done:
            break;
        }
        passClean = true;
        for (const std::span<const std::uint8_t> packet : transfer.packets) {
            if (const auto packetFailure = SendPacket(packet, transfer.acknowledgement, transfer.progressText)) {
                return Fail(*packetFailure);
            }
        }
        if (sentBytes != totalBytes) {
            return Fail(UpdateMessages::TransferCountError);
        }
        if (passClean) {
            return Succeed(transfer.completionText);
        }
        if (pass == ImagePasses) {
            return Fail(UpdateMessages::NoisyLine);
        }
    }
}

std::optional<UpdateMessages::Message> UpdateRun::SendPacket(std::span<const std::uint8_t> packet,
                                                             std::uint8_t acknowledgement,
                                                             const char* progressText) {
    const PacketRule rule{acknowledgement, PacketEchoTimeout, PacketAckTimeout, PacketAttempts};
    const PacketDelivery delivery = state.SendPacket(packet, rule);
    passClean = passClean && delivery.lineClean;
    switch (delivery.result) {
    case PacketResult::Acknowledged:
        ShowProgress(static_cast<std::uint32_t>(packet.size()), progressText);
        return std::nullopt;
    case PacketResult::TransferError:
        return UpdateMessages::DataTransferError;
    case PacketResult::NoAck:
        break;
    }
    return UpdateMessages::DataTransferNoAck;
}

void UpdateRun::ShowProgress(std::uint32_t size, const char* progressText) {
    sentBytes += size;
    view.BytesAcknowledged(sentBytes, totalBytes);
    // Rounded down; the product is taken wide so no size can overflow it.
    const auto percent = static_cast<std::uint32_t>(std::uint64_t{sentBytes} * 100 / totalBytes);
    if (percent != shownPercent) {
        shownPercent = percent;
        view.SetStatusText(UpdateMessages::Text(progressText).arg(percent));
    }
}

void UpdateRun::Show(const UpdateMessages::Message& message) {
    view.ShowMessage(UpdateMessages::Text(message), message.kind, message.caption);
}

void UpdateRun::Refuse(const UpdateMessages::Message& message) {
    result = UpdateResult{UpdateOutcome::Refused, message, loadedSha256};
    Show(message);
}

void UpdateRun::RefuseNotConnected(const UpdateMessages::Message& message) {
    result = UpdateResult{UpdateOutcome::NotAnswering, message, loadedSha256};
    Show(message);
}

void UpdateRun::Fail(const UpdateMessages::Message& message) {
    if (Abandoned()) {
        return Abandon();
    }
    result = UpdateResult{flashTouched ? UpdateOutcome::FailedAfterFlash : UpdateOutcome::NotAnswering, message,
                          loadedSha256};
    // The monitor stays stopped while the box is open.
    Show(message);
    ResumeMonitor();
}

void UpdateRun::Abandon() {
    result = UpdateResult{UpdateOutcome::Abandoned, std::nullopt, loadedSha256};
    // The monitor stays stopped: whoever is ending would only stop it again,
    // and in between it would poll the device.
}

void UpdateRun::Succeed(const char* completionText) {
    result = UpdateResult{UpdateOutcome::Completed, std::nullopt, loadedSha256};
    view.ShowCompletion(UpdateMessages::Text(completionText));
    std::this_thread::sleep_for(completionPause);
    ResumeMonitor();
}
