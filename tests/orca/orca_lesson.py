#!/usr/bin/env python3
"""A lesson taken by a blind pupil, as Debian's screen reader Orca speaks it.

    orca_lesson.py PROGRAM WORKDIR [SECONDS]

Runs inside a desktop of its own (Xvfb, a D-Bus session with the AT-SPI bus,
a window manager; see run_orca.sh): starts Orca with its speech and braille
output off and its debug log in WORKDIR, then PROGRAM, and works the window
with keys alone, as a pupil who cannot see it would. After each key it waits
until Orca has said what the step must make it say (each wait gives up after
SECONDS, default 15), and prints what Orca said. Exit code 0 when every check
passes.

The checks, in order: the window's name and the greeting at start; Tab
through every control, each with its name, the readouts whole with their
units; a scroll-bar step with the new value, its unit and the readout that
changed; Return on a readout speaks its explanation; "Справка" the help; a
whole test, each question spoken before its prompt opens, the prompt's title
carrying the question, and the result (answer code and per cent); then
"Результаты" the list of results.
"""
import os
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checks import check, summary  # noqa: E402

PROGRAM = sys.argv[1]
WORKDIR = sys.argv[2]
WAIT = float(sys.argv[3]) if len(sys.argv) > 3 else 15.0
HERE = os.path.dirname(os.path.abspath(__file__))
LOG = os.path.join(WORKDIR, "orca-debug.log")

TITLE = "Закон Кулона"
GREETING = "Кликни мышкой на любом объекте. Желаю удачи!"
HELP_START = "Для изменения величин зарядов и расстояния"
TEXT1_REFERENCE = "Точечный заряд - заряженное тело"
FIRST_QUESTION = "Сформулируйте закон Кулона."
# Typed into the seven prompts of the Coulomb-force test: five right, then
# two wrong (the keys are 1 2 2 3 1 2 2).
ANSWERS = ["1", "2", "2", "3", "1", "1", "1"]
CODE = " 1 1 1 1 1 0 0"
QUALITY = "Качество знаний= 71.42857%"

# The Tab stops in order, each with the name Orca must say for it and, for a
# readout, the text it must read whole.
TAB_STOPS = [
    ("Заряд1=q1", " 0нКл"),
    ("Заряд1=q1", None),       # its scroll bar
    ("Заряд2=q2", " 0нКл"),
    ("Заряд2=q2", None),
    ("Силы", None),            # the force readout, empty at start
    ("Модуль E1", None),
    ("Рисунок", None),         # the picture, blank at start
    ("Расстояние", None),      # the distance scroll bar
    ("Расстояние", " 45см"),   # the distance readout
    ("Модуль E2", None),
    ("Силы", None),            # the option buttons, one stop
    ("Информация", GREETING),  # the panel
    ("Тест сила Кулона", None),
    ("Тест напряжённость", None),
    ("Следующий вопрос", None),
    ("Ввод ответа", None),
    ("Результаты", None),
    ("Выход", None),
    ("Справка", None),
]


def plain(text):
    """The text with its runs of white space made single spaces."""
    return " ".join(text.split())


class Speech:
    """What Orca has said so far, read from its debug log as it grows."""

    UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?(?:\{[^\n]*\})?\n", re.S)
    FOCUS = re.compile(r"ORCA: Changing locusOfFocus from .*? to \[[^|\]]*\| ?([^\]]*)\]")

    def __init__(self, path):
        self.path = path
        self.text = ""
        self.scanned = 0
        self.focus_scanned = 0
        self.said = []
        self.focus = []  # the names of the objects Orca moved to, in order
        self.offset = 0

    def poll(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                chunk = log.read()
        except FileNotFoundError:
            return
        self.offset += len(chunk)
        self.text += chunk.decode("utf-8", "replace")
        while True:
            match = self.UTTERANCE.search(self.text, self.scanned)
            if not match:
                break
            self.said.append(match.group(1))
            self.scanned = match.end()
        lines = self.text[self.focus_scanned:].split("\n")
        for line in lines[:-1]:
            match = self.FOCUS.search(line)
            if match:
                self.focus.append(match.group(1).strip())
        self.focus_scanned = len(self.text) - len(lines[-1])

    def contains(self, needle):
        return needle in self.text

    def wait(self, since, done, seconds=WAIT):
        """Waits until done(utterances said since `since`) is true."""
        deadline = time.monotonic() + seconds
        while True:
            self.poll()
            if done(self.said[since:]):
                return True
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)


