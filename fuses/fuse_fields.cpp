/*
 * Turns the rows of a chip's fuse table into fields that can be shown, named and set as a whole.
 * The rows are read from the catalogue in one step and then grouped into one field per byte and
 * mask, with texts cut down to the chip in use. What follows works on that finished table without
 * changing it: looking up a byte's setting, replacing one field's bits, and finding the fields and
 * warnings a change touches. Lookups hand out pointers into the table, so it must outlive them and
 * stay unmodified.
 */
#include "fuses/fuse_fields.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace avrpilot {

namespace {

// Takes hexadecimal text with blanks around it. Empty text, other characters and values above FF
// give nothing, so "1FF" is refused and not cut down to FF.
std::optional<quint8> HexByte(const QString& text) {
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 16);
    if (!ok || value > 0xFF) return std::nullopt;
    return quint8(value);
}

size_t Index(FuseByte byte) { return static_cast<size_t>(byte); }

// Words for the flags of the AVR fuse bytes; a name not listed here is shown as it is.
QString FlagWords(const QString& name) {
    struct Flag {
        const char* name;
        const char* words;
    };
    // The words are only marked for translation here and are looked up at each call, so they
    // follow the translator installed at that moment. Names must match exactly, including case.
    static constexpr Flag kFlags[] = {
        {"CKDIV8", QT_TRANSLATE_NOOP("FuseFields", "时钟 8 分频")},
        {"CKOUT", QT_TRANSLATE_NOOP("FuseFields", "时钟输出")},
        {"CKOPT", QT_TRANSLATE_NOOP("FuseFields", "振荡器输出")},
        {"RSTDISBL", QT_TRANSLATE_NOOP("FuseFields", "复位引脚")},
        {"RSTDSBL", QT_TRANSLATE_NOOP("FuseFields", "复位引脚")},
        {"DWEN", "debugWIRE"},
        {"SPIEN", QT_TRANSLATE_NOOP("FuseFields", "ISP 串行下载")},
        {"WDTON", QT_TRANSLATE_NOOP("FuseFields", "看门狗")},
        {"EESAVE", QT_TRANSLATE_NOOP("FuseFields", "擦除时保留 EEPROM")},
        {"BOOTRST", QT_TRANSLATE_NOOP("FuseFields", "复位向量")},
        {"BODEN", QT_TRANSLATE_NOOP("FuseFields", "掉电检测")},
        {"BODLEVEL", QT_TRANSLATE_NOOP("FuseFields", "掉电检测电平")},
        {"SELFPRGEN", QT_TRANSLATE_NOOP("FuseFields", "自编程")},
        {"SPMEN", QT_TRANSLATE_NOOP("FuseFields", "自编程")},
        {"JTAGEN", QT_TRANSLATE_NOOP("FuseFields", "JTAG 接口")},
        {"OCDEN", QT_TRANSLATE_NOOP("FuseFields", "片上调试")},
        {"CFD", QT_TRANSLATE_NOOP("FuseFields", "时钟失效检测")},
        {"M103C", QT_TRANSLATE_NOOP("FuseFields", "ATmega103 兼容模式")},
        {"HWBE", QT_TRANSLATE_NOOP("FuseFields", "硬件引导引脚")},
    };
    for (const Flag& flag : kFlags)
        if (name == QLatin1String(flag.name))
            return QCoreApplication::translate("FuseFields", flag.words);
    // Empty tells FieldName to show the bit name alone.
    return {};
}

// A prefix covers numbered bit names: "CKSEL" finds CKSEL0 as well as CKSEL3.
bool AnyStartsWith(const QStringList& names, const QString& prefix) {
    for (const QString& name : names)
        if (name.startsWith(prefix)) return true;
    return false;
}

}  // namespace

const FuseFieldValue* FuseField::ValueIn(quint8 byteValue) const {
    const std::optional<size_t> index = IndexIn(byteValue);
    return index ? &values[*index] : nullptr;
}

// Values keep their bits in place, so masking is enough and nothing is shifted: with mask 0F, byte
// 62 is looked up as 02. The index also serves as the entry number in the field's drop-down.
std::optional<size_t> FuseField::IndexIn(quint8 byteValue) const {
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i].value == (byteValue & mask)) return i;
    return std::nullopt;
}

std::vector<const FuseField*> FuseFieldTable::FieldsOf(FuseByte byte) const {
    std::vector<const FuseField*> of;
    for (const FuseField& field : fields)
        if (field.byte == byte) of.push_back(&field);
    return of;
}

