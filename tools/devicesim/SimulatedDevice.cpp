#include "tools/devicesim/SimulatedDevice.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <utility>

namespace devicesim {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A loader that hears nothing for this long drops a half-received packet;
// if it was not waiting for a repeated packet, the transfer is over and the
// device starts the firmware it holds.
constexpr auto LoaderQuietLimit = 500ms;

constexpr std::uint8_t EscAcknowledgement = 0x01;
constexpr std::uint8_t CardAcknowledgement = 0x11;
constexpr std::uint8_t Refusal = 0x00;
constexpr std::size_t BlockBytes = 24;
// A garbled byte lands here in a packet: past every length field.
constexpr std::size_t NoisePosition = 2;
constexpr int MaxPacketAttempts = 4;

Reply Answer(std::vector<std::uint8_t> bytes, std::chrono::microseconds delay = 0us) {
    return Reply{std::move(bytes), delay};
}

} // namespace

struct SimulatedDevice::State {
    enum class Phase { Application, Entered, Prepared, Loading };

    explicit State(Kind kind) : kind(kind) { RestoreDefaults(); }

    // Every received byte passes here in arrival order.
    std::optional<Reply> Receive(std::uint8_t byte) {
        std::unique_lock lock(mutex);
        const auto now = Clock::now();
        const auto quiet = now - lastByte;
        lastByte = now;
        if (phase == Phase::Loading && quiet > LoaderQuietLimit) {
            partial.clear();
            attemptEcho = Reply::Echo::Same;
            if (!repeatExpected) {
                Boot();
            }
        }
        if (phase == Phase::Loading) {
            auto reply = LoaderByte(byte);
            lock.unlock();
            attemptsGrew.notify_all();
            return reply;
        }
        ++commandCounts[byte];
        std::optional<Reply> reply = CommandByte(byte);
        if (strayBeforeEcho[byte] || strayBeforeReply[byte] || echoOnReturn[byte]) {
            if (!reply) {
                reply = Reply{}; // the echo alone, as without an answer
            }
        }
        if (strayBeforeEcho[byte]) {
            reply->strayBefore = {*strayBeforeEcho[byte]};
            strayBeforeEcho[byte].reset();
            ++straysSent;
        }
        if (strayBeforeReply[byte]) {
            reply->strayAfterEcho = {*strayBeforeReply[byte]};
            strayBeforeReply[byte].reset();
            ++straysSent;
        }
        if (echoOnReturn[byte]) {
            reply->echo = Reply::Echo::Replaced;
            reply->echoByte = *echoOnReturn[byte];
            echoOnReturn[byte].reset();
            ++straysSent;
        }
        return reply;
    }

    std::optional<Reply> CommandByte(std::uint8_t byte) {
        switch (phase) {
        case Phase::Application:
            if (byte == 0xD6 && answers[0xD6] && answers[0xD6]->bytes == std::vector<std::uint8_t>{0xD7}) {
                phase = Phase::Entered;
            }
            return answers[byte];
        case Phase::Entered:
            if (byte == 0xD6) {
                return answers[0xD6];
            }
            if (kind == Kind::Esc && byte == 0x39) {
                phase = Answers(0x39, 0x61) ? Phase::Prepared : Phase::Application;
                return loaderAnswers[0x39];
            }
            if (kind == Kind::ProgramCard && byte == 0xD7) {
                if (Answers(0xD7, 0xD8)) {
                    StartLoading();
                    // The loader waits for the first packet from its answer on.
                    lastByte += std::chrono::duration_cast<Clock::duration>(loaderAnswers[0xD7]->delay);
                } else {
                    phase = Phase::Application;
                }
                return loaderAnswers[0xD7];
            }
            break;
        case Phase::Prepared:
            if (byte == 0x31) {
                // The flash is wiped whatever the answer says.
                StartLoading();
                SetSoftwareVersion({0xFF, 0xFF, 0xFF, 0xFF});
                auto reply = loaderAnswers[0x31];
                if (reply) {
                    reply->delay += eraseTime;
                }
                // The loader waits for the first packet from the end of the erase.
                lastByte += std::chrono::duration_cast<Clock::duration>(reply ? reply->delay : eraseTime);
                return reply;
            }
            break;
        case Phase::Loading:
            break;
        }
        phase = Phase::Application;
        return CommandByte(byte);
    }

    bool Answers(std::uint8_t command, std::uint8_t expected) const {
        return loaderAnswers[command] && loaderAnswers[command]->bytes == std::vector<std::uint8_t>{expected};
    }

    void StartLoading() {
        phase = Phase::Loading;
        flash.clear();
        partial.clear();
        accepted.clear();
        transfers.emplace_back();
        repeatExpected = false;
        refusedInARow = 0;
        silent = false;
        erased = true;
    }

