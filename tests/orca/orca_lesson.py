#!/usr/bin/env python3
"""A lesson taken by a blind pupil, as Debian's screen reader Orca speaks it.

    orca_lesson.py PROGRAM WORKDIR [SECONDS] [LANGUAGE]

Runs inside a desktop of its own (Xvfb, a D-Bus session with the AT-SPI bus,
a window manager; see desktop/orca.py): starts Orca with its speech and braille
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

What Orca hands to speech is checked as a voice says it: for a scroll step, a
focused readout, the picture's description and a question, Orca's words are
turned into phonemes by espeak-ng (the voice Debian's Orca speaks with) and
must hold the phonemes of the intended words written here. A number given in
digits ("6.912", ".222") fails: the Russian voice reads it a thousand times
too large.

With LANGUAGE "en" the program runs in English (--lang en) under an English
Orca, and only the step, the readout, the description and a question are
checked, against English phonemes.
"""
import os
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from desktop.harness import check, summary  # noqa: E402
from desktop.phonemes import phonemes as desktop_phonemes  # noqa: E402

PROGRAM = sys.argv[1]
WORKDIR = sys.argv[2]
WAIT = float(sys.argv[3]) if len(sys.argv) > 3 else 15.0
LANGUAGE = sys.argv[4] if len(sys.argv) > 4 else "ru"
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
CODE = "Запишите код вашего ответа: один, один, один, один, один, ноль, ноль."
QUALITY = "Качество знаний: семьдесят одна целая сорок две тысячи восемьсот пятьдесят семь стотысячных процента."
RESULTS = "Результат один: один, один, один, один, один, ноль, ноль."
Q1 = "Заряд один, ку один"
Q2 = "Заряд два, ку два"

