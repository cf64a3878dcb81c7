#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace avrpilot {

// The programmer selected in the main window, as far as its speed list sets the ISP clock.
struct ProgrammerSpeeds {
    QString programmer;   // avrdude's -c argument
    QString option;       // the option the speed list feeds: "-B", "-b" or empty for none
    QStringList entries;  // the speed list, fast to slow or in any order
};

// The ISP clock of a speed entry as avrdude's -B reads it ("187.5kHz", "500Hz", "1.5MHz");
// nothing for an entry that is no frequency.
std::optional<double> SpeedEntryHz(const QString& entry);

// The ISP clock the programmer really runs at when an entry asks for hz: avrdude 7.1 clamps
// usbtiny's bit clock period at 250 us, about 4 kHz.
double EffectiveIspClockHz(const QString& programmer, double hz);

// The slowest ISP clock the speed list reaches with its programmer; nothing when the list sets
// no ISP clock (a baud rate list, or a programmer without speed option).
std::optional<double> SlowestIspClockHz(const ProgrammerSpeeds& speeds);

// The ISP clock limit a slow-clock warning of the catalogue states ("ISP 时钟须低于 4 kHz"),
// in Hz; nothing when the warning states none.
std::optional<double> IspClockLimitHz(const QString& warning);

// What to pick from the speed list for a chip that needs an ISP clock below limitHz, or that
// the selected programmer cannot get there.
QString SpeedAdvice(double limitHz, const ProgrammerSpeeds& speeds);

// The warning followed by the advice for the selected programmer where it states an ISP clock
// limit; the warning alone otherwise. The warning is shown in the interface's language.
QString WithSpeedAdvice(const QString& warning, const ProgrammerSpeeds& speeds);

// How the advice says, in Chinese, that the programmer cannot go slow enough: the start of its
// text then.
inline const QString kCannotGoSlowEnough = QStringLiteral("所选编程器的 ISP 时钟放不到这么慢");

}  // namespace avrpilot
