#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The settings a user keeps, checked from outside over four runs of the real program under a
window manager: where the window opens, what File > Exit stores, that closing while
minimized stores nothing, and the middle-C option set in the Settings dialog.

    settings_session.py SOLVARIO [SCREENSHOT_DIR]
"""
import configparser
import ctypes
import os
import re
import subprocess
import sys
import time

import pyatspi

import e2e_support as e2e
from desktop import by, centre, click, shown, wait_for

CHECKS = e2e.checks
check = CHECKS.check

TWIPS = 15
CHECKBOX = 'Show "Middle C" on the piano keyboard.'
SETTINGS = os.path.join(os.environ["XDG_CONFIG_HOME"], "Solvario", "Solvario.ini")


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def window_id(title):
    try:
        ids = run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$").split()
    except subprocess.CalledProcessError:
        return None
    return ids[0] if ids else None


def outer(wid):
    """The outer frame (x, y, width, height) in pixels, frame and title bar included."""
    info = run("xwininfo", "-id", wid)
    field = lambda name: int(re.search(rf"{name}:\s+(-?\d+)", info).group(1))
    extents = run("xprop", "-id", wid, "_NET_FRAME_EXTENTS")
    found = re.search(r"=\s*(\d+), (\d+), (\d+), (\d+)", extents)
    if not found:
        return None
    left, right, top, bottom = map(int, found.groups())
    return (field("Absolute upper-left X") - left, field("Absolute upper-left Y") - top,
            field("Width") + left + right, field("Height") + top + bottom)


def settled(wid):
    """The outer frame once the window manager and the program have stopped changing it."""
    def steady():
        first = outer(wid)
        time.sleep(0.3)
        return first if first is not None and first == outer(wid) else None
    return wait_for("the window to settle", steady)


def close_from_taskbar(wid):
    """Asks the window manager to close the window, as a taskbar button's Close does."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                    ("pad", ctypes.c_long * 12)]

    display = x11.XOpenDisplay(None)
    root = x11.XDefaultRootWindow(display)
    event = ClientMessage(type=33, send_event=1, display=display, window=int(wid),
                          message_type=x11.XInternAtom(display, b"_NET_CLOSE_WINDOW", 0),
                          format=32)
    event.data[0], event.data[1] = 0, 2  # no timestamp; from a pager or taskbar
    mask = (1 << 19) | (1 << 20)  # SubstructureNotify | SubstructureRedirect
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XSendEvent(display, root, 0, mask, ctypes.byref(event))
    x11.XFlush(ctypes.c_void_p(display))
    x11.XCloseDisplay(ctypes.c_void_p(display))


def stored():
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(SETTINGS)
    return {f"{section}/{key}": value
            for section in parser.sections() for key, value in parser[section].items()}


class Session:
    """One run of the program, its main window's outer frame once it has settled."""

    def __init__(self, e2e_run, program):
        self.program = e2e_run.program(program)
        self.process, self.app, self.keyboard = (self.program.process, self.program.app,
                                                 self.program.keyboard)
        self.wid = self.program.window()
        self.frame = settled(self.wid)

    def __enter__(self):
        return self

    def __exit__(self, kind, value, trace):
        self.program.stop(failed=kind is not None)

    def marked(self):
        return self.keyboard.description.startswith("Middle C marked")

    def open_settings(self):
        run("xdotool", "windowactivate", "--sync", self.wid)
        run("xdotool", "key", "alt+s")
        box = wait_for("the settings dialog", lambda: shown(by(self.app, name=CHECKBOX)))
        time.sleep(0.3)
        return box

    def press_ok(self):
        click(*centre(by(self.app, name="OK")))
        wait_for("the dialog to close", lambda: window_id("Settings") is None)

    def exit(self):
        run("xdotool", "windowactivate", "--sync", self.wid)
        self.program.exit()

    def ended(self, how):
        self.program.ended(f"the process ends after {how}")


def checked(box):
    return box.getState().contains(pyatspi.STATE_CHECKED)


def main(program, screenshots=None):
    with e2e.Run() as e2e_run:
        return sessions(e2e_run, program, screenshots)


def sessions(e2e_run, program, screenshots):
    twips = lambda frame: {f"Settings/Main{edge}": str(value * TWIPS) for edge, value in
                           zip(("Left", "Top", "Width", "Height"), frame)}

    # First run: the defaults, then the dialog's OK as it opens, then a move and a resize.
    with Session(e2e_run, program) as first:
        check("first run opens at the top-left, 878 x 465 outside", first.frame, (0, 0, 878, 465))
        check("first run: no middle-C mark", first.marked(), False)
        box = first.open_settings()
        check("the dialog opens checked when nothing is stored", checked(box), True)
        if screenshots:
            subprocess.run(["import", "-window", "root", f"{screenshots}/settings.png"])
        first.press_ok()
        check("OK marks middle C at once", wait_for("the mark", first.marked, 3), True)
        check("OK stores 1", stored().get("Startup/middle_c"), "1")
        run("xdotool", "windowsize", first.wid, "700", "400")
        run("xdotool", "windowmove", first.wid, "120", "90")
        moved = wait_for("the move", lambda: (lambda f: f if f[:2] != (0, 0) else None)(
            settled(first.wid)))
        first.exit()
    check("the window was moved and resized", moved[2:] != (878, 465), True)
    check("File > Exit stores the outer frame in twips",
          {k: v for k, v in stored().items() if k.startswith("Settings/")}, twips(moved))

    # Second run: where it was left; then closed while minimized, which stores nothing.
    before = open(SETTINGS, "rb").read(), os.stat(SETTINGS).st_ino, os.stat(SETTINGS).st_mtime_ns
    with Session(e2e_run, program) as second:
        check("the next run opens where the last one closed", second.frame, moved)
        check("the next run shows the mark", second.marked(), True)
        # Moved again first, so that a save would show in the file.
        run("xdotool", "windowmove", second.wid, "300", "200")
        wait_for("the second move", lambda: settled(second.wid) != moved)
        run("xdotool", "windowminimize", "--sync", second.wid)
        close_from_taskbar(second.wid)
        second.ended("closing while minimized")
    after = open(SETTINGS, "rb").read(), os.stat(SETTINGS).st_ino, os.stat(SETTINGS).st_mtime_ns
    check("closing while minimized leaves the file as it was", after, before)

    # Third run: unchecked in the dialog, OK.
    with Session(e2e_run, program) as third:
        check("minimized close changed nothing", third.frame, moved)
        box = third.open_settings()
        check("the dialog opens checked as stored", checked(box), True)
        run("xdotool", "key", "space")  # the box has the focus
        wait_for("the box to clear", lambda: not checked(box), 3)
        third.press_ok()
        check("OK without the box removes the mark at once",
              wait_for("no mark", lambda: not third.marked(), 3), True)
        third.exit()
    check("OK without the box stores 0", stored().get("Startup/middle_c"), "0")

    with Session(e2e_run, program) as fourth:
        check("a restart has no mark", fourth.marked(), False)
        fourth.exit()
    # OK stores the naming of notes too, as the dialog showed it: automatic, octaves as taught;
    # and the key names and the soundfont: only the C keys named, the standard soundfont.
    check("the settings file after the session",
          stored(), {**twips(moved), "Startup/middle_c": "0", "Notes/names": "automatic",
                     "Notes/octaves": "taught", "Keyboard/key_names": "0",
                     "Sound/soundfont": ""})
    print(open(SETTINGS).read())

    return CHECKS.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
