// The Windows serial layer's decisions about the driver's records, applied to
// records with the members of Windows' COMMTIMEOUTS and DCB, so that they run
// on every system. Under Wine the same decisions meet a real driver model
// (tests/link/test_serialport_wine.cpp); what Wine cannot show, such as the
// modem lines, rests on these rows.

#include "link/CommSettings.h"

#include <QTest>

#include <cstdint>

namespace {

struct Timeouts {
    std::uint32_t ReadIntervalTimeout;
    std::uint32_t ReadTotalTimeoutMultiplier;
    std::uint32_t ReadTotalTimeoutConstant;
    std::uint32_t WriteTotalTimeoutMultiplier;
    std::uint32_t WriteTotalTimeoutConstant;
};

// DCB's members, bit-fields and all, with DCBlength and wReserved that no
// decision may touch.
struct LineRecord {
    std::uint32_t DCBlength;
    std::uint32_t BaudRate;
    std::uint32_t fBinary : 1;
    std::uint32_t fParity : 1;
    std::uint32_t fOutxCtsFlow : 1;
    std::uint32_t fOutxDsrFlow : 1;
    std::uint32_t fDtrControl : 2;
    std::uint32_t fDsrSensitivity : 1;
    std::uint32_t fTXContinueOnXoff : 1;
    std::uint32_t fOutX : 1;
    std::uint32_t fInX : 1;
    std::uint32_t fErrorChar : 1;
    std::uint32_t fNull : 1;
    std::uint32_t fRtsControl : 2;
    std::uint32_t fAbortOnError : 1;
    std::uint32_t fDummy2 : 17;
    std::uint16_t wReserved;
    std::uint16_t XonLim;
    std::uint16_t XoffLim;
    std::uint8_t ByteSize;
    std::uint8_t Parity;
    std::uint8_t StopBits;
    char XonChar;
    char XoffChar;
    char ErrorChar;
    char EofChar;
    char EvtChar;
    std::uint16_t wReserved1;
};

// Windows' values (winbase.h) spelled out here, not taken from the header
// under test.
constexpr std::uint32_t MaxDword = 0xFFFFFFFF;
constexpr unsigned DtrControlHandshake = 2;
constexpr unsigned RtsControlToggle = 3;

// What a driver might report: every switch on, handshakes, equal XON/XOFF
// characters (some virtual COM drivers report both as 0), limits no queue
// holds; or everything zero.
LineRecord ReportedByDriver(bool everythingOn) {
    LineRecord record{};
    record.DCBlength = sizeof(LineRecord);
    record.wReserved = 0x5A5A;
    if (!everythingOn) {
        return record;
    }
    record.BaudRate = 115200;
    record.fBinary = 0;
    record.fParity = 1;
    record.fOutxCtsFlow = 1;
    record.fOutxDsrFlow = 1;
    record.fDtrControl = DtrControlHandshake;
    record.fDsrSensitivity = 1;
    record.fTXContinueOnXoff = 0;
    record.fOutX = 1;
    record.fInX = 1;
    record.fErrorChar = 1;
    record.fNull = 1;
    record.fRtsControl = RtsControlToggle;
    record.fAbortOnError = 1;
    record.XonLim = 0xFFFF;
    record.XoffLim = 0xFFFF;
    record.ByteSize = 7;
    record.Parity = 2;
    record.StopBits = 2;
    record.XonChar = 0;
    record.XoffChar = 0;
    record.ErrorChar = '?';
    record.EofChar = 0x1A;
    record.EvtChar = '\n';
    return record;
}

} // namespace

class TestCommSettings : public QObject {
    Q_OBJECT

private slots:
    // The driver times each read: a total limit equal to the caller's, no
    // interval or per-byte part; no limit at all (all zero) never happens.
    void readLimitForTheDriver_data() {
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<quint32>("interval");
        QTest::addColumn<quint32>("constant");
        QTest::newRow("echo limit") << 500 << 0u << 500u;
        QTest::newRow("shortest reply limit") << 50 << 0u << 50u;
        QTest::newRow("one millisecond") << 1 << 0u << 1u;
        QTest::newRow("longest transfer limit") << 3000 << 0u << 3000u;
        QTest::newRow("zero: what is queued, at once") << 0 << MaxDword << 0u;
        QTest::newRow("negative: what is queued, at once") << -20 << MaxDword << 0u;
    }
    void readLimitForTheDriver() {
        QFETCH(int, limitMs);
        QFETCH(quint32, interval);
        QFETCH(quint32, constant);
        Timeouts timeouts{7, 7, 7, 7, 7};
        CommSettings::SetTimeouts(timeouts, limitMs);
        QCOMPARE(timeouts.ReadIntervalTimeout, interval);
        QCOMPARE(timeouts.ReadTotalTimeoutMultiplier, 0u);
        QCOMPARE(timeouts.ReadTotalTimeoutConstant, constant);
        QCOMPARE(timeouts.WriteTotalTimeoutMultiplier, 1u);
        QCOMPARE(timeouts.WriteTotalTimeoutConstant, 1000u);
        // The cancel comes only after the driver's own limit.
        QVERIFY(CommSettings::ReadBackstopMs(limitMs) > constant);

        // A later read with another limit changes the read part only.
        Timeouts later = timeouts;
        CommSettings::SetReadLimit(later, limitMs + 1);
        QCOMPARE(later.ReadTotalTimeoutConstant, std::uint32_t(limitMs + 1 > 0 ? limitMs + 1 : 0));
        QCOMPARE(later.WriteTotalTimeoutConstant, 1000u);
    }

