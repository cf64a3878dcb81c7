#!/usr/bin/python3
"""Writes data/catalog.sql, the catalogue avrpilot reads, from the machine's own AVR facts.

Chips, signatures, memory and boot section sizes and part ids come from avrdude's
configuration (/etc/avrdude.conf); fuse bit names, factory fuse bytes and lock bits come from
avr-libc's <avr/io*.h>, except where tools/fuse_overrides.py holds a value reviewed against the
datasheet. The output is plain SQL in a fixed order, because the program keeps list
positions in program.ini and rowid order is the order it shows.

    /usr/bin/python3 tools/gen_catalog.py [--conf FILE] [--include DIR] [--output FILE]
                                          [--windows-output FILE] [--translations FILE]
                                          [--date YYYY-MM-DD] [--conf-version TEXT]

The catalogue records the day it was generated and the version of the avrdude.conf it came
from (its Debian package's) in the table 目录信息.

data/catalog.sql names the ports as Linux does; data/catalog-windows.sql, which the Windows
build reads after it, puts the same port tables in Windows' names.

Standard library only. The Chinese setting descriptions and warnings of the fuse tables come
from tools/fuse_settings.py; without it the tables hold only the bit names. The catalogue stays
Chinese in every interface language: translations/avrpilot_en_catalogtexts.ts gives the English
the program shows for each Chinese text it holds, composed from the English of the same
templates (tools/catalog_texts.py).
"""

import argparse
import ast
import copy
import datetime
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import catalog_texts  # noqa: E402
import fuse_overrides  # noqa: E402

DEFAULT_CONF = "/etc/avrdude.conf"
DEFAULT_INCLUDE = "/usr/lib/avr/include"

BYTE_NAMES = ("LOW", "HIGH", "EXT", "LOCK")

# The programmers a user of this tool meets, in the order the list shows them. The parallel
# port programmers (stk200, bsd, dapa, ...) follow when the installed avrdude knows them;
# Debian's avrdude 7.1 is built without them, so they are only taken where they exist.
PROGRAMMERS = ("usbasp", "usbtiny", "avrisp2", "stk500v2", "stk500v1", "arduino", "avr910",
               "butterfly", "ponyser")
PARALLEL_PROGRAMMERS = ("stk200", "pony-stk200", "bsd", "dapa", "dt006", "abcmini", "sp12")

# Port names as avrdude takes them on Linux.
PORTS = {
    "usb": ["usb"],
    # USB serial adapters and boards first; the on-board UARTs last (ponyser needs a real one).
    "serial": (["/dev/ttyUSB%d" % n for n in range(4)] + ["/dev/ttyACM%d" % n for n in range(4)]
               + ["/dev/ttyS%d" % n for n in range(2)]),
    "parallel": ["/dev/parport%d" % n for n in range(3)],
}
# The same lists as avrdude takes them on Windows.
WINDOWS_PORTS = {
    "usb": ["usb"],
    "serial": ["COM%d" % n for n in range(1, 21)],
    "parallel": ["LPT%d" % n for n in range(1, 4)],
}
# The speed lists, fast to slow for the ISP clocks. The program selects the fourth entry after
# every programmer pick: for USB programmers USBasp's 187.5 kHz step, below a quarter of the
# 1 MHz a factory-new ATmega8 or ATmega328P runs at; for serial ones 115200 baud, what the
# STK500 and the Arduino bootloaders speak. The USB list is USBasp's own clock steps, so that
# each entry is a clock it really sets.
SPEEDS = {
    "usb": ["1500kHz", "750kHz", "375kHz", "187.5kHz", "93.75kHz", "32kHz", "16kHz", "8kHz",
            "4kHz", "2kHz", "1kHz", "500Hz"],
    "serial": ["9600", "19200", "57600", "115200", "230400"],
    "parallel": ["16kHz", "32kHz", "93.75kHz", "375kHz", "750kHz"],
}

# The avrdude option each programmer's speed list feeds (速度参数), placed before the list's
# text in every command. The USB programmers take the ISP clock as -B, which avrdude reads with
# its Hz, kHz or MHz suffix; the serial ones take the baud rate as -b, because a bare number
# given to -B would be read as a bit-clock period in microseconds. ponyser bit-bangs the serial
# lines and the parallel programmers the port's pins: neither has a speed avrdude sets from
# these lists, so they name no option and their list changes nothing.
SPEED_OPTIONS = {"usbasp": "-B", "usbtiny": "-B", "avrisp2": "-B", "stk500v2": "-b",
                 "stk500v1": "-b", "arduino": "-b", "avr910": "-b", "butterfly": "-b",
                 "ponyser": ""}

# Chip kinds in the order of the kind list; a kind not named here follows in name order.
KIND_ORDER = ("ATmega", "ATtiny", "AT90")

# Signature byte 0 is the JEDEC manufacturer code; every AVR carries Atmel's (now Microchip's).
# Logic Green's LGT8F parts copy that code, so their kind names their maker.
MANUFACTURERS = {0x1E: "Atmel"}
KIND_MANUFACTURERS = {"LGT": "Logic Green"}

