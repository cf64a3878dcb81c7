#pragma once

#include <QString>

namespace avrpilot::test {

// A small complete catalogue for tests that need working selection lists without depending on
// the bundled content: three chip kinds (ATmega, ATtiny, AT90), AT90 with a manufacturer that
// has no chips, three programmers on two port types, and speed tables of five entries.
// Chip model lists show the stored models in reverse, so ATmega / ATMEL shows
// ATmega328P, ATmega16, ATmega8. Append statements to change it for one test.
inline QString FixtureCatalogSql() {
    return QStringLiteral(R"sql(
CREATE TABLE "芯片种类" ("芯片种类" TEXT);
INSERT INTO "芯片种类" VALUES ('ATmega'), ('ATtiny'), ('AT90');

CREATE TABLE "ATmega厂商" ("生产厂商" TEXT);
INSERT INTO "ATmega厂商" VALUES ('ATMEL'), ('Microchip');
CREATE TABLE "ATtiny厂商" ("生产厂商" TEXT);
INSERT INTO "ATtiny厂商" VALUES ('ATMEL');
CREATE TABLE "AT90厂商" ("生产厂商" TEXT);
INSERT INTO "AT90厂商" VALUES ('ATMEL'), ('Nobody');

CREATE TABLE "ATmega" ("生产厂家" TEXT, "芯片型号" TEXT, "FALSH空间" INTEGER,
  "EPPROM空间" INTEGER, "芯片ID" TEXT, "代号" TEXT, "默认低熔丝位" TEXT, "默认高熔丝位" TEXT,
  "默认扩展熔丝位" TEXT, "默认保密位" TEXT);
INSERT INTO "ATmega" VALUES
  ('ATMEL', 'ATmega8', 8192, 512, '0x1E9307', 'm8', 'E1', 'D9', '', '3F'),
  ('ATMEL', 'ATmega16', 16384, 512, '0x1E9403', 'm16', 'E1', '99', '', '3F'),
  ('Microchip', 'ATmega4809', 49152, 256, '0x1E9651', 'm4809', '', '', '', ''),
  ('ATMEL', 'ATmega328P', 32768, 1024, '0x1E950F', 'm328p', '62', 'D9', 'FF', 'FF'),
  ('Microchip', 'ATmega808', 8192, 256, '0x1E9326', 'm808', '', '', '', '');
CREATE TABLE "ATtiny" ("生产厂家" TEXT, "芯片型号" TEXT, "FALSH空间" INTEGER,
  "EPPROM空间" INTEGER, "芯片ID" TEXT, "代号" TEXT, "默认低熔丝位" TEXT, "默认高熔丝位" TEXT,
  "默认扩展熔丝位" TEXT, "默认保密位" TEXT);
INSERT INTO "ATtiny" VALUES
  ('ATMEL', 'ATtiny13', 1024, 64, '0x1E9007', 't13', '6A', 'FF', '', 'FF'),
  ('ATMEL', 'ATtiny85', 8192, 512, '0x1E930B', 't85', '62', 'DF', 'FF', 'FF');
CREATE TABLE "AT90" ("生产厂家" TEXT, "芯片型号" TEXT, "FALSH空间" INTEGER,
  "EPPROM空间" INTEGER, "芯片ID" TEXT, "代号" TEXT, "默认低熔丝位" TEXT, "默认高熔丝位" TEXT,
  "默认扩展熔丝位" TEXT, "默认保密位" TEXT);
INSERT INTO "AT90" VALUES ('ATMEL', 'AT90S2313', 2048, 128, '0x1E9101', '2313', '', '', '', '');

CREATE TABLE "编程器型号" ("编程器型号" TEXT, "端口选择" TEXT);
INSERT INTO "编程器型号" VALUES ('usbasp', 'usb'), ('stk500v2', 'serial'), ('avr910', 'serial');
CREATE TABLE "usb端口" ("端口" TEXT);
INSERT INTO "usb端口" VALUES ('usb');
CREATE TABLE "usb端口速度" ("端口速度" TEXT);
INSERT INTO "usb端口速度" VALUES ('Slowest'), ('Slow'), ('Medium'), ('Normal'), ('Fast');
CREATE TABLE "serial端口" ("端口" TEXT);
INSERT INTO "serial端口" VALUES ('/dev/ttyUSB0'), ('/dev/ttyUSB1'), ('/dev/ttyACM0');
CREATE TABLE "serial端口速度" ("端口速度" TEXT);
INSERT INTO "serial端口速度" VALUES ('9600'), ('19200'), ('57600'), ('115200'), ('230400');

CREATE TABLE "ATMEGA8熔丝位" ("熔丝保密位" TEXT, "操作位" TEXT, "选中值" TEXT, "显示文本" TEXT,
  "信息" TEXT);
)sql");
}

// The bit names of the ATmega8's fuse and lock bytes as rows of the fixture's "ATMEGA8熔丝位",
// so the fuse window labels them and writes the two fuse bytes; EXT stays unnamed as the
// ATmega8 has none.
inline QString FixtureAtmega8FuseBitRowsSql() {
    const struct {
        const char* byte;
        const char* names[8];
    } bytes[] = {
        {"LOW", {"CKSEL0", "CKSEL1", "CKSEL2", "CKSEL3", "SUT0", "SUT1", "BODEN", "BODLEVEL"}},
        {"HIGH",
         {"BOOTRST", "BOOTSZ0", "BOOTSZ1", "EESAVE", "CKOPT", "SPIEN", "WDTON", "RSTDISBL"}},
        {"LOCK", {"LB1", "LB2", "BLB01", "BLB02", "BLB11", "BLB12", "", ""}},
    };
    QString sql;
    for (const auto& b : bytes)
        for (int bit = 0; bit < 8; ++bit)
            if (*b.names[bit])
                sql += QStringLiteral(
                           "INSERT INTO \"ATMEGA8熔丝位\" VALUES ('FUSE', '%1', '%2', '%3', '');\n")
                           .arg(QLatin1String(b.byte))
                           .arg(bit)
                           .arg(QLatin1String(b.names[bit]));
    return sql;
}

}  // namespace avrpilot::test