// A byte with no fields gives FF. With fields of masks 3F and 40, covered is 7F and the result is
// 80.
quint8 FuseFieldTable::BitsOutsideFields(FuseByte byte) const {
    quint8 covered = 0;
    for (const FuseField* field : FieldsOf(byte)) covered |= field->mask;
    return quint8(~covered);
}

std::optional<FuseTableRows> ReadFuseTableRows(CatalogDb& catalog, const QString& table) {
    if (!catalog.OpenCatalog()) return std::nullopt;
    FuseTableRows rows;
    auto bitNames = catalog.ReadFuseDefinitions(table, QStringLiteral("FUSE"));
    bool read = bitNames.has_value();
    if (read) rows.bitNames = std::move(*bitNames);
    for (FuseByte byte : kApplyOrder) {
        // The first failed read skips the remaining ones but still reaches CloseCatalog, and the
        // rows read so far are dropped.
        if (!read) break;
        auto settings = catalog.ReadFuseDefinitions(table, Facts(byte).name);
        read = settings.has_value();
        if (read) rows.settings[Index(byte)] = std::move(*settings);
    }
    catalog.CloseCatalog();
    if (!read) return std::nullopt;
    return rows;
}

QString TextForChip(const QString& text, const QString& chipModel) {
    static const QRegularExpression tag(QStringLiteral("【([^】]*)】"));
    if (chipModel.isEmpty()) return text;
    QRegularExpressionMatchIterator tags = tag.globalMatch(text);
    while (tags.hasNext()) {
        const QRegularExpressionMatch match = tags.next();
        // Whole names are compared, so ATmega8 is not found in a tag that lists only ATmega88.
        const QStringList chips = match.captured(1).split(u'、');
        if (!chips.contains(chipModel.trimmed(), Qt::CaseInsensitive)) continue;
        const qsizetype start = match.capturedEnd();
        const qsizetype next = text.indexOf(u'【', start);
        // The part ends at the next tag or, when there is none, at the end of the text: from
        // "【ATtiny25、ATtiny45】A 【ATtiny85】B", ATtiny45 gets "A" and ATtiny85 gets "B".
        return text.mid(start, next < 0 ? -1 : next - start).trimmed();
    }
    return text;
}

FuseFieldTable BuildFuseFieldTable(const FuseTableRows& rows, const QString& chipModel) {
    FuseFieldTable table;
    // Bit names are gathered before any setting row is looked at, because a new field copies the
    // names of its bits when it is created.
    std::array<std::array<QString, kBitsPerByte>, 4> bitNames{};
    for (const FuseDefinitionRow& row : rows.bitNames) {
        const std::optional<BitDefinition> definition = BitDefinitionFromRow(row);
        if (!definition) continue;
        table.named[Index(definition->byte)] = true;
        // A row that names a byte but no bit still marks the byte as named.
        if (!definition->bit) continue;
        table.namedBits[Index(definition->byte)] |= quint8(BitMask(*definition->bit));
        bitNames[Index(definition->byte)][static_cast<size_t>(*definition->bit)] =
            definition->caption.trimmed();
    }
    for (FuseByte byte : kApplyOrder) {
        std::vector<FuseField> fields;
        for (const FuseDefinitionRow& row : rows.settings[Index(byte)]) {
            const std::optional<quint8> mask = HexByte(row.operationBits);
            const std::optional<quint8> value = HexByte(row.selectedValue);
            // An empty mask would make a field without bits. Mask 0F with value 12 is dropped too,
            // since bit 10 lies outside the mask.
            if (!mask || !value || *mask == 0 || (*value & ~*mask) != 0) continue;
            auto field = std::find_if(fields.begin(), fields.end(),
                                      [&](const FuseField& f) { return f.mask == *mask; });
            if (field == fields.end()) {
                FuseField added{byte, *mask, {}, {}};
                for (int bit = 0; bit < kBitsPerByte; ++bit) {
                    const QString& name = bitNames[Index(byte)][static_cast<size_t>(bit)];
                    if ((*mask & BitMask(bit)) && !name.isEmpty()) added.bitNames << name;
                }
                fields.push_back(std::move(added));
                // push_back may move the vector's storage, so the iterator is taken afresh.
                field = fields.end() - 1;
            }
            FuseFieldValue entry{*value, TextForChip(row.displayText, chipModel),
                                 TextForChip(row.information, chipModel)};
            auto same = std::find_if(field->values.begin(), field->values.end(),
                                     [&](const FuseFieldValue& v) { return v.value == *value; });
            if (same == field->values.end())
                field->values.push_back(std::move(entry));
            else
                *same = std::move(entry);
        }
        for (FuseField& field : fields) table.fields.push_back(std::move(field));
    }
    return table;
}

