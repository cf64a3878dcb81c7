// The confirmation before a fuse write, on the bundled tables of three chips.
#include "fuses/fuse_write_plan.h"

#include <gtest/gtest.h>

#include "tests/fuses/bundled_fuse_tables.h"

namespace avrpilot {
namespace {

using test::BundledChip;
using test::BundledChipNamed;

// The seconds value of 5 has a single digit, so the header text, which expects "05", also pins the
// zero padding of the printed read time.
const QDateTime kReadAt(QDate(2026, 12, 20), QTime(9, 30, 5));
// The bundled usbasp and its speed list, fast to slow.
const ProgrammerSpeeds kUsbasp{
    "usbasp",
    "-B",
    {"1500kHz", "375kHz", "93.75kHz", "32kHz", "16kHz", "8kHz", "4kHz", "2kHz", "1kHz", "500Hz"}};

// The write of one changed byte after the chip was read with its factory bytes.
FuseWriteRequest AfterRead(const BundledChip& chip, FuseByte byte, quint8 value) {
    FuseWriteRequest request;
    // The request holds a pointer to the chip's table, not a copy, so the chip must outlive the
    // request that this returns.
    request.table = &chip.fields;
    for (FuseByte b : kApplyOrder) {
        // A byte the table does not name, or one with no factory value, stays unset both in what
        // was read and in what is shown, so it does not count as a difference.
        if (!chip.fields.Names(b) || !chip.factory[b]) continue;
        request.chipRead.Set(b, chip.factory[b]);
        request.shown.Set(b, chip.factory[b]);
    }
    // This has to follow the loop, which would otherwise put the factory value back over the
    // changed byte. Passing the factory value itself gives a request in which nothing has changed.
    request.shown.Set(byte, value);
    request.readAt = kReadAt;
    request.factory = chip.factory;
    // The high voltage mode is looked up from the part code, and it decides whether the expected
    // texts name the parallel (HVPP) or the serial (HVSP) programmer.
    request.means = {HighVoltageModeOfPart(chip.code), kUsbasp};
    return request;
}

// The lines every confirmation of these cases starts or ends with, and those they share.
QString ReadHeader(const char* bytes) {
    // %1 takes the kind of byte being written, fuse bytes or lock byte, so cases of both kinds
    // share one header.
    return QStringLiteral("将写入以下%1，原值为 2026-12-20 09:30:05 从芯片读出的值：")
        .arg(QString::fromUtf8(bytes));
}
const QString kQuestion = QStringLiteral("确定要写入吗？");
// The second confirmation starts with this line, then gives two lines per setting, its new meaning
// and what undoes it, and closes with kLockOutEnd. The old meaning appears in the first
// confirmation only.
const QString kLockOutHeader = QStringLiteral("以下设置写入后，ISP 编程器将连不上芯片：");
const QString kLockOutEnd = QStringLiteral("请确认已备好改回所需的条件。");
const QString kCrystalNeed =
    QStringLiteral("在 XTAL1、XTAL2 上接好晶振（或在 XTAL1 上输入时钟信号）");
// The text ends in "或" (or) because the name of the chip's high voltage programmer is appended to
// it: turning debugWIRE off through a debugger is one way back, high voltage programming the
// other.
const QString kDebugWireNeed =
    QStringLiteral("支持 debugWIRE 的调试器（如 Atmel-ICE、AVR Dragon）先关闭 debugWIRE，或");
// Expected in the first confirmation of the SPIEN cases only, below the line on how to undo the
// change; the second confirmation does not repeat it.
const QString kSpienNote = QStringLiteral(
    "    用 ISP 写入时芯片不接受 SPIEN=1，avrdude 会报告校验错误；用高压编程器写入才会生效");

// Joins with CRLF and puts none after the last line. An empty list gives an empty string, which
// lets a case without a lock-out compare its empty list directly with the plan's lockOutText.
QString Lines(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }

// One changed byte and everything the plan must say about it. The operation part includes its
// leading and trailing space, and both texts are compared whole, so a change of wording or spacing
// in the tables or in the plan shows up here.
struct ConfirmationCase {
    const char* label;
    FuseByte byte;
    quint8 value;
    const char* operationPart;
    QStringList text;
    QStringList lockOut;  // empty: no second confirmation
};

// Plans each case from a fresh request based on the chip's factory bytes, so cases do not affect
// one another. The checks are EXPECTs, so one failing case does not hide the rest, and the trace
// names the model and the case.
void ExpectConfirmations(const char* model, const std::vector<ConfirmationCase>& cases) {
    const BundledChip& chip = BundledChipNamed(QString::fromUtf8(model));
    for (const ConfirmationCase& c : cases) {
        SCOPED_TRACE(std::string(model) + ": " + c.label);
        const FuseWritePlan plan = PlanFuseWrite(AfterRead(chip, c.byte, c.value));
        EXPECT_EQ(plan.OperationPart().text, QString::fromUtf8(c.operationPart));
        EXPECT_EQ(plan.text, Lines(c.text)) << plan.text.toStdString();
        EXPECT_EQ(plan.lockOutText, Lines(c.lockOut)) << plan.lockOutText.toStdString();
        // The flag is checked apart from the text so that the two cannot drift: a second
        // confirmation is needed exactly when there is a lock-out text to show.
        EXPECT_EQ(plan.NeedsSecondConfirmation(), !c.lockOut.isEmpty());
    }
}

// A full lock reads the same on every chip.
const QStringList kFullLock{
    ReadHeader("保密位"),
    "保密位 0xFF → 0xFC",
    "  存储器加密：不加锁，编程器可以读写 FLASH、EEPROM 和熔丝位 → FLASH 和 EEPROM "
    "将不能再读出或写入，熔丝位也不能再更改",
    "    要改回，需要：整片擦除芯片（FLASH 会被清空）",
    kQuestion,
};

// clang-format off
TEST(FuseWriteConfirmation, OnTheAtmega328pSaysWhatChangesAndWhatUndoesIt) {
    // A programmed fuse bit reads 0. From the factory high byte 0xD9, 0x59 clears bit 7
    // (RSTDISBL), 0x99 clears bit 6 (DWEN) and 0xF9 sets bit 5, which turns SPIEN off. Each low
    // byte case changes the clock field alone, hence one setting line. The slow clock and the full
    // lock expect no second confirmation, because a slower ISP clock or a chip erase undoes them
    // without other hardware.
    ExpectConfirmations("ATmega328P", {
        {"crystal", FuseByte::Low, 0xFF, " -U lfuse:w:0xFF:m ",
         {ReadHeader("熔丝位"),
          "低熔丝位 0x62 → 0xFF",
          "  时钟源：内部 RC 振荡器 8 MHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz → 外部晶振/陶瓷谐振器 8.0–16.0 MHz；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 8–16 MHz",
          "    ISP 将连不上芯片。要改回，需要：" + kCrystalNeed,
          kQuestion},
         {kLockOutHeader,
          "· 时钟源：外部晶振/陶瓷谐振器 8.0–16.0 MHz；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 8–16 MHz",
          "  要改回，需要：" + kCrystalNeed,
          kLockOutEnd}},
        {"slow clock", FuseByte::Low, 0xE3, " -U lfuse:w:0xE3:m ",
         {ReadHeader("熔丝位"),
          "低熔丝位 0x62 → 0xE3",
          "  时钟源：内部 RC 振荡器 8 MHz；启动时间 6 CK + 65 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz → 内部 128 kHz 振荡器；启动时间 6 CK + 64 ms（适合电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 128 kHz",
          "    要改回，需要：更慢的 ISP 时钟——所选编程器 usbasp 的“速度”请选「16kHz」或更慢，否则芯片不应答。",
          kQuestion},
         {}},
        {"RSTDISBL", FuseByte::High, 0x59, " -U hfuse:w:0x59:m ",
         {ReadHeader("熔丝位"),
          "高熔丝位 0xD9 → 0x59",
          "  复位引脚（RSTDISBL）：复位引脚保持复位功能（ISP 需要它） → 复位引脚改作普通 I/O 口（ISP 随之不能再用）",
          "    ISP 将连不上芯片。要改回，需要：高压并行编程器（HVPP）",
          kQuestion},
         {kLockOutHeader,
          "· 复位引脚（RSTDISBL）：复位引脚改作普通 I/O 口（ISP 随之不能再用）",
          "  要改回，需要：高压并行编程器（HVPP）",
          kLockOutEnd}},
        {"DWEN", FuseByte::High, 0x99, " -U hfuse:w:0x99:m ",
         {ReadHeader("熔丝位"),
          "高熔丝位 0xD9 → 0x99",
          "  debugWIRE（DWEN）：关闭 debugWIRE → 启用 debugWIRE 调试（复位引脚成为调试线，ISP 不能再用）",
          "    ISP 将连不上芯片。要改回，需要：" + kDebugWireNeed + "高压并行编程器（HVPP）",
          kQuestion},
         {kLockOutHeader,
          "· debugWIRE（DWEN）：启用 debugWIRE 调试（复位引脚成为调试线，ISP 不能再用）",
          "  要改回，需要：" + kDebugWireNeed + "高压并行编程器（HVPP）",
          kLockOutEnd}},
        {"SPIEN", FuseByte::High, 0xF9, " -U hfuse:w:0xF9:m ",
         {ReadHeader("熔丝位"),
          "高熔丝位 0xD9 → 0xF9",
          "  ISP 串行下载（SPIEN）：允许 ISP 串行下载 → 禁止 ISP 串行下载",
          "    ISP 将连不上芯片。要改回，需要：高压并行编程器（HVPP）",
          kSpienNote,
          kQuestion},
         {kLockOutHeader,
          "· ISP 串行下载（SPIEN）：禁止 ISP 串行下载",
          "  要改回，需要：高压并行编程器（HVPP）",
          kLockOutEnd}},
        {"full lock", FuseByte::Lock, 0xFC, " -U lock:w:0xFC:m ", kFullLock, {}},
    });
}

TEST(FuseWriteConfirmation, OnTheAttiny85NamesTheSerialHighVoltageProgrammer) {
    // The factory high byte here is 0xDF, so the same three bits give 0x5F, 0x9F and 0xFF. Turning
    // SPIEN off therefore means writing 0xFF, a value that looks like an untouched byte but still
    // locks ISP out.
    ExpectConfirmations("ATtiny85", {
        {"crystal", FuseByte::Low, 0xFF, " -U lfuse:w:0xFF:m ",
         {ReadHeader("熔丝位"),
          "低熔丝位 0x62 → 0xFF",
          "  时钟源：内部 RC 振荡器 8 MHz；掉电唤醒 6 CK，复位延时 14 CK + 64 ms（适合电源缓慢上升）；CKDIV8 已编程：8 分频，系统时钟 1 MHz → 外部晶振/陶瓷谐振器 8.0 MHz 以上；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz 以上",
          "    ISP 将连不上芯片。要改回，需要：" + kCrystalNeed,
          kQuestion},
         {kLockOutHeader,
          "· 时钟源：外部晶振/陶瓷谐振器 8.0 MHz 以上；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；CKDIV8 未编程：不分频，系统时钟 8 MHz 以上",
          "  要改回，需要：" + kCrystalNeed,
          kLockOutEnd}},
        {"RSTDISBL", FuseByte::High, 0x5F, " -U hfuse:w:0x5F:m ",
         {ReadHeader("熔丝位"),
          "高熔丝位 0xDF → 0x5F",
          "  复位引脚（RSTDISBL）：复位引脚保持复位功能（ISP 需要它） → 复位引脚改作普通 I/O 口（ISP 随之不能再用）",
          "    ISP 将连不上芯片。要改回，需要：高压串行编程器（HVSP）",
          kQuestion},
         {kLockOutHeader,
          "· 复位引脚（RSTDISBL）：复位引脚改作普通 I/O 口（ISP 随之不能再用）",
          "  要改回，需要：高压串行编程器（HVSP）",
          kLockOutEnd}},
        {"DWEN", FuseByte::High, 0x9F, " -U hfuse:w:0x9F:m ",
         {ReadHeader("熔丝位"),
          "高熔丝位 0xDF → 0x9F",
          "  debugWIRE（DWEN）：关闭 debugWIRE → 启用 debugWIRE 调试（复位引脚成为调试线，ISP 不能再用）",
          "    ISP 将连不上芯片。要改回，需要：" + kDebugWireNeed + "高压串行编程器（HVSP）",
          kQuestion},
         {kLockOutHeader,
          "· debugWIRE（DWEN）：启用 debugWIRE 调试（复位引脚成为调试线，ISP 不能再用）",
          "  要改回，需要：" + kDebugWireNeed + "高压串行编程器（HVSP）",
          kLockOutEnd}},
        {"SPIEN", FuseByte::High, 0xFF, " -U hfuse:w:0xFF:m ",
         {ReadHeader("熔丝位"),
          "高熔丝位 0xDF → 0xFF",
          "  ISP 串行下载（SPIEN）：允许 ISP 串行下载 → 禁止 ISP 串行下载",
          "    ISP 将连不上芯片。要改回，需要：高压串行编程器（HVSP）",
          kSpienNote,
          kQuestion},
         {kLockOutHeader,
          "· ISP 串行下载（SPIEN）：禁止 ISP 串行下载",
          "  要改回，需要：高压串行编程器（HVSP）",
          kLockOutEnd}},
        {"full lock", FuseByte::Lock, 0xFC, " -U lock:w:0xFC:m ", kFullLock, {}},
    });
}

TEST(FuseWriteConfirmation, OnTheAtmega8NamesTheParallelHighVoltageProgrammer) {
    // The clock text gives a frequency range for each value of CKOPT, because that bit is in the
    // high byte and the low byte's clock field cannot settle it. There is no DWEN case, as this
    // chip has no debugWIRE.
    ExpectConfirmations("ATmega8", {
        {"crystal", FuseByte::Low, 0xFF, " -U lfuse:w:0xFF:m ",
         {ReadHeader("熔丝位"),
          "低熔丝位 0xE1 → 0xFF",
          "  时钟源：内部 RC 振荡器 1 MHz（CKOPT 应为 1）；启动时间 6 CK + 65 ms（适合电源缓慢上升）；系统时钟 1 MHz → 外部晶振/陶瓷谐振器，CKOPT=1 时 3.0–8.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；系统时钟 1 MHz 以上",
          "    ISP 将连不上芯片。要改回，需要：" + kCrystalNeed,
          kQuestion},
         {kLockOutHeader,
          "· 时钟源：外部晶振/陶瓷谐振器，CKOPT=1 时 3.0–8.0 MHz，CKOPT=0 时 1 MHz 以上；启动时间 16K CK + 65 ms（晶振，电源缓慢上升）；系统时钟 1 MHz 以上",
          "  要改回，需要：" + kCrystalNeed,
          kLockOutEnd}},
        {"RSTDISBL", FuseByte::High, 0x59, " -U hfuse:w:0x59:m ",
         {ReadHeader("熔丝位"),
          "高熔丝位 0xD9 → 0x59",
          "  复位引脚（RSTDISBL）：复位引脚保持复位功能（ISP 需要它） → 复位引脚改作普通 I/O 口（ISP 随之不能再用）",
          "    ISP 将连不上芯片。要改回，需要：高压并行编程器（HVPP）",
          kQuestion},
         {kLockOutHeader,
          "· 复位引脚（RSTDISBL）：复位引脚改作普通 I/O 口（ISP 随之不能再用）",
          "  要改回，需要：高压并行编程器（HVPP）",
          kLockOutEnd}},
        {"SPIEN", FuseByte::High, 0xF9, " -U hfuse:w:0xF9:m ",
         {ReadHeader("熔丝位"),
          "高熔丝位 0xD9 → 0xF9",
          "  ISP 串行下载（SPIEN）：允许 ISP 串行下载 → 禁止 ISP 串行下载",
          "    ISP 将连不上芯片。要改回，需要：高压并行编程器（HVPP）",
          kSpienNote,
          kQuestion},
         {kLockOutHeader,
          "· ISP 串行下载（SPIEN）：禁止 ISP 串行下载",
          "  要改回，需要：高压并行编程器（HVPP）",
          kLockOutEnd}},
        {"full lock", FuseByte::Lock, 0xFC, " -U lock:w:0xFC:m ", kFullLock, {}},
    });
}
// clang-format on

TEST(FuseWritePlan, BytesTheChipWasReadToHoldAreNotWrittenAndNothingChangedIsNoWrite) {
    const BundledChip& chip = BundledChipNamed(QStringLiteral("ATmega328P"));
    // 0x62 is the factory low byte, so what is shown equals what was read in every byte.
    const FuseWritePlan same = PlanFuseWrite(AfterRead(chip, FuseByte::Low, 0x62));
    EXPECT_TRUE(same.NothingToWrite());
    EXPECT_TRUE(same.OperationPart().isEmpty());
    EXPECT_TRUE(same.changes.empty());
    EXPECT_FALSE(same.NeedsSecondConfirmation());
    // With nothing to write, the text is a plain notice and does not end in the question that the
    // other confirmations ask.
    EXPECT_EQ(same.text,
              QStringLiteral("要写入的值与 2026-12-20 09:30:05 从芯片读出的相同。\r\n无需写入。"));

    // A harmless change: one line, nothing to undo, one byte written.
    const FuseWritePlan eesave = PlanFuseWrite(AfterRead(chip, FuseByte::High, 0xD1));
    // 0xD9 to 0xD1 clears bit 3 alone, which is EESAVE.
    EXPECT_EQ(eesave.OperationPart().text, QStringLiteral(" -U hfuse:w:0xD1:m "));
    // The same operation as separate arguments, without the padding spaces of the text form.
    EXPECT_EQ(eesave.OperationPart().arguments, (QStringList{"-U", "hfuse:w:0xD1:m"}));
    EXPECT_EQ(eesave.text,
              Lines({ReadHeader("熔丝位"), "高熔丝位 0xD9 → 0xD1",
                     "  擦除时保留 EEPROM（EESAVE）：整片擦除时一并擦除 EEPROM → 整片擦除时保留 "
                     "EEPROM 内容",
                     kQuestion}));
    EXPECT_FALSE(eesave.NeedsSecondConfirmation());

    // Auto program writes every byte, lock last, whatever the chip held.
    FuseWriteRequest every = AfterRead(chip, FuseByte::Low, 0x62);
    // The shown bytes still equal the read ones, so without this flag the plan would be empty; all
    // four writes below come from the flag alone.
    every.writeEveryByte = true;
    // The double spaces arise because each write brings its own leading and trailing space. The
    // lock comes last since a lock written earlier could block the fuse writes after it.
    EXPECT_EQ(PlanFuseWrite(every).OperationPart().text,
              QStringLiteral(" -U efuse:w:0xFF:m  -U hfuse:w:0xD9:m  -U lfuse:w:0x62:m "
                             " -U lock:w:0xFF:m "));
}

TEST(FuseWritePlan, WithoutAReadEveryFuseByteIsWrittenAndItsRiskySettingsAreNamedAgain) {
    const BundledChip& chip = BundledChipNamed(QStringLiteral("ATmega328P"));
    // Neither chipRead nor readAt is set, which makes the chip's contents unknown to the plan; the
    // old values then have to come from the saved bytes or, failing those, from the factory ones.
    FuseWriteRequest request;
    request.table = &chip.fields;
    request.means.highVoltage = HighVoltageMode::Parallel;
    request.factory = chip.factory;
    for (auto [byte, value] : {std::pair{FuseByte::Low, quint8(0x62)},
                               {FuseByte::High, 0x59},
                               {FuseByte::Ext, 0xFF},
                               {FuseByte::Lock, 0xCF}}) {
        request.saved.Set(byte, value);
        request.shown.Set(byte, value);
    }
    // Set after the loop so that the extended byte is the only one that differs from its saved
    // value: 0xFF to 0xFD clears bit 1 of the brown-out level.
    request.shown.Set(FuseByte::Ext, 0xFD);  // BOD level 2.7 V
    const FuseWritePlan plan = PlanFuseWrite(request);
    // The saved lock is no fresh decision: it stays off the chip.
    EXPECT_EQ(plan.OperationPart().text,
              QStringLiteral(" -U efuse:w:0xFD:m  -U hfuse:w:0x59:m  -U lfuse:w:0x62:m "));
    // Fuse bytes equal to the saved ones are still listed and written, since the chip may hold
    // something else. For the same reason the unchanged 0x59 has its RSTDISBL setting spelled out,
    // while 0x62 carries no risk and gets a single line.
    EXPECT_EQ(plan.text,
              Lines({"将写入以下熔丝位，未读取芯片，芯片中的值未知，原值为保存的设置：",
                     "扩展熔丝位 0xFF → 0xFD",
                     "  掉电检测电平：关闭掉电检测 → 掉电检测电平 2.7 V（电源低于此电压时芯片停在"
                     "复位状态）",
                     "高熔丝位 0x59（与原值相同）",
                     "  复位引脚（RSTDISBL）：复位引脚改作普通 I/O 口（ISP 随之不能再用）（与原值"
                     "相同）",
                     "    ISP 将连不上芯片。要改回，需要：高压并行编程器（HVPP）",
                     "低熔丝位 0x62（与原值相同）",
                     "保密位 0xCF 与保存的设置相同，未读取芯片，本次不写入。", kQuestion}));
    // An unchanged setting still calls for the second confirmation here: being saved with RSTDISBL
    // programmed does not mean that the chip already has it, so this write may be the one that
    // ends ISP access.
    EXPECT_EQ(plan.lockOutText,
              Lines({kLockOutHeader,
                     "· 复位引脚（RSTDISBL）：复位引脚改作普通 I/O 口（ISP 随之不能再用）",
                     "  要改回，需要：高压并行编程器（HVPP）", kLockOutEnd}));

    // With nothing saved either, the old bytes are the factory ones.
    request.saved = {};
    // 0xFF is the unlocked value, which is not written when neither a read nor a saved lock is
    // known, so the header goes on naming fuse bytes only.
    request.shown.Set(FuseByte::Lock, 0xFF);
    const FuseWritePlan factory = PlanFuseWrite(request);
    EXPECT_TRUE(factory.text.startsWith(
        QStringLiteral("将写入以下熔丝位，未读取芯片，芯片中的值未知，原值为此型号的出厂值：\r\n"
                       "扩展熔丝位 0xFF → 0xFD\r\n")))
        << factory.text.toStdString();
    // The high byte is still 0x59, but it now counts as a change, because the old value is the
    // factory 0xD9 instead of the saved 0x59.
    EXPECT_TRUE(factory.text.contains(QStringLiteral("高熔丝位 0xD9 → 0x59\r\n")));
}

TEST(FuseWritePlan, ABootLockIsWrittenAsItIsAndSaidToLeaveTheProgrammerFree) {
    const BundledChip& chip = BundledChipNamed(QStringLiteral("ATmega328P"));
    // 0xCF clears bits 4 and 5, the boot section lock, and leaves bits 0 and 1 set, so the memory
    // lock that would stop a programmer stays off.
    const FuseWritePlan plan = PlanFuseWrite(AfterRead(chip, FuseByte::Lock, 0xCF));
    EXPECT_EQ(plan.OperationPart().text, QStringLiteral(" -U lock:w:0xCF:m "));
    EXPECT_EQ(plan.text,
              Lines({ReadHeader("保密位"), "保密位 0xFF → 0xCF",
                     "  引导区保护：不加锁 → SPM 不能改写引导区，在应用区运行的 LPM 也不能读出"
                     "引导区",
                     "    要改回，需要：整片擦除芯片（FLASH 会被清空）",
                     "  （应用区和引导区的锁定只限制芯片自己的 SPM 和 LPM，不限制编程器的读写）",
                     kQuestion}));
    // A chip erase over ISP lifts this lock, so the programmer is not shut out and one
    // confirmation is enough.
    EXPECT_FALSE(plan.NeedsSecondConfirmation());
}

TEST(FuseWritePlan, TheLockByteIsWrittenWhenItDiffersFromTheChipElseFromTheSavedByte) {
    // An empty optional means that the byte is not known. In the first two rows the read and the
    // saved byte disagree, and the read one decides. With neither known, the shown byte is
    // measured against an unlocked one: 0xFC is written, 0xFF is not. Bits 6 and 7 do not count,
    // so 0xFF against 0x3F is no difference.
    const struct {
        const char* label;
        quint8 shown;
        std::optional<quint8> chip, saved;
        bool write;
    } cases[] = {
        {"as read", 0xCF, 0xCF, 0xFF, false},
        {"unlike the read", 0xCF, 0xFF, 0xCF, true},
        {"only bits 6 and 7 unlike the read", 0xFF, 0x3F, 0xFF, false},
        {"unlocked again in the window", 0xFF, 0xCF, std::nullopt, true},
        {"as saved, not read", 0xCF, std::nullopt, 0xCF, false},
        {"unlike the saved, not read", 0xCF, std::nullopt, 0xFF, true},
        {"nothing known, locking", 0xFC, std::nullopt, std::nullopt, true},
        {"nothing known, unlocked", 0xFF, std::nullopt, std::nullopt, false},
        {"nothing known, only bits 6 and 7", 0x3F, std::nullopt, std::nullopt, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MustWriteLock(c.shown, c.chip, c.saved), c.write) << c.label;
}

TEST(FuseWriteRisk, ClockSettingsAreSortedByWhatTheyNeedAndFlagsByTheirNames) {
    const BundledChip& m328p = BundledChipNamed(QStringLiteral("ATmega328P"));
    const BundledChip& m8 = BundledChipNamed(QStringLiteral("ATmega8"));
    // Finds a field by its exact mask, so a table that groups the bits differently fails here and
    // not later with a confusing risk.
    const auto field = [](const BundledChip& chip, FuseByte byte, quint8 mask) {
        for (const FuseField* f : chip.fields.FieldsOf(byte))
            if (f->mask == mask) return f;
        ADD_FAILURE() << "no field of mask " << int(mask);
        // The cast keeps both returns of the lambda the same type; a bare nullptr would make the
        // deduced return types conflict.
        return static_cast<const FuseField*>(nullptr);
    };
    // Mask 0xBF is the whole low byte except bit 6: clock source, start-up time and CKDIV8 form
    // one field, since the divider helps decide the speed ISP must stay under. On the ATmega8 the
    // clock field is the lower six bits.
    const FuseField* clock = field(m328p, FuseByte::Low, 0xBF);
    const FuseField* m8Clock = field(m8, FuseByte::Low, 0x3F);
    ASSERT_TRUE(clock && m8Clock);
    // The list copied here goes down to 500Hz, and its 1kHz entry would be slow enough for the
    // divided crystal below. Expecting SlowerProgrammer shows that the choice for usbtiny does not
    // rest on the list alone.
    const ProgrammerSpeeds usbtiny{"usbtiny", "-B", kUsbasp.entries};  // 4 kHz at the slowest
    // These entries are baud rates of the serial link (-b), not ISP clocks, so none of them can be
    // suggested as a slower speed.
    const ProgrammerSpeeds stk500{"stk500v2", "-b", {"115200", "57600"}};
    // Expected risk follows from the needs: none is Harmless, a slower speed or a chip erase alone
    // is Recoverable, and needing other hardware is LockOut, even alongside a slower speed. For
    // speeds, 128 kHz has a quarter of exactly 32 kHz and the advice starts one entry lower, at
    // 16kHz; 32.768 kHz has a quarter of 8.192 kHz, so 8kHz fits. Divided by 8 it is 4.096 kHz,
    // with a quarter of about 1 kHz.
    const struct {
        const char* label;
        const FuseField* field;
        quint8 value;
        std::vector<UndoKind> needs;
        ChangeRisk risk;
        // A reference, so the programmers used in the rows must outlive the array. Rows are filled
        // by position, which is why those that give advice have to name kUsbasp even though it is
        // the default.
        const ProgrammerSpeeds& speeds = kUsbasp;
        const char* advice = "";  // the detail of a slow clock's need
    } cases[] = {
        {"internal 8 MHz", clock, 0xE2, {}, ChangeRisk::Harmless},
        {"internal 128 kHz",
         clock,
         0xE3,
         {UndoKind::SlowerSpeed},
         ChangeRisk::Recoverable,
         kUsbasp,
         "所选编程器 usbasp 的“速度”请选「16kHz」或更慢，否则芯片不应答。"},
        {"32.768 kHz crystal",
         clock,
         0xE4,
         {UndoKind::CrystalOrClock, UndoKind::SlowerSpeed},
         ChangeRisk::LockOut,
         kUsbasp,
         "所选编程器 usbasp 的“速度”请选「8kHz」或更慢，否则芯片不应答。"},
        {"32.768 kHz crystal divided by 8, below usbtiny's slowest",
         clock,
         0x24,
         {UndoKind::CrystalOrClock, UndoKind::SlowerProgrammer},
         ChangeRisk::LockOut,
         usbtiny},
        {"internal 128 kHz with a baud rate list",
         clock,
         0xE3,
         {UndoKind::SlowerProgrammer},
         ChangeRisk::LockOut,
         stk500},
        {"external clock", clock, 0xE0, {UndoKind::ClockOnXtal1}, ChangeRisk::LockOut},
        {"reserved source", clock, 0xE1, {UndoKind::HighVoltage}, ChangeRisk::LockOut},
        {"ATmega8 external RC below 0.9 MHz",
         m8Clock,
         0xE5,
         {UndoKind::ClockOnXtal1, UndoKind::SlowerSpeed},
         ChangeRisk::LockOut},
        {"ATmega8 internal 8 MHz", m8Clock, 0xE4, {}, ChangeRisk::Harmless},
        {"RSTDISBL kept", field(m328p, FuseByte::High, 0x80), 0xD9, {}, ChangeRisk::Harmless},
        {"SPIEN kept", field(m328p, FuseByte::High, 0x20), 0xD9, {}, ChangeRisk::Harmless},
        {"DWEN kept", field(m328p, FuseByte::High, 0x40), 0xD9, {}, ChangeRisk::Harmless},
        {"write lock",
         field(m328p, FuseByte::Lock, 0x03),
         0xFE,
         {UndoKind::ChipErase},
         ChangeRisk::Recoverable},
        {"application lock",
         field(m328p, FuseByte::Lock, 0x0C),
         0xF3,
         {UndoKind::ChipErase},
         ChangeRisk::Recoverable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Stops before the dereference below if a lookup written inside a row found no field; the
        // earlier assertion covers the two clock fields only.
        ASSERT_NE(c.field, nullptr);
        // The value is the whole byte, of which the field's mask picks its own bits; 0xD9 serves
        // three different flags this way.
        const FieldRisk risk = RiskOf(*c.field, c.value, {HighVoltageMode::Parallel, c.speeds});
        std::vector<UndoKind> kinds;
        for (const UndoNeed& need : risk.undo) {
            kinds.push_back(need.kind);
            // Only the presence of an explanation is checked for this need, not its wording.
            if (need.kind == UndoKind::SlowerProgrammer) {
                EXPECT_FALSE(need.detail.isEmpty());
            }
            if (need.kind == UndoKind::SlowerSpeed && *c.advice) {
                EXPECT_EQ(need.detail, QString::fromUtf8(c.advice));
            }
        }
        // The vectors are compared in order, so a crystal or clock must be listed ahead of the
        // speed that goes with it.
        EXPECT_EQ(kinds, c.needs);
        EXPECT_EQ(risk.risk, c.risk);
    }
}

TEST(FuseWritePlan, BitsNoFieldCoversAndWarningsWithoutAClassAreListedAsTheyAre) {
    // A made-up table describing only bits 0 and 1 of the high byte, which leaves six bits without
    // a field. Each setting row gives mask, value, text and warning, the first two in hex.
    FuseTableRows rows;
    rows.bitNames = {{"HIGH", "0", "FOO", ""}, {"HIGH", "1", "BAR", ""}};
    rows.settings[size_t(FuseByte::High)] = {{"01", "01", "FOO=1：关", ""},
                                             {"01", "00", "FOO=0：开", "开了就要小心"},
                                             {"02", "02", "BAR=1：关", ""},
                                             {"02", "00", "BAR=0：开", ""}};
    const FuseFieldTable table = BuildFuseFieldTable(rows);
    FuseWriteRequest request;
    request.table = &table;
    request.chipRead.Set(FuseByte::High, 0xFF);
    // 0x7E clears bit 0, which switches FOO on, and bit 7, which no field covers. BAR in bit 1
    // keeps its value and so gets no line.
    request.shown.Set(FuseByte::High, 0x7E);
    request.readAt = kReadAt;
    const FuseWritePlan plan = PlanFuseWrite(request);
    // The "FOO=1：" prefix of the table text is dropped in favour of the field name. The uncovered
    // bits are shown under their mask 0xFC: 0xFF gives 0xFC and 0x7E gives 0x7C.
    EXPECT_EQ(plan.text,
              Lines({ReadHeader("熔丝位"), "高熔丝位 0xFF → 0x7E", "  FOO：关 → 开",
                     "    注意：开了就要小心", "  表中未说明的位：0xFC → 0x7C", kQuestion}));
    // A warning from the table is passed on to the reader but does not by itself count as a
    // lock-out.
    EXPECT_FALSE(plan.NeedsSecondConfirmation());
}

}  // namespace
}  // namespace avrpilot
