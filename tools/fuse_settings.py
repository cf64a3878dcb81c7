"""Chinese setting descriptions and lock-out warnings for the fuse definition tables.

Every text is a template in Chinese with its English beside it (_t); the catalogue stores the
Chinese, and english() gives the same rows in English for the translation the program shows.

setting_rows(chips, bits, boot=None) returns the setting rows of one fuse layout as
(byte_name, mask_hex, value_hex, display_text, warning_text) tuples.

  chips:  chip model names that share the layout, e.g. ["ATmega48", "ATmega88"]
  bits:   {"LOW": {0: "CKSEL0", ...}, "HIGH": {...}, "EXT": {...}, "LOCK": {0: "LB1", ...}}
          bit names as avr-libc's FUSE_* macros spell them; missing bytes are absent or empty
  boot:   {chip: (flash bytes, smallest boot section in bytes)} as avrdude.conf gives them
          (boot_section_size); BOOTSZ texts of chips without an entry give no addresses

Values are raw fuse bits: a programmed bit reads 0. Every bit of the layout lies in exactly one
row mask, so a click on any named bit finds exactly one matching row and the order of rows never
decides which text is shown. Where the chips of one layout need different texts, the row holds
each text behind the names of the chips it is true for: "【ATmega48】... 【ATtiny85】...".

The clock field holds CKDIV8 where it sits in the clock byte, so that each row can give the
clock the chip really runs at: a chip below 1 MHz needs a slow ISP clock, and its row warns with
the phrase "ISP 时钟须低于 <frequency>" (ISP_LIMIT_PHRASE). Which entry of the speed list gets
there depends on the programmer selected when the warning is shown, so the fuse window adds
that advice itself; the rows hold only the limit.

Families with known datasheet tables get a description of every value of every field. Every
other chip gets rows built from the bit names alone, which claim only what holds across AVRs,
and the settings that lock a user out are warned about for every chip.
"""

import importlib.util
import re

BYTE_NAMES = ("LOW", "HIGH", "EXT", "LOCK")

# The language of this instance's texts. The catalogue stores the Chinese ones; english() loads
# a second instance of this module whose every template is taken in English, so that the rows
# come out in the same order with the same values and each Chinese text finds its English.
LANGUAGE = globals().get("LANGUAGE", "zh")


def _t(chinese, english):
    """A text template in this instance's language; both forms take the same arguments."""
    return english if LANGUAGE == "en" else chinese


def english():
    """This module with its texts in English: (byte, mask, value) of setting_rows are the
    Chinese instance's, row for row."""
    spec = importlib.util.spec_from_file_location(__name__ + "_en", __file__)
    module = importlib.util.module_from_spec(spec)
    module.LANGUAGE = "en"
    spec.loader.exec_module(module)
    return module


def _sentences(first, second):
    """Two warnings as one text: Chinese runs its sentences together, English needs a space."""
    return first + _t("", " ") + second if first and second else first + second

# ---------------------------------------------------------------------------------------------
# Chip families

# model name pattern (matched in lower case) -> family whose datasheet tables are known here.
# The clock value lists follow the chips' device descriptions (the lists avrdude derives from
# them in src/avrintel.c); chips share a family only where those lists, the brown-out levels
# and the high-voltage mode agree, since a family's texts are written for all of its chips.
_FAMILY_PATTERNS = (
    # the ATmega8515 and ATmega8535 share the ATmega8's clock value list, CKOPT included
    (r"atmega8a?|atmega(8515|8535)", "m8"),
    (r"atmega(16|32)a?", "m16"),
    (r"atmega(64|128)a?", "m64"),
    (r"atmega(640|1280|1281|2560|2561)", "m640"),
    (r"atmega(48|88|168|328)(a|p|pa)?", "m48"),
    # the same clock system as the ATmega48 family
    (r"atmega(164|324|644|1284)(a|p|pa)?", "m164"),
    # the PB parts: the ATmega48 clock system without the full-swing crystal oscillator
    # (CKSEL 0110 and 0111 are reserved in their value list), and CFD
    (r"atmega(48|88|168|328)pb", "m48pb"),
    (r"atmega324pb", "m164pb"),
    (r"attiny13a?", "t13"),
    (r"attiny(25|45|85)", "t25"),
    (r"attiny(24|44|84)a?", "t24"),
    (r"attiny(2313a?|4313)", "t2313"),
    # low-power crystal, low-frequency crystal (with or without internal load capacitors),
    # internal RC 8 MHz and external clock; the brown-out levels set them apart
    (r"at90can(32|64|128)", "can"),
    (r"at90usb(82|162)|atmega(8|16|32)u2", "u2"),
    (r"at90usb(646|647|1286|1287)|atmega(16|32)u4", "u4"),
    (r"atmega162", "m162"),
    # PLL clock from the internal RC (AT90PWM2/3/216), and from an external clock or crystal too
    (r"at90pwm(2|3|216)", "pwm"),
    (r"at90pwm(2b|3b|316)|atmega(32|64)m1", "m16m1"),
    (r"atmega(165|169)(a|p|pa)?", "m165"),
    (r"atmega(325|3250|329|3290|645|6450|649|6490)(a|p|pa)?", "m325"),
    (r"atmega128rfa1", "rfa1"),
    (r"atmega(64|128|256|644|1284|2564)rfr2", "rfr2"),
    (r"atmega163", "m163"),
    (r"attiny26", "t26"),
    (r"attiny43u", "t43u"),
    (r"attiny(261|461|861)a?", "t261"),
    (r"attiny(48|88)", "t48"),
    (r"attiny(87|167)", "t87"),
    (r"attiny(441|841)", "t441"),
    (r"attiny1634r?", "t1634"),
    (r"attiny828r?", "t828"),
)

_HVPP = _t("高压并行编程（HVPP）", "high-voltage parallel programming (HVPP)")
_HVSP = _t("高压串行编程（HVSP）", "high-voltage serial programming (HVSP)")
# How a programmed RSTDISBL is undone: the high-voltage mode the family's datasheet gives (and
# avrdude's part description lists)
_HIGH_VOLTAGE_MODE = {
    "m8": _HVPP, "m16": _HVPP, "m64": _HVPP, "m640": _HVPP, "m48": _HVPP, "m164": _HVPP,
    "m48pb": _HVPP, "m164pb": _HVPP, "t2313": _HVPP, "can": _HVPP, "u2": _HVPP, "u4": _HVPP,
    "m162": _HVPP, "pwm": _HVPP, "m16m1": _HVPP, "m165": _HVPP, "m325": _HVPP, "rfa1": _HVPP,
    "rfr2": _HVPP, "m163": _HVPP, "t26": _HVPP, "t43u": _HVPP, "t261": _HVPP, "t48": _HVPP,
    "t87": _HVPP, "t1634": _HVPP, "t828": _HVPP,
    "t13": _HVSP, "t25": _HVSP, "t24": _HVSP, "t441": _HVSP,
}


def chip_family(chip):
    """Family key of a chip model name, or "" when its tables are not known here."""
    name = chip.strip().lower()
    for pattern, family in _FAMILY_PATTERNS:
        if re.fullmatch(pattern, name):
            return family
    return ""


# ---------------------------------------------------------------------------------------------
# Warnings: what happens, then what it takes to undo it


def _w_rstdisbl(family):
    mode = _HIGH_VOLTAGE_MODE.get(family, _t("高压并行或高压串行编程，视型号而定",
                                             "high-voltage parallel or serial programming, "
                                             "depending on the chip"))
    return (_t("编程 RSTDISBL 后，复位引脚变成普通 I/O 口，ISP（串行下载）再也连不上芯片。"
               "要恢复，只能用高压编程器（{}）把 RSTDISBL 改回 1。",
               "With RSTDISBL programmed, the reset pin becomes an ordinary I/O pin and ISP "
               "(serial programming) can no longer reach the chip. To recover, only a "
               "high-voltage programmer can set RSTDISBL back to 1, by {}.").format(mode))


W_DWEN = (_t("编程 DWEN 后启用 debugWIRE：复位引脚成为调试线，ISP 将不能再用。"
             "要恢复，需用支持 debugWIRE 的调试器（如 AVR Dragon、Atmel-ICE）关闭 debugWIRE，"
             "再用 ISP 把 DWEN 改回 1；也可以用高压编程器改回。",
             "With DWEN programmed, debugWIRE is enabled: the reset pin becomes the debug line "
             "and ISP no longer works. To recover, turn debugWIRE off with a debugger that "
             "supports it (such as AVR Dragon, Atmel-ICE), then set DWEN back to 1 over ISP; a "
             "high-voltage programmer can also set it back."))
SPIEN_ISP = _t("ISP 无法修改 SPIEN，请保持为 0；只有高压编程器能改",
               "ISP cannot change SPIEN, keep it at 0; only a high-voltage programmer can")
W_SPIEN = (SPIEN_ISP + _t("。用 ISP 写入 SPIEN=1 时，芯片里的 SPIEN 仍是 0，avrdude 随后报告校验错误"
                          "（verify error）；芯片不会因此失去 ISP。",
                          ". Writing SPIEN=1 over ISP leaves SPIEN at 0 in the chip and avrdude "
                          "then reports a verify error; the chip does not lose ISP by it."))
W_EXT_CLOCK = (_t("选择外部时钟后，芯片只靠 XTAL1/CLKI 引脚输入的时钟运行；没有这个时钟，芯片不运行，"
                  "ISP 也无法再编程。要恢复，先在 XTAL1/CLKI 上输入时钟信号（如信号发生器或另一片单片机"
                  "输出的方波），再用 ISP 把时钟改回内部 RC 振荡器。",
                  "With an external clock selected, the chip runs only on a clock fed into its "
                  "XTAL1/CLKI pin; without that clock the chip does not run and ISP cannot "
                  "program it. To recover, feed a clock signal into XTAL1/CLKI (such as a square "
                  "wave from a signal generator or another microcontroller), then switch the "
                  "clock back to the internal RC oscillator over ISP."))
W_CRYSTAL = (_t("选择外部晶振/陶瓷谐振器后，芯片必须在 XTAL1、XTAL2 上接好匹配的晶振（及负载电容）才能运行，"
                "否则 ISP 也无法再编程。要恢复，接上晶振，或在 XTAL1 上输入时钟信号，再用 ISP 改回内部 RC 振荡器。",
                "With an external crystal/ceramic resonator selected, the chip runs only with a "
                "matching crystal (and load capacitors) on XTAL1, XTAL2; otherwise ISP cannot "
                "program it. To recover, fit the crystal or feed a clock signal into XTAL1, then "
                "switch back to the internal RC oscillator over ISP."))
