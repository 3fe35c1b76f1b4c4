#!/usr/bin/python3
"""Sends a small datagram to a multicast group every 50 ms, out of the
interface that holds the given local address, until it is killed. Prints
"sending" once the first datagram has gone.

    multicastsender.py LOCAL_ADDRESS GROUP PORT
"""
import socket
import sys
import time

local, group, port = sys.argv[1], sys.argv[2], int(sys.argv[3])
sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
sock.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_IF, socket.inet_aton(local))
sock.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_TTL, 1)
sock.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_LOOP, 0)
sock.sendto(b"orvanta-multicast-probe", (group, port))
print("sending", flush=True)
while True:
    time.sleep(0.05)
    sock.sendto(b"orvanta-multicast-probe", (group, port))
