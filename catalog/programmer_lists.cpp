#include "catalog/programmer_lists.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>
#include <algorithm>

#include "catalog/catalog_frame.h"
#include "catalog/catalog_report.h"
#include "catalog/speed_list.h"
#include "run/command_line.h"
#include "shell/opening_combo_box.h"

namespace avrpilot {

namespace {

const QString kInterfaceSection = QStringLiteral("编程器接口");
const QString kPortTypeKey = QStringLiteral("端口类型");
const QString kProgrammerNameKey = QStringLiteral("编程器名");
const QString kBaudKey = QStringLiteral("波特率");
const QString kExtraOptionsKey = QStringLiteral("附加参数");
// The port last used with each programmer, one key per programmer name.
const QString kPortsSection = QStringLiteral("编程器端口");

// The list's entry showing text, or none; an editable box then shows the text all the same.
void ShowText(QComboBox& box, const QString& text) {
    const int position = box.findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    box.setCurrentIndex(position);
    if (box.isEditable()) box.setEditText(text);
}

// The open list as wide as its longest entry (an avrdude id, a port with its adapter), however
// narrow the box.
void FitListWidth(QComboBox& box) {
    QAbstractItemView* view = box.view();
    auto* tree = qobject_cast<QTreeView*>(view);
    int width = 0;
    for (int column = 0; column < box.model()->columnCount(); ++column) {
        const int columnWidth = view->sizeHintForColumn(column);
        if (tree) tree->setColumnWidth(column, columnWidth);
        width += std::max(columnWidth, 0);
    }
    width += view->verticalScrollBar()->sizeHint().width() + 2 * view->frameWidth();
    view->setMinimumWidth(std::max(width, box.width()));
}

}  // namespace

ProgrammerLists::ProgrammerLists(const Controls& controls, AppContext& context, CatalogDb& catalog)
    : context_(context),
      catalog_(catalog),
      programmerBox_(*controls.programmer),
      portBox_(*controls.port),
      speedBox_(*controls.speed),
      baudBox_(controls.baud),
      speedNote_(controls.speedNote),
      extraOptions_(controls.extraOptions) {
    // A typed port or baud rate is taken as it stands; Enter must not add it to the list,
    // where a stored position would point past the catalogue's entries after a restart.
    portBox_.setInsertPolicy(QComboBox::NoInsert);
    if (baudBox_) baudBox_->setInsertPolicy(QComboBox::NoInsert);
}

void ProgrammerLists::SetAvrdudeProgrammers(AvrdudeProgrammers programmers) {
    avrdude_ = std::move(programmers);
    avrdudeById_.clear();
    for (size_t i = 0; i < avrdude_.size(); ++i) avrdudeById_.emplace(avrdude_[i].id, i);
    known_ = {};
}

const AvrdudeProgrammer* ProgrammerLists::Avrdude(const QString& name) const {
    const auto found = avrdudeById_.find(name);
    return found == avrdudeById_.end() ? nullptr : &avrdude_[found->second];
}

void ProgrammerLists::AppendAvrdudeProgrammers() {
    for (int i = 0; i < programmerBox_.count(); ++i) {
        if (const AvrdudeProgrammer* known = Avrdude(programmerBox_.itemText(i)))
            programmerBox_.setItemData(i, known->description, Qt::ToolTipRole);
    }
    firstAvrdudeOnly_ = programmerBox_.count();
    avrdudeOnlyCount_ = 0;
    for (const AvrdudeProgrammer& programmer : avrdude_) {
        if (programmerBox_.findText(programmer.id, Qt::MatchFixedString | Qt::MatchCaseSensitive) >=
            0)
            continue;
        programmerBox_.addItem(programmer.id);
        programmerBox_.setItemData(programmerBox_.count() - 1, programmer.description,
                                   Qt::ToolTipRole);
        ++avrdudeOnlyCount_;
    }
    FitListWidth(programmerBox_);
}

bool ProgrammerLists::IsAvrdudeOnly(int position) const {
    return firstAvrdudeOnly_ >= 0 && position >= firstAvrdudeOnly_ &&
           position < firstAvrdudeOnly_ + avrdudeOnlyCount_;
}

bool ProgrammerLists::Load() {
    const QString name = programmerBox_.currentText();
    ProgrammerKnown known;
    known.name = name;
    known.avrdude = Avrdude(name);
    known.inCatalogue = !IsAvrdudeOnly(programmerBox_.currentIndex());
    std::optional<QStringList> ports;
    std::optional<QStringList> speeds;
    {
        CatalogFrame frame(catalog_, context_.services);
        if (!frame.open()) return false;
        // Each read's problem is shown as it happens, as the original lists did.
        const auto report = [this] { ReportCatalogProblem(context_.services, catalog_); };
        if (known.inCatalogue) {
            // As the catalogue has it: a record that cannot be read gives an empty port type,
            // whose tables then fail to read with their messages.
            known.catalogueNamesOptions =
                catalog_.TableHasField(QStringLiteral("编程器型号"), QStringLiteral("速度参数"));
            if (const std::optional<ProgrammerRecord> record =
                    catalog_.ReadProgrammerRecord(name)) {
                known.portType = record->portType;
                known.catalogueSpeedOption = record->speedOption;
                context_.settings.WriteSetting(kInterfaceSection, kPortTypeKey, known.portType);
            }
            report();
            ports = catalog_.ReadListEntries(ListRead::Ports, {known.portType});
            report();
            speeds = catalog_.ReadListEntries(ListRead::Speeds, {known.portType});
            report();
        } else {
            known.portType = PortTypeOf(known.avrdude);
            context_.settings.WriteSetting(kInterfaceSection, kPortTypeKey, known.portType);
            // The catalogue's tables of the port type serve it too, where there are any.
            ports = catalog_.HasTable(known.portType + QStringLiteral("端口"))
                        ? catalog_.ReadListEntries(ListRead::Ports, {known.portType})
                        : QStringList();
            report();
            if (catalog_.HasTable(known.portType + QStringLiteral("端口速度")))
                speeds = catalog_.ReadListEntries(ListRead::Speeds, {known.portType});
            report();
        }
    }
    known_ = known;
    const SpeedPlan plan = PlanSpeeds(known, speeds);
    SetSessionValue(&ProgrammerChoice::speedOption, plan.option);
    SetSessionValue(&ProgrammerChoice::portType, known.portType);
    portsLoaded_ = ports.has_value();
    if (ports) {
        cataloguePorts_ = *ports;
        ShowPorts(PlanPorts(cataloguePorts_, known, context_.services.machine().SerialPorts(),
                            context_.services.machine().UsbDevices()));
        const QString remembered = RememberedPort(name);
        if (remembered.isEmpty()) {
            SelectEntry(portBox_, 0);
        } else {
            ShowPortText(remembered);
        }
        SetPort(portBox_.currentText());
    }
    ShowSpeedPlan(plan);
    return true;
}

void ProgrammerLists::ShowPorts(const std::vector<PortEntry>& entries) {
    portBox_.clear();
    auto* model = qobject_cast<QStandardItemModel*>(portBox_.model());
    for (const PortEntry& entry : entries) {
        portBox_.addItem(entry.port);
        const int row = portBox_.count() - 1;
        if (entry.note.isEmpty()) continue;
        portBox_.setItemData(row, entry.port + QStringLiteral("  ") + entry.note, Qt::ToolTipRole);
        // The list shows the note in a column of its own beside the port.
        if (model && model->columnCount() > 1)
            model->setItem(row, 1, new QStandardItem(entry.note));
    }
    FitListWidth(portBox_);
}

void ProgrammerLists::ShowPortText(const QString& port) { ShowText(portBox_, port); }

void ProgrammerLists::ShowSpeedPlan(const SpeedPlan& plan) {
    // A catalogue table that could not be read leaves the list as it was, as ever.
    if (plan.entries) ShowSpeedEntries(speedBox_, *plan.entries, plan.select);
    SetSessionValue(&ProgrammerChoice::speed, SpeedEntryAt(speedBox_, speedBox_.currentIndex()));
    const QStringList offered = SpeedEntriesOf(speedBox_);
    context_.session.EditProgrammer(
        [&](ProgrammerChoice& choice) { choice.speedEntries = offered; });
    speedBox_.setToolTip(
        plan.option == u"-B" ? QCoreApplication::translate("ProgrammerLists", "ISP 时钟（-B）")
        : plan.option == u"-b" ? QCoreApplication::translate("ProgrammerLists", "串口波特率（-b）")
                               : plan.note);
    QString baud;
    baudShown_ = baudBox_ && plan.baudField;
    if (baudBox_) {
        baudBox_->setVisible(plan.baudField);
        if (plan.baudField) {
            baudBox_->clear();
            baudBox_->addItems(plan.baudEntries);
            ShowText(*baudBox_, plan.baudDefault);
            baudBox_->setToolTip(
                QCoreApplication::translate("ProgrammerLists", "串口波特率（-b）"));
            baud = baudBox_->currentText();
        }
    }
    SetSessionValue(&ProgrammerChoice::baud, baud);
    if (speedNote_) {
        speedNote_->setText(QCoreApplication::translate("ProgrammerLists", "时钟不可设"));
        speedNote_->setToolTip(plan.note);
        speedNote_->setVisible(!plan.baudField && !plan.note.isEmpty());
    }
}

QString ProgrammerLists::RememberedPort(const QString& programmer) const {
    const ProgrammerChoice& choice = context_.session.programmer();
    if (const auto kept = choice.portsByProgrammer.constFind(programmer);
        kept != choice.portsByProgrammer.constEnd())
        return *kept;
    if (programmer.isEmpty()) return {};
    return context_.settings.ReadSetting(kPortsSection, programmer);
}

void ProgrammerLists::SetPort(const QString& port) {
    const QString programmer = programmerBox_.currentText();
    context_.session.EditProgrammer([&](ProgrammerChoice& choice) {
        choice.port = port;
        if (!programmer.isEmpty()) choice.portsByProgrammer.insert(programmer, port);
    });
}

// The port in use is kept for its programmer in program.ini.
void ProgrammerLists::KeepPort() {
    const QString programmer = programmerBox_.currentText();
    const QString port = context_.session.programmer().port;
    if (programmer.isEmpty() || context_.settings.ReadSetting(kPortsSection, programmer) == port)
        return;
    context_.settings.WriteSetting(kPortsSection, programmer, port);
}

void ProgrammerLists::SetSessionValue(QString ProgrammerChoice::*field, const QString& value) {
    context_.session.EditProgrammer([&](ProgrammerChoice& choice) { choice.*field = value; });
}

void ProgrammerLists::SelectStoredProgrammer() {
    const QString name = context_.settings.ReadSetting(kInterfaceSection, kProgrammerNameKey);
    if (name.isEmpty()) return;
    const int position =
        programmerBox_.findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (position >= 0) programmerBox_.setCurrentIndex(position);
}

void ProgrammerLists::RestoreStoredValues() {
    // program.ini's port for the programmer, typed or picked, over the stored position.
    const QString stored =
        context_.settings.ReadSetting(kPortsSection, programmerBox_.currentText());
    if (!stored.isEmpty() && !programmerBox_.currentText().isEmpty()) ShowPortText(stored);
    SetPort(portBox_.currentText());
    if (baudShown_) {
        const QString baud = context_.settings.ReadSetting(kInterfaceSection, kBaudKey);
        if (!baud.isEmpty()) {
            ShowText(*baudBox_, baud);
            SetSessionValue(&ProgrammerChoice::baud, baud);
        }
    }
    if (extraOptions_) {
        const QString options = context_.settings.ReadSetting(kInterfaceSection, kExtraOptionsKey);
        extraOptions_->setText(options);
        checkedOptions_ = options;
        SetSessionValue(&ProgrammerChoice::extraOptions, options);
    }
}

void ProgrammerLists::ConnectHandlers() {
    if (auto* opening = qobject_cast<OpeningComboBox*>(&portBox_))
        QObject::connect(opening, &OpeningComboBox::listOpening, opening,
                         [this] { OnPortListOpening(); });
    if (QLineEdit* typed = portBox_.lineEdit()) {
        QObject::connect(typed, &QLineEdit::textEdited, typed,
                         [this](const QString& text) { OnPortTyped(text); });
        QObject::connect(typed, &QLineEdit::editingFinished, typed,
                         [this] { OnPortEditingFinished(); });
    }
    if (baudBox_) {
        QObject::connect(baudBox_, &QComboBox::activated, baudBox_, [this] { OnBaudPicked(); });
        if (QLineEdit* typed = baudBox_->lineEdit()) {
            QObject::connect(typed, &QLineEdit::textEdited, typed,
                             [this](const QString& text) { OnBaudTyped(text); });
            QObject::connect(typed, &QLineEdit::editingFinished, typed,
                             [this] { OnBaudEditingFinished(); });
        }
    }
    if (extraOptions_) {
        QObject::connect(extraOptions_, &QLineEdit::textEdited, extraOptions_,
                         [this](const QString& text) { OnExtraOptionsTyped(text); });
        QObject::connect(extraOptions_, &QLineEdit::editingFinished, extraOptions_,
                         [this] { OnExtraOptionsEditingFinished(); });
    }
}

void ProgrammerLists::OnProgrammerPicked() {
    context_.settings.WriteSettings(kInterfaceSection,
                                    {{kProgrammerNameKey, programmerBox_.currentText()},
                                     {kBaudKey, context_.session.programmer().baud}});
}

void ProgrammerLists::OnPortPicked() {
    SetPort(portBox_.currentText());
    KeepPort();
}

void ProgrammerLists::OnPortListOpening() {
    if (!portsLoaded_) return;
    const QString shown = portBox_.currentText();
    ShowPorts(PlanPorts(cataloguePorts_, known_, context_.services.machine().SerialPorts(),
                        context_.services.machine().UsbDevices()));
    ShowPortText(shown);
}

void ProgrammerLists::OnPortTyped(const QString& text) { SetPort(text.trimmed()); }

void ProgrammerLists::OnPortEditingFinished() {
    // What the box shows, an inline completion taken included.
    SetPort(portBox_.currentText().trimmed());
    KeepPort();
}

void ProgrammerLists::OnBaudPicked() { OnBaudEditingFinished(); }

void ProgrammerLists::OnBaudTyped(const QString& text) {
    SetSessionValue(&ProgrammerChoice::baud, text.trimmed());
}

void ProgrammerLists::OnBaudEditingFinished() {
    SetSessionValue(&ProgrammerChoice::baud, baudBox_->currentText().trimmed());
    const QString baud = context_.session.programmer().baud;
    if (context_.settings.ReadSetting(kInterfaceSection, kBaudKey) != baud)
        context_.settings.WriteSetting(kInterfaceSection, kBaudKey, baud);
}

void ProgrammerLists::OnExtraOptionsTyped(const QString& text) {
    SetSessionValue(&ProgrammerChoice::extraOptions, text);
}

void ProgrammerLists::OnExtraOptionsEditingFinished() {
    SetSessionValue(&ProgrammerChoice::extraOptions, extraOptions_->text());
    const QString options = context_.session.programmer().extraOptions;
    if (context_.settings.ReadSetting(kInterfaceSection, kExtraOptionsKey) != options)
        context_.settings.WriteSetting(kInterfaceSection, kExtraOptionsKey, options);
    // Said once for each text; every run is refused with the same words until it is mended.
    if (options == checkedOptions_) return;
    checkedOptions_ = options;
    if (const QString problem = ExtraOptionsProblem(options); !problem.isEmpty())
        context_.services.messageBox(problem, kStyleErrorOk,
                                     QCoreApplication::translate("ProgrammerLists", "错误"));
}

bool ProgrammerLists::EnterBaud(const QString& baud) {
    if (!baudBox_ || !baudShown_) return false;
    ShowText(*baudBox_, baud);
    OnBaudEditingFinished();
    return true;
}

void ProgrammerLists::EnterExtraOptions(const QString& options) {
    if (!extraOptions_) return;
    extraOptions_->setText(options);
    OnExtraOptionsEditingFinished();
}

}  // namespace avrpilot
