#include <gtest/gtest.h>

#include <QFile>

#include "image/hex_check.h"

namespace avrpilot {
namespace {

const QString kImages = QStringLiteral(AVRPILOT_AVR_IMAGES);

// The used size and checksum python3-intelhex read from the same image.
bool ReadExpected(const QString& stats, qint64& used, quint64& checksum) {
    QFile file(stats);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QList<QByteArray> fields = file.readAll().simplified().split(' ');
    if (fields.size() != 2) return false;
    used = fields[0].toLongLong();
    checksum = fields[1].toULongLong();
    return true;
}

TEST(AvrImage, ChecksRealImagesAsAnIndependentReaderMeasuresThem) {
    struct Case {
        const char* image;
        const char* stats;
        qint32 flashSize;
    };
    const Case cases[] = {
        {"atmega8.hex", "atmega8.stats", 8192},
        {"atmega328p.hex", "atmega328p.stats", 32768},
        {"atmega2560.hex", "atmega2560.stats", 262144},
        {"atmega2560-linear.hex", "atmega2560.stats", 262144},
    };
    for (const Case& c : cases) {
        qint64 used = 0;
        quint64 checksum = 0;
        ASSERT_TRUE(ReadExpected(kImages + QLatin1Char('/') + QLatin1String(c.stats), used, checksum))
            << c.stats;
        ImageStats stats;
        EXPECT_EQ(CheckHexFile(kImages + QLatin1Char('/') + QLatin1String(c.image), c.flashSize,
                               stats),
                  HexCheckResult::Acceptable)
            << c.image;
        EXPECT_EQ(stats.used, used) << c.image;
        EXPECT_EQ(stats.checksum, checksum) << c.image;
    }
}

TEST(AvrImage, RefusesTheAtmega2560ImageForAnEightKilobyteChip) {
    for (const char* image : {"atmega2560.hex", "atmega2560-linear.hex"}) {
        ImageStats stats;
        EXPECT_EQ(CheckHexFile(kImages + QLatin1Char('/') + QLatin1String(image), 8192, stats),
                  HexCheckResult::TooLarge)
            << image;
        EXPECT_EQ(stats.used, 0) << image;
        EXPECT_EQ(stats.checksum, 0u) << image;
    }
}

}  // namespace
}  // namespace avrpilot
