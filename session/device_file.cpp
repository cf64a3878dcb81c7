/*
 * Turns a whole programming job into JSON text and back, and loads or saves that text as a file.
 * Writing goes through JsonWriter, which tracks commas and indentation. Reading goes through
 * JsonReader, which remembers the first fault, so ParseDeviceFile can read member after member and
 * ask about faults once at the end. Both directions share the option and fuse name tables, and
 * image records are hashed on writing and again on reading. SaveDeviceFile parses its own text
 * before replacing a file, so the reader's limits also bind what is saved;
 * UpdateDeviceFileProduction saves through it too.
 */
#include "session/device_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <cmath>

#include "session/production_settings_text.h"
#include "settings/atomic_file.h"

namespace avrpilot {

namespace {

// Written as the first member and compared exactly, letter case included, before the version or
// the other members are looked at.
const QString kFormat = QStringLiteral("avrpilot-device");
// Both this and the path limit count UTF-16 units, as QString::size does, not bytes of the file.
constexpr qsizetype kMaxNameLength = 256;
constexpr qsizetype kMaxPathLength = 4096;
// The longest Intel HEX record is 521 characters; a little room for trailing blanks.
constexpr qsizetype kMaxRecordLength = 600;
// At 2^30 this still fits a qint32, which the casts of flashSize and eepromSize in ParseDeviceFile
// rely on.
constexpr qint64 kMaxMemorySize = qint64(1) << 30;

// The options in the order the file lists them, with their member names.
struct OptionMember {
    const char* name;
    // A pointer to member lets one loop reach the matching box, to read it in DeviceFileText and
    // to set it in ParseDeviceFile.
    bool OptionBoxes::*field;
};
// Both directions walk this table, and boolean() takes a missing member for a fault. A row added
// or renamed here therefore makes existing files without that name unreadable, unless the reading
// side treats it as optional.
constexpr OptionMember kOptionMembers[] = {
    {"reload", &OptionBoxes::reload},
    {"erase", &OptionBoxes::erase},
    {"blankCheck", &OptionBoxes::blankCheck},
    {"programFlash", &OptionBoxes::programFlash},
    {"programEeprom", &OptionBoxes::programEeprom},
    {"verifyFlash", &OptionBoxes::verifyFlash},
    {"verifyEeprom", &OptionBoxes::verifyEeprom},
    {"lock", &OptionBoxes::lock},
    {"checkSignature", &OptionBoxes::checkSignature},
    {"rcCalibration", &OptionBoxes::rcCalibration},
    {"fuses", &OptionBoxes::fuses},
    {"serialNumber", &OptionBoxes::serialNumber},
    {"polling", &OptionBoxes::polling},
};
// Index i here names values[i] of DeviceFileFuses. Writer and reader pair the two by position, so
// the order must stay that of the array.
constexpr const char* kFuseMembers[] = {"low", "high", "extended", "lock"};

// toHex gives 64 lower-case digits, which is why ReadImage lowers the stored text before it
// compares.
QByteArray Sha256Hex(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Accepts tab and 0x20 to 0x7E. Bytes from 0x80 up fail whether char is signed or not: they are
// negative in the first case and above 0x7E in the second.
bool IsRecordCharacter(char c) { return c == '\t' || (c >= 0x20 && c < 0x7F); }

bool HasControlCharacter(const QString& text) {
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    return false;
}

// ---- writing ----------------------------------------------------------------------------

// JSON text written by hand, so the members keep the order a reader expects to find them in.
class JsonWriter {
public:
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // Leaves afterKey_ set, so the value that follows stays on the key's line. The caller has to
    // give exactly one value, scalar or bracketed, before the next key.
    void key(const char* name) {
        separate();
        text_ += Quoted(QString::fromLatin1(name)) + ": ";
        afterKey_ = true;
    }
    void string(const QString& value) { scalar(Quoted(value)); }
    void number(qint64 value) { scalar(QByteArray::number(value)); }
    void boolean(bool value) { scalar(value ? "true" : "false"); }
    void null() { scalar("null"); }

    // Complete only once the outermost bracket is closed. The final line feed goes into the
    // returned copy, not into text_.
    QByteArray text() const { return text_ + '\n'; }

private:
    // Escapes what JSON demands, and DEL as well; other characters go out as themselves in UTF-8,
    // so Chinese text stays readable in the file.
    static QByteArray Quoted(const QString& value) {
        QString out = QStringLiteral("\"");
        for (QChar c : value) {
            switch (c.unicode()) {
                case u'"':
                    out += QStringLiteral("\\\"");
                    break;
                case u'\\':
                    out += QStringLiteral("\\\\");
                    break;
                case u'\n':
                    out += QStringLiteral("\\n");
                    break;
                case u'\r':
                    out += QStringLiteral("\\r");
                    break;
                case u'\t':
                    out += QStringLiteral("\\t");
                    break;
                default:
                    if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
                        out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                    } else {
                        out += c;
                    }
            }
        }
        out += QLatin1Char('"');
        return out.toUtf8();
    }
    // separate() has to come first, because it still needs first_ as it stands for the surrounding
    // level. Only then is first_ reset for the new, empty level.
    void open(char bracket) {
        separate();
        text_ += bracket;
        first_ = true;
        ++depth_;
    }
    // The depth drops before the line break, so that the bracket lines up with the line that
    // opened it. If first_ is still true the level is empty and closes on the same line, as {} or
    // [].
    void close(char bracket) {
        --depth_;
        if (!first_) newLine();
        text_ += bracket;
        first_ = false;
    }
    void scalar(const QByteArray& value) {
        separate();
        text_ += value;
    }
    // Runs before each key, scalar and opening bracket. Right after a key it adds nothing;
    // otherwise it puts a comma, unless this is the level's first element, and starts an indented
    // line. In an outermost object, key a gets a line break and two spaces, its value 1 follows
    // directly, and key b gets a comma, a line break and two spaces.
    void separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        // The outermost value has neither a comma nor a line break before it.
        if (depth_ == 0) return;
        if (!first_) text_ += ',';
        first_ = false;
        newLine();
    }
    void newLine() { text_ += '\n' + QByteArray(2 * depth_, ' '); }

