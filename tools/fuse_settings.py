"""Chinese setting descriptions and lock-out warnings for the fuse definition tables.

setting_rows(chips, bits, boot=None, speeds=()) returns the setting rows of one fuse layout as
(byte_name, mask_hex, value_hex, display_text, warning_text) tuples.

  chips:  chip model names that share the layout, e.g. ["ATmega48", "ATmega88"]
  bits:   {"LOW": {0: "CKSEL0", ...}, "HIGH": {...}, "EXT": {...}, "LOCK": {0: "LB1", ...}}
          bit names as avr-libc's FUSE_* macros spell them; missing bytes are absent or empty
  boot:   {chip: (flash bytes, smallest boot section in bytes)} as avrdude.conf gives them
          (boot_section_size); BOOTSZ texts of chips without an entry give no addresses
  speeds: the ISP clock entries of the programmer speed list ("187.5kHz", "500Hz", ...); the
          slow clock warnings name the entry to pick, or say that the list cannot go that slow

Values are raw fuse bits: a programmed bit reads 0. Every bit of the layout lies in exactly one
row mask, so a click on any named bit finds exactly one matching row and the order of rows never
decides which text is shown. Where the chips of one layout need different texts, the row holds
each text behind the names of the chips it is true for: "【ATmega48】... 【ATtiny85】...".

The clock field holds CKDIV8 where it sits in the clock byte, so that each row can give the
clock the chip really runs at: a chip below 1 MHz needs a slow ISP clock, and its row warns.

Families with known datasheet tables get a description of every value of every field. Every
other chip gets rows built from the bit names alone, which claim only what holds across AVRs,
and the settings that lock a user out are warned about for every chip.
"""

import re

BYTE_NAMES = ("LOW", "HIGH", "EXT", "LOCK")

# ---------------------------------------------------------------------------------------------
# Chip families

# model name pattern (matched in lower case) -> family whose datasheet tables are known here
_FAMILY_PATTERNS = (
    (r"atmega8a?", "m8"),
    (r"atmega(16|32)a?", "m16"),
    (r"atmega(64|128)a?", "m64"),
    (r"atmega(640|1280|1281|2560|2561)", "m640"),
    # the ATmega328PB is an ATmega328P with clock failure detection (CFD)
    (r"atmega(48|88|168|328)(a|p|pa)?|atmega328pb", "m48"),
    # the same clock system as the ATmega48 family; the ATmega324PB adds CFD
    (r"atmega(164|324|644|1284)(a|p|pa)?|atmega324pb", "m164"),
    (r"attiny13a?", "t13"),
    (r"attiny(25|45|85)", "t25"),
    (r"attiny(24|44|84)a?", "t24"),
    (r"attiny(2313a?|4313)", "t2313"),
)

