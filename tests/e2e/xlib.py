"""The ctypes bindings to libX11 (and to its Damage and XTEST extensions)
that the end-to-end tests (xsession.py) and the benchmark (bench/run_bench.py) share."""

import contextlib
import ctypes
import functools
from collections import namedtuple

Display = ctypes.c_void_p
XID = ctypes.c_ulong        # a window, an atom, a damage object

MAP_NOTIFY = 19
CLIENT_MESSAGE = 33
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
LSB_FIRST = 0
CURRENT_TIME = 0
DAMAGE_REPORT_RAW_RECTANGLES = 0


class XError(RuntimeError):
    """The X server could not be reached, or would not do what was asked."""


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", Display), ("window", XID), ("message_type", XID),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", Display), ("event", XID), ("window", XID),
                ("override_redirect", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", XClientMessageEvent), ("xmap", XMapEvent),
                ("pad", ctypes.c_long * 24)]


class XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


class XDamageNotifyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", Display), ("drawable", XID), ("damage", XID),
                ("level", ctypes.c_int), ("more", ctypes.c_int), ("timestamp", ctypes.c_ulong),
                ("area", XRectangle), ("geometry", XRectangle)]


class XWindowAttributes(ctypes.Structure):
    # Only the geometry is read; the rest is room enough for what follows it.
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("pad", ctypes.c_long * 32)]


def _bind(library, prototypes):
    for name, (restype, argtypes) in prototypes.items():
        function = getattr(library, name)
        function.restype, function.argtypes = restype, argtypes
    return library


x11 = _bind(ctypes.CDLL("libX11.so.6"), {
    "XOpenDisplay": (Display, [ctypes.c_char_p]),
    "XCloseDisplay": (ctypes.c_int, [Display]),
    "XFree": (ctypes.c_int, [ctypes.c_void_p]),
    "XFlush": (ctypes.c_int, [Display]),
    "XSync": (ctypes.c_int, [Display, ctypes.c_int]),
    "XConnectionNumber": (ctypes.c_int, [Display]),
    "XDefaultRootWindow": (XID, [Display]),
    "XDisplayWidth": (ctypes.c_int, [Display, ctypes.c_int]),
    "XDisplayHeight": (ctypes.c_int, [Display, ctypes.c_int]),
    "XGetImage": (ctypes.POINTER(XImage), [Display, XID, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                           ctypes.c_ulong, ctypes.c_int]),
    "XInternAtom": (XID, [Display, ctypes.c_char_p, ctypes.c_int]),
    "XSendEvent": (ctypes.c_int, [Display, XID, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]),
    "XSelectInput": (ctypes.c_int, [Display, XID, ctypes.c_long]),
    "XPending": (ctypes.c_int, [Display]),
    "XNextEvent": (ctypes.c_int, [Display, ctypes.POINTER(XEvent)]),
    "XCreateSimpleWindow": (XID, [Display, XID, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                  ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]),
    "XMapWindow": (ctypes.c_int, [Display, XID]),
    "XDestroyWindow": (ctypes.c_int, [Display, XID]),
    "XQueryTree": (ctypes.c_int, [Display, XID, ctypes.POINTER(XID), ctypes.POINTER(XID),
                                  ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(ctypes.c_uint)]),
    "XGetWindowAttributes": (ctypes.c_int, [Display, XID, ctypes.POINTER(XWindowAttributes)]),
})


# The extensions are loaded when first asked for: only the benchmark needs
# their libraries installed.
@functools.cache
def xdamage():
    return _bind(ctypes.CDLL("libXdamage.so.1"), {
        "XDamageQueryExtension": (ctypes.c_int, [Display, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]),
        "XDamageCreate": (XID, [Display, XID, ctypes.c_int]),
    })


@functools.cache
def xtest():
    return _bind(ctypes.CDLL("libXtst.so.6"), {
        "XTestFakeMotionEvent": (ctypes.c_int, [Display, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]),
        "XTestFakeButtonEvent": (ctypes.c_int, [Display, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]),
    })


def open_display(display_name):
    display = x11.XOpenDisplay(display_name.encode())
    if not display:
        raise XError("cannot open display " + display_name)
    return display


@contextlib.contextmanager
def connection(display_name):
    """A connection to the X server for the length of a with block."""
    display = open_display(display_name)
    try:
        yield display
    finally:
        x11.XCloseDisplay(display)


ScreenImage = namedtuple("ScreenImage", "width height bits_per_pixel bytes_per_line little_endian masks pixels")


def screen_image(display_name):
    """The whole screen as the X server holds it: one GetImage of the root
    window, all planes, in ZPixmap layout."""
    with connection(display_name) as display:
        width, height = x11.XDisplayWidth(display, 0), x11.XDisplayHeight(display, 0)
        image = x11.XGetImage(display, x11.XDefaultRootWindow(display), 0, 0, width, height, ALL_PLANES, Z_PIXMAP)
        if not image:
            raise XError("the screen could not be read")
        info = image.contents
        try:
            return ScreenImage(width, height, info.bits_per_pixel, info.bytes_per_line, info.byte_order == LSB_FIRST,
                               (info.red_mask, info.green_mask, info.blue_mask),
                               ctypes.string_at(info.data, info.bytes_per_line * height))
        finally:
            x11.XFree(info.data)
            x11.XFree(image)


def send_delete_window(display_name, window):
    """A WM_DELETE_WINDOW client message to the window, as a window manager sends to close it."""
    with connection(display_name) as display:
        event = XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = CURRENT_TIME
        x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
        x11.XFlush(display)


def parent_of(display, window):
    """The window a window sits in: a window manager's frame once it manages it."""
    root, parent, children, count = XID(), XID(), ctypes.c_void_p(), ctypes.c_uint()
    x11.XQueryTree(display, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count))
    if children:
        x11.XFree(children)
    return parent.value
