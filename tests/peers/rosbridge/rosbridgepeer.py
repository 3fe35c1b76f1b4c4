#!/usr/bin/python3
"""A stand-in for the onboard computer's rosbridge server (protocol v2, call_service only).

It serves ws://HOST:5010 on a free loopback address (or on --host), answers rosapi
(nodes, services and their introspection), the ROS 2 parameter services of the
nodes of a table and the algorithm managers of a services file (rosapiservices.py),
resolves relative service names as a server in the root namespace does, and obeys commands read as JSON
lines on its standard input, so a test can make it answer late, out of order, with
errors or with garbage, drop its clients or stop listening. It reports what it does
as JSON lines on its standard output and ends when its standard input closes.

Commands ({"cmd": NAME, ...}), each answered by {"event": "command", "cmd", "ok"}:
  hold {service}        keep the responses to SERVICE until released
  release {reverse}     send the kept responses, last first when reverse is true
  send {text, repeat}   send TEXT repeated REPEAT times as one frame to every client
  drop                  close every client connection
  stop / start          stop listening (and drop every client) / listen again
  refuse / accept {service}  answer SERVICE with a failure / as usual again
"""

import argparse
import asyncio
import json
import random
import sys

import websockets

from rosapiservices import RosApi

PORT = 5010


def report(event, **fields):
    fields["event"] = event
    sys.stdout.write(json.dumps(fields) + "\n")
    sys.stdout.flush()


class Graph:
    """The nodes and their parameters, as ROS 2 parameter messages.

    A parameter of the table is its ROS 2 parameter value, whose descriptor then
    has the value's type, or {"value": VALUE, "descriptor": {"type": CODE, ...}}
    for a parameter declared with a type of its own: a client can then be seen
    to follow one or the other."""

    def __init__(self, table):
        self.nodes = {}
        self.descriptors = {}
        for node, params in table.items():
            self.nodes[node] = {}
            self.descriptors[node] = {}
            for name, entry in params.items():
                if "value" in entry and isinstance(entry["value"], dict):
                    self.nodes[node][name] = entry["value"]
                    self.descriptors[node][name] = entry.get("descriptor", {})
                else:
                    self.nodes[node][name] = entry
                    self.descriptors[node][name] = {}

    def descriptor(self, node, name):
        params = self.nodes[node]
        described = {"name": name, "type": params.get(name, {"type": 0})["type"], "description": "",
                     "additional_constraints": "", "read_only": False, "dynamic_typing": False}
        described.update(self.descriptors[node].get(name, {}))
        return described

    def answer(self, service, args):
        """(result, values) for SERVICE, values being a string on failure as rosbridge sends it."""
        if service == "/rosapi/nodes":
            return True, {"nodes": list(self.nodes)}
        node, _, operation = service.rpartition("/")
        params = self.nodes.get(node)
        if params is None:
            return False, "Service %s does not exist" % service
        if operation == "list_parameters":
            return True, {"result": {"names": list(params), "prefixes": []}}
        if operation == "get_parameters":
            return True, {"values": [params.get(name, {"type": 0}) for name in args.get("names", [])]}
        if operation == "describe_parameters":
            return True, {"descriptors": [self.descriptor(node, name) for name in args.get("names", [])]}
        if operation == "set_parameters":
            results = []
            for parameter in args.get("parameters", []):
                params[parameter["name"]] = parameter["value"]
                results.append({"successful": True, "reason": ""})
            return True, {"results": results}
        return False, "Service %s does not exist" % service


def resolved(service):
    """SERVICE as a server in the root namespace resolves it: "rosapi/nodes" is "/rosapi/nodes"."""
    return service if service.startswith("/") else "/" + service


