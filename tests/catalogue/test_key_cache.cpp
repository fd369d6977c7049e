// The catalogue's key, derived once per catalogue file and kept in the user's
// cache folder: what a later open takes from there, and that nothing the cache
// holds (a stale, damaged or unreadable entry, an unwritable folder) changes
// what the program reads from the catalogue.
#include "tests/support/CatalogueFixture.h"
#include "catalogue/CatalogueKey.h"
#include "catalogue/ProductCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Functions, not constants: the schema is a constant of another file.
QByteArray OneModel() {
    return CatalogueFixture::Schema + "INSERT INTO DeviceList VALUES ('Kept', 1, 1, 2, 3, 4, '1', 1);";
}
QByteArray OtherModel() {
    return CatalogueFixture::Schema + "INSERT INTO DeviceList VALUES ('Replaced', 1, 1, 2, 3, 4, '1', 1);";
}

CatalogueKey::Salt SaltOf(const CatalogueFixture& fixture) {
    return CatalogueKey::ReadSalt(fixture.CataloguePath()).value_or(CatalogueKey::Salt{});
}

QByteArray KeyBytes(const CatalogueKey::RawKey& key) {
    return QByteArray(reinterpret_cast<const char*>(key.data()), CatalogueKey::KeyBytes);
}

QByteArray RightKey(const CatalogueFixture& fixture) {
    return KeyBytes(CatalogueKey::Derive(ProductCatalogue::PassPhrase, SaltOf(fixture)));
}

