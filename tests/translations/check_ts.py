#!/usr/bin/env python3
"""The translations against the sources: lupdate brings a copy of each .ts
file up to date with the program's sources, as the update_translations
target would, and the copy must have no message that is unfinished (new in
the sources, or not yet translated) or obsolete (gone from them). Each
translation keeps the placeholders (%1, %2...) of its source text and the
spaces and line end at either end of it, which the program's layout of the
texts needs (a question is shown after its number and a space).

Usage: check_ts.py LUPDATE SOURCE_ROOT LUPDATE_OPTIONS_AND_SOURCES... -- TS_FILE...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def main():
    lupdate, root = sys.argv[1], Path(sys.argv[2])
    rest = sys.argv[3:]
    split = rest.index("--")
    arguments, ts_files = rest[:split], [Path(p) for p in rest[split + 1:]]
    if not ts_files:
        print("FAIL: no .ts file under translations/")
        return 1
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        for ts in ts_files:
            copy = Path(tmp) / ts.name
            shutil.copyfile(ts, copy)
            run = subprocess.run([lupdate, "-I", str(root), *arguments, "-ts", str(copy)],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                failures.append(f"{ts.name}: lupdate failed:\n{run.stdout}{run.stderr}")
                continue
            messages = 0
            for context in ET.parse(copy).getroot().iter("context"):
                name = context.findtext("name")
                for message in context.iter("message"):
                    messages += 1
                    source = message.findtext("source") or ""
                    translation = message.find("translation")
                    text = translation.text or "" if translation is not None else ""
                    where = f"{ts.name}: {name}: {source[:60]!r}"
                    kind = translation.get("type") if translation is not None else "missing"
                    if kind in ("unfinished", "vanished", "obsolete", "missing"):
                        state = "unfinished" if kind in ("unfinished", "missing") else "obsolete"
                        failures.append(f"{where}: {state}")
                        continue
                    if not text:
                        failures.append(f"{where}: empty translation")
                    if sorted(re.findall(r"%\d+", source)) != sorted(re.findall(r"%\d+", text)):
                        failures.append(f"{where}: placeholders differ: {text!r}")
                    for edge, test in (("leading space", lambda t: t.startswith(" ")),
                                       ("trailing space", lambda t: t.endswith(" ")),
                                       ("line end at the end", lambda t: t.endswith("\n"))):
                        if test(source) != test(text):
                            failures.append(f"{where}: {edge} differs: {text!r}")
            print(f"{ts.name}: {messages} messages")
            if messages == 0:
                failures.append(f"{ts.name}: lupdate found no message in the sources")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
