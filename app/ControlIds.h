#pragma once

// Identifiers of the main window's controls, menu commands and pictures.
// They are the numbers every part of the window agrees on, so that the
// window's logic can name a control without knowing how it is drawn. Each
// kind is its own type: a picture id can never be passed where a control is
// meant.
enum class ControlId : int {
    ProgramCardStateLabel = 1000,
    VersionLabel = 1001,
    EscModelLabel = 1002,
    EscStateLabel = 1003,
    StatusLabel = 1004,
    ProgramCardFirmwareCombo = 1005,
    EscModelCombo = 1006,
    EscFirmwareCombo = 1007,
    ProgramCardIndicator = 1008,
    EscModelIndicator = 1009,
    EscIndicator = 1010,
    ProgramCardSaveButton = 1011,
    EscModelSelectButton = 1012,
    EscFirmwareSaveButton = 3,
};

enum class CommandId : int {
    SystemAbout = 0x0010,
    FileExit = 32772,
    DeviceEsc = 32774,
    DeviceProgramCard = 32775,
    DeviceFixMode = 32776,
    HelpAbout = 32778,
};

enum class PictureId : int {
    AppIcon = 128,
    Background = 129,
    EscInactive = 133,
    EscModelInitial = 134,
    ProgramCardInactive = 135,
    EscActive = 136,
    ProgramCardActive = 138,
    EscSave = 139,
    SelectButton = 140,
    ProgramCardSave = 141,
    EscModelActive = 142,
    ProgramCardSaveOver = 143,
    EscSaveOver = 144,
    SelectButtonOver = 145,
};

// The number behind an id, for logs and for the toolkit's integer slots.
constexpr int IdNumber(ControlId id) { return static_cast<int>(id); }
constexpr int IdNumber(CommandId id) { return static_cast<int>(id); }
constexpr int IdNumber(PictureId id) { return static_cast<int>(id); }
