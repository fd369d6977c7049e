/*
 * Builds the list of firmware files the window offers: first each Program Card file from the
 * catalogue, then each ESC model's files, each paired with the protocol an update would write it
 * by.
 */
#include "update/OfferedFirmware.h"

#include "catalogue/ProductCatalogue.h"
#include "device/LinkState.h"

#include <QCoreApplication>

std::vector<OfferedFirmware> OfferedFirmwareFiles(ProductCatalogue& catalogue) {
    std::vector<OfferedFirmware> files;
    for (const QString& name : catalogue.ListProgramCardFirmware()) {
        //: The device, named in words; the ESC's files are offered for their model's name.
        files.push_back({name, QCoreApplication::translate("OfferedFirmware", "Program Card"),
                         UpdateProtocol::ProgramCard});
    }
    for (const QString& model : catalogue.ListEscModels()) {
        // The protocol is chosen once per model, so every file of that model shares it.
        const UpdateProtocol protocol =
            ChooseUpdateProtocol(DeviceMode::Esc, catalogue.FindUpdateType(model, QString()));
        for (const QString& name : catalogue.ListFirmwareFiles(model)) {
            files.push_back({name, model, protocol});
        }
    }
    return files;
}
