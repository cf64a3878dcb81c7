#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "shell/runtime_services.h"
#include "tests/support/fake_machine.h"

namespace avrpilot::test {

struct ShownMessage {
    QString text;
    int style;
    QString title;
    int answer;
};

// A scripted RuntimeServices: records every message box and dialog, answers them from queues.
// A message box or dialog with nothing queued fails the test, so a box nobody expected is never
// answered silently, and is answered with OK / cancel, so no test ever blocks on a real dialog.
// A test that lets some box appear without caring when declares it, by title and text, with
// tolerateBox; it is then answered with OK.
class FakeRuntimeServices : public RuntimeServices {
public:
    int messageBox(const QString& text, int style, const QString& title) override;
    bool confirmByTicking(const QString& text, const QString& tickText,
                          const QString& title) override;
    QString fileDialog(const FileDialogRequest& request) override;
    int chooseItem(const QString& title, const QString& label, const QStringList& items,
                   int current) override;
    std::optional<QStringList> askFields(const FieldsRequest& request) override;
    FindAnswer findDialog(const FindRequest& request) override;
    bool startProgramCopy(const QStringList& arguments) override {
        startedCopies.push_back(arguments);
        return startCopySucceeds;
    }
    bool openWithDesktop(const QString& path) override {
        desktopOpens.push_back(path);
        return true;
    }
    void setVisualStyle(int number) override { styles.push_back(number); }
    QString userDataFolder() const override { return userFolder; }
    Machine& machine() override { return fakeMachine; }
    void endProgram() override { ++endCount; }
    bool programEnded() const override { return endCount > 0; }

    void answerNextBox(int answer) { boxAnswers.push_back(answer); }
    void tolerateBox(const QString& title, const QString& text) {
        toleratedBoxes.emplace_back(title, text);
    }
    // Whether the next tick confirmation is ticked and confirmed.
    void answerNextTick(bool confirm) { tickAnswers.push_back(confirm); }
    void chooseFile(const QString& path) { dialogAnswers.push_back(path); }
    void cancelDialog() { dialogAnswers.push_back(QString()); }
    // The item the next choice takes; -1 cancels it.
    void chooseNextItem(int index) { itemAnswers.push_back(index); }
    // The texts the next form is answered with; nothing cancels it.
    void answerNextFields(std::optional<QStringList> texts) {
        fieldAnswers.push_back(std::move(texts));
    }
    void answerNextFind(FindAnswer answer) { findAnswers.push_back(std::move(answer)); }

    QStringList messageTexts() const;

    std::vector<ShownMessage> messages;
    struct TickConfirmation {
        QString text, tickText, title;
        bool confirmed;
    };
    std::vector<TickConfirmation> tickConfirmations;
    std::deque<bool> tickAnswers;
    std::vector<FileDialogRequest> dialogs;
    struct Choice {
        QString title, label;
        QStringList items;
        int current;
    };
    std::vector<Choice> choices;
    std::deque<int> itemAnswers;
    std::vector<FieldsRequest> forms;
    std::deque<std::optional<QStringList>> fieldAnswers;
    std::vector<FindRequest> finds;
    std::deque<FindAnswer> findAnswers;
    std::vector<int> styles;
    std::vector<QString> desktopOpens;  // the files openWithDesktop was asked to open
    std::vector<QStringList> startedCopies;
    bool startCopySucceeds = true;
    int endCount = 0;
    QString userFolder;  // empty: none, the run folder keeps every file
    FakeMachine fakeMachine;
    std::deque<int> boxAnswers;
    std::deque<QString> dialogAnswers;
    std::vector<std::pair<QString, QString>> toleratedBoxes;  // title, text
};

}  // namespace avrpilot::test
