#!/usr/bin/env python3
"""Checks an installed tree of the program: from `cmake --install` into a
DESTDIR, or a Debian package unpacked with `dpkg-deb -x`.

Usage: check_tree.py ROOT PREFIX

ROOT is the top of the tree, PREFIX the install prefix inside it (/usr for
the package). The program's names and version come from the environment:
COULOMB_APP_ID, COULOMB_APPSTREAM_ID, COULOMB_VERSION, COULOMB_ICON_SIZES and
COULOMB_LANGUAGES (the languages the program ships besides Russian).
Prints every fault and exits 1 if there was one.
"""

import configparser
import gzip
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
SVG = "{http://www.w3.org/2000/svg}"

faults = []


def fault(text):
    faults.append(text)
    print("FAIL: " + text)


def run(args):
    """Runs a tool and returns (exit code, stdout and stderr together)."""
    done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=60)
    return done.returncode, done.stdout


def check_program(path, app_id, version):
    if not os.path.isfile(path) or not os.access(path, os.X_OK):
        fault(f"program not installed or not executable: {path}")
        return
    with open(path, "rb") as f:
        if f.read(4) != b"\x7fELF":
            fault(f"not an ELF executable: {path}")
            return
    # An installed program finds Qt through the system's library path; a
    # search path left over from the build tree would point elsewhere.
    rc, out = run(["readelf", "--dynamic", path])
    if rc != 0:
        fault(f"readelf cannot read {path}:\n{out}")
    for tag in ("(RPATH)", "(RUNPATH)"):
        if tag in out:
            fault(f"{path} keeps a library search path: " + next(l for l in out.splitlines() if tag in l).strip())
    # No display is needed for the version, so this runs anywhere.
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    done = subprocess.run([path, "--version"], capture_output=True, text=True, timeout=30, env=env)
    if done.returncode != 0 or done.stdout != f"{app_id} {version}\n":
        fault(f"{path} --version gave exit code {done.returncode} and {done.stdout!r}, "
              f"expected {app_id + ' ' + version!r}")


CYRILLIC = re.compile("[\u0400-\u04ff]")


def validator_faults(out):
    """desktop-file-validate's errors and warnings; its hints (such as the
    one for two main categories, Education and Science, as edu programs
    have them) are shown but pass."""
    return [line for line in out.splitlines() if line.strip() and ": hint: " not in line]


def check_translated_pair(where, key, default, russian):
    """A text that a desktop shows: English by default, Russian under ru."""
    if not default:
        fault(f"{where}: no {key}")
    elif CYRILLIC.search(default):
        fault(f"{where}: {key} is {default!r}: the default is the English text, Russian goes under ru")
    if not russian or not CYRILLIC.search(russian):
        fault(f"{where}: no Russian {key} (under ru): {russian!r}")


def check_keywords_with_yo(where, keywords):
    """A word with ё is found as it is typed, which is mostly with е."""
    for word in keywords:
        if "ё" in word and word.replace("ё", "е") not in keywords:
            fault(f"{where}: the keyword {word!r} without ё ({word.replace('ё', 'е')!r}) is missing")


def check_desktop_entry(path, app_id):
    if not os.path.isfile(path):
        fault(f"desktop entry not installed: {path}")
        return
    entry = configparser.RawConfigParser(strict=True, interpolation=None)
    entry.optionxform = str  # keys are case-sensitive
    entry.read(path, encoding="utf-8")
    section = entry["Desktop Entry"] if entry.has_section("Desktop Entry") else {}
    for key in ("Exec", "Icon"):
        if section.get(key) != app_id:
            fault(f"{path}: {key}={section.get(key)}, expected {key}={app_id}")
    # Menus and launchers show and search these in the desktop's language.
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        check_translated_pair(path, key, section.get(key, "").strip(" ;"), section.get(f"{key}[ru]", "").strip(" ;"))
    check_keywords_with_yo(path, [k for k in section.get("Keywords[ru]", "").split(";") if k])
    categories = [c for c in section.get("Categories", "").split(";") if c]
    for category in ("Education", "Science", "Physics"):
        if category not in categories:
            fault(f"{path}: Categories={section.get('Categories')}, without {category}")
    # The launcher's action for a classroom projector: the window at 200 %.
    actions = [a for a in section.get("Actions", "").split(";") if a]
    projector = entry["Desktop Action projector"] if entry.has_section("Desktop Action projector") else {}
    if "projector" not in actions:
        fault(f"{path}: Actions={section.get('Actions')}, expected the action projector")
    for key, expected in (("Name", "For the projector"), ("Name[ru]", "Для проектора"),
                          ("Exec", f"{app_id} --zoom 200")):
        if projector.get(key) != expected:
            fault(f"{path}: [Desktop Action projector] {key}={projector.get(key)}, expected {key}={expected}")
    rc, out = run(["desktop-file-validate", path])
    if out.strip():
        print(out.rstrip())
    if rc != 0 or validator_faults(out):
        fault(f"desktop-file-validate on {path} (exit code {rc}):\n{out}")


