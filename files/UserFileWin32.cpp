#include "files/UserFile.h"

#include <windows.h>

namespace {

// A handle closed on every way out.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle(handle) {}
    ~Handle() {
        if (handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE Get() const { return handle; }

private:
    HANDLE handle;
};

// A folder does not open without FILE_FLAG_BACKUP_SEMANTICS, and a pipe or
// device opens at once; GetFileType then tells a file on a disk from them.
HANDLE OpenForReading(const QString& path) {
    return CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

UserFile::Status StatusOfFailedOpen() {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
        return UserFile::Status::Missing;
    }
    return error == ERROR_ACCESS_DENIED ? UserFile::Status::NotRegular : UserFile::Status::Failed;
}

bool IsRegular(HANDLE handle) {
    return GetFileType(handle) == FILE_TYPE_DISK;
}

} // namespace

UserFile::Contents UserFile::ReadRegularFile(const QString& path, std::int64_t maxBytes) {
    Contents contents;
    const Handle file(OpenForReading(path));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        contents.status = StatusOfFailedOpen();
        return contents;
    }
    if (!IsRegular(file.Get())) {
        contents.status = Status::NotRegular;
        return contents;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size)) {
        contents.status = Status::Failed;
        return contents;
    }
    if (size.QuadPart > maxBytes) {
        contents.status = Status::TooLarge;
        return contents;
    }
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr)) {
            contents.status = Status::Failed;
            return contents;
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, static_cast<qsizetype>(got));
        if (bytes.size() > maxBytes) {
            contents.status = Status::TooLarge;
            return contents;
        }
    }
    contents.status = Status::Read;
    contents.bytes = std::move(bytes);
    return contents;
}

UserFile::Status UserFile::CheckRegularFile(const QString& path) {
    const Handle file(OpenForReading(path));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        return StatusOfFailedOpen();
    }
    return IsRegular(file.Get()) ? Status::Read : Status::NotRegular;
}
