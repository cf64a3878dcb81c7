#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "catalog/chip_signature.h"
#include "run/run_outcome.h"
#include "shell/app_context.h"

class QComboBox;
class QWidget;

namespace avrpilot {

class CatalogDb;
class DeviceSelector;
class RunScheduler;

// 读取按钮 of the main window (which connects it): reads the chip's signature, whatever chip is selected, and moves
// the chip lists to the catalogue's chip that has it.
class ChipDetection {
public:
    ChipDetection(AppContext& context, RunScheduler& runner, CatalogDb& catalog,
                  DeviceSelector& selector);

    void OnDetectClicked();
    // The operation's end: the signature file was read only after a run that succeeded.
    void OnSignatureRead(const RunOutcome& outcome, const std::optional<ChipSignature>& read);
    // What the signature read tells about the chip, and the lists moved when the catalogue
    // knows it.
    void ActOnSignature(const ChipSignature& signature);

private:
    void TellNoChipAnswered();
    void Tell(const QString& text, int style);

    AppContext& context_;
    RunScheduler& runner_;
    CatalogDb& catalog_;
    DeviceSelector& selector_;
};

}  // namespace avrpilot
