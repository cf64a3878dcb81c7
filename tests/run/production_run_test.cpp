// One auto program's patch: the calibration byte avrdude read and the serial number put into a
// copy of the image, written from a private folder, before the runs of the sequence.
#include "run/production_run.h"

#include <gtest/gtest.h>

#include <QFile>

#include "session/hex_reader.h"

namespace avrpilot {
namespace {

// Fills from address 0 on; addresses past the list stay as the constructor left them, which a
// later check expects to be 0xFF.
MemoryImage ImageOf(qint64 size, std::initializer_list<quint8> bytes) {
    MemoryImage image(size);
    qint64 address = 0;
    for (quint8 byte : bytes) image.setByte(address++, byte);
    return image;
}

// What avrdude writes for the calibration memory in format h.
void AvrdudeReads(const ProductionPatch& patch, const QByteArray& text) {
    // A failed ASSERT leaves this helper only; the calling test goes on.
    const CommandPart read = patch.CalibrationReadPart();
    ASSERT_EQ(read.arguments.size(), 2);
    // Cuts "calibration:r:" from the front and the format from the end, which leaves the path. The
    // file is closed when the helper returns, before Apply reads it.
    QString path = read.arguments[1].mid(QStringLiteral("calibration:r:").size());
    path.chop(2);  // ":h"
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(ProductionPatch, PutsTheNumberAndTheChosenCalibrationByteIntoACopyOfTheImage) {
    ProductionPatchPlan plan;
    // The number 0x1234 takes two bytes from address 4, high byte first: 0x12 at 4 and 0x34 at 5.
    plan.serialNumber = SerialNumberSettings{Memory::Eeprom, 4, 2, true, 1, 1, 0x1234};
    // The 2 is an index from zero: of a8, a6, a4, a2 it picks 0xA4, which goes to address 8.
    plan.calibration = CalibrationSettings{Memory::Eeprom, 8, 2};
    plan.eeprom = ImageOf(16, {0xAA, 0xBB});
    auto patch = std::make_shared<ProductionPatch>(plan);
    ASSERT_TRUE(patch->Problem().isEmpty());
    // The plan holds no FLASH image, so there is no patched copy to point to.
    EXPECT_TRUE(patch->ImagePath(Memory::Flash).isEmpty()) << "the FLASH is written as it is";
    AvrdudeReads(*patch, "0xa8,0xa6,0xa4,0xa2\n");

    ASSERT_EQ(patch->Apply(), QString());

    EXPECT_EQ(patch->calibrationByte(), quint8(0xA4));
    QFile written(patch->ImagePath(Memory::Eeprom));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Read back through the HEX reader, so the check covers what is on disk and not just the image
    // in memory.
    const HexReadResult read = ReadIntelHex(written.readAll(), 16);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.image.byteAt(0), 0xAA);
    EXPECT_EQ(read.image.byteAt(4), 0x12);
    EXPECT_EQ(read.image.byteAt(5), 0x34);
    EXPECT_EQ(read.image.byteAt(8), 0xA4);
    // The hash is that of the written file, so it identifies what avrdude is given.
    EXPECT_EQ(patch->Sha256(Memory::Eeprom), FileSha256(patch->ImagePath(Memory::Eeprom)));
    // Address 4 got 0x12 in the copy; the plan's own image must still be blank there.
    EXPECT_EQ(patch->plan().eeprom->byteAt(4), 0xFF) << "the image it was given stays as it was";
}

TEST(ProductionPatch, RefusesToWriteWhenTheChipHasNoSuchCalibrationByte) {
    // An empty `read` skips the helper below, so no calibration file exists, as when avrdude
    // writes none.
    const struct {
        const char* label;
        QByteArray read;  // nothing: avrdude wrote no file
        const char* says;
    } cases[] = {
        {"one byte, the third wanted", "0x9c\n", "只有 1 个校准字节"},
        {"no file", {}, "没有读出"},
        {"damaged text", "garbage\n", "没有读出"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ProductionPatchPlan plan;
        plan.calibration = CalibrationSettings{Memory::Flash, 0, 2};
        plan.flash = ImageOf(64, {0x01});
        auto patch = std::make_shared<ProductionPatch>(plan);
        if (!c.read.isEmpty()) AvrdudeReads(*patch, c.read);
        EXPECT_TRUE(patch->Apply().contains(QString::fromUtf8(c.says)));
        // After a refusal there must be no image at that path for a later run to write.
        EXPECT_FALSE(QFile::exists(patch->ImagePath(Memory::Flash)));
    }
}

TEST(ProductionPatch, TheReadAndThePatchComeBeforeTheRunsOfTheSequence) {
    ProductionPatchPlan plan;
    plan.calibration = CalibrationSettings{Memory::Eeprom, 0, 0};
    plan.eeprom = ImageOf(16, {});
    auto patch = std::make_shared<ProductionPatch>(plan);
    RunSequence sequence(CommandPart{{QStringLiteral("-e")}, QStringLiteral(" -e")});
    sequence.Then([] { return QString(); });

    const RunSequence with = WithProductionPatch(patch, sequence);

    // The calibration read and the patch come first, then the two steps given. The patch cannot go
    // earlier, as it needs the byte that was read.
    ASSERT_EQ(with.steps().size(), 4u);
    EXPECT_EQ(with.steps()[0].part->arguments, patch->CalibrationReadPart().arguments);
    EXPECT_TRUE(with.steps()[1].work);
    EXPECT_EQ(with.steps()[2].part->arguments, QStringList{QStringLiteral("-e")});
    EXPECT_TRUE(with.steps()[3].work);

    plan.calibration.reset();
    plan.serialNumber = SerialNumberSettings{};
    // The two steps given plus the patch make three. The same sequence is used again, so this also
    // shows that the first call added nothing to it.
    EXPECT_EQ(WithProductionPatch(std::make_shared<ProductionPatch>(plan), sequence).steps().size(),
              3u)
        << "a serial number alone needs no read";
}

}  // namespace
}  // namespace avrpilot
