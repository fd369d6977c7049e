#include "device/LinkState.h"

#include "link/LinkDiscovery.h"

#include <algorithm>

Identification LinkState::ReadIdentification() const {
    std::lock_guard lock(identificationLock);
    return identification;
}

void LinkState::WriteIdentification(const Identification& results) {
    std::lock_guard lock(identificationLock);
    identification = results;
}

std::unique_lock<std::mutex> LinkState::LockForExchange() {
    std::unique_lock lock(portLock);
    closeDone.wait(lock, [this] { return closesWaiting == 0; });
    return lock;
}

void LinkState::CloseFirst(const std::function<void()>& close) {
    ++closesWaiting;
    {
        std::lock_guard lock(portLock);
        close();
        --closesWaiting;
    }
    closeDone.notify_all();
}

Exchange LinkState::ExchangeCommand(std::uint8_t command, std::uint8_t replyLength,
                                    std::chrono::milliseconds replyTimeout) {
    const auto lock = LockForExchange();
    Exchange exchange;
    if (!serialPort.SendCommand(command)) {
        exchange.result = ExchangeResult::LinkFailed;
    } else if (!serialPort.Read(serialPort.rxBuffer.data(), replyLength, replyTimeout)) {
        exchange.result = ExchangeResult::NoReply;
    } else {
        exchange.result = ExchangeResult::Replied;
    }
    std::copy_n(serialPort.rxBuffer.begin(), exchange.reply.size(), exchange.reply.begin());
    return exchange;
}

ExchangeResult LinkState::CommandWithReply(std::uint8_t command, std::uint8_t reply,
                                           std::chrono::milliseconds replyTimeout) {
    const auto lock = LockForExchange();
    if (!serialPort.Purge() || !serialPort.Write(&command, 1)) {
        return ExchangeResult::LinkFailed;
    }
    const std::uint8_t sent[] = {command};
    const CSerialPort::AnswerResult answer =
        serialPort.ReadAnswer(sent, reply, CSerialPort::EchoTimeout, replyTimeout);
    switch (answer.outcome) {
    case CSerialPort::AnswerResult::Outcome::EchoMissing:
        return ExchangeResult::LinkFailed;
    case CSerialPort::AnswerResult::Outcome::NotAnswered:
        return ExchangeResult::NoReply;
    case CSerialPort::AnswerResult::Outcome::Answered:
        break;
    }
    serialPort.rxBuffer[0] = reply;
    return ExchangeResult::Replied;
}

void LinkState::AwaitQuietLine(std::optional<std::chrono::milliseconds> quiet) {
    const auto lock = LockForExchange();
    const std::chrono::milliseconds wanted = quiet.value_or(QuietBeforeRepeat);
    serialPort.AwaitQuiet(wanted, std::max(QuietWaitLimit, 2 * wanted));
}

PacketDelivery LinkState::SendPacket(std::span<const std::uint8_t> packet, const PacketRule& rule) {
    PacketDelivery delivery;
    if (packet.empty() || packet.size() > CSerialPort::MaxTransfer) {
        return delivery;
    }
    for (int attempt = 0; attempt < rule.attempts; ++attempt) {
        const auto lock = LockForExchange();
        if (attempt > 0) {
            serialPort.AwaitQuiet(QuietBeforeRepeat, QuietWaitLimit);
        }
        if (!serialPort.Write(packet.data(), packet.size())) {
            delivery.result = PacketResult::TransferError;
            return delivery;
        }
        const CSerialPort::AnswerResult answer =
            serialPort.ReadAnswer(packet, rule.acknowledgement, rule.echoTimeout, rule.ackTimeout);
        if (answer.outcome == CSerialPort::AnswerResult::Outcome::EchoMissing) {
            delivery.result = PacketResult::TransferError;
            return delivery;
        }
        // A changed echo with no acknowledgement is sent again like any
        // refused packet, but the device may have taken the first one after
        // all (its acknowledgement changed too), so the pass stays unclean.
        delivery.lineClean = delivery.lineClean && answer.echoExact;
        if (answer.outcome == CSerialPort::AnswerResult::Outcome::Answered) {
            delivery.result = PacketResult::Acknowledged;
            return delivery;
        }
    }
    delivery.result = PacketResult::NoAck;
    return delivery;
}

bool LinkState::Purge() {
    const auto lock = LockForExchange();
    return serialPort.Purge();
}

bool LinkState::DiscoverLink(PortSource& source) {
    return DiscoverLinkFrom(source, LinkDiscovery::SearchStart{}).has_value();
}

std::optional<QString> LinkState::DiscoverLinkFrom(PortSource& source, const LinkDiscovery::SearchStart& start,
                                                   NoEchoPorts* noEcho) {
    std::lock_guard lock(portLock);
    if (connectionState != ConnectionState::NoLink) {
        return std::nullopt;
    }
    LinkDiscovery::PassedOver passed;
    std::optional<QString> opened = LinkDiscovery::DiscoverLinkFrom(serialPort, source, start, noEcho, &passed);
    if (!opened) {
        const bool anyCable = std::any_of(serialPort.portList.begin(), serialPort.portList.end(),
                                          [&source](const SSerInfo& entry) { return source.IsCable(entry); });
        if (!passed.heldElsewhere.isEmpty()) {
            // Said as a port that would not open for it: the user can close
            // the other program.
            discoveryError = LinkError::Of(LinkErrorKind::InUse);
            discoveryFailedPort = passed.heldElsewhere;
            return std::nullopt;
        }
        discoveryError = anyCable ? serialPort.LastError() : LinkError::Of(LinkErrorKind::NotFound);
        discoveryFailedPort = anyCable ? serialPort.LastOpenName() : QString();
        return std::nullopt;
    }
    discoveryError = {};
    discoveryFailedPort.clear();
    connectionState = ConnectionState::Link;
    return opened;
}

QString LinkState::LastFailedPort() {
    std::lock_guard lock(portLock);
    return discoveryFailedPort;
}

LinkError LinkState::LastLinkError() {
    std::lock_guard lock(portLock);
    return serialPort.IsOpen() ? serialPort.LastError() : discoveryError;
}

void LinkState::ResetLink(std::optional<DeviceMode> newMode, std::optional<int> newFixMode) {
    CloseFirst([&] {
        serialPort.Close();
        connectionState = ConnectionState::NoLink;
        if (newMode) {
            deviceMode = *newMode;
        }
        if (newFixMode) {
            fixMode = *newFixMode;
        }
    });
}

void LinkState::ClosePort() {
    CloseFirst([this] { serialPort.Close(); });
}

std::vector<SSerInfo> LinkState::PortList() {
    std::lock_guard lock(portLock);
    return serialPort.portList;
}

bool LinkState::IsPortOpen() {
    std::lock_guard lock(portLock);
    return serialPort.IsOpen();
}
