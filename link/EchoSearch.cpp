#include "link/EchoSearch.h"

EchoSearch::EchoSearch(std::span<const std::uint8_t> sent, std::size_t maxStray) : sent(sent), maxStray(maxStray) {}

bool EchoSearch::Agrees(std::size_t start) const {
    for (std::size_t at = start; at < seen.size() && at - start < sent.size(); ++at) {
        if (seen[at] != sent[at - start]) {
            return false;
        }
    }
    return true;
}

std::optional<std::size_t> EchoSearch::EarliestStart() const {
    for (std::size_t start = 0; start <= maxStray; ++start) {
        if (Agrees(start)) {
            return start;
        }
    }
    return std::nullopt;
}

EchoSearch::Outcome EchoSearch::Result() const {
    const std::optional<std::size_t> start = EarliestStart();
    if (!start) {
        return Outcome::Mismatched;
    }
    return seen.size() >= *start + sent.size() ? Outcome::Found : Outcome::Searching;
}

std::size_t EchoSearch::BytesWanted() const {
    const std::optional<std::size_t> start = EarliestStart();
    if (!start || seen.size() >= *start + sent.size()) {
        return 0;
    }
    return *start + sent.size() - seen.size();
}

void EchoSearch::Add(std::span<const std::uint8_t> bytes) { seen.insert(seen.end(), bytes.begin(), bytes.end()); }

std::size_t EchoSearch::StrayBytes() const { return Result() == Outcome::Found ? *EarliestStart() : 0; }
