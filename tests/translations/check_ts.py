#!/usr/bin/env python3
"""The translations against the sources.

lupdate brings a copy of each .ts file up to date with the program's
sources, as the update_translations target would, and the file must already
be what that makes (the sources' texts and translator comments in it). Then:

- a language the program ships has no message that is unfinished (new in the
  sources, or not yet translated) or obsolete (gone from them);
- a language being translated may have both;
- every translated message keeps the placeholders (%1, %2...) of its source
  text and the spaces and line end at either end of it, which the program's
  layout of the texts needs (a question is shown after its number and a
  space);
- every source text with a placeholder has a translator comment (//:) that
  says what each placeholder stands for;
- every .ts file in the folder is a language of one of the two lists, its
  language is the one of its name, and none is a copy of another language
  (a copy of the English file with its language changed would pass as
  finished).

Usage: check_ts.py LUPDATE SOURCE_ROOT TS_DIR --shipped=CODES --in-progress=CODES
                   LUPDATE_OPTIONS_AND_SOURCES...
CODES are separated by commas or semicolons, and may be none. The .ts file of
a language CODE is TS_DIR/zakon-kulona_CODE.ts.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PREFIX = "zakon-kulona_"
PLACEHOLDER = re.compile(r"%\d+")


def codes(argument, option):
    if not argument.startswith(option + "="):
        raise SystemExit(f"check_ts.py: expected {option}=CODES, not {argument!r}\n\n{__doc__}")
    return [c for c in re.split(r"[,;]", argument[len(option) + 1:]) if c]


def messages(ts):
    """(context, source, translation element or None, extra comment) of each message."""
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source") or "", message.find("translation"), \
                message.findtext("extracomment") or ""


def check_language(ts, code, shipped, lupdate, root, arguments, tmp, failures):
    """Checks one .ts file; returns {(context, source): translation} of its
    finished messages."""
    if not ts.is_file():
        failures.append(f"{ts.name}: missing; `cmake --build build --target update_translations` "
                        "makes it, every message unfinished")
        return {}
    language = ET.parse(ts).getroot().get("language", "")
    if re.split(r"[_-]", language)[0] != code:
        failures.append(f"{ts.name}: its language is {language!r}, its name says {code!r}")
    copy = Path(tmp) / ts.name
    shutil.copyfile(ts, copy)
    run = subprocess.run([lupdate, "-I", str(root), *arguments, "-ts", str(copy)], capture_output=True, text=True)
    if run.returncode != 0:
        failures.append(f"{ts.name}: lupdate failed:\n{run.stdout}{run.stderr}")
        return {}
    if copy.read_bytes() != ts.read_bytes():
        failures.append(f"{ts.name}: not up to date with the sources' texts and translator comments; "
                        "run `cmake --build build --target update_translations`")
    finished = {}
    count = unfinished = 0
    for name, source, translation, comment in messages(copy):
        where = f"{ts.name}: {name}: {source[:60]!r}"
        kind = translation.get("type") if translation is not None else "missing"
        if kind in ("vanished", "obsolete"):
            if shipped:
                failures.append(f"{where}: obsolete")
            continue
        count += 1
        for placeholder in sorted(set(PLACEHOLDER.findall(source))):
            if not re.search(re.escape(placeholder) + r"(?!\d)", comment):
                failures.append(f"{where}: no translator comment (//:) says what {placeholder} is")
        text = (translation.text or "") if translation is not None else ""
        if kind in ("unfinished", "missing") or not text:
            unfinished += 1
            if shipped:
                failures.append(f"{where}: unfinished")
            continue
        finished[(name, source)] = text
        if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
            failures.append(f"{where}: placeholders differ: {text!r}")
        for edge, test in (("leading space", lambda t: t.startswith(" ")),
                           ("trailing space", lambda t: t.endswith(" ")),
                           ("line end at the end", lambda t: t.endswith("\n"))):
            if test(source) != test(text):
                failures.append(f"{where}: {edge} differs: {text!r}")
    state = "shipped" if shipped else "being translated"
    print(f"{ts.name}: {count} messages, {count - unfinished} translated ({state})")
    if count == 0:
        failures.append(f"{ts.name}: lupdate found no message in the sources")
    return finished


def main():
    if len(sys.argv) < 6:
        raise SystemExit(__doc__)
    lupdate, root, ts_dir = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
    shipped, in_progress = codes(sys.argv[4], "--shipped"), codes(sys.argv[5], "--in-progress")
    arguments = sys.argv[6:]
    failures = []
    if not shipped:
        failures.append("no language is shipped besides Russian")
    listed = {f"{PREFIX}{code}.ts" for code in shipped + in_progress}
    for ts in sorted(ts_dir.glob("*.ts")):
        if ts.name not in listed:
            failures.append(f"{ts.name}: a language of neither list (COULOMB_LANGUAGES, "
                            "COULOMB_LANGUAGES_IN_PROGRESS in app/CMakeLists.txt)")
    translated = {}
    with tempfile.TemporaryDirectory() as tmp:
        for code in shipped + in_progress:
            translated[code] = check_language(ts_dir / f"{PREFIX}{code}.ts", code, code in shipped, lupdate, root,
                                              arguments, tmp, failures)
    # A copy of another language: most of what is translated is word for
    # word the other's (a few short texts, "%1: %2", may well be).
    languages = list(translated)
    for i, code in enumerate(languages):
        for other in languages[i + 1:]:
            texts, other_texts = translated[code], translated[other]
            same = [key for key, text in texts.items() if other_texts.get(key) == text and text != key[1]]
            if len(same) * 2 > min(len(texts), len(other_texts)) > 0:
                failures.append(f"{PREFIX}{code}.ts and {PREFIX}{other}.ts: {len(same)} translations are word "
                                "for word the same; a new language starts from an empty file "
                                "(docs/translating.md), not from a copy")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
