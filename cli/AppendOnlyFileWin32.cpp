#include "cli/AppendOnlyFile.h"

#include <system_error>
#include <windows.h>

namespace {

HANDLE AsHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

QString ErrorText(DWORD error) {
    return QString::fromStdString(std::system_category().message(static_cast<int>(error)));
}

// Cuts the file back to size and says what the caller is to report.
QString CutBack(HANDLE file, LARGE_INTEGER size, const QString& problem) {
    if (!SetFilePointerEx(file, size, nullptr, FILE_BEGIN) || !SetEndOfFile(file)) {
        //: %1 is what went wrong with the log's line, %2 the system's reason.
        return QCoreApplication::translate("AppendOnlyFile",
                                           "%1; the part of the line written could not be removed (%2)")
            .arg(problem, ErrorText(GetLastError()));
    }
    //: %1 is what went wrong with the log's line.
    return QCoreApplication::translate("AppendOnlyFile", "%1; the log is cut back to its last whole line")
        .arg(problem);
}

} // namespace

AppendOnlyFile::~AppendOnlyFile() {
    if (handle != NoFile) {
        CloseHandle(AsHandle(handle));
    }
}

QString AppendOnlyFile::Open(const QString& path) {
    // Write access (not append-only access) so that a short line can be cut
    // back; each line is written at the end found just before it.
    const HANDLE file =
        CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return ErrorText(GetLastError());
    }
    handle = reinterpret_cast<std::intptr_t>(file);
    return {};
}

QString AppendOnlyFile::Append(const QByteArray& line) {
    if (handle == NoFile) {
        return tr("the log is not open");
    }
    const HANDLE file = AsHandle(handle);
    // A log given as a pipe, a console or NUL has no disk to flush to and no
    // length to cut back to: the line is only written.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        DWORD written = 0;
        if (!WriteFile(file, line.constData(), static_cast<DWORD>(line.size()), &written, nullptr)) {
            return ErrorText(GetLastError());
        }
        return written == static_cast<DWORD>(line.size())
                   ? QString()
                   : tr("only %1 of its %2 bytes were written").arg(written).arg(line.size());
    }
    LARGE_INTEGER end{};
    if (!SetFilePointerEx(file, LARGE_INTEGER{}, &end, FILE_END)) {
        return ErrorText(GetLastError());
    }
    // One write for the whole line.
    DWORD written = 0;
    if (!WriteFile(file, line.constData(), static_cast<DWORD>(line.size()), &written, nullptr)) {
        return CutBack(file, end, ErrorText(GetLastError()));
    }
    if (written != static_cast<DWORD>(line.size())) {
        return CutBack(file, end, tr("only %1 of its %2 bytes were written").arg(written).arg(line.size()));
    }
    // A line the disk may not hold after a power cut is not counted as
    // written: the device it records would be lost with it.
    if (!FlushFileBuffers(file)) {
        return CutBack(file, end,
                       tr("it could not be saved to the disk (%1)").arg(ErrorText(GetLastError())));
    }
    return {};
}
