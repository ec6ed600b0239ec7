#!/usr/bin/env python3
"""The program's own voice heard for real, through speech-dispatcher.

    voice_run.py PROGRAM WORKDIR [SECONDS]

Runs inside a desktop of its own (Xvfb, a D-Bus session with the AT-SPI bus;
see desktop/voice.py) and starts a window manager. Each case starts PROGRAM in a
runtime folder of its own, where the program's speech library starts a
speech-dispatcher of its own, whose one output module (sd_generic) writes
each text it is asked to say into a file, with its language, and "done" a
second later when it was not cut off: no sound device is needed. The case
works the window with the mouse and keys, as a pupil does, and checks the
texts the voice said, and through `espeak-ng -x` that their phonemes are
those of the intended words, written out here. Each wait gives up after
SECONDS (default 15). Exit code 0 when every check passes.

The checks that need the spoken forms of numbers (speech/spoken.h: words,
not digits) are marked SPOKEN: a voice that reads " 1нКл" as a Russian voice
does says «один эн ка эл», not «один нанокулон».
"""
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from desktop.harness import check, summary  # noqa: E402
from desktop.phonemes import phonemes  # noqa: E402
from desktop.points import POINTS  # noqa: E402

PROGRAM = sys.argv[1]
WORKDIR = sys.argv[2]
WAIT = float(sys.argv[3]) if len(sys.argv) > 3 else 15.0
TITLES = {"ru": "Закон Кулона", "en": "Coulomb's Law"}

# Client pixels at 100 % (desktop/points.py).
LABEL2 = POINTS["caption"]               # «Заряд1=q1»
LABEL7 = POINTS["forces_caption"]        # «Силы»
HSCROLL1_RIGHT = POINTS["q1_right_arrow"]  # the right arrow of q1's scroll bar
TEST_BOX = POINTS["test_box"]            # «Тест сила Кулона», Check1
NEXT = POINTS["next_button"]             # «Следующий вопрос»
ANSWER = POINTS["answer_button"]         # «Ввод ответа»
EXIT = POINTS["exit_button"]             # «Выход»

GREETING = "Кликни мышкой на любом объекте. Желаю удачи!"
LABEL7_TEXT = "Сила ВЗАИМОДЕЙСТВИЯ между двумя неподвижными точечными зарядами"
LABEL2_TEXT = "Способность частиц (или тел) к электромагнитному взаимодействию"

# The sd_generic module: each text, its language and, unless it is cut off
# within a second, "done". The backslashes are the configuration's quoting.
MODULE = r"""GenericExecuteSynth "printf '%%s\\t%%s\\n' '$LANGUAGE' \'$DATA\' >> %(said)s; sleep 1; printf 'done\\n' >> %(said)s"
GenericMaxChunkLength 100000
GenericDelimiters "\r"
AddVoice "ru" "MALE1" "ru"
AddVoice "en" "MALE1" "en"
GenericLanguage "ru" "ru" "utf-8"
GenericLanguage "en" "en" "utf-8"
"""
SPEECHD = """AddModule "textlog" "sd_generic" "textlog.conf"
DefaultModule textlog
AudioOutputMethod "libao"
"""


def sounds_like(said, words, voice="ru"):
    """Whether the phonemes of `said` hold those of `words`."""
    return phonemes(words, voice) in phonemes(said, voice)


def xdotool(*args):
    subprocess.run(["xdotool"] + list(args), check=True, timeout=WAIT)


