"""Reviewed corrections of avr-libc's fuse facts, each naming the datasheet table it comes from.

The generator takes fuse bit names and factory bytes from avr-libc's <avr/io*.h>. Opening the
fuse window for a new chip applies its factory bytes, and 写入 writes them without a question,
so a wrong header value would be written to the chip as readily as a right one. Where a header
is wrong, or avrdude knows a chip that no header describes, the reviewed value here wins, and
the generated SQL names every row applied.

Each factory row also holds the header value it replaces: the catalogue test compares it with
what avr-libc says today, so a fixed header shows up as a row that is no longer needed. A source
that says "not consulted here" marks a value taken from the review of the catalogue without the
datasheet table at hand; it is to be checked against that table when it is.
"""

_M164_FAMILY = "ATmega164A/PA/324A/PA/644A/PA/1284/P datasheet (DS40002070A)"
_M164_LOW = (_M164_FAMILY + ", Table 27-5 Fuse Low byte: CKDIV8 0, CKOUT 1, SUT1..0 at the longest "
             "start-up of the default source (10), CKSEL3..0 internal RC 8 MHz (0010)")
_NOT_CONSULTED = "; datasheet not consulted here, value from the catalogue review"
_UNCHECKED = " not consulted here"
# avr-libc's 0x41 selects CKSEL 0001, which these chips do not have as a clock source
_U2_LOW = ("ATmega8U2/16U2/32U2 datasheet (7799D), Table 8-4 Start-up Times for the Low Power "
           "Crystal Oscillator: the device is shipped with a crystal option; CKDIV8 0, CKOUT 1, "
           "SUT1..0 01, CKSEL3..0 1110 as the ATmega16U4/32U4 ship, the Fuse Low Byte table itself "
           "not consulted here")

# Microchip's device descriptions (ATDF) give each fuse byte its factory value; avrdude's later
# part descriptions carry it as the memory's initval, and the SPI bits of its lock write.
_ATDF = "Microchip's device description as avrdude's later avrdude.conf carries it (initval 0x%02X)"
_USB_DFU_LOW = (_ATDF % 0x5E + ": CKDIV8 0, CKOUT 1, SUT1..0 01, CKSEL3..0 1110, the low-power "
                "crystal that the factory DFU boot loader runs USB from; avr-libc's 62 moves a new "
                "chip to the internal RC, on which USB does not run. The AT90USB646/647/1286/1287 "
                "datasheet (7593) Fuse Low Byte table" + _UNCHECKED)
# Disputed. avr-libc and the device description give 62 (CKSEL3..0 0010: internal RC 4 MHz, a
# new chip at 500 kHz); avrdude's later part descriptions give the same parts a factory F_CPU of
# 1 MHz, and the datasheet's Fuse Low Byte table 0100 (internal RC 8 MHz, 1 MHz with CKDIV8).
# Taken: 64. Both values select the internal RC, so the factory button cannot write a lock-out
# either way, and at 1 MHz the speed the list opens on (187.5 kHz) reaches the chip; a chip that
# arrives on 62 shows the 62 row, which says its 500 kHz needs an ISP clock below 125 kHz.
_T2313A_LOW = ("ATtiny2313A/4313 datasheet (8246), Table 20-5 Fuse Low Byte: CKDIV8 0, SUT1..0 10, "
               "CKSEL3..0 0100 (internal RC 8 MHz; 0010 would be 4 MHz); disputed: avr-libc and "
               + _ATDF % 0x62 + " say 0010, avrdude's factory_fcpu for these parts says 1 MHz; "
               "64 taken, since both run on the internal RC and 64 keeps the default ISP speed "
               "working" + _NOT_CONSULTED)

