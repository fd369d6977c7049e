#pragma once

// A decoder's promise that the fuzzer checks: a broken one stops the run
// as a crash does, with the input kept to run again.
inline void Require(bool promise) {
    if (!promise) {
        __builtin_trap();
    }
}
