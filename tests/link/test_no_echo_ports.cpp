// The memory of ports that gave not even the echo of a poll: left alone after
// their probes, and probed afresh once plugged in again.
#include "link/NoEchoPorts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A stand-in device node: a file whose replacement is a new node.
class Node {
public:
    Node() { Plug(); }
    void Plug() {
        QFile::remove(Path());
        QFile file(Path());
        file.open(QIODevice::WriteOnly);
    }
    QString Path() const { return folder.filePath("ttyUSB0"); }

private:
    QTemporaryDir folder;
};

SSerInfo Listed(const QString& path) {
    SSerInfo entry;
    entry.path = path;
    return entry;
}

} // namespace

class TestNoEchoPorts : public QObject {
    Q_OBJECT

private slots:
    // Left alone after ProbesBeforeLeavingAlone probes in a row without echo,
    // not one fewer; an echo in between starts the count afresh.
    void leftAloneAfterItsProbes_data() {
        QTest::addColumn<QString>("probes"); // e: an echo came back, -: none
        QTest::addColumn<bool>("leftAlone");
        QTest::newRow("none") << "" << false;
        QTest::newRow("two without echo") << "--" << false;
        QTest::newRow("three without echo") << "---" << true;
        QTest::newRow("two, an echo, two") << "--e--" << false;
        QTest::newRow("an echo, then three") << "e---" << true;
        QTest::newRow("three, then an echo") << "---e" << false;
    }
    void leftAloneAfterItsProbes() {
        QFETCH(QString, probes);
        QFETCH(bool, leftAlone);
        Node node;
        NoEchoPorts ports;
        for (const QChar probe : probes) {
            ports.Probed(node.Path(), probe == u'e');
        }
        QCOMPARE(ports.LeftAlone(node.Path()), leftAlone);
        QCOMPARE(ports.WithoutEcho(node.Path()), !probes.isEmpty() && probes.endsWith(u'-'));
        QVERIFY(!ports.LeftAlone(node.Path() + "1")); // another port knows nothing of it
    }

    // Plugged in again: gone from a listing in between, or a new device node
    // under the same name; either way the port is probed afresh.
    void pluggedInAgainIsProbedAfresh() {
        for (const bool seenGone : {true, false}) {
            Node node;
            NoEchoPorts ports;
            for (int probe = 0; probe < NoEchoPorts::ProbesBeforeLeavingAlone; ++probe) {
                ports.Probed(node.Path(), false);
            }
            ports.Present({Listed(node.Path())});
            QVERIFY(ports.LeftAlone(node.Path()));
            if (seenGone) {
                ports.Present({});
            } else {
                // Past the file system's clock step, as any real plugging in is.
                QTest::qSleep(50);
                node.Plug();
            }
            QVERIFY(!ports.LeftAlone(node.Path()));
            ports.Probed(node.Path(), false);
            QVERIFY(!ports.LeftAlone(node.Path()));
        }
    }
};

QTEST_APPLESS_MAIN(TestNoEchoPorts)
#include "test_no_echo_ports.moc"
