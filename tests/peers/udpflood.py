#!/usr/bin/python3
"""Floods a UDP port with one datagram, as fast as it can, for the tests
that hold the program's event loop to a bounded share of what a network peer
sends. Run in the payload's network namespace (tools/netns-run.sh).

    udpflood.py --from ADDR[:PORT][,ADDR...] --to ADDR:PORT --seconds S
                [--per-second N] [--first-hex HEX]
                (--hex HEX | --beacon-bytes N [--spoof])

--hex sends the given bytes; --beacon-bytes a JSON beacon padded to N bytes
("usn", "id", a stream in "video", then "pad"); with --spoof each beacon names a new device.
--first-hex is sent once before the flood (a payload's answer that the
flood then follows).
With several source addresses (which the namespace must have), each
datagram goes from the next one. A multicast destination is sent out of the
interface of the source. --per-second spaces the datagrams; without it they
go as fast as they can. Prints "flooding" once it sends and "sent N" when it
stops, after S seconds or once its standard input closes.
"""
import argparse
import json
import socket
import sys
import threading
import time


def address(text):
    host, _, port = text.partition(":")
    return host, int(port or 0)


def beacon(size, n):
    # A stream, as a payload announces one: the registry lists only devices
    # with somewhere to reach them.
    video = [{"protocol": "rtsp", "port": 8554, "address": "0.0.0.0", "name": "day", "video_path": "/video"}]
    head = {"usn": "uuid:flood-%06d" % n, "id": "flood-%06d" % n, "video": video, "pad": ""}
    text = json.dumps(head)
    return json.dumps(dict(head, pad="x" * max(0, size - len(text)))).encode()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--from", dest="source", required=True)
    parser.add_argument("--to", dest="target", required=True)
    parser.add_argument("--seconds", type=float, required=True)
    parser.add_argument("--hex")
    parser.add_argument("--beacon-bytes", type=int)
    parser.add_argument("--spoof", action="store_true")
    parser.add_argument("--per-second", type=float)
    parser.add_argument("--first-hex")
    args = parser.parse_args()

    target = address(args.target)
    sockets = []
    for text in args.source.split(","):
        source = address(text)
        s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        s.setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, 1 << 20)
        s.bind(source)
        if 224 <= int(target[0].split(".")[0]) <= 239:
            s.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_IF, socket.inet_aton(source[0]))
            s.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_TTL, 1)
        sockets.append(s)

    stop = threading.Event()
    threading.Thread(target=lambda: (sys.stdin.read(), stop.set()), daemon=True).start()
    fixed = bytes.fromhex(args.hex) if args.hex else beacon(args.beacon_bytes, 0)
    if args.first_hex:
        sockets[0].sendto(bytes.fromhex(args.first_hex), target)
        time.sleep(0.5)
    print("flooding", flush=True)
    end = time.monotonic() + args.seconds
    sent = 0
    while not stop.is_set() and time.monotonic() < end:
        data = beacon(args.beacon_bytes, sent) if args.spoof else fixed
        try:
            sockets[sent % len(sockets)].sendto(data, target)
            sent += 1
        except OSError:
            time.sleep(0.001)
        if args.per_second:
            time.sleep(1.0 / args.per_second)
    print("sent %d" % sent, flush=True)


if __name__ == "__main__":
    main()
