"""Setting rows checked the way the fuse window reads them, for every layout avr-libc names."""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
sys.path.insert(0, os.path.dirname(__file__))

import avr_headers  # noqa: E402
import fuse_settings  # noqa: E402
import gen_catalog  # noqa: E402

UNDESCRIBED = ("未收录", "含义请查阅")


def lookup(rows, byte, mask, value):
    """The fuse window's look-up: rows of the byte whose mask meets the clicked bit; last match wins."""
    text, warning = "", ""
    for row_byte, row_mask, row_value, row_text, row_warning in rows:
        if row_byte != byte or int(row_mask, 16) & mask == 0:
            continue
        if int(row_mask, 16) & value == int(row_value, 16):
            text, warning = row_text, row_warning
    return text, warning


def text_for(text, chip):
    """The part of a merged text that speaks for one chip (the whole text when it names none)."""
    for part in text.split("【")[1:]:
        names, own = part.split("】", 1)
        if chip in names.split("、"):
            return own.strip()
    return "" if text.startswith("【") else text


def bit_of(bits, name):
    for byte, named in bits.items():
        for n, bit_name in named.items():
            if bit_name == name:
                return byte, 1 << n
    return None, 0


def boot_sections():
    """{chip: (flash bytes, smallest boot section in bytes)} from avrdude.conf."""
    entries = gen_catalog.resolve_entries(gen_catalog.parse_conf(
        open(gen_catalog.DEFAULT_CONF, encoding="utf-8", errors="replace").read()))
    boot = {}
    for part in entries["part"]:
        chip = gen_catalog.chip_from_part(part)
        if chip and chip["boot"]:
            boot[chip["model"]] = (chip["flash"], chip["boot"])
    return boot


