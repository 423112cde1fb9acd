#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Progress in the real program on a 1920x1080 screen: with a month of answers in the history
(each note of the path's first level missed, then found, day after day), Alt+P opens the
practice window beside the main window and its Progress tab is chosen; the window makes room
for it: no scroll bar is left in it, and it is still whole on the screen.

    practice_progress_e2e.py SOLVARIO [SCREENSHOT_DIR]
"""
import os
import sqlite3
import subprocess
import sys
import time

import pyatspi

import e2e_support as e2e
import desktop as ui
from practice_e2e import open_practice

check = e2e.check

HISTORY = os.path.join(os.environ["HOME"], ".local/share/Solvario/practice.sqlite")
DAY_MS = 24 * 3600 * 1000
# The path's first level: middle C on each staff, the treble's G4 and the bass's F3.
FIRST_LEVEL = [(60, "treble"), (60, "bass"), (67, "treble"), (53, "bass")]


def history_made():
    if not os.path.exists(HISTORY):
        return False
    with sqlite3.connect(f"file:{HISTORY}?mode=ro", uri=True) as db:
        return db.execute("SELECT count(*) FROM sqlite_master WHERE name = 'answers'"
                          ).fetchone()[0] == 1


def write_month():
    """Into the history the program made: a month of answers, each note missed by the key
    above it, then found."""
    now = int(time.time() * 1000) - 3600 * 1000
    rows = []
    for day in range(30):
        at = now - day * DAY_MS
        for note, clef in FIRST_LEVEL:
            rows.append((at, note, "natural", clef, note + 1, 0, 1, 1500, "find the key", "midi"))
            rows.append((at + 1000, note, "natural", clef, note, 1, 2, 900, "find the key", "midi"))
            at += 2000
    with sqlite3.connect(HISTORY) as db:
        db.executemany("INSERT INTO answers (at, note, accidental, clef, played, correct, attempt,"
                       " ms, mode, input) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", rows)


def scroll_bars(frame):
    return [node for node in ui.walk(frame) if node.getRole() == pyatspi.ROLE_SCROLL_BAR
            and node.getState().contains(pyatspi.STATE_SHOWING)]


def main(path, screenshots=None):
    with e2e.Run() as run:
        # A first run makes the history, as the learner's first session would.
        with run.program(path) as program:
            open_practice(program)
            ui.wait_for("the history made", history_made)
        write_month()

        with run.program(path) as program:
            frame = open_practice(program)
            tab = ui.wait_for("the Progress tab", lambda: ui.shown(next(
                (node for node in ui.walk(frame) if node.getRole() == pyatspi.ROLE_PAGE_TAB
                 and node.name.replace("&", "") == "Progress"), None)))
            ui.click(*ui.centre(tab))
            ui.wait_for("the progress shown",
                        lambda: ui.shown(ui.by(frame, name="Progress by key")))
            # The window makes its room once Progress has laid out what it shows.
            check("no scroll bar is left in Progress",
                  ui.poll(lambda: not scroll_bars(frame) and "none", 5.0), "none")
            x, y, width, height = ui.settled(frame)
            check("the window is whole on the 1920x1080 screen",
                  x >= 0 and y >= 0 and x + width <= 1920 and y + height <= 1080, True)
            if screenshots:
                subprocess.run(["import", "-window", "root",
                                os.path.join(screenshots, "practice-progress-1920x1080.png")])
    return e2e.checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
