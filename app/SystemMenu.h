#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// The window's system menu (the menu of its title-bar icon), where the
// platform gives windows one: the About item is appended there. One file per
// platform, chosen by the build.
namespace SystemMenu {

// Appends a separator and an item with the text that sends the About
// command. False where the platform has no such menu or the text is empty.
bool AppendAboutItem(QWidget& window, const QString& text);

// Whether a native event of the window is the choice of that item.
bool IsAboutCommand(const QByteArray& eventType, void* message);

} // namespace SystemMenu
