#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A chord asked in Practice, answered on a MIDI keyboard (a JACK sender): the learner chose
triads on C4, so the chord asked is one built up from middle C, read from the "Note to find"
description ("C major (C4, E4, G4)"). Its keys pressed together score it right; after the
program is killed the history holds it as a chord, with the keys played.

    practice_chord_e2e.py SOLVARIO
"""
import os
import re
import sqlite3
import sys
import time

import e2e_support as e2e
import desktop as ui
import midi_e2e
from practice_e2e import open_practice

check = e2e.check

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def key_of(name):
    """The MIDI key of a written note in English letters: "C#4" is 61, "Cb4" 59."""
    match = re.fullmatch(r"([A-G])([#b]?)(-?\d)", name)
    sign = {"#": 1, "b": -1, "": 0}[match.group(2)]
    return 12 * (int(match.group(3)) + 1) + LETTERS[match.group(1)] + sign


def chord_keys(description):
    match = re.fullmatch(r".+ \((.+)\)", description or "")
    return [key_of(name) for name in match.group(1).split(", ")] if match else None


def main(path):
    config = os.path.join(os.environ["XDG_CONFIG_HOME"], "Solvario")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "Solvario.ini"), "w") as ini:
        ini.write("[Practice]\nsubject=triads\nnotes=picked\ntreble_keys=60\n")
    with e2e.Run(jack=True) as run:
        program = run.program(path)
        program.wait_for_log("solvario.midi: MIDI input port")
        open_practice(program)
        staff = ui.wait_for("the chord to find",
                            lambda: ui.shown(ui.by(program.app, name="Note to find")))
        keys = ui.wait_for("the chord's notes", lambda: chord_keys(staff.description), 5.0)
        print(f"asked: {staff.description!r}")
        check("the chord is built up from middle C", keys[0], 60)
        check("a triad has three notes", len(keys), 3)
        with midi_e2e.Sender() as sender:
            # Held together, the highest first, as a hand lands.
            for key in reversed(keys):
                sender.send(0x90, key, 90)
            time.sleep(0.2)
            for key in keys:
                sender.send(0x80, key, 0)
            score = lambda: ui.by(program.app, description="Score")
            check("the chord scores right",
                  ui.poll(lambda: (score().name or "").startswith("1 of 1 right"), 5.0), True)
        program.kill()
        db = os.path.join(os.environ["HOME"], ".local/share/Solvario/practice.sqlite")
        with sqlite3.connect(f"file:{db}?mode=ro", uri=True) as history:
            rows = history.execute(
                "SELECT note, played, correct, item, other_keys FROM answers").fetchall()
        check("the history keeps the chord and its keys as played", rows,
              [(60, keys[2], 1, "chord", f"{keys[1]} {keys[0]}")])
    return e2e.checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