class Layouts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.isdir(avr_headers.INCLUDE_DIR):
            raise AssertionError("avr-libc's headers are not installed in " + avr_headers.INCLUDE_DIR)
        if not os.path.exists(gen_catalog.DEFAULT_CONF):
            raise AssertionError("avrdude's configuration is not installed: " + gen_catalog.DEFAULT_CONF)
        cls.chips = avr_headers.chip_layouts()
        boot = boot_sections()
        cls.groups = [(names, bits, fuse_settings.setting_rows(names, bits, boot))
                      for names, bits in avr_headers.layout_groups(cls.chips)]
        cls.rows_of_chip = {}
        for names, bits, rows in cls.groups:
            for name in names:
                cls.rows_of_chip[name] = (bits, rows)

    def test_every_row_names_only_bits_of_its_layout_and_keeps_its_value_inside_the_mask(self):
        for names, bits, rows in self.groups:
            for row in rows:
                with self.subTest(chips=names[0], row=row[:3]):
                    byte, mask, value, text, warning = row
                    self.assertIn(byte, fuse_settings.BYTE_NAMES)
                    self.assertRegex(mask, r"^[0-9A-F]{2}$")
                    self.assertRegex(value, r"^[0-9A-F]{2}$")
                    named = sum(1 << n for n in (bits.get(byte) or {}))
                    self.assertEqual(int(mask, 16) & ~named, 0)
                    self.assertNotEqual(int(mask, 16), 0)
                    self.assertEqual(int(value, 16) & ~int(mask, 16), 0)
                    self.assertTrue(text.strip())
                    self.assertIsInstance(warning, str)

    def test_a_click_on_any_named_bit_shows_a_description_for_every_byte_value(self):
        for names, bits, rows in self.groups:
            for byte, named in bits.items():
                for n in named:
                    for value in range(256):
                        text, _ = lookup(rows, byte, 1 << n, value)
                        if not text:
                            self.fail("{} {} bit {} value {:02X}: no description".format(
                                names[0], byte, n, value))

    def test_the_named_families_describe_every_value_of_every_field_from_their_own_tables(self):
        chips = [chip for chip, _, _ in self.chips if fuse_settings.chip_family(chip)]
        self.assertGreater(len(chips), 100)
        for chip in chips:
            bits, rows = self.rows_of_chip[chip]
            for byte, named in bits.items():
                for n in named:
                    for value in range(256):
                        text = text_for(lookup(rows, byte, 1 << n, value)[0], chip)
                        if any(word in text for word in UNDESCRIBED):
                            self.fail("{} {} bit {} value {:02X}: {}".format(chip, byte, n, value, text))

    def test_settings_that_lock_the_user_out_warn_on_every_layout(self):
        checked = set()
        for names, bits, rows in self.groups:
            cases = []
            for name in ("RSTDISBL", "RSTDSBL", "DWEN"):
                byte, mask = bit_of(bits, name)
                if byte:
                    cases.append((name + " programmed", byte, mask, 0xFF & ~mask))
            byte, mask = bit_of(bits, "SPIEN")
            if byte:
                cases.append(("SPIEN unprogrammed", byte, mask, 0xFF))
            lb1, lb2 = bit_of(bits, "LB1")[1], bit_of(bits, "LB2")[1]
            if lb1 and lb2:
                cases.append(("LB1 programmed: no writing", "LOCK", lb1, 0xFF & ~lb1))
                cases.append(("LB1 and LB2 programmed: no reading", "LOCK", lb2, 0xFF & ~(lb1 | lb2)))
            for pair in (("BLB01", "BLB02"), ("BLB11", "BLB12")):
                low, high = bit_of(bits, pair[0])[1], bit_of(bits, pair[1])[1]
                if low and high:
                    cases.append((pair[0] + " programmed", "LOCK", low, 0xFF & ~low))
            cksel = [bit_of(bits, "CKSEL{}".format(i)) for i in range(4)]
            if all(byte for byte, _ in cksel):
                masks = sum(mask for _, mask in cksel)
                cases.append(("CKSEL=0000 external clock", cksel[0][0], cksel[0][1], 0xFF & ~masks))
            for label, byte, mask, value in cases:
                checked.add(label.split(" ")[0])
                warning = lookup(rows, byte, mask, value)[1]
                for chip in names:
                    with self.subTest(chip=chip, case=label):
                        self.assertTrue(text_for(warning, chip))
        self.assertTrue({"RSTDISBL", "RSTDSBL", "DWEN", "SPIEN", "LB1", "BLB01", "BLB11", "CKSEL=0000"}
                        <= checked)

    def test_crystal_and_external_clock_sources_of_the_named_families_warn(self):
        cases = (
            # chip, low fuse value, clicked bit, what the value selects
            ("ATmega8", 0xEF, 0, "crystal CKSEL=1111"),
            ("ATmega8", 0xE9, 0, "low-frequency crystal CKSEL=1001"),
            ("ATmega8", 0xE5, 0, "external RC CKSEL=0101"),
            ("ATmega8", 0xE0, 4, "external clock, click on SUT0"),
            ("ATmega328P", 0xFF, 0, "low-power crystal, as an Arduino Uno"),
            ("ATmega328P", 0xF7, 3, "full-swing crystal CKSEL=0111"),
            ("ATmega328P", 0xE1, 0, "reserved CKSEL=0001"),
            ("ATmega2560", 0xFF, 0, "low-power crystal"),
            ("ATtiny85", 0xF1, 0, "the ATtiny85 PLL is internal, but the same layout's ATmega48 "
                                  "reserves CKSEL=0001"),
            ("ATtiny13", 0x68, 0, "external clock CKSEL=00"),
            ("ATtiny2313", 0xEF, 0, "crystal"),
            ("ATmega32U4", 0x5E, 0, "the crystal the DFU boot loader runs on"),
            ("ATmega32U4", 0x60, 1, "external clock"),
            ("AT90USB1287", 0x64, 0, "low-frequency crystal CKSEL=0100"),
            ("ATmega16U2", 0x66, 1, "low-frequency crystal with internal capacitors"),
            ("ATmega168PB", 0xE6, 0, "CKSEL=0110, reserved on the PB parts"),
            ("ATmega48PB", 0xF7, 3, "CKSEL=0111, reserved on the PB parts"),
            ("ATmega88PB", 0xE7, 0, "CKSEL=0111, reserved on the PB parts"),
            ("ATtiny861A", 0xE4, 2, "low-frequency crystal"),
            ("ATtiny88", 0xEC, 1, "external clock CKSEL=1100"),
            ("ATtiny88", 0xE2, 3, "CKSEL=0010, no clock source of the ATtiny88"),
            ("ATtiny841", 0xE6, 1, "low-frequency crystal"),
            ("ATtiny841", 0xEF, 0, "crystal"),
            ("ATtiny1634", 0xE6, 1, "CKSEL=0110, reserved without the low-frequency crystal"),
            ("ATtiny828", 0xEC, 1, "external clock CKSEL=00"),
            ("ATmega64M1", 0xE5, 0, "PLL from the crystal oscillator"),
            ("ATmega64M1", 0xE1, 0, "PLL from an external clock"),
            ("ATmega256RFR2", 0xEB, 0, "transceiver crystal"),
            ("ATmega163", 0xDF, 0, "ceramic resonator"),
            ("ATmega169PA", 0xE6, 1, "low-frequency crystal"),
            ("AT90CAN128", 0xFF, 0, "crystal"),
            ("ATtiny26", 0xE0, 0, "external clock"),
            ("ATmega8535", 0xEF, 0, "crystal"),
        )
        for chip, value, bit, label in cases:
            with self.subTest(chip=chip, case=label):
                _, rows = self.rows_of_chip[chip]
                self.assertTrue(lookup(rows, "LOW", 1 << bit, value)[1])

    def test_factory_values_of_every_chip_carry_no_warning(self):
        # avr-libc gives the old AT90S parts 0xFF, SPIEN unprogrammed: there the warning is right.
        # The USB parts ship on the crystal their DFU boot loader needs: a board without it
        # cannot run them, and the crystal warning says so.
        def intended(chip, byte, name):
            if chip.startswith("AT90S") and name == "SPIEN":
                return True
            return fuse_settings.chip_family(chip) in ("u2", "u4") and byte == "LOW"

        for chip, bits, defaults in self.chips:
            _, rows = self.rows_of_chip[chip]
            for byte, value in defaults.items():
                for n, name in (bits.get(byte) or {}).items():
                    if intended(chip, byte, name):
                        continue
                    with self.subTest(chip=chip, byte=byte, bit=n, value="{:02X}".format(value)):
                        self.assertEqual(text_for(lookup(rows, byte, 1 << n, value)[1], chip), "")

    def test_the_factory_and_common_values_read_as_the_datasheets_give_them(self):
        cases = (
            # chip, byte, value, clicked bit, words the description holds
            ("ATmega8", "LOW", 0xE1, 0, ("内部 RC 振荡器 1 MHz", "65 ms", "CKSEL=0001 SUT=10")),
            ("ATmega8", "LOW", 0xE1, 6, ("BODEN=1", "关闭掉电检测")),
            ("ATmega8", "LOW", 0x61, 7, ("BODLEVEL=0", "4.0 V")),
            ("ATmega8", "HIGH", 0xD9, 1, ("1024 字", "0xC00")),
            ("ATmega8", "HIGH", 0xDF, 2, ("128 字", "0xF80")),
            ("ATmega8", "HIGH", 0xD9, 5, ("SPIEN=0", "允许 ISP", "ISP 无法修改 SPIEN，请保持为 0；只有高压编程器能改")),
            ("ATmega328P", "LOW", 0x62, 2, ("内部 RC 振荡器 8 MHz",)),
            ("ATmega328P", "LOW", 0x62, 7, ("CKDIV8=0", "8 分频", "系统时钟 1 MHz")),
            ("ATmega328P", "LOW", 0xE2, 7, ("CKDIV8=1", "不分频", "系统时钟 8 MHz")),
            # the low-frequency crystal's start-up times as the current datasheet gives them
            ("ATmega328P", "LOW", 0xC4, 0, ("SUT=00", "开启掉电检测")),
            ("ATmega328P", "LOW", 0xD4, 0, ("SUT=01", "4.1 ms", "电源快速上升")),
            ("ATmega328P", "LOW", 0xE5, 0, ("SUT=10", "32K CK + 65 ms", "电源缓慢上升")),
            ("ATmega644", "LOW", 0x62, 1, ("内部 RC 振荡器 8 MHz", "系统时钟 1 MHz")),
            ("ATmega644", "LOW", 0xD4, 0, ("SUT=01", "4.1 ms", "电源快速上升")),
            ("ATmega644", "HIGH", 0x9F, 1, ("512 字", "字 0x7E00 = 字节 0xFC00")),
            ("ATmega644", "HIGH", 0x9D, 1, ("1024 字", "字 0x7C00")),
            ("ATmega644", "HIGH", 0x9B, 1, ("2048 字", "字 0x7800")),
            ("ATmega644", "HIGH", 0x99, 1, ("4096 字", "字 0x7000 = 字节 0xE000")),
            ("ATmega1284P", "HIGH", 0x9F, 2, ("512 字", "字 0xFE00")),
            ("ATmega1284P", "HIGH", 0x9D, 2, ("字 0xFC00",)),
            ("ATmega1284P", "HIGH", 0x9B, 2, ("字 0xF800",)),
            ("ATmega1284P", "HIGH", 0x99, 2, ("4096 字", "字 0xF000 = 字节 0x1E000")),
            ("ATmega1284P", "HIGH", 0x99, 6, ("JTAGEN=0", "开启 JTAG")),
            ("ATmega1284P", "HIGH", 0x19, 7, ("OCDEN=0", "片上调试")),
            ("ATmega1284P", "EXT", 0xFE, 0, ("BODLEVEL2..0=110", "1.8 V")),
            ("ATmega1284P", "EXT", 0xFD, 0, ("2.7 V",)),
            ("ATmega1284P", "EXT", 0xFC, 0, ("4.3 V",)),
            ("ATmega1284P", "EXT", 0xFF, 0, ("关闭掉电检测",)),
            ("ATmega164A", "HIGH", 0x9F, 1, ("128 字", "字 0x1F80")),
            ("ATmega328P", "LOW", 0xFF, 0, ("8.0–16.0 MHz", "16K CK + 65 ms")),
            ("ATmega328P", "HIGH", 0xD9, 1, ("2048 字", "0x3800")),
            ("ATmega328P", "HIGH", 0xDE, 2, ("256 字", "字 0x3F00 = 字节 0x7E00")),
            ("ATmega328P", "HIGH", 0xDE, 0, ("BOOTRST=0", "引导区")),
            ("ATmega328P", "EXT", 0xFD, 1, ("2.7 V",)),
            ("ATmega328P", "EXT", 0xFF, 0, ("关闭掉电检测",)),
            ("ATmega168", "EXT", 0xF9, 1, ("1024 字", "0x1C00")),
            ("ATmega88", "EXT", 0xF9, 1, ("1024 字", "0xC00")),
            ("ATmega16", "HIGH", 0x99, 6, ("JTAGEN=0", "开启 JTAG")),
            ("ATmega32", "HIGH", 0x99, 2, ("2048 字", "0x3800")),
            ("ATmega128", "HIGH", 0x99, 1, ("4096 字", "0xF000")),
            ("ATmega64", "HIGH", 0x9F, 1, ("512 字", "0x7E00")),
            ("ATmega128", "EXT", 0xFD, 1, ("M103C=0", "ATmega103 兼容")),
            ("ATmega2560", "HIGH", 0xD8, 1, ("4096 字", "0x1F000")),
            ("ATmega1280", "HIGH", 0xDE, 1, ("512 字", "0xFE00")),
            ("ATmega640", "EXT", 0xFC, 0, ("4.3 V",)),
            ("ATtiny13", "LOW", 0x6A, 1, ("9.6 MHz",)),
            ("ATtiny13", "LOW", 0x6B, 0, ("128 kHz",)),
            ("ATtiny13", "HIGH", 0xFB, 2, ("BODLEVEL1..0=01", "2.7 V")),
            ("ATtiny13", "HIGH", 0xEF, 4, ("SPMEN=0", "自编程")),
            ("ATtiny85", "LOW", 0x62, 0, ("内部 RC 振荡器 8 MHz",)),
            ("ATtiny85", "LOW", 0xE1, 0, ("PLL", "16 MHz", "14 CK + 1K CK + 64 ms")),
            ("ATtiny85", "LOW", 0xD1, 0, ("PLL", "14 CK + 16K CK + 4 ms", "电源快速上升")),
            ("ATtiny85", "LOW", 0xE3, 0, ("ATtiny15 兼容模式", "14 CK + 4 ms")),
            ("ATtiny85", "HIGH", 0xDD, 1, ("BODLEVEL2..0=101", "2.7 V")),
            ("ATtiny84", "LOW", 0xE4, 2, ("128 kHz",)),
            ("ATtiny2313", "LOW", 0x64, 2, ("内部 RC 振荡器 8 MHz",)),
            ("ATtiny2313", "LOW", 0x62, 1, ("内部 RC 振荡器 4 MHz",)),
            ("ATtiny2313", "EXT", 0xFE, 0, ("SELFPRGEN=0", "自编程")),
            # the families whose tables were added from the chips' value lists
            ("ATtiny85", "LOW", 0xE2, 0, ("掉电唤醒 6 CK，复位延时 14 CK + 64 ms",)),
            ("ATtiny84", "LOW", 0xD2, 0, ("复位延时 14 CK + 4 ms",)),
            ("ATtiny84", "LOW", 0xC4, 2, ("128 kHz", "复位延时 14 CK（")),
            ("ATmega32U4", "LOW", 0x5E, 0, ("外部晶振", "8.0 MHz 以上", "系统时钟 1 MHz 以上")),
            ("ATmega32U4", "LOW", 0x52, 3, ("内部 RC 振荡器 8 MHz",)),
            ("ATmega32U4", "EXT", 0xF3, 3, ("HWBE=0", "DFU")),
            ("ATmega32U4", "EXT", 0xF3, 0, ("BODLEVEL2..0=011", "2.6 V")),
            ("ATmega16U2", "EXT", 0xF4, 0, ("BODLEVEL2..0=100", "3.0 V")),
            ("AT90CAN128", "EXT", 0xF7, 1, ("BODLEVEL2..0=011", "3.8 V")),
            ("ATmega162", "EXT", 0xF7, 1, ("BODLEVEL2..0=011", "2.3 V")),
            ("ATmega162", "EXT", 0xEF, 4, ("M161C=0", "ATmega161 兼容")),
            ("ATmega168PB", "LOW", 0x62, 2, ("内部 RC 振荡器 8 MHz", "系统时钟 1 MHz")),
            ("ATmega88PB", "LOW", 0xE6, 0, ("保留",)),
            ("ATmega48PB", "HIGH", 0xDD, 1, ("2.7 V",)),
            ("ATtiny861A", "LOW", 0xE1, 0, ("PLL", "16 MHz")),
            ("ATtiny861A", "HIGH", 0xDC, 0, ("BODLEVEL2..0=100", "4.3 V")),
            ("ATtiny43U", "LOW", 0xE1, 0, ("保留",)),
            ("ATtiny88", "LOW", 0x6E, 0, ("内部 RC 振荡器 8 MHz", "系统时钟 1 MHz")),
            ("ATtiny88", "LOW", 0xEF, 0, ("内部 128 kHz 振荡器",)),
            ("ATtiny167", "LOW", 0xEF, 0, ("8.0–16.0 MHz",)),
            ("ATtiny841", "LOW", 0xE2, 1, ("内部 RC 振荡器 8 MHz", "16 CK + 16 ms")),
            ("ATtiny841", "EXT", 0x1F, 7, ("ULPOSCSEL2..0=000", "保留")),
            ("ATtiny841", "EXT", 0x7F, 7, ("ULPOSCSEL2..0=011", "512 kHz")),
            ("ATtiny841", "EXT", 0xFB, 1, ("BODACT1..0=01", "采样")),
            ("ATtiny841", "EXT", 0xF7, 3, ("BODPD1..0=10", "睡眠时掉电检测持续开启")),
            ("ATtiny1634", "LOW", 0xE4, 0, ("超低功耗振荡器 32 kHz",)),
            ("ATtiny828", "LOW", 0x6E, 0, ("CKSEL=10 SUT=10", "内部 RC 振荡器 8 MHz")),
            ("ATtiny828", "LOW", 0xFF, 4, ("CKSEL=11 SUT=11", "超低功耗振荡器 32 kHz")),
            ("ATtiny828", "EXT", 0xEF, 4, ("BODACT1..0=10",)),
            ("ATmega64M1", "LOW", 0xE3, 0, ("PLL", "16 MHz")),
            ("ATmega64M1", "EXT", 0xFF, 0, ("BODLEVEL2..0=111", "关闭掉电检测")),
            ("ATmega64M1", "EXT", 0xF9, 0, ("BODLEVEL2..0=001", "2.8 V")),
            ("AT90PWM3", "LOW", 0xE3, 0, ("PLL", "16 MHz")),
            ("AT90PWM3", "LOW", 0xE1, 0, ("保留",)),
            ("ATmega256RFR2", "LOW", 0x62, 1, ("内部 RC 振荡器 16 MHz", "系统时钟 2 MHz")),
            ("ATmega169PA", "EXT", 0xFE, 0, ("RSTDISBL=0",)),
            ("ATmega329P", "EXT", 0xFB, 1, ("BODLEVEL1..0=01", "2.7 V")),
            ("ATmega163", "LOW", 0xD2, 0, ("内部 RC 振荡器 1 MHz",)),
            ("ATmega163", "LOW", 0x52, 7, ("BODLEVEL=0", "4.0 V")),
            ("ATtiny26", "LOW", 0xE1, 0, ("PLLCK=1", "内部 RC 振荡器 1 MHz")),
            ("ATtiny26", "LOW", 0x61, 7, ("PLLCK=0", "PLL", "16 MHz")),
            ("ATtiny26", "LOW", 0x62, 7, ("PLLCK=0", "保留")),
            ("ATtiny26", "LOW", 0xA1, 6, ("CKOPT=0", "负载电容")),
            ("ATmega8515", "HIGH", 0x59, 7, ("S8515C=0", "AT90S4414/8515 兼容")),
            ("ATmega8535", "LOW", 0xE1, 0, ("内部 RC 振荡器 1 MHz",)),
        )
        for chip, byte, value, bit, words in cases:
            with self.subTest(chip=chip, byte=byte, value="{:02X}".format(value), bit=bit):
                _, rows = self.rows_of_chip[chip]
                text = text_for(lookup(rows, byte, 1 << bit, value)[0], chip)
                for word in words:
                    self.assertIn(word, text)

    def test_slow_clocks_give_the_clock_the_chip_runs_at_and_the_isp_clock_it_needs(self):
        cases = (
            # chip, low fuse, clicked bit, words of the warning (empty: no warning)
            ("ATmega328P", 0x63, 0, ("只有 16 kHz", "CKDIV8 已编程", "ISP 时钟须低于 4 kHz")),
            ("ATmega328P", 0xE3, 7, ("只有 128 kHz", "ISP 时钟须低于 32 kHz")),
            ("ATmega328P", 0x65, 0, ("只有 4.096 kHz", "ISP 时钟须低于 1.024 kHz", "32.768 kHz 晶振")),
            ("ATmega328P", 0xE4, 0, ("只有 32.768 kHz", "ISP 时钟须低于 8.192 kHz")),
            ("ATmega328P", 0x48, 7, ("最低只有 50 kHz", "ISP 时钟须低于 12.5 kHz")),
            ("ATmega8", 0xE9, 0, ("只有 32.768 kHz", "ISP 时钟须低于 8.192 kHz")),
            ("ATmega8", 0xE5, 0, ("900 kHz 以下", "ISP 时钟须低于 225 kHz", "实际系统时钟更低时还要更慢")),
            ("ATmega644", 0x63, 0, ("只有 16 kHz", "ISP 时钟须低于 4 kHz")),
            ("ATtiny13", 0x6B, 4, ("只有 16 kHz", "ISP 时钟须低于 4 kHz")),
            ("ATtiny13", 0x69, 0, ("只有 600 kHz", "ISP 时钟须低于 150 kHz")),
            ("ATtiny85", 0x64, 0, ("只有 16 kHz", "ISP 时钟须低于 4 kHz")),
            ("ATtiny2313", 0x62, 0, ("只有 500 kHz", "ISP 时钟须低于 125 kHz")),
            ("ATtiny841", 0x64, 0, ("最低只有 4 kHz", "ISP 时钟须低于 1 kHz")),
            ("ATtiny1634", 0xE4, 7, ("只有 32 kHz", "ISP 时钟须低于 8 kHz")),
            ("ATmega32U4", 0x5E, 0, ()),
            ("ATmega328P", 0x62, 0, ()),
            ("ATmega328P", 0xE2, 7, ()),
            ("ATtiny13", 0x6A, 0, ()),
            ("ATmega8", 0xE1, 0, ()),
        )
        for chip, value, bit, words in cases:
            with self.subTest(chip=chip, value="{:02X}".format(value)):
                _, rows = self.rows_of_chip[chip]
                warning = text_for(lookup(rows, "LOW", 1 << bit, value)[1], chip)
                if not words:
                    self.assertNotIn(fuse_settings.ISP_LIMIT_PHRASE, warning)
                for word in words:
                    self.assertIn(word, warning)

    def test_the_rows_leave_the_speed_entry_to_the_programmer_selected_when_they_are_shown(self):
        # A stored entry name would be USBasp's even with a programmer that takes a baud rate.
        for names, bits, rows in self.groups:
            with self.subTest(chips=names[0]):
                self.assertFalse([r[3] for r in rows if "「" in r[4]])

    def test_the_lock_rows_say_that_both_the_fuse_window_and_auto_program_write_the_lock_byte(self):
        for names, bits, rows in self.groups:
            for byte, mask, value, text, warning in rows:
                if byte != "LOCK":
                    continue
                with self.subTest(chips=names[0], mask=mask, value=value):
                    for said in (text, warning) if warning else (text,):
                        self.assertIn("本窗口的“写入”", said)
                        self.assertIn("自动编程的“加密”", said)
                        self.assertNotIn("不写保密位", said)
                    if warning and mask == "0C":
                        self.assertIn("应用区", warning)
                    if warning and mask == "30":
                        self.assertIn("引导区锁定位", warning)

    def test_spien_and_rstdisbl_say_what_undoes_them(self):
        cases = (("ATmega328P", "HVPP"), ("ATmega8", "HVPP"), ("ATtiny2313", "HVPP"),
                 ("ATtiny85", "HVSP"), ("ATtiny13", "HVSP"), ("ATtiny84", "HVSP"),
                 ("ATmega48PB", "HVPP"), ("ATmega168PB", "HVPP"), ("ATmega16U2", "HVPP"),
                 ("ATtiny261A", "HVPP"), ("ATtiny861", "HVPP"), ("ATtiny1634", "HVPP"),
                 ("ATtiny441", "HVSP"), ("ATtiny841", "HVSP"))
        for chip, mode in cases:
            bits, rows = self.rows_of_chip[chip]
            with self.subTest(chip=chip):
                byte, mask = bit_of(bits, "RSTDISBL")
                self.assertIn(mode, text_for(lookup(rows, byte, mask, 0xFF & ~mask)[1], chip))
                byte, mask = bit_of(bits, "SPIEN")
                warning = text_for(lookup(rows, byte, mask, 0xFF)[1], chip)
                self.assertIn("ISP 无法修改 SPIEN，请保持为 0；只有高压编程器能改", warning)
                self.assertNotIn("再也连不上", warning)

    def test_a_layout_shared_by_chips_with_different_tables_says_which_text_holds_for_which(self):
        bits, rows = self.rows_of_chip["ATtiny85"]
        text, warning = lookup(rows, "LOW", 1, 0xE1)
        self.assertIn("ATtiny85", text)
        self.assertIn("PLL", text_for(text, "ATtiny85"))
        self.assertIn("保留", text_for(text, "ATmega48"))
        self.assertIn("ATmega48", warning)
        self.assertNotIn("ATtiny85", warning)

        bits, rows = self.rows_of_chip["ATmega88"]
        text, _ = lookup(rows, "EXT", 2, 0xF9)
        self.assertRegex(text, r"ATmega88[^；]*0xC00")
        self.assertRegex(text, r"ATmega168[^；]*0x1C00")