W_LOW_FREQ_CRYSTAL = (_t("选择低频晶振后，芯片必须在 XTAL1、XTAL2 上接好 32.768 kHz 晶振才能运行，否则 ISP 也无法"
                         "再编程。要恢复，接上晶振（或在 XTAL1 上输入时钟信号），用下面所说的低速度改回内部 RC 振荡器。",
                         "With the low-frequency crystal selected, the chip runs only with a "
                         "32.768 kHz crystal on XTAL1, XTAL2; otherwise ISP cannot program it. "
                         "To recover, fit the crystal (or feed a clock signal into XTAL1) and "
                         "switch back to the internal RC oscillator at the slow ISP clock given "
                         "below."))
W_EXT_RC = (_t("选择外部 RC 振荡器后，芯片必须在 XTAL1 上接好电阻和电容才能运行，否则 ISP 也无法再编程。"
               "要恢复，接上 RC，或在 XTAL1 上输入时钟信号，再用 ISP 改回内部 RC 振荡器。",
               "With the external RC oscillator selected, the chip runs only with a resistor and "
               "capacitor on XTAL1; otherwise ISP cannot program it. To recover, fit the RC or "
               "feed a clock signal into XTAL1, then switch back to the internal RC oscillator "
               "over ISP."))
W_RESERVED_CLOCK = (_t("这是数据手册中的保留值，芯片可能不起振，ISP 也可能连不上。"
                       "要恢复，可试着在 XTAL1 上输入时钟信号后用 ISP 改回；不行就只能用高压编程器改回。",
                       "This is a reserved value in the datasheet: the chip may not start and "
                       "ISP may not connect. To recover, try feeding a clock signal into XTAL1 "
                       "and setting it back over ISP; failing that, only a high-voltage "
                       "programmer can set it back."))
W_GENERIC_EXT_CLOCK = (_t("大多数 AVR 的 CKSEL=0000 是外部时钟（请对照此型号的数据手册确认）：芯片只靠 XTAL1/CLKI "
                          "引脚输入的时钟运行，没有这个时钟就不运行，ISP 也无法再编程。要恢复，先在 XTAL1/CLKI 上"
                          "输入时钟信号，再用 ISP 改回时钟设置。",
                          "On most AVRs CKSEL=0000 is the external clock (check this chip's "
                          "datasheet): the chip runs only on a clock fed into its XTAL1/CLKI "
                          "pin; without that clock it does not run and ISP cannot program it. To "
                          "recover, feed a clock signal into XTAL1/CLKI, then set the clock back "
                          "over ISP."))
# Who sends the lock byte: the fuse window's 写入 when it differs from the chip's (or, unread,
# the saved) byte, and auto program's 加密.
LOCK_WRITER = _t("保密位由本窗口的“写入”（与芯片或保存的值不同时）或自动编程的“加密”写入芯片",
                 "lock bits are written by this window's “Write” (when they differ from the "
                 "chip's or the saved value) or by auto program's “Lock”")
# A warning opens with the writer as its sentence; a setting text names it after "；".
_W_LOCK = LOCK_WRITER[:1].upper() + LOCK_WRITER[1:] + _t("。写入后：", ". Once written: ")
_W_ERASE_ONLY = _t("只有整片擦除（avrdude -e，FLASH 会被清空）才能清除锁定位。",
                   "Only a chip erase (avrdude -e, which clears the FLASH) clears the lock bits.")
W_LB_WRITE = _W_LOCK + _t("编程器将不能再写入 FLASH 和 EEPROM，熔丝位也被锁定不能再改。",
                          "the programmer can no longer write FLASH and EEPROM, and the fuses "
                          "are locked too. ") + _W_ERASE_ONLY
W_LB_READ_WRITE = (_W_LOCK + _t("FLASH 和 EEPROM 将既不能读出也不能写入（读出的内容无意义），熔丝位也被锁定不能再改。",
                                "FLASH and EEPROM can no longer be read or written (what is read "
                                "is meaningless), and the fuses are locked too. ")
                   + _W_ERASE_ONLY)
W_LB_UNDEFINED = _W_LOCK + _t("LB2=0、LB1=1 不是数据手册列出的锁定模式，效果不确定。",
                              "LB2=0, LB1=1 is no lock mode the datasheet lists; its effect is "
                              "uncertain. ") + _W_ERASE_ONLY
W_BOOT_LOCK = _W_LOCK + _t("引导区锁定位会限制程序用 SPM 改写、用 LPM 读出引导区（编程器的 ISP 读写不受影响）。",
                           "the boot lock bits keep the program from rewriting the boot section "
                           "with SPM or reading it with LPM (the programmer's ISP reads and "
                           "writes are not affected). ") + _W_ERASE_ONLY
W_APP_LOCK = _W_LOCK + _t("应用区锁定位会限制引导程序用 SPM 改写、用 LPM 读出应用区（编程器的 ISP 读写不受影响）。",
                          "the application lock bits keep the boot loader from rewriting the "
                          "application section with SPM or reading it with LPM (the programmer's "
                          "ISP reads and writes are not affected). ") + _W_ERASE_ONLY


# ---------------------------------------------------------------------------------------------
# Layout: where each field's bits sit


def _bits_of(bits, byte):
    """{bit number: bit name} of one byte, bit numbers 0 to 7 only."""
    named = bits.get(byte) or {}
    return {int(n): str(name) for n, name in named.items() if 0 <= int(n) <= 7 and str(name)}


def _place(positions, code):
    """Byte value with bit i of code at positions[i]."""
    value = 0
    for i, position in enumerate(positions):
        if code >> i & 1:
            value |= 1 << position
    return value


def _code_text(code, width):
    return format(code, "0{}b".format(width)) if width else ""


class _Field:
    """One setting field: its bits (least significant first) and a text for each code."""

    def __init__(self, byte, kind, parts):
        self.byte = byte
        self.kind = kind
        self.parts = parts  # list of (role, [bit numbers, least significant first])

    @property
    def mask(self):
        return _place([p for _, ps in self.parts for p in ps], (1 << self.width) - 1)

    @property
    def width(self):
        return sum(len(ps) for _, ps in self.parts)

    def codes(self):
        """(value, {role: code}) for every combination of the field's bits."""
        widths = [len(ps) for _, ps in self.parts]
        total = 1
        for w in widths:
            total <<= w
        for combined in range(total - 1, -1, -1):
            codes, value, shift = {}, 0, 0
            for (role, positions), w in zip(self.parts, widths):
                code = combined >> shift & ((1 << w) - 1)
                codes[role] = code
                value |= _place(positions, code)
                shift += w
            yield value, codes


def _run(named, names):
    """Bit numbers of names[0], names[1], ... while they are all present, else None."""
    if all(n in named for n in names):
        return [named[n] for n in names]
    return None


def _longest_run(named, prefix, start=0):
    """Bit numbers of prefix+start, prefix+(start+1), ... as far as the names go."""
    positions = []
    while prefix + str(start + len(positions)) in named:
        positions.append(named[prefix + str(start + len(positions))])
    return positions


def _clock_parts(named):
    """(role, bits) of the clock source, start-up time and clock divider bits, or None."""
    parts = None
    cksel = _longest_run(named, "CKSEL")
    if len(cksel) >= 2:
        sut = _longest_run(named, "SUT")
        parts = [("CKSEL", cksel)] + ([("SUT", sut)] if sut else [])
    for prefix in ("SUT_CKSEL", "CKSEL_SUT"):
        combined = _longest_run(named, prefix)
        if parts is not None:
            break
        if len(combined) >= 5:
            # the low four are CKSEL, the rest SUT
            parts = [("CKSEL", combined[:4]), ("SUT", combined[4:])]
        elif len(combined) == 4:
            # the ATtiny828's CKSEL1..0 (bits 1..0) and SUT1..0 (bits 5..4), named as one field
            parts = [("CKSEL", combined[:2]), ("SUT", combined[2:])]
    # the ATtiny26's PLLCK picks the PLL instead of the CKSEL table: part of the clock choice
    if parts and "PLLCK" in named:
        parts.append(("PLLCK", [named["PLLCK"]]))
    # the clock divider decides the clock the chip runs at, and so the ISP clock it needs
    if parts and "CKDIV8" in named:
        parts.append(("CKDIV8", [named["CKDIV8"]]))
    return parts


_FLAG_ALIASES = {
    "RSTDSBL": "RSTDISBL",
    "SPMEN": "SELFPRGEN",
}


def _layout_fields(bits):
    """All fields of a layout, in byte order; every named bit lies in exactly one field."""
    fields = []
    for byte in BYTE_NAMES:
        names_at = _bits_of(bits, byte)
        named = {name: n for n, name in sorted(names_at.items())}
        used = set()

        def take(kind, parts):
            for _, positions in parts:
                used.update(positions)
            fields.append(_Field(byte, kind, parts))

        # clock source and start-up time share one field: start-up depends on the source
        clock = _clock_parts(named)
        if clock:
            take("clock", clock)
        for kind, names in (("bootsz", ["BOOTSZ0", "BOOTSZ1"]),
                            ("bodlevel", ["BODLEVEL0", "BODLEVEL1", "BODLEVEL2"]),
                            ("bodlevel", ["BODLEVEL0", "BODLEVEL1"]),
                            ("lb", ["LB1", "LB2"]),
                            ("blb0", ["BLB01", "BLB02"]),
                            ("blb1", ["BLB11", "BLB12"]),
                            ("bodact", ["BODACT0", "BODACT1"]),
                            ("bodpd", ["BODPD0", "BODPD1"]),
                            ("ulposcsel", ["ULPOSCSEL0", "ULPOSCSEL1", "ULPOSCSEL2"])):
            positions = _run(named, names)
            if positions is not None and not used.intersection(positions):
                take(kind, [(kind, positions)])
        for position, name in sorted(names_at.items()):
            if position not in used:
                take("flag", [(name, [position])])
    return fields


# ---------------------------------------------------------------------------------------------
# Clock source tables: (CKSEL code, SUT code) -> (text, warning, clock)
#
# clock is the oscillator frequency in Hz as (lowest, highest), a bound None where the source
# leaves it open, or None when the frequency is whatever the board supplies.

KHZ, MHZ = 1e3, 1e6


