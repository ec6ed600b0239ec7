#!/usr/bin/env python3
"""A mouse and a keyboard for the Wayland run: one virtual pointer and one
virtual keyboard (the compositor's zwlr_virtual_pointer_manager_v1 and
zwp_virtual_keyboard_manager_v1, which sway offers), driven by commands on
standard input, one a line, until the input ends:

    move X Y      the pointer to X, Y (pixels of the output layout)
    glide X Y N   the pointer from where it is to X, Y in N motions, as a
                  hand moves a mouse, which a fast mouse's compositor sends
                  several to a frame (here all but the last in fives)
    click         the left button pressed and released
    press         the left button pressed (and held: a drag)
    release       the left button released
    wheel STEPS   the wheel turned STEPS notches (negative: away from the user)
    key NAME      a key pressed and released: a digit, Return, Escape, plus,
                  minus, equal, Left, Right
    ctrl NAME     the same with Ctrl held
    sync          answered by a line "ok" on standard output once the
                  compositor has taken everything sent before it

The same keyboard and pointer serve the whole run: a client misses the first
key of a keyboard it has not seen before, so the keyboard is introduced with
a Shift tap when it is made.

It speaks the Wayland wire protocol itself over $WAYLAND_DISPLAY (a socket
name in $XDG_RUNTIME_DIR, or a path), so it needs nothing beyond python3.
Usage: seat.py WIDTH HEIGHT   (the size of the output layout)
"""
import os
import socket
import struct
import sys
import time

BTN_LEFT = 0x110
# The keys of the keyboard: keysym name and evdev code (the X keycode less 8).
KEYS = {"Shift_L": 42, "1": 2, "2": 3, "3": 4, "0": 11, "minus": 12, "equal": 13, "plus": 78,
        "Return": 28, "Escape": 1, "Left": 105, "Right": 106}
CONTROL_MASK = 1 << 2  # Control is the third modifier of the keymap below


def keymap():
    codes = "".join("<K%d> = %d;\n" % (code, code + 8) for code in KEYS.values())
    symbols = "".join("key <K%d> {[%s]};\n" % (code, name) for name, code in KEYS.items())
    return ('xkb_keymap {\nxkb_keycodes "(unnamed)" {\nminimum = 8;\nmaximum = 255;\n%s};\n'
            'xkb_types "(unnamed)" { include "complete" };\n'
            'xkb_compatibility "(unnamed)" { include "complete" };\n'
            'xkb_symbols "(unnamed)" {\n%s'
            'modifier_map Shift { <K42> };\n};\n};\n' % (codes, symbols)).encode() + b"\0"


class Connection:
    def __init__(self):
        name = os.environ["WAYLAND_DISPLAY"]
        path = name if name.startswith("/") else os.path.join(os.environ["XDG_RUNTIME_DIR"], name)
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.next_id = 2
        self.buffer = b""

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, obj, opcode, payload=b"", fd=None):
        message = struct.pack("<II", obj, ((8 + len(payload)) << 16) | opcode) + payload
        if fd is None:
            self.sock.sendall(message)
        else:
            self.sock.sendmsg([message], [(socket.SOL_SOCKET, socket.SCM_RIGHTS, struct.pack("<i", fd))])

    def events(self):
        """Yields (object, opcode, payload) for each event as it comes."""
        while True:
            while len(self.buffer) < 8 or len(self.buffer) < struct.unpack_from("<II", self.buffer)[1] >> 16:
                chunk = self.sock.recv(65536)
                if not chunk:
                    raise SystemExit("the compositor closed the connection")
                self.buffer += chunk
            obj, word = struct.unpack_from("<II", self.buffer)
            size = word >> 16
            payload, self.buffer = self.buffer[8:size], self.buffer[size:]
            if obj == 1 and (word & 0xFFFF) == 0:  # wl_display.error
                raise SystemExit("protocol error: %r" % payload)
            yield obj, word & 0xFFFF, payload

    def roundtrip(self, on_event=lambda obj, opcode, payload: None):
        callback = self.new_id()
        self.send(1, 0, struct.pack("<I", callback))  # wl_display.sync
        for obj, opcode, payload in self.events():
            if obj == callback:
                return
            on_event(obj, opcode, payload)


