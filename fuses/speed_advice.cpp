/*
 * Turns speed list entries and catalogue warnings into frequencies in Hz and words the advice that
 * follows from comparing them. Entries that are frequencies are parsed, corrected to what the
 * programmer really runs at, and sorted fast to slow; the fastest one below the chip's limit is
 * recommended. Lists that set no ISP clock, and lists that stay too fast, each get their own
 * sentence. The warning's limit is taken from its untranslated text, so the pattern here has to
 * keep matching the catalogue's wording.
 */
#include "fuses/speed_advice.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "fuses/catalog_text.h"

namespace avrpilot {

namespace {

// usbtiny takes the bit clock period in whole microseconds up to SCK_MAX = 250 (avrdude 7.1's
// usbtiny.h); a longer period asked for with -B runs at 250 us.
constexpr double kUsbtinySlowestHz = 1e6 / 250;

// Anything but MHz or kHz counts as plain Hz; the callers' patterns let no other unit through.
double UnitScale(const QString& unit) {
    if (unit.compare(QStringLiteral("MHz"), Qt::CaseInsensitive) == 0) return 1e6;
    if (unit.compare(QStringLiteral("kHz"), Qt::CaseInsensitive) == 0) return 1e3;
    return 1;
}

// "4 kHz", "1.024 kHz", "500 Hz": three decimals at most, as the catalogue writes them.
QString FrequencyText(double hz) {
    struct Unit {
        const char* name;
        double scale;
    };
    // Largest unit first, so the first one that hz reaches gives the shortest number: 1024 becomes
    // "1.024 kHz". Hz takes whatever is left, even values below 1.
    for (const Unit unit : {Unit{"MHz", 1e6}, Unit{"kHz", 1e3}, Unit{"Hz", 1}}) {
        if (hz >= unit.scale || unit.scale == 1) {
            // The fixed three decimals guarantee a point, which stops the zero trimming: "500.000"
            // ends as "500." and then "500", never "5".
            QString number = QString::number(hz / unit.scale, 'f', 3);
            while (number.endsWith(u'0')) number.chop(1);
            if (number.endsWith(u'.')) number.chop(1);
            return number + u' ' + QString::fromLatin1(unit.name);
        }
    }
    return {};
}

// Pairs the entry as the user sees it in the list with its real clock, since the two can differ:
// "500 Hz" on usbtiny carries 4000.
struct Entry {
    QString text;
    double hz;  // what the programmer really runs at
};

// Returns the list from fastest to slowest, which SlowestIspClockHz and SpeedAdvice rely on when
// they take the last entry or the first fitting one. Entries that are no frequency are dropped, so
// the result may be empty.
std::vector<Entry> ClockEntries(const ProgrammerSpeeds& speeds) {
    std::vector<Entry> entries;
    for (const QString& text : speeds.entries) {
        if (const std::optional<double> hz = SpeedEntryHz(text))
            entries.push_back({text.trimmed(), EffectiveIspClockHz(speeds.programmer, *hz)});
    }
    // Stable, so entries clamped to the same clock keep the order they have in the list.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.hz > b.hz; });
    return entries;
}

}  // namespace

std::optional<double> SpeedEntryHz(const QString& entry) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d+(?:\\.\\d+)?)\\s*(Hz|kHz|MHz)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(entry);
    if (!match.hasMatch()) return std::nullopt;
    // "187.5kHz" gives 187.5 * 1000 = 187500.
    const double hz = match.captured(1).toDouble() * UnitScale(match.captured(2));
    // "0 Hz" passes the pattern but is no usable clock.
    if (hz <= 0) return std::nullopt;
    return hz;
}

double EffectiveIspClockHz(const QString& programmer, double hz) {
    // The lower bound applies to usbtiny alone: 500 Hz is raised to 4000, while 1.5 MHz stays as
    // it is.
    if (programmer == QStringLiteral("usbtiny")) return std::max(hz, kUsbtinySlowestHz);
    return hz;
}

std::optional<double> SlowestIspClockHz(const ProgrammerSpeeds& speeds) {
    // Entries of a "-b" list are baud rates, so they must not be read as clocks here.
    if (speeds.option != QStringLiteral("-B")) return std::nullopt;
    const std::vector<Entry> entries = ClockEntries(speeds);
    if (entries.empty()) return std::nullopt;
    return entries.back().hz;
}

