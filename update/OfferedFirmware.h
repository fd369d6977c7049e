#pragma once

#include "update/UpdateProtocol.h"

#include <QString>
#include <vector>

class ProductCatalogue;

// One firmware file the window can offer from a catalogue, with the protocol
// an update would write it by.
struct OfferedFirmware {
    QString name; // as the catalogue names it, without extension
    QString offeredFor; // the ESC model's name, or the Program Card in the user's words
    UpdateProtocol protocol = UpdateProtocol::EscRecords;

    // The name in Firmware/: the catalogue's name and the protocol's extension.
    QString FileName() const { return name + FirmwareExtension(protocol); }
};

// The window's two sources of file names: the Program Card list, and each
// ESC model's list. doctor and the installation of a catalogue check these.
std::vector<OfferedFirmware> OfferedFirmwareFiles(ProductCatalogue& catalogue);