// Bits of value outside the mask are ignored: byte 62 with mask 0F and value 0F becomes 6F.
quint8 WithFieldValue(quint8 byteValue, const FuseField& field, quint8 value) {
    return quint8((byteValue & ~field.mask) | (value & field.mask));
}

std::vector<const FuseField*> ChangedFields(const FuseFieldTable& table, FuseByte byte,
                                            quint8 before, quint8 after) {
    std::vector<const FuseField*> changed;
    // The exclusive or leaves the differing bits: 62 against 42 gives 20, which touches a field of
    // mask 30 but not one of mask 0F. A changed bit that no field covers is not reported.
    for (const FuseField* field : table.FieldsOf(byte))
        if ((before ^ after) & field->mask) changed.push_back(field);
    return changed;
}

QStringList WarningsOfChange(const FuseFieldTable& table, FuseByte byte, quint8 before,
                             quint8 after) {
    QStringList warnings;
    for (const FuseField* field : ChangedFields(table, byte, before, after)) {
        // The whole new byte is looked up, so a field with several changed bits yields one warning
        // at most, and none when no row lists its new value.
        const FuseFieldValue* value = field->ValueIn(after);
        if (value && !value->warning.isEmpty() && !warnings.contains(value->warning))
            warnings << value->warning;
    }
    return warnings;
}

bool IsClockSourceField(const FuseField& field) {
    return AnyStartsWith(field.bitNames, QStringLiteral("CKSEL")) ||
           AnyStartsWith(field.bitNames, QStringLiteral("SUT_CKSEL"));
}

// The tests run from special to general. The clock source comes first because its field may also
// hold other bits, such as CKDIV8.
QString FieldName(const FuseField& field) {
    const QStringList& names = field.bitNames;
    if (IsClockSourceField(field)) return QCoreApplication::translate("FuseFields", "时钟源");
    if (AnyStartsWith(names, QStringLiteral("BOOTSZ")))
        return QCoreApplication::translate("FuseFields", "引导区大小");
    // A lone BODLEVEL bit is left to the single-flag branch below, which adds the bit name to the
    // words.
    if (names.size() > 1 && AnyStartsWith(names, QStringLiteral("BODLEVEL")))
        return QCoreApplication::translate("FuseFields", "掉电检测电平");
    if (field.byte == FuseByte::Lock) {
        if (names.contains(QStringLiteral("LB1")) || names.contains(QStringLiteral("LB2")))
            return QCoreApplication::translate("FuseFields", "存储器加密");
        if (AnyStartsWith(names, QStringLiteral("BLB0")))
            return QCoreApplication::translate("FuseFields", "应用区保护");
        if (AnyStartsWith(names, QStringLiteral("BLB1")))
            return QCoreApplication::translate("FuseFields", "引导区保护");
    }
    if (names.size() == 1) {
        const QString words = FlagWords(names.front());
        return words.isEmpty() ? names.front()
                               : QCoreApplication::translate("FuseFields", "%1（%2）")
                                     .arg(words, names.front());
    }
    if (!names.isEmpty())
        return names.join(QCoreApplication::translate("FuseFields", "、", "between bit names"));
    // Without bit names the mask stands in, padded to two digits: mask 4 reads "位 0x04".
    return QCoreApplication::translate("FuseFields", "位 0x%1")
        .arg(QString::number(field.mask, 16).toUpper().rightJustified(2, u'0'));
}

// The label runs from a leading NAME=bits to the first full-width colon, so "RSTDISBL=0（已编程）：" is
// removed whole. Text without such a label comes back unchanged.
QString MeaningOf(const QString& text) {
    static const QRegularExpression label(QStringLiteral("^[A-Z][A-Za-z0-9_.]*=[01]+[^：]*："));
    // The English of a catalogue text ends its label in ": ".
    static const QRegularExpression englishLabel(
        QStringLiteral("^[A-Z][A-Za-z0-9_.]*=[01]+[^：:]*: "));
    QRegularExpressionMatch match = label.match(text);
    if (!match.hasMatch()) match = englishLabel.match(text);
    if (!match.hasMatch()) return text;
    return text.mid(match.capturedLength());
}

}  // namespace avrpilot
