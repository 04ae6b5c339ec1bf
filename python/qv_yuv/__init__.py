"""Raw video frames on numpy arrays: conversion, scaling, rotation, effects and comparison.

Images are numpy arrays and frames of them:

* 8-bit planes are ``uint8`` arrays of shape ``(height, width)``; 16-bit planes (I010) are
  ``uint16`` arrays holding 10-bit values in native byte order.
* Packed RGB images are ``uint8`` arrays ``(height, width, 4)``, ``(height, width, 3)`` or
  ``(height, width, 2)``.  Format names give the order of a pixel as a little-endian word, so
  the bytes in memory run the other way: ``"ARGB"`` is B, G, R, A in memory, ``"ABGR"`` is
  R, G, B, A, ``"BGRA"`` is A, R, G, B, ``"RGBA"`` is A, B, G, R, ``"RGB24"`` is B, G, R and
  ``"RAW"`` is R, G, B.  :data:`FORMATS` describes every layout.
* A :class:`Frame` holds the planes of one image with its format name and size.

Arrays are used where they lie: slices and views with negative row strides (``x[::-1]``)
go to the library as they are, without a copy.  The samples of a row must be adjacent: an
array whose columns are strided or reversed (``x[:, ::2]``, ``x[:, ::-1]``) is refused with
a ``ValueError``; pass ``numpy.ascontiguousarray(x)`` to copy it once yourself.

Results are new arrays; the caller's arrays are only read.  A wrong type or dtype raises
``TypeError``, a wrong shape, size, format name or argument value raises ``ValueError``
naming the argument and what was expected; when the library itself refuses a call, the
``ValueError`` names the C function and the sizes.  Every call releases the GIL while the
library works, so threads over frames run in parallel.
"""

import numpy as _np

from . import _qv_yuv as _c
from .y4m import Y4MReader, Y4MWriter, read_y4m, write_y4m

__all__ = [
    "Frame", "FORMATS", "MATRICES", "convert", "conversions", "from_fourcc", "scale", "rotate",
    "mirror", "blend", "attenuate", "unattenuate", "blur", "psnr", "ssim", "i420_psnr",
    "i420_ssim", "sse", "hash", "library_path", "Y4MReader", "Y4MWriter", "read_y4m", "write_y4m",
]

#: Every layout: name -> one-line description of its planes, shapes, dtypes and byte order.
FORMATS = {name: v[2] for name, v in _c.layouts.items()}
_PLANES = {name: tuple(p[0] for p in v[0]) for name, v in _c.layouts.items()}
_RGB = {name for name, v in _c.layouts.items() if v[1]}

#: Colour matrices of the YUV <-> RGB conversions: bt601 (limited range), jpeg (BT.601 full
#: range), bt709 (limited range), bt709full, bt2020 (limited range, non-constant luminance),
#: bt2020full, and any other the conversion table names.
_KNOWN_MATRICES = ["bt601", "jpeg", "bt709", "bt709full", "bt2020", "bt2020full"]
MATRICES = tuple(_KNOWN_MATRICES + sorted(
    {row[2] for row in _c.conversions} - {""} - set(_KNOWN_MATRICES)))


