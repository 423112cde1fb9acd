#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Practice in the real program: Alt+P opens the practice window; a MIDI keyboard (a JACK
sender) finds the note asked, then misses one and finds it, then finds one; the score reads
"2 of 3"; and after the program is killed, the four keys played are in the practice history.
The note asked is random: it is read from the "Note to find" description ("Db4, MIDI 61").

    practice_e2e.py SOLVARIO [SCREENSHOT_DIR]
"""
import os
import re
import sqlite3
import subprocess
import sys
import time

import pyatspi

import e2e_support as e2e
import desktop as ui
import midi_e2e

check = e2e.check


class Practice:
    """The practice window's nodes on the accessibility bus."""

    def __init__(self, app):
        self.app = app
        self.staff = ui.wait_for("the note to find",
                                 lambda: ui.shown(ui.by(app, name="Note to find")))

    def text(self, description):
        node = ui.by(self.app, description=description)
        return node.name if node is not None else None

    def asked(self):
        match = re.fullmatch(r"([A-G][#b]?\d), MIDI (\d+)", self.staff.description or "")
        return int(match.group(2)) if match else None

    def wait_asking(self):
        """The note to find, once the window asks for one."""
        ui.wait_for("a note to find",
                    lambda: self.text("Feedback") == "Find this note on the piano.", 5.0)
        return self.asked()

    def wait_score(self, right, done):
        return ui.poll(lambda: (self.text("Score") or "").startswith(f"{right} of {done} right"),
                       5.0)


A4 = 69


def choose_hearing(intervals=None):
    """Practice set, before the program starts, to sound A4 for the learner to find, the notes
    named in English; with `intervals` (harmonic, melodic_up, as the settings write them), the
    intervals up from A4 to name."""
    settings = os.path.join(os.environ["XDG_CONFIG_HOME"], "Solvario", "Solvario.ini")
    os.makedirs(os.path.dirname(settings), exist_ok=True)
    with open(settings, "w") as f:
        f.write("[Notes]\nnames=english\n"
                f"[Practice]\nmode=hear_the_note\nnotes=picked\ntreble_keys={A4}\n")
        if intervals:
            f.write(f"subject=intervals\nintervals={intervals}\n")


def practice_frame(app):
    for node in app:
        if node is not None and node.getRole() == pyatspi.ROLE_FRAME and node.name == "Practice":
            return ui.shown(node)
    return None


def open_practice(program):
    """Alt+P in the main window; the practice window's frame once it is on screen."""
    subprocess.run(["xdotool", "windowactivate", "--sync", program.window(), "key", "alt+p"],
                   check=True)
    return ui.wait_for("the Practice window", lambda: practice_frame(program.app))


def play(sender, note):
    sender.send(0x90, note, 90)
    time.sleep(0.1)
    sender.send(0x80, note, 0)


def history_rows(home):
    path = os.path.join(home, ".local/share/Solvario/practice.sqlite")
    if not os.path.exists(path):
        return None
    with sqlite3.connect(f"file:{path}?mode=ro", uri=True) as db:
        return db.execute("SELECT note, played, correct, attempt FROM answers ORDER BY id").fetchall()


def main(path, screenshots=None):
    with e2e.Run(jack=True) as run:
        program = run.program(path)
        program.wait_for_log("solvario.midi: MIDI input port")
        open_practice(program)
        practice = Practice(program.app)
        check("the note to find names itself and its MIDI number",
              practice.asked() is not None, True)

        with midi_e2e.Sender() as sender:
            played = []
            # Right.
            first = practice.wait_asking()
            play(sender, first)
            played.append((first, first, 1, 1))
            check("a right key scores", practice.wait_score(1, 1), True)
            # Wrong, then right.
            second = practice.wait_asking()
            wrong = second + 1 if second < 108 else second - 1
            play(sender, wrong)
            ui.wait_for("the wrong key said",
                        lambda: (practice.text("Feedback") or "").startswith("Not that one"))
            check("a wrong key leaves the note to find", practice.asked(), second)
            check("a wrong key scores nothing yet", practice.wait_score(1, 1), True)
            if screenshots:
                subprocess.run(["import", "-window", "root",
                                os.path.join(screenshots, "practice-wrong-key.png")])
            play(sender, second)
            played += [(second, wrong, 0, 1), (second, second, 1, 2)]
            check("found after a miss counts as missed", practice.wait_score(1, 2), True)
            # Right.
            third = practice.wait_asking()
            play(sender, third)
            played.append((third, third, 1, 1))
            check("the score reads 2 of 3", practice.wait_score(2, 3), True)
            score = practice.text("Score")
            print(f"score: {score!r}")
            check("the score tells the median time", "median time per note" in score, True)
            check("the main window's readout follows every key",
                  program.midi_number(), f"Midi Note: {third}")

        # Killed, with no chance to close anything: every answer is kept.
        program.kill()
        check("every key played is in the history after a kill",
              history_rows(os.environ["HOME"]), played)
    return e2e.checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
