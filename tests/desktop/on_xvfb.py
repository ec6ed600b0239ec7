"""Runs a command on an Xvfb of its own with the xcb platform: for the tests
that need a real X display but drive the window themselves.

    python3 -m desktop.on_xvfb COMMAND [ARGUMENT...]

The command's exit code is the test's (a command ended by a signal fails
it); skipped without Xvfb.
"""
import subprocess
import sys

from desktop.harness import need
from desktop.session import Desktop


def main(argv):
    if not argv:
        print("usage: python3 -m desktop.on_xvfb COMMAND [ARGUMENT...]", file=sys.stderr)
        return 2
    need("Xvfb", "xvfb")
    with Desktop(10, "1280x1024", environment=False):
        code = subprocess.run(argv, stdin=subprocess.DEVNULL).returncode
    if code < 0:
        print("FAIL: %s ended by signal %d" % (argv[0], -code), flush=True)
        return 1
    return code


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
