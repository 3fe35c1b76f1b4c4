#!/usr/bin/python3
"""A payload on the discovery network, for the discovery tests.

Runs in the payload's network namespace (see tools/netns-run.sh) and is
driven by one JSON command per line on stdin; it reports on stdout, one JSON
event per line.

It always listens on the SSDP group 239.255.255.250:1900 on its interface and
reports every datagram that arrives there:
    {"event": "ssdp", "from": "10.77.0.1", "port": 1900, "hex": "4d2d..."}
Commands:
    {"cmd": "respond", "text": "HTTP/1.1 200 OK\\r\\n..."}
        answer every M-SEARCH that arrives with this datagram (unicast to the
        searcher, from port 1900); "text": null stops answering.
    {"cmd": "send", "id": "b1", "to": "239.255.255.251", "port": 15000,
     "data": "...", "from": "10.77.0.3", "every_ms": 500}
        send the datagram once, or every every_ms milliseconds until a
        "cancel" with the same id; "from" picks the source address (default:
        the interface's). Each datagram sent is reported as
        {"event": "sent", "id": "b1", "n": 1}, a send that fails (its link
        is down) as {"event": "send-error", "id": "b1", "error": "..."}.
        With "bad_checksum": true the datagram goes out of a raw socket with
        a wrong UDP checksum: the receiver's kernel drops it only once it is
        read, after telling the socket it is readable.
    {"cmd": "cancel", "id": "b1"}   stop a periodic sender; answers
        {"event": "cancelled", "id": "b1"} once it can send no more.
    {"cmd": "join", "ip": "10.78.0.2"}
        listen to the SSDP group on one more of its interfaces (by its
        address); answers {"event": "joined", "ip": "10.78.0.2"}.
    {"cmd": "quit"}
It prints {"event": "ready"} once it listens.
"""
import argparse
import json
import select
import socket
import struct
import sys
import time

SSDP_GROUP = "239.255.255.250"
SSDP_PORT = 1900


def emit(event):
    sys.stdout.write(json.dumps(event) + "\n")
    sys.stdout.flush()


def udp_checksum(source, target, header_and_data):
    pseudo = socket.inet_aton(source) + socket.inet_aton(target) + struct.pack(
        "!BBH", 0, socket.IPPROTO_UDP, len(header_and_data))
    data = pseudo + header_and_data
    if len(data) % 2:
        data += b"\0"
    total = sum(struct.unpack("!%dH" % (len(data) // 2), data))
    while total >> 16:
        total = (total & 0xFFFF) + (total >> 16)
    return ~total & 0xFFFF or 0xFFFF


class CorruptSender:
    """Sends UDP datagrams whose checksum is wrong, from a raw socket."""

    def __init__(self, source):
        self.source = source
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_RAW, socket.IPPROTO_UDP)
        self.sock.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_IF, socket.inet_aton(source))
        self.sock.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_TTL, 1)

    def sendto(self, data, target):
        host, port = target
        header = struct.pack("!HHHH", 40000, port, 8 + len(data), 0)
        good = udp_checksum(self.source, host, header + data)
        # Any other value than the right one; never 0, which means "none".
        wrong = good ^ 0x5A5A or 0x1234
        self.sock.sendto(struct.pack("!HHHH", 40000, port, 8 + len(data), wrong) + data, (host, 0))

    def close(self):
        self.sock.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--ip", required=True, help="this payload's address")
    args = parser.parse_args()

    listener = socket.socket(socket.AF_INET, socket.SOCK_DGRAM, socket.IPPROTO_UDP)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("0.0.0.0", SSDP_PORT))
    listener.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP,
                        struct.pack("4s4s", socket.inet_aton(SSDP_GROUP), socket.inet_aton(args.ip)))

    senders = {}      # id -> dict(sock, to, port, data, every, next, n)
    response = None
    emit({"event": "ready"})

    stdin_buffer = b""
    while True:
        now = time.monotonic()
        timeout = None
        for s in senders.values():
            wait = max(0.0, s["next"] - now)
            timeout = wait if timeout is None else min(timeout, wait)
        readable, _, _ = select.select([sys.stdin.buffer, listener], [], [], timeout)

        if listener in readable:
            data, (host, port) = listener.recvfrom(65535)
            emit({"event": "ssdp", "from": host, "port": port, "hex": data.hex()})
            if response is not None and data.upper().startswith(b"M-SEARCH *"):
                listener.sendto(response, (host, port))

        if sys.stdin.buffer in readable:
            chunk = sys.stdin.buffer.read1(65536)
            if not chunk:
                return
            stdin_buffer += chunk
            while b"\n" in stdin_buffer:
                line, stdin_buffer = stdin_buffer.split(b"\n", 1)
                if not line.strip():
                    continue
                cmd = json.loads(line)
                kind = cmd["cmd"]
                if kind == "quit":
                    return
                if kind == "respond":
                    text = cmd.get("text")
                    response = None if text is None else text.encode("latin-1")
                    emit({"event": "responding", "on": response is not None})
                elif kind == "send":
                    source = cmd.get("from", args.ip)
                    if cmd.get("bad_checksum"):
                        sock = CorruptSender(source)
                    else:
                        sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM, socket.IPPROTO_UDP)
                        sock.bind((source, cmd.get("sport", 0)))
                        sock.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_IF, socket.inet_aton(source))
                        sock.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_TTL, 1)
                        sock.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
                    sender = {"sock": sock, "to": cmd["to"], "port": cmd["port"],
                              "data": cmd["data"].encode("utf-8"), "every": cmd.get("every_ms"),
                              "next": time.monotonic(), "n": 0}
                    old = senders.pop(cmd["id"], None)
                    if old:
                        old["sock"].close()
                    senders[cmd["id"]] = sender
                elif kind == "join":
                    listener.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP,
                                        struct.pack("4s4s", socket.inet_aton(SSDP_GROUP),
                                                    socket.inet_aton(cmd["ip"])))
                    emit({"event": "joined", "ip": cmd["ip"]})
                elif kind == "cancel":
                    old = senders.pop(cmd["id"], None)
                    if old:
                        old["sock"].close()
                    emit({"event": "cancelled", "id": cmd["id"]})

        now = time.monotonic()
        for ident in list(senders):
            s = senders[ident]
            if s["next"] > now:
                continue
            try:
                s["sock"].sendto(s["data"], (s["to"], s["port"]))
                s["n"] += 1
                emit({"event": "sent", "id": ident, "n": s["n"]})
            except OSError as error:
                # A link taken down under a periodic sender: it goes on trying.
                emit({"event": "send-error", "id": ident, "error": str(error)})
            if s["every"]:
                s["next"] = now + s["every"] / 1000.0
            else:
                s["sock"].close()
                del senders[ident]


if __name__ == "__main__":
    main()
