#pragma once

#include <QString>

// The catalogues a user installed, in a folder of the user's own data:
//
//   <root>/in-use                  which folder is in use, and the one before it
//   <root>/<name>/ProductData.db   one folder per installed catalogue
//   <root>/<name>/Firmware/
//
// Which catalogue is in use changes only by replacing the small in-use file
// in one step (DurableFile::Replace), so a reader always finds the old pair
// of folders or the new one: an install cut short leaves the catalogue
// before it in use. Folders named by neither line are what was left of such
// an install, or a catalogue older than the previous one.
class InstalledCatalogues {
public:
    static constexpr const char* InUseFile = "in-use";

    struct Record {
        QString current;  // a folder name in the root; empty: none installed
        QString previous; // the one restore goes back to; empty: the bundled one
        bool operator==(const Record&) const = default;
    };

    // An empty root holds nothing (no user data folder on this system).
    explicit InstalledCatalogues(QString root) : root(std::move(root)) {}

    // <the user's data folder>/zuda-link/catalogue: $XDG_DATA_HOME (else
    // ~/.local/share) on Linux, the local application data on Windows. One
    // file per system gives it (UserDataFolderPosix.cpp, ...Windows.cpp).
    static QString DefaultRoot();

    const QString& Root() const { return root; }

    // A missing, unreadable or malformed file reads as nothing installed; a
    // name that is not a plain folder name in the root is never taken.
    Record Read() const;
    // The folder of a name, with a trailing '/'; empty for an empty name.
    QString FolderOf(const QString& name) const;
    QString CurrentFolder() const { return FolderOf(Read().current); }

    // Makes a new, empty folder in the root for a catalogue being installed
    // and gives its name; empty when none could be made.
    QString MakeNewFolder() const;
    // Makes record the one in use: written beside, put on the disk, then
    // renamed over the in-use file. False when any step failed; the record
    // in use is then the one before.
    bool Switch(const Record& record) const;
    // Removes every folder of the root that record does not name.
    void RemoveUnused(const Record& record) const;

    // Whether name can be a folder of the root: letters, digits, '.', '-', '_'
    // only, and not "." or "..".
    static bool IsPlainName(const QString& name);

private:
    QString root;
};
