#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace avrpilot::test {

// An Intel HEX file as two readers other than the program's own check see it, so that an
// expected image does not come from the code under test.
struct IndependentHexRead {
    // python3-intelhex: the [start, end) address ranges that hold data, in order.
    std::vector<std::pair<qint64, qint64>> segments;
    // avr-objcopy -O binary --gap-fill 0xff: the data from the lowest address on.
    QByteArray binary;
    QString error;  // empty when both readers took the file
};
IndependentHexRead ReadHexIndependently(const QString& path);
IndependentHexRead ReadHexTextIndependently(const QByteArray& hexText);

}  // namespace avrpilot::test
