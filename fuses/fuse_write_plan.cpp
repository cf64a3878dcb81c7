/*
 * Turns the shown bytes of a request into a plan: which bytes to send, what changes in each field,
 * and what it takes to undo that. PlanFuseWrite finds an old value for each byte, decides whether
 * to write it, and lets ChangesOf compare the two field by field. RiskOf rates each field, and the
 * text functions word the outcome. The confirmation text and the command from OperationPart both
 * come from plan.writes, so they name the same bytes in the same order. The code only computes: it
 * neither asks the user nor runs a command.
 */
#include "fuses/fuse_write_plan.h"

#include <QCoreApplication>

#include "fuses/catalog_text.h"
#include "fuses/fuse_read.h"
#include "run/command_line.h"
#include "run/lock_modes.h"

namespace avrpilot {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
// The lines of a byte's fields, and their needs under them, are indented in steps of two spaces.
const QString kIndent = QStringLiteral("  ");

// Sets the order of the command's items as well as of the text. The lock byte stays last because
// memory lock bits, once programmed, can block later fuse writes on AVR parts.
constexpr std::array<FuseByte, 4> kPlanOrder{FuseByte::Ext, FuseByte::High, FuseByte::Low,
                                             FuseByte::Lock};

// Pads to two digits and upper-cases the digits before the prefix is added, so 10 gives "0x0A"
// with a small x.
QString HexText(quint8 value) {
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(2, u'0');
}

// A field of the lock byte with another mask does not count, and is then worded and rated from the
// table like a fuse field.
bool IsLockField(const FuseField& field) {
    return field.byte == FuseByte::Lock &&
           (field.mask == kMemoryLockBits || field.mask == kApplicationLockBits ||
            field.mask == kBootLockBits);
}

// Fields of several bits give an empty name, which matches none of the flags RiskOf looks for.
QString FlagName(const FuseField& field) {
    return field.bitNames.size() == 1 ? field.bitNames.front() : QString();
}

// True for needs that the selected programmer cannot meet over ISP as things stand. A slower entry
// of its own speed list or a chip erase is still within its reach, so those count as recoverable.
bool LocksOut(const UndoNeed& need) {
    switch (need.kind) {
        case UndoKind::CrystalOrClock:
        case UndoKind::ClockOnXtal1:
        case UndoKind::HighVoltage:
        case UndoKind::DebugWire:
        case UndoKind::SlowerProgrammer:
            return true;
        case UndoKind::SlowerSpeed:
        case UndoKind::ChipErase:
        case UndoKind::TableWarning:
            return false;
    }
    return false;
}

// The worst need decides: one that locks out makes the whole field LockOut, whatever stands beside
// it, while an empty list stays Harmless. A crystal need together with a slower speed is therefore
// LockOut.
FieldRisk WithNeeds(std::vector<UndoNeed> needs, QString note = {}) {
    FieldRisk risk{std::move(needs), ChangeRisk::Harmless, std::move(note)};
    if (!risk.undo.empty()) risk.risk = ChangeRisk::Recoverable;
    for (const UndoNeed& need : risk.undo)
        if (LocksOut(need)) risk.risk = ChangeRisk::LockOut;
    return risk;
}

// A clock too slow for the ISP clock the programmer runs at: a slower entry of its list, or,
// when the list does not go that slow, another programmer.
std::optional<UndoNeed> SpeedNeed(const QString& warning, const ProgrammerSpeeds& speeds) {
    if (!warning.contains(QStringLiteral("ISP 时钟"))) return std::nullopt;
    const std::optional<double> limit = IspClockLimitHz(warning);
    // The warning speaks of the ISP clock but gives no limit that can be read, so there is nothing
    // to compare the programmer with. The need stays general, and its empty detail makes
    // UndoNeedText leave out the advice.
    if (!limit) return UndoNeed{UndoKind::SlowerSpeed, {}};
    const std::optional<double> slowest = SlowestIspClockHz(speeds);
    // The slowest entry must lie strictly below the limit. For a limit of 250000 Hz, a slowest
    // entry of 125000 gives SlowerSpeed, while 250000 itself or an unknown slowest speed gives
    // SlowerProgrammer, which counts as a lock-out.
    const UndoKind kind =
        slowest && *slowest < *limit ? UndoKind::SlowerSpeed : UndoKind::SlowerProgrammer;
    return UndoNeed{kind, SpeedAdvice(*limit, speeds)};
}

// The clock settings the table warns about, sorted by the hardware or the speed they need.
FieldRisk ClockRisk(const FuseFieldValue& value, const UndoMeans& means) {
    const QString words = MeaningOf(value.text);
    std::vector<UndoNeed> needs;
    // At most one of these clock source needs is taken, and the order matters: a reserved value is
    // tested first, so it asks for high voltage even if its words also mention a crystal.
    if (words.contains(QStringLiteral("保留值")))
        needs.push_back({UndoKind::HighVoltage, HighVoltageProgrammerText(means.highVoltage)});
    else if (words.contains(QStringLiteral("晶振")) || words.contains(QStringLiteral("谐振器")))
        needs.push_back({UndoKind::CrystalOrClock, {}});
    else if (words.contains(QStringLiteral("外部时钟")) ||
             words.contains(QStringLiteral("外部 RC")))
        needs.push_back({UndoKind::ClockOnXtal1, {}});
    // Judged from the warning and not from the setting's words, so it can join a source need: a
    // slow crystal may need both the crystal and a slower ISP clock.
    if (const std::optional<UndoNeed> speed = SpeedNeed(value.warning, means.speeds))
        needs.push_back(*speed);
    // Keeps a warned setting from ending up with no needs, which WithNeeds would rate Harmless;
    // the table's own warning is shown instead.
    if (needs.empty()) needs.push_back({UndoKind::TableWarning, value.warning});
    return WithNeeds(std::move(needs));
}

// Drops the parts ("；") two texts of the same shape share, so that a change of the start-up
// time alone reads as that.
std::pair<QString, QString> Differing(const QString& before, const QString& after) {
    const QString separator = ShownPartSeparator(before);
    const QStringList a = before.split(separator);
    const QStringList b = after.split(separator);
    // Parts are compared by position, which makes sense only when both texts have the same number
    // of them. With one part each there is nothing to drop.
    if (a.size() != b.size() || a.size() < 2) return {before, after};
    QStringList keptA, keptB;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // "A；B；C" against "A；D；C" keeps "B" and "D".
        if (a[i] == b[i]) continue;
        keptA << a[i];
        keptB << b[i];
    }
    // Two different settings can have the same words. Returning the full texts avoids an empty
    // before, which ChangeLine would take to mean that no old value is known.
    if (keptA.isEmpty()) return {before, after};
    return {keptA.join(separator), keptB.join(separator)};
}