ATMEGA8_TABLE = "ATMEGA8熔丝位"
# The table of the chips whose bits no header names: no rows, so no box is labelled or usable.
UNKNOWN_TABLE = "无熔丝位定义"
# The LGT8F parts have no AVR fuse bytes and no ISP interface (avrdude.conf only declares them
# as children of the ATmega88/168/328 they resemble, and gives them the serial bootloader's
# autobaud_sync): their table labels no bit and says, in a NOTE row the fuse window shows on
# opening, how they are programmed.
BOOTLOADER_TABLE = "LGT8F熔丝位"
# What the catalogue says about itself: when it was generated and from which avrdude.conf. The
# program's about box shows these rows, and "未知" for a catalogue without the table.
FACTS_TABLE = "目录信息"
FACT_GENERATED = "生成日期"
FACT_CONF_VERSION = "avrdude.conf版本"

BOOTLOADER_NOTE = ("LGT8F88P/168P/328P 没有 AVR 熔丝位，也不能用 usbasp、usbtiny、avrisp2 等 ISP "
                   "编程器编程：请通过芯片的串口引导程序编程（编程器选 arduino，端口选它的串口）。")

# The English the program shows for the catalogue's own Chinese texts above (the setting texts
# bring theirs from fuse_settings); a fuse table "<chip>熔丝位" is "<chip> fuses".
ENGLISH = {
    UNKNOWN_TABLE: "No fuse definitions",
    FACT_GENERATED: "Generation date",
    FACT_CONF_VERSION: "avrdude.conf version",
    BOOTLOADER_NOTE: ("LGT8F88P/168P/328P have no AVR fuses and cannot be programmed with ISP "
                      "programmers such as usbasp, usbtiny, avrisp2: program them through the "
                      "chip's serial bootloader (programmer arduino, port its serial port)."),
}


def table_name_english(name):
    """The English of a fuse table's name."""
    if name in ENGLISH:
        return ENGLISH[name]
    return name[:-len("熔丝位")] + " fuses" if name.endswith("熔丝位") else name


# ---------------------------------------------------------------------------------------------
# avrdude.conf

_TOKEN = re.compile(r'\s+|#[^\n]*|"((?:[^"\\]|\\.)*)"|([=;,|~()])|([^\s=;,|~()"#]+)')


def tokenize_conf(text):
    """Tokens as (kind, text): kind "s" for a quoted string, "p" punctuation, "w" a word."""
    tokens = []
    pos = 0
    while pos < len(text):
        m = _TOKEN.match(text, pos)
        if not m:
            raise ValueError("avrdude.conf: cannot read text at offset %d" % pos)
        pos = m.end()
        if m.group(1) is not None:
            tokens.append(("s", bytes(m.group(1), "utf-8").decode("unicode_escape")))
        elif m.group(2) is not None:
            tokens.append(("p", m.group(2)))
        elif m.group(3) is not None:
            tokens.append(("w", m.group(3)))
    return tokens


class _Reader:
    def __init__(self, tokens):
        self.tokens = tokens
        self.pos = 0

    def peek(self, ahead=0):
        i = self.pos + ahead
        return self.tokens[i] if i < len(self.tokens) else ("", "")

    def take(self):
        tok = self.peek()
        self.pos += 1
        return tok

    def at_end(self):
        return self.pos >= len(self.tokens)

    def values(self):
        """The tokens after "=" up to the closing ";"."""
        if self.take() != ("p", "="):
            raise ValueError("avrdude.conf: '=' expected near token %d" % self.pos)
        out = []
        while self.peek() != ("p", ";"):
            if self.at_end():
                raise ValueError("avrdude.conf: unterminated assignment")
            out.append(self.take())
        self.take()
        return out


def _read_statements(reader):
    """Statements of a part, programmer or memory body up to its closing ";"."""
    statements = []
    while True:
        kind, text = reader.take()
        if (kind, text) == ("p", ";"):
            return statements
        if kind == "":
            raise ValueError("avrdude.conf: unterminated entry")
        if (kind, text) == ("w", "memory"):
            name = reader.take()[1]
            if reader.peek() == ("p", "="):
                statements.append(("memory_removed", name, reader.values()))
            else:
                statements.append(("memory", name, _read_statements(reader)))
        elif (kind, text) == ("w", "alias"):
            statements.append(("alias", reader.take()[1], None))
            if reader.take() != ("p", ";"):
                raise ValueError("avrdude.conf: ';' expected after alias")
        else:
            statements.append(("field", text, reader.values()))


def parse_conf(text):
    """The raw entries of avrdude.conf: [(kind, parent id or None, statements)] in file order."""
    reader = _Reader(tokenize_conf(text))
    entries = []
    while not reader.at_end():
        kind, word = reader.take()
        if (kind, word) in (("w", "part"), ("w", "programmer")):
            parent = None
            if reader.peek() == ("w", "parent"):
                reader.take()
                parent = reader.take()[1]
            entries.append((word, parent, _read_statements(reader)))
        elif kind == "w":
            reader.values()  # a global setting such as default_serial
        else:
            raise ValueError("avrdude.conf: unexpected %r" % word)
    return entries


def _apply(entry, statements):
    for what, name, body in statements:
        if what == "field":
            entry["fields"][name] = body
        elif what == "memory_removed":
            entry["memories"].pop(name, None)
        elif what == "memory":
            memory = entry["memories"].setdefault(name, {})
            for sub, key, value in body:
                if sub == "field":
                    memory[key] = value
                elif sub == "alias":
                    memory["alias"] = [("s", key)]