# How a programmed RSTDISBL is undone: the high-voltage mode the family's datasheet gives
_HIGH_VOLTAGE_MODE = {
    "m8": "高压并行编程（HVPP）", "m16": "高压并行编程（HVPP）", "m64": "高压并行编程（HVPP）",
    "m640": "高压并行编程（HVPP）", "m48": "高压并行编程（HVPP）", "m164": "高压并行编程（HVPP）",
    "t2313": "高压并行编程（HVPP）",
    "t13": "高压串行编程（HVSP）", "t25": "高压串行编程（HVSP）", "t24": "高压串行编程（HVSP）",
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
    mode = _HIGH_VOLTAGE_MODE.get(family, "高压并行或高压串行编程，视型号而定")
    return ("编程 RSTDISBL 后，复位引脚变成普通 I/O 口，ISP（串行下载）再也连不上芯片。"
            "要恢复，只能用高压编程器（{}）把 RSTDISBL 改回 1。".format(mode))


W_DWEN = ("编程 DWEN 后启用 debugWIRE：复位引脚成为调试线，ISP 将不能再用。"
          "要恢复，需用支持 debugWIRE 的调试器（如 AVR Dragon、Atmel-ICE）关闭 debugWIRE，"
          "再用 ISP 把 DWEN 改回 1；也可以用高压编程器改回。")
SPIEN_ISP = "ISP 无法修改 SPIEN，请保持为 0；只有高压编程器能改"
W_SPIEN = (SPIEN_ISP + "。用 ISP 写入 SPIEN=1 时，芯片里的 SPIEN 仍是 0，avrdude 随后报告校验错误"
           "（verify error）；芯片不会因此失去 ISP。")
W_EXT_CLOCK = ("选择外部时钟后，芯片只靠 XTAL1/CLKI 引脚输入的时钟运行；没有这个时钟，芯片不运行，"
               "ISP 也无法再编程。要恢复，先在 XTAL1/CLKI 上输入时钟信号（如信号发生器或另一片单片机"
               "输出的方波），再用 ISP 把时钟改回内部 RC 振荡器。")
W_CRYSTAL = ("选择外部晶振/陶瓷谐振器后，芯片必须在 XTAL1、XTAL2 上接好匹配的晶振（及负载电容）才能运行，"
             "否则 ISP 也无法再编程。要恢复，接上晶振，或在 XTAL1 上输入时钟信号，再用 ISP 改回内部 RC 振荡器。")
W_LOW_FREQ_CRYSTAL = ("选择低频晶振后，芯片必须在 XTAL1、XTAL2 上接好 32.768 kHz 晶振才能运行，否则 ISP 也无法"
                      "再编程。要恢复，接上晶振（或在 XTAL1 上输入时钟信号），用下面所说的低速度改回内部 RC 振荡器。")
W_EXT_RC = ("选择外部 RC 振荡器后，芯片必须在 XTAL1 上接好电阻和电容才能运行，否则 ISP 也无法再编程。"
            "要恢复，接上 RC，或在 XTAL1 上输入时钟信号，再用 ISP 改回内部 RC 振荡器。")
W_RESERVED_CLOCK = ("这是数据手册中的保留值，芯片可能不起振，ISP 也可能连不上。"
                    "要恢复，可试着在 XTAL1 上输入时钟信号后用 ISP 改回；不行就只能用高压编程器改回。")
W_GENERIC_EXT_CLOCK = ("大多数 AVR 的 CKSEL=0000 是外部时钟（请对照此型号的数据手册确认）：芯片只靠 XTAL1/CLKI "
                       "引脚输入的时钟运行，没有这个时钟就不运行，ISP 也无法再编程。要恢复，先在 XTAL1/CLKI 上"
                       "输入时钟信号，再用 ISP 改回时钟设置。")
# The fuse window saves the lock byte but its 写入 never sends it.
LOCK_WRITER = "本窗口的“写入”不写保密位，保密位由自动编程的“加密”写入芯片"
_W_LOCK = LOCK_WRITER + "。写入后："
_W_ERASE_ONLY = "只有整片擦除（avrdude -e，FLASH 会被清空）才能清除锁定位。"
W_LB_WRITE = _W_LOCK + "编程器将不能再写入 FLASH 和 EEPROM，熔丝位也被锁定不能再改。" + _W_ERASE_ONLY
W_LB_READ_WRITE = (_W_LOCK + "FLASH 和 EEPROM 将既不能读出也不能写入（读出的内容无意义），熔丝位也被锁定不能再改。"
                   + _W_ERASE_ONLY)
W_LB_UNDEFINED = _W_LOCK + "LB2=0、LB1=1 不是数据手册列出的锁定模式，效果不确定。" + _W_ERASE_ONLY
W_BOOT_LOCK = _W_LOCK + "引导区锁定位会限制引导程序读写 FLASH（编程器的 ISP 读写不受影响）。" + _W_ERASE_ONLY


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
        # combined names: the low four are CKSEL, the rest SUT
        combined = _longest_run(named, prefix)
        if parts is None and len(combined) >= 5:
            parts = [("CKSEL", combined[:4]), ("SUT", combined[4:])]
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
                            ("blb1", ["BLB11", "BLB12"])):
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
    return "启动时间 {} + {}".format(clocks, delay) if delay else "启动时间 {}，无额外复位延时".format(clocks)


