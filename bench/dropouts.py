#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A note held while the machine is busy: the program plays middle C from a MIDI keyboard (a
JACK sender) for a few seconds while two busy loops load both cores, with PulseAudio and JACK at
real-time priority as a desktop runs them. The null sink's monitor is recorded; each run of 16
or more exact zeros in the held note is a dropout, the server filling in for a period the
program did not deliver in time. Needs a display (tests/e2e/with_display.sh).

    dropouts.py [--runs N] [--hold S] [--loops N] [--server-fully-realtime] SOLVARIO [OTHER...]

With more than one program (another build to compare with), the runs alternate between them, so
that the machine's own moods fall on each alike.
"""
import argparse
import math
import os
import subprocess
import sys
import tempfile
import threading
import time

from desktop_probe import AudioServer, MidiServer, Program
import servers  # noqa: E402  (found beside the end-to-end tests, as desktop_probe finds it)

RATE = 48000
SHORTEST_GAP = 16  # zeros in a row; a sounding string never holds exactly zero that long


class Sender:
    """A JACK client with one MIDI output, connected to the program's port."""

    def __init__(self, server):
        import jack

        self.client = jack.Client("sender", no_start_server=True, servername=server)
        self.port = self.client.midi_outports.register("out")
        self.queue = []
        self.lock = threading.Lock()
        self.client.set_process_callback(self.process)
        self.client.activate()
        for _ in range(100):
            target = self.client.get_ports("Solvario", is_midi=True, is_input=True)
            if target:
                self.client.connect(self.port, target[0])
                return
            time.sleep(0.1)
        raise RuntimeError("no Solvario MIDI port")

    def process(self, frames):
        self.port.clear_buffer()
        with self.lock:
            while self.queue:
                self.port.write_midi_event(0, self.queue.pop(0))

    def send(self, *message):
        with self.lock:
            self.queue.append(bytes(message))

    def close(self):
        self.client.deactivate()
        self.client.close()


def make_recorder(env):
    """The null sink's monitor, read at real-time priority where the system allows it."""
    return servers.Recorder("bench", RATE, env, realtime=True)


def gaps(samples, seconds):
    """Where runs of SHORTEST_GAP or more zeros begin in the held note, in milliseconds from
    its onset; None if no note was heard."""
    onset = next((i for i, x in enumerate(samples) if abs(x) > 0.01), None)
    if onset is None:
        return None
    found, run = [], 0
    for i, x in enumerate(samples[onset:onset + int(seconds * RATE)]):
        if x == 0.0:
            run += 1
            if run == SHORTEST_GAP:
                found.append(round((i - run + 1) * 1000 / RATE))
        else:
            run = 0
    return found


def cpu_ticks():
    """All CPU time and the share of it a hypervisor took (steal), in clock ticks."""
    with open("/proc/stat") as stat:
        fields = [int(x) for x in stat.readline().split()[1:]]
    return sum(fields[:8]), fields[7] if len(fields) > 7 else 0


def one_run(path, pulse, jack, hold, loops):
    with tempfile.TemporaryDirectory(prefix="solvario-bench-") as home:
        program = Program(path, home, {**pulse.env, **jack.env})
        busy = []
        try:
            for category in ("solvario.sound", "solvario.midi"):
                if not program.wait_log(category, timeout=15.0):
                    raise RuntimeError(f"no {category} line")
            sender = Sender(jack.env["JACK_DEFAULT_SERVER"])
            recorder = make_recorder(dict(os.environ, **pulse.env))
            try:
                busy = [subprocess.Popen(["/usr/bin/python3", "-c", "while True: pass"])
                        for _ in range(loops)]
                time.sleep(1.0)
                total, steal = cpu_ticks()
                sender.send(0x90, 60, 100)
                time.sleep(hold + 0.5)
                sender.send(0x80, 60, 0)
                total_after, steal_after = cpu_ticks()
                stolen = 100 * (steal_after - steal) / max(1, total_after - total)
                time.sleep(0.2)
            finally:
                for loop in busy:
                    loop.kill()
                    loop.wait()
                samples = recorder.stop()
                sender.close()
            log = [line for _, line in program.lines if line.startswith("solvario.sound")]
            log.append(f"(the hypervisor took {stolen:.1f}% of the CPUs' time meanwhile)")
            peak = max((abs(x) for x in samples), default=0.0)
            if peak > 0:  # middle C at velocity 100: the level the sound is calibrated to
                log.append(f"peak of the note: {20 * math.log10(peak):.1f} dBFS")
            return gaps(samples, hold), log
        finally:
            program.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--hold", type=float, default=3.0)
    parser.add_argument("--loops", type=int, default=2, help="busy loops (0 checks the measure)")
    parser.add_argument("--server-fully-realtime", action="store_true",
                        help="PulseAudio's protocol thread at real-time priority too, to tell "
                             "the server's own stalls from the program's")
    parser.add_argument("programs", nargs="+", metavar="SOLVARIO")
    args = parser.parse_args()
    pulse = AudioServer(realtime=True, main_realtime=args.server_fully_realtime)
    try:
        jack = MidiServer(realtime=True)
    except BaseException:
        pulse.stop()
        raise
    counts = {path: [] for path in args.programs}
    try:
        for run in range(args.runs):
            for path in args.programs:
                found, log = one_run(path, pulse, jack, args.hold, args.loops)
                counts[path].append(None if found is None else len(found))
                print(f"run {run + 1} {path}: {counts[path][-1]} dropouts, at {found} ms",
                      file=sys.stderr)
                for line in log:
                    print(f"    {line}", file=sys.stderr)
    finally:
        pulse.stop()
        jack.stop()
    heard = True
    for path, found in counts.items():
        some = [c for c in found if c is not None]
        heard = heard and len(some) == len(found)
        print(f"{path}: dropouts (runs of {SHORTEST_GAP}+ zeros) in a {args.hold:g} s held note "
              f"under {args.loops} busy loops, {args.runs} runs: {', '.join(map(str, found))}; "
              f"most {max(some) if some else '-'}")
    return 0 if heard else 1


if __name__ == "__main__":
    sys.exit(main())