    QByteArray text_;
    int depth_ = 0;
    // Describes the innermost open level only. No stack is needed: when a level closes, its parent
    // has just gained an element, so close() can simply set false.
    bool first_ = true;
    bool afterKey_ = false;
};

// Only the digits are raised to upper case, because byte() accepts the prefix with a small x
// alone: 5 becomes 0x05 and 225 becomes 0xE1.
QString FuseByteText(quint8 value) {
    return QStringLiteral("0x") +
           QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// The lines of embedded HEX text, without their line ends.
QList<QByteArray> RecordLines(const QByteArray& hexText) {
    // Text that ends in a line feed splits into one extra empty piece, and just that one is
    // dropped, so other blank lines survive. "A\r\nB\r\n" gives A and B; empty text gives no
    // lines.
    QList<QByteArray> lines = hexText.split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}

void WriteImage(JsonWriter& json, const char* name, const std::optional<DeviceFileImage>& image) {
    json.key(name);
    // null says that the job has no image. The member itself must still be written, since
    // ReadImage takes a missing one for a fault.
    if (!image) {
        json.null();
        return;
    }
    json.beginObject();
    json.key("origin");
    json.string(image->originPath);
    json.key("sha256");
    // The hash covers the text with its line ends, while the records are stored without them.
    // ReadImage puts CR LF after each record before it hashes, so hexText must have exactly those
    // line ends for the two to agree.
    json.string(QString::fromLatin1(Sha256Hex(image->hexText)));
    json.key("records");
    json.beginArray();
    for (const QByteArray& line : RecordLines(image->hexText))
        json.string(QString::fromLatin1(line));
    json.endArray();
    json.endObject();
}

// Written only when the job carries them, so a job without them stays as version 1 wrote it.
void WriteProduction(JsonWriter& json, const DeviceFile& file) {
    if (!file.serialNumber && !file.calibration) return;
    json.key("production");
    json.beginObject();
    // Once production is written, both of its members must be, with null for the one not set:
    // ReadProduction refuses an absent one.
    json.key("serialNumber");
    if (const auto& s = file.serialNumber) {
        json.beginObject();
        json.key("memory");
        json.string(MemoryKeyword(s->memory));
        json.key("address");
        json.number(s->address);
        json.key("size");
        json.number(s->size);
        json.key("bigEndian");
        json.boolean(s->bigEndian);
        json.key("start");
        json.number(s->start);
        json.key("step");
        json.number(s->step);
        json.key("next");
        json.number(s->next);
        json.endObject();
    } else {
        json.null();
    }
    json.key("calibration");
    if (const auto& c = file.calibration) {
        json.beginObject();
        json.key("memory");
        json.string(MemoryKeyword(c->memory));
        json.key("address");
        json.number(c->address);
        json.key("byte");
        json.number(c->byteIndex);
        json.endObject();
    } else {
        json.null();
    }
    json.endObject();
}

// ---- reading ----------------------------------------------------------------------------

// Reads members of the document and keeps the first fault it meets; every read after a
// fault gives an empty value.
class JsonReader {
public:
    bool failed() const { return !error.isEmpty(); }
    void fail(const QString& message) {
        if (error.isEmpty()) error = message;
    }

    // The typed reads below all pass through here, so this one failed() test stops them after a
    // fault. A member that is present but null comes back as a value, and the caller decides
    // whether null is allowed. path serves only the message.
    std::optional<QJsonValue> member(const QJsonObject& object, const QString& path,
                                     const char* name) {
        if (failed()) return std::nullopt;
        const auto found = object.constFind(QLatin1String(name));
        if (found == object.constEnd()) {
            fail(QCoreApplication::translate("DeviceFile", "缺少 %1。").arg(Joined(path, name)));
            return std::nullopt;
        }
        return *found;
    }

    // After a fault the empty object can be handed on to further reads: they end in member()
    // before they look into it.
    QJsonObject object(const QJsonObject& parent, const QString& path, const char* name) {
        const auto value = member(parent, path, name);
        if (!value) return {};
        if (!value->isObject()) {
            fail(QCoreApplication::translate("DeviceFile", "%1 应是一个对象。")
                     .arg(Joined(path, name)));
            return {};
        }
        return value->toObject();
    }

    // A path may hold any character but NUL, as file systems allow; names and ports come from
    // the catalogue and program.ini, where no control character can stand.
    enum class Text { Name, Path };
    QString string(const QJsonObject& object, const QString& path, const char* name,
                   qsizetype maxLength, Text kind = Text::Name) {
        const auto value = member(object, path, name);
        if (!value) return {};
        const QString where = Joined(path, name);
        if (!value->isString()) {
            fail(QCoreApplication::translate("DeviceFile", "%1 应是文本。").arg(where));
            return {};
        }
        const QString text = value->toString();
        if (text.size() > maxLength) {
            fail(QCoreApplication::translate("DeviceFile", "%1 太长（%2 个字符，最多 %3 个）。")
                     .arg(where)
                     .arg(text.size())
                     .arg(maxLength));
            return {};
        }
        if (kind == Text::Name ? HasControlCharacter(text) : text.contains(QChar(0))) {
            fail(QCoreApplication::translate("DeviceFile", "%1 中有控制字符。").arg(where));
            return {};
        }
        return text;
    }

    bool boolean(const QJsonObject& object, const QString& path, const char* name) {
        const auto value = member(object, path, name);
        if (!value) return false;
        if (!value->isBool()) {
            fail(QCoreApplication::translate("DeviceFile", "%1 应是 true 或 false。")
                     .arg(Joined(path, name)));
            return false;
        }
        return value->toBool();
    }

    qint64 integer(const QJsonObject& object, const QString& path, const char* name, qint64 low,
                   qint64 high) {
        const auto value = member(object, path, name);
        if (!value) return 0;
        const double number = value->toDouble();
        if (!value->isDouble() || std::floor(number) != number || number < double(low) ||
            number > double(high)) {
            fail(QCoreApplication::translate("DeviceFile", "%1 应是 %2 到 %3 之间的整数。")
                     .arg(Joined(path, name))
                     .arg(low)
                     .arg(high));
            return 0;
        }
        // Exact, because the limits passed in this file go no higher than 0xFFFFFFFF, far below
        // 2^53, up to which a double holds every whole number.
        return static_cast<qint64>(number);
    }

    // null, or "0x" and two hexadecimal digits.
    std::optional<quint8> byte(const QJsonObject& object, const QString& path, const char* name) {
        const auto value = member(object, path, name);
        if (!value || value->isNull()) return std::nullopt;
        // A value that is no string gives empty text here and then fails the checks below. "0xE1"
        // has size 4, its mid(2) is "E1" and the result is 225; "0xE" fails by its length.
        const QString text = value->toString();
        bool ok = false;
        const uint number = text.mid(2).toUInt(&ok, 16);
        if (!value->isString() || text.size() != 4 || !text.startsWith(QLatin1String("0x")) ||
            !ok) {
            fail(QCoreApplication::translate("DeviceFile",
                                             "%1 应是 null 或 0x 加两位十六进制数字，例如 0xE1。")
                     .arg(Joined(path, name)));
            return std::nullopt;
        }
        return static_cast<quint8>(number);
    }

    // Builds the dotted name shown in messages: chip and kind give chip.kind, an empty path gives
    // the name alone.
    static QString Joined(const QString& path, const char* name) {
        return path.isEmpty() ? QString::fromLatin1(name)
                              : path + QLatin1Char('.') + QLatin1String(name);
    }

    QString error;
};

QString MemoryName(const char* member) {
    return QLatin1String(member) == QLatin1String("flash")
               ? QCoreApplication::translate("DeviceFile", "FALSH")
               : QStringLiteral("EEPROM");
}

// Gives nothing both for null and after a fault. json.failed() tells the two apart, and
// ParseDeviceFile asks it after the last read.
std::optional<DeviceFileImage> ReadImage(JsonReader& json, const QJsonObject& root,
                                         const char* name) {
    const auto value = json.member(root, {}, name);
    if (!value || value->isNull()) return std::nullopt;
    if (!value->isObject()) {
        json.fail(QCoreApplication::translate("DeviceFile", "%1 应是 null 或一个对象。")
                      .arg(QLatin1String(name)));
        return std::nullopt;
    }
    const QJsonObject object = value->toObject();
    const QString path = QLatin1String(name);
    DeviceFileImage image;
    image.originPath = json.string(object, path, "origin", kMaxPathLength, JsonReader::Text::Path);
    const QString sha = json.string(object, path, "sha256", 64);
    const auto records = json.member(object, path, "records");
    // Must stand before records is dereferenced: when that member is missing, member() gives
    // nothing and sets the fault tested here.
    if (json.failed()) return std::nullopt;
    if (!records->isArray()) {
        json.fail(
            QCoreApplication::translate("DeviceFile", "%1.records 应是一个文本数组。").arg(path));
        return std::nullopt;
    }
    const QJsonArray lines = records->toArray();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QJsonValue line = lines.at(i);
        // Empty for an item that is no string; the character loop then has nothing to look at, and
        // isString alone refuses the item.
        const QString text = line.toString();
        bool plain = line.isString() && text.size() <= kMaxRecordLength;
        // The comparison with 0x80 comes before the narrowing to char, which could otherwise turn
        // a wide character into a plausible one: U+0141 would become 0x41, the letter A.
        for (QChar c : text)
            plain = plain && c.unicode() < 0x80 && IsRecordCharacter(char(c.unicode()));
        if (!plain) {
            json.fail(QCoreApplication::translate("DeviceFile",
                                                  "%1.records 的第 %2 项不是一行 HEX 记录。")
                          .arg(path)
                          .arg(i + 1));
            return std::nullopt;
        }
        image.hexText += text.toLatin1() + "\r\n";
    }
    // Upper-case digits in the file are accepted. An empty records array passes too, provided
    // sha256 is the hash of empty text.
    if (sha.size() != 64 || Sha256Hex(image.hexText) != sha.toLatin1().toLower()) {
        json.fail(
            QCoreApplication::translate(
                "DeviceFile", "器件文件中的 %1 图像与它的 SHA-256 不符：图像被改动过或已损坏。")
                .arg(MemoryName(name)));
        return std::nullopt;
    }
    return image;
}

}  // namespace

