#include "app/WindowLook.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>

#include <array>

namespace WindowLook {

namespace {

const std::array<ControlPlace, 14> Places{{
    {ControlId::VersionLabel, {368, 101, 60, 20}, FontRole::Label},
    {ControlId::ProgramCardIndicator, {47, 167, 143, 33}, FontRole::None},
    {ControlId::EscModelIndicator, {47, 242, 143, 33}, FontRole::None},
    {ControlId::EscIndicator, {47, 312, 143, 33}, FontRole::None},
    {ControlId::ProgramCardStateLabel, {59, 175, 120, 20}, FontRole::Label},
    {ControlId::EscModelLabel, {59, 250, 120, 20}, FontRole::Label},
    {ControlId::EscStateLabel, {59, 320, 120, 20}, FontRole::Label},
    {ControlId::StatusLabel, {63, 365, 465, 50}, FontRole::Dialog},
    {ControlId::ProgramCardFirmwareCombo, {210, 171, 220, 5}, FontRole::Combo},
    {ControlId::EscModelCombo, {210, 247, 220, 5}, FontRole::Combo},
    {ControlId::EscFirmwareCombo, {210, 317, 220, 5}, FontRole::Combo},
    {ControlId::ProgramCardSaveButton, {453, 167, 93, 33}, FontRole::None},
    {ControlId::EscModelSelectButton, {453, 242, 93, 33}, FontRole::None},
    {ControlId::EscFirmwareSaveButton, {453, 312, 93, 33}, FontRole::None},
}};

const std::array<ButtonSkin, 3> ButtonSkins{{
    {ControlId::ProgramCardSaveButton, PictureId::ProgramCardSave, PictureId::ProgramCardSave,
     PictureId::ProgramCardSaveOver, PictureId::ProgramCardSave},
    {ControlId::EscModelSelectButton, PictureId::SelectButton, PictureId::SelectButton, PictureId::SelectButtonOver,
     PictureId::SelectButton},
    {ControlId::EscFirmwareSaveButton, PictureId::EscSave, PictureId::EscSave, PictureId::EscSaveOver,
     PictureId::EscSave},
}};

const std::array<Row, 3> WindowRows{{
    {ControlId::ProgramCardIndicator, ControlId::ProgramCardStateLabel, ControlId::ProgramCardFirmwareCombo,
     ControlId::ProgramCardSaveButton,
     //: A row's caption, drawn above it in at most 400 px.
     QT_TRANSLATE_NOOP("WindowLook", "Program Card firmware update"),
     //: The accessible name of the list of Program Card firmware files.
     QT_TRANSLATE_NOOP("WindowLook", "Program Card firmware"),
     //: The accessible name of the button that writes the chosen Program Card firmware.
     QT_TRANSLATE_NOOP("WindowLook", "Save Program Card firmware")},
    {ControlId::EscModelIndicator, ControlId::EscModelLabel, ControlId::EscModelCombo,
     ControlId::EscModelSelectButton,
     //: A row's caption, drawn above it in at most 400 px.
     QT_TRANSLATE_NOOP("WindowLook", "ESC model selection"),
     //: The accessible name of the list of ESC models.
     QT_TRANSLATE_NOOP("WindowLook", "ESC model"),
     //: The accessible name of the button that takes the model chosen in the list.
     QT_TRANSLATE_NOOP("WindowLook", "Select ESC model")},
    {ControlId::EscIndicator, ControlId::EscStateLabel, ControlId::EscFirmwareCombo,
     ControlId::EscFirmwareSaveButton,
     //: A row's caption, drawn above it in at most 400 px.
     QT_TRANSLATE_NOOP("WindowLook", "ESC firmware update"),
     //: The accessible name of the list of ESC firmware files.
     QT_TRANSLATE_NOOP("WindowLook", "ESC firmware"),
     //: The accessible name of the button that writes the chosen ESC firmware.
     QT_TRANSLATE_NOOP("WindowLook", "Save ESC firmware")},
}};

const QString LaidOutFace = QStringLiteral("Arial");
// Liberation Sans has the same metrics, so the pixel layout holds with it.
const QString MetricTwinFace = QStringLiteral("Liberation Sans");

QFont WindowFace() {
    QFont font;
    const QString face = InstalledFaceName();
    if (!face.isEmpty()) {
        font.setFamilies({face});
    }
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Normal);
    return font;
}

// The window's fonts are given by cell height (ascent plus descent), the
// toolkit's by the height of the em square.
QFont WindowFontOfCellHeight(int cellHeight) {
    QFont font = WindowFace();
    font.setPixelSize(EmPixelsForCellHeight(font, cellHeight));
    return font;
}

} // namespace

