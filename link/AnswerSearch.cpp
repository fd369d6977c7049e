#include "link/AnswerSearch.h"

#include <algorithm>

AnswerSearch::AnswerSearch(std::span<const std::uint8_t> sent, std::uint8_t answer, std::size_t maxStray)
    : sent(sent), answer(answer), maxStray(maxStray) {}

void AnswerSearch::Add(std::span<const std::uint8_t> bytes) {
    seen.insert(seen.end(), bytes.begin(), bytes.end());
    Decide(false);
}

void AnswerSearch::TimeIsUp() { Decide(true); }

std::size_t AnswerSearch::BytesWanted() const {
    if (verdict != Verdict::Searching) {
        return 0;
    }
    return seen.size() < sent.size() ? sent.size() - seen.size() : 1;
}

bool AnswerSearch::Consistent(std::size_t start) const {
    const std::size_t end = std::min(seen.size(), start + sent.size());
    for (std::size_t at = start; at < end; ++at) {
        if (seen[at] != sent[at - start]) {
            return false;
        }
    }
    return true;
}

bool AnswerSearch::Complete(std::size_t start) const {
    return start + sent.size() <= seen.size() && Consistent(start);
}

std::size_t AnswerSearch::AnswerFrom(std::size_t from) const {
    for (std::size_t at = from; at < seen.size(); ++at) {
        if (seen[at] == answer) {
            return at;
        }
    }
    return seen.size();
}

bool AnswerSearch::CoveredByLaterEcho(std::size_t start, std::size_t index) const {
    for (std::size_t later = start + 1; later <= maxStray && later <= index; ++later) {
        if (index < later + sent.size() && Consistent(later)) {
            return true;
        }
    }
    return false;
}

void AnswerSearch::Decide(bool timeIsUp) {
    if (verdict != Verdict::Searching) {
        return;
    }
    const std::size_t length = sent.size();
    if (seen.size() < length) {
        // Not even as many bytes as the echo has: nothing was answered.
        if (timeIsUp) {
            verdict = Verdict::NotAnswered;
            echo = Echo::Wrong;
        }
        return;
    }

    // The earliest place where the echo stands unchanged.
    std::size_t exactStart = maxStray + 1;
    for (std::size_t start = 0; start <= maxStray; ++start) {
        if (Complete(start)) {
            exactStart = start;
            break;
        }
    }

    if (exactStart <= maxStray) {
        const std::size_t answerAt = AnswerFrom(exactStart + length);
        if (answerAt == seen.size()) {
            // Any later reading of the echo ends later still, so no answer
            // follows that one either.
            if (timeIsUp) {
                verdict = Verdict::NotAnswered;
                echo = Echo::Exact;
            }
            return;
        }
        if (!CoveredByLaterEcho(exactStart, answerAt)) {
            verdict = Verdict::Answered;
            echo = Echo::Exact;
            return;
        }
        // The answer byte could be the last of an echo that began one stray
        // byte later. Wait for what follows; once the time is up, the answer
        // stands, unless the bytes also read as a later echo that was
        // answered with something else: then nobody can say whether the
        // device took what was sent.
        if (!timeIsUp) {
            return;
        }
        verdict = Verdict::Answered;
        echo = Echo::Exact;
        for (std::size_t later = exactStart + 1; later <= maxStray; ++later) {
            const bool answeredOtherwise = later + length < seen.size();
            if (Complete(later) && AnswerFrom(later + length) == seen.size() && answeredOtherwise) {
                echo = Echo::Uncertain;
            }
        }
        return;
    }

    // The echo nowhere unchanged: the line changed it (or it is still to
    // come behind stray bytes). The first answer byte after as many bytes as
    // the echo has decides, unless it could itself be a byte of an unchanged
    // echo still arriving: then wait for the rest of that echo. An answer
    // byte that stands before any place an echo could still start is the
    // answer: the device has begun its work, and a loader waiting for the
    // next packet must not be kept waiting out the whole limit.
    const std::size_t answerAt = AnswerFrom(length);
    if (answerAt == seen.size()) {
        if (timeIsUp) {
            verdict = Verdict::NotAnswered;
            echo = Echo::Wrong;
        }
        return;
    }
    bool insideLaterEcho = false;
    for (std::size_t start = 0; start <= maxStray && start <= answerAt; ++start) {
        insideLaterEcho = insideLaterEcho || (answerAt < start + length && Consistent(start));
    }
    if (insideLaterEcho && !timeIsUp) {
        return;
    }
    verdict = Verdict::Answered;
    echo = Echo::Wrong;
}
