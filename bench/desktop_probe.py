# SPDX-License-Identifier: GPL-3.0-or-later
"""The probes of desktop_costs.py: a program started in a fresh home and watched from outside,
the window manager's client list, a private audio server, and input played with xdotool."""
import glob
import os
import re
import subprocess
import sys
import tempfile
import threading
import time
import zlib

# The end-to-end tests' servers: started as far as they answer, or the run ends saying which.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "tests",
                                "e2e"))
import servers  # noqa: E402


def rss_mb(pid):
    """Resident memory of the program's own: anonymous and file pages, but not the shared
    memory that an audio or MIDI server maps into each of its clients (JACK's alone is
    some 100 MB)."""
    fields = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            name, _, value = line.partition(":")
            fields[name] = value
    return sum(int(fields[name].split()[0]) for name in ("RssAnon", "RssFile")) / 1024


def own_mb(pid):
    """Memory the process has made its own: the pages it has written that no other process
    shares (Private_Dirty of /proc/PID/smaps_rollup: the heaps, the stacks, libraries' data it
    wrote) and its anonymous pages (Anonymous). Without swap, every anonymous page is a private
    dirty one and the two coincide; the larger is taken, so a page swapped in and not yet
    written again still counts. Clean pages read from files, the code of the libraries it maps
    above all, are shared with the system's file cache and left out."""
    fields = {}
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            name, _, value = line.partition(":")
            fields[name] = value
    return max(int(fields[name].split()[0]) for name in ("Private_Dirty", "Anonymous")) / 1024


def maps_library(pid, name):
    """Whether the process has a library whose file name starts with `name` mapped."""
    with open(f"/proc/{pid}/maps") as maps:
        return any(os.path.basename(line.split()[-1]).startswith(name)
                   for line in maps if len(line.split()) >= 6)


