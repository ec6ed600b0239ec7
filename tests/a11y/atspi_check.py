#!/usr/bin/env python3
"""The window as a screen reader reads it over AT-SPI.

    atspi_check.py APPNAME [SECONDS]

Finds the application APPNAME on the accessibility bus, reads the names,
roles, values and states of its controls, works some of them through AT-SPI
(a value set on a scroll bar, a press of an option button and of the help
button), and checks what it is told in events while the keyboard focus stays
where it was. Ends the window with its exit button. Every wait gives up after
SECONDS (default 10). Exit code 0 when all checks pass.

Needs the Debian packages python3-gi and gir1.2-atspi-2.0.
"""
import sys

from atspi_support import Atspi, check, descendants, has, name, open_window, spin, summary, text

APP = sys.argv[1]
WAIT = float(sys.argv[2]) if len(sys.argv) > 2 else 10.0

TITLE = "Закон Кулона"
HINT = "Силы — один клик. Напряжённость — два клика."
# The captions that name the controls, as a voice reads them.
Q1 = "Заряд один, ку один"
Q2 = "Заряд два, ку два"
GREETING = "Кликни мышкой на любом объекте. Желаю удачи!"
HELP_START = "Для изменения величин зарядов и расстояния"

# --- find the window ---
app, window = open_window(APP, TITLE, WAIT)
controls = descendants(window)


def the(role, label, index=0):
    """The index-th control of `role` named `label`, in tree order."""
    matches = [c for c in controls if c.get_role() == role and name(c) == label]
    return matches[index] if len(matches) > index else None


# --- names, roles, values, states ---
bars = {}
for label, value, low, high in ((Q1, 0, -10, 10), (Q2, 0, -10, 10), ("Расстояние", 45, 15, 100)):
    bar = the(Atspi.Role.SCROLL_BAR, label)
    bars[label] = bar
    if check(bar is not None, 'a scroll bar named "%s"' % label):
        check((bar.get_current_value(), bar.get_minimum_value(), bar.get_maximum_value()) == (value, low, high),
              '"%s" reports value %d in %d..%d' % (label, value, low, high))

readouts = {}
# The readouts read their words, which a voice reads right, where it reads the
# digits on the screen wrong.
for label, shown in ((Q1, "ноль нанокулонов"), (Q2, "ноль нанокулонов"), ("Расстояние", "сорок пять сантиметров"),
                     ("Силы", ""), ("Модуль е один", ""), ("Модуль е два", "")):
    box = the(Atspi.Role.TEXT, label)
    readouts[label] = box
    if check(box is not None, 'a readout named "%s"' % label):
        check(text(box) == shown, 'the readout "%s" reads "%s"' % (label, shown))

for label in ("Силы", "Напряжённости"):
    option = the(Atspi.Role.RADIO_BUTTON, label)
    if check(option is not None, 'an option button named "%s"' % label):
        check(not has(option, Atspi.StateType.CHECKED), '"%s" is not selected' % label)
for label in ("Тест сила Кулона", "Тест напряжённость"):
    box = the(Atspi.Role.CHECK_BOX, label)
    if check(box is not None, 'a check box named "%s"' % label):
        check(not has(box, Atspi.StateType.CHECKED) and has(box, Atspi.StateType.ENABLED),
              '"%s" is not ticked and enabled' % label)
buttons = {}
for label in ("Следующий вопрос", "Ввод ответа", "Результаты", "Выход", "Справка"):
    buttons[label] = the(Atspi.Role.PUSH_BUTTON, label)
    if check(buttons[label] is not None, 'a button named "%s"' % label):
        check(has(buttons[label], Atspi.StateType.ENABLED), '"%s" is enabled' % label)

picture = the(Atspi.Role.IMAGE, "Рисунок")
check(picture is not None, 'the picture is an image named "Рисунок"')
hints = [c for c in controls if c.get_role() == Atspi.Role.TEXT and name(c) == HINT]
check(len(hints) == 1 and not has(hints[0], Atspi.StateType.FOCUSABLE),
      'the hint "%s" inside the picture is a label of it, not a stop of the Tab key' % HINT)
panels = [c for c in controls if c.get_role() == Atspi.Role.TEXT and name(c) == "Информация" and text(c) == GREETING]
check(len(panels) == 1, "the panel is a text that reads the greeting")
panel = panels[0] if panels else None
first = readouts.get(Q1)
check(first is not None and has(first, Atspi.StateType.FOCUSED), 'the readout "%s" has the focus' % Q1)

# --- what a reader is told ---
told = []


def on_event(event):
    try:
        told.append((event.type, event.source, event.any_data))
    except Exception as error:  # an event from an object already gone
        told.append((event.type, None, str(error)))


listener = Atspi.EventListener.new(on_event)
for kind in ("object:text-changed:insert", "object:property-change:accessible-name", "object:state-changed:checked",
             "object:property-change:accessible-value"):
    listener.register(kind)
spin(1.0)  # Qt learns of the listeners from the registry


def told_by(kind, source, data=None):
    def match():
        for t, s, d in told:
            if t.startswith(kind) and s is not None and s == source and (data is None or d == data):
                return True
        return False
    return match


if bars.get(Q1) is not None and first is not None:
    bars[Q1].set_current_value(5)
    check(spin(WAIT, lambda: text(first) == "пять нанокулонов"),
          'a value of 5 set on the scroll bar: the readout reads "пять нанокулонов"')
    check(spin(WAIT, told_by("object:text-changed:insert", first, " 5нКл")), "the readout told its new text")
if picture is not None:
    check(spin(WAIT, lambda: name(picture) == "Напряжённости"), 'the picture is now named "Напряжённости"')
    check(spin(WAIT, told_by("object:property-change:accessible-name", picture)), "the picture told its new name")

option = the(Atspi.Role.RADIO_BUTTON, "Силы")
if option is not None and option.get_n_actions() > 0:
    option.do_action(0)
    check(spin(WAIT, lambda: has(option, Atspi.StateType.CHECKED)), 'the action of "Силы" selects it')
    if picture is not None:
        check(spin(WAIT, lambda: name(picture) == "Силы"), 'and the picture shows the force view, "Силы"')

if buttons.get("Справка") is not None and panel is not None:
    told.clear()
    buttons["Справка"].do_action(0)
    check(spin(WAIT, lambda: text(panel).startswith(HELP_START)), 'a press of "Справка" puts the help in the panel')
    check(spin(WAIT, told_by("object:text-changed:insert", panel, text(panel))),
          "the panel told the reader its whole new text")
    check(first is not None and has(first, Atspi.StateType.FOCUSED),
          'the focus stayed on the readout "%s" meanwhile' % Q1)

verdict = summary()

# --- end the window, as the exit button does ---
if buttons.get("Выход") is not None:
    buttons["Выход"].do_action(0)
    spin(1.0)
listener.deregister("object:text-changed:insert")
sys.exit(verdict)
