#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A heard interval in the real program, through a PulseAudio null sink: with the practice
choices set to hear melodic intervals up from A4, Alt+P opens the practice window; the first
note sounds at 440 Hz, the second, a beat later, a whole number of semitones above it, from a
minor second to an octave; and the staff does not give it away.

    practice_hear_interval_e2e.py SOLVARIO
"""
import statistics
import subprocess
import sys
import time

import e2e_support as e2e
import desktop as ui
from practice_e2e import Practice, choose_hearing, open_practice
from sound_e2e import Recorder, has_gap, RATE

import sound_e2e

check = e2e.check

MELODIC_S = 0.7  # from the first note to the second, as the practice window plays them


def pitch_between(samples, start_s, end_s):
    """The median fundamental of the clean, sounding tenths of a second between the two times,
    counted from the first sound."""
    onset = next((i for i, x in enumerate(samples) if abs(x) > 0.01), None)
    if onset is None:
        return None
    length = RATE // 10
    windows = []
    at = onset + int(start_s * RATE)
    while at + length <= onset + int(end_s * RATE) and at + length <= len(samples):
        window = list(samples[at:at + length])
        if not has_gap(window) and max(abs(x) for x in window) > 0.02:
            windows.append(window)
        at += length
    if not windows:
        return None
    return statistics.median(e2e.fundamental(w, RATE) for w in windows)


def main(path):
    choose_hearing("melodic_up")
    with e2e.Run(pulseaudio=True) as run:
        program = run.program(path)
        program.wait_for_log("solvario.sound: Sound through pulseaudio")
        # Silence played into the sink keeps it running, so that its monitor records from
        # the first note on: a sink that wakes for a note would lose that note's start.
        zeros = open("/dev/zero", "rb")
        silence = run.add(subprocess.Popen(
            ["pacat", f"--device={sound_e2e.SINK}", "--format=float32le", f"--rate={RATE}",
             "--channels=1", "--latency-msec=20"], stdin=zeros))
        zeros.close()
        recorder = run.add(Recorder())
        ui.wait_for("the sink's monitor recording",
                    lambda: len(recorder.snapshot()) > RATE // 10)
        open_practice(program)
        practice = Practice(program.app)
        time.sleep(2.5)
        samples = recorder.stop()
        run.stop(silence)
        first = pitch_between(samples, 0.1, MELODIC_S - 0.05)
        second = pitch_between(samples, MELODIC_S + 0.15, MELODIC_S + 0.9)
        print(f"first: {first} Hz, second: {second} Hz")
        check("the first note is heard", first is not None, True)
        check("the second note is heard", second is not None, True)
        if first is not None and second is not None:
            check("the first note is A4, within 10 cents",
                  abs(e2e.cents(first, 440.0)) <= 10.0, True)
            above = e2e.cents(second, first)
            semitones = round(above / 100)
            print(f"the second note is {above:+.1f} cents above the first")
            check("the second note is a whole number of semitones above, within 10 cents",
                  abs(above - 100 * semitones) <= 10.0, True)
            check("the interval is a second to an octave, up", 1 <= semitones <= 12, True)
        check("the interval heard is not written", practice.staff.description,
              "An interval to hear")
    return e2e.checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
