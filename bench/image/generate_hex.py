"""Writes a deterministic Intel HEX file of 16-byte data records, with an extended linear
address (04) record at every 64 KiB, followed by the end record.

    generate_hex.py OUT --file-bytes N    records until the file would exceed N bytes
    generate_hex.py OUT --image-bytes N   N data bytes from address 0
"""
import argparse
import random

RECORD_LINE = 45  # ":10AAAA00" + 32 data digits + checksum + CR LF
END = b":00000001FF\r\n"


def record(kind, address, data):
    body = bytes([len(data), address >> 8, address & 0xFF, kind]) + data
    checksum = (-sum(body)) & 0xFF
    return b":" + (body + bytes([checksum])).hex().upper().encode() + b"\r\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    size = parser.add_mutually_exclusive_group(required=True)
    size.add_argument("--file-bytes", type=int)
    size.add_argument("--image-bytes", type=int)
    args = parser.parse_args()

    rng = random.Random(20261220)
    lines = []
    written = 0
    address = 0
    while True:
        extended = address % 0x10000 == 0 and address > 0
        head = record(4, 0, bytes([address >> 24, (address >> 16) & 0xFF])) if extended else b""
        if args.image_bytes is not None:
            if address >= args.image_bytes:
                break
        elif written + len(head) + RECORD_LINE + len(END) > args.file_bytes:
            break
        line = head + record(0, address & 0xFFFF, rng.randbytes(16))
        lines.append(line)
        written += len(line)
        address += 16
    with open(args.out, "wb") as out:
        out.write(b"".join(lines))
        out.write(END)


if __name__ == "__main__":
    main()
