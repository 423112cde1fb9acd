#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program played as an instrument from a MIDI keyboard (a JACK sender) and heard
through a PulseAudio null sink: a key played hard is louder than one played softly; the sustain
pedal keeps a released key sounding, drawn up, until the pedal comes up; All Notes Off draws a
held key up and silences it, All Sound Off silences at once; and a burst of 200 notes a second
with the pedal going up and down leaves nothing sounding and no key drawn held.

    instrument_e2e.py SOLVARIO
"""
import math
import random
import subprocess
import sys
import time

import e2e_support as e2e
import desktop as ui
import midi_e2e
import sound_e2e

check, ok = e2e.checks.check, e2e.checks.ok
RATE = sound_e2e.RATE
SILENCE = 0.001  # -60 dBFS: the level below which nothing is heard


def level(samples):
    """Peak and RMS of some samples."""
    if not samples:
        return 0.0, 0.0
    return (max(abs(x) for x in samples),
            math.sqrt(sum(x * x for x in samples) / len(samples)))


def onset(samples, after=0):
    return next((i for i in range(after, len(samples)) if abs(samples[i]) > 0.0005), None)


def wait_for_silence(recorder, timeout=6.0):
    """Waits until the last 0.3 s recorded are silent; their peak, whatever it is by then."""
    window = int(0.3 * RATE)

    def quiet():
        with recorder.lock:
            tail = list(recorder.samples[-window:])
        return len(tail) == window and level(tail)[0] < SILENCE

    ui.poll(quiet, timeout)
    with recorder.lock:
        return level(list(recorder.samples[-window:]))[0]


def recorded_for(recorder, seconds):
    """The samples that arrive over the next `seconds` of recording, counted in samples."""
    with recorder.lock:
        start = len(recorder.samples)
    ui.wait_for("the recording to go on", lambda: len(recorder.samples) >= start + seconds * RATE,
                seconds * 4 + 5)
    with recorder.lock:
        return list(recorder.samples[start:start + int(seconds * RATE)])


def drawn(program, note, up_shade, held, timeout=3.0):
    """Whether the key comes to be drawn held (or up, as asked) within the timeout."""
    return bool(ui.poll(lambda: (midi_e2e.key_shade(program, note) != up_shade) == held,
                        timeout))


def settled_shade(program, note):
    """The key's shade once it has stopped changing."""
    last = [None]

    def steady():
        now = midi_e2e.key_shade(program, note)
        same, last[0] = now == last[0], now
        return now if same else None

    return ui.wait_for(f"key {note} to settle", steady, 3.0)


def mark(recorder):
    """Where the recording has got to: what follows came after this moment."""
    with recorder.lock:
        return len(recorder.samples)


