"""The real program's window on the X server of the run, case by case.

Each case starts the program in a process of its own and finds its one
visible window by the title; the X tools (xdotool, and tests/e2e/xwindow.py
for what a window manager would do) are killed after `tool_seconds`, and
every wait gives up after `wait_seconds`, so a case cannot hang. Every
check is desktop.harness's; a failed one shows the program's output.

xwindow.py talks X through python3-xlib, which Debian installs for its own
interpreter: `use_debian_python()` runs the test there when the interpreter
that started it lacks the library.
"""
import os
import subprocess
import sys
import time

from desktop import harness
from desktop.session import DEBIAN_PYTHON, kill

E2E = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "e2e")


def use_debian_python(module, argv, *libraries):
    """Runs the test `module` under Debian's python3 when this one lacks one
    of the `libraries` ((import name, Debian package); python3-xlib when
    none is named); skips the test when Debian's lacks it too."""
    import importlib
    for name, package in libraries or (("Xlib", "python3-xlib"),):
        try:
            importlib.import_module(name)
        except ImportError:
            if os.path.realpath(sys.executable) != os.path.realpath(DEBIAN_PYTHON) and \
                    os.access(DEBIAN_PYTHON, os.X_OK):
                os.execv(DEBIAN_PYTHON, [DEBIAN_PYTHON, "-m", module] + list(argv))
            harness.skip("%s is not installed (scripts/setup.sh installs it)" % package)