class GeneratorCheck(unittest.TestCase):
    """The check the generator runs on every table it writes (gen_catalog.table_problems)."""

    BITS = {"LOW": {0: "CKSEL0", 1: "CKSEL1", 2: "CKSEL2", 3: "CKSEL3", 4: "SUT0", 5: "SUT1",
                    6: "CKOUT", 7: "CKDIV8"},
            "HIGH": {0: "BOOTRST", 1: "BOOTSZ0", 2: "BOOTSZ1", 3: "EESAVE", 4: "WDTON",
                     5: "SPIEN", 6: "DWEN", 7: "RSTDISBL"}}

    def chip(self, model, memories=("lfuse", "hfuse", "efuse", "lock")):
        return {"model": model, "memories": set(memories)}

    def problems(self, model, rows):
        return gen_catalog.table_problems(model.upper() + "熔丝位", [self.chip(model)], rows)

    def test_the_tables_of_a_known_family_pass(self):
        rows = fuse_settings.setting_rows(["ATmega328P"], self.BITS)
        self.assertEqual(self.problems("ATmega328P", rows), [])

    def test_a_chip_with_a_low_fuse_byte_and_no_described_clock_field_fails(self):
        cases = (
            ("clock bits of no known family", fuse_settings.setting_rows(["ATmega9999"], self.BITS),
             "clock value not described"),
            ("no clock bits at all", fuse_settings.setting_rows(["ATmega9999"], {"HIGH": self.BITS["HIGH"]}),
             "no clock field"),
        )
        for label, rows, problem in cases:
            with self.subTest(case=label):
                found = self.problems("ATmega9999", rows)
                self.assertTrue(found and problem in found[0], found[:1])

    def test_every_lock_out_class_without_its_warning_fails(self):
        rows = fuse_settings.setting_rows(["ATmega328P"], self.BITS)
        cases = (
            # the setting whose warning is dropped, by words of its text
            ("external clock", ("外部时钟",)),
            ("full-swing crystal", ("满幅振荡",)),
            ("low-power crystal", ("8.0–16.0 MHz",)),
            ("low-frequency crystal", ("低频晶振",)),
            ("slow internal oscillator", ("内部 128 kHz 振荡器", "CKDIV8=0")),
            ("reserved clock value", ("保留值（",)),
            ("RSTDISBL programmed", ("RSTDISBL=0",)),
            ("DWEN programmed", ("DWEN=0",)),
            ("SPIEN unprogrammed", ("SPIEN=1",)),
        )
        for label, words in cases:
            with self.subTest(case=label):
                hit = next(i for i, r in enumerate(rows) if all(w in r[3] for w in words))
                self.assertTrue(rows[hit][4])
                broken = rows[:hit] + [rows[hit][:4] + ("",)] + rows[hit + 1:]
                self.assertEqual(self.problems("ATmega328P", rows), [])
                self.assertTrue(self.problems("ATmega328P", broken))

    def test_a_reset_pin_warning_that_names_no_high_voltage_mode_fails(self):
        rows = fuse_settings.setting_rows(["ATmega9999"], {"HIGH": {7: "RSTDISBL"}})
        found = gen_catalog.table_problems("ATMEGA9999熔丝位", [self.chip("ATmega9999", ())], rows)
        self.assertTrue([p for p in found if "high-voltage mode" in p], found)