# SUT1..0 for sources that start in a few clocks: (clocks, delay, when to use)
_SUT_SIMPLE = {
    0b00: ("6 CK", "", "适合开启掉电检测时"),
    0b01: ("6 CK", "4.1 ms", "适合电源快速上升"),
    0b10: ("6 CK", "65 ms", "适合电源缓慢上升"),
}
# the 128 kHz oscillator times its delays itself
_SUT_128K = {
    0b00: ("6 CK", "", "适合开启掉电检测时"),
    0b01: ("6 CK", "4 ms", "适合电源快速上升"),
    0b10: ("6 CK", "64 ms", "适合电源缓慢上升"),
}
# CKSEL0 and SUT1..0 of a crystal or ceramic resonator
_CRYSTAL_START = {
    (0, 0b00): ("258 CK", "4.1 ms", "陶瓷谐振器，电源快速上升"),
    (0, 0b01): ("258 CK", "65 ms", "陶瓷谐振器，电源缓慢上升"),
    (0, 0b10): ("1K CK", "", "陶瓷谐振器，开启掉电检测"),
    (0, 0b11): ("1K CK", "4.1 ms", "陶瓷谐振器，电源快速上升"),
    (1, 0b00): ("1K CK", "65 ms", "陶瓷谐振器，电源缓慢上升"),
    (1, 0b01): ("16K CK", "", "晶振，开启掉电检测"),
    (1, 0b10): ("16K CK", "4.1 ms", "晶振，电源快速上升"),
    (1, 0b11): ("16K CK", "65 ms", "晶振，电源缓慢上升"),
}
_RESERVED_SUT = "SUT 为保留值，请勿使用"
_WATCH_CRYSTAL = (32768.0, 32768.0)


def _simple_start(table, sut):
    if sut not in table:
        return _RESERVED_SUT
    clocks, delay, use = table[sut]
    return "{}（{}）".format(_start_up(clocks, delay), use)


def _crystal_start(cksel, sut):
    clocks, delay, use = _CRYSTAL_START[(cksel & 1, sut)]
    return "{}（{}）".format(_start_up(clocks, delay), use)


def _clock_m8(cksel, sut):
    """ATmega8, ATmega16/32, ATmega64/128: the clock table with CKOPT."""
    if cksel == 0:
        return "外部时钟（从 XTAL1 输入）；" + _simple_start(_SUT_SIMPLE, sut), W_EXT_CLOCK, None
    if 1 <= cksel <= 4:
        mhz = {1: 1, 2: 2, 3: 4, 4: 8}[cksel]
        return "内部 RC 振荡器 {} MHz（CKOPT 应为 1）；{}".format(
            mhz, _simple_start(_SUT_SIMPLE, sut)), "", (mhz * MHZ, mhz * MHZ)
    if 5 <= cksel <= 8:
        band, clock = {5: ("0.9 MHz 以下", (None, 0.9 * MHZ)), 6: ("0.9–3.0 MHz", (0.9 * MHZ, 3 * MHZ)),
                       7: ("3.0–8.0 MHz", (3 * MHZ, 8 * MHZ)), 8: ("8.0–12.0 MHz", (8 * MHZ, 12 * MHZ))}[cksel]
        start = {0b00: ("18 CK", "", "适合开启掉电检测时"), 0b01: ("18 CK", "4.1 ms", "适合电源快速上升"),
                 0b10: ("18 CK", "65 ms", "适合电源缓慢上升"), 0b11: ("6 CK", "4.1 ms", "适合电源快速上升")}
        return "外部 RC 振荡器 {}；{}".format(band, _simple_start(start, sut)), W_EXT_RC, clock
    if cksel == 9:
        start = {0b00: ("1K CK", "4.1 ms", "适合电源快速上升或开启掉电检测"),
                 0b01: ("1K CK", "65 ms", "适合电源缓慢上升"),
                 0b10: ("32K CK", "65 ms", "启动时频率即稳定")}
        return "外部低频晶振 32.768 kHz（CKOPT=0 时接入内部电容）；{}".format(
            _simple_start(start, sut)), W_LOW_FREQ_CRYSTAL, _WATCH_CRYSTAL
    # with CKOPT programmed every band reaches up from 1 MHz: the lowest bound is CKOPT's
    band, low = {5: ("0.4–0.9 MHz（仅限陶瓷谐振器）", 0.4), 6: ("0.9–3.0 MHz", 0.9), 7: ("3.0–8.0 MHz", 3.0)}[cksel >> 1]
    return "外部晶振/陶瓷谐振器，CKOPT=1 时 {}，CKOPT=0 时 1 MHz 以上；{}".format(
        band, _crystal_start(cksel, sut)), W_CRYSTAL, (min(low, 1.0) * MHZ, None)


