"""What the onboard computer's tool stand-ins share: the call log, their
state (a JSON file the simulator writes and the tests may change) and a lock
that keeps concurrent calls from mixing their writes."""

import contextlib
import fcntl
import json
import os
import sys

SIM_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STATE = os.path.join(SIM_DIR, "state.json")
CALLS = os.path.join(SIM_DIR, "calls.jsonl")


@contextlib.contextmanager
def locked():
    with open(os.path.join(SIM_DIR, "state.lock"), "a") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


def record():
    """Every call, with its arguments exactly as the tool received them."""
    entry = {"tool": os.path.basename(sys.argv[0]), "argv": sys.argv[1:], "uid": os.getuid()}
    with locked(), open(CALLS, "a") as f:
        f.write(json.dumps(entry) + "\n")


def load():
    with locked(), open(STATE) as f:
        return json.load(f)


def save(state):
    with locked():
        tmp = STATE + ".new"
        with open(tmp, "w") as f:
            json.dump(state, f, indent=2)
        os.chmod(tmp, 0o666)
        os.replace(tmp, STATE)


def fail(message, code):
    sys.stderr.write(message + "\n")
    sys.exit(code)


def real(tool):
    """Hands the call over to the machine's own tool."""
    path = "/usr/bin/" + tool
    os.execv(path, [path] + sys.argv[1:])
