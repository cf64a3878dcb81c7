#pragma once

#include "shell/app_context.h"

namespace avrpilot {

// What is about to replace a buffer's image.
enum class BufferReplacement { Load, ChipRead };

// Asks before a file or a chip read replaces a buffer that holds edits not saved to any file:
// true when there are none, or the user answered OK.
bool MayReplaceUnsavedEdits(AppContext& context, Memory memory, BufferReplacement replacement);

// Asks before the program ends with edits not saved to any file in either buffer: true when
// there are none, or the user answered OK.
bool MayEndWithUnsavedEdits(AppContext& context);

}  // namespace avrpilot