bool WriteEntry(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadEntry(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t ModeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

} // namespace

class CatalogueKeyCacheTest : public QObject {
    Q_OBJECT

private slots:
    void firstOpenDerivesAndKeepsTheKey();
    void laterOpenTakesTheKeptKey();
    void entryThatDoesNotOpenIsReplaced_data();
    void entryThatDoesNotOpenIsReplaced();
    void replacedCatalogueIsDerivedAnew();
    void catalogueOfAnotherPassPhraseKeepsNothing_data();
    void catalogueOfAnotherPassPhraseKeepsNothing();
    void unwritableCacheOnlyCostsTime_data();
    void unwritableCacheOnlyCostsTime();
    void withoutACacheNothingIsKept();
    void namedPipeForTheEntryIsNotWaitedOn();
    void cacheOthersCanReachIsNotWritten_data();
    void cacheOthersCanReachIsNotWritten();
};

// The derived key must be the one the library derives from the pass phrase:
// were it not, the open would fall back to the pass phrase and say so.
void CatalogueKeyCacheTest::firstOpenDerivesAndKeepsTheKey() {
    CatalogueFixture fixture;
    QVERIFY2(fixture.Write(OneModel()), qPrintable(fixture.Failure()));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const CatalogueKeyCache cache(home.filePath("zuda-link"));

    ProductCatalogue catalogue;
    catalogue.UseKeyCache(cache);
    QCOMPARE(catalogue.OpenCatalogue(fixture.Directory()), CatalogueOpenResult::Opened);
    QCOMPARE(catalogue.LastKeying(), CatalogueKeying::DerivedKey);
    QCOMPARE(catalogue.ListEscModels(), QStringList{"Kept"});

    // Only the key, under the salt's name, for the user alone.
    const QString entry = cache.EntryPath(SaltOf(fixture));
    QCOMPARE(ReadEntry(entry), RightKey(fixture));
    QCOMPARE(QDir(cache.Folder()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QFileInfo(entry).fileName()});
    QCOMPARE(ModeOf(entry), mode_t(0600));
    QCOMPARE(ModeOf(cache.Folder()), mode_t(0700));
}

void CatalogueKeyCacheTest::laterOpenTakesTheKeptKey() {
    CatalogueFixture fixture;
    QVERIFY2(fixture.Write(OneModel()), qPrintable(fixture.Failure()));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const CatalogueKeyCache cache(home.path());
    {
        ProductCatalogue first;
        first.UseKeyCache(cache);
        QCOMPARE(first.OpenCatalogue(fixture.Directory()), CatalogueOpenResult::Opened);
    }
    ProductCatalogue later;
    later.UseKeyCache(cache);
    QCOMPARE(later.OpenCatalogue(fixture.Directory()), CatalogueOpenResult::Opened);
    QCOMPARE(later.LastKeying(), CatalogueKeying::CachedKey);
    QCOMPARE(later.ListEscModels(), QStringList{"Kept"});
    QCOMPARE(later.FindModelByHardwareVersion(1, 2, 3, 4), QStringLiteral("Kept"));
}

void CatalogueKeyCacheTest::entryThatDoesNotOpenIsReplaced_data() {
    QTest::addColumn<QByteArray>("entry");
    QTest::newRow("another key") << QByteArray(CatalogueKey::KeyBytes, '\x5a');
    QTest::newRow("cut short") << QByteArray(CatalogueKey::KeyBytes - 1, '\x5a');
    QTest::newRow("too long") << QByteArray(CatalogueKey::KeyBytes + 1, '\x5a');
    QTest::newRow("empty") << QByteArray();
}

// A stale or damaged entry reads as no key, or as a key that does not open
// the file: the pass phrase's key is used and kept in its place.
void CatalogueKeyCacheTest::entryThatDoesNotOpenIsReplaced() {
    QFETCH(QByteArray, entry);
    CatalogueFixture fixture;
    QVERIFY2(fixture.Write(OneModel()), qPrintable(fixture.Failure()));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const CatalogueKeyCache cache(home.path());
    QVERIFY(WriteEntry(cache.EntryPath(SaltOf(fixture)), entry));

    ProductCatalogue catalogue;
    catalogue.UseKeyCache(cache);
    QCOMPARE(catalogue.OpenCatalogue(fixture.Directory()), CatalogueOpenResult::Opened);
    QCOMPARE(catalogue.LastKeying(), CatalogueKeying::DerivedKey);
    QCOMPARE(catalogue.ListEscModels(), QStringList{"Kept"});
    QCOMPARE(ReadEntry(cache.EntryPath(SaltOf(fixture))), RightKey(fixture));
}

// A new catalogue in the same place comes with a salt of its own.
void CatalogueKeyCacheTest::replacedCatalogueIsDerivedAnew() {
    CatalogueFixture fixture;
    QVERIFY2(fixture.Write(OneModel()), qPrintable(fixture.Failure()));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const CatalogueKeyCache cache(home.path());
    ProductCatalogue catalogue;
    catalogue.UseKeyCache(cache);
    QCOMPARE(catalogue.OpenCatalogue(fixture.Directory()), CatalogueOpenResult::Opened);
    const CatalogueKey::Salt oldSalt = SaltOf(fixture);

    QVERIFY2(fixture.Write(OtherModel()), qPrintable(fixture.Failure()));
    QVERIFY(SaltOf(fixture) != oldSalt);
    QCOMPARE(catalogue.OpenCatalogue(fixture.Directory()), CatalogueOpenResult::Opened);
    QCOMPARE(catalogue.LastKeying(), CatalogueKeying::DerivedKey);
    QCOMPARE(catalogue.ListEscModels(), QStringList{"Replaced"});
    QCOMPARE(ReadEntry(cache.EntryPath(SaltOf(fixture))), RightKey(fixture));
}

void CatalogueKeyCacheTest::catalogueOfAnotherPassPhraseKeepsNothing_data() {
    QTest::addColumn<bool>("plantedEntry");
    QTest::newRow("no entry") << false;
    QTest::newRow("an entry under its salt") << true;
}

// No derived key opens it, so it is keyed with the pass phrase as before and
// reads as a catalogue without tables; an entry under its salt is dropped.
void CatalogueKeyCacheTest::catalogueOfAnotherPassPhraseKeepsNothing() {
    QFETCH(bool, plantedEntry);
    CatalogueFixture fixture;
    QVERIFY2(fixture.Write(OneModel(), "another pass phrase"), qPrintable(fixture.Failure()));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const CatalogueKeyCache cache(home.path());
    const QString entry = cache.EntryPath(SaltOf(fixture));
    if (plantedEntry) {
        QVERIFY(WriteEntry(entry, QByteArray(CatalogueKey::KeyBytes, '\x11')));
    }

    ProductCatalogue catalogue;
    catalogue.UseKeyCache(cache);
    QCOMPARE(catalogue.OpenCatalogue(fixture.Directory()), CatalogueOpenResult::Opened);
    QCOMPARE(catalogue.LastKeying(), CatalogueKeying::PassPhrase);
    QCOMPARE(catalogue.ListEscModels(), QStringList());
    QVERIFY(!QFileInfo::exists(entry));
}

void CatalogueKeyCacheTest::unwritableCacheOnlyCostsTime_data() {
    QTest::addColumn<QString>("blocked");
    // A file where the cache folder would be, or where its parent would be.
    QTest::newRow("file for the folder") << "folder";
    QTest::newRow("file for the parent") << "parent";
    // A folder where the entry would be: neither read nor replaced.
    QTest::newRow("folder for the entry") << "entry";
}

void CatalogueKeyCacheTest::unwritableCacheOnlyCostsTime() {
    QFETCH(QString, blocked);
    CatalogueFixture fixture;
    QVERIFY2(fixture.Write(OneModel()), qPrintable(fixture.Failure()));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const CatalogueKeyCache cache(home.filePath("cache/zuda-link"));
    if (blocked == "folder") {
        QVERIFY(QDir().mkpath(home.filePath("cache")));
        QVERIFY(WriteEntry(cache.Folder(), "in the way"));
    } else if (blocked == "parent") {
        QVERIFY(WriteEntry(home.filePath("cache"), "in the way"));
    } else {
        QVERIFY(QDir().mkpath(cache.EntryPath(SaltOf(fixture))));
    }

    for (int open = 0; open < 2; ++open) {
        ProductCatalogue catalogue;
        catalogue.UseKeyCache(cache);
        QCOMPARE(catalogue.OpenCatalogue(fixture.Directory()), CatalogueOpenResult::Opened);
        QCOMPARE(catalogue.LastKeying(), CatalogueKeying::DerivedKey);
        QCOMPARE(catalogue.ListEscModels(), QStringList{"Kept"});
    }
}

void CatalogueKeyCacheTest::withoutACacheNothingIsKept() {
    CatalogueFixture fixture;
    QVERIFY2(fixture.Write(OneModel()), qPrintable(fixture.Failure()));
    for (int open = 0; open < 2; ++open) {
        ProductCatalogue catalogue;
        QCOMPARE(catalogue.OpenCatalogue(fixture.Directory()), CatalogueOpenResult::Opened);
        QCOMPARE(catalogue.LastKeying(), CatalogueKeying::DerivedKey);
        QCOMPARE(catalogue.ListEscModels(), QStringList{"Kept"});
    }
}

// A named pipe under the entry's name would wait for a writer for good if it
// were opened to be read: it is passed over, the key derived.
void CatalogueKeyCacheTest::namedPipeForTheEntryIsNotWaitedOn() {
    CatalogueFixture fixture;
    QVERIFY2(fixture.Write(OneModel()), qPrintable(fixture.Failure()));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const CatalogueKeyCache cache(home.filePath("cache/zuda-link"));
    QVERIFY(QDir().mkpath(cache.Folder()));
    QCOMPARE(::mkfifo(QFile::encodeName(cache.EntryPath(SaltOf(fixture))).constData(), 0600), 0);

    ProductCatalogue catalogue;
    catalogue.UseKeyCache(cache);
    QCOMPARE(catalogue.OpenCatalogue(fixture.Directory()), CatalogueOpenResult::Opened);
    QCOMPARE(catalogue.LastKeying(), CatalogueKeying::DerivedKey);
    QCOMPARE(catalogue.ListEscModels(), QStringList{"Kept"});
}

void CatalogueKeyCacheTest::cacheOthersCanReachIsNotWritten_data() {
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<bool>("entryIsLink");
    QTest::newRow("folder writable by its group") << 0770 << false << false;
    QTest::newRow("folder writable by everyone") << 0777 << false << false;
    // The sticky bit keeps others from replacing a name, not from taking a
    // free one.
    QTest::newRow("folder writable by everyone, sticky") << 01777 << false << false;
    QTest::newRow("folder of another user") << 0700 << true << false;
    QTest::newRow("entry is a link to a file of the user's") << 0700 << false << true;
}

// Whoever can write the cache folder could put a link at the entry's name
// and have the program overwrite the file it leads to. Such a folder is not
// used, a link is never written through: the key is derived at each open,
// and the catalogue reads as before.
void CatalogueKeyCacheTest::cacheOthersCanReachIsNotWritten() {
    QFETCH(int, folderMode);
    QFETCH(bool, otherOwner);
    QFETCH(bool, entryIsLink);
    if (otherOwner && ::geteuid() != 0) {
        QSKIP("needs root to give the folder to another user");
    }
    CatalogueFixture fixture;
    QVERIFY2(fixture.Write(OneModel()), qPrintable(fixture.Failure()));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const CatalogueKeyCache cache(home.filePath("zuda-link"));
    QVERIFY(QDir().mkpath(cache.Folder()));
    const QByteArray folderName = QFile::encodeName(cache.Folder());
    QCOMPARE(::chmod(folderName.constData(), mode_t(folderMode)), 0);
    if (otherOwner) {
        QCOMPARE(::chown(folderName.constData(), 65534, 65534), 0);
    }
    const QString usersFile = home.filePath("notes.txt");
    const QByteArray usersText = "the user's own words\n";
    const QString entry = cache.EntryPath(SaltOf(fixture));
    if (entryIsLink) {
        QVERIFY(WriteEntry(usersFile, usersText));
        QVERIFY(QFile::link(usersFile, entry));
    }

    for (int open = 0; open < 2; ++open) {
        ProductCatalogue catalogue;
        catalogue.UseKeyCache(cache);
        QCOMPARE(catalogue.OpenCatalogue(fixture.Directory()), CatalogueOpenResult::Opened);
        QCOMPARE(catalogue.LastKeying(), CatalogueKeying::DerivedKey);
        QCOMPARE(catalogue.ListEscModels(), QStringList{"Kept"});
    }
    if (entryIsLink) {
        QVERIFY(QFileInfo(entry).isSymLink());
        QCOMPARE(ReadEntry(usersFile), usersText);
    } else {
        QCOMPARE(QDir(cache.Folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList());
    }
}

QTEST_GUILESS_MAIN(CatalogueKeyCacheTest)
#include "test_key_cache.moc"