// The first line of the confirmation: what is written, and where the old values come from.
QString HeaderLine(bool fuses, bool lock, const QString& reference) {
    if (fuses && lock)
        return QCoreApplication::translate("FuseWritePlan", "将写入以下熔丝位和保密位，%1：")
            .arg(reference);
    if (lock)
        return QCoreApplication::translate("FuseWritePlan", "将写入以下保密位，%1：")
            .arg(reference);
    return QCoreApplication::translate("FuseWritePlan", "将写入以下熔丝位，%1：").arg(reference);
}

// Only a value read from the chip comes with a time; the other wordings say outright that the
// chip's content is unknown.
QString ReferenceWords(ReferenceKind kind, const QDateTime& readAt) {
    switch (kind) {
        case ReferenceKind::ChipRead:
            return QCoreApplication::translate("FuseWritePlan", "原值为 %1 从芯片读出的值")
                .arg(readAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        case ReferenceKind::Saved:
            return QCoreApplication::translate("FuseWritePlan",
                                               "未读取芯片，芯片中的值未知，原值为保存的设置");
        case ReferenceKind::Factory:
            return QCoreApplication::translate("FuseWritePlan",
                                               "未读取芯片，芯片中的值未知，原值为此型号的出厂值");
        case ReferenceKind::None:
            return QCoreApplication::translate("FuseWritePlan", "未读取芯片，芯片中的值未知");
    }
    return {};
}

// For a byte whose old value comes from elsewhere than the header says.
QString ReferenceShort(ReferenceKind kind) {
    switch (kind) {
        case ReferenceKind::ChipRead:
            return QCoreApplication::translate("FuseWritePlan", "原值读自芯片");
        case ReferenceKind::Saved:
            return QCoreApplication::translate("FuseWritePlan", "原值为保存的设置");
        case ReferenceKind::Factory:
            return QCoreApplication::translate("FuseWritePlan", "原值为出厂值");
        case ReferenceKind::None:
            return QCoreApplication::translate("FuseWritePlan", "芯片中的值未知");
    }
    return {};
}

// Takes the most direct knowledge first: the chip's own byte, then the saved one, then the factory
// one. The kind travels with the value so that the text can tell the user what the old value rests
// on.
std::pair<std::optional<quint8>, ReferenceKind> ReferenceOf(const FuseWriteRequest& request,
                                                            FuseByte byte) {
    if (request.chipRead[byte]) return {request.chipRead[byte], ReferenceKind::ChipRead};
    if (request.saved[byte]) return {request.saved[byte], ReferenceKind::Saved};
    if (request.factory[byte]) return {request.factory[byte], ReferenceKind::Factory};
    return {std::nullopt, ReferenceKind::None};
}

std::vector<PlannedChange> ChangesOf(const FuseWriteRequest& request, const PlannedWrite& write) {
    std::vector<PlannedChange> changes;
    // Without a table there are no fields to name or rate, and the plan shows the byte's line
    // alone.
    if (!request.table) return changes;
    const bool chipKnown = request.chipRead[write.byte].has_value();
    for (const FuseField* field : request.table->FieldsOf(write.byte)) {
        FieldRisk risk = RiskOf(*field, write.value, request.means);
        // Looks only at the bits of this field. From 0x62 to 0xE2 the XOR is 0x80, so just the
        // fields whose mask includes bit 7 count as changed. Without an old value nothing counts
        // as changed.
        const bool changed = write.before && ((*write.before ^ write.value) & field->mask);
        if (changed) {
            auto [before, after] =
                Differing(SettingWords(*field, *write.before), SettingWords(*field, write.value));
            changes.push_back(
                {write.byte, FieldName(*field), before, after, false, std::move(risk)});
        } else if (!chipKnown && risk.risk != ChangeRisk::Harmless) {
            // The chip was not read, so a match with the saved or factory byte does not prove that
            // the chip already has this setting. Risky settings are therefore listed even when
            // unchanged. Once the chip's byte is known, an unchanged field is already in effect
            // and is left out.
            changes.push_back({write.byte, FieldName(*field), QString(),
                               SettingWords(*field, write.value), write.before.has_value(),
                               std::move(risk)});
        }
    }
    // Bits that no field covers would otherwise change without a field line. They are shown
    // masked: with 0x80 outside the fields, 0xFF to 0x7F reads "0x80 → 0x00".
    const quint8 outside = request.table->BitsOutsideFields(write.byte);
    if (write.before && ((*write.before ^ write.value) & outside)) {
        changes.push_back({write.byte,
                           QCoreApplication::translate("FuseWritePlan", "表中未说明的位"),
                           HexText(*write.before & outside),
                           HexText(write.value & outside),
                           false,
                           {}});
    }
    return changes;
}

// An empty before selects the forms without an arrow; unchanged then tells a setting equal to the
// old value from one with no old value to compare.
QString ChangeLine(const PlannedChange& change) {
    if (!change.before.isEmpty())
        return kIndent + QCoreApplication::translate("FuseWritePlan", "%1：%2 → %3")
                             .arg(change.field, change.before, change.after);
    if (change.unchanged)
        return kIndent + QCoreApplication::translate("FuseWritePlan", "%1：%2（与原值相同）")
                             .arg(change.field, change.after);
    return kIndent +
           QCoreApplication::translate("FuseWritePlan", "%1：%2").arg(change.field, change.after);
}

// One need of a sorted kind is enough to switch the lead from a plain caution to what changing
// back requires. Called for risks above Harmless, which hold at least one need.
QString NeedsText(const FieldRisk& risk) {
    QStringList needs;
    bool onlyWarnings = true;
    for (const UndoNeed& need : risk.undo) {
        needs << UndoNeedText(need);
        onlyWarnings &= need.kind == UndoKind::TableWarning;
    }
    // A warning this program cannot sort says in its own words what to mind.
    const QString joined =
        needs.join(QCoreApplication::translate("FuseWritePlan", "；", "between the needs"));
    if (onlyWarnings) return QCoreApplication::translate("FuseWritePlan", "注意：%1").arg(joined);
    return QCoreApplication::translate("FuseWritePlan", "要改回，需要：%1").arg(joined);
}

QString UndoLine(const FieldRisk& risk) {
    if (risk.risk == ChangeRisk::LockOut)
        return kIndent + kIndent +
               QCoreApplication::translate("FuseWritePlan", "ISP 将连不上芯片。%1")
                   .arg(NeedsText(risk));
    return kIndent + kIndent + NeedsText(risk);
}

QString ByteLine(const PlannedWrite& write, ReferenceKind headerKind) {
    const QString byte = FuseByteTitle(write.byte);
    QString line;
    if (!write.before)
        line =
            QCoreApplication::translate("FuseWritePlan", "%1 %2").arg(byte, HexText(write.value));
    else if (*write.before == write.value)
        line = QCoreApplication::translate("FuseWritePlan", "%1 %2（与原值相同）")
                   .arg(byte, HexText(write.value));
    else
        line = QCoreApplication::translate("FuseWritePlan", "%1 %2 → %3")
                   .arg(byte, HexText(*write.before), HexText(write.value));
    // The header names the source of the first written byte only. If that was read from the chip
    // and the lock byte's old value is the saved one, the lock line carries its own note.
    if (write.beforeFrom != headerKind)
        line = QCoreApplication::translate("FuseWritePlan", "%1（%2）")
                   .arg(line, ReferenceShort(write.beforeFrom));
    return line;
}

}  // namespace

