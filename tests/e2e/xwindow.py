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
through libX11 alone, so nothing beyond the Debian python3 package is needed.
"""
import ctypes
import hashlib
import sys
import time

ClientMessage = 33
StructureNotifyMask = 1 << 17
SubstructureNotifyMask = 1 << 19
SubstructureRedirectMask = 1 << 20
XA_ATOM = 4


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class XImage(ctypes.Structure):
    """The leading fields of Xlib's XImage, as far as the pixels need."""
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.c_void_p),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


ZPixmap = 2
AllPlanes = ctypes.c_ulong(-1).value


class XEvent(ctypes.Union):
    _fields_ = [
        ("type", ctypes.c_int),
        ("xclient", XClientMessageEvent),
        ("pad", ctypes.c_long * 24),
    ]


x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.POINTER(XEvent)]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
x11.XGetWMProtocols.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                ctypes.POINTER(ctypes.c_int)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                     ctypes.POINTER(ctypes.c_ulong)]
x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                   ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

# A window that is already gone gives BadWindow; Xlib's own handler would end
# the script with a bare message, so errors are only counted.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
x_errors = []


@ERROR_HANDLER
def on_x_error(_dpy, _event):
    x_errors.append(1)
    return 0


x11.XSetErrorHandler.argtypes = [ERROR_HANDLER]
x11.XSetErrorHandler(on_x_error)


def fail(message):
    print("xwindow.py: " + message, file=sys.stderr)
    sys.exit(2)


def protocols(dpy, window):
    """The window's WM_PROTOCOLS; None when there is no such window."""
    del x_errors[:]
    atoms = ctypes.POINTER(ctypes.c_ulong)()
    count = ctypes.c_int()
    ok = x11.XGetWMProtocols(dpy, window, ctypes.byref(atoms), ctypes.byref(count))
    x11.XSync(dpy, False)
    if x_errors:
        return None
    if not ok:
        return set()
    found = {atoms[i] for i in range(count.value)}
    x11.XFree(atoms)
    return found


def send_protocol(dpy, window, protocol, extra=0):
    """Sends WM_PROTOCOLS(protocol) the way ICCCM asks a window manager to."""
    event = XEvent()
    event.xclient.type = ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", False)
    event.xclient.format = 32
    event.xclient.data[0] = protocol
    event.xclient.data[1] = 0  # CurrentTime
    event.xclient.data[2] = extra
    if not x11.XSendEvent(dpy, window, False, 0, ctypes.byref(event)):
        fail("XSendEvent failed")
    x11.XSync(dpy, False)


def root_property_set(dpy, name):
    """Whether the root window has the property `name`."""
    actual_type = ctypes.c_ulong()
    actual_format = ctypes.c_int()
    items = ctypes.c_ulong()
    after = ctypes.c_ulong()
    data = ctypes.c_void_p()
    x11.XGetWindowProperty(dpy, x11.XDefaultRootWindow(dpy), x11.XInternAtom(dpy, name, False), 0, 1, False,
                           0, ctypes.byref(actual_type), ctypes.byref(actual_format), ctypes.byref(items),
                           ctypes.byref(after), ctypes.byref(data))
    if data:
        x11.XFree(data)
    return actual_type.value != 0


def pixels(dpy, window, x, y, width, height):
    """A digest of the window's pixels in a rectangle: the same digest, the
    same picture."""
    del x_errors[:]
    image = x11.XGetImage(dpy, window, x, y, width, height, AllPlanes, ZPixmap)
    x11.XSync(dpy, False)
    if not image or x_errors:
        fail("cannot read %dx%d+%d+%d of window %d" % (width, height, x, y, window))
    img = image.contents
    row_bytes = width * img.bits_per_pixel // 8
    digest = hashlib.sha1()
    for row in range(height):
        digest.update(ctypes.string_at(img.data + row * img.bytes_per_line, row_bytes))
    return digest.hexdigest()


