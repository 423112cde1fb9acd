#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Whether the two notes of a harmonic interval heard in Practice start together, in the real
program through a PulseAudio null sink. Practice hears harmonic intervals up from A4; each
interval sounds as it is asked and twice more with Enter (Replay), then is named by its key and
the next one comes. In the recording each strike's interval is found from its spectrum, then
each note's start from the energy of its own narrow band (Goertzel, 2048-sample Hann window,
every 64 samples): where it first reaches a tenth of what it reaches in the next 0.3 s. That
measure has a bias of its own for each interval (each note's attack has its shape), the same
for every strike of it: notes that started a period apart (256 frames, 5.3 ms) would put that
strike 5.3 ms from the others of its interval. The figures are, for each interval, the upper
note's start after the lower's over its strikes. Seconds and octaves are left out: a second's bands are too close for the window,
an octave's upper note is the lower's second partial.

    tests/e2e/with_display.sh bench/heard_together.py build/Solvario [QUESTIONS]
"""
import math
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import e2e_support as e2e  # noqa: E402
import desktop as ui  # noqa: E402
import sound_e2e  # noqa: E402
from practice_e2e import choose_hearing, practice_frame  # noqa: E402
from sound_e2e import RATE, Recorder  # noqa: E402

PERIOD_MS = 256 * 1000 / RATE
WINDOW = 2048
HOP = 64
KEYS = list("1234567890") + ["minus", "equal"]  # the keys naming the intervals, as xdotool calls them
STRIKE_S = 2.8  # a strike sounds 1.2 s, then rings out


def goertzel(samples, start, frequency, window):
    """The magnitude of one frequency over a Hann window of samples from start."""
    coefficient = 2 * math.cos(2 * math.pi * frequency / RATE)
    shape = window_shape(window)
    s1 = s2 = 0.0
    for n in range(window):
        s1, s2 = samples[start + n] * shape[n] + coefficient * s1 - s2, s1
    return math.sqrt(max(s1 * s1 + s2 * s2 - coefficient * s1 * s2, 0.0))


_shapes = {}


def window_shape(length):
    if length not in _shapes:
        _shapes[length] = [0.5 - 0.5 * math.cos(2 * math.pi * n / (length - 1))
                           for n in range(length)]
    return _shapes[length]


def strikes(samples):
    """Where each strike begins: sound after a quarter of a second of near silence."""
    found, quiet = [], RATE
    for i, x in enumerate(samples):
        if abs(x) > 0.005:
            if quiet >= RATE // 4:
                found.append(i)
            quiet = 0
        else:
            quiet += 1
    return found


def semitones(samples, onset):
    """The interval above A4 that sounds, from a tenth of a second of its steady part."""
    start = onset + RATE // 5
    if start + 4800 > len(samples):
        return None
    lower = goertzel(samples, start, 440.0, 4800)
    above = [goertzel(samples, start, 440.0 * 2 ** (k / 12), 4800) for k in range(1, 12)]
    best = max(range(11), key=lambda k: above[k])
    return best + 1 if above[best] > 0.1 * lower else 12


def band_onset(samples, onset, frequency):
    """Where a note's band first reaches a tenth of its most over the next 0.3 s, in samples."""
    begin = max(0, onset - WINDOW - 8 * HOP)
    hops = range(begin, min(onset + int(0.3 * RATE), len(samples) - WINDOW), HOP)
    energy = [(at, goertzel(samples, at, frequency, WINDOW)) for at in hops]
    most = max(e for _, e in energy)
    return next(at for at, e in energy if e >= 0.1 * most) + WINDOW


def record(path, questions):
    choose_hearing("harmonic")
    server = sound_e2e.start_pulseaudio()
    try:
        program = e2e.Program(path)
        try:
            program.wait_for_log("solvario.sound: Sound through pulseaudio")
            main_window = subprocess.run(
                ["xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid),
                 "--name", "^Solvario$"], capture_output=True, text=True).stdout.split()[0]
            # Silence keeps the sink running, so that its monitor records each start.
            with open("/dev/zero", "rb") as zeros:
                silence = subprocess.Popen(
                    ["pacat", f"--device={sound_e2e.SINK}", "--format=float32le",
                     f"--rate={RATE}", "--channels=1", "--latency-msec=20"], stdin=zeros)
                recorder = Recorder()
                ui.wait_for("the sink's monitor recording",
                            lambda: len(recorder.snapshot()) > RATE // 10)
                subprocess.run(["xdotool", "windowactivate", "--sync", main_window, "key",
                                "alt+p"], check=True)
                ui.wait_for("the Practice window", lambda: practice_frame(program.app))
                for _ in range(questions):
                    time.sleep(STRIKE_S)
                    for _ in range(2):
                        subprocess.run(["xdotool", "key", "Return"], check=True)
                        time.sleep(STRIKE_S)
                    # Named by its key: the next interval comes.
                    heard = recorder.snapshot()
                    at = strikes(heard)
                    k = semitones(heard, at[-1]) if at else None
                    subprocess.run(["xdotool", "key", KEYS[(k or 1) - 1]], check=True)
                time.sleep(STRIKE_S)
                samples = recorder.stop()
                silence.terminate()
                silence.wait()
        finally:
            program.stop()
    finally:
        server.stop()
    return samples


def main(path, questions="10"):
    samples = record(path, int(questions))
    apart, left_out = [], 0
    for onset in strikes(samples):
        k = semitones(samples, onset)
        if k is None or k <= 2 or k == 12:
            left_out += 1
            continue
        lower = band_onset(samples, onset, 440.0)
        upper = band_onset(samples, onset, 440.0 * 2 ** (k / 12))
        apart.append((k, (upper - lower) * 1000 / RATE))
    if not apart:
        print(f"no strike to measure ({left_out} left out)")
        return 1
    # The measure's bias differs from one interval to the next (each note's attack has its own
    # shape), not from one strike of an interval to the next: notes a period apart would move
    # one strike 5.3 ms from the others of its interval.
    by_interval = {}
    for k, ms in apart:
        by_interval.setdefault(k, []).append(ms)
    widest = 0.0
    for k, values in sorted(by_interval.items()):
        widest = max(widest, max(values) - min(values))
        print(f"{k:2} semitones, {len(values)} strikes: upper after lower {min(values):+.2f} "
              f"to {max(values):+.2f} ms")
    print(f"{len(apart)} strikes measured, {left_out} left out (seconds, octaves); the "
          f"strikes of one interval at most {widest:.2f} ms apart from each other, against a "
          f"period of {PERIOD_MS:.2f} ms; the measure's step {HOP * 1000 / RATE:.2f} ms")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