def _start_up(clocks, delay):
    if delay:
        return _t("启动时间 {} + {}", "start-up time {} + {}").format(clocks, delay)
    return _t("启动时间 {}，无额外复位延时", "start-up time {}, no extra reset delay").format(clocks)


# When each start-up time is the one to take
_BOD_ON = _t("适合开启掉电检测时", "brown-out detection enabled")
_FAST_RISE = _t("适合电源快速上升", "fast rising power")
_SLOW_RISE = _t("适合电源缓慢上升", "slowly rising power")
_FAST_RISE_OR_BOD = _t("适合电源快速上升或开启掉电检测", "fast rising power or brown-out detection enabled")
_STABLE_AT_START = _t("启动时频率即稳定", "frequency stable at start-up")

# SUT1..0 for sources that start in a few clocks: (clocks, delay, when to use)
_SUT_SIMPLE = {
    0b00: ("6 CK", "", _BOD_ON),
    0b01: ("6 CK", "4.1 ms", _FAST_RISE),
    0b10: ("6 CK", "65 ms", _SLOW_RISE),
}
# the 128 kHz oscillator times its delays itself
_SUT_128K = {
    0b00: ("6 CK", "", _BOD_ON),
    0b01: ("6 CK", "4 ms", _FAST_RISE),
    0b10: ("6 CK", "64 ms", _SLOW_RISE),
}
# CKSEL0 and SUT1..0 of a crystal or ceramic resonator
_CRYSTAL_START = {
    (0, 0b00): ("258 CK", "4.1 ms", _t("陶瓷谐振器，电源快速上升", "ceramic resonator, fast rising power")),
    (0, 0b01): ("258 CK", "65 ms", _t("陶瓷谐振器，电源缓慢上升", "ceramic resonator, slowly rising power")),
    (0, 0b10): ("1K CK", "", _t("陶瓷谐振器，开启掉电检测", "ceramic resonator, brown-out detection enabled")),
    (0, 0b11): ("1K CK", "4.1 ms", _t("陶瓷谐振器，电源快速上升", "ceramic resonator, fast rising power")),
    (1, 0b00): ("1K CK", "65 ms", _t("陶瓷谐振器，电源缓慢上升", "ceramic resonator, slowly rising power")),
    (1, 0b01): ("16K CK", "", _t("晶振，开启掉电检测", "crystal, brown-out detection enabled")),
    (1, 0b10): ("16K CK", "4.1 ms", _t("晶振，电源快速上升", "crystal, fast rising power")),
    (1, 0b11): ("16K CK", "65 ms", _t("晶振，电源缓慢上升", "crystal, slowly rising power")),
}
_RESERVED_SUT = _t("SUT 为保留值，请勿使用", "SUT reserved, do not use")
_RESERVED = _t("保留值，请勿使用", "reserved, do not use")
_WATCH_CRYSTAL = (32768.0, 32768.0)


def _simple_start(table, sut):
    if sut not in table:
        return _RESERVED_SUT
    clocks, delay, use = table[sut]
    return _t("{}（{}）", "{} ({})").format(_start_up(clocks, delay), use)


def _crystal_start(cksel, sut):
    clocks, delay, use = _CRYSTAL_START[(cksel & 1, sut)]
    return _t("{}（{}）", "{} ({})").format(_start_up(clocks, delay), use)


def _clock_m8(cksel, sut):
    """ATmega8, ATmega16/32, ATmega64/128: the clock table with CKOPT."""
    if cksel == 0:
        return _t("外部时钟（从 XTAL1 输入）；",
                  "external clock on XTAL1; ") + _simple_start(_SUT_SIMPLE, sut), W_EXT_CLOCK, None
    if 1 <= cksel <= 4:
        mhz = {1: 1, 2: 2, 3: 4, 4: 8}[cksel]
        return _t("内部 RC 振荡器 {} MHz（CKOPT 应为 1）；{}",
                  "internal RC oscillator {} MHz (CKOPT should be 1); {}").format(
            mhz, _simple_start(_SUT_SIMPLE, sut)), "", (mhz * MHZ, mhz * MHZ)
    if 5 <= cksel <= 8:
        band, clock = {5: (_t("0.9 MHz 以下", "below 0.9 MHz"), (None, 0.9 * MHZ)),
                       6: ("0.9–3.0 MHz", (0.9 * MHZ, 3 * MHZ)),
                       7: ("3.0–8.0 MHz", (3 * MHZ, 8 * MHZ)), 8: ("8.0–12.0 MHz", (8 * MHZ, 12 * MHZ))}[cksel]
        start = {0b00: ("18 CK", "", _BOD_ON), 0b01: ("18 CK", "4.1 ms", _FAST_RISE),
                 0b10: ("18 CK", "65 ms", _SLOW_RISE), 0b11: ("6 CK", "4.1 ms", _FAST_RISE)}
        return _t("外部 RC 振荡器 {}；{}",
                  "external RC oscillator {}; {}").format(band, _simple_start(start, sut)), W_EXT_RC, clock
    if cksel == 9:
        start = {0b00: ("1K CK", "4.1 ms", _FAST_RISE_OR_BOD),
                 0b01: ("1K CK", "65 ms", _SLOW_RISE),
                 0b10: ("32K CK", "65 ms", _STABLE_AT_START)}
        return _t("外部低频晶振 32.768 kHz（CKOPT=0 时接入内部电容）；{}",
                  "external low-frequency crystal 32.768 kHz (internal capacitors with CKOPT=0); "
                  "{}").format(
            _simple_start(start, sut)), W_LOW_FREQ_CRYSTAL, _WATCH_CRYSTAL
    # with CKOPT programmed every band reaches up from 1 MHz: the lowest bound is CKOPT's
    band, low = {5: (_t("0.4–0.9 MHz（仅限陶瓷谐振器）",
                        "0.4–0.9 MHz (ceramic resonator only)"), 0.4), 6: ("0.9–3.0 MHz", 0.9), 7: ("3.0–8.0 MHz", 3.0)}[cksel >> 1]
    return _t("外部晶振/陶瓷谐振器，CKOPT=1 时 {}，CKOPT=0 时 1 MHz 以上；{}",
              "external crystal/ceramic resonator, {} with CKOPT=1, above 1 MHz with CKOPT=0; {}").format(
        band, _crystal_start(cksel, sut)), W_CRYSTAL, (min(low, 1.0) * MHZ, None)


def _crystal(band, clock, cksel, sut):
    return _t("外部晶振/陶瓷谐振器 {}；{}",
              "external crystal/ceramic resonator {}; {}").format(band, _crystal_start(cksel, sut)), W_CRYSTAL, clock


_LOW_POWER_BANDS = {4: (_t("0.4–0.9 MHz（仅限陶瓷谐振器）",
                           "0.4–0.9 MHz (ceramic resonator only)"), (0.4 * MHZ, 0.9 * MHZ)),
                    5: ("0.9–3.0 MHz", (0.9 * MHZ, 3 * MHZ)), 6: ("3.0–8.0 MHz", (3 * MHZ, 8 * MHZ))}


def _low_power_crystal(cksel, sut, top):
    band, clock = _LOW_POWER_BANDS.get(cksel >> 1) or top
    return _crystal(band, clock, cksel, sut)


# SUT1..0 of the low-frequency crystal in the ATmega48/88/168/328 and ATmega164/324/644/1284
# datasheets ("Start-up Times for the Low Frequency Crystal Oscillator Clock Selection")
_LOW_FREQ_SUT = {0b00: ("", _BOD_ON), 0b01: ("4.1 ms", _FAST_RISE),
                 0b10: ("65 ms", _SLOW_RISE)}


def _low_freq_crystal(clocks, sut):
    start = {code: (clocks, delay, use) for code, (delay, use) in _LOW_FREQ_SUT.items()}
    return (_t("外部低频晶振 32.768 kHz；{}",
               "external low-frequency crystal 32.768 kHz; {}").format(_simple_start(start, sut)), W_LOW_FREQ_CRYSTAL,
            _WATCH_CRYSTAL)


def _reserved_clock():
    return _t("保留值（数据手册未定义此时钟源），请勿使用",
              "reserved (no clock source in the datasheet), do not use"), W_RESERVED_CLOCK, None


def _ext_clock(pin="XTAL1", table=None):
    return (_t("外部时钟（从 {} 输入）；{}",
               "external clock on {}; {}").format(pin, _simple_start(table or _SUT_SIMPLE, 0)),
            W_EXT_CLOCK, None)


def _clock_m48(full_swing_top, full_swing_clock):
    """ATmega48/88/168/328, ATmega164/324/644/1284 and ATmega640/1280/2560; the PB parts
    (full_swing_top None) have no full-swing oscillator."""

    def clock(cksel, sut):
        if cksel >= 8:
            return _low_power_crystal(cksel, sut, ("8.0–16.0 MHz", (8 * MHZ, 16 * MHZ)))
        if cksel in (6, 7) and full_swing_top:
            return _crystal(_t("{}（满幅振荡）",
                               "{} (full swing)").format(full_swing_top), full_swing_clock, cksel, sut)
        if cksel in (4, 5):
            return _low_freq_crystal("1K CK" if cksel == 4 else "32K CK", sut)
        if cksel == 3:
            return _t("内部 128 kHz 振荡器；",
                      "internal 128 kHz oscillator; ") + _simple_start(_SUT_128K, sut), "", (128 * KHZ, 128 * KHZ)
        if cksel == 2:
            return _t("内部 RC 振荡器 8 MHz；",
                      "internal RC oscillator 8 MHz; ") + _simple_start(_SUT_SIMPLE, sut), "", (8 * MHZ, 8 * MHZ)
        if cksel == 0:
            return _t("外部时钟（从 XTAL1 输入）；",
                      "external clock on XTAL1; ") + _simple_start(_SUT_SIMPLE, sut), W_EXT_CLOCK, None
        return _reserved_clock()

    return clock


