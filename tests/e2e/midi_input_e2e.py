#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Settings > MIDI Input… on JACK, as a user connects a MIDI file player: the player's port is
listed, not joined until its box is checked; checked, what it plays is read out; the choice is
kept, and at the next start the port is joined again before anyone asks. A system exclusive
that never ends, sent before notes, does not deafen the input.

    midi_input_e2e.py SOLVARIO [SCREENSHOT]
"""
import configparser
import os
import subprocess
import sys
import time

import pyatspi

import e2e_support as e2e
import desktop as ui
import midi_e2e

check, ok = e2e.checks.check, e2e.checks.ok
PLAYER = "player:out"


class Player(midi_e2e.Sender):
    """Another program's MIDI output on JACK, connected to nobody: a MIDI file player."""

    def __init__(self):
        super().__init__("player", connected=False)

    def joined(self):
        return any(p.name.startswith("Solvario") for p in self.client.get_all_connections(self.port))


def settings_file():
    return os.path.join(os.environ["XDG_CONFIG_HOME"], "Solvario", "Solvario.ini")


def stored(key):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(settings_file())
    return parser.get("MIDI", key, fallback=None)


def plays(program, player, note, timeout=5.0):
    """Whether a note the player sends is read out."""
    player.send(0x90, note, 100)
    heard = ui.poll(lambda: program.midi_number() == f"Midi Note: {note}", timeout)
    player.send(0x80, note, 0)
    return bool(heard)


def open_midi_input(program):
    ui.click(*ui.centre(ui.by(program.app, name="Settings")))
    button = ui.wait_for("the MIDI Input button",
                         lambda: ui.shown(ui.by(program.app, name="MIDI Input…")))
    time.sleep(0.3)
    ui.click(*ui.centre(button))
    dialog = ui.wait_for("the MIDI Input dialog",
                         lambda: ui.shown(ui.by(program.app, name="MIDI Input")))
    check("the MIDI Input window is a dialog", dialog.getRoleName(), "dialog")
    return dialog


def main(path, screenshot=None):
    with e2e.Run(jack="midiinput") as run, Player() as player:
        with run.program(path) as program:
            program.wait_for_log("solvario.midi: MIDI input port")
            ok("another program's port is not joined by itself", not player.joined())
            ok("so what it plays is not heard", not plays(program, player, 69, 1.5),
               f"(read out: {program.midi_number()})")

            open_midi_input(program)
            box = ui.wait_for("the player's check box",
                              lambda: ui.shown(ui.by(program.app, name=PLAYER)))
            check("the player's box is a check box", box.getRoleName(), "check box")
            check("unchecked", box.getState().contains(pyatspi.STATE_CHECKED), False)
            ui.click(*ui.centre(box))
            ok("checked, the port is joined at once", ui.poll(player.joined, 5.0))
            ok("and what it plays is read out", plays(program, player, 69),
               f"(read out: {program.midi_number()})")
            if screenshot:
                subprocess.run(["import", "-window", "root", screenshot], check=False)

            # A system exclusive that never ends, then notes: heard all the same.
            player.send(0xF0, 0x7E, 0x7F, 0x06, 0x01)
            time.sleep(0.2)
            ok("an open system exclusive does not deafen the input",
               plays(program, player, 62), f"(read out: {program.midi_number()})")
            check("the choice is kept", stored("joined"), PLAYER)
            program.exit()

        # The next start joins the player again before anyone asks.
        with run.program(path) as program:
            program.wait_for_log("solvario.midi: MIDI input port")
            ok("at the next start the port is joined again", ui.poll(player.joined, 5.0))
            ok("and plays", plays(program, player, 71), f"(read out: {program.midi_number()})")
            program.exit()
    return e2e.checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