class Frame:
    """The planes of one image, its format name and its size in pixels.

    ``Frame(format, planes, width=None, height=None)``: ``planes`` is a sequence of arrays in
    the layout's order (``y, u, v`` for I420, I422, I444 and I010; ``y, uv`` for NV12;
    ``y, vu`` for NV21; ``y`` for I400; ``data`` for packed layouts).  Width and height
    default to the first plane's shape; give them for packed 4:2:2 (YUY2, UYVY) of odd width.
    The planes are reachable by name: ``frame.y``, ``frame.u``, ``frame.v``, ``frame.uv``.
    """

    __slots__ = ("format", "planes", "width", "height")

    def __init__(self, format, planes, width=None, height=None):
        if _name(format, "format") not in _PLANES:
            raise ValueError("format: unknown format %r; expected one of %s"
                             % (format, ", ".join(_PLANES)))
        planes = tuple(planes)
        if len(planes) != len(_PLANES[format]):
            raise ValueError("planes: %s has %d planes (%s), got %d"
                             % (format, len(_PLANES[format]), ", ".join(_PLANES[format]),
                                len(planes)))
        first = planes[0]
        if not isinstance(first, _np.ndarray) or first.ndim < 2:
            raise TypeError("planes: expected numpy arrays of at least two dimensions")
        if width is None:
            width = first.shape[1] if format not in ("YUY2", "UYVY") else first.shape[1] // 2
        if height is None:
            height = first.shape[0]
        self.format = format
        self.planes = planes
        self.width = _int(width, "width")
        self.height = _int(height, "height")

    @classmethod
    def empty(cls, format, width, height):
        """A frame of the layout with zero-filled planes of the right shapes and dtypes."""
        width, height = _int(width, "width"), _int(height, "height")
        if _name(format, "format") not in _PLANES:
            raise ValueError("format: unknown format %r" % (format,))
        planes = []
        for name, sample, channels, xs, ys, group in _c.layouts[format][0]:
            shape = (-(-height >> ys), -(-width >> xs) * group) + ((channels,) if channels else ())
            planes.append(_np.zeros(shape, _np.uint16 if sample == 2 else _np.uint8))
        return cls(format, planes, width, height)

    def __getattr__(self, name):
        names = _PLANES.get(object.__getattribute__(self, "format"), ())
        if name in names:
            return object.__getattribute__(self, "planes")[names.index(name)]
        raise AttributeError("%s frame has no plane %r" % (self.format, name))

    def __iter__(self):
        return iter(self.planes)

    def __eq__(self, other):
        return (isinstance(other, Frame) and self.format == other.format
                and (self.width, self.height) == (other.width, other.height)
                and all(_np.array_equal(a, b) for a, b in zip(self.planes, other.planes)))

    def __repr__(self):
        return "Frame(%s, %d x %d)" % (self.format, self.width, self.height)


def _int(value, arg):
    """value as an int that fits the library's int arguments, or a ValueError naming arg."""
    try:
        v = int(value)
    except (TypeError, ValueError):
        raise TypeError("%s: expected an integer, got %r" % (arg, value)) from None
    if not -2**31 < v < 2**31:
        raise ValueError("%s: %d is out of range" % (arg, v))
    return v


def _name(value, arg):
    if not isinstance(value, str):
        raise TypeError("%s: expected a name (str), got %s" % (arg, type(value).__name__))
    return value


def _as_frame(x, src, arg="x"):
    """A Frame for a Frame or a bare array (src names the array's layout)."""
    if src is not None:
        _name(src, "src")
    if isinstance(x, Frame):
        if src is not None and src != x.format:
            raise ValueError("src: the frame is %s, not %s" % (x.format, src))
        return x
    if not isinstance(x, _np.ndarray):
        raise TypeError("%s: expected a Frame or a numpy array, got %s" % (arg, type(x).__name__))
    if src is None:
        if x.ndim == 2:
            src = "I400"
        elif x.ndim == 3 and x.shape[2] in (3, 4):
            src = "ARGB" if x.shape[2] == 4 else "RGB24"
        else:
            raise ValueError("%s: expected a 2-D plane or an (h, w, 3|4) image, got shape %s; "
                             "give src= for other layouts" % (arg, x.shape))
    if src not in _PLANES:
        raise ValueError("src: unknown format %r; expected one of %s" % (src, ", ".join(_PLANES)))
    if len(_PLANES[src]) != 1:
        raise ValueError("%s: %s has several planes; pass a Frame" % (arg, src))
    if x.ndim < 2:
        raise ValueError("%s: expected at least two dimensions, got shape %s" % (arg, x.shape))
    return Frame(src, (x,))


def _result(fmt, planes, width, height, was_array):
    if fmt in _RGB or (was_array and len(planes) == 1):
        return planes[0]
    return Frame(fmt, planes, width, height)


