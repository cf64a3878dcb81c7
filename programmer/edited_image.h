#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "run/run_outcome.h"
#include "shell/app_context.h"

namespace avrpilot {

class ReadFolder;

// A slot's edited buffer written as Intel HEX into a folder of its own, for avrdude to program
// or verify: the working copy and the user's file stay as they are. The folder goes when the
// last copy of folder goes, so a completion that holds it keeps the file until avrdude ends.
struct EditedImageFile {
    std::shared_ptr<ReadFolder> folder;
    QString path;
};

// Nothing, after its message, when the image does not fit the chip selected now or the file
// cannot be written.
std::optional<EditedImageFile> WriteEditedImage(AppContext& context, Memory memory);

// Remembers where the verify of a finished run (a write verifies too) first found the chip
// differing, so that the buffer view can open there; forgets it after a run that names none.
// A blank check that failed names no address of any image.
void NoteVerifyOutcome(Session& session, const RunOutcome& outcome);

}  // namespace avrpilot
