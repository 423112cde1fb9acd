#!/usr/bin/python3
"""Start-up time to a visible window, resident memory and idle CPU of the program, against the
floor window in the same run. Needs a display with a window manager (with_display.sh).

    desktop_costs.py SOLVARIO FLOOR_WINDOW [RUNS]
"""
import os
import statistics
import subprocess
import sys
import time

TICKS = os.sysconf("SC_CLK_TCK")


def start(program, title):
    began = time.monotonic()
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$"],
                   check=True, stdout=subprocess.DEVNULL, timeout=30)
    return process, time.monotonic() - began


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def measure(program, title, runs):
    startups, memories, idles = [], [], []
    for run in range(runs):
        process, startup = start(program, title)
        startups.append(startup)
        time.sleep(2)
        memories.append(rss_mb(process.pid))
        if run == 0:  # idle CPU once, over a longer stretch
            before, began = cpu_seconds(process.pid), time.monotonic()
            time.sleep(20)
            idles.append(100 * (cpu_seconds(process.pid) - before) / (time.monotonic() - began))
        process.terminate()
        process.wait()
    return statistics.median(startups), statistics.median(memories), idles[0]


def main(solvario, floor, runs="5"):
    runs = int(runs)
    floor_start, floor_rss, floor_idle = measure(floor, "Floor", runs)
    start_time, rss, idle = measure(solvario, "Solvario", runs)
    print(f"{'':12}{'start (s)':>12}{'RSS (MB)':>12}{'idle CPU %':>12}")
    print(f"{'floor':12}{floor_start:12.3f}{floor_rss:12.1f}{floor_idle:12.2f}")
    print(f"{'Solvario':12}{start_time:12.3f}{rss:12.1f}{idle:12.2f}")
    verdicts = [
        ("start within 1.3x the floor", start_time <= 1.3 * floor_start),
        ("memory within the floor + 20 MB", rss <= floor_rss + 20),
        ("idle CPU under 0.2 %", idle < 0.2),
    ]
    for what, ok in verdicts:
        print(f"{'ok  ' if ok else 'OVER'} {what}")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
