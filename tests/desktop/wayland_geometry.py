"""The real program as a native Wayland client under sway's headless backend,
on an output that shrinks under it.

    python3 -m desktop.wayland_geometry ZAKON_KULONA

  the open prompt on a shrinking output: at 200 % on 1920 x 1080 with the
    answer prompt open, the output goes to 1024 x 768; the window steps down
    to 125 %, and the prompt steps down with it to a size that the output
    holds.

A Wayland client does not place its windows (the compositor does, and sway
keeps a floating window where it was when the output shrinks), so where the
prompt, or the window back from maximised, lies is not the program's to
keep here: those cases run on X11 (desktop.geometry).

The compositor, the pointer (sway's `seat - cursor` commands, on the seat
that tests/wayland/seat.py gives a pointer) and the windows' sizes and
places are those of desktop.wayland, and so is the second run when the first one ends on Qt
6.4's Wayland race. Every wait gives up after COULOMB_WAYLAND_WAIT_SECONDS
(10).
"""
import os
import sys
import time

from desktop import harness
from desktop.points import POINTS
from desktop.session import Desktop, Sway
from desktop.wayland import Client, need_wayland_tools, once_more_on_race

OUTPUT = (1920, 1080)
SHRUNK = (1024, 768)
# Client sizes at the zooms.
SIZES = {125: (943, 605), 200: (1508, 968)}


def prompt_on_shrinking_output(c):
    if not c.start("open prompt on a shrinking output", ["--zoom", "200"], SIZES[200]):
        return
    for name in ("test_box", "next_button", "answer_button"):
        x, y = POINTS[name]
        c.click(x * 2, y * 2)
        time.sleep(0.2)
    if not c.eventually(c.prompt):
        c.failed("the answer prompt did not open")
        return
    time.sleep(0.3)
    before = c.prompt()
    if not c.sway.resize(*SHRUNK):
        c.failed("sway could not make the output %dx%d" % SHRUNK)
        return
    if not c.eventually(lambda: c.size() == SIZES[125]):
        c.failed("on %dx%d the window is %s, not at 125 %%" % (SHRUNK + (c.size(),)))
        return
    time.sleep(0.5)
    after = c.prompt()
    if not after:
        c.failed("the prompt went")
        return
    # Its size is the program's; its place is sway's, which keeps a floating
    # window where it was on an output that shrinks.
    _, x, y, width, height, _ = after
    if width >= before[3] or height >= before[4] or width > SHRUNK[0] or height > SHRUNK[1]:
        c.failed("the prompt, %dx%d at 200 %%, is %dx%d on a %dx%d output" % ((before[3], before[4], width, height)
                                                                             + SHRUNK))
    else:
        c.passed("the prompt from %dx%d to %dx%d (placed by sway at %d, %d)" % (before[3], before[4], width, height,
                                                                                x, y))


def run(app):
    wait = float(os.environ.get("COULOMB_WAYLAND_WAIT_SECONDS", "10"))
    # In the sanitizer build, the slow unwinder finds the functions of Qt's
    # Wayland client that tests/lsan.supp names.
    if os.environ.get("ASAN_OPTIONS"):
        os.environ["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
    with Desktop(wait, "1024x768", environment=False) as desktop:
        sway = Sway(desktop, OUTPUT[0], OUTPUT[1], wait).start()
        c = Client(desktop, sway, app, wait)
        try:
            prompt_on_shrinking_output(c)
        finally:
            c.stop()
    return harness.summary()


def main(argv):
    if not argv:
        print("usage: python3 -m desktop.wayland_geometry ZAKON_KULONA", file=sys.stderr)
        return 2
    app = argv[0]
    need_wayland_tools()
    harness.need_program(app)
    return once_more_on_race("desktop.wayland_geometry", app, run)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
