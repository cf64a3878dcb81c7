/*
 * Appends made-up boards to the CSV record in a scratch folder and compares the bytes on disk. The
 * month of an entry's time picks the file, and a new file begins with a byte order mark and the
 * header. An append answers with an empty string on success and with a problem text otherwise,
 * which the FIFO test relies on.
 */
#include "run/production_record.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>

#include "tests/support/run_folder.h"

namespace avrpilot {
namespace {

// Boards differ in time and serial number alone, so a row can be told by these.
ProductionEntry Board(const QDateTime& time, quint32 serial) {
    ProductionEntry entry;
    entry.time = time;
    entry.chip = QStringLiteral("ATmega328P");
    entry.signature = QStringLiteral("0x1E950F");
    entry.serialNumber = serial;
    entry.calibration = 0x9C;
    entry.flashSha256 = QByteArray::fromHex("00ff");
    // The missing fourth fuse byte becomes an empty field, the one between FF and the outcome in
    // the expected row.
    entry.fuses = {quint8(0xE2), quint8(0xD9), quint8(0xFF), std::nullopt};
    entry.outcome = QStringLiteral("完成！");
    entry.durationMs = 1234;
    return entry;
}

TEST(ProductionRecord, EachBoardIsOneLineUnderOneHeaderAndANewMonthStartsANewFile) {
    test::RunFolder folder;
    const QDateTime december(QDate(2026, 12, 20), QTime(9, 30, 5));
    const QDateTime january(QDate(2027, 1, 2), QTime(8, 0, 0));
    EXPECT_EQ(AppendProductionRecord(folder.path(), Board(december, 7)), QString());
    EXPECT_EQ(AppendProductionRecord(folder.path(), Board(december.addSecs(60), 8)), QString());
    EXPECT_EQ(AppendProductionRecord(folder.path(), Board(january, 9)), QString());

    const QByteArray december_bytes = folder.read(QStringLiteral("production-2026-12.csv"));
    // Compared as raw bytes, since the mark has to be the very first thing in the file.
    EXPECT_TRUE(december_bytes.startsWith("\xEF\xBB\xBF" + ProductionRecordHeader().toUtf8()));
    const QString december_text = QString::fromUtf8(december_bytes);
    // One header and two boards make three line ends; a header repeated by the second append would
    // make four.
    EXPECT_EQ(december_text.count(QStringLiteral("\r\n")), 3);
    EXPECT_TRUE(december_text.contains(QStringLiteral(
        "2026-12-20T09:30:05,ATmega328P,0x1E950F,7,9C,00ff,,E2,D9,FF,,完成！,1234\r\n")));
    EXPECT_TRUE(december_text.endsWith(QStringLiteral(",8,9C,00ff,,E2,D9,FF,,完成！,1234\r\n")));
    const QString january_text =
        QString::fromUtf8(folder.read(QStringLiteral("production-2027-01.csv")));
    EXPECT_EQ(january_text.count(QStringLiteral("\r\n")), 2);
}

TEST(ProductionRecord, FieldsThatHoldACommaQuoteOrLineBreakAreQuoted) {
    ProductionEntry entry = Board(QDateTime(QDate(2026, 1, 1), QTime(0, 0)), 1);
    // The whole field is put in quotes and each quote inside is doubled. The line break stays a
    // bare \n, unlike the \r\n that ends a row.
    entry.chip = QStringLiteral("odd, \"chip\"\nname");
    EXPECT_TRUE(
        FormatProductionLine(entry).contains(QStringLiteral(",\"odd, \"\"chip\"\"\nname\",")));
}

TEST(ProductionRecord, AFifoInItsPlaceIsRefusedWithoutWaiting) {
    test::RunFolder folder;
    const QDateTime time(QDate(2026, 12, 20), QTime(9, 0));
    const QString path = ProductionRecordPath(folder.path(), time.date());
    // Opening a FIFO for writing normally waits for a reader. None comes here, so an append that
    // waited would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_FALSE(AppendProductionRecord(folder.path(), Board(time, 1)).isEmpty());
}

}  // namespace
}  // namespace avrpilot
