# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end tests share: a Run, which starts what a test asks for (JACK, PulseAudio,
the program) and stops it all when the test ends, however it ends; the program started with its
log kept, File > Exit; and pitch by autocorrelation. The servers themselves are in servers.py.

    with e2e.Run(jack=True, pulseaudio=True) as run:
        program = run.program(path)
        ...
    return e2e.checks.summary()
"""
import contextlib
import functools
import math
import os
import signal
import subprocess
import tempfile

import desktop as ui
import servers

checks = ui.Checks()
check = checks.check
ok = checks.ok

# The PulseAudio null sink a test records from, and its rate.
SINK = "solvario_test"
RATE = 48000


class Program:
    """The real program with the accessibility bus on and its log in a file. Ended with stop(),
    or at the end of a `with`; its log is printed then if a check failed while it ran."""

    def __init__(self, path, keyboard_name="Piano keyboard", **env):
        self.failures = len(checks.failures)
        self.stopped = False
        self.log_file = tempfile.NamedTemporaryFile("w", prefix="solvario-log-", delete=False)
        self.log_path = self.log_file.name
        try:
            self.process, self.app, self.keyboard = ui.start_accessible(
                path, env, keyboard_name=keyboard_name, stderr=self.log_file)
        except BaseException:
            self.print_log()
            self.remove_log()
            raise

    def __enter__(self):
        return self

    def __exit__(self, kind, value, trace):
        self.stop(failed=kind is not None)

    def log(self):
        with open(self.log_path, errors="replace") as f:
            return f.read()

    def log_lines(self, prefix):
        return [line for line in self.log().splitlines() if line.startswith(prefix)]

    def wait_for_log(self, prefix, timeout=10.0):
        return ui.wait_for(f"a log line starting {prefix!r}", lambda: self.log_lines(prefix),
                           timeout)

    def midi_number(self):
        node = ui.by(self.app, description="MIDI note number")
        return node.name if node is not None else None

    def window(self, title="Solvario"):
        """This program's X window of that title, once it is on screen."""
        def found():  # --all: by default xdotool takes a window that meets any condition
            return subprocess.run(
                ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid),
                 "--name", f"^{title}$"], capture_output=True, text=True).stdout.split()
        return ui.wait_for(f"the {title} window", found)[0]

    def exit(self, file_menu="File", exit_item="Exit", timeout=5.0,
             what="the process ends after File > Exit"):
        ui.click(*ui.centre(ui.by(self.app, name=file_menu)))
        item = ui.wait_for("the Exit item on screen",
                           lambda: ui.shown(ui.by(self.app, name=exit_item)))
        ui.click(*ui.centre(item))
        self.ended(what, timeout)

    def ended(self, what, timeout=5.0):
        """Checks that the process ends by itself within the timeout, with status 0."""
        try:
            self.process.wait(timeout=timeout)
            check(what, self.process.returncode, 0)
        except subprocess.TimeoutExpired:
            check(what, "still running", "ended")

    def kill(self):
        """Ends the process at once, with no chance to close anything; the log stays."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def stop(self, failed=False):
        """Kills the process if it still runs and removes its log, printed first if `failed`
        or if a check failed since the program started."""
        if self.stopped:
            return
        self.stopped = True
        self.kill()
        if failed or len(checks.failures) > self.failures:
            self.print_log()
        self.remove_log()

    def print_log(self):
        print("--- the program's log")
        text = self.log()
        print(text, end="" if text.endswith("\n") or not text else "\n")

    def remove_log(self):
        self.log_file.close()
        os.unlink(self.log_path)


def end_window_owner(window, env=None):
    """Ends the process whose window it is: a help viewer, which outlives the program that
    opened it. On another display with `env`."""
    pid = subprocess.run(["xdotool", "getwindowpid", window], env=env, capture_output=True,
                         text=True).stdout.strip()
    if pid.isdigit():
        os.kill(int(pid), signal.SIGTERM)


def quiet_jack():
    """Keeps the JACK library's messages, printed by the test's own clients, out of its output."""
    import jack
    jack.set_error_function(lambda message: None)
    jack.set_info_function(lambda message: None)


def start_jack(kind="e2e"):
    """JACK with its dummy driver under this desktop's server name for `kind`, set as
    JACK_DEFAULT_SERVER, where the program and the test's own clients find it."""
    quiet_jack()
    os.environ["JACK_DEFAULT_SERVER"] = servers.jack_name(kind)
    # Long periods. Synchronous: each cycle waits for every client, where by default a client
    # that finishes late (the machine busy, not the program slow) has its MIDI out cleared
    # before it is read. With a sender late in one cycle of five, 45 notes of 200 were lost
    # that way, none in synchronous mode. There a cycle waits for its clients up to ten times
    # the client timeout, and so does every request to the server while it waits: a client
    # killed in the middle of its cycle holds JACK that long. One second: a late client is
    # waited for ten, patient enough on a busy machine, where five held JACK 50 s.
    # At real-time priority where the system allows it, as a desktop runs JACK: on a machine
    # kept busy by a build beside the tests, a client at the normal priority still missed whole
    # cycles, and a note sent in one was lost (the first of a test, one run in two).
    return servers.jack(os.environ["JACK_DEFAULT_SERVER"], period=1024, client_timeout_ms=1000,
                        synchronous=True, realtime=servers.realtime_allowed())