    std::optional<Reply> LoaderByte(std::uint8_t byte) {
        std::vector<std::uint8_t> stray;
        if (partial.empty()) {
            attemptEcho = Reply::Echo::Same;
            attemptNoise = false;
            if (auto fault = ActiveFault()) {
                attemptEcho = fault->what == PacketFault::What::NoEcho ? Reply::Echo::Lost : Reply::Echo::Same;
                attemptNoise = fault->what == PacketFault::What::Noise;
                if (fault->what == PacketFault::What::Silence) {
                    silent = true;
                    --faults[static_cast<int>(accepted.size())].times;
                }
                if (fault->what == PacketFault::What::StrayByte) {
                    stray = {fault->stray};
                    ++straysSent;
                    --faults[static_cast<int>(accepted.size())].times;
                }
            }
        }
        Reply reply;
        reply.echo = attemptEcho;
        reply.echoDelay = packetEchoDelay;
        reply.strayBefore = std::move(stray);
        if (attemptNoise && partial.size() == NoisePosition) {
            byte ^= 0x55;
            reply.echo = Reply::Echo::Replaced;
            reply.echoByte = byte;
        }
        partial.push_back(byte);
        const std::optional<PacketFault> fault = ActiveFault();
        const bool changeEcho = fault && fault->what == PacketFault::What::EchoChanged &&
                                (partial.size() == NoisePosition + 1 || PacketComplete());
        if (changeEcho) {
            // On its way back only: the device keeps the byte it got.
            reply.echo = Reply::Echo::Replaced;
            reply.echoByte = byte ^ 0x55;
            --faults[static_cast<int>(accepted.size())].times;
            ++straysSent;
        }
        if (!PacketComplete()) {
            return reply;
        }
        attempts.push_back(partial);
        if (silent) {
            partial.clear();
            return reply;
        }
        // The device answers once the packet is written; it waits for the
        // next one from then.
        reply.delay = packetWriteTime;
        lastByte += std::chrono::duration_cast<Clock::duration>(packetEchoDelay + packetWriteTime);
        if (auto active = ActiveFault(); active && active->what == PacketFault::What::StrayBeforeAck) {
            reply.strayAfterEcho = {active->stray};
            --faults[static_cast<int>(accepted.size())].times;
            ++straysSent;
        }
        if (auto fault = ActiveFault(); fault && Refuses(fault->what)) {
            --faults[static_cast<int>(accepted.size())].times;
            if (fault->what == PacketFault::What::WrongAck || fault->what == PacketFault::What::Noise) {
                reply.bytes = {Refusal};
            }
            // The program sends a packet at most four times, and never again
            // after its echo went missing.
            ++refusedInARow;
            repeatExpected = fault->what != PacketFault::What::NoEcho && refusedInARow < MaxPacketAttempts;
        } else {
            refusedInARow = 0;
            accepted.push_back(partial);
            if (!transfers.empty()) {
                transfers.back().push_back(partial);
            }
            WriteFlash(partial);
            reply.bytes = {kind == Kind::Esc ? EscAcknowledgement : CardAcknowledgement};
            repeatExpected = false;
        }
        partial.clear();
        return reply;
    }

    // The faults of the device itself, after which it does not take the packet.
    static bool Refuses(PacketFault::What what) {
        switch (what) {
        case PacketFault::What::WrongAck:
        case PacketFault::What::NoAck:
        case PacketFault::What::NoEcho:
        case PacketFault::What::Noise:
        case PacketFault::What::Silence:
            return true;
        case PacketFault::What::StrayByte:
        case PacketFault::What::EchoChanged:
        case PacketFault::What::StrayBeforeAck:
            break;
        }
        return false;
    }

    std::optional<PacketFault> ActiveFault() const {
        const auto found = faults.find(static_cast<int>(accepted.size()));
        if (found == faults.end() || found->second.times <= 0) {
            return std::nullopt;
        }
        return found->second;
    }

    bool PacketComplete() const {
        if (kind == Kind::ProgramCard) {
            return partial.size() >= 2 && partial.size() == 2 + (std::size_t{partial[0]} << 8 | partial[1]);
        }
        if (escLoader == EscLoader::Blocks) {
            return partial.size() == BlockBytes;
        }
        // ":" count address(2) type data checksum
        return partial.size() >= 2 && partial.size() == std::size_t{partial[1]} + 6;
    }

    void WriteFlash(const std::vector<std::uint8_t>& packet) {
        if (kind == Kind::ProgramCard) {
            flash.insert(flash.end(), packet.begin() + 2, packet.end());
        } else if (escLoader == EscLoader::Blocks) {
            flash.insert(flash.end(), packet.begin(), packet.end());
        } else if (packet[4] == 0x00) {
            flash.insert(flash.end(), packet.begin() + 5, packet.end() - 1); // data records only
        }
    }

