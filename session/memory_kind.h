#pragma once

namespace avrpilot {

// The chip's two memories the image slots hold.
enum class Memory { Flash, Eeprom };

}  // namespace avrpilot