def conversions():
    """The conversion table: a list of (source, destination, matrix, C function) rows.

    ``matrix`` is empty where the conversion involves no colour matrix.  :func:`convert`
    uses a row directly, or else a chain of rows through intermediate layouts: one that keeps
    the bits and the chroma resolution of the two ends where there is one, with the fewest
    colour-matrix steps.
    """
    return [row[:4] for row in _c.conversions]


_ROUTES = {}
_LAYOUT = {name: dict(bits=v[3], chroma=(v[4], v[5])) for name, v in _c.layouts.items()}


def _route(src, dst, matrix):
    """The layouts to convert through to reach dst (dst last), by the rows of the table that
    need no matrix or this one.  Among the routes, the one with no colour-matrix step beyond
    the one a YUV <-> RGB conversion needs, then the one that never passes through fewer bits
    or coarser chroma than the two ends have, then the shortest; [] for a copy."""
    key = (src, dst, matrix)
    if key in _ROUTES:
        return _ROUTES[key]
    bits = min(_LAYOUT[src]["bits"], _LAYOUT[dst]["bits"])
    chroma = [max(a, b) for a, b in zip(_LAYOUT[src]["chroma"], _LAYOUT[dst]["chroma"])]

    # Between two YUV layouts (or two RGB ones) a colour-matrix step changes values that
    # need not change: taken only where nothing else reaches.
    matrix_cost = 4 if (src in _RGB) != (dst in _RGB) else 1000

    def cost(row):
        step = 1 + matrix_cost * bool(row[2])
        if row[1] != dst:
            via = _LAYOUT[row[1]]
            step += 100 * (via["bits"] < bits) + 100 * any(
                c > limit for c, limit in zip(via["chroma"], chroma))
        return step

    edges = {}
    for row in _c.conversions:
        if row[2] in ("", matrix) and row[0] != row[1]:
            edges.setdefault(row[0], []).append((row[1], cost(row)))
    best, todo, done = {src: (0, [])}, [src], set()
    while todo:
        node = min(todo, key=lambda n: best[n][0])
        todo.remove(node)
        done.add(node)
        if node == dst:
            break
        for nxt, step in edges.get(node, ()):
            c = best[node][0] + step
            if nxt not in done and (nxt not in best or c < best[nxt][0]):
                if nxt not in best:
                    todo.append(nxt)
                best[nxt] = (c, best[node][1] + [nxt])
    if src == dst:
        route = [dst] if any(r[0] == r[1] == src for r in _c.conversions) else []
    elif dst in best:
        route = best[dst][1]
    else:
        reached = sorted({row[1] for row in _c.conversions if row[0] == src})
        raise ValueError("to: no conversion from %s to %s with matrix %r; %s converts to %s"
                         % (src, dst, matrix, src, ", ".join(reached)))
    _ROUTES[key] = route
    return route


