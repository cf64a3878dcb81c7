#!/usr/bin/env python3
"""Writes the damaged Intel HEX variants into this folder.

Each is a good image of 256 bytes (0x00..0xFF at 0x0000, sixteen records of 16 bytes) with
one line spoilt so that its record sum still passes. avrdude 7.1 half-writes the first six
with exit 0 and refuses the last two (after erasing the chip); see README.md.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def record(count, address, kind, data):
    fields = [count, address >> 8, address & 0xFF, kind] + list(data)
    return ":" + "".join("%02X" % b for b in fields) + "%02X" % (-sum(fields) & 0xFF)


GOOD = [record(16, a, 0, [(a + i) & 0xFF for i in range(16)]) for a in range(0, 0x100, 16)]
END = ":00000001FF"


def write(name, lines):
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(b"".join(line.encode("latin-1") + b"\r\n" for line in lines))


def with_line(number, text):
    lines = list(GOOD)
    lines[number - 1] = text
    return lines + [END]


def inserted_before(number, text):
    lines = list(GOOD)
    lines.insert(number - 1, text)
    return lines + [END]


# Line 4 holds the 16 bytes at 0x0030, its first column replaced.
for name, first in [("x", "X"), ("space", " "), ("nul", "\0"), ("semicolon", ";"), ("hash", "#")]:
    write("no_colon_%s.hex" % name, with_line(4, first + GOOD[3][1:]))

# An extended segment address record of three bytes: avrdude takes its first two (0x0100)
# and moves the data after it 0x1000 up.
write("segment_length_3.hex", inserted_before(9, record(3, 0, 2, [0x01, 0x00, 0x00])))

# "0G" as a data byte: a digit past F, read as 16 by the number-base reading, the checksum
# made to fit that reading.
fields = [16, 0, 0x30, 0, 16] + [0x30 + i for i in range(1, 16)]
write("non_hex_digit.hex",
      with_line(4, ":10003000" + "0G" + "".join("%02X" % b for b in fields[5:]) +
                "%02X" % (-sum(fields) & 0xFF)))

# Record type 06, which Intel HEX does not have.
write("unknown_type.hex", inserted_before(9, record(2, 0, 6, [1, 2])))
