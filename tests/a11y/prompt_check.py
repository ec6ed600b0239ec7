#!/usr/bin/env python3
"""Two whole tests taken on the real window while things happen that must not
touch them, read over AT-SPI as a screen reader reads the window.

    prompt_check.py APPNAME [SECONDS]

1. From the keyboard, with the X server's key repeat on: Return held for three
   seconds on "Ввод ответа" opens one prompt and answers nothing; held on
   "Следующий вопрос" it shows one question; then the seven answers typed.
2. Through AT-SPI: while each of the seven prompts is open, every action that
   every control of the main window offers (Press, Toggle, Increase, Decrease,
   SetFocus) and a new value for each scroll bar; none of them may act. Each
   prompt is answered through AT-SPI, as a screen reader's user does.

Each test must store exactly one answer per question: the panel shows the
question it is at, and at the end the answer code of the answers given. The
results list then holds the two codes. Every wait gives up after SECONDS
(default 10). Exit code 0 when all checks pass; without xdotool, skipped (desktop/harness.py).

Needs the Debian packages python3-gi, gir1.2-atspi-2.0 and xdotool.
"""
import subprocess
import sys
import warnings

from atspi_support import Atspi, GLib, check, descendants, fresh, has, name, open_window, spin, summary, text
from desktop.harness import need  # (atspi_support puts tests/ on the path)

APP = sys.argv[1]
WAIT = float(sys.argv[2]) if len(sys.argv) > 2 else 10.0

TITLE = "Закон Кулона"
GREETING = "Кликни мышкой на любом объекте. Желаю удачи!"
QUESTION_1 = " 1  Сформулируйте закон Кулона."
# The answers given, and the answer code and per cent they earn (the keys of
# bank questions 1..7 are 1 2 2 3 1 2 2).
ANSWERS = ["1", "2", "1", "3", "2", "2", "2"]
CODE = " 1 1 0 1 0 1 1"
RESULT = "Запишите код вашего ответа " + CODE + "\n\nКачество знаний= 71.42857%"


def actions(acc):
    # The only call for an action's own (not translated) name in AT-SPI 2.46.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        return [acc.get_action_name(i) for i in range(acc.get_n_actions())]


def act(acc, action):
    """Does the named action of acc; False when acc does not offer it."""
    names = actions(fresh(acc))
    if action not in names:
        return False
    acc.do_action(names.index(action))
    return True


def xdotool(*args):
    subprocess.run(["xdotool"] + list(args), check=True, timeout=WAIT)


need("xdotool", "xdotool")

app, window = open_window(APP, TITLE, WAIT)
controls = descendants(window)


def gone_or(test, acc):
    """test(acc), or False for an object that went away while it was asked."""
    try:
        return test(acc)
    except GLib.Error:
        return False


def top_levels():
    fresh(app)
    out = [gone_or(lambda a: a.get_child_at_index(i), app) for i in range(app.get_child_count())]
    return [w for w in out if w]


def the(role, label):
    matches = [c for c in controls if c.get_role() == role and name(c) == label]
    return matches[0] if matches else None


test_box = the(Atspi.Role.CHECK_BOX, "Тест сила Кулона")
next_button = the(Atspi.Role.PUSH_BUTTON, "Следующий вопрос")
answer_button = the(Atspi.Role.PUSH_BUTTON, "Ввод ответа")
results_button = the(Atspi.Role.PUSH_BUTTON, "Результаты")
panels = [c for c in controls if c.get_role() == Atspi.Role.TEXT and name(c) == "Информация" and text(c) == GREETING]
panel = panels[0] if len(panels) == 1 else None
if not check(None not in (test_box, next_button, answer_button, results_button, panel),
             "the test box, the three test buttons and the panel are there"):
    sys.exit(1)


def prompts():
    """The answer prompts that are open: dialogs of the application on screen."""
    return [w for w in top_levels()
            if gone_or(lambda d: d.get_role() == Atspi.Role.DIALOG and has(d, Atspi.StateType.SHOWING), w)]


def prompt_has_keyboard():
    return any(gone_or(lambda f: f.get_role() == Atspi.Role.TEXT and has(f, Atspi.StateType.FOCUSED), p)
               for w in prompts() for p in gone_or(descendants, w) or [])


def question(n):
    return lambda: text(panel).startswith(" %d " % n)


def state_of_window():
    """What the actions must leave alone: values, states and the panel."""
    seen = []
    for c in controls:
        fresh(c)
        value = c.get_current_value() if c.get_role() == Atspi.Role.SCROLL_BAR else None
        states = c.get_state_set()
        seen.append((c.get_role(), c.get_name(), value,
                     states.contains(Atspi.StateType.CHECKED), states.contains(Atspi.StateType.ENABLED),
                     states.contains(Atspi.StateType.FOCUSED)))
    return seen, text(panel)


def answer_through_atspi(typed):
    """Types `typed` into the open prompt and presses its OK, through AT-SPI."""
    open_now = prompts()
    if len(open_now) != 1:
        return False
    parts = descendants(open_now[0])
    fields = [p for p in parts if p.get_role() == Atspi.Role.TEXT and has(p, Atspi.StateType.EDITABLE)]
    oks = [p for p in parts if p.get_role() == Atspi.Role.PUSH_BUTTON and name(p).replace("&", "") == "ОК"]
    if len(fields) != 1 or len(oks) != 1:
        return False
    fields[0].set_text_contents(typed)
    return act(oks[0], "Press") and spin(WAIT, lambda: not prompts())


