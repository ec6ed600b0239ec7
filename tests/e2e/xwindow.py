#!/usr/bin/env python3
"""What a window manager would do to a client window, for the end-to-end test.

    xwindow.py close WINDOW          ask the window to close (WM_DELETE_WINDOW)
    xwindow.py wm-close WINDOW       ask the window manager to close it (_NET_CLOSE_WINDOW)
    xwindow.py ping WINDOW SECONDS   _NET_WM_PING round trip; exit 1 on no answer
    xwindow.py origin WINDOW         print where the window's top left is on the screen: X Y
    xwindow.py wm SECONDS            wait for a window manager; exit 1 when none comes
    xwindow.py pixels WINDOW X Y W H a digest of what the window shows in that
                                     rectangle (window pixels), to compare

WINDOW is a decimal X window id, as xdotool prints it. Talks to $DISPLAY
through the X protocol library of the Debian package python3-xlib; any other
python3 on the PATH hands over to Debian's, which has it. Exit code 2, with
a message, when the display, the window or the request is not there.
"""
import hashlib
import os
import sys
import time

DEBIAN_PYTHON = "/usr/bin/python3"
try:
    from Xlib import X, display, error
    from Xlib.protocol import event as events
except ImportError:
    if os.path.realpath(sys.executable) != os.path.realpath(DEBIAN_PYTHON) and os.access(DEBIAN_PYTHON, os.X_OK):
        os.execv(DEBIAN_PYTHON, [DEBIAN_PYTHON] + sys.argv)
    print("xwindow.py: python3-xlib is not installed (scripts/setup.sh installs it)", file=sys.stderr)
    sys.exit(2)


def fail(message):
    print("xwindow.py: " + message, file=sys.stderr)
    sys.exit(2)


def open_display():
    try:
        return display.Display()
    except (error.DisplayError, error.ConnectionClosedError):
        fail("cannot open the display")


def client_message(dpy, window, message_type, *data):
    """A 32-bit client message about `window`, data padded to five items."""
    return events.ClientMessage(window=window, client_type=dpy.intern_atom(message_type),
                                data=(32, list(data) + [0] * (5 - len(data))))


def send(dpy, destination, message, mask=0):
    """Sends `message` to `destination` and waits until the server has taken it."""
    caught = error.CatchError()
    dpy.send_event(destination, message, event_mask=mask, onerror=caught)
    dpy.sync()
    if caught.get_error():
        fail("XSendEvent failed: %s" % caught.get_error())


def protocols(dpy, window):
    """The window's WM_PROTOCOLS; None when there is no such window."""
    try:
        return set(dpy.create_resource_object("window", window).get_wm_protocols())
    except error.BadWindow:
        return None


def send_protocol(dpy, window, protocol, extra=0):
    """Sends WM_PROTOCOLS(protocol) the way ICCCM asks a window manager to
    (the time is CurrentTime)."""
    send(dpy, window, client_message(dpy, window, "WM_PROTOCOLS", protocol, X.CurrentTime, extra))


def root_property_set(dpy, name):
    """Whether the root window has the property `name`."""
    return dpy.screen().root.get_property(dpy.intern_atom(name), X.AnyPropertyType, 0, 1) is not None


def pixels(dpy, window, x, y, width, height):
    """A digest of the window's pixels in a rectangle: the same digest, the
    same picture."""
    try:
        image = dpy.create_resource_object("window", window).get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
    except (error.BadWindow, error.BadMatch, error.BadDrawable):
        fail("cannot read %dx%d+%d+%d of window %d" % (width, height, x, y, window))
    bits = next(f.bits_per_pixel for f in dpy.display.info.pixmap_formats if f.depth == image.depth)
    data = bytes(image.data)
    stride = len(data) // height
    # Each row without the padding that ends it.
    rows = (data[row * stride:row * stride + width * bits // 8] for row in range(height))
    digest = hashlib.sha1()
    for row in rows:
        digest.update(row)
    return digest.hexdigest()


def wait_for_wm(dpy, seconds):
    """A window manager that follows the EWMH names itself on the root window."""
    deadline = time.monotonic() + seconds
    while not root_property_set(dpy, "_NET_SUPPORTING_WM_CHECK"):
        if time.monotonic() > deadline:
            return 1
        time.sleep(0.02)
    return 0


def origin(dpy, window):
    """Where the window's top left is on the screen. A window manager puts
    the window into a frame of its own, so its own position is relative to
    that frame."""
    try:
        where = dpy.screen().root.translate_coords(window, 0, 0)
    except error.BadWindow:
        fail("there is no window %d" % window)
    return where.x, where.y


def wm_close(dpy, window):
    """What a task bar or a pager sends; the window manager then asks the
    window itself, as for a click on its close button."""
    root = dpy.screen().root
    send(dpy, root, client_message(dpy, window, "_NET_CLOSE_WINDOW", X.CurrentTime, 2),  # 2: from a pager
         X.SubstructureRedirectMask | X.SubstructureNotifyMask)


def close(dpy, window):
    delete = dpy.intern_atom("WM_DELETE_WINDOW")
    taken = protocols(dpy, window)
    if taken is None:
        fail("there is no window %d" % window)
    if delete not in taken:
        fail("the window does not take WM_DELETE_WINDOW")
    send_protocol(dpy, window, delete)


def ping(dpy, window, seconds):
    """A client answers a ping by sending the same message back to the root
    window (Qt sends it to those who watch the root's structure), after it
    has handled every X event that reached it before. 0 on the answer."""
    ping_atom = dpy.intern_atom("_NET_WM_PING")
    taken = protocols(dpy, window)
    if taken is None:
        print("xwindow.py: there is no window %d" % window, file=sys.stderr)
        return 1
    if ping_atom not in taken:
        fail("the window does not take _NET_WM_PING")
    root = dpy.screen().root
    root.change_attributes(event_mask=X.StructureNotifyMask)
    dpy.sync()
    send_protocol(dpy, window, ping_atom, window)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while dpy.pending_events():
            got = dpy.next_event()
            if (got.type == X.ClientMessage and got.window.id == root.id
                    and got.data[1][0] == ping_atom and got.data[1][2] == window):
                return 0
        time.sleep(0.005)
    return 1


USAGE = ("usage: xwindow.py close WINDOW | wm-close WINDOW | ping WINDOW SECONDS | pixels WINDOW X Y W H"
         " | origin WINDOW | wm SECONDS")


def main():
    command, args = (sys.argv[1], sys.argv[2:]) if len(sys.argv) >= 3 else (None, [])
    if command not in ("close", "wm-close", "ping", "pixels", "origin", "wm"):
        fail(USAGE)
    if command == "pixels" and len(args) != 5:
        fail("usage: xwindow.py pixels WINDOW X Y W H")
    dpy = open_display()
    try:
        if command == "wm":
            return wait_for_wm(dpy, float(args[0]))
        window = int(args[0])
        if command == "pixels":
            print(pixels(dpy, window, *(int(v) for v in args[1:5])))
        elif command == "origin":
            print(*origin(dpy, window))
        elif command == "wm-close":
            wm_close(dpy, window)
        elif command == "close":
            close(dpy, window)
        else:
            return ping(dpy, window, float(args[1]) if len(args) > 1 else 5.0)
        return 0
    finally:
        dpy.close()


if __name__ == "__main__":
    sys.exit(main())