speech = Speech(LOG)


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60"] + list(names), check=True)


def step(title, action, done, seconds=WAIT):
    """Runs action(), waits for done(utterances), and prints what was said."""
    since = len(speech.said)
    action()
    ok = speech.wait(since, done, seconds)
    said = speech.said[since:]
    print("--- %s" % title, flush=True)
    for utterance in said:
        print("    %s" % plain(utterance), flush=True)
    return ok, said


def window_top(name):
    """The top of the inner area of the visible window titled `name` (a
    pattern), and the height of the frame the window manager adds above it
    (its title bar)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                           capture_output=True, text=True).stdout.split()
    if len(found) != 1:
        return None
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", found[0]],
                           capture_output=True, text=True).stdout
    values = dict(line.split("=", 1) for line in shell.split() if "=" in line)
    extents = subprocess.run(["xprop", "-id", found[0], "_NET_FRAME_EXTENTS"], capture_output=True, text=True).stdout
    numbers = re.findall(r"\d+", extents.split("=")[-1]) if "=" in extents else []
    return int(values["Y"]), int(numbers[2]) if len(numbers) == 4 else 0


def prompt_below_panel(title):
    """The prompt's window, title bar and all, lies below the panel of the
    main window: the panel's bottom edge is 4935 twips (329 pixels) below the
    top of the window's inner area."""
    window = window_top("^%s$" % TITLE)
    prompt = window_top(title)
    print("    main window's inner area at y = %s, prompt's frame at y = %s"
          % (window and window[0], prompt and prompt[0] - prompt[1]), flush=True)
    return window is not None and prompt is not None and prompt[0] - prompt[1] >= window[0] + 329


def tab_to(name, back=False, most=8):
    """Tab (or Shift+Tab) one stop at a time until Orca stands on `name`."""
    press = "shift+Tab" if back else "Tab"
    for _ in range(most):
        since = len(speech.focus)
        moved = lambda said: len(speech.focus) > since and any(speech.focus[-1] in u for u in said)
        ok, _ = step("%s towards %s" % (press, name), lambda: key(press), moved)
        if ok and speech.focus[-1] == name:
            return True
    return False


def followed_by(first, then):
    """An utterance with `first` in it, and right after it one that begins
    with `then` (where Orca reads a focused text after its name and role)."""
    def done(said):
        return any(plain(first) in plain(said[i]) and plain(said[i + 1]).startswith(plain(then))
                   for i in range(len(said) - 1))
    return done


def said_all(*needles):
    return lambda said: all(any(plain(n) in plain(u) for u in said) for n in needles)


def ends():
    if app.poll() is None:
        app.kill()
        app.wait()
    if orca.poll() is None:
        orca.send_signal(signal.SIGINT)
        try:
            orca.wait(5)
        except subprocess.TimeoutExpired:
            orca.kill()
            orca.wait()


# --- Orca, then the program ---
env = dict(os.environ)
orca = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "orca_logged.py"), LOG],
                        stdout=open(os.path.join(WORKDIR, "orca.out"), "w"), stderr=subprocess.STDOUT, env=env)
speech.wait(0, lambda said: speech.contains("ORCA: Starting registry"))
if not check(speech.contains("ORCA: Starting registry"), "Orca has started"):
    orca.kill()
    sys.exit(1)

app_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
app = None


def start():
    global app
    app = subprocess.Popen([PROGRAM], stdout=open(os.path.join(WORKDIR, "program.out"), "w"),
                           stderr=subprocess.STDOUT, env=app_env)


