"""The real program as a native Wayland client, under sway's headless backend.

    python3 -m desktop.wayland ZAKON_KULONA

sway runs the compositor (session.Sway); the pointer is sway's own (its
`seat - cursor` commands), the keyboard and the pointer's glides are
tests/wayland/seat.py's (see there why); screenshots are grim's, read by
PIL; the window's size and place come from sway's tree. The cases:
  start-up: one window of 754 x 484, pixel for pixel the window of the same
  program on Xvfb with the xcb platform (read through python3-xlib);
  a zoom step (Ctrl+Plus twice, 150 %) keeps its size when the answer
  prompt opens;
  a whole test from the pointer and the keyboard: seven prompts, each
  answered, and the test box unticked again at the end;
  the pointer over the window, and a drag that selects the panel's
  greeting, then the compositor's close ends the program cleanly;
  the compositor's close with the prompt open ends the program.
Every wait gives up after COULOMB_WAYLAND_WAIT_SECONDS (10).

Qt 6.4's Wayland client has a race between its event thread and the main
thread over a window's frame callback, which now and then ends a program
with libwayland's assertion "wl_proxy_unref: Assertion `proxy->refcount >
0' failed" (seen once in about a dozen runs of the whole suite on a loaded
machine, never in this test alone; fixed in later Qt). A run that fails on
that assertion alone is run once more, and says so; any other failure
stands.
"""
import glob
import hashlib
import io
import json
import os
import subprocess
import sys
import time

from desktop import harness
from desktop.points import POINTS
from desktop.realwindow import use_debian_python
from desktop.session import Desktop, Sway, end, kill, wait_until

TITLE = "Закон Кулона"
OUTPUT = (1280, 1024)
CLIENT = (754, 484)
ZOOMED = (1131, 726)
# The close must end the program at once: within this many seconds.
CLOSE_SECONDS = 2
SEAT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "wayland", "seat.py")
RACE = "wl_proxy_unref: Assertion"


