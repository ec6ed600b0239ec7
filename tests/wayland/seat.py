#!/usr/bin/env python3
"""A keyboard, and a hand's glides of the mouse, for the Wayland test: one
virtual keyboard and one virtual pointer (the compositor's
zwp_virtual_keyboard_manager_v1 and zwlr_virtual_pointer_manager_v1, which
sway offers), driven by commands on standard input, one a line, until the
input ends:

    glide X0 Y0 X1 Y1 N  the pointer from X0, Y0 to X1, Y1 in N motions, as a
                         hand moves a mouse, which a fast mouse's compositor
                         sends several to a frame (here all but the last in
                         fives)
    key NAME             a key pressed and released: a digit, Return, Escape,
                         plus, minus, equal, Left, Right
    ctrl NAME            the same with Ctrl held
    sync                 answered by a line "ok" on standard output once the
                         compositor has taken everything sent before it

Everything else the test does with the pointer (moves, clicks, a held
button) goes through sway's own `seat - cursor` commands. Those cannot do
what is here: sway has no command that types a key, and each cursor
command is one motion in a frame of its own, never several to a frame.

The same keyboard serves the whole run: a client misses the first key of a
keyboard it has not seen before, so the keyboard is introduced with a Shift
tap when it is made.

It speaks the Wayland wire protocol itself over $WAYLAND_DISPLAY (a socket
name in $XDG_RUNTIME_DIR, or a path), so it needs nothing beyond python3.
The pointer's motions are in pixels of the output layout.
Usage: seat.py [WIDTH HEIGHT]   (the output layout's size; 1280 x 1024 unless given)
"""
import os
import socket
import struct
import sys
import time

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
    width, height = (int(sys.argv[1]), int(sys.argv[2])) if len(sys.argv) == 3 else (1280, 1024)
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
    manager = bind("zwlr_virtual_pointer_manager_v1", 1)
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

    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        if words[0] == "glide":
            start, to, steps = (int(words[1]), int(words[2])), (int(words[3]), int(words[4])), int(words[5])
            for step in range(1, steps + 1):
                x = start[0] + (to[0] - start[0]) * step // steps
                y = start[1] + (to[1] - start[1]) * step // steps
                wl.send(pointer, 1, struct.pack("<IIIII", now(), x, y, width, height))
                if step % 5 == 0 or step == steps:
                    frame()
                    time.sleep(0.002)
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
