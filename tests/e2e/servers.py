# SPDX-License-Identifier: GPL-3.0-or-later
"""Audio and MIDI servers of a test's own, started only as far as they answer: PulseAudio to
`pactl info`, JACK to `jack_lsp`. A server that does not answer is started once more; if it
fails again the run ends with one line naming it, then its log, rather than testing against a
half-started desktop. Each is ended by its own process id."""
import array
import os
import subprocess
import sys
import tempfile
import threading
import time

ANSWER_WITHIN = 10.0


def answers(*command, env=None):
    # pactl gives a server that takes the connection and never replies 30 s; asked for ten
    # seconds, it would hold up the harness for a minute and more.
    try:
        return subprocess.run(command, env=env, stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=5).returncode == 0
    except subprocess.TimeoutExpired:
        return False


class Server:
    def __init__(self, name, args, question, ready, env=None):
        """`ready`, which asks `question` of the server, is asked until it is true, for
        ANSWER_WITHIN seconds or until the server ends."""
        logs = []
        for _ in range(2):
            self.log = tempfile.TemporaryFile()
            self.process = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL,
                                            stdout=self.log, stderr=subprocess.STDOUT)
            if self.wait(ready):
                return
            ended = self.process.poll()
            self.end()
            logs.append(self.read_log())
            self.log.close()
        why = (f"it ended with status {ended}" if ended is not None else
               f"{question} had no answer within {ANSWER_WITHIN:g} s")
        print(f"NOT RUN: {name} did not come up, twice: {why}. Its log:")
        for attempt, text in enumerate(logs, 1):
            print(f"--- attempt {attempt}\n{text}", end="" if text.endswith("\n") else "\n")
        sys.stdout.flush()
        raise SystemExit(1)

    def wait(self, ready):
        end = time.monotonic() + ANSWER_WITHIN
        while time.monotonic() < end:
            if ready():
                return True
            if self.process.poll() is not None:
                return False
            time.sleep(0.1)
        return ready()

    def read_log(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")

    def stop(self):
        self.end()
        self.log.close()

    def end(self):
        end_process(self.process)


def end_process(process):
    """Asks a process to end, and kills it if it has not within five seconds."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def pulseaudio(socket, sink, rate, env=None, realtime=False):
    """PulseAudio with a null sink, listening on `socket` (a path); with realtime, at real-time
    priority as a desktop runs it."""
    flag = "true" if realtime else "false"
    args = ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
            "--log-target=stderr", f"--realtime={flag}", f"--high-priority={flag}",
            "-L", f"module-native-protocol-unix auth-anonymous=1 socket={socket}",
            "-L", f"module-null-sink sink_name={sink} rate={rate}"]
    # Asked at its own socket: pactl left to find a server might start one of its own.
    question = ["pactl", "--server", f"unix:{socket}", "info"]
    return Server("PulseAudio", args, "pactl info", lambda: answers(*question), env)


def jack_name(kind):
    """A JACK server name for this desktop. JACK keeps a table of eight servers for the whole
    machine, and the entry of a server that was killed is freed only when a server of the
    same name starts; a name per process would leave each killed run's entry behind for good.
    The X display is unique while it runs and comes back in later runs."""
    display = os.environ.get("DISPLAY", ":none").lstrip(":").replace(".", "-")
    return f"solvario-{kind}-x{display}"


def jack(name, period=1024, client_timeout_ms=None, synchronous=False, env=None,
         realtime=False):
    """JACK with its dummy driver (no sound card), under a server name of its own so that a
    desktop's JACK is never touched; with realtime, at real-time priority as a desktop runs
    it."""
    args = ["jackd", "--realtime" if realtime else "--no-realtime", "-n", name]
    if client_timeout_ms:
        args += ["-t", str(client_timeout_ms)]
    if synchronous:
        args.append("--sync")
    args += ["-d", "dummy", "-r", "48000", "-p", str(period)]
    probe_env = dict(env or os.environ, JACK_NO_START_SERVER="1")
    return Server("JACK", args, "jack_lsp",
                  lambda: answers("jack_lsp", "-s", name, env=probe_env), env)


def realtime_allowed():
    """Whether this process may run a program at real-time priority."""
    return subprocess.run(["chrt", "-f", "10", "true"], capture_output=True).returncode == 0


class Recorder:
    """A null sink's monitor as float samples, read as they come: a recording measured in
    samples, not in seconds, so that a busy machine only makes it take longer. With realtime,
    read at real-time priority where the system allows it, so that the measure is not the weak
    link."""

    def __init__(self, sink, rate, env=None, realtime=False):
        command = ["parec", f"--device={sink}.monitor", "--latency-msec=20",
                   "--format=float32le", f"--rate={rate}", "--channels=1"]
        if realtime and realtime_allowed():
            command = ["chrt", "-f", "10"] + command
        self.samples = array.array("f")
        self.lock = threading.Lock()
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE)
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        pending = b""
        while chunk := self.process.stdout.read1(65536):
            pending += chunk
            whole = len(pending) // 4 * 4
            with self.lock:
                self.samples.frombytes(pending[:whole])
            pending = pending[whole:]

    def snapshot(self):
        """What has been recorded so far."""
        with self.lock:
            return array.array("f", self.samples)

    def stop(self):
        end_process(self.process)
        self.reader.join()
        return self.samples
