"""One check and one skip for every test of the real program on a desktop.

Each check prints one line, PASS or FAIL and what it is about, at once: the
test may be killed on a timeout, and what it has found so far must be in its
output then.

A test that cannot run here (a tool missing) is skipped: exit code 77,
ctest's SKIP_RETURN_CODE. Under CI (CI set, and not "false") a skip is a
failure instead: every such test is one the test command promises, and
scripts/setup.sh installs all they need, so a skip there means a test that
silently stopped running.

From a shell:  python3 harness.py skip MESSAGE  (prints, exits 77 or 1)
"""
import os
import shutil
import sys

SKIP_RETURN_CODE = 77

passed = 0
failed = 0


def in_ci():
    """Whether this run is CI's, where a skip fails."""
    value = os.environ.get("CI", "")
    return value != "" and value.lower() != "false"


def check(ok, what):
    """Counts and prints one check; returns `ok`."""
    global passed, failed
    if ok:
        passed += 1
    else:
        failed += 1
    print(("PASS: " if ok else "FAIL: ") + what, flush=True)
    return ok


def summary():
    """Prints the count; the test's exit code, 0 when nothing failed."""
    print("%d passed, %d failed" % (passed, failed), flush=True)
    return 0 if failed == 0 else 1


def skip_case(message):
    """One case of a test cannot run here: printed, and under CI counted as
    a failed check. Returns False under CI."""
    if in_ci():
        return check(False, "%s (a skip under CI is a failure)" % message)
    print("SKIP: " + message, flush=True)
    return True


def skip(message):
    """Ends the whole test as skipped (or, under CI, failed)."""
    if in_ci():
        print("FAIL: %s (a skip under CI is a failure)" % message, flush=True)
        sys.exit(1)
    print("SKIP: " + message, flush=True)
    sys.exit(SKIP_RETURN_CODE)


def need(command, package):
    """Skips the test when `command` is not installed; returns its path."""
    path = shutil.which(command)
    if path is None:
        skip("%s is not installed (Debian package %s; scripts/setup.sh installs it)" % (command, package))
    return path


def need_program(path):
    """Fails the test at once when the program under test is not there."""
    if not (os.path.isfile(path) and os.access(path, os.X_OK)):
        print("FAIL: no executable at %s" % path, flush=True)
        sys.exit(1)


def main(argv):
    if len(argv) >= 2 and argv[0] == "skip":
        skip(" ".join(argv[1:]))
    print("usage: harness.py skip MESSAGE", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
