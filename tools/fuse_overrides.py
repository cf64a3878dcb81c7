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
# avr-libc's 0x41 selects CKSEL 0001, which these chips do not have as a clock source
_U2_LOW = ("ATmega8U2/16U2/32U2 datasheet (7799D), Table 8-4 Start-up Times for the Low Power "
           "Crystal Oscillator: the device is shipped with a crystal option; CKDIV8 0, CKOUT 1, "
           "SUT1..0 01, CKSEL3..0 1110 as the ATmega16U4/32U4 ship, the Fuse Low Byte table itself "
           "not consulted here")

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
    ("ATtiny2313A", "LOW", 0x64, 0x62,
     "ATtiny2313A/4313 datasheet (8246), Table 20-5 Fuse Low Byte: CKDIV8 0, SUT1..0 10, "
     "CKSEL3..0 0100 (internal RC 8 MHz; 0010 would be 4 MHz)" + _NOT_CONSULTED),
    ("ATtiny4313", "LOW", 0x64, 0x62,
     "ATtiny2313A/4313 datasheet (8246), Table 20-5 Fuse Low Byte: CKDIV8 0, SUT1..0 10, "
     "CKSEL3..0 0100 (internal RC 8 MHz; 0010 would be 4 MHz)" + _NOT_CONSULTED),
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
)

# Bytes whose header names bits the chip does not have. chip, byte, {bit: name} it has, header
# bits it replaces, source
BIT_LAYOUTS = (
    ("ATmega48P", "LOCK", {0: "LB1", 1: "LB2"},
     {0: "LB1", 1: "LB2", 2: "BLB01", 3: "BLB02", 4: "BLB11", 5: "BLB12"},
     "ATmega48P/88P/168P/328P datasheet, Lock Bit Byte table: the boot lock bits BLB0x/BLB1x "
     "exist on the ATmega88P/168P/328P only; the ATmega48P has no boot loader section"),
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
        lines.append("%s bits: %s's, and %s: %s" % (chip, sibling, names, source))
    for chip, byte, bits, _, source in BIT_LAYOUTS:
        lines.append("%s %s bits: %s: %s" % (chip, byte, " ".join(bits[n] for n in sorted(bits)),
                                             source))
    return lines
