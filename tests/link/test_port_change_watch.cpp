// The watch that lets the search for the cable sleep: what counts as a change
// of the device folder, what does not, and how a wait is ended from outside.
#include "link/PortSource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
using WaitEnd = PortChangeWatch::WaitEnd;
namespace fs = std::filesystem;

namespace {

// A limit no passing test waits out: a wait that should end early and does
// not shows as the wrong end, not as a slow test.
constexpr auto Long = 10s;
// For waits that must reach their limit.
constexpr auto Short = 30ms;

enum class Happening { Nothing, NodeMade, NodeLinked, NodeMovedIn, ModeChanged, NodeWritten, NodeInSubfolder, NodeRemoved };

void MakeFile(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// What goes on in the device folder, with ttyS0 and a subfolder pts/ there
// from before the watch began.
void Happen(const QString& dev, const QString& elsewhere, Happening happening) {
    const std::string node = QFile::encodeName(dev + QStringLiteral("/ttyUSB0")).toStdString();
    switch (happening) {
    case Happening::Nothing:
        break;
    case Happening::NodeMade:
        MakeFile(dev + QStringLiteral("/ttyUSB0"));
        break;
    case Happening::NodeLinked:
        fs::create_symlink("/dev/null", node);
        break;
    case Happening::NodeMovedIn:
        MakeFile(elsewhere + QStringLiteral("/ttyUSB0"));
        QVERIFY(std::rename(QFile::encodeName(elsewhere + QStringLiteral("/ttyUSB0")).constData(), node.c_str()) == 0);
        break;
    case Happening::ModeChanged:
        QVERIFY(chmod(QFile::encodeName(dev + QStringLiteral("/ttyS0")).constData(), 0660) == 0);
        break;
    case Happening::NodeWritten: {
        QFile file(dev + QStringLiteral("/ttyS0"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
        file.write("x");
        break;
    }
    case Happening::NodeInSubfolder:
        MakeFile(dev + QStringLiteral("/pts/3"));
        break;
    case Happening::NodeRemoved:
        QVERIFY(QFile::remove(dev + QStringLiteral("/ttyS0")));
        break;
    }
}

} // namespace

class TestPortChangeWatch : public QObject {
    Q_OBJECT

private slots:
    void changesOfTheDeviceFolder_data() {
        QTest::addColumn<Happening>("happening");
        QTest::addColumn<WaitEnd>("expected");
        QTest::newRow("nothing") << Happening::Nothing << WaitEnd::LimitReached;
        QTest::newRow("a node made") << Happening::NodeMade << WaitEnd::Changed;
        QTest::newRow("a node linked") << Happening::NodeLinked << WaitEnd::Changed;
        QTest::newRow("a node moved in") << Happening::NodeMovedIn << WaitEnd::Changed;
        // The device manager opens a new node to this user only after the kernel made it.
        QTest::newRow("a node's mode changed") << Happening::ModeChanged << WaitEnd::Changed;
        // Neither brings a cable: writes to terminals come all the time.
        QTest::newRow("a node written") << Happening::NodeWritten << WaitEnd::LimitReached;
        QTest::newRow("a node made in a subfolder") << Happening::NodeInSubfolder << WaitEnd::LimitReached;
        QTest::newRow("a node removed") << Happening::NodeRemoved << WaitEnd::LimitReached;
    }
    void changesOfTheDeviceFolder() {
        QFETCH(Happening, happening);
        QFETCH(WaitEnd, expected);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString dev = root.path() + QStringLiteral("/dev");
        const QString elsewhere = root.path() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(dev + QStringLiteral("/pts")) && QDir().mkpath(elsewhere));
        MakeFile(dev + QStringLiteral("/ttyS0"));
        SysfsPortSource ports(root.path() + QStringLiteral("/sys"), dev);
        const auto watch = ports.WatchChanges();
        QVERIFY(watch->SeesChanges());

        Happen(dev, elsewhere, happening);
        QCOMPARE(watch->Wait(expected == WaitEnd::Changed ? Long : Short, true), expected);
        // A change is reported once.
        QCOMPARE(watch->Wait(Short, true), WaitEnd::LimitReached);
    }

    // With a port open the poll rhythm must not follow the nodes: a change
    // is kept for the search that comes after.
    void changeKeptForAWaitThatAsksForIt() {
        QTemporaryDir dev;
        QVERIFY(dev.isValid());
        SysfsPortSource ports(dev.path(), dev.path());
        const auto watch = ports.WatchChanges();
        MakeFile(dev.path() + QStringLiteral("/ttyUSB0"));
        QCOMPARE(watch->Wait(Short, false), WaitEnd::LimitReached);
        QCOMPARE(watch->Wait(Long, true), WaitEnd::Changed);
    }

    // A change that comes while the search sleeps wakes it.
    void changeDuringAWaitEndsIt() {
        QTemporaryDir dev;
        QVERIFY(dev.isValid());
        SysfsPortSource ports(dev.path(), dev.path());
        const auto watch = ports.WatchChanges();
        std::thread plug([&dev] {
            std::this_thread::sleep_for(20ms);
            QFile file(dev.path() + QStringLiteral("/ttyUSB0"));
            file.open(QIODevice::WriteOnly);
        });
        const WaitEnd end = watch->Wait(Long, true);
        plug.join();
        QCOMPARE(end, WaitEnd::Changed);
    }

    // A stop must not wait out the search's pause, whether the wake comes
    // during the wait or just before it; a wake is taken once, and one
    // forgotten ends nothing. Where the folder cannot be watched the watch
    // only sleeps, and wakes the same way.
    void wakeEndsTheWait_data() {
        QTest::addColumn<bool>("folderExists");
        QTest::newRow("device folder watched") << true;
        QTest::newRow("no device folder: sleeping only") << false;
    }
    void wakeEndsTheWait() {
        QFETCH(bool, folderExists);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString dev = root.path() + (folderExists ? QString() : QStringLiteral("/missing"));
        SysfsPortSource ports(root.path(), dev);
        const auto watch = ports.WatchChanges();
        QCOMPARE(watch->SeesChanges(), folderExists);

        for (const bool endOnChange : {true, false}) {
            std::thread stop([&watch] {
                std::this_thread::sleep_for(20ms);
                watch->Wake();
            });
            const WaitEnd during = watch->Wait(Long, endOnChange);
            stop.join();
            QCOMPARE(during, WaitEnd::Woken);

            watch->Wake();
            QCOMPARE(watch->Wait(Long, endOnChange), WaitEnd::Woken);
            QCOMPARE(watch->Wait(Short, endOnChange), WaitEnd::LimitReached);

            watch->Wake();
            watch->ForgetWake();
            QCOMPARE(watch->Wait(Short, endOnChange), WaitEnd::LimitReached);
        }
    }
};

QTEST_GUILESS_MAIN(TestPortChangeWatch)
#include "test_port_change_watch.moc"
