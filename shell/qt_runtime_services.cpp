#include "shell/qt_runtime_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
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

QWidget* QtRuntimeServices::dialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    // No window of the program is active (during start-up, or a window system that has not
    // yet activated one): the main window, the one window that always stands.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && qobject_cast<QMainWindow*>(top)) return top;
    }
    return nullptr;
}

int QtRuntimeServices::messageBox(const QString& text, int style, const QString& title) {
    // Over the window the user works in, not in the middle of the screen. Made on the heap: a
    // window that goes while the box is up takes the box with it, which counts as No or
    // Cancel, the answers that change nothing.
    QPointer<QMessageBox> box = new QMessageBox(dialogParent());
    box->setWindowTitle(title);
    box->setText(displayText(text));
    int answer = kAnswerOk;
    switch (style) {
        case kStyleWarningYesNo: {
            box->setIcon(QMessageBox::Warning);
            QPushButton* yes = box->addButton(QMessageBox::Yes);
            box->addButton(QMessageBox::No);
            box->setDefaultButton(yes);
            box->exec();
            // Yes and No are buttons 0 and 1 of this box.
            answer = box && box->clickedButton() == yes ? 0 : 1;
            break;
        }
        case kStyleWarningOkCancel: {
            box->setIcon(QMessageBox::Warning);
            QPushButton* ok = box->addButton(QMessageBox::Ok);
            QPushButton* cancel = box->addButton(QMessageBox::Cancel);
            box->setDefaultButton(cancel);
            box->setEscapeButton(cancel);
            box->exec();
            answer = box && box->clickedButton() == ok ? kAnswerOk : kAnswerCancel;
            break;
        }
        case kStyleInformationOk:
            box->setIcon(QMessageBox::Information);
            box->addButton(QMessageBox::Ok);
            box->exec();
            break;
        case kStyleErrorOk:
        default:
            box->setIcon(QMessageBox::Critical);
            box->addButton(QMessageBox::Ok);
            box->exec();
            break;
    }
    delete box.data();
    return answer;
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
    // On the heap for the same reason as the message box: a window gone cancels the dialog.
    QPointer<QFileDialog> dialog =
        new QFileDialog(dialogParent(), request.title, request.initialFolder);
    dialog->setNameFilters(request.filters);
    dialog->setDefaultSuffix(request.defaultSuffix);
    if (request.kind == FileDialogRequest::Kind::Save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
    const QStringList chosen = accepted ? dialog->selectedFiles() : QStringList();
    delete dialog.data();
    return chosen.isEmpty() ? QString() : chosen.constFirst();
}

int QtRuntimeServices::chooseItem(const QString& title, const QString& label,
                                  const QStringList& items, int current) {
    QPointer<QInputDialog> dialog = new QInputDialog(dialogParent());
    dialog->setWindowTitle(title);
    dialog->setLabelText(displayText(label));
    dialog->setComboBoxItems(items);
    dialog->setComboBoxEditable(false);
    if (current >= 0 && current < items.size()) dialog->setTextValue(items.at(current));
    const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
    const QString chosen = accepted ? dialog->textValue() : QString();
    delete dialog.data();
    if (!accepted) return -1;
    return static_cast<int>(items.indexOf(chosen));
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
