#pragma once

#include "app/ControlIds.h"
#include "app/DialogView.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <optional>
#include <span>

// The main window's look as data: where every control sits, in which font,
// which pictures the buttons wear, the colours of the texts and the places of
// the shapes drawn behind the controls. The window places its controls from
// these tables and Artwork draws from the same ones, so a field and the white
// box behind it cannot drift apart.
namespace WindowLook {

// The client area below the menu bar, in logical pixels: the size of the
// background picture.
inline constexpr QSize ClientSize{600, 505};

enum class FontRole { None, Label, Combo, Dialog };

struct ControlPlace {
    ControlId control;
    QRect rect; // client pixels; the lists' height counts their opened list
    FontRole font;
};

std::span<const ControlPlace> Layout();
// The place of a control; an empty rectangle for a control not in the layout.
QRect PlaceOf(ControlId control);
FontRole FontOf(ControlId control);

// The four pictures of a skinned button, in the order the button takes them.
struct ButtonSkin {
    ControlId button;
    PictureId normal;
    PictureId down;
    PictureId over;
    PictureId disabled;
};
std::span<const ButtonSkin> Skins();

// One row of the window, top to bottom, with what a screen reader says of it.
// The texts are the English source texts, shown through
// QCoreApplication::translate("WindowLook", ...).
struct Row {
    ControlId indicator;
    ControlId label;
    ControlId list;
    ControlId button;
    const char* caption;    // drawn above the row and the indicator's name
    const char* listName;   // the list's accessible name
    const char* buttonName; // the button's accessible name (its caption is empty)
};
std::span<const Row> Rows();
std::optional<Row> RowOf(ControlId control);

// Whether a picture is the look of an active row (yellow) or not.
bool IsActiveIndicator(PictureId picture);

// The face the window's texts are laid out for, or the face with the same
// metrics where it is missing. Empty when neither is installed: the platform's
// sans-serif face then stands in.
QString FaceName(const QStringList& installedFamilies);
// The face for this machine, from its installed families.
QString InstalledFaceName();
// The em size in pixels that gives a face the cell height (ascent plus
// descent) in pixels.
int EmPixelsForCellHeight(const QFont& face, int cellHeight);
QFont LabelFont(); // cell height 16 px
QFont ComboFont(); // cell height 15 px
// The dialog's own font (status line): the platform's text face at 12 pt.
QFont DialogFont();
// A font of the window's face in a pixel size, for the artwork.
QFont ArtworkFont(int pixelSize, bool bold);

// Text colours and the white of the version box and the status panel.
QColor ToQColor(TextColour colour);
inline constexpr TextColour PanelText{8, 22, 29};
inline const QColor PanelBackground(Qt::white);
// The ring around a picture button that has the keyboard focus: the yellow
// of an active row, which stands out on the buttons' red.
inline const QColor FocusRing(255, 226, 40);

// The shapes of the background picture that controls lie on, from the layout.
QRect VersionBox();
QRect VersionCaption();
QRect FieldBox(const Row& row);
QRect RowCaption(const Row& row);
QRect RowPanel(const Row& row);
QRect StatusPanel();
QRect TitleBand();
QRect LogoBand();

} // namespace WindowLook