def _crystal(band, clock, cksel, sut):
    return "外部晶振/陶瓷谐振器 {}；{}".format(band, _crystal_start(cksel, sut)), W_CRYSTAL, clock


_LOW_POWER_BANDS = {4: ("0.4–0.9 MHz（仅限陶瓷谐振器）", (0.4 * MHZ, 0.9 * MHZ)),
                    5: ("0.9–3.0 MHz", (0.9 * MHZ, 3 * MHZ)), 6: ("3.0–8.0 MHz", (3 * MHZ, 8 * MHZ))}


def _low_power_crystal(cksel, sut, top):
    band, clock = _LOW_POWER_BANDS.get(cksel >> 1) or top
    return _crystal(band, clock, cksel, sut)


# SUT1..0 of the low-frequency crystal in the ATmega48/88/168/328 and ATmega164/324/644/1284
# datasheets ("Start-up Times for the Low Frequency Crystal Oscillator Clock Selection")
_LOW_FREQ_SUT = {0b00: ("", "适合开启掉电检测时"), 0b01: ("4.1 ms", "适合电源快速上升"),
                 0b10: ("65 ms", "适合电源缓慢上升")}


def _low_freq_crystal(clocks, sut):
    start = {code: (clocks, delay, use) for code, (delay, use) in _LOW_FREQ_SUT.items()}
    return ("外部低频晶振 32.768 kHz；{}".format(_simple_start(start, sut)), W_LOW_FREQ_CRYSTAL,
            _WATCH_CRYSTAL)


def _reserved_clock():
    return "保留值（数据手册未定义此时钟源），请勿使用", W_RESERVED_CLOCK, None


def _clock_m48(full_swing_top, full_swing_clock):
    """ATmega48/88/168/328, ATmega164/324/644/1284 and ATmega640/1280/2560."""

    def clock(cksel, sut):
        if cksel >= 8:
            return _low_power_crystal(cksel, sut, ("8.0–16.0 MHz", (8 * MHZ, 16 * MHZ)))
        if cksel in (6, 7):
            return _crystal("{}（满幅振荡）".format(full_swing_top), full_swing_clock, cksel, sut)
        if cksel in (4, 5):
            return _low_freq_crystal("1K CK" if cksel == 4 else "32K CK", sut)
        if cksel == 3:
            return "内部 128 kHz 振荡器；" + _simple_start(_SUT_128K, sut), "", (128 * KHZ, 128 * KHZ)
        if cksel == 2:
            return "内部 RC 振荡器 8 MHz；" + _simple_start(_SUT_SIMPLE, sut), "", (8 * MHZ, 8 * MHZ)
        if cksel == 0:
            return "外部时钟（从 XTAL1 输入）；" + _simple_start(_SUT_SIMPLE, sut), W_EXT_CLOCK, None
        return _reserved_clock()

    return clock


# ATtiny25/45/85 PLL clock and ATtiny15 compatibility mode: SUT1..0 -> start-up time from
# power-down, additional delay from reset, when to use
_PLL_START = {
    0b00: ("14 CK + 1K CK + 4 ms", "4 ms", "适合开启掉电检测时"),
    0b01: ("14 CK + 16K CK + 4 ms", "4 ms", "适合电源快速上升"),
    0b10: ("14 CK + 1K CK + 64 ms", "4 ms", "适合电源缓慢上升"),
    0b11: ("14 CK + 16K CK + 64 ms", "4 ms", "适合电源缓慢上升"),
}
_TINY15_START = {
    0b00: ("6 CK", "14 CK + 64 ms", "适合电源缓慢上升"),
    0b01: ("6 CK", "14 CK + 64 ms", "适合电源缓慢上升"),
    0b10: ("6 CK", "14 CK + 4 ms", "适合电源快速上升"),
    0b11: ("1 CK", "14 CK", "适合开启掉电检测时"),
}


def _table_start(table, sut):
    wake, delay, use = table[sut]
    return "掉电唤醒 {}，复位延时 {}（{}）".format(wake, delay, use)


