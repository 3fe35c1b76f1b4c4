#!/usr/bin/python3
"""Serves map and terrain tiles from a folder on 127.0.0.1 for the prefetch tests.

    tileserver.py FOLDER

Prints "PORT <n>" once listening, then one line per request:
"GET <path with query> UA=<User-Agent> REFERER=<Referer>".
GET /PATH answers the file FOLDER/PATH (the query left aside), an empty file
with an empty body, and 404 for a file that does not exist. A path under
/slow/ is answered half a second late, as the same path without that prefix.
"""
import functools
import http.server
import sys
import threading
import time

# Requests are served on threads of their own: one line is written at a time.
log_lock = threading.Lock()


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        line = "GET %s UA=%s REFERER=%s\n" % (self.path, self.headers.get("User-Agent", ""),
                                              self.headers.get("Referer", ""))
        with log_lock:
            sys.stdout.write(line)
            sys.stdout.flush()
        if self.path.startswith("/slow/"):
            time.sleep(0.5)
            self.path = self.path[len("/slow"):]
        super().do_GET()


class Server(http.server.ThreadingHTTPServer):
    # A map asks for dozens of tiles at once: a short backlog drops the
    # connections of a busy machine, which come again only seconds later.
    request_queue_size = 128


server = Server(("127.0.0.1", 0), functools.partial(Handler, directory=sys.argv[1]))
server.daemon_threads = True
print("PORT %d" % server.server_address[1], flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
