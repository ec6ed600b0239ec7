#!/usr/bin/env python3
"""The Windows installer, silently, in the fresh Wine prefix $WINEPREFIX.

    installer.py <setup.exe> <an older version's setup.exe> <the portable folder> <the program's .ico>

In turn, each with /S:
- on Windows 7 (winecfg /v win7) the installer ends with exit code 3 and
  installs nothing, and without /S says why in Russian (the texts of its
  message box, read by window_texts.exe, which $COULOMB_WINDOW_TEXTS names); the prefix is Windows 10 again after that;
- without /S, the installer's first page shows the program's licence, with
  the note that nothing is to be accepted; closed there, it has installed
  nothing;
- the older version installs, then this one over it: no file of the older
  version is left, every file is this version's;
- the program folder holds the portable folder's files and the uninstaller,
  the licences of them all, no debugging section anywhere, and the
  uninstaller carries the program's icon; the two Start-menu entries and the
  uninstaller's entry in "Apps & features" are there;
- the program starts from each entry's target and arguments on the X server
  of $DISPLAY (its window at 100 % and at 200 %);
- while a copy of the program runs, the installer and the uninstaller run in
  place (_?=, where its exit code is seen) end with exit code 4 and change
  nothing, nor does the uninstaller run as usual, from its copy;
- the uninstaller leaves nothing: no folder, no entry, no registry key.
"""
import filecmp
import os
import re
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import shipped  # noqa: E402
from desktop.harness import check, need, summary  # noqa: E402

