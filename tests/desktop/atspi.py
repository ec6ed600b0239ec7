"""The window over AT-SPI, as a screen reader on a Linux desktop meets it.

    python3 -m desktop.atspi ATSPI_WINDOW [SCRIPT]

A desktop of the test's own (Xvfb, a private D-Bus session with the
accessibility bus and its registry), the window on the xcb platform with
Qt's AT-SPI bridge switched on, and a Python script of tests/a11y/
(atspi_check.py unless named) reading and working it. The window ends when
the script presses its exit button, or by its own watchdog. Every wait gives
up on its own (COULOMB_ATSPI_WAIT_SECONDS, default 10), and the whole run
is ended after six of them and half a minute.
"""
import os
import subprocess
import sys

from desktop.harness import need_program, skip
from desktop.session import DEBIAN_PYTHON, Desktop, end, finish, need_session_tools, show, wait_until

A11Y = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "a11y")


def atspi_python():
    """The interpreter that has Python's AT-SPI bindings."""
    for candidate in (DEBIAN_PYTHON, "python3"):
        probe = 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi'
        try:
            if subprocess.run([candidate, "-c", probe], capture_output=True).returncode == 0:
                return candidate
        except FileNotFoundError:
            pass
    skip("Python's AT-SPI bindings are missing (Debian packages python3-gi and gir1.2-atspi-2.0)")


def main(argv):
    if not argv:
        print("usage: python3 -m desktop.atspi ATSPI_WINDOW [SCRIPT]", file=sys.stderr)
        return 2
    app = argv[0]
    script = argv[1] if len(argv) > 1 else "atspi_check.py"
    wait = int(os.environ.get("COULOMB_ATSPI_WAIT_SECONDS", "10"))
    total = wait * 6 + 30
    need_session_tools()
    python = atspi_python()
    need_program(app)
    with Desktop(wait, total_seconds=total) as desktop:
        desktop.accessibility()
        window = desktop.start([app, str(total - 5)], "app.log")
        verdict = desktop.run([python, os.path.join(A11Y, script), "coulomb-atspi-window", str(wait)], total - 10)
        wait_until(lambda: window.poll() is not None, wait)
        end(window)
        print("the window ended with exit code %d" % window.returncode, flush=True)
        if verdict != 0:
            show(desktop.path("app.log"), "output of the window")
    finish(verdict, "the window reads right over AT-SPI", "over AT-SPI")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
