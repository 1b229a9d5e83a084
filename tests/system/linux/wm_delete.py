#!/usr/bin/env python3
"""Sends one WM_DELETE_WINDOW to the game's window, as a window manager's close button does,
and prints the time it was sent (microseconds since the epoch, as bash's EPOCHREALTIME).

Usage: wm_delete.py <window> [<key>]

With a key, the message comes while the game waits for the X server: the server is grabbed,
the key typed (press and release), and the message sent while the game, which answers the key
by drawing, is held in its wait for the server's reply; then the server is let go. The game's
reply then arrives behind the message, which its display library reads in on the way, so the
message is already taken off the connection when the game next sleeps."""
import ctypes
import ctypes.util
import sys
import time

CLIENT_MESSAGE = 33
NO_EVENT_MASK = 0
CURRENT_TIME = 0
HELD_S = 0.3  # time for the game to take the key and ask the server something


class ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class Event(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


def library(name):
    return ctypes.CDLL(ctypes.util.find_library(name) or f"lib{name}.so.6")


def main(window, key):
    x = library("X11")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XStringToKeysym.restype = ctypes.c_ulong
    x.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x.XKeysymToKeycode.restype = ctypes.c_ubyte
    x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                             ctypes.POINTER(Event)]
    for name in ("XGrabServer", "XUngrabServer", "XCloseDisplay"):
        getattr(x, name).argtypes = [ctypes.c_void_p]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")

    e = Event()
    e.client.type = CLIENT_MESSAGE
    e.client.window = window
    e.client.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    e.client.format = 32
    e.client.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    e.client.data[1] = CURRENT_TIME

    if key:
        xtest = library("Xtst")
        xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                            ctypes.c_ulong]
        code = x.XKeysymToKeycode(display, x.XStringToKeysym(key.encode()))
        if not code:
            sys.exit(f"no key {key}")
        x.XGrabServer(display)
        for down in (1, 0):
            xtest.XTestFakeKeyEvent(display, code, down, CURRENT_TIME)
        x.XSync(display, 0)
        time.sleep(HELD_S)
    x.XSendEvent(display, window, 0, NO_EVENT_MASK, ctypes.byref(e))
    x.XSync(display, 0)
    sent = int(time.time() * 1e6)
    if key:
        x.XUngrabServer(display)
        x.XSync(display, 0)
    x.XCloseDisplay(display)
    print(sent)


if __name__ == "__main__":
    main(int(sys.argv[1], 0), sys.argv[2] if len(sys.argv) > 2 else None)