namespace {

// The Eeprom returned for a bad keyword is only a filler: a fault is recorded by then, and
// ParseDeviceFile discards the whole job.
Memory ReadMemory(JsonReader& json, const QJsonObject& object, const QString& where) {
    const QString text = json.string(object, where, "memory", kMaxNameLength);
    const auto memory = MemoryFromKeyword(text);
    if (!memory && !json.failed())
        json.fail(QCoreApplication::translate("DeviceFile", "%1.memory 应是 \"FLASH\" 或 \"EEPROM\"。")
                      .arg(where));
    return memory.value_or(Memory::Eeprom);
}

// The optional member of version 2: absent in older files, null for a part not set.
void ReadProduction(JsonReader& json, const QJsonObject& root, DeviceFile& file) {
    // contains() separates an absent member from a null one. Absent is allowed; null goes on to
    // object() and is a fault.
    if (!root.contains(QLatin1String("production"))) return;
    const QJsonObject production = json.object(root, {}, "production");
    if (json.failed()) return;
    const QString serialWhere = QStringLiteral("production.serialNumber");
    // Looked up directly, not through json.member, since an object, null and anything else each
    // need their own handling. value() gives Undefined for an absent member, which is not null, so
    // leaving it out ends in the fault below.
    if (production.value(QLatin1String("serialNumber")).isObject()) {
        const QJsonObject o = production.value(QLatin1String("serialNumber")).toObject();
        SerialNumberSettings s;
        s.memory = ReadMemory(json, o, serialWhere);
        // Held only to the general limit here, not to the flashSize or eepromSize that the same
        // file gives for the chip.
        s.address = json.integer(o, serialWhere, "address", 0, kMaxMemorySize);
        s.size = int(json.integer(o, serialWhere, "size", 1, 4));
        s.bigEndian = json.boolean(o, serialWhere, "bigEndian");
        // The limits 0 to 0xFFFFFFFF make this cast and the two after it lossless.
        s.start = quint32(json.integer(o, serialWhere, "start", 0, 0xFFFFFFFF));
        s.step = quint32(json.integer(o, serialWhere, "step", 0, 0xFFFFFFFF));
        s.next = quint32(json.integer(o, serialWhere, "next", 0, 0xFFFFFFFF));
        file.serialNumber = s;
    } else if (!production.value(QLatin1String("serialNumber")).isNull()) {
        json.fail(QCoreApplication::translate("DeviceFile", "%1 应是一个对象或 null。").arg(serialWhere));
    }
    const QString calibrationWhere = QStringLiteral("production.calibration");
    if (production.value(QLatin1String("calibration")).isObject()) {
        const QJsonObject o = production.value(QLatin1String("calibration")).toObject();
        CalibrationSettings c;
        c.memory = ReadMemory(json, o, calibrationWhere);
        c.address = json.integer(o, calibrationWhere, "address", 0, kMaxMemorySize);
        // Shares its upper bound with CalibrationProblem, so an index read from a file passes the
        // index check there.
        c.byteIndex = int(json.integer(o, calibrationWhere, "byte", 0, kMaxCalibrationIndex));
        file.calibration = c;
    } else if (!production.value(QLatin1String("calibration")).isNull()) {
        json.fail(
            QCoreApplication::translate("DeviceFile", "%1 应是一个对象或 null。").arg(calibrationWhere));
    }
}

}  // namespace