QString UndoNeedText(const UndoNeed& need) {
    switch (need.kind) {
        case UndoKind::CrystalOrClock:
            return QCoreApplication::translate(
                "FuseWritePlan", "在 XTAL1、XTAL2 上接好晶振（或在 XTAL1 上输入时钟信号）");
        case UndoKind::ClockOnXtal1:
            return QCoreApplication::translate("FuseWritePlan", "在 XTAL1 上输入时钟信号");
        case UndoKind::SlowerSpeed:
            if (need.detail.isEmpty())
                return QCoreApplication::translate("FuseWritePlan", "更慢的 ISP 时钟");
            return QCoreApplication::translate("FuseWritePlan", "更慢的 ISP 时钟——%1")
                .arg(need.detail);
        case UndoKind::SlowerProgrammer:
            return QCoreApplication::translate("FuseWritePlan", "ISP 时钟更慢的编程器——%1")
                .arg(need.detail);
        // The detail already is the full phrase for the high-voltage programmer, built by RiskOf
        // or ClockRisk; the debugWIRE case sets the same phrase into its sentence as the
        // alternative.
        case UndoKind::HighVoltage:
            return need.detail;
        case UndoKind::DebugWire:
            return QCoreApplication::translate("FuseWritePlan",
                                               "支持 debugWIRE 的调试器（如 Atmel-ICE、AVR "
                                               "Dragon）先关闭 debugWIRE，或%1")
                .arg(need.detail);
        case UndoKind::ChipErase:
            return QCoreApplication::translate("FuseWritePlan", "整片擦除芯片（FLASH 会被清空）");
        case UndoKind::TableWarning:
            return ShownCatalogText(need.detail);
    }
    return {};
}

