#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Finds, in what the line brings back after bytes were sent, their echo and
// then the device's one-byte answer to them (an acknowledgement or a reply).
//
// The answer decides: whatever the echo looked like, the device took what it
// answered with the expected byte. The echo only tells whether the line
// carried the bytes unchanged. A real line is not clean, so the search lets a
// few stray bytes stand before the echo and any number between the echo and
// the answer, and it places the echo exactly: where a stray byte equal to the
// sent bytes lets the echo be read in two places, the answer is taken only
// once no later reading of the echo could cover it.
//
// It touches no port: the caller reads what BytesWanted() asks for, adds it,
// and calls TimeIsUp() when its time limit has passed.
class AnswerSearch {
public:
    enum class Verdict {
        Searching,   // more bytes may still decide it
        Answered,    // the expected byte came after the echo
        NotAnswered, // the time is up and it did not
    };
    // How the echo turned out, once the search has decided.
    enum class Echo {
        Exact,     // found unchanged, after at most maxStray other bytes
        Wrong,     // nowhere unchanged: the line changed, lost or added a byte in it
        Uncertain, // unchanged, but the bytes can be read both as answered and
                   // as not answered: whether the device took them is unknown
    };

    // sent must outlive the search.
    AnswerSearch(std::span<const std::uint8_t> sent, std::uint8_t answer, std::size_t maxStray);

    void Add(std::span<const std::uint8_t> bytes);
    // No more bytes will come: decides what is still open.
    void TimeIsUp();

    Verdict Result() const { return verdict; }
    Echo EchoFound() const { return echo; }
    // As many bytes as the echo has arrived: the answer's time limit runs from here.
    bool EchoArrived() const { return seen.size() >= sent.size(); }
    // How many bytes to read before the search can move on: what the echo
    // still lacks, then one at a time; 0 once decided.
    std::size_t BytesWanted() const;
    std::size_t BytesSeen() const { return seen.size(); }

private:
    // Whether the bytes seen agree with the echo starting at start, as far as
    // they go; Complete when the whole echo has been seen there.
    bool Consistent(std::size_t start) const;
    bool Complete(std::size_t start) const;
    // The first answer byte at or after from.
    std::size_t AnswerFrom(std::size_t from) const;
    // Whether the byte at index could still be a byte of an echo starting
    // after start.
    bool CoveredByLaterEcho(std::size_t start, std::size_t index) const;
    void Decide(bool timeIsUp);

    std::span<const std::uint8_t> sent;
    std::uint8_t answer;
    std::size_t maxStray;
    std::vector<std::uint8_t> seen;
    Verdict verdict = Verdict::Searching;
    Echo echo = Echo::Wrong;
};
