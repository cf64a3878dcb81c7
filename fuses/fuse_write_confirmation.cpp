#include "fuses/fuse_write_confirmation.h"

namespace avrpilot {

UndoMeans UndoMeansOf(const ChipChoice& chip, const ProgrammerChoice& programmer,
                      const QStringList& speedEntries) {
    return {HighVoltageModeOfPart(chip.code),
            {programmer.name, programmer.speedOption, speedEntries}};
}

bool ConfirmFuseWrite(RuntimeServices& services, const FuseWritePlan& plan) {
    if (plan.NothingToWrite()) {
        services.messageBox(plan.text, kStyleInformationOk, QStringLiteral("提示"));
        return false;
    }
    if (services.messageBox(plan.text, kStyleWarningOkCancel, kFuseWriteTitle) != kAnswerOk)
        return false;
    if (!plan.NeedsSecondConfirmation()) return true;
    return services.confirmByTicking(plan.lockOutText, kLockOutTick, kLockOutTitle);
}

}  // namespace avrpilot
