#!/usr/bin/python3
"""Serves map and terrain tiles from a folder on 127.0.0.1 for the prefetch tests.

    tileserver.py FOLDER

Prints "PORT <n>" once listening, then one line per request:
"GET <path with query> UA=<User-Agent> REFERER=<Referer>".
GET /PATH answers FOLDER/PATH (the query left aside) with status 200, an empty
file as an empty body, and 404 for a file that does not exist. A path under
/slow/ is answered half a second late, as the same path without that prefix.
"""
import http.server
import os
import sys
import time
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        print("GET %s UA=%s REFERER=%s" % (self.path, self.headers.get("User-Agent", ""),
                                          self.headers.get("Referer", "")), flush=True)
        path = urllib.parse.urlsplit(self.path).path
        if path.startswith("/slow/"):
            time.sleep(0.5)
            path = path[len("/slow"):]
        root = os.path.realpath(sys.argv[1])
        file = os.path.realpath(os.path.join(root, path.lstrip("/")))
        if not file.startswith(root + os.sep) or not os.path.isfile(file):
            self.answer(404, b"not found")
            return
        with open(file, "rb") as f:
            self.answer(200, f.read())

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print("PORT %d" % server.server_address[1], flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
