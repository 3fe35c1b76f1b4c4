#!/usr/bin/python3
"""A stand-in for a payload's onboard computer, for tests and development.

Serves the HTTP API (login, session check, media store, temporary file store)
and the terminal WebSocket on one loopback address and port, and bridges each
terminal to a real bash under a pseudo-terminal, run as a test account with a
real sudo. The account, its password and its sudo rights exist only inside a
private mount namespace of this process; tools the onboard computer has and
this machine lacks are stubs first in the shell's PATH. See README.md.
"""

import argparse
import asyncio
import base64
import codecs
import ctypes
import fcntl
import io
import json
import os
import pty
import random
import secrets
import shutil
import signal
import struct
import sys
import tempfile
import termios
import warnings
import zipfile

from aiohttp import web

with warnings.catch_warnings():
    warnings.simplefilter("ignore", DeprecationWarning)
    import crypt

HERE = os.path.dirname(os.path.abspath(__file__))
ACCOUNT = "talvekuser"
HOME = "/home/" + ACCOUNT
SIM_DIR = "/home/.onboardsim"          # stubs, their state and their call log, as the shell sees them
WORK_FOLDER = HOME + "/Documents/WS_QRB/tmp"
HOSTNAME = "talvek-board"

CLONE_NEWNS = 0x00020000
MS_BIND = 4096
MS_REC = 16384
MS_PRIVATE = 1 << 18

KILL_AFTER_S = 0.05     # a shell still there this long after its hang-up is killed
REAP_POLL_S = 0.01      # how often an ending shell is looked for


def report(event, **fields):
    fields["event"] = event
    sys.stdout.write(json.dumps(fields) + "\n")
    sys.stdout.flush()


# ---------------------------------------------------------------- the account

class Account:
    """The test account inside a private mount namespace: copies of the
    account files with the account added are mounted over the real ones, and
    the state folder's home is mounted over /home, for this process and its
    children only."""

    def __init__(self, state_dir, sudo_password):
        self.state_dir = state_dir
        self.sudo_password = sudo_password
        self.uid = self._free_id("/etc/passwd")
        self.gid = self._free_id("/etc/group")

    @staticmethod
    def _libc_call(name, *args):
        libc = ctypes.CDLL(None, use_errno=True)
        if getattr(libc, name)(*args) != 0:
            err = ctypes.get_errno()
            raise OSError(err, "%s: %s" % (name, os.strerror(err)))

    @staticmethod
    def _free_id(path):
        used = set()
        with open(path) as f:
            for line in f:
                parts = line.split(":")
                if len(parts) > 2 and parts[2].isdigit():
                    used.add(int(parts[2]))
        candidate = 64100
        while candidate in used:
            candidate += 1
        return candidate

    def _bind(self, source, target):
        self._libc_call("mount", source.encode(), target.encode(), None, MS_BIND, None)

    def set_up(self):
        etc = os.path.join(self.state_dir, "etc")
        os.makedirs(os.path.join(etc, "sudoers.d"))

        def copy_with(name, line, mode):
            target = os.path.join(etc, name)
            with open("/etc/" + name) as f:
                text = f.read()
            with open(target, "w") as f:
                f.write(text if text.endswith("\n") or not text else text + "\n")
                f.write(line + "\n")
            os.chmod(target, mode)
            return target

        hashed = crypt.crypt(self.sudo_password, crypt.mksalt(crypt.METHOD_SHA512))
        passwd = copy_with("passwd", "%s:x:%d:%d:Talvek:%s:/bin/bash" % (ACCOUNT, self.uid, self.gid, HOME), 0o644)
        group = copy_with("group", "%s:x:%d:" % (ACCOUNT, self.gid), 0o644)
        shadow = copy_with("shadow", "%s:%s:19000:0:99999:7:::" % (ACCOUNT, hashed), 0o640)
        sudoers = os.path.join(etc, "sudoers.d", "onboardsim")
        with open(sudoers, "w") as f:
            # A password every time (no cached credentials), no lecture, and
            # the stubs first in the PATH that sudo gives.
            f.write('Defaults:%s timestamp_timeout=0, lecture=never, secure_path="%s/bin:'
                    '/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"\n' % (ACCOUNT, SIM_DIR))
            f.write("%s ALL=(ALL:ALL) ALL\n" % ACCOUNT)
        os.chmod(sudoers, 0o440)
        os.chmod(os.path.join(etc, "sudoers.d"), 0o750)
        # The account files of the namespace keep the real ones' ownership.
        for path in (passwd, group, shadow):
            st = os.stat("/etc/" + os.path.basename(path))
            os.chown(path, st.st_uid, st.st_gid)

        self._libc_call("unshare", CLONE_NEWNS)
        self._libc_call("mount", b"none", b"/", None, MS_REC | MS_PRIVATE, None)
        for path in (passwd, group, shadow):
            self._bind(path, "/etc/" + os.path.basename(path))
        self._bind(os.path.join(etc, "sudoers.d"), "/etc/sudoers.d")
        self._bind(os.path.join(self.state_dir, "home"), "/home")


