"""The real window's size and place on a real screen, and what it says on
stderr about the screen and the machine, under an Xvfb of its own with
openbox (which keeps a 40 px strip at the foot of the screen free, as a panel
would) and xrandr to change the screen under the window. Each case runs the
program in a process of its own:

  the minimum size: from the first frame, at 100 % with and without
    --zoom 100, the window asks the window manager (WM_NORMAL_HINTS) for no
    less than its layout, 754 x 484, and a resize to 100 x 100 leaves it so;
  back from maximised: moved to (1000, 500), maximised, three zoom steps up
    and back, its frame lies inside the work area at 175 %;
  the screen shrinks while maximised: at 200 %, the screen goes to
    1024 x 768, and back from maximised the window is at 125 %, inside;
  the open prompt on a shrinking screen: at 200 % with the answer prompt
    open the screen goes to 1024 x 768; the prompt steps down with the window
    and its frame lies inside the work area;
  a click as the prompt closes: the key that answers the prompt and a click
    on "Следующий вопрос" reach the X server together, as a quick pupil's do;
    every time the next question is shown;
  Ctrl+keypad 0 with NumLock on, pressed as on a keyboard (XTest, key codes),
    brings the zoom back to 100 %, with Shift held too (KP_Insert then) as
    well;
  a 640 x 480 screen, smaller than the window at 100 %, is said on stderr;
  Qt's translations missing (the program, copied, with a qt.conf that points
    Qt's translations at an empty folder) is said on stderr, naming the
    Debian package; with them in place nothing is said;
  with no fonts at all the warning says that the texts show blank;
  the minimal platform (QT_QPA_PLATFORM=minimal), which lists no fonts,
    gets no warning about fonts.

Every wait gives up after COULOMB_E2E_WAIT_SECONDS (10);
COULOMB_GEOMETRY_CASES=NAME,... runs only the cases whose names hold one of
those words.
"""
import glob
import hashlib
import os
import shutil
import signal
import subprocess
import sys
import time

from desktop import harness
from desktop.points import POINTS
from desktop.realwindow import use_debian_python
from desktop.session import Desktop, kill

WAIT = float(os.environ.get("COULOMB_E2E_WAIT_SECONDS", "10"))
PANEL = 40
SCREEN = (1920, 1080)
OPENBOX_CONFIG = "/etc/xdg/openbox/rc.xml"

# Client sizes at the zooms.
SIZES = {100: (754, 484), 125: (943, 605), 150: (1131, 726), 175: (1320, 847), 200: (1508, 968)}

TOO_SMALL = "the window does not fit on this screen even at 100 %"
NO_QT_TEXTS = "qt6-translations-l10n"
NO_FONTS = "fonts-liberation2"


class Failed(Exception):
    pass


