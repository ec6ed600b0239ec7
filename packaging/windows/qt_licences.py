#!/usr/bin/env python3
"""The licences of the Qt that the Windows program ships, from Qt's source.

    qt_licences.py <qtbase source folder> <output folder>

Writes into the output folder Qt's own licence (LGPL-3.0, with the GPL-3.0
it builds on), and for each third-party part that Qt's attribution files
(qt_attribution.json) list and that this build of Qt carries in Qt Core, Qt
Gui, Qt Widgets or the windows platform plugin: its licence file as
<Id>.txt, and one entry in third-party.txt with its name, version, use,
licence and copyright. scripts/mingw-qt.sh runs it on the source it builds,
into the Qt prefix's licences/ folder.
"""
import glob
import json
import os
import shutil
import sys

# Parts that the attribution files list and that are not in the shipped
# files of this build: other platforms, other modules (network, D-Bus, Qt
# Test), the image plugins (none ships), OpenGL (not built), and ARM's NEON
# code; and every part of Vulkan (not built), whose Ids begin with its name.
NOT_SHIPPED_PREFIX = "vulkan"
NOT_SHIPPED = {
    "android-native-style", "android-gradle-wrapper", "vera_font", "dejayvu", "xcb-xinput",
    "forkfd", "qeventdispatcher_cf", "cocoa-platform-plugin",
    "libdbus-1-headers", "psl", "libpsl", "valgrind", "cycle", "linuxperf",
    "libjpeg", "opengl-headers", "opengl-es2-headers",
    "pixman",
}
# FreeType's LICENSE.txt only names its two licences; the one taken here is
# in the FTL's own file.
EXTRA_FILES = {"freetype": ["docs/FTL.TXT"]}


def attributions(source):
    for path in sorted(glob.glob(os.path.join(source, "src", "**", "qt_attribution.json"), recursive=True)):
        # Some files have line breaks inside their strings.
        with open(path, encoding="utf-8") as f:
            entries = json.loads(f.read(), strict=False)
        for entry in entries if isinstance(entries, list) else [entries]:
            yield os.path.dirname(path), entry


def main():
    source, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    for name in ("LGPL-3.0-only.txt", "GPL-3.0-only.txt"):
        shutil.copy(os.path.join(source, "LICENSES", name), os.path.join(out, name))

    listed = []
    for folder, entry in attributions(source):
        part = entry["Id"]
        if part in NOT_SHIPPED or part.lower().startswith(NOT_SHIPPED_PREFIX):
            continue
        files = []
        if entry.get("LicenseFile"):
            files.append(entry["LicenseFile"])
        files += EXTRA_FILES.get(part, [])
        copies = []
        for i, name in enumerate(files):
            copy = part + ("" if i == 0 else "-" + os.path.splitext(os.path.basename(name))[0]) + ".txt"
            shutil.copy(os.path.normpath(os.path.join(folder, name)), os.path.join(out, copy))
            copies.append(copy)
        lines = [entry.get("Name", part)]
        if entry.get("Version"):
            lines[0] += ", version " + entry["Version"]
        lines.append("  Used: " + " ".join(entry.get("QtUsage", "").split()))
        lines.append("  Licence: " + entry.get("License", entry.get("LicenseId", "")))
        if copies:
            lines.append("  Licence text: " + ", ".join(copies))
        for copyright in entry.get("Copyright", "").splitlines():
            if copyright.strip():
                lines.append("  " + copyright.strip())
        listed.append("\n".join(lines))
    if not listed:
        sys.exit("qt_licences.py: no attribution files in %s" % source)
    with open(os.path.join(out, "third-party.txt"), "w", encoding="utf-8") as f:
        f.write("Third-party parts built into Qt Core, Qt Gui, Qt Widgets and the windows\n"
                "platform plugin of this Qt, as Qt's own attribution files list them.\n\n")
        f.write("\n\n".join(listed) + "\n")


if __name__ == "__main__":
    main()
