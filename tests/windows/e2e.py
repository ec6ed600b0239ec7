#!/usr/bin/env python3
"""The real Windows window under Wine, on the X server of $DISPLAY.

    e2e.py <zakon-kulona.exe>

Starts the program in Russian with Wine's own windows platform, finds its
window, and works it as a pupil would, checking each step by what the window
shows: start-up (the window and its size), a click on the caption "Силы"
(the law in the panel), a scroll step (the readout of q1 changes), a click on
the picture (the force view appears), a whole test through the answer
prompt with quick key presses (each prompt opens and goes after one press of
Return), a zoom step (Ctrl+Plus: the window grows to 125 %), and "Выход"
(the process ends with exit code 0). It runs with --voice: the program's
voice speaks through SAPI 5, whose Speak Wine does not implement, so the
greeting is handed to SAPI, the failure is said once, and all the rest goes
as without the voice.

What the pupil sees is what Linux shows: with COULOMB_LINUX_PROGRAM naming
the Linux build's program, that runs first on the same X server, and at
start and after the click on the caption every pixel of the Windows window
must be the Linux window's.

With COULOMB_PICTURE_DIR naming a folder, the two pictures go there as PPM
files when they differ.

What a screen reader hears: with COULOMB_UIA_CLIENT naming uia_client.exe
and COULOMB_UIA_LOG the log of the stand-in uiautomationcore.dll (a Linux
path; python3 -m desktop.windows puts the DLL into the prefix), the program loads the stand-in,
the client asks for the window's element as a screen reader does, and the
log must show a UI Automation notification with the panel's text after the
click on the caption, one with the readouts after the scroll step, and one
with the result after the test, each in its spoken form (numbers and units in
words) and raised as ImportantMostRecent.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

TESTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
sys.path.insert(0, os.path.join(TESTS, "e2e"))
sys.path.insert(0, TESTS)
import xwindow  # noqa: E402  (the pixels of a window, through python3-xlib)
from desktop.harness import check, need, skip_case, summary  # noqa: E402
from desktop.points import POINTS  # noqa: E402


# The client size at 100 %, from the layout (twips / 15).
CLIENT = (754, 484)
LABEL7 = POINTS["forces_caption"]           # the caption "Силы"
PANEL = POINTS["panel_rect"]                # inside Text12
PICTURE = POINTS["picture_rect"]            # where Picture1 shows the charges, below the panel
PICTURE_CLICK = POINTS["picture_click"]
Q1_READOUT = POINTS["q1_readout_rect"]      # inside Text1
Q1_RIGHT_ARROW = POINTS["q1_right_arrow"]   # HScroll1's right arrow
CHECK1 = POINTS["test_box"]                 # "Тест сила Кулона"
COMMAND1 = POINTS["next_button"]            # "Следующий вопрос"
COMMAND2 = POINTS["answer_button"]          # "Ввод ответа"
COMMAND4 = POINTS["exit_button"]            # "Выход"
ZOOMED = 1.25
# The right answers of the Coulomb-force test, as the pupil types them.
ANSWERS = list("1223122")  # tests/support/answers.h, ForceKeys
WAIT = 15.0
LINUX_PROGRAM = os.environ.get("COULOMB_LINUX_PROGRAM")
UIA_CLIENT = os.environ.get("COULOMB_UIA_CLIENT")
UIA_LOG = os.environ.get("COULOMB_UIA_LOG")
# What the notices must say, in words that their spoken forms keep.
LAW = "неподвижными точечными зарядами"
STEP = ("Заряд один, ку один:", "Модуль е один:")  # the bar's readout and the one it changed, spoken
RESULT = ("Запишите код вашего ответа", "Качество знаний: сто процентов")
# The greeting in the language Wine's Windows takes from LANG.
GREETINGS = ("Кликни мышкой на любом объекте. Желаю удачи!", "Click on anything with the mouse. Good luck!")


def fail(message):
    check(False, message)
    sys.exit(1)


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, timeout=30).stdout


def windows(classname="zakon-kulona.exe"):
    """The program's mapped top-level windows, oldest first."""
    found = run("xdotool", "search", "--onlyvisible", "--classname", classname)
    return [int(w) for w in found.split()]