// Names the members one by one, so a member added to DeviceFile takes part in the comparison only
// once it is added here too.
bool operator==(const DeviceFile& a, const DeviceFile& b) {
    // The catalogue finds a chip's rows by a manufacturer in any letter case.
    ChipChoice chip = b.chip;
    // The copy takes over a's spelling when the two differ in letter case alone, so that
    // ChipChoice's own comparison can be used below.
    if (chip.manufacturer.compare(a.chip.manufacturer, Qt::CaseInsensitive) == 0)
        chip.manufacturer = a.chip.manufacturer;
    return a.chip == chip && a.programmer.name == b.programmer.name &&
           a.programmer.port == b.programmer.port && a.programmer.speed == b.programmer.speed &&
           a.programmer.baud == b.programmer.baud &&
           a.programmer.extraOptions == b.programmer.extraOptions && a.options == b.options &&
           a.fuses == b.fuses && a.flash == b.flash && a.eeprom == b.eeprom &&
           a.serialNumber == b.serialNumber && a.calibration == b.calibration;
}

// One unsuitable line refuses the whole text. A CR anywhere but at the end of a line counts as
// unsuitable, through IsRecordCharacter. Blank lines in the middle stay and those at the end go:
// "A\n\nB\n\n" becomes A, a blank line and B, each with CR LF. Empty text gives an empty result,
// which is not the same as nothing.
std::optional<QByteArray> EmbeddableHexText(QByteArrayView text) {
    QList<QByteArray> lines = text.toByteArray().split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) line.chop(1);
        // The same limit as in ReadImage, so that a line accepted here is not refused for its
        // length when the file is read.
        if (line.size() > kMaxRecordLength) return std::nullopt;
        for (char c : line)
            if (!IsRecordCharacter(c)) return std::nullopt;
    }
    while (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
    QByteArray embedded;
    for (const QByteArray& line : lines) embedded += line + "\r\n";
    return embedded;
}