def string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


def main():
    width, height = int(sys.argv[1]), int(sys.argv[2])
    wl = Connection()
    registry = wl.new_id()
    wl.send(1, 1, struct.pack("<I", registry))  # wl_display.get_registry
    globals_ = {}

    def on_global(obj, opcode, payload):
        if obj == registry and opcode == 0:
            name, length = struct.unpack_from("<II", payload)
            interface = payload[8:8 + length - 1].decode()
            version = struct.unpack_from("<I", payload, 8 + length + (-length % 4))[0]
            globals_.setdefault(interface, (name, version))

    wl.roundtrip(on_global)
    for needed in ("wl_seat", "zwlr_virtual_pointer_manager_v1", "zwp_virtual_keyboard_manager_v1"):
        if needed not in globals_:
            raise SystemExit("the compositor offers no " + needed)

    def bind(interface, version):
        obj = wl.new_id()
        name = globals_[interface][0]
        wl.send(registry, 0, struct.pack("<I", name) + string(interface) + struct.pack("<II", version, obj))
        return obj

    seat = bind("wl_seat", 1)
    # Version 2 has the wheel's notches.
    manager = bind("zwlr_virtual_pointer_manager_v1", min(2, globals_["zwlr_virtual_pointer_manager_v1"][1]))
    pointer = wl.new_id()
    wl.send(manager, 0, struct.pack("<II", seat, pointer))  # create_virtual_pointer
    keyboards = bind("zwp_virtual_keyboard_manager_v1", 1)
    keyboard = wl.new_id()
    wl.send(keyboards, 0, struct.pack("<II", seat, keyboard))  # create_virtual_keyboard
    text = keymap()
    fd = os.memfd_create("keymap")
    os.write(fd, text)
    wl.send(keyboard, 0, struct.pack("<II", 1, len(text)), fd=fd)  # keymap, XKB v1
    os.close(fd)
    wl.roundtrip()

    def now():
        return int(time.monotonic() * 1000) & 0xFFFFFFFF

    def modifiers(mask):
        wl.send(keyboard, 2, struct.pack("<IIII", mask, 0, 0, 0))

    def tap(name):
        for state in (1, 0):
            wl.send(keyboard, 1, struct.pack("<III", now(), KEYS[name], state))

    tap("Shift_L")
    wl.roundtrip()

    def frame():
        wl.send(pointer, 4)

    def motion(x, y):
        wl.send(pointer, 1, struct.pack("<IIIII", now(), x, y, width, height))
        frame()

    def button(state):
        wl.send(pointer, 2, struct.pack("<III", now(), BTN_LEFT, state))
        frame()

    at = (0, 0)

    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        if words[0] == "move":
            at = (int(words[1]), int(words[2]))
            motion(*at)
        elif words[0] == "glide":
            to, steps = (int(words[1]), int(words[2])), int(words[3])
            for step in range(1, steps + 1):
                x, y = at[0] + (to[0] - at[0]) * step // steps, at[1] + (to[1] - at[1]) * step // steps
                wl.send(pointer, 1, struct.pack("<IIIII", now(), x, y, width, height))
                if step % 5 == 0 or step == steps:
                    frame()
                    time.sleep(0.002)
            at = to
        elif words[0] == "click":
            button(1)
            button(0)
        elif words[0] == "press":
            button(1)
        elif words[0] == "release":
            button(0)
        elif words[0] == "wheel":
            steps = int(words[1])
            wl.send(pointer, 5, struct.pack("<I", 0))  # axis_source: wheel
            wl.send(pointer, 7, struct.pack("<IIiI", now(), 0, steps * 15 * 256, steps))  # axis_discrete
            frame()
        elif words[0] == "key":
            tap(words[1])
        elif words[0] == "ctrl":
            modifiers(CONTROL_MASK)
            tap(words[1])
            modifiers(0)
        elif words[0] == "sync":
            wl.roundtrip()
            print("ok", flush=True)
        else:
            raise SystemExit("unknown command: " + line.strip())


if __name__ == "__main__":
    main()
