#!/usr/bin/python3
"""An onboard computer that decides how much the program reads, for the
tests that bound what the program takes of its replies and of its terminal.

    hostileonboard.py [--login normal|endless|huge] [--media-entries N]
                      [--download-bytes N] [--download-rate BYTES_PER_S]
                      [--terminal normal|flood|huge]
                      [--huge-bytes N] [--flood-bytes N] [--rate BYTES_PER_S]

Serves on 127.0.0.1 at a free port. Bodies and terminal output without end go at --rate bytes a second (128
MiB/s by default, the pace of a fast network, not of a loopback that outruns
the program's thread). It prints one JSON object per line:
first {"event": "listening", "port": N}, then {"event": "request", "method",
"path"} for every request and {"event": "sent", "path", "bytes"} once an
answer's body ends (how much of it went out). It stops when its standard
input closes.

  POST /api/login   normal: {"token", "user"}; endless: a JSON body that never
                    ends (up to --flood-bytes); huge: a body announced as 1 GiB
                    that comes at full speed (up to --flood-bytes)
  GET /api/me       {"user"}
  GET /media/list   a JSON array of --media-entries entries, streamed
  POST /media/download  --download-bytes of a file, streamed (at
                    --download-rate bytes a second, as fast as it can without)
  GET /terminal     WebSocket. normal: echoes each input line as a shell does
                    and answers it like a command that printed "ok"; flood:
                    echoes the line, then prints lines without end (up to
                    --flood-bytes) and never the marker; huge: echoes the
                    line, then sends one output message of --huge-bytes
"""
import argparse
import asyncio
import json
import re
import sys

from aiohttp import web

PIECE = 64 * 1024


def report(event, **fields):
    fields["event"] = event
    sys.stdout.write(json.dumps(fields) + "\n")
    sys.stdout.flush()


class Pace:
    """Holds a sender to a rate in bytes a second; 0 is as fast as it can."""

    def __init__(self, rate):
        self.rate = rate
        self.started = asyncio.get_running_loop().time()

    async def hold(self, sent):
        if self.rate:
            ahead = sent / self.rate - (asyncio.get_running_loop().time() - self.started)
            if ahead > 0:
                await asyncio.sleep(ahead)


