#pragma once

#include "shell/runtime_services.h"
#include "shell/system_machine.h"

namespace avrpilot {

class QtRuntimeServices final : public RuntimeServices {
public:
    int messageBox(const QString& text, int style, const QString& title) override;
    bool confirmByTicking(const QString& text, const QString& tickText,
                          const QString& title) override;
    QString fileDialog(const FileDialogRequest& request) override;
    int chooseItem(const QString& title, const QString& label, const QStringList& items,
                   int current) override;
    void setVisualStyle(int number) override;
    QString userDataFolder() const override;
    Machine& machine() override { return machine_; }
    void endProgram() override;
    bool programEnded() const override { return ended_; }

    // The style name that a style number selects; empty for the platform's default.
    static QString styleNameForNumber(int number);

private:
    SystemMachine machine_;
    bool ended_ = false;
};

}  // namespace avrpilot
