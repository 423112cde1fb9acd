#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A MIDI source that goes while it holds keys and the pedal: a program of its own, connected
straight to the port the program's log names, holds three keys with the sustain pedal down,
then disconnects, closes its JACK client, or is killed: as it comes (mostly between its
cycles), and in the middle of a cycle. Each time the keys are drawn up, the pedal is said to
be up, and a key clicked afterwards with the mouse does not sustain (heard through a PulseAudio
null sink), where it does while the source's pedal is down. Killed in the middle of its cycle,
it holds JACK for a while (see settle_jack): meanwhile the window goes on, a key clicked is
read out.

    midi_gone_e2e.py SOLVARIO
    midi_gone_e2e.py --sender PORT      (the source: one command a line on its input)
"""
import os
import re
import signal
import subprocess
import sys
import time

import e2e_support as e2e
import desktop as ui
import instrument_e2e as instrument
import sound_e2e

check, ok = e2e.checks.check, e2e.checks.ok
RATE = sound_e2e.RATE
CURRENT = 48  # the key clicked: made current before, and the mouse note after
ELSEWHERE = 55  # the key clicked while JACK is held
HELD = (62, 65, 69)
# The loudest sample half a second to two seconds after a click: a key released under the
# pedal still rings near -20 dBFS then; one released without it has faded to near -64 dBFS.
SUSTAINED = 0.01


def sender(port):
    """A JACK client with one MIDI output connected to `port`; reads "send B1 B2 B3",
    "disconnect", "close" and "stall" (its cycle then never ends) from its input, and answers
    each with a line once done."""
    import threading
    import jack
    jack.set_error_function(lambda message: None)
    jack.set_info_function(lambda message: None)
    client = jack.Client("source", no_start_server=True)
    out = client.midi_outports.register("out")
    queue = []
    stalling = threading.Event()
    stalled = threading.Event()

    def process(frames):
        if stalling.is_set():
            stalled.set()
            threading.Event().wait()
        out.clear_buffer()
        while queue:
            out.write_midi_event(0, queue.pop(0))

    client.set_process_callback(process)
    client.activate()
    client.connect(out, port)
    print("ready", flush=True)
    closed = False
    for line in sys.stdin:  # until the test closes it
        words = line.split()
        if words[0] == "send":
            queue.append(bytes(int(word, 16) for word in words[1:]))
        elif words[0] == "disconnect":
            client.disconnect(out, port)
        elif words[0] == "close":
            client.deactivate()
            client.close()
            closed = True
        elif words[0] == "stall":
            stalling.set()
            if not stalled.wait(10):
                raise SystemExit("the sender's cycle did not come")
        print("done", flush=True)
    # Closed before Python ends: a cycle that begins as it ends would wait for Python's lock
    # for good, and hold JACK as a kill in the middle of a cycle does.
    if not closed:
        client.deactivate()
        client.close()


class Source:
    """The sender, in a process of its own so that it can be killed."""

    def __init__(self, port):
        self.process = subprocess.Popen(["/usr/bin/python3", __file__, "--sender", port],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.answer("ready")

    def answer(self, expected):
        line = self.process.stdout.readline().strip()
        if line != expected:
            raise SystemExit(f"FAIL: the sender said {line!r}, not {expected!r}")

    def tell(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        self.answer("done")

    def send(self, *message):
        self.tell("send " + " ".join(f"{byte:02x}" for byte in message))

    def end(self):
        """Ends the sender, which closes its client as it ends, if it was not killed."""
        if self.process.poll() is None:
            self.process.stdin.close()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def pedal_down(program):
    return program.keyboard.description.startswith("Sustain pedal down")


def click_and_listen(program):
    """Clicks the current key and returns the loudest sample from half a second to two seconds
    after, counted in samples."""
    recorder = sound_e2e.Recorder()
    try:
        instrument.wait_for_silence(recorder)
        start = instrument.mark(recorder)
        ui.click(*ui.key_point(program.keyboard, CURRENT))
        ui.wait_for("two seconds recorded",
                    lambda: instrument.mark(recorder) >= start + 2 * RATE, 15.0)
        with recorder.lock:
            tail = list(recorder.samples[start + RATE // 2:start + 2 * RATE])
    finally:
        recorder.stop()
    return instrument.level(tail)[0]


def hold(program, source):
    source.send(0xB0, 64, 127)
    source.send(0x80, HELD[-1], 0)  # played again, if held already: current once more
    for note in HELD:
        source.send(0x90, note, 100)
    ui.wait_for("the last key read out",
                lambda: program.midi_number() == f"Midi Note: {HELD[-1]}", 5.0)
    ui.wait_for("the pedal down", lambda: pedal_down(program), 5.0)


def goes(program, port, how, work):
    """The source holds keys and the pedal, then goes as `how` says."""
    ui.click(*ui.key_point(program.keyboard, CURRENT))
    ui.wait_for("the click read out", lambda: program.midi_number() == f"Midi Note: {CURRENT}",
                3.0)
    instrument.keyboard_image(program, f"{work}/before.png")
    source = Source(port)
    try:
        hold(program, source)
        instrument.keyboard_image(program, f"{work}/held.png")
        ok(f"{how}: the keys are drawn held",
           instrument.differing_pixels(f"{work}/before.png", f"{work}/held.png") > 0)
        if how == "disconnected":
            # While the pedal is down, a mouse note rings on: what would be heard were it stuck.
            peak = click_and_listen(program)
            print(f"a mouse note under the source's pedal, 0.5 to 2 s after: {peak:.4f}")
            ok("a mouse note sustains while the source's pedal is down", peak > SUSTAINED,
               f"({peak:.4f})")
            hold(program, source)
            source.tell("disconnect")
        elif how == "closed":
            source.tell("close")
        else:
            if how == "killed mid-cycle":
                source.tell("stall")
            source.process.send_signal(signal.SIGKILL)
            source.process.wait()
            if how == "killed mid-cycle":
                ok("killed mid-cycle: JACK is held", not jack_answers(within=1.0))
                ui.click(*ui.key_point(program.keyboard, ELSEWHERE))
                ok("killed mid-cycle: meanwhile a key clicked is read out",
                   ui.poll(lambda: program.midi_number() == f"Midi Note: {ELSEWHERE}", 3.0)
                   is not None)
            settle_jack()
        ok(f"{how}: the pedal is said to be up",
           ui.poll(lambda: not pedal_down(program), 5.0) is not None)
        peak = click_and_listen(program)
        print(f"{how}: a mouse note afterwards, 0.5 to 2 s after: {peak:.4f}")
        ok(f"{how}: a mouse note afterwards does not sustain", peak < SUSTAINED,
           f"({peak:.4f})")
        instrument.keyboard_image(program, f"{work}/after.png")
        check(f"{how}: no key is drawn held (pixels differing)",
              instrument.differing_pixels(f"{work}/before.png", f"{work}/after.png"), 0)
    finally:
        source.end()


def jack_answers(within):
    """Whether the test's JACK answers a question within `within` seconds."""
    env = dict(os.environ, JACK_NO_START_SERVER="1")
    try:
        subprocess.run(["jack_lsp", "-s", os.environ["JACK_DEFAULT_SERVER"]], env=env,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=within)
        return True
    except subprocess.TimeoutExpired:
        return False