def wait_until(what, seconds=WAIT, step=0.02):
    """what() once it is true, or None after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        got = what()
        if got or time.monotonic() > deadline:
            return got
        time.sleep(step)


def import_xlib():
    """python3-xlib, once the test runs under an interpreter that has it."""
    global X, XK, display, error, xtest, events
    from Xlib import X, XK, display, error
    from Xlib.ext import xtest
    from Xlib.protocol import event as events


class Screen:
    """The run's X server with openbox, and the X connection that the cases
    look and type through."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.dpy = display.Display()
        self.root = self.dpy.screen().root
        # openbox's own configuration with the strip at the foot kept free.
        with open(OPENBOX_CONFIG) as rc:
            config = rc.read().replace("<bottom>0</bottom>", "<bottom>%d</bottom>" % PANEL, 1)
        with open(desktop.path("rc.xml"), "w") as rc:
            rc.write(config)
        desktop.openbox(desktop.path("rc.xml"))
        if not wait_until(lambda: self.root_property("_NET_SUPPORTING_WM_CHECK")):
            raise Failed("openbox did not start")
        self.screen = SCREEN

    def close(self):
        self.dpy.close()

    def path(self, name):
        return self.desktop.path(name)

    def atom(self, name):
        return self.dpy.intern_atom(name)

    def root_property(self, name):
        got = self.root.get_full_property(self.atom(name), X.AnyPropertyType)
        return list(got.value) if got else None

    def window_property(self, window, name):
        try:
            got = self.dpy.create_resource_object("window", window).get_full_property(self.atom(name),
                                                                                      X.AnyPropertyType)
        except error.BadWindow:
            return None
        return list(got.value) if got else None

    # --- the screen ---

    def set_screen(self, width, height):
        """xrandr's mode of that size, within the size Xvfb started with,
        and the work area that openbox then sets."""
        mode = "%dx%d" % (width, height)
        modes = subprocess.run(["xrandr"], capture_output=True, text=True, timeout=WAIT).stdout
        if not any(line.split()[:1] == [mode] for line in modes.splitlines()):
            subprocess.run(["xrandr", "--newmode", mode, "0", str(width), "0", "0", "0", str(height), "0", "0",
                            "0"], capture_output=True, timeout=WAIT)
            subprocess.run(["xrandr", "--addmode", "screen", mode], capture_output=True, timeout=WAIT)
        done = subprocess.run(["xrandr", "--output", "screen", "--mode", mode, "--fb", mode], capture_output=True,
                              text=True, timeout=WAIT)
        if done.returncode != 0:
            raise Failed("xrandr could not make the screen %s: %s" % (mode, done.stderr.strip()))
        want = [0, 0, width, height - PANEL]
        if not wait_until(lambda: (self.root_property("_NET_WORKAREA") or [])[:4] == want):
            raise Failed("the work area is %s, not %s" % (self.root_property("_NET_WORKAREA"), want))
        self.screen = (width, height)

    def work_area(self):
        return tuple(self.root_property("_NET_WORKAREA")[:4])

    # --- windows ---

    def client_rect(self, window):
        """X Y WIDTH HEIGHT of the window's inside on the screen."""
        try:
            w = self.dpy.create_resource_object("window", window)
            where = self.root.translate_coords(w, 0, 0)
            geometry = w.get_geometry()
        except (error.BadWindow, error.BadDrawable):
            return None
        return where.x, where.y, geometry.width, geometry.height

    def frame_rect(self, window):
        """LEFT TOP RIGHT BOTTOM of the window's frame on the screen (right
        and bottom exclusive), once the window manager has framed it."""
        client = self.client_rect(window)
        extents = self.window_property(window, "_NET_FRAME_EXTENTS")
        if not client or not extents or len(extents) != 4:
            return None
        left, right, top, bottom = extents
        x, y, width, height = client
        return x - left, y - top, x + width + right, y + height + bottom

    def frame_inside(self, window):
        """Whether the frame lies inside the work area, and how it lies."""
        frame = self.frame_rect(window)
        ax, ay, aw, ah = self.work_area()
        how = "frame %s, work area %dx%d+%d+%d" % (frame, aw, ah, ax, ay)
        inside = bool(frame) and frame[0] >= ax and frame[1] >= ay and frame[2] <= ax + aw and frame[3] <= ay + ah
        return inside, how

    def steady_frame(self, window):
        """The frame once it has stood still for a while: the window system
        may move a window some time after it was asked to."""
        last, since = None, time.monotonic()
        deadline = since + WAIT
        while time.monotonic() < deadline:
            now = self.frame_rect(window)
            if now != last:
                last, since = now, time.monotonic()
            elif time.monotonic() - since > 0.4:
                break
            time.sleep(0.05)
        return last

    def minimum_size(self, window):
        hints = self.dpy.create_resource_object("window", window).get_wm_normal_hints()
        if not hints or not hints.flags & 16:  # PMinSize
            return None
        return hints.min_width, hints.min_height

    def maximised(self, window):
        state = self.window_property(window, "_NET_WM_STATE") or []
        return self.atom("_NET_WM_STATE_MAXIMIZED_HORZ") in state

    def set_maximised(self, window, on):
        """What a task bar sends the window manager (EWMH)."""
        message = events.ClientMessage(window=window, client_type=self.atom("_NET_WM_STATE"),
                                       data=(32, [1 if on else 0, self.atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                                                  self.atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 2, 0]))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.dpy.sync()
        if not wait_until(lambda: self.maximised(window) == on):
            raise Failed("the window is %smaximised after it was asked to be%s" % ("not " if on else "",
                                                                                  "" if on else " no more"))

    def ping(self, window):
        """_NET_WM_PING: answered once the program has handled every X event
        that reached it before."""
        ping = self.atom("_NET_WM_PING")
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        message = events.ClientMessage(window=window, client_type=self.atom("WM_PROTOCOLS"),
                                       data=(32, [ping, X.CurrentTime, window, 0, 0]))
        self.dpy.send_event(window, message)
        self.dpy.sync()
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            while self.dpy.pending_events():
                got = self.dpy.next_event()
                if (got.type == X.ClientMessage and got.window.id == self.root.id and got.data[1][0] == ping
                        and got.data[1][2] == window):
                    return
            time.sleep(0.005)
        raise Failed("the window does not answer a ping")

    def settle(self, window):
        # The second ping comes after what the first one's events set off.
        self.ping(window)
        self.ping(window)

    def pixels(self, window, rect):
        x, y, width, height = rect
        image = self.dpy.create_resource_object("window", window).get_image(x, y, width, height, X.ZPixmap,
                                                                            0xFFFFFFFF)
        return hashlib.sha1(bytes(image.data)).hexdigest()

    # --- input, as from the keyboard and the mouse ---

    def keycode(self, name):
        return self.dpy.keysym_to_keycode(XK.string_to_keysym(name))

    def keys(self, *names, sync=True):
        """Each name pressed and released; "+NAME" only pressed, "-NAME" only
        released."""
        for name in names:
            if name[0] in "+-" and len(name) > 1:
                xtest.fake_input(self.dpy, X.KeyPress if name[0] == "+" else X.KeyRelease, self.keycode(name[1:]))
            else:
                code = self.keycode(name)
                xtest.fake_input(self.dpy, X.KeyPress, code)
                xtest.fake_input(self.dpy, X.KeyRelease, code)
        if sync:
            self.dpy.sync()

    def click(self, x, y, sync=True):
        xtest.fake_input(self.dpy, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.dpy, X.ButtonPress, 1)
        xtest.fake_input(self.dpy, X.ButtonRelease, 1)
        if sync:
            self.dpy.sync()

    def num_lock(self):
        return bool(self.root.query_pointer().mask & X.Mod2Mask)

    def focus(self, window):
        subprocess.run(["xdotool", "windowactivate", "--sync", str(window)], capture_output=True, timeout=WAIT)
        subprocess.run(["xdotool", "windowfocus", "--sync", str(window)], capture_output=True, timeout=WAIT)


