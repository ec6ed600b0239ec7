"""The desktop of a test's own: the fixtures that the real-window tests run in.

    with Desktop(seconds, size) as desktop:   a run folder, and Xvfb in it
        desktop.accessibility()               a D-Bus session with the AT-SPI bus
        desktop.openbox()                     the window manager
        desktop.start([...], "name.log")      a process of the run

Every process the run starts is ended when the `with` ends, last started
first, and the run's folder removed. The run has an environment of its own
(os.environ, which every process it starts inherits): a home, a runtime
folder and settings of its own, the xcb platform with Qt's AT-SPI bridge on,
and nothing of the desktop the test was started from.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from desktop.harness import need, skip

# Debian's own interpreter, for whom python3-gi, python3-xlib and
# python3-pyatspi are installed; another python3 may come first on the PATH.
DEBIAN_PYTHON = "/usr/bin/python3" if os.access("/usr/bin/python3", os.X_OK) else (shutil.which("python3") or "python3")

ACCESSIBILITY_BUS_LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")


def accessibility_bus_launcher():
    """The AT-SPI bus launcher's path; skips the test without it."""
    for candidate in ACCESSIBILITY_BUS_LAUNCHERS:
        if os.access(candidate, os.X_OK):
            return candidate
    skip("at-spi-bus-launcher is not installed (Debian package at-spi2-core; scripts/setup.sh installs it)")


def need_session_tools():
    """Skips the test without Xvfb, D-Bus or the accessibility bus."""
    need("Xvfb", "xvfb")
    need("dbus-daemon", "dbus-daemon")
    need("dbus-send", "dbus-bin")
    accessibility_bus_launcher()


def wait_until(condition, seconds, step=0.02):
    """Whether `condition()` came true within `seconds`."""
    end = time.monotonic() + seconds
    while True:
        if condition():
            return True
        if time.monotonic() >= end:
            return False
        time.sleep(step)


class RunTimeout(Exception):
    """The whole run took longer than it may."""