class Program:
    """The program of the case, and its window."""

    def __init__(self, desktop, app, title, wait_seconds):
        sys.path.insert(0, E2E)
        import xwindow
        self.x = xwindow
        self.desktop = desktop
        self.app = app
        self.title = title
        self.args = []
        self.wait = wait_seconds
        self.tool_seconds = wait_seconds + 5
        self.process = None
        self.window = None
        self.case = ""
        self.exit_code = None
        self.log = desktop.path("app.log")
        self.dpy = xwindow.open_display()

    # --- the checks of a case ---
    def passed(self, message):
        harness.check(True, "%s: %s" % (self.case, message))

    def failed(self, message):
        harness.check(False, "%s: %s" % (self.case, message))
        try:
            output = open(self.log, errors="replace").read()
        except OSError:
            output = ""
        print("--- output of the program ---\n%s---" % output, flush=True)
        return False

    # --- the process ---
    def alive(self):
        return self.process is not None and self.process.poll() is None

    def stop(self):
        """Kills the program of the case, if it runs."""
        if self.process is not None:
            kill(self.process)
        self.process = None

    def ended(self, seconds, what):
        """Waits up to `seconds` for the program to end by itself and sets
        exit_code; fails the case, and kills the program, when it still runs."""
        deadline = time.monotonic() + seconds
        while self.alive() and time.monotonic() < deadline:
            time.sleep(0.02)
        if self.alive():
            self.failed("still running %g s after %s" % (seconds, what))
            self.stop()
            return False
        self.exit_code = self.process.wait()
        self.process = None
        return True

    def expect_exit(self, what, seconds=None):
        """Passes when the program ends by itself with exit code 0."""
        if not self.ended(seconds or self.wait, what):
            return
        if self.exit_code == 0:
            self.passed("%s ended it with exit code 0" % what)
        else:
            self.failed("%s ended it with exit code %d" % (what, self.exit_code))

    def expect_running(self, what):
        """Passes when the program still runs once it has handled everything
        sent to it so far (a ping, and a second one after the events that came
        in with the first); then closes it, and it must end cleanly."""
        if not (self.ping() and self.ping() and self.alive()):
            self.failed("%s ended it" % what)
            self.stop()
            return
        self.passed("still running after %s" % what)
        self.close()
        self.expect_exit("the close after %s" % what)

    # --- the X tools ---
    def tool(self, *argv, check=False):
        """Runs an X tool, killed after tool_seconds; its output."""
        try:
            done = subprocess.run(argv, capture_output=True, text=True, timeout=self.tool_seconds)
        except subprocess.TimeoutExpired:
            return None
        if check and done.returncode != 0:
            return None
        return done.stdout

    def quietly(self, call, *args):
        """An xwindow.py call in this process; None where it would end a
        process of its own (no such window, nothing to read)."""
        try:
            return call(self.dpy, *args)
        except SystemExit:
            return None

    def ping(self):
        return bool(self.window) and self.quietly(self.x.ping, self.window, self.wait) == 0

    def close(self):
        """The WM_DELETE_WINDOW message that a window manager's close button sends."""
        self.xwindow("close")

    def wm_close(self):
        """Asks the window manager to close the window, as a task bar does."""
        self.xwindow("wm-close")

    def xwindow(self, command, *args):
        # In a process of its own: a request to a window that is gone ends it.
        subprocess.run([DEBIAN_PYTHON, os.path.join(E2E, "xwindow.py"), command, str(self.window)] + list(args),
                       timeout=self.tool_seconds)

    def origin(self):
        return self.quietly(self.x.origin, self.window)

    def pixels(self, window, x, y, width, height):
        return self.quietly(self.x.pixels, window, x, y, width, height)

    def window_manager(self):
        """Whether a window manager has come within the wait."""
        return self.quietly(self.x.wait_for_wm, self.wait) == 0

    def client_size(self, window=None):
        """The window's client size, (width, height)."""
        out = self.tool("xdotool", "getwindowgeometry", "--shell", str(window or self.window)) or ""
        values = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        try:
            return int(values["WIDTH"]), int(values["HEIGHT"])
        except (KeyError, ValueError):
            return None

    def titled_windows(self):
        """The visible windows titled self.title, once there is one (none when
        the program ends or the wait is over)."""
        deadline = time.monotonic() + self.wait
        while True:
            out = self.tool("xdotool", "search", "--onlyvisible", "--name", "^%s$" % self.title)
            found = [int(w) for w in (out or "").split()]
            if found or not self.alive() or time.monotonic() > deadline:
                return found
            time.sleep(0.05)

    def start(self, case, size, env=None):
        """Starts the program and finds its one visible window of client
        `size` (any, when None, once it has settled) by the title; False,
        the case failed, otherwise."""
        self.case = case
        self.window = None
        environment = dict(os.environ, **(env or {}))
        with open(self.log, "wb") as out:
            self.process = subprocess.Popen([self.app] + self.args, stdout=out, stderr=subprocess.STDOUT,
                                            stdin=subprocess.DEVNULL, env=environment)
        found = self.titled_windows()
        if not found:
            return self.failed('no visible window titled "%s"' % self.title)
        if len(found) != 1:
            return self.failed('more than one visible window titled "%s": %s' % (self.title, found))
        self.window = found[0]
        if size is None:
            return self.settle()
        got = self.client_size()
        if got != size:
            return self.failed("client size %s, expected %dx%d" % (size_text(got), size[0], size[1]))
        return True

    def settle(self, size=None, why=None):
        """Waits until the window has handled what was sent to it and, when
        given a `size`, has that client size; fails the case otherwise."""
        if not (self.ping() and self.ping()):
            return self.failed("no answer from the window")
        if size is None:
            return True
        deadline = time.monotonic() + self.wait
        while time.monotonic() < deadline:
            if self.client_size() == size:
                return True
            time.sleep(0.05)
        return self.failed("client size %s, expected %dx%d%s" % (size_text(self.client_size()), size[0], size[1],
                                                                  " (%s)" % why if why else ""))

    def steady(self, read):
        """What `read()` gives once it gives the same twice in a row (the
        last, when the wait is over)."""
        last = None
        deadline = time.monotonic() + self.wait
        while True:
            now = read()
            if now == last or time.monotonic() > deadline:
                return now
            last = now
            time.sleep(0.05)

    def shown(self, x, y, width, height):
        """What the window shows in a rectangle, once it stops changing."""
        return self.steady(lambda: self.pixels(self.window, x, y, width, height))

    # --- input ---
    def click(self, x, y):
        self.tool("xdotool", "mousemove", "--window", str(self.window), str(x), str(y), "click", "1")

    def double_click(self, x, y):
        self.tool("xdotool", "mousemove", "--window", str(self.window), str(x), str(y),
                  "click", "--repeat", "2", "--delay", "60", "1")

    def click_client(self, *points):
        """Clicks at client points in turn, also where a window manager has
        framed and moved the window: the client's place on the screen first."""
        where = self.origin()
        if where is None:
            return
        ox, oy = where
        steps = []
        for x, y in points:
            steps += ["mousemove", str(ox + x), str(oy + y), "click", "1"]
        self.tool("xdotool", *steps)

    def key(self, name):
        self.tool("xdotool", "key", "--clearmodifiers", name)

    def focus(self, window=None):
        self.tool("xdotool", "windowfocus", "--sync", str(window or self.window))

    def other_windows(self):
        """The program's visible windows other than the main one: the answer prompt."""
        out = self.tool("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)) if self.process else ""
        return [int(w) for w in (out or "").split() if int(w) != self.window]


def size_text(size):
    return "%dx%d" % size if size else "unknown"