std::span<const ControlPlace> Layout() { return Places; }

QRect PlaceOf(ControlId control) {
    for (const ControlPlace& place : Places) {
        if (place.control == control) {
            return place.rect;
        }
    }
    return {};
}

FontRole FontOf(ControlId control) {
    for (const ControlPlace& place : Places) {
        if (place.control == control) {
            return place.font;
        }
    }
    return FontRole::None;
}

std::span<const ButtonSkin> Skins() { return ButtonSkins; }

std::span<const Row> Rows() { return WindowRows; }

std::optional<Row> RowOf(ControlId control) {
    for (const Row& row : WindowRows) {
        if (row.indicator == control || row.label == control || row.list == control || row.button == control) {
            return row;
        }
    }
    return std::nullopt;
}

bool IsActiveIndicator(PictureId picture) {
    return picture == PictureId::ProgramCardActive || picture == PictureId::EscModelActive ||
           picture == PictureId::EscActive;
}

QString FaceName(const QStringList& installedFamilies) {
    for (const QString& face : {LaidOutFace, MetricTwinFace}) {
        if (installedFamilies.contains(face, Qt::CaseInsensitive)) {
            return face;
        }
    }
    return {};
}

QString InstalledFaceName() { return FaceName(QFontDatabase::families()); }

int EmPixelsForCellHeight(const QFont& face, int cellHeight) {
    // Measured at a size where the font's design units come out whole.
    QFont reference = face;
    reference.setPixelSize(2048);
    const QFontMetricsF metrics(reference);
    const qreal cell = metrics.ascent() + metrics.descent();
    return cell > 0 ? std::max(1, qRound(cellHeight * 2048 / cell)) : cellHeight;
}

QFont LabelFont() { return WindowFontOfCellHeight(16); }

QFont ComboFont() { return WindowFontOfCellHeight(15); }

QFont DialogFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(12);
    return font;
}

QFont ArtworkFont(int pixelSize, bool bold) {
    QFont font = WindowFace();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QColor ToQColor(TextColour colour) { return QColor(colour.red, colour.green, colour.blue); }

QRect VersionBox() { return PlaceOf(ControlId::VersionLabel).adjusted(-6, -4, 6, 4); }

QRect VersionCaption() {
    const QRect box = VersionBox();
    return QRect(box.left() - 190, box.top(), 180, box.height());
}

// The white field spans the row's height, with a margin around the list.
QRect FieldBox(const Row& row) {
    const QRect list = PlaceOf(row.list);
    const QRect indicator = PlaceOf(row.indicator);
    return QRect(list.left() - 4, indicator.top(), list.width() + 8, indicator.height());
}

QRect RowCaption(const Row& row) {
    const QRect indicator = PlaceOf(row.indicator);
    return QRect(indicator.left(), indicator.top() - 22, 400, 18);
}

QRect RowPanel(const Row& row) {
    const QRect indicator = PlaceOf(row.indicator);
    const QRect button = PlaceOf(row.button);
    return QRect(indicator.left() - 10, indicator.top() - 25, button.right() + 11 - (indicator.left() - 10),
                 indicator.height() + 31);
}

QRect StatusPanel() { return PlaceOf(ControlId::StatusLabel).adjusted(-6, -6, 6, 6); }

QRect TitleBand() { return QRect(0, 0, ClientSize.width(), 84); }

QRect LogoBand() {
    const int top = StatusPanel().bottom() + 14;
    return QRect(0, top, ClientSize.width(), ClientSize.height() - top - 10);
}

} // namespace WindowLook