def convert(x, to, matrix="bt601", src=None):
    """Converts a frame or an image array to the layout ``to``; returns a new Frame or array.

    ``x``: a :class:`Frame`, or a single-plane array: a 2-D ``uint8`` plane (taken as I400),
    an ``(h, w, 4)`` array (ARGB, bytes B, G, R, A), an ``(h, w, 3)`` array (RGB24, bytes
    B, G, R), or any single-plane layout named by ``src`` (for example ``src="ABGR"``,
    ``src="RGB565"`` with an ``(h, w, 2)`` array, ``src="YUY2"``).

    ``to``: a name from :data:`FORMATS`: I420, I422, I444, I400, I010, NV12, NV21, YUY2,
    UYVY, NV16, NV61, NV24, NV42, P010 (10 bits in the high bits of uint16 words; P210 its
    4:2:2 form) and the RGB layouts ARGB, ABGR, BGRA, RGBA, RGB24, RAW, RGB565, ARGB1555, ARGB4444,
    AR30, AB30.  RGB results are arrays; other single-plane results (I400, YUY2, UYVY) are
    arrays when ``x`` was an array and Frames when it was a Frame; the rest are Frames.
    I210, I410, I012 (12 bits) and P210 are read (to RGB, and P210 <-> I210) but not reached
    from the 8-bit layouts.

    Bytes of a pixel in memory: ARGB B, G, R, A; ABGR R, G, B, A; BGRA A, R, G, B; RGBA A,
    B, G, R; RGB24 B, G, R; RAW R, G, B; RGB565, ARGB1555 and ARGB4444 one little-endian
    16-bit word (blue in the low bits); AR30 and AB30 one little-endian 32-bit word of three
    10-bit channels and 2 alpha bits (AR30: blue in the low bits; AB30: red).  YUY2 rows are
    Y0 U Y1 V per pixel pair, UYVY rows U Y0 V Y1.

    ``matrix``: the colour matrix of a YUV <-> RGB step, one of :data:`MATRICES`
    (``"bt601"``, ``"jpeg"``, ``"bt709"``, ``"bt709full"``, ``"bt2020"``, ``"bt2020full"``;
    every matrix applies both ways, RGB -> YUV included, where AR30 also goes to I010 and
    P010 with any matrix but bt601 and jpeg); ignored where no matrix is involved.  A pair
    without a direct C function goes through intermediate layouts, keeping the bits and
    chroma resolution of the two ends where the table allows (see :func:`conversions`); a
    pair or matrix the table cannot reach raises ``ValueError``.

    Planes are read where they lie, whatever their row strides (slices, ``x[::-1]``); planes
    whose columns are strided are refused, not copied (see the module's documentation).
    """
    was_array = not isinstance(x, Frame)
    f = _as_frame(x, src)
    if not isinstance(to, str):
        raise TypeError("to: expected a format name, got %s" % type(to).__name__)
    if to not in _PLANES:
        raise ValueError("to: unknown format %r; expected one of %s" % (to, ", ".join(_PLANES)))
    if _name(matrix, "matrix") not in MATRICES:
        raise ValueError("matrix: expected one of %s, got %r" % (", ".join(MATRICES), matrix))
    fmt, planes = f.format, f.planes
    route = _route(fmt, to, matrix)
    if not route:  # a layout without a copy function of its own
        planes = tuple(_np.array(p) for p in _c.check(fmt, planes, f.width, f.height))
    for step in route:
        planes = _c.convert(fmt, planes, f.width, f.height, step, matrix)
        fmt = step
    return _result(to, planes, f.width, f.height, was_array)


def _fourcc_code(fourcc):
    if isinstance(fourcc, int):
        return fourcc & 0xFFFFFFFF
    if isinstance(fourcc, str) and 1 <= len(fourcc) <= 4 and fourcc.isascii():
        b = fourcc.ljust(4).encode("ascii")
        return b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24
    raise ValueError("fourcc: expected four ASCII characters (for example 'NV12') or an int, "
                     "got %r" % (fourcc,))


def from_fourcc(buffer, fourcc, width, height, crop=None, rotate=0, to="I420"):
    """Converts a camera buffer named by a four-character code to an I420 Frame or ARGB array.

    ``buffer``: bytes, bytearray, memoryview or a C-contiguous ``uint8`` array holding the
    whole ``width`` x ``height`` frame tightly in the layout ``fourcc`` names (``"I420"``,
    ``"NV12"``, ``"NV21"``, ``"YUY2"``, ``"UYVY"``, ``"ARGB"``, ``"24BG"``, ``"RGBP"``, ...,
    or the code as an int).  A negative height flips the frame.
    ``crop``: ``(x, y, width, height)`` of the window to keep, inside the frame (default: all).
    ``rotate``: 0, 90, 180 or 270 degrees clockwise; for 90 and 270 the result is the crop
    height wide and the crop width high.
    ``to``: ``"I420"`` (a Frame) or ``"ARGB"`` (an ``(h, w, 4)`` array, bytes B, G, R, A).
    """
    if isinstance(buffer, (bytes, bytearray, memoryview)):
        try:
            buffer = _np.frombuffer(buffer, dtype=_np.uint8)
        except (BufferError, ValueError):
            raise ValueError("buffer: expected one C-contiguous block of bytes; pass "
                             "bytes(buffer)") from None
    elif not isinstance(buffer, _np.ndarray):
        raise TypeError("buffer: expected bytes or a uint8 array, got %s" % type(buffer).__name__)
    elif buffer.ndim != 1:
        if not buffer.flags.c_contiguous:
            raise ValueError("buffer: expected one C-contiguous block of bytes; pass "
                             "numpy.ascontiguousarray(buffer)")
        buffer = buffer.reshape(-1)
    code = _fourcc_code(fourcc)
    width, height = _int(width, "width"), _int(height, "height")
    if crop is None:
        crop = (0, 0, width, abs(height))
    try:
        x, y, w, h = (_int(v, "crop") for v in crop)
    except (TypeError, ValueError) as e:
        raise type(e)("crop: expected (x, y, width, height), got %r" % (crop,)) from None
    planes = _c.from_fourcc(buffer, code, width, height, x, y, w, h, _int(rotate, "rotate"),
                            _name(to, "to"))
    if to == "ARGB":
        return planes[0]
    return Frame("I420", planes)


