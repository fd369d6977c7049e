#include "device/DeviceIdentifier.h"

#include "device/DeviceCommands.h"
#include "device/LinkState.h"
#include "catalogue/ProductCatalogue.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

void IdentifyEsc(const std::array<std::uint8_t, 8>& reply, Identification& results, ProductCatalogue& catalogue) {
    results.hardwareModel = catalogue.FindModelByHardwareVersion(reply[4], reply[5], reply[6], reply[7]);
    const FirmwareMatch firmware = catalogue.FindFirmwareBySoftwareVersion(reply[0], reply[1], reply[2], reply[3]);
    results.firmwareName = firmware.firmwareName;
    results.firmwareFileName = firmware.firmwareFileName;
    results.firmwareModel = firmware.firmwareModel;
    // Uses the models just found, so it must come after both lookups.
    results.updateType = catalogue.FindUpdateType(results.hardwareModel, results.firmwareModel);
}

// The Program Card's two versions overlap: reply bytes 2 and 3 end the
// hardware version and start the software version.
void IdentifyProgramCard(const std::array<std::uint8_t, 8>& reply, Identification& results,
                         ProductCatalogue& catalogue) {
    results.hardwareModel = catalogue.FindModelByHardwareVersion(reply[0], reply[1], reply[2], reply[3]);
    const FirmwareMatch firmware = catalogue.FindFirmwareBySoftwareVersion(reply[2], reply[3], reply[4], reply[5]);
    results.firmwareName = firmware.firmwareName;
    results.firmwareFileName = firmware.firmwareFileName;
    results.firmwareModel = firmware.firmwareModel;
}

// Asks until two replies of the same length agree byte for byte. The first
// query reads 8 bytes; once one of 8 has failed, the device is taken to send
// 7, and each later query reads 7. Between two queries the line falls quiet
// after a failed one (what is late of it must not start the next reply) and
// is purged after any.
std::optional<Exchange> ConfirmedReply(LinkState& state) {
    using namespace DeviceCommands;
    std::uint8_t length = IdentifyReplyLength;
    std::vector<std::pair<std::uint8_t, Exchange>> replies;
    for (int query = 0; query < IdentifyQueries; ++query) {
        const Exchange exchange = state.ExchangeCommand(Identify, length, IdentifyTimeout);
        if (exchange.result == ExchangeResult::LinkFailed) {
            return std::nullopt; // no echo: the link is gone, and asking again would only wait
        }
        if (exchange.result != ExchangeResult::Replied) {
            length = IdentifyRetryReplyLength;
            state.AwaitQuietLine();
            continue;
        }
        for (const auto& [earlierLength, earlier] : replies) {
            if (earlierLength == length &&
                std::equal(earlier.reply.begin(), earlier.reply.begin() + length, exchange.reply.begin())) {
                return exchange;
            }
        }
        replies.emplace_back(length, exchange);
    }
    return std::nullopt;
}

} // namespace

bool IdentifyDevice(LinkState& state, ProductCatalogue& catalogue) {
    // The reply is read as the device that was asked, even if the user
    // chooses another one while the answer is on its way.
    const DeviceMode askedDevice = state.deviceMode;
    const std::optional<Exchange> exchange = ConfirmedReply(state);
    if (!exchange) {
        return false;
    }

    Identification results = state.ReadIdentification();
    switch (askedDevice) {
    case DeviceMode::Esc:
        IdentifyEsc(exchange->reply, results, catalogue);
        break;
    case DeviceMode::ProgramCard:
        IdentifyProgramCard(exchange->reply, results, catalogue);
        break;
    case DeviceMode::None:
        return true;
    }
    state.WriteIdentification(results);
    return true;
}
