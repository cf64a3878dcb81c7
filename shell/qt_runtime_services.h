#pragma once

#include "shell/runtime_services.h"
#include "shell/system_machine.h"

class QWidget;

namespace avrpilot {

class QtRuntimeServices final : public RuntimeServices {
public:
    int messageBox(const QString& text, int style, const QString& title) override;
    bool confirmByTicking(const QString& text, const QString& tickText,
                          const QString& title) override;
    QString fileDialog(const FileDialogRequest& request) override;
    int chooseItem(const QString& title, const QString& label, const QStringList& items,
                   int current) override;
    std::optional<QStringList> askFields(const FieldsRequest& request) override;
    FindAnswer findDialog(const FindRequest& request) override;
    bool startProgramCopy(const QStringList& arguments) override;
    bool openWithDesktop(const QString& path) override;
    void setVisualStyle(int number) override;
    QString userDataFolder() const override;
    Machine& machine() override { return machine_; }
    void endProgram() override;
    bool programEnded() const override { return ended_; }

    // The style name that a style number selects; empty for the platform's default.
    static QString styleNameForNumber(int number);

    // The window a message box or dialog opens over: the modal dialog up, else the active
    // window, else the main window when it is shown; none before any window is.
    static QWidget* dialogParent();

private:
    SystemMachine machine_;
    bool ended_ = false;
};

}  // namespace avrpilot
