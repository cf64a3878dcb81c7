/*
 * Checks the JSON file that carries a programming job: written from a DeviceFile, parsed back,
 * saved to disk and updated in place. Most tests start from one fully filled job, take its JSON
 * object, change or remove a single member and look for that member's name in the error. The
 * embedded HEX text is tied to a SHA-256 over its records with CR LF line ends, so the tests also
 * cover how line ends are normalised. Disk tests check that a failed save keeps the earlier file,
 * and the later tests cover the translated messages and the optional production settings.
 */
#include "session/device_file.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "session/hex_reader.h"
#include "shell/ui_language.h"
#include "tests/support/small_file_system.h"

namespace avrpilot {
namespace {

// Two data records, 16 bytes at 0 and 4 bytes at 0x0010, then the end record. The lines end in CR
// LF because that is the form records have after reading; with LF here, a job would not compare
// equal to itself after a round trip.
const QByteArray kBlinkRecords =
    ":100000000C9434000C943E000C943E000C943E0082\r\n"
    ":040010001122334442\r\n"
    ":00000001FF\r\n";

// A job with every member away from its default, names and paths that JSON has to escape.
DeviceFile FullJob() {
    DeviceFile job;
    job.chip = {QStringLiteral("ATmega"),
                QStringLiteral("ATMEL"),
                QStringLiteral("ATmega328P"),
                QStringLiteral("m328p"),
                QStringLiteral("0x1E950F"),
                32768,
                1024};
    job.programmer.name = QStringLiteral("stk500v2");
    job.programmer.port = QStringLiteral("/dev/ttyUSB0");
    job.programmer.speed = QStringLiteral("115200");
    job.programmer.baud = QStringLiteral("19200");
    job.programmer.extraOptions = QStringLiteral("-V -x \"a b\"");
    job.options.erase = true;
    job.options.programFlash = true;
    job.options.programEeprom = true;
    job.options.checkSignature = false;
    job.options.fuses = true;
    job.options.polling = true;
    job.fuses.chipModel = QStringLiteral("ATmega328P");
    // The order is the one the file's members use: index 0 is written as "low" and index 3 as
    // "lock". The empty last value is written as null, so the job covers a fuse byte that is not
    // set.
    job.fuses.values = {quint8(0xE2), quint8(0xD9), quint8(0x05), std::nullopt};
    // The backslash, quotes and tab all need escaping in JSON. The tab also shows that a path may
    // hold one, while a NUL in the same member is refused further down.
    job.flash = DeviceFileImage{QStringLiteral("C:\\固件\\\"blink\"\tv2.hex"), kBlinkRecords};
    job.eeprom = DeviceFileImage{QStringLiteral("/home/me/数据.eep"), ":00000001FF\r\n"};
    return job;
}

// Each call builds a new object, so a change made for one case cannot leak into the next.
QJsonObject JobObject() { return QJsonDocument::fromJson(DeviceFileText(FullJob())).object(); }

// QJsonObject keeps its keys sorted, so this text starts with "chip" and not with "format".
// Reading it back therefore also shows that the parser does not depend on the order of members.
QByteArray Text(const QJsonObject& object) { return QJsonDocument(object).toJson(); }

// The object with the member at path ("chip.model") changed by edit, or removed.
QJsonObject Edited(QJsonObject object, const QStringList& path,
                   const std::function<void(QJsonValueRef)>& edit) {
    // The last name in the path is where the change happens. Indexing a member that does not exist
    // inserts a null one first, so an edit can also add a member, as the production tests do.
    if (path.size() == 1) {
        if (edit) {
            edit(object[path.front()]);
        } else {
            // An empty function, passed as {} or nullptr, means removal.
            object.remove(path.front());
        }
        return object;
    }
    // toObject() returns a copy, so the changed child has to be stored back into its parent at
    // every level, or the edit would be lost.
    object[path.front()] = Edited(object[path.front()].toObject(), path.mid(1), edit);
    return object;
}

TEST(DeviceFile, AJobReadsBackAsItWasWritten) {
    const DeviceFile job = FullJob();
    const DeviceFileReadResult read = ParseDeviceFile(DeviceFileText(job));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.file, job);
    // Checked apart from the whole comparison, so that a set byte and an unset one are told apart
    // even if the equality operator were to overlook them.
    EXPECT_EQ(read.file.fuses.values[2], quint8(0x05));
    EXPECT_FALSE(read.file.fuses.values[3]);

