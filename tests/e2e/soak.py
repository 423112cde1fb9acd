#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Hands that never stop: random clicks, drags, computer-key presses (the space bar's pedal
too), MIDI notes, pedal, wheels and panic (from a JACK sender) on the real program, its menus
and dialogs opened and closed, the practice window opened, answered (by its own keys and by
MIDI), closed and opened again, the main window moved, resized, minimized and restored, for a
bounded time. Afterwards no key is drawn held, the readout names the last key played, the
program still answers and ends normally, the practice history holds the answers, and its
resident memory has not grown past a bound.

    soak.py SOLVARIO [SECONDS]      (60 by default; give hours by hand)
"""
import os
import random
import re
import shutil
import sqlite3
import subprocess
import sys
import time

import pyatspi

import e2e_support as e2e
import midi_e2e

from desktop import (WHITE_KEYS, by, click, expected_displays, extents, key_point, poll, settled,
                     shown, wait_displays, wait_for, white_index)

# Computer keys that play (by place on a US layout), and the octave moves.
PLAYING = list("zsxdcvgbhnjmq2w3er5t6y7ui9o0p")
OCTAVE = ["Prior", "Next"]
GROWTH_LIMIT_KIB = 24 * 1024
MIDDLE_C_BOX = 'Show "Middle C" on the piano keyboard.'


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=False, stderr=subprocess.DEVNULL)


# From the middle-C box, Tab goes through the naming lists and the MIDI Input button, then the
# key names' box, the soundfont's list and its button, to OK.
TO_MIDI_INPUT = ["Tab"] * 3
TO_OK = ["Tab"] * 7


def dialogs():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Settings$"],
                           capture_output=True, text=True)
    return found.stdout.split()


def active_window():
    return subprocess.run(["xdotool", "getactivewindow"], capture_output=True,
                          text=True).stdout.strip()


def middle_c_off(app, window):
    """Leaves the middle-C option off, through a Settings dialog, whatever it was."""
    xdotool("windowactivate", "--sync", window, "key", "alt+s")
    box = wait_for("the Settings dialog", lambda: shown(by(app, name=MIDDLE_C_BOX)))
    # Shown is not yet focused: keys typed before the window manager activates the dialog go
    # to the main window, and the dialog stays open.
    wait_for("the Settings dialog to have the focus", lambda: active_window() in dialogs())
    if box.getState().contains(pyatspi.STATE_CHECKED):
        xdotool("key", "space")
    xdotool("key", *TO_OK, "space")
    wait_for("the Settings dialog to close", lambda: not dialogs())


def pickers():
    """The practice window's own modal dialog, which a key typed into its choices can open."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Pick notes$"],
                           capture_output=True, text=True)
    return found.stdout.split()


def practice_windows():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Practice$"],
                           capture_output=True, text=True)
    return found.stdout.split()


def asked_note(app):
    """The MIDI number of the note the practice window asks for, if it shows one."""
    node = by(app, name="Note to find")
    match = re.search(r", MIDI (\d+)$", node.description) if node is not None else None
    return int(match.group(1)) if match else None