def prepare_home(state_dir, account):
    """The account's home with its shell set-up and work folder, and the
    simulator's own folder with the stubs, their state and their call log."""
    home = os.path.join(state_dir, "home", ACCOUNT)
    sim = os.path.join(state_dir, "home", ".onboardsim")
    os.makedirs(os.path.join(home, "Documents", "WS_QRB", "tmp"))
    shutil.copytree(os.path.join(HERE, "stubs"), os.path.join(sim, "bin"))
    for name in os.listdir(os.path.join(sim, "bin")):
        os.chmod(os.path.join(sim, "bin", name), 0o755)
    with open(os.path.join(home, ".bashrc"), "w") as f:
        f.write('export PATH="%s/bin:$PATH"\n' % SIM_DIR)
        f.write("PS1='\\u@%s:\\w\\$ '\n" % HOSTNAME)
    with open(os.path.join(sim, "state.json"), "w") as f:
        json.dump(initial_stub_state(), f, indent=2)
    open(os.path.join(sim, "calls.jsonl"), "w").close()
    open(os.path.join(sim, "state.lock"), "w").close()
    os.chmod(os.path.join(state_dir, "home"), 0o755)
    # The stubs write their state and log both as the account and under sudo.
    os.chown(sim, account.uid, account.gid)
    for name in ("state.json", "calls.jsonl", "state.lock"):
        os.chmod(os.path.join(sim, name), 0o666)
    for root, dirs, files in os.walk(home):
        os.chown(root, account.uid, account.gid)
        for name in files:
            os.chown(os.path.join(root, name), account.uid, account.gid)
    return home, sim


def initial_stub_state():
    return {
        "hostname": HOSTNAME,
        "connections": [{
            "name": "Wired connection 1", "device": "eth0",
            "ipv4.method": "manual", "ipv4.addresses": "192.168.10.50/24",
            "ipv4.gateway": "192.168.10.1", "ipv4.dns": "192.168.10.1",
        }],
        "units": {"corvane-startup.service": "active", "ssh.service": "active"},
        "packages": {"corvane-project": {
            "Package": "corvane-project", "Version": "1.0.27-1", "Section": "misc",
            "Maintainer": "Talvek Onboard Team <onboard@talvek.invalid>",
            "Description": "Corvane onboard software\n Vision and control services of the payload.",
        }},
        "signature": {"result": "GOODSIG", "signer": "_gpgbuilder",
                      "fingerprint": "0123456789ABCDEF0123456789ABCDEF01234567"},
    }


# ---------------------------------------------------------------- the HTTP API

