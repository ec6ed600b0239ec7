"""The program's own voice through a real speech-dispatcher.

    python3 -m desktop.voice ZAKON_KULONA

On a desktop of this test's own (Xvfb, a private D-Bus session with the
AT-SPI bus, whose screen-reader flag one case sets), tests/voice/voice_run.py
starts the window manager, the program case by case, and checks what
speech-dispatcher was asked to say. Each wait gives up after
COULOMB_VOICE_WAIT_SECONDS (15); the whole run is ended after
COULOMB_VOICE_TOTAL_SECONDS (170). COULOMB_VOICE_KEEP=DIR keeps each case's
folder (what was said, the voice's log).
"""
import glob
import os
import shutil
import sys

from desktop.harness import need, need_program, skip
from desktop.session import DEBIAN_PYTHON, Desktop, finish, need_session_tools

VOICE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "voice")


def main(argv):
    if not argv:
        print("usage: python3 -m desktop.voice ZAKON_KULONA", file=sys.stderr)
        return 2
    app = argv[0]
    wait = int(os.environ.get("COULOMB_VOICE_WAIT_SECONDS", "15"))
    total = int(os.environ.get("COULOMB_VOICE_TOTAL_SECONDS", "170"))
    need_session_tools()
    need("openbox", "openbox")
    need("xdotool", "xdotool")
    need("xprop", "x11-utils")
    need("espeak-ng", "espeak-ng")
    need("speech-dispatcher", "speech-dispatcher")
    if not os.access("/usr/lib/speech-dispatcher-modules/sd_generic", os.X_OK):
        skip("speech-dispatcher's sd_generic module is missing (Debian package speech-dispatcher)")
    if not glob.glob("/usr/lib/*/qt6/plugins/texttospeech/libqtexttospeech_speechd.so"):
        skip("Qt's speech-dispatcher engine is missing (Debian package qt6-speech-speechd-plugin)")
    need_program(app)
    with Desktop(10, "1280x1024", total_seconds=total) as desktop:
        # Russian words in any UTF-8 locale; the program speaks Russian unless told.
        os.environ.update(LANG="C.UTF-8", LANGUAGE="ru")
        for name in ("LC_ALL", "LC_CTYPE", "LC_MESSAGES"):
            os.environ.pop(name, None)
        desktop.accessibility()
        verdict = desktop.run([DEBIAN_PYTHON, os.path.join(VOICE, "voice_run.py"), app, desktop.tmp, str(wait)],
                              total - 10)
        keep = os.environ.get("COULOMB_VOICE_KEEP")
        if keep:
            shutil.copytree(desktop.tmp, keep, dirs_exist_ok=True, ignore_dangling_symlinks=True,
                            ignore=shutil.ignore_patterns("*.sock", "bus"))
    finish(verdict, "the voice says the lesson", "what the voice says")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
