#!/usr/bin/env python3
"""The real program as a native Wayland client under sway's headless backend,
on an output that shrinks under it:

  the open prompt on a shrinking output: at 200 % on 1920 x 1080 with the
    answer prompt open, the output goes to 1024 x 768; the window steps down
    to 125 %, and the prompt steps down with it to a size that the output
    holds.

A Wayland client does not place its windows (the compositor does, and sway
keeps a floating window where it was when the output shrinks), so where the
prompt, or the window back from maximised, lies is not the program's to
keep here: those cases run on X11 (tests/e2e/geometry.py).

sway runs as an unprivileged user (it refuses root), the pointer is
seat.py's, and the windows' sizes and places are read from sway's tree.
Usage: geometry_sway.py <path to zakon-kulona>
Exits 77 (ctest's SKIP_RETURN_CODE) when sway, swaymsg or Qt's Wayland
platform is missing; 1 when the case fails.
"""
import glob
import json
import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
WAIT = float(os.environ.get("COULOMB_WAYLAND_WAIT_SECONDS", "10"))
HERE = os.path.dirname(os.path.abspath(__file__))
TITLE = "Coulomb's Law"  # --lang en
OUTPUT = "HEADLESS-1"

SIZES = {125: (943, 605), 200: (1508, 968)}
# Places in client pixels at 100 %.
TEST_BOX = (600, 20)        # "Тест сила Кулона", Check1
NEXT_BUTTON = (560, 100)    # "Следующий вопрос", Command1
ANSWER_BUTTON = (560, 132)  # "Ввод ответа", Command2


class Failed(Exception):
    pass


def wait_until(what, seconds=WAIT, step=0.05):
    deadline = time.monotonic() + seconds
    while True:
        got = what()
        if got or time.monotonic() > deadline:
            return got
        time.sleep(step)