// Checks run from the specific to the general: lock fields, then flags known by name, then the
// table's warning. The named flags are thus rated even where the table carries no warning. AVR
// fuse and lock bits are programmed when 0, which is why most tests look for zero bits.
FieldRisk RiskOf(const FuseField& field, quint8 byteValue, const UndoMeans& means) {
    const quint8 bits = byteValue & field.mask;
    if (IsLockField(field)) {
        // All ones means nothing is locked. A single 0 is enough to need a chip erase, since that
        // is what sets lock bits back to 1.
        if (bits == field.mask) return {};
        return WithNeeds({{UndoKind::ChipErase, {}}});
    }
    const QString flag = FlagName(field);
    const QString highVoltageText = HighVoltageProgrammerText(means.highVoltage);
    // Both spellings name the fuse that turns RESET into an ordinary pin. ISP needs RESET to enter
    // programming mode, so only high voltage gets back in.
    if ((flag == QStringLiteral("RSTDISBL") || flag == QStringLiteral("RSTDSBL")) && bits == 0)
        return WithNeeds({{UndoKind::HighVoltage, highVoltageText}});
    // With DWEN programmed, the RESET pin serves debugWIRE and no longer ISP.
    if (flag == QStringLiteral("DWEN") && bits == 0)
        return WithNeeds({{UndoKind::DebugWire, highVoltageText}});
    if (flag == QStringLiteral("SPIEN") && bits != 0) {
        // ISP cannot change SPIEN: through ISP the write fails its verify and the chip keeps
        // SPIEN programmed; only a high-voltage write makes it stick.
        return WithNeeds({{UndoKind::HighVoltage, highVoltageText}},
                         QCoreApplication::translate("FuseWritePlan",
                                                     "用 ISP 写入时芯片不接受 SPIEN=1，avrdude "
                                                     "会报告校验错误；用高压编程器写入才会生效"));
    }
    const FuseFieldValue* value = field.ValueIn(byteValue);
    // A value the table does not list has no warning to go by and gets no rating; SettingWords
    // still marks it as unlisted.
    if (!value || value->warning.isEmpty()) return {};
    if (IsClockSourceField(field)) return ClockRisk(*value, means);
    return WithNeeds({{UndoKind::TableWarning, value->warning}});
}