def _ids(entry):
    return [text for kind, text in entry["fields"].get("id", []) if kind == "s"]


def resolve_entries(raw):
    """Parts and programmers with their parents' values taken over, in file order."""
    resolved = {"part": [], "programmer": []}
    by_id = {"part": {}, "programmer": {}}
    for kind, parent, statements in raw:
        if parent is None:
            entry = {"fields": {}, "memories": {}}
        else:
            if parent not in by_id[kind]:
                raise ValueError("avrdude.conf: %s parent %r not defined" % (kind, parent))
            entry = copy.deepcopy(by_id[kind][parent])
            entry["fields"].pop("id", None)
        _apply(entry, statements)
        resolved[kind].append(entry)
        for ident in _ids(entry):
            by_id[kind][ident] = entry
    return resolved


def _text(values):
    return values[0][1] if values else ""


def _number(values):
    return int(values[0][1], 0)


def chip_from_part(part):
    """The catalogue facts of one part, or None when it is not a chip this tool programs."""
    fields = part["fields"]
    ids = _ids(part)
    if not ids or ids[0].startswith("."):
        return None
    modes = {text for kind, text in fields.get("prog_modes", []) if kind == "w"}
    if not modes & {"PM_ISP", "PM_TPI"}:
        return None
    signature = [int(text, 0) for kind, text in fields.get("signature", []) if kind == "w"]
    flash = part["memories"].get("flash", {})
    if len(signature) != 3 or "size" not in flash or _number(flash["size"]) <= 0:
        return None
    eeprom = part["memories"].get("eeprom", {})
    # the smallest boot section in bytes; BOOTSZ doubles it at each step down
    boot = _number(fields["boot_section_size"]) if fields.get("n_boot_sections") and fields.get(
        "boot_section_size") else 0
    return {
        "model": _text(fields.get("desc")),
        "code": ids[0],
        "signature": signature,
        "signature_text": "0x" + "".join("%02X" % b for b in signature),
        "flash": _number(flash["size"]),
        "eeprom": _number(eeprom["size"]) if "size" in eeprom else 0,
        "memories": set(part["memories"]),
        "boot": boot,
        "interfaces": interface_text(modes & {"PM_ISP", "PM_TPI"}),
    }


# The programming interfaces the catalogue names, as avrdude's prog_modes spell them: ISP and
# TPI for the chips (the ones this tool programs), and for the programmers also SPM, the
# bootloaders' self-programming.
INTERFACES = ("ISP", "TPI", "SPM")


def interface_text(modes):
    """The interfaces of a prog_modes set in catalogue form: "ISP TPI", "SPM", ..."""
    return " ".join(name for name in INTERFACES if "PM_" + name in modes)


def programmer_interfaces(programmers, ident):
    for entry in programmers:
        if ident in _ids(entry):
            return interface_text({text for kind, text in entry["fields"].get("prog_modes", [])
                                   if kind == "w"})
    return ""


def speed_option_fits(option, speeds):
    """Whether every entry of the speed list is a value of the option: a frequency for -B, a
    whole baud rate for -b; an empty option takes any list."""
    if option == "-B":
        return all(re.fullmatch(r"\d+(\.\d+)?[kM]?Hz", s) for s in speeds)
    if option == "-b":
        return all(s.isdigit() for s in speeds)
    return option == ""


def programmer_port_type(programmers, ident):
    """avrdude's connection type of the programmer id, or None when avrdude lacks the id."""
    for entry in programmers:
        if ident in _ids(entry):
            return _text(entry["fields"].get("connection_type")) or "serial"
    return None


# ---------------------------------------------------------------------------------------------
# avr-libc headers

def header_map(include_dir):
    """Device macro (such as __AVR_ATmega8__) to its io header file, as <avr/io.h> selects."""
    text = open(os.path.join(include_dir, "avr", "io.h"), encoding="latin-1").read()
    mapping = {}
    pending = []
    for line in text.splitlines():
        cond = re.match(r"\s*#\s*(?:el)?if\b(.*)", line)
        if cond:
            pending = re.findall(r"defined\s*\(?\s*(__AVR_\w+__)", cond.group(1))
            continue
        inc = re.match(r"\s*#\s*include\s*<avr/(io\w*\.h)>", line)
        if inc and pending:
            for macro in pending:
                mapping.setdefault(macro, os.path.join(include_dir, "avr", inc.group(1)))
            pending = []
    return mapping


_SAFE_NODES = (ast.Expression, ast.BoolOp, ast.BinOp, ast.UnaryOp, ast.Compare, ast.Constant,
               ast.And, ast.Or, ast.Not, ast.Invert, ast.BitAnd, ast.BitOr, ast.BitXor,
               ast.LShift, ast.RShift, ast.Add, ast.Sub, ast.Mult, ast.USub, ast.Eq, ast.NotEq,
               ast.Lt, ast.LtE, ast.Gt, ast.GtE)


def _evaluate(expression):
    """An integer C expression of numbers and operators, evaluated without eval's reach."""
    tree = ast.parse(expression, mode="eval")
    for node in ast.walk(tree):
        if not isinstance(node, _SAFE_NODES):
            raise ValueError("not a constant expression: %r" % expression)
    return eval(compile(tree, "<expr>", "eval"), {"__builtins__": {}}, {})


