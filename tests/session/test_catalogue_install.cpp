// Installing a catalogue: the whole check before anything changes, the copy
// made the one in use by one rename, the way back, and the choice of the
// catalogue in use that both front ends share. Every store lives in a
// temporary folder; nothing here touches the user's data.
#include "catalogue/CatalogueChoice.h"
#include "catalogue/InstalledCatalogues.h"
#include "session/CatalogueInstaller.h"
#include "session/ZipArchive.h"
#include "tests/support/CatalogueSource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(ZipWriter::Entry)

namespace {

const QString Bundled = QStringLiteral(ZUDA_RUNTIME_DIR "/");

// A store of installed catalogues in a folder of the test's own.
struct Store {
    QTemporaryDir data;
    QTemporaryDir keys;
    InstalledCatalogues catalogues{data.path() + QStringLiteral("/zuda-link/catalogue")};
    CatalogueKeyCache keyCache{keys.path()};
    CatalogueInstaller installer{catalogues, keyCache};

    CatalogueChoice Choice() const { return ChooseCatalogue({}, catalogues, Bundled, keyCache); }
    QString VersionInUse() const {
        ProductCatalogue catalogue;
        QString version;
        if (catalogue.OpenCatalogue(Choice().folder) == CatalogueOpenResult::Opened) {
            catalogue.ReadCatalogueVersion(version);
        }
        return version;
    }
    // The folders of the store, the in-use file left out.
    QStringList Folders() const {
        return QDir(catalogues.Root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
};

// The demo catalogue under a version of its own, so the one in use can be told.
CatalogueSource::Replacements Versioned(const QByteArray& version) {
    return {{"'2026.12.01'", "'" + version + "'"}};
}

QString Joined(const QList<CatalogueProblem>& problems) {
    QStringList lines;
    for (const CatalogueProblem& problem : problems) {
        lines << problem.name + QStringLiteral(": ") + problem.reason;
    }
    return lines.join(u'\n');
}

enum class Breakage {
    None,
    MissingFile,
    RefusedFile,
    DotDotName,
    AbsoluteName,
    LinkInFirmware,
    OtherKey,
    ZipLeaving,
    GoodZip
};

} // namespace

class TestCatalogueInstall : public QObject {
    Q_OBJECT

private slots:
    // Each catalogue of the table is installed over a good one: a good one
    // becomes the one in use, a bad one is refused with its name and reason
    // and leaves the one in use and the store as they were.
    void installsOnlyAWholeGoodCatalogue_data() {
        QTest::addColumn<int>("breakage");
        QTest::addColumn<QString>("name"); // what the refusal names; empty: accepted
        QTest::addColumn<QString>("reason");
        QTest::newRow("good folder") << int(Breakage::None) << ""
                                     << "";
        QTest::newRow("good zip, deflated, in a folder of its own") << int(Breakage::GoodZip) << ""
                                                                    << "";
        QTest::newRow("firmware file missing") << int(Breakage::MissingFile) << "DemoEsc80A_V1_0.zvc"
                                               << "is missing from Firmware/";
        QTest::newRow("firmware file an update refuses")
            << int(Breakage::RefusedFile) << "DemoEsc120A_V1_1.zvc"
            << "would be refused by an update";
        QTest::newRow("file name with ..") << int(Breakage::DotDotName) << "../../evil"
                                           << "leaves the catalogue's folder";
        QTest::newRow("absolute file name") << int(Breakage::AbsoluteName) << "/etc/passwd"
                                            << "is an absolute name";
        QTest::newRow("link in Firmware/") << int(Breakage::LinkInFirmware) << "Firmware/DemoEsc45A_V1_0.zvc"
                                           << "is a link";
        QTest::newRow("database the key does not open") << int(Breakage::OtherKey) << "ProductData.db"
                                                        << "the program's key does not open it";
        QTest::newRow("zip with a path leaving its folder") << int(Breakage::ZipLeaving) << "catalogue.zip"
                                                            << "leaves the folder";
    }
    void installsOnlyAWholeGoodCatalogue() {
        QFETCH(int, breakage);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        Store store;
        const CatalogueSource first(Versioned("2027.01.01"));
        QVERIFY(first.Written());
        QVERIFY(store.installer.Install(first.Path()).done);
        const InstalledCatalogues::Record before = store.catalogues.Read();
        const QStringList foldersBefore = store.Folders();

        const Breakage kind = static_cast<Breakage>(breakage);
        CatalogueSource::Replacements replace = Versioned("2027.02.02");
        if (kind == Breakage::DotDotName) {
            replace << qMakePair(QByteArray("'DemoEsc30A_V1_0'"), QByteArray("'../../evil'"));
        } else if (kind == Breakage::AbsoluteName) {
            replace << qMakePair(QByteArray("'DemoCard1_V1_2b'"), QByteArray("'/etc/passwd'"));
        }
        const CatalogueSource second(replace, kind == Breakage::OtherKey
                                                  ? QByteArray("not the key")
                                                  : QByteArray(ProductCatalogue::PassPhrase));
        QVERIFY(second.Written());
        QString source = second.Path();
        QTemporaryDir zipFolder;
        switch (kind) {
        case Breakage::MissingFile:
            QVERIFY(QFile::remove(second.FirmwarePath("DemoEsc80A_V1_0.zvc")));
            break;
        case Breakage::RefusedFile: {
            QFile file(second.FirmwarePath("DemoEsc120A_V1_1.zvc"));
            QVERIFY(file.open(QIODevice::Append));
            file.write("x"); // no longer whole 24-byte blocks
            break;
        }
        case Breakage::LinkInFirmware:
            QVERIFY(QFile::remove(second.FirmwarePath("DemoEsc45A_V1_0.zvc")));
            QVERIFY(QFile::link(QStringLiteral(ZUDA_RUNTIME_DIR "/Firmware/DemoEsc45A_V1_0.zvc"),
                                second.FirmwarePath("DemoEsc45A_V1_0.zvc")));
            break;
        case Breakage::GoodZip:
        case Breakage::ZipLeaving: {
            ZipWriter zip;
            zip.AddFolder(second.Path(), "shop-catalogue/");
            if (kind == Breakage::ZipLeaving) {
                zip.Add("shop-catalogue/Firmware/../../../outside.txt", "x");
            }
            source = zipFolder.path() + QStringLiteral("/catalogue.zip");
            QVERIFY(zip.Save(source));
            break;
        }
        default:
            break;
        }

        const CatalogueInstaller::Outcome outcome = store.installer.Install(source);
        if (name.isEmpty()) {
            QVERIFY2(outcome.done, qPrintable(Joined(outcome.problems) + outcome.failure));
            QCOMPARE(store.VersionInUse(), QStringLiteral("2027.02.02"));
            QCOMPARE(store.catalogues.Read().previous, before.current);
            QCOMPARE(store.Choice().source, CatalogueChoice::Source::Installed);
            return;
        }
        QVERIFY(!outcome.done);
        bool named = false;
        for (const CatalogueProblem& problem : outcome.problems) {
            named = named || (problem.name == name && problem.reason.contains(reason));
        }
        QVERIFY2(named, qPrintable(Joined(outcome.problems) + outcome.failure));
        QCOMPARE(store.catalogues.Read(), before);
        QCOMPARE(store.Folders(), foldersBefore);
        QCOMPARE(store.VersionInUse(), QStringLiteral("2027.01.01"));
        // The archive is unpacked in the temporary folder: the leaving entry
        // would have landed beside it.
        QVERIFY(!QFile::exists(QDir::tempPath() + QStringLiteral("/outside.txt")));
    }

