#include "files/DurableFile.h"

#include <algorithm>
#include <windows.h>

namespace {

const wchar_t* Wide(const QString& path) {
    return reinterpret_cast<const wchar_t*>(path.utf16());
}

} // namespace

bool DurableFile::WriteNew(const QString& path, const QByteArray& bytes) {
    // CREATE_NEW fails on any existing name, a link included.
    HANDLE file =
        CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool written = true;
    qsizetype done = 0;
    while (written && done < bytes.size()) {
        const qsizetype chunk = (std::min)(bytes.size() - done, qsizetype{1 << 20});
        DWORD wrote = 0;
        written =
            WriteFile(file, bytes.constData() + done, static_cast<DWORD>(chunk), &wrote, nullptr) != 0 &&
            wrote == static_cast<DWORD>(chunk);
        done += chunk;
    }
    written = written && FlushFileBuffers(file) != 0;
    return CloseHandle(file) != 0 && written;
}

bool DurableFile::SyncFolder(const QString&) {
    return true;
}

bool DurableFile::Replace(const QString& from, const QString& to) {
    return MoveFileExW(Wide(from), Wide(to), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
