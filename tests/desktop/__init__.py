"""What the tests of the real program on a real desktop share.

harness   one check and its count, one skip, the tools a test needs
points    the window's places that the tests click and look at
session   the desktop of a test's own: Xvfb, a D-Bus session with the
          accessibility bus, openbox

A test is run by ctest as `python3 -m desktop.NAME ...` with this folder's
parent on PYTHONPATH; the bash scripts still in use take the same skip and
the same points from here.
"""
