/*
 * Looks up which 12 V programming mode a chip's avrdude part id has and names the programmer that
 * mode calls for. The id is brought to the tables' own form and searched for in two constant
 * tables, one per mode; an id found in neither has no such mode. The mode can then be handed to
 * the text function, which has an answer for the missing mode too. Nothing is stored between
 * calls.
 */
#include "fuses/high_voltage_mode.h"

#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <string_view>

namespace avrpilot {

namespace {

// avrdude 7.1's parts with PM_HVPP, then those with PM_HVSP, sorted; a test holds both lists
// against the installed avrdude.
constexpr auto kParallel = std::to_array<std::string_view>({
    "1200",     "2313",     "2333",    "4414",      "4433",      "8515",      "8535",
    "c128",     "c32",      "c64",     "lgt8f168p", "lgt8f328p", "lgt8f88p",  "m103",
    "m128",     "m1280",    "m1281",   "m1284",     "m1284p",    "m1284rfr2", "m128a",
    "m128rfa1", "m128rfr2", "m16",     "m161",      "m162",      "m163",      "m164a",
    "m164p",    "m164pa",   "m165",    "m165a",     "m165p",     "m165pa",    "m168",
    "m168a",    "m168p",    "m168pa",  "m168pb",    "m169",      "m169a",     "m169p",
    "m169pa",   "m16a",     "m16u2",   "m16u4",     "m2560",     "m2561",     "m2564rfr2",
    "m256rfr2", "m32",      "m324a",   "m324p",     "m324pa",    "m324pb",    "m325",
    "m3250",    "m3250a",   "m3250p",  "m3250pa",   "m325a",     "m325p",     "m325pa",
    "m328",     "m328p",    "m328pb",  "m329",      "m3290",     "m3290a",    "m3290p",
    "m3290pa",  "m329a",    "m329p",   "m329pa",    "m32a",      "m32m1",     "m32u2",
    "m32u4",    "m406",     "m48",     "m48a",      "m48p",      "m48pa",     "m48pb",
    "m64",      "m640",     "m644",    "m644a",     "m644p",     "m644pa",    "m644rfr2",
    "m645",     "m6450",    "m6450a",  "m6450p",    "m645a",     "m645p",     "m649",
    "m6490",    "m6490a",   "m6490p",  "m649a",     "m649p",     "m64a",      "m64m1",
    "m64rfr2",  "m8",       "m8515",   "m8535",     "m88",       "m88a",      "m88p",
    "m88pa",    "m88pb",    "m8a",     "m8u2",      "pwm2",      "pwm216",    "pwm2b",
    "pwm3",     "pwm316",   "pwm3b",   "t1634",     "t1634r",    "t167",      "t2313",
    "t2313a",   "t26",      "t261",    "t261a",     "t28",       "t4313",     "t43u",
    "t461",     "t461a",    "t48",     "t828",      "t828r",     "t861",      "t861a",
    "t87",      "t88",      "usb1286", "usb1287",   "usb162",    "usb646",    "usb647",
    "usb82",
});
// Sorted by character code like the table above, so digits come before letters: "t441" stands
// before "t44a". An id added out of order can make the search miss it or its neighbours.
constexpr auto kSerial = std::to_array<std::string_view>({
    "2343",
    "t11",
    "t12",
    "t13",
    "t13a",
    "t15",
    "t24",
    "t24a",
    "t25",
    "t44",
    "t441",
    "t44a",
    "t45",
    "t84",
    "t841",
    "t84a",
    "t85",
});

template <size_t N>
bool Holds(const std::array<std::string_view, N>& ids, const QByteArray& id) {
    // The view takes pointer and length from id without copying, and id outlives the search.
    // binary_search relies on the sorted order and compares whole ids, so "m32" does not match
    // "m328".
    return std::binary_search(ids.begin(), ids.end(), std::string_view(id.constData(), id.size()));
}

}  // namespace

HighVoltageMode HighVoltageModeOfPart(const QString& partId) {
    // " M328P " becomes "m328p" and is found in the parallel table. An empty id equals no entry
    // and ends as None.
    const QByteArray id = partId.trimmed().toLower().toLatin1();
    if (Holds(kParallel, id)) return HighVoltageMode::Parallel;
    if (Holds(kSerial, id)) return HighVoltageMode::Serial;
    return HighVoltageMode::None;
}

QString HighVoltageProgrammerText(HighVoltageMode mode) {
    switch (mode) {
        case HighVoltageMode::Parallel:
            return QCoreApplication::translate("HighVoltageMode", "高压并行编程器（HVPP）");
        case HighVoltageMode::Serial:
            return QCoreApplication::translate("HighVoltageMode", "高压串行编程器（HVSP）");
        case HighVoltageMode::None:
            break;
    }
    // Reached for None: the text names no mode and adds that the setting may be impossible to
    // undo.
    return QCoreApplication::translate(
        "HighVoltageMode", "高压编程器（avrdude 没有为此型号定义高压编程方式，可能无法改回）");
}

}  // namespace avrpilot
