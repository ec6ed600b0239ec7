#!/usr/bin/env python3
"""What the Windows program ships, checked in its files.

    shipped.py <portable folder> <setup.exe> <the program's .ico>

- No program file (.exe, .dll) of the folder, nor the installer, has a
  debugging section (.debug_*, as x86_64-w64-mingw32-objdump lists them).
- The licences: licences/README.txt names every program file and font of the
  folder, every licence file it names is there, it names Debian's qt6-base
  source version and the configure line of Qt and the program's source
  archive, which lies beside the installer; the program's GPL, Qt's LGPL and
  the texts of the third-party parts that qt/third-party.txt names are there.
- The installer carries the program's icon, every image of it, and no other.

installer.py checks the installed folder and its uninstaller with the same
functions.
"""
import os
import re
import struct
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from desktop.harness import check, need, skip, summary  # noqa: E402

DEBIAN_PYTHON = "/usr/bin/python3"
try:
    import pefile
except ImportError:
    if os.path.realpath(sys.executable) != os.path.realpath(DEBIAN_PYTHON) and os.access(DEBIAN_PYTHON, os.X_OK):
        os.execv(DEBIAN_PYTHON, [DEBIAN_PYTHON] + sys.argv)
    skip("python3-pefile is not installed (scripts/setup.sh installs it)")

PROGRAM_FILES = (".exe", ".dll")


def fail(message):
    check(False, message)
    sys.exit(1)


def program_files(folder):
    for top, _, names in os.walk(folder):
        for name in sorted(names):
            if name.lower().endswith(PROGRAM_FILES):
                yield os.path.join(top, name)


def debug_sections(path):
    """The names of the file's debugging sections."""
    headers = subprocess.run(["x86_64-w64-mingw32-objdump", "-h", path], capture_output=True, text=True,
                             timeout=60)
    if headers.returncode != 0:
        fail("objdump cannot read %s: %s" % (path, headers.stderr.strip()))
    return re.findall(r"^\s*\d+\s+(\.debug\S*)", headers.stdout, re.M)


def no_debug_sections(paths):
    unstripped = {path: debug_sections(path) for path in paths}
    unstripped = {path: names for path, names in unstripped.items() if names}
    if unstripped:
        fail("not stripped: " + "; ".join("%s (%s)" % (p, ", ".join(n)) for p, n in unstripped.items()))


def icon_images(path):
    """The images of the icons in a program file's resources (RT_ICON)."""
    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories(directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    images = set()
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return images
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id == pefile.RESOURCE_TYPE["RT_ICON"]:
            for entry in kind.directory.entries:
                for language in entry.directory.entries:
                    data = language.data.struct
                    images.add(pe.get_data(data.OffsetToData, data.Size))
    return images


def ico_images(path):
    data = open(path, "rb").read()
    count = struct.unpack_from("<H", data, 4)[0]
    images = set()
    for i in range(count):
        size, offset = struct.unpack_from("<II", data, 6 + 16 * i + 8)
        images.add(data[offset:offset + size])
    return images


def has_icon(path, ico):
    if icon_images(path) != ico_images(ico):
        fail("%s does not carry the program's icon (%s)" % (os.path.basename(path), ico))


def licences(folder, source_archive):
    notes_path = os.path.join(folder, "licences", "README.txt")
    if not os.path.isfile(notes_path):
        fail("no licences/README.txt")
    notes = open(notes_path, encoding="utf-8").read()
    shipped = [os.path.relpath(p, folder).replace("/", "\\") for p in program_files(folder)]
    fonts = [os.path.join("fonts", n) for n in os.listdir(os.path.join(folder, "fonts"))]
    unnamed = [p for p in shipped if p not in notes and os.path.basename(p) not in notes]
    if unnamed:
        fail("licences/README.txt names no licence for %s" % ", ".join(unnamed))
    if fonts and "fonts\\Liberation" not in notes:
        fail("licences/README.txt names no licence for the fonts")
    named = set(re.findall(r"([\w\\.-]+\.txt)\b", notes)) - {"README.txt"}
    missing = [n for n in named if not os.path.isfile(os.path.join(folder, "licences", *n.split("\\")))]
    if missing:
        fail("licences/README.txt names files that are not there: %s" % ", ".join(sorted(missing)))
    for needle, what in (("qt6-base, version 6.4.2+dfsg", "Debian's qt6-base source version"),
                         ("configure -prefix", "Qt's configure line"),
                         ("-qt-freetype", "Qt's configure line"),
                         ("The FreeType Project", "FreeType's credit"),
                         (os.path.basename(source_archive), "the program's source archive")):
        if needle not in notes:
            fail("licences/README.txt does not name %s (%r)" % (what, needle))
    if not os.path.isfile(source_archive):
        fail("the program's source archive %s is not beside the installer" % source_archive)
    for name, needle in (("zakon-kulona.txt", "GNU GENERAL PUBLIC LICENSE"),
                         (os.path.join("qt", "LGPL-3.0-only.txt"), "GNU LESSER GENERAL PUBLIC LICENSE"),
                         ("gcc-runtime.txt", "GCC RUNTIME LIBRARY EXCEPTION"),
                         ("mingw-w64.txt", "winpthreads"),
                         ("liberation-fonts.txt", "SIL Open Font License")):
        path = os.path.join(folder, "licences", name)
        if not os.path.isfile(path) or needle not in open(path, encoding="utf-8", errors="replace").read():
            fail("licences/%s does not hold %r" % (name, needle))
    parts = open(os.path.join(folder, "licences", "qt", "third-party.txt"), encoding="utf-8").read()
    for part in ("Freetype", "HarfBuzz", "libpng", "zlib", "PCRE2"):
        if part.lower() not in parts.lower():
            fail("licences/qt/third-party.txt does not list %s" % part)
    for text in re.findall(r"Licence text: (.*)", parts):
        for name in text.split(", "):
            if not os.path.isfile(os.path.join(folder, "licences", "qt", name)):
                fail("licences/qt/%s, named in third-party.txt, is not there" % name)


def main():
    folder, setup, ico = sys.argv[1:4]
    need("x86_64-w64-mingw32-objdump", "binutils-mingw-w64-x86-64")
    no_debug_sections(list(program_files(folder)) + [setup])
    check(True, "no debugging section in the %d program files of the folder, nor in the installer"
          % len(list(program_files(folder))))
    version = re.search(r"zakon-kulona-(.+)-setup\.exe$", setup).group(1)
    licences(folder, os.path.join(os.path.dirname(setup), "zakon-kulona-%s-source.tar.gz" % version))
    check(True, "the licences of every file are there, with Qt's source and the program's")
    has_icon(setup, ico)
    check(True, "the installer carries the program's icon")
    return summary()


if __name__ == "__main__":
    sys.exit(main())