PREFIX = os.environ["WINEPREFIX"]
DRIVE_C = os.path.join(PREFIX, "drive_c")
INSTALL_DIR = os.path.join(DRIVE_C, "Program Files", "Zakon Kulona")
WINDOWS_DIR = "C:\\Program Files\\Zakon Kulona"
UNINSTALLER = WINDOWS_DIR + "\\uninstall.exe"
START_MENU = os.path.join(DRIVE_C, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs")
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\zakon-kulona"
ENTRIES = {"Закон Кулона.lnk": ("", (754, 484)),
           "Закон Кулона — для проектора.lnk": ("--zoom 200", (1508, 968))}
# installer.nsi's own exit codes.
EXIT_OLD_WINDOWS = 3
EXIT_RUNNING = 4
# Words of its message on Windows older than 10 version 1809.
OLD_WINDOWS_NOTE = "работает в Windows 10 версии 1809 и более новых"


def fail(message):
    check(False, message)
    sys.exit(1)


def wine(*args, timeout=120):
    return subprocess.run(["wine", *args], capture_output=True, timeout=timeout)


def windows_version(version):
    if wine("winecfg", "/v", version).returncode != 0:
        fail("winecfg /v %s failed" % version)


def folder_files(folder):
    return sorted(os.path.relpath(os.path.join(top, name), folder)
                  for top, _, names in os.walk(folder) for name in names)


def folder_tree(folder):
    """Its files and its folders (these with a closing "/"), so that an empty folder left behind shows."""
    return sorted(folder_files(folder) + [os.path.relpath(os.path.join(top, name), folder) + "/"
                                          for top, names, _ in os.walk(folder) for name in names])


def installed_state():
    """Everything that the installer writes, to see that nothing changed."""
    files = {}
    if os.path.isdir(INSTALL_DIR):
        for name in folder_files(INSTALL_DIR):
            info = os.stat(os.path.join(INSTALL_DIR, name))
            files[name] = (info.st_size, info.st_mtime_ns)
    entries = {name: os.path.exists(os.path.join(START_MENU, name)) for name in ENTRIES}
    key = wine("reg", "query", UNINSTALL_KEY)
    return files, entries, key.stdout if key.returncode == 0 else b""


def nothing_installed(what):
    files, entries, key = installed_state()
    if files or os.path.exists(INSTALL_DIR):
        fail("%s: left behind: %s" % (what, sorted(files) or INSTALL_DIR))
    if any(entries.values()):
        fail("%s: left behind: a Start-menu entry" % what)
    if key.strip():
        fail("%s: left behind: the registry key %s" % (what, UNINSTALL_KEY))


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


def started(name, target, arguments, size):
    """The program started from that target, once its window is shown."""
    program = subprocess.Popen(["wine", target, *arguments.split()], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    end = time.monotonic() + 20
    while time.monotonic() < end:
        found = windows()
        if found and geometry(found[0]) == size:
            return program
        time.sleep(0.1)
    stop(program)
    fail("%s: no window of %dx%d from %s %s" % (name, size[0], size[1], target, arguments))


def stop(program):
    program.kill()
    program.wait()
    end = time.monotonic() + 10
    while windows() and time.monotonic() < end:
        time.sleep(0.1)


def refuses_on_windows_7(setup):
    windows_version("win7")
    try:
        result = wine(setup, "/S")
        if result.returncode != EXIT_OLD_WINDOWS:
            fail("on Windows 7 the silent install ended with %d, not %d" % (result.returncode, EXIT_OLD_WINDOWS))
        nothing_installed("on Windows 7")
        # Not silent, it says why, in Russian.
        message = next(line.split(": ", 1)[1] for line in shown_while(setup, OLD_WINDOWS_NOTE).splitlines()
                       if OLD_WINDOWS_NOTE in line)
    finally:
        windows_version("win10")
    nothing_installed("on Windows 7, told why")
    check(True, "on Windows 7 the installer says %r, and under /S ends with exit code %d; it installs nothing"
          % (message, EXIT_OLD_WINDOWS))


def shown_while(setup, words):
    """The texts of the installer's window that shows the words, started without /S; closed then."""
    installer = subprocess.Popen(["wine", setup], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        page = wine(os.environ["COULOMB_WINDOW_TEXTS"], os.path.basename(setup), words, "60")
        texts = page.stdout.decode("utf-8", "replace")
        if page.returncode != 0:
            fail("no window of the installer shows %r" % words)
    finally:
        installer.kill()
        installer.wait()
    end = time.monotonic() + 10
    while wine(os.environ["COULOMB_WINDOW_TEXTS"], os.path.basename(setup), words, "0").returncode == 0 \
            and time.monotonic() < end:
        time.sleep(0.2)
    return texts


def shows_licence(setup, portable):
    licence = open(os.path.join(portable, "licences", "zakon-kulona.txt"), encoding="utf-8").read()
    first_line = licence.strip().splitlines()[0].strip()
    texts = shown_while(setup, first_line)
    for needle in ("Принимать условия не нужно", "Далее >"):
        if needle not in texts:
            fail("the installer's licence page does not show %r:\n%s" % (needle, texts))
    nothing_installed("closed on its licence page")
    check(True, "the installer's first page shows the program's licence (%s), with nothing to accept" % first_line)


def upgrades(setup, old_setup, portable):
    result = wine(old_setup, "/S")
    if result.returncode != 0:
        fail("the older version's silent install ended with %d" % result.returncode)
    old_only = sorted(set(folder_tree(INSTALL_DIR)) - set(folder_tree(portable)) - {"uninstall.exe"})
    if not old_only:
        fail("the older version has no file of its own that could stay behind")
    result = wine(setup, "/S")
    if result.returncode != 0:
        fail("the silent install over the older version ended with %d" % result.returncode)
    wanted = sorted(folder_tree(portable) + ["uninstall.exe"])
    if folder_tree(INSTALL_DIR) != wanted:
        fail("installed over the older version, the folder differs from this version's in %s"
             % sorted(set(folder_tree(INSTALL_DIR)) ^ set(wanted)))
    older = [name for name in folder_files(portable)
             if not filecmp.cmp(os.path.join(portable, name), os.path.join(INSTALL_DIR, name), shallow=False)]
    if older:
        fail("installed over the older version, these are not this version's: %s" % older)
    check(True, "installed over the older version: none of its files is left (%s), every file is this version's"
          % ", ".join(old_only))


def shipped_as_tested(setup, ico):
    shipped.no_debug_sections(list(shipped.program_files(INSTALL_DIR)))
    shipped.licences(INSTALL_DIR, re.sub(r"-setup\.exe$", "-source.tar.gz", setup))
    shipped.has_icon(os.path.join(INSTALL_DIR, "uninstall.exe"), ico)
    check(True, "installed: the licences of every file, no debugging section, the uninstaller with the program's icon")


def listed():
    key = wine("reg", "query", UNINSTALL_KEY).stdout.decode("utf-8", "replace")
    for value in ("DisplayName", "UninstallString", "QuietUninstallString", "DisplayVersion"):
        if value not in key:
            fail("the uninstall entry has no %s:\n%s" % (value, key))
    check(True, "the uninstaller is listed in \"Apps & features\"")


def starts_from_entries():
    """Each Start-menu entry's target; the program's."""
    for name, (arguments, size) in ENTRIES.items():
        path = os.path.join(START_MENU, name)
        if not os.path.isfile(path):
            fail("no Start-menu entry %s" % name)
        target, given = shortcut(path)
        if given != arguments:
            fail("%s passes %r, not %r" % (name, given, arguments))
        if not os.path.isfile(unix_path(target)):
            fail("%s points at %s, which is not there" % (name, target))
        stop(started(name, target, given, size))
        check(True, "%s starts the program: %dx%d" % (name, *size))
    return target


def in_place_uninstaller():
    """A batch file that runs the uninstaller silently in place, and ends with its exit code.

    NSIS reads _?= only unquoted, as the rest of the command line, and Wine
    quotes an argument that holds a space: the batch file gives the command
    line as it stands."""
    with open(os.path.join(DRIVE_C, "uninstall-in-place.bat"), "w", encoding="ascii", newline="\r\n") as f:
        f.write('"%s" /S _?=%s\nexit /b %%ERRORLEVEL%%\n' % (UNINSTALLER, WINDOWS_DIR))
    return "C:\\uninstall-in-place.bat"


def refuses_while_running(setup, program_target):
    program = started("the program", program_target, "", ENTRIES["Закон Кулона.lnk"][1])
    try:
        before = installed_state()
        for what, command in (("the installer", [setup, "/S"]),
                              ("the uninstaller in place", ["cmd", "/c", in_place_uninstaller()])):
            result = wine(*command)
            if result.returncode != EXIT_RUNNING:
                fail("%s, while the program runs, ended with %d, not %d" % (what, result.returncode, EXIT_RUNNING))
            if installed_state() != before:
                fail("%s, while the program runs, changed the installation" % what)
            check(True, "%s, while the program runs: exit code %d, nothing changed" % (what, EXIT_RUNNING))
        # As an administrator runs it: its copy decides, after its caller
        # has ended with 0, as NSIS's uninstallers' callers do.
        wine(UNINSTALLER, "/S")
        time.sleep(5)
        if installed_state() != before:
            fail("the uninstaller from its copy, while the program runs, changed the installation")
        check(True, "the uninstaller from its copy, while the program runs: nothing changed")
    finally:
        stop(program)


def uninstalls():
    result = wine(UNINSTALLER, "/S")
    if result.returncode != 0:
        fail("the silent uninstall ended with %d" % result.returncode)
    # The uninstaller runs from a copy of itself and ends after its caller.
    end = time.monotonic() + 60
    while os.path.exists(INSTALL_DIR) and time.monotonic() < end:
        time.sleep(0.2)
    nothing_installed("the silent uninstall")
    check(True, "the silent uninstall left nothing behind")


def main():
    setup, old_setup, portable, ico = sys.argv[1:5]
    for command, package in (("wine", "wine"), ("xdotool", "xdotool"), ("xwininfo", "x11-utils")):
        need(command, package)
    refuses_on_windows_7(setup)
    shows_licence(setup, portable)
    upgrades(setup, old_setup, portable)
    shipped_as_tested(setup, ico)
    listed()
    program_target = starts_from_entries()
    refuses_while_running(setup, program_target)
    uninstalls()
    return summary()


if __name__ == "__main__":
    sys.exit(main())
