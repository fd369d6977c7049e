#pragma once

#include "tools/devicesim/SimulatedDevice.h"

// The devices of the demo catalogue, by the identification bytes they answer
// with: software version bytes 0 to 3, then hardware version bytes 0 to 3.
namespace devicesim::demo {

// "Demo ESC 45A" running "ESC 45A V1.0"; its loader takes colon records.
inline constexpr SimulatedDevice::Identification Esc45A{32, 45, 1, 0, 69, 83, 1, 45};
// "Demo ESC 120A" running "ESC 120A V1.0"; its loader takes 24-byte blocks.
inline constexpr SimulatedDevice::Identification Esc120A{33, 120, 1, 0, 69, 83, 2, 120};
// "Demo Program Card 1" running "Program Card 1 V1.0".
inline constexpr SimulatedDevice::Identification ProgramCard1{80, 67, 16, 1, 1, 0, 0, 0};

// Makes `esc` the demo's block-protocol ESC, or else its colon-record one.
inline void BecomeDemoEsc(SimulatedDevice& esc, bool blocks) {
    esc.SetIdentification(blocks ? Esc120A : Esc45A);
    esc.SetEscLoader(blocks ? SimulatedDevice::EscLoader::Blocks : SimulatedDevice::EscLoader::Records);
}

} // namespace devicesim::demo