def _clock_tiny(cksel, sut, internal, pll):
    """ATtiny24/44/84, ATtiny25/45/85 (with PLL) and ATtiny2313/4313."""
    if cksel >= 8:
        return _low_power_crystal(cksel, sut, ("8.0 MHz 以上", (8 * MHZ, None)))
    if cksel == 0:
        return "外部时钟（从 CLKI 输入）；" + _simple_start(_SUT_SIMPLE, sut), W_EXT_CLOCK, None
    if cksel in internal:
        text, hz = internal[cksel]
        table = _SUT_128K if hz == 128 * KHZ else _SUT_SIMPLE
        return "{}；{}".format(text, _simple_start(table, sut)), "", (hz, hz)
    if pll and cksel == 1:
        return ("内部 PLL 时钟 16 MHz（由内部 8 MHz RC 倍频）；" + _table_start(_PLL_START, sut), "",
                (16 * MHZ, 16 * MHZ))
    if pll and cksel == 3:
        return ("ATtiny15 兼容模式：内部 RC 校准到 6.4 MHz，经 PLL 得到 1.6 MHz 系统时钟；"
                + _table_start(_TINY15_START, sut), "", (1.6 * MHZ, 1.6 * MHZ))
    if cksel == 6:
        start = {0b00: ("1K CK", "4 ms", "适合电源快速上升或开启掉电检测"),
                 0b01: ("1K CK", "64 ms", "适合电源缓慢上升"),
                 0b10: ("32K CK", "64 ms", "启动时频率即稳定")}
        return "外部低频晶振 32.768 kHz；" + _simple_start(start, sut), W_LOW_FREQ_CRYSTAL, _WATCH_CRYSTAL
    return _reserved_clock()


_T24_T25_INTERNAL = {2: ("内部 RC 振荡器 8 MHz", 8 * MHZ), 4: ("内部 128 kHz 振荡器", 128 * KHZ)}
_T2313_INTERNAL = {2: ("内部 RC 振荡器 4 MHz", 4 * MHZ), 4: ("内部 RC 振荡器 8 MHz", 8 * MHZ),
                   6: ("内部 128 kHz 振荡器", 128 * KHZ)}


def _clock_t13(cksel, sut):
    if cksel == 0:
        return "外部时钟（从 CLKI 输入）；" + _simple_start(_SUT_128K, sut), W_EXT_CLOCK, None
    text, hz = {1: ("内部 RC 振荡器 4.8 MHz", 4.8 * MHZ), 2: ("内部 RC 振荡器 9.6 MHz", 9.6 * MHZ),
                3: ("内部 128 kHz 振荡器", 128 * KHZ)}[cksel]
    return text + "；" + _simple_start(_SUT_128K, sut), "", (hz, hz)


# family -> (CKSEL width, clock function)
_CLOCKS = {
    "m8": (4, _clock_m8),
    "m16": (4, _clock_m8),
    "m64": (4, _clock_m8),
    "m48": (4, _clock_m48("0.4–20 MHz", (0.4 * MHZ, 20 * MHZ))),
    "m164": (4, _clock_m48("0.4–20 MHz", (0.4 * MHZ, 20 * MHZ))),
    "m640": (4, _clock_m48("0.4–16 MHz", (0.4 * MHZ, 16 * MHZ))),
    "t13": (2, _clock_t13),
    "t24": (4, lambda c, s: _clock_tiny(c, s, _T24_T25_INTERNAL, pll=False)),
    "t25": (4, lambda c, s: _clock_tiny(c, s, _T24_T25_INTERNAL, pll=True)),
    "t2313": (4, lambda c, s: _clock_tiny(c, s, _T2313_INTERNAL, pll=False)),
}


# ---------------------------------------------------------------------------------------------
# The clock the chip runs at, and the ISP clock it needs

# Below this system clock the ISP clock must be lowered; the datasheets ask for an ISP clock
# below a quarter of the system clock.
SLOW_CLOCK_HZ = 1 * MHZ


def speed_hz(text):
    """The ISP clock of a speed list entry such as "187.5kHz" or "500Hz", or None."""
    match = re.fullmatch(r"\s*(\d+(?:\.\d+)?)\s*(Hz|kHz|MHz)\s*", str(text))
    if not match:
        return None
    return float(match.group(1)) * {"Hz": 1, "kHz": KHZ, "MHz": MHZ}[match.group(2)]


def frequency_text(hz):
    for unit, scale in (("MHz", MHZ), ("kHz", KHZ), ("Hz", 1)):
        if hz >= scale or scale == 1:
            number = "{:.3f}".format(hz / scale).rstrip("0").rstrip(".")
            return "{} {}".format(number, unit)


