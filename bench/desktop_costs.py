#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the program costs on a desktop, side by side with the floor window in the same run: start
to a mapped window, start to sound ready, resident memory, idle CPU with and without an audio
server, and the help viewer's start; then Practice: whether a session that never opens it has
Qt SQL loaded, and the first opening, from Alt+P to the practice window mapped with its note,
and the memory it makes its own (held to 1 MB) with its resident growth beside it.
Runs alternate between the two programs and the medians are shown. Needs a display with a
window manager (tests/e2e/with_display.sh).

    desktop_costs.py [--runs N] [--idle S] [--play S] [--help-viewer VIEWER HELPFILE]
                     SOLVARIO FLOOR_WINDOW

The defaults (5 runs, 30 s idle, 30 s playing) come from SOLVARIO_BENCH_RUNS,
SOLVARIO_BENCH_IDLE and SOLVARIO_BENCH_PLAY when those are set; a smoke run can use a few
seconds of each.
"""
import argparse
import contextlib
import os
import statistics
import sys
import subprocess
import tempfile
import time

from desktop_probe import (AudioServer, MidiServer, Program, WindowWatcher, maps_library,
                           own_mb, play, rss_mb)

NO_SERVERS = {"PULSE_SERVER": "unix:/nonexistent/pulse/native",
              "JACK_DEFAULT_SERVER": "solvario-bench-none"}
SETTLE = 5.0  # seconds after start-up before idle counts: the audio output closes after 4 s


def one_run(watcher, path, title, sounds, servers):
    """Starts a program in a fresh home; returns what was measured before it ended."""
    with tempfile.TemporaryDirectory(prefix="solvario-bench-") as home:
        program = Program(path, home, servers or NO_SERVERS)
        try:
            result = {"start": program.wait_mapped(watcher, title)}
            program.sleep_until(1.0)
            result["rss_start"] = rss_mb(program.pid)
            if sounds:
                result["sql_mapped"] = maps_library(program.pid, "libQt6Sql")
            ready = result["start"]
            if sounds:  # idle counts once the synthesizer and MIDI input have had their say
                sound = program.wait_log("solvario.sound", timeout=15.0)
                midi = program.wait_log("solvario.midi", timeout=15.0)
                if sound and "Sound is off" not in sound[1]:
                    result["sound"] = sound[0]
                ready = max([ready] + [said[0] for said in (sound, midi) if said])
            program.sleep_until(ready + SETTLE)
            result["idle"] = program.cpu_percent(args.idle)
            if servers:
                play(program.window, args.play)
                result["rss_played"] = rss_mb(program.pid)
            return result
        finally:
            program.stop()


def median(results, key):
    values = [r[key] for r in results if key in r]
    return statistics.median(values) if values else None


def main():
    programs = [("floor", args.floor, "Floor", False), ("Solvario", args.solvario, "Solvario", True)]
    runs = {(name, mode): [] for name, *_ in programs for mode in ("server", "none")}
    viewer_starts = []
    with contextlib.ExitStack() as started:
        watcher = WindowWatcher()
        started.callback(watcher.stop)
        pulse = AudioServer()
        started.callback(pulse.stop)
        jack = MidiServer()
        started.callback(jack.stop)
        servers = {**pulse.env, **jack.env}
        practice = []
        for run in range(args.runs):
            order = programs if run % 2 == 0 else programs[::-1]
            for mode in ("server", "none"):
                for name, path, title, sounds in order:
                    runs[name, mode].append(one_run(watcher, path, title, sounds,
                                                    servers if mode == "server" else None))
                    print(f"run {run + 1} {mode:6} {name:8} {runs[name, mode][-1]}",
                          file=sys.stderr)
            if args.help_viewer:
                viewer_starts.append(viewer_start(watcher))
            practice.append(practice_opening(watcher))
            print(f"run {run + 1} practice {practice[-1]}", file=sys.stderr)
    report(runs, viewer_starts, practice)
    return 0


def viewer_start(watcher):
    viewer, help_file = args.help_viewer
    with tempfile.TemporaryDirectory(prefix="solvario-bench-") as home:
        program = Program(viewer, home, NO_SERVERS, [help_file])
        try:
            return program.wait_mapped(watcher, "Solvario Help")
        finally:
            program.stop()


def practice_opening(watcher):
    """Practice opened for the first time in a session: the time from Alt+P to its window
    mapped (its first note is drawn with the window's first frame), and the libraries, the
    program's own memory and its resident memory before and after."""
    with tempfile.TemporaryDirectory(prefix="solvario-bench-") as home:
        program = Program(args.solvario, home, NO_SERVERS)
        try:
            program.wait_mapped(watcher, "Solvario")
            program.sleep_until(SETTLE)
            result = {"sql_before": maps_library(program.pid, "libQt6Sql"),
                      "rss_before": rss_mb(program.pid), "own_before": own_mb(program.pid)}
            subprocess.run(["xdotool", "windowactivate", "--sync", program.window], check=False)
            pressed = time.monotonic()
            subprocess.run(["xdotool", "key", "alt+p"], check=True)
            when, _ = watcher.wait_for("Practice", pressed)
            result["opening"] = when - pressed
            time.sleep(1.0)
            result["sql_after"] = maps_library(program.pid, "libQt6Sql")
            result["rss_practice"] = rss_mb(program.pid)
            result["own_practice"] = own_mb(program.pid)
            return result
        finally:
            program.stop()


def report(runs, viewer_starts, practice):
    def both(key, mode=None):
        modes = [mode] if mode else ["server", "none"]
        return [median(sum((runs[name, m] for m in modes), []), key)
                for name in ("floor", "Solvario")]

    rows = [
        ("start to mapped window (ms)", both("start"), 1000, "ratio", 1.1),
        ("start to sound ready (ms)", both("sound", "server"), 1000, None, None),
        ("memory 1 s after start (MB)", both("rss_start"), 1, "plus", None),
        # The floor + 14 MB: the libraries Debian's FluidSynth and JACK bring, measured, accepted.
        (f"memory after {args.play:g} s playing (MB)", both("rss_played"), 1, "plus", 14.0),
        ("idle CPU, sound and MIDI open (%)", both("idle", "server"), 1, "ratio", 1.2),
        ("idle CPU, no audio or MIDI server (%)", both("idle", "none"), 1, "ratio", 1.2),
    ]
    if viewer_starts:
        rows.append(("help viewer to window (ms)",
                     [both("start")[0], statistics.median(viewer_starts)], 1000, "ratio", 1.5))
    openings = [p["opening"] for p in practice]
    if openings and viewer_starts:
        # Compared with the help viewer's start: both open a window of their own on a click.
        rows.append(("Practice, Alt+P to window (ms)",
                     [statistics.median(viewer_starts), statistics.median(openings)], 1000,
                     "within", 0.050))
    if practice:
        def before_after(key):
            return [statistics.median(p[f"{key}_before"] for p in practice),
                    statistics.median(p[f"{key}_practice"] for p in practice)]
        # What opening Practice makes its own (the heaps, the threads' stacks, SQLite's cache) is
        # held to 1 MB; its resident growth is mostly the clean code of SQLite and Qt SQL, shared
        # with the file cache, and is reported without a target.
        rows.append(("Practice opened, own memory (MB)", before_after("own"), 1, "plus", 1.0))
        rows.append(("Practice opened, resident memory (MB)", before_after("rss"), 1, "plus",
                     None))
    print(f"Medians of {args.runs} runs each, alternating; idle over {args.idle:g} s, from "
          f"{SETTLE:g} s after start-up; sound through PulseAudio, MIDI through JACK.")
    print(f"| {'':38} | {'floor':>8} | {'Solvario':>8} | {'':>9} | {'target':>12} |")
    print(f"|{'-' * 40}|{'-' * 10}|{'-' * 10}|{'-' * 11}|{'-' * 14}|")
    for what, (floor, ours), scale, kind, limit in rows:
        cells = [f"{v * scale:8.{2 if scale == 1 else 0}f}" if v is not None else f"{'-':>8}"
                 for v in (floor, ours)]
        compared, target = "", ""
        if kind and floor is not None and ours is not None:
            if kind == "ratio":
                value = ours / floor if floor else float("inf")
                compared = f"{value:.2f}x"
            elif kind == "within":  # our own figure against the limit; the floor is beside it
                value = ours
                compared = f"{ours / floor:.2f}x" if floor else ""
            else:
                value = ours - floor
                compared = f"{value:+.2f} MB"
            if limit is not None:
                met = value <= limit
                if kind == "within":
                    target = f"<={limit * scale:g} ms"
                else:
                    target = f"{'<=' if kind == 'ratio' else '+'}{limit:g}{'x' if kind == 'ratio' else ''}"
                target += " ok" if met else " OVER"
        print(f"| {what:38} | {cells[0]} | {cells[1]} | {compared:>9} | {target:>12} |")
    if practice:
        print("(Practice row: the help viewer's start, then Practice's first opening, its note "
              "drawn with its first frame; its memory rows: the same session before and one "
              "second after; own memory is max(Private_Dirty, Anonymous) of smaps_rollup, "
              "resident is RssAnon + RssFile.)")
    never = [r["sql_mapped"] for r in runs["Solvario", "server"] + runs["Solvario", "none"]
             if "sql_mapped" in r]
    print(f"Qt SQL mapped in sessions that never opened Practice: {sum(never)} of {len(never)}; "
          f"before Practice opened: {sum(p['sql_before'] for p in practice)} of {len(practice)}; "
          f"after: {sum(p['sql_after'] for p in practice)} of {len(practice)}.")


def arguments():
    env = os.environ.get
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=int(env("SOLVARIO_BENCH_RUNS", "5")))
    parser.add_argument("--idle", type=float, default=float(env("SOLVARIO_BENCH_IDLE", "30")))
    parser.add_argument("--play", type=float, default=float(env("SOLVARIO_BENCH_PLAY", "30")))
    parser.add_argument("--help-viewer", nargs=2, metavar=("VIEWER", "HELPFILE"))
    parser.add_argument("solvario")
    parser.add_argument("floor")
    return parser.parse_args()


if __name__ == "__main__":
    args = arguments()
    sys.exit(main())
