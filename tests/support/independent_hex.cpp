#include "tests/support/independent_hex.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/support/system_tools.h"

namespace avrpilot::test {

namespace {

// Prints the segments as JSON; intelhex raises on a bad record or sum.
const char* const kSegments = R"py(
import json, sys
from intelhex import IntelHex
print(json.dumps(IntelHex(sys.argv[1]).segments()))
)py";

QString Run(const QString& program, const QStringList& arguments, QByteArray* output) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return program + QStringLiteral(" failed: ") +
               QString::fromLocal8Bit(process.readAllStandardError());
    if (output) *output = process.readAllStandardOutput();
    return {};
}

}  // namespace

IndependentHexRead ReadHexIndependently(const QString& path) {
    IndependentHexRead read;
    QByteArray json;
    read.error = Run(SystemPython(), {QStringLiteral("-c"), QString::fromLatin1(kSegments), path},
                     &json);
    if (!read.error.isEmpty()) return read;
    for (const QJsonValue& segment : QJsonDocument::fromJson(json).array())
        read.segments.emplace_back(segment[0].toInteger(), segment[1].toInteger());

    QTemporaryDir dir;
    const QString binary = dir.filePath(QStringLiteral("image.bin"));
    read.error = Run(AvrObjcopy(),
                     {QStringLiteral("-I"), QStringLiteral("ihex"), QStringLiteral("-O"),
                      QStringLiteral("binary"), QStringLiteral("--gap-fill"),
                      QStringLiteral("0xff"), path, binary},
                     nullptr);
    QFile file(binary);
    if (read.error.isEmpty() && file.open(QIODevice::ReadOnly)) read.binary = file.readAll();
    return read;
}

IndependentHexRead ReadHexTextIndependently(const QByteArray& hexText) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("image.hex"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(hexText) != hexText.size()) {
        IndependentHexRead read;
        read.error = QStringLiteral("cannot write ") + path;
        return read;
    }
    file.close();
    return ReadHexIndependently(path);
}

}  // namespace avrpilot::test
