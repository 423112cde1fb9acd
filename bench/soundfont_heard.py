#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Records what the piano plays while its soundfont changes, and says whether a note sounds
after each change.

A PulseAudio server of its own (a private runtime folder, a null sink as its default, kept
running by silence played into it), the sink's monitor recorded with pacat while bench_soundfont changes the soundfont six times, each
change followed by a note held 0.4 s; sox measures each note's peak and RMS. The two soundfonts
it alternates between have pianos of their own loudness, so the peaks alternate too.

    soundfont_heard.py [BUILD]    (build/ by default; needs pulseaudio, pulseaudio-utils, sox)
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import time

RATE = 48000


def sox_stat(wav, start, length):
    out = subprocess.run(["sox", wav, "-n", "trim", str(start), str(length), "stat"],
                         capture_output=True, text=True).stderr
    value = lambda name: float(re.search(name + r":\s+([-\d.e]+)", out).group(1))
    return value("Maximum amplitude"), value("RMS     amplitude")


def db(amplitude):
    import math
    return 20 * math.log10(amplitude) if amplitude > 0 else float("-inf")


def onsets(wav):
    # Where the sound rises from near silence, or jumps by 6 dB or more, in 50 ms windows.
    import math
    import wave
    with wave.open(wav) as w:
        frames = w.readframes(w.getnframes())
    import array
    samples = array.array("h", frames)
    window = RATE // 20
    peaks = []
    for i in range(0, len(samples) // 2, window):
        seg = samples[2 * i:2 * (i + window)]
        peaks.append(max((abs(x) for x in seg), default=0) / 32768)
    found = []
    for i in range(1, len(peaks)):
        if peaks[i] > 0.05 and (peaks[i - 1] < 0.01 or db(peaks[i]) - db(max(peaks[i - 1], 1e-9)) >= 6):
            if not found or i - found[-1] > 10:
                found.append(i)
    return [i / 20 for i in found]


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build").resolve()
    bench = build / "bench" / "bench_soundfont"
    with tempfile.TemporaryDirectory() as work:
        env = dict(os.environ, XDG_RUNTIME_DIR=work + "/run", HOME=work + "/home")
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        os.makedirs(env["HOME"])
        env.pop("PULSE_SERVER", None)
        subprocess.run(["pulseaudio", "-D", "--exit-idle-time=-1", "--log-target=stderr"],
                       env=env, check=True, stderr=subprocess.DEVNULL)
        try:
            subprocess.run(["pactl", "load-module", "module-null-sink", "sink_name=heard"],
                           env=env, check=True, stdout=subprocess.DEVNULL)
            subprocess.run(["pactl", "set-default-sink", "heard"], env=env, check=True)
            raw, wav = work + "/heard.raw", work + "/heard.wav"
            # Silence played into the sink keeps it running, so that its monitor records the
            # whole run in time (an idle sink is suspended, and its monitor records nothing).
            keep = subprocess.Popen(["pacat", "--playback", "-d", "heard", "--format=s16le",
                                     "/dev/zero"], env=env)
            with open(raw, "wb") as out:
                record = subprocess.Popen(
                    ["pacat", "--record", "-d", "heard.monitor", "--format=s16le",
                     f"--rate={RATE}", "--channels=2", "--latency-msec=20"], stdout=out, env=env)
                time.sleep(0.5)
                result = subprocess.run([str(bench)], env=env, capture_output=True, text=True)
                time.sleep(1)
                record.terminate()
                record.wait()
            keep.terminate()
            keep.wait()
            print(result.stdout.strip().splitlines()[-1])
            subprocess.run(["sox", "-t", "raw", "-r", str(RATE), "-e", "signed", "-b", "16",
                            "-c", "2", raw, wav], check=True)
            notes = onsets(wav)
            for at in notes:
                peak, rms = sox_stat(wav, at, 0.4)
                print(f"note at {at:5.2f} s: peak {db(peak):6.1f} dBFS, RMS {db(rms):6.1f} dBFS")
            print(f"{len(notes)} notes heard")
        finally:
            subprocess.run(["pactl", "exit"], env=env)


if __name__ == "__main__":
    main()