def run():
    # --- 1. a held key ---
    act(test_box, "Toggle")
    check(spin(WAIT, lambda: has(test_box, Atspi.StateType.CHECKED)), 'the test "Тест сила Кулона" is ticked')
    # The focus on "Следующий вопрос"; its press hands the focus to "Ввод ответа".
    act(next_button, "SetFocus")
    act(next_button, "Press")
    check(spin(WAIT, lambda: has(answer_button, Atspi.StateType.FOCUSED) and text(panel) == QUESTION_1),
          'question 1 shown, the focus on "Ввод ответа"')

    xdotool("keydown", "Return")
    spin(3.0)
    xdotool("keyup", "Return")
    spin(0.5)
    check(len(prompts()) == 1, "Return held for 3 s on \"Ввод ответа\": one prompt open (%d)" % len(prompts()))
    check(text(panel) == QUESTION_1, "and the panel still at question 1: %r" % text(panel)[:40])

    for n, typed in enumerate(ANSWERS, start=1):
        if n > 1:
            if n == 2:
                # Held on "Следующий вопрос": one question, and its repeats, which
                # land on "Ввод ответа" once the focus is there, press nothing.
                xdotool("keydown", "Return")
                spin(2.0)
                xdotool("keyup", "Return")
                spin(0.5)
                check(not prompts() and text(panel).startswith(" 2 "),
                      'Return held on "Следующий вопрос": question 2 shown, no prompt')
            else:
                xdotool("key", "Return")
                check(spin(WAIT, question(n)), "Return shows question %d" % n)
            if not check(spin(WAIT, lambda: has(answer_button, Atspi.StateType.FOCUSED)),
                         'the focus passed to "Ввод ответа"'):
                break
            xdotool("key", "Return")
            if not check(spin(WAIT, lambda: len(prompts()) == 1), "Return opens the prompt for question %d" % n):
                break
        # Typed once the prompt has the keyboard.
        spin(WAIT, prompt_has_keyboard)
        xdotool("type", typed)
        xdotool("key", "Return")
        if not check(spin(WAIT, lambda: not prompts()), "the answer %s typed and taken" % typed):
            break
        if n < 7:
            check(spin(WAIT, lambda: has(next_button, Atspi.StateType.FOCUSED)) and question(n)(),
                  'question %d still shown, the focus back on "Следующий вопрос"' % n)
    check(spin(WAIT, lambda: text(panel) == RESULT), "the keyboard test scored: %r" % text(panel))

    # --- 2. a screen reader's actions while the prompt is open ---
    act(test_box, "Toggle")
    check(spin(WAIT, lambda: has(test_box, Atspi.StateType.CHECKED)), "the test ticked again")
    for n, typed in enumerate(ANSWERS, start=1):
        act(next_button, "Press")
        spin(WAIT, question(n))
        before = state_of_window()
        act(answer_button, "Press")
        if not check(spin(WAIT, lambda: len(prompts()) == 1), "the prompt for question %d is open" % n):
            break
        done = 0
        pressed = 0
        for c in controls:
            for action in actions(fresh(c)):
                act(c, action)
                done += 1
                pressed += 1
            if c.get_role() == Atspi.Role.SCROLL_BAR:
                c.set_current_value(c.get_current_value() + 3)
                done += 1
        spin(0.4)  # a press the toolkit runs later would have run by now
        # The enabled buttons, test boxes and option buttons offer at least
        # one action each; none found would prove nothing.
        check(pressed >= 5, "the main window offered its actions (%d)" % pressed)
        check(len(prompts()) == 1, "%d actions on the main window opened no other prompt" % done)
        during = state_of_window()
        check(during[1] == before[1], "and left the panel at question %d" % n)
        changed = [b[:2] for b, d in zip(before[0], during[0]) if b[2:5] != d[2:5]]
        check(not changed, "and changed no control: %s" % changed)
        if not check(answer_through_atspi(typed), "the answer %s given through the prompt's own controls" % typed):
            break
        if n < 7:
            # The SetFocus actions moved nothing: "Ввод ответа" had the focus and
            # hands it on, as after any answer.
            check(spin(WAIT, lambda: has(next_button, Atspi.StateType.FOCUSED)),
                  'the focus on "Следующий вопрос" after the answer')
            check(question(n)(), "question %d still shown after its answer: %r" % (n, text(panel)[:40]))
    check(spin(WAIT, lambda: text(panel) == RESULT), "the test taken under the actions scored: %r" % text(panel))

    act(results_button, "Press")
    listed = " 1-" + CODE + "\n 2-" + CODE + "\n"
    check(spin(WAIT, lambda: text(panel) == listed), "two results listed: %r" % text(panel))


try:
    run()
except GLib.Error as error:  # the window went away
    check(False, "the window is still there: %s" % error.message)
    sys.exit(1)

verdict = summary()
exit_button = the(Atspi.Role.PUSH_BUTTON, "Выход")
if exit_button is not None:
    act(exit_button, "Press")
    spin(1.0)
sys.exit(verdict)
