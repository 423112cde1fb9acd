#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The computer keyboard plays by the place of its keys: the same two rows play the same notes
on a US, a German and a French layout. Each layout's own letter is typed, as its user would.

    play_by_place.py SOLVARIO
"""
import subprocess
import sys
import time

import e2e_support as e2e
from desktop import displays, key, wait_for

# layout -> (letter typed, what the panel then reads); None: the key plays nothing.
LAYOUTS = {
    "us": [("z", 48), ("q", 60), ("y", 69)],
    "de": [("y", 48), ("q", 60), ("z", 69)],
    "fr": [("w", 48), ("a", 60), ("y", 69), ("q", None)],
}


def midi_panel(app):
    return displays(app)["MIDI note number"]


def main(program):
    checks = e2e.checks
    with e2e.Run() as run:
        run.at_end(subprocess.run, ["setxkbmap", "-layout", "us"], check=False)
        app = run.program(program).app
        wait_for("the first readout", lambda: midi_panel(app) == "Midi Note: 60")

        for layout, presses in LAYOUTS.items():
            subprocess.run(["setxkbmap", "-layout", layout], check=True)
            time.sleep(0.3)  # the program takes the new keymap from the X server
            for letter, note in presses:
                before = midi_panel(app)
                key(letter)
                if note is None:
                    time.sleep(0.4)
                    checks.check(f"{layout}: '{letter}' plays nothing", midi_panel(app), before)
                else:
                    wanted = f"Midi Note: {note}"
                    try:
                        wait_for(wanted, lambda: midi_panel(app) == wanted, 3.0)
                    except SystemExit:
                        pass
                    checks.check(f"{layout}: '{letter}' plays {note}", midi_panel(app), wanted)

        # Page Up moves both rows an octave up, on any layout.
        key("Prior", "a")
        wanted = "Midi Note: 72"
        try:
            wait_for(wanted, lambda: midi_panel(app) == wanted, 3.0)
        except SystemExit:
            pass
        checks.check("fr: Page Up, then 'a' plays 72", midi_panel(app), wanted)
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