    // A default job has no images and no fuse values. Since a missing "flash" or "eeprom" member
    // is refused, the writer has to emit the member even when there is no image.
    DeviceFile bare;
    const DeviceFileReadResult empty = ParseDeviceFile(DeviceFileText(bare));
    ASSERT_TRUE(empty.ok()) << empty.error.toStdString();
    EXPECT_EQ(empty.file, bare);
    EXPECT_TRUE(empty.file.fuses.factory());
    EXPECT_FALSE(empty.file.flash);
}

TEST(DeviceFile, TheTextStartsWithFormatAndVersionAndHoldsOneRecordPerLine) {
    const QByteArray text = DeviceFileText(FullJob());
    EXPECT_TRUE(text.startsWith("{\n  \"format\": \"avrpilot-device\",\n  \"version\": 1,\n"))
        << text.left(80).toStdString();
    // The strings hold the records without their line ends; a reader has to add CR LF again before
    // hashing. The missing comma after the end record shows it is the last entry.
    EXPECT_TRUE(text.contains("\n      \":040010001122334442\",\n      \":00000001FF\"\n"));
    EXPECT_TRUE(text.contains("\"low\": \"0xE2\""));
    EXPECT_TRUE(text.contains("\"lock\": null"));
    EXPECT_TRUE(text.endsWith("}\n"));
    // UTF-8 as it is, not escaped: the file stays readable in an editor.
    EXPECT_TRUE(text.contains(QStringLiteral("数据.eep").toUtf8()));
    // The end record's hash, as sha256sum gives it for ":00000001FF" and CR LF.
    EXPECT_TRUE(text.contains(
        "\"sha256\": \"788e5ffc44ae4ee912fe01f495951f96b0accd5705e184dcaea197d8b64856a6\""));
}

TEST(DeviceFile, PythonsJsonReadsTheFileAndHashesTheRecordsAsTheDescriptionSays) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.avrp"));
    ASSERT_TRUE(SaveDeviceFile(path, FullJob()).isEmpty());
    // The doubled backslashes reach Python as '\r\n', which it turns into the line end itself. The
    // hash is computed there from the records alone, without any code of the program, so both
    // sides would have to agree on the format by its rules.
    const char* script =
        "import hashlib, json, sys\n"
        "job = json.load(open(sys.argv[1], encoding='utf-8'))\n"
        "for name in ('flash', 'eeprom'):\n"
        "    image = job[name]\n"
        "    text = ''.join(line + '\\r\\n' for line in image['records'])\n"
        "    print(name, hashlib.sha256(text.encode('ascii')).hexdigest() == image['sha256'],\n"
        "          image['origin'])\n";
    QProcess python;
    // The interpreter's path is a string literal defined by the build.
    python.start(QStringLiteral(AVRPILOT_SYSTEM_PYTHON),
                 {QStringLiteral("-c"), QString::fromLatin1(script), path});
    // This is false both when Python could not be started and when it ran past 30 seconds, so the
    // output below is read only from a finished process.
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(
        QString::fromUtf8(python.readAllStandardOutput()),
        QStringLiteral("flash True C:\\固件\\\"blink\"\tv2.hex\neeprom True /home/me/数据.eep\n"))
        << python.readAllStandardError().toStdString();
}

TEST(DeviceFile, UnknownMembersAndAByteOrderMarkAreAccepted) {
    QJsonObject object = JobObject();
    // One unknown member sits at the top level and one inside "chip", as both levels have to
    // tolerate additions.
    object[QStringLiteral("comment")] = QStringLiteral("for the blue board");
    object[QStringLiteral("chip")] =
        Edited(object[QStringLiteral("chip")].toObject(), {QStringLiteral("package")},
               [](QJsonValueRef v) { v = QStringLiteral("TQFP32"); });
    // The three bytes are the UTF-8 byte order mark, which some editors put in front of a text. It
    // has to be skipped before the JSON is parsed.
    const DeviceFileReadResult read = ParseDeviceFile("\xEF\xBB\xBF" + Text(object));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.file, FullJob());
}

