// Starts an installed window program the way the Start menu does, waits for
// its window and says what it saw: the window's title and the size of its
// client area. Then asks it to close, as the close button does, and waits
// for it to end. Made for scripts/test-windows-installer.sh, which checks the
// installed program, not a build of the test suite's own.
//
//   window-probe PROGRAM TITLE
// Exit status 0 when a visible window of the program with that title appeared
// within its time and the program ended by itself after the close; 1
// otherwise. No toolkit: the program under test brings its own.
#include <cstdio>
#include <string>
#include <windows.h>

namespace {

// A first start under Wine, with the catalogue's key derived, takes a few
// seconds; the window must be there well within this.
constexpr DWORD WindowLimitMs = 60000;
// A window with no device chosen ends at once when it is closed.
constexpr DWORD EndLimitMs = 20000;
constexpr DWORD LookIntervalMs = 100;

struct Search {
    DWORD processId;
    const std::wstring* title;
    HWND found;
    std::wstring seen; // the program's visible windows' titles, for a failure
};

BOOL CALLBACK LookAt(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window)) {
        return TRUE;
    }
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    search->seen += std::wstring(search->seen.empty() ? L"" : L", ") + L"\"" + text + L"\"";
    if (*search->title == text) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

std::string Utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, result.data(), size, nullptr, nullptr);
    result.resize(result.size() - 1);
    return result;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window-probe PROGRAM TITLE\n");
        return 2;
    }
    const std::wstring program = argv[1];
    const std::wstring title = argv[2];
    // The Start-menu entry starts the program in its own folder.
    std::wstring folder = program.substr(0, program.find_last_of(L"\\/"));
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &process)) {
        std::fprintf(stderr, "FAILED: %s does not start (error %lu)\n", Utf8(program).c_str(),
                     GetLastError());
        return 1;
    }
    CloseHandle(process.hThread);

    Search search{process.dwProcessId, &title, nullptr, {}};
    const ULONGLONG started = GetTickCount64();
    while (search.found == nullptr && GetTickCount64() - started < WindowLimitMs) {
        if (WaitForSingleObject(process.hProcess, LookIntervalMs) == WAIT_OBJECT_0) {
            DWORD code = 0;
            GetExitCodeProcess(process.hProcess, &code);
            std::fprintf(stderr, "FAILED: the program ended with %lu before its window appeared\n", code);
            CloseHandle(process.hProcess);
            return 1;
        }
        search.seen.clear();
        EnumWindows(LookAt, reinterpret_cast<LPARAM>(&search));
    }
    int failures = 0;
    if (search.found == nullptr) {
        std::fprintf(stderr, "FAILED: no window titled \"%s\" within %lu ms (its visible windows: %s)\n",
                     Utf8(title).c_str(), WindowLimitMs,
                     search.seen.empty() ? "none" : Utf8(search.seen).c_str());
        TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hProcess);
        return 1;
    }
    RECT client{};
    GetClientRect(search.found, &client);
    std::printf("window \"%s\" after %llu ms, client area %ld x %ld\n", Utf8(title).c_str(),
                GetTickCount64() - started, client.right - client.left, client.bottom - client.top);
    std::fflush(stdout);

    PostMessageW(search.found, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, EndLimitMs) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "FAILED: the program did not end within %lu ms of the close\n", EndLimitMs);
        TerminateProcess(process.hProcess, 1);
        ++failures;
    } else {
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        std::printf("ended with %lu after the close\n", code);
        if (code != 0) {
            std::fprintf(stderr, "FAILED: the program ended with %lu\n", code);
            ++failures;
        }
    }
    CloseHandle(process.hProcess);
    return failures == 0 ? 0 : 1;
}
