"""Shared helpers: the library reached directly through ctypes (the C twin of each module
call), random planes, and the views the module must take without a copy."""

import ctypes

import numpy as np
import pytest

import qv_yuv

LIB = ctypes.CDLL(qv_yuv.library_path())

# Odd and awkward sizes, width x height.
SIZES = [(1, 1), (2, 3), (7, 5), (17, 2), (33, 3)]
VIEWS = ["tight", "padded", "flipped"]


def rng(*key):
    """A generator seeded from the key, the same on every run."""
    return np.random.default_rng([_num(k) for k in key])


def _num(k):
    if isinstance(k, int):
        return k % (2**31)
    return sum(ord(c) * 31**i for i, c in enumerate(str(k))) % (2**31)


def random_plane(gen, shape, dtype=np.uint8, high=None):
    if high is None:
        high = 1024 if dtype == np.uint16 else 256
    return gen.integers(0, high, size=shape, dtype=dtype)


def view(arr, kind):
    """The same samples as arr, laid out tightly, with padded rows, or bottom row first in
    memory (so that the view's row stride is negative)."""
    if kind == "tight":
        return np.ascontiguousarray(arr)
    if kind == "padded":
        pad = [(2, 3), (1, 5)] + [(0, 0)] * (arr.ndim - 2)
        big = np.pad(arr, pad, constant_values=0xA5)
        return big[2:2 + arr.shape[0], 1:1 + arr.shape[1]]
    if kind == "flipped":
        v = np.ascontiguousarray(arr[::-1])[::-1]
        assert arr.shape[0] == 1 or v.strides[0] < 0
        return v
    raise ValueError(kind)


def frame_view(frame, kind):
    return qv_yuv.Frame(frame.format, [view(p, kind) for p in frame.planes], frame.width,
                        frame.height)


def random_frame(gen, fmt, width, height):
    f = qv_yuv.Frame.empty(fmt, width, height)
    planes = [random_plane(gen, p.shape, p.dtype.type) for p in f.planes]
    return qv_yuv.Frame(fmt, planes, width, height)


def _ptr(a):
    return ctypes.c_void_p(a.ctypes.data)


def c_call(name, *args, restype=ctypes.c_int):
    """Calls the C function: numpy arrays become (pointer, row stride in samples) pairs unless
    wrapped in Ptr (pointer only); ints and floats go as they are."""
    fn = getattr(LIB, name)
    fn.restype = restype
    cargs = []
    for a in args:
        if isinstance(a, Ptr):
            cargs.append(_ptr(a.array))
        elif isinstance(a, np.ndarray):
            cargs += [_ptr(a), ctypes.c_int(a.strides[0] // a.itemsize)]
        elif isinstance(a, float):
            cargs.append(ctypes.c_double(a))
        elif isinstance(a, ctypes._SimpleCData):
            cargs.append(a)
        else:
            cargs.append(ctypes.c_int(a) if -2**31 <= a < 2**31 else ctypes.c_uint32(a))
    return fn(*cargs)


def record_of(name):
    """The address of the library's coefficient record of that name."""
    return ctypes.c_void_p(ctypes.addressof(ctypes.c_uint8.in_dll(LIB, name)))


class Ptr:
    def __init__(self, array):
        self.array = array


def marked_like(shapes_dtypes):
    return [np.full(s, 0x5A, d) for s, d in shapes_dtypes]


@pytest.fixture
def gen(request):
    return np.random.default_rng(_num(request.node.name))
