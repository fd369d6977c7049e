#include "app/SystemMenu.h"

#include <QWidget>

#include <windows.h>

namespace {

// The About item's command; system commands are matched with the low four
// bits masked off, as the platform uses them itself.
constexpr UINT AboutCommand = 0x0010;

} // namespace

bool SystemMenu::AppendAboutItem(QWidget& window, const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(window.winId()), FALSE);
    if (!menu) {
        return false;
    }
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    return AppendMenuW(menu, MF_STRING, AboutCommand, reinterpret_cast<LPCWSTR>(text.utf16())) != 0;
}

bool SystemMenu::IsAboutCommand(const QByteArray& eventType, void* message) {
    if (eventType != "windows_generic_MSG") {
        return false;
    }
    const MSG* native = static_cast<const MSG*>(message);
    return native->message == WM_SYSCOMMAND && (native->wParam & 0xFFF0) == AboutCommand;
}