    // Cut short between the copy and the rename (here: the copy made and
    // checked, never committed; and a half-written in-use file beside the
    // real one), the catalogue before stays in use; the next install clears
    // what was left.
    void anInterruptedInstallLeavesThePreviousInUse() {
        Store store;
        const CatalogueSource first(Versioned("2027.01.01"));
        const CatalogueSource second(Versioned("2027.02.02"));
        QVERIFY(first.Written() && second.Written());
        QVERIFY(store.installer.Install(first.Path()).done);

        const CatalogueInstaller::Staged staged = store.installer.Stage(second.Path());
        QVERIFY(staged.Accepted());
        QFile torn(store.catalogues.Root() + QStringLiteral("/in-use.new"));
        QVERIFY(torn.open(QIODevice::WriteOnly));
        torn.write("current=" + staged.name.toUtf8().left(5));
        torn.close();
        QCOMPARE(store.VersionInUse(), QStringLiteral("2027.01.01"));
        QCOMPARE(store.Folders().size(), 2);

        const CatalogueSource third(Versioned("2027.03.03"));
        QVERIFY(third.Written());
        QVERIFY(store.installer.Install(third.Path()).done);
        QCOMPARE(store.VersionInUse(), QStringLiteral("2027.03.03"));
        QCOMPARE(store.Folders().size(), 2); // the one in use and the one before
        QVERIFY(!store.Folders().contains(staged.name));
    }

