"""Reads an Intel HEX file independently of the program and writes "used checksum" to the
stats file: used is the highest end of any data record (absolute address), checksum the sum of
all data bytes. With a third argument, also writes the image again with extended linear
address (04) records, as intelhex writes them."""
import sys

from intelhex import IntelHex

image = IntelHex(sys.argv[1])
segments = image.segments()
used = segments[-1][1] if segments else 0
checksum = sum(image[address] for address in image.addresses())
with open(sys.argv[2], "w") as stats:
    stats.write(f"{used} {checksum}\n")
if len(sys.argv) > 3:
    image.write_hex_file(sys.argv[3], write_start_addr=False)
