#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

#include "session/session.h"
#include "shell/runtime_services.h"

class QAction;

namespace avrpilot {

class BufferWindow;

// The 修改 menu over the slots' buffers. 查找, 替换 and 重复上次查找 show what they found in the
// buffer view; 填充缓冲区, 清除缓冲区 and 扩展或缩小文件缓冲区 change a buffer. Each works on the
// memory the buffer view shows while it is open, else on the slot used last.
class EditMenuPresenter : public QObject {
    Q_OBJECT
public:
    struct Actions {
        QAction* find = nullptr;
        QAction* replace = nullptr;
        QAction* findAgain = nullptr;
        QAction* fill = nullptr;
        QAction* clear = nullptr;
        QAction* resize = nullptr;
    };

    EditMenuPresenter(const Actions& actions, BufferWindow& view, Session& session,
                      RuntimeServices& services);

    void OnFind();
    void OnReplace();
    void OnFindAgain();
    void OnFill();
    void OnClear();
    void OnResize();

private:
    // What the user asked for last, as typed, and its bytes.
    struct Search {
        QString patternText;
        QString replacementText;
        bool hex = true;
        QByteArray pattern;
        QByteArray replacement;
    };

    Memory TargetMemory() const;
    // Where a search begins: after the view's current byte (or at it, for a replacement, so
    // that a match just found is the one replaced), or at 0.
    qint64 SearchStart(Memory memory, bool afterCurrent) const;
    FindRequest LastRequest(bool replace) const;
    // The dialog's texts as bytes; nothing, after a message, when they give none.
    std::optional<Search> TakeSearch(const FindAnswer& answer, bool withReplacement);
    void FindNext(Memory memory);
    void Replace(Memory memory, FindAnswer::Action action);
    // True when the memory's buffer may be edited; otherwise false, after a message box that
    // says why.
    bool Editable(Memory memory);
    void NotFound(Memory memory);

    BufferWindow& view_;
    Session& session_;
    RuntimeServices& services_;
    std::optional<Search> last_;
};

}  // namespace avrpilot
