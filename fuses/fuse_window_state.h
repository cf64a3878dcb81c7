#pragma once

#include <QDateTime>
#include <QString>

#include "fuses/fuse_byte_values.h"
#include "session/session.h"

namespace avrpilot {

// What the fuse window knows of its bytes beside its boxes: where the bytes it shows came from,
// what the chip holds as far as it was read or written, and the saved and factory bytes. The
// boxes hold the shown bytes; this holds no widget.
class FuseWindowState {
public:
    // The boxes now show bytes restored, set to the factory values or read: shown as they are
    // after it, from origin, at the time of a read.
    void Loaded(FuseOrigin origin, const FuseByteValues& shown, const QDateTime& at = {});
    // A read that succeeded: the bytes avrdude gave, and the shown bytes after taking them.
    void Read(const FuseByteValues& read, const FuseByteValues& shown, const QDateTime& at);
    // A write that succeeded: avrdude verified the bytes it wrote. The shown bytes count as
    // written when the chip is now known to hold each of them, the lock byte apart, which a
    // write leaves alone while it is not known to differ.
    void Written(const FuseByteValues& written, const FuseByteValues& shown, const QDateTime& at);
    // A chip erase clears the lock bits: what the chip's lock byte reads is no longer known.
    void Erased() { chipRead_.Set(FuseByte::Lock, std::nullopt); }

    // Where shown comes from: the last load, read or write while it still shows the same bytes,
    // else edited and not written.
    FuseOrigin OriginOf(const FuseByteValues& shown) const;
    // shown with its origin, as the session publishes it.
    FuseBytes SessionBytes(const QString& chipModel, const FuseByteValues& shown) const;

    const FuseByteValues& chipRead() const { return chipRead_; }
    const QDateTime& readAt() const { return readAt_; }

    FuseByteValues saved;    // as program.ini holds them for the chip
    FuseByteValues factory;  // the catalogue's factory bytes, where they are bytes

private:
    FuseByteValues base_;
    FuseOrigin baseOrigin_ = FuseOrigin::None;
    QDateTime baseAt_;
    FuseByteValues chipRead_;
    QDateTime readAt_;
};

}  // namespace avrpilot
