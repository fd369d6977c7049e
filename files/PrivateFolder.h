#pragma once

#include <QString>

// A folder the program writes files of its own into, by fixed names, must be
// one nobody else can write: whoever can put a symbolic link there under such
// a name decides which file of the user's gets overwritten. One file per
// system gives it (PrivateFolderPosix.cpp, PrivateFolderWin32.cpp).
namespace PrivateFolder {

// Whether folder is a folder of the user the program runs as, which no group
// and no other user may write.
bool IsUsersOwn(const QString& folder);

// Whether a file may be put at path: nothing is there yet, or a regular file
// that is not a symbolic link (nor any other kind of link).
bool MayReplaceEntry(const QString& path);

} // namespace PrivateFolder