def _range_text(clock):
    low, high = clock
    if low is None:
        return frequency_text(high) + " 以下"
    if high is None:
        return frequency_text(low) + " 以上"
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


def _isp_advice(low, high, speeds):
    """What the speed list offers for a system clock of at least low Hz (below high Hz when
    the lowest is open)."""
    limit = (low if low is not None else high) / 4
    entries = sorted(((speed_hz(s), str(s)) for s in speeds if speed_hz(s)), reverse=True)
    fitting = [text for hz, text in entries if hz < limit]
    if low is None:
        need = "ISP 时钟须低于实际系统时钟的 1/4（按 {} 计为 {}）".format(
            frequency_text(high), frequency_text(limit))
        if fitting:
            return "{}：“速度”最快只能选「{}」，频率更低时要选更慢的档，否则芯片不应答。".format(
                need, fitting[0])
    else:
        need = "ISP 时钟须低于 {}（系统时钟的 1/4）".format(frequency_text(limit))
    if fitting:
        return "{}：“速度”选「{}」或更慢，否则芯片不应答。".format(need, fitting[0])
    if entries:
        return ("{}，“速度”列表最慢的「{}」也不够慢：列表里的编程器都无法再用 ISP 编程这颗芯片，只能用能把 "
                "ISP 时钟设得更低的编程器或高压编程器改回时钟设置。".format(need, entries[-1][1]))
    return need + "。"


def _slow_clock_warning(clock, divide, speeds):
    """The warning of a system clock below SLOW_CLOCK_HZ, or ""."""
    low, high = clock
    if (low if low is not None else high) >= SLOW_CLOCK_HZ:
        return ""
    notes = [] if low == high else ["随所接振荡器而定"]
    if divide:
        notes.append("CKDIV8 已编程，8 分频")
    note = "（{}）".format("，".join(notes)) if notes else ""
    if low is None:
        figure = "系统时钟在 {} 以下{}".format(frequency_text(high), note)
    elif low == high:
        figure = "系统时钟只有 {}{}".format(frequency_text(low), note)
    else:
        figure = "系统时钟最低只有 {}{}".format(frequency_text(low), note)
    text = "{}，编程时 ISP 时钟要放慢。{}".format(figure, _isp_advice(low, high, speeds))
    if divide:
        text += "用慢速把 CKDIV8 改回 1（未编程）后，系统时钟快 8 倍。"
    return text


def _clock_text(field, codes, family, speeds):
    widths = {role: len(positions) for role, positions in field.parts}
    cksel, sut = codes["CKSEL"], codes.get("SUT", 0)
    label = "CKSEL={}".format(_code_text(cksel, widths["CKSEL"]))
    if widths.get("SUT"):
        label += " SUT={}".format(_code_text(sut, widths["SUT"]))
    has_divider = "CKDIV8" in codes
    divide = has_divider and codes["CKDIV8"] == 0
    if has_divider:
        label += " CKDIV8={}".format(codes["CKDIV8"])
    known = _CLOCKS.get(family)
    if known and known[0] == widths["CKSEL"] and widths.get("SUT") == 2:
        text, warning, clock = known[1](cksel, sut)
        if clock is not None:
            system = _divided(clock, divide)
            if has_divider:
                text += "；CKDIV8 {}，系统时钟 {}".format(
                    "已编程：8 分频" if divide else "未编程：不分频", _range_text(system))
            else:
                text += "；系统时钟 {}".format(_range_text(system))
            warning += _slow_clock_warning(system, divide, speeds)
        elif has_divider:
            text += "；CKDIV8 {}".format("已编程：系统时钟为此时钟的 1/8" if divide else "未编程：不分频")
        return "{}：{}".format(label, text), warning
    divider = ""
    if has_divider:
        divider = "；CKDIV8 {}".format("已编程：系统时钟为所选时钟的 1/8" if divide else "未编程：不分频")
    if widths["CKSEL"] == 4 and cksel == 0:
        return "{}：大多数 AVR 上为外部时钟，请对照数据手册确认{}".format(label, divider), W_GENERIC_EXT_CLOCK
    return "{}：时钟源与启动时间选择；此型号的时钟表未收录，请查阅数据手册{}".format(label, divider), ""


# ---------------------------------------------------------------------------------------------
# Other fields


