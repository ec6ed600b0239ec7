"""What the AT-SPI scripts of this folder share: the event loop, fresh reads
of an object, and finding the window; with the checks and their count of
tests/desktop/harness.py.

Needs the Debian packages python3-gi and gir1.2-atspi-2.0.
"""
import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from desktop.harness import check, summary  # noqa: E402,F401  (the scripts take them from here)


def spin(seconds, until=lambda: False):
    """Runs the event loop for up to `seconds`, or until until() is true."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        time.sleep(0.02)
    return until()


def fresh(acc):
    acc.clear_cache()
    return acc


def name(acc):
    return fresh(acc).get_name() or ""


def text(acc):
    fresh(acc)
    return acc.get_text(0, acc.get_character_count()).replace("\u2029", "\n")


def has(acc, state):
    return fresh(acc).get_state_set().contains(state)


def descendants(acc):
    out = []
    for i in range(acc.get_child_count()):
        child = acc.get_child_at_index(i)
        if child is None:
            continue
        out.append(child)
        out.extend(descendants(child))
    return out


def find_app(app_name):
    desktop = Atspi.get_desktop(0)
    desktop.clear_cache()
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == app_name:
            return app
    return None


def open_window(app_name, title, wait):
    """The application app_name and its one frame named `title`, waiting up
    to `wait` seconds for the application; ends the script when either is
    not there."""
    found = []
    spin(wait, lambda: found.append(find_app(app_name)) or found[-1] is not None)
    app = found[-1]
    if not check(app is not None, "the application %s is on the accessibility bus" % app_name):
        sys.exit(1)
    windows = [app.get_child_at_index(i) for i in range(app.get_child_count())]
    windows = [w for w in windows if w is not None and w.get_role() == Atspi.Role.FRAME and w.get_name() == title]
    if not check(len(windows) == 1, 'one frame named "%s"' % title):
        sys.exit(1)
    return app, windows[0]
