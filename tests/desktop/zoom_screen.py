"""The real program's zoom against a real screen and window manager.

    python3 -m desktop.zoom_screen ZAKON_KULONA

Xvfb with openbox, which keeps a 40 px strip at the foot of the screen free
as a panel would, so that the work area is the screen less 40 px. Each case
runs in a fresh process:
  maximise, zoom, un-maximise: the window comes back at the size of its
    zoom (150 % after two steps up while maximised, 125 % after a step down
    while maximised), and never becomes smaller than the zoom's layout;
  the projector unplugged: xrandr takes the screen from 1920 x 1080 to
    1024 x 768 under a window at 200 %; the window steps down to 125 %, the
    largest that fits with its frame, lies inside the work area, and says so;
  --zoom 200 on a 1366 x 768 screen: 150 % would fit without the frame but
    not with it, so the window opens at 125 %, inside the work area, says
    so, and a zoom step refuses 150 % too;
  the answer prompt over a window in the screen's lower right corner lies
    with its frame just inside the work area's corner: placed by its frame,
    not by its inner size and a guess at the frame. (openbox itself keeps a
    dialog inside the work area, so here a guess too big shows, not one too
    small, as it would on Windows.)
Every wait gives up after COULOMB_E2E_WAIT_SECONDS (10).
"""
import os
import re
import sys
import time

from desktop import harness
from desktop.points import POINTS
from desktop.realwindow import Program, use_debian_python
from desktop.session import Desktop

TITLE = "Coulomb's Law"   # the window's title in English (--lang en below)
PANEL = 40
# Client sizes at the zooms.
SIZE = {100: (754, 484), 125: (943, 605), 150: (1131, 726), 200: (1508, 968)}
OPENBOX_CONFIG = "/etc/xdg/openbox/rc.xml"


