#include "settings/ini_text.h"

#include <vector>

namespace avrpilot {

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

struct Line {
    QByteArray body;  // without its line end
    QByteArray end;   // "\r\n", "\n" or empty for a last line without one
};

std::vector<Line> SplitLines(const QByteArray& content) {
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype nl = content.indexOf('\n', start);
        if (nl < 0) {
            lines.push_back({content.mid(start), {}});
            break;
        }
        Line line;
        if (nl > start && content.at(nl - 1) == '\r') {
            line.body = content.mid(start, nl - 1 - start);
            line.end = kCrLf;
        } else {
            line.body = content.mid(start, nl - start);
            line.end = QByteArrayLiteral("\n");
        }
        lines.push_back(std::move(line));
        start = nl + 1;
    }
    return lines;
}

QByteArray JoinLines(const std::vector<Line>& lines) {
    QByteArray out;
    for (const Line& line : lines) out += line.body + line.end;
    return out;
}

// The section name when the line is a section header.
std::optional<QString> SectionName(const QByteArray& body) {
    const QByteArray trimmed = body.trimmed();
    if (!trimmed.startsWith('[')) return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0) return std::nullopt;
    return DecodeGbk(trimmed.mid(1, close - 1)).trimmed();
}

struct KeyValue {
    QString key;
    QString value;
};

std::optional<KeyValue> KeyLine(const QByteArray& body) {
    const QByteArray trimmed = body.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(';')) return std::nullopt;
    const qsizetype eq = body.indexOf('=');
    if (eq < 0) return std::nullopt;
    return KeyValue{DecodeGbk(body.left(eq)).trimmed(), DecodeGbk(body.mid(eq + 1)).trimmed()};
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

ValueProblem StoredValueProblem(const QString& value) {
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
        return ValueProblem::LineBreak;
    if (DecodeGbk(EncodeGbk(value)) != value) return ValueProblem::NotGbk;
    if (value.trimmed() != value) return ValueProblem::OuterBlanks;
    return ValueProblem::None;
}

std::optional<QString> IniLookup(const QByteArray& content, const QString& section,
                                 const QString& key) {
    bool inSection = false;
    for (const Line& line : SplitLines(content)) {
        if (const auto name = SectionName(line.body)) {
            inSection = SameName(*name, section);
            continue;
        }
        if (!inSection) continue;
        if (const auto kv = KeyLine(line.body); kv && SameName(kv->key, key)) return kv->value;
    }
    return std::nullopt;
}

QByteArray IniAssign(const QByteArray& content, const QString& section, const QString& key,
                     const QString& value) {
    std::vector<Line> lines = SplitLines(content);
    const QByteArray newBody = EncodeGbk(key) + '=' + EncodeGbk(value);

    bool inSection = false;
    std::optional<size_t> lastOfSection;  // last key line (or the header) of the section
    for (size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionName(lines[i].body)) {
            if (inSection) break;  // the section ended without the key
            inSection = SameName(*name, section);
            if (inSection) lastOfSection = i;
            continue;
        }
        if (!inSection) continue;
        if (const auto kv = KeyLine(lines[i].body)) {
            if (SameName(kv->key, key)) {
                lines[i].body = newBody;
                return JoinLines(lines);
            }
            lastOfSection = i;
        }
    }

    if (!lines.empty() && lines.back().end.isEmpty()) lines.back().end = kCrLf;
    if (lastOfSection) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*lastOfSection + 1),
                     Line{newBody, kCrLf});
    } else {
        lines.push_back(Line{'[' + EncodeGbk(section) + ']', kCrLf});
        lines.push_back(Line{newBody, kCrLf});
    }
    return JoinLines(lines);
}

}  // namespace avrpilot
