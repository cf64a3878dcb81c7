#include "shell/qt_runtime_services.h"

#include <QDesktopServices>
#include <QUrl>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QVBoxLayout>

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
        case kStyleWarningYesNoCancel: {
            box->setIcon(QMessageBox::Warning);
            QPushButton* yes = box->addButton(QMessageBox::Yes);
            QPushButton* no = box->addButton(QMessageBox::No);
            QPushButton* cancel = box->addButton(QMessageBox::Cancel);
            box->setDefaultButton(yes);
            box->setEscapeButton(cancel);
            box->exec();
            // A box gone with its window counts as Cancel.
            answer = !box                          ? kAnswerCancelOfThree
                     : box->clickedButton() == yes ? kAnswerYes
                     : box->clickedButton() == no  ? kAnswerNo
                                                   : kAnswerCancelOfThree;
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

std::optional<QStringList> QtRuntimeServices::askFields(const FieldsRequest& request) {
    QDialog dialog;
    dialog.setWindowTitle(request.title);
    auto* layout = new QVBoxLayout(&dialog);
    if (!request.label.isEmpty()) layout->addWidget(new QLabel(displayText(request.label)));
    auto* form = new QFormLayout;
    layout->addLayout(form);
    QList<QLineEdit*> edits;
    for (qsizetype i = 0; i < request.fieldLabels.size(); ++i) {
        auto* edit = new QLineEdit(request.initial.value(i));
        form->addRow(request.fieldLabels[i], edit);
        edits << edit;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    QStringList texts;
    for (QLineEdit* edit : edits) texts << edit->text();
    return texts;
}

FindAnswer QtRuntimeServices::findDialog(const FindRequest& request) {
    QDialog dialog;
    dialog.setWindowTitle(request.replace ? QCoreApplication::translate("RuntimeServices", "替换")
                                          : QCoreApplication::translate("RuntimeServices", "查找"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    auto* pattern = new QLineEdit(request.pattern);
    form->addRow(QCoreApplication::translate("RuntimeServices", "查找内容："), pattern);
    auto* replacement = new QLineEdit(request.replacement);
    if (request.replace)
        form->addRow(QCoreApplication::translate("RuntimeServices", "替换为："), replacement);
    auto* hex = new QRadioButton(
        QCoreApplication::translate("RuntimeServices", "十六进制字节（如 DE AD BE EF）"));
    auto* text = new QRadioButton(QCoreApplication::translate("RuntimeServices", "文本"));
    (request.hex ? hex : text)->setChecked(true);
    form->addRow(hex);
    form->addRow(text);
    auto* buttons = new QDialogButtonBox;
    FindAnswer answer;
    const auto add = [&](const QString& caption, FindAnswer::Action action) {
        QPushButton* button = buttons->addButton(caption, QDialogButtonBox::ActionRole);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&answer, &dialog, action] {
            answer.action = action;
            dialog.accept();
        });
        return button;
    };
    add(QCoreApplication::translate("RuntimeServices", "查找下一个"), FindAnswer::Action::FindNext)
        ->setDefault(true);
    if (request.replace) {
        add(QCoreApplication::translate("RuntimeServices", "替换"),
            FindAnswer::Action::ReplaceNext);
        add(QCoreApplication::translate("RuntimeServices", "全部替换"),
            FindAnswer::Action::ReplaceAll);
    }
    QObject::connect(buttons->addButton(QDialogButtonBox::Cancel), &QPushButton::clicked, &dialog,
                     &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return {};
    answer.pattern = pattern->text();
    answer.replacement = replacement->text();
    answer.hex = hex->isChecked();
    return answer;
}

bool QtRuntimeServices::startProgramCopy(const QStringList& arguments) {
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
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

bool QtRuntimeServices::openWithDesktop(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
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