try:
    ok, said = step("start: the window opens", start, said_all(TITLE, GREETING))
    check(ok and any(plain(TITLE) in plain(u) for u in said), 'the window is named "%s"' % TITLE)
    check(ok, "the greeting is spoken at start")

    # --- Tab round every control and back to the first ---
    stops = TAB_STOPS[1:] + TAB_STOPS[:1]
    for name, shown in stops:
        ok, said = step("Tab: %s" % name, lambda: key("Tab"), followed_by(name, shown) if shown else said_all(name))
        what = 'Tab: "%s" is spoken' % name
        if shown:
            what += ', reading "%s" whole' % shown.strip()
        check(ok, what)

    # --- a step of the first scroll bar ---
    step("Tab to the scroll bar of q1", lambda: key("Tab"), said_all("Заряд1=q1"))
    ok, said = step("Right on the scroll bar", lambda: key("Right"), said_all("Заряд1=q1: 1нКл", "мкН"))
    check(ok, "a step of the scroll bar speaks its value with its unit and the readout that changed")

    # Held down, the key steps the bar to its end; the sentence comes once,
    # when the key is let go.
    def hold_right():
        subprocess.run(["xdotool", "keydown", "Right"], check=True)
        time.sleep(2.0)
        subprocess.run(["xdotool", "keyup", "Right"], check=True)

    ok, said = step("Right held down for 2 s", hold_right, said_all("Заряд1=q1: 10нКл"))
    since = len(speech.said) - len(said)
    time.sleep(1.0)  # room for a late sentence that must not come
    speech.poll()
    sentences = [u for u in speech.said[since:] if "Заряд1=q1:" in u]
    for utterance in speech.said[since + len(said):]:
        print("    %s" % plain(utterance), flush=True)
    check(ok and len(sentences) == 1, "a held key speaks the bar's sentence once, when it is let go (%d times)"
          % len(sentences))

    # --- the picture, described ---
    since = len(speech.said)
    check(tab_to("Напряжённости"), "Tab reaches the picture, named by its view")
    ok = speech.wait(since, said_all("q1 = 10 нКл", "E1 = 0.444 кН/Кл", "вправо, от заряда q1"), 2.0)
    check(ok, "the picture is described: the charges, the field strength and its direction")

    # --- Return on a readout ---
    tab_to("Заряд1=q1", back=True)  # its scroll bar
    step("Shift+Tab to the readout of q1", lambda: key("shift+Tab"), said_all("Заряд1=q1", " 10нКл"))
    ok, _ = step("Return on the readout", lambda: key("Return"), said_all(TEXT1_REFERENCE))
    check(ok, "Return on a readout speaks its explanation")

    # --- help ---
    step("Shift+Tab to Справка", lambda: key("shift+Tab"), said_all("Справка"))
    ok, _ = step("Return on Справка", lambda: key("Return"), said_all(HELP_START))
    check(ok, '"Справка" speaks the help text')

    # --- a whole test ---
    check(tab_to("Тест сила Кулона", back=True), "Shift+Tab reaches the first test box")
    step("Space ticks it", lambda: key("space"), said_all("Тест сила Кулона"))
    check(tab_to("Следующий вопрос"), 'Tab reaches "Следующий вопрос"')
    for n, answer in enumerate(ANSWERS, start=1):
        # The panel's text: the bank number, then the question.
        question = re.compile(r"(?:^|\s)(%d\s+\S.*)" % n, re.S)
        ok, said = step("question %d: Return on Следующий вопрос" % n, lambda: key("Return"),
                        lambda said: any(question.search(u) for u in said))
        spoken = [question.search(u).group(1) for u in said if question.search(u)]
        if n == 1:
            ok = ok and any(plain(FIRST_QUESTION) in plain(u) for u in spoken)
        check(ok, "question %d is spoken when it is shown" % n)
        text = plain(spoken[-1]) if spoken else "(not spoken)"
        # Orca reads the prompt's title, then its text.
        ok, said = step("question %d: Return on Ввод ответа" % n, lambda: key("Return"),
                        followed_by(text, "Выберите ответ"))
        check(ok, "question %d: the prompt's title carries the question" % n)
        if n == 1:
            check(prompt_below_panel("Сформулируйте закон Кулона"),
                  "the prompt opens below the panel, leaving the question in sight")
        done = said_all(CODE, QUALITY) if n == len(ANSWERS) else said_all("Следующий вопрос")
        ok, said = step("question %d: answer %s and Return" % (n, answer), lambda: key(answer, "Return"), done)
        if n == len(ANSWERS):
            check(ok, "the result, answer code and per cent, is spoken")

    # --- the results list ---
    check(tab_to("Результаты"), 'Tab reaches "Результаты"')
    ok, _ = step("Return on Результаты", lambda: key("Return"), said_all(" 1-" + CODE))
    check(ok, '"Результаты" speaks the list of results')
finally:
    ends()

sys.exit(summary())
