"""A headless desktop with a screen reader, all of its own: Xvfb, a private session bus,
the AT-SPI bus, openbox, speech-dispatcher speaking with espeak-ng into ALSA's null
device, and Orca, whose debug log holds every phrase it sends to speech. Nothing of it
is shared with a desktop that the user may be running: its own home, runtime folder,
display, buses and speech server, each ended when the desktop is."""

import os
import pty
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time


class Failure(Exception):
    pass


def wait_for(what, condition, seconds):
    """Polls `condition` until it gives a true value, which it returns; fails with `what`
    after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("gave up after %g s waiting for %s" % (seconds, what))
        time.sleep(0.05)


SPEECHD_CONF = """\
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "en"
LogLevel 2
"""


class OrcaLog:
    """Orca's debug log, read line by line as Orca writes it. Orca opens its debug file
    with Python's default buffering, which is by the line only on a terminal: so the
    file is the far end of a terminal of the log's own, read here as it comes."""

    def __init__(self, copy_path):
        self.master, slave = pty.openpty()
        self.path = os.ttyname(slave)
        self._slave = slave
        self._lines = []
        self._lock = threading.Lock()
        self._copy = open(copy_path, "w", encoding="utf-8")
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b"\n")
            for raw in complete:
                line = raw.decode("utf-8", "replace").rstrip("\r")
                with self._lock:
                    self._lines.append(line)
                self._copy.write(line + "\n")
                self._copy.flush()

    def mark(self):
        """Where the log stands now: later searches look only at what follows."""
        with self._lock:
            return len(self._lines)

    def speech(self, since=0):
        """The phrases Orca has sent to speech since `since`, in order."""
        with self._lock:
            lines = self._lines[since:]
        spoken = []
        for line in lines:
            match = re.search(r"SPEECH OUTPUT: '(.*)' ?\{'established'", line)
            if match:
                spoken.append(match.group(1))
        return spoken

    def count(self, text):
        """How many lines so far hold `text`."""
        with self._lock:
            return sum(text in line for line in self._lines)

    def lines(self, since=0):
        with self._lock:
            return list(self._lines[since:])


class Desktop:
    def __init__(self, keep_logs_in=None):
        self.root = tempfile.mkdtemp(prefix="skyvarna-screen-reader-")
        self.logs = keep_logs_in or self.root
        os.makedirs(self.logs, exist_ok=True)
        self.processes = []
        home = os.path.join(self.root, "home")
        runtime = os.path.join(self.root, "runtime")
        for folder in (home, runtime):
            os.makedirs(folder, mode=0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local/share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "LANG": "C.UTF-8",
            # Orca writes its own settings; dconf would be one more service on the bus.
            "GSETTINGS_BACKEND": "memory",
        }

    def start(self, name, argv, **kwargs):
        log = open(os.path.join(self.logs, name + ".log"), "w")
        process = subprocess.Popen(argv, env=kwargs.pop("env", self.env), stdin=subprocess.DEVNULL,
                                   stdout=kwargs.pop("stdout", log), stderr=log,
                                   start_new_session=True, **kwargs)
        self.processes.append((name, process))
        return process

    def run(self, argv, **kwargs):
        return subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, **kwargs)

    def check_alive(self):
        for name, process in self.processes:
            if process.poll() is not None:
                raise Failure("%s ended early with status %s (see %s.log)"
                              % (name, process.returncode, name))

    def start_display(self):
        read, write = os.pipe()
        self.start("xvfb", ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                            "-nolisten", "tcp", "-noreset"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb gave no display (see xvfb.log)")
        self.env["DISPLAY"] = ":" + number

    def start_session_bus(self):
        read, write = os.pipe()
        self.start("session-bus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                   "--print-address=%d" % write], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as pipe:
            address = pipe.readline().strip()
        if not address:
            raise Failure("the session bus gave no address (see session-bus.log)")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def bus_name_owned(self, name):
        result = self.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                           "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                           "string:" + name])
        return result.returncode == 0 and "boolean true" in result.stdout

    def start_accessibility_bus(self):
        self.start("at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_for("the AT-SPI bus", lambda: self.bus_name_owned("org.a11y.Bus"), 20)

    def start_window_manager(self):
        self.start("openbox", ["openbox", "--sm-disable"])
        wait_for("openbox", lambda: "window id" in self.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).stdout, 20)

    def start_speech(self):
        config = os.path.join(self.root, "speechd")
        os.makedirs(os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        socket = os.path.join(self.root, "runtime", "speechd.sock")
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        self.start("speech-dispatcher",
                   ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                    "--communication-method", "unix_socket", "--socket-path", socket,
                    "--log-dir", self.logs, "--pid-file", os.path.join(self.root, "speechd.pid")])
        wait_for("speech-dispatcher's socket", lambda: os.path.exists(socket), 20)

    def start_orca(self):
        self.orca_log = OrcaLog(os.path.join(self.logs, "orca-debug.log"))
        prefs = os.path.join(self.root, "orca-prefs")
        os.makedirs(prefs)
        self.start("orca", ["/usr/bin/python3", "/usr/bin/orca", "--user-prefs", prefs,
                            "--debug-file", self.orca_log.path])
        wait_for("Orca to start listening", lambda: self.check_alive() or any(
            "Orca is ready" in line or "Screen reader on" in line
            for line in self.orca_log.lines()), 60)

    def start_all(self):
        self.start_display()
        self.start_session_bus()
        self.start_accessibility_bus()
        self.start_window_manager()
        self.start_speech()
        self.start_orca()

    def stop(self):
        for name, process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for name, process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        shutil.rmtree(self.root, ignore_errors=True)
