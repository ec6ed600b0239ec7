"""The Windows program under Wine, on this Linux machine (scripts/windows.sh
--test runs it after the cross-build):

    python3 -m desktop.windows <Windows build dir> <setup.exe>

1. every unit and window test, cross-built, through ctest (its emulator is
   tests/support/wine.sh), offscreen as on Linux;
2. what ships (tests/windows/shipped.py): no debugging section in any
   program file or the installer, the licences of every file, the
   installer's icon;
3. the real window (tests/windows/e2e.py): start-up, a click on a caption, a
   scroll step, a click on the picture, a whole test through the answer
   prompt with quick key presses, a zoom step, "Выход"; every pixel against
   the Linux build's window (the program of ${COULOMB_BUILD_DIR:-build}/app,
   when there is one: the test command builds it first), and with a
   stand-in for Windows' UI Automation library (uiautomationcore.c) and a
   client that asks for the window (uia_client.c), the notifications that a
   screen reader would speak;
4. the installer, silently into a fresh Wine prefix (tests/windows/
   installer.py): it refuses Windows 7, shows the program's licence on its
   first page (read from its controls by window_texts.c), installs over an
   older version (made here from a changed copy of the portable folder)
   leaving none of its files, the program starts from its Start-menu
   entries' targets, installer and uninstaller refuse while the program
   runs, and the silent uninstaller leaves nothing behind.

All of it on one Xvfb of its own, with room for the window at 200 %; the
Wine prefixes are desktop.wine's, under the build's wine/ folder. The steps
go in turn and the run stops at the first that fails; a step that is
skipped (exit code 77) is a failure under CI, as every skip is.
"""
import os
import shutil
import subprocess
import sys
import time

from desktop import harness
from desktop.harness import check, need
from desktop.session import DEBIAN_PYTHON, Desktop
from desktop.wine import WinePrefix, need_wine

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SCRIPTS = os.path.join(ROOT, "tests", "windows")
COMPILER = "x86_64-w64-mingw32-gcc-posix"
STARTED = time.monotonic()


def step(what):
    print("=== %s (%d s) ===" % (what, time.monotonic() - STARTED), flush=True)


def script(name, *arguments, **environment):
    """One of tests/windows/'s Python tests, with this folder's harness on its path; whether it passed."""
    env = dict(os.environ, PYTHONPATH=os.pathsep.join(filter(None, [os.path.dirname(HERE),
                                                                    os.environ.get("PYTHONPATH")])))
    env.update(environment)
    code = subprocess.run([DEBIAN_PYTHON, os.path.join(SCRIPTS, name)] + list(arguments), env=env,
                          stdin=subprocess.DEVNULL).returncode
    return ended(name, code)


def ended(what, code):
    if code == harness.SKIP_RETURN_CODE:
        return harness.skip_case("%s was skipped" % what)
    return check(code == 0, "%s (exit code %d)" % (what, code))


def compile_stand_ins(folder):
    """The screen reader's stand-ins and the installer's window reader, built for Windows."""
    os.makedirs(folder, exist_ok=True)
    built = {}
    for source, output, flags in (("uiautomationcore.c", "uiautomationcore.dll", ["-shared"]),
                                  ("uia_client.c", "uia_client.exe", ["-municode"]),
                                  ("window_texts.c", "window_texts.exe", ["-municode"])):
        built[output] = os.path.join(folder, output)
        subprocess.run([COMPILER, "-O2", "-Wall", "-Wextra", "-Werror"] + flags + ["-o", built[output],
                        os.path.join(SCRIPTS, source)], check=True)
    return built


def older_version(portable, work):
    """An older version's installer, to install over: its folder has a file
    that this one has not, and another that differs."""
    top = os.path.join(work, "old")
    old = os.path.join(top, "zakon-kulona-0.9-windows-x86_64")
    shutil.rmtree(top, ignore_errors=True)
    os.makedirs(top)
    shutil.copytree(portable, old, symlinks=True)
    os.makedirs(os.path.join(old, "styles"))
    shutil.copyfile(os.path.join(old, "platforms", "qwindows.dll"), os.path.join(old, "styles",
                                                                                  "qwindowsvistastyle.dll"))
    with open(os.path.join(old, "qt.conf"), "a") as conf:
        conf.write("; 0.9\n")
    setup = os.path.join(top, "zakon-kulona-0.9-setup.exe")
    subprocess.run([os.path.join(ROOT, "packaging", "windows", "make-installer.sh"), old, "0.9", setup], check=True)
    return setup


def run(build, setup):
    # The portable folder: the program with the libraries it is shipped with.
    portable = os.path.join(os.path.dirname(setup), os.path.basename(setup)[:-len("-setup.exe")] + "-windows-x86_64")
    icon = os.path.join(ROOT, "packaging", "icons", "zakon-kulona.ico")
    work = os.path.join(build, "wine")
    os.makedirs(work, exist_ok=True)

    step("a Wine prefix for the tests")
    prefix_path = os.path.join(work, "prefix")
    os.environ["COULOMB_WINEPREFIX"] = prefix_path
    with WinePrefix(prefix_path) as prefix:
        step("the unit and window tests under Wine")
        code = subprocess.run(["ctest", "--test-dir", build, "--output-on-failure", "-j", str(os.cpu_count() or 2),
                               "--timeout", "300"], stdin=subprocess.DEVNULL).returncode
        if not check(code == 0, "the unit and window tests under Wine (ctest's exit code %d)" % code):
            return

        step("what ships: stripped, licensed, with the program's icon")
        if not script("shipped.py", portable, setup, icon):
            return

        step("the real window under Wine and Xvfb")
        tools = compile_stand_ins(os.path.join(work, "uia"))
        build_dir = os.environ.get("COULOMB_BUILD_DIR") or os.path.join(ROOT, "build")
        linux_program = os.path.join(build_dir, "app", "zakon-kulona")
        if not os.access(linux_program, os.X_OK):
            linux_program = ""
        with prefix.replaced("uiautomationcore.dll", tools["uiautomationcore.dll"]):
            if not script("e2e.py", os.path.join(portable, "zakon-kulona.exe"), WINEPREFIX=prefix.path,
                          COULOMB_LINUX_PROGRAM=linux_program, COULOMB_UIA_CLIENT=tools["uia_client.exe"],
                          COULOMB_UIA_LOG=os.path.join(work, "uia", "notifications.log")):
                return

    step("the installer, silently, into a fresh Wine prefix")
    old_setup = older_version(portable, work)
    with WinePrefix(os.path.join(work, "install-prefix"), fresh=True) as prefix:
        if not script("installer.py", setup, old_setup, portable, icon, WINEPREFIX=prefix.path,
                      COULOMB_WINDOW_TEXTS=tools["window_texts.exe"]):
            return
    step("all passed")


def main(argv):
    if len(argv) != 2:
        print("usage: python3 -m desktop.windows <Windows build dir> <setup.exe>", file=sys.stderr)
        return 2
    build, setup = os.path.realpath(argv[0]), os.path.realpath(argv[1])
    need_wine()
    need("Xvfb", "xvfb")
    need(COMPILER, "gcc-mingw-w64-x86-64-posix")
    platform = os.environ.get("QT_QPA_PLATFORM")
    with Desktop(10, "1920x1200", environment=False):
        # The Windows tests choose their own platform: Wine hands QT_*
        # variables over to them (tests/support/wine.sh).
        if platform is None:
            os.environ.pop("QT_QPA_PLATFORM", None)
        else:
            os.environ["QT_QPA_PLATFORM"] = platform
        run(build, setup)
    return harness.summary()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