QString SettingWords(const FuseField& field, quint8 byteValue) {
    if (IsLockField(field)) {
        if (field.mask == kMemoryLockBits) return MemoryLockText(MemoryLockOf(byteValue));
        if (field.mask == kApplicationLockBits)
            return ApplicationLockText(ApplicationLockOf(byteValue));
        return BootLockText(BootLockOf(byteValue));
    }
    const FuseFieldValue* value = field.ValueIn(byteValue);
    // The bits keep their place in the byte: mask 0x30 on 0x9F shows 0x10, not 0x01.
    if (!value)
        return QCoreApplication::translate("FuseWritePlan", "表中未列出的设置（%1）")
            .arg(HexText(byteValue & field.mask));
    return MeaningOf(ShownCatalogText(value->text));
}

// The chip's own byte outranks the saved one. With neither known, the lock byte is sent only if it
// locks something. Shown 0xFF against 0x3F from the chip differs by 0xC0, which the mask removes,
// so nothing is written.
bool MustWriteLock(quint8 shown, std::optional<quint8> chipRead, std::optional<quint8> saved) {
    // Bits 6 and 7 lock nothing, and some parts read them as 0.
    const auto differs = [shown](quint8 other) { return ((shown ^ other) & kAllLockBits) != 0; };
    if (chipRead) return differs(*chipRead);
    if (saved) return differs(*saved);
    return ProgramsAnyLockBit(shown);
}

CommandPart FuseWritePlan::OperationPart() const {
    CommandPart part;
    for (const PlannedWrite& write : writes)
        part += FuseWriteItem(ReadMemoryName(write.byte), ByteValueText(write.value));
    return part;
}