def cut_short(samples):
    """Whether the sound ends by being cut, not by fading: the last 10 ms before it falls
    silent for good are still well heard."""
    end = len(samples)
    while end > 0 and abs(samples[end - 1]) < SILENCE:
        end -= 1
    before = samples[max(0, end - RATE // 100):end]
    return end > 0 and end < len(samples) and level(before)[0] > 5 * SILENCE


def keyboard_image(program, path):
    """The keyboard's picture once it has stopped changing."""
    x, y, w, h = ui.extents(program.keyboard)

    def take(to):
        subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", to],
                       check=True)

    take(path)

    def steady():
        take(path + ".next.png")
        same = differing_pixels(path, path + ".next.png") == 0
        subprocess.run(["mv", path + ".next.png", path], check=True)
        return same

    ui.wait_for("the keyboard to settle", steady, 5.0)


def differing_pixels(first, second):
    compared = subprocess.run(["compare", "-metric", "AE", first, second, "null:"],
                              capture_output=True, text=True)
    return int(float(compared.stderr.split()[0] or "-1"))


def velocity(sender):
    rms = {}
    for strength in (20, 120):
        recorder = sound_e2e.Recorder()
        try:
            wait_for_silence(recorder)  # whatever was played before has ended
            with recorder.lock:
                before = len(recorder.samples)
            sender.send(0x90, 60, strength)
            recorded_for(recorder, 0.8)
            sender.send(0x80, 60, 0)
            wait_for_silence(recorder)
        finally:
            samples = list(recorder.stop())
        start = onset(samples, before)
        ok(f"middle C at velocity {strength} is heard", start is not None)
        if start is None:
            return
        rms[strength] = level(samples[start + RATE // 50:start + RATE // 2])[1]
    ratio = rms[120] / rms[20] if rms[20] else float("inf")
    print(f"middle C: velocity 20 {20 * math.log10(rms[20]):.1f} dBFS RMS, velocity 120 "
          f"{20 * math.log10(rms[120]):.1f} dBFS RMS, ratio {ratio:.1f}")
    ok("velocity 120 is at least four times as loud as velocity 20", ratio >= 4, f"({ratio:.2f})")


def pedal(program, sender, up_shade):
    recorder = sound_e2e.Recorder()
    try:
        wait_for_silence(recorder)
        sender.send(0xB0, 64, 127)
        sender.send(0x90, 64, 100)
        ui.wait_for("note 64 read out", lambda: program.midi_number() == "Midi Note: 64", 5.0)
        check("the key under the pedal is drawn held", drawn(program, 64, up_shade, True), True)
        sender.send(0x80, 64, 0)
        check("the key released under the pedal is drawn up",
              drawn(program, 64, up_shade, False), True)
        check("the keyboard says the pedal is down",
              program.keyboard.description.startswith("Sustain pedal down; "), True)
        later = level(recorded_for(recorder, 1.0)[-RATE // 4:])[0]
        print(f"a second after the release under the pedal: {later:.4f}")
        ok("the released key still sounds under the pedal", later > 0.01)
        sender.send(0xB0, 64, 0)
        ok("the sound stops once the pedal comes up", wait_for_silence(recorder) < SILENCE)
        check("the keyboard says the pedal is up",
              program.keyboard.description.startswith("Sustain pedal down"), False)
    finally:
        recorder.stop()


def panic(program, sender, up_shade):
    recorder = sound_e2e.Recorder()
    try:
        wait_for_silence(recorder)
        # All Notes Off: the key comes up and its sound ends with its release.
        sender.send(0x90, 64, 100)
        ui.wait_for("note 64 read out", lambda: program.midi_number() == "Midi Note: 64", 5.0)
        check("the key is drawn held before All Notes Off", drawn(program, 64, up_shade, True),
              True)
        ok("the held key sounds", level(recorded_for(recorder, 0.2))[0] > 0.01)
        sent = mark(recorder)
        sender.send(0xB0, 123, 0)
        check("All Notes Off draws the key up", drawn(program, 64, up_shade, False), True)
        check("the readout still names the key", program.midi_number(), "Midi Note: 64")
        ok("All Notes Off silences the key", wait_for_silence(recorder) < SILENCE)
        with recorder.lock:
            after = list(recorder.samples[sent:])
        ok("All Notes Off lets the key fade, as its release does", not cut_short(after))
        check("the key stays up", drawn(program, 64, up_shade, False, timeout=0.5), True)

        # All Sound Off: cut short, even under the pedal, not left to fade.
        sender.send(0xB0, 64, 127)
        sender.send(0x90, 64, 100)
        sender.send(0x80, 64, 0)
        ok("the key sounds under the pedal", level(recorded_for(recorder, 0.5))[0] > 0.01)
        sent = mark(recorder)
        sender.send(0xB0, 120, 0)
        ok("All Sound Off silences", wait_for_silence(recorder) < SILENCE)
        with recorder.lock:
            after = list(recorder.samples[sent:])
        ok("All Sound Off silences at once, not by fading", cut_short(after))
        sender.send(0xB0, 64, 0)
    finally:
        recorder.stop()


def burst(program, sender, work):
    """Notes at 200 a second for two seconds, each held a little, the pedal going up and down;
    then middle C, played and let go, so that the last key played is the one it was before."""
    sender.send(0x90, 60, 100)
    sender.send(0x80, 60, 0)
    ui.wait_for("middle C read out", lambda: program.midi_number() == "Midi Note: 60", 5.0)
    keyboard_image(program, f"{work}/before.png")

    recorder = sound_e2e.Recorder()
    try:
        rng = random.Random(15)
        down = []
        pedal_down = False
        began = time.monotonic()
        for step in range(400):
            while time.monotonic() < began + step / 200:
                time.sleep(0.001)
            note = rng.randint(21, 108)
            sender.send(0x90 | rng.randint(0, 1), note, rng.randint(1, 127))
            down.append(note)
            if len(down) > 6 or rng.random() < 0.4:
                channel_note = down.pop(0)
                sender.send(0x80, channel_note, 0)
                sender.send(0x81, channel_note, 0)
            if step % 10 == 0:
                pedal_down = not pedal_down
                sender.send(0xB0, 64, 127 if pedal_down else 0)
        for note in down:
            sender.send(0x80, note, 0)
            sender.send(0x81, note, 0)
        sender.send(0xB0, 64, 0)
        sender.send(0x90, 60, 100)
        sender.send(0x80, 60, 0)
        print(f"400 notes in {time.monotonic() - began:.2f} s")
        ui.wait_for("middle C read out after the burst",
                    lambda: program.midi_number() == "Midi Note: 60", 5.0)
        peak = wait_for_silence(recorder, timeout=8.0)
        ok("nothing sounds once the burst has ended", peak < SILENCE, f"({peak:.4f})")
    finally:
        recorder.stop()
    keyboard_image(program, f"{work}/after.png")
    differing = differing_pixels(f"{work}/before.png", f"{work}/after.png")
    check("no key is drawn held after the burst (pixels differing)", differing, 0)


def main(path):
    with e2e.Run(jack=True, pulseaudio=True) as run:
        work = run.folder()
        program = run.program(path)
        program.wait_for_log("solvario.sound: Sound through pulseaudio")
        program.wait_for_log("solvario.midi: MIDI input port")
        with midi_e2e.Sender() as sender:
            # The shade of E4 when it is not held: current, as the last key clicked.
            ui.click(*ui.key_point(program.keyboard, 64))
            ui.wait_for("the click on E4", lambda: program.midi_number() == "Midi Note: 64",
                        3.0)
            up_shade = settled_shade(program, 64)
            velocity(sender)
            pedal(program, sender, up_shade)
            panic(program, sender, up_shade)
            burst(program, sender, work)
        program.exit()
    return e2e.checks.summary()


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
