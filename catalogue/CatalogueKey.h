#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// The catalogue's encryption key as the encryption library derives it from
// the pass phrase: PBKDF2-HMAC-SHA1 over the salt that the file carries in its
// first 16 bytes. Deriving takes tens of milliseconds by design; handing the
// library the derived key instead skips that work and opens the same file.
namespace CatalogueKey {

constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;
constexpr int DerivationRounds = 64000;

using Salt = std::array<unsigned char, SaltBytes>;
using RawKey = std::array<unsigned char, KeyBytes>;

// The salt at the start of the file; nothing for a file shorter than a salt
// or one that cannot be read.
std::optional<Salt> ReadSalt(const QString& path);

// The key the library would derive from this pass phrase for this salt.
RawKey Derive(const QByteArray& passPhrase, const Salt& salt);

// The key as raw key data for the library's keying call: x'<64 hex digits>'.
QByteArray RawKeySpec(const RawKey& key);

QString SaltName(const Salt& salt);

} // namespace CatalogueKey

// Derived keys kept between runs, one small file per catalogue salt in a
// folder of the user's cache. A key reveals nothing the program does not
// already hold (the pass phrase is built in), and a replaced catalogue comes
// with another salt, so it is derived anew. Every failure here only costs
// time: an unreadable, missing or damaged entry reads as none, an unwritable
// folder keeps nothing, and a folder that is not the user's alone (another
// owner, writable by a group or by others) is not used at all.
class CatalogueKeyCache {
public:
    // An empty folder keeps nothing and finds nothing.
    explicit CatalogueKeyCache(QString folder = {}) : folder(std::move(folder)) {}

    // <the user's cache folder>/zuda-link ($XDG_CACHE_HOME or ~/.cache on Linux).
    static QString UserFolder();

    bool IsEnabled() const { return !folder.isEmpty(); }
    QString Folder() const { return folder; }
    QString EntryPath(const CatalogueKey::Salt& salt) const;

    std::optional<CatalogueKey::RawKey> Load(const CatalogueKey::Salt& salt) const;
    // Written whole or not at all (a new file renamed into place), readable by
    // the user alone; never through a link at the entry's name.
    bool Store(const CatalogueKey::Salt& salt, const CatalogueKey::RawKey& key) const;
    void Discard(const CatalogueKey::Salt& salt) const;

private:
    // Enabled, and the folder is the user's alone.
    bool IsUsable() const;

    QString folder;
};