# ATtiny25/45/85 PLL clock and ATtiny15 compatibility mode: SUT1..0 -> start-up time from
# power-down, additional delay from reset, when to use
_PLL_START = {
    0b00: ("14 CK + 1K CK + 4 ms", "4 ms", _BOD_ON),
    0b01: ("14 CK + 16K CK + 4 ms", "4 ms", _FAST_RISE),
    0b10: ("14 CK + 1K CK + 64 ms", "4 ms", _SLOW_RISE),
    0b11: ("14 CK + 16K CK + 64 ms", "4 ms", _SLOW_RISE),
}
_TINY15_START = {
    0b00: ("6 CK", "14 CK + 64 ms", _SLOW_RISE),
    0b01: ("6 CK", "14 CK + 64 ms", _SLOW_RISE),
    0b10: ("6 CK", "14 CK + 4 ms", _FAST_RISE),
    0b11: ("1 CK", "14 CK", _BOD_ON),
}
# The internal oscillators of the ATtiny24/44/84 and ATtiny25/45/85 wake in 6 CK and add
# 14 CK plus the delay to a reset
_TINY_INTERNAL_START = {
    0b00: ("6 CK", "14 CK", _BOD_ON),
    0b01: ("6 CK", "14 CK + 4 ms", _FAST_RISE),
    0b10: ("6 CK", "14 CK + 64 ms", _SLOW_RISE),
}


def _table_start(table, sut):
    if sut not in table:
        return _RESERVED_SUT
    wake, delay, use = table[sut]
    return _t("掉电唤醒 {}，复位延时 {}（{}）",
              "wake-up from power-down {}, reset delay {} ({})").format(wake, delay, use)


def _clock_tiny(cksel, sut, internal, pll):
    """ATtiny24/44/84, ATtiny25/45/85 (with PLL) and ATtiny2313/4313."""
    if cksel >= 8:
        return _low_power_crystal(cksel, sut, (_t("8.0 MHz 以上", "above 8.0 MHz"), (8 * MHZ, None)))
    if cksel == 0:
        return _t("外部时钟（从 CLKI 输入）；",
                  "external clock on CLKI; ") + _simple_start(_SUT_SIMPLE, sut), W_EXT_CLOCK, None
    if cksel in internal:
        text, hz, table = internal[cksel]
        start = _table_start(table, sut) if table is _TINY_INTERNAL_START else _simple_start(table, sut)
        return _t("{}；{}", "{}; {}").format(text, start), "", (hz, hz)
    if pll and cksel == 1:
        return (_t("内部 PLL 时钟 16 MHz（由内部 8 MHz RC 倍频）；",
                   "internal PLL clock 16 MHz (multiplied from the internal 8 MHz RC); ") + _table_start(_PLL_START, sut), "",
                (16 * MHZ, 16 * MHZ))
    if pll and cksel == 3:
        return (_t("ATtiny15 兼容模式：内部 RC 校准到 6.4 MHz，经 PLL 得到 1.6 MHz 系统时钟；",
                   "ATtiny15 compatibility mode: internal RC calibrated to 6.4 MHz, 1.6 MHz "
                   "system clock through the PLL; ")
                + _table_start(_TINY15_START, sut), "", (1.6 * MHZ, 1.6 * MHZ))
    if cksel == 6:
        start = {0b00: ("1K CK", "4 ms", _FAST_RISE_OR_BOD),
                 0b01: ("1K CK", "64 ms", _SLOW_RISE),
                 0b10: ("32K CK", "64 ms", _STABLE_AT_START)}
        return _t("外部低频晶振 32.768 kHz；",
                  "external low-frequency crystal 32.768 kHz; ") + _simple_start(start, sut), W_LOW_FREQ_CRYSTAL, _WATCH_CRYSTAL
    return _reserved_clock()


_T24_T25_INTERNAL = {2: (_t("内部 RC 振荡器 8 MHz",
                            "internal RC oscillator 8 MHz"), 8 * MHZ, _TINY_INTERNAL_START),
                     4: (_t("内部 128 kHz 振荡器",
                            "internal 128 kHz oscillator"), 128 * KHZ, _TINY_INTERNAL_START)}
_T2313_INTERNAL = {2: (_t("内部 RC 振荡器 4 MHz", "internal RC oscillator 4 MHz"), 4 * MHZ, _SUT_SIMPLE),
                   4: (_t("内部 RC 振荡器 8 MHz", "internal RC oscillator 8 MHz"), 8 * MHZ, _SUT_SIMPLE),
                   6: (_t("内部 128 kHz 振荡器", "internal 128 kHz oscillator"), 128 * KHZ, _SUT_128K)}


def _clock_t13(cksel, sut):
    if cksel == 0:
        return _t("外部时钟（从 CLKI 输入）；",
                  "external clock on CLKI; ") + _simple_start(_SUT_128K, sut), W_EXT_CLOCK, None
    text, hz = {1: (_t("内部 RC 振荡器 4.8 MHz",
                       "internal RC oscillator 4.8 MHz"), 4.8 * MHZ), 2: (_t("内部 RC 振荡器 9.6 MHz",
            "internal RC oscillator 9.6 MHz"), 9.6 * MHZ),
                3: (_t("内部 128 kHz 振荡器", "internal 128 kHz oscillator"), 128 * KHZ)}[cksel]
    return text + _t("；", "; ") + _simple_start(_SUT_128K, sut), "", (hz, hz)


def _internal(text, hz, start):
    return _t("{}；{}", "{}; {}").format(text, start), "", (hz, hz)


def _clock_can(cksel, sut):
    """AT90CAN32/64/128, AT90USB82/162/646/647/1286/1287, ATmega8U2/16U2/32U2, ATmega16U4/32U4
    and ATmega162: external clock, internal RC 8 MHz, low-frequency crystal with or without the
    internal load capacitors, low-power crystal."""
    if cksel >= 8:
        return _low_power_crystal(cksel, sut, (_t("8.0 MHz 以上", "above 8.0 MHz"), (8 * MHZ, None)))
    if cksel in (4, 5, 6, 7):
        text, warning, clock = _low_freq_crystal("1K CK" if cksel % 2 == 0 else "32K CK", sut)
        if cksel >= 6:
            text = text.replace("32.768 kHz", _t("32.768 kHz（接入内部负载电容）",
                                                 "32.768 kHz (internal load capacitors)"), 1)
        return text, warning, clock
    if cksel == 2:
        return _internal(_t("内部 RC 振荡器 8 MHz",
                            "internal RC oscillator 8 MHz"), 8 * MHZ, _simple_start(_SUT_SIMPLE, sut))
    if cksel == 0:
        return _t("外部时钟（从 XTAL1 输入）；",
                  "external clock on XTAL1; ") + _simple_start(_SUT_SIMPLE, sut), W_EXT_CLOCK, None
    return _reserved_clock()


# the PLL of the AT90PWM and ATmega16M1 families: CK counts of SUT1..0
_PLL_RC_START = {0b00: ("1K CK", "", _BOD_ON), 0b01: ("1K CK", "4.1 ms", _FAST_RISE),
                 0b10: ("1K CK", "65 ms", _SLOW_RISE), 0b11: ("16K CK", "", _BOD_ON)}
_PLL_EXT_CLOCK_START = {0b00: ("6K CK", "", _BOD_ON), 0b01: ("6K CK", "4 ms", _FAST_RISE),
                        0b10: ("6K CK", "64 ms", _SLOW_RISE)}
_PLL_CRYSTAL_START = {0b00: ("1K CK", "", _BOD_ON), 0b01: ("1K CK", "4 ms", _FAST_RISE),
                      0b10: ("16K CK", "4 ms", _FAST_RISE),
                      0b11: ("16K CK", "64 ms", _SLOW_RISE)}
_PLL_16MHZ = _t("内部 PLL 时钟 16 MHz（PLL 由内部 8 MHz RC 驱动）；",
                "internal PLL clock 16 MHz (PLL driven by the internal 8 MHz RC); ")


def _clock_pwm(cksel, sut):
    """AT90PWM2/3/216: the PLL runs from the internal RC only."""
    if cksel >= 8:
        return _low_power_crystal(cksel, sut, (_t("8.0 MHz 以上", "above 8.0 MHz"), (8 * MHZ, None)))
    if cksel == 3:
        return _internal(_t("内部 PLL 时钟 16 MHz（PLL 由内部 8 MHz RC 驱动）",
                            "internal PLL clock 16 MHz (PLL driven by the internal 8 MHz RC)"), 16 * MHZ,
                         _simple_start(_PLL_RC_START, sut))
    if cksel == 2:
        return _internal(_t("内部 RC 振荡器 8 MHz",
                            "internal RC oscillator 8 MHz"), 8 * MHZ, _simple_start(_SUT_SIMPLE, sut))
    if cksel == 0:
        return _t("外部时钟（从 XTAL1 输入）；",
                  "external clock on XTAL1; ") + _simple_start(_SUT_SIMPLE, sut), W_EXT_CLOCK, None
    return _reserved_clock()


def _clock_m16m1(cksel, sut):
    """ATmega32M1/64M1, AT90PWM2B/3B/316: the PLL runs from the internal RC, an external clock
    or the crystal oscillator."""
    if cksel >= 8:
        return _low_power_crystal(cksel, sut, (_t("8.0 MHz 以上", "above 8.0 MHz"), (8 * MHZ, None)))
    if cksel == 5:
        return (_t("系统时钟为 PLL 输出的 1/4，PLL 由外部晶振驱动（XTAL1、XTAL2 须接晶振）；",
                   "system clock 1/4 of the PLL output, PLL driven by an external crystal "
                   "(crystal on XTAL1, XTAL2); ")
                + _simple_start(_PLL_CRYSTAL_START, sut), W_CRYSTAL, None)
    if cksel == 4:
        return (_t("外部晶振（XTAL1、XTAL2 接晶振），同时驱动 PLL；",
                   "external crystal (on XTAL1, XTAL2), also driving the PLL; ") + _simple_start(_PLL_CRYSTAL_START, sut),
                W_CRYSTAL, None)
    if cksel == 3:
        return _internal(_t("内部 PLL 时钟 16 MHz（PLL 由内部 8 MHz RC 驱动）",
                            "internal PLL clock 16 MHz (PLL driven by the internal 8 MHz RC)"), 16 * MHZ,
                         _simple_start(_PLL_RC_START, sut))
    if cksel == 2:
        return _internal(_t("内部 RC 振荡器 8 MHz",
                            "internal RC oscillator 8 MHz"), 8 * MHZ, _simple_start(_SUT_SIMPLE, sut))
    if cksel == 1:
        return (_t("系统时钟为 PLL 输出的 1/4，PLL 由外部时钟（从 XTAL1 输入）驱动；",
                   "system clock 1/4 of the PLL output, PLL driven by an external clock (on "
                   "XTAL1); ")
                + _simple_start(_PLL_EXT_CLOCK_START, sut), W_EXT_CLOCK, None)
    if cksel == 0:
        return _t("外部时钟（从 XTAL1 输入）；",
                  "external clock on XTAL1; ") + _simple_start(_SUT_SIMPLE, sut), W_EXT_CLOCK, None
    return _reserved_clock()