    // Starts the firmware in the flash: its version is the one it names.
    void Boot() {
        phase = Phase::Application;
        const auto marker = std::search(flash.begin(), flash.end(), VersionMarker.begin(), VersionMarker.end());
        if (erased && marker != flash.end() && flash.end() - marker >= 8) {
            SetSoftwareVersion({marker[4], marker[5], marker[6], marker[7]});
        }
        erased = false;
    }

    void SetSoftwareVersion(const std::array<std::uint8_t, 4>& version) {
        // The Program Card's software version starts in reply byte 2.
        const std::size_t first = kind == Kind::Esc ? 0 : 2;
        std::copy(version.begin(), version.end(), identification.begin() + static_cast<std::ptrdiff_t>(first));
        const auto delay = answers[0xD7] ? answers[0xD7]->delay : 0us;
        answers[0xD7] = Answer({identification.begin(), identification.end()}, delay);
    }

    void RestoreDefaults() {
        answers = {};
        loaderAnswers = {};
        commandCounts = {};
        faults.clear();
        attempts.clear();
        accepted.clear();
        flash.clear();
        partial.clear();
        phase = Phase::Application;
        eraseTime = 0us;
        packetEchoDelay = packetWriteTime = 0us;
        strayBeforeEcho = {};
        strayBeforeReply = {};
        echoOnReturn = {};
        straysSent = 0;
        transfers.clear();
        erased = repeatExpected = silent = false;
        escLoader = EscLoader::Records;
        if (kind == Kind::Esc) {
            identification = DefaultEscIdentification;
            answers[0xD5] = Answer({0x26});
            loaderAnswers[0x39] = Answer({0x61});
            loaderAnswers[0x31] = Answer({0x01});
        } else {
            identification = DefaultProgramCardIdentification;
            answers[0xD4] = Answer({0xD6, 0x41});
            loaderAnswers[0xD7] = Answer({0xD8});
        }
        answers[0xD6] = Answer({0xD7});
        answers[0xD7] = Answer({identification.begin(), identification.end()});
    }

    const Kind kind;
    mutable std::mutex mutex;
    mutable std::condition_variable attemptsGrew;
    Identification identification{};
    std::array<std::optional<Reply>, 256> answers;
    std::array<std::optional<Reply>, 256> loaderAnswers;
    std::array<int, 256> commandCounts{};
    EscLoader escLoader = EscLoader::Records;
    std::chrono::microseconds eraseTime{0};
    std::chrono::microseconds packetEchoDelay{0};
    std::chrono::microseconds packetWriteTime{0};
    std::array<std::optional<std::uint8_t>, 256> strayBeforeEcho{};
    std::array<std::optional<std::uint8_t>, 256> strayBeforeReply{};
    std::array<std::optional<std::uint8_t>, 256> echoOnReturn{};
    int straysSent = 0;
    std::map<int, PacketFault> faults;

    Phase phase = Phase::Application;
    Clock::time_point lastByte{};
    std::vector<std::uint8_t> partial;
    Reply::Echo attemptEcho = Reply::Echo::Same;
    bool attemptNoise = false;
    bool repeatExpected = false;
    int refusedInARow = 0;
    bool silent = false;
    bool erased = false;
    std::vector<std::vector<std::uint8_t>> attempts;
    std::vector<std::vector<std::uint8_t>> accepted;
    std::vector<std::vector<std::vector<std::uint8_t>>> transfers;
    std::vector<std::uint8_t> flash;
};

SimulatedDevice::SimulatedDevice(Kind kind) : kind(kind), state(std::make_shared<State>(kind)) {}

Responder SimulatedDevice::MakeResponder() const {
    return [state = state](std::uint8_t received) { return state->Receive(received); };
}

std::optional<Reply> SimulatedDevice::Receive(std::uint8_t byte) { return state->Receive(byte); }

void SimulatedDevice::SetIdentification(const Identification& bytes) {
    std::lock_guard lock(state->mutex);
    state->identification = bytes;
    const auto delay = state->answers[0xD7] ? state->answers[0xD7]->delay : std::chrono::microseconds(0);
    state->answers[0xD7] = Reply{{bytes.begin(), bytes.end()}, delay};
}

SimulatedDevice::Identification SimulatedDevice::CurrentIdentification() const {
    std::lock_guard lock(state->mutex);
    return state->identification;
}

void SimulatedDevice::SetAnswer(std::uint8_t command, std::optional<Reply> reply) {
    std::lock_guard lock(state->mutex);
    state->answers[command] = std::move(reply);
}

void SimulatedDevice::SetHandshakeAnswer(std::uint8_t command, std::optional<Reply> reply) {
    std::lock_guard lock(state->mutex);
    state->loaderAnswers[command] = std::move(reply);
}