class Server:
    def __init__(self, host, graph, rosapi):
        self.host = host
        self.graph = graph
        self.rosapi = rosapi
        self.server = None
        self.clients = set()
        self.held_services = set()
        self.held = []

    async def listen(self):
        self.server = await websockets.serve(self.handle, self.host, PORT, max_size=None, compression=None)

    async def stop(self):
        self.server.close()
        await self.server.wait_closed()
        self.server = None

    async def handle(self, ws, path=None):
        self.clients.add(ws)
        report("connection", count=len(self.clients))
        try:
            async for text in ws:
                await self.request(ws, text)
        except websockets.ConnectionClosed:
            pass
        finally:
            self.clients.discard(ws)
            report("disconnection", count=len(self.clients))

    async def request(self, ws, text):
        message = json.loads(text)
        report("request", raw=text, id=message.get("id"), service=message.get("service"),
               args=message.get("args"), op=message.get("op"))
        if message.get("op") != "call_service":
            return
        service = message.get("service", "")
        name = resolved(service)
        args = message.get("args") or {}
        answer = self.rosapi.answer(name, args)
        result, values = answer if answer is not None else self.graph.answer(name, args)
        response = json.dumps({"op": "service_response", "id": message.get("id"), "service": service,
                               "values": values, "result": result})
        if service in self.held_services or name in self.held_services:
            self.held.append((ws, response))
            report("held", id=message.get("id"), service=service)
            return
        await ws.send(response)

    async def command(self, command):
        name = command.get("cmd")
        if self.rosapi.command(command):
            pass
        elif name == "hold":
            self.held_services.add(command["service"])
        elif name == "release":
            held, self.held, self.held_services = self.held, [], set()
            for ws, response in (reversed(held) if command.get("reverse") else held):
                try:
                    await ws.send(response)
                except websockets.ConnectionClosed:
                    report("lost", response=response)
        elif name == "send":
            frame = command["text"] * int(command.get("repeat", 1))
            for ws in list(self.clients):
                try:
                    await ws.send(frame)
                except websockets.ConnectionClosed:
                    report("lost", size=len(frame))
        elif name == "drop":
            for ws in list(self.clients):
                await ws.close(1001)
        elif name == "stop":
            await self.stop()
        elif name == "start":
            await self.listen()
        else:
            return False
        return True


def load_managers(path):
    if not path:
        return {}
    with open(path) as file:
        return json.load(file)


async def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--services", help="JSON file: {\"/NODE/MANAGER\": {CLASS: {\"schema\", \"config\"}}}")
    parser.add_argument("--host", help="listen on this address rather than on a free loopback one")
    parser.add_argument("--table", required=True,
                        help="JSON file: {node: {parameter: ROS 2 parameter value, or {value, descriptor}}}")
    args = parser.parse_args()
    with open(args.table) as file:
        graph = Graph(json.load(file))
    rosapi = RosApi(graph, load_managers(args.services), report)

    server = None
    for _ in range(1 if args.host else 64):
        host = args.host or "127.%d.%d.%d" % (random.randint(1, 254), random.randint(0, 255), random.randint(1, 254))
        candidate = Server(host, graph, rosapi)
        try:
            await candidate.listen()
            server = candidate
            break
        except OSError:
            continue
    if server is None:
        report("error", message="no free loopback address for port %d" % PORT)
        return 1
    report("listening", host=server.host, port=PORT)

    loop = asyncio.get_running_loop()
    reader = asyncio.StreamReader(limit=1 << 26)
    await loop.connect_read_pipe(lambda: asyncio.StreamReaderProtocol(reader), sys.stdin)
    while True:
        line = await reader.readline()
        if not line:
            break
        try:
            command = json.loads(line)
            ok = await server.command(command)
        except (ValueError, KeyError, OSError, websockets.ConnectionClosed) as error:
            report("command", cmd=None, ok=False, error=str(error))
            continue
        report("command", cmd=command.get("cmd"), ok=ok)
    if server.server is not None:
        await server.stop()
    return 0


if __name__ == "__main__":
    sys.exit(asyncio.run(main()))