class Hands:
    """Random actions, each a short burst of real input through the X server."""

    def __init__(self, seed, app, keyboard, window, screen):
        self.random = random.Random(seed)
        self.app, self.keyboard, self.window, self.screen = app, keyboard, window, screen
        self.practice_answers = 0
        self.box = extents(keyboard)
        self.actions = self.inputs = 0
        self.recent = []
        self.spent = {}
        self.sender, self.midi_down = None, []

    def point(self):
        """A random key's point, from where the keyboard was last seen (asking the
        accessibility bus at every click would make the hands slow)."""
        note = self.random.randint(21, 108)
        x, y, w, h = self.box
        white = w / WHITE_KEYS
        if note % 12 in (1, 3, 6, 8, 10):
            return int(x + white * (white_index(note - 1) + 1)), int(y + h * 0.3)
        return int(x + white * (white_index(note) + 0.5)), int(y + h * 0.85)

    def look_again(self):
        time.sleep(0.2)
        self.box = extents(self.keyboard)

    def click_key(self):
        clicks = [arg for _ in range(self.random.randint(1, 10))
                  for arg in ("mousemove", *self.point(), "mousedown", "1", "mouseup", "1")]
        xdotool(*clicks)
        self.inputs += len(clicks) // 7

    def drag(self):
        x, y = self.point()
        steps = [("mousemove", *self.point()) for _ in range(self.random.randint(1, 6))]
        xdotool("mousemove", x, y, "mousedown", "1",
                *[arg for step in steps for arg in step], "mouseup", "1")
        self.inputs += len(steps) + 2

    def type_keys(self):
        # Some keys held through a run of others, as a chord under a melody; now and then the
        # space bar, the pedal, held through them.
        held = self.random.sample(PLAYING, self.random.randint(0, 3))
        if self.random.random() < 0.2:
            held.append("space")
        keys = [self.random.choice(PLAYING) for _ in range(self.random.randint(1, 12))]
        xdotool("windowactivate", self.window, "keydown", "--delay", "0", *held,
                "key", "--delay", "0", *keys, "keyup", "--delay", "0", *held)
        self.inputs += len(keys) + len(held)

    def octave(self):
        xdotool("key", self.random.choice(OCTAVE))
        self.inputs += 1

    def move_and_resize(self):
        width, height = self.screen
        xdotool("windowsize", self.window, self.random.randint(300, width),
                self.random.randint(200, height))
        xdotool("windowmove", self.window, self.random.randint(-100, width - 100),
                self.random.randint(0, height - 100))
        self.look_again()

    def minimize_and_restore(self):
        xdotool("windowminimize", "--sync", self.window)
        xdotool("windowactivate", "--sync", self.window)
        self.look_again()

    def menus(self):
        # A menu opened and left with Escape, a key pressed while it is open (not X, which
        # is File > Exit's access key).
        letter = self.random.choice([letter for letter in PLAYING if letter != "x"])
        xdotool("windowactivate", "--sync", self.window, "key", "alt+f", "sleep", "0.05",
                "key", letter, "Escape", "Escape")

    def about(self):
        xdotool("windowactivate", "--sync", self.window, "key", "alt+h", "sleep", "0.05",
                "key", "a", "sleep", "0.2", "key", "Escape")

    def settings(self):
        # One or two Settings dialogs (each click opens a new one), the box toggled, then
        # OK, the MIDI Input dialog, or the close box.
        for _ in range(self.random.randint(1, 2)):
            xdotool("windowactivate", "--sync", self.window, "key", "alt+s", "sleep", "0.1")
        for dialog in dialogs():
            xdotool("windowactivate", "--sync", dialog, "key",
                    *["space"] * self.random.randint(0, 3))
            chance = self.random.random()
            if chance < 0.4:
                xdotool("key", *TO_OK, "space")
            elif chance < 0.55:  # the MIDI Input dialog, opened and closed with Escape
                xdotool("key", *TO_MIDI_INPUT, "space", "sleep", "0.3", "key", "Escape",
                        "sleep", "0.1")
                xdotool("windowactivate", "--sync", dialog, "key", "alt+F4")
            else:
                xdotool("key", "alt+F4")

    def practice(self):
        # Practice opened or brought forward; its own keys played, or the note asked sent from
        # the MIDI keyboard; now and then closed, to be opened again later.
        xdotool("windowactivate", "--sync", self.window, "key", "alt+p", "sleep", "0.3")
        windows = practice_windows()
        if not windows:
            return
        if self.sender is not None and self.random.random() < 0.5:
            note = asked_note(self.app)
            if note is not None:
                self.sender.send(0x90, note, 80)
                self.sender.send(0x80, note, 0)
                self.practice_answers += 1
                self.inputs += 1
        else:
            keys = [self.random.choice(PLAYING) for _ in range(self.random.randint(1, 6))]
            xdotool("windowactivate", windows[0], "key", "--delay", "20", *keys)
            self.practice_answers += len(keys)
            self.inputs += len(keys)
        if self.random.random() < 0.3:
            xdotool("windowactivate", "--sync", windows[0], "key", "alt+F4")

    def midi(self):
        # Notes from a MIDI keyboard, any channel, some left down for a while; a note-on with
        # velocity 0 is a note-off too. The pedal goes down and up, the wheels move, and now
        # and then the panic button is pressed.
        if self.sender is None:
            return
        for _ in range(self.random.randint(1, 6)):
            roll = self.random.random()
            if roll < 0.1:
                self.sender.send(0xB0, 64, self.random.choice([0, 127]))
            elif roll < 0.13:
                self.sender.send(0xE0, 0, self.random.randint(0, 127))
            elif roll < 0.14:
                # All Notes Off or All Sound Off: this source's keys all come up.
                self.sender.send(0xB0 | self.random.randint(0, 15), self.random.choice([120, 123]),
                                 0)
                self.midi_down = []
            elif self.midi_down and self.random.random() < 0.5:
                note, channel = self.midi_down.pop(self.random.randrange(len(self.midi_down)))
                if self.random.random() < 0.5:
                    self.sender.send(0x80 | channel, note, 64)
                else:
                    self.sender.send(0x90 | channel, note, 0)
            else:
                note, channel = self.random.randint(0, 127), self.random.randint(0, 15)
                self.sender.send(0x90 | channel, note, self.random.randint(1, 127))
                self.midi_down.append((note, channel))
            self.inputs += 1

    def lift_midi(self):
        for note, channel in self.midi_down:
            self.sender.send(0x80 | channel, note, 0)
        self.midi_down = []
        self.sender.send(0xB0, 64, 0)
        self.sender.send(0xE0, 0, 64)

    def act(self):
        choice = self.random.choices(
            [self.click_key, self.drag, self.type_keys, self.octave, self.move_and_resize,
             self.minimize_and_restore, self.menus, self.about, self.settings, self.midi,
             self.practice],
            weights=[30, 20, 30, 5, 4, 2, 4, 2, 3, 20, 6])[0]
        began = time.monotonic()
        choice()
        self.spent[choice.__name__] = self.spent.get(choice.__name__, 0) + time.monotonic() - began
        self.actions += 1
        self.recent = (self.recent + [choice.__name__])[-10:]