# chip, byte, reviewed value, header value it replaces (None: no header describes the chip),
# source
FACTORY_BYTES = (
    ("ATmega164A", "LOW", 0x62, 0x42, _M164_LOW),
    ("ATmega164P", "LOW", 0x62, 0x42,
     "ATmega164P/324P/644P datasheet, Fuse Low Byte table: CKDIV8 0, SUT1..0 10, CKSEL3..0 0010"
     + _NOT_CONSULTED),
    ("ATmega324PA", "LOW", 0x62, 0x42, _M164_LOW),
    ("ATmega644", "LOW", 0x62, 0x42,
     "ATmega644 datasheet, Fuse Low Byte table: CKDIV8 0, SUT1..0 10, CKSEL3..0 0010"
     + _NOT_CONSULTED),
    ("ATmega644A", "LOW", 0x62, 0x42,
     "ATmega644A datasheet (Atmel-42716C), Table 28-8 Fuse Low Byte (0x62)"),
    ("ATmega644P", "LOW", 0x62, 0x42,
     "ATmega164P/324P/644P datasheet, Fuse Low Byte table: CKDIV8 0, SUT1..0 10, CKSEL3..0 0010"
     + _NOT_CONSULTED),
    ("ATmega644PA", "LOW", 0x62, 0x42, _M164_LOW),
    ("ATmega1284P", "LOW", 0x62, 0x42, _M164_LOW),
    ("ATmega1284P", "HIGH", 0x99, 0x9D,
     _M164_FAMILY + ", Table 27-4 Fuse High byte: OCDEN 1, JTAGEN 0, SPIEN 0, WDTON 1, EESAVE 1, "
     "BOOTRST 1; BOOTSZ1..0 00 (largest boot section) as for the ATmega644A's Table 28-6 (0x99)"),
    ("ATmega16A", "LOW", 0xE1, 0xC1,
     "ATmega16A datasheet, Fuse Low Byte table: BODLEVEL 1, BODEN 1, SUT1..0 10, CKSEL3..0 0001 "
     "(internal RC 1 MHz)" + _NOT_CONSULTED),
    ("ATtiny2313A", "LOW", 0x64, 0x62, _T2313A_LOW),
    ("ATtiny4313", "LOW", 0x64, 0x62, _T2313A_LOW),
    ("ATmega16U4", "LOW", 0x5E, 0x41,
     "ATmega16U4/32U4 datasheet (7766), Table 28-5 Fuse Low Byte: CKDIV8 0, CKOUT 1, SUT1..0 01, "
     "CKSEL3..0 1110 (crystal)" + _NOT_CONSULTED),
    ("ATmega16U4", "EXT", 0xF3, 0xFF,
     "ATmega16U4/32U4 datasheet (7766), Table 28-3 Extended Fuse Byte: HWBE 0, BODLEVEL2..0 011"),
    ("ATmega32U4", "LOW", 0x5E, 0x51,
     "ATmega16U4/32U4 datasheet (7766), Table 28-5 Fuse Low Byte: CKDIV8 0, CKOUT 1, SUT1..0 01, "
     "CKSEL3..0 1110 (crystal)" + _NOT_CONSULTED),
    ("ATmega32U4", "HIGH", 0x99, 0xDD,
     "ATmega16U4/32U4 datasheet (7766), Table 28-4 Fuse High Byte: OCDEN 1, JTAGEN 0, SPIEN 0, "
     "WDTON 1, EESAVE 1, BOOTSZ1..0 00, BOOTRST 1" + _NOT_CONSULTED),
    ("ATmega32U4", "EXT", 0xF3, 0xFF,
     "ATmega16U4/32U4 datasheet (7766), Table 28-3 Extended Fuse Byte: HWBE 0, BODLEVEL2..0 011"),
    ("ATmega8U2", "LOW", 0x5E, 0x41, _U2_LOW),
    ("ATmega16U2", "LOW", 0x5E, 0x41, _U2_LOW),
    ("ATmega32U2", "LOW", 0x5E, 0x41, _U2_LOW),
    ("ATmega8U2", "EXT", 0xF4, 0xFF,
     "ATmega8U2/16U2/32U2 datasheet (7799D), Table 25-3 Extended Fuse Byte, default value 0xF4"),
    ("ATmega16U2", "EXT", 0xF4, 0xFF,
     "ATmega8U2/16U2/32U2 datasheet (7799D), Table 25-3 Extended Fuse Byte, default value 0xF4"),
    ("ATmega32U2", "EXT", 0xF4, 0xFF,
     "ATmega8U2/16U2/32U2 datasheet (7799D), Table 25-3 Extended Fuse Byte, default value 0xF4"),
    ("ATmega32M1", "LOW", 0x62, 0x41,
     "ATmega16M1/32M1/64M1 datasheet, Fuse Low Byte table: CKDIV8 0, SUT1..0 10, CKSEL3..0 0010 "
     "(internal RC 8 MHz)" + _NOT_CONSULTED),
    ("ATmega64M1", "LOW", 0x62, 0x41,
     "ATmega16M1/32M1/64M1 datasheet, Fuse Low Byte table: CKDIV8 0, SUT1..0 10, CKSEL3..0 0010 "
     "(internal RC 8 MHz)" + _NOT_CONSULTED),
    ("AT90USB646", "LOW", 0x5E, 0x62, _USB_DFU_LOW),
    ("AT90USB647", "LOW", 0x5E, 0x62, _USB_DFU_LOW),
    ("AT90USB1286", "LOW", 0x5E, 0x62, _USB_DFU_LOW),
    ("AT90USB1287", "LOW", 0x5E, 0x62, _USB_DFU_LOW),
    ("AT90USB646", "HIGH", 0x9B, 0x99,
     _ATDF % 0x9B + ": OCDEN 1, JTAGEN 0, SPIEN 0, WDTON 1, EESAVE 1, BOOTSZ1..0 01 (2048 words, "
     "the 4 KB DFU boot loader of the 64 KB parts), BOOTRST 1; avr-libc's 99 gives the 8 KB boot "
     "section of the 128 KB parts. The datasheet (7593) Fuse High Byte table" + _UNCHECKED),
    ("AT90USB647", "HIGH", 0x9B, 0x99,
     _ATDF % 0x9B + ": BOOTSZ1..0 01 as for the AT90USB646. The datasheet (7593) Fuse High Byte "
     "table" + _UNCHECKED),
    ("ATtiny48", "LOW", 0x6E, 0x62,
     _ATDF % 0x6E + ": CKDIV8 0, CKOUT 1, SUT1..0 10, CKSEL3..0 1110 (internal RC 8 MHz); "
     "CKSEL 0010 is no clock source of these parts (their value list knows 1100, 1110 and 1111 "
     "only). The ATtiny48/88 datasheet Fuse Low Byte table" + _UNCHECKED),
    ("ATtiny88", "LOW", 0x6E, 0x62,
     _ATDF % 0x6E + ": CKDIV8 0, CKOUT 1, SUT1..0 10, CKSEL3..0 1110 (internal RC 8 MHz), as for "
     "the ATtiny48. The ATtiny48/88 datasheet Fuse Low Byte table" + _UNCHECKED),
    ("ATmega8535", "LOW", 0xE1, 0xC1,
     _ATDF % 0xE1 + ": BODLEVEL 1, BODEN 1, SUT1..0 10, CKSEL3..0 0001 (internal RC 1 MHz, the "
     "longest start-up), as the ATmega8515 ships; avr-libc's C1 has SUT1..0 00. The ATmega8535 "
     "datasheet Fuse Low Byte table" + _UNCHECKED),
    ("ATmega128RFA1", "LOW", 0x62, 0x42,
     "ATmega128RFA1 datasheet (8266), Fuse Low Byte table: CKDIV8 0, CKOUT 1, SUT1..0 10 (the "
     "longest start-up of the default source), CKSEL3..0 0010 (internal RC 16 MHz)" + _NOT_CONSULTED),
    # Disputed. avr-libc's F9 (BODLEVEL2..0 001) switches the brown-out detector on at 2.8 V;
    # the device description gives FF, the detector off. Taken: FF, the device description, and
    # the one of the two that cannot hold a chip on a supply below 2.8 V in reset.
    ("ATmega32M1", "EXT", 0xFF, 0xF9,
     _ATDF % 0xFF + ": PSCRVB 1, PSCRVA 1, PSCRB 1, BODLEVEL2..0 111 (brown-out detector off); "
     "disputed with avr-libc's F9 (BOD at 2.8 V), FF taken. The ATmega16M1/32M1/64M1 datasheet "
     "Extended Fuse Byte table" + _UNCHECKED),
    ("ATmega64M1", "EXT", 0xFF, 0xF9,
     _ATDF % 0xFF + ": BODLEVEL2..0 111 as for the ATmega32M1; disputed with avr-libc's F9, FF "
     "taken. The ATmega16M1/32M1/64M1 datasheet Extended Fuse Byte table"
     + _UNCHECKED),
    # The R parts are their twins with a more precise internal RC: the twins' factory bytes
    ("ATtiny1634R", "LOW", 0x62, None,
     "ATtiny1634R: the ATtiny1634's factory byte (avr-libc iotn1634.h, CKDIV8 0, SUT_CKSEL 00010: "
     "internal RC 8 MHz); the ATtiny1634/1634R datasheet Fuse Low Byte table" + _UNCHECKED),
    ("ATtiny1634R", "HIGH", 0xDF, None,
     "ATtiny1634R: the ATtiny1634's factory byte (SPIEN 0); the datasheet Fuse High Byte table"
     + _UNCHECKED),
    ("ATtiny1634R", "EXT", 0xFF, None,
     "ATtiny1634R: the ATtiny1634's factory byte; the datasheet Extended Fuse Byte table"
     + _UNCHECKED),
    ("ATtiny828R", "LOW", 0x6E, None,
     _ATDF % 0x6E + " for the ATtiny828, whose description the ATtiny828R's inherits: CKDIV8 0, "
     "CKOUT 1, SUT1..0 10, CKSEL1..0 10 (internal RC 8 MHz); the datasheet Fuse Low Byte table"
     + _UNCHECKED),
    ("ATtiny828R", "HIGH", 0xDF, None,
     _ATDF % 0xDF + " for the ATtiny828 (SPIEN 0); the datasheet Fuse High Byte table"
     + _UNCHECKED),
    ("ATtiny828R", "EXT", 0xFF, None,
     _ATDF % 0xFF + " for the ATtiny828; the datasheet Extended Fuse Byte table"
     + _UNCHECKED),
    ("ATmega328PB", "LOW", 0x62, None,
     "ATmega328PB datasheet (DS40001906C), Table 32-7 Fuse Low Byte: CKDIV8 0, CKOUT 1, "
     "SUT1..0 10, CKSEL3..0 0010"),
    ("ATmega328PB", "HIGH", 0xD9, None,
     "ATmega328PB datasheet (DS40001906C), 32.2 Fuse High Byte table: RSTDISBL 1, DWEN 1, SPIEN 0, "
     "WDTON 1, EESAVE 1, BOOTSZ1..0 00, BOOTRST 1"),
    ("ATmega328PB", "EXT", 0xF7, None,
     "ATmega328PB datasheet (DS40001906C), 32.2 Extended Fuse Byte table: CFD 0 (clock failure "
     "detection off), BODLEVEL2..0 111"),
    ("ATmega324PB", "LOW", 0x62, None,
     "ATmega324PB datasheet, Fuse Low Byte table: CKDIV8 0, SUT1..0 10, CKSEL3..0 0010"
     + _NOT_CONSULTED),
    ("ATmega324PB", "HIGH", 0x99, None,
     "ATmega324PB datasheet, Fuse High Byte table: OCDEN 1, JTAGEN 0, SPIEN 0, WDTON 1, EESAVE 1, "
     "BOOTSZ1..0 00, BOOTRST 1" + _NOT_CONSULTED),
    ("ATmega324PB", "EXT", 0xF7, None,
     "ATmega324PB datasheet, Extended Fuse Byte table: CFD 0 (clock failure detection off), "
     "BODLEVEL2..0 111" + _NOT_CONSULTED),
)

