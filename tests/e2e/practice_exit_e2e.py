#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Practice answers that cannot be written yet are not lost without the learner's word.
Another program holds the practice history (BEGIN EXCLUSIVE); two answers given over MIDI
wait; the practice window is closed, and the main window says how many wait; File > Exit
waits, then asks, naming them; the lock is let go while the question is up, and the program
writes them and ends by itself. Every answer is in the file.

    practice_exit_e2e.py SOLVARIO [SCREENSHOT_DIR]
"""
import os
import sqlite3
import subprocess
import sys
import time

import e2e_support as e2e
import desktop as ui
import midi_e2e
import practice_e2e

check = e2e.check


def history_count(path):
    with sqlite3.connect(f"file:{path}?mode=ro", uri=True) as db:
        return db.execute("SELECT count(*) FROM answers").fetchone()[0]


def alert_named(app, start):
    """A node whose name begins with `start`: the notice, or the question's text."""
    for node in ui.walk(app):
        if node is not None and (node.name or "").startswith(start) and ui.shown(node):
            return node
    return None


def main(path, screenshots=None):
    history = os.path.join(os.environ["HOME"], ".local/share/Solvario/practice.sqlite")
    with e2e.Run(jack=True) as run:
        program = run.program(path)
        program.wait_for_log("solvario.midi: MIDI input port")
        practice_e2e.open_practice(program)
        practice = practice_e2e.Practice(program.app)
        holder = None
        with midi_e2e.Sender() as sender:
            practice_e2e.play(sender, practice.wait_asking())
            ui.wait_for("the first answer in the file", lambda: history_count(history) == 1)

            # Another program takes the file; two more answers wait.
            holder = sqlite3.connect(history, isolation_level=None, timeout=0)
            holder.execute("BEGIN EXCLUSIVE")
            for done in (2, 3):
                practice_e2e.play(sender, practice.wait_asking())
                check(f"answer {done} scores", practice.wait_score(done, done), True)
            ui.wait_for("the window saying the answers are not kept yet",
                        lambda: alert_named(program.app, "Your practice history is in use"))

        # The practice window closed: the main window says what waits.
        subprocess.run(["xdotool", "windowactivate", "--sync", program.window("Practice"),
                        "key", "alt+F4"], check=True)
        ui.wait_for("the practice window closed",
                    lambda: practice_e2e.practice_frame(program.app) is None)
        notice = ui.wait_for("the main window's notice",
                             lambda: alert_named(program.app,
                                                 "2 practice answers are waiting to be written"))
        check("the notice names the cause", "another program holds the history" in notice.name,
              True)
        check("nothing more in the file while the lock is held", history_count(history), 1)

        # Exit: a few seconds, then the question.
        asked_at = time.monotonic()
        subprocess.run(["xdotool", "windowactivate", "--sync", program.window(),
                        "key", "alt+f", "x"], check=True)
        question = ui.wait_for("the question at Exit",
                               lambda: ui.by(program.app, name="Quit and Lose Them"), 10.0)
        waited = time.monotonic() - asked_at
        print(f"asked after {waited:.1f} s")
        check("Exit waits about three seconds before it asks", 2.5 <= waited <= 6.0, True)
        check("the question names how many wait",
              alert_named(program.app, "2 practice answers are waiting to be written") is not None,
              True)
        check("the program waits for the answer", program.process.poll(), None)
        if screenshots:
            subprocess.run(["import", "-window", "root",
                            os.path.join(screenshots, "practice-exit-question.png")])

        # The lock let go: written, and the program ends by itself.
        holder.rollback() if holder.in_transaction else None
        holder.close()
        program.ended("the program ends once the answers are written", 10)
        check("every answer is in the file", history_count(history), 3)
        del question
    return e2e.checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
