// How the bytes that come back after a packet or a command are read: the echo
// (with stray bytes before it, changed, or lost) and then the device's answer,
// with any bytes in between. The search is fed as the serial port feeds it,
// so a row also shows that nothing beyond the answer is taken off the line.
#include "link/AnswerSearch.h"

#include <QTest>

#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(AnswerSearch::Verdict)
Q_DECLARE_METATYPE(AnswerSearch::Echo)

namespace {

constexpr std::uint8_t Ack = 0x01;
constexpr std::size_t MaxStray = 4;

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes joined;
    for (const Bytes& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// A colon record as the ESC's text protocol sends it.
const Bytes Record{0x3A, 0x04, 0x00, 0x10, 0x00, 0xDE, 0xAD, 0xBE, 0xEF, 0x8C};
const Bytes Blank(24, 0xFF);   // a block of erased flash
const Bytes AckBlock(24, Ack); // a block made of nothing but the acknowledgement

Bytes Changed(Bytes bytes, std::size_t at) {
    bytes[at] ^= 0x55;
    return bytes;
}

} // namespace

class AnswerSearchTest : public QObject {
    Q_OBJECT

private slots:
    void readsEchoAndAnswer_data() {
        QTest::addColumn<Bytes>("sent");
        QTest::addColumn<Bytes>("arrived");     // everything the line brings, in order
        QTest::addColumn<AnswerSearch::Verdict>("verdict");
        QTest::addColumn<AnswerSearch::Echo>("echo");
        QTest::addColumn<int>("consumed");      // bytes taken off the line
        QTest::addColumn<bool>("beforeTimeUp"); // decided without waiting out the limit

        using V = AnswerSearch::Verdict;
        using E = AnswerSearch::Echo;
        const int n = int(Record.size());
        QTest::newRow("clean") << Record << Join({Record, {Ack}}) << V::Answered << E::Exact << n + 1 << true;
        QTest::newRow("stray bytes after the answer stay on the line")
            << Record << Join({Record, {Ack, 0x77}}) << V::Answered << E::Exact << n + 1 << true;
        QTest::newRow("as many stray bytes before the echo as may be skipped")
            << Record << Join({Bytes(MaxStray, 0x55), Record, {Ack}}) << V::Answered << E::Exact
            << n + int(MaxStray) + 1 << true;
        QTest::newRow("one stray byte too many: answered, echo not found")
            << Record << Join({Bytes(MaxStray + 1, 0x55), Record, {Ack}}) << V::Answered << E::Wrong
            << n + int(MaxStray) + 2 << true;
        QTest::newRow("stray byte before the echo equal to its first byte")
            << Record << Join({{0x3A}, Record, {Ack}}) << V::Answered << E::Exact << n + 2 << true;
        QTest::newRow("stray bytes between the echo and the answer are passed over")
            << Record << Join({Record, {0x00, 0x11, 0xFE}, {Ack}}) << V::Answered << E::Exact << n + 4 << true;
        QTest::newRow("an echo byte changed: the answer still decides")
            << Record << Join({Changed(Record, 2), {Ack}}) << V::Answered << E::Wrong << n + 1 << true;
        QTest::newRow("the last echo byte changed")
            << Record << Join({Changed(Record, Record.size() - 1), {Ack}}) << V::Answered << E::Wrong << n + 1
            << true;
        QTest::newRow("an echo byte lost: no answer found after as many bytes as the echo has")
            << Record << Join({Bytes(Record.begin(), Record.end() - 1), {Ack}}) << V::NotAnswered << E::Wrong << n
            << false;
        QTest::newRow("refused") << Record << Join({Record, {0x00}}) << V::NotAnswered << E::Exact << n + 1 << false;
        QTest::newRow("silent") << Record << Record << V::NotAnswered << E::Exact << n << false;
        QTest::newRow("a stray byte and then a refusal")
            << Record << Join({{0x3A}, Record, {0x00}}) << V::NotAnswered << E::Exact << n + 2 << false;

        // A block of 24 equal bytes: a stray byte equal to them lets the echo
        // be read one byte early, and the byte after it is the block's own.
        QTest::newRow("blank block behind a stray byte equal to its bytes")
            << Blank << Join({{0xFF}, Blank, {Ack}}) << V::Answered << E::Exact << 26 << true;
        QTest::newRow("blank block behind a stray byte, refused")
            << Blank << Join({{0xFF}, Blank, {0x00}}) << V::NotAnswered << E::Exact << 26 << false;
        // A block made of the acknowledgement itself: its last byte could be
        // the answer. On a clean line the answer stands once the limit is up.
        QTest::newRow("block of acknowledgement bytes, clean")
            << AckBlock << Join({AckBlock, {Ack}}) << V::Answered << E::Exact << 25 << false;
        QTest::newRow("block of acknowledgement bytes behind a stray byte, answered")
            << AckBlock << Join({{Ack}, AckBlock, {Ack}}) << V::Answered << E::Exact << 26 << false;
        // Read either as an answered echo followed by noise or as a refused
        // echo behind noise: nobody can say whether the device took it.
        QTest::newRow("block of acknowledgement bytes behind a stray byte, refused")
            << AckBlock << Join({{Ack}, AckBlock, {0x00}}) << V::Answered << E::Uncertain << 26 << false;

        // Two stray bytes and then an echo whose second byte is the
        // acknowledgement's value: that byte is the echo's, not the answer.
        const Bytes ackInside{0x3A, Ack, 0x55};
        QTest::newRow("acknowledgement value inside an echo behind stray bytes")
            << ackInside << Join({{0x77, 0x77}, ackInside, {Ack}}) << V::Answered << E::Exact << 6 << true;

        // A command byte and its reply.
        const Bytes erase{0x31};
        QTest::newRow("command: clean") << erase << Bytes{0x31, Ack} << V::Answered << E::Exact << 2 << true;
        QTest::newRow("command: stray between echo and reply")
            << erase << Bytes{0x31, 0xC3, Ack} << V::Answered << E::Exact << 3 << true;
        QTest::newRow("command: stray equal to the command before its echo")
            << erase << Bytes{0x31, 0x31, Ack} << V::Answered << E::Exact << 3 << true;
        QTest::newRow("command: echo changed on its way back")
            << erase << Bytes{0x64, Ack} << V::Answered << E::Wrong << 2 << true;
        QTest::newRow("command: wrong reply") << erase << Bytes{0x31, 0x02} << V::NotAnswered << E::Exact << 2
                                              << false;
        QTest::newRow("command: nothing at all") << erase << Bytes{} << V::NotAnswered << E::Wrong << 0 << false;
    }
    void readsEchoAndAnswer() {
        QFETCH(Bytes, sent);
        QFETCH(Bytes, arrived);
        QFETCH(AnswerSearch::Verdict, verdict);
        QFETCH(AnswerSearch::Echo, echo);
        QFETCH(int, consumed);
        QFETCH(bool, beforeTimeUp);

        AnswerSearch search(sent, Ack, MaxStray);
        std::size_t taken = 0;
        while (search.Result() == AnswerSearch::Verdict::Searching && taken < arrived.size()) {
            const std::size_t wanted = std::min(search.BytesWanted(), arrived.size() - taken);
            QVERIFY(wanted > 0);
            search.Add({arrived.data() + taken, wanted});
            taken += wanted;
        }
        QCOMPARE(search.Result() != AnswerSearch::Verdict::Searching, beforeTimeUp);
        search.TimeIsUp();

        QCOMPARE(search.Result(), verdict);
        QCOMPARE(search.EchoFound(), echo);
        QCOMPARE(int(search.BytesSeen()), consumed);
        QCOMPARE(search.BytesWanted(), std::size_t(0));
    }
};

QTEST_APPLESS_MAIN(AnswerSearchTest)
#include "test_answer_search.moc"
