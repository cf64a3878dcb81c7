#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

#include "shell/runtime_services.h"

namespace avrpilot::test {

struct ShownMessage {
    QString text;
    int style;
    QString title;
    int answer;
};

// A scripted RuntimeServices: records every message box and dialog, answers them from queues.
// A message box or dialog with nothing queued is answered with OK / cancel and, unless
// allowUnscripted is set, fails the test, so no test ever blocks on a real dialog.
class FakeRuntimeServices : public RuntimeServices {
public:
    int messageBox(const QString& text, int style, const QString& title) override;
    QString fileDialog(const FileDialogRequest& request) override;
    void setVisualStyle(int number) override { styles.push_back(number); }
    void endProgram() override { ++endCount; }
    bool programEnded() const override { return endCount > 0; }

    void answerNextBox(int answer) { boxAnswers.push_back(answer); }
    void chooseFile(const QString& path) { dialogAnswers.push_back(path); }
    void cancelDialog() { dialogAnswers.push_back(QString()); }

    QStringList messageTexts() const;

    std::vector<ShownMessage> messages;
    std::vector<FileDialogRequest> dialogs;
    std::vector<int> styles;
    int endCount = 0;
    bool allowUnscripted = false;
    std::deque<int> boxAnswers;
    std::deque<QString> dialogAnswers;
};

}  // namespace avrpilot::test