class Api:
    def __init__(self, args, state_dir, account):
        self.args = args
        self.state_dir = state_dir
        self.account = account
        self.media_root = os.path.join(state_dir, "media")
        self.work_folder = os.path.join(state_dir, "home", ACCOUNT, "Documents", "WS_QRB", "tmp")
        os.makedirs(self.media_root)
        self.tokens = set()
        self.shells = set()

    def user_record(self, token):
        return {"id": 1, "email": self.args.email, "name": "Talvek operator", "role": self.args.role,
                "token": token}

    def bearer(self, request):
        header = request.headers.get("Authorization", "")
        return header[len("Bearer "):] if header.startswith("Bearer ") else ""

    def authorised(self, request):
        return self.bearer(request) in self.tokens

    @web.middleware
    async def log_requests(self, request, handler):
        report("request", method=request.method, path=request.path, query=request.query_string,
               rawQuery=request.rel_url.raw_query_string,
               authorization=request.headers.get("Authorization", ""),
               contentType=request.headers.get("Content-Type", ""))
        if request.path not in ("/api/login",) and not self.authorised(request):
            return web.json_response({"error": "Unauthorized"}, status=401)
        return await handler(request)

    async def login(self, request):
        try:
            body = await request.json()
        except ValueError:
            return web.json_response({"error": "Bad request"}, status=400)
        if body.get("email") != self.args.email or body.get("password") != self.args.password:
            return web.json_response({"error": "Invalid credentials"}, status=401)
        token = secrets.token_hex(24)
        self.tokens.add(token)
        return web.json_response({"token": token, "user": self.user_record(token)})

    async def me(self, request):
        return web.json_response({"user": self.user_record(self.bearer(request))})

    # Media store: paths are relative to its root, never outside it.
    def media_path(self, relative):
        full = os.path.realpath(os.path.join(self.media_root, relative.lstrip("/")))
        root = os.path.realpath(self.media_root)
        if full != root and not full.startswith(root + os.sep):
            raise web.HTTPBadRequest(text="path outside the media store")
        return full

    async def media_list(self, request):
        folder = self.media_path(request.query.get("path", ""))
        if not os.path.isdir(folder):
            return web.json_response({"error": "Not found"}, status=404)
        entries = []
        for name in sorted(os.listdir(folder)):
            st = os.stat(os.path.join(folder, name))
            is_dir = os.path.isdir(os.path.join(folder, name))
            entries.append({"name": name, "type": "dir" if is_dir else "file",
                            "size": 0 if is_dir else st.st_size, "mtime": int(st.st_mtime), "thumbUrl": ""})
        return web.json_response(entries)

    async def media_download(self, request):
        paths = (await request.json()).get("paths", [])
        files = [self.media_path(p) for p in paths]
        if not files or not all(os.path.exists(f) for f in files):
            return web.json_response({"error": "Not found"}, status=404)
        if len(files) == 1 and os.path.isfile(files[0]):
            with open(files[0], "rb") as f:
                data = f.read()
            name = os.path.basename(files[0])
        else:
            buffer = io.BytesIO()
            with zipfile.ZipFile(buffer, "w") as archive:
                for f in files:
                    if os.path.isdir(f):
                        for root, _, names in os.walk(f):
                            for n in names:
                                full = os.path.join(root, n)
                                archive.write(full, os.path.relpath(full, os.path.dirname(f)))
                    else:
                        archive.write(f, os.path.basename(f))
            data = buffer.getvalue()
            name = "media.zip"
        return web.Response(body=data, content_type="application/octet-stream",
                            headers={"Content-Disposition": 'attachment; filename="%s"' % name})

    async def media_raw(self, request):
        path = self.media_path(request.query.get("file", ""))
        if not os.path.isfile(path):
            return web.json_response({"error": "Not found"}, status=404)
        return web.FileResponse(path)

    async def media_delete(self, request):
        path = self.media_path(request.query.get("file", ""))
        if path == os.path.realpath(self.media_root) or not os.path.exists(path):
            return web.json_response({"error": "Not found"}, status=404)
        if os.path.isdir(path):
            shutil.rmtree(path)
        else:
            os.remove(path)
        return web.json_response({"ok": True})

    async def media_rename(self, request):
        body = await request.json()
        old = self.media_path(body.get("old", ""))
        new_name = body.get("new", "")
        if not new_name or "/" in new_name or new_name in (".", ".."):
            return web.json_response({"error": "Bad name"}, status=400)
        if not os.path.exists(old) or old == os.path.realpath(self.media_root):
            return web.json_response({"error": "Not found"}, status=404)
        target = os.path.join(os.path.dirname(old), new_name)
        if os.path.exists(target):
            return web.json_response({"error": "Exists"}, status=409)
        os.rename(old, target)
        return web.json_response({"ok": True})

    async def media_upload(self, request):
        folder = self.media_path(request.query.get("path", ""))
        os.makedirs(folder, exist_ok=True)
        saved = []
        reader = await request.multipart()
        async for part in reader:
            if part.name != "file" or not part.filename:
                continue
            name = os.path.basename(part.filename)
            with open(os.path.join(folder, name), "wb") as f:
                while True:
                    chunk = await part.read_chunk()
                    if not chunk:
                        break
                    f.write(chunk)
            saved.append(name)
        return web.json_response({"ok": True, "saved": saved})

    async def tmp_save(self, request):
        try:
            body = json.loads(await request.read())
            path = body["path"]
            content = base64.b64decode(body.get("content", ""), validate=True)
        except (ValueError, KeyError, TypeError):
            return web.json_response({"error": "Bad request"}, status=400)
        # Kept at the work folder followed directly by "path".
        full = os.path.realpath(self.work_folder + "/" + path.lstrip("/"))
        if not full.startswith(os.path.realpath(self.work_folder) + os.sep):
            return web.json_response({"error": "path outside the work folder"}, status=400)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(content)
        for p in (os.path.dirname(full), full):
            os.chown(p, self.account.uid, self.account.gid)
        report("tmpSaved", path=WORK_FOLDER + "/" + path.lstrip("/"), size=len(content))
        return web.json_response({"ok": True, "path": WORK_FOLDER + "/" + path.lstrip("/")})

    # Terminal: one bash per socket, as the test account, in a pseudo-terminal.
    async def terminal(self, request):
        ws = web.WebSocketResponse(autoping=True)
        await ws.prepare(request)
        shell = Shell(self.account, ws)
        self.shells.add(shell)
        try:
            shell.start()
            async for message in ws:
                if message.type != web.WSMsgType.TEXT:
                    continue
                try:
                    frame = json.loads(message.data)
                except ValueError:
                    continue
                if isinstance(frame, dict) and frame.get("type") == "input":
                    shell.write(str(frame.get("data", "")))
        finally:
            shell.stop()
            self.shells.discard(shell)
            report("terminalClosed", open=len(self.shells))
        return ws

    async def stdin_commands(self):
        loop = asyncio.get_running_loop()
        reader = asyncio.StreamReader()
        await loop.connect_read_pipe(lambda: asyncio.StreamReaderProtocol(reader), sys.stdin)
        while True:
            line = await reader.readline()
            if not line:
                return
            try:
                command = json.loads(line)
            except ValueError:
                report("command", ok=False, error="not JSON")
                continue
            name = command.get("cmd")
            if name == "expireTokens":
                self.tokens.clear()
                report("command", cmd=name, ok=True)
            else:
                report("command", cmd=name, ok=False, error="unknown command")