def _c_condition(expression, defines):
    expr = re.sub(r"/\*.*?\*/|//.*", "", expression)
    expr = re.sub(r"defined\s*\(\s*(\w+)\s*\)|defined\s+(\w+)",
                  lambda m: " 1 " if (m.group(1) or m.group(2)) in defines else " 0 ", expr)
    expr = re.sub(r"\b[A-Za-z_]\w*\b", lambda m: " %s " % defines.get(m.group(0), "0"), expr)
    expr = expr.replace("&&", " and ").replace("||", " or ")
    expr = re.sub(r"!(?!=)", " not ", expr)
    expr = re.sub(r"\b(0[xX][0-9a-fA-F]+|\d+)[uUlL]*\b", r"\1", expr)
    try:
        return bool(_evaluate(expr))
    except (ValueError, SyntaxError):
        return False


def preprocess_header(path, device_macro, include_dir, defines=None, events=None):
    """Runs the conditionals of an io header for one device.

    Returns (defines, events): the macros in force, and in file order the fuse-related lines of
    the active text: ("marker", byte name) for a "Low/High/Extended Fuse Byte" comment and
    ("define", name, value) for every #define.
    """
    if defines is None:
        defines = {device_macro: "1"}
        events = []
    text = open(path, encoding="latin-1").read().replace("\\\n", " ")
    stack = []  # (this branch active, some branch taken)
    for line in text.splitlines():
        active = all(state[0] for state in stack)
        d = re.match(r"\s*#\s*(\w+)\s*(.*)", line)
        if d:
            word, rest = d.group(1), d.group(2)
            outer = all(state[0] for state in stack)
            if word in ("if", "ifdef", "ifndef"):
                if word == "ifdef":
                    value = rest.split()[0] in defines if rest.split() else False
                elif word == "ifndef":
                    value = rest.split()[0] not in defines if rest.split() else True
                else:
                    value = outer and _c_condition(rest, defines)
                stack.append((outer and value, value))
            elif word == "elif" and stack:
                taken = stack[-1][1]
                parent = all(state[0] for state in stack[:-1])
                value = (not taken) and parent and _c_condition(rest, defines)
                stack[-1] = (value, taken or value)
            elif word == "else" and stack:
                parent = all(state[0] for state in stack[:-1])
                stack[-1] = (parent and not stack[-1][1], True)
            elif word == "endif" and stack:
                stack.pop()
            elif not active:
                pass
            elif word == "define":
                m = re.match(r"(\w+)(.*)", rest)
                if m:
                    value = re.sub(r"/\*.*?\*/|//.*", "", m.group(2)).strip()
                    defines[m.group(1)] = value
                    events.append(("define", m.group(1), value))
            elif word == "undef":
                defines.pop(rest.strip(), None)
            elif word == "include":
                inc = re.match(r"[<\"](?:avr/)?(io\w*\.h)[>\"]", rest.strip())
                if inc:
                    preprocess_header(os.path.join(include_dir, "avr", inc.group(1)),
                                      device_macro, include_dir, defines, events)
            continue
        if active:
            marker = re.search(r"/\*\s*(Low|High|Extended)\s+Fuse\s+Byte", line, re.I)
            if marker:
                events.append(("marker", {"l": "LOW", "h": "HIGH", "e": "EXT"}[
                    marker.group(1)[0].lower()]))
    return defines, events


_BIT_VALUE = re.compile(r"^(?:\(unsigned char\))?\s*~\s*_BV\(\s*(\d)\s*\)$")
_DEFAULT_BYTE = {"LFUSE_DEFAULT": "LOW", "HFUSE_DEFAULT": "HIGH", "EFUSE_DEFAULT": "EXT",
                 "FUSE_DEFAULT": "LOW"}


def fuse_facts(defines, events):
    """Fuse bit names per byte and the factory fuse bytes of one device.

    The headers list a byte's bits, then its *FUSE_DEFAULT; the byte comment before the bits
    names the byte where there is one, otherwise the bytes come in the order low, high,
    extended. A device with a single fuse byte keeps it as the low byte.
    """
    bits = {"LOW": {}, "HIGH": {}, "EXT": {}}
    defaults = {}
    order = ["LOW", "HIGH", "EXT"]
    current = 0
    values = {}
    for event in events:
        if event[0] == "marker":
            current = order.index(event[1])
            continue
        _, name, value = event
        m = _BIT_VALUE.match(value)
        if name.startswith("FUSE_") and m and current < len(order):
            bits[order[current]][int(m.group(1))] = name[len("FUSE_"):]
            values[name] = 0xFF & ~(1 << int(m.group(1)))
        elif name in _DEFAULT_BYTE:
            expr = re.sub(r"\(unsigned char\)", "", value)
            expr = re.sub(r"_BV\(\s*(\d)\s*\)", r"(1<<\1)", expr)
            expr = re.sub(r"\bFUSE_\w+\b", lambda m: str(values.get(m.group(0), 0xFF)), expr)
            defaults[_DEFAULT_BYTE[name]] = _evaluate(expr) & 0xFF
            current = order.index(_DEFAULT_BYTE[name]) + 1
    return bits, defaults


