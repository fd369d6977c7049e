#pragma once

#include <chrono>
#include <cstdint>

// The command bytes of the link protocol and the replies the devices give.
namespace DeviceCommands {

inline constexpr std::uint8_t ProgramCardPoll = 0xD4;
inline constexpr std::uint8_t ProgramCardPollReply[] = {0xD6, 0x41};
inline constexpr std::chrono::milliseconds ProgramCardPollTimeout{150};

inline constexpr std::uint8_t EscPoll = 0xD5;
inline constexpr std::uint8_t EscPollReply = 0x26;
inline constexpr std::uint8_t EscFixModePoll = 0xD6;
inline constexpr std::uint8_t EscFixModePollReply = 0xD7;
inline constexpr std::chrono::milliseconds EscPollTimeout{50};

inline constexpr std::uint8_t Identify = 0xD7;
inline constexpr std::uint8_t IdentifyReplyLength = 8;
// A device that does not get its full reply out in time is asked once more
// and may then answer one byte short.
inline constexpr std::uint8_t IdentifyRetryReplyLength = 7;
inline constexpr std::chrono::milliseconds IdentifyTimeout{200};
// The reply has no check of its own, and a stray byte ahead of it shifts it:
// an identity counts only when two replies agree, and the device is asked at
// most this often for them.
inline constexpr int IdentifyQueries = 5;

} // namespace DeviceCommands