TEST(DeviceFile, EveryMissingOrMistypedMemberIsRefusedWithItsName) {
    // Names are dotted paths, split below into the steps for Edited and also expected word for
    // word in the error. "fuses.lock" is in the list although its value may be null: null says the
    // byte is not set, while leaving the member out is a fault.
    const QStringList members = {"chip",
                                 "chip.kind",
                                 "chip.manufacturer",
                                 "chip.model",
                                 "chip.code",
                                 "chip.signature",
                                 "chip.flashSize",
                                 "chip.eepromSize",
                                 "programmer",
                                 "programmer.name",
                                 "programmer.port",
                                 "programmer.speed",
                                 "programmer.baud",
                                 "programmer.extraOptions",
                                 "options",
                                 "options.erase",
                                 "options.polling",
                                 "fuses",
                                 "fuses.chipModel",
                                 "fuses.low",
                                 "fuses.lock",
                                 "flash",
                                 "eeprom",
                                 "flash.origin",
                                 "flash.sha256",
                                 "flash.records"};
    for (const QString& member : members) {
        const QStringList path = member.split(QLatin1Char('.'));
        const DeviceFileReadResult missing = ParseDeviceFile(Text(Edited(JobObject(), path, {})));
        EXPECT_FALSE(missing.ok()) << "without " << member.toStdString();
        EXPECT_TRUE(missing.error.contains(member)) << missing.error.toStdString();
        // A refused file gives back a default DeviceFile, so nothing of a half-read job reaches
        // the caller.
        EXPECT_EQ(missing.file, DeviceFile{}) << member.toStdString();

        // An array fits no member.
        const DeviceFileReadResult mistyped = ParseDeviceFile(
            Text(Edited(JobObject(), path, [](QJsonValueRef v) { v = QJsonArray{1}; })));
        // For flash.records the array itself has the right type; there it is the entry, a number
        // instead of a record's text, that is refused.
        EXPECT_FALSE(mistyped.ok()) << member.toStdString() << " as an array";
        EXPECT_TRUE(mistyped.error.contains(member)) << mistyped.error.toStdString();
    }
}

TEST(DeviceFile, HostileAndBrokenFilesAreRefusedWithWhatIsWrong) {
    const QByteArray good = DeviceFileText(FullJob());
    QByteArray tampered = good;
    // The data byte goes up from 44 to 45 and the checksum down from 42 to 41, so the record's sum
    // stays 0. The record check cannot notice this change; the SHA-256 does.
    tampered.replace(":040010001122334442", ":040010001122334541");  // still a valid record
    // The inner lambda holds value by reference, which works because Edited calls it before this
    // function returns.
    const auto with = [](const QStringList& path, QJsonValue value) {
        return Text(Edited(JobObject(), path, [&](QJsonValueRef v) { v = value; }));
    };
    // Rows holding a NUL give their length, 10 and 17 bytes, because a plain literal would be cut
    // at the first NUL. "\x7F" stands apart from "ELF", or the E would be read as another hex
    // digit. The last row is nothing but blanks, which is no JSON either; expecting the size
    // message shows that the size is judged first.
    const struct {
        const char* label;
        QByteArray text;
        const char* says;
    } cases[] = {
        {"empty", "", "JSON"},
        {"truncated", good.left(good.size() / 2), "JSON"},
        {"binary",
         QByteArray("\x7F"
                    "ELF\x02\x01\x01\0\0\0",
                    10),
         "UTF-8"},
        {"not UTF-8", "{\"format\": \"\xB0\xA1\"}", "UTF-8"},
        {"a NUL inside", QByteArray("{\"format\": \"a\0b\"}", 17), "UTF-8"},
        {"an array", "[1, 2]", "不是 avrpilot 器件文件"},
        {"another format", with({"format"}, QStringLiteral("kicad")), "format"},
        {"no version", Text(Edited(JobObject(), {"version"}, {})), "version"},
        {"version as text", with({"version"}, QStringLiteral("1")), "version"},
        {"version 0", with({"version"}, 0), "version"},
        {"version 1.5", with({"version"}, 1.5), "version"},
        {"a newer version", with({"version"}, 2), "格式版本是 2"},
        {"a hash that does not match", tampered, "FALSH 图像与它的 SHA-256 不符"},
        {"a short hash", with({"eeprom", "sha256"}, QStringLiteral("788e")), "EEPROM 图像"},
        {"a record with a line break", with({"flash", "records"}, QJsonArray{":00000001FF\n:00"}),
         "flash.records 的第 1 项"},
        {"a record with Chinese", with({"flash", "records"}, QJsonArray{QStringLiteral("：00")}),
         "flash.records 的第 1 项"},
        {"a record too long", with({"flash", "records"}, QJsonArray{QString(601, u'0')}),
         "flash.records 的第 1 项"},
        {"a path with a NUL",
         with({"flash", "origin"}, QString(QStringLiteral("/a")).append(QChar(0))),
         "flash.origin 中有控制字符"},
        {"a model with a line break", with({"chip", "model"}, QStringLiteral("ATmega\n8")),
         "chip.model 中有控制字符"},
        {"a huge model name", with({"chip", "model"}, QString(257, u'M')), "chip.model 太长"},
        {"a negative size", with({"chip", "flashSize"}, -1), "chip.flashSize"},
        {"a fractional size", with({"chip", "flashSize"}, 8.5), "chip.flashSize"},
        {"a fuse byte without 0x", with({"fuses", "low"}, QStringLiteral("E2")), "fuses.low"},
        {"a fuse byte of three digits", with({"fuses", "high"}, QStringLiteral("0x1D9")),
         "fuses.high"},
        {"a fuse byte as a number", with({"fuses", "high"}, 217), "fuses.high"},
        {"an option as text", with({"options", "erase"}, QStringLiteral("true")), "options.erase"},
        {"too large", QByteArray(kMaxDeviceFileBytes + 1, ' '), "文件太大"},
    };
    for (const auto& c : cases) {
        const DeviceFileReadResult read = ParseDeviceFile(c.text);
        EXPECT_FALSE(read.ok()) << c.label;
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.says)))
            << c.label << ": " << read.error.toStdString();
    }
}