class Program:
    """The program of one case, its window and what it says."""

    def __init__(self, desktop, app, args, env=None, log="app.log"):
        self.desktop = desktop
        self.log_path = desktop.path(log)
        self.process = subprocess.Popen([app, "--lang", "en"] + list(args), stdout=subprocess.DEVNULL,
                                        stderr=open(self.log_path, "w"), env=env)
        self.window = wait_until(lambda: self.windows()[:1], step=0.05)
        if not self.window:
            raise Failed("no visible window")
        self.window = self.window[0]
        self.desktop.settle(self.window)

    def windows(self):
        if self.process.poll() is not None:
            raise Failed("the program ended with exit code %d" % self.process.returncode)
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                               capture_output=True, text=True, timeout=WAIT).stdout.split()
        return [int(w) for w in found]

    def stop(self):
        kill(self.process)

    def said(self):
        with open(self.log_path, errors="replace") as log:
            return log.read()

    def size(self):
        rect = self.desktop.client_rect(self.window)
        return rect[2:] if rect else None

    def at_size(self, size, why):
        if not wait_until(lambda: self.size() == size):
            raise Failed("%s: the window is %s, not %s" % (why, self.size(), size))
        self.desktop.settle(self.window)

    def at(self, point, zoom=100):
        """A place in the window, given at 100 %, on the screen."""
        x, y = self.desktop.client_rect(self.window)[:2]
        return x + point[0] * zoom // 100, y + point[1] * zoom // 100

    def move(self, x, y):
        """Moved by the window manager, and standing there."""
        before = self.desktop.frame_rect(self.window)
        subprocess.run(["xdotool", "windowmove", str(self.window), str(x), str(y)], timeout=WAIT)
        if not wait_until(lambda: self.desktop.frame_rect(self.window) != before):
            raise Failed("the window does not move to (%d, %d)" % (x, y))
        self.desktop.steady_frame(self.window)
        self.desktop.settle(self.window)

    def click(self, point, zoom=100):
        self.desktop.click(*self.at(point, zoom))
        self.desktop.settle(self.window)

    def zoom_key(self, key):
        self.desktop.focus(self.window)
        self.desktop.keys("+Control_L", key, "-Control_L")
        self.desktop.settle(self.window)

    def prompt(self):
        """The answer prompt's window once it is shown and framed."""
        def framed():
            others = [w for w in self.windows() if w != self.window]
            return others[0] if others and self.desktop.frame_rect(others[0]) else None
        found = wait_until(framed, step=0.05)
        if not found:
            raise Failed("the answer prompt did not open")
        self.desktop.settle(self.window)
        return found


# --- the cases ---

