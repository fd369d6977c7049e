// Runs the Windows serial layer under Wine on behalf of a test program on the
// host. The host owns the device simulator and decides what happens on the
// line; this agent only performs the port operations it is told to and
// reports results, times and received bytes, one line per command, over a
// loopback TCP connection (Wine's own output must not go to a pipe).
//
//   serial_agent <tcp port on 127.0.0.1>
//
// Commands (slot is 0 or 1, two ports for the exclusive-open check):
//   open <slot> <name>            -> ok <0|1>
//   close <slot>                  -> ok
//   renew <slot>                  -> ok      (the slot's line destroyed, a new one in its place)
//   isopen <slot>                 -> ok <0|1>
//   purge <slot>                  -> ok <0|1>
//   read <slot> <count> <ms>      -> ok <0|1> <elapsed ms> <cpu ms> <buffer hex>
//   write <slot> <hex>            -> ok <0|1> <elapsed ms>
//   command <slot> <hex byte>     -> ok <0|1> <elapsed ms> <first buffer byte hex>
//   bench <slot> <exchanges> <packet size>   -> ok <0|1> <seconds>
//   error <slot>                  -> ok <LinkErrorKind number> <system code>
//   enumerate                     -> ok <count>
//   quit                          -> ok
// A malformed command answers "error <text>".

#include "link/ComPortDevices.h"
#include "link/SerialLine.h"

#include <winsock2.h>
#include <windows.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// What an untouched buffer byte reads as, so the host sees which bytes landed.
constexpr std::uint8_t Untouched = 0xEE;
// The echo limit of the one-byte command exchange.
constexpr std::chrono::milliseconds EchoTimeout{500};
constexpr std::chrono::milliseconds BenchReplyTimeout{2000};
constexpr std::uint8_t Acknowledgement = 0x01;

std::string Hex(const Bytes& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text.empty() ? "-" : text;
}

bool FromHex(const std::string& text, Bytes& bytes) {
    bytes.clear();
    if (text == "-") {
        return true;
    }
    if (text.size() % 2 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); i += 2) {
        char* end = nullptr;
        const std::string pair = text.substr(i, 2);
        const unsigned long value = std::strtoul(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2) {
            return false;
        }
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return true;
}

long long MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// User and kernel time of this process, in milliseconds: a wait that spins
// shows up here, a wait on an event does not.
long long ProcessCpuMilliseconds() {
    FILETIME created{};
    FILETIME exited{};
    FILETIME kernel{};
    FILETIME user{};
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) {
        return -1;
    }
    const auto ticks = [](const FILETIME& time) {
        return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    return static_cast<long long>((ticks(kernel) + ticks(user)) / 10000ULL);
}

// 24-byte packets, each echoed by the cable and acknowledged by the device
// with one byte, the way a firmware update sends its blocks.
bool Bench(SerialLine& line, int exchanges, std::size_t packetSize) {
    Bytes packet(packetSize);
    std::iota(packet.begin(), packet.end(), std::uint8_t{0});
    Bytes echo(packetSize);
    for (int i = 0; i < exchanges; ++i) {
        packet[0] = static_cast<std::uint8_t>(i);
        std::uint8_t reply = 0;
        if (!line.Write(packet.data(), packet.size()) ||
            !line.Read(echo.data(), echo.size(), BenchReplyTimeout) || echo != packet ||
            !line.Read(&reply, 1, BenchReplyTimeout) || reply != Acknowledgement) {
            return false;
        }
    }
    return true;
}

class Agent {
public:
    Agent() {
        for (std::unique_ptr<SerialLine>& line : lines) {
            line = std::make_unique<SerialLine>();
        }
    }

