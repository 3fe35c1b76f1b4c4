#!/ usr / bin / python3
"""A tile server that does what a hostile or broken one does, on 127.0.0.1,
for the tests that hold tile transfers to a tile's size and to a deadline.

    hostiletileserver.py [--endless-bytes N] [--endless-rate BYTES_PER_S]
                         [--trickle-seconds S]

Prints "PORT <n>" once listening, then "GET <path>" for each request and
"SENT <path> <bytes>" when an answer's body ends. The first segment of the
path says how it is answered (the rest is any tile path):
  /tile/...     a real 256 x 256 PNG tile
  /endless/...  a 200 image/png without length whose body never ends (it
                stops after --endless-bytes, 512 MiB by default, so that a
                client without bounds is hurt but the machine is not), at
                --endless-rate (128 MiB/s, a fast network's pace)
  /trickle/...  a 200 announcing 100000 bytes, of which it sends the PNG
                signature and then one byte every --trickle-seconds (1 s)
  /bomb/...     a 200 image/png of a 5600 x 5600 image: about 120 KB on the
                wire, 125 MB once decoded
  /html/...     a 200 whose body is an HTML error page
"""
import argparse
import http.server
import socketserver
import struct
import sys
import threading
import time
import zlib

log_lock = threading.Lock()


def say(line):
    with log_lock:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


def png(width, height, rgb):
    """A PNG of one colour, made with zlib alone."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xffffffff)

    row = b"\x00" + bytes(rgb) * width
    compressor = zlib.compressobj(9)
    data = b"".join(compressor.compress(row) for _ in range(height)) + compressor.flush()
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b"")


TILE = png(256, 256, (40, 160, 90))
#The same bytes as bomb.png beside this script, which the tests read.
BOMB = png(5600, 5600, (200, 40, 40))
HTML = b"<!DOCTYPE html><html><head><title>Service unavailable</title></head>" \
       b"<body><h1>Quota exceeded</h1><p>Try again later.</p></body></html>"


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        say("GET %s" % self.path)
        mode = self.path.split("?", 1)[0].strip("/").split("/", 1)[0]
        sent = 0
        try:
            if mode == "tile":
                sent = self.answer(TILE, "image/png")
            elif mode == "bomb":
                sent = self.answer(BOMB, "image/png")
            elif mode == "html":
                sent = self.answer(HTML, "text/html")
            elif mode == "endless":
                sent = self.endless()
            elif mode == "trickle":
                sent = self.trickle()
            else:
                self.send_error(404)
        except (BrokenPipeError, ConnectionResetError):
            pass
        finally:
            say("SENT %s %d" % (self.path, sent))

    def answer(self, body, kind):
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
        return len(body)

    def endless(self):
        self.send_response(200)
        self.send_header("Content-Type", "image/png")
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True
        piece = TILE[:64] + bytes(65536 - 64)
        sent = 0
        started = time.monotonic()
        while sent < self.server.endless_bytes:
            self.wfile.write(piece)
            sent += len(piece)
            ahead = sent / self.server.endless_rate - (time.monotonic() - started)
            if ahead > 0:
                time.sleep(ahead)
        return sent

    def trickle(self):
        self.send_response(200)
        self.send_header("Content-Type", "image/png")
        self.send_header("Content-Length", "100000")
        self.end_headers()
        self.wfile.write(TILE[:8])
        self.wfile.flush()
        sent = 8
        while sent < 100000:
            time.sleep(self.server.trickle_seconds)
            self.wfile.write(b"\x00")
            self.wfile.flush()
            sent += 1
        return sent


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    request_queue_size = 128


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--endless-bytes", type=int, default=512 * 1024 * 1024)
    parser.add_argument("--trickle-seconds", type=float, default=1.0)
    parser.add_argument("--endless-rate", type=int, default=128 * 1024 * 1024)
    args = parser.parse_args()
    server = Server(("127.0.0.1", 0), Handler)
    server.endless_bytes = args.endless_bytes
    server.trickle_seconds = args.trickle_seconds
    server.endless_rate = args.endless_rate
    say("PORT %d" % server.server_address[1])
#The test ends the server by closing its input.
    threading.Thread(target=lambda: (sys.stdin.read(), server.shutdown()), daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
