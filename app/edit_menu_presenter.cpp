/*
 * Turns the menu's actions into searches and edits of a slot's ImageBuffer. A search goes from the
 * dialog's texts through TakeSearch into last_, which FindNext and Replace then read, so both need
 * last_ to be set before they are called. The position of a search is not kept here: it is read
 * from the buffer view each time, and opening the view on a match is what moves the next search
 * on. The edits check Editable before they touch the buffer, and a cancelled dialog or a text that
 * does not parse changes nothing.
 */
#include "app/edit_menu_presenter.h"

#include <QAction>

#include "app/buffer_window.h"
#include "session/buffer_form.h"
#include "session/search_pattern.h"
#include "session/slot_buffer.h"

namespace avrpilot {

namespace {

// One hex flag reads the pattern and the replacement alike, so the two cannot be given in
// different notations.
SearchPattern PatternOf(const QString& text, bool hex) {
    return hex ? HexPattern(text) : TextPattern(text);
}

}  // namespace

EditMenuPresenter::EditMenuPresenter(const Actions& actions, BufferWindow& view, Session& session,
                                     RuntimeServices& services)
    : view_(view), session_(session), services_(services) {
    // handler is captured by value because the lambda outlives this constructor; this as the
    // context object ends the connection together with the presenter.
    const auto onTrigger = [this](QAction* action, void (EditMenuPresenter::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    onTrigger(actions.find, &EditMenuPresenter::OnFind);
    onTrigger(actions.replace, &EditMenuPresenter::OnReplace);
    onTrigger(actions.findAgain, &EditMenuPresenter::OnFindAgain);
    onTrigger(actions.fill, &EditMenuPresenter::OnFill);
    onTrigger(actions.clear, &EditMenuPresenter::OnClear);
    onTrigger(actions.resize, &EditMenuPresenter::OnResize);
}

Memory EditMenuPresenter::TargetMemory() const {
    return view_.isVisible() ? view_.shownMemory() : session_.lastUsedMemory();
}

// With the current byte at 32 in the view, a find starts at 33 and a replacement at 32. A find
// moves on by one byte, not by the pattern's length, so a match that overlaps the last one is not
// skipped. A hidden view, a view on the other memory or one without a current byte (-1) gives 0.
qint64 EditMenuPresenter::SearchStart(Memory memory, bool afterCurrent) const {
    if (!view_.isVisible() || view_.shownMemory() != memory) return 0;
    const qint64 current = view_.currentAddress();
    if (current < 0) return 0;
    return afterCurrent ? current + 1 : current;
}

// Fills the dialog with the texts as they were typed, not with the bytes made from them, so the
// user gets back the same notation.
FindRequest EditMenuPresenter::LastRequest(bool replace) const {
    FindRequest request;
    request.replace = replace;
    if (last_) {
        request.pattern = last_->patternText;
        request.replacement = last_->replacementText;
        request.hex = last_->hex;
    }
    return request;
}

// The pattern is parsed first because ReplacementProblem needs the bytes of both. Without
// withReplacement the replacement text is still kept for the next dialog, but it is not checked
// and its bytes stay empty.
std::optional<EditMenuPresenter::Search> EditMenuPresenter::TakeSearch(const FindAnswer& answer,
                                                                       bool withReplacement) {
    const SearchPattern pattern = PatternOf(answer.pattern, answer.hex);
    if (!pattern.ok()) {
        services_.messageBox(pattern.error, kStyleErrorOk, tr("提示"));
        return std::nullopt;
    }
    Search search{answer.pattern, answer.replacement, answer.hex, pattern.bytes, {}};
    if (withReplacement) {
        const SearchPattern replacement = PatternOf(answer.replacement, answer.hex);
        // The prefix tells the user which of the two texts did not parse; the pair is compared
        // only when both did.
        QString problem = replacement.ok() ? ReplacementProblem(pattern.bytes, replacement.bytes)
                                           : tr("替换内容：") + replacement.error;
        if (!problem.isEmpty()) {
            services_.messageBox(problem, kStyleErrorOk, tr("提示"));
            return std::nullopt;
        }
        search.replacement = replacement.bytes;
    }
    return search;
}

void EditMenuPresenter::OnFind() {
    const FindAnswer answer = services_.findDialog(LastRequest(false));
    if (answer.action == FindAnswer::Action::Cancel) return;
    std::optional<Search> search = TakeSearch(answer, false);
    if (!search) return;
    // A find keeps what the last replacement was to be.
    if (last_) search->replacementText = last_->replacementText;
    // Stored only after the texts parsed, so a cancelled or refused dialog leaves the earlier
    // search for OnFindAgain.
    last_ = std::move(search);
    FindNext(TargetMemory());
}

// Also repeats the pattern of the last replacement, as a plain find. With no search yet it asks
// for one.
void EditMenuPresenter::OnFindAgain() {
    if (!last_) {
        OnFind();
        return;
    }
    FindNext(TargetMemory());
}

void EditMenuPresenter::FindNext(Memory memory) {
    const qint64 at =
        session_.buffer(memory).image().find(last_->pattern, SearchStart(memory, true));
    if (at < 0) {
        NotFound(memory);
        return;
    }
    // From now on the view is on this memory, so TargetMemory and SearchStart take the next search
    // from the match.
    view_.Open(memory, at, last_->pattern.size());
}

void EditMenuPresenter::OnReplace() {
    const FindAnswer answer = services_.findDialog(LastRequest(true));
    if (answer.action == FindAnswer::Action::Cancel) return;
    const bool replacing = answer.action != FindAnswer::Action::FindNext;
    std::optional<Search> search = TakeSearch(answer, replacing);
    if (!search) return;
    last_ = std::move(search);
    const Memory memory = TargetMemory();
    if (!replacing) {
        FindNext(memory);
        return;
    }
    // Checked only after the find branch: a buffer that may not be edited can still be searched
    // from the replace dialog.
    if (!Editable(memory)) return;
    Replace(memory, answer.action);
}

// Runs only after OnReplace has stored a search whose replacement was checked as well.
void EditMenuPresenter::Replace(Memory memory, FindAnswer::Action action) {
    ImageBuffer& buffer = session_.buffer(memory);
    if (action == FindAnswer::Action::ReplaceAll) {
        // Takes no start address, unlike replaceNext below, so the view's current byte plays no
        // part here.
        const qint64 count = buffer.replaceAll(last_->pattern, last_->replacement);
        if (count == 0) {
            NotFound(memory);
            return;
        }
        services_.messageBox(
            tr("在%1缓冲区中替换了 %2 处").arg(MemoryName(memory)).arg(count),
            kStyleInformationOk, tr("替换"));
        return;
    }
    const qint64 at =
        buffer.replaceNext(last_->pattern, last_->replacement, SearchStart(memory, false));
    if (at < 0) {
        NotFound(memory);
        return;
    }
    view_.Open(memory, at, last_->pattern.size());
}

void EditMenuPresenter::NotFound(Memory memory) {
    services_.messageBox(tr("在%1缓冲区中找不到“%2”")
                             .arg(MemoryName(memory), last_->patternText.trimmed()),
                         kStyleInformationOk, tr("查找"));
}

bool EditMenuPresenter::Editable(Memory memory) {
    const QString problem = BufferEditProblem(session_, memory);
    if (problem.isEmpty()) return true;
    services_.messageBox(problem, kStyleErrorOk, tr("提示"));
    return false;
}

void EditMenuPresenter::OnFill() {
    const Memory memory = TargetMemory();
    // Asked before the dialog, so the user does not fill in fields for an edit that would be
    // refused.
    if (!Editable(memory)) return;
    const qint64 size = session_.buffer(memory).image().memorySize();
    FieldsRequest request;
    request.title = tr("填充缓冲区");
    request.label =
        tr("%1缓冲区，共 %2 字节。地址和值为十进制，也可写 0x 开头的十六进制。")
            .arg(MemoryName(memory))
            .arg(size);
    request.fieldLabels = {tr("起始地址"), tr("结束地址"),
                           tr("填充值")};
    // The range includes its last address: a memory of 512 bytes is offered as 0 to 511.
    request.initial = {QStringLiteral("0"), QString::number(size - 1), QStringLiteral("255")};
    const std::optional<QStringList> texts = services_.askFields(request);
    // The at(0) to at(2) calls below rely on there being exactly three texts.
    if (!texts || texts->size() != 3) return;
    const FieldValue<ByteRange> range =
        ParseRangeTexts(texts->at(0), texts->at(1), size, tr("填充范围"));
    const FieldValue<quint8> value = ParseByteValueText(texts->at(2), tr("填充值"));
    // The range's error goes first, so two wrong entries still give one message.
    if (const QString error = !range.ok() ? range.error : value.error; !error.isEmpty()) {
        services_.messageBox(error, kStyleErrorOk, tr("提示"));
        return;
    }
    session_.buffer(memory).fill(range.value, value.value);
}

void EditMenuPresenter::OnClear() {
    const Memory memory = TargetMemory();
    if (!Editable(memory)) return;
    const QString question =
        tr("清除%1缓冲区：所有字节都将不再属于映像（读出为 0xFF）。\r\n继续吗？")
            .arg(MemoryName(memory));
    // Any answer other than OK leaves the buffer as it is.
    if (services_.messageBox(question, kStyleWarningOkCancel, tr("清除缓冲区")) !=
        kAnswerOk)
        return;
    session_.buffer(memory).clear();
}

void EditMenuPresenter::OnResize() {
    const Memory memory = TargetMemory();
    if (!Editable(memory)) return;
    ImageBuffer& buffer = session_.buffer(memory);
    const qint64 used = buffer.image().usedSize();
    const qint64 size = buffer.image().memorySize();
    FieldsRequest request;
    request.title = tr("扩展或缩小文件缓冲区");
    request.label = tr("%1缓冲区已用 %2 字节，共 %3 字节。\r\n"
                        "扩展时新增的字节为 0xFF；缩小时新大小之后的字节不再属于映像。")
                        .arg(MemoryName(memory))
                        .arg(used)
                        .arg(size);
    request.fieldLabels = {tr("已用大小（字节）")};
    // The field starts at the present used size: 100 used bytes of 512 show as 100.
    request.initial = {QString::number(used)};
    const std::optional<QStringList> texts = services_.askFields(request);
    if (!texts || texts->size() != 1) return;
    // The memory's size goes to the parser along with the text, and only a value it accepts
    // reaches resizeUsed.
    const FieldValue<qint64> newUsed = ParseUsedSizeText(texts->at(0), size);
    if (!newUsed.ok()) {
        services_.messageBox(newUsed.error, kStyleErrorOk, tr("提示"));
        return;
    }
    buffer.resizeUsed(newUsed.value);
}

}  // namespace avrpilot
