#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Help menu of the real program, driven from outside with the keyboard: Help > Contents
opens the help viewer's window, which stays after the program has exited; Help > Search For
Help On... opens its index, where typing "middle C" and Enter shows the page on middle C;
Help > About shows the About box centred on the main window, and Esc closes it.

    help_and_about.py SOLVARIO [SCREENSHOT_DIR]
"""
import os
import subprocess
import sys
import time

import pyatspi

import e2e_support as e2e
from desktop import poll

checks = e2e.checks


def active_window():
    return subprocess.run(["xdotool", "getactivewindow"], capture_output=True,
                          text=True).stdout.strip()


def windows(name):
    """Visible top-level windows whose title is exactly `name`."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"],
                           capture_output=True, text=True).stdout.split()
    return found


def geometry(window):
    """The window's client area: x, y, width, height on the screen."""
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                         capture_output=True, text=True, check=True).stdout
    values = dict(line.split("=") for line in out.split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def keys(window, *sequence):
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False)
    for key in sequence:
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        time.sleep(0.2)


def shot(folder, name):
    if folder:
        subprocess.run(["import", "-window", "root", os.path.join(folder, name)], check=False)


def start(run, path):
    program = run.program(path)
    main = program.window()
    time.sleep(0.5)
    return program.process, main


def exit_program(process, main):
    keys(main, "alt+f", "x")
    try:
        process.wait(timeout=5)
        return True
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return False


def topic_text():
    """The text of the help viewer's topic pane, read through the accessibility bus."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "solvario-help":
            continue
        found = pyatspi.findDescendant(app, lambda node: node is not None
                                       and node.name == "Topic")
        if found is not None:
            text = found.queryText()
            return text.getText(0, text.characterCount)
    return ""


def contents_outlives_the_program(run, program, folder):
    process, main = start(run, program)
    keys(main, "alt+h", "c")
    viewer = poll(lambda: windows("Solvario Help"))
    checks.ok("Help > Contents opens the help viewer's window", bool(viewer))
    checks.ok("the viewer opens at the first page",
              poll(lambda: "A first try" in topic_text()), "(no first page in the topic pane)")
    shot(folder, "help-contents.png")

    keys(main, "alt+h", "s")
    # The viewer takes the focus for the search; typing before it has it would go elsewhere.
    checks.ok("Search For Help On... brings the help viewer forward",
              poll(lambda: active_window() in (viewer or [])),
              "(another window has the focus)")
    subprocess.run(["xdotool", "type", "--delay", "30", "middle C"], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    checks.ok("Search For Help On..., then \"middle C\" and Enter, shows the page on middle C",
              poll(lambda: "fourth C from the left" in topic_text()),
              "(the topic pane does not show it)")
    shot(folder, "help-middle-c.png")
    checks.ok("the program ends after File > Exit", exit_program(process, main))
    time.sleep(1.0)
    checks.ok("the help viewer's window is still there after the program has exited",
              bool(windows("Solvario Help")))
    for window in viewer or []:
        e2e.end_window_owner(window)


def about_is_centred(run, program, folder):
    process, main = start(run, program)
    # Move the main window off-centre, so that centring on it differs from centring on screen.
    subprocess.run(["xdotool", "windowmove", "--sync", main, "40", "60"], check=False)
    time.sleep(0.5)
    keys(main, "alt+h", "a")
    about = poll(lambda: windows("About Solvario"))
    checks.ok("Help > About shows the About box", bool(about))
    if about:
        time.sleep(0.5)
        shot(folder, "about.png")
        mx, my, mw, mh = geometry(main)
        ax, ay, aw, ah = geometry(about[0])
        main_centre = (mx + mw / 2, my + mh / 2)
        about_centre = (ax + aw / 2, ay + ah / 2)
        off = abs(main_centre[0] - about_centre[0]) + abs(main_centre[1] - about_centre[1])
        checks.ok("the About box is centred on the main window", off <= 4,
                  f"(about centre {about_centre}, main centre {main_centre})")
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        checks.ok("Esc closes the About box", poll(lambda: not windows("About Solvario"), 5))
    checks.ok("the program ends after File > Exit", exit_program(process, main))


def main(program, folder=None):
    with e2e.Run() as run:
        contents_outlives_the_program(run, program, folder)
        about_is_centred(run, program, folder)
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
