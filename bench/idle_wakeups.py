# SPDX-License-Identifier: GPL-3.0-or-later
"""Idle, wakeup by wakeup: each program runs alone, in turns with the floor, and the kernel's own
events (tracefs) time every wakeup of its user-interface thread, from being switched in to
being switched out, and the program's own part of it, from poll's return to the next poll.

    sudo python3 bench/idle_wakeups.py [--rounds 8] [--secs 10] FLOOR PROGRAM...

Needs root and tracefs (/sys/kernel/tracing or /sys/kernel/debug/tracing) and an X display
(DISPLAY). Each program starts in a fresh home with no audio or MIDI server to find, and is
timed from six seconds after its start. Prints each round, then per program the median of its
turns' ratios to the floor's turn of the same round, and of its own part's median."""
import argparse
import os
import re
import statistics
import subprocess
import tempfile
import time

EVENTS = ("sched/sched_switch", "syscalls/sys_enter_poll", "syscalls/sys_exit_poll")
LINE = re.compile(r"\s*.+?-(\d+)\s+\[\d+\]\s+\S+\s+([\d.]+): (\w+):? ?(.*)")


def tracefs():
    for root in ("/sys/kernel/tracing", "/sys/kernel/debug/tracing"):
        if os.path.exists(os.path.join(root, "trace")):
            return root
    raise SystemExit("no tracefs: run as root on a kernel with tracing")


def write(root, name, value):
    with open(os.path.join(root, name), "w") as f:
        f.write(value)


def traced(root, secs):
    """The trace of the next `secs` seconds."""
    write(root, "tracing_on", "0")
    write(root, "trace", "")
    write(root, "buffer_size_kb", "4096")
    for event in EVENTS:
        write(root, f"events/{event}/enable", "1")
    write(root, "tracing_on", "1")
    time.sleep(secs)
    write(root, "tracing_on", "0")
    with open(os.path.join(root, "trace")) as f:
        text = f.read()
    for event in EVENTS:
        write(root, f"events/{event}/enable", "0")
    return text


def wakeups(text, pid):
    """Microseconds on a CPU per wakeup, and of them the program's own (poll's return to the
    next poll)."""
    on = returned = None
    total, own = [], []
    for line in text.splitlines():
        m = LINE.match(line)
        if not m:
            continue
        task, at, event, rest = int(m.group(1)), float(m.group(2)) * 1e6, m.group(3), m.group(4)
        if event == "sched_switch" and f"next_pid={pid} " in rest:
            on = at
        elif task != pid:
            continue
        elif event == "sys_poll" and rest.startswith("->"):
            returned = at
        elif event == "sys_poll" and returned is not None:
            own.append(at - returned)
            returned = None
        elif event == "sched_switch" and on is not None:
            total.append(at - on)
            on = None
    return total, own


def turn(root, program, secs):
    env = dict(os.environ, HOME=tempfile.mkdtemp(), PULSE_SERVER="unix:/nonexistent/pulse/native",
               JACK_DEFAULT_SERVER="solvario-idle-none")
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        time.sleep(6)
        text = traced(root, secs)
    finally:
        process.terminate()
        process.wait()
    total, own = wakeups(text, process.pid)
    if not total or not own:
        raise SystemExit(f"{program}: no wakeups traced")
    return sum(total) / 1000, statistics.median(own)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=8)
    parser.add_argument("--secs", type=float, default=10)
    parser.add_argument("floor")
    parser.add_argument("programs", nargs="+")
    args = parser.parse_args()
    root = tracefs()
    programs = [args.floor] + args.programs
    ratios = {p: [] for p in args.programs}
    own_ratios = {p: [] for p in args.programs}
    for r in range(args.rounds):
        order = programs if r % 2 == 0 else programs[::-1]
        results = {p: turn(root, p, args.secs) for p in order}
        floor_ms, floor_own = results[args.floor]
        for p in args.programs:
            ratios[p].append(results[p][0] / floor_ms)
            own_ratios[p].append(results[p][1] / floor_own)
        print(f"round {r}: " + "  ".join(f"{os.path.basename(p)} {ms:.2f} ms, own {own:.0f} µs"
                                         for p, (ms, own) in results.items()), flush=True)
    for p in args.programs:
        print(f"{p}: {statistics.median(ratios[p]):.2f}x the floor "
              f"(own part {statistics.median(own_ratios[p]):.2f}x), median of {args.rounds}")


if __name__ == "__main__":
    main()