def _clock_m165(cksel, sut):
    """ATmega165/169 and ATmega325/329/645/649 with their 3250/3290/6450/6490 siblings."""
    if cksel >= 8:
        return _low_power_crystal(cksel, sut, (_t("8.0 MHz 以上", "above 8.0 MHz"), (8 * MHZ, None)))
    if cksel in (6, 7):
        return _low_freq_crystal("1K CK" if cksel == 6 else "32K CK", sut)
    if cksel == 2:
        return _internal(_t("内部 RC 振荡器 8 MHz",
                            "internal RC oscillator 8 MHz"), 8 * MHZ, _simple_start(_SUT_SIMPLE, sut))
    if cksel == 0:
        return _t("外部时钟（从 XTAL1 输入）；",
                  "external clock on XTAL1; ") + _simple_start(_SUT_SIMPLE, sut), W_EXT_CLOCK, None
    return _reserved_clock()


W_TRANSCEIVER_CRYSTAL = (_t("选择收发器晶振后，芯片靠射频收发器的 16 MHz 晶振（XTAL1、XTAL2）运行；没有这个晶振，"
                            "芯片不运行，ISP 也无法再编程。要恢复，接上 16 MHz 晶振，或在 XTAL1 上输入时钟信号，"
                            "再用 ISP 改回内部 RC 振荡器。",
                            "With the transceiver crystal selected, the chip runs on the RF "
                            "transceiver's 16 MHz crystal (XTAL1, XTAL2); without that crystal "
                            "the chip does not run and ISP cannot program it. To recover, fit "
                            "the 16 MHz crystal or feed a clock signal into XTAL1, then switch "
                            "back to the internal RC oscillator over ISP."))


def _clock_rf(transceiver_codes):
    """ATmega128RFA1 (transceiver crystal on CKSEL 0110 and 0111) and the RFR2 parts (0110 to
    1111): internal RC 16 MHz, internal 128 kHz, external clock."""

    def clock(cksel, sut):
        if cksel in transceiver_codes:
            return (_t("收发器晶振 16 MHz（射频收发器的 XTAL1、XTAL2）；",
                       "transceiver crystal 16 MHz (the RF transceiver's XTAL1, XTAL2); ") + _crystal_start(cksel, sut),
                    W_TRANSCEIVER_CRYSTAL, (16 * MHZ, 16 * MHZ))
        if cksel == 3:
            return _internal(_t("内部 128 kHz 振荡器",
                                "internal 128 kHz oscillator"), 128 * KHZ, _simple_start(_SUT_128K, sut))
        if cksel == 2:
            return _internal(_t("内部 RC 振荡器 16 MHz",
                                "internal RC oscillator 16 MHz"), 16 * MHZ, _simple_start(_SUT_SIMPLE, sut))
        if cksel == 0:
            return _t("外部时钟（从 XTAL1 输入）；",
                      "external clock on XTAL1; ") + _simple_start(_SUT_SIMPLE, sut), W_EXT_CLOCK, None
        return _reserved_clock()

    return clock


def _clock_m163(cksel, sut):
    """ATmega163: CKSEL alone chooses the source and its start-up; the internal RC runs at
    1 MHz."""
    fast = _t("电源快速上升", "fast rising power")
    bod = _t("开启掉电检测", "brown-out detection")
    slow = _t("电源缓慢上升", "slowly rising power")
    use = {0: fast, 1: bod, 2: slow, 3: fast, 4: bod, 5: slow, 6: fast, 7: bod, 10: slow,
           11: fast, 12: bod, 13: slow, 14: fast, 15: bod}
    if cksel in (0, 1):
        return _t("外部时钟（从 XTAL1 输入），适合{}",
                  "external clock on XTAL1, for {}").format(use[cksel]), W_EXT_CLOCK, None
    if cksel in (2, 3, 4):
        return _internal(_t("内部 RC 振荡器 1 MHz",
                            "internal RC oscillator 1 MHz"), 1 * MHZ, _t("适合{}", "for {}").format(use[cksel]))
    if cksel in (5, 6, 7):
        return _t("外部 RC 振荡器，适合{}",
                  "external RC oscillator, for {}").format(use[cksel]), W_EXT_RC, None
    if cksel in (8, 9):
        return _t("外部低频晶振 32.768 kHz",
                  "external low-frequency crystal 32.768 kHz"), W_LOW_FREQ_CRYSTAL, _WATCH_CRYSTAL
    if cksel in (10, 11, 12):
        return _t("外部晶振，适合{}", "external crystal, for {}").format(use[cksel]), W_CRYSTAL, None
    return _t("外部陶瓷谐振器，适合{}",
              "external ceramic resonator, for {}").format(use[cksel]), W_CRYSTAL, None


def _clock_t26(cksel, sut, pllck):
    """ATtiny26: PLLCK programmed with CKSEL 0001 runs the chip from the PLL; with PLLCK
    unprogrammed CKSEL picks from the ATmega8's table."""
    if pllck == 1:
        return _clock_m8(cksel, sut)
    if cksel == 1:
        start = {0b00: ("1K CK", "", _BOD_ON), 0b01: ("1K CK", "4 ms", _FAST_RISE),
                 0b10: ("1K CK", "64 ms", _SLOW_RISE), 0b11: ("16K CK", "64 ms", _SLOW_RISE)}
        return _internal(_t("内部 PLL 时钟 16 MHz（由内部 RC 倍频）",
                            "internal PLL clock 16 MHz (multiplied from the internal RC)"), 16 * MHZ, _simple_start(start, sut))
    return _reserved_clock()


# The internal oscillators of the ATtiny43U, ATtiny261/461/861 and ATtiny87/167 add 0, 4 or
# 64 ms to a reset
_SUT_4_64 = {0b00: ("6 CK", "", _BOD_ON), 0b01: ("6 CK", "4 ms", _FAST_RISE),
             0b10: ("6 CK", "64 ms", _SLOW_RISE)}
_TINY_LOW_FREQ_START = {0b00: ("1K CK", "4 ms", _FAST_RISE_OR_BOD),
                        0b01: ("1K CK", "64 ms", _SLOW_RISE),
                        0b10: ("32K CK", "64 ms", _STABLE_AT_START)}


def _clock_tiny_pll(pll, top):
    """ATtiny261/461/861 (PLL on CKSEL 0001), ATtiny43U and ATtiny87/167 (no PLL: the ATtiny43U
    datasheet lists none, so 0001 stays reserved there)."""

    def clock(cksel, sut):
        if cksel >= 8:
            return _low_power_crystal(cksel, sut, top)
        if cksel == 4:
            return (_t("外部低频晶振 32.768 kHz；",
                       "external low-frequency crystal 32.768 kHz; ") + _simple_start(_TINY_LOW_FREQ_START, sut),
                    W_LOW_FREQ_CRYSTAL, _WATCH_CRYSTAL)
        if cksel == 3:
            return _internal(_t("内部 128 kHz 振荡器",
                                "internal 128 kHz oscillator"), 128 * KHZ, _simple_start(_SUT_4_64, sut))
        if cksel == 2:
            return _internal(_t("内部 RC 振荡器 8 MHz",
                                "internal RC oscillator 8 MHz"), 8 * MHZ, _simple_start(_SUT_4_64, sut))
        if cksel == 1 and pll:
            start = {0b00: ("1K CK", "8 ms", _BOD_ON), 0b01: ("16K CK", "8 ms", _FAST_RISE),
                     0b10: ("1K CK", "68 ms", _SLOW_RISE), 0b11: ("16K CK", "68 ms", _SLOW_RISE)}
            return _internal(_t("内部 PLL 时钟 16 MHz（由内部 8 MHz RC 倍频，PLL 输出 64 MHz 的 1/4）",
                                "internal PLL clock 16 MHz (multiplied from the internal 8 MHz "
                                "RC, 1/4 of the 64 MHz PLL output)"), 16 * MHZ,
                             _simple_start(start, sut))
        if cksel == 0:
            return _t("外部时钟（从 CLKI 输入）；",
                      "external clock on CLKI; ") + _simple_start(_SUT_4_64, sut), W_EXT_CLOCK, None
        return _reserved_clock()

    return clock


def _clock_t48(cksel, sut):
    """ATtiny48/88: CKSEL3..2 must stay 11; CKSEL1..0 chooses external clock, RC 8 MHz or the
    128 kHz oscillator."""
    if cksel >> 2 != 0b11:
        return _reserved_clock()
    if cksel == 0b1100:
        return _t("外部时钟（从 CLKI 输入）；",
                  "external clock on CLKI; ") + _simple_start(_SUT_SIMPLE, sut), W_EXT_CLOCK, None
    if cksel == 0b1110:
        return _internal(_t("内部 RC 振荡器 8 MHz",
                            "internal RC oscillator 8 MHz"), 8 * MHZ, _simple_start(_SUT_SIMPLE, sut))
    if cksel == 0b1111:
        return _internal(_t("内部 128 kHz 振荡器",
                            "internal 128 kHz oscillator"), 128 * KHZ, _simple_start(_SUT_SIMPLE, sut))
    return _reserved_clock()


# SUT0 of the ATtiny441/841 and ATtiny1634: reset delay 16 CK + 16 ms in every case
_SUT0_16MS = {0: ("6 CK", "16 CK + 16 ms", "")}


