"""The program as a blind pupil meets it: Debian's screen reader Orca.

    python3 -m desktop.orca ZAKON_KULONA [ru|en]

Orca reads the real window on a desktop of this test's own (Xvfb, a private
D-Bus session with the AT-SPI bus, the openbox window manager), with its
speech and braille output off and its debug log kept; tests/orca/
orca_lesson.py works the window with keys and checks what Orca says. With
"en" the program and Orca speak English, in a shorter lesson. Each wait
gives up after COULOMB_ORCA_WAIT_SECONDS (15); the whole run is ended after
COULOMB_ORCA_TOTAL_SECONDS (280). COULOMB_ORCA_KEEP_LOG=FILE keeps Orca's
whole debug log.
"""
import os
import shutil
import subprocess
import sys

from desktop.harness import need, need_program, skip
from desktop.session import DEBIAN_PYTHON, Desktop, end, finish, need_session_tools, show

ORCA = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "orca")


def russian_locale():
    """The Russian UTF-8 locale where the C library has it, else C.UTF-8,
    which is always there. (In a locale the C library lacks, the program's
    window titles reach the window manager garbled.)"""
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.lower().split()
    return "ru_RU.UTF-8" if "ru_ru.utf8" in listed else "C.UTF-8"


def main(argv):
    if not argv:
        print("usage: python3 -m desktop.orca ZAKON_KULONA [ru|en]", file=sys.stderr)
        return 2
    app = argv[0]
    language = argv[1] if len(argv) > 1 else "ru"
    wait = int(os.environ.get("COULOMB_ORCA_WAIT_SECONDS", "15"))
    total = int(os.environ.get("COULOMB_ORCA_TOTAL_SECONDS", "280"))
    need_session_tools()
    need("openbox", "openbox")
    need("xdotool", "xdotool")
    if not os.access("/usr/bin/orca", os.X_OK):
        skip("Orca is not installed (Debian package orca; scripts/setup.sh installs it)")
    if subprocess.run([DEBIAN_PYTHON, "-c", "import pyatspi"], capture_output=True).returncode != 0:
        skip("Orca's Python AT-SPI bindings are missing (Debian package python3-pyatspi)")
    need("espeak-ng", "espeak-ng")
    need_program(app)
    # A screen tall enough for the answer prompt to open below the panel whole.
    with Desktop(10, "1280x1024", total_seconds=total) as desktop:
        # Orca speaks Russian, its own words and the role names alike
        # (LANGUAGE=ru), in any UTF-8 locale but "C".
        os.environ["LANG"] = russian_locale()
        for name in ("LC_ALL", "LC_CTYPE", "LC_MESSAGES"):
            os.environ.pop(name, None)
        os.environ["LANGUAGE"] = language
        desktop.accessibility()
        window_manager = desktop.openbox()
        verdict = desktop.run([DEBIAN_PYTHON, os.path.join(ORCA, "orca_lesson.py"), app, desktop.tmp, str(wait),
                               language], total - 10)
        end(window_manager)
        if verdict != 0:
            show(desktop.path("program.out"), "output of the program")
            show(desktop.path("orca.out"), "output of Orca", lines=30)
        keep = os.environ.get("COULOMB_ORCA_KEEP_LOG")
        if keep and os.path.exists(desktop.path("orca-debug.log")):
            shutil.copy(desktop.path("orca-debug.log"), keep)
    finish(verdict, "Orca speaks the whole lesson", "what Orca speaks")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