void SimulatedDevice::SetEscLoader(EscLoader loader) {
    std::lock_guard lock(state->mutex);
    state->escLoader = loader;
}

void SimulatedDevice::SetEraseTime(std::chrono::microseconds time) {
    std::lock_guard lock(state->mutex);
    state->eraseTime = time;
}

void SimulatedDevice::SetPacketTiming(std::chrono::microseconds echoDelay, std::chrono::microseconds writeTime) {
    std::lock_guard lock(state->mutex);
    state->packetEchoDelay = echoDelay;
    state->packetWriteTime = writeTime;
}

void SimulatedDevice::SetStrayBeforeEcho(std::uint8_t command, std::uint8_t stray) {
    std::lock_guard lock(state->mutex);
    state->strayBeforeEcho[command] = stray;
}

void SimulatedDevice::SetStrayBeforeReply(std::uint8_t command, std::uint8_t stray) {
    std::lock_guard lock(state->mutex);
    state->strayBeforeReply[command] = stray;
}

void SimulatedDevice::SetEchoChangedOnReturn(std::uint8_t command, std::uint8_t echoed) {
    std::lock_guard lock(state->mutex);
    state->echoOnReturn[command] = echoed;
}

void SimulatedDevice::SetPacketFault(int packetIndex, PacketFault fault) {
    std::lock_guard lock(state->mutex);
    state->faults[packetIndex] = fault;
}

void SimulatedDevice::Reset() {
    std::lock_guard lock(state->mutex);
    state->RestoreDefaults();
}

int SimulatedDevice::CommandCount(std::uint8_t command) const {
    std::lock_guard lock(state->mutex);
    return state->commandCounts[command];
}

int SimulatedDevice::StrayBytesSent() const {
    std::lock_guard lock(state->mutex);
    return state->straysSent;
}

std::vector<std::vector<std::uint8_t>> SimulatedDevice::AcceptedPackets() const {
    std::lock_guard lock(state->mutex);
    return state->accepted;
}

std::vector<std::vector<std::vector<std::uint8_t>>> SimulatedDevice::AcceptedPacketsByTransfer() const {
    std::lock_guard lock(state->mutex);
    return state->transfers;
}

std::vector<std::uint8_t> SimulatedDevice::Flash() const {
    std::lock_guard lock(state->mutex);
    return state->flash;
}

std::vector<std::vector<std::uint8_t>> SimulatedDevice::ReceivedPacketAttempts() const {
    std::lock_guard lock(state->mutex);
    return state->attempts;
}

bool SimulatedDevice::WaitForPacketAttempts(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(state->mutex);
    return state->attemptsGrew.wait_for(lock, limit, [&] { return state->attempts.size() >= count; });
}

bool SimulatedDevice::InLoader() const {
    std::lock_guard lock(state->mutex);
    return state->phase != State::Phase::Application;
}

Responder MakeSharedLineResponder(SimulatedDevice& programCard, SimulatedDevice& esc) {
    using Clock = std::chrono::steady_clock;
    // The byte 0xD6 is both the ESC's Fix Mode poll and the first step of
    // the card's update. The update follows the card's last poll or query
    // within one monitor pause; a Fix Mode poll after the card only comes
    // once the monitor has found the link again, two pauses later at least.
    constexpr auto updateFollowsWithin = std::chrono::milliseconds(300);
    struct Line {
        Line(SimulatedDevice card, SimulatedDevice esc) : card(std::move(card)), esc(std::move(esc)) {}
        SimulatedDevice card;
        SimulatedDevice esc;
        std::mutex mutex;
        bool cardAddressed = false;
        std::uint8_t previous = 0;
        Clock::time_point previousAt{};
    };
    auto line = std::make_shared<Line>(programCard, esc);
    return [line, updateFollowsWithin](std::uint8_t byte) {
        std::lock_guard lock(line->mutex);
        const Clock::time_point now = Clock::now();
        const bool cardBusy = line->card.InLoader();
        const bool escBusy = line->esc.InLoader();
        if (byte == 0xD4 && !escBusy) {
            line->cardAddressed = true;
        } else if (byte == 0xD5 && !cardBusy) {
            line->cardAddressed = false;
        } else if (byte == 0xD6 && line->cardAddressed && !cardBusy) {
            const bool afterCardExchange = line->previous == 0xD4 || line->previous == 0xD7;
            if (!afterCardExchange || now - line->previousAt > updateFollowsWithin) {
                line->cardAddressed = false;
            }
        }
        line->previous = byte;
        line->previousAt = now;
        return line->cardAddressed ? line->card.Receive(byte) : line->esc.Receive(byte);
    };
}

} // namespace devicesim
