#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program, driven from outside as a user and a screen reader would: find its window,
click two keys, read the displays through the accessibility tree, then File > Exit.

    play_and_exit.py SOLVARIO [SCREENSHOT]
"""
import subprocess
import sys

import pyatspi

import e2e_support as e2e
from desktop import click, expected_displays, key_point, wait_displays

check = e2e.check


def main(program, screenshot=None):
    with e2e.Run() as run:
        solvario = run.program(program)
        app, keyboard = solvario.app, solvario.keyboard
        frames = [node for node in app if node is not None]
        check("the main window is a frame named Solvario",
              [(node.getRole(), node.name) for node in frames],
              [(pyatspi.ROLE_FRAME, "Solvario")])

        # Middle C is the note before any key is played, so the first key is another one.
        for note, name, octave in ((64, "E", 4), (78, "F#/Gb", 5)):
            click(*key_point(keyboard, note))
            expected = expected_displays(note, name, octave)
            for what, text in wait_displays(app, expected).items():
                check(f"{what} after clicking {note}", text, expected[what])
            check(f"keyboard description after clicking {note}",
                  keyboard.description.endswith(f"MIDI {note}"), True)

        if screenshot:
            subprocess.run(["import", "-window", "root", screenshot], check=False)
        solvario.exit()
    return e2e.checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