def lock_layout(include_dir):
    """Lock bit pairs of <avr/lock.h>: existence macro to [(bit, name)], and the lock default."""
    text = open(os.path.join(include_dir, "avr", "lock.h"), encoding="latin-1").read()

    def mode3(macro):
        value = int(re.search(r"#define\s+%s\s+\((0x[0-9A-Fa-f]+)\)" % macro, text).group(1), 16)
        return [n for n in range(8) if not value & (1 << n)]

    pairs = {}
    for exist, mode, prefix in (("__LOCK_BITS_EXIST", "LB_MODE_3", "LB"),
                                ("__BOOT_LOCK_BITS_0_EXIST", "BLB0_MODE_3", "BLB0"),
                                ("__BOOT_LOCK_BITS_1_EXIST", "BLB1_MODE_3", "BLB1")):
        low, high = mode3(mode)
        pairs[exist] = [(low, prefix + "1"), (high, prefix + "2")]
    default = int(re.search(r"#define\s+LOCKBITS_DEFAULT\s+\((0x[0-9A-Fa-f]+)\)", text).group(1),
                  16)
    return pairs, default


def header_facts(chip, headers, include_dir, locks):
    """Fuse and lock bit names and factory bytes of a chip from its io header; None without."""
    sibling = fuse_overrides.sibling_layout(chip["model"])
    if sibling and "__AVR_%s__" % chip["model"] not in headers:
        return sibling_facts(chip, sibling, headers, include_dir, locks)
    macro = "__AVR_%s__" % chip["model"]
    path = headers.get(macro)
    if path is None:
        return None
    defines, events = preprocess_header(path, macro, include_dir)
    bits, defaults = fuse_facts(defines, events)
    pairs, lock_default = locks
    bits["LOCK"] = {}
    for exist, pair in pairs.items():
        if exist in defines:
            bits["LOCK"].update(dict(pair))
    if bits["LOCK"]:
        defaults["LOCK"] = lock_default
    return {"header": os.path.basename(path), "bits": bits, "defaults": defaults}


def sibling_facts(chip, sibling, headers, include_dir, locks):
    """The bits of a chip no header describes: its sibling's with the reviewed additions. The
    factory fuse bytes are the reviewed ones alone; the sibling's are not taken over."""
    name, added = sibling
    facts = header_facts({"model": name}, headers, include_dir, locks)
    if facts is None:
        return None
    for byte, named in added.items():
        facts["bits"].setdefault(byte, {}).update(named)
    facts["defaults"] = {byte: value for byte, value in facts["defaults"].items() if byte == "LOCK"}
    facts["header"] = ""
    return facts


def apply_reviewed(chip):
    """The bit layouts and factory bytes of fuse_overrides in place of the header's."""
    if not chip["facts"]:
        return
    chip["facts"]["bits"].update(fuse_overrides.bit_layouts(chip["model"]))
    chip["facts"]["defaults"].update(fuse_overrides.factory_bytes(chip["model"]))


# ---------------------------------------------------------------------------------------------
# the catalogue

def natural_key(text):
    return [(0, int(part), "") if part.isdigit() else (1, 0, part.lower())
            for part in re.findall(r"\d+|\D+", text)]


def chip_kind(model):
    for kind in KIND_ORDER:
        if model.startswith(kind):
            return kind
    m = re.match(r"AT[a-z]+|AT[A-Z]+|[A-Za-z]+", model)
    return m.group(0)


def layout_key(bits):
    return tuple((byte, tuple(sorted(bits.get(byte, {}).items()))) for byte in BYTE_NAMES)


