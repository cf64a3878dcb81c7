/*
 * Turns typed hexadecimal digits or text into the bytes to search for, and checks that a
 * replacement fits its pattern. A refusal carries an error text and no bytes.
 */
#include "session/search_pattern.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace avrpilot {

namespace {

int HexDigit(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

SearchPattern Refused(const QString& error) { return {{}, error}; }

QString NothingToFind() {
    return QCoreApplication::translate("SearchPattern", "没有输入要查找的内容");
}

}  // namespace

SearchPattern HexPattern(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    SearchPattern pattern;
    for (QString group : text.split(separators, Qt::SkipEmptyParts)) {
        // A bare 0x keeps its x and is refused below as no hexadecimal digit.
        if (group.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) && group.size() > 2) {
            group.remove(0, 2);
        }
        // The whole group is checked first, so HexDigit cannot return -1 in the conversions below.
        for (QChar c : group) {
            if (HexDigit(c) < 0) {
                return Refused(
                    QCoreApplication::translate("SearchPattern", "“%1”不是十六进制数字").arg(c));
            }
        }
        // A lone digit is a byte of its own: 5 gives 0x05, while 123 is refused because its split
        // into bytes is unclear.
        if (group.size() == 1) {
            pattern.bytes.append(char(HexDigit(group[0])));
            continue;
        }
        if (group.size() % 2 != 0) {
            return Refused(
                QCoreApplication::translate("SearchPattern", "“%1”的十六进制数字个数不是偶数")
                    .arg(group));
        }
        for (qsizetype i = 0; i < group.size(); i += 2) {
            // 1F gives 1 * 16 + 15 = 31.
            pattern.bytes.append(char(HexDigit(group[i]) * 16 + HexDigit(group[i + 1])));
        }
    }
    if (pattern.bytes.isEmpty()) return Refused(NothingToFind());
    return pattern;
}

SearchPattern TextPattern(const QString& text) {
    if (text.isEmpty()) return Refused(NothingToFind());
    // Nothing is trimmed, so spaces are searched for too, and a character outside ASCII gives
    // several bytes.
    return {text.toUtf8(), {}};
}

QString ReplacementProblem(QByteArrayView pattern, QByteArrayView replacement) {
    if (pattern.isEmpty()) return NothingToFind();
    // Sizes are counted in bytes, not characters.
    if (replacement.size() != pattern.size()) {
        return QCoreApplication::translate(
                   "SearchPattern", "替换内容必须与查找内容一样长（%1 字节），现在是 %2 字节")
            .arg(pattern.size())
            .arg(replacement.size());
    }
    return {};
}

}  // namespace avrpilot
