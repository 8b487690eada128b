#!/usr/bin/python3
"""run-screen-reader.py BUILD_DIR: a blind user's session with the program. Starts the
headless desktop of desktop.py with Orca, starts the program from BUILD_DIR, types real
keys into it with xdotool and checks, step by step, what Orca spoke. Each step waits
for its phrases up to a deadline; the logs of every part are kept in
BUILD_DIR/screen-reader/. Prints a line per step and 'N passed, N failed'.

Run with Debian's python3, whose pyatspi and speechd Orca needs too. The whole session
runs in a process namespace of its own where the system allows one: Orca refuses to
start beside another Orca of the same user, and there it sees none; everything started
ends with the namespace."""

import os
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Desktop, Failure, wait_for  # noqa: E402

STEP_SECONDS = 20
INSIDE = "SKYVARNA_SCREEN_READER_NAMESPACE"

# What the user does, key by key, and what Orca must say for it: each phrase, in any
# order, among what Orca speaks from the first key of the step on.
STEPS = [
    ("types fr", ["f", "r"], ["FRA : Frankfurt"]),
    ("presses Down into the list", ["Down"], ["FRA : Frankfurt"]),
    ("presses Down again", ["Down"], ["FRG : Farmingdale"]),
    ("switches to the airlines with Alt+W", ["alt+w"],
     ["Airlines", "AAA - Air Alps Aviation", "List with 707 items"]),
    ("types luf", ["l", "u", "f"], ["Lufthansa"]),
    ("presses Down into the list", ["Down"], ["Lufthansa"]),
    ("returns to the search box with Backspace", ["BackSpace"], ["Search text"]),
    # Backspace in the list also took it back to its first row.
    ("goes back to the list with Shift+Tab", ["shift+Tab"], ["AAA - Air Alps Aviation"]),
    ("goes on to Goto URL with Shift+Tab", ["shift+Tab"], ["Goto URL push button"]),
    ("presses Goto URL, and no browser is there", ["space"],
     ["No web browser could be started for http://www.airalps.at"]),
    ("closes the message with Enter", ["Return"], ["Goto URL push button"]),
    ("chooses Search by Name from the menu", ["alt+i", "n"],
     ["Airports by name", "List with 1918 items"]),
    # Orca is on the list itself now, and hears the next switch all the same.
    ("switches back to the airlines with Alt+W", ["alt+w"], ["Airlines", "List with 707 items"]),
    ("opens the About window", ["alt+a"],
     ["Program: Skyvarna A-Z (c) 2003", "Status: Freeware", "Version: 1.01", "Ok push button"]),
    ("tabs to the memo", ["Tab"], ["read only text"]),
    ("tabs to the website button", ["Tab"], ["Visit our website"]),
    ("presses Escape, which closes nothing, and tabs on", ["Escape", "Tab"], ["Ok push button"]),
    ("closes the About window with Space", ["space"], ["Search text"]),
]

# The lines of Orca's log that end its handling of a key's press and of its release.
PRESS_HANDLED = "^^^^^ PROCESS ATSPI_KEY_PRESSED_EVENT"
RELEASE_HANDLED = "^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT"


def press(desktop, chord):
    """Presses `chord` ("alt+w", "Down") as a user does: its modifiers first, each once
    Orca has handled it, then its key, and the next chord once Orca has handled the last
    release. Qt hands every key to the reader and passes it on to the window only when
    the reader has answered, but a shortcut (Alt+W) acts at once: pressed before the
    reader has answered for the Alt, it would act before the Alt reaches the window,
    which then takes the Alt alone for the menu bar's."""
    log = desktop.orca_log

    def send(keys, handled_line):
        handled = log.count(handled_line) + 1
        desktop.run(["xdotool"] + keys, check=True)
        wait_for("Orca to handle %s" % " ".join(keys),
                 lambda: log.count(handled_line) >= handled, STEP_SECONDS)

    *modifiers, key = chord.split("+")
    for modifier in modifiers:
        send(["keydown", modifier], PRESS_HANDLED)
    # A shortcut's own key may not reach the reader (Alt+A opens the About window as
    # it is pressed); the last release does.
    send(["key", key] + [word for modifier in reversed(modifiers)
                         for word in ("keyup", modifier)], RELEASE_HANDLED)


