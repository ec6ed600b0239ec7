#!/usr/bin/env python3
"""The real Windows window under Wine, on the X server of $DISPLAY.

    e2e.py <zakon-kulona.exe>

Starts the program with Wine's own windows platform, finds its window, and
works it as a pupil would, checking each step by what the window shows:
start-up (the window and its size), a scroll step (the readout of q1
changes), a click on the picture (the force view appears), a whole test through
the answer prompt with quick key presses (each prompt opens and goes after
one press of Return), a zoom step (Ctrl+Plus: the window grows to 125 %),
and "Выход" (the process ends with exit code 0). It runs with --voice: the
program's voice speaks through SAPI 5, whose Speak Wine does not implement,
so the greeting is handed to SAPI, the failure is said once, and all the
rest goes as without the voice.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import xwindow  # noqa: E402  (the pixels of a window, through python3-xlib)


# Client pixels at 100 %, from the layout (twips / 15).
CLIENT = (754, 484)
PICTURE = (150, 370, 450, 70)    # where Picture1 shows the charges, below the panel: x y w h
PICTURE_CLICK = (384, 450)
Q1_READOUT = (20, 52, 129, 20)   # inside Text1
Q1_RIGHT_ARROW = (145, 96)       # HScroll1's right arrow
CHECK1 = (600, 20)               # "Тест сила Кулона"
COMMAND1 = (560, 100)            # "Следующий вопрос"
COMMAND2 = (560, 132)            # "Ввод ответа"
COMMAND4 = (688, 160)            # "Выход"
ZOOMED = 1.25
# The right answers of the Coulomb-force test, as the pupil types them.
ANSWERS = list("1223122")  # tests/support/answers.h, ForceKeys
WAIT = 15.0
# The greeting in the language Wine's Windows takes from LANG.
GREETINGS = ("Кликни мышкой на любом объекте. Желаю удачи!", "Click on anything with the mouse. Good luck!")


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, timeout=30).stdout


def windows():
    """The program's mapped top-level windows, oldest first."""
    found = run("xdotool", "search", "--onlyvisible", "--classname", "zakon-kulona.exe")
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


def main():
    exe = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        # What the voice hands to SAPI (app/voice.h), at its path on Wine's Z: drive.
        log = os.path.join(folder, "voice.log")
        env = dict(os.environ, COULOMB_VOICE_LOG="Z:" + log.replace("/", "\\"))
        program = subprocess.Popen(["wine", exe, "--voice"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env)
        try:
            return session(program, log)
        finally:
            if program.poll() is None:
                program.kill()
            program.wait()


def voice_log(log):
    try:
        with open(log, encoding="utf-8") as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


def session(program, log):
    dpy = xwindow.open_display()

    # Start-up: one window, of the layout's client size (Wine draws no frame
    # without a window manager).
    window = wait_for("window", lambda: (windows() or [None])[0])
    size = wait_for("window of its size", lambda: geometry(window) if geometry(window)[0] >= CLIENT[0] else None)
    if size != CLIENT:
        fail("the window is %dx%d, not %dx%d" % (size + CLIENT))
    time.sleep(0.5)
    print("started: %dx%d" % size)

    # The voice: the greeting handed to SAPI, and Wine's E_NOTIMPL said once.
    said = wait_for("voice's greeting and failure", lambda: voice_log(log) if len(voice_log(log)) >= 2 else None, 5)
    if said not in (["say: " + g, "failed: ISpVoice::Speak returned 0x80004001"] for g in GREETINGS):
        fail("the voice handed SAPI %s" % said)
    print("--voice: SAPI was handed the greeting, and its failure was said once")

    # A scroll step changes the readout of q1.
    before = digest(dpy, window, Q1_READOUT)
    click(window, Q1_RIGHT_ARROW)
    wait_for("readout after a scroll step", lambda: digest(dpy, window, Q1_READOUT) != before, 5)
    print("a scroll step changed the readout")

    # A click on the picture draws the force view.
    blank = digest(dpy, window, PICTURE)
    click(window, PICTURE_CLICK)
    wait_for("picture after the click", lambda: digest(dpy, window, PICTURE) != blank, 5)
    print("a click on the picture drew it")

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
    print("a whole test went through the prompt, one quick Return each")
    if program.poll() is not None:
        fail("the program ended during the test")

    # A zoom step: the window grows to 125 %.
    run("xdotool", "windowfocus", "--sync", str(window))
    run("xdotool", "key", "ctrl+plus")
    zoomed = (round(CLIENT[0] * ZOOMED), round(CLIENT[1] * ZOOMED))
    wait_for("zoomed window", lambda: abs(geometry(window)[0] - zoomed[0]) <= 2 and abs(geometry(window)[1] - zoomed[1]) <= 2, 5)
    time.sleep(0.5)
    print("Ctrl+Plus: %dx%d" % geometry(window))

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
    print("\"Выход\" ended the program (exit code 0)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
