#pragma once

#include "app/ControlIds.h"

#include <QString>

enum class MessageIcon { None, Error, Warning };
enum class MessageButtons { Ok, YesNo };
// Cancelled: the window went away while the box was open or waiting to open.
enum class MessageAnswer { Ok, Yes, No, Cancelled };

// A text colour as the logic decides it; the window turns it into its own
// colour type.
struct TextColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const TextColour&) const = default;
};

// The row labels' two colours: yellow on the grey picture of an inactive row,
// near-black on the yellow picture of an active one.
namespace RowLabelColour {
inline constexpr TextColour Dark{1, 1, 0};
inline constexpr TextColour Yellow{255, 242, 0};
} // namespace RowLabelColour

// What the main window's logic needs of the window. The Qt dialog implements
// it; tests implement it with a recording fake. Called on the window's thread
// only: work from other threads comes over through the UiBridge.
class DialogView {
public:
    virtual ~DialogView() = default;

    // Start-up steps that belong to the window itself.
    virtual void SetWindowTitle(const QString& title) = 0;
    virtual void CreateFonts() = 0;
    virtual void ApplyWindowSizeAndBackground() = 0;
    virtual void ApplyControlLayout() = 0;
    virtual void ApplyButtonSkins() = 0;

    virtual void SetControlText(ControlId controlId, const QString& text) = 0;
    virtual void ShowPicture(ControlId indicatorId, PictureId pictureId) = 0;
    // The text colour of a row label (the three state labels).
    virtual void SetLabelColour(ControlId labelId, TextColour colour) = 0;

    // The list operations. Removing all items also empties the field;
    // SetCurrentSelection(-1) clears the selection and the field.
    virtual void ResetContent(ControlId listId) = 0;
    virtual void AddString(ControlId listId, const QString& text) = 0;
    virtual int ItemCount(ControlId listId) = 0;
    virtual QString ItemText(ControlId listId, int index) = 0;
    virtual int SelectedIndex(ControlId listId) = 0;
    virtual void SetCurrentSelection(ControlId listId, int index) = 0;

    virtual bool IsMenuChecked(CommandId commandId) = 0;
    virtual void SetMenuChecked(CommandId commandId, bool checked) = 0;
    // A greyed item cannot be chosen.
    virtual void SetMenuEnabled(CommandId commandId, bool enabled) = 0;

    virtual MessageAnswer MessageBox(const QString& text, const QString& caption, MessageIcon icon,
                                     MessageButtons buttons) = 0;
    virtual void ShowAboutBox() = 0;
    // One line beside the status line, for a problem the status line's
    // prompts do not explain; an empty text hides it.
    virtual void ShowHint(const QString& text) { static_cast<void>(text); }
    // Ends the modal run; the teardown follows.
    virtual void EndDialog() = 0;
};
