#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program heard through a PulseAudio null sink: A4 clicked sounds at 440 Hz, the
output closes while nothing plays and comes back for the next key; with no audio server at all
the program starts, says once why it is silent, and plays on.

    sound_e2e.py SOLVARIO
"""
import subprocess
import sys
import statistics
import time

import e2e_support as e2e
import desktop as ui
import servers

RATE = e2e.RATE
SINK = e2e.SINK
check = e2e.check


def start_pulseaudio():
    """PulseAudio for a test that stops it itself; a Run(pulseaudio=True) starts the same."""
    return e2e.start_pulseaudio()


def stream_count():
    out = subprocess.run(["pactl", "list", "short", "sink-inputs"], capture_output=True,
                         text=True).stdout
    return len(out.splitlines())


class Recorder(servers.Recorder):
    """The sink's monitor, read as it comes."""

    def __init__(self):
        super().__init__(SINK, RATE)

    def clean_windows(self):
        return [w for w in held_windows(self.snapshot(), count=30) if not has_gap(w)]


def record_key(program, note):
    """Holds the key down until three stretches of it have been recorded without a gap."""
    recorder = Recorder()
    try:
        time.sleep(0.3)
        x, y = ui.key_point(program.keyboard, note)
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "mousedown", "1"], check=True)
        try:
            ui.wait_for("three clean stretches of the key",
                        lambda: len(recorder.clean_windows()) >= 3, 10.0)
        except SystemExit:
            pass
        subprocess.run(["xdotool", "mouseup", "1"], check=True)
    finally:
        samples = recorder.stop()
    return samples


def has_gap(window):
    """A run of exact zeros: the server filling in for a period the program did not deliver
    in time. A ringing string never holds exactly zero for a quarter millisecond."""
    run = 0
    for x in window:
        run = run + 1 if x == 0.0 else 0
        if run >= 12:
            return True
    return False


def held_windows(samples, count):
    """Tenths of a second of the held key, from a tenth of a second after its onset."""
    onset = next((i for i, x in enumerate(samples) if abs(x) > 0.01), 0)
    length = RATE // 10
    windows = [list(samples[onset + k * length:onset + (k + 1) * length])
               for k in range(1, count + 1)]
    return [w for w in windows if len(w) == length]


def check_a4(program, when):
    samples = record_key(program, 69)
    peak = max((abs(x) for x in samples), default=0.0)
    check(f"A4 is heard {when}", peak > 0.01, True)
    if peak <= 0.01:
        return
    # A machine too busy to feed the stream in time leaves gaps; measure where there are none.
    windows = held_windows(samples, count=30)
    clean = [w for w in windows if not has_gap(w)]
    print(f"{len(clean)} of {len(windows)} windows without a gap")
    check(f"A4 {when} has a stretch to measure", bool(clean), True)
    if not clean:
        return
    frequency = statistics.median(e2e.fundamental(w, RATE) for w in clean)
    off = e2e.cents(frequency, 440.0)
    print(f"A4 {when}: {frequency:.2f} Hz, {off:+.2f} cents")
    check(f"A4 {when} within 10 cents of 440 Hz", abs(off) <= 10.0, True)


def with_audio_server(path):
    with e2e.Run(pulseaudio=True) as run:
        program = run.program(path)
        ready = program.wait_for_log("solvario.sound: Sound through pulseaudio")
        print(ready[0])
        check_a4(program, "on the first click")

        ui.wait_for("the output to close while nothing plays", lambda: stream_count() == 0,
                    10.0)
        check("no audio stream while nothing plays", stream_count(), 0)
        check_a4(program, "after the output closed")
        check("said once what plays the sound",
              len(program.log_lines("solvario.sound:")), 1)
        program.exit()


def without_audio_server(path):
    with e2e.Run() as run:
        program = run.program(path, PULSE_SERVER="unix:/nonexistent/pulse/native")
        reason = program.wait_for_log("solvario.sound: Sound is off")
        check("says why it is silent", "no audio output" in reason[0], True)
        ui.click(*ui.key_point(program.keyboard, 69))
        ui.wait_for("the readout of a key played in silence",
                    lambda: program.midi_number() == "Midi Note: 69", 3.0)
        check("the key played in silence is read out", program.midi_number(), "Midi Note: 69")
        time.sleep(0.5)
        check("said it once", len(program.log_lines("solvario.sound:")), 1)
        program.exit()


def main(path):
    with_audio_server(path)
    without_audio_server(path)
    return e2e.checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
