#pragma once

#include <QObject>
#include <utility>
#include <vector>

#include "session/session.h"

class QCheckBox;

namespace avrpilot {

// The option boxes of 分组框3 as a view of the session's options: a click edits the session,
// and the boxes show whatever the session holds.
class OptionBoxesView : public QObject {
public:
    // Each box with the option it shows; polling is the box 编程EEProm shows and hides.
    OptionBoxesView(std::vector<std::pair<QCheckBox*, bool OptionBoxes::*>> boxes,
                    QCheckBox* programEeprom, QCheckBox* polling, Session& session);

private:
    void Show();
    void OnProgramEepromClicked(bool ticked);

    std::vector<std::pair<QCheckBox*, bool OptionBoxes::*>> boxes_;
    QCheckBox* polling_;
    Session& session_;
};

}  // namespace avrpilot
