#include "image/image_file_slot.h"

#include <QComboBox>

#include "app/find_control.h"

namespace avrpilot {

namespace {
const QString kFileSection = QStringLiteral("文件");
constexpr int kHistorySize = 10;
}  // namespace

ImageFileSlot::Config ImageFileSlot::Flash() {
    return {QStringLiteral("FALSH文件路径组合框"), QStringLiteral("FALSH文件路径")};
}

ImageFileSlot::Config ImageFileSlot::Eeprom() {
    return {QStringLiteral("EEPROM文件路径组合框"), QStringLiteral("EEPROM文件路径")};
}

ImageFileSlot::ImageFileSlot(Config config, QWidget& window, AppContext& context)
    : config_(std::move(config)),
      context_(context),
      pathBox_(FindControl<QComboBox>(window, config_.pathBox)) {}

void ImageFileSlot::RestoreFileHistory() {
    for (int n = kHistorySize - 1; n >= 0; --n) {
        const QString path =
            context_.settings.ReadSetting(kFileSection, config_.historyKey + QString::number(n));
        pathBox_->insertItem(0, path);
    }
    pathBox_->setCurrentIndex(0);
}

}  // namespace avrpilot