def _boot_text(code, width, chip, boot):
    label = "BOOTSZ{}..0={}".format(width - 1, _code_text(code, width))
    flash, smallest = boot.get(chip, (0, 0))
    if not smallest or not flash:
        size = {0: "引导区最大", (1 << width) - 1: "引导区最小"}.get(code, "引导区大小")
        return "{}：{}，具体大小和起始地址请查阅数据手册".format(label, size)
    size = smallest << ((1 << width) - 1 - code)
    start = flash - size
    return "{}：引导区 {} 字（{} 字节），起始地址 字 0x{:X} = 字节 0x{:X}".format(
        label, size // 2, size, start // 2, start)


_BODLEVEL3 = {0b111: "关闭掉电检测", 0b110: "掉电检测电平 1.8 V", 0b101: "掉电检测电平 2.7 V",
              0b100: "掉电检测电平 4.3 V"}
_BELOW_BOD = "（电源低于此电压时芯片停在复位状态）"
_BODLEVEL_TABLES = {
    "m48": _BODLEVEL3, "m164": _BODLEVEL3, "m640": _BODLEVEL3, "t24": _BODLEVEL3, "t25": _BODLEVEL3,
    "t2313": _BODLEVEL3,
    "t13": {0b11: "关闭掉电检测", 0b10: "掉电检测电平 1.8 V", 0b01: "掉电检测电平 2.7 V",
            0b00: "掉电检测电平 4.3 V"},
}


def _bodlevel_text(code, width, family):
    label = "BODLEVEL{}..0={}".format(width - 1, _code_text(code, width))
    table = _BODLEVEL_TABLES.get(family)
    if table is not None and max(table) == (1 << width) - 1:
        level = table.get(code, "保留值，请勿使用")
        return "{}：{}{}".format(label, level, _BELOW_BOD if level.endswith(" V") else "")
    return "{}：掉电检测电平选择；此型号的电压表未收录，请查阅数据手册".format(label)


_LOCK_NOTE = "；" + LOCK_WRITER
_LB_TEXT = {
    0b11: ("LB2..1=11：不加锁，可自由读写" + _LOCK_NOTE, ""),
    0b10: ("LB2..1=10：禁止再写入 FLASH、EEPROM 和熔丝位（仍可读出）" + _LOCK_NOTE, W_LB_WRITE),
    0b01: ("LB2..1=01：数据手册未列出的组合，请勿使用" + _LOCK_NOTE, W_LB_UNDEFINED),
    0b00: ("LB2..1=00：禁止读出和写入 FLASH、EEPROM，熔丝位也被锁定" + _LOCK_NOTE, W_LB_READ_WRITE),
}
_BLB_TEXT = {
    "blb0": ("BLB02..01", "应用区", {
        0b11: "应用区不加锁，SPM 和 LPM 都可访问",
        0b10: "SPM 不能写应用区",
        0b00: "SPM 不能写应用区，在引导区执行的 LPM 也不能读应用区",
        0b01: "在引导区执行的 LPM 不能读应用区",
    }),
    "blb1": ("BLB12..11", "引导区", {
        0b11: "引导区不加锁，SPM 和 LPM 都可访问",
        0b10: "SPM 不能写引导区",
        0b00: "SPM 不能写引导区，在应用区执行的 LPM 也不能读引导区",
        0b01: "在应用区执行的 LPM 不能读引导区",
    }),
}


# single-bit settings: name -> (text when programmed = 0, warning), (text when 1, warning)
_FLAGS = {
    "RSTDISBL": (("复位引脚改作普通 I/O 口（ISP 随之不能再用）", "rstdisbl"),
                 ("复位引脚保持复位功能（ISP 需要它）", "")),
    "DWEN": (("启用 debugWIRE 调试（复位引脚成为调试线，ISP 不能再用）", W_DWEN),
             ("关闭 debugWIRE", "")),
    "SPIEN": (("允许 ISP 串行下载；" + SPIEN_ISP, ""),
              ("禁止 ISP 串行下载；" + SPIEN_ISP, W_SPIEN)),
    "WDTON": (("看门狗始终开启，程序无法关闭", ""), ("看门狗由程序控制", "")),
    "EESAVE": (("整片擦除时保留 EEPROM 内容", ""), ("整片擦除时一并擦除 EEPROM", "")),
    "BOOTRST": (("复位后从引导区起始地址开始执行（地址由 BOOTSZ 决定）", ""),
                ("复位后从地址 0x0000 开始执行", "")),
    "SELFPRGEN": (("允许自编程（程序可用 SPM 改写 FLASH）", ""), ("禁止自编程", "")),
    "CKDIV8": (("系统时钟 8 分频；编程时 ISP 时钟须低于系统时钟的 1/4", ""),
               ("系统时钟不分频", "")),
    "CKOUT": (("系统时钟从 CLKO 引脚输出", ""), ("不输出系统时钟", "")),
    "JTAGEN": (("开启 JTAG 接口（JTAG 所占引脚不能作普通 I/O 口）", ""),
               ("关闭 JTAG 接口（其引脚可作普通 I/O 口）", "")),
    "OCDEN": (("开启片上调试（还需 JTAGEN 编程；功耗增加，正式产品应关闭）", ""), ("关闭片上调试", "")),
    "BODEN": (("开启掉电检测（电平由 BODLEVEL 决定）", ""), ("关闭掉电检测", "")),
    "CFD": (("关闭时钟失效检测", ""),
            ("开启时钟失效检测：外部晶振或外部时钟停振时自动改用内部 RC 的 1 MHz 运行"
             "（系统时钟须高于 256 kHz）", "")),
}
_FAMILY_FLAGS = {
    "CKOPT": {fam: (("振荡器满幅输出：晶振可用到最高频率（功耗较大）；外部时钟或外部 RC 时在 XTAL1 接入内部 "
                     "36 pF 电容，低频晶振时接入内部电容；用内部 RC 时不要编程", ""),
                    ("振荡器低功耗输出：晶振最高约 8 MHz", ""))
              for fam in ("m8", "m16", "m64")},
    "BODLEVEL": {fam: (("掉电检测电平 4.0 V（BODEN 开启时有效）", ""),
                       ("掉电检测电平 2.7 V（BODEN 开启时有效）", ""))
                 for fam in ("m8", "m16", "m64")},
    "M103C": {"m64": (("ATmega103 兼容模式（ATmega64/128 的程序应把此位改为 1）", ""),
                      ("ATmega64/128 原生模式", ""))},
}


def _flag_text(name, value, family):
    state = "{}={}（{}）".format(name, value, "已编程" if value == 0 else "未编程")
    meaning_of = _FLAG_ALIASES.get(name, name)
    meaning = _FAMILY_FLAGS.get(meaning_of, {}).get(family) or _FLAGS.get(meaning_of)
    if meaning is None:
        return state + "：此位的含义请查阅数据手册", ""
    text, warning = meaning[value]
    if warning == "rstdisbl":
        warning = _w_rstdisbl(family)
    return "{}：{}".format(state, text), warning


def _field_texts(field, chip, boot, speeds):
    """{value: (text, warning)} of one field for one chip."""
    family = chip_family(chip)
    texts = {}
    for value, codes in field.codes():
        if field.kind == "clock":
            texts[value] = _clock_text(field, codes, family, speeds)
        elif field.kind == "bootsz":
            texts[value] = (_boot_text(codes["bootsz"], field.width, chip, boot), "")
        elif field.kind == "bodlevel":
            texts[value] = (_bodlevel_text(codes["bodlevel"], field.width, family), "")
        elif field.kind == "lb":
            texts[value] = _LB_TEXT[codes["lb"]]
        elif field.kind in _BLB_TEXT:
            label, _, modes = _BLB_TEXT[field.kind]
            code = codes[field.kind]
            texts[value] = ("{}={}：{}{}".format(label, _code_text(code, 2), modes[code], _LOCK_NOTE),
                            "" if code == 0b11 else W_BOOT_LOCK)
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


def setting_rows(chips, bits, boot=None, speeds=()):
    chips = [str(c) for c in chips if str(c).strip()] or [""]
    boot = boot or {}
    rows = []
    for field in _layout_fields(bits):
        per_chip = [_field_texts(field, chip, boot, speeds) for chip in chips]
        for value in per_chip[0]:
            text, warning = _merge(chips, [texts[value] for texts in per_chip])
            rows.append((field.byte, "{:02X}".format(field.mask), "{:02X}".format(value), text, warning))
    return rows