class Client:
    """The program of a case as a Wayland client, and the seat that works it."""

    def __init__(self, desktop, sway, app, wait):
        self.desktop = desktop
        self.sway = sway
        self.app = app
        self.wait = wait
        self.process = None
        self.window = None  # con_id, x, y, width, height of the main window, as last looked up
        self.case = ""
        self.log = desktop.path("app.log")
        self.seat = subprocess.Popen([sys.executable, SEAT, str(sway.width), str(sway.height)], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=open(desktop.path("seat.log"), "wb"), text=True)
        desktop.processes.append(self.seat)
        self.seat_sync()

    # --- checks ---
    def passed(self, message):
        harness.check(True, "%s: %s" % (self.case, message))

    def failed(self, message):
        harness.check(False, "%s: %s" % (self.case, message))
        print("--- output of the program ---\n%s---" % open(self.log, errors="replace").read(), flush=True)
        return False

    # --- the seat ---
    def send(self, line):
        self.seat.stdin.write(line + "\n")
        self.seat.stdin.flush()

    def seat_sync(self):
        """Waits until the compositor has taken everything sent so far."""
        self.send("sync")
        if self.seat.stdout.readline().strip() != "ok":
            print("FAIL: the virtual seat gave no answer: %s" % open(self.desktop.path("seat.log")).read(),
                  flush=True)
            raise SystemExit(1)

    def cursor(self, *command):
        self.sway.message("seat", "-", "cursor", *[str(c) for c in command])

    def move(self, x, y):
        self.cursor("set", x, y)

    def click(self, x, y):
        """Clicks at client pixels of the main window."""
        self.move(self.window[1] + x, self.window[2] + y)
        time.sleep(0.05)
        self.cursor("press", "button1")
        self.cursor("release", "button1")

    def glide(self, start, to, steps):
        self.send("glide %d %d %d %d %d" % (start[0], start[1], to[0], to[1], steps))

    def key(self, name, ctrl=False):
        self.send(("ctrl " if ctrl else "key ") + name)

    # --- sway's tree ---
    def windows(self):
        """The program's visible windows: (con_id, x, y, width, height, title),
        x and y of the client area on the output."""
        tree = self.sway.message("-t", "get_tree")
        if tree is None or self.process is None:
            return []
        found = []

        def walk(node):
            if node.get("pid") == self.process.pid and node.get("visible", True):
                r, w = node["rect"], node["window_rect"]
                found.append((node["id"], r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"],
                              node.get("name") or ""))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(json.loads(tree))
        return found

    def main_window(self):
        for found in self.windows():
            if found[5] == TITLE:
                self.window = found[:5]
                return True
        return False

    def size(self):
        return tuple(self.window[3:5]) if self.main_window() else None

    def prompts(self):
        return sum(1 for found in self.windows() if found[5] != TITLE)

    def prompt(self):
        """The answer prompt, (con_id, x, y, width, height, title); None
        when it is not open."""
        return next((found for found in self.windows() if found[5] != TITLE), None)

    def eventually(self, condition):
        return wait_until(condition, self.wait, 0.05)

    # --- the process ---
    def alive(self):
        return self.process is not None and self.process.poll() is None

    def start(self, case, args=(), size=CLIENT):
        """Starts the program with `args` and waits for its window of client
        `size`; False, the case failed, otherwise."""
        self.case = case
        # The window draws into shared memory; without this Qt would load
        # Mesa's EGL all the same, whose block LeakSanitizer reports once it
        # is unloaded, with no name to suppress it by.
        environment = dict(os.environ, QT_QPA_PLATFORM="wayland", QT_WAYLAND_CLIENT_BUFFER_INTEGRATION="none")
        with open(self.log, "wb") as out:
            self.process = subprocess.Popen([self.app] + list(args), stdout=out, stderr=subprocess.STDOUT,
                                            stdin=subprocess.DEVNULL, env=environment)
        if not self.eventually(lambda: self.size() == size):
            return self.failed('no window titled "%s" of %dx%d: %s' % ((TITLE,) + tuple(size) + (self.windows(),)))
        # The window's first frame on the screen.
        time.sleep(0.3)
        return True

    def stop(self):
        if self.process is not None:
            kill(self.process)
        self.process = None

    def ended(self, seconds, what):
        if not wait_until(lambda: not self.alive(), seconds):
            self.failed("still running %g s after %s" % (seconds, what))
            self.stop()
            return None
        code = self.process.wait()
        self.process = None
        return code

    # --- what the window shows ---
    def shot(self, rect=None):
        """A screenshot of the main window's client area, or of a rectangle
        of it (client pixels), as a PIL image."""
        from PIL import Image
        x, y, width, height = rect or (0, 0, self.window[3], self.window[4])
        geometry = "%d,%d %dx%d" % (self.window[1] + x, self.window[2] + y, width, height)
        done = subprocess.run(["grim", "-t", "ppm", "-g", geometry, "-"], capture_output=True, timeout=self.wait)
        if done.returncode != 0:
            return None
        return Image.open(io.BytesIO(done.stdout)).convert("RGB")

    def digest(self, rect):
        image = self.shot(rect)
        return hashlib.sha1(image.tobytes()).hexdigest() if image else None

    def shown(self, rect):
        """What a rectangle shows once it shows the same twice in a row."""
        last = None
        deadline = time.monotonic() + self.wait
        while True:
            now = self.digest(rect)
            if now == last or time.monotonic() > deadline:
                return now
            last = now
            time.sleep(0.05)

    def changed_from(self, before, rect):
        """What a rectangle shows once it shows something other than
        `before` (`before` when it never changes)."""
        now = before
        deadline = time.monotonic() + self.wait
        while time.monotonic() < deadline:
            now = self.shown(rect)
            if now != before:
                break
            time.sleep(0.05)
        return now

    def comes_back_to(self, wanted, rect):
        return self.eventually(lambda: self.shown(rect) == wanted)

    def open_prompt(self, scale=100):
        """Opens the prompt of the next question: "Следующий вопрос", "Ввод
        ответа"; at a zoom, the layout's points scaled by `scale` per cent."""
        for name in ("next_button", "answer_button"):
            x, y = POINTS[name]
            self.click(x * scale // 100, y * scale // 100)
        return self.eventually(lambda: self.prompts() == 1)


def x11_rows(window, width, height):
    """The RGB pixels of an X window's client area on $DISPLAY (a 24-bit
    TrueColor screen), through python3-xlib."""
    from Xlib import X, display
    from PIL import Image
    dpy = display.Display()
    try:
        image = dpy.create_resource_object("window", window).get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF)
        stride = len(image.data) // height
        return Image.frombuffer("RGB", (width, height), bytes(image.data), "raw", "BGRX", stride, 1)
    finally:
        dpy.close()


