#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Finds the echo of the bytes just sent in what the line brings back. A real
// line is not clean: a byte the bridge still held after a purge, or a burst of
// noise, can land just before the echo. The search lets up to maxStray bytes
// stand before the echo, compares the echo with what was sent, and never asks
// for a byte beyond the earliest place where the echo can still end, so the
// device's answer that follows the echo stays on the line for its own read.
// It touches no port: the caller reads what BytesWanted() asks for and adds it.
class EchoSearch {
public:
    enum class Outcome {
        Searching,  // more bytes are needed to decide
        Found,      // the echo arrived whole, after StrayBytes() other bytes
        Mismatched, // what arrived can no longer hold the echo
    };

    // sent must outlive the search.
    EchoSearch(std::span<const std::uint8_t> sent, std::size_t maxStray);

    Outcome Result() const;
    // How many more bytes to read before the search can move on: 0 once it
    // has decided, otherwise never more than the echo may still need.
    std::size_t BytesWanted() const;
    void Add(std::span<const std::uint8_t> bytes);
    std::size_t BytesSeen() const { return seen.size(); }
    // The bytes before the echo, once found.
    std::size_t StrayBytes() const;

private:
    // Where the echo can still start: the first offset (up to maxStray) at
    // which everything seen so far agrees with what was sent.
    std::optional<std::size_t> EarliestStart() const;
    bool Agrees(std::size_t start) const;

    std::span<const std::uint8_t> sent;
    std::size_t maxStray;
    std::vector<std::uint8_t> seen;
};