class UnknownFamilies(unittest.TestCase):
    def test_a_chip_of_no_known_family_gets_the_generic_rows_and_claims_nothing_else(self):
        bits = {"LOW": {0: "CKSEL0", 1: "CKSEL1", 2: "CKSEL2", 3: "CKSEL3", 4: "SUT0", 5: "SUT1",
                        6: "CKOUT", 7: "CKDIV8"},
                "HIGH": {0: "BOOTRST", 1: "BOOTSZ0", 2: "BOOTSZ1", 5: "SPIEN", 7: "RSTDISBL"},
                "EXT": {0: "BODLEVEL0", 1: "BODLEVEL1", 2: "BODLEVEL2", 3: "HWBE"},
                "LOCK": {0: "LB1", 1: "LB2"}}
        rows = fuse_settings.setting_rows(["ATmega9999"], bits)
        self.assertTrue(lookup(rows, "LOW", 1, 0xF0)[1])
        self.assertEqual(lookup(rows, "LOW", 1, 0xFF)[1], "")
        for byte, value, bit in (("LOW", 0xE2, 0), ("EXT", 0xFD, 0), ("HIGH", 0xFD, 1)):
            text = lookup(rows, byte, 1 << bit, value)[0]
            self.assertTrue(any(word in text for word in ("未收录", "请查阅")), text)
        # the clock field holds CKDIV8 beside CKSEL and SUT
        table_rows = [r[3] for r in rows if r[1] in ("BF", "06", "07")]
        self.assertEqual(len(table_rows), 128 + 4 + 8)
        self.assertNotRegex(" ".join(table_rows), r"\d+(\.\d+)? ?(MHz|kHz|V)\b|字")
        self.assertIn("HWBE", lookup(rows, "EXT", 8, 0xF7)[0])

    def test_odd_maps_give_rows_only_for_the_bits_they_name_inside_the_byte(self):
        rows = fuse_settings.setting_rows(["ATmega8"], {"HIGH": {0: "WDTON", 1: "WDTON"}})
        self.assertEqual(sorted({r[1] for r in rows}), ["01", "02"])
        cases = (
            ("empty map", {}),
            ("empty bytes", {"LOW": {}, "HIGH": {}, "EXT": {}, "LOCK": {}}),
            ("bit number 8", {"LOW": {8: "CKSEL0"}}),
        )
        for label, bits in cases:
            with self.subTest(case=label):
                self.assertEqual(fuse_settings.setting_rows(["ATmega8"], bits), [])


if __name__ == "__main__":
    unittest.main()