def wait_for(what, condition, seconds=WAIT):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    fail("no %s within %g s" % (what, seconds))


def geometry(window):
    info = run("xwininfo", "-id", str(window))
    width = int(re.search(r"Width: (\d+)", info).group(1))
    height = int(re.search(r"Height: (\d+)", info).group(1))
    return width, height


def click(window, point, scale=1.0):
    x, y = round(point[0] * scale), round(point[1] * scale)
    run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1")


def key(held_seconds, name="Return"):
    """One press of a key, held that long: a pupil's quick press is 10 ms."""
    run("xdotool", "keydown", name)
    time.sleep(held_seconds)
    run("xdotool", "keyup", name)


def digest(dpy, window, rect):
    return xwindow.pixels(dpy, window, *rect)


def picture(dpy, window):
    """The window's client pixels at 100 %, as (red, green, blue) bytes."""
    width, height = CLIENT
    image = dpy.create_resource_object("window", window).get_image(0, 0, width, height, xwindow.X.ZPixmap,
                                                                    0xFFFFFFFF)
    data = bytes(image.data)
    stride = len(data) // height
    return [bytes(b for i in range(row * stride, row * stride + width * 4, 4) for b in (data[i + 2], data[i + 1],
                                                                                    data[i]))
            for row in range(height)]


def away():
    """The pointer off the window, so that no control is drawn hovered."""
    run("xdotool", "mousemove", "1900", "1100")
    time.sleep(0.3)


def settle(dpy, window, rect=PANEL, seconds=5):
    """Until the rectangle stays the same for half a second."""
    end = time.monotonic() + seconds
    last = digest(dpy, window, rect)
    steady = time.monotonic()
    while time.monotonic() < end:
        time.sleep(0.1)
        now = digest(dpy, window, rect)
        if now != last:
            last, steady = now, time.monotonic()
        elif time.monotonic() - steady >= 0.5:
            return


