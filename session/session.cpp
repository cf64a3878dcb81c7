/*
 * Holds the user's choices and the two memory buffers, and signals when a choice changes. Setters
 * compare with the stored value first and stay silent when nothing differs; the Edit methods
 * change a copy and pass it to the matching setter. Two flows run inside: a new chip resizes the
 * buffers, and an edit in a buffer refreshes the statistics of its image slot.
 */
#include "session/session.h"

namespace avrpilot {

namespace {

// The index into images_; buffer() and memorySize() split the memories the same way, with whatever
// is not Flash taken as EEPROM.
size_t SlotOf(Memory memory) { return memory == Memory::Flash ? 0 : 1; }

// Replaces value and tells when it changed.
template <typename T, typename Signal>
void Change(T& value, const T& wanted, Session* session, Signal signal) {
    // Stopping on an equal value also ends loops in which a listener sets back the value it was
    // just told of.
    if (value == wanted) return;
    value = wanted;
    emit(session->*signal)();
}

}  // namespace

Session::Session(QString runFolder, QString dataFolder, QObject* parent)
    : QObject(parent), runFolder_(std::move(runFolder)), dataFolder_(std::move(dataFolder)) {
    // Each buffer's signals are tied to its own memory, captured by value because the loop
    // variable is gone when the signals arrive.
    for (Memory memory : {Memory::Flash, Memory::Eeprom}) {
        ImageBuffer* slotBuffer = &buffer(memory);
        connect(slotBuffer, &ImageBuffer::bytesChanged, this,
                [this, memory] { FollowEdit(memory); });
        connect(slotBuffer, &ImageBuffer::imageReset, this, [this, memory] {
            // A mismatch address belongs to the image that was compared, so a new image drops it;
            // one found in the other memory stays.
            if (verifyMismatch_ && verifyMismatch_->memory == memory) verifyMismatch_.reset();
        });
    }
}

void Session::SetChip(const ChipChoice& chip) {
    if (chip_ == chip) return;
    chip_ = chip;
    // Done after chip_ is stored, since memorySize() reads it, and before the signal, so that
    // listeners find the buffers already adjusted.
    FollowChipSize();
    emit chipChanged();
}

void Session::FollowChipSize() {
    for (Memory memory : {Memory::Flash, Memory::Eeprom}) {
        ImageBuffer& slotBuffer = buffer(memory);
        // Resizing starts every view over, so an unchanged size is left alone; a size that
        // would drop set bytes is refused by the buffer and the image stays as it is.
        if (slotBuffer.image().memorySize() != memorySize(memory))
            slotBuffer.setMemorySize(memorySize(memory));
    }
}

void Session::FollowEdit(Memory memory) {
    // With a problem set, the buffer does not hold the slot's image, so its size and checksum must
    // not overwrite the slot's statistics.
    if (!image(memory).bufferProblem.isEmpty()) return;
    const MemoryImage& edited = buffer(memory).image();
    // Goes through EditImage so that imageChanged is sent only when a statistic really differs.
    EditImage(memory, [&](ImageSlotState& slot) {
        slot.stats.used = qint32(edited.usedSize());
        slot.stats.checksum = edited.checksum();
    });
}

ImageBuffer& Session::buffer(Memory memory) {
    return memory == Memory::Flash ? flashBuffer_ : eepromBuffer_;
}

const ImageBuffer& Session::buffer(Memory memory) const {
    return memory == Memory::Flash ? flashBuffer_ : eepromBuffer_;
}

void Session::EditChip(const std::function<void(ChipChoice&)>& edit) {
    // The edit works on a copy: changed in place, chip_ would equal the new value in SetChip, and
    // neither the resizing nor the signal would follow.
    ChipChoice chip = chip_;
    edit(chip);
    SetChip(chip);
}

void Session::SetProgrammer(const ProgrammerChoice& programmer) {
    Change(programmer_, programmer, this, &Session::programmerChanged);
}

void Session::EditProgrammer(const std::function<void(ProgrammerChoice&)>& edit) {
    ProgrammerChoice programmer = programmer_;
    edit(programmer);
    SetProgrammer(programmer);
}

const ImageSlotState& Session::image(Memory memory) const { return images_[SlotOf(memory)]; }

void Session::SetImage(Memory memory, const ImageSlotState& image) {
    ImageSlotState& slot = images_[SlotOf(memory)];
    // The comparison is ImageSlotState's own operator, so a field added there must be added to it
    // too, or a change in that field alone is dropped here.
    if (slot == image) return;
    slot = image;
    emit imageChanged(memory);
}

void Session::EditImage(Memory memory, const std::function<void(ImageSlotState&)>& edit) {
    ImageSlotState image = images_[SlotOf(memory)];
    edit(image);
    SetImage(memory, image);
}

qint32 Session::memorySize(Memory memory) const {
    return memory == Memory::Flash ? chip_.flashSize : chip_.eepromSize;
}

void Session::SetOptions(const OptionBoxes& options) {
    Change(options_, options, this, &Session::optionsChanged);
}

void Session::EditOptions(const std::function<void(OptionBoxes&)>& edit) {
    OptionBoxes options = options_;
    edit(options);
    SetOptions(options);
}

void Session::SetFuses(const FuseBytes& fuses) {
    Change(fuses_, fuses, this, &Session::fusesChanged);
}

void Session::SetSerialNumber(const SerialNumberSettings& settings) {
    Change(serialNumber_, settings, this, &Session::serialNumberChanged);
}

void Session::SetCalibration(const CalibrationSettings& settings) {
    Change(calibration_, settings, this, &Session::calibrationChanged);
}

}  // namespace avrpilot