// Does no checking of its own; SaveDeviceFile finds what the reader would refuse by parsing the
// result.
QByteArray DeviceFileText(const DeviceFile& file) {
    JsonWriter json;
    json.beginObject();
    json.key("format");
    json.string(kFormat);
    json.key("version");
    json.number(kDeviceFileVersion);

    json.key("chip");
    json.beginObject();
    json.key("kind");
    json.string(file.chip.kind);
    json.key("manufacturer");
    json.string(file.chip.manufacturer);
    json.key("model");
    json.string(file.chip.model);
    json.key("code");
    json.string(file.chip.code);
    // Called signature in the file but id in ChipChoice; ParseDeviceFile maps it back the same
    // way.
    json.key("signature");
    json.string(file.chip.id);
    json.key("flashSize");
    json.number(file.chip.flashSize);
    json.key("eepromSize");
    json.number(file.chip.eepromSize);
    json.endObject();

    json.key("programmer");
    json.beginObject();
    json.key("name");
    json.string(file.programmer.name);
    json.key("port");
    json.string(file.programmer.port);
    json.key("speed");
    json.string(file.programmer.speed);
    json.key("baud");
    json.string(file.programmer.baud);
    json.key("extraOptions");
    json.string(file.programmer.extraOptions);
    json.endObject();

    json.key("options");
    json.beginObject();
    for (const OptionMember& option : kOptionMembers) {
        json.key(option.name);
        json.boolean(file.options.*option.field);
    }
    json.endObject();

    json.key("fuses");
    json.beginObject();
    json.key("chipModel");
    json.string(file.fuses.chipModel);
    // Relies on values having no more entries than kFuseMembers; both have four.
    for (size_t i = 0; i < file.fuses.values.size(); ++i) {
        json.key(kFuseMembers[i]);
        if (file.fuses.values[i]) {
            json.string(FuseByteText(*file.fuses.values[i]));
        } else {
            json.null();
        }
    }
    json.endObject();

    WriteProduction(json, file);
    WriteImage(json, "flash", file.flash);
    WriteImage(json, "eeprom", file.eeprom);
    json.endObject();
    return json.text();
}

