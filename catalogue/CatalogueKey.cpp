#include "catalogue/CatalogueKey.h"

#include "files/PrivateFolder.h"
#include "files/UserFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <openssl/evp.h>

namespace CatalogueKey {

std::optional<Salt> ReadSalt(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray start = file.read(SaltBytes);
    if (start.size() != SaltBytes) {
        return std::nullopt;
    }
    Salt salt{};
    std::copy(start.begin(), start.end(), salt.begin());
    return salt;
}

RawKey Derive(const QByteArray& passPhrase, const Salt& salt) {
    RawKey key{};
    PKCS5_PBKDF2_HMAC_SHA1(passPhrase.constData(), static_cast<int>(passPhrase.size()), salt.data(),
                           static_cast<int>(salt.size()), DerivationRounds, static_cast<int>(key.size()),
                           key.data());
    return key;
}

QByteArray RawKeySpec(const RawKey& key) {
    return "x'" + QByteArray(reinterpret_cast<const char*>(key.data()), KeyBytes).toHex() + '\'';
}

QString SaltName(const Salt& salt) {
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(salt.data()), SaltBytes).toHex());
}

} // namespace CatalogueKey

QString CatalogueKeyCache::UserFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/zuda-link");
}

QString CatalogueKeyCache::EntryPath(const CatalogueKey::Salt& salt) const {
    return folder + QStringLiteral("/catalogue-") + CatalogueKey::SaltName(salt) + QStringLiteral(".key");
}

bool CatalogueKeyCache::IsUsable() const {
    return IsEnabled() && PrivateFolder::IsUsersOwn(folder);
}

std::optional<CatalogueKey::RawKey> CatalogueKeyCache::Load(const CatalogueKey::Salt& salt) const {
    if (!IsUsable()) {
        return std::nullopt;
    }
    // The user's folder may hold anything under the entry's name: a named
    // pipe there must not hold up the start, so only a regular file is read.
    const UserFile::Contents entry = UserFile::ReadRegularFile(EntryPath(salt), CatalogueKey::KeyBytes);
    const QByteArray& bytes = entry.bytes;
    if (entry.status != UserFile::Status::Read || bytes.size() != CatalogueKey::KeyBytes) {
        return std::nullopt;
    }
    CatalogueKey::RawKey key{};
    std::copy(bytes.begin(), bytes.end(), key.begin());
    return key;
}

bool CatalogueKeyCache::Store(const CatalogueKey::Salt& salt, const CatalogueKey::RawKey& key) const {
    if (!IsEnabled()) {
        return false;
    }
    const QDir target(folder);
    if (!target.exists()) {
        // The parent as the user's cache folder usually is; this one for the
        // user alone.
        QDir().mkpath(QFileInfo(folder).absolutePath());
        if (!QDir().mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
            return false;
        }
    }
    // Anyone else who can write the folder can put a link at the entry's
    // name; even the user's own link is not followed, as the file would be
    // written where it leads.
    if (!IsUsable() || !PrivateFolder::MayReplaceEntry(EntryPath(salt))) {
        return false;
    }
    // Written to a new file beside the entry and renamed over it: a reader
    // sees the old entry or the new one, never half a key.
    QSaveFile entry(EntryPath(salt));
    if (!entry.open(QIODevice::WriteOnly) ||
        !entry.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        entry.cancelWriting();
        return false;
    }
    entry.write(reinterpret_cast<const char*>(key.data()), CatalogueKey::KeyBytes);
    return entry.commit();
}

void CatalogueKeyCache::Discard(const CatalogueKey::Salt& salt) const {
    if (IsUsable()) {
        QFile::remove(EntryPath(salt));
    }
}