// Works in three steps: choose the bytes to write, return early with an explanation if there are
// none, else build the text while collecting changes and lock-outs. A byte with no shown value is
// neither written nor mentioned.
FuseWritePlan PlanFuseWrite(const FuseWriteRequest& request) {
    FuseWritePlan plan;
    QStringList notes;
    for (FuseByte byte : kPlanOrder) {
        const std::optional<quint8> shown = request.shown[byte];
        if (!shown) continue;
        const auto [before, beforeFrom] = ReferenceOf(request, byte);
        bool write = request.writeEveryByte;
        // The two kinds of byte treat an unread chip differently: a fuse byte is then written,
        // while the lock byte goes through MustWriteLock, which also accepts a match with the
        // saved byte. writeEveryByte bypasses both tests.
        if (!write && byte == FuseByte::Lock)
            write = MustWriteLock(*shown, request.chipRead[byte], request.saved[byte]);
        else if (!write)
            write = !request.chipRead[byte] || *request.chipRead[byte] != *shown;
        // With the chip unread and both shown and saved lock bytes at 0xFC, MustWriteLock says no,
        // and a note tells the user that the lock is left out.
        if (write) {
            plan.writes.push_back({byte, *shown, before, beforeFrom});
        } else if (byte == FuseByte::Lock && !request.chipRead[byte] &&
                   ProgramsAnyLockBit(*shown)) {
            // A lock is sent only as a fresh decision, never because it was saved once.
            notes << QCoreApplication::translate(
                         "FuseWritePlan", "保密位 %1 与保存的设置相同，未读取芯片，本次不写入。")
                         .arg(HexText(*shown));
        }
    }

    if (plan.NothingToWrite()) {
        bool anyRead = false;
        // Counts only bytes that are both shown and read, because the sentence below claims that
        // the shown values match a read.
        for (FuseByte byte : kPlanOrder) anyRead |= request.shown[byte] && request.chipRead[byte];
        if (anyRead) {
            notes.prepend(
                QCoreApplication::translate("FuseWritePlan", "要写入的值与 %1 从芯片读出的相同。")
                    .arg(request.readAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
        }
        notes << QCoreApplication::translate("FuseWritePlan", "无需写入。");
        plan.text = notes.join(kLineEnd);
        return plan;
    }

    bool fuses = false, lock = false;
    // The conditional picks one of the two flags as the target of the assignment, so a plan with
    // both kinds of byte sets both.
    for (const PlannedWrite& write : plan.writes)
        (write.byte == FuseByte::Lock ? lock : fuses) = true;
    // The early return above guarantees at least one write, so front() is valid.
    const ReferenceKind headerKind = plan.writes.front().beforeFrom;
    QStringList lines{HeaderLine(fuses, lock, ReferenceWords(headerKind, request.readAt))};
    QStringList lockOuts;
    for (const PlannedWrite& write : plan.writes) {
        lines << ByteLine(write, headerKind);
        for (PlannedChange& change : ChangesOf(request, write)) {
            lines << ChangeLine(change);
            if (change.risk.risk != ChangeRisk::Harmless) lines << UndoLine(change.risk);
            if (!change.risk.note.isEmpty()) lines << kIndent + kIndent + change.risk.note;
            // Lock-outs are gathered a second time, without the other changes, for the separate
            // text of the second confirmation.
            if (change.risk.risk == ChangeRisk::LockOut) {
                lockOuts << QCoreApplication::translate("FuseWritePlan", "· %1：%2")
                                .arg(change.field, change.after)
                         << kIndent + NeedsText(change.risk);
            }
            // Must come last in the loop body, since the move empties the change whose texts the
            // lines above use.
            plan.changes.push_back(std::move(change));
        }
        // Added once under the lock byte, however many of its fields are programmed, and even if
        // none of them changed.
        if (write.byte == FuseByte::Lock &&
            ProgramsAnyLockBit(write.value, kApplicationLockBits | kBootLockBits)) {
            lines << kIndent + QCoreApplication::translate("FuseWritePlan",
                                                           "（应用区和引导区的锁定只限制芯片自己的 "
                                                           "SPM 和 LPM，不限制编程器的读写）");
        }
    }
    lines << notes << QCoreApplication::translate("FuseWritePlan", "确定要写入吗？");
    plan.text = lines.join(kLineEnd);
    // lockOutText is filled only when some change locks ISP out.
    if (!lockOuts.isEmpty()) {
        plan.lockOutText = (QStringList{QCoreApplication::translate(
                                "FuseWritePlan", "以下设置写入后，ISP 编程器将连不上芯片：")} +
                            lockOuts +
                            QStringList{QCoreApplication::translate(
                                "FuseWritePlan", "请确认已备好改回所需的条件。")})
                               .join(kLineEnd);
    }
    return plan;
}

}  // namespace avrpilot