def _clock_t441(low_freq):
    """ATtiny441/841 (with the low-frequency crystal) and ATtiny1634: CKSEL3..0 and SUT0."""

    def clock(cksel, sut):
        start = _t("掉电唤醒 {}，复位延时 16 CK + 16 ms",
                   "wake-up from power-down {}, reset delay 16 CK + 16 ms")
        if cksel >= 8:
            band, hz = {4: ("0.4–0.9 MHz", (0.4 * MHZ, 0.9 * MHZ)), 5: ("0.9–3.0 MHz", (0.9 * MHZ, 3 * MHZ)),
                        6: ("3.0–8.0 MHz", (3 * MHZ, 8 * MHZ)),
                        7: (_t("8.0 MHz 以上", "above 8.0 MHz"), (8 * MHZ, None))}[cksel >> 1]
            if cksel & 1 == 0:
                return (_t("外部陶瓷谐振器 {}；{}",
                           "external ceramic resonator {}; {}").format(band, start.format("258 CK" if sut == 0 else "1K CK")),
                        W_CRYSTAL, hz)
            if sut == 0:
                return _t("外部晶振 {}；{}",
                          "external crystal {}; {}").format(band, start.format("16K CK")), W_CRYSTAL, hz
            return _reserved_clock()
        if cksel == 6 and low_freq:
            return (_t("外部低频晶振 32.768 kHz；",
                       "external low-frequency crystal 32.768 kHz; ") + start.format("1K CK" if sut == 0 else "32K CK"),
                    W_LOW_FREQ_CRYSTAL, _WATCH_CRYSTAL)
        if sut != 0:
            return _reserved_clock()
        if cksel == 4:
            text = _t("内部超低功耗振荡器（频率由扩展字节的 ULPOSCSEL 选择，32–512 kHz）",
                      "internal ultra-low-power oscillator (frequency set by ULPOSCSEL in the "
                      "extended byte, 32–512 kHz)") if low_freq else \
                _t("内部超低功耗振荡器 32 kHz", "internal ultra-low-power oscillator 32 kHz")
            clock_range = (32 * KHZ, 512 * KHZ) if low_freq else (32 * KHZ, 32 * KHZ)
            return _t("{}；{}", "{}; {}").format(text, start.format("6 CK")), "", clock_range
        if cksel == 2:
            return _internal(_t("内部 RC 振荡器 8 MHz",
                                "internal RC oscillator 8 MHz"), 8 * MHZ, start.format("6 CK"))
        if cksel == 0:
            return _t("外部时钟（从 CLKI 输入）；",
                      "external clock on CLKI; ") + start.format("6 CK"), W_EXT_CLOCK, None
        return _reserved_clock()

    return clock


def _clock_t828(cksel, sut):
    """ATtiny828: CKSEL1..0 with SUT1..0 (SUT 11 gives the 65 ms of 10)."""
    start = _simple_start(_SUT_SIMPLE, min(sut, 0b10))
    if cksel in (0, 1):
        return _t("外部时钟（从 CLKI 输入）；", "external clock on CLKI; ") + start, W_EXT_CLOCK, None
    if cksel == 2:
        return _internal(_t("内部 RC 振荡器 8 MHz", "internal RC oscillator 8 MHz"), 8 * MHZ, start)
    return _internal(_t("内部超低功耗振荡器 32 kHz",
                        "internal ultra-low-power oscillator 32 kHz"), 32 * KHZ, start)


_M48_CLOCK = _clock_m48("0.4–20 MHz", (0.4 * MHZ, 20 * MHZ))
_PB_CLOCK = _clock_m48(None, None)

# family -> (CKSEL width, SUT width, clock function of (CKSEL code, SUT code))
_CLOCKS = {
    "m8": (4, 2, _clock_m8),
    "m16": (4, 2, _clock_m8),
    "m64": (4, 2, _clock_m8),
    "m48": (4, 2, _M48_CLOCK),
    "m164": (4, 2, _M48_CLOCK),
    "m640": (4, 2, _clock_m48("0.4–16 MHz", (0.4 * MHZ, 16 * MHZ))),
    "m48pb": (4, 2, _PB_CLOCK),
    "m164pb": (4, 2, _PB_CLOCK),
    "t13": (2, 2, _clock_t13),
    "t24": (4, 2, lambda c, s: _clock_tiny(c, s, _T24_T25_INTERNAL, pll=False)),
    "t25": (4, 2, lambda c, s: _clock_tiny(c, s, _T24_T25_INTERNAL, pll=True)),
    "t2313": (4, 2, lambda c, s: _clock_tiny(c, s, _T2313_INTERNAL, pll=False)),
    "can": (4, 2, _clock_can),
    "u2": (4, 2, _clock_can),
    "u4": (4, 2, _clock_can),
    "m162": (4, 2, _clock_can),
    "pwm": (4, 2, _clock_pwm),
    "m16m1": (4, 2, _clock_m16m1),
    "m165": (4, 2, _clock_m165),
    "m325": (4, 2, _clock_m165),
    "rfa1": (4, 2, _clock_rf((6, 7))),
    "rfr2": (4, 2, _clock_rf(range(6, 16))),
    "m163": (4, 0, _clock_m163),
    "t26": (4, 2, _clock_t26),
    "t43u": (4, 2, _clock_tiny_pll(False, (_t("8.0 MHz 以上", "above 8.0 MHz"), (8 * MHZ, None)))),
    "t261": (4, 2, _clock_tiny_pll(True, (_t("8.0 MHz 以上", "above 8.0 MHz"), (8 * MHZ, None)))),
    "t87": (4, 2, _clock_tiny_pll(False, ("8.0–16.0 MHz", (8 * MHZ, 16 * MHZ)))),
    "t48": (4, 2, _clock_t48),
    "t441": (4, 1, _clock_t441(True)),
    "t1634": (4, 1, _clock_t441(False)),
    "t828": (2, 2, _clock_t828),
}


# ---------------------------------------------------------------------------------------------
# The clock the chip runs at, and the ISP clock it needs

# Below this system clock the ISP clock must be lowered; the datasheets ask for an ISP clock
# below a quarter of the system clock.
SLOW_CLOCK_HZ = 1 * MHZ


def frequency_text(hz):
    for unit, scale in (("MHz", MHZ), ("kHz", KHZ), ("Hz", 1)):
        if hz >= scale or scale == 1:
            number = "{:.3f}".format(hz / scale).rstrip("0").rstrip(".")
            return "{} {}".format(number, unit)


def _range_text(clock):
    low, high = clock
    if low is None:
        return _t("{} 以下", "below {}").format(frequency_text(high))
    if high is None:
        return _t("{} 以上", "above {}").format(frequency_text(low))
    if low == high:
        return frequency_text(low)
    low_text, high_text = frequency_text(low), frequency_text(high)
    if low_text.split()[1] == high_text.split()[1]:
        return "{}–{}".format(low_text.split()[0], high_text)
    return "{}–{}".format(low_text, high_text)


def _divided(clock, divide):
    if not divide:
        return clock
    return tuple(None if hz is None else hz / 8 for hz in clock)


# The phrase the fuse window reads the ISP clock limit from, to add the speed advice of the
# programmer selected when the warning is shown.
ISP_LIMIT_PHRASE = _t("ISP 时钟须低于", "ISP clock must be below")


def _isp_limit(low, high):
    """The ISP clock a system clock of at least low Hz (below high Hz when the lowest is open)
    needs, as the sentence the fuse window finds the limit in."""
    limit = (low if low is not None else high) / 4
    if low is None:
        return _t("{} {}（按 {} 的 1/4 计；实际系统时钟更低时还要更慢）。",
                  "{} {} (a quarter of {}; slower still if the system clock is lower).").format(
            ISP_LIMIT_PHRASE, frequency_text(limit), frequency_text(high))
    return _t("{} {}（系统时钟的 1/4）。",
              "{} {} (a quarter of the system clock).").format(ISP_LIMIT_PHRASE, frequency_text(limit))


def _slow_clock_warning(clock, divide):
    """The warning of a system clock below SLOW_CLOCK_HZ, or ""."""
    low, high = clock
    if (low if low is not None else high) >= SLOW_CLOCK_HZ:
        return ""
    notes = [] if low == high else [_t("视实际频率而定", "depending on the actual frequency")]
    if divide:
        notes.append(_t("CKDIV8 已编程，8 分频", "CKDIV8 programmed: divided by 8"))
    note = _t("（{}）", " ({})").format(_t("，", ", ").join(notes)) if notes else ""
    if low is None:
        figure = _t("系统时钟在 {} 以下{}",
                    "The system clock is below {}{}").format(frequency_text(high), note)
    elif low == high:
        figure = _t("系统时钟只有 {}{}",
                    "The system clock is only {}{}").format(frequency_text(low), note)
    else:
        figure = _t("系统时钟最低只有 {}{}",
                    "The system clock is as low as {}{}").format(frequency_text(low), note)
    text = _t("{}，编程时 ISP 时钟要放慢：{}",
              "{}; when programming, the {}").format(figure, _isp_limit(low, high))
    if divide:
        text += _t("用慢速把 CKDIV8 改回 1（未编程）后，系统时钟快 8 倍。",
                   " Once CKDIV8 is set back to 1 (unprogrammed) at the slow clock, the system "
                   "clock is 8 times faster.")
    return text


_NOT_DIVIDED = _t("未编程：不分频", "unprogrammed: not divided")


def _clock_text(field, codes, family):
    widths = {role: len(positions) for role, positions in field.parts}
    cksel, sut = codes["CKSEL"], codes.get("SUT", 0)
    label = "CKSEL={}".format(_code_text(cksel, widths["CKSEL"]))
    if widths.get("SUT"):
        label += " SUT={}".format(_code_text(sut, widths["SUT"]))
    if "PLLCK" in codes:
        label += " PLLCK={}".format(codes["PLLCK"])
    has_divider = "CKDIV8" in codes
    divide = has_divider and codes["CKDIV8"] == 0
    if has_divider:
        label += " CKDIV8={}".format(codes["CKDIV8"])
    known = _CLOCKS.get(family)
    if known and known[:2] == (widths["CKSEL"], widths.get("SUT", 0)):
        function = known[2]
        if "PLLCK" in codes:
            text, warning, clock = function(cksel, sut, codes["PLLCK"])
        else:
            text, warning, clock = function(cksel, sut)
        if clock is not None:
            system = _divided(clock, divide)
            if has_divider:
                text += _t("；CKDIV8 {}，系统时钟 {}", "; CKDIV8 {}, system clock {}").format(
                    _t("已编程：8 分频", "programmed: divided by 8") if divide else _NOT_DIVIDED,
                    _range_text(system))
            else:
                text += _t("；系统时钟 {}", "; system clock {}").format(_range_text(system))
            warning = _sentences(warning, _slow_clock_warning(system, divide))
        elif has_divider:
            text += _t("；CKDIV8 {}", "; CKDIV8 {}").format(
                _t("已编程：系统时钟为此时钟的 1/8", "programmed: system clock 1/8 of this clock")
                if divide else _NOT_DIVIDED)
        return _t("{}：{}", "{}: {}").format(label, text), warning
    divider = ""
    if has_divider:
        divider = _t("；CKDIV8 {}", "; CKDIV8 {}").format(
            _t("已编程：系统时钟为所选时钟的 1/8", "programmed: system clock 1/8 of the selected clock")
            if divide else _NOT_DIVIDED)
    if widths["CKSEL"] == 4 and cksel == 0:
        return _t("{}：大多数 AVR 上为外部时钟，请对照数据手册确认{}",
                  "{}: external clock on most AVRs, check the datasheet{}").format(
            label, divider), W_GENERIC_EXT_CLOCK
    return _t("{}：时钟源与启动时间选择；此型号的时钟表未收录，请查阅数据手册{}",
              "{}: clock source and start-up time; this chip's clock table is not included here, "
              "see the datasheet{}").format(label, divider), ""


