/*
 * Collects what the risk rating needs from the chip and programmer, and puts a finished plan to
 * the user. ConfirmFuseWrite shows plan.text first and, where the plan calls for it, lockOutText
 * after that; a refusal at either step returns false. Nothing is written here.
 */
#include "fuses/fuse_write_confirmation.h"

#include <QCoreApplication>

namespace avrpilot {

UndoMeans UndoMeansOf(const ChipChoice& chip, const ProgrammerChoice& programmer,
                      const QStringList& speedEntries) {
    return {HighVoltageModeOfPart(chip.code),
            {programmer.name, programmer.speedOption, speedEntries}};
}

bool ConfirmFuseWrite(RuntimeServices& services, const FuseWritePlan& plan) {
    if (plan.NothingToWrite()) {
        services.messageBox(plan.text, kStyleInformationOk,
                            QCoreApplication::translate("FuseWriteConfirmation", "提示"));
        return false;
    }
    if (services.messageBox(plan.text, kStyleWarningOkCancel,
                            QCoreApplication::translate("FuseWriteConfirmation", "提示信息！")) !=
        kAnswerOk)
        return false;
    // Reached only after OK, so the tick adds to the first answer and does not replace it.
    if (!plan.NeedsSecondConfirmation()) return true;
    return services.confirmByTicking(
        plan.lockOutText,
        QCoreApplication::translate("FuseWriteConfirmation", "已备好改回所需的条件，仍要写入"),
        QCoreApplication::translate("FuseWriteConfirmation", "再次确认"));
}

}  // namespace avrpilot
