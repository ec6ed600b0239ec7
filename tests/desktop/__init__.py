"""The tests of the real program on a real desktop, and what they share.

harness      one check and its count, one skip (a failure under CI), the
             tools a test needs
points       the window's places that the tests click and look at
session      the desktop of a test's own: Xvfb, a D-Bus session with the
             accessibility bus, openbox, sway
realwindow   the program of a case and its window on the run's X server

The tests: e2e_window, zoom_screen, geometry, wayland, wayland_geometry,
atspi, voice, orca, and on_xvfb for a command that drives its window itself. Each is run by ctest
as `python3 -m desktop.NAME ...` with this folder's parent on PYTHONPATH;
the shell scripts that remain take the same skip and the same points from
here (tests/support/harness.sh).
"""