class Sway:
    def __init__(self, folder):
        self.folder = folder
        self.sway = self.seat = None
        try:
            self.start()
        except BaseException:
            self.close()
            raise

    def start(self):
        folder = self.folder
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        as_user = []
        if os.getuid() == 0:
            user = "nobody"
            try:
                entry = pwd.getpwnam(user)
            except KeyError:
                raise Failed("no user nobody to run sway as")
            os.chown(runtime, entry.pw_uid, entry.pw_gid)
            os.chmod(folder, 0o755)
            as_user = ["setpriv", "--reuid=%d" % entry.pw_uid, "--regid=%d" % entry.pw_gid, "--clear-groups"]
        config = os.path.join(folder, "config")
        with open(config, "w") as out:
            out.write("xwayland disable\ndefault_border none\ndefault_floating_border none\n"
                      "for_window [title=\".*\"] floating enable\n")
        os.chmod(config, 0o644)
        self.sway = subprocess.Popen(as_user + ["env", "-i", "PATH=" + os.environ["PATH"], "HOME=" + folder,
                                                "XDG_RUNTIME_DIR=" + runtime, "WLR_BACKENDS=headless",
                                                "WLR_LIBINPUT_NO_DEVICES=1", "WLR_RENDERER=pixman",
                                                "WLR_HEADLESS_OUTPUTS=1", "sway", "-c", config],
                                     stdout=subprocess.DEVNULL, stderr=open(os.path.join(folder, "sway.log"), "w"))

        def sockets():
            wayland = glob.glob(os.path.join(runtime, "wayland-[0-9]"))
            ipc = glob.glob(os.path.join(runtime, "sway-ipc.*.sock"))
            if wayland and ipc:
                os.environ["WAYLAND_DISPLAY"], os.environ["SWAYSOCK"] = wayland[0], ipc[0]
                return self.msg("-t", "get_version", check=False).returncode == 0
            return self.sway.poll() is not None
        if not wait_until(sockets, step=0.02) or self.sway.poll() is not None:
            raise Failed("sway did not start: " + open(os.path.join(folder, "sway.log")).read())
        os.environ["XDG_RUNTIME_DIR"] = os.path.join(folder, "client-runtime")
        os.mkdir(os.environ["XDG_RUNTIME_DIR"], 0o700)
        os.environ.pop("DISPLAY", None)
        self.resize(1920, 1080)
        self.seat = subprocess.Popen([sys.executable, os.path.join(HERE, "seat.py"), "1920", "1080"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                     stderr=open(os.path.join(folder, "seat.log"), "w"))
        self.send("sync")

    def close(self):
        for process in (self.seat, self.sway):
            if process and process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()

    def msg(self, *args, check=True):
        done = subprocess.run(["swaymsg"] + list(args), capture_output=True, text=True, timeout=WAIT)
        if check and done.returncode != 0:
            raise Failed("swaymsg %s: %s" % (" ".join(args), done.stderr.strip() or done.stdout.strip()))
        return done

    def resize(self, width, height):
        self.msg("output", OUTPUT, "resolution", "%dx%d" % (width, height), "position", "0", "0")
        self.output = (width, height)

    def send(self, command):
        """A command to the seat, answered once sway has taken it."""
        self.seat.stdin.write(command + "\nsync\n")
        self.seat.stdin.flush()
        if self.seat.stdout.readline().strip() != "ok":
            raise Failed("the virtual seat gave no answer")

    def windows(self, pid):
        """The program's visible windows: (title, x, y, width, height) of
        each one's client area on the output."""
        tree = json.loads(self.msg("-t", "get_tree").stdout)
        found = []

        def walk(node):
            if node.get("pid") == pid and node.get("visible", True):
                r, w = node["rect"], node["window_rect"]
                found.append((node.get("name") or "", r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"]))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(tree)
        return found


def prompt_on_shrinking_output(sway, app, folder):
    log = os.path.join(folder, "app.log")
    env = dict(os.environ, QT_QPA_PLATFORM="wayland", QT_WAYLAND_CLIENT_BUFFER_INTEGRATION="none")
    # In the sanitizer build, the slow unwinder finds the functions of Qt's
    # Wayland client that tests/lsan.supp names.
    if env.get("ASAN_OPTIONS"):
        env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
    program = subprocess.Popen([app, "--lang", "en", "--zoom", "200"], stdout=subprocess.DEVNULL,
                               stderr=open(log, "w"), env=env)

    def main():
        return next((w for w in sway.windows(program.pid) if w[0] == TITLE), None)

    def prompt():
        return next((w for w in sway.windows(program.pid) if w[0] != TITLE), None)
    try:
        if not wait_until(lambda: (main() or ())[3:] == SIZES[200]):
            raise Failed("no window of %s at 200 %%: %s" % (SIZES[200], sway.windows(program.pid)))
        time.sleep(0.3)  # its first frame on the output
        window = main()
        for place in (TEST_BOX, NEXT_BUTTON, ANSWER_BUTTON):
            sway.send("move %d %d" % (window[1] + place[0] * 2, window[2] + place[1] * 2))
            time.sleep(0.05)
            sway.send("click")
            time.sleep(0.2)
        if not wait_until(prompt):
            raise Failed("the answer prompt did not open")
        time.sleep(0.3)
        before = prompt()
        sway.resize(1024, 768)
        if not wait_until(lambda: (main() or ())[3:] == SIZES[125]):
            raise Failed("on 1024 x 768 the window is %s, not at 125 %%" % (main(),))
        time.sleep(0.5)
        after = prompt()
        if not after:
            raise Failed("the prompt went")
        # Its size is the program's; its place is sway's, which keeps a
        # floating window where it was on an output that shrinks.
        _, x, y, width, height = after
        if width >= before[3] or height >= before[4] or width > 1024 or height > 768:
            raise Failed("the prompt, %dx%d at 200 %%, is %dx%d on a 1024 x 768 output" % (
                before[3], before[4], width, height))
        return "the prompt from %dx%d to %dx%d (placed by sway at %d, %d)" % (before[3], before[4], width, height,
                                                                               x, y)
    finally:
        if program.poll() is None:
            program.kill()
        program.wait()
        sway.resize(1920, 1080)


def main():
    if len(sys.argv) != 2:
        print("usage: geometry_sway.py <path to zakon-kulona>", file=sys.stderr)
        return 2
    app = os.path.abspath(sys.argv[1])
    for tool in ("sway", "swaymsg"):
        if not shutil.which(tool):
            print("SKIP: %s is not installed (scripts/setup.sh installs it)" % tool)
            return SKIP
    if not glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"):
        print("SKIP: Qt's Wayland platform is not installed (Debian package qt6-wayland)")
        return SKIP
    folder = tempfile.mkdtemp()
    sway = None
    failed = False
    try:
        sway = Sway(folder)
        name = "open prompt on a shrinking output"
        for attempt in (1, 2):
            try:
                print("PASS: %s: %s" % (name, prompt_on_shrinking_output(sway, app, folder)))
                break
            except Failed as failure:
                said = open(os.path.join(folder, "app.log"), errors="replace").read()
                # Qt 6.4's Wayland client now and then ends a program on a
                # race of its own (run_wayland.sh tells of it): once more.
                if attempt == 1 and "wl_proxy_unref: Assertion" in said:
                    print("NOTE: the program ended on Qt 6.4's Wayland race (wl_proxy_unref); once more")
                    continue
                failed = True
                print("FAIL: %s: %s\n--- output of the program ---\n%s---" % (name, failure, said))
                break
    except Failed as failure:
        failed = True
        print("FAIL: %s" % failure)
    finally:
        if sway:
            sway.close()
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
