#!/usr/bin/env bash
# Compares two folders of screenshots (PNG files of the same names, such as the tour's --screenshots
# output before and after a change) and reports every file that differs: how many pixels differ
# and the rectangle that holds them. Files found in only one folder are reported too.
#
#   scripts/compare-screenshots.sh BEFORE AFTER
#
# Exit status: 0 when every file is pixel-identical, 1 when something differs, 2 on bad use.
set -euo pipefail

if [ $# -ne 2 ] || [ ! -d "$1" ] || [ ! -d "$2" ]; then
  echo "usage: $0 BEFORE-FOLDER AFTER-FOLDER" >&2
  exit 2
fi

exec python3 - "$1" "$2" <<'PY'
import os
import struct
import sys
import zlib


def read_png(path):
    """Pixels of an 8-bit, non-interlaced RGB or RGBA PNG as (width, height, rows of RGBA bytes)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
        pos += 12 + length
    if header is None:
        raise ValueError("no image header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"unsupported PNG (depth {depth}, colour type {colour}, interlace {interlace})")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(bytes(line) if channels == 4 else
                    b"".join(bytes(line[i:i + 3]) + b"\xff" for i in range(0, stride, 3)))
        previous = line
    return width, height, rows


def compare(a, b):
    """Number of differing pixels and their bounding rectangle (left, top, right, bottom)."""
    wa, ha, ra = read_png(a)
    wb, hb, rb = read_png(b)
    if (wa, ha) != (wb, hb):
        return None, f"sizes differ: {wa}x{ha} and {wb}x{hb}"
    count, box = 0, [wa, ha, -1, -1]
    for y in range(ha):
        if ra[y] == rb[y]:
            continue
        for x in range(wa):
            if ra[y][4 * x:4 * x + 4] != rb[y][4 * x:4 * x + 4]:
                count += 1
                box = [min(box[0], x), min(box[1], y), max(box[2], x + 1), max(box[3], y + 1)]
    return count, box


before, after = sys.argv[1], sys.argv[2]
names = sorted(set(n for d in (before, after) for n in os.listdir(d) if n.lower().endswith(".png")))
differing = 0
for name in names:
    a, b = os.path.join(before, name), os.path.join(after, name)
    if not os.path.exists(a) or not os.path.exists(b):
        print(f"{name}: only in {before if os.path.exists(a) else after}")
        differing += 1
        continue
    with open(a, "rb") as fa, open(b, "rb") as fb:
        if fa.read() == fb.read():
            continue
    try:
        count, box = compare(a, b)
    except ValueError as e:
        print(f"{name}: cannot compare: {e}")
        differing += 1
        continue
    if count is None:
        print(f"{name}: {box}")
        differing += 1
    elif count:
        print(f"{name}: {count} pixels differ, within ({box[0]}, {box[1]}) - ({box[2]}, {box[3]})")
        differing += 1
print(f"{len(names)} files, {differing} differ")
sys.exit(1 if differing else 0)
PY