std::optional<double> IspClockLimitHz(const QString& warning) {
    // Not anchored, so the phrase is found anywhere in a longer warning. "ISP 时钟须低于 4 kHz" yields
    // 4000.
    static const QRegularExpression pattern(
        QStringLiteral("ISP 时钟须低于 (\\d+(?:\\.\\d+)?) (Hz|kHz|MHz)"));
    const QRegularExpressionMatch match = pattern.match(warning);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toDouble() * UnitScale(match.captured(2));
}

QString SpeedAdvice(double limitHz, const ProgrammerSpeeds& speeds) {
    const QString limit = FrequencyText(limitHz);
    // Each advice names the programmer (a Latin name set off by spaces) when one is selected.
    const QString& programmer = speeds.programmer;
    if (speeds.option == QStringLiteral("-b")) {
        if (programmer.isEmpty()) {
            return QCoreApplication::translate("SpeedAdvice",
                                               "所选编程器的“速度”设的是串口波特率（-b），不是 "
                                               "ISP 时钟，不能用它放慢到 %1 以下：请换用能设 "
                                               "ISP 时钟（-B）的编程器，如 usbasp。")
                .arg(limit);
        }
        return QCoreApplication::translate("SpeedAdvice",
                                           "所选编程器 %1 的“速度”设的是串口波特率（-b），不是 "
                                           "ISP 时钟，不能用它放慢到 %2 以下：请换用能设 ISP "
                                           "时钟（-B）的编程器，如 usbasp。")
            .arg(programmer, limit);
    }
    // Baud rate lists have been answered above; what remains is either a usable "-B" list or no
    // ISP clock setting at all.
    const std::vector<Entry> entries = ClockEntries(speeds);
    if (speeds.option != QStringLiteral("-B") || entries.empty()) {
        if (programmer.isEmpty()) {
            return QCoreApplication::translate(
                       "SpeedAdvice",
                       "所选编程器没有可设的 ISP 时钟（它的“速度”列表不改变 "
                       "ISP 时钟），不能保证低于 %1：请换用能设 ISP 时钟"
                       "（-B）的编程器，如 usbasp。")
                .arg(limit);
        }
        return QCoreApplication::translate(
                   "SpeedAdvice",
                   "所选编程器 %1 没有可设的 ISP 时钟（它的“速度”列表不改变 "
                   "ISP 时钟），不能保证低于 %2：请换用能设 ISP 时钟"
                   "（-B）的编程器，如 usbasp。")
            .arg(programmer, limit);
    }
    // Because the order is descending, the first match is the fastest entry that fits. The
    // comparison is strict: with a 4 kHz limit, usbtiny's clamped 4000 Hz does not fit, however
    // slow the entry's text.
    const auto fitting = std::find_if(entries.begin(), entries.end(),
                                      [limitHz](const Entry& e) { return e.hz < limitHz; });
    if (fitting != entries.end()) {
        if (programmer.isEmpty()) {
            return QCoreApplication::translate(
                       "SpeedAdvice", "所选编程器的“速度”请选「%1」或更慢，否则芯片不应答。")
                .arg(fitting->text);
        }
        return QCoreApplication::translate(
                   "SpeedAdvice", "所选编程器 %1 的“速度”请选「%2」或更慢，否则芯片不应答。")
            .arg(programmer, fitting->text);
    }
    // The list cannot be empty here, as that case returned earlier. The message gives both the
    // entry's text and its real clock, which explains why a "500 Hz" entry on usbtiny still counts
    // as 4 kHz.
    const Entry& slowest = entries.back();
    // Starts with kCannotGoSlowEnough.
    return QCoreApplication::translate("SpeedAdvice",
                                       "所选编程器的 ISP 时钟放不到这么慢：%1 的“速度”最慢的「%2」"
                                       "实际只到 %3，而芯片需要低于 %4。请换用能把 ISP 时钟设得"
                                       "更低的编程器，或用高压编程器改回时钟设置。")
        .arg(programmer, slowest.text, FrequencyText(slowest.hz), limit);
}

QString WithSpeedAdvice(const QString& warning, const ProgrammerSpeeds& speeds) {
    // The limit is read from the catalogue's own text; the warning is shown translated.
    const std::optional<double> limit = IspClockLimitHz(warning);
    const QString shown = ShownCatalogText(warning);
    if (!limit) return shown;
    return QCoreApplication::translate("SpeedAdvice", "%1%2", "a warning and its speed advice")
        .arg(shown, SpeedAdvice(*limit, speeds));
}

}  // namespace avrpilot
