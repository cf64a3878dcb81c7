#include "shell/qt_runtime_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyleFactory>

#include "shell/program_appearance.h"

namespace avrpilot {

namespace {

QString displayText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

}  // namespace

int QtRuntimeServices::messageBox(const QString& text, int style, const QString& title) {
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(displayText(text));
    switch (style) {
        case kStyleWarningYesNo: {
            box.setIcon(QMessageBox::Warning);
            QPushButton* yes = box.addButton(QMessageBox::Yes);
            box.addButton(QMessageBox::No);
            box.setDefaultButton(yes);
            box.exec();
            // Yes and No are buttons 0 and 1 of this box.
            return box.clickedButton() == yes ? 0 : 1;
        }
        case kStyleWarningOkCancel: {
            box.setIcon(QMessageBox::Warning);
            QPushButton* ok = box.addButton(QMessageBox::Ok);
            QPushButton* cancel = box.addButton(QMessageBox::Cancel);
            box.setDefaultButton(cancel);
            box.setEscapeButton(cancel);
            box.exec();
            return box.clickedButton() == ok ? kAnswerOk : kAnswerCancel;
        }
        case kStyleInformationOk:
            box.setIcon(QMessageBox::Information);
            box.addButton(QMessageBox::Ok);
            box.exec();
            return kAnswerOk;
        case kStyleErrorOk:
        default:
            box.setIcon(QMessageBox::Critical);
            box.addButton(QMessageBox::Ok);
            box.exec();
            return kAnswerOk;
    }
}

bool QtRuntimeServices::confirmByTicking(const QString& text, const QString& tickText,
                                         const QString& title) {
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(displayText(text));
    box.setIcon(QMessageBox::Warning);
    auto* tick = new QCheckBox(tickText, &box);
    box.setCheckBox(tick);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    // A deliberate step: OK stays grey until the box is ticked.
    ok->setEnabled(false);
    QObject::connect(tick, &QCheckBox::clicked, ok, &QPushButton::setEnabled);
    box.exec();
    return box.clickedButton() == ok && tick->isChecked();
}

QString QtRuntimeServices::fileDialog(const FileDialogRequest& request) {
    QFileDialog dialog(nullptr, request.title, request.initialFolder);
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (request.kind == FileDialogRequest::Kind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

int QtRuntimeServices::chooseItem(const QString& title, const QString& label,
                                  const QStringList& items, int current) {
    QInputDialog dialog;
    dialog.setWindowTitle(title);
    dialog.setLabelText(displayText(label));
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    if (current >= 0 && current < items.size()) dialog.setTextValue(items.at(current));
    if (dialog.exec() != QDialog::Accepted) return -1;
    return static_cast<int>(items.indexOf(dialog.textValue()));
}

QString QtRuntimeServices::styleNameForNumber(int number) {
    if (number <= 0) return {};
    QStringList keys = QStyleFactory::keys();
    keys.sort(Qt::CaseInsensitive);
    if (number > keys.size()) return {};
    return keys.at(number - 1);
}

void QtRuntimeServices::setVisualStyle(int number) {
    const QString name = styleNameForNumber(number);
    if (name.isEmpty()) return;  // the platform's default style stays
    // The chosen style keeps the lists' narrow arrow, so the catalogue's names still fit.
    QApplication::setStyle(ProgramStyle(name));
}

QString QtRuntimeServices::userDataFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void QtRuntimeServices::endProgram() {
    ended_ = true;
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

}  // namespace avrpilot
