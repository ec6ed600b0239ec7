"""The real program on a real X server.

    python3 -m desktop.e2e_window ZAKON_KULONA

Starts zakon-kulona under Xvfb with the xcb platform, finds its window by
the title, checks the client size, and tries every way out of it, each in a
fresh process:
  "Выход" ends the process with exit code 0;
  a double click on the window background ends it;
  the window manager's close ends it;
  a double click on a caption or a readout does not;
  the close with the answer prompt open ends it too, every time, without a
  window manager and under openbox;
  the X server going away with the prompt open ends it with a message, a
  non-zero exit code and, in the sanitizer build, no report;
and the zoom: Ctrl+Plus twice makes the window 150 %, the screen has no room
for a third step, and a click on a scroll bar's arrow still steps it by one;
under openbox, with the answer prompt open, no form of the zoom's keys (Ctrl
with the keypad's Plus and Minus, with Shift, or the main keys) types into
its field or zooms the window; and the language: the window is titled in
English on an English desktop, and in Russian there with --lang ru.
There is no window manager under a bare Xvfb, so xwindow.py sends the
WM_DELETE_WINDOW message that a window manager's close button sends; under
openbox it asks the window manager to close the window, as a task bar does.

Every wait gives up after COULOMB_E2E_WAIT_SECONDS (10); each close with
the prompt open is tried COULOMB_E2E_REPEATS times (10), so that a race shows.
"""
import os
import shutil
import sys
import time

from desktop import harness
from desktop.points import POINTS
from desktop.realwindow import Program, use_debian_python
from desktop.session import Desktop, end

RUSSIAN = "Закон Кулона"
ENGLISH = "Coulomb's Law"
# Client pixels at 96 dpi; the screen, and the window at 150 %; 175 % (1320
# wide) does not fit.
CLIENT = (754, 484)
SCREEN = "1280x1024"
ZOOMED = (1131, 726)
# The close must end the program at once: within this many seconds.
CLOSE_SECONDS = 2
ZOOM_KEYS = ("ctrl+KP_Add", "ctrl+KP_Subtract", "ctrl+shift+KP_Add", "ctrl+shift+KP_Subtract",
             "ctrl+plus", "ctrl+equal", "ctrl+minus")


def open_prompt(program, at_once=False):
    """Ticks the first test, shows its question and opens the answer prompt;
    `at_once`, returns as soon as it has clicked, with the prompt on its way."""
    program.click_client(POINTS["test_box"], POINTS["next_button"], POINTS["answer_button"])
    if at_once:
        return True
    deadline = time.monotonic() + program.wait
    while time.monotonic() < deadline:
        if program.other_windows():
            return True
        if not program.alive():
            break
        time.sleep(0.02)
    return program.failed("the answer prompt did not open")


def close_with_prompt_open(program, how, label, repeats):
    """The close of the main window with the prompt open, `repeats` times,
    every other time sent while the prompt is still opening."""
    for run in range(1, repeats + 1):
        at_once = run % 2 == 0
        when = "at once" if at_once else "once it is up"
        if program.start("close with the prompt open, %s, run %d" % (label, run), CLIENT) and \
                open_prompt(program, at_once):
            how()
            program.expect_exit("the close (%s)" % when, CLOSE_SECONDS)
        program.stop()


def pictures(program, window):
    """The different pictures that a window shows over 1.5 s: an open
    prompt's text field blinks its cursor, so an unchanged prompt shows one
    of the same two pictures."""
    size = program.client_size(window)
    if size is None:
        return None
    seen = set()
    for _ in range(15):
        digest = program.pixels(window, 0, 0, size[0], size[1])
        if digest is None:
            return None
        seen.add(digest)
        time.sleep(0.1)
    return seen


def zoom_keys_in_prompt(program, label):
    """With the prompt open, the zoom's keys in every form: nothing typed in
    the prompt, the window at its size."""
    if not (program.start("the zoom's keys in the prompt, %s" % label, CLIENT) and open_prompt(program)):
        return
    prompt = program.other_windows()[0]
    program.focus(prompt)
    program.settle()
    before = pictures(program, prompt)
    if before is None:
        return program.failed("cannot read the prompt")
    for key in ZOOM_KEYS:
        program.key(key)
    if not program.settle(CLIENT):
        return
    after = pictures(program, prompt)
    if after is None:
        return program.failed("cannot read the prompt")
    if after - before:
        program.failed("the prompt's field changed under the zoom's keys")
    else:
        program.passed("the zoom's keys typed nothing into the prompt and zoomed nothing")
    program.key("Escape")
    program.expect_running("the zoom's keys in the prompt")


def the_title(program, case, title, args=(), env=None):
    program.title = title
    program.args = list(args)
    if program.start(case, CLIENT, env):
        program.passed('one window titled "%s"' % title)
        program.close()
        program.expect_exit("the window manager's close")
    program.stop()
    program.title = RUSSIAN
    program.args = []


