#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "shell/machine.h"

namespace avrpilot {

// Message box styles, numbered as the Windows MessageBox flags the program was designed with.
enum MessageStyle : int {
    kStyleErrorOk = 16,             // error icon, OK
    kStyleInformationOk = 64,       // information icon, OK
    kStyleWarningYesNo = 52,        // warning icon, Yes and No
    kStyleWarningYesNoCancel = 51,  // warning icon, Yes, No and Cancel, Yes the default
    kStyleWarningOkCancel = 305,    // warning icon, OK and Cancel, Cancel the default
};

// Pressed buttons, counted from 0 as the message box reports them.
enum MessageAnswer : int {
    kAnswerOk = 0,
    kAnswerCancel = 1,
    // Yes/No boxes and the Yes/No/Cancel box.
    kAnswerYes = 0,
    kAnswerNo = 1,
    kAnswerCancelOfThree = 2,
};

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QString initialFolder;
    QStringList filters;  // "hex文件(*.hex)" entries, in the order shown
    QString defaultSuffix;
    bool confirmOverwrite = true;  // save dialogs only
};

// A small form of text fields, answered together.
struct FieldsRequest {
    QString title;
    QString label;  // shown above the fields; CR LF line breaks
    QStringList fieldLabels;
    QStringList initial;  // the fields' first texts, in order; missing ones start empty
};

// The find and replace dialog of the buffer.
struct FindRequest {
    bool replace = false;  // with a replacement field and the replace buttons
    QString pattern;       // the texts it opens with
    QString replacement;
    bool hex = true;  // the texts are bytes in hexadecimal, else text
};

struct FindAnswer {
    enum class Action { Cancel, FindNext, ReplaceNext, ReplaceAll };
    Action action = Action::Cancel;
    QString pattern;
    QString replacement;
    bool hex = true;
};

// The one seam for everything modal or process-wide: message boxes, file dialogs, the visual
// style, what the machine has (its ports, USB devices and avrdude) and ending the program. Windows get it through their constructor; tests hand in a
// scripted fake.
class RuntimeServices {
public:
    virtual ~RuntimeServices() = default;

    // Shows text (CR LF line breaks) with the given style and title; returns the pressed
    // button counted from 0.
    virtual int messageBox(const QString& text, int style, const QString& title) = 0;

    // Asks a second time before a step that cannot be undone by the same means: text (CR LF line
    // breaks) with a box captioned tickText, OK and Cancel; OK can be pressed only once the box
    // is ticked. Returns true when the user ticked the box and pressed OK.
    virtual bool confirmByTicking(const QString& text, const QString& tickText,
                                  const QString& title) = 0;

    // Returns the confirmed file path, or an empty string when the user cancelled.
    virtual QString fileDialog(const FileDialogRequest& request) = 0;

    // Offers the items to choose one from, the item at current chosen at first; returns the
    // index of the chosen item, or -1 when the user cancelled.
    virtual int chooseItem(const QString& title, const QString& label, const QStringList& items,
                           int current) = 0;

    // Shows the form; the texts of its fields in order, or nothing when the user cancelled.
    virtual std::optional<QStringList> askFields(const FieldsRequest& request) = 0;

    // Shows the find (or find and replace) dialog and returns the button the user pressed
    // with the texts as they stood.
    virtual FindAnswer findDialog(const FindRequest& request) = 0;
    // Starts another copy of this program, detached, with the arguments; false when it could
    // not be started.
    virtual bool startProgramCopy(const QStringList& arguments) = 0;

    // Opens a file in the program the desktop has for its kind (the production record in a
    // spreadsheet); false when none could be started. Services without a desktop have none.
    virtual bool openWithDesktop(const QString& /*path*/) { return false; }

    // 0 is the platform's default style; other numbers pick from the styles Qt offers.
    virtual void setVisualStyle(int number) = 0;

    // The user's own folder for the program's files, used when the run folder cannot be
    // written; it need not exist yet (DecideFileLocations makes it).
    virtual QString userDataFolder() const = 0;

    // The serial ports, USB devices and avrdude listings of the machine the program runs on.
    virtual Machine& machine() = 0;

    // Ends the program. Callers stop the step they are in; programEnded() stays true so that
    // nothing after the end starts new work.
    virtual void endProgram() = 0;
    virtual bool programEnded() const = 0;
};

}  // namespace avrpilot