# Chips avrdude knows that no avr-libc header here describes: they take the bits of the named
# sibling with the listed additions. chip, sibling, {byte: {bit: name}} added, source
SIBLING_LAYOUTS = (
    ("ATmega328PB", "ATmega328P", {"EXT": {3: "CFD"}},
     "ATmega328PB datasheet (DS40001906C), 32.2 Fuse Bits: the ATmega328P's bytes, and CFD as "
     "bit 3 of the Extended Fuse Byte"),
    ("ATmega324PB", "ATmega324PA", {"EXT": {3: "CFD"}},
     "ATmega324PB datasheet, 2.2 CFD - Clock Failure Detection Mechanism: the ATmega324PA's "
     "bytes, and the CFD fuse of the Extended Fuse Byte (bit 3)" + _NOT_CONSULTED),
    ("ATtiny1634R", "ATtiny1634", {},
     "ATtiny1634/1634R datasheet: the R part differs in its internal RC only, its fuse bytes "
     "are the ATtiny1634's (avrdude 7.1 gives both the same fuse and lock memories)"),
    ("ATtiny828R", "ATtiny828", {},
     "ATtiny828/828R datasheet: the R part differs in its internal RC only, its fuse bytes are "
     "the ATtiny828's (avrdude 7.1 gives both the same fuse and lock memories)"),
)

