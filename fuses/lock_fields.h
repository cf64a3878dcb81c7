#pragma once

#include "fuses/fuse_fields.h"

namespace avrpilot {

// A fuse table that names the lock bits but has no lock setting rows (the original catalogue's
// ATmega8 table) gets the lock fields every AVR lays out alike, for the pairs of bits it names:
// the field editor then offers the lock modes, and a write's confirmation says what each one
// protects. A table with lock setting rows of its own is left as it is.
void AddStandardLockFields(FuseFieldTable& table);

}  // namespace avrpilot