    // About a second plus a millisecond a byte, past the 0.52 ms a byte takes
    // at 19200 baud; the cancel only after that.
    void writeLimitOutlastsTheLine_data() {
        QTest::addColumn<quint32>("count");
        QTest::newRow("one command byte") << 1u;
        QTest::newRow("largest packet") << 255u;
        QTest::newRow("a DWORD's range") << MaxDword;
    }
    void writeLimitOutlastsTheLine() {
        QFETCH(quint32, count);
        Timeouts timeouts{};
        CommSettings::SetTimeouts(timeouts, 500);
        const double driverLimitMs =
            double(timeouts.WriteTotalTimeoutMultiplier) * count + timeouts.WriteTotalTimeoutConstant;
        QVERIFY(driverLimitMs >= count * 10.0 * 1000.0 / 19200.0 + 1000.0);
        QVERIFY(CommSettings::WriteBackstopMs(count) > std::min(driverLimitMs, double(MaxDword - 1)) ||
                CommSettings::WriteBackstopMs(count) == MaxDword - 1);
        QVERIFY(CommSettings::WriteBackstopMs(count) != MaxDword); // INFINITE
    }

    // Every member that acts on the line is set, whatever the driver said.
    void lineSettingsInheritNothing_data() {
        QTest::addColumn<bool>("everythingOn");
        QTest::newRow("driver reports handshakes and equal XON/XOFF") << true;
        QTest::newRow("driver reports all zero") << false;
    }
    void lineSettingsInheritNothing() {
        QFETCH(bool, everythingOn);
        LineRecord record = ReportedByDriver(everythingOn);
        CommSettings::SetLineSettings(record);

        QCOMPARE(record.BaudRate, 19200u);
        QCOMPARE(int(record.ByteSize), 8);
        QCOMPARE(int(record.Parity), 0);
        QCOMPARE(int(record.StopBits), 0);
        QCOMPARE(unsigned(record.fBinary), 1u);
        QCOMPARE(unsigned(record.fParity), 0u);
        // No flow control of any kind, in either direction.
        QCOMPARE(unsigned(record.fOutxCtsFlow), 0u);
        QCOMPARE(unsigned(record.fOutxDsrFlow), 0u);
        QCOMPARE(unsigned(record.fDsrSensitivity), 0u);
        QCOMPARE(unsigned(record.fOutX), 0u);
        QCOMPARE(unsigned(record.fInX), 0u);
        QCOMPARE(unsigned(record.fTXContinueOnXoff), 1u);
        // DTR and RTS on, as the Linux layer's open leaves them.
        QCOMPARE(unsigned(record.fDtrControl), 1u);
        QCOMPARE(unsigned(record.fRtsControl), 1u);
        // No byte replaced, dropped or acted on; no error latch.
        QCOMPARE(unsigned(record.fErrorChar), 0u);
        QCOMPARE(unsigned(record.fNull), 0u);
        QCOMPARE(unsigned(record.fAbortOnError), 0u);
        QCOMPARE(int(record.ErrorChar), 0);
        QCOMPARE(int(record.EofChar), 0);
        QCOMPARE(int(record.EvtChar), 0);
        // SetCommState refuses equal characters even with flow control off.
        QCOMPARE(int(record.XonChar), 0x11);
        QCOMPARE(int(record.XoffChar), 0x13);
        QVERIFY(record.XonLim > 0 && record.XoffLim > 0);
        QVERIFY(record.XonLim + record.XoffLim <= 4096);
        // Not the decision's to change.
        QCOMPARE(record.DCBlength, std::uint32_t(sizeof(LineRecord)));
        QCOMPARE(record.wReserved, std::uint16_t(0x5A5A));
    }
};

QTEST_GUILESS_MAIN(TestCommSettings)
#include "test_commsettings.moc"