def _size(size):
    try:
        w, h = size
        return _int(w, "size"), _int(h, "size")
    except (TypeError, ValueError):
        raise ValueError("size: expected (width, height), got %r" % (size,)) from None


def scale(x, size, filter="box"):
    """Scales a plane, a 4-byte RGB image or an I420/I010 frame to ``size = (width, height)``.

    ``x``: a 2-D ``uint8`` plane, a 2-D ``uint16`` plane, an ``(h, w, 4)`` ``uint8`` image
    (ARGB, ABGR, BGRA or RGBA: the four bytes of a pixel are filtered alike), or a Frame
    of I420 or I010.  Returns the same kind, of shape ``(height, width[, 4])``.
    ``filter``: ``"point"``, ``"linear"``, ``"bilinear"`` or ``"box"``.  Sizes are 1..32768.
    """
    w, h = _size(size)
    filter = _name(filter, "filter")
    if isinstance(x, _np.ndarray) and x.ndim == 2 and x.dtype == _np.uint16:
        return _c.scale_plane_16(x, w, h, filter)
    was_array = not isinstance(x, Frame)
    f = _as_frame(x, None)
    planes = _c.scale(f.format, f.planes, f.width, f.height, w, h, filter)
    return _result(f.format, planes, w, h, was_array)


def rotate(x, degrees):
    """Turns a plane, a 4-byte RGB image or an I420/NV12 frame clockwise by 0, 90, 180 or 270.

    ``x``: a 2-D ``uint8`` plane, an ``(h, w, 4)`` ``uint8`` image, or a Frame of I420 or
    NV12 (an NV12 frame comes back as I420).  For 90 and 270 the result has width and height
    exchanged.
    """
    was_array = not isinstance(x, Frame)
    f = _as_frame(x, None)
    degrees = _int(degrees, "degrees")
    planes = _c.rotate(f.format, f.planes, f.width, f.height, degrees)
    fmt = "I420" if f.format == "NV12" else f.format
    turned = degrees in (90, 270)
    w, h = (f.height, f.width) if turned else (f.width, f.height)
    return _result(fmt, planes, w, h, was_array)


def mirror(x):
    """Mirrors left to right a 2-D ``uint8`` plane, an ``(h, w, 4)`` image or an I420 Frame."""
    was_array = not isinstance(x, Frame)
    f = _as_frame(x, None)
    planes = _c.mirror(f.format, f.planes, f.width, f.height)
    return _result(f.format, planes, f.width, f.height, was_array)


