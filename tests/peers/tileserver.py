#!/usr/bin/python3
"""Serves map tiles, terrain tiles and catalogues from a folder on 127.0.0.1
for the tests of the map, the tile prefetcher and the tile plug-in.

    tileserver.py ROOT

Prints "PORT <n>" once listening, then one line per request:
"GET <path with query> UA=<User-Agent> REFERER=<Referer>".
GET /<path> answers the file ROOT/<path> as it is, the query left aside (404
when there is none), with these special prefixes:
  /slow/<rest>      as /<rest>, half a second late
  /flaky/<rest>     503 the first time a path is asked, then as /<rest>
  /redirect/<rest>  302 to /<rest>
  /stall/<rest>     a 200 that sends a few bytes of its body, then nothing
                    until the client gives up
  /silent/<rest>    no answer at all until the client gives up
  /html/<rest>      a 200 whose body is an HTML page
  /empty/<rest>     a 200 without body
"""
import http.server
import os
import select
import sys
import threading
import time

# Requests are served on threads of their own: one line is written at a time.
log_lock = threading.Lock()
flaky_lock = threading.Lock()
flaky_seen = set()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        line = "GET %s UA=%s REFERER=%s\n" % (self.path, self.headers.get("User-Agent", ""),
                                              self.headers.get("Referer", ""))
        with log_lock:
            sys.stdout.write(line)
            sys.stdout.flush()
        path = self.path.split("?", 1)[0]
        if path.startswith("/slow/"):
            time.sleep(0.5)
            path = path[len("/slow"):]
        if path.startswith("/flaky/"):
            with flaky_lock:
                first = path not in flaky_seen
                flaky_seen.add(path)
            if first:
                self.answer(503, b"<html><body>Busy</body></html>", "text/html")
                return
            path = path[len("/flaky"):]
        if path.startswith("/redirect/"):
            self.send_response(302)
            self.send_header("Location", path[len("/redirect"):])
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif path.startswith("/stall/"):
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", "100000")
            self.end_headers()
            self.wfile.write(b"\x89PNG\r\n\x1a\n")
            self.wfile.flush()
            # Holds the connection, sending nothing, until the client closes
            # it (or a minute has passed).
            select.select([self.rfile], [], [], 60)
            self.close_connection = True
        elif path.startswith("/silent/"):
            select.select([self.rfile], [], [], 60)
            self.close_connection = True
        elif path.startswith("/html/"):
            self.answer(200, b"<html><body>Service unavailable</body></html>", "text/html")
        elif path.startswith("/empty/"):
            self.answer(200, b"", "image/png")
        else:
            root = os.path.realpath(sys.argv[1])
            file = os.path.realpath(os.path.join(root, path.lstrip("/")))
            if file.startswith(root + os.sep) and os.path.isfile(file):
                with open(file, "rb") as f:
                    self.answer(200, f.read(), "application/octet-stream")
            else:
                self.answer(404, b"<html><body>Not found</body></html>", "text/html")

    def answer(self, status, body, content_type):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(body)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    # A map asks for dozens of tiles at once: a short backlog drops the
    # connections of a busy machine, which come again only seconds later.
    request_queue_size = 128


server = Server(("127.0.0.1", 0), Handler)
print("PORT %d" % server.server_address[1], flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