    // restore goes back one step, and a second restore comes back; with one
    // install, back to the catalogue beside the program; with none, nothing.
    void restoreGoesBack() {
        Store store;
        QVERIFY(!store.installer.Restore().done);
        const CatalogueSource first(Versioned("2027.01.01"));
        const CatalogueSource second(Versioned("2027.02.02"));
        QVERIFY(first.Written() && second.Written());
        QVERIFY(store.installer.Install(first.Path()).done);
        QVERIFY(store.installer.Install(second.Path()).done);
        QCOMPARE(store.VersionInUse(), QStringLiteral("2027.02.02"));

        QVERIFY(store.installer.Restore().done);
        QCOMPARE(store.VersionInUse(), QStringLiteral("2027.01.01"));
        QVERIFY(store.installer.Restore().done);
        QCOMPARE(store.VersionInUse(), QStringLiteral("2027.02.02"));

        Store once;
        QVERIFY(once.installer.Install(first.Path()).done);
        QVERIFY(once.installer.Restore().done);
        QCOMPARE(once.Choice().source, CatalogueChoice::Source::Bundled);
        QCOMPARE(once.VersionInUse(), QStringLiteral("2026.12.01"));
    }

    // The catalogue named on the command line wins; an installed one that no
    // longer opens is passed over with its path and reason, never silently.
    void theChoiceOfTheCatalogueInUse() {
        Store store;
        QCOMPARE(store.Choice().source, CatalogueChoice::Source::Bundled);
        QVERIFY(store.Choice().Notice().isEmpty());

        const CatalogueSource first(Versioned("2027.01.01"));
        QVERIFY(first.Written());
        QVERIFY(store.installer.Install(first.Path()).done);
        const QString installed = store.catalogues.CurrentFolder();
        QCOMPARE(store.Choice().folder, installed);
        QCOMPARE(ChooseCatalogue(first.Path(), store.catalogues, Bundled, store.keyCache).source,
                 CatalogueChoice::Source::Given);

        QFile database(installed + QStringLiteral("ProductData.db"));
        QVERIFY(database.open(QIODevice::ReadWrite));
        database.write(QByteArray(4096, 'x'));
        database.close();
        const CatalogueChoice choice = store.Choice();
        QCOMPARE(choice.source, CatalogueChoice::Source::Bundled);
        QCOMPARE(choice.folder, Bundled);
        QCOMPARE(choice.unusableFolder, installed);
        QVERIFY2(choice.Notice().contains(QDir::toNativeSeparators(installed)), qPrintable(choice.Notice()));
        QVERIFY(choice.Notice().contains(QStringLiteral("catalogue restore")));
    }