def difference(wayland, x11):
    """How many pixels differ, and the first that does."""
    a, b = wayland.tobytes(), x11.tobytes()
    differ, first = 0, None
    width = wayland.size[0]
    for i in range(0, len(a), 3):
        if a[i:i + 3] != b[i:i + 3]:
            differ += 1
            if first is None:
                first = "first at %d,%d: Wayland %s, X11 %s" % ((i // 3) % width, (i // 3) // width,
                                                                 a[i:i + 3].hex(), b[i:i + 3].hex())
    return differ, first


def start_up(c, desktop, app, x11_display):
    if not c.start("start-up"):
        return c.stop()
    c.passed('one window titled "%s", client size %dx%d' % ((TITLE,) + CLIENT))
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=x11_display)
    environment.pop("WAYLAND_DISPLAY", None)
    x11 = desktop.start([app], "x11.log", env=environment)
    found = []

    def shown():
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % TITLE], capture_output=True,
                             text=True, env=environment).stdout.split()
        found[:] = [int(w) for w in out[:1]]
        return bool(found)
    if not wait_until(shown, c.wait, 0.05):
        c.failed("the program opened no window on Xvfb: %s" % open(desktop.path("x11.log"), errors="replace").read())
    else:
        # Active, as the compositor makes the Wayland window, so that both show the focus ring.
        subprocess.run(["xdotool", "windowfocus", "--sync", str(found[0])], env=environment, timeout=c.wait)
        os.environ["DISPLAY"] = x11_display
        differ = None
        for _ in range(int(c.wait)):
            time.sleep(0.5)
            wayland = c.shot()
            differ, first = difference(wayland, x11_rows(found[0], *wayland.size))
            if differ == 0:
                break
        os.environ.pop("DISPLAY", None)
        if differ == 0:
            c.passed("pixel for pixel the window on X11")
        else:
            c.failed("%d pixels differ from the window on X11 %s" % (differ, first))
    end(x11)
    c.stop()


