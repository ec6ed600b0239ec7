"""The tests of the real program on a real desktop, and what they share.

harness      one check and its count, one skip (a failure under CI), the
             tools a test needs
points       the window's places that the tests click and look at
session      the desktop of a test's own: Xvfb, a D-Bus session with the
             accessibility bus, openbox, sway
realwindow   the program of a case and its window on the run's X server
wine         the Wine prefix of a run, with the fonts and one wineserver

The tests: e2e_window, zoom_screen, geometry, wayland, wayland_geometry,
atspi, voice, orca, and on_xvfb for a command that drives its window itself. Each is run by ctest
as `python3 -m desktop.NAME ...` with this folder's parent on PYTHONPATH;
so is windows, the Windows program's tests under Wine, by
scripts/windows.sh --test: it runs tests/windows/'s scripts (shipped.py,
e2e.py, installer.py), which check and skip with this harness;
the package checks' shell script takes the same skip from here
(tests/support/harness.sh).
"""
