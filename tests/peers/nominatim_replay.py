#!/usr/bin/python3
"""Replays Nominatim search answers on 127.0.0.1 for the geocoding tests.

    nominatim_replay.py FIXTURE_DIR

Prints "PORT <n>" once listening, then one "GET <path>" line per request.
GET /search?q=NAME answers FIXTURE_DIR/NAME.json as it is (malformed or not),
"[]" for an unknown name, status 500 for "http500", and nothing at all for
"silent" until the client gives up.
"""
import http.server
import os
import sys
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        print("GET " + self.path, flush=True)
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query)
        name = query.get("q", [""])[0]
        if url.path != "/search":
            self.answer(404, b"not found", "text/plain")
        elif name == "http500":
            self.answer(500, b"internal error", "text/plain")
        elif name == "silent":
            # Holds the connection until the client closes it.
            self.rfile.read(1)
        else:
            path = os.path.join(sys.argv[1], os.path.basename(name) + ".json")
            body = b"[]"
            if os.path.isfile(path):
                with open(path, "rb") as f:
                    body = f.read()
            self.answer(200, body, "application/json")

    def answer(self, status, body, kind):
        self.send_response(status)
        self.send_header("Content-Type", kind)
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