class Board:
    def __init__(self, args):
        self.args = args

    @web.middleware
    async def log_requests(self, request, handler):
        report("request", method=request.method, path=request.path)
        return await handler(request)

    async def stream(self, request, piece, limit, length=None, first=b""):
        response = web.StreamResponse(headers={"Content-Type": "application/json"})
        if length is not None:
            response.content_length = length
        await response.prepare(request)
        sent = 0
        pace = Pace(self.args.rate)
        try:
            if first:
                await response.write(first)
                sent += len(first)
            while sent < limit:
                await response.write(piece)
                sent += len(piece)
                await pace.hold(sent)
        except (ConnectionResetError, ConnectionError, asyncio.CancelledError):
            pass
        finally:
            report("sent", path=request.path, bytes=sent)
        return response

    async def login(self, request):
        mode = self.args.login
        if mode == "endless":
            return await self.stream(request, b" " * PIECE, self.args.flood_bytes, first=b'{"token": "')
        if mode == "huge":
            return await self.stream(request, b" " * PIECE, self.args.flood_bytes, length=1 << 30,
                                     first=b'{"token": "t", "user": {"pad": "')
        return web.json_response({"token": "board-token", "user": {"role": "admin", "token": "board-token"}})

    async def me(self, request):
        return web.json_response({"user": {"role": "admin", "token": "board-token"}})

    async def media_list(self, request):
        response = web.StreamResponse(headers={"Content-Type": "application/json"})
        await response.prepare(request)
        sent = 0
        try:
            await response.write(b"[")
            batch = []
            for n in range(self.args.media_entries):
                entry = {"name": "clip-%07d.mp4" % n, "type": "file", "size": 1000 + n,
                         "mtime": 1700000000 + n, "thumbUrl": ""}
                batch.append(("," if n else "") + json.dumps(entry))
                if len(batch) == 1000:
                    data = "".join(batch).encode()
                    await response.write(data)
                    sent += len(data)
                    batch = []
            data = ("".join(batch) + "]").encode()
            await response.write(data)
            sent += len(data)
        except (ConnectionResetError, ConnectionError, asyncio.CancelledError):
            pass
        finally:
            report("sent", path=request.path, bytes=sent)
        return response

    async def media_download(self, request):
        response = web.StreamResponse(headers={"Content-Type": "application/octet-stream",
                                               "Content-Disposition": 'attachment; filename="big.bin"'})
        response.content_length = self.args.download_bytes
        await response.prepare(request)
        sent = 0
        piece = bytes(range(256)) * (PIECE // 256)
        pace = Pace(self.args.download_rate)
        try:
            while sent < self.args.download_bytes:
                part = piece[:self.args.download_bytes - sent]
                await response.write(part)
                sent += len(part)
                await pace.hold(sent)
        except (ConnectionResetError, ConnectionError, asyncio.CancelledError):
            pass
        finally:
            report("sent", path=request.path, bytes=sent)
        return response

    async def terminal(self, request):
        ws = web.WebSocketResponse(autoping=True, max_msg_size=0)
        await ws.prepare(request)
        flooding = None
        try:
            async for message in ws:
                if message.type != web.WSMsgType.TEXT:
                    continue
                try:
                    frame = json.loads(message.data)
                except ValueError:
                    continue
                if not isinstance(frame, dict) or frame.get("type") != "input":
                    continue
                line = str(frame.get("data", ""))
                if "RET=$?" not in line:
                    continue
                # The shell's echo of the typed line comes first.
                await ws.send_str(json.dumps({"type": "output", "data": line.replace("\n", "\r\n")}))
                mode = self.args.terminal
                marker = re.search(r"echo (__CMD_[^;]*__)", line).group(1)
                if mode == "flood" and flooding is None:
                    flooding = asyncio.ensure_future(self.flood(ws, marker))
                elif mode == "huge":
                    await self.huge(ws)
                elif mode == "normal":
                    await self.done(ws, "ok\r\n", marker)
        except (ConnectionResetError, ConnectionError):
            pass
        finally:
            if flooding:
                flooding.cancel()
        return ws

    async def done(self, ws, output, marker):
        await ws.send_str(json.dumps({"type": "output", "data": "%s%s\r\n0\r\n" % (output, marker)}))

    async def flood(self, ws, marker):
        data = json.dumps({"type": "output", "data": ("y" * 78 + "\r\n") * 800})
        sent = 0
        pace = Pace(self.args.rate)
        try:
            while sent < self.args.flood_bytes and not ws.closed:
                await ws.send_str(data)
                sent += len(data)
                await pace.hold(sent)
            await self.done(ws, "", marker)
        except (ConnectionResetError, ConnectionError, asyncio.CancelledError):
            pass
        finally:
            report("sent", path="/terminal", bytes=sent)

    async def huge(self, ws):
        data = json.dumps({"type": "output", "data": "z" * self.args.huge_bytes})
        try:
            await ws.send_str(data)
            report("sent", path="/terminal", bytes=len(data))
        except (ConnectionResetError, ConnectionError):
            report("sent", path="/terminal", bytes=0)


async def serve(args):
    board = Board(args)
    app = web.Application(middlewares=[board.log_requests], client_max_size=1 << 20)
    app.router.add_post("/api/login", board.login)
    app.router.add_get("/api/me", board.me)
    app.router.add_get("/media/list", board.media_list)
    app.router.add_post("/media/download", board.media_download)
    app.router.add_get("/terminal", board.terminal)
    runner = web.AppRunner(app, access_log=None)
    await runner.setup()
    site = web.TCPSite(runner, "127.0.0.1", 0)
    await site.start()
    port = site._server.sockets[0].getsockname()[1]
    report("listening", port=port)
    loop = asyncio.get_running_loop()
    reader = asyncio.StreamReader()
    await loop.connect_read_pipe(lambda: asyncio.StreamReaderProtocol(reader), sys.stdin)
    while await reader.readline():
        pass
    await runner.cleanup()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--login", default="normal", choices=["normal", "endless", "huge"])
    parser.add_argument("--media-entries", type=int, default=10)
    parser.add_argument("--download-bytes", type=int, default=1024)
    parser.add_argument("--download-rate", type=int, default=0)
    parser.add_argument("--rate", type=int, default=128 * 1024 * 1024)
    parser.add_argument("--terminal", default="normal", choices=["normal", "flood", "huge"])
    parser.add_argument("--huge-bytes", type=int, default=64 * 1024 * 1024)
    parser.add_argument("--flood-bytes", type=int, default=128 * 1024 * 1024)
    asyncio.run(serve(parser.parse_args()))


if __name__ == "__main__":
    main()
