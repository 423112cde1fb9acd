#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Naming notes in the real program: with the practice choices set to name the notes of the
C major scale from middle C, Alt+P opens the practice window; the note asked is named with its
button (right), then with another letter's button (wrong) and its own (found); the score reads
"1 of 2"; and the three names given are in the history, each marked as a name.

    practice_modes_e2e.py SOLVARIO [SCREENSHOT_DIR]
"""
import os
import re
import sqlite3
import subprocess
import sys

import e2e_support as e2e
import desktop as ui
from practice_e2e import Practice, open_practice

check = e2e.check

SETTINGS = os.path.join(os.environ["XDG_CONFIG_HOME"], "Solvario", "Solvario.ini")
LETTERS = "CDEFGAB"
WHITE_KEYS = [0, 2, 4, 5, 7, 9, 11]  # C to B, from C


def choose_naming():
    os.makedirs(os.path.dirname(SETTINGS), exist_ok=True)
    with open(SETTINGS, "w") as f:
        f.write("[Notes]\nnames=english\n"
                "[Practice]\nmode=name_the_note\nnotes=picked\n"
                "treble_keys=60 62 64 65 67 69 71\n")


def history():
    path = os.path.join(os.environ["HOME"], ".local/share/Solvario/practice.sqlite")
    with sqlite3.connect(f"file:{path}?mode=ro", uri=True) as db:
        return db.execute("SELECT note, played, correct, attempt, mode, sign FROM answers "
                          "ORDER BY id").fetchall()


def asked_letter(practice):
    match = re.fullmatch(r"([A-G])4, MIDI (\d+)", practice.staff.description or "")
    return (match.group(1), int(match.group(2))) if match else (None, None)


def press(frame, name):
    button = ui.wait_for(f"the button {name!r}", lambda: ui.shown(ui.by(frame, name=name)))
    # A longer message may have moved the buttons: click where they have come to rest.
    x, y, w, h = ui.settled(button)
    ui.click(x + w // 2, y + h // 2)


def main(path, screenshots=None):
    choose_naming()
    with e2e.Run() as run:
        program = run.program(path)
        frame = open_practice(program)
        practice = Practice(program.app)
        ui.wait_for("a note to name", lambda: practice.text("Feedback") == "Name this note.")
        letter, midi = asked_letter(practice)
        check("the note to name is one of the scale's", letter is not None, True)
        names = []
        press(frame, letter)
        names.append((midi, midi, 1, 1, "name the note", "natural"))
        check("its name scores", practice.wait_score(1, 1), True)

        ui.wait_for("the next note", lambda: practice.text("Feedback") == "Name this note.")
        letter, midi = asked_letter(practice)
        other = LETTERS[(LETTERS.index(letter) + 1) % 7]
        press(frame, other)
        ui.wait_for("the wrong name said",
                    lambda: (practice.text("Feedback") or "")
                    == f"Not that one: you named {other}. Try again.")
        if screenshots:
            subprocess.run(["import", "-window", "root",
                            os.path.join(screenshots, "practice-wrong-name.png")])
        # The name given, in the octave of the note asked.
        named = 60 + WHITE_KEYS[LETTERS.index(other)]
        names.append((midi, named, 0, 1, "name the note", "natural"))
        press(frame, letter)
        names.append((midi, midi, 1, 2, "name the note", "natural"))
        check("found after a wrong name counts as missed", practice.wait_score(1, 2), True)

        program.kill()
        check("every name given is in the history", history(), names)
    return e2e.checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
