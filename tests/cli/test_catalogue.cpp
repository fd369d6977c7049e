// zuda-link-cli catalogue install, restore and show, as a user runs them:
// a catalogue made outside the program's build is installed and the next
// identify uses it; a refused one changes nothing; an installed one that no
// longer opens is said and the one beside the program used. Every run has
// its own XDG_DATA_HOME, never the user's.
#include "tests/support/CatalogueSource.h"
#include "tests/support/CliRig.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace cli_rig;
using Kind = devicesim::SimulatedDevice::Kind;

namespace {

// A user of the machine: a data folder of their own.
struct User {
    QTemporaryDir data;
    QProcessEnvironment Environment() const {
        QProcessEnvironment environment = CleanEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        return environment;
    }
    Finished Run(const QStringList& arguments) const { return RunCli(arguments, Environment()); }
    Finished Identify(const SimulatedLink& link) const {
        return Run({"identify", "--device", "esc", "--port", link.Port()});
    }
};

// The demo catalogue as a shop's: its 45 A model renamed, a version of its own.
const CatalogueSource::Replacements ShopCatalogue{{"Demo ESC 45A", "Shop ESC 45A"},
                                                  {"'2026.12.01'", "'2027.05.05'"}};

// The window's --version, which chooses the catalogue as the window does.
Finished WindowVersion(const User& user) {
    QProcessEnvironment environment = user.Environment();
    environment.remove("DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZUDA_WINDOW), {"--version"});
    Finished finished;
    finished.ended = process.waitForFinished(60000);
    finished.exitCode = process.exitCode();
    finished.out = QString::fromUtf8(process.readAllStandardOutput());
    finished.err = QString::fromUtf8(process.readAllStandardError());
    return finished;
}

QJsonObject Json(const Finished& run) {
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

} // namespace

class TestCliCatalogue : public QObject {
    Q_OBJECT

private slots:
    void installedCatalogueIsUsedAndABadOneChangesNothing() {
        User user;
        const CatalogueSource shop(ShopCatalogue);
        QVERIFY(shop.Written());
        SimulatedLink link(Kind::Esc, Esc45);

        const Finished installed = user.Run({"catalogue", "install", shop.Path(), "--json"});
        QVERIFY2(installed.ended && installed.exitCode == 0, qPrintable(Explain(installed)));
        QCOMPARE(Json(installed)["installed"].toBool(), true);
        QCOMPARE(Json(installed)["version"].toString(), QStringLiteral("2027.05.05"));
        const QString folder = Json(installed)["folder"].toString();
        QVERIFY2(folder.startsWith(user.data.path() + "/zuda-link/catalogue/"), qPrintable(folder));

        Finished identified = user.Identify(link);
        QVERIFY2(identified.exitCode == 0 && identified.out.contains("Shop ESC 45A"),
                 qPrintable(Explain(identified)));

        const Finished version = user.Run({"--version"});
        QVERIFY2(version.out.contains(folder + "ProductData.db, version 2027.05.05 (installed)"),
                 qPrintable(Explain(version)));
        const Finished window = WindowVersion(user);
        QVERIFY2(window.out.contains(folder + "ProductData.db, version 2027.05.05 (installed)"),
                 qPrintable(Explain(window)));
        const QJsonObject shown = Json(user.Run({"catalogue", "show", "--json"}));
        QCOMPARE(shown["source"].toString(), QStringLiteral("installed"));
        QCOMPARE(shown["folder"].toString(), folder);
        QCOMPARE(shown["version"].toString(), QStringLiteral("2027.05.05"));

        // Refused with the name and the reason; the shop's catalogue stays.
        const CatalogueSource broken(ShopCatalogue);
        QVERIFY(QFile::remove(broken.FirmwarePath("DemoEsc45A_V1_1.zvc")));
        const Finished refused = user.Run({"catalogue", "install", broken.Path()});
        QVERIFY2(refused.ended && refused.exitCode == 5, qPrintable(Explain(refused)));
        QVERIFY2(
            refused.err.contains("DemoEsc45A_V1_1.zvc: offered for Shop ESC 45A, is missing from Firmware/"),
            qPrintable(refused.err));
        QVERIFY(refused.err.contains("the catalogue in use is unchanged"));
        QCOMPARE(Json(user.Run({"catalogue", "show", "--json"}))["folder"].toString(), folder);

        // --catalogue still wins over the installed one.
        identified = user.Run(
            {"identify", "--device", "esc", "--port", link.Port(), "--catalogue", RuntimeDirectory()});
        QVERIFY2(identified.out.contains("Demo ESC 45A"), qPrintable(Explain(identified)));
    }

    // An installed catalogue that no longer opens: said on standard error with
    // its path, the one beside the program used; doctor points to restore,
    // never to reinstalling the program; restore goes back.
    void aBrokenInstalledCatalogueIsSaidAndRestoreGoesBack() {
        User user;
        const CatalogueSource shop(ShopCatalogue);
        QVERIFY(shop.Written());
        SimulatedLink link(Kind::Esc, Esc45);
        const Finished installed = user.Run({"catalogue", "install", shop.Path(), "--json"});
        QCOMPARE(installed.exitCode, 0);
        const QString folder = Json(installed)["folder"].toString();
        QFile database(folder + "ProductData.db");
        QVERIFY(database.open(QIODevice::ReadWrite));
        database.write(QByteArray(4096, '\0'));
        database.close();

        const Finished identified = user.Identify(link);
        QVERIFY2(identified.exitCode == 0 && identified.out.contains("Demo ESC 45A"),
                 qPrintable(Explain(identified)));
        QVERIFY2(identified.err.contains("The installed catalogue " + folder + " cannot be used"),
                 qPrintable(identified.err));

        const Finished window = WindowVersion(user);
        QVERIFY2(window.err.contains("The installed catalogue " + folder + " cannot be used") &&
                     window.out.contains(RuntimeDirectory() + "/ProductData.db, version 2026.12.01"),
                 qPrintable(Explain(window)));

        const Finished doctor = user.Run({"doctor"});
        QVERIFY2(doctor.out.contains("The catalogue you installed cannot be used"), qPrintable(doctor.out));
        QVERIFY(doctor.out.contains("zuda-link-cli catalogue restore"));
        QVERIFY2(!doctor.out.contains("Reinstall the program"), qPrintable(doctor.out));
        QCOMPARE(doctor.exitCode == 3 || doctor.exitCode == 1, true);

        const Finished restored = user.Run({"catalogue", "restore"});
        QVERIFY2(restored.exitCode == 0, qPrintable(Explain(restored)));
        const Finished after = user.Identify(link);
        QVERIFY2(after.exitCode == 0 && after.out.contains("Demo ESC 45A"), qPrintable(Explain(after)));
        QVERIFY2(!after.err.contains("cannot be used"), qPrintable(after.err));
        QCOMPARE(Json(user.Run({"catalogue", "show", "--json"}))["source"].toString(),
                 QStringLiteral("bundled"));
    }

    // The command line's own mistakes are usage errors.
    void usage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no action") << QStringList{"catalogue"};
        QTest::newRow("unknown action") << QStringList{"catalogue", "remove"};
        QTest::newRow("install without a path") << QStringList{"catalogue", "install"};
        QTest::newRow("install with --catalogue")
            << QStringList{"catalogue", "install", "x", "--catalogue", "y"};
    }
    void usage() {
        QFETCH(QStringList, arguments);
        User user;
        QCOMPARE(user.Run(arguments).exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(TestCliCatalogue)
#include "test_catalogue.moc"