def zoom(program):
    if not program.start("zoom", CLIENT):
        return program.stop()
    program.focus()
    program.key("ctrl+plus")
    program.key("ctrl+plus")
    if program.settle(ZOOMED):
        program.passed("Ctrl+Plus twice: client size %dx%d" % ZOOMED)
        program.key("ctrl+plus")
        if program.settle(ZOOMED):
            program.passed("no third step on a %s screen" % SCREEN)
        # The arrow steps q1 by as much as the arrow keys do, which is one.
        q1 = POINTS["zoomed_q1_rect"]
        at_zero = program.shown(*q1)
        program.click(*POINTS["zoomed_q1_right_arrow"])
        program.settle()
        stepped = program.shown(*q1)
        program.key("Left")
        program.settle()
        back = program.shown(*q1)
        program.key("Right")
        program.settle()
        again = program.shown(*q1)
        if stepped == at_zero:
            program.failed("a click on the arrow of HScroll1 did not change q1")
        elif back != at_zero or again != stepped:
            program.failed("a click on the arrow of HScroll1 stepped q1 by another amount than an arrow key")
        else:
            program.passed("a click on the arrow of HScroll1 at 150 % steps q1 by one")
    program.close()
    program.expect_exit("the close after zooming")
    program.stop()


def main(argv):
    if not argv:
        print("usage: python3 -m desktop.e2e_window ZAKON_KULONA", file=sys.stderr)
        return 2
    app = argv[0]
    wait = float(os.environ.get("COULOMB_E2E_WAIT_SECONDS", "10"))
    repeats = int(os.environ.get("COULOMB_E2E_REPEATS", "10"))
    harness.need("Xvfb", "xvfb")
    harness.need("xdotool", "xdotool")
    use_debian_python("desktop.e2e_window", argv)
    harness.need_program(app)
    with Desktop(wait, SCREEN, environment=False) as desktop:
        # A desktop that names no language: the program speaks Russian,
        # whatever the language of the machine that runs the test.
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            os.environ.pop(name, None)
        os.environ["LANG"] = "C.UTF-8"
        os.environ.setdefault("XDG_RUNTIME_DIR", desktop.path("runtime"))
        if not os.path.isdir(os.environ["XDG_RUNTIME_DIR"]):
            os.mkdir(os.environ["XDG_RUNTIME_DIR"], 0o700)
        program = Program(desktop, app, RUSSIAN, wait)

        if program.start("window", CLIENT):
            program.passed('one window titled "%s", client size %dx%d' % ((RUSSIAN,) + CLIENT))
            program.close()
            program.expect_exit("the window manager's close")
        program.stop()

        # LANGUAGE, not LANG: xdotool matches a UTF-8 title only in a UTF-8 locale.
        the_title(program, "an English desktop", ENGLISH, env={"LANGUAGE": "en"})
        the_title(program, "--lang ru on an English desktop", RUSSIAN, args=["--lang", "ru"], env={"LANGUAGE": "en"})

        for case, point, how, ends in (("exit button", "exit_button", program.click, 'a click on "Выход"'),
                                       ("background", "background", program.double_click,
                                        "a double click on the background")):
            if program.start(case, CLIENT):
                how(*POINTS[point])
                program.expect_exit(ends)
            program.stop()
        for case, point, what in (("caption", "caption", 'a double click on the caption "Заряд1=q1"'),
                                  ("readout", "readout", "a double click on the readout Text1")):
            if program.start(case, CLIENT):
                program.double_click(*POINTS[point])
                program.expect_running(what)
            program.stop()

        zoom(program)
        close_with_prompt_open(program, program.close, "no window manager", repeats)

        if shutil.which("openbox"):
            window_manager = desktop.start(["openbox", "--sm-disable"], "openbox.log")
            if program.window_manager():
                close_with_prompt_open(program, program.wm_close, "openbox", repeats)
                zoom_keys_in_prompt(program, "openbox")
                program.stop()
            else:
                program.case = "window manager"
                program.failed("openbox did not start: %s" % open(desktop.path("openbox.log")).read())
            end(window_manager)
        else:
            harness.skip_case("window manager: the close under a window manager (openbox is not installed; "
                              "scripts/setup.sh installs it)")

        # Last, as it takes the X server away: the program must notice, say
        # so and end with an error, leaving no sanitizer report behind.
        if program.start("X server gone", CLIENT) and open_prompt(program):
            end(desktop.processes[0])
            if program.ended(wait, "the X server went away"):
                output = open(program.log, errors="replace").read()
                if program.exit_code == 0:
                    program.failed("ended with exit code 0 after the X server went away")
                elif not output:
                    program.failed("ended with exit code %d and no message" % program.exit_code)
                elif "Sanitizer" in output or "runtime error" in output:
                    program.failed("a sanitizer report")
                else:
                    program.passed("ended with exit code %d and the message: %s"
                                   % (program.exit_code, output.splitlines()[0]))
        program.stop()
    return harness.summary()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
