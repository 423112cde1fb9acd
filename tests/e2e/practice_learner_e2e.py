#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A new learner in the real program, on a 1280x800 screen with the main window centred:
Practice (Alt+P) opens clear of the piano; the first 20 notes come from the path's first
level, never one key twice running, each found with a click on the main window's piano, and
each kept in the history with its round, mode, input and level; then a choice changed during a
round waits for the next round, the round going on, and a note key typed in a choice box plays
instead of choosing.

    practice_learner_e2e.py SOLVARIO [SCREENSHOT_DIR]
"""
import configparser
import os
import re
import sqlite3
import subprocess
import sys
import time

import pyatspi

import e2e_support as e2e
import desktop as ui
from practice_e2e import Practice, open_practice
from settings_session import outer, settled

check = e2e.check
ok = e2e.checks.ok

SCREEN = (1280, 800)
MAIN = (878, 465)  # the main window's outer frame, as the program lays it out
TWIPS = 15
LEVEL_ONE = {60, 67, 53}  # middle C on both staves, the treble's G4, the bass's F3
HOME = os.environ["HOME"]
SETTINGS = os.path.join(os.environ["XDG_CONFIG_HOME"], "Solvario", "Solvario.ini")


def centre_the_main_window():
    os.makedirs(os.path.dirname(SETTINGS), exist_ok=True)
    left, top = (SCREEN[0] - MAIN[0]) // 2, (SCREEN[1] - MAIN[1]) // 2
    with open(SETTINGS, "w") as f:
        f.write(f"[Settings]\nMainLeft={left * TWIPS}\nMainTop={top * TWIPS}\n"
                f"MainWidth={MAIN[0] * TWIPS}\nMainHeight={MAIN[1] * TWIPS}\n")


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by_, bw, bh = b
    return max(0, min(ax + aw, bx + bw) - max(ax, bx)) * max(0, min(ay + ah, by_ + bh) - max(ay, by_))


def history():
    path = os.path.join(HOME, ".local/share/Solvario/practice.sqlite")
    with sqlite3.connect(f"file:{path}?mode=ro", uri=True) as db:
        return db.execute("SELECT note, played, correct, attempt, round, mode, input, level "
                          "FROM answers ORDER BY id").fetchall()


def visible(app, description):
    """The text of the label so described, while it is on screen."""
    node = ui.shown(ui.by(app, description=description))
    return node.name if node is not None and node.getState().contains(pyatspi.STATE_SHOWING) \
        else None


def focused_box(app):
    for node in ui.walk(app):
        if node.getRole() == pyatspi.ROLE_COMBO_BOX and \
                node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def shoot(screenshots, name):
    if screenshots:
        subprocess.run(["import", "-window", "root", os.path.join(screenshots, name)])


def found(practice):
    """How many notes of the round are found so far, by its score ("3 of 4 right")."""
    match = re.match(r"\d+ of (\d+) right", practice.text("Score") or "")
    return int(match.group(1)) if match else None


def answer_with_the_mouse(program, practice, count):
    """Finds `count` notes with a click on the main window's piano; returns the notes asked.
    A note is never asked twice running, so the next one is the first other than the last;
    a note found shows in the score, which stays (the green note does not)."""
    asked = []
    for _ in range(count):
        last = asked[-1] if asked else None
        note = ui.wait_for("the next note to find", lambda: (
            practice.text("Feedback") == "Find this note on the piano."
            and practice.asked() not in (None, last) and practice.asked()))
        before = found(practice)
        asked.append(note)
        ui.click(*ui.key_point(program.keyboard, note))
        if not ui.poll(lambda: found(practice) == before + 1, 5.0):
            raise SystemExit(f"FAIL: note {note} not found: {practice.text('Feedback')!r}, "
                             f"the piano says {program.midi_number()!r}")
    return asked


def main(path, screenshots=None):
    centre_the_main_window()
    with e2e.Run() as run:
        program = run.program(path)
        main_window = program.window()
        open_practice(program)
        practice = Practice(program.app)

        # Placed clear of every key.
        frame = settled(program.window("Practice"))
        keys = ui.settled(program.keyboard)
        main_frame = outer(main_window)
        print(f"main window {main_frame}, keyboard {keys}, practice window {frame}")
        ok("the main window is centred",
           abs(main_frame[0] - (SCREEN[0] - MAIN[0]) // 2) <= 2, str(main_frame))
        check("the practice window covers none of the piano", overlap(frame, keys), 0)
        ok("the practice window is on the screen",
           frame[0] >= 0 and frame[1] >= 0 and frame[0] + frame[2] <= SCREEN[0]
           and frame[1] + frame[3] <= SCREEN[1], str(frame))
        shoot(screenshots, "practice-1280x800-first-note.png")

        # A new learner: the first level, and its notes only.
        where = practice.text("Where you are") or ""
        ok("a new learner starts on the first level", where.startswith("Level 1 of 20: middle C"),
           repr(where))
        asked = answer_with_the_mouse(program, practice, 20)
        print(f"asked: {asked}")
        ok("every note asked is one of the first level's", set(asked) <= LEVEL_ONE, str(asked))
        ok("never one key twice running", all(a != b for a, b in zip(asked, asked[1:])),
           str(asked))
        summary = ui.wait_for("the round's end", lambda: practice.text("Round over"))
        print(f"summary: {summary!r}")
        ok("the round ends 20 of 20 right", summary.startswith("Round over: 20 of 20 right"),
           repr(summary))
        shoot(screenshots, "practice-round-over.png")
        rows = ui.wait_for("the 20 answers kept", lambda: len(history()) == 20 and history())
        check("each answer is the note asked, found at the first key",
              [(r[0], r[1], r[2], r[3]) for r in rows], [(n, n, 1, 1) for n in asked])
        check("each answer names one round, its mode, the mouse and the first level",
              {(r[4], r[5], r[6], r[7]) for r in rows}, {(rows[0][4], "find the key", "mouse", 1)})
        ok("the round is when it began", rows[0][4] is not None and rows[0][4] > 0, str(rows[0]))

        # A new round; a choice changed once it has begun waits for the next round.
        practice_window = program.window("Practice")
        subprocess.run(["xdotool", "windowactivate", "--sync", practice_window, "key", "alt+n"],
                       check=True)
        answer_with_the_mouse(program, practice, 3)
        subprocess.run(["xdotool", "windowactivate", "--sync", practice_window], check=True)
        ui.key("alt+e")  # Round length
        length = ui.wait_for("the round length box focused", lambda: focused_box(program.app))
        check("Alt+E goes to the round length", length.name, "20 notes")
        ui.key("Down")
        waiting = ui.wait_for("the choice said to wait",
                              lambda: visible(program.app, "Choices waiting"))
        check("the window says when the choice takes effect", waiting,
              "Your new choices take effect at the next round.")
        ok("the round's answers are not dropped", practice.wait_score(3, 3), practice.text("Score"))
        values = configparser.ConfigParser()
        values.read(SETTINGS)
        check("the new round length is kept", values.get("Practice", "round_length"), "50")
        # A note key typed in the box plays: "2", which would choose "20 notes", is C#4.
        ui.key("2")
        ui.wait_for("2 played on the piano", lambda: program.midi_number() == "Midi Note: 61")
        time.sleep(0.3)
        values.read(SETTINGS)
        check("the note key chose nothing", values.get("Practice", "round_length"), "50")
        check("the box still shows what was chosen", focused_box(program.app).name, "50 notes")
        shoot(screenshots, "practice-choice-waits.png")
        ui.key("alt+w")  # Start it now
        ok("a new round begins", practice.wait_score(0, 0), practice.text("Score"))
        ok("the notice goes with the round it waited for",
           ui.poll(lambda: visible(program.app, "Choices waiting") is None, 3.0), "")
        check("the answers of the round cut short are kept",
              ui.poll(lambda: len(history()) >= 23, 3.0), True)
    return e2e.checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
