/*
 * Supplies the firmware paths, expected memory contents and avrdude runs that the end-to-end tests
 * share. An expected chip is built in steps: a firmware name gives a HEX path, avr-objcopy turns
 * that file into bytes, the bytes are filled up with 0xFF to the memory's size, and the result
 * replaces the factory contents. A HEX file without data counts as erased memory, while a failed
 * conversion is kept apart from it as std::nullopt.
 */
#include "e2e_support.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/support/system_tools.h"

namespace avrpilot::e2e {

QString Avrdude() { return test::SystemAvrdude(); }

std::unique_ptr<avrsim::SimulatedBoard> StartedBoard(avrsim::SimulatedBoard::Options options) {
    auto started = std::make_unique<avrsim::SimulatedBoard>(std::move(options));
    EXPECT_TRUE(started->start()) << "the simulator did not publish its port";
    return started;
}

void AvrdudeOnBoardTest::SetUp() { ASSERT_TRUE(test::IsExecutable(Avrdude())); }

QString Firmware(const QString& name, const QString& chip, const QString& extension) {
    return QStringLiteral(E2E_FIRMWARE_DIR "/%1_%2.%3").arg(name, chip, extension);
}

namespace {

// avr-objcopy refuses a file with no data at all, which is what avrdude writes for an erased
// memory.
bool HoldsDataRecords(const QString& path) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return true;  // let avr-objcopy report it
    for (const QByteArray& line : in.readAll().split('\n')) {
        // The record type follows the colon, two count digits and four address digits, so it sits
        // at offset 7: in ":10000000..." characters 7 and 8 are 00, a data record. An end record
        // has 01 there.
        if (line.startsWith(':') && line.mid(7, 2) == "00") return true;
    }
    return false;
}

}  // namespace

std::optional<std::vector<uint8_t>> HexData(const QString& path) {
    if (!HoldsDataRecords(path)) return std::vector<uint8_t>{};
    QTemporaryDir dir;
    const QString binary = dir.filePath(QStringLiteral("data.bin"));
    // --gap-fill 0xff keeps holes between records as erased memory.
    QProcess objcopy;
    objcopy.start(QStringLiteral(E2E_AVR_OBJCOPY),
                  {QStringLiteral("-I"), QStringLiteral("ihex"), QStringLiteral("-O"),
                   QStringLiteral("binary"), QStringLiteral("--gap-fill"), QStringLiteral("0xff"),
                   path, binary});
    // waitForFinished also gives false when the program could not be started, so a missing
    // avr-objcopy ends up as std::nullopt too.
    if (!objcopy.waitForFinished(10000) || objcopy.exitCode() != 0) return std::nullopt;
    QFile in(binary);
    // An image without data records gives no file at all: nothing but erased memory.
    if (!in.open(QIODevice::ReadOnly)) return std::vector<uint8_t>{};
    const QByteArray data = in.readAll();
    return std::vector<uint8_t>(data.begin(), data.end());
}

std::vector<uint8_t> Padded(std::vector<uint8_t> bytes, size_t size) {
    // Longer input is left as it is, so a comparison with a chip's memory still fails when there
    // are too many bytes.
    if (bytes.size() < size) bytes.resize(size, 0xFF);
    return bytes;
}

avrsim::ChipState ChipWithFirmware(const std::string& chip) {
    // The model is dereferenced unchecked, so chip must be a name that FindChipModel knows.
    avrsim::ChipState state = avrsim::ChipState::Factory(*avrsim::FindChipModel(chip));
    const QString name = QString::fromStdString(chip);
    const auto flash = HexData(Firmware(QStringLiteral("blink"), name, QStringLiteral("hex")));
    const auto eeprom = HexData(Firmware(QStringLiteral("blink"), name, QStringLiteral("eep")));
    // A failed conversion leaves the factory contents in place.
    if (flash) state.flash = Padded(*flash, state.flash.size());
    if (eeprom) state.eeprom = Padded(*eeprom, state.eeprom.size());
    return state;
}

AvrdudeRun RunAvrdude(const QStringList& arguments, int timeoutMs) {
    QProcess avrdude;
    avrdude.setProcessChannelMode(QProcess::MergedChannels);
    avrdude.start(Avrdude(), arguments);
    AvrdudeRun run;
    run.finished = avrdude.waitForFinished(timeoutMs);
    if (!run.finished) {
        avrdude.kill();
        // Waits once more so that the killed process is gone before its output is collected.
        avrdude.waitForFinished(5000);
    }
    run.exitCode = avrdude.exitCode();
    run.output = QString::fromLocal8Bit(avrdude.readAll());
    return run;
}

}  // namespace avrpilot::e2e