# ---------------------------------------------------------------------------------------------
# Other fields


def _boot_text(code, width, chip, boot):
    label = "BOOTSZ{}..0={}".format(width - 1, _code_text(code, width))
    flash, smallest = boot.get(chip, (0, 0))
    if not smallest or not flash:
        size = {0: _t("引导区最大", "largest boot section"),
                (1 << width) - 1: _t("引导区最小", "smallest boot section")}.get(
                    code, _t("引导区大小", "boot section size"))
        return _t("{}：{}，具体大小和起始地址请查阅数据手册",
                  "{}: {}; see the datasheet for its size and start address").format(label, size)
    size = smallest << ((1 << width) - 1 - code)
    start = flash - size
    return _t("{}：引导区 {} 字（{} 字节），起始地址 字 0x{:X} = 字节 0x{:X}",
              "{}: boot section {} words ({} bytes), start address word 0x{:X} = byte 0x{:X}").format(
        label, size // 2, size, start // 2, start)


_OFF = _t("关闭掉电检测", "brown-out detection off")


def _levels(*volts):
    """A BODLEVEL table from the level of each code, 0 first; None for reserved, "" for off."""
    return {code: (_OFF if v == "" else _t("掉电检测电平 {} V",
                                           "brown-out detection level {} V").format(v))
            for code, v in enumerate(volts) if v is not None}


# The brown-out levels of each family's BODLEVEL code, as the device descriptions list them
_BODLEVEL3 = _levels(None, None, None, None, "4.3", "2.7", "1.8", "")
_BODLEVEL_TINY13 = _levels("4.3", "2.7", "1.8", "")
_BODLEVEL_PWM = _levels("2.6", "2.8", "4.2", "4.4", "4.3", "2.7", "4.5", "")
_BODLEVEL_TINY8 = _levels("2.0", "1.9", "2.2", "2.3", "4.3", "2.7", "1.8", "")
_BELOW_BOD = _t("（电源低于此电压时芯片停在复位状态）", " (the chip is held in reset below this supply voltage)")
_BODLEVEL_TABLES = {
    "m48": _BODLEVEL3, "m164": _BODLEVEL3, "m640": _BODLEVEL3, "t24": _BODLEVEL3, "t25": _BODLEVEL3,
    "t2313": _BODLEVEL3, "m48pb": _BODLEVEL3, "m164pb": _BODLEVEL3, "m165": _BODLEVEL3,
    "t48": _BODLEVEL3, "t828": _BODLEVEL3,
    "t13": _BODLEVEL_TINY13, "m325": _BODLEVEL_TINY13,
    "can": _levels("2.5", "2.6", "2.7", "3.8", "3.9", "4.0", "4.1", ""),
    "u2": _levels("4.3", "4.0", "3.6", "3.5", "3.0", "2.9", "2.7", ""),
    "u4": _levels("4.3", "3.5", "3.4", "2.6", "2.4", "2.2", "2.0", ""),
    "m162": _levels(None, None, None, "2.3", "4.3", "2.7", "1.8", ""),
    "pwm": _BODLEVEL_PWM, "m16m1": _BODLEVEL_PWM,
    "rfa1": _levels("2.4", "2.3", "2.2", "2.1", "2.0", "1.9", "1.8", ""),
    "rfr2": _levels("2.4", "2.3", "2.2", "2.1", "2.0", "1.9", "1.8", ""),
    "t43u": _BODLEVEL_TINY8, "t261": _BODLEVEL_TINY8, "t87": _BODLEVEL_TINY8,
    # BODACT and BODPD switch the detector on and off; BODLEVEL only sets its level
    "t441": _levels(None, None, None, None, "4.3", "2.7", "1.8", "1.8"),
    "t1634": _levels(None, None, None, None, "4.3", "2.7", "1.8", "1.8"),
}


def _bodlevel_text(code, width, family):
    label = "BODLEVEL{}..0={}".format(width - 1, _code_text(code, width))
    table = _BODLEVEL_TABLES.get(family)
    if table is not None and max(table) == (1 << width) - 1:
        level = table.get(code, _RESERVED)
        return _t("{}：{}{}",
                  "{}: {}{}").format(label, level, _BELOW_BOD if level.endswith(" V") else "")
    return _t("{}：掉电检测电平选择；此型号的电压表未收录，请查阅数据手册",
              "{}: brown-out detection level; this chip's voltage table is not included here, "
              "see the datasheet").format(label)


_LOCK_NOTE = _t("；", "; ") + LOCK_WRITER
_LB_TEXT = {
    0b11: (_t("LB2..1=11：不加锁，可自由读写",
              "LB2..1=11: no lock, free to read and write") + _LOCK_NOTE, ""),
    0b10: (_t("LB2..1=10：禁止再写入 FLASH、EEPROM 和熔丝位（仍可读出）",
              "LB2..1=10: further writing of FLASH, EEPROM and fuses disabled (reading still "
              "possible)") + _LOCK_NOTE, W_LB_WRITE),
    0b01: (_t("LB2..1=01：数据手册未列出的组合，请勿使用",
              "LB2..1=01: a combination the datasheet does not list, do not use") + _LOCK_NOTE, W_LB_UNDEFINED),
    0b00: (_t("LB2..1=00：禁止读出和写入 FLASH、EEPROM，熔丝位也被锁定",
              "LB2..1=00: reading and writing of FLASH and EEPROM disabled, fuses locked too") + _LOCK_NOTE, W_LB_READ_WRITE),
}
_BLB_TEXT = {
    "blb0": ("BLB02..01", _t("应用区", "application section"), {
        0b11: _t("应用区不加锁，SPM 和 LPM 都可访问",
                 "application section unlocked, SPM and LPM may access it"),
        0b10: _t("SPM 不能写应用区", "SPM cannot write the application section"),
        0b00: _t("SPM 不能写应用区，在引导区执行的 LPM 也不能读应用区",
                 "SPM cannot write the application section, and LPM run from the boot section "
                 "cannot read it"),
        0b01: _t("在引导区执行的 LPM 不能读应用区",
                 "LPM run from the boot section cannot read the application section"),
    }),
    "blb1": ("BLB12..11", _t("引导区", "boot section"), {
        0b11: _t("引导区不加锁，SPM 和 LPM 都可访问", "boot section unlocked, SPM and LPM may access it"),
        0b10: _t("SPM 不能写引导区", "SPM cannot write the boot section"),
        0b00: _t("SPM 不能写引导区，在应用区执行的 LPM 也不能读引导区",
                 "SPM cannot write the boot section, and LPM run from the application section "
                 "cannot read it"),
        0b01: _t("在应用区执行的 LPM 不能读引导区",
                 "LPM run from the application section cannot read the boot section"),
    }),
}


# BODACT (while the chip runs) and BODPD (in sleep): how the brown-out detector works
_BOD_MODES = {0b01: _t("掉电检测以采样方式工作（省电）", "brown-out detection sampled (saves power)"),
              0b10: _t("掉电检测持续开启", "brown-out detection always on"),
              0b11: _t("关闭掉电检测", "brown-out detection off")}
_BOD_MODE_TEXT = {"bodact": ("BODACT1..0", _BOD_MODES),
                  "bodpd": ("BODPD1..0", {code: _t("睡眠时", "in sleep: ") + text
                                          for code, text in _BOD_MODES.items()})}


# single-bit settings: name -> (text when programmed = 0, warning), (text when 1, warning)
_FLAGS = {
    "RSTDISBL": ((_t("复位引脚改作普通 I/O 口（ISP 随之不能再用）",
                     "reset pin used as an ordinary I/O pin (ISP no longer works)"), "rstdisbl"),
                 (_t("复位引脚保持复位功能（ISP 需要它）",
                     "reset pin keeps its reset function (ISP needs it)"), "")),
    "DWEN": ((_t("启用 debugWIRE 调试（复位引脚成为调试线，ISP 不能再用）",
                 "debugWIRE enabled (the reset pin becomes the debug line, ISP no longer works)"), W_DWEN),
             (_t("关闭 debugWIRE", "debugWIRE off"), "")),
    "SPIEN": ((_t("允许 ISP 串行下载；", "ISP serial programming enabled; ") + SPIEN_ISP, ""),
              (_t("禁止 ISP 串行下载；", "ISP serial programming disabled; ") + SPIEN_ISP, W_SPIEN)),
    "WDTON": ((_t("看门狗始终开启，程序无法关闭",
                  "watchdog always on, the program cannot stop it"), ""), (_t("看门狗由程序控制", "watchdog under program control"), "")),
    "EESAVE": ((_t("整片擦除时保留 EEPROM 内容",
                   "EEPROM kept through a chip erase"), ""), (_t("整片擦除时一并擦除 EEPROM",
                                              "EEPROM erased with a chip erase"), "")),
    "BOOTRST": ((_t("复位后从引导区起始地址开始执行（地址由 BOOTSZ 决定）",
                    "after reset, execution starts at the boot section (address set by BOOTSZ)"), ""),
                (_t("复位后从地址 0x0000 开始执行", "after reset, execution starts at address 0x0000"), "")),
    "SELFPRGEN": ((_t("允许自编程（程序可用 SPM 改写 FLASH）",
                      "self-programming enabled (the program may rewrite FLASH with SPM)"), ""), (_t("禁止自编程", "self-programming disabled"), "")),
    "CKDIV8": ((_t("系统时钟 8 分频；编程时 ISP 时钟须低于系统时钟的 1/4",
                   "system clock divided by 8; the ISP clock must be below a quarter of the "
                   "system clock"), ""),
               (_t("系统时钟不分频", "system clock not divided"), "")),
    "CKOUT": ((_t("系统时钟从 CLKO 引脚输出",
                  "system clock output on the CLKO pin"), ""), (_t("不输出系统时钟", "no system clock output"), "")),
    "JTAGEN": ((_t("开启 JTAG 接口（JTAG 所占引脚不能作普通 I/O 口）",
                   "JTAG interface enabled (its pins cannot serve as I/O)"), ""),
               (_t("关闭 JTAG 接口（其引脚可作普通 I/O 口）",
                   "JTAG interface disabled (its pins are ordinary I/O pins)"), "")),
    "OCDEN": ((_t("开启片上调试（还需 JTAGEN 编程；功耗增加，正式产品应关闭）",
                  "on-chip debugging enabled (needs JTAGEN programmed too; draws more power, "
                  "disable it in products)"), ""), (_t("关闭片上调试",
            "on-chip debugging disabled"), "")),
    "BODEN": ((_t("开启掉电检测（电平由 BODLEVEL 决定）",
                  "brown-out detection on (level set by BODLEVEL)"), ""), (_t("关闭掉电检测", "brown-out detection off"), "")),
    "HWBE": ((_t("HWB 引脚有效：复位时 HWB 引脚为低电平，芯片从引导区（如出厂的 DFU 引导程序）启动",
                 "HWB pin active: with HWB low at reset the chip starts in the boot section "
                 "(such as the factory DFU boot loader)"), ""),
             (_t("HWB 引脚作普通 I/O 口，不能强制进入引导区",
                 "HWB pin is an ordinary I/O pin and cannot force the boot section"), "")),
    "PSCRV": ((_t("PSC 输出的复位电平为 0",
                  "PSC outputs' reset level 0"), ""), (_t("PSC 输出的复位电平为 1", "PSC outputs' reset level 1"), "")),
    "PSCRVA": ((_t("PSCOUTnA 的复位电平为 0",
                   "PSCOUTnA reset level 0"), ""), (_t("PSCOUTnA 的复位电平为 1", "PSCOUTnA reset level 1"), "")),
    "PSCRVB": ((_t("PSCOUTnB 的复位电平为 0",
                   "PSCOUTnB reset level 0"), ""), (_t("PSCOUTnB 的复位电平为 1", "PSCOUTnB reset level 1"), "")),
    "PSCRB": ((_t("开启 PSC 的复位行为（复位时 PSC 输出取 PSCRVA/PSCRVB 的电平）",
                  "PSC reset behaviour on (at reset the PSC outputs take the PSCRVA/PSCRVB "
                  "levels)"), ""),
              (_t("关闭 PSC 的复位行为", "PSC reset behaviour off"), "")),
    "PSC0RB": ((_t("开启 PSC0 的复位行为",
                   "PSC0 reset behaviour on"), ""), (_t("关闭 PSC0 的复位行为", "PSC0 reset behaviour off"), "")),
    "PSC1RB": ((_t("开启 PSC1 的复位行为",
                   "PSC1 reset behaviour on"), ""), (_t("关闭 PSC1 的复位行为", "PSC1 reset behaviour off"), "")),
    "PSC2RB": ((_t("开启 PSC2 的复位行为",
                   "PSC2 reset behaviour on"), ""), (_t("关闭 PSC2 的复位行为", "PSC2 reset behaviour off"), "")),
    "M161C": ((_t("ATmega161 兼容模式（ATmega162 的程序应把此位改为 1）",
                  "ATmega161 compatibility mode (ATmega162 programs should set this bit to 1)"), ""), (_t("ATmega162 原生模式",
            "ATmega162 native mode"), "")),
    "S8515C": ((_t("AT90S4414/8515 兼容模式（ATmega8515 的程序应把此位改为 1）",
                   "AT90S4414/8515 compatibility mode (ATmega8515 programs should set this bit "
                   "to 1)"), ""),
               (_t("ATmega8515 原生模式", "ATmega8515 native mode"), "")),
    "S8535C": ((_t("AT90S8535 兼容模式（ATmega8535 的程序应把此位改为 1）",
                   "AT90S8535 compatibility mode (ATmega8535 programs should set this bit to 1)"), ""), (_t("ATmega8535 原生模式",
            "ATmega8535 native mode"), "")),
    "RESERVED": ((_t("保留位，数据手册要求保持 1（未编程）",
                     "reserved bit, the datasheet asks to keep it 1 (unprogrammed)"), ""), (_t("保留位，保持 1（未编程）",
                                                  "reserved bit, keep it 1 (unprogrammed)"), "")),
    "CFD": ((_t("关闭时钟失效检测", "clock failure detection off"), ""),
            (_t("开启时钟失效检测：外部晶振或外部时钟停振时自动改用内部 RC 的 1 MHz 运行"
                "（系统时钟须高于 256 kHz）",
                "clock failure detection on: when the external crystal or clock stops, the chip "
                "switches to the internal RC at 1 MHz (system clock must be above 256 kHz)"), "")),
}
_CKOPT_M8 = ((_t("振荡器满幅输出：晶振可用到最高频率（功耗较大）；外部时钟或外部 RC 时在 XTAL1 接入内部 "
                 "36 pF 电容，低频晶振时接入内部电容；用内部 RC 时不要编程",
                 "full-swing oscillator: crystals up to the highest frequency (more power); "
                 "internal 36 pF capacitor on XTAL1 with an external clock or external RC, "
                 "internal capacitors with the low-frequency crystal; do not program with the "
                 "internal RC"), ""),
             (_t("振荡器低功耗输出：晶振最高约 8 MHz", "low-power oscillator: crystals up to about 8 MHz"), ""))
_FAMILY_FLAGS = {
    "CKOPT": dict({fam: _CKOPT_M8 for fam in ("m8", "m16", "m64")},
                  t26=((_t("在 XTAL1、XTAL2 上接入内部负载电容",
                           "internal load capacitors on XTAL1, XTAL2"), ""), (_t("不接入内部负载电容",
                          "no internal load capacitors"), ""))),
    "BODLEVEL": {fam: ((_t("掉电检测电平 4.0 V（BODEN 开启时有效）",
                           "brown-out detection level 4.0 V (with BODEN on)"), ""),
                       (_t("掉电检测电平 2.7 V（BODEN 开启时有效）",
                           "brown-out detection level 2.7 V (with BODEN on)"), ""))
                 for fam in ("m8", "m16", "m64", "m163", "t26")},
    # the ATtiny26's CKOPT adds the load capacitors of the crystal oscillator
    "M103C": {"m64": ((_t("ATmega103 兼容模式（ATmega64/128 的程序应把此位改为 1）",
                          "ATmega103 compatibility mode (ATmega64/128 programs should set this "
                          "bit to 1)"), ""),
                      (_t("ATmega64/128 原生模式", "ATmega64/128 native mode"), ""))},
}


def _flag_text(name, value, family):
    state = _t("{}={}（{}）", "{}={} ({})").format(
        name, value, _t("已编程", "programmed") if value == 0 else _t("未编程", "unprogrammed"))
    meaning_of = _FLAG_ALIASES.get(name, name)
    meaning = _FAMILY_FLAGS.get(meaning_of, {}).get(family) or _FLAGS.get(meaning_of)
    if meaning is None:
        return state + _t("：此位的含义请查阅数据手册", ": see the datasheet for this bit"), ""
    text, warning = meaning[value]
    if warning == "rstdisbl":
        warning = _w_rstdisbl(family)
    return _t("{}：{}", "{}: {}").format(state, text), warning


def _field_texts(field, chip, boot):
    """{value: (text, warning)} of one field for one chip."""
    family = chip_family(chip)
    texts = {}
    for value, codes in field.codes():
        if field.kind == "clock":
            texts[value] = _clock_text(field, codes, family)
        elif field.kind == "bootsz":
            texts[value] = (_boot_text(codes["bootsz"], field.width, chip, boot), "")
        elif field.kind == "bodlevel":
            texts[value] = (_bodlevel_text(codes["bodlevel"], field.width, family), "")
        elif field.kind in _BOD_MODE_TEXT:
            label, modes = _BOD_MODE_TEXT[field.kind]
            code = codes[field.kind]
            texts[value] = (_t("{}={}：{}", "{}={}: {}").format(
                label, _code_text(code, 2), modes.get(code, _RESERVED)), "")
        elif field.kind == "ulposcsel":
            code = codes["ulposcsel"]
            hz = {0b011: "512 kHz", 0b100: "256 kHz", 0b101: "128 kHz", 0b110: "64 kHz", 0b111: "32 kHz"}
            frequency = _t("超低功耗振荡器作系统时钟时的频率 {}",
                           "ultra-low-power oscillator at {} as the system clock")
            texts[value] = (_t("ULPOSCSEL2..0={}：{}", "ULPOSCSEL2..0={}: {}").format(
                _code_text(code, 3), frequency.format(hz[code]) if code in hz else _RESERVED), "")
        elif field.kind == "lb":
            texts[value] = _LB_TEXT[codes["lb"]]
        elif field.kind in _BLB_TEXT:
            label, _, modes = _BLB_TEXT[field.kind]
            code = codes[field.kind]
            warning = W_APP_LOCK if field.kind == "blb0" else W_BOOT_LOCK
            texts[value] = (_t("{}={}：{}{}", "{}={}: {}{}").format(
                label, _code_text(code, 2), modes[code], _LOCK_NOTE),
                            "" if code == 0b11 else warning)
        else:
            role = field.parts[0][0]
            texts[value] = _flag_text(role, codes[role], family)
    return texts


# ---------------------------------------------------------------------------------------------
# Rows


def _merge(chips, per_chip):
    """One (text, warning) from the chips' own; where they differ each text names its chips."""
    distinct = []
    for chip, entry in zip(chips, per_chip):
        for known in distinct:
            if known[1] == entry:
                known[0].append(chip)
                break
        else:
            distinct.append(([chip], entry))
    if len(distinct) == 1:
        return distinct[0][1]

    def join(index):
        return " ".join("【{}】{}".format("、".join(names), entry[index])
                        for names, entry in distinct if entry[index])

    return join(0), join(1)


def setting_rows(chips, bits, boot=None):
    chips = [str(c) for c in chips if str(c).strip()] or [""]
    boot = boot or {}
    rows = []
    for field in _layout_fields(bits):
        per_chip = [_field_texts(field, chip, boot) for chip in chips]
        for value in per_chip[0]:
            text, warning = _merge(chips, [texts[value] for texts in per_chip])
            rows.append((field.byte, "{:02X}".format(field.mask), "{:02X}".format(value), text, warning))
    return rows