def load_chip_family():
    """fuse_settings.chip_family, or one family for every chip while that module is absent."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
    try:
        import fuse_settings
    except ImportError:
        return lambda chip: ""
    return fuse_settings.chip_family


def table_key(chip, bits, chip_family):
    """What chips must share to share a fuse table: the same bits, the same meaning of their
    values (the family: an ATtiny85's clock table is not an ATmega48's), and, where the layout
    has a boot section, the same flash size, since the boot start addresses follow from it."""
    has_boot = any(name.startswith("BOOTSZ") for byte in bits.values() for name in byte.values())
    return (layout_key(bits), chip_family(chip["model"]), chip["flash"] if has_boot else 0)


def fuse_tables(chips, chip_family=lambda chip: ""):
    """One table per distinct fuse layout: [(table name, chips in natural order, bits)].

    Chips without a header, or whose header names no bit at all, share an empty table, so
    that the fuse window shows no labels for them rather than the ATmega8's.
    """
    groups = {}
    for chip in chips:
        bits = chip["facts"]["bits"] if chip["facts"] else {b: {} for b in BYTE_NAMES}
        if chip["model"].startswith("LGT8F"):
            key = ("bootloader",)
        elif not any(bits.values()):
            key = ("unknown",)
        else:
            key = table_key(chip, bits, chip_family)
        groups.setdefault(key, (bits, []))[1].append(chip)
    tables = []
    for bits, members in groups.values():
        members.sort(key=lambda c: natural_key(c["model"]))
        named = next((c for c in members if c["model"] == "ATmega8"), members[0])
        if named["model"].startswith("LGT8F"):
            name = BOOTLOADER_TABLE
        else:
            name = named["model"].upper() + "熔丝位" if any(bits.values()) else UNKNOWN_TABLE
        tables.append((name, members, bits))
    tables.sort(key=lambda t: natural_key(t[0][:-len("熔丝位")]))
    return tables


def fill_missing_defaults(tables):
    """Factory bytes for chips whose header names a byte's bits but gives no *FUSE_DEFAULT.

    Without one the fuse window's factory button would program every named bit (an empty text
    reads as 0). The value that every header of the same layout agrees on is taken (for the
    ATmega165A, its ATmega165PA sibling's); where they disagree or none has one, it stays empty.
    """
    for _, members, bits in tables:
        for byte in ("LOW", "HIGH", "EXT"):
            if not bits.get(byte):
                continue
            known = {c["facts"]["defaults"][byte] for c in members
                     if byte in c["facts"]["defaults"]}
            if len(known) != 1:
                continue
            for chip in members:
                chip["facts"]["defaults"].setdefault(byte, next(iter(known)))


def load_english_setting_rows():
    """setting_rows of fuse_settings with its texts in English, or None while it is absent."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    sys.dont_write_bytecode = True
    try:
        import fuse_settings
    except ImportError:
        return None
    return fuse_settings.english().setting_rows


def load_setting_rows():
    """fuse_settings.setting_rows, or a stand-in giving no rows while that module is absent."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
    try:
        import fuse_settings
    except ImportError:
        return lambda chips, bits, boot=None: []
    return fuse_settings.setting_rows


# ---------------------------------------------------------------------------------------------
# The check of the generated fuse tables

# A clock row (its text starts with "CKSEL=") that picks one of these sources leaves a chip
# without its clock source unreachable over ISP: external clock, crystal or resonator
# (low-frequency and transceiver crystals included), external RC, or a reserved value.
_LOCKOUT_SOURCE = re.compile(r"外部时钟|晶振|谐振器|外部 RC|保留值")
_UNDESCRIBED = ("未收录", "请查阅")
# The lowest system clock a clock row gives: "系统时钟 16 kHz", "50–112.5 kHz", "900 kHz 以下"
_SYSTEM_CLOCK = re.compile(r"系统时钟 ([\d.]+)(?:–[\d.]+)? (Hz|kHz|MHz)")
_SCALE = {"Hz": 1, "kHz": 1e3, "MHz": 1e6}
# Flags whose setting locks the user out: (text start, what it is)
_LOCKOUT_FLAGS = (("RSTDISBL=0", "RSTDISBL programmed"), ("RSTDSBL=0", "RSTDISBL programmed"),
                  ("DWEN=0", "DWEN programmed"), ("SPIEN=1", "SPIEN unprogrammed"))


def table_problems(name, members, rows):
    """What a generated fuse table lacks: a described clock field for chips whose avrdude part
    has the low fuse byte (the byte every AVR with one keeps its clock source in), and a warning
    on every lock-out setting. rows are (byte, mask, value, text, warning)."""
    problems = []
    clock_rows = [r for r in rows if r[0] == "LOW" and r[3].startswith("CKSEL=")]
    with_lfuse = [c["model"] for c in members if "lfuse" in c["memories"]]
    if with_lfuse and name != BOOTLOADER_TABLE and not clock_rows:
        problems.append("%s (%s): no clock field" % (name, ", ".join(with_lfuse)))
    for byte, mask, value, text, warning in rows:
        where = "%s %s %s/%s" % (name, byte, mask, value)
        if text in [r[3] for r in clock_rows]:
            if any(word in text for word in _UNDESCRIBED):
                problems.append("%s: clock value not described: %s" % (where, text))
            elif _LOCKOUT_SOURCE.search(text.split("；")[0]) and not warning:
                problems.append("%s: lock-out clock source without a warning: %s" % (where, text))
            figure = _SYSTEM_CLOCK.search(text)
            if figure and float(figure.group(1)) * _SCALE[figure.group(2)] < 1e6 and (
                    fuse_settings_isp_phrase() not in warning):
                problems.append("%s: slow clock without its ISP limit: %s" % (where, text))
        for start, what in _LOCKOUT_FLAGS:
            if text.startswith(start) and not warning:
                problems.append("%s: %s without a warning" % (where, what))
            if start.startswith("RST") and text.startswith(start) and "视型号而定" in warning:
                problems.append("%s: RSTDISBL warning names no high-voltage mode" % where)
    return problems


def fuse_settings_isp_phrase():
    """The phrase a slow clock warning gives its ISP limit in (fuse_settings.ISP_LIMIT_PHRASE)."""
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    sys.dont_write_bytecode = True
    try:
        import fuse_settings
    except ImportError:
        return ""
    return fuse_settings.ISP_LIMIT_PHRASE


def quote_identifier(name):
    return '"' + name.replace('"', '""') + '"'


def quote_literal(value):
    if isinstance(value, int):
        return str(value)
    return "'" + str(value).replace("'", "''") + "'"


class SqlWriter:
    def __init__(self, notes=()):
        self.lines = ["-- Generated by tools/gen_catalog.py from /etc/avrdude.conf and "
                      "avr-libc's <avr/io*.h>; do not edit."]
        self.lines += ["-- " + note for note in notes]
        self.lines.append("BEGIN TRANSACTION;")

    def table(self, name, columns, rows):
        cols = ", ".join("%s %s" % (quote_identifier(c), t) for c, t in columns)
        self.lines.append("CREATE TABLE %s (%s);" % (quote_identifier(name), cols))
        self.insert(name, rows)

    def replace_rows(self, name, rows):
        self.lines.append("DELETE FROM %s;" % quote_identifier(name))
        self.insert(name, rows)

    def insert(self, name, rows):
        for row in rows:
            self.lines.append("INSERT INTO %s VALUES (%s);" % (
                quote_identifier(name), ", ".join(quote_literal(v) for v in row)))

    def text(self):
        return "\n".join(self.lines + ["COMMIT;"]) + "\n"


def hex_byte(facts, byte):
    if not facts or byte not in facts["defaults"]:
        return ""
    return "%02X" % facts["defaults"][byte]


# The avrdude memory the fuse window writes for each byte.
WRITTEN_MEMORY = {"LOW": "lfuse", "HIGH": "hfuse", "EXT": "efuse"}


def keep_written_bytes(chip):
    """Drops the fuse bytes avrdude does not know under the name the fuse window writes.

    Parts with a single fuse byte (ATtiny12/15, AT90S, ATmega103/161) call it "fuse"; avrdude
    7.1 skips "-U lfuse:w:..." on them with a warning and exit code 0, so a labelled byte there
    would be reported written while nothing changed. Unlabelled, the window leaves it alone.
    """
    if not chip["facts"]:
        return
    for byte, memory in WRITTEN_MEMORY.items():
        if memory not in chip["memories"]:
            chip["facts"]["bits"][byte] = {}
            chip["facts"]["defaults"].pop(byte, None)


def collect_chips(parts, include_dir):
    headers = header_map(include_dir)
    locks = lock_layout(include_dir)
    chips = []
    seen = set()
    for part in parts:
        chip = chip_from_part(part)
        if chip is None or chip["code"] in seen:
            continue
        seen.add(chip["code"])
        chip["kind"] = chip_kind(chip["model"])
        chip["maker"] = KIND_MANUFACTURERS.get(chip["kind"]) or MANUFACTURERS.get(
            chip["signature"][0], "0x%02X" % chip["signature"][0])
        chip["facts"] = header_facts(chip, headers, include_dir, locks)
        apply_reviewed(chip)
        keep_written_bytes(chip)
        chips.append(chip)
    return chips


def catalog_programmers(entries):
    """(programmer id, port type, speed option, interfaces) in the order of the programmer
    list."""
    programmers = []
    for ident in PROGRAMMERS + PARALLEL_PROGRAMMERS:
        port_type = programmer_port_type(entries["programmer"], ident)
        if port_type is not None:
            option = SPEED_OPTIONS.get(ident, "")
            if not speed_option_fits(option, SPEEDS[port_type]):
                raise ValueError("%s: %r does not take the %s speed list" % (
                    ident, option, port_type))
            programmers.append((ident, port_type, option,
                                programmer_interfaces(entries["programmer"], ident)))
        elif ident in PROGRAMMERS:
            raise ValueError("avrdude.conf has no programmer %r" % ident)
    return programmers


def port_types(programmers):
    return sorted({p[1] for p in programmers}, key=list(PORTS).index)


def write_windows_ports(conf_text):
    """The port tables of the catalogue refilled with Windows' port names."""
    sql = SqlWriter()
    sql.lines[0] = ("-- Generated by tools/gen_catalog.py; do not edit. The Windows build reads it "
                    "after catalog.sql.")
    for port_type in port_types(catalog_programmers(resolve_entries(parse_conf(conf_text)))):
        sql.replace_rows(port_type + "端口", [(p,) for p in WINDOWS_PORTS[port_type]])
    return sql.text()


def conf_version(path):
    """The version of the avrdude.conf at path: the Debian package that installed it, as
    "avrdude 7.1+dfsg-3". The file itself carries no version. Empty when no package owns it."""
    try:
        owner = subprocess.run(["dpkg-query", "-S", os.path.realpath(path)], capture_output=True,
                               text=True, check=True).stdout
        package = owner.split(":", 1)[0].strip()
        version = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package],
                                 capture_output=True, text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return ""
    return "%s %s" % (package, version) if package and version else ""