class Shell:
    def __init__(self, account, ws):
        self.account = account
        self.ws = ws
        self.pid = None
        self.fd = None
        self.pending = b""
        self.decoder = codecs.getincrementaldecoder("utf-8")(errors="replace")
        self.reaping = False
        self.on_exit = None
        self.kill_at = None

    def start(self):
        pid, fd = pty.fork()
        if pid == 0:
            try:
                fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
                os.setgroups([])
                os.setgid(self.account.gid)
                os.setuid(self.account.uid)
                os.chdir(HOME)
                env = {"HOME": HOME, "USER": ACCOUNT, "LOGNAME": ACCOUNT, "SHELL": "/bin/bash",
                       "TERM": "xterm-256color", "LANG": "C.UTF-8",
                       "PATH": SIM_DIR + "/bin:/usr/local/bin:/usr/bin:/bin"}
                os.execve("/bin/bash", ["bash", "-i"], env)
            finally:
                os._exit(127)
        self.pid, self.fd = pid, fd
        # The server serves every socket on one loop: nothing on a terminal
        # may block it (a shell that reads no input fills the pty's buffer).
        os.set_blocking(fd, False)
        asyncio.get_running_loop().add_reader(fd, self.read)

    def send(self, frame):
        if not self.ws.closed:
            asyncio.ensure_future(self.ws.send_str(json.dumps(frame)))

    def read(self):
        try:
            data = os.read(self.fd, 65536)
        except BlockingIOError:
            return
        except OSError:
            data = b""
        if data:
            self.send({"type": "output", "data": self.decoder.decode(data)})
            return
        asyncio.get_running_loop().remove_reader(self.fd)
        self.reap(self.exited)

    def exited(self, status):
        self.send({"type": "exit", "code": os.waitstatus_to_exitcode(status)})
        asyncio.ensure_future(self.ws.close())

    def write(self, text):
        if self.fd is not None and self.pid is not None:
            self.pending += text.encode()
            self.flush()

    def flush(self):
        loop = asyncio.get_running_loop()
        try:
            while self.pending:
                self.pending = self.pending[os.write(self.fd, self.pending):]
        except BlockingIOError:
            pass
        except OSError:
            self.pending = b""
        if self.pending:
            loop.add_writer(self.fd, self.flush)
        else:
            loop.remove_writer(self.fd)

    def stop(self):
        loop = asyncio.get_running_loop()
        if self.fd is not None:
            loop.remove_reader(self.fd)
            loop.remove_writer(self.fd)
        if self.pid is not None:
            # A hang-up first, then a kill if it is still there a moment on.
            self.signal(signal.SIGHUP)
            self.kill_at = loop.time() + KILL_AFTER_S
            self.reap(None)
        if self.fd is not None:
            os.close(self.fd)
            self.fd = None

    def signal(self, number):
        # The shell's own process group exists only once the child has made
        # its session; on a busy machine a socket can open and close before
        # the child has run at all, so the child itself is signalled too.
        for send in (os.killpg, os.kill):
            try:
                send(self.pid, number)
            except ProcessLookupError:
                pass

    def reap(self, on_exit):
        """Collects the shell without waiting on the loop, which serves every
        other request meanwhile; ON_EXIT (when given) gets its status."""
        if on_exit is not None:
            self.on_exit = on_exit
        if not self.reaping:
            self.reaping = True
            self.poll_exit()

    def poll_exit(self):
        loop = asyncio.get_running_loop()
        reaped, status = os.waitpid(self.pid, os.WNOHANG)
        if reaped:
            self.pid = None
            if self.on_exit is not None:
                self.on_exit(status)
            return
        # Signalled only while not reaped: its process id cannot be reused yet.
        if self.kill_at is not None and loop.time() >= self.kill_at:
            self.signal(signal.SIGKILL)
        loop.call_later(REAP_POLL_S, self.poll_exit)