TEST(DeviceFile, ReadingAPathRefusesWhatIsNoRegularFileOrTooLargeBeforeReadingIt) {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.avrp"));
    ASSERT_TRUE(SaveDeviceFile(good, FullJob()).isEmpty());
    const QString huge = dir.filePath(QStringLiteral("huge.avrp"));
    {
        // The block closes the file before it is read by its path.
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(kMaxDeviceFileBytes + 1));  // sparse: nothing is written
    }
    const struct {
        QString path;
        const char* says;
    } cases[] = {
        {dir.filePath(QStringLiteral("gone.avrp")), "文件不存在"},
        {dir.path(), "不是一个普通文件"},
        {huge, "文件太大"},
    };
    // None of these may reach the parser: the huge file would read as NUL bytes and the folder has
    // no contents to read, yet each has to get the message for its own reason.
    for (const auto& c : cases) {
        const DeviceFileReadResult read = ReadDeviceFile(c.path);
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.says))) << read.error.toStdString();
    }
    // The good file is read last to show that the refusals above come from the paths and not from
    // reading as such.
    const DeviceFileReadResult read = ReadDeviceFile(good);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.file, FullJob());
}

TEST(DeviceFile, ASaveReplacesTheWholeFileAndAFailedOneNamesThePath) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.avrp"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old file is 1 MiB, far longer than the new text. Overwriting it from the start without
    // cutting it would leave a tail of x after the JSON.
    old.write(QByteArray(1 << 20, 'x'));
    old.close();
    ASSERT_TRUE(SaveDeviceFile(path, FullJob()).isEmpty());
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), DeviceFileText(FullJob()));

    // The parent folder does not exist. Saving has to fail and must not create the file; the
    // message shows the path with the platform's separators.
    const QString nowhere = dir.filePath(QStringLiteral("no folder/job.avrp"));
    const QString error = SaveDeviceFile(nowhere, FullJob());
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(nowhere))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));

    // What could not be opened again is not written.
    DeviceFile unreadable = FullJob();
    // 300 characters are over the limit the reader puts on a model name. The writer refuses with
    // the reader's own message, so a job that saves can also be opened.
    unreadable.chip.model = QString(300, u'M');
    const QString refused = SaveDeviceFile(path, unreadable);
    EXPECT_TRUE(refused.contains(QStringLiteral("chip.model 太长"))) << refused.toStdString();
    ASSERT_TRUE(saved.seek(0));
    EXPECT_EQ(saved.readAll(), DeviceFileText(FullJob()));
}

