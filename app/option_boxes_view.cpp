#include "app/option_boxes_view.h"

#include <QCheckBox>

namespace avrpilot {

OptionBoxesView::OptionBoxesView(std::vector<std::pair<QCheckBox*, bool OptionBoxes::*>> boxes,
                                 QCheckBox* programEeprom, QCheckBox* polling, Session& session)
    : boxes_(std::move(boxes)), polling_(polling), session_(session) {
    // The layout's ticks are where the session's options start.
    OptionBoxes start = session_.options();
    for (auto [box, option] : boxes_) start.*option = box->isChecked();
    session_.SetOptions(start);
    for (auto [box, option] : boxes_) {
        connect(box, &QCheckBox::clicked, this, [this, option = option](bool ticked) {
            session_.EditOptions([&](OptionBoxes& options) { options.*option = ticked; });
        });
    }
    connect(programEeprom, &QCheckBox::clicked, this,
            [this](bool ticked) { OnProgramEepromClicked(ticked); });
    connect(&session_, &Session::optionsChanged, this, &OptionBoxesView::Show);
}

void OptionBoxesView::Show() {
    for (auto [box, option] : boxes_) box->setChecked(session_.options().*option);
    // Options restored together (a device file) show 轮询 as ticking 编程EEProm would.
    polling_->setVisible(session_.options().programEeprom);
}

// 轮询 belongs to a sequence that programs the EEPROM: it shows with 编程EEProm and starts
// unticked each time.
void OptionBoxesView::OnProgramEepromClicked(bool ticked) {
    polling_->setVisible(ticked);
    session_.EditOptions([](OptionBoxes& options) { options.polling = false; });
}

}  // namespace avrpilot