def in_own_namespace():
    """Runs this script again in process and mount namespaces of its own, as root there
    (a user namespace maps an ordinary user to it); returns its status, or None where
    the system allows no namespace."""
    if os.environ.get(INSIDE) or not shutil.which("unshare"):
        return None
    argv = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
    if os.getuid() != 0:
        argv.append("--map-root-user")
    probe = subprocess.run(argv + ["true"], capture_output=True)
    if probe.returncode != 0:
        return None
    inside = subprocess.Popen(argv + [sys.executable] + sys.argv,
                              env=dict(os.environ, **{INSIDE: "1"}))

    # unshare itself ignores TERM and INT: they go to the session inside, which ends
    # what it started; the namespace ends with it.
    def forward(signum, frame):
        try:
            with open("/proc/%d/task/%d/children" % (inside.pid, inside.pid)) as children:
                for child in children.read().split():
                    os.kill(int(child), signum)
        except (OSError, ValueError):
            inside.kill()

    signal.signal(signal.SIGTERM, forward)
    signal.signal(signal.SIGINT, forward)
    return inside.wait()


def other_orcas():
    result = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                            capture_output=True, text=True)
    return result.stdout.split()


def main():
    build = os.path.abspath(sys.argv[1])
    program = os.path.join(build, "app", "skyvarna")
    logs = os.path.join(build, "screen-reader")
    shutil.rmtree(logs, ignore_errors=True)
    if other_orcas():
        print("run-screen-reader: another Orca of this user runs, beside which Orca does not "
              "start; end it, or run where process namespaces are allowed", file=sys.stderr)
        return 1
    started = time.monotonic()
    desktop = Desktop(keep_logs_in=logs)
    passed = failed = 0
    try:
        desktop.start_all()
        print("desktop and Orca up in %.1f s" % (time.monotonic() - started))
        # No desktop entries: no browser is found, and the link's failure is reported.
        no_browsers = os.path.join(desktop.root, "no-applications")
        os.makedirs(no_browsers)
        env = dict(desktop.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   XDG_DATA_DIRS=no_browsers)
        log = desktop.orca_log
        mark = log.mark()
        desktop.start("skyvarna", [program], env=env)
        wait_for("Orca to say the search box of the window that opened",
                 lambda: desktop.check_alive() or any("Search text" in phrase
                                                      for phrase in log.speech(mark)),
                 STEP_SECONDS)
        for what, action, phrases in STEPS:
            mark = log.mark()
            try:
                for chord in action:
                    press(desktop, chord)
                wait_for("Orca to say %s" % phrases, lambda: desktop.check_alive() or all(
                    any(phrase in spoken for spoken in log.speech(mark)) for phrase in phrases),
                    STEP_SECONDS)
                passed += 1
                print("ok: the user %s; Orca says %s" % (what, log.speech(mark)))
            except Failure as failure:
                failed += 1
                print("FAILED: the user %s: %s; Orca said %s" % (what, failure, log.speech(mark)))
    except Failure as failure:
        failed += 1
        print("FAILED: %s" % failure)
    finally:
        desktop.stop()
    print("screen-reader session: %.1f s; logs in %s" % (time.monotonic() - started, logs))
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


def stop_on_signal(signum, frame):
    sys.exit(128 + signum)


if __name__ == "__main__":
    # Also as the first process of its namespace, which has no default handlers.
    signal.signal(signal.SIGTERM, stop_on_signal)
    signal.signal(signal.SIGINT, stop_on_signal)
    status = in_own_namespace()
    sys.exit(main() if status is None else status)
