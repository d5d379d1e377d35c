#!/usr/bin/env python3
"""Packs the program's PNG icons into one Windows .ico (PNG-compressed entries).
Usage: make_ico.py OUT.ico ICONS_DIR   (ICONS_DIR holds NxN/titkosiras.png)"""
import os
import struct
import sys

out, icons = sys.argv[1], sys.argv[2]
entries = []
for name in sorted(os.listdir(icons)):
    path = os.path.join(icons, name, "titkosiras.png")
    if "x" not in name or not os.path.isfile(path):
        continue
    size = int(name.split("x")[0])
    if size > 256:
        continue
    with open(path, "rb") as f:
        entries.append((size, f.read()))
entries.sort()
header = struct.pack("<HHH", 0, 1, len(entries))
offset = len(header) + 16 * len(entries)
directory = b""
for size, data in entries:
    # A size of 256 is written as 0.
    directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
with open(out, "wb") as f:
    f.write(header + directory + b"".join(data for _, data in entries))