def generation_date():
    """Today in UTC, or the day of SOURCE_DATE_EPOCH when a reproducible build sets it."""
    epoch = os.environ.get("SOURCE_DATE_EPOCH")
    moment = (datetime.datetime.fromtimestamp(int(epoch), datetime.timezone.utc) if epoch
              else datetime.datetime.now(datetime.timezone.utc))
    return moment.strftime("%Y-%m-%d")


def write_catalog(conf_text, include_dir, setting_rows, generated="", conf_version_text="",
                  texts=None):
    """The catalogue's SQL; texts, a catalog_texts.CatalogTexts, collects the English of every
    Chinese text written."""
    entries = resolve_entries(parse_conf(conf_text))
    chips = collect_chips(entries["part"], include_dir)
    tables = fuse_tables(chips, load_chip_family())
    fill_missing_defaults(tables)
    table_of = {c["code"]: name for name, members, _ in tables for c in members}

    sql = SqlWriter(["Reviewed against the datasheets where avr-libc is wrong or silent "
                     "(tools/fuse_overrides.py):"]
                    + ["  " + line for line in fuse_overrides.comment_lines()])
    kinds = sorted({c["kind"] for c in chips},
                   key=lambda k: (KIND_ORDER.index(k) if k in KIND_ORDER else len(KIND_ORDER), k))
    sql.table("芯片种类", [("芯片种类", "TEXT")], [(k,) for k in kinds])
    for kind in kinds:
        members = [c for c in chips if c["kind"] == kind]
        makers = sorted({c["maker"] for c in members})
        sql.table(kind + "厂商", [("生产厂商", "TEXT")], [(m,) for m in makers])
        # The model list shows its records last to first: store them in falling natural order.
        members.sort(key=lambda c: natural_key(c["model"]), reverse=True)
        sql.table(kind, [("生产厂家", "TEXT"), ("芯片型号", "TEXT"), ("FALSH空间", "INTEGER"),
                         ("EPPROM空间", "INTEGER"), ("芯片ID", "TEXT"), ("代号", "TEXT"),
                         ("默认低熔丝位", "TEXT"), ("默认高熔丝位", "TEXT"),
                         ("默认扩展熔丝位", "TEXT"), ("默认保密位", "TEXT"), ("熔丝位表", "TEXT"),
                         ("编程接口", "TEXT")],
                  [(c["maker"], c["model"], c["flash"], c["eeprom"], c["signature_text"],
                    c["code"], hex_byte(c["facts"], "LOW"), hex_byte(c["facts"], "HIGH"),
                    hex_byte(c["facts"], "EXT"), hex_byte(c["facts"], "LOCK"),
                    table_of.get(c["code"], ""), c["interfaces"]) for c in members])

    programmers = catalog_programmers(entries)
    sql.table("编程器型号", [("编程器型号", "TEXT"), ("端口选择", "TEXT"), ("速度参数", "TEXT"),
                        ("编程接口", "TEXT")], programmers)
    for port_type in port_types(programmers):
        sql.table(port_type + "端口", [("端口", "TEXT")], [(p,) for p in PORTS[port_type]])
        sql.table(port_type + "端口速度", [("端口速度", "TEXT")],
                  [(s,) for s in SPEEDS[port_type]])

    columns = [("熔丝保密位", "TEXT"), ("操作位", "TEXT"), ("选中值", "TEXT"), ("显示文本", "TEXT"),
               ("信息", "TEXT")]
    if ATMEGA8_TABLE not in [name for name, _, _ in tables]:
        sql.table(ATMEGA8_TABLE, columns, [])
    if texts is not None:
        for name in [ATMEGA8_TABLE] + [name for name, _, _ in tables]:
            texts.add(name, table_name_english(name))
    problems = []
    for name, members, bits in tables:
        rows = [("FUSE", byte, str(bit), bits[byte][bit])
                + ("",) for byte in BYTE_NAMES for bit in sorted(bits.get(byte, {}))]
        present = {byte: dict(bits[byte]) for byte in BYTE_NAMES if bits.get(byte)}
        if present:
            boot = {c["model"]: (c["flash"], c["boot"]) for c in members if c["boot"]}
            settings = setting_rows([c["model"] for c in members], present, boot)
            rows += settings
            if texts is not None:
                texts.add_rows(settings, texts.english_setting_rows(
                    [c["model"] for c in members], present, boot))
        if name == BOOTLOADER_TABLE:
            rows.append(("NOTE", "", "", "", BOOTLOADER_NOTE))
            if texts is not None:
                texts.add(BOOTLOADER_NOTE, ENGLISH[BOOTLOADER_NOTE])
        elif setting_rows is not None and getattr(setting_rows, "__module__", "") == "fuse_settings":
            problems += table_problems(name, members, [r for r in rows if r[0] != "FUSE"])
        sql.table(name, columns, rows)
    if problems:
        raise ValueError("the fuse tables are incomplete:\n  " + "\n  ".join(problems))
    facts = [(FACT_GENERATED, generated), (FACT_CONF_VERSION, conf_version_text)]
    sql.table(FACTS_TABLE, [("项目", "TEXT"), ("内容", "TEXT")], facts)
    if texts is not None:
        for item, _ in facts:
            texts.add(item, ENGLISH[item])
    return sql.text()


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--conf", default=DEFAULT_CONF)
    parser.add_argument("--include", default=DEFAULT_INCLUDE)
    parser.add_argument("--output", default=os.path.join(here, "..", "data", "catalog.sql"))
    parser.add_argument("--windows-output",
                        default=os.path.join(here, "..", "data", "catalog-windows.sql"))
    parser.add_argument("--translations",
                        default=os.path.join(here, "..", "translations",
                                             "avrpilot_en_catalogtexts.ts"))
    parser.add_argument("--date", help="the generation date to record (default: today, UTC)")
    parser.add_argument("--conf-version",
                        help="the version of --conf to record (default: its Debian package's)")
    args = parser.parse_args(argv)
    conf = open(args.conf, encoding="utf-8", errors="replace").read()
    version = args.conf_version if args.conf_version is not None else conf_version(args.conf)
    english_rows = load_english_setting_rows()
    texts = catalog_texts.CatalogTexts(english_rows) if english_rows else None
    write_text(args.output, write_catalog(conf, args.include, load_setting_rows(),
                                          args.date or generation_date(), version, texts))
    write_text(args.windows_output, write_windows_ports(conf))
    if texts is not None:
        write_text(args.translations, texts.ts_text())
    return 0


def write_text(path, text):
    if path == "-":
        sys.stdout.write(text)
    else:
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(text)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
