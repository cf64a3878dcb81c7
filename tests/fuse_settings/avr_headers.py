"""Fuse layouts of every chip whose avr-libc <avr/io*.h> names its fuse bits."""

import collections
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
import fuse_overrides  # noqa: E402

INCLUDE_DIR = "/usr/lib/avr/include/avr"

_SECTIONS = (
    (re.compile(r"/\*\s*Low Fuse Byte", re.I), "LOW"),
    (re.compile(r"/\*\s*High Fuse Byte", re.I), "HIGH"),
    (re.compile(r"/\*\s*Extended Fuse Byte", re.I), "EXT"),
    (re.compile(r"/\*\s*Fuse Byte\s*\*/", re.I), "LOW"),
    (re.compile(r"/\*\s*(Fuse Byte \d|Lock)", re.I), None),
)
_BIT = re.compile(r"#define\s+FUSE_(\w+)\s+(?:\(unsigned char\))?~_BV\((\d)\)")
_DEFAULT = re.compile(r"#define\s+([LHE]?)FUSE_DEFAULT\s+(.*)")
_DEFAULT_BYTE = {"L": "LOW", "H": "HIGH", "E": "EXT", "": "LOW"}


def _chip_names():
    """{header file name: [chip names]} from <avr/io.h>'s selection of device headers."""
    names, pending = collections.defaultdict(list), []
    with open(os.path.join(INCLUDE_DIR, "io.h"), errors="replace") as io_h:
        for line in io_h:
            pending += re.findall(r"__AVR_(\w+?)__", line) if "defined" in line else []
            include = re.search(r"#\s*include\s*<avr/(io\w+\.h)>", line)
            if include and pending:
                names[include.group(1)] += pending
                pending = []
    return names


def _evaluate_default(expression, values):
    """AND of the FUSE_* names and numbers in a *_DEFAULT macro, None when it holds other terms."""
    expression = expression.split("/*")[0].strip()
    result = 0xFF
    for term in re.findall(r"[A-Za-z_]\w*|0x[0-9A-Fa-f]+|\d+|[^\s()&]", expression):
        if term.startswith("FUSE_") and term[5:] in values:
            result &= values[term[5:]]
        elif re.fullmatch(r"0x[0-9A-Fa-f]+|\d+", term):
            result &= int(term, 0)
        else:
            return None
    return result


def parse_header(path):
    """(bits, defaults) of one header: bits as setting_rows takes them, defaults {byte: value}."""
    bits, values, defaults, byte = {}, {}, {}, None
    lock_names = []
    with open(path, errors="replace") as header:
        for line in header:
            for pattern, name in _SECTIONS:
                if pattern.search(line):
                    byte = name
            match = _BIT.search(line)
            if match and byte:
                bits.setdefault(byte, {})[int(match.group(2))] = match.group(1)
                values[match.group(1)] = 0xFF & ~(1 << int(match.group(2)))
            default = _DEFAULT.search(line)
            if default and bits:
                value = _evaluate_default(default.group(2), values)
                if value is not None:
                    defaults[_DEFAULT_BYTE[default.group(1)]] = value
            if "__LOCK_BITS_EXIST" in line:
                lock_names += ["LB1", "LB2"]
            if "__BOOT_LOCK_BITS_0_EXIST" in line:
                lock_names += ["BLB01", "BLB02"]
            if "__BOOT_LOCK_BITS_1_EXIST" in line:
                lock_names += ["BLB11", "BLB12"]
    if bits and lock_names:
        bits["LOCK"] = dict(enumerate(lock_names))
        defaults["LOCK"] = 0xFF
    return bits, defaults


def chip_layouts():
    """[(chip name, bits, defaults)] for every chip whose header names its fuse bits, with the
    reviewed corrections of tools/fuse_overrides.py applied as the generator applies them."""
    chips = []
    for header, names in sorted(_chip_names().items()):
        path = os.path.join(INCLUDE_DIR, header)
        if not os.path.exists(path):
            continue
        bits, defaults = parse_header(path)
        if any(bits.get(b) for b in ("LOW", "HIGH", "EXT")):
            for name in names:
                reviewed_bits = dict(bits, **fuse_overrides.bit_layouts(name))
                reviewed_defaults = dict(defaults, **fuse_overrides.factory_bytes(name))
                chips.append((name, reviewed_bits, reviewed_defaults))
    return chips


def layout_groups(chips):
    """[(chip names, bits)]: chips grouped by identical bit names, as the catalogue tables are."""
    groups = collections.OrderedDict()
    for name, bits, _ in chips:
        key = repr(sorted((b, sorted(v.items())) for b, v in bits.items()))
        groups.setdefault(key, ([], bits))[0].append(name)
    return list(groups.values())
