#include "fuses/auto_speed.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

#include "fuses/chip_clock.h"

namespace avrpilot {

namespace {

struct ClockEntry {
    QString text;
    double hz;
};

// The clock entries as the programmer really runs them, fastest first.
std::vector<ClockEntry> ClockEntriesFastestFirst(const ProgrammerSpeeds& speeds) {
    std::vector<ClockEntry> entries;
    if (speeds.option != QStringLiteral("-B")) return entries;
    for (const QString& text : speeds.entries)
        if (const std::optional<double> hz = SpeedEntryHz(text))
            entries.push_back({text.trimmed(), EffectiveIspClockHz(speeds.programmer, *hz)});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ClockEntry& a, const ClockEntry& b) { return a.hz > b.hz; });
    return entries;
}

}  // namespace

std::optional<AutoSpeed> ChooseAutoSpeed(const ProgrammerSpeeds& speeds,
                                         std::optional<double> clockHz) {
    const double clock = clockHz.value_or(kFactoryClockHz);
    for (const ClockEntry& entry : ClockEntriesFastestFirst(speeds)) {
        if (entry.hz >= clock * kIspClockShare) continue;
        const QString reason =
            clockHz ? QCoreApplication::translate("AutoSpeed", "自动：%1 时钟 → %2")
                          .arg(ClockText(clock), entry.text)
                    : QCoreApplication::translate("AutoSpeed", "自动：时钟未知，按 %1 计 → %2")
                          .arg(ClockText(clock), entry.text);
        return AutoSpeed{entry.text, reason};
    }
    return std::nullopt;
}

QStringList SlowerEntries(const ProgrammerSpeeds& speeds, const QString& entry) {
    const std::vector<ClockEntry> entries = ClockEntriesFastestFirst(speeds);
    const auto at = std::find_if(entries.begin(), entries.end(),
                                 [&](const ClockEntry& e) { return e.text == entry.trimmed(); });
    QStringList slower;
    if (at == entries.end()) return slower;
    for (auto it = at + 1; it != entries.end(); ++it)
        if (it->hz < at->hz) slower << it->text;
    return slower;
}

}  // namespace avrpilot
