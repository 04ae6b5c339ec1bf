"""YUV4MPEG2 (.y4m) files as iterators of frames.

A file is one header line, ``YUV4MPEG2 W<width> H<height> F<num>:<den> C<colour space> ...``,
then per frame a ``FRAME`` line and the planes one after the other, rows tight.  Colour
spaces map onto layouts: 420, 420jpeg, 420paldv, 420mpeg2 -> I420; 422 -> I422;
444 -> I444; mono -> I400; 420p10 -> I010 (16-bit little-endian samples).
"""

import numpy as _np

__all__ = ["Y4MReader", "Y4MWriter", "read_y4m", "write_y4m"]

_FROM_TAG = {"420": "I420", "420jpeg": "I420", "420paldv": "I420", "420mpeg2": "I420",
             "422": "I422", "444": "I444", "mono": "I400", "420p10": "I010"}
_TO_TAG = {"I420": "420jpeg", "I422": "422", "I444": "444", "I400": "mono", "I010": "420p10"}
_SHIFTS = {"I420": (1, 1), "I422": (1, 0), "I444": (0, 0), "I400": None, "I010": (1, 1)}
_MAX_HEADER = 4096


def _plane_shapes(fmt, width, height):
    shapes = [(height, width)]
    if _SHIFTS[fmt] is not None:
        xs, ys = _SHIFTS[fmt]
        c = (-(-height >> ys), -(-width >> xs))
        shapes += [c, c]
    return shapes


def _read_line(f, what):
    line = bytearray()
    while True:
        ch = f.read(1)
        if not ch:
            if not line:
                return None
            raise ValueError("y4m: the file ends inside the %s line" % what)
        if ch == b"\n":
            return bytes(line)
        line += ch
        if len(line) > _MAX_HEADER:
            raise ValueError("y4m: %s line longer than %d bytes" % (what, _MAX_HEADER))


class _File:
    """A file opened from a path (and closed with us) or a file object the caller owns."""

    def _open(self, target, mode):
        self._own = isinstance(target, (str, bytes)) or hasattr(target, "__fspath__")
        self._f = open(target, mode) if self._own else target

    def close(self):
        if self._own and self._f is not None:
            self._f.close()
        self._f = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Y4MReader(_File):
    """Reads a .y4m file frame by frame: ``for frame in Y4MReader(path_or_file): ...``.

    Attributes after opening: ``width``, ``height``, ``format`` (I420, I422, I444, I400 or
    I010), ``fps`` as ``(numerator, denominator)`` and ``header`` (the other header fields).
    Each frame is a :class:`qv_yuv.Frame` of new, writable, tight arrays.  A malformed header
    or a truncated frame raises ``ValueError``.
    """

    def __init__(self, source):
        self._open(source, "rb")
        try:
            self._parse(_read_line(self._f, "header"))
        except Exception:
            self.close()
            raise

    def _parse(self, line):
        if line is None or not line.startswith(b"YUV4MPEG2"):
            raise ValueError("y4m: the file does not start with 'YUV4MPEG2'")
        fields = line.decode("ascii", "replace").split()[1:]
        self.width = self.height = None
        self.fps = (30, 1)
        colour = "420jpeg"
        self.header = []
        for field in fields:
            tag, value = field[0], field[1:]
            if tag == "W":
                self.width = int(value)
            elif tag == "H":
                self.height = int(value)
            elif tag == "F":
                num, _, den = value.partition(":")
                self.fps = (int(num), int(den or 1))
            elif tag == "C":
                colour = value
            else:
                self.header.append(field)
        if not self.width or not self.height or self.width < 1 or self.height < 1:
            raise ValueError("y4m: the header lacks a positive width (W) and height (H)")
        if colour not in _FROM_TAG:
            raise ValueError("y4m: colour space C%s is not one of %s"
                             % (colour, ", ".join(sorted(_FROM_TAG))))
        self.format = _FROM_TAG[colour]

    def __iter__(self):
        return self

    def __next__(self):
        from . import Frame
        line = _read_line(self._f, "FRAME")
        if line is None:
            raise StopIteration
        if not line.startswith(b"FRAME"):
            raise ValueError("y4m: expected a FRAME line, got %r" % line[:16])
        dtype = _np.uint16 if self.format == "I010" else _np.uint8
        planes = []
        for shape in _plane_shapes(self.format, self.width, self.height):
            p = _np.empty(shape, dtype)
            view = memoryview(p).cast("B")
            n = self._f.readinto(view)
            if n != p.nbytes:
                raise ValueError("y4m: the file ends inside a frame")
            if dtype == _np.uint16 and not _np.little_endian:
                p.byteswap(inplace=True)
            planes.append(p)
        return Frame(self.format, planes, self.width, self.height)



class Y4MWriter(_File):
    """Writes frames to a .y4m file: ``with Y4MWriter(path, width, height) as w: w.write(f)``.

    ``format``: I420 (written as C420jpeg), I422, I444, I400 or I010 (C420p10); ``fps`` a
    ``(numerator, denominator)`` pair.  Each written frame must be a Frame of that layout
    and size; its planes may be strided views.
    """

    def __init__(self, target, width, height, format="I420", fps=(30, 1)):
        if format not in _TO_TAG:
            raise ValueError("format: expected one of %s, got %r" % (", ".join(_TO_TAG), format))
        if int(width) < 1 or int(height) < 1:
            raise ValueError("width, height: expected positive sizes, got %r x %r"
                             % (width, height))
        self.width, self.height, self.format = int(width), int(height), format
        self._open(target, "wb")
        num, den = fps
        self._f.write(b"YUV4MPEG2 W%d H%d F%d:%d Ip A1:1 C%s\n"
                      % (self.width, self.height, int(num), int(den), _TO_TAG[format].encode()))

    def write(self, frame):
        from . import Frame
        if not isinstance(frame, Frame):
            raise TypeError("frame: expected a qv_yuv.Frame, got %s" % type(frame).__name__)
        if frame.format != self.format or (frame.width, frame.height) != (self.width, self.height):
            raise ValueError("frame: expected %s %d x %d, got %s %d x %d"
                             % (self.format, self.width, self.height, frame.format,
                                frame.width, frame.height))
        shapes = _plane_shapes(self.format, self.width, self.height)
        dtype = _np.dtype("<u2") if self.format == "I010" else _np.dtype(_np.uint8)
        for name, p, shape in zip("yuv", frame.planes, shapes):
            if p.shape != shape:
                raise ValueError("frame.%s: expected shape %s, got %s" % (name, shape, p.shape))
        self._f.write(b"FRAME\n")
        for p in frame.planes:
            self._f.write(_np.ascontiguousarray(p, dtype=dtype).tobytes())



def read_y4m(source):
    """Iterates the frames of a .y4m file (a path or a binary file object)."""
    with Y4MReader(source) as r:
        yield from r


def write_y4m(target, frames, fps=(30, 1)):
    """Writes an iterable of frames to a .y4m file; layout and size come from the first frame.

    Returns the number of frames written.
    """
    writer = None
    n = 0
    try:
        for f in frames:
            if writer is None:
                writer = Y4MWriter(target, f.width, f.height, f.format, fps)
            writer.write(f)
            n += 1
    finally:
        if writer is not None:
            writer.close()
    return n
