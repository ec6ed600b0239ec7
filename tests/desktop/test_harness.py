"""The harness's own rules: when a skip is a failure, in Python and in bash,
and the Wine prefix's stand-in library put back."""
import io
import os
import subprocess
import sys
import tempfile
import unittest
from contextlib import redirect_stdout
from unittest import mock

from desktop import harness, wine

HERE = os.path.dirname(os.path.abspath(__file__))


class Skip(unittest.TestCase):
    # CI's value, and whether a skip fails there.
    CASES = [(None, False), ("", False), ("false", False), ("False", False), ("true", True), ("1", True),
             ("yes", True)]

    def environment(self, value):
        env = {k: v for k, v in os.environ.items() if k != "CI"}
        if value is not None:
            env["CI"] = value
        return mock.patch.dict(os.environ, env, clear=True)

    def test_skip(self):
        for value, fails in self.CASES:
            with self.subTest(CI=value), self.environment(value), redirect_stdout(io.StringIO()) as out:
                with self.assertRaises(SystemExit) as ended:
                    harness.skip("sway is not installed")
                self.assertEqual(ended.exception.code, 1 if fails else harness.SKIP_RETURN_CODE)
                self.assertTrue(out.getvalue().startswith("FAIL: " if fails else "SKIP: "), out.getvalue())

    def test_skipped_case_counts_as_failed_under_ci(self):
        for value, fails in self.CASES:
            with self.subTest(CI=value), self.environment(value), redirect_stdout(io.StringIO()):
                before = harness.failed
                self.assertEqual(harness.skip_case("openbox is not installed"), not fails)
                self.assertEqual(harness.failed - before, 1 if fails else 0)
        harness.failed = 0

    def test_bash_skip_is_the_same(self):
        """tests/support/harness.sh forwards to the same skip."""
        script = 'source "%s"; skip "xdotool is not installed"' % os.path.join(HERE, "..", "support", "harness.sh")
        for value, fails in self.CASES:
            with self.subTest(CI=value), self.environment(value):
                done = subprocess.run(["bash", "-c", script], capture_output=True, text=True)
                self.assertEqual(done.returncode, 1 if fails else harness.SKIP_RETURN_CODE, done.stdout)


class WineStandIn(unittest.TestCase):
    def test_the_prefixs_own_library_comes_back(self):
        """However the test in between ends, the prefix keeps Wine's own
        library: a later run, or the installer's, must not find the stand-in."""
        for ends_with in (None, RuntimeError, KeyboardInterrupt):
            with self.subTest(ends_with=ends_with), tempfile.TemporaryDirectory() as folder:
                prefix = wine.WinePrefix(folder)
                os.makedirs(os.path.dirname(prefix.system32("x.dll")))
                for path, text in ((prefix.system32("x.dll"), "Wine's"), (os.path.join(folder, "stand-in"), "ours")):
                    with open(path, "w") as f:
                        f.write(text)
                try:
                    with prefix.replaced("x.dll", os.path.join(folder, "stand-in")) as dll:
                        self.assertEqual(open(dll).read(), "ours")
                        if ends_with:
                            raise ends_with()
                except (RuntimeError, KeyboardInterrupt):
                    pass
                self.assertEqual(open(prefix.system32("x.dll")).read(), "Wine's")
                self.assertEqual(sorted(os.listdir(os.path.dirname(prefix.system32("x.dll")))), ["x.dll"])


if __name__ == "__main__":
    unittest.main()