def minimum_size(desktop, app, args):
    program = Program(desktop, app, args)
    try:
        program.at_size(SIZES[100], "at start")
        asked = desktop.minimum_size(program.window)
        if asked != SIZES[100]:
            raise Failed("the window asks for a minimum size of %s, not %s" % (asked, SIZES[100]))
        subprocess.run(["xdotool", "windowsize", str(program.window), "100", "100"], timeout=WAIT)
        desktop.settle(program.window)
        time.sleep(0.3)
        desktop.settle(program.window)
        size = program.size()
        if size[0] < SIZES[100][0] or size[1] < SIZES[100][1]:
            raise Failed("resized to 100 x 100 it is %s" % (size,))
        return "asks for %s, and a resize to 100 x 100 leaves it %s" % (asked, size)
    finally:
        program.stop()


def back_from_maximised(desktop, app):
    program = Program(desktop, app, [])
    try:
        program.at_size(SIZES[100], "at start")
        program.move(1000, 500)
        desktop.set_maximised(program.window, True)
        desktop.settle(program.window)
        for _ in range(3):
            program.zoom_key("equal")
        desktop.set_maximised(program.window, False)
        return back_inside(desktop, program, 175, "three steps up while maximised, then back")
    finally:
        program.stop()


def back_inside(desktop, program, percent, what):
    """The window back from maximised at its zoom's size, its frame inside the screen."""
    program.at_size(SIZES[percent], what)
    desktop.steady_frame(program.window)
    inside, how = desktop.frame_inside(program.window)
    if not inside:
        raise Failed("back at %d %% it sticks out of the screen: %s" % (percent, how))
    return "back at %d %%, inside: %s" % (percent, how)


def screen_shrinks_while_maximised(desktop, app):
    program = Program(desktop, app, ["--zoom", "200"])
    try:
        program.at_size(SIZES[200], "--zoom 200")
        # Where the window goes back to: inside 1920 x 1080, not 1024 x 768.
        program.move(300, 40)
        desktop.set_maximised(program.window, True)
        desktop.settle(program.window)
        desktop.set_screen(1024, 768)
        # Maximised on the new screen, and the zoom stepped down for it.
        area = desktop.work_area()
        whole = (area[0], area[1], area[0] + area[2], area[1] + area[3])
        if not wait_until(lambda: desktop.frame_rect(program.window) == whole):
            raise Failed("maximised, it does not fill the new screen's work area %s: frame %s"
                         % (whole, desktop.frame_rect(program.window)))
        if not wait_until(lambda: "125 %" in program.said()):
            raise Failed("it did not say that it stepped down to 125 %%: %s" % program.said().strip())
        desktop.steady_frame(program.window)
        desktop.settle(program.window)
        desktop.set_maximised(program.window, False)
        return back_inside(desktop, program, 125, "200 % on a 1024 x 768 screen, back from maximised")
    finally:
        program.stop()
        desktop.set_screen(*SCREEN)


def prompt_on_shrinking_screen(desktop, app):
    program = Program(desktop, app, ["--zoom", "200"])
    try:
        program.at_size(SIZES[200], "--zoom 200")
        for place in ("test_box", "next_button", "answer_button"):
            program.click(POINTS[place], 200)
        prompt = program.prompt()
        before = desktop.frame_rect(prompt)
        desktop.set_screen(1024, 768)
        program.at_size(SIZES[125], "200 % on a 1024 x 768 screen with the prompt open")
        desktop.steady_frame(prompt)
        inside, how = desktop.frame_inside(prompt)
        if not inside:
            raise Failed("the prompt (before: %s) sticks out of the screen: %s" % (before, how))
        return "the prompt, %s at 200 %%, is inside: %s" % (before, how)
    finally:
        program.stop()
        desktop.set_screen(*SCREEN)


# How many prompts are answered with a click in the same breath.
QUICK_ANSWERS = 6