def settle_jack():
    """Waits until JACK answers again after a client was killed. In the synchronous mode the
    tests run it in, a cycle waits for every client up to ten times the client timeout, and a
    client killed in the middle of its cycle holds the server that long (and any client's
    request, such as closing at Exit): ten seconds with the tests' timeout of one, which a busy
    machine does not lengthen by much. JACK's log says nothing of it. Between cycles, a kill
    holds nothing."""
    began = time.monotonic()
    if not jack_answers(within=60):
        raise SystemExit("FAIL: JACK did not answer again within 60 s of the kill")
    print(f"JACK answered again {time.monotonic() - began:.1f} s after the kill")


def main(path):
    with e2e.Run(jack=True, pulseaudio=True) as run:
        work = run.folder()
        program = run.program(path)
        program.wait_for_log("solvario.sound: Sound through pulseaudio")
        line = program.wait_for_log("solvario.midi: MIDI input port")[0]
        print(line)
        named = re.search(r'MIDI input port "([^"]+)"', line)
        port = named.group(1) if named else "Solvario:Solvario"
        ok("the log names the port each joined source comes in by",
           f'"{port} 1"' in line, f"({line})")
        for how in ("disconnected", "closed", "killed", "killed mid-cycle"):
            goes(program, port, how, work)
        program.exit()
    return e2e.checks.summary()


if __name__ == "__main__":
    if sys.argv[1:2] == ["--sender"]:
        os.environ.setdefault("JACK_NO_START_SERVER", "1")
        sender(sys.argv[2])
    else:
        sys.exit(main(*sys.argv[1:]))
