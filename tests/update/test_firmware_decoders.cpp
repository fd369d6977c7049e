// The firmware file checks as pure functions: the cases that need no device.
#include "update/FirmwareDecoders.h"

#include <QTest>

using namespace FirmwareDecoders;

Q_DECLARE_METATYPE(FirmwareDecoders::DecodeError)

class FirmwareDecodersTest : public QObject {
    Q_OBJECT

private slots:
    void textModeView_data() {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("CR LF reads as LF") << QByteArray("A\r\nB\r\n") << QByteArray("A\nB\n");
        QTest::newRow("a lone CR stays") << QByteArray("A\rB") << QByteArray("A\rB");
        QTest::newRow("CR CR LF keeps one CR") << QByteArray("A\r\r\n") << QByteArray("A\r\n");
        QTest::newRow("0x1A ends the text") << QByteArray("AB\x1A" "CD") << QByteArray("AB");
        QTest::newRow("0x1A first") << QByteArray("\x1A" "AB") << QByteArray();
    }
    void textModeView() {
        QFETCH(QByteArray, raw);
        QFETCH(QByteArray, text);
        QCOMPARE(TextModeView(raw), text);
    }

    void recordLines_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<DecodeError>("error");
        QTest::addColumn<QList<int>>("packetSizes");
        QTest::newRow("\":\" alone is the byte 0x3A") << QByteArray(":\n") << DecodeError::None << QList<int>{1};
        QTest::newRow("43 characters, 22 bytes") << QByteArray(":" + QByteArray(42, 'A')) << DecodeError::None
                                                 << QList<int>{22};
        QTest::newRow("255 characters, the longest")
            << QByteArray(":" + QByteArray(254, '0')) << DecodeError::None << QList<int>{128};
        QTest::newRow("257 characters") << QByteArray(":" + QByteArray(256, '0')) << DecodeError::Format << QList<int>{};
        QTest::newRow("digits 0-9 A-F") << QByteArray(":0123456789ABCDEF\r\n") << DecodeError::None << QList<int>{9};
        QTest::newRow("a lower-case digit") << QByteArray(":0123456789ABCDEf") << DecodeError::Format << QList<int>{};
        QTest::newRow("a blank inside") << QByteArray(":00 00") << DecodeError::Format << QList<int>{};
        QTest::newRow("a CR inside a line") << QByteArray(":00\r00\n") << DecodeError::Format << QList<int>{};
        QTest::newRow("empty line between records") << QByteArray(":00\n\n:00\n") << DecodeError::Format
                                                    << QList<int>{};
        QTest::newRow("only line breaks") << QByteArray("\n\n") << DecodeError::Empty << QList<int>{};
        QTest::newRow("nothing before 0x1A") << QByteArray("\x1A:00\n") << DecodeError::Empty << QList<int>{};
    }
    void recordLines() {
        QFETCH(QByteArray, file);
        QFETCH(DecodeError, error);
        QFETCH(QList<int>, packetSizes);
        const RecordFile decoded = DecodeRecordFile(file);
        QCOMPARE(decoded.error, error);
        QList<int> sizes;
        std::uint32_t total = 0;
        for (const Packet& packet : decoded.lines) {
            QCOMPARE(packet.front(), std::uint8_t(0x3A));
            sizes.append(int(packet.size()));
            total += std::uint32_t(packet.size());
        }
        QCOMPARE(sizes, packetSizes);
        QCOMPARE(decoded.totalBytes, total);
    }

    void programCardImageLimits_data() {
        QTest::addColumn<int>("imageBytes");
        QTest::addColumn<bool>("valid");
        // Records of 253 data bytes (255 in all), the last one made to fit.
        QTest::newRow("exactly 131072 bytes") << 131072 << true;
        QTest::newRow("131074 bytes") << 131074 << false;
    }
    void programCardImageLimits() {
        QFETCH(int, imageBytes);
        QFETCH(bool, valid);
        QByteArray image;
        while (image.size() < imageBytes) {
            const int length = std::min(253, imageBytes - int(image.size()) - 2);
            image.append(char(length >> 8)).append(char(length & 0xFF)).append(QByteArray(length, '\x5A'));
        }
        const ProgramCardImage decoded = DecodeProgramCardFile(image.toHex().toUpper());
        QCOMPARE(decoded.error == DecodeError::None, valid);
        if (valid) {
            QCOMPARE(decoded.totalBytes, std::uint32_t(imageBytes));
            QCOMPARE(decoded.records.back().size(), std::size_t(image.size() % 255 == 0 ? 255 : image.size() % 255));
        }
    }

    void blockFileSizes_data() {
        QTest::addColumn<qulonglong>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("0") << 0ULL << false;
        QTest::newRow("23") << 23ULL << false;
        QTest::newRow("24") << 24ULL << true;
        QTest::newRow("25") << 25ULL << false;
        QTest::newRow("64 KiB") << 65544ULL << true;
        QTest::newRow("over 4 GiB, a multiple of 24") << 4294967304ULL << false;
    }
    void blockFileSizes() {
        QFETCH(qulonglong, bytes);
        QFETCH(bool, valid);
        QCOMPARE(IsValidBlockFileSize(bytes), valid);
    }
};

QTEST_GUILESS_MAIN(FirmwareDecodersTest)
#include "test_firmware_decoders.moc"