TEST(DeviceFile, AFullOrReadOnlyDiskKeepsTheOldFileWholeAndSaysWhatFailed) {
    test::SmallFileSystem disk(256 * 1024);
    // The small disk has to be mounted, which not every machine allows; the test is then skipped
    // with the reason instead of failing.
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot().toStdString();
    const QString path = disk.path() + QStringLiteral("/job.avrp");
    // The default job is saved while the disk still has room. It is the old file that every failed
    // save below must leave as it was.
    DeviceFile small;
    ASSERT_TRUE(SaveDeviceFile(path, small).isEmpty());
    const QByteArray old = DeviceFileText(small);
    // An unreadable file gives an empty array, which differs from the old text and so fails the
    // comparison.
    const auto stored = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const struct {
        const char* label;
        const char* says;
        std::function<void()> make, undo;
    } cases[] = {
        {"full", "磁盘已满", [&] { disk.Fill(); }, [&] { disk.Unfill(); }},
        {"read-only", "没有写入权限", [&] { disk.SetReadOnly(true); },
         [&] { disk.SetReadOnly(false); }},
    };
    for (const auto& c : cases) {
        c.make();
        const QString error = SaveDeviceFile(path, FullJob());
        // The fault is taken back before anything is compared, so the next row starts from a
        // writable disk even if this one fails.
        c.undo();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says)))
            << c.label << ": " << error.toStdString();
        EXPECT_TRUE(error.contains(path)) << c.label;
        EXPECT_EQ(stored(), old) << c.label;
        // Hidden files are listed too, since a temporary file with a leading dot would otherwise
        // go unnoticed.
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"job.avrp"})
            << c.label << ": no temporary file stays";
    }
}

TEST(DeviceFile, EmbeddedHexTextEndsEveryLineWithCrLfAndRefusesWhatIsNoText) {
    // An empty optional means the text is refused, which differs from an empty text: no input
    // gives an empty result and is accepted. Empty lines at the end are dropped, but those inside
    // are kept, so line numbers before the end stay the same.
    const struct {
        const char* label;
        QByteArray text;
        std::optional<QByteArray> embedded;
    } cases[] = {
        {"LF", ":00000001FF\n", ":00000001FF\r\n"},
        {"CR LF", kBlinkRecords, kBlinkRecords},
        {"no last line end", ":00000001FF", ":00000001FF\r\n"},
        {"empty lines at the end", ":00000001FF\r\n\r\n\n", ":00000001FF\r\n"},
        {"an empty line inside", ":00\n\n:01\n", ":00\r\n\r\n:01\r\n"},
        {"nothing", "", ""},
        {"a byte above ASCII", ":00000001FF\n\xFF\xFE", std::nullopt},
        {"a lone CR", ":00\r:01\n", std::nullopt},
        {"raw binary", QByteArray("\x0C\x94\x34\x00", 4), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(EmbeddableHexText(c.text), c.embedded) << c.label;
}

}  // namespace
}  // namespace avrpilot

