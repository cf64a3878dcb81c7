"""Reads an Intel HEX file with python3-intelhex, independently of the program, and writes
what it holds over a memory of the given size: the values (unset bytes as 0xFF) to BYTES, a 1
for each set address and a 0 for each other to MASK.

usage: intelhex_dump.py FILE MEMORY_SIZE BYTES MASK"""
import sys

from intelhex import IntelHex

image = IntelHex(sys.argv[1])
size = int(sys.argv[2])
if image.maxaddr() is not None and image.maxaddr() >= size:
    sys.exit(f"data at {image.maxaddr():#x}, beyond the memory")
with open(sys.argv[3], "wb") as values:
    values.write(bytes(image.tobinarray(start=0, size=size, pad=0xFF)))
mask = bytearray(size)
for address in image.addresses():
    mask[address] = 1
with open(sys.argv[4], "wb") as flags:
    flags.write(mask)