def main():
    commands = ("close", "wm-close", "ping", "pixels", "origin", "wm")
    if len(sys.argv) < 3 or sys.argv[1] not in commands:
        fail("usage: xwindow.py close WINDOW | wm-close WINDOW | ping WINDOW SECONDS | pixels WINDOW X Y W H"
             " | origin WINDOW | wm SECONDS")
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        fail("cannot open the display")
    if sys.argv[1] == "wm":
        # A window manager that follows the EWMH names itself on the root window.
        deadline = time.monotonic() + float(sys.argv[2])
        while not root_property_set(dpy, b"_NET_SUPPORTING_WM_CHECK"):
            if time.monotonic() > deadline:
                x11.XCloseDisplay(dpy)
                return 1
            time.sleep(0.02)
        x11.XCloseDisplay(dpy)
        return 0
    window = int(sys.argv[2])
    if sys.argv[1] == "pixels":
        if len(sys.argv) != 7:
            fail("usage: xwindow.py pixels WINDOW X Y W H")
        print(pixels(dpy, window, *(int(v) for v in sys.argv[3:7])))
        x11.XCloseDisplay(dpy)
        return 0
    if sys.argv[1] == "origin":
        # A window manager puts the window into a frame of its own, so its
        # own position is relative to that frame.
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        del x_errors[:]
        x11.XTranslateCoordinates(dpy, window, x11.XDefaultRootWindow(dpy), 0, 0, ctypes.byref(x), ctypes.byref(y),
                                  ctypes.byref(child))
        x11.XSync(dpy, False)
        x11.XCloseDisplay(dpy)
        if x_errors:
            fail("there is no window %d" % window)
        print(x.value, y.value)
        return 0
    if sys.argv[1] == "wm-close":
        # What a task bar or a pager sends; the window manager then asks the
        # window itself, as for a click on its close button.
        root = x11.XDefaultRootWindow(dpy)
        event = XEvent()
        event.xclient.type = ClientMessage
        event.xclient.window = window
        event.xclient.message_type = x11.XInternAtom(dpy, b"_NET_CLOSE_WINDOW", False)
        event.xclient.format = 32
        event.xclient.data[0] = 0  # CurrentTime
        event.xclient.data[1] = 2  # from a pager
        if not x11.XSendEvent(dpy, root, False, SubstructureRedirectMask | SubstructureNotifyMask,
                              ctypes.byref(event)):
            fail("XSendEvent failed")
        x11.XSync(dpy, False)
        x11.XCloseDisplay(dpy)
        return 0
    if sys.argv[1] == "close":
        delete = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", False)
        taken = protocols(dpy, window)
        if taken is None:
            fail("there is no window %d" % window)
        if delete not in taken:
            fail("the window does not take WM_DELETE_WINDOW")
        send_protocol(dpy, window, delete)
        x11.XCloseDisplay(dpy)
        return 0

    # A client answers a ping by sending the same message back to the root
    # window (Qt sends it to those who watch the root's structure), after it
    # has handled every X event that reached it before.
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 5.0
    ping = x11.XInternAtom(dpy, b"_NET_WM_PING", False)
    taken = protocols(dpy, window)
    if taken is None:
        print("xwindow.py: there is no window %d" % window, file=sys.stderr)
        return 1
    if ping not in taken:
        fail("the window does not take _NET_WM_PING")
    root = x11.XDefaultRootWindow(dpy)
    x11.XSelectInput(dpy, root, StructureNotifyMask)
    x11.XSync(dpy, False)
    send_protocol(dpy, window, ping, window)
    deadline = time.monotonic() + seconds
    event = XEvent()
    while time.monotonic() < deadline:
        while x11.XPending(dpy):
            x11.XNextEvent(dpy, ctypes.byref(event))
            if (event.type == ClientMessage and event.xclient.window == root
                    and event.xclient.data[0] == ping and event.xclient.data[2] == window):
                x11.XCloseDisplay(dpy)
                return 0
        time.sleep(0.005)
    x11.XCloseDisplay(dpy)
    return 1


if __name__ == "__main__":
    sys.exit(main())
