#pragma once

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QString>

namespace avrpilot::test {

// The tools the configure step found and the tests use. Configuring stops when one is missing,
// so one that is gone when a test runs is a broken machine: the test fails and names it, it
// never passes by skipping.
inline QString SystemAvrdude() { return QStringLiteral(AVRPILOT_SYSTEM_AVRDUDE); }
inline QString SystemPython() { return QStringLiteral(AVRPILOT_SYSTEM_PYTHON); }
inline QString AvrObjcopy() { return QStringLiteral(AVRPILOT_AVR_OBJCOPY); }

inline ::testing::AssertionResult IsExecutable(const QString& tool) {
    if (QFileInfo(tool).isExecutable()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << tool.toStdString() << ", found when the build was configured, is missing or not "
           << "executable; bash tools/setup-debian.sh installs it";
}

}  // namespace avrpilot::test