def click_as_prompt_closes(desktop, app):
    program = Program(desktop, app, [])
    try:
        program.at_size(SIZES[100], "at start")
        program.click(POINTS["test_box"])
        program.click(POINTS["next_button"])
        for answer in range(1, QUICK_ANSWERS + 1):
            question = desktop.pixels(program.window, POINTS["question_rect"])
            program.click(POINTS["answer_button"])
            prompt = program.prompt()
            desktop.focus(prompt)
            desktop.keys("2")
            desktop.ping(program.window)
            # Return and the click reach the program together: it is held
            # still while the X server queues both for it, so that it reads
            # the click with the key that closes the prompt, before it has
            # taken the answer, as a busy machine does now and then.
            os.kill(program.process.pid, signal.SIGSTOP)
            try:
                desktop.keys("Return", sync=False)
                desktop.click(*program.at(POINTS["next_button"]))
                time.sleep(0.1)
            finally:
                os.kill(program.process.pid, signal.SIGCONT)
            wait_until(lambda: len(program.windows()) == 1)
            desktop.settle(program.window)
            time.sleep(0.2)
            desktop.settle(program.window)
            if desktop.pixels(program.window, POINTS["question_rect"]) == question:
                raise Failed("answer %d: the click on \"Следующий вопрос\" as the prompt closed was lost" % answer)
        return "%d prompts answered with Return and a click in the same breath, each click taken" % QUICK_ANSWERS
    finally:
        program.stop()


def keypad_zero_with_num_lock(desktop, app, held):
    """The keypad's 0 is KP_Insert's key: KP_0 with NumLock on, and KP_Insert
    again with Shift held too (as it may be still from Ctrl+Shift+Plus)."""
    program = Program(desktop, app, [])
    try:
        program.at_size(SIZES[100], "at start")
        program.zoom_key("equal")
        program.at_size(SIZES[125], "Ctrl+=")
        if not desktop.num_lock():
            desktop.keys("Num_Lock")
        if not wait_until(desktop.num_lock):
            raise Failed("NumLock does not come on")
        try:
            desktop.focus(program.window)
            desktop.keys(*(["+" + key for key in held] + ["KP_Insert"] + ["-" + key for key in reversed(held)]))
            desktop.settle(program.window)
            program.at_size(SIZES[100], "%s+keypad 0 with NumLock on" % "+".join(held))
        finally:
            desktop.keys("Num_Lock")
        return "back at 100 %"
    finally:
        program.stop()


def too_small_screen(desktop, app):
    desktop.set_screen(640, 480)
    program = None
    try:
        program = Program(desktop, app, [])
        if not wait_until(lambda: TOO_SMALL in program.said()):
            raise Failed("nothing said on a 640 x 480 screen")
        return "said: %s" % program.said().strip()
    finally:
        if program:
            program.stop()
        desktop.set_screen(*SCREEN)


def qt_plugins():
    for folder in glob.glob("/usr/lib/*/qt6/plugins"):
        if os.path.exists(os.path.join(folder, "platforms", "libqxcb.so")):
            return folder
    return None


def qt_texts_missing(desktop, app):
    plugins = qt_plugins()
    if not plugins:
        return None  # not Debian's Qt: no way to point it elsewhere here
    copy = desktop.path("copy")
    os.makedirs(os.path.join(copy, "none"), exist_ok=True)
    shutil.copy2(app, copy)
    # Qt reads qt.conf beside the program, whose folder is then its prefix.
    with open(os.path.join(copy, "qt.conf"), "w") as conf:
        conf.write("[Paths]\nPrefix=/usr\nPlugins=%s\nTranslations=%s\n" % (plugins, os.path.join(copy, "none")))
    env = dict(os.environ, LANG="C.UTF-8")
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(name, None)
    told = []
    for where, path, expected in ((copy, os.path.join(copy, os.path.basename(app)), True),
                                  ("its own place", app, False)):
        if not expected and not glob.glob("/usr/share/qt6/translations/qtbase_ru.qm"):
            # Nothing to compare it with: this machine has none.
            harness.skip_case("Qt's translations missing: with them in place (qt6-translations-l10n is not installed)")
            continue
        process = subprocess.Popen([path, "--lang", "ru"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                   env=env, text=True, errors="replace")
        try:
            wait_until(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                                              capture_output=True).returncode == 0, step=0.05)
        finally:
            process.kill()
        said = process.communicate()[1]
        if (NO_QT_TEXTS in said) != expected:
            raise Failed("run from %s it %s about Qt's translations: \"%s\"" % (
                where, "says nothing" if expected else "wrongly says something", said.strip()))
        told.append(said.strip() or "nothing")
    return "said: " + " / then: ".join(told)


def no_fonts(desktop, app):
    """fontconfig told of no fonts at all: the texts show blank, and the
    warning says so."""
    conf = desktop.path("fonts-none.conf")
    with open(conf, "w") as out:
        out.write('<?xml version="1.0"?>\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n'
                  % desktop.path("fonts-cache"))
    program = Program(desktop, app, [], env=dict(os.environ, FONTCONFIG_FILE=conf))
    try:
        said = program.said()
        if NO_FONTS not in said or "every text shows blank" not in said:
            raise Failed("with no fonts it says: \"%s\"" % said.strip())
        return "said: %s" % said.strip()
    finally:
        program.stop()


