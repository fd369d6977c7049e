#include "files/PrivateFolder.h"

#include <windows.h>

namespace {

DWORD AttributesOf(const QString& path) {
    return GetFileAttributesW(reinterpret_cast<const wchar_t*>(path.utf16()));
}

} // namespace

// The user's local application data, where the program's folders are, is
// given to the user alone by the system; what is left to refuse here is a
// link (a junction or a symbolic link) in place of the folder.
bool PrivateFolder::IsUsersOwn(const QString& folder) {
    const DWORD attributes = AttributesOf(folder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

bool PrivateFolder::MayReplaceEntry(const QString& path) {
    const DWORD attributes = AttributesOf(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND;
    }
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) ==
           0;
}
