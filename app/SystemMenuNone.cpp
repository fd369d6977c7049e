#include "app/SystemMenu.h"

// The window managers here give the window no menu of the program's own;
// Help > About is the way to the About box.
bool SystemMenu::AppendAboutItem(QWidget&, const QString&) { return false; }

bool SystemMenu::IsAboutCommand(const QByteArray&, void*) { return false; }