    // The in-use file is the user's to break: whatever it holds, nothing
    // outside the store is ever taken for a catalogue.
    void anInUseFileNamingAnythingElseIsNothingInstalled_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("parent") << QByteArray("current=..\n");
        QTest::newRow("absolute") << QByteArray("current=/tmp\n");
        QTest::newRow("separator") << QByteArray("current=a/../../b\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("binary") << QByteArray("\xff\xfe\0\1", 4);
    }
    void anInUseFileNamingAnythingElseIsNothingInstalled() {
        QFETCH(QByteArray, text);
        Store store;
        QVERIFY(QDir().mkpath(store.catalogues.Root()));
        QFile file(store.catalogues.Root() + QStringLiteral("/in-use"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        QVERIFY(store.catalogues.CurrentFolder().isEmpty());
        QCOMPARE(store.Choice().source, CatalogueChoice::Source::Bundled);
    }

    // The zip reader refuses, with the entry's name, what it does not read
    // or what would leave its folder, and writes nothing outside it.
    void zipRefusals_data() {
        QTest::addColumn<ZipWriter::Entry>("entry");
        QTest::addColumn<bool>("zip64");
        QTest::addColumn<QString>("reason");
        const auto entry = [](const QByteArray& name) {
            ZipWriter::Entry made;
            made.name = name;
            made.bytes = QByteArray(1000, 'a');
            made.deflate = true;
            return made;
        };
        QTest::newRow("good") << entry("Firmware/a.zvc") << false << "";
        QTest::newRow("dot dot") << entry("a/../../b") << false << "leaves the folder";
        QTest::newRow("absolute") << entry("/tmp/b") << false << "is absolute";
        QTest::newRow("backslash") << entry("..\\b") << false << "backslash";
        QTest::newRow("drive") << entry("C:b") << false << "drive";
        ZipWriter::Entry link = entry("Firmware/link");
        link.unixMode = 0120777;
        link.bytes = "/etc/passwd";
        QTest::newRow("link") << link << false << "is a link";
        ZipWriter::Entry encrypted = entry("a");
        encrypted.flags = 1;
        QTest::newRow("encrypted") << encrypted << false << "encrypted";
        ZipWriter::Entry bzip = entry("a");
        bzip.method = 12;
        QTest::newRow("other method") << bzip << false << "method 12";
        QTest::newRow("zip64") << entry("a") << true << "zip64";
        ZipWriter::Entry bomb = entry("a");
        bomb.declaredBytes = 10; // unpacks to far more than it says
        QTest::newRow("more than declared") << bomb << false << "does not unpack to the 10 bytes";
        ZipWriter::Entry large = entry("a");
        large.declaredBytes = std::int64_t{300} << 20;
        QTest::newRow("over the entry limit") << large << false << "more than 256 MiB";
        ZipWriter::Entry damaged = entry("a");
        damaged.declaredCrc = 1234;
        QTest::newRow("checksum") << damaged << false << "checksum differs";
    }
    void zipRefusals() {
        QFETCH(ZipWriter::Entry, entry);
        QFETCH(bool, zip64);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QDir(folder.path()).mkdir("in");
        ZipWriter zip;
        zip.Add(entry);
        const QString archive = folder.path() + QStringLiteral("/a.zip");
        QVERIFY(zip.Save(archive, zip64));
        const QString why = ZipArchive::Extract(archive, folder.path() + QStringLiteral("/in"));
        if (reason.isEmpty()) {
            QVERIFY2(why.isEmpty(), qPrintable(why));
            QFile file(folder.path() + QStringLiteral("/in/Firmware/a.zvc"));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), entry.bytes);
            return;
        }
        QVERIFY2(why.contains(reason), qPrintable(why));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
    }

    // Whatever the bytes, the reader ends with an answer: archives cut at
    // every length, and two entries of one name.
    void damagedArchivesEndWithAnAnswer() {
        ZipWriter zip;
        zip.Add("Firmware/a.zvc", QByteArray(3000, 'b'));
        zip.Add("ProductData.db", QByteArray(100, 'c'), false);
        const QByteArray whole = zip.Bytes();
        QTemporaryDir folder;
        for (qsizetype length = 0; length < whole.size(); length += 7) {
            const QString archive = folder.path() + QStringLiteral("/cut.zip");
            QFile file(archive);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(whole.left(length));
            file.close();
            const QString into = folder.path() + QStringLiteral("/cut-%1").arg(length);
            QVERIFY(QDir().mkdir(into));
            QVERIFY2(!ZipArchive::Extract(archive, into).isEmpty(), qPrintable(QString::number(length)));
        }
        ZipWriter twice;
        twice.Add("Firmware/A.zvc", "1");
        twice.Add("firmware/a.zvc", "2");
        QVERIFY(twice.Save(folder.path() + QStringLiteral("/twice.zip")));
        QVERIFY(QDir().mkdir(folder.path() + QStringLiteral("/twice")));
        QVERIFY(ZipArchive::Extract(folder.path() + QStringLiteral("/twice.zip"),
                                    folder.path() + QStringLiteral("/twice"))
                    .contains(QStringLiteral("twice")));
    }
};

QTEST_GUILESS_MAIN(TestCatalogueInstall)
#include "test_catalogue_install.moc"