// The checks go from the outside in: size, encoding, JSON syntax, format, version, and only then
// the members. Each stage relies on the one before it, and the message names the most basic
// trouble.
DeviceFileReadResult ParseDeviceFile(QByteArrayView text) {
    DeviceFileReadResult result;
    if (text.size() > kMaxDeviceFileBytes) {
        result.error =
            QCoreApplication::translate("DeviceFile", "文件太大（%1 字节，器件文件最多 %2 字节）。")
                .arg(text.size())
                .arg(kMaxDeviceFileBytes);
        return result;
    }
    // Editors on Windows like to start UTF-8 text with a byte order mark.
    if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Decoded only to check the encoding and look for NUL; the JSON parser below gets the bytes
    // themselves.
    const QString decoded = utf8(text);
    if (utf8.hasError() || decoded.contains(QChar(0))) {
        result.error = QCoreApplication::translate("DeviceFile", "文件不是 UTF-8 文本。");
        return result;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.error = QCoreApplication::translate(
                           "DeviceFile", "文件不是完整的 JSON 文本（第 %1 个字节处：%2）。")
                           .arg(parseError.offset)
                           .arg(parseError.errorString());
        return result;
    }
    if (!document.isObject()) {
        result.error = QCoreApplication::translate("DeviceFile", "文件不是 avrpilot 器件文件。");
        return result;
    }
    const QJsonObject root = document.object();
    JsonReader json;
    // A format that is absent or no text gives an empty string here and so fails the comparison as
    // well.
    if (root.value(QLatin1String("format")).toString() != kFormat) {
        result.error = QCoreApplication::translate(
                           "DeviceFile", "文件不是 avrpilot 器件文件（format 不是 \"%1\"）。")
                           .arg(kFormat);
        return result;
    }
    const QJsonValue version = root.value(QLatin1String("version"));
    const double number = version.toDouble();
    // Refuses 0, 1.5 and the text "1" alike: the version must be a JSON number, whole and at least
    // 1.
    if (!version.isDouble() || std::floor(number) != number || number < 1) {
        result.error =
            QCoreApplication::translate("DeviceFile", "器件文件的格式版本（version）无效。");
        return result;
    }
    // Tested before the members are read, so a file of a newer version is reported as such and not
    // as one with missing or wrong members.
    if (number > kDeviceFileVersion) {
        result.error = QCoreApplication::translate(
                           "DeviceFile",
                           "器件文件的格式版本是 %1，本程序只认识版本 %2 及更早的版本：请用"
                           "新版的 avrpilot 打开它。")
                           .arg(number, 0, 'f', 0)
                           .arg(kDeviceFileVersion);
        return result;
    }

    // Filled in place, with no test after each read: once a fault is recorded the reads give empty
    // values, and the failed() test at the end discards them.
    DeviceFile& file = result.file;
    const QJsonObject chip = json.object(root, {}, "chip");
    file.chip.kind = json.string(chip, QStringLiteral("chip"), "kind", kMaxNameLength);
    file.chip.manufacturer =
        json.string(chip, QStringLiteral("chip"), "manufacturer", kMaxNameLength);
    file.chip.model = json.string(chip, QStringLiteral("chip"), "model", kMaxNameLength);
    file.chip.code = json.string(chip, QStringLiteral("chip"), "code", kMaxNameLength);
    file.chip.id = json.string(chip, QStringLiteral("chip"), "signature", kMaxNameLength);
    file.chip.flashSize =
        qint32(json.integer(chip, QStringLiteral("chip"), "flashSize", 0, kMaxMemorySize));
    file.chip.eepromSize =
        qint32(json.integer(chip, QStringLiteral("chip"), "eepromSize", 0, kMaxMemorySize));

    const QJsonObject programmer = json.object(root, {}, "programmer");
    const QString where = QStringLiteral("programmer");
    file.programmer.name = json.string(programmer, where, "name", kMaxNameLength);
    // A port may be as long as a path, but it is read as Text::Name, so control characters in it
    // are refused.
    file.programmer.port = json.string(programmer, where, "port", kMaxPathLength);
    file.programmer.speed = json.string(programmer, where, "speed", kMaxNameLength);
    file.programmer.baud = json.string(programmer, where, "baud", kMaxNameLength);
    file.programmer.extraOptions = json.string(programmer, where, "extraOptions", kMaxPathLength);

    const QJsonObject options = json.object(root, {}, "options");
    for (const OptionMember& option : kOptionMembers)
        file.options.*option.field = json.boolean(options, QStringLiteral("options"), option.name);

    const QJsonObject fuses = json.object(root, {}, "fuses");
    file.fuses.chipModel = json.string(fuses, QStringLiteral("fuses"), "chipModel", kMaxNameLength);
    for (size_t i = 0; i < file.fuses.values.size(); ++i)
        file.fuses.values[i] = json.byte(fuses, QStringLiteral("fuses"), kFuseMembers[i]);

    ReadProduction(json, root, file);
    file.flash = ReadImage(json, root, "flash");
    file.eeprom = ReadImage(json, root, "eeprom");
    if (json.failed()) {
        // Drops the half-filled job, so that a caller does not get part of one beside an error.
        result.file = {};
        result.error = json.error;
    }
    return result;
}

