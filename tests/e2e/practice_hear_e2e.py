#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Hearing notes in the real program, through a PulseAudio null sink: with the practice choices
set to hear A4, Alt+P opens the practice window; the note is heard at 440 Hz and not shown, the
Replay button sounds it again, and the key found on the piano writes it.

    practice_hear_e2e.py SOLVARIO
"""
import statistics
import sys
import time

import e2e_support as e2e
import desktop as ui
from practice_e2e import A4, Practice, choose_hearing, open_practice
from sound_e2e import Recorder, has_gap, held_windows, RATE

check = e2e.check


def pitch_heard(samples, what):
    """The note's pitch in cents from A4, measured where the recording has no gap."""
    peak = max((abs(x) for x in samples), default=0.0)
    check(f"{what} is heard", peak > 0.01, True)
    if peak <= 0.01:
        return None
    clean = [w for w in held_windows(samples, count=8) if not has_gap(w)]
    check(f"{what} has a stretch to measure", bool(clean), True)
    if not clean:
        return None
    frequency = statistics.median(e2e.fundamental(w, RATE) for w in clean)
    off = e2e.cents(frequency, 440.0)
    print(f"{what}: {frequency:.2f} Hz, {off:+.2f} cents")
    return off


def main(path):
    choose_hearing()
    with e2e.Run(pulseaudio=True) as run:
        program = run.program(path)
        program.wait_for_log("solvario.sound: Sound through pulseaudio")
        recorder = run.add(Recorder())
        time.sleep(0.3)
        frame = open_practice(program)
        practice = Practice(program.app)
        time.sleep(1.5)
        off = pitch_heard(recorder.stop(), "the note asked")
        check("the note asked sounds within 10 cents of A4",
              off is not None and abs(off) <= 10.0, True)
        check("the note heard is not named", practice.staff.description, "A note to hear")

        recorder = run.add(Recorder())
        time.sleep(0.3)
        replay = ui.wait_for("the Replay button",
                             lambda: ui.shown(ui.by(frame, name="Replay")))
        ui.click(*ui.centre(replay))
        time.sleep(1.5)
        off = pitch_heard(recorder.stop(), "the note replayed")
        check("Replay sounds it again, within 10 cents of A4",
              off is not None and abs(off) <= 10.0, True)

        x, y = ui.key_point(program.keyboard, A4)
        ui.click(x, y)
        ui.wait_for("the note written once found",
                    lambda: practice.staff.description == "A4, MIDI 69")
        check("found at the first key", practice.wait_score(1, 1), True)
    return e2e.checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
