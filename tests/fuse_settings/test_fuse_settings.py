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

# USBasp's ISP clock steps, the speed list the clock warnings choose from
USBASP_STEPS = ("1500kHz", "750kHz", "375kHz", "187.5kHz", "93.75kHz", "32kHz", "16kHz", "8kHz",
                "4kHz", "2kHz", "1kHz", "500Hz")

NAMED_FAMILY_CHIPS = (
    "ATmega8", "ATmega8A", "ATmega48", "ATmega48P", "ATmega48PA", "ATmega88", "ATmega88P", "ATmega88PA",
    "ATmega168", "ATmega168P", "ATmega168PA", "ATmega328P", "ATmega16", "ATmega16A", "ATmega32",
    "ATmega32A", "ATmega64", "ATmega64A", "ATmega128", "ATmega128A", "ATmega640", "ATmega1280",
    "ATmega1281", "ATmega2560", "ATmega2561", "ATtiny13", "ATtiny13A", "ATtiny25", "ATtiny45",
    "ATtiny85", "ATtiny24", "ATtiny24A", "ATtiny44", "ATtiny44A", "ATtiny84", "ATtiny84A",
    "ATtiny2313", "ATtiny2313A", "ATtiny4313", "ATmega164A", "ATmega164P", "ATmega164PA",
    "ATmega324A", "ATmega324P", "ATmega324PA", "ATmega644", "ATmega644P", "ATmega644PA",
    "ATmega1284", "ATmega1284P",
)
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
        cls.groups = [(names, bits, fuse_settings.setting_rows(names, bits, boot, USBASP_STEPS))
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
        for chip in NAMED_FAMILY_CHIPS:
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
        )
        for chip, value, bit, label in cases:
            with self.subTest(chip=chip, case=label):
                _, rows = self.rows_of_chip[chip]
                self.assertTrue(lookup(rows, "LOW", 1 << bit, value)[1])

    def test_factory_values_of_every_chip_carry_no_warning(self):
        # avr-libc gives the old AT90S parts 0xFF, SPIEN unprogrammed: there the warning is right
        intended = {("AT90S", "SPIEN")}
        for chip, bits, defaults in self.chips:
            _, rows = self.rows_of_chip[chip]
            for byte, value in defaults.items():
                for n, name in (bits.get(byte) or {}).items():
                    if (chip[:5], name) in intended and value >> n & 1:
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
        )
        for chip, byte, value, bit, words in cases:
            with self.subTest(chip=chip, byte=byte, value="{:02X}".format(value), bit=bit):
                _, rows = self.rows_of_chip[chip]
                text = text_for(lookup(rows, byte, 1 << bit, value)[0], chip)
                for word in words:
                    self.assertIn(word, text)

    def test_slow_clocks_give_the_clock_the_chip_runs_at_and_the_speed_entry_that_reaches_it(self):
        cases = (
            # chip, low fuse, clicked bit, words of the warning (empty: no warning)
            ("ATmega328P", 0x63, 0, ("只有 16 kHz", "CKDIV8 已编程", "低于 4 kHz", "「2kHz」")),
            ("ATmega328P", 0xE3, 7, ("只有 128 kHz", "低于 32 kHz", "「16kHz」")),
            ("ATmega328P", 0x65, 0, ("只有 4.096 kHz", "「1kHz」", "32.768 kHz 晶振")),
            ("ATmega328P", 0xE4, 0, ("只有 32.768 kHz", "「8kHz」")),
            ("ATmega328P", 0x48, 7, ("最低只有 50 kHz", "「8kHz」")),
            ("ATmega8", 0xE9, 0, ("只有 32.768 kHz", "「8kHz」")),
            ("ATmega644", 0x63, 0, ("只有 16 kHz", "「2kHz」")),
            ("ATtiny13", 0x6B, 4, ("只有 16 kHz", "「2kHz」")),
            ("ATtiny13", 0x69, 0, ("只有 600 kHz", "「93.75kHz」")),
            ("ATtiny85", 0x64, 0, ("只有 16 kHz", "「2kHz」")),
            ("ATtiny2313", 0x62, 0, ("只有 500 kHz", "「93.75kHz」")),
            ("ATmega328P", 0x62, 0, ()),
            ("ATmega328P", 0xE2, 7, ()),
            ("ATtiny13", 0x6A, 0, ()),
            ("ATmega8", 0xE1, 0, ()),
        )
        for chip, value, bit, words in cases:
            with self.subTest(chip=chip, value="{:02X}".format(value)):
                _, rows = self.rows_of_chip[chip]
                warning = text_for(lookup(rows, "LOW", 1 << bit, value)[1], chip)
                for word in words:
                    self.assertIn(word, warning)
                if not words:
                    self.assertEqual(warning, "")

    def test_a_clock_the_speed_list_cannot_reach_says_so(self):
        bits, _ = self.rows_of_chip["ATmega328P"]
        rows = fuse_settings.setting_rows(["ATmega328P"], bits, None, ("375kHz", "16kHz"))
        warning = lookup(rows, "LOW", 1, 0x63)[1]
        self.assertIn("最慢的「16kHz」也不够慢", warning)
        self.assertIn("「16kHz」或更慢", lookup(rows, "LOW", 1, 0xE3)[1])

    def test_the_lock_rows_say_that_the_fuse_window_does_not_write_the_lock_byte(self):
        for names, bits, rows in self.groups:
            for byte, mask, value, text, warning in rows:
                if byte != "LOCK":
                    continue
                with self.subTest(chips=names[0], mask=mask, value=value):
                    self.assertIn("本窗口的“写入”不写保密位", text)
                    self.assertIn("自动编程的“加密”", text)
                    if warning:
                        self.assertIn("自动编程的“加密”", warning)

    def test_spien_and_rstdisbl_say_what_undoes_them(self):
        cases = (("ATmega328P", "HVPP"), ("ATmega8", "HVPP"), ("ATtiny2313", "HVPP"),
                 ("ATtiny85", "HVSP"), ("ATtiny13", "HVSP"), ("ATtiny84", "HVSP"))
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
