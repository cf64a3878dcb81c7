// Feeds arbitrary file contents to CheckHexFile against a small and the largest limit, and
// holds the first line's integer reading against the number-base steps.
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "image/hex_check.h"
#include "image/radix_text.h"

namespace {

using avrpilot::HexCheckResult;

const QString& InputPath() {
    static const QString path =
        QStringLiteral("/dev/shm/avrpilot-hex-fuzz-%1.hex").arg(qint64(getpid()));
    return path;
}

void WriteInput(const uint8_t* data, size_t size) {
    FILE* file = std::fopen(InputPath().toLocal8Bit().constData(), "wb");
    if (!file) std::abort();
    if (size && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
}

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckAgainstLimit(qint32 limit) {
    avrpilot::ImageStats stats{123, 456, HexCheckResult::Acceptable};
    const HexCheckResult result = avrpilot::CheckHexFile(InputPath(), limit, stats);
    const int code = int(result);
    Require(code >= 0 && code <= 5 && result != HexCheckResult::CannotOpen);
    if (result == HexCheckResult::BadRecord)
        Require(stats.faultLine >= 1 && stats.fault != avrpilot::RecordFault::None);
    else
        Require(stats.faultLine == 0 && stats.fault == avrpilot::RecordFault::None);
    if (result == HexCheckResult::TooLarge) Require(stats.used == 0 && stats.checksum == 0);
    if (result == HexCheckResult::Acceptable) Require(stats.used <= limit);
}

void CompareFirstLine(const uint8_t* data, size_t size) {
    std::string_view line(reinterpret_cast<const char*>(data), size);
    line = line.substr(0, line.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > 1300) return;
    const avrpilot::RecordReading reading = avrpilot::ReadRecord(line);
    const QString text = QString::fromLatin1(line.data(), qsizetype(line.size()));
    auto field = [&](int position, int length) {
        return avrpilot::RadixToNumber(text.mid(position - 1, length), 16);
    };
    Require(reading.byteCount == field(2, 2));
    Require(reading.address == field(4, 4));
    Require(reading.type == field(8, 2));
    qint64 sum = 0;
    for (qint64 j = 0; j < reading.byteCount + 5; ++j) sum += field(int(2 + 2 * j), 2);
    Require(reading.recordSum == sum);
    const bool passes = sum >= 0 && avrpilot::NumberToRadix(sum, 16).right(2) == QStringLiteral("00");
    Require(reading.sumPasses == passes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteInput(data, size);
    CheckAgainstLimit(8192);
    CheckAgainstLimit(0x7FFFFFFF);
    CompareFirstLine(data, size);
    return 0;
}
