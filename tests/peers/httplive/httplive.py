#!/usr/bin/python3
"""Live MPEG-TS over HTTP on 127.0.0.1 for the video tests, to any number of
clients at once.

    httplive.py PORT TSFILE

Plays TSFILE in real time, looping, through ffmpeg, and sends what it plays
to every client of http://127.0.0.1:PORT/ (any path) from the moment that
client connects, as a camera's live stream would: a client that goes and
comes back, or a second one, joins the stream where it is. A client that
stops reading for long is dropped, never the stream. Prints "listening" on
standard output once it listens and plays. Runs until killed; its ffmpeg
goes with it.
"""
import ctypes
import queue
import signal
import socket
import subprocess
import sys
import threading

PACKET = 188
# Seven TS packets: what a UDP datagram of a live stream carries.
CHUNK = 7 * PACKET
# About ten seconds of the test streams: a client further behind is dropped.
BACKLOG = 1000

clients = set()
clients_lock = threading.Lock()


class Client:
    def __init__(self, connection):
        self.connection = connection
        self.backlog = queue.Queue(BACKLOG)

    def drop(self):
        # Its thread, blocked in a send, fails and ends.
        try:
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def die_with_parent():
    # PR_SET_PDEATHSIG: ffmpeg is killed when this server is, however it ends.
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGKILL)


def serve(client):
    try:
        # The request is read up to its blank line, whatever it asks for.
        request = b""
        while b"\r\n\r\n" not in request:
            data = client.connection.recv(4096)
            if not data or len(request) > 65536:
                return
            request += data
        client.connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\nConnection: close\r\n\r\n")
        with clients_lock:
            clients.add(client)
        while True:
            client.connection.sendall(client.backlog.get())
    except OSError:
        pass
    finally:
        with clients_lock:
            clients.discard(client)
        client.connection.close()


def accept(server):
    while True:
        connection, _ = server.accept()
        threading.Thread(target=serve, args=(Client(connection),), daemon=True).start()


def read_exactly(stream, size):
    data = b""
    while len(data) < size:
        more = stream.read(size - len(data))
        if not more:
            return None
        data += more
    return data


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    port = int(sys.argv[1])
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind(("127.0.0.1", port))
    server.listen(16)
    player = subprocess.Popen(
        ["ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin", "-re", "-stream_loop", "-1", "-i", sys.argv[2],
         "-map", "0", "-c", "copy", "-f", "mpegts", "pipe:1"],
        stdout=subprocess.PIPE, preexec_fn=die_with_parent)
    threading.Thread(target=accept, args=(server,), daemon=True).start()
    print("listening", flush=True)
    # Whole TS packets only, so that a client joins on a packet's start.
    while True:
        chunk = read_exactly(player.stdout, CHUNK)
        if chunk is None:
            sys.exit("httplive: ffmpeg ended")
        with clients_lock:
            for client in list(clients):
                try:
                    client.backlog.put_nowait(chunk)
                except queue.Full:
                    # A client that reads no more is let go.
                    clients.discard(client)
                    client.drop()


if __name__ == "__main__":
    main()