class Desktop:
    """Xvfb on a free display, in a run folder of its own (self.tmp); with
    `environment`, the run's own environment besides (below). All of it is
    ended after `total_seconds`, when given, and the test failed."""

    def __init__(self, seconds, size="1024x768", total_seconds=None, environment=True):
        self.seconds = seconds
        self.size = size
        self.total_seconds = total_seconds
        self.environment = environment
        self.processes = []

    def __enter__(self):
        if self.total_seconds:
            def out_of_time(signum, frame):
                raise RunTimeout("the run took more than %d s" % self.total_seconds)
            signal.signal(signal.SIGALRM, out_of_time)
            signal.alarm(int(self.total_seconds))
        self.tmp = tempfile.mkdtemp()
        try:
            self._xvfb()
            if self.environment:
                self._environment()
            else:
                os.environ["QT_QPA_PLATFORM"] = "xcb"
                os.environ.pop("WAYLAND_DISPLAY", None)
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, kind, value, traceback):
        signal.alarm(0)
        for process in reversed(self.processes):
            end(process)
        self.processes = []
        shutil.rmtree(self.tmp, ignore_errors=True)
        if kind is RunTimeout:
            print("FAIL: %s" % value, flush=True)
            sys.exit(1)
        return False

    def path(self, name):
        return os.path.join(self.tmp, name)

    def start(self, argv, log, **kwargs):
        """Starts a process of the run, its output into the run folder's `log`."""
        with open(self.path(log), "wb") as out:
            process = subprocess.Popen(argv, stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def _xvfb(self):
        # -displayfd writes the display's number once the server accepts
        # connections. -noreset: an X server resets whenever its last client
        # goes, and drops the connections that come in meanwhile; a test
        # starts one program after another, so on a busy machine the next
        # one would now and then find no display.
        with open(self.path("display"), "w") as display:
            fd = display.fileno()
            server = self.start(["Xvfb", "-displayfd", str(fd), "-screen", "0", self.size + "x24", "-dpi", "96",
                                 "-nolisten", "tcp", "-noreset"], "xvfb.log", pass_fds=(fd,))
        if not wait_until(lambda: os.path.getsize(self.path("display")) > 0 or server.poll() is not None,
                          self.seconds) or os.path.getsize(self.path("display")) == 0:
            print("FAIL: Xvfb did not start", flush=True)
            print(open(self.path("xvfb.log"), errors="replace").read(), flush=True)
            raise SystemExit(1)
        os.environ["DISPLAY"] = ":" + open(self.path("display")).read().strip()
        print("Xvfb on %s" % os.environ["DISPLAY"], flush=True)

    def _environment(self):
        # A home, runtime folder and settings of this run alone: a screen
        # reader keeps its preferences under the home, the accessibility bus
        # its socket in the runtime folder, and GSettings stays in memory.
        home = self.path("home")
        os.environ.update(HOME=home, XDG_RUNTIME_DIR=self.path("runtime"), XDG_CONFIG_HOME=home + "/.config",
                          XDG_DATA_HOME=home + "/.local/share", GSETTINGS_BACKEND="memory")
        os.makedirs(home)
        os.mkdir(self.path("runtime"), 0o700)
        # The window on the xcb platform, with Qt's AT-SPI bridge switched on.
        os.environ.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # Nothing of the desktop the test is started from: not its Wayland
        # display, its buses, nor its session manager, which Qt would join.
        for name in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "SESSION_MANAGER"):
            os.environ.pop(name, None)

    def accessibility(self):
        """A D-Bus session of the run's own, with the accessibility bus
        started in it and waited for until it owns its name, so that nothing
        asks for it before and has D-Bus start a second one."""
        launcher = accessibility_bus_launcher()
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
        self.processes.append(bus)
        address = bus.stdout.readline().decode().strip()
        if not address:
            print("FAIL: the D-Bus session did not start", flush=True)
            raise SystemExit(1)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        self.start([launcher, "--launch-immediately"], "atspi.log")

        def owned():
            reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                    "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                                    "string:org.a11y.Bus"], capture_output=True, text=True)
            return "boolean true" in reply.stdout
        wait_until(owned, 5)

    def openbox(self, config=None):
        """The openbox window manager, waited for until it has taken the
        screen; with the configuration file `config`, when given."""
        process = self.start(["openbox", "--sm-disable"] + (["--config-file", config] if config else []),
                             "openbox.log")

        def managed():
            try:
                reply = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
            except FileNotFoundError:
                return False
            return "window id" in reply.stdout
        wait_until(managed, 5)
        return process

    def run(self, argv, seconds):
        """Runs a command of the test in front, killed after `seconds`; its
        exit code (137 when killed)."""
        # A process group of its own, so that what it starts goes with it.
        process = subprocess.Popen(argv, stdin=subprocess.DEVNULL, start_new_session=True)
        try:
            return process.wait(seconds)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            print("FAIL: %s still running after %d s" % (" ".join(os.path.basename(a) for a in argv[:2]), seconds),
                  flush=True)
            return 137
        finally:
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