class Screen(Program):
    """The window, its frame and the screen under openbox."""

    def start_en(self, case, *args):
        # In English, the language of the messages this test looks for.
        self.args = ["--lang", "en"] + list(args)
        return self.start(case, None)

    def key(self, name):
        self.focus()
        Program.key(self, name)

    def screen_size(self, width, height):
        """Makes the screen WIDTH x HEIGHT with xrandr, within the 1920 x 1080
        that Xvfb started with."""
        mode = "%dx%d" % (width, height)
        listed = self.tool("xrandr") or ""
        if not re.search(r"^ *%s " % re.escape(mode), listed, re.M):
            if self.tool("xrandr", "--newmode", mode, "0", str(width), "0", "0", "0", str(height), "0", "0", "0",
                         check=True) is None or self.tool("xrandr", "--addmode", "screen", mode, check=True) is None:
                return False
        return self.tool("xrandr", "--output", "screen", "--mode", mode, "--fb", mode, check=True) is not None

    def work_area(self, width, height):
        """The work area (x, y, width, height) once openbox has set it for a
        screen of WIDTH x HEIGHT, less the strip; None otherwise."""
        want = (0, 0, width, height - PANEL)
        got = None
        deadline = time.monotonic() + self.wait
        while time.monotonic() < deadline:
            out = self.tool("xprop", "-root", "_NET_WORKAREA") or ""
            found = re.search(r"= (\d+), (\d+), (\d+), (\d+)", out)
            got = tuple(int(v) for v in found.groups()) if found else None
            if got == want:
                return got
            time.sleep(0.05)
        print("FAIL: the work area is %s, not %s" % (got, want), flush=True)
        return None

    def client_rect(self, window=None):
        """A window's client rectangle on the screen, (x, y, width, height)."""
        out = self.tool("xwininfo", "-id", str(window or self.window)) or ""
        values = {}
        for name, pattern in (("x", r"Absolute upper-left X: *(-?\d+)"), ("y", r"Absolute upper-left Y: *(-?\d+)"),
                              ("w", r"^ *Width: *(\d+)"), ("h", r"^ *Height: *(\d+)")):
            found = re.search(pattern, out, re.M)
            if not found:
                return None
            values[name] = int(found.group(1))
        return values["x"], values["y"], values["w"], values["h"]

    def frame_extents(self, window=None):
        """The frame round a window, (left, right, top, bottom); None without one."""
        out = self.tool("xprop", "-id", str(window or self.window), "_NET_FRAME_EXTENTS") or ""
        found = re.search(r"= (\d+), (\d+), (\d+), (\d+)", out)
        return tuple(int(v) for v in found.groups()) if found else None

    def client_size(self, window=None):
        rect = self.client_rect(window)
        return rect[2:] if rect else None

    def frame_inside(self, window, area):
        """Whether the frame of `window` lies inside the work area: (inside,
        the frame's left, top, right, bottom on the screen, right and bottom
        exclusive, and how it lies)."""
        c, f = self.client_rect(window), self.frame_extents(window)
        if c is None:
            return False, None, "no geometry for window %d" % window
        if f is None:
            return False, None, "no frame round window %d" % window
        frame = (c[0] - f[0], c[1] - f[2], c[0] + c[2] + f[1], c[1] + c[3] + f[3])
        ax, ay, aw, ah = area
        how = "frame from %d,%d to %d,%d, work area %dx%d+%d+%d" % (frame + (aw, ah, ax, ay))
        inside = frame[0] >= ax and frame[1] >= ay and frame[2] <= ax + aw and frame[3] <= ay + ah
        return inside, frame, how

    def maximised(self):
        return "_NET_WM_STATE_MAXIMIZED_HORZ" in (self.tool("xprop", "-id", str(self.window), "_NET_WM_STATE") or "")

    def toggle_maximised(self, want):
        """A double click on the window's title bar, which maximises it or
        brings it back, as openbox does by default; waits for the new state."""
        c, f = self.client_rect(), self.frame_extents()
        if c is None or f is None:
            return False
        self.tool("xdotool", "mousemove", str(c[0] + c[2] // 2), str(c[1] - f[2] // 2),
                  "click", "--repeat", "2", "--delay", "80", "1")
        deadline = time.monotonic() + self.wait
        while time.monotonic() < deadline:
            if self.maximised() == want:
                return True
            time.sleep(0.05)
        return self.failed("the window is %smaximised after a double click on its title bar" % ("" if not want
                                                                                                 else "not "))

    def minimum_size(self):
        """The smallest size that the window asks the window manager for."""
        out = self.tool("xprop", "-id", str(self.window), "WM_NORMAL_HINTS") or ""
        found = re.search(r"minimum size: (\d+) by (\d+)", out)
        return (int(found.group(1)), int(found.group(2))) if found else None

    def said(self, text):
        try:
            return text in open(self.log, errors="replace").read()
        except OSError:
            return False


def text(size):
    return "%dx%d" % size if size else "unknown"


def maximise_zoom_unmaximise(s):
    if s.start_en("maximise, zoom, un-maximise") and s.settle(SIZE[100]):
        if s.toggle_maximised(True):
            s.key("ctrl+plus")
            s.key("ctrl+plus")
            if s.settle() and s.toggle_maximised(False) and \
                    s.settle(SIZE[150], "two steps up while maximised, then back"):
                s.passed("two steps up while maximised: back at %s" % text(SIZE[150]))
        if s.client_size() == SIZE[150] and s.toggle_maximised(True):
            s.key("ctrl+minus")
            if s.settle() and s.toggle_maximised(False) and \
                    s.settle(SIZE[125], "a step down while maximised, then back"):
                s.passed("a step down while maximised: back at %s" % text(SIZE[125]))
        least = s.minimum_size()
        if least == SIZE[125]:
            s.passed("the window asks for no less than its layout at 125 %%, %s" % text(SIZE[125]))
        else:
            s.failed('the smallest size it asks for is "%s", not %s' % (text(least), text(SIZE[125])))
    s.stop()


def projector_unplugged(s):
    if s.start_en("projector unplugged", "--zoom", "200") and s.settle(SIZE[200]):
        s.tool("xdotool", "windowmove", str(s.window), "300", "40")
        s.settle()
        area = s.work_area(1024, 768) if s.screen_size(1024, 768) else None
        if area is None:
            s.failed("xrandr could not make the screen 1024 x 768")
        elif s.settle(SIZE[125], "200 % on a 1024 x 768 screen"):
            inside, _, how = s.frame_inside(s.window, area)
            if not inside:
                s.failed("at 125 %% it sticks out of the screen: %s" % how)
            elif not s.said("the screen no longer holds the window at 200 %; it is now at 125 %"):
                s.failed("it did not say that it stepped down")
            else:
                s.passed("from 200 % down to 125 %, inside the screen, and said so")
    s.stop()


def zoom_with_frame(s, area):
    if s.start_en("--zoom 200 on 1366 x 768", "--zoom", "200") and s.settle(SIZE[125], "--zoom 200 on 1366 x 768"):
        inside, _, how = s.frame_inside(s.window, area)
        if not inside:
            s.failed("it sticks out of the work area: %s" % how)
        elif not s.said("--zoom 200 does not fit on this screen; the window opens at 125 %."):
            s.failed("it did not say that it opens at 125 %")
        else:
            s.passed("opens at 125 %, inside the work area, and says so")
        s.key("ctrl+plus")
        if s.settle(SIZE[125], "a step up from 125 %"):
            s.passed("a step up refuses 150 % as well")
    s.stop()


def prompt_in_corner(s, area):
    if s.start_en("prompt in the corner") and s.settle(SIZE[100]):
        s.tool("xdotool", "windowmove", str(s.window), "740", "250")
        s.settle()
        origin = s.client_rect()
        for step in ("test_box", "next_button", "answer_button"):
            x, y = POINTS[step]
            s.tool("xdotool", "mousemove", str(origin[0] + x), str(origin[1] + y), "click", "1")
        prompt = None
        deadline = time.monotonic() + s.wait
        while time.monotonic() < deadline:
            others = s.other_windows()
            prompt = others[0] if others else None
            if prompt and s.frame_extents(prompt):
                break
            time.sleep(0.05)
        if not prompt:
            s.failed("the answer prompt did not open")
        else:
            s.ping()
            inside, frame, how = s.frame_inside(prompt, area)
            if not inside:
                s.failed("the prompt sticks out of the work area: %s" % how)
            elif frame[2] != area[0] + area[2] or frame[3] != area[1] + area[3]:
                s.failed("the prompt's frame is not moved just inside the work area's corner: %s" % how)
            else:
                s.passed("the prompt's frame lies in the work area's corner: %s" % how)
    s.stop()


def main(argv):
    if not argv:
        print("usage: python3 -m desktop.zoom_screen ZAKON_KULONA", file=sys.stderr)
        return 2
    app = argv[0]
    wait = float(os.environ.get("COULOMB_E2E_WAIT_SECONDS", "10"))
    for command, package in (("Xvfb", "xvfb"), ("xdotool", "xdotool"), ("openbox", "openbox"), ("xprop", "x11-utils"),
                             ("xwininfo", "x11-utils"), ("xrandr", "x11-xserver-utils")):
        harness.need(command, package)
    use_debian_python("desktop.zoom_screen", argv)
    if not os.access(OPENBOX_CONFIG, os.R_OK):
        harness.skip("openbox's own configuration %s is missing" % OPENBOX_CONFIG)
    harness.need_program(app)
    with Desktop(wait, "1920x1080", environment=False) as desktop:
        os.environ.pop("QT_SCALE_FACTOR", None)
        os.environ.setdefault("XDG_RUNTIME_DIR", desktop.path("runtime"))
        if not os.path.isdir(os.environ["XDG_RUNTIME_DIR"]):
            os.mkdir(os.environ["XDG_RUNTIME_DIR"], 0o700)
        # The default configuration of openbox with the strip at the foot kept free.
        config = open(OPENBOX_CONFIG).read().replace("<bottom>0</bottom>", "<bottom>%d</bottom>" % PANEL)
        with open(desktop.path("rc.xml"), "w") as out:
            out.write(config)
        desktop.start(["openbox", "--sm-disable", "--config-file", desktop.path("rc.xml")], "openbox.log")
        s = Screen(desktop, app, TITLE, wait)
        if not s.window_manager():
            print("FAIL: openbox did not start: %s" % open(desktop.path("openbox.log")).read(), flush=True)
            return 1

        maximise_zoom_unmaximise(s)
        projector_unplugged(s)
        area = s.work_area(1366, 768) if s.screen_size(1366, 768) else None
        if area is None:
            s.case = "1366 x 768"
            s.failed("xrandr could not make the screen 1366 x 768")
        else:
            zoom_with_frame(s, area)
            prompt_in_corner(s, area)
    return harness.summary()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