def start_pulseaudio():
    """PulseAudio with the null sink SINK, where the program looks by default: finding the
    server is part of what is tested."""
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "pulse", "native")
    return servers.pulseaudio(socket, SINK, RATE)


class Run:
    """What one test starts besides itself, all of it stopped when the `with` ends: after the
    last check, after a failed one, or on an exception (a wait that timed out, a server that
    did not come up). Asked for, JACK then PulseAudio start as the `with` begins; more can be
    started and stopped along the way, or left to do at the end (at_end). What was started
    last is stopped first, the servers after the rest. If a check failed or an exception ended
    the test, each log is printed before its process goes: the program's, then the servers'."""

    def __init__(self, jack=False, pulseaudio=False):
        """`jack`: True, or the kind of server (see servers.jack_name); "e2e" for True."""
        self.wanted_jack = "e2e" if jack is True else jack
        self.wanted_pulseaudio = pulseaudio
        self.failures = len(checks.failures)
        self.started = []  # (name, thing), in the order started
        self.failed = False
        self.jack = self.pulseaudio = None  # the servers asked for, once started

    def __enter__(self):
        try:
            if self.wanted_jack:
                self.jack = self.start_jack(self.wanted_jack)
            if self.wanted_pulseaudio:
                self.pulseaudio = self.start_pulseaudio()
        except BaseException:
            self.close(failed=True)
            raise
        return self

    def __exit__(self, kind, value, trace):
        self.close(failed=kind is not None)

    def add(self, thing, name=None):
        """Something else to stop at the end (its stop(), or a process ended by its id); it
        is returned."""
        self.started.append((name, thing))
        return thing

    def at_end(self, function, *args, **kwargs):
        """A call to make at the end, as what was started is stopped."""
        self.add(functools.partial(function, *args, **kwargs))

    def start_jack(self, kind="e2e"):
        return self.add(start_jack(kind), "JACK")

    def start_pulseaudio(self):
        return self.add(start_pulseaudio(), "PulseAudio")

    def program(self, path, keyboard_name="Piano keyboard", **env):
        """The program, started (see Program); stopped at the end, or earlier if used in a
        `with` of its own."""
        return self.add(Program(path, keyboard_name, **env))

    def folder(self):
        """A folder of the test's own, removed at the end."""
        return self.add(tempfile.TemporaryDirectory(prefix="solvario-e2e-")).name

    def stop(self, thing):
        """Stops what was started before the end, as the end would."""
        for entry in self.started:
            if entry[1] is thing:
                self.started.remove(entry)
                self.end(*entry)
                return

    def close(self, failed):
        self.failed = failed or len(checks.failures) > self.failures
        started, self.started = self.started, []
        server_entries = [entry for entry in started if isinstance(entry[1], servers.Server)]
        other_entries = [entry for entry in started if not isinstance(entry[1], servers.Server)]
        # The stack ends them last first: the rest, then the servers (a program may have
        # started before them); each is stopped even if one before it failed to stop.
        with contextlib.ExitStack() as stack:
            for name, thing in server_entries + other_entries:
                stack.callback(self.end, name, thing)

    def end(self, name, thing):
        if isinstance(thing, servers.Server):
            if self.failed or (name == "JACK" and os.environ.get("SOLVARIO_JACK_LOG")):
                print(f"--- {name}'s log")  # what the server saw of the failure
                print(thing.read_log(), end="")
            thing.stop()
        elif isinstance(thing, Program):
            thing.stop(self.failed)
        elif isinstance(thing, subprocess.Popen):
            servers.end_process(thing)
        elif isinstance(thing, tempfile.TemporaryDirectory):
            thing.cleanup()
        elif isinstance(thing, functools.partial):
            thing()
        else:
            thing.stop()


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