DeviceFileReadResult ReadDeviceFile(const QString& path) {
    DeviceFileReadResult result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.error = QCoreApplication::translate("DeviceFile", "文件不存在。");
        return result;
    }
    if (!info.isFile()) {
        result.error = QCoreApplication::translate("DeviceFile", "这不是一个普通文件。");
        return result;
    }
    if (info.size() > kMaxDeviceFileBytes) {
        result.error =
            QCoreApplication::translate("DeviceFile", "文件太大（%1 字节，器件文件最多 %2 字节）。")
                .arg(info.size())
                .arg(kMaxDeviceFileBytes);
        return result;
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        result.error =
            QCoreApplication::translate("DeviceFile", "文件不能读取：%1").arg(in.errorString());
        return result;
    }
    // Read one byte past the limit: a file that grew since it was measured is still refused.
    const QByteArray text = in.read(kMaxDeviceFileBytes + 1);
    // read() returns only bytes, so a failure part-way shows in error() alone. Without this test a
    // cut-off file could be reported as broken JSON.
    if (in.error() != QFileDevice::NoError) {
        result.error =
            QCoreApplication::translate("DeviceFile", "文件不能读取：%1").arg(in.errorString());
        return result;
    }
    return ParseDeviceFile(text);
}

QString SaveDeviceFile(const QString& path, const DeviceFile& file) {
    // Nothing is written that would not open again.
    const QByteArray text = DeviceFileText(file);
    // This also catches an image whose lines do not end in CR LF: with a bare LF the stored hash
    // differs from the one ReadImage computes, and the save stops before the old file is touched.
    if (const DeviceFileReadResult check = ParseDeviceFile(text); !check.ok())
        return QCoreApplication::translate("DeviceFile", "器件文件不能保存：%1").arg(check.error);
    // Flushed, synced and checked before it replaces the old file, which stays on any failure.
    const WriteOutcome outcome = WriteFileAtomically(path, text);
    if (outcome.ok()) return {};
    return QCoreApplication::translate("DeviceFile", "器件文件 %1 不能写入：%2。")
        .arg(QDir::toNativeSeparators(path), WriteFailureText(outcome));
}

// Starts from what the file holds, not from a job of the caller's, and a file that cannot be read
// ends the call before anything is written. Neither setting is optional here, so a successful call
// leaves a production member with both parts set.
QString UpdateDeviceFileProduction(const QString& path, const SerialNumberSettings& serialNumber,
                                   const CalibrationSettings& calibration) {
    DeviceFileReadResult read = ReadDeviceFile(path);
    if (!read.ok())
        return QCoreApplication::translate("DeviceFile", "器件文件 %1 不能读取：%2")
            .arg(QDir::toNativeSeparators(path), read.error);
    read.file.serialNumber = serialNumber;
    read.file.calibration = calibration;
    return SaveDeviceFile(path, read.file);
}

}  // namespace avrpilot