async def serve(args, api):
    app = web.Application(middlewares=[api.log_requests], client_max_size=1024 ** 3)
    app.router.add_post("/api/login", api.login)
    app.router.add_get("/api/me", api.me)
    app.router.add_get("/media/list", api.media_list)
    app.router.add_post("/media/download", api.media_download)
    app.router.add_get("/media/raw", api.media_raw)
    app.router.add_delete("/media/delete", api.media_delete)
    app.router.add_post("/media/rename", api.media_rename)
    app.router.add_post("/media/upload", api.media_upload)
    app.router.add_post("/api/codeproject/tmp/save", api.tmp_save)
    app.router.add_get("/terminal", api.terminal)
    runner = web.AppRunner(app, access_log=None)
    await runner.setup()

    host = None
    candidates = [args.host] if args.host != "auto" else [
        "127.%d.%d.%d" % (random.randint(1, 254), random.randint(0, 255), random.randint(1, 254)) for _ in range(64)]
    for candidate in candidates:
        site = web.TCPSite(runner, candidate, args.port, reuse_address=False)
        try:
            await site.start()
            host = candidate
            break
        except OSError:
            continue
    if host is None:
        report("error", message="no free address for port %d" % args.port)
        return 1
    report("listening", host=host, port=args.port, stateDir=api.state_dir,
           mediaRoot=api.media_root, workFolder=api.work_folder, remoteWorkFolder=WORK_FOLDER,
           simDir=os.path.join(api.state_dir, "home", ".onboardsim"), account=ACCOUNT)
    await api.stdin_commands()
    for shell in list(api.shells):
        shell.stop()
    await runner.cleanup()
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", default="auto", help="loopback address to serve on, or auto (a free 127.x.y.z)")
    parser.add_argument("--port", type=int, default=3000)
    parser.add_argument("--email", default="operator@talvek.invalid")
    parser.add_argument("--password", default="api-password")
    parser.add_argument("--role", default="admin")
    parser.add_argument("--sudo-password", default="sudo-password")
    args = parser.parse_args()

    if os.geteuid() != 0:
        report("error", message="onboardsim needs root: its shell runs as a test account inside a mount namespace")
        return 77
    state_dir = tempfile.mkdtemp(prefix="onboardsim.")
    os.chmod(state_dir, 0o755)
    try:
        account = Account(state_dir, args.sudo_password)
        prepare_home(state_dir, account)
        account.set_up()
        api = Api(args, state_dir, account)
        return asyncio.run(serve(args, api))
    finally:
        shutil.rmtree(state_dir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
