#!/usr/bin/python3
"""RTSP server on 127.0.0.1 for the video tests (GStreamer's RTSP server).

    rtspserver.py [--address ADDRESS] [--port PORT] [--mount PATH] [TSFILE]

Serves rtsp://127.0.0.1:PORT/live, a live H.264 test pattern (320x240, 25
frames per second), and, when TSFILE is given, rtsp://127.0.0.1:PORT/ts (or
PATH), that MPEG-TS file sent as RTP MP2T in real time (its KLV stream
included). The port is chosen by the system unless given, and printed on the
first line of standard output once the server listens. A payload's stream is
served from the payload's network namespace with --address 0.0.0.0. Runs until
killed.
"""
import argparse
import sys

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstRtspServer", "1.0")
from gi.repository import GLib, Gst, GstRtspServer  # noqa: E402


def factory(launch):
    f = GstRtspServer.RTSPMediaFactory()
    f.set_launch(launch)
    f.set_shared(True)
    return f


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--address", default="127.0.0.1")
    parser.add_argument("--port", default="0")
    parser.add_argument("--mount", default="/ts")
    parser.add_argument("tsfile", nargs="?")
    args = parser.parse_args()
    Gst.init(None)
    server = GstRtspServer.RTSPServer()
    server.set_address(args.address)
    server.set_service(args.port)
    mounts = server.get_mount_points()
    mounts.add_factory("/live", factory(
        "( videotestsrc is-live=true pattern=ball ! video/x-raw,width=320,height=240,framerate=25/1 "
        "! x264enc tune=zerolatency key-int-max=25 speed-preset=ultrafast ! rtph264pay name=pay0 pt=96 config-interval=1 )"))
    if args.tsfile:
        mounts.add_factory(args.mount, factory(
            "( filesrc location=\"%s\" ! tsparse set-timestamps=true ! rtpmp2tpay name=pay0 pt=33 )" % args.tsfile))
    if server.attach(None) == 0:
        sys.exit("rtspserver: cannot listen")
    print(server.get_bound_port(), flush=True)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