def end(process, seconds=5):
    """Ends a process of the run: asked first, killed when it does not go."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(seconds)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    if process.stdout:
        process.stdout.close()


def kill(process):
    """Kills a program under test at once, if it still runs, and waits for it."""
    if process.poll() is None:
        process.kill()
    process.wait()


def finish(verdict, passed, failed):
    """Says how the run went and ends the test with `verdict`."""
    if verdict == 0:
        print(passed, flush=True)
    elif verdict != 77:
        print("FAIL: %s (exit code %d)" % (failed, verdict), flush=True)
    sys.exit(verdict)


def show(path, what, lines=None):
    """Prints a log of the run, or its last `lines`."""
    try:
        text = open(path, errors="replace").read()
    except OSError:
        return
    if lines:
        text = "\n".join(text.splitlines()[-lines:])
    print("--- %s ---\n%s\n---" % (what, text), flush=True)


class Sway:
    """sway's headless backend as the run's Wayland compositor, with one
    output of `width` x `height`, for the Wayland clients of the run.

    sway refuses to run as root: as root it runs as Debian's "nobody", or
    where there is none as the system user that scripts/setup.sh makes for
    it (add_sway_user). The clients run as ourselves and reach the compositor
    by the path of its socket; they get a runtime folder of their own, as the
    compositor's is its user's. Sets WAYLAND_DISPLAY and SWAYSOCK."""

    SETUP_USER = "coulomb-wayland"

    def __init__(self, desktop, width, height, wait_seconds):
        self.desktop = desktop
        self.width = width
        self.height = height
        self.wait = wait_seconds

    def start(self):
        import pwd
        desktop = self.desktop
        os.chmod(desktop.tmp, 0o755)
        runtime = desktop.path("runtime-sway")
        os.mkdir(runtime, 0o700)
        as_user = []
        user = None
        if os.getuid() == 0:
            for user in ("nobody", self.SETUP_USER):
                try:
                    entry = pwd.getpwnam(user)
                    break
                except KeyError:
                    entry = None
            if entry is None:
                skip("no unprivileged user to run sway as (scripts/setup.sh adds %s: ./scripts/test.sh does)"
                     % self.SETUP_USER)
            os.chown(runtime, entry.pw_uid, -1)
            as_user = ["setpriv", "--reuid=%d" % entry.pw_uid, "--regid=%d" % entry.pw_gid, "--clear-groups"]
        config = desktop.path("sway.config")
        with open(config, "w") as out:
            out.write('xwayland disable\ndefault_border none\ndefault_floating_border none\n'
                      'for_window [title=".*"] floating enable\n')
        os.chmod(config, 0o644)
        environment = ["env", "-i", "PATH=" + os.environ.get("PATH", "/usr/bin:/bin"), "HOME=" + desktop.tmp,
                       "XDG_RUNTIME_DIR=" + runtime, "WLR_BACKENDS=headless", "WLR_LIBINPUT_NO_DEVICES=1",
                       "WLR_RENDERER=pixman", "WLR_HEADLESS_OUTPUTS=1"]
        self.process = desktop.start(as_user + environment + ["sway", "-c", config], "sway.log")

        def up():
            sockets = sorted(f for f in os.listdir(runtime) if f.startswith("wayland-") and not f.endswith(".lock"))
            ipc = sorted(f for f in os.listdir(runtime) if f.startswith("sway-ipc.") and f.endswith(".sock"))
            if sockets and ipc:
                os.environ["WAYLAND_DISPLAY"] = os.path.join(runtime, sockets[0])
                os.environ["SWAYSOCK"] = os.path.join(runtime, ipc[0])
                return self.message("-t", "get_version") is not None
            return self.process.poll() is not None
        if not wait_until(up, self.wait) or self.process.poll() is not None:
            print("FAIL: sway did not start", flush=True)
            show(desktop.path("sway.log"), "output of sway")
            raise SystemExit(1)
        if not self.resize(self.width, self.height):
            print("FAIL: sway has no output HEADLESS-1", flush=True)
            raise SystemExit(1)
        print("sway on %s as %s" % (os.environ["WAYLAND_DISPLAY"], user or pwd.getpwuid(os.getuid()).pw_name),
              flush=True)
        # Our own runtime folder for the clients.
        os.environ["XDG_RUNTIME_DIR"] = desktop.path("client-runtime")
        os.mkdir(os.environ["XDG_RUNTIME_DIR"], 0o700)
        os.environ.pop("DISPLAY", None)
        return self

    def resize(self, width, height):
        """Gives the output the size WIDTH x HEIGHT; whether sway took it."""
        if self.message("output", "HEADLESS-1", "resolution", "%dx%d" % (width, height), "position", "0",
                        "0") is None:
            return False
        self.width, self.height = width, height
        return True

    def message(self, *args):
        """swaymsg ARGS; its output, None when it fails."""
        done = subprocess.run(["swaymsg"] + list(args), capture_output=True, text=True, timeout=self.wait + 5)
        return done.stdout if done.returncode == 0 else None