def linux_pictures(dpy):
    """The Linux window at start and after a click on "Силы"."""
    program = subprocess.Popen([LINUX_PROGRAM, "--lang", "ru"], env=dict(os.environ, QT_QPA_PLATFORM="xcb"),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = wait_for("Linux window", lambda: (windows("^zakon-kulona$") or [None])[0])
        wait_for("Linux window of its size", lambda: geometry(window) == CLIENT)
        # The keyboard's focus, which Wine's window takes by itself when it
        # comes (no window manager gives it here): the focused readout's frame
        # is drawn in the highlight's colour.
        run("xdotool", "windowfocus", "--sync", str(window))
        away()
        settle(dpy, window, (0, 0) + CLIENT)
        start = picture(dpy, window)
        before = digest(dpy, window, PANEL)
        click(window, LABEL7)
        wait_for("the law in the Linux window's panel", lambda: digest(dpy, window, PANEL) != before, 5)
        away()
        settle(dpy, window, (0, 0) + CLIENT)
        return start, picture(dpy, window)
    finally:
        program.kill()
        program.wait()
        wait_for("the Linux window to go", lambda: not windows("^zakon-kulona$") or None, 10)


def same_pixels(what, linux, shown):
    differ = [(x, y) for y, (a, b) in enumerate(zip(linux, shown)) for x in range(CLIENT[0])
              if a[3 * x:3 * x + 3] != b[3 * x:3 * x + 3]]
    if differ:
        if os.environ.get("COULOMB_PICTURE_DIR"):
            # Both pictures, to compare by eye (a viewer reads PPM).
            for name, rows in (("linux", linux), ("windows", shown)):
                path = os.path.join(os.environ["COULOMB_PICTURE_DIR"], "%s-%s.ppm" % (what.replace(" ", "-"), name))
                with open(path, "wb") as f:
                    f.write(b"P6 %d %d 255\n" % CLIENT + b"".join(rows))
                print("written: " + path)
        xs, ys = [x for x, _ in differ], [y for _, y in differ]
        fail("%s: %d of %d pixels (%.2f %%) differ from the Linux window's, within %d,%d-%d,%d"
             % (what, len(differ), CLIENT[0] * CLIENT[1], 100.0 * len(differ) / (CLIENT[0] * CLIENT[1]),
                min(xs), min(ys), max(xs), max(ys)))
    check(True, "%s: every pixel as in the Linux window (0.00 %% differ)" % what)


class Notices:
    """The UI Automation notifications in the stand-in's log, as they come."""

    def __init__(self):
        self.seen = 0

    def all(self):
        try:
            with open(UIA_LOG, encoding="utf-8") as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            return []
        return lines

    def notices(self):
        """Each notification's text; each must be one that cuts off the one being said (ImportantMostRecent)."""
        lines = [line for line in self.all() if line.startswith("notification ")]
        for line in lines:
            if " processing=1:" not in line:
                fail("a UI Automation notification not raised as ImportantMostRecent: %s" % line)
        return [line.split(":", 1)[1].strip() for line in lines]

    def expect(self, what, *needles):
        """A notification since the last one expected that holds every needle."""
        def found():
            new = self.notices()[self.seen:]
            for i, text in enumerate(new):
                if all(n.lower() in text.lower() for n in needles):
                    self.seen += i + 1
                    return text
            return None
        text = wait_for("UI Automation notification %s" % what, found, 10)
        check(True, "UI Automation notification %s: %s" % (what, text))


def main():
    exe = sys.argv[1]
    for command, package in (("wine", "wine"), ("xdotool", "xdotool"), ("xwininfo", "x11-utils")):
        need(command, package)
    dpy = xwindow.open_display()
    linux = linux_pictures(dpy) if LINUX_PROGRAM else None
    if not linux:
        skip_case("the pixels against the Linux window (COULOMB_LINUX_PROGRAM names no Linux build)")
    with tempfile.TemporaryDirectory() as folder:
        # What the voice hands to SAPI (app/voice.h), at its path on Wine's Z: drive.
        log = os.path.join(folder, "voice.log")
        env = dict(os.environ, COULOMB_VOICE_LOG="Z:" + log.replace("/", "\\"))
        if UIA_CLIENT:
            env["WINEDLLOVERRIDES"] = env.get("WINEDLLOVERRIDES", "") + ";uiautomationcore=n"
            env["COULOMB_UIA_LOG"] = "Z:" + UIA_LOG.replace("/", "\\")
            if os.path.exists(UIA_LOG):
                os.remove(UIA_LOG)
        else:
            skip_case("what a screen reader hears (COULOMB_UIA_CLIENT names no client)")
        program = subprocess.Popen(["wine", exe, "--lang", "ru", "--voice"], env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT)
        try:
            session(program, dpy, linux, log)
        finally:
            if program.poll() is None:
                program.kill()
            program.wait()
    return summary()


def voice_log(log):
    try:
        with open(log, encoding="utf-8") as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


def session(program, dpy, linux, log):
    # Start-up: one window, of the layout's client size (Wine draws no frame
    # without a window manager).
    window = wait_for("window", lambda: (windows() or [None])[0])
    size = wait_for("window of its size", lambda: geometry(window) if geometry(window)[0] >= CLIENT[0] else None)
    if size != CLIENT:
        fail("the window is %dx%d, not %dx%d" % (size + CLIENT))
    time.sleep(0.5)
    check(True, "started: %dx%d" % size)

    # The voice: the greeting handed to SAPI, and Wine's E_NOTIMPL said once.
    said = wait_for("voice's greeting and failure", lambda: voice_log(log) if len(voice_log(log)) >= 2 else None, 5)
    if said not in (["say: " + g, "failed: ISpVoice::Speak returned 0x80004001"] for g in GREETINGS):
        fail("the voice handed SAPI %s" % said)
    check(True, "--voice: SAPI was handed the greeting, and its failure was said once")

    notices = Notices() if UIA_CLIENT else None
    if notices:
        # A screen reader's first request starts Qt's UI Automation bridge.
        client = subprocess.run(["wine", UIA_CLIENT, "zakon-kulona.exe"], capture_output=True, timeout=60)
        if client.returncode != 0:
            fail("uia_client.exe reached no window of the program (exit code %d)" % client.returncode)
        wait_for("the window's element in the log", lambda: "element provider returned" in notices.all(), 10)
        check(True, "a screen reader asked for the window's element")

    if linux:
        away()
        settle(dpy, window, (0, 0) + CLIENT)
        same_pixels("at start", linux[0], picture(dpy, window))

    # A click on the caption "Силы" shows the law in the panel, and a screen
    # reader hears it.
    before = digest(dpy, window, PANEL)
    click(window, LABEL7)
    wait_for("the law in the panel", lambda: digest(dpy, window, PANEL) != before, 5)
    if linux:
        away()
        settle(dpy, window, (0, 0) + CLIENT)
        same_pixels("the law in the panel", linux[1], picture(dpy, window))
    if notices:
        notices.expect("after the click on the caption", LAW)

    # A scroll step changes the readout of q1.
    before = digest(dpy, window, Q1_READOUT)
    click(window, Q1_RIGHT_ARROW)
    wait_for("readout after a scroll step", lambda: digest(dpy, window, Q1_READOUT) != before, 5)
    check(True, "a scroll step changed the readout")
    if notices:
        notices.expect("after the scroll step", *STEP)

    # A click on the picture draws the force view.
    blank = digest(dpy, window, PICTURE)
    click(window, PICTURE_CLICK)
    wait_for("picture after the click", lambda: digest(dpy, window, PICTURE) != blank, 5)
    check(True, "a click on the picture drew it")

    # A whole test, each answer typed and sent with one quick Return.
    click(window, CHECK1)
    lost = []
    for number, answer in enumerate(ANSWERS, 1):
        click(window, COMMAND1)
        time.sleep(0.2)
        click(window, COMMAND2)
        prompt = wait_for("answer prompt %d" % number, lambda: next((w for w in windows() if w != window), None))
        run("xdotool", "windowfocus", "--sync", str(prompt))
        time.sleep(0.3)
        # The digit, and at once Return held 10 ms, in one run of xdotool:
        # a quick typist's keys, whose times may fall on one clock tick.
        run("xdotool", "key", "--delay", "0", answer, "keydown", "Return", "sleep", "0.01", "keyup", "Return")
        end = time.monotonic() + 2
        while time.monotonic() < end and prompt in windows():
            time.sleep(0.05)
        if prompt in windows():
            lost.append(number)
            key(0.15)
            wait_for("prompt %d to close after a second press" % number, lambda: prompt not in windows(), 5)
        run("xdotool", "windowfocus", "--sync", str(window))
        time.sleep(0.2)
    if lost:
        # Each prompt must take the pupil's one press, however short.
        fail("a quick Return (held 10 ms) did not answer the prompts %s: they needed a second press" % lost)
    check(True, "a whole test went through the prompt, one quick Return each")
    if notices:
        notices.expect("after the test", *RESULT)
    if program.poll() is not None:
        fail("the program ended during the test")

    # A zoom step: the window grows to 125 %.
    run("xdotool", "windowfocus", "--sync", str(window))
    run("xdotool", "key", "ctrl+plus")
    zoomed = (round(CLIENT[0] * ZOOMED), round(CLIENT[1] * ZOOMED))
    wait_for("zoomed window", lambda: abs(geometry(window)[0] - zoomed[0]) <= 2 and abs(geometry(window)[1] - zoomed[1]) <= 2, 5)
    time.sleep(0.5)
    check(True, "Ctrl+Plus: %dx%d" % geometry(window))

    # Nothing more was handed to the failed voice.
    if len(voice_log(log)) != 2:
        fail("the failed voice was handed more: %s" % voice_log(log)[2:])

    # "Выход" ends the program with exit code 0.
    click(window, COMMAND4, ZOOMED)
    try:
        code = program.wait(WAIT)
    except subprocess.TimeoutExpired:
        fail("\"Выход\" did not end the program")
    if code != 0:
        fail("the program ended with exit code %d" % code)
    check(True, "\"Выход\" ended the program (exit code 0)")


if __name__ == "__main__":
    sys.exit(main())
