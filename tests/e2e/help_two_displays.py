#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Help on two X displays that share one runtime folder, as they do when XDG_RUNTIME_DIR is
unset: Help > Contents on each display opens a help viewer on that display, and Help again
goes to the viewer on its own display, never to the other one.

    help_two_displays.py SOLVARIO       (under with_display.sh --displays 2)
"""
import os
import subprocess
import sys

import e2e_support as e2e
from desktop import poll

checks = e2e.checks


class Display:
    """xdotool and the program on one X display."""

    def __init__(self, name):
        self.name = name
        self.env = dict(os.environ, DISPLAY=name)

    def xdotool(self, *args, check=False):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              check=check).stdout.strip()

    def windows(self, title):
        return self.xdotool("search", "--onlyvisible", "--name", f"^{title}$").split()

    def active(self):
        return self.xdotool("getactivewindow")

    def pid(self, window):
        return self.xdotool("getwindowpid", window)

    def start(self, run, program):
        """The program on this display, left with File > Exit at the end of the run."""
        process = run.program(program, DISPLAY=self.name).process
        main = poll(lambda: self.windows("Solvario"))
        if not main:
            raise SystemExit(f"FAIL: the main window did not appear on {self.name}")
        run.at_end(self.exit, process, main[0])
        # The menu bar takes keys once the window has the focus.
        self.xdotool("windowactivate", "--sync", main[0])
        poll(lambda: self.active() == main[0])
        return process, main[0]

    def help(self, main, item):
        self.xdotool("windowactivate", "--sync", main)
        poll(lambda: self.active() == main)
        self.xdotool("key", "--clearmodifiers", "alt+h")
        self.xdotool("key", "--clearmodifiers", item)

    def exit(self, process, main):
        self.xdotool("windowactivate", "--sync", main)
        self.xdotool("key", "--clearmodifiers", "alt+f")
        self.xdotool("key", "--clearmodifiers", "x")
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            pass  # killed at the end of the run


def viewer_on(run, display, checks_name):
    """The one help viewer window on the display, once it is there; ended at the end of the
    run."""
    found = poll(lambda: display.windows("Solvario Help"))
    checks.ok(checks_name, bool(found), f"(no help viewer window on {display.name})")
    if found:
        run.at_end(e2e.end_window_owner, found[0], display.env)
    return found[0] if found else None


def main(program):
    first, second = (Display(name) for name in os.environ["SOLVARIO_DISPLAYS"].split())
    with e2e.Run() as run:
        process, main_first = first.start(run, program)
        first.help(main_first, "c")
        viewer_first = viewer_on(run, first,
                                 f"Help > Contents on {first.name} opens a viewer there")

        process, main_second = second.start(run, program)
        second.help(main_second, "c")
        viewer_second = viewer_on(run, second, f"Help > Contents on {second.name}, with a viewer "
                                  f"of the same file on {first.name}, opens a viewer on "
                                  f"{second.name}")
        if viewer_first and viewer_second:
            checks.ok("the two viewers are two programs",
                      first.pid(viewer_first) != second.pid(viewer_second))

        # Help again on each display: its own viewer comes forward, and no other starts.
        for display, main, viewer in ((second, main_second, viewer_second),
                                      (first, main_first, viewer_first)):
            display.help(main, "s")
            checks.ok(f"Search For Help On... on {display.name} brings its own viewer forward",
                      viewer is not None and poll(lambda: display.active() == viewer),
                      f"(the active window is {display.active()}, the viewer {viewer})")
        for display in (first, second):
            checks.check(f"one viewer window on {display.name}",
                         len(display.windows("Solvario Help")), 1)
    return checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