class Run:
    """One start of the program with its own speech-dispatcher, and what
    that has been asked to say so far: a list of [language, text, done]."""

    def __init__(self, name, args, env=None, language="ru"):
        self.title = TITLES[language]
        self.dir = os.path.join(WORKDIR, name)
        os.makedirs(os.path.join(self.dir, "config", "speech-dispatcher", "modules"))
        self.runtime = os.path.join(self.dir, "runtime")
        os.mkdir(self.runtime, 0o700)
        self.said_file = os.path.join(self.dir, "said.txt")
        config = os.path.join(self.dir, "config", "speech-dispatcher")
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write(SPEECHD)
        with open(os.path.join(config, "modules", "textlog.conf"), "w") as f:
            f.write(MODULE % {"said": self.said_file})
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, XDG_CONFIG_HOME=os.path.join(self.dir, "config"),
                        COULOMB_VOICE_LOG=os.path.join(self.dir, "voice.log"))
        self.env.update(env or {})
        self.stderr = open(os.path.join(self.dir, "program.err"), "w+")
        self.app = subprocess.Popen([PROGRAM] + args, env=self.env, stdout=subprocess.DEVNULL, stderr=self.stderr)
        self.window = self.find_window()

    def find_window(self):
        end = time.time() + WAIT
        while time.time() < end and self.app.poll() is None:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % self.title],
                                   capture_output=True, text=True).stdout.split()
            if found:
                # Given the keyboard, as a pupil's click on it would.
                subprocess.run(["xdotool", "windowactivate", "--sync", found[0]], capture_output=True, timeout=WAIT)
                return found[0]
            time.sleep(0.05)
        return None

    def said(self):
        lines = []
        try:
            with open(self.said_file, encoding="utf-8", newline="\n") as f:
                for line in f.read().split("\n"):
                    if line == "done" and lines:
                        lines[-1][2] = True
                    elif "\t" in line:
                        language, text = line.split("\t", 1)
                        lines.append([language, text.replace("\r", " "), False])
        except FileNotFoundError:
            pass
        return lines

    def wait_for(self, count, seconds=WAIT):
        """What has been said once there are `count` texts; fewer after `seconds`."""
        end = time.time() + seconds
        while time.time() < end:
            lines = self.said()
            if len(lines) >= count:
                return lines
            time.sleep(0.05)
        return self.said()

    def next_text(self, action):
        """Does `action` and returns the next text said ([language, text, done]), or None."""
        before = len(self.said())
        action()
        lines = self.wait_for(before + 1)
        return lines[before] if len(lines) > before else None

    def quiet(self, action, seconds=1.5):
        """Does `action`; whether nothing was said for `seconds` after it."""
        before = len(self.said())
        action()
        return len(self.wait_for(before + 1, seconds)) == before

    def click(self, at):
        xdotool("mousemove", "--window", self.window, str(at[0]), str(at[1]), "click", "1")

    def key(self, *names):
        xdotool("key", "--delay", "60", *names)

    def errors(self):
        self.stderr.flush()
        self.stderr.seek(0)
        return self.stderr.read()

    def close(self):
        if self.app.poll() is None:
            self.app.kill()
        self.app.wait()
        # The speech-dispatcher that the program's speech library started.
        pid_dir = os.path.join(self.runtime, "speech-dispatcher", "pid")
        if os.path.isdir(pid_dir):
            for name in os.listdir(pid_dir):
                try:
                    with open(os.path.join(pid_dir, name)) as f:
                        os.kill(int(f.read().strip()), signal.SIGTERM)
                except (ValueError, OSError):
                    pass


def show(entry):
    return "nothing" if entry is None else "%s «%s»" % (entry[0], entry[1])


def lesson():
    """A Russian lesson with --voice: the greeting, a step, a click, a text
    cut off by the next, F2 and F3, and a whole test."""
    run = Run("lesson", ["--voice"])
    try:
        if not check(run.window is not None, "the window opens"):
            return
        first = run.wait_for(1)
        greeting = first[0] if first else None
        check(greeting is not None and greeting[1] == GREETING and greeting[0] == "ru",
              "--voice: the greeting is the first thing said, in Russian: %s" % show(greeting))
        check(greeting is not None and sounds_like(greeting[1], "кликни мышкой на любом объекте желаю удачи"),
              "the greeting sounds as its words")
        time.sleep(1.2)  # the greeting said to its end

        step = run.next_text(lambda: run.click(HSCROLL1_RIGHT))
        check(step is not None and step[1] != GREETING, "a step of q1 says its sentence: %s" % show(step))
        for words in ("один нанокулон", "ноль микроньютонов",
                      "ноль целых сорок четыре тысячных килоньютона на кулон"):
            check(step is not None and sounds_like(step[1], words),
                  "SPOKEN: the step from 0 to 1 nC sounds as «%s»: %s" % (words, step and phonemes(step[1])))

        # A text cut off by the next: two captions clicked at once.
        before = len(run.said())
        run.click(LABEL7)
        run.wait_for(before + 1)
        run.click(LABEL2)
        lines = run.wait_for(before + 2)
        time.sleep(1.2)
        lines = run.said()
        check(len(lines) >= before + 2 and LABEL7_TEXT in lines[before][1] and not lines[before][2]
              and LABEL2_TEXT in lines[before + 1][1] and lines[before + 1][2],
              "a new text cuts off the one being said: %s"
              % ["%s%s" % (show(e), "" if e[2] else " (cut off)") for e in lines[before:]])
        check(len(lines) > before and sounds_like(lines[before][1], "сила взаимодействия между двумя неподвижными "
                                                                    "точечными зарядами"),
              "the reference text sounds as its words")

        off = run.next_text(lambda: run.key("F2"))
        check(off is not None and off[1] == "Озвучивание выключено", "F2 turns it off, saying so: %s" % show(off))
        check(off is not None and sounds_like(off[1], "озвучивание выключено"), "its state sounds as its words")
        check(run.quiet(lambda: run.click(LABEL7)), "off, a click says nothing")
        on = run.next_text(lambda: run.key("F2"))
        check(on is not None and on[1] == "Озвучивание включено", "F2 turns it on again, saying so: %s" % show(on))
        time.sleep(1.2)
        again = run.next_text(lambda: run.key("F3"))
        check(again is not None and LABEL7_TEXT in again[1],
              "F3 says the last text again, told while the voice was off: %s" % show(again))
        time.sleep(1.2)

        # A whole test: each question, its prompt's choices, the result.
        run.click(TEST_BOX)
        question = run.next_text(lambda: run.click(NEXT))
        check(question is not None and sounds_like(question[1], "сформулируйте закон кулона"),
              "the first question is said: %s" % show(question))
        prompt = run.next_text(lambda: run.click(ANSWER))
        check(prompt is not None and sounds_like(prompt[1], "выберите ответ"),
              "the prompt's text is said as it opens: %s" % show(prompt))
        check(prompt is not None and sounds_like(prompt[1], "один два или три"),
              "SPOKEN: the prompt's «(1,2 или 3)» sounds as «один, два или три»: %s"
              % (prompt and phonemes(prompt[1])[:60]))
        check(prompt is not None and sounds_like(prompt[1], "сила взаимодействия") and
              sounds_like(prompt[1], "сила притяжения") and sounds_like(prompt[1], "сила отталкивания"),
              "the prompt's three choices are said")
        result = None
        for q in range(7):
            if q > 0:
                run.click(NEXT)
                time.sleep(0.3)
                run.click(ANSWER)
                time.sleep(0.5)
            if q == 6:
                result = run.next_text(lambda: run.key("1", "Return"))
            else:
                run.key("1", "Return")
                time.sleep(0.3)
        check(result is not None and sounds_like(result[1], "запишите код вашего ответа")
              and sounds_like(result[1], "качество знаний"), "the result is said: %s" % show(result))
        log = open(os.path.join(run.dir, "voice.log"), encoding="utf-8").read() if os.path.exists(
            os.path.join(run.dir, "voice.log")) else ""
        check("failed:" not in log and run.errors() == "", "no failure on the way: %s" % run.errors().strip())
    finally:
        run.close()


