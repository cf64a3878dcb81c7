#include "fuses/chip_clock.h"

#include <QRegularExpression>

#include "image/radix_text.h"

namespace avrpilot {

namespace {

double Scale(const QString& unit) {
    if (unit.compare(QStringLiteral("MHz"), Qt::CaseInsensitive) == 0) return 1e6;
    if (unit.compare(QStringLiteral("kHz"), Qt::CaseInsensitive) == 0) return 1e3;
    return 1;
}

}  // namespace

std::optional<SystemClock> SystemClockOfText(const QString& text) {
    // A number with an optional unit, an optional second one after a dash, then what bounds it.
    static const QRegularExpression pattern(
        QStringLiteral("系统时钟 (\\d+(?:\\.\\d+)?)(?: (Hz|kHz|MHz))?(?:[–-](\\d+(?:\\.\\d+)?))?"
                       " (Hz|kHz|MHz)(?: (以上|以下))?"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const double unit = Scale(match.captured(4));
    const double first = match.captured(1).toDouble() *
                         (match.captured(2).isEmpty() ? unit : Scale(match.captured(2)));
    SystemClock clock;
    if (!match.captured(3).isEmpty()) {
        clock.lowHz = first;
        clock.highHz = match.captured(3).toDouble() * unit;
    } else if (match.captured(5) == QStringLiteral("以上")) {
        clock.lowHz = first;
    } else if (match.captured(5) == QStringLiteral("以下")) {
        clock.highHz = first;
    } else {
        clock.lowHz = first;
        clock.highHz = first;
    }
    return clock;
}

std::optional<SystemClock> ChipSystemClock(const std::vector<FuseDefinitionRow>& lowRows,
                                           quint8 low) {
    for (const FuseDefinitionRow& row : lowRows) {
        const qint64 mask = RadixToNumber(row.operationBits, 16);
        if (mask <= 0 || (low & mask) != RadixToNumber(row.selectedValue, 16)) continue;
        if (std::optional<SystemClock> clock = SystemClockOfText(row.displayText)) return clock;
    }
    return std::nullopt;
}

std::optional<double> SafeClockHz(const std::optional<SystemClock>& clock) {
    if (!clock) return std::nullopt;
    return clock->lowHz;
}

QString ClockText(double hz) {
    if (hz >= 1e6) return QString::number(hz / 1e6, 'g', 6) + QStringLiteral(" MHz");
    if (hz >= 1e3) return QString::number(hz / 1e3, 'g', 6) + QStringLiteral(" kHz");
    return QString::number(hz, 'g', 6) + QStringLiteral(" Hz");
}

}  // namespace avrpilot