def thread_cpu_ns(pid):
    """Nanoseconds on a CPU, per thread: the scheduler's own count, finer than clock ticks."""
    times = {}
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path) as stat:
                times[path] = int(stat.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # the thread ended between the listing and the read
    return times


class WindowWatcher:
    """The window manager's list of client windows, read as it changes: a window is counted as
    mapped when the manager takes it in, with no polling delay added to the measure."""

    def __init__(self):
        self.changes = []  # (time, window ids)
        self.changed = threading.Condition()
        self.process = subprocess.Popen(
            ["stdbuf", "-oL", "xprop", "-root", "-spy", "_NET_CLIENT_LIST"],
            stdout=subprocess.PIPE, text=True)
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.process.stdout:
            ids = set(re.findall(r"0x[0-9a-f]+", line))
            with self.changed:
                self.changes.append((time.monotonic(), ids))
                self.changed.notify_all()

    def wait_for(self, title, since, timeout=30.0):
        """The time at which a window titled `title` joined the list after `since`. Window ids
        are reused once their program has ended, so only the list as it stood matters."""
        listed = set()
        checked = 0
        deadline = time.monotonic() + timeout
        while True:
            with self.changed:
                while checked == len(self.changes):
                    if not self.changed.wait(deadline - time.monotonic()):
                        raise TimeoutError(f"no window titled {title!r}")
                pending = self.changes[checked:]
                checked = len(self.changes)
            for when, ids in pending:
                joined = ids - listed
                listed = ids
                if when < since:
                    continue
                for window in joined:
                    if title_of(window) == title:
                        return when, window

    def stop(self):
        self.process.terminate()
        self.process.wait()


def title_of(window):
    out = subprocess.run(["xdotool", "getwindowname", window], capture_output=True,
                         text=True).stdout
    return out.rstrip("\n")


class Program:
    """A program started with a home, configuration and runtime folders of its own, its log
    read line by line with the time each line arrived."""

    def __init__(self, path, home, servers, arguments=()):
        env = dict(os.environ, **servers, HOME=home, XDG_CONFIG_HOME=f"{home}/config",
                   XDG_DATA_HOME=f"{home}/data", XDG_CACHE_HOME=f"{home}/cache",
                   XDG_STATE_HOME=f"{home}/state", XDG_RUNTIME_DIR=f"{home}/run",
                   QT_MESSAGE_PATTERN="%{category}: %{message}")
        # As on a desktop with no screen reader: the accessibility bridge stays off.
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        os.mkdir(env["XDG_RUNTIME_DIR"], 0o700)
        self.lines = []
        self.began = time.monotonic()
        self.process = subprocess.Popen([path, *arguments], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE, text=True)
        self.pid = self.process.pid
        self.window = None
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for line in self.process.stderr:
            self.lines.append((time.monotonic() - self.began, line.rstrip("\n")))

    def wait_mapped(self, watcher, title):
        when, self.window = watcher.wait_for(title, self.began)
        return when - self.began

    def wait_log(self, category, timeout):
        """Seconds from start to the first line of a logging category, and the line; None
        if nothing came."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            said = [(t, line) for t, line in self.lines if line.startswith(f"{category}: ")]
            if said:
                return said[0]
            time.sleep(0.01)
        return None

    def sleep_until(self, since_start):
        time.sleep(max(0.0, self.began + since_start - time.monotonic()))

    def cpu_percent(self, seconds):
        """CPU time over `seconds`, summed over every thread, those that end meanwhile too:
        each thread's count is sampled every second and its last sample kept."""
        first = thread_cpu_ns(self.pid)
        last = dict(first)
        began = time.monotonic()
        while (left := began + seconds - time.monotonic()) > 0:
            time.sleep(min(1.0, left))
            last.update(thread_cpu_ns(self.pid))
        elapsed = time.monotonic() - began
        used = sum(ns - first.get(thread, 0) for thread, ns in last.items())
        return 100 * used / 1e9 / elapsed

    def stop(self):
        servers.end_process(self.process)
        self.reader.join()


class AudioServer:
    """A private PulseAudio with a null sink, with a home of its own."""

    def __init__(self, realtime=False, main_realtime=False):
        self.home = tempfile.TemporaryDirectory(prefix="solvario-bench-pulse-")
        socket = f"{self.home.name}/native"
        self.env = {"PULSE_SERVER": f"unix:{socket}"}
        env = dict(os.environ, HOME=self.home.name, XDG_RUNTIME_DIR=self.home.name,
                   XDG_CONFIG_HOME=self.home.name)
        try:
            self.server = servers.pulseaudio(socket, "bench", 48000, env, realtime)
        except BaseException:
            self.home.cleanup()
            raise
        if main_realtime:
            subprocess.run(["chrt", "-r", "-p", "5", str(self.server.process.pid)], check=True)

    def stop(self):
        self.server.stop()
        self.home.cleanup()


class MidiServer:
    """A private JACK server with its dummy driver, for MIDI input where the machine has no
    ALSA sequencer; 1024 frames a period, JACK's own default. With realtime, at real-time
    priority as a desktop runs it."""

    def __init__(self, realtime=False):
        self.env = {"JACK_DEFAULT_SERVER": servers.jack_name("bench")}
        self.server = servers.jack(self.env["JACK_DEFAULT_SERVER"], period=1024,
                                   env=dict(os.environ, **self.env), realtime=realtime)

    def stop(self):
        self.server.stop()


def play(window, seconds):
    """Keys clicked along the lower band of the window, where the piano keyboard lies, and
    computer keys typed, about eight notes a second."""
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                         capture_output=True, text=True, check=True).stdout
    geometry = dict(line.split("=") for line in out.split())
    width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False)
    end = time.monotonic() + seconds
    step = 0
    while time.monotonic() < end:
        commands = []
        for _ in range(4):
            x = int(width * (0.05 + 0.9 * ((step * 7) % 52) / 52))
            commands += ["mousemove", "--window", window, str(x), str(int(height * 0.8)),
                         "click", "1", "sleep", "0.12"]
            step += 1
        commands += ["key", "--delay", "120", "z", "x", "c", "v"]
        subprocess.run(["xdotool", *commands], check=False)
