# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end tests share: the program on the accessibility bus, its nodes, and a
mouse and keyboard driven through xdotool."""
import faulthandler
import os
import subprocess
import time

import pyatspi
from gi.repository import GLib

WHITE_KEYS = 52

# ctest ends a test that outlives its time without a word; shortly before, the test prints
# where each of its threads is.
if "SOLVARIO_E2E_STACKS_AFTER" in os.environ:
    faulthandler.dump_traceback_later(float(os.environ["SOLVARIO_E2E_STACKS_AFTER"]))


class Checks:
    """PASS/FAIL lines, and the closing count."""

    def __init__(self):
        self.passes, self.failures = [], []

    def check(self, what, actual, expected):
        if actual == expected:
            print(f"PASS: {what}")
            self.passes.append(what)
        else:
            print(f"FAIL: {what}: got {actual!r}, expected {expected!r}")
            self.failures.append(what)

    def ok(self, what, ok, detail=""):
        """A check that holds or not, with a note of what was seen when it does not."""
        if ok:
            print(f"PASS: {what}")
            self.passes.append(what)
        else:
            print(f"FAIL: {what} {detail}")
            self.failures.append(what)

    def summary(self):
        print(f"{len(self.passes)} passed, {len(self.failures)} failed")
        return 1 if self.failures else 0


def poll(probe, timeout=10.0):
    """The probe's first true value within the timeout, or None. A probe that reads the
    accessibility tree while the window changes may ask an object that has just gone; it is
    then asked again."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            value = probe()
        except GLib.GError:
            value = None
        if value:
            return value
        time.sleep(0.05)
    return None


def wait_for(what, probe, timeout=10.0):
    value = poll(probe, timeout)
    if not value:
        raise SystemExit(f"FAIL: timed out waiting for {what}")
    return value


def find_app(name="Solvario", pid=None):
    """The application of that name on the accessibility bus; given a process id, that
    process's, where several run."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name and (pid is None or app.get_process_id() == pid):
            return app
    return None


def start_accessible(program, env=None, keyboard_name="Piano keyboard", **popen):
    """Starts the program with its accessibility tree on the bus and waits until its piano
    keyboard (by its accessible name, in the program's language) is laid out; returns the
    process, its application node and the keyboard. A program that does not get that far is
    killed. An environment value of None takes the variable out."""
    full_env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    full_env.update(env or {})
    full_env = {name: value for name, value in full_env.items() if value is not None}
    process = subprocess.Popen([program], env=full_env, **popen)
    try:
        app = wait_for("the program on the accessibility bus",
                       lambda: find_app(pid=process.pid))
        keyboard = wait_for("the piano keyboard", lambda: by(app, name=keyboard_name))
        settled(keyboard)
    except BaseException:
        process.kill()
        process.wait()
        raise
    return process, app, keyboard


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def by(app, **wanted):
    for node in walk(app):
        if all(getattr(node, key) == value for key, value in wanted.items()):
            return node
    return None


def menu_item_shown(app, name):
    """The menu item of that name once its menu is open on screen, or None: keys typed before
    the menu shows go to the window instead."""
    for node in walk(app):
        if node.name == name and node.getRole() == pyatspi.ROLE_MENU_ITEM \
                and node.getState().contains(pyatspi.STATE_SHOWING):
            return node
    return None


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def settled(node, timeout=5.0):
    """Waits until the node is on screen and has stopped moving: the window manager places and
    frames a new window just after it maps."""
    end = time.monotonic() + timeout
    last = None
    while time.monotonic() < end:
        now = extents(node)
        if now[2] > 0 and now == last:
            return now
        last = now
        time.sleep(0.15)
    raise SystemExit("FAIL: timed out waiting for the window to settle")


def shown(node):
    return node if node is not None and extents(node)[2] > 0 else None


def centre(node):
    x, y, w, h = extents(node)
    return x + w // 2, y + h // 2


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def white_index(note):
    """How many white keys lie left of this note's white key (A0 is 0)."""
    whites = [n for n in range(21, 109) if n % 12 in (0, 2, 4, 5, 7, 9, 11)]
    return whites.index(note)


def key_point(keyboard, note):
    x, y, w, h = extents(keyboard)
    white = w / WHITE_KEYS
    if note % 12 in (1, 3, 6, 8, 10):  # a black key: centred over the gap to its right
        return int(x + white * (white_index(note - 1) + 1)), int(y + h * 0.3)
    return int(x + white * (white_index(note) + 0.5)), int(y + h * 0.85)


READOUTS = ("Note name", "Octave", "Note and octave", "MIDI note number")


def displays(app):
    texts = {}
    for description in READOUTS:
        node = by(app, description=description)
        texts[description] = node.name if node is not None else None
    return texts


def expected_displays(note, name, octave):
    return {
        "Note name": name,
        "Octave": f"(Octave {octave})",
        "Note and octave": f"Note: {name} (Octave {octave})",
        "MIDI note number": f"Midi Note: {note}",
    }


def wait_displays(app, expected, timeout=3.0):
    """The displays once they show what is expected, or as they are when the time is up."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        texts = displays(app)
        if texts == expected:
            return texts
        time.sleep(0.05)
    return displays(app)
