/*
 * Builds the offer by mode: the Program Card's single list, or an ESC's files for the chosen or
 * identified model when the catalogue lists that model; any other mode gets an empty offer.
 */
#include "session/FirmwareOffer.h"

#include "catalogue/ProductCatalogue.h"

FirmwareOffer OfferFor(DeviceMode mode, const Identification& found, ProductCatalogue& catalogue,
                       const QString& chosenModel) {
    FirmwareOffer offer;
    if (mode == DeviceMode::ProgramCard) {
        offer.files = catalogue.ListProgramCardFirmware();
    } else if (mode == DeviceMode::Esc) {
        const QString wanted = chosenModel.isEmpty() ? OfferedEscModel(found) : chosenModel;
        // Only a model of the window's model list can be selected there.
        if (!wanted.isEmpty() && catalogue.ListEscModels().contains(wanted)) {
            offer.model = wanted;
            offer.files = catalogue.ListFirmwareFiles(wanted);
        }
    }
    // With an unlisted model the offer has no files and therefore no running file.
    if (!found.firmwareFileName.isEmpty() && offer.files.contains(found.firmwareFileName)) {
        offer.runningFile = found.firmwareFileName;
    }
    return offer;
}
