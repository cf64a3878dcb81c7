/*
 * Keeps two records apart: the base, which is what the window showed at the last load, read or
 * accepted write, and the chip's bytes as far as they are known. Edits are not reported here.
 * OriginOf finds them by comparing the shown bytes with the base, so typing the old value back
 * brings the old origin back too.
 */
#include "fuses/fuse_window_state.h"

namespace avrpilot {

void FuseWindowState::Loaded(FuseOrigin origin, const FuseByteValues& shown, const QDateTime& at) {
    base_ = shown;
    baseOrigin_ = origin;
    baseAt_ = at;
}

void FuseWindowState::Read(const FuseByteValues& read, const FuseByteValues& shown,
                           const QDateTime& at) {
    // Merges instead of replacing: a byte this read did not give keeps what was known of it
    // before.
    for (FuseByte byte : kApplyOrder)
        if (read[byte]) chipRead_.Set(byte, read[byte]);
    readAt_ = at;
    Loaded(FuseOrigin::ReadFromChip, shown, at);
}

void FuseWindowState::Written(const FuseByteValues& written, const FuseByteValues& shown,
                              const QDateTime& at) {
    for (FuseByte byte : kApplyOrder)
        if (written[byte]) chipRead_.Set(byte, written[byte]);
    readAt_ = at;
    for (FuseByte byte : kApplyOrder) {
        // With a shown byte 0x62 and chipRead_ unknown for it, the loop returns and the base
        // stays. An unknown lock byte is let through; a known, different one is not.
        if (!shown[byte] || chipRead_[byte] == shown[byte]) continue;
        if (byte == FuseByte::Lock && !chipRead_[byte]) continue;
        return;  // the chip holds another byte, or one nobody knows: the origin stays
    }
    Loaded(FuseOrigin::WrittenToChip, shown, at);
}

FuseOrigin FuseWindowState::OriginOf(const FuseByteValues& shown) const {
    if (baseOrigin_ == FuseOrigin::None) return FuseOrigin::None;
    return shown.values == base_.values ? baseOrigin_ : FuseOrigin::Edited;
}

FuseBytes FuseWindowState::SessionBytes(const QString& chipModel,
                                        const FuseByteValues& shown) const {
    FuseBytes bytes;
    bytes.chipModel = chipModel;
    bytes.values = shown.values;
    bytes.origin = OriginOf(shown);
    if (bytes.origin == FuseOrigin::ReadFromChip || bytes.origin == FuseOrigin::WrittenToChip)
        bytes.readAt = baseAt_;
    return bytes;
}

}  // namespace avrpilot
