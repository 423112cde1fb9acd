#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program, driven from outside as a user and a screen reader would: find its window,
click two keys, read the displays through the accessibility tree, then File > Exit.

    play_and_exit.py SOLVARIO [SCREENSHOT]
"""
import os
import subprocess
import sys

import pyatspi

from desktop import (Checks, by, centre, click, expected_displays, find_app, key_point, settled,
                     shown, wait_displays, wait_for)


def main(program, screenshot=None):
    checks = Checks()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    solvario = subprocess.Popen([program], env=env)
    try:
        app = wait_for("the program on the accessibility bus", find_app)
        frames = [node for node in app if node is not None]
        checks.check("the main window is a frame named Solvario",
                     [(node.getRole(), node.name) for node in frames],
                     [(pyatspi.ROLE_FRAME, "Solvario")])
        keyboard = wait_for("the piano keyboard", lambda: by(app, name="Piano keyboard"))
        settled(keyboard)

        # Middle C is the note before any key is played, so the first key is another one.
        for note, name, octave in ((64, "E", 4), (78, "F#/Gb", 5)):
            click(*key_point(keyboard, note))
            expected = expected_displays(note, name, octave)
            for what, text in wait_displays(app, expected).items():
                checks.check(f"{what} after clicking {note}", text, expected[what])
            checks.check(f"keyboard description after clicking {note}",
                         keyboard.description.endswith(f"MIDI {note}"), True)

        if screenshot:
            subprocess.run(["import", "-window", "root", screenshot], check=False)

        click(*centre(by(app, name="File")))
        exit_item = wait_for("the Exit item on screen", lambda: shown(by(app, name="Exit")))
        click(*centre(exit_item))
        try:
            solvario.wait(timeout=5)
            checks.check("the process ends after File > Exit", solvario.returncode, 0)
        except subprocess.TimeoutExpired:
            checks.check("the process ends after File > Exit", "still running", "ended")
    finally:
        if solvario.poll() is None:
            solvario.kill()
            solvario.wait()
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