# The old parts write their lock bits in the second byte of the Write Lock Bits instruction,
# "1010 1100 1111 1211" (2 = LB2, 1 = LB1), and avrdude 7.1 takes the lock byte's bits 2 and 1
# there ("1111.1ii1" in its lock memory), where avr-libc's <avr/lock.h> has them at bits 1
# and 0: written from the header's layout, "LB2..1 = 00" would lock writing only and "10"
# nothing at all.
_OLD_LOCK = ("{} datasheet, Serial Programming Instruction Set table: Write Lock Bits "
             "1010 1100 1111 1211 puts LB2 at bit 2 and LB1 at bit 1, where avrdude 7.1's lock "
             "write (1111.1ii1) takes them from the byte")
_OLD_LOCK_CHIPS = ("AT90S1200", "AT90S2313", "AT90S2343", "AT90S4414", "AT90S4433", "AT90S4434",
                   "AT90S8515", "AT90S8535", "ATtiny12", "ATtiny15", "ATmega103")

# Bytes whose header names bits the chip does not have. chip, byte, {bit: name} it has, header
# bits it replaces, source
BIT_LAYOUTS = tuple((chip, "LOCK", {1: "LB1", 2: "LB2"}, {0: "LB1", 1: "LB2"}, _OLD_LOCK.format(chip))
                    for chip in _OLD_LOCK_CHIPS) + (
    ("ATmega48P", "LOCK", {0: "LB1", 1: "LB2"},
     {0: "LB1", 1: "LB2", 2: "BLB01", 3: "BLB02", 4: "BLB11", 5: "BLB12"},
     "ATmega48P/88P/168P/328P datasheet, Lock Bit Byte table: the boot lock bits BLB0x/BLB1x "
     "exist on the ATmega88P/168P/328P only; the ATmega48P has no boot loader section"),
)