def check_metainfo(datadir, appstream_id, app_id, version, languages):
    path = os.path.join(datadir, "metainfo", f"{appstream_id}.metainfo.xml")
    if not os.path.isfile(path):
        fault(f"AppStream metainfo not installed: {path}")
        return
    rc, out = run(["appstreamcli", "validate", "--pedantic", "--no-net", path])
    print(out.rstrip())
    if rc != 0 or any(line.startswith(("E:", "W:")) for line in out.splitlines()):
        fault(f"appstreamcli validate --pedantic --no-net on {path} (exit code {rc})")
    try:
        component = ET.parse(path).getroot()
    except ET.ParseError as error:
        fault(f"{path}: {error}")
        return
    if component.findtext("id") != appstream_id:
        fault(f"{path}: <id> is {component.findtext('id')!r}, the file is named for {appstream_id!r}")
    launchable = component.findtext("launchable[@type='desktop-id']")
    if launchable != f"{app_id}.desktop":
        fault(f"{path}: launchable {launchable!r}, the desktop entry is {app_id}.desktop")
    if component.findtext("provides/binary") != app_id:
        fault(f"{path}: does not provide the binary {app_id}")
    # Every text a software centre shows: English by default, Russian under
    # xml:lang="ru", and no other language.
    for tag in ("name", "summary", "developer_name", "description/p", "description/ul/li",
                "screenshots/screenshot/caption", "releases/release/description/p"):
        elements = component.findall(tag)
        defaults = [(e.text or "").strip() for e in elements if e.get(XML_LANG) is None]
        russian = [(e.text or "").strip() for e in elements if e.get(XML_LANG) == "ru"]
        others = sorted({e.get(XML_LANG) for e in elements} - {None, "ru"})
        if others:
            fault(f"{path}: <{tag}> in {', '.join(others)}, where the default is English and ru the one other")
        if len(defaults) != len(russian):
            fault(f"{path}: {len(defaults)} <{tag}> in English, {len(russian)} in Russian")
        for default, ru in zip(defaults, russian):
            check_translated_pair(path, f"<{tag}>", default, ru)
    keywords = component.findall("keywords/keyword")
    if any(CYRILLIC.search(k.text or "") for k in keywords if k.get(XML_LANG) is None):
        fault(f"{path}: a Russian <keyword> without xml:lang=\"ru\"")
    check_keywords_with_yo(path, [(k.text or "").strip() for k in keywords if k.get(XML_LANG) == "ru"])
    categories = [c.text for c in component.findall("categories/category")]
    for category in ("Education", "Science", "Physics"):
        if category not in categories:
            fault(f"{path}: the categories {categories} lack {category}")
    # The translations are Qt's, built into the program, so the software
    # centre is told the languages too: Russian, the program's own, and
    # every language the program ships.
    translation = component.find("translation")
    if translation is None or translation.get("type") != "qt" or (translation.text or "").strip() != app_id:
        fault(f"{path}: no <translation type=\"qt\">{app_id}</translation>")
    listed = {lang.text for lang in component.findall("languages/lang")}
    for language in ["ru"] + languages:
        if language not in listed:
            fault(f"{path}: <languages> lacks {language}, a language the program ships")
    for language in sorted(listed - {"ru"} - set(languages)):
        fault(f"{path}: <languages> names {language}, which the program does not ship")
    if not component.findtext("screenshots/screenshot/image", "").endswith("/screenshot.png"):
        fault(f"{path}: no screenshot")
    # The newest release comes first and has to be the version being built.
    release = component.find("releases/release")
    if release is None or release.get("version") != version:
        fault(f"{path}: newest release {None if release is None else release.get('version')!r}, "
              f"the program's version is {version!r}")