def history_rows():
    path = os.path.join(os.environ["HOME"], ".local/share/Solvario/practice.sqlite")
    if not os.path.exists(path):
        return 0
    with sqlite3.connect(f"file:{path}?mode=ro", uri=True) as db:
        return db.execute("SELECT count(*) FROM answers").fetchone()[0]


def keyboard_image(keyboard, path):
    x, y, w, h = extents(keyboard)
    subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", path],
                   check=True)


def differing_pixels(first, second):
    compared = subprocess.run(["compare", "-metric", "AE", first, second, "null:"],
                              capture_output=True, text=True)
    return int(float(compared.stderr.split()[0] or "-1"))


def settle_to(keyboard, window, geometry):
    """Puts the window back where and as large as it first was, and waits for the keyboard."""
    x, y, w, h = geometry
    xdotool("windowactivate", "--sync", window)
    xdotool("windowsize", "--sync", window, w, h)
    xdotool("windowmove", "--sync", window, x, y)
    return settled(keyboard)


def main(program, seconds="60"):
    with e2e.Run(jack=True) as run:
        return soak(run, program, float(seconds))


def soak(run, path, seconds):
    checks = e2e.checks
    work = run.folder()
    with run.program(path) as program:
        solvario, app, keyboard = program.process, program.app, program.keyboard
        window = program.window()
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                  capture_output=True, text=True).stdout
        values = dict(line.split("=") for line in geometry.split())
        first = (int(values["X"]), int(values["Y"]), int(values["WIDTH"]),
                 int(values["HEIGHT"]))
        screen = tuple(map(int, subprocess.run(["xdotool", "getdisplaygeometry"],
                                               capture_output=True, text=True).stdout.split()))

        # The picture to come back to: no middle-C mark, the computer keys moved down as far
        # as they go, E4 played and released, nothing held.
        middle_c_off(app, window)
        click(*key_point(keyboard, 64))
        xdotool("key", *["Next"] * 10)
        time.sleep(0.3)
        keyboard_image(keyboard, f"{work}/before.png")

        seed = int(os.environ.get("SOLVARIO_SOAK_SEED", time.time()))
        print(f"seed {seed} (SOLVARIO_SOAK_SEED repeats this run)")
        hands = Hands(seed, app, keyboard, window, screen)
        hands.sender = midi_e2e.Sender()
        start = time.monotonic()
        warm = None
        while time.monotonic() - start < seconds:
            hands.act()
            if warm is None and time.monotonic() - start > min(10.0, seconds / 4):
                warm = rss_kib(solvario.pid)
            if solvario.poll() is not None:
                break
        print(f"{hands.inputs} inputs in {hands.actions} actions, "
              f"{time.monotonic() - start:.0f} s; seconds by action: "
              + ", ".join(f"{name} {spent:.1f}" for name, spent in hands.spent.items()))
        checks.check("the program is still running", solvario.poll(), None)
        if solvario.poll() is not None:
            print(f"the last actions: {hands.recent}")
            return checks.summary()

        # Whatever was left open, closed; the window back as it was.
        hands.lift_midi()
        time.sleep(0.3)
        hands.sender.close()
        xdotool("mouseup", "1")
        xdotool("keyup", *PLAYING, "space")
        for _ in range(3):
            xdotool("key", "Escape")
        # A modal dialog first: while it is open, the windows below it do not close.
        for dialog in pickers() + dialogs() + practice_windows():
            xdotool("windowactivate", "--sync", dialog, "key", "alt+F4")
        checks.check("no practice window is left open",
                     poll(lambda: not practice_windows(), 5.0), True)
        settle_to(keyboard, window, first)
        middle_c_off(app, window)
        click(*key_point(keyboard, 64))
        xdotool("key", *["Next"] * 10)
        time.sleep(0.5)
        expected = expected_displays(64, "E", 4)
        checks.check("the readout names the last key played", wait_displays(app, expected),
                     expected)
        keyboard_image(keyboard, f"{work}/after.png")
        differing = differing_pixels(f"{work}/before.png", f"{work}/after.png")
        if differing:  # kept for a look
            for name in ("before", "after"):
                shutil.copy(f"{work}/{name}.png", f"soak-keyboard-{name}.png")
            subprocess.run(["import", "-window", "root", "soak-after.png"], check=False)
        checks.check("no key is drawn held (pixels differing from the start)", differing, 0)

        rows = history_rows()
        print(f"{hands.practice_answers} keys played for practice; {rows} in its history")
        if hands.practice_answers:
            checks.check("the practice history holds answers", rows > 0, True)

        grown = rss_kib(solvario.pid) - (warm or rss_kib(solvario.pid))
        print(f"resident memory grew by {grown} KiB after warming up")
        checks.check(f"resident memory grew by less than {GROWTH_LIMIT_KIB} KiB",
                     grown < GROWTH_LIMIT_KIB, True)

        program.exit(timeout=10, what="the program ends after File > Exit")
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
