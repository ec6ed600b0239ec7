#!/usr/bin/env python3
"""The rules of check_ts.py on small made-up translations of a made-up
source: a shipped language must be complete, a language being translated
may be unfinished, and neither may lose a placeholder, go stale, stay out of
the lists or be a copy of another.

Usage: test_check_ts.py LUPDATE
"""
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

HERE = Path(__file__).resolve().parent
LUPDATE = None

SOURCE = """#include <QCoreApplication>
QString caption()
{
    //: A caption. Room: 100 px at 100 %.
    return QCoreApplication::translate("Texts", "Силы");
}
QString distance(int r)
{
    //: %1 is the distance in centimetres.
    return QCoreApplication::translate("Texts", "%1 см").arg(r);
}
QString question()
{
    return QCoreApplication::translate("Texts", " Вопрос");
}
"""

ENGLISH = {"Силы": "Forces", "%1 см": "%1 cm", " Вопрос": " Question"}
GERMAN = {"Силы": "Kräfte", "%1 см": "%1 cm", " Вопрос": " Frage"}
OPTIONS = ["-source-language", "ru_RU", "-locations", "none", "-no-ui-lines"]


class CheckTs(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = Path(self.tmp.name)
        self.source = self.root / "texts.cpp"
        self.source.write_text(SOURCE, encoding="utf-8")
        self.ts_dir = self.root / "translations"
        self.ts_dir.mkdir()

    def tearDown(self):
        self.tmp.cleanup()

    def lupdate(self, ts):
        subprocess.run([LUPDATE, *OPTIONS, str(self.source), "-ts", str(ts)], check=True, capture_output=True)

    def make_ts(self, code, translations, language=None):
        """The .ts of CODE as update_translations makes it, with the given
        translations finished (the other messages unfinished)."""
        ts = self.ts_dir / f"zakon-kulona_{code}.ts"
        self.lupdate(ts)
        tree = ET.parse(ts)
        if language:
            tree.getroot().set("language", language)
        for message in tree.getroot().iter("message"):
            text = translations.get(message.findtext("source"))
            if text is not None:
                translation = message.find("translation")
                translation.text = text
                translation.attrib.pop("type", None)
        tree.write(ts, encoding="utf-8", xml_declaration=True)
        self.lupdate(ts)  # in lupdate's own layout again
        return ts

    def check(self, shipped, in_progress=""):
        run = subprocess.run([sys.executable, str(HERE / "check_ts.py"), LUPDATE, str(self.root), str(self.ts_dir),
                              f"--shipped={shipped}", f"--in-progress={in_progress}", *OPTIONS, str(self.source)],
                             capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr

    def assertFails(self, result, why):
        code, out = result
        self.assertEqual(code, 1, out)
        self.assertIn(why, out)

    def test_a_complete_shipped_language_and_one_begun_pass(self):
        self.make_ts("en", ENGLISH)
        self.make_ts("de", {"Силы": "Kräfte"})
        code, out = self.check("en", "de")
        self.assertEqual(code, 0, out)
        self.assertIn("zakon-kulona_de.ts: 3 messages, 1 translated (being translated)", out)

    def test_a_shipped_language_left_unfinished_fails(self):
        self.make_ts("en", {"Силы": "Forces", "%1 см": "%1 cm"})
        self.assertFails(self.check("en"), "' Вопрос': unfinished")

    def test_a_language_begun_loses_no_placeholder_or_space(self):
        self.make_ts("en", ENGLISH)
        self.make_ts("de", {"%1 см": "cm", " Вопрос": "Frage"})
        result = self.check("en", "de")
        self.assertFails(result, "placeholders differ: 'cm'")
        self.assertFails(result, "leading space differs: 'Frage'")

    def test_a_file_behind_the_sources_fails_in_progress_too(self):
        self.make_ts("en", ENGLISH)
        self.make_ts("de", {})
        self.source.write_text(SOURCE.replace("Вопрос", "Вопрос теста"), encoding="utf-8")
        result = self.check("en", "de")
        self.assertFails(result, "zakon-kulona_de.ts: not up to date")
        self.assertFails(result, "zakon-kulona_en.ts: not up to date")

    def test_a_placeholder_without_a_translator_comment_fails(self):
        self.source.write_text(SOURCE.replace("    //: %1 is the distance in centimetres.\n", ""), encoding="utf-8")
        self.make_ts("en", ENGLISH)
        self.assertFails(self.check("en"), "no translator comment (//:) says what %1 is")

    def test_a_file_of_neither_list_fails(self):
        self.make_ts("en", ENGLISH)
        self.make_ts("fr", {})
        self.assertFails(self.check("en"), "zakon-kulona_fr.ts: a language of neither list")

    def test_a_listed_language_without_its_file_fails(self):
        self.make_ts("en", ENGLISH)
        self.assertFails(self.check("en", "de"), "zakon-kulona_de.ts: missing")

    def test_a_copy_of_english_fails(self):
        self.make_ts("en", ENGLISH)
        self.make_ts("de", ENGLISH, language="de")
        self.assertFails(self.check("en", "de"), "word for word the same")

    def test_a_file_of_another_language_fails(self):
        self.make_ts("en", ENGLISH)
        self.make_ts("de", GERMAN, language="en")
        self.assertFails(self.check("en", "de"), "its language is 'en', its name says 'de'")


if __name__ == "__main__":
    LUPDATE = sys.argv.pop(1)
    unittest.main(verbosity=2)
