#pragma once

#include <QString>
#include <memory>

#include "catalog/chip_signature.h"
#include "programmer/run_outcome.h"
#include "shell/app_context.h"

class QComboBox;
class QWidget;

namespace avrpilot {

class CatalogDb;
class DeviceSelector;
class ProcessRunner;
class ReadFolder;

// 读取按钮 of the main window: reads the chip's signature, whatever chip is selected, and moves
// the chip lists to the catalogue's chip that has it.
class ChipDetection {
public:
    ChipDetection(QWidget& window, AppContext& context, ProcessRunner& runner, CatalogDb& catalog,
                  DeviceSelector& selector);

    void OnDetectClicked();
    // The run's end: the signature file is read only after a run that succeeded.
    void OnSignatureRead(const RunOutcome& outcome, const ReadFolder& folder);
    // What the signature read tells about the chip, and the lists moved when the catalogue
    // knows it.
    void ActOnSignature(const ChipSignature& signature);

private:
    bool Selected(const CatalogChip& chip) const;
    void TellNoChipAnswered();
    void Tell(const QString& text, int style);

    AppContext& context_;
    ProcessRunner& runner_;
    CatalogDb& catalog_;
    DeviceSelector& selector_;
    QComboBox* kindBox_;
    QComboBox* modelBox_;
};

}  // namespace avrpilot