    // The answer to one command line; sets done on quit.
    std::string Answer(const std::string& commandLine, bool& done) {
        std::istringstream words(commandLine);
        std::string verb;
        words >> verb;
        if (verb == "quit") {
            done = true;
            return "ok";
        }
        if (verb == "enumerate") {
            std::vector<ComPortDevice> devices;
            EnumerateComPortDevices(devices);
            return "ok " + std::to_string(devices.size());
        }
        int slot = -1;
        words >> slot;
        if (slot < 0 || slot >= static_cast<int>(lines.size())) {
            return "error no such slot";
        }
        std::unique_ptr<SerialLine>& held = lines[static_cast<std::size_t>(slot)];
        if (verb == "renew") {
            // As an owner's end would: the destructor closes what is open.
            held = std::make_unique<SerialLine>();
            return "ok";
        }
        SerialLine& line = *held;
        if (verb == "open") {
            std::string name;
            words >> name;
            if (name == "-") {
                name.clear();
            }
            return Flag(line.Open(name));
        }
        if (verb == "close") {
            line.Close();
            return "ok";
        }
        if (verb == "isopen") {
            return Flag(line.IsOpen());
        }
        if (verb == "purge") {
            return Flag(line.Purge());
        }
        if (verb == "read") {
            std::size_t count = 0;
            int timeoutMs = 0;
            if (!(words >> count >> timeoutMs)) {
                return "error read needs a count and a limit";
            }
            Bytes buffer(count, Untouched);
            const long long cpuBefore = ProcessCpuMilliseconds();
            const auto start = Clock::now();
            const bool result = line.Read(buffer.data(), count, std::chrono::milliseconds(timeoutMs));
            const long long elapsed = MillisecondsSince(start);
            const long long cpu = ProcessCpuMilliseconds() - cpuBefore;
            return Flag(result) + " " + std::to_string(elapsed) + " " + std::to_string(cpu) + " " + Hex(buffer);
        }
        if (verb == "write") {
            std::string hex;
            Bytes bytes;
            if (!(words >> hex) || !FromHex(hex, bytes)) {
                return "error write needs hex bytes";
            }
            const auto start = Clock::now();
            const bool result = line.Write(bytes.data(), bytes.size());
            return Flag(result) + " " + std::to_string(MillisecondsSince(start));
        }
        if (verb == "command") {
            // The one-byte command exchange: purge, the byte, its echo.
            std::string hex;
            Bytes command;
            if (!(words >> hex) || !FromHex(hex, command) || command.size() != 1) {
                return "error command needs one hex byte";
            }
            std::uint8_t echo = Untouched;
            const auto start = Clock::now();
            const bool result =
                line.Purge() && line.Write(command.data(), 1) && line.Read(&echo, 1, EchoTimeout);
            return Flag(result) + " " + std::to_string(MillisecondsSince(start)) + " " + Hex({echo});
        }
        if (verb == "error") {
            const LinkError& error = line.LastError();
            return "ok " + std::to_string(static_cast<int>(error.kind)) + " " + std::to_string(error.systemCode);
        }
        if (verb == "bench") {
            int exchanges = 0;
            std::size_t packetSize = 0;
            if (!(words >> exchanges >> packetSize) || packetSize == 0) {
                return "error bench needs exchanges and a packet size";
            }
            const auto start = Clock::now();
            const bool result = Bench(line, exchanges, packetSize);
            const std::chrono::duration<double> seconds = Clock::now() - start;
            char text[32];
            std::snprintf(text, sizeof text, "%.4f", seconds.count());
            return Flag(result) + " " + text;
        }
        return "error unknown command";
    }

private:
    static std::string Flag(bool value) { return value ? "ok 1" : "ok 0"; }

    std::array<std::unique_ptr<SerialLine>, 2> lines;
};

// Reads one line (without its newline); false when the host went away.
bool ReceiveLine(SOCKET connection, std::string& pending, std::string& line) {
    for (;;) {
        const std::size_t end = pending.find('\n');
        if (end != std::string::npos) {
            line = pending.substr(0, end);
            pending.erase(0, end + 1);
            return true;
        }
        char chunk[512];
        const int received = recv(connection, chunk, static_cast<int>(sizeof chunk), 0);
        if (received <= 0) {
            return false;
        }
        pending.append(chunk, static_cast<std::size_t>(received));
    }
}

bool SendLine(SOCKET connection, std::string text) {
    text += '\n';
    std::size_t sent = 0;
    while (sent < text.size()) {
        const int result = send(connection, text.data() + sent, static_cast<int>(text.size() - sent), 0);
        if (result <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(result);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: serial_agent <tcp port>\n");
        return 2;
    }
    const unsigned long tcpPort = std::strtoul(argv[1], nullptr, 10);
    if (tcpPort == 0 || tcpPort > 65535) {
        std::fprintf(stderr, "serial_agent: bad port %s\n", argv[1]);
        return 2;
    }
    WSADATA winsock{};
    if (WSAStartup(MAKEWORD(2, 2), &winsock) != 0) {
        std::fprintf(stderr, "serial_agent: no winsock\n");
        return 1;
    }
    const SOCKET connection = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in host{};
    host.sin_family = AF_INET;
    host.sin_port = htons(static_cast<u_short>(tcpPort));
    host.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connection == INVALID_SOCKET ||
        connect(connection, reinterpret_cast<const sockaddr*>(&host), sizeof host) != 0) {
        std::fprintf(stderr, "serial_agent: cannot reach the host on port %lu\n", tcpPort);
        return 1;
    }
    const BOOL noDelay = TRUE;
    setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof noDelay);

    Agent agent;
    std::string pending;
    std::string commandLine;
    bool done = false;
    while (!done && ReceiveLine(connection, pending, commandLine)) {
        if (!SendLine(connection, agent.Answer(commandLine, done))) {
            break;
        }
    }
    closesocket(connection);
    WSACleanup();
    return 0;
}
