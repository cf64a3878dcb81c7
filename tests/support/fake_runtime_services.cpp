#include "tests/support/fake_runtime_services.h"

#include <gtest/gtest.h>

namespace avrpilot::test {

int FakeRuntimeServices::messageBox(const QString& text, int style, const QString& title) {
    int answer = kAnswerOk;
    if (!boxAnswers.empty()) {
        answer = boxAnswers.front();
        boxAnswers.pop_front();
    } else if (!allowUnscripted && style == kStyleWarningOkCancel) {
        // OK/Cancel boxes ask a question: a test must say what the user answers.
        ADD_FAILURE() << "unscripted question box: " << text.toStdString();
    }
    messages.push_back({text, style, title, answer});
    return answer;
}

QString FakeRuntimeServices::fileDialog(const FileDialogRequest& request) {
    dialogs.push_back(request);
    if (dialogAnswers.empty()) {
        if (!allowUnscripted) ADD_FAILURE() << "unscripted file dialog: " << request.title.toStdString();
        return {};
    }
    QString answer = dialogAnswers.front();
    dialogAnswers.pop_front();
    return answer;
}

QStringList FakeRuntimeServices::messageTexts() const {
    QStringList texts;
    for (const ShownMessage& m : messages) texts << m.text;
    return texts;
}

}  // namespace avrpilot::test
