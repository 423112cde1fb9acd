#!/usr/bin/python3
"""The real program, driven from outside as a user and a screen reader would: click two keys,
read the displays through the accessibility tree, then File > Exit.

    play_and_exit.py SOLVARIO [SCREENSHOT]
"""
import os
import subprocess
import sys
import time

import pyatspi

KEYS = 88
WHITE_KEYS = 52
failures = []
passes = []


def check(what, actual, expected):
    if actual == expected:
        print(f"PASS: {what}")
        passes.append(what)
    else:
        print(f"FAIL: {what}: got {actual!r}, expected {expected!r}")
        failures.append(what)


def wait_for(what, probe, timeout=10.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = probe()
        if value:
            return value
        time.sleep(0.05)
    raise SystemExit(f"FAIL: timed out waiting for {what}")


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Solvario":
            return app
    return None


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


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def shown(node):
    return node if node is not None and extents(node)[2] > 0 else None


def centre(node):
    x, y, w, h = extents(node)
    return x + w // 2, y + h // 2


def click(x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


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


def displays(app):
    texts = {}
    for description in ("Note name", "Octave", "Note and octave", "MIDI note number"):
        node = by(app, description=description)
        texts[description] = node.name if node is not None else None
    return texts


def main(program, screenshot=None):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    solvario = subprocess.Popen([program], env=env)
    try:
        app = wait_for("the program on the accessibility bus", find_app)
        keyboard = wait_for("the piano keyboard", lambda: by(app, name="Piano keyboard"))
        wait_for("the window on screen", lambda: extents(keyboard)[2] > 0)
        time.sleep(0.3)

        for note, name, octave in ((60, "C", 4), (78, "F#/Gb", 5)):
            click(*key_point(keyboard, note))
            expected = {
                "Note name": name,
                "Octave": f"(Octave {octave})",
                "Note and octave": f"Note: {name} (Octave {octave})",
                "MIDI note number": f"Midi Note: {note}",
            }
            try:
                wait_for(f"the displays to show {note}", lambda: displays(app) == expected, 3.0)
            except SystemExit:
                pass
            for what, text in displays(app).items():
                check(f"{what} after clicking {note}", text, expected[what])
            check(f"keyboard description after clicking {note}",
                  keyboard.description.endswith(f"MIDI {note}"), True)

        if screenshot:
            subprocess.run(["import", "-window", "root", screenshot], check=False)

        click(*centre(by(app, name="File")))
        exit_item = wait_for("the Exit item on screen", lambda: shown(by(app, name="Exit")))
        click(*centre(exit_item))
        try:
            solvario.wait(timeout=5)
            check("the process ends after File > Exit", solvario.returncode, 0)
        except subprocess.TimeoutExpired:
            check("the process ends after File > Exit", "still running", "ended")
    finally:
        if solvario.poll() is None:
            solvario.kill()
            solvario.wait()

    print(f"{len(passes)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