def png_size(path):
    with open(path, "rb") as f:
        header = f.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        return None
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")


def check_icons(datadir, app_id, sizes):
    hicolor = os.path.join(datadir, "icons", "hicolor")
    for size in sizes:
        path = os.path.join(hicolor, f"{size}x{size}", "apps", f"{app_id}.png")
        if not os.path.isfile(path):
            fault(f"icon not installed: {path}")
            continue
        found = png_size(path)
        if found != (size, size):
            fault(f"{path}: {'not a PNG' if found is None else '%dx%d pixels' % found}, expected {size}x{size}")
    path = os.path.join(hicolor, "scalable", "apps", f"{app_id}.svg")
    if not os.path.isfile(path):
        fault(f"scalable icon not installed: {path}")
        return
    try:
        svg = ET.parse(path).getroot()
    except ET.ParseError as error:
        fault(f"{path} does not parse: {error}")
        return
    if svg.tag != SVG + "svg":
        fault(f"{path}: root element {svg.tag}, expected an SVG <svg>")
    box = svg.get("viewBox", "").split()
    if len(box) != 4 or float(box[2]) <= 0 or float(box[3]) <= 0:
        fault(f"{path}: no usable viewBox ({svg.get('viewBox')!r})")
    if len(list(svg.iter(SVG + "path"))) < 2:
        fault(f"{path}: fewer than the icon's two shapes")


def check_manual_page(datadir, app_id):
    """The English page in man1 and the Russian one in ru/man1."""
    for language, folder, words in ((None, "man1", ("NAME", "OPTIONS")),
                                    ("ru", os.path.join("ru", "man1"), ("ИМЯ", "ПАРАМЕТРЫ", "Показать версию"))):
        directory = os.path.join(datadir, "man", folder)
        for name, opener in ((f"{app_id}.1", open), (f"{app_id}.1.gz", gzip.open)):
            path = os.path.join(directory, name)
            if os.path.isfile(path):
                with opener(path, "rt", encoding="utf-8") as f:
                    text = f.read()
                if not re.search(r'^\.TH\s+\S+\s+"?1"?\s', text, re.MULTILINE):
                    fault(f"{path}: no .TH header of section 1")
                if "\\-\\-version" not in text and "--version" not in text:
                    fault(f"{path}: does not describe --version")
                if "\\-\\-lang" not in text:
                    fault(f"{path}: does not describe --lang")
                for word in words:
                    if word not in text:
                        fault(f"{path}: not the {language or 'English'} page (no {word!r})")
                break
        else:
            fault(f"manual page not installed: {directory}/{app_id}.1")


def check_no_teachers_page(root):
    """The teacher's page (docs/uchitelyu.md) has the tests' keys: it is for
    teachers, and no file of a pupil's machine holds it."""
    title = "«Закон Кулона»: для учителя".encode()
    for folder, _, files in os.walk(root):
        for name in files:
            path = os.path.join(folder, name)
            if name.startswith("uchitelyu"):
                fault(f"{path}: the teacher's page, with the tests' keys, is installed")
                continue
            if os.path.islink(path) or not os.path.isfile(path):
                continue
            opener = gzip.open if name.endswith(".gz") else open
            with opener(path, "rb") as f:
                if title in f.read():
                    fault(f"{path} holds the teacher's page, with the tests' keys")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    root, prefix = sys.argv[1], sys.argv[2]
    app_id = os.environ["COULOMB_APP_ID"]
    appstream_id = os.environ["COULOMB_APPSTREAM_ID"]
    version = os.environ["COULOMB_VERSION"]
    sizes = [int(s) for s in os.environ["COULOMB_ICON_SIZES"].split()]
    languages = os.environ["COULOMB_LANGUAGES"].split()

    top = os.path.join(root, prefix.lstrip("/"))
    datadir = os.path.join(top, "share")
    check_program(os.path.join(top, "bin", app_id), app_id, version)
    check_desktop_entry(os.path.join(datadir, "applications", f"{app_id}.desktop"), app_id)
    check_metainfo(datadir, appstream_id, app_id, version, languages)
    check_icons(datadir, app_id, sizes)
    check_manual_page(datadir, app_id)
    check_no_teachers_page(root)
    if faults:
        print(f"{len(faults)} fault(s) in the tree under {top}")
        sys.exit(1)
    print(f"the tree under {top} is complete")


if __name__ == "__main__":
    main()
