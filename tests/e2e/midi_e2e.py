#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A MIDI keyboard playing the real program: JACK with its dummy driver (no sound card), a
sender connected to the program's "Solvario" port plays note 69 then 40; each is read out,
drawn held while down and released after its note-off. A note below the keys is read out. A
chord sent together is named in the line under the readout while held, and the line empties as
its notes end.

    midi_e2e.py SOLVARIO [SCREENSHOT]
"""
import subprocess
import sys
import time

import jack

import e2e_support as e2e
import desktop as ui

check = e2e.check


def start_jack():
    """JACK for a test that stops it itself; a Run(jack=True) starts the same."""
    return e2e.start_jack()


class Sender:
    """A JACK client with one MIDI output, connected to the program's port; unconnected, as
    another program's output (a MIDI file player's) is until someone joins it."""

    def __init__(self, name="sender", connected=True):
        self.client = jack.Client(name, no_start_server=True)
        self.port = self.client.midi_outports.register("out")
        self.queue = []
        self.client.set_process_callback(self.process)
        self.client.activate()
        if connected:
            target = ui.wait_for("the Solvario MIDI port",
                                 lambda: self.client.get_ports("Solvario", is_midi=True,
                                                               is_input=True))
            self.client.connect(self.port, target[0])

    def process(self, frames):
        self.port.clear_buffer()
        while self.queue:
            self.port.write_midi_event(0, self.queue.pop(0))

    def send(self, *message):
        self.queue.append(bytes(message))

    def close(self):
        self.client.deactivate()
        self.client.close()

    def __enter__(self):
        return self

    def __exit__(self, kind, value, trace):
        self.close()


def held_line(program):
    """What the line under the readout names, "" when nothing is."""
    node = ui.by(program.app, description="Interval or chord held")
    return node.name if node is not None else None


def key_shade(program, note):
    """The key's mean colour near its front edge, where a held key looks sunk."""
    x, y = ui.key_point(program.keyboard, note)
    out = subprocess.run(["import", "-window", "root", "-crop", f"6x12+{x - 3}+{y - 6}",
                          "-resize", "1x1!", "-depth", "8", "txt:-"],
                         capture_output=True, text=True, check=True).stdout
    return out.splitlines()[-1].split()[2]


def main(path, screenshot=None):
    with e2e.Run(jack=True) as run:
        program = run.program(path)
        opened = program.wait_for_log("solvario.midi: MIDI input port")
        print(opened[0])
        check("the port is on JACK when there is no sequencer", "JACK" in opened[0], True)
        with Sender() as sender:
            for note, channel in ((69, 0), (40, 9)):
                # Clicked once first: the key is then current but up, the shade to return to.
                ui.click(*ui.key_point(program.keyboard, note))
                ui.wait_for(f"the click on {note}",
                            lambda: program.midi_number() == f"Midi Note: {note}", 3.0)
                time.sleep(0.3)
                up = key_shade(program, note)
                ui.click(*ui.key_point(program.keyboard, 60 if note != 60 else 62))
                ui.wait_for("another key current",
                            lambda: program.midi_number() != f"Midi Note: {note}", 3.0)

                sender.send(0x90 | channel, note, 100)
                try:
                    ui.wait_for(f"note {note} read out",
                                lambda: program.midi_number() == f"Midi Note: {note}", 5.0)
                except SystemExit:
                    pass
                check(f"note-on {note} is read out", program.midi_number(),
                      f"Midi Note: {note}")
                # Drawn once the program has painted, which a busy machine can delay.
                ui.poll(lambda: key_shade(program, note) != up, 5.0)
                check(f"key {note} is drawn held", key_shade(program, note) != up, True)
                if screenshot and note == 40:
                    subprocess.run(["import", "-window", "root", screenshot], check=False)
                sender.send(0x90 | channel, note, 0)  # velocity 0: a note-off
                ui.poll(lambda: key_shade(program, note) == up, 5.0)
                check(f"key {note} is released after note-off", key_shade(program, note), up)

            # A chord, its three notes in one cycle, then let go of one by one.
            check("nothing is named before a chord", held_line(program), "")
            for note in (64, 67, 72):
                sender.send(0x90, note, 100)
            ui.poll(lambda: held_line(program) == "C major, first inversion", 5.0)
            check("a chord sent over MIDI is named", held_line(program),
                  "C major, first inversion")
            ui.poll(lambda: program.midi_number() == "Midi Note: 72", 3.0)
            check("the readout names the chord's last note", program.midi_number(),
                  "Midi Note: 72")
            sender.send(0x80, 72, 0)
            ui.poll(lambda: held_line(program) == "Minor third", 5.0)
            check("the two notes left are named", held_line(program), "Minor third")
            sender.send(0x80, 64, 0)
            sender.send(0x90, 67, 0)
            ui.poll(lambda: held_line(program) == "", 5.0)
            check("nothing is named once the chord ends", held_line(program), "")

            # Below the 88 keys: read out, no key to draw, nothing stuck.
            sender.send(0x90, 10, 100)
            try:
                ui.wait_for("note 10 read out",
                            lambda: program.midi_number() == "Midi Note: 10", 3.0)
            except SystemExit:
                pass
            check("a note below the keys is read out", program.midi_number(), "Midi Note: 10")
            sender.send(0x80, 10, 0)
        check("said once how MIDI comes in", len(program.log_lines("solvario.midi:")), 1)
        program.exit()
    return e2e.checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