# Disputed factory bytes that stay as the header has them. chip, byte, value, why
KEPT_HEADER_BYTES = (
    # The device description gives DF (CKSEL 1111, an external ceramic resonator), avrdude's
    # later part description a factory F_CPU of 1 MHz, which only the internal RC (CKSEL 0010,
    # 1 MHz) gives. D2 is kept: it agrees with that clock, and where a chip really arrives on
    # DF, writing D2 moves it to the internal RC, which runs without any part on the board,
    # while writing DF to a chip without a resonator would lock it out.
    ("ATmega163", "LOW", 0xD2,
     "disputed with the device description's DF; D2 (internal RC 1 MHz) agrees with the factory "
     "F_CPU of 1 MHz and is the one of the two that cannot lock a chip out"),
)


def factory_bytes(chip):
    """{byte: reviewed value} for one chip model."""
    return {byte: value for name, byte, value, _, _ in FACTORY_BYTES if name == chip}


def sibling_layout(chip):
    """(sibling, added bits) for a chip no header describes, or None."""
    for name, sibling, added, _ in SIBLING_LAYOUTS:
        if name == chip:
            return sibling, added
    return None


def bit_layouts(chip):
    """{byte: {bit: name}} that replace the header's bits of those bytes."""
    return {byte: dict(bits) for name, byte, bits, _, _ in BIT_LAYOUTS if name == chip}


def comment_lines():
    """What the generated SQL says about the rows applied, one line each."""
    lines = []
    for chip, byte, value, header, source in FACTORY_BYTES:
        was = "no avr-libc header" if header is None else "avr-libc %02X" % header
        lines.append("%s %s %02X (%s): %s" % (chip, byte, value, was, source))
    for chip, sibling, added, source in SIBLING_LAYOUTS:
        names = ", ".join("%s bit %d %s" % (b, n, name) for b, bits in sorted(added.items())
                          for n, name in sorted(bits.items()))
        lines.append("%s bits: %s's%s: %s" % (chip, sibling, ", and " + names if names else "",
                                              source))
    for chip, byte, bits, _, source in BIT_LAYOUTS:
        lines.append("%s %s bits: %s: %s" % (chip, byte, " ".join(
            "%s (bit %d)" % (bits[n], n) for n in sorted(bits)), source))
    for chip, byte, value, why in KEPT_HEADER_BYTES:
        lines.append("%s %s %02X kept as avr-libc has it: %s" % (chip, byte, value, why))
    return lines