def english():
    """--lang en --voice: the English voice, its words and its state."""
    run = Run("english", ["--lang", "en", "--voice"], language="en")
    try:
        if not check(run.window is not None, "the English window opens"):
            return
        first = run.wait_for(1)
        greeting = first[0] if first else None
        check(greeting is not None and greeting[0] == "en"
              and sounds_like(greeting[1], "click on anything with the mouse good luck", "en"),
              "the greeting is said by the English voice: %s" % show(greeting))
        off = run.next_text(lambda: run.key("F2"))
        check(off is not None and off[0] == "en" and sounds_like(off[1], "voice off", "en"),
              "F2 says «Voice off»: %s" % show(off))
    finally:
        run.close()


def screen_reader(enabled):
    """Sets AT-SPI's ScreenReaderEnabled, as a screen reader does when it starts."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:ScreenReaderEnabled",
                    "variant:boolean:%s" % ("true" if enabled else "false")],
                   check=True, capture_output=True, timeout=WAIT)


def with_screen_reader():
    """--voice while a screen reader runs: nothing said until F2."""
    screen_reader(True)
    run = Run("screen-reader", ["--voice"])
    try:
        if not check(run.window is not None, "the window opens beside a screen reader"):
            return
        check(run.quiet(lambda: None, 2.5), "--voice alone says nothing beside a screen reader: %s"
              % [show(s) for s in run.said()])
        check("F2" in run.errors(), "and says on stderr that F2 turns it on: %s" % run.errors().strip())
        on = run.next_text(lambda: run.key("F2"))
        check(on is not None and on[1] == "Озвучивание включено", "F2 turns it on: %s" % show(on))
    finally:
        run.close()
        screen_reader(False)


def no_speech_service():
    """No speech-dispatcher to be had: said once, and the window works on."""
    run = Run("no-service", [], env={"SPEECHD_ADDRESS": "unix_socket:" + os.path.join(WORKDIR, "no-such.sock")})
    try:
        if not check(run.window is not None, "the window opens without a speech service"):
            return
        run.key("F2")
        time.sleep(0.5)
        run.key("F2")
        time.sleep(0.5)
        run.key("F3")
        time.sleep(0.5)
        errors = run.errors()
        check(errors.count("озвучивание недоступно") == 1, "F2 says once on stderr that there is no voice: %s"
              % errors.strip())
        run.click(EXIT)
        try:
            code = run.app.wait(WAIT)
        except subprocess.TimeoutExpired:
            code = None
        check(code == 0, "«Выход» ends the program as ever (exit code %s)" % code)
    finally:
        run.close()


def main():
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(250):
            if "window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
                                             text=True).stdout:
                break
            time.sleep(0.02)
        for case in (lesson, english, with_screen_reader, no_speech_service):
            case()
    finally:
        wm.terminate()
        wm.wait()
    return summary()


if __name__ == "__main__":
    sys.exit(main())
