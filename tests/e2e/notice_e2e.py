#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window says what is missing, without a dialog: started with no audio server and no MIDI
system, it shows a notice for each along the keyboard, alerts a screen reader of them, and
plays on in silence; when PulseAudio starts, the sound's notice goes by itself and a key is
heard; when the audio server goes away and comes back, the notice comes and goes again and the
sound comes back without a restart; when JACK starts, the MIDI notice goes.

    notice_e2e.py SOLVARIO [SCREENSHOT]
"""
import os
import subprocess
import sys

from gi.repository import GLib
import pyatspi

import e2e_support as e2e
import desktop as ui
import servers
import sound_e2e

check, ok = e2e.checks.check, e2e.checks.ok
NO_SOUND = "No sound: no audio server."
NO_MIDI = "No MIDI input: no MIDI system."


class Alerts:
    """Alerts that show, as a screen reader hears of them from the accessibility bus."""

    def __init__(self):
        self.shown = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:showing")

    def heard(self, event):
        try:
            if event.detail1 and event.source.getRoleName() == "alert":
                self.shown.append(event.source.name)
        except Exception:  # a node gone while the event travelled
            pass

    def pump(self):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return self.shown

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self.heard, "object:state-changed:showing")


def notices(program):
    """The notices shown now, by name: the alerts of the window that are on screen."""
    return sorted(node.name for node in ui.walk(program.app)
                  if node.getRoleName() == "alert" and ui.shown(node))


def wait_notices(program, wanted, what, timeout=20.0):
    """Waits until the notices start with what is wanted, one each; checks it."""
    def matches():
        now = notices(program)
        return len(now) == len(wanted) and all(n.startswith(w) for n, w in zip(now, wanted))
    seen = ui.poll(matches, timeout)
    ok(what, seen, "" if seen else f"(shown: {notices(program)})")


def main(path, screenshot=None):
    # Nothing answers: no PulseAudio at the runtime folder's socket, no JACK server of this
    # name, and no ALSA sequencer on this machine.
    os.environ["JACK_DEFAULT_SERVER"] = servers.jack_name("notice")
    os.environ["JACK_NO_START_SERVER"] = "1"
    alerts = Alerts()
    with e2e.Run() as run:
        run.add(alerts)
        program = run.program(path)
        program.wait_for_log("solvario.sound: Sound is off")
        program.wait_for_log("solvario.midi: No MIDI input")
        wait_notices(program, [NO_MIDI, NO_SOUND], "both notices show, without a dialog")
        node = ui.by(program.app, name=notices(program)[1])
        ok("the sound's notice says what to do", "PulseAudio" in node.name, node.name)
        ok("its description gives the whole reason", node.description.startswith("Sound is off:"),
           node.description)
        ok("a screen reader hears of both as they show",
           ui.poll(lambda: {NO_SOUND, NO_MIDI} <= {a[:len(NO_SOUND)] if a.startswith("No sound")
                                                    else a[:len(NO_MIDI)] for a in alerts.pump()},
                   5.0),
           f"(heard: {alerts.shown})")
        check("no window but the main one opened",
              [w.name for w in program.app if w is not None], ["Solvario"])
        if screenshot:
            subprocess.run(["import", "-window", "root", screenshot], check=False)
        ui.click(*ui.key_point(program.keyboard, 69))
        ui.wait_for("a key read out in silence", lambda: program.midi_number() == "Midi Note: 69",
                    3.0)

        # The audio server starts: the notice goes by itself, and a key is heard.
        pulse = run.start_pulseaudio()
        wait_notices(program, [NO_MIDI], "the sound's notice goes once PulseAudio runs")
        sound_e2e.check_a4(program, "once the server came")

        # It goes away with the output open, and comes back: said, then heard again.
        ui.click(*ui.key_point(program.keyboard, 60))
        run.stop(pulse)
        wait_notices(program, [NO_MIDI, "No sound:"], "the notice comes back with the server gone")
        run.start_pulseaudio()
        wait_notices(program, [NO_MIDI], "and goes when it is back")
        sound_e2e.check_a4(program, "after the server came back")

        # JACK starts: the MIDI notice goes, and the port is there.
        run.start_jack("notice")
        wait_notices(program, [], "the MIDI notice goes once JACK runs")
        opened = program.wait_for_log("solvario.midi: MIDI input port", 10.0)
        ok("the MIDI input opened on JACK", "JACK" in opened[-1], opened[-1])
        program.exit()
    return e2e.checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
