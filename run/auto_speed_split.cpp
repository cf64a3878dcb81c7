/*
 * Cuts a sequence of avrdude runs in two right after the fuse bytes, so that a step between the
 * halves can tell the session what was written. FollowingFuseClock is the way in: it either
 * appends one note step to the sequence or passes it to SplitAtFuseBytes, which applies SplitAfter
 * to each run. The values recorded come from the write items themselves, through
 * FuseBytesWrittenBy. The note step holds the session by reference, so the session must outlive
 * the sequence.
 */
#include "run/auto_speed_split.h"

#include <QRegularExpression>
#include <algorithm>
#include <memory>

namespace avrpilot {

std::array<std::optional<quint8>, 3> FuseBytesWrittenBy(const CommandPart& fuseItems) {
    static const QRegularExpression item(
        QStringLiteral("^(lfuse|hfuse|efuse):w:0x([0-9A-Fa-f]{1,2}):m$"));
    std::array<std::optional<quint8>, 3> written{};
    // An item is a "-U" followed by its operand, so the loop stops one short of the end.
    for (qsizetype i = 0; i + 1 < fuseItems.arguments.size(); ++i) {
        if (fuseItems.arguments.at(i) != QLatin1String("-U")) continue;
        const QRegularExpressionMatch match = item.match(fuseItems.arguments.at(i + 1));
        if (!match.hasMatch()) continue;
        const QString memory = match.captured(1);
        const size_t at = memory == u"lfuse" ? 0 : memory == u"hfuse" ? 1 : 2;
        // Two hexadecimal digits at most reach this cast, so nothing is cut off. A later item for
        // the same memory replaces an earlier one; "lfuse:w:0xE3:m" sets written[0] to 0xE3.
        written[at] = quint8(match.captured(2).toUInt(nullptr, 16));
    }
    return written;
}

FuseBytes FuseBytesAfterWrite(const Session& session, const CommandPart& fuseItems,
                              const QDateTime& at) {
    // A copy: the session itself changes only when the result goes to SetFuses.
    FuseBytes bytes = session.fuses();
    // Bytes the session held for another chip model say nothing of this one.
    if (bytes.chipModel != session.chip().model) bytes.values = {};
    // Set only after the comparison above, which needs the model the old values belong to.
    bytes.chipModel = session.chip().model;
    const std::array<std::optional<quint8>, 3> written = FuseBytesWrittenBy(fuseItems);
    for (size_t i = 0; i < written.size(); ++i)
        if (written[i]) bytes.values[i] = written[i];
    bytes.origin = FuseOrigin::WrittenToChip;
    bytes.readAt = at;
    return bytes;
}

std::optional<std::pair<CommandPart, CommandPart>> SplitAfter(const CommandPart& part,
                                                              const CommandPart& fuseItems) {
    if (fuseItems.arguments.isEmpty()) return std::nullopt;
    // The items must stand in the part as one unbroken run, in the same order; the first such run
    // counts.
    const auto found = std::search(part.arguments.begin(), part.arguments.end(),
                                   fuseItems.arguments.begin(), fuseItems.arguments.end());
    const qsizetype textAt = part.text.indexOf(fuseItems.text);
    if (found == part.arguments.end() || textAt < 0) return std::nullopt;
    // With six arguments and two fuse arguments at index 2 this is 4: the first half takes
    // arguments 0 to 3, the second 4 and 5. The text is cut at its own offset, so both forms of
    // the command must contain the items.
    const qsizetype argumentsEnd = (found - part.arguments.begin()) + fuseItems.arguments.size();
    const qsizetype textEnd = textAt + fuseItems.text.size();
    if (argumentsEnd == part.arguments.size()) return std::nullopt;
    return std::pair{CommandPart{part.arguments.mid(0, argumentsEnd), part.text.left(textEnd)},
                     CommandPart{part.arguments.mid(argumentsEnd), part.text.mid(textEnd)}};
}

RunSequence SplitAtFuseBytes(const RunSequence& sequence, const CommandPart& fuseItems,
                             RunSequence::Work noteWritten) {
    RunSequence split;
    for (const RunSequence::Step& step : sequence.steps()) {
        if (step.work) {
            split.Then(step.work);
        } else if (step.part) {
            const auto halves = SplitAfter(*step.part, fuseItems);
            if (!halves) {
                split.Run(*step.part);
                continue;
            }
            split.Run(halves->first).Then(noteWritten).Run(halves->second);
        } else {
            // The part is made once, when its first half is about to start.
            auto made = std::make_shared<std::optional<std::pair<CommandPart, CommandPart>>>();
            auto whole = std::make_shared<CommandPart>();
            // Fills made when the first run starts; the steps after it read made, so the three
            // must stay in this order. The closures share it by pointer because they run long
            // after this function has returned.
            split.RunMade([make = step.makePart, fuseItems, made, whole] {
                *whole = make();
                *made = SplitAfter(*whole, fuseItems);
                return *made ? (*made)->first : *whole;
            });
            split.Then([made, noteWritten] { return *made ? noteWritten() : QString(); });
            // Where nothing followed the fuse bytes after all, the second run only enters and
            // leaves programming mode.
            split.RunMade([made] { return *made ? (*made)->second : ResetPart(); });
        }
    }
    return split;
}

RunSequence FollowingFuseClock(RunSequence sequence, Session& session, const CommandPart& fuseItems,
                               bool split) {
    if (FuseBytesWrittenBy(fuseItems) == std::array<std::optional<quint8>, 3>{}) return sequence;
    // The items are copied into the step, and the time is taken when the step runs, not when the
    // sequence is built.
    RunSequence::Work note = [&session, fuseItems] {
        session.SetFuses(FuseBytesAfterWrite(session, fuseItems, QDateTime::currentDateTime()));
        return QString();
    };
    if (split) return SplitAtFuseBytes(sequence, fuseItems, std::move(note));
    sequence.Then(std::move(note));
    return sequence;
}

}  // namespace avrpilot