def zoom(c):
    # The compositor sends the window's old size again when the prompt
    # opens, and Qt obeys it as far as the window's minimum size, which is
    # the zoom's layout.
    if c.start("zoom"):
        c.click(300, 420)  # the picture: the window has the keyboard
        c.key("plus", ctrl=True)
        c.key("plus", ctrl=True)
        c.seat_sync()
        if not c.eventually(lambda: c.size() == ZOOMED):
            c.failed("Ctrl+Plus twice: client size %s, expected %dx%d" % ((c.size(),) + ZOOMED))
        else:
            c.passed("Ctrl+Plus twice: client size %dx%d" % ZOOMED)
            c.main_window()
            x, y = POINTS["test_box"]
            c.click(x * 3 // 2, y * 3 // 2)
            if not c.open_prompt(150):
                c.failed("the answer prompt did not open")
            else:
                time.sleep(0.5)
                if c.size() == ZOOMED:
                    c.passed("the window keeps %dx%d while the prompt is open" % ZOOMED)
                else:
                    c.failed("the window became %s when the prompt opened, expected %dx%d" % ((c.size(),) + ZOOMED))
    c.stop()


def whole_test(c):
    if c.start("whole test"):
        box, panel = POINTS["test_box_rect"], POINTS["panel_rect"]
        unticked = c.shown(box)
        c.click(*POINTS["test_box"])
        ticked = c.changed_from(unticked, box)
        answered = 0
        question_panel = None
        if ticked == unticked:
            c.failed('a click on "Тест сила Кулона" did not tick it')
        else:
            for question in range(1, 8):
                if not c.open_prompt():
                    c.failed("the prompt of question %d did not open" % question)
                    break
                question_panel = c.shown(panel)
                c.key(str(question % 3 + 1))
                c.key("Return")
                c.seat_sync()
                if not c.eventually(lambda: c.prompts() == 0):
                    c.failed("the prompt of question %d did not close on Return" % question)
                    break
                answered = question
        if answered == 7:
            if not c.comes_back_to(unticked, box):
                c.failed('after the seventh answer "Тест сила Кулона" is still ticked')
            elif c.changed_from(question_panel, panel) == question_panel:
                c.failed("after the seventh answer the panel still shows the question")
            else:
                c.passed("seven questions answered; the result shown and the test box unticked")
    c.stop()


def pointer_and_selection(c):
    # A hand on the mouse: the pointer crosses the whole window and back,
    # and a drag over the information panel selects its greeting, which
    # becomes the primary selection (what a middle click pastes). The
    # compositor's close then ends the program cleanly: in the sanitizer
    # build, with no leak report.
    if c.start("pointer and selection"):
        panel = POINTS["panel_rect"]
        unselected = c.shown(panel)
        _, x, y, width, height = c.window
        corner = (x + 2, y + 2)
        c.move(*corner)
        c.glide(corner, (x + width - 3, y + height - 3), 300)
        c.glide((x + width - 3, y + height - 3), (x + 2, y + height // 2), 300)
        start = (x + POINTS["selection_from"][0], y + POINTS["selection_from"][1])
        c.seat_sync()
        c.move(*start)
        c.cursor("press", "button1")
        c.glide(start, (x + POINTS["selection_to"][0], y + POINTS["selection_to"][1]), 100)
        c.seat_sync()
        c.cursor("release", "button1")
        if c.changed_from(unselected, panel) == unselected:
            c.failed("a drag over the panel selected nothing")
        else:
            c.sway.message("[con_id=%d]" % c.window[0], "kill")
            code = c.ended(CLOSE_SECONDS, "the close")
            if code is not None:
                output = open(c.log, errors="replace").read()
                if code != 0:
                    c.failed("the close after the pointer and a selection ended the program with exit code %d" % code)
                elif "Sanitizer" in output or "runtime error" in output:
                    c.failed("a sanitizer report after the pointer and a selection")
                else:
                    c.passed("the pointer crossed the window, a drag selected the greeting, and the close ended "
                             "the program cleanly")
    c.stop()


def close_with_prompt_open(c):
    if c.start("close with the prompt open"):
        c.click(*POINTS["test_box"])
        if not c.open_prompt():
            c.failed("the answer prompt did not open")
        else:
            c.sway.message("[con_id=%d]" % c.window[0], "kill")
            code = c.ended(CLOSE_SECONDS, "the close")
            if code == 0:
                c.passed("the close ended the program with exit code 0")
            elif code is not None:
                c.failed("the close ended the program with exit code %d" % code)
    c.stop()


def run(app):
    wait = float(os.environ.get("COULOMB_WAYLAND_WAIT_SECONDS", "10"))
    # In the sanitizer build, leaks are told by the functions that made them
    # (tests/lsan.supp names those of Qt's Wayland client): the slow unwinder
    # finds them where the fast one stops in Qt's libraries, which keep no
    # frame pointers.
    if os.environ.get("ASAN_OPTIONS"):
        os.environ["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
    with Desktop(wait, "%dx%d" % OUTPUT, environment=False) as desktop:
        x11_display = os.environ["DISPLAY"]
        sway = Sway(desktop, OUTPUT[0], OUTPUT[1], wait).start()
        c = Client(desktop, sway, app, wait)
        start_up(c, desktop, app, x11_display)
        zoom(c)
        whole_test(c)
        pointer_and_selection(c)
        close_with_prompt_open(c)
    return harness.summary()


def main(argv):
    if not argv:
        print("usage: python3 -m desktop.wayland ZAKON_KULONA", file=sys.stderr)
        return 2
    app = argv[0]
    need_wayland_tools(("grim", "grim"), ("xdotool", "xdotool"))
    use_debian_python("desktop.wayland", argv, ("Xlib", "python3-xlib"), ("PIL", "python3-pil"))
    harness.need_program(app)
    return once_more_on_race("desktop.wayland", app, run)


def need_wayland_tools(*tools):
    """Skips the test without sway, Qt's Wayland platform or one of the
    other `tools` ((command, Debian package))."""
    for command, package in (("sway", "sway"), ("swaymsg", "sway"), ("Xvfb", "xvfb"),
                             ("setpriv", "util-linux")) + tools:
        harness.need(command, package)
    if not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"):
        harness.skip("Qt's Wayland platform is not installed (Debian package qt6-wayland)")


def once_more_on_race(module, app, run):
    """`run(app)` in a process of its own, and once more when that run
    failed on Qt 6.4's Wayland race (see above); its exit code."""
    if os.environ.get("COULOMB_WAYLAND_RETRY"):
        return run(app)
    first = subprocess.run([sys.executable, "-m", module, app], capture_output=True, text=True,
                           env=dict(os.environ, COULOMB_WAYLAND_RETRY="1"))
    sys.stdout.write(first.stdout + first.stderr)
    if first.returncode not in (0, 77) and RACE in first.stdout + first.stderr:
        print("NOTE: the program ended on Qt 6.4's Wayland race above (libwayland's wl_proxy_unref assertion); "
              "once more:", flush=True)
        return subprocess.run([sys.executable, "-m", module, app],
                              env=dict(os.environ, COULOMB_WAYLAND_RETRY="2")).returncode
    return first.returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
