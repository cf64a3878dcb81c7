/*
 * Asks the text functions for the same run twice, once with TextUse::Shown and once with
 * TextUse::Kept, while the English translation is installed. The first must give the translated
 * words, the second the Chinese source words. The outcomes are made by hand from an end, an exit
 * code and avrdude's output, so no process is started. The second test covers a message that takes
 * no TextUse and is expected in English.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>

#include "run/avrdude_text.h"
#include "run/command_line.h"
#include "shell/ui_language.h"

namespace avrpilot {
namespace {

// For an end that has no exit code or output to tell of; the other fields keep their defaults.
RunOutcome Ended(RunEnd end) {
    RunOutcome outcome;
    outcome.end = end;
    return outcome;
}

RunOutcome Exited(int code, const char* output) {
    RunOutcome outcome;
    outcome.end = RunEnd::Exited;
    outcome.exitCode = code;
    outcome.output = QString::fromUtf8(output);
    return outcome;
}

// What the run core says of a run both shows and goes into avrdude.log: with the English
// translation installed the screen gets English, the record the Chinese it has always had.
TEST(RunTextsInEnglish, AreShownInEnglishAndKeptInTheirSourceWords) {
    const UiTranslation english(*QCoreApplication::instance(), UiLanguage::English);
    // Stops here if the translation is not whole, as the comparisons below would then fail for a
    // reason that has nothing to do with TextUse.
    ASSERT_TRUE(english.complete());
    const HintContext onLinux;
    const RunOutcome noProgrammer =
        Exited(1, "avrdude: stk500_recv(): programmer is not responding\n");
    // The port in this output has to turn up inside the hint in both languages, so the value must
    // survive the translation.
    const RunOutcome noPort = Exited(
        1, "avrdude: ser_open(): cannot open port /dev/ttyUSB0: No such file or directory\n");
    // Each row holds a function rather than a finished text, so the loop can choose the use. The
    // lambdas refer to the outcomes above, which live until the test ends.
    const struct {
        const char* label;
        std::function<QString(TextUse)> text;
        const char* shown;
        const char* kept;
    } cases[] = {
        {"hint", [&](TextUse use) { return RunHint(noProgrammer, onLinux, use); },
         "The programmer does not answer: check the programmer port and the programmer type",
         "编程器无应答：请检查编程器端口和编程器型号"},
        {"hint with a value", [&](TextUse use) { return RunHint(noPort, onLinux, use); },
         "The serial port /dev/ttyUSB0 does not exist: check the programmer port and the "
         "connection",
         "串口 /dev/ttyUSB0 不存在：请检查编程器端口和连接"},
        {"outcome line", [&](TextUse use) { return OutcomeLine(noProgrammer, use); },
         "avrdude failed (exit code 1)", "avrdude 失败（退出码 1）"},
        {"cancelled", [](TextUse use) { return OutcomeLine(Ended(RunEnd::Cancelled), use); },
         "Cancelled", "已取消"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text(TextUse::Shown), QString::fromUtf8(c.shown)) << c.label;
        EXPECT_EQ(c.text(TextUse::Kept), QString::fromUtf8(c.kept)) << c.label;
    }
}

TEST(RunTextsInEnglish, ACommandProblemIsShownInEnglish) {
    const UiTranslation english(*QCoreApplication::instance(), UiLanguage::English);
    // Three of the six values are empty, yet the message expected names the chip code alone.
    CommandValues values{QStringLiteral("/run"),   QString(), QStringLiteral("usb"),
                         QStringLiteral("usbasp"), QString(), QString()};
    EXPECT_EQ(CommandValuesProblem(values),
              QStringLiteral("The chip code is empty, operation stopped!"));
}

}  // namespace
}  // namespace avrpilot
