#!/usr/bin/python3
"""Stands in for the ffmpeg program: whatever its arguments, it prints a
fixed conversation in pieces, as ffmpeg does (a line cut in two, CR LF, a
progress line ended by a carriage return alone, a CR LF split between two
writes), then waits for its standard input to close and exits 0.
"""
import sys
import time

err = sys.stderr
out = sys.stdout


def write(stream, text):
    stream.write(text)
    stream.flush()
    time.sleep(0.15)


write(err, "Input #0, lavfi")
write(err, ", from 'x':\r\n")
write(err, "frame=    1 fps=0.0 time=00:00:01.50 bitrate=N/A\r")
write(err, "\nframe=    2 fps=0.0 time=00:00:02.25 bitrate=N/A\r")
write(err, "Connection refused\n")
write(out, "progress=continue\nout_time=00:00:03.000000\n")
write(err, "Warning: trailing text without end of line")
sys.stdin.read()
