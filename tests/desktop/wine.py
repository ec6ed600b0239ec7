"""The Wine prefix of a test's own: the fixture that the Windows program's tests run in.

    with WinePrefix(path) as prefix:            made once, with the fonts; a wineserver for the run
        prefix.run(["wine", ...], seconds)      a command in it (WINEPREFIX set)
        with prefix.replaced(dll, stand_in):    a system DLL swapped for a stand-in, put back after

A prefix is made once and kept (a file .made in it says it is whole): a
fresh one takes Wine about half a minute. `fresh=True` makes it anew. One
wineserver serves it while the `with` lasts (-p: it stays between programs,
which saves about 20 s a program), warmed up by a program that does nothing,
and is ended with the `with`. Wine wants an X display for its windows
platform and its tools, also for the tests that draw offscreen, from the
first program of a prefix on (its desktop process keeps the display it
started with): the prefix is entered with DISPLAY set (session.Desktop).
"""
import contextlib
import glob
import os
import shutil
import subprocess

from desktop.harness import need

# Wine's windows have no window manager's frame here (the client area is the
# window's, as under a bare Xvfb on Linux); no .NET nor Gecko is offered.
ENVIRONMENT = {"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml=", "WINEARCH": "win64"}

# The faces that the layout names: the Liberation fonts, the metric twins of
# Times New Roman and Arial, which Wine does not have (its own Tahoma and MS
# Sans Serif come with fonts-wine), and DejaVu, which stands in for the rest
# on Linux.
FONTS = ("/usr/share/fonts/truetype/liberation2/*.ttf", "/usr/share/fonts/truetype/dejavu/*.ttf")
REPLACEMENTS = (("Times New Roman", "Liberation Serif"), ("Arial", "Liberation Sans"))


def need_wine():
    """Skips the test without Wine."""
    need("wine", "wine")
    need("wineserver", "wine")


class WinePrefix:
    """A 64-bit Wine prefix at `path` in Windows 10's version 1903 (Debian's
    Wine makes a Windows 7, where Qt 6 does not run and the installer
    refuses). Sets the Wine variables of ENVIRONMENT in os.environ."""

    def __init__(self, path, fresh=False):
        self.path = path
        self.fresh = fresh
        self.served = False

    def environment(self, **more):
        return dict(os.environ, WINEPREFIX=self.path, **more)

    def run(self, argv, seconds, **kwargs):
        """Runs a command in the prefix; its CompletedProcess (output kept unless told)."""
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        return subprocess.run(argv, env=kwargs.pop("env", self.environment()), timeout=seconds,
                              stdin=subprocess.DEVNULL, **kwargs)

    def __enter__(self):
        need_wine()
        os.environ.update(ENVIRONMENT)
        if self.fresh or not os.path.isfile(os.path.join(self.path, ".made")):
            self._make()
        self.run(["wineserver", "-p"], 60, check=True)
        self.served = True
        try:
            # The first program on a fresh server now and then hangs: one that
            # does nothing goes first.
            try:
                self.run(["wine", "cmd", "/c", "exit", "0"], 60)
            except subprocess.TimeoutExpired:
                pass
            self.run(["wine", "winecfg", "/v", "win10"], 60, check=True)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, kind, value, traceback):
        if self.served:
            subprocess.run(["wineserver", "-k"], env=self.environment(), stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.served = False
        return False

    def _make(self):
        shutil.rmtree(self.path, ignore_errors=True)
        os.makedirs(os.path.dirname(self.path) or ".", exist_ok=True)
        self.run(["wineboot", "-i"], 300, check=True)
        self.run(["wineserver", "-w"], 300)
        fonts = os.path.join(self.path, "drive_c", "windows", "Fonts")
        os.makedirs(fonts, exist_ok=True)
        for pattern in FONTS:
            for font in glob.glob(pattern):
                shutil.copy(font, fonts)
        key = r"HKCU\Software\Wine\Fonts\Replacements"
        for face, twin in REPLACEMENTS:
            self.run(["wine", "reg", "add", key, "/v", face, "/d", twin, "/f"], 60, check=True)
        self.run(["wineserver", "-w"], 300)
        open(os.path.join(self.path, ".made"), "w").close()

    def system32(self, name):
        return os.path.join(self.path, "drive_c", "windows", "system32", name)

    @contextlib.contextmanager
    def replaced(self, name, stand_in):
        """The prefix's system32/`name` is `stand_in` meanwhile; Wine's own is put back after."""
        dll = self.system32(name)
        kept = dll + ".wine"
        shutil.copyfile(dll, kept)
        try:
            shutil.copyfile(stand_in, dll)
            yield dll
        finally:
            os.replace(kept, dll)
