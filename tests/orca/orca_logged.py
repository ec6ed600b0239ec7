#!/usr/bin/env python3
"""Debian's Orca with its debug log written line by line.

    orca_logged.py LOGFILE [ORCA OPTIONS...]

Runs /usr/bin/orca with speech and braille output off and its debug log in
LOGFILE. Orca writes that log through a buffer; here the file is opened line
buffered, so that whoever reads it sees each utterance ("SPEECH OUTPUT: ...")
as soon as Orca has spoken it.
"""
import builtins
import runpy
import sys

log = sys.argv[1]
real_open = builtins.open


def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, buffering=1, encoding="utf-8")
    return real_open(file, mode, *args, **kwargs)


builtins.open = line_buffered
sys.argv = ["orca", "--disable", "speech", "--disable", "braille", "--debug-file", log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