def minimal_platform(desktop, app, xcb_said):
    if NO_FONTS in xcb_said:
        return None  # this machine has not the fonts: the warning is right
    # From the environment: the program's command line takes none of Qt's
    # own options.
    process = subprocess.Popen([app, "--lang", "en"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               env=dict(os.environ, QT_QPA_PLATFORM="minimal"), text=True, errors="replace")
    try:
        said = process.communicate(timeout=2)[1]
        # Under the minimal platform the window opens on no screen, and the
        # program runs until it is ended: one that ended has said nothing.
        raise Failed("it ended by itself, with exit code %d: \"%s\"" % (process.returncode, said.strip()))
    except subprocess.TimeoutExpired:
        process.send_signal(signal.SIGKILL)
        said = process.communicate()[1]
    if NO_FONTS in said:
        raise Failed("it warns of missing fonts: \"%s\"" % said.strip())
    return "no warning about fonts"


def main(argv):
    if len(argv) != 1:
        print("usage: python3 -m desktop.geometry ZAKON_KULONA", file=sys.stderr)
        return 2
    app = os.path.abspath(argv[0])
    for command, package in (("Xvfb", "xvfb"), ("openbox", "openbox"), ("xrandr", "x11-xserver-utils"),
                             ("xdotool", "xdotool"), ("xprop", "x11-utils")):
        harness.need(command, package)
    use_debian_python("desktop.geometry", argv)
    import_xlib()
    if not os.access(OPENBOX_CONFIG, os.R_OK):
        harness.skip("openbox's own configuration %s is missing" % OPENBOX_CONFIG)
    harness.need_program(app)
    with Desktop(WAIT, "%dx%d" % SCREEN, environment=False) as desktop:
        os.environ.pop("QT_SCALE_FACTOR", None)
        os.environ.setdefault("XDG_RUNTIME_DIR", desktop.path("runtime"))
        if not os.path.isdir(os.environ["XDG_RUNTIME_DIR"]):
            os.mkdir(os.environ["XDG_RUNTIME_DIR"], 0o700)
        try:
            screen = Screen(desktop)
        except Failed as failure:
            harness.check(False, str(failure))
            return harness.summary()
        try:
            run_cases(screen, app)
        finally:
            screen.close()
    return harness.summary()


def run_cases(desktop, app):
    first_said = []

    def first(d, a):
        program = Program(d, a, [])
        program.stop()
        first_said.append(program.said())
        return "started"

    cases = [
        ("start-up", first),
        ("minimum size from the start", lambda d, a: minimum_size(d, a, [])),
        ("minimum size with --zoom 100", lambda d, a: minimum_size(d, a, ["--zoom", "100"])),
        ("moved, maximised, zoomed, un-maximised", back_from_maximised),
        ("screen shrinks while maximised", screen_shrinks_while_maximised),
        ("open prompt on a shrinking screen", prompt_on_shrinking_screen),
        ("click as the prompt closes", click_as_prompt_closes),
        ("Ctrl+keypad 0 with NumLock on", lambda d, a: keypad_zero_with_num_lock(d, a, ["Control_L"])),
        ("Ctrl+Shift+keypad 0 with NumLock on",
         lambda d, a: keypad_zero_with_num_lock(d, a, ["Control_L", "Shift_L"])),
        ("640 x 480 screen", too_small_screen),
        ("Qt's translations missing", qt_texts_missing),
        ("no fonts", no_fonts),
        ("minimal platform", lambda d, a: minimal_platform(d, a, "".join(first_said))),
    ]
    only = os.environ.get("COULOMB_GEOMETRY_CASES")
    for name, case in cases:
        if only and name != "start-up" and not any(part in name for part in only.split(",")):
            continue
        try:
            got = case(desktop, app)
        except Failed as failure:
            harness.check(False, "%s: %s" % (name, failure))
            log = desktop.path("app.log")
            if os.path.exists(log):
                print("--- output of the program ---\n%s---" % open(log, errors="replace").read(), flush=True)
            continue
        except subprocess.TimeoutExpired as stuck:
            harness.check(False, "%s: %s did not end" % (name, stuck.cmd))
            continue
        if got is None:
            harness.skip_case("%s: not possible on this machine" % name)
        else:
            harness.check(True, "%s: %s" % (name, got))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
