#!/usr/bin/python3
"""RTSP server on 127.0.0.1 for the video tests (GStreamer's RTSP server).

    rtspserver.py [TSFILE]

Serves rtsp://127.0.0.1:PORT/live, a live H.264 test pattern (320x240, 25
frames per second), and, when TSFILE is given, rtsp://127.0.0.1:PORT/ts,
that MPEG-TS file sent as RTP MP2T in real time (its KLV stream included).
The port is chosen by the system and printed on the first line of standard
output once the server listens. Runs until killed.
"""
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
    Gst.init(None)
    server = GstRtspServer.RTSPServer()
    server.set_address("127.0.0.1")
    server.set_service("0")
    mounts = server.get_mount_points()
    mounts.add_factory("/live", factory(
        "( videotestsrc is-live=true pattern=ball ! video/x-raw,width=320,height=240,framerate=25/1 "
        "! x264enc tune=zerolatency key-int-max=25 speed-preset=ultrafast ! rtph264pay name=pay0 pt=96 config-interval=1 )"))
    if len(sys.argv) > 1:
        mounts.add_factory("/ts", factory(
            "( filesrc location=\"%s\" ! tsparse set-timestamps=true ! rtpmp2tpay name=pay0 pt=33 )" % sys.argv[1]))
    if server.attach(None) == 0:
        sys.exit("rtspserver: cannot listen")
    print(server.get_bound_port(), flush=True)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
