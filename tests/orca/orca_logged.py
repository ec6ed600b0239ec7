#!/usr/bin/env python3
"""Debian's Orca with its debug log written line by line.

    orca_logged.py LOGFILE [ORCA OPTIONS...]

Runs /usr/bin/orca with speech and braille output off and its debug log in
LOGFILE. Orca writes that log through a buffer; here the file is opened line
buffered, so that whoever reads it sees each utterance ("SPEECH OUTPUT: ...")
as soon as Orca has spoken it.
"""
import builtins
import sys

log = sys.argv[1]
real_open = builtins.open


def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, buffering=1, encoding="utf-8")
    return real_open(file, mode, *args, **kwargs)


builtins.open = line_buffered
sys.argv = ["orca", "--disable", "speech", "--disable", "braille", "--debug-file", log] + sys.argv[2:]
with real_open("/usr/bin/orca", encoding="utf-8") as launcher_file:
    launcher = launcher_file.read()
# Orca will not start while another Orca of this user runs (it asks pgrep by
# name), even one that reads another session's bus: the desktop's own screen
# reader, or the lesson of a second test run. This one reads only the test's
# private bus, so that check is left out.
launcher = launcher.replace("    if otherOrcas():\n", "    if False:\n", 1)
exec(compile(launcher, "/usr/bin/orca", "exec"), {"__name__": "__main__", "__file__": "/usr/bin/orca"})
