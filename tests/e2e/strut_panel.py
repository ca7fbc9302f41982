#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

"""A bare desktop panel for the placement tests: a dock window along one edge of the screen that reserves a
strip through _NET_WM_STRUT and _NET_WM_STRUT_PARTIAL, as a panel does; the window manager takes the strip out
of the work area. It prints "ready" once the window is mapped and runs until it is terminated, which gives the
strip back.

usage: strut_panel.py top|bottom|left|right PIXELS"""

import ctypes
import signal
import sys
import time

EDGES = ("left", "right", "top", "bottom")


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in EDGES:
        sys.exit(__doc__)
    edge, size = sys.argv[1], int(sys.argv[2])

    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultScreen.argtypes = [ctypes.c_void_p]
    x.XRootWindow.restype = ctypes.c_ulong
    x.XRootWindow.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XCreateSimpleWindow.restype = ctypes.c_ulong
    x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                      ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                  ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    x.XStoreName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
    x.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]

    d = x.XOpenDisplay(None)
    if not d:
        sys.exit("strut_panel: cannot open the display")
    screen = x.XDefaultScreen(d)
    width, height = x.XDisplayWidth(d, screen), x.XDisplayHeight(d, screen)
    geometry = {
        "left": (0, 0, size, height),
        "right": (width - size, 0, size, height),
        "top": (0, 0, width, size),
        "bottom": (0, height - size, width, size),
    }[edge]
    window = x.XCreateSimpleWindow(d, x.XRootWindow(d, screen), *geometry, 0, 0, 0x808080)
    x.XStoreName(d, window, b"strut panel")

    def atom(name):
        return x.XInternAtom(d, name.encode(), 0)

    def put(name, type_name, values):
        # Format 32 properties are arrays of C longs on the client side.
        data = (ctypes.c_long * len(values))(*values)
        x.XChangeProperty(d, window, atom(name), atom(type_name), 32, 0, data, len(values))

    put("_NET_WM_WINDOW_TYPE", "ATOM", [atom("_NET_WM_WINDOW_TYPE_DOCK")])
    strut = [0] * 12  # left, right, top, bottom, then the start and end of each along its edge
    i = EDGES.index(edge)
    strut[i] = size
    strut[4 + 2 * i + 1] = (height if i < 2 else width) - 1
    put("_NET_WM_STRUT_PARTIAL", "CARDINAL", strut)
    put("_NET_WM_STRUT", "CARDINAL", strut[:4])
    x.XMapWindow(d, window)
    x.XSync(d, 0)
    print("ready", flush=True)

    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        while True:
            time.sleep(3600)
    finally:
        x.XCloseDisplay(d)


if __name__ == "__main__":
    main()