namespace avrpilot {
namespace {

// The device file is read on other machines: its text never follows the language, while what
// the program says about a file does.
TEST(DeviceFile, ProblemsAreShownInEnglishAndTheTextIsTheSameInEitherLanguage) {
    // Taken before the translation is installed, to be compared with the text written under
    // English.
    const QByteArray chinese = DeviceFileText(FullJob());
    const UiTranslation english(*QCoreApplication::instance(), UiLanguage::English);
    ASSERT_TRUE(english.complete());
    EXPECT_EQ(DeviceFileText(FullJob()), chinese);
    // The messages are built here, while the English translation is in place, because an error
    // holds finished text and would not change its language later. In the last row the record's
    // bytes sum to 01, so its checksum would have to be FF and not FE.
    const struct {
        const char* label;
        QString problem;
        const char* english;
    } cases[] = {
        {"member missing",
         ParseDeviceFile(Text(Edited(JobObject(), {"chip", "model"}, nullptr))).error,
         "chip.model is missing."},
        {"newer version",
         ParseDeviceFile(Text(Edited(JobObject(), {"version"}, [](QJsonValueRef v) { v = 99; })))
             .error,
         "The device file's format version is 99; this program knows version 1 and earlier "
         "only: open it with a newer avrpilot."},
        {"HEX record", ReadIntelHex(":00000001FE\n", 1024).message(), "Line 1: wrong checksum"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.problem, QString::fromUtf8(c.english)) << c.label;
}

// The serial number and calibration settings travel with the job; a job without them is
// written without the member, and files that lack it or hold null read as before.
TEST(DeviceFile, TheProductionSettingsAreAnOptionalMemberThatReadsBackAsWritten) {
    DeviceFile job = FullJob();
    // Four bytes from 0x7FFC end at 0x7FFF, the last byte of the 32768-byte flash. The next
    // number, 55, lies nine steps of 5 above the start, 10.
    job.serialNumber = SerialNumberSettings{Memory::Flash, 0x7FFC, 4, true, 10, 5, 55};
    // 0x3FF is the last address of the 1024-byte EEPROM.
    job.calibration = CalibrationSettings{Memory::Eeprom, 0x3FF, 0};
    const DeviceFileReadResult read = ParseDeviceFile(DeviceFileText(job));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.file.serialNumber, job.serialNumber);
    EXPECT_EQ(read.file.calibration, job.calibration);
    EXPECT_EQ(read.file, job);

    EXPECT_FALSE(DeviceFileText(FullJob()).contains("production"));
    // With only one of the two settings left, the production member is still written, and the
    // other one has to read back as unset rather than as a default.
    job.calibration.reset();
    const DeviceFileReadResult onlySerial = ParseDeviceFile(DeviceFileText(job));
    ASSERT_TRUE(onlySerial.ok()) << onlySerial.error.toStdString();
    EXPECT_FALSE(onlySerial.file.calibration);

    // The full job has no production member, so the edit adds it.
    const auto withProduction = [](QJsonValue value) {
        return Text(Edited(JobObject(), {"production"}, [&](QJsonValueRef v) { v = value; }));
    };
    // Only the memory's name is wrong here, so the error has to name that member by its full path.
    // The calibration is null, which counts as not set.
    const DeviceFileReadResult wrongMemory = ParseDeviceFile(withProduction(QJsonObject{
        {"serialNumber", QJsonObject{{"memory", "SRAM"}, {"address", 0}, {"size", 2},
                                     {"bigEndian", false}, {"start", 1}, {"step", 1},
                                     {"next", 1}}},
        {"calibration", QJsonValue::Null}}));
    EXPECT_TRUE(wrongMemory.error.contains(QStringLiteral("production.serialNumber.memory")))
        << wrongMemory.error.toStdString();
    // Byte 9 is refused, while the round trip above shows that byte 0 is accepted.
    const DeviceFileReadResult tooLong = ParseDeviceFile(withProduction(QJsonObject{
        {"serialNumber", QJsonValue::Null},
        {"calibration", QJsonObject{{"memory", "EEPROM"}, {"address", 0}, {"byte", 9}}}}));
    EXPECT_TRUE(tooLong.error.contains(QStringLiteral("production.calibration")))
        << tooLong.error.toStdString();
}

TEST(DeviceFile, AProductionUpdateChangesOnlyThoseSettingsInTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("board.avrp"));
    ASSERT_TRUE(SaveDeviceFile(path, FullJob()).isEmpty());
    const SerialNumberSettings serial{Memory::Eeprom, 16, 2, false, 1, 1, 43};

    // An empty string means success. CalibrationSettings{} is a setting that is present with
    // default values, so it is written, unlike an empty optional.
    EXPECT_EQ(UpdateDeviceFileProduction(path, serial, CalibrationSettings{}), QString());

    const DeviceFileReadResult read = ReadDeviceFile(path);
    ASSERT_TRUE(read.ok());
    DeviceFile expected = FullJob();
    expected.serialNumber = serial;
    expected.calibration = CalibrationSettings{};
    EXPECT_EQ(read.file, expected);
    // An update reads the job already in the file, so without one it returns an error and does not
    // start a new file.
    EXPECT_FALSE(
        UpdateDeviceFileProduction(dir.filePath(QStringLiteral("gone.avrp")), serial, {}).isEmpty());
}

}  // namespace
}  // namespace avrpilot
