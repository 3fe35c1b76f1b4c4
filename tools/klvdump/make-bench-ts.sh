#!/usr/bin/env bash
# Makes the MPEG-TS file that klvdump's speed is measured on: a small H.264
# video of COUNT frames (30000 by default) and a KLV data stream of as many
# packets, each a typical gimbal packet (time, attitude, positions, a VMTI set
# with two targets) whose values change from frame to frame. Compare then,
# in one run, `klvdump --ts OUT.ts` with `ffprobe -count_packets
# -select_streams d OUT.ts`.
#
#   make-bench-ts.sh KLVMUX OUT.ts [COUNT]
set -euo pipefail

klvmux=$1
out=$2
count=${3:-30000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ffmpeg -hide_banner -loglevel error -f lavfi -i "testsrc=size=160x120:rate=25" -frames:v "$count" \
  -c:v libx264 -preset ultrafast -bf 0 -pix_fmt yuv420p -y "$work/video.ts"

/usr/bin/python3 - "$work" "$count" <<'PY'
import struct, sys
work, count = sys.argv[1], int(sys.argv[2])
key = bytes.fromhex("060E2B34020B01010E01030101000000")

def ber(n):
    if n < 0x80:
        return bytes([n])
    b = n.to_bytes((n.bit_length() + 7) // 8, "big")
    return bytes([0x80 | len(b)]) + b

def element(tag, value):
    return bytes([tag]) + ber(len(value)) + value

def be(v, w):
    return (v % (1 << (8 * w))).to_bytes(w, "big")

def checksum(data):
    s = 0
    for i, b in enumerate(data):
        s += b << 8 if i % 2 == 0 else b
    return s & 0xFFFF

for f in range(count):
    t1 = bytes([1]) + element(1, be(0x0FD2C0 + f, 3)) + element(2, bytes.fromhex("0E1000")) \
        + element(3, be(0x11A380 + f, 3)) + element(5, b"\x50")
    t2 = bytes([2]) + element(1, be(0x07E900 + 2 * f, 3)) + element(2, bytes.fromhex("07C000")) \
        + element(3, be(0x0A2000 + 2 * f, 3)) + element(5, b"\x3C")
    series = ber(len(t1)) + t1 + ber(len(t2)) + t2
    vmti = element(4, b"\x05") + element(5, b"\x02") + element(6, b"\x02") + element(8, bytes.fromhex("0780")) \
        + element(9, bytes.fromhex("0438")) + element(101, series)
    body = element(2, be(0x000459F4A6AA4AA8 + 33333 * f, 8)) + element(5, be(0x71C2 + 3 * f, 2)) \
        + element(6, be(0xFD3D + f, 2)) + element(7, be(0x08B8 + f, 2)) + element(11, b"EO") \
        + element(13, be(0x5595B66D + 40 * f, 4)) + element(14, be(0x5B5360C4 + 40 * f, 4)) \
        + element(15, be(0xC221 + f, 2)) + element(21, be(0x03830926 + 100 * f, 4)) \
        + element(23, be(0xF101A229 + 40 * f, 4)) + element(24, be(0x14BC082B + 40 * f, 4)) \
        + element(25, bytes.fromhex("34F3")) + element(65, b"\x0D") + element(74, vmti) + bytes.fromhex("0102")
    packet = key + ber(len(body) + 2) + body
    packet += struct.pack(">H", checksum(packet))
    with open(f"{work}/{f:06d}.klv", "wb") as file:
        file.write(packet)
PY

"$klvmux" "$work/video.ts" "$out" "$work"/*.klv