# The Tab stops in order, each with the name Orca must say for it and, for a
# readout, the text it must read whole.
TAB_STOPS = [
    (Q1, "ноль нанокулонов"),
    (Q1, None),                # its scroll bar
    (Q2, "ноль нанокулонов"),
    (Q2, None),
    ("Силы", None),            # the force readout, empty at start
    ("Модуль е один", None),
    ("Рисунок", None),         # the picture, blank at start
    ("Расстояние", None),      # the distance scroll bar
    ("Расстояние", "сорок пять сантиметров"),   # the distance readout
    ("Модуль е два", None),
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


def phonemes(text):
    return desktop_phonemes(text, LANGUAGE)


def sounds(said, intended):
    """How many times the intended words are heard in the utterances `said`."""
    heard = phonemes(" ".join(said))
    wanted = phonemes(intended)
    return heard.count(wanted) if wanted else 0


def heard(said, intended):
    count = sounds(said, intended)
    print("    phonemes of %r: heard %d times" % (intended, count), flush=True)
    return count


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
    app = subprocess.Popen([PROGRAM, "--lang", LANGUAGE], stdout=open(os.path.join(WORKDIR, "program.out"), "w"),
                           stderr=subprocess.STDOUT, env=app_env)


def hold_right():
    """Held down, the key steps the bar to its end."""
    subprocess.run(["xdotool", "keydown", "Right"], check=True)
    time.sleep(2.0)
    subprocess.run(["xdotool", "keyup", "Right"], check=True)


def english_lesson():
    """The step, a focused readout, the description and a question, in English."""
    ok, said = step("start: the window opens", start, said_all("Coulomb's Law", "Good luck!"))
    check(ok, "the window opens and greets in English")
    step("Tab to the scroll bar of q1", lambda: key("Tab"), said_all("Charge 1, q1"))
    words = "Charge 1, q1: 1 nanocoulomb. Forces: 0 micronewtons. Magnitude E1: 0.044 kilonewtons per coulomb"
    ok, said = step("Right on the scroll bar", lambda: key("Right"), said_all("Charge 1, q1:"))
    check(ok and heard(said, words) == 1, "a step is heard in words: %r" % words)
    step("Right held down for 2 s", hold_right, said_all("Charge 1, q1: 10 nanocoulombs"))
    since = len(speech.said)
    check(tab_to("Field strengths"), "Tab reaches the picture, named by its view")
    speech.wait(since, said_all("E1:"), 2.0)
    words = "The field strength of charge q1 at charge q2, E1: 0.444 kilonewtons per coulomb, points to the right"
    check(heard(speech.said[since:], words) == 1, "the description is heard in words: %r" % words)
    tab_to("Charge 1, q1", back=True)
    ok, said = step("Shift+Tab to the readout of q1", lambda: key("shift+Tab"), said_all("Charge 1, q1", "10"))
    check(ok and heard(said, "10 nanocoulombs") == 1, "the focused readout says its number once, in words")
    check(tab_to("Coulomb force test", back=True), "Shift+Tab reaches the first test box")
    step("Space ticks it", lambda: key("space"), said_all("Coulomb force test"))
    check(tab_to("Next question"), 'Tab reaches "Next question"')
    ok, said = step("question 1", lambda: key("Return"), said_all("State Coulomb's law."))
    check(ok and heard(said, "Question 1. State Coulomb's law.") == 1, "the question is heard with its number")


NUMBERS = ["один", "два", "три", "четыре", "пять", "шесть", "семь"]


def russian_lesson():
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
    step("Tab to the scroll bar of q1", lambda: key("Tab"), said_all(Q1))
    ok, said = step("Right on the scroll bar", lambda: key("Right"), said_all(Q1 + ": один нанокулон", "микроньютон"))
    check(ok, "a step of the scroll bar speaks its value with its unit and the readout that changed")
    words = "один нанокулон. Силы: ноль микроньютонов. Модуль е один: ноль целых сорок четыре тысячных " \
            "килоньютона на кулон"
    check(heard(said, words) == 1, "the step is heard as a Russian voice says it: %r" % words)

    # The sentence of a held key comes once, when the key is let go.
    ok, said = step("Right held down for 2 s", hold_right, said_all(Q1 + ": десять нанокулонов"))
    since = len(speech.said) - len(said)
    time.sleep(1.0)  # room for a late sentence that must not come
    speech.poll()
    sentences = [u for u in speech.said[since:] if Q1 + ":" in u]
    for utterance in speech.said[since + len(said):]:
        print("    %s" % plain(utterance), flush=True)
    check(ok and len(sentences) == 1, "a held key speaks the bar's sentence once, when it is let go (%d times)"
          % len(sentences))

    # --- the picture, described ---
    since = len(speech.said)
    check(tab_to("Напряжённости"), "Tab reaches the picture, named by its view")
    ok = speech.wait(since, said_all("ку один, десять нанокулонов", "е один:", "вправо, от заряда ку один"), 2.0)
    check(ok, "the picture is described: the charges, the field strength and its direction")
    words = "е один: ноль целых четыреста сорок четыре тысячных килоньютона на кулон, направлена вправо"
    check(heard(speech.said[since:], words) == 1, "the description is heard in words: %r" % words)

    # --- a focused readout, and Return on it ---
    tab_to(Q1, back=True)  # its scroll bar
    ok, said = step("Shift+Tab to the readout of q1", lambda: key("shift+Tab"), said_all(Q1, "десять нанокулонов"))
    check(ok and heard(said, "десять нанокулонов") == 1, "the focused readout says its number once, in words")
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
        # The panel's text: the question with its bank number.
        question = re.compile(r"(Вопрос %s\. \S.*)" % NUMBERS[n - 1], re.S)
        ok, said = step("question %d: Return on Следующий вопрос" % n, lambda: key("Return"),
                        lambda said: any(question.search(u) for u in said))
        spoken = [question.search(u).group(1) for u in said if question.search(u)]
        if n == 1:
            ok = ok and any(plain(FIRST_QUESTION) in plain(u) for u in spoken)
        check(ok, "question %d is spoken when it is shown" % n)
        if n == 7:
            words = "на заряд в десять нанокулонов со стороны такого же заряда, находящегося на расстоянии " \
                    "пятидесяти сантиметров"
            check(heard(said, words) == 1, "question 7 is heard in words: %r" % words)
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
    ok, _ = step("Return on Результаты", lambda: key("Return"), said_all(RESULTS))
    check(ok, '"Результаты" speaks the list of results')


try:
    english_lesson() if LANGUAGE == "en" else russian_lesson()
finally:
    ends()

sys.exit(summary())
