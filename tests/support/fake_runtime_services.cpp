/*
 * Plays the user for the program's dialogs: each kind of dialog takes its answer from the front of
 * its own queue and records what was asked. A test must therefore queue the answers of one kind in
 * the order the program asks for them. With an empty queue the call returns a fixed fallback, so
 * the program runs on after the recorded test failure.
 */
#include "tests/support/fake_runtime_services.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace avrpilot::test {

int FakeRuntimeServices::messageBox(const QString& text, int style, const QString& title) {
    int answer = kAnswerOk;
    // A queued answer comes first, even for a box listed in toleratedBoxes, so a tolerated box
    // uses up an answer meant for a later one. The list matters only when the queue is empty;
    // title and text must then both match exactly.
    if (!boxAnswers.empty()) {
        answer = boxAnswers.front();
        boxAnswers.pop_front();
    } else if (std::find(toleratedBoxes.begin(), toleratedBoxes.end(), std::pair(title, text)) ==
               toleratedBoxes.end()) {
        ADD_FAILURE() << "unscripted message box (style " << style << ") \"" << title.toStdString()
                      << "\": " << text.toStdString();
    }
    // Recorded last, because the entry also holds the answer given.
    messages.push_back({text, style, title, answer});
    return answer;
}

bool FakeRuntimeServices::confirmByTicking(const QString& text, const QString& tickText,
                                           const QString& title) {
    bool confirmed = false;
    if (tickAnswers.empty()) {
        ADD_FAILURE() << "unscripted tick confirmation \"" << title.toStdString()
                      << "\": " << text.toStdString();
    } else {
        confirmed = tickAnswers.front();
        tickAnswers.pop_front();
    }
    tickConfirmations.push_back({text, tickText, title, confirmed});
    return confirmed;
}

QString FakeRuntimeServices::fileDialog(const FileDialogRequest& request) {
    dialogs.push_back(request);
    if (dialogAnswers.empty()) {
        ADD_FAILURE() << "unscripted file dialog: " << request.title.toStdString();
        return {};
    }
    QString answer = dialogAnswers.front();
    dialogAnswers.pop_front();
    return answer;
}

int FakeRuntimeServices::chooseItem(const QString& title, const QString& label,
                                    const QStringList& items, int current) {
    choices.push_back({title, label, items, current});
    if (itemAnswers.empty()) {
        ADD_FAILURE() << "unscripted choice: " << label.toStdString();
        // -1 is no index into items, so it cannot pass for a picked entry.
        return -1;
    }
    const int answer = itemAnswers.front();
    itemAnswers.pop_front();
    return answer;
}

std::optional<QStringList> FakeRuntimeServices::askFields(const FieldsRequest& request) {
    forms.push_back(request);
    if (fieldAnswers.empty()) {
        ADD_FAILURE() << "unscripted form: " << request.title.toStdString();
        return std::nullopt;
    }
    // A queued nullopt scripts a cancelled form, while a queued empty list is a confirmed form
    // without texts. Both values are taken before pop_front destroys the entry.
    const bool cancelled = !fieldAnswers.front().has_value();
    QStringList texts = fieldAnswers.front().value_or(QStringList());
    fieldAnswers.pop_front();
    if (cancelled) return std::nullopt;
    return texts;
}

FindAnswer FakeRuntimeServices::findDialog(const FindRequest& request) {
    finds.push_back(request);
    if (findAnswers.empty()) {
        ADD_FAILURE() << "unscripted find dialog";
        return {};
    }
    FindAnswer answer = findAnswers.front();
    findAnswers.pop_front();
    return answer;
}

QStringList FakeRuntimeServices::messageTexts() const {
    QStringList texts;
    for (const ShownMessage& m : messages) texts << m.text;
    return texts;
}

}  // namespace avrpilot::test
