# SPDX-License-Identifier: GPL-3.0-or-later
"""What the sound and MIDI end-to-end tests share: the program started with its log kept,
File > Exit, and pitch by autocorrelation. Their audio and MIDI servers are in servers.py."""
import math
import os
import subprocess
import tempfile

import desktop as ui

checks = ui.Checks()
check = checks.check


class Program:
    """The real program with the accessibility bus on and its log in a file."""

    def __init__(self, path, keyboard_name="Piano keyboard", **env):
        self.log_file = tempfile.NamedTemporaryFile("w", prefix="solvario-log-", delete=False)
        self.log_path = self.log_file.name
        self.process, self.app, self.keyboard = ui.start_accessible(
            path, env, keyboard_name=keyboard_name, stderr=self.log_file)

    def log(self):
        with open(self.log_path) as f:
            return f.read()

    def log_lines(self, prefix):
        return [line for line in self.log().splitlines() if line.startswith(prefix)]

    def wait_for_log(self, prefix, timeout=10.0):
        return ui.wait_for(f"a log line starting {prefix!r}", lambda: self.log_lines(prefix),
                           timeout)

    def midi_number(self):
        node = ui.by(self.app, description="MIDI note number")
        return node.name if node is not None else None

    def exit(self, file_menu="File", exit_item="Exit"):
        ui.click(*ui.centre(ui.by(self.app, name=file_menu)))
        item = ui.wait_for("the Exit item on screen",
                           lambda: ui.shown(ui.by(self.app, name=exit_item)))
        ui.click(*ui.centre(item))
        try:
            self.process.wait(timeout=5)
            check("the process ends after File > Exit", self.process.returncode, 0)
        except subprocess.TimeoutExpired:
            check("the process ends after File > Exit", "still running", "ended")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log_file.close()
        os.unlink(self.log_path)


def correlation(signal, lag):
    total = a = b = 0.0
    for x, y in zip(signal, signal[lag:]):
        total += x * y
        a += x * x
        b += y * y
    return total / math.sqrt(a * b) if a > 0 and b > 0 else 0.0


def peak_lag(signal, low, high):
    best = max(range(low, high + 1), key=lambda lag: correlation(signal, lag))
    a, b, c = (correlation(signal, lag) for lag in (best - 1, best, best + 1))
    denominator = a - 2 * b + c
    return best + (0.5 * (a - c) / denominator if denominator else 0.0)


def fundamental(signal, rate, lowest=100.0, highest=2000.0):
    """The fundamental by autocorrelation: the shortest lag near the best correlation, then
    measured over more and more cycles."""
    short = signal[: rate // 10]
    lags = range(int(rate / highest), int(rate / lowest) + 1)
    r = {lag: correlation(short, lag) for lag in range(lags.start - 1, lags.stop + 1)}
    best = max(r[lag] for lag in lags)
    coarse = next(lag for lag in lags
                  if r[lag] >= 0.9 * best and r[lag] >= r[lag - 1] and r[lag] >= r[lag + 1])
    period = peak_lag(short, coarse, coarse)
    cycles = 2
    while cycles * period < 2000:
        around = round(cycles * period)
        period = peak_lag(signal, around - 2, around + 2) / cycles
        cycles *= 2
    return rate / period


def cents(frequency, reference):
    return 1200 * math.log2(frequency / reference)
