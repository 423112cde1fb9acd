#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on Wayland: weston runs as a window of the private X server, and Solvario
runs in it with QT_QPA_PLATFORM=wayland and no X display of its own. A key played by its place
on the keyboard reaches it, and File > Exit stores the window's size but leaves the stored
position alone: a Wayland client is never told where its window is.

    wayland_session.py SOLVARIO
"""
import configparser
import os
import subprocess
import sys
import tempfile

import e2e_support as e2e
from desktop import displays, key, menu_item_shown, poll, wait_for
import servers

CHECKS = e2e.checks
check = CHECKS.check

SOCKET = "solvario-test-wayland"
SETTINGS = os.path.join(os.environ["XDG_CONFIG_HOME"], "Solvario", "Solvario.ini")


def stored():
    if not os.path.exists(SETTINGS):
        return {}
    parser = configparser.ConfigParser()
    parser.optionxform = str
    parser.read(SETTINGS)
    return dict(parser["Settings"]) if parser.has_section("Settings") else {}


def write_settings(values):
    os.makedirs(os.path.dirname(SETTINGS), exist_ok=True)
    with open(SETTINGS, "w") as f:
        f.write("[Settings]\n" + "".join(f"{k}={v}\n" for k, v in values.items()))


class Weston:
    """weston's X11 back end in a window of the test's X server, drawn by pixman."""

    def __init__(self):
        self.log = tempfile.TemporaryFile()
        socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], SOCKET)
        self.process = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", f"--socket={SOCKET}",
             "--width=1280", "--height=720", "--idle-time=0", "--no-config"],
            stdout=self.log, stderr=subprocess.STDOUT)
        try:
            wait_for("weston's socket", lambda: os.path.exists(socket))
            # Keys typed on the X server go to weston's window, and from it to its focused client.
            wait_for("weston's window", lambda: subprocess.run(
                ["xdotool", "search", "--class", "weston", "windowactivate"],
                capture_output=True, timeout=5).returncode == 0)
        except SystemExit:
            self.stop()
            raise

    def stop(self):
        servers.end_process(self.process)


def session(run, name, before):
    """Starts Solvario on Wayland with the settings given, plays E4 by the place of the key E
    on a US keyboard, and leaves with File > Exit (Alt+F, X). Returns the settings after."""
    if before is None:
        if os.path.exists(SETTINGS):
            os.unlink(SETTINGS)
    else:
        write_settings(before)
    env = {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": SOCKET, "DISPLAY": ""}
    program = run.program(sys.argv[1], **env)
    try:
        app = program.app
        wait_for("the first readout",
                 lambda: displays(app)["MIDI note number"] == "Midi Note: 60")
        # The keyboard has the focus when the window opens; weston gives the window the keys.
        key("e")
        played = poll(lambda: displays(app)["MIDI note number"] == "Midi Note: 64", 5.0)
        check(f"{name}: the key E plays E4", displays(app)["MIDI note number"],
              "Midi Note: 64")
        if not played:
            return None
        # Alt+F held until the menu shows, as a hand holds it: weston closes a popup at once
        # when its grab comes after a later key event, and xdotool's chord lets Alt go in the
        # same millisecond as F goes down.
        subprocess.run(["xdotool", "keydown", "alt", "keydown", "f"], check=True)
        try:
            wait_for("the File menu", lambda: menu_item_shown(app, "Exit"))
        finally:
            subprocess.run(["xdotool", "keyup", "f", "keyup", "alt"], check=True)
        key("x")
        program.ended(f"{name}: the process ends after File > Exit", 10)
    finally:
        program.kill()
        text = program.log()
        # Qt names the fallback when it cannot use the platform it was asked for.
        CHECKS.ok(f"{name}: runs on Wayland itself", "Could not" not in text and
                  "xcb" not in text, text)
    return stored()


def main():
    with e2e.Run() as run:
        run.add(Weston())
        # A place and size stored by an X11 session.
        kept = {"MainLeft": "4500", "MainTop": "2250", "MainWidth": "12000", "MainHeight": "6000"}
        after = session(run, "stored place", dict(kept))
        if after is not None:
            check("the stored left is untouched", after.get("MainLeft"), kept["MainLeft"])
            check("the stored top is untouched", after.get("MainTop"), kept["MainTop"])
            check("the size restored is the size stored",
                  (after.get("MainWidth"), after.get("MainHeight")),
                  (kept["MainWidth"], kept["MainHeight"]))

        # A first run: the size is stored, no position ever is.
        after = session(run, "first run", None)
        if after is not None:
            check("no position is stored", ("MainLeft" in after, "MainTop" in after),
                  (False, False))
            check("the size is stored", ("MainWidth" in after, "MainHeight" in after),
                  (True, True))
    return CHECKS.summary()


if __name__ == "__main__":
    sys.exit(main())
