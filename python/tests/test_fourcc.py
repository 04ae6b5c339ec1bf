"""from_fourcc() against ConvertToI420 and ConvertToARGB: codes, crops, turns and flips."""

import ctypes

import numpy as np
import pytest

import qv_yuv
from conftest import Ptr, c_call, rng

CODES = ["I420", "YV12", "NV12", "NV21", "I422", "I444", "I400", "YUY2", "UYVY", "ARGB",
         "BGRA", "ABGR", "RGBA", "24BG", "raw ", "RGBP", "RGBO", "R444", "M420"]
CASES = [  # width, height (negative flips), crop (x, y, w, h), rotation
    (7, 5, None, 0), (7, 5, (1, 1, 5, 3), 90), (16, 6, (2, 0, 9, 6), 180),
    (9, -7, (0, 2, 9, 4), 270), (33, 3, (4, 1, 3, 2), 0),
]


def code_of(name):
    b = name.encode()
    return b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24


@pytest.mark.parametrize("to", ["I420", "ARGB"])
@pytest.mark.parametrize("name", CODES)
def test_from_fourcc_matches_c(name, to):
    refused = []
    for width, height, crop, rotation in CASES:
        buf = rng("fourcc", name, width, height).integers(0, 256, 4 * width * abs(height) + 64,
                                                           np.uint8)
        x, y, cw, ch = crop or (0, 0, width, abs(height))
        dw, dh = (ch, cw) if rotation in (90, 270) else (cw, ch)
        if to == "I420":
            want = qv_yuv.Frame.empty("I420", dw, dh)
            for p in want.planes:
                p.fill(0x5A)
            args = want.planes
        else:
            want = np.full((dh, dw, 4), 0x5A, np.uint8)
            args = [want]
        rc = c_call("ConvertTo" + to, Ptr(buf), ctypes.c_uint32(buf.size), *args, x, y, width,
                    height, cw, ch, rotation, ctypes.c_uint32(code_of(name)))

        def call():
            return qv_yuv.from_fourcc(buf.tobytes(), name, width, height, crop=crop,
                                      rotate=rotation, to=to)
        if rc != 0:
            with pytest.raises(ValueError, match="ConvertTo%s returned -1" % to):
                call()
            refused.append(crop)
            continue
        got = call()
        assert (got == want) if to == "I420" else np.array_equal(got, want)
    # Only odd crop positions of layouts whose pixels or rows come in pairs are refused.
    assert all(c[0] % 2 or c[1] % 2 for c in refused), refused


def test_fourcc_as_int_and_array_buffer():
    buf = rng("int").integers(0, 256, 8 * 5 * 2, np.uint8)  # rows of 4 * ((7 + 1) // 2) bytes
    a = qv_yuv.from_fourcc(buf, code_of("YUY2"), 7, 5, to="ARGB")
    b = qv_yuv.from_fourcc(bytearray(buf.tobytes()), "YUY2", 7, 5, to="ARGB")
    c = qv_yuv.from_fourcc(buf.reshape(5, 16), "YUY2", 7, 5, to="ARGB")
    assert np.array_equal(a, b) and np.array_equal(a, c)


def test_nv12_buffer_equals_convert_of_its_planes():
    w, h = 9, 7
    f = qv_yuv.Frame.empty("NV12", w, h)
    g = rng("nv12 planes")
    for p in f.planes:
        p[...] = g.integers(0, 256, p.shape, np.uint8)
    buf = b"".join(p.tobytes() for p in f.planes)
    assert qv_yuv.from_fourcc(buf, "NV12", w, h) == qv_yuv.convert(f, to="I420")
    assert np.array_equal(qv_yuv.from_fourcc(buf, "NV12", w, h, to="ARGB"),
                          qv_yuv.convert(f, to="ARGB"))
