"""The checks of the scripts that work the real window, and their count.

Each check prints one line, PASS or FAIL and what it is about, at once: the
script may be killed on a timeout, and what it has found so far must be in
the test's output then.
"""
passed = 0
failed = 0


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
    """Prints the count; the script's exit code, 0 when nothing failed."""
    print("%d passed, %d failed" % (passed, failed), flush=True)
    return 0 if failed == 0 else 1