def blend(a, b, alpha=None):
    """Blends two images.

    Without ``alpha``: ``a`` is a premultiplied ``(h, w, 4)`` ARGB foreground (bytes B, G,
    R, A) drawn over the ``(h, w, 4)`` background ``b``; the result's alpha is 255.
    With ``alpha`` (a 2-D ``uint8`` plane of the image size): per sample
    ``(a * alpha + b * (255 - alpha)) / 255``, for two 2-D ``uint8`` planes or two I420
    Frames (alpha is full size, halved 2 x 2 for chroma).
    """
    if alpha is None:
        return _c.blend(a, b)
    if isinstance(a, Frame) or isinstance(b, Frame):
        fa, fb = _as_frame(a, "I420", "a"), _as_frame(b, "I420", "b")
        if (fa.width, fa.height) != (fb.width, fb.height):
            raise ValueError("b: expected a %d x %d frame like a, got %d x %d"
                             % (fa.width, fa.height, fb.width, fb.height))
        return Frame("I420", _c.blend_i420(fa.planes, fb.planes, alpha, fa.width, fa.height))
    return _c.blend_planes(a, b, alpha)


def attenuate(x):
    """Premultiplies the colour bytes of an ``(h, w, 4)`` ARGB image (B, G, R, A) by alpha."""
    return _c.attenuate(x)


def unattenuate(x):
    """Undoes :func:`attenuate`: divides the colour bytes of an ``(h, w, 4)`` image by alpha."""
    return _c.unattenuate(x)


def blur(x, radius):
    """Box blur of an ``(h, w, 4)`` image over ``(2 * radius + 1)`` squares, clipped at edges.

    The radius is limited to the height and to half the width less one; images narrower
    than 4 pixels raise ``ValueError``.
    """
    return _c.blur(x, _int(radius, "radius"))


def psnr(a, b):
    """PSNR in dB (peak 255, at most 128.0) of two images of one shape.

    ``a``, ``b``: 2-D ``uint8`` planes or ``(h, w, c)`` ``uint8`` images (all bytes count
    alike), or two I420 Frames (as :func:`i420_psnr`).
    """
    if isinstance(a, Frame) or isinstance(b, Frame):
        return i420_psnr(a, b)
    return _c.psnr(a, b)


def ssim(a, b):
    """Mean SSIM of two 2-D ``uint8`` planes over 8 x 8 windows on a 4 x 4 grid.

    The planes must be wider and higher than 8 pixels; two I420 Frames go to :func:`i420_ssim`.
    """
    if isinstance(a, Frame) or isinstance(b, Frame):
        return i420_ssim(a, b)
    return _c.ssim(a, b)


def _two_i420(a, b):
    fa, fb = _as_frame(a, "I420", "a"), _as_frame(b, "I420", "b")
    if (fa.width, fa.height) != (fb.width, fb.height):
        raise ValueError("b: expected a %d x %d frame like a, got %d x %d"
                         % (fa.width, fa.height, fb.width, fb.height))
    return fa, fb


def i420_psnr(a, b):
    """PSNR in dB of two I420 Frames over all their samples pooled (luma and chroma)."""
    fa, fb = _two_i420(a, b)
    return _c.i420_metric(fa.planes, fb.planes, fa.width, fa.height, False)


def i420_ssim(a, b):
    """SSIM of two I420 Frames: 0.8 x luma SSIM + 0.1 x (U SSIM + V SSIM).

    The frames must be wider and higher than 16 pixels (chroma planes above 8).
    """
    fa, fb = _two_i420(a, b)
    return _c.i420_metric(fa.planes, fb.planes, fa.width, fa.height, True)


def sse(a, b):
    """Sum of squared byte differences of two ``uint8`` images of one shape (2-D or (h, w, c))."""
    return _c.sse(a, b)


def hash(x, seed=5381):
    """djb2 hash (``h = h * 33 + byte`` modulo 2**32, from ``seed``) of the bytes of ``x``.

    ``x``: bytes, or a numpy array hashed row by row (rows may be strided; the samples of a
    row must be adjacent), or a Frame (its planes one after the other).  Equal to hashing
    ``numpy.ascontiguousarray(x).tobytes()``; 16-bit samples count in native byte order.
    """
    if isinstance(x, Frame):
        h = seed
        for p in x.planes:
            h = _c.hash(p, h)
        return h
    return _c.hash(x, seed)


def library_path():
    """The file name of the loaded libqv_yuv shared library."""
    return _c.library_path()
