#!/usr/bin/env python3
"""The Windows installer, silently, in the fresh Wine prefix $WINEPREFIX.

    installer.py <setup.exe>

Installs with /S; checks the program folder, the two Start-menu entries and
the uninstaller's entry in "Apps & features"; starts the program from each
entry's target and arguments on the X server of $DISPLAY (its window at 100 %
and at 200 %) and ends it; uninstalls with /S and checks that nothing is
left: no folder, no entry, no registry key.
"""
import os
import re
import struct
import subprocess
import sys
import time

PREFIX = os.environ["WINEPREFIX"]
DRIVE_C = os.path.join(PREFIX, "drive_c")
INSTALL_DIR = os.path.join(DRIVE_C, "Program Files", "Zakon Kulona")
START_MENU = os.path.join(DRIVE_C, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs")
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\zakon-kulona"
ENTRIES = {"Закон Кулона.lnk": ("", (754, 484)),
           "Закон Кулона — для проектора.lnk": ("--zoom 200", (1508, 968))}
FILES = ["zakon-kulona.exe", "uninstall.exe", "qt.conf", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll",
         "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll",
         os.path.join("platforms", "qwindows.dll"), os.path.join("translations", "qtbase_ru.qm")]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def wine(*args, timeout=120):
    return subprocess.run(["wine", *args], capture_output=True, timeout=timeout)


def shortcut(path):
    """Target path and arguments of a Windows shell link (.lnk)."""
    data = open(path, "rb").read()
    flags = struct.unpack_from("<I", data, 0x14)[0]
    offset = 0x4C
    if flags & 0x01:  # HasLinkTargetIDList
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    target = None
    if flags & 0x02:  # HasLinkInfo
        size, header = struct.unpack_from("<II", data, offset)
        base = struct.unpack_from("<I", data, offset + 16)[0]
        if header >= 0x24:
            wide = struct.unpack_from("<I", data, offset + 28)[0]
            end = data.index(b"\0\0", offset + wide)
            while (end - offset - wide) % 2:
                end = data.index(b"\0\0", end + 1)
            target = data[offset + wide:end].decode("utf-16-le")
        else:
            end = data.index(b"\0", offset + base)
            target = data[offset + base:end].decode("mbcs" if os.name == "nt" else "latin-1")
        offset += size
    unicode = bool(flags & 0x80)
    strings = []
    for bit in (0x04, 0x08, 0x10, 0x20, 0x40):  # name, relative path, working dir, arguments, icon
        if flags & bit:
            count = struct.unpack_from("<H", data, offset)[0]
            offset += 2
            width = 2 if unicode else 1
            raw = data[offset:offset + count * width]
            # Wine counts the string's closing NUL too.
            strings.append((bit, raw.decode("utf-16-le" if unicode else "latin-1").rstrip("\0")))
            offset += count * width
    arguments = dict(strings).get(0x20, "")
    return target, arguments


def unix_path(windows_path):
    if not re.match(r"^[Cc]:\\", windows_path):
        fail("not a path on drive C: %r" % windows_path)
    return os.path.join(DRIVE_C, *windows_path[3:].split("\\"))


def windows():
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "zakon-kulona.exe"],
                           capture_output=True, text=True, timeout=30).stdout
    return [int(w) for w in found.split()]


def geometry(window):
    info = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True, text=True, timeout=30).stdout
    return int(re.search(r"Width: (\d+)", info).group(1)), int(re.search(r"Height: (\d+)", info).group(1))


def start_from(name, target, arguments, size):
    program = subprocess.Popen(["wine", target, *arguments.split()], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        end = time.monotonic() + 20
        shown = None
        while time.monotonic() < end:
            found = windows()
            if found and geometry(found[0]) == size:
                shown = geometry(found[0])
                break
            time.sleep(0.1)
        if not shown:
            fail("%s: no window of %dx%d from %s %s" % (name, size[0], size[1], target, arguments))
        print("%s starts the program: %dx%d" % (name, *shown))
    finally:
        program.kill()
        program.wait()
    end = time.monotonic() + 10
    while windows() and time.monotonic() < end:
        time.sleep(0.1)


def main():
    setup = sys.argv[1]
    result = wine(setup, "/S")
    if result.returncode != 0:
        fail("the silent install ended with %d" % result.returncode)
    for name in FILES:
        if not os.path.isfile(os.path.join(INSTALL_DIR, name)):
            fail("not installed: %s" % name)
    print("installed into C:\\Program Files\\Zakon Kulona")

    key = wine("reg", "query", UNINSTALL_KEY).stdout.decode("utf-8", "replace")
    for value in ("DisplayName", "UninstallString", "QuietUninstallString", "DisplayVersion"):
        if value not in key:
            fail("the uninstall entry has no %s:\n%s" % (value, key))
    print("the uninstaller is listed in \"Apps & features\"")

    for name, (arguments, size) in ENTRIES.items():
        path = os.path.join(START_MENU, name)
        if not os.path.isfile(path):
            fail("no Start-menu entry %s" % name)
        target, given = shortcut(path)
        if given != arguments:
            fail("%s passes %r, not %r" % (name, given, arguments))
        if not os.path.isfile(unix_path(target)):
            fail("%s points at %s, which is not there" % (name, target))
        start_from(name, target, given, size)

    result = wine("C:\\Program Files\\Zakon Kulona\\uninstall.exe", "/S")
    if result.returncode != 0:
        fail("the silent uninstall ended with %d" % result.returncode)
    # The uninstaller runs from a copy of itself and ends after its caller.
    end = time.monotonic() + 60
    while os.path.exists(INSTALL_DIR) and time.monotonic() < end:
        time.sleep(0.2)
    if os.path.exists(INSTALL_DIR):
        fail("left behind: %s" % sorted(os.listdir(INSTALL_DIR)))
    for name in ENTRIES:
        if os.path.exists(os.path.join(START_MENU, name)):
            fail("left behind: the Start-menu entry %s" % name)
    if wine("reg", "query", UNINSTALL_KEY).returncode == 0:
        fail("left behind: the registry key %s" % UNINSTALL_KEY)
    print("the silent uninstall left nothing behind")
    return 0


if __name__ == "__main__":
    sys.exit(main())
