#include "catalog/device_selector.h"

#include <QComboBox>
#include <QLineEdit>

#include "catalog/catalog_frame.h"
#include "catalog/catalog_report.h"
#include "catalog/programmer_lists.h"
#include "catalog/programming_interface.h"
#include "catalog/speed_list.h"

namespace avrpilot {

namespace {

const QString kChipSection = QStringLiteral("芯片选择");
const QString kChipKindKey = QStringLiteral("器件类型");
const QString kManufacturerKey = QStringLiteral("生产厂家");
const QString kChipModelKey = QStringLiteral("型号");
const QString kInterfaceSection = QStringLiteral("编程器接口");
const QString kProgrammerKey = QStringLiteral("编程器");
const QString kPortKey = QStringLiteral("端口");
const QString kSpeedKey = QStringLiteral("速度");

}  // namespace

DeviceSelector::DeviceSelector(const Controls& controls, AppContext& context, CatalogDb& catalog,
                               std::function<void()> chipDataChanged)
    : context_(context),
      catalog_(catalog),
      chipDataChanged_(std::move(chipDataChanged)),
      chipKindBox_(*controls.chipKind),
      manufacturerBox_(*controls.manufacturer),
      chipModelBox_(*controls.chipModel),
      programmerBox_(*controls.programmer),
      portBox_(*controls.port),
      speedBox_(*controls.speed),
      chipIdBox_(*controls.chipId),
      programmerLists_(std::make_unique<ProgrammerLists>(
          ProgrammerLists::Controls{controls.programmer, controls.port, controls.speed,
                                    controls.baud, controls.speedNote, controls.extraOptions},
          context, catalog)) {
    // A typed model is looked up as it stands; Enter must not add it to the list, where its
    // position would be stored and point past the catalogue's models after a restart.
    chipModelBox_.setInsertPolicy(QComboBox::NoInsert);
}

DeviceSelector::~DeviceSelector() = default;

void DeviceSelector::SetAvrdudeProgrammers(AvrdudeProgrammers programmers) {
    programmerLists_->SetAvrdudeProgrammers(std::move(programmers));
}

void DeviceSelector::ConnectHandlers() {
    const auto connectPick = [this](QComboBox& box, void (DeviceSelector::*handler)(int)) {
        QObject::connect(&box, &QComboBox::activated, &box,
                         [this, handler](int position) { (this->*handler)(position); });
    };
    connectPick(chipKindBox_, &DeviceSelector::OnChipKindSelected);
    connectPick(manufacturerBox_, &DeviceSelector::OnManufacturerSelected);
    connectPick(chipModelBox_, &DeviceSelector::OnChipModelSelected);
    connectPick(programmerBox_, &DeviceSelector::OnProgrammerSelected);
    connectPick(portBox_, &DeviceSelector::OnPortSelected);
    connectPick(speedBox_, &DeviceSelector::OnSpeedSelected);
    programmerLists_->ConnectHandlers();
}

bool DeviceSelector::FillList(ListRead read, const QStringList& args, QComboBox& box, int select) {
    CatalogFrame frame(catalog_, context_.services);
    if (!frame.open()) return false;
    if (!catalog_.FillListFromQuery(read, args, box, select))
        ReportCatalogProblem(context_.services, catalog_);
    return true;
}

bool DeviceSelector::LoadChipKinds() { return FillList(ListRead::ChipKinds, {}, chipKindBox_, 0); }

bool DeviceSelector::LoadManufacturers() {
    return FillList(ListRead::Manufacturers, {chipKindBox_.currentText()}, manufacturerBox_, 0);
}

bool DeviceSelector::LoadChipModels() {
    return FillList(ListRead::ChipModels,
                    {chipKindBox_.currentText(), manufacturerBox_.currentText()}, chipModelBox_, 0);
}

bool DeviceSelector::LoadChipData() {
    std::optional<std::vector<QVariant>> record;
    {
        CatalogFrame frame(catalog_, context_.services);
        if (!frame.open()) return false;
        record = catalog_.ReadChipRecord(chipKindBox_.currentText(), chipModelBox_.currentText(),
                                         {QStringLiteral("FALSH空间"), QStringLiteral("EPPROM空间"),
                                          QStringLiteral("芯片ID"), QStringLiteral("代号")});
        if (!record) ReportCatalogProblem(context_.services, catalog_);
    }
    // A failed read has shown its message and keeps the previous chip.
    if (!record) return true;
    // No such chip: nothing stale may be programmed.
    ChipChoice chip;
    chip.kind = chipKindBox_.currentText();
    chip.manufacturer = manufacturerBox_.currentText();
    chip.model = chipModelBox_.currentText();
    if (!record->empty()) {
        chip.flashSize = record->at(0).toInt();
        chip.eepromSize = record->at(1).toInt();
        chip.id = record->at(2).toString();
        chip.code = record->at(3).toString();
    }
    context_.session.SetChip(chip);
    chipIdBox_.setText(chip.id);
    if (chipDataChanged_) chipDataChanged_();
    return true;
}

bool DeviceSelector::LoadProgrammers() {
    CatalogFrame frame(catalog_, context_.services);
    if (!frame.open()) return false;
    if (catalog_.FillListFromQuery(ListRead::Programmers, {}, programmerBox_, 0)) {
        programmerLists_->AppendAvrdudeProgrammers();
        SetProgrammerValue(&ProgrammerChoice::name, programmerBox_.currentText());
    }
    ReportCatalogProblem(context_.services, catalog_);
    return true;
}

bool DeviceSelector::LoadPortsAndSpeeds() { return programmerLists_->Load(); }

void DeviceSelector::SelectStored(QComboBox& box, const QString& section, const QString& key,
                                  const QString& defaultValue) {
    // A position the list does not have (the catalogue changed, the file was edited) counts as
    // no stored position: left without a selection, every list after it would load from an
    // empty text and fail with a message at every start.
    const qint32 stored = context_.settings.ReadSettingIndex(section, key, defaultValue);
    SelectEntry(box, stored >= 0 && stored < box.count() ? stored : TextToIndex(defaultValue));
}

void DeviceSelector::RestoreSelection() {
    // Each step reads the list texts the step before it left. A catalogue that cannot be
    // opened has ended the program: stop there.
    if (!LoadChipKinds()) return;
    SelectStored(chipKindBox_, kChipSection, kChipKindKey);
    if (!LoadManufacturers()) return;
    SelectStored(manufacturerBox_, kChipSection, kManufacturerKey);
    if (!LoadChipModels()) return;
    SelectStored(chipModelBox_, kChipSection, kChipModelKey);
    if (!LoadChipData()) return;

    if (!LoadProgrammers()) return;
    SelectStored(programmerBox_, kInterfaceSection, kProgrammerKey);
    programmerLists_->SelectStoredProgrammer();
    SetProgrammerValue(&ProgrammerChoice::name, programmerBox_.currentText());
    if (!LoadPortsAndSpeeds()) return;
    SelectStored(portBox_, kInterfaceSection, kPortKey);
    SetProgrammerValue(&ProgrammerChoice::port, portBox_.currentText());
    SelectStored(speedBox_, kInterfaceSection, kSpeedKey,
                 QString::number(speedBox_.currentIndex()));
    SetProgrammerValue(&ProgrammerChoice::speed, SpeedEntryAt(speedBox_, speedBox_.currentIndex()));
    programmerLists_->RestoreStoredValues();
}

bool DeviceSelector::PickChip(const CatalogChip& chip) {
    const auto pick = [this](QComboBox& box, const QString& text, Qt::MatchFlags match,
                             void (DeviceSelector::*handler)(int)) {
        const int position = box.findText(text, match);
        if (position < 0 || context_.services.programEnded()) return false;
        box.setCurrentIndex(position);
        (this->*handler)(position);
        return !context_.services.programEnded();
    };
    // The model list holds the chip table's rows whose 生产厂家 is like the manufacturer
    // picked, so the manufacturer is found the way LIKE compares: without letter case.
    return pick(chipKindBox_, chip.kind, Qt::MatchExactly, &DeviceSelector::OnChipKindSelected) &&
           pick(manufacturerBox_, chip.manufacturer, Qt::MatchFixedString,
                &DeviceSelector::OnManufacturerSelected) &&
           pick(chipModelBox_, chip.model, Qt::MatchExactly, &DeviceSelector::OnChipModelSelected);
}

bool DeviceSelector::PickEntry(QComboBox& box, const QString& text,
                               void (DeviceSelector::*handler)(int)) {
    const int position = box.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (position < 0 || context_.services.programEnded()) return false;
    box.setCurrentIndex(position);
    (this->*handler)(position);
    return !context_.services.programEnded();
}

bool DeviceSelector::PickProgrammer(const QString& programmer) {
    return PickEntry(programmerBox_, programmer, &DeviceSelector::OnProgrammerSelected);
}

bool DeviceSelector::PickPort(const QString& port) {
    return PickEntry(portBox_, port, &DeviceSelector::OnPortSelected);
}

bool DeviceSelector::PickSpeed(const QString& speed) {
    // 自动 is found as it is stored, whatever language the list shows it in.
    const int position = SpeedEntryPosition(speedBox_, speed);
    if (position < 0 || context_.services.programEnded()) return false;
    speedBox_.setCurrentIndex(position);
    OnSpeedSelected(position);
    return !context_.services.programEnded();
}

void DeviceSelector::SetProgrammerValue(QString ProgrammerChoice::*field, const QString& value) {
    context_.session.EditProgrammer([&](ProgrammerChoice& choice) { choice.*field = value; });
}

bool DeviceSelector::IsSelected(const CatalogChip& chip) const {
    return chipKindBox_.currentText() == chip.kind && chipModelBox_.currentText() == chip.model;
}

bool DeviceSelector::Unchanged(const QString& section, const QString& key, int position) const {
    // The stored text keeps its fraction: a stored 2.7 is no position.
    return context_.settings.ReadSettingNumber(section, key) == position;
}

void DeviceSelector::OnChipKindSelected(int position) {
    if (Unchanged(kChipSection, kChipKindKey, position)) return;
    context_.settings.WriteSettingIndex(kChipSection, kChipKindKey, position);
    if (!LoadManufacturers() || !LoadChipModels() || !LoadChipData()) return;
    context_.settings.WriteSettingIndex(kChipSection, kManufacturerKey,
                                        manufacturerBox_.currentIndex());
    context_.settings.WriteSettingIndex(kChipSection, kChipModelKey, chipModelBox_.currentIndex());
    ShowInterfaceNote(context_.services, catalog_, chipKindBox_.currentText(),
                      chipModelBox_.currentText(), programmerBox_.currentText());
}

void DeviceSelector::OnManufacturerSelected(int position) {
    if (Unchanged(kChipSection, kManufacturerKey, position)) return;
    context_.settings.WriteSettingIndex(kChipSection, kManufacturerKey, position);
    if (!LoadChipModels() || !LoadChipData()) return;
    context_.settings.WriteSettingIndex(kChipSection, kChipModelKey, chipModelBox_.currentIndex());
    ShowInterfaceNote(context_.services, catalog_, chipKindBox_.currentText(),
                      chipModelBox_.currentText(), programmerBox_.currentText());
}

void DeviceSelector::OnChipModelSelected(int position) {
    context_.settings.WriteSettingIndex(kChipSection, kChipModelKey, position);
    if (!LoadChipData()) return;
    ShowInterfaceNote(context_.services, catalog_, chipKindBox_.currentText(),
                      chipModelBox_.currentText(), programmerBox_.currentText());
}

void DeviceSelector::OnProgrammerSelected(int position) {
    if (Unchanged(kInterfaceSection, kProgrammerKey, position)) return;
    context_.settings.WriteSettingIndex(kInterfaceSection, kProgrammerKey, position);
    if (!LoadPortsAndSpeeds()) return;
    context_.settings.WriteSettingIndex(kInterfaceSection, kPortKey, portBox_.currentIndex());
    SetProgrammerValue(&ProgrammerChoice::name, programmerBox_.currentText());
    programmerLists_->OnProgrammerPicked();
    ShowInterfaceNote(context_.services, catalog_, chipKindBox_.currentText(),
                      chipModelBox_.currentText(), programmerBox_.currentText());
}

void DeviceSelector::OnPortSelected(int position) {
    context_.settings.WriteSettingIndex(kInterfaceSection, kPortKey, position);
    programmerLists_->OnPortPicked();
}

void DeviceSelector::OnSpeedSelected(int position) {
    context_.settings.WriteSettingIndex(kInterfaceSection, kSpeedKey, position);
    SetProgrammerValue(&ProgrammerChoice::speed, SpeedEntryAt(speedBox_, speedBox_.currentIndex()));
}

}  // namespace avrpilot
