#include "programmer/chip_detection.h"

#include <QCoreApplication>

#include "catalog/catalog_db.h"
#include "catalog/catalog_report.h"
#include "catalog/device_selector.h"
#include "run/avrdude_text.h"
#include "run/command_line.h"
#include "run/read_files.h"
#include "run/run_scheduler.h"
#include "shell/message_log.h"

namespace avrpilot {

namespace {

QString Title() { return QCoreApplication::translate("ChipDetection", "提示"); }
const QString kSignatureFile = QStringLiteral("signature");
// No chip answered: the programming-mode message says what to check, and a slower clock often makes it answer.
QString SlowerSpeedHint() {
    return QCoreApplication::translate("ChipDetection", "也可以选择较慢的速度后再试。");
}
QString NoSignatureText() {
    return QCoreApplication::translate("ChipDetection", "avrdude 没有给出芯片ID，无法识别芯片。");
}

}  // namespace

ChipDetection::ChipDetection(AppContext& context, RunScheduler& runner, CatalogDb& catalog,
                             DeviceSelector& selector)
    : context_(context), runner_(runner), catalog_(catalog), selector_(selector) {}

void ChipDetection::OnDetectClicked() {
    auto folder = std::make_shared<ReadFolder>();
    if (const QString problem = folder->Problem(); !problem.isEmpty()) {
        context_.services.messageBox(problem, kStyleErrorOk,
                                     QCoreApplication::translate("ChipDetection", "文件出错"));
        return;
    }
    auto read = std::make_shared<std::optional<ChipSignature>>();
    RunSequence sequence(SignatureReadPart(folder->File(kSignatureFile)));
    sequence.Then([folder, read] {
        const auto bytes = ReadHexBytesFile(folder->File(kSignatureFile), 3);
        if (!bytes) return NoSignatureText();
        *read = ChipSignature{(*bytes)[0], (*bytes)[1], (*bytes)[2]};
        return QString();
    });
    runner_.RequestLockedRun(
        std::move(sequence), kLogDetectingChip,
        [this, folder, read](const RunOutcome& outcome) { OnSignatureRead(outcome, *read); });
}

void ChipDetection::OnSignatureRead(const RunOutcome& outcome,
                                    const std::optional<ChipSignature>& read) {
    // A failed run has said so in the log and its output, a chip that did not answer
    // included, and changes nothing.
    if (RunLogNumber(outcome) == kLogProgrammingModeFailed) return;
    if (outcome.end == RunEnd::StepFailed) {
        Tell(NoSignatureText(), kStyleErrorOk);
        return;
    }
    if (!outcome.succeeded() || !read) return;
    ActOnSignature(*read);
}

void ChipDetection::ActOnSignature(const ChipSignature& signature) {
    const QString id = ChipIdText(signature);
    if (NoChipAnswered(signature)) {
        TellNoChipAnswered();
        return;
    }
    const auto readable =
        catalog_.OpenCatalog() ? catalog_.ReadReadableCatalogChips() : std::nullopt;
    catalog_.CloseCatalog();
    if (!readable) {
        ReportCatalogProblem(context_.services, catalog_);
        return;
    }
    // One table that cannot be read hides only its own chips.
    if (const QString note = UnreadableKindsNote(readable->unreadableKinds); !note.isEmpty())
        runner_.ShowNote(note);
    const std::vector<CatalogChip> found = ChipsWithSignature(readable->chips, signature);
    if (found.empty()) {
        Tell(QCoreApplication::translate(
                 "ChipDetection", "读出的芯片ID为 %1，器件库中没有这个芯片。\r\n器件选择保持不变。")
                 .arg(id),
             kStyleErrorOk);
        return;
    }
    if (found.size() > 1) {
        for (const CatalogChip& chip : found) {
            if (!selector_.IsSelected(chip)) continue;
            Tell(QCoreApplication::translate(
                     "ChipDetection",
                     "读出的芯片ID为 %1，属于 %2。\r\n当前选择的 %3 是其中之一，保持不变。")
                     .arg(id,
                          ModelsOf(found).join(QCoreApplication::translate("ChipDetection", "、")),
                          chip.model),
                 kStyleInformationOk);
            return;
        }
    }
    int chosen = 0;
    if (found.size() > 1) {
        chosen = context_.services.chooseItem(
            QCoreApplication::translate("ChipDetection", "选择芯片"),
            QCoreApplication::translate("ChipDetection",
                                        "读出的芯片ID为 %1，器件库中有多个型号使用它：")
                .arg(id),
            ModelsOf(found), 0);
        if (chosen < 0 || chosen >= static_cast<int>(found.size())) return;
    }
    const CatalogChip& chip = found[static_cast<size_t>(chosen)];
    if (!selector_.PickChip(chip)) {
        if (context_.services.programEnded()) return;
        Tell(QCoreApplication::translate("ChipDetection",
                                         "读出的芯片ID为 %1，属于 %2，但器件列表中选不到它。")
                 .arg(id, chip.model),
             kStyleErrorOk);
        return;
    }
    if (found.size() == 1)
        Tell(QCoreApplication::translate("ChipDetection", "检测到芯片：%1\r\n芯片ID：%2")
                 .arg(chip.model, id),
             kStyleInformationOk);
}

void ChipDetection::TellNoChipAnswered() {
    Tell(MessageText(kLogProgrammingModeFailed) + SlowerSpeedHint(), kStyleErrorOk);
}

void ChipDetection::Tell(const QString& text, int style) {
    context_.services.messageBox(text, style, Title());
}

}  // namespace avrpilot
