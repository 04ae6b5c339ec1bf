"""Scaling, rotation, mirroring, effects and comparison against their C functions, on random
images at odd sizes through tight, padded and flipped views."""

import ctypes

import numpy as np
import pytest

import qv_yuv
from conftest import SIZES, VIEWS, Ptr, c_call, frame_view, random_frame, random_plane, rng, view

FILTERS = {"point": 0, "linear": 1, "bilinear": 2, "box": 3}
DST_SIZES = [(1, 1), (5, 3), (40, 9)]


def _marked(shape, dtype=np.uint8):
    return np.full(shape, 0x5A, dtype)


def _same(a, b):
    assert a.shape == b.shape and a.dtype == b.dtype
    assert np.array_equal(a, b)


@pytest.mark.parametrize("filt", FILTERS)
def test_scale_matches_c(filt):
    f = FILTERS[filt]
    for (w, h) in SIZES:
        g = rng("scale", filt, w, h)
        plane = random_plane(g, (h, w))
        plane16 = random_plane(g, (h, w), np.uint16)
        argb = random_plane(g, (h, w, 4))
        i420 = random_frame(g, "I420", w, h)
        i010 = random_frame(g, "I010", w, h)
        for dw, dh in DST_SIZES:
            want_p = _marked((dh, dw))
            c_call("ScalePlane", plane, w, h, want_p, dw, dh, f, restype=None)
            want_16 = _marked((dh, dw), np.uint16)
            c_call("ScalePlane_16", plane16, w, h, want_16, dw, dh, f, restype=None)
            want_a = _marked((dh, dw, 4))
            assert c_call("ARGBScale", argb, w, h, want_a, dw, dh, f) == 0
            want_i = qv_yuv.Frame.empty("I420", dw, dh)
            assert c_call("I420Scale", *i420.planes, w, h, *want_i.planes, dw, dh, f) == 0
            want_j = qv_yuv.Frame.empty("I010", dw, dh)
            assert c_call("I420Scale_16", *i010.planes, w, h, *want_j.planes, dw, dh, f) == 0
            for kind in VIEWS:
                _same(qv_yuv.scale(view(plane, kind), (dw, dh), filt), want_p)
                _same(qv_yuv.scale(view(plane16, kind), (dw, dh), filt), want_16)
                _same(qv_yuv.scale(view(argb, kind), (dw, dh), filt), want_a)
                assert qv_yuv.scale(frame_view(i420, kind), (dw, dh), filt) == want_i
                assert qv_yuv.scale(frame_view(i010, kind), (dw, dh), filt) == want_j


@pytest.mark.parametrize("degrees", [0, 90, 180, 270])
def test_rotate_matches_c(degrees):
    for (w, h) in SIZES:
        g = rng("rotate", degrees, w, h)
        dw, dh = (h, w) if degrees in (90, 270) else (w, h)
        plane = random_plane(g, (h, w))
        argb = random_plane(g, (h, w, 4))
        i420 = random_frame(g, "I420", w, h)
        nv12 = random_frame(g, "NV12", w, h)
        want_p = _marked((dh, dw))
        assert c_call("RotatePlane", plane, want_p, w, h, degrees) == 0
        want_a = _marked((dh, dw, 4))
        assert c_call("ARGBRotate", argb, want_a, w, h, degrees) == 0
        want_i = qv_yuv.Frame.empty("I420", dw, dh)
        assert c_call("I420Rotate", *i420.planes, *want_i.planes, w, h, degrees) == 0
        want_n = qv_yuv.Frame.empty("I420", dw, dh)
        assert c_call("NV12ToI420Rotate", *nv12.planes, *want_n.planes, w, h, degrees) == 0
        for kind in VIEWS:
            _same(qv_yuv.rotate(view(plane, kind), degrees), want_p)
            _same(qv_yuv.rotate(view(argb, kind), degrees), want_a)
            assert qv_yuv.rotate(frame_view(i420, kind), degrees) == want_i
            assert qv_yuv.rotate(frame_view(nv12, kind), degrees) == want_n


def test_rotations_compose_and_match_numpy():
    plane = random_plane(rng("rot90"), (5, 7))
    assert np.array_equal(qv_yuv.rotate(plane, 90), np.rot90(plane, -1))
    assert np.array_equal(qv_yuv.rotate(qv_yuv.rotate(plane, 90), 270), plane)
    assert np.array_equal(qv_yuv.mirror(plane), plane[:, ::-1])


def test_mirror_matches_c():
    for (w, h) in SIZES:
        g = rng("mirror", w, h)
        plane = random_plane(g, (h, w))
        argb = random_plane(g, (h, w, 4))
        i420 = random_frame(g, "I420", w, h)
        want_p = _marked((h, w))
        assert c_call("I400Mirror", plane, want_p, w, h) == 0
        want_a = _marked((h, w, 4))
        assert c_call("ARGBMirror", argb, want_a, w, h) == 0
        want_i = qv_yuv.Frame.empty("I420", w, h)
        assert c_call("I420Mirror", *i420.planes, *want_i.planes, w, h) == 0
        for kind in VIEWS:
            _same(qv_yuv.mirror(view(plane, kind)), want_p)
            _same(qv_yuv.mirror(view(argb, kind)), want_a)
            assert qv_yuv.mirror(frame_view(i420, kind)) == want_i


def test_effects_match_c():
    for (w, h) in SIZES + [(64, 9)]:
        g = rng("effects", w, h)
        fg, bg = random_plane(g, (h, w, 4)), random_plane(g, (h, w, 4))
        pa, pb, alpha = (random_plane(g, (h, w)) for _ in range(3))
        fa, fb = random_frame(g, "I420", w, h), random_frame(g, "I420", w, h)
        want = {
            "blend": (_marked((h, w, 4)), ("ARGBBlend", fg, bg)),
            "attenuate": (_marked((h, w, 4)), ("ARGBAttenuate", fg)),
            "unattenuate": (_marked((h, w, 4)), ("ARGBUnattenuate", fg)),
            "planes": (_marked((h, w)), ("BlendPlane", pa, pb, alpha)),
        }
        for out, (name, *args) in want.values():
            assert c_call(name, *args, out, w, h) == 0
        want_i = qv_yuv.Frame.empty("I420", w, h)
        assert c_call("I420Blend", *fa.planes, *fb.planes, alpha, *want_i.planes, w, h) == 0
        for kind in VIEWS:
            v = lambda a: view(a, kind)  # noqa: E731
            _same(qv_yuv.blend(v(fg), v(bg)), want["blend"][0])
            _same(qv_yuv.attenuate(v(fg)), want["attenuate"][0])
            _same(qv_yuv.unattenuate(v(fg)), want["unattenuate"][0])
            _same(qv_yuv.blend(v(pa), v(pb), v(alpha)), want["planes"][0])
            assert qv_yuv.blend(frame_view(fa, kind), frame_view(fb, kind), v(alpha)) == want_i


@pytest.mark.parametrize("radius", [1, 2, 5, 100])
def test_blur_matches_c(radius):
    for (w, h) in [(4, 1), (7, 5), (33, 3), (40, 17)]:
        x = random_plane(rng("blur", radius, w, h), (h, w, 4))
        r = max(1, min(radius, h, w // 2 - 1))
        ring = np.zeros((2 * r + 2, w * 4), np.int32)
        want = _marked((h, w, 4))
        assert c_call("ARGBBlur", x, want, Ptr(ring), w * 4, w, h, radius) == 0
        for kind in VIEWS:
            _same(qv_yuv.blur(view(x, kind), radius), want)


def test_comparisons_match_c():
    LIB_DOUBLE = ctypes.c_double
    for (w, h) in SIZES + [(40, 17)]:
        g = rng("compare", w, h)
        a, b = random_plane(g, (h, w)), random_plane(g, (h, w))
        a3, b3 = random_plane(g, (h, w, 3)), random_plane(g, (h, w, 3))
        psnr = c_call("CalcFramePsnr", a, b, w, h, restype=LIB_DOUBLE)
        psnr3 = c_call("CalcFramePsnr", a3, b3, 3 * w, h, restype=LIB_DOUBLE)
        sse = c_call("ComputeSumSquareErrorPlane", a, b, w, h, restype=ctypes.c_uint64)
        h_c = c_call("HashDjb2", Ptr(a), ctypes.c_uint64(a.nbytes), ctypes.c_uint32(5381),
                     restype=ctypes.c_uint32)
        for kind in VIEWS:
            va, vb = view(a, kind), view(b, kind)
            assert qv_yuv.psnr(va, vb) == psnr
            assert qv_yuv.psnr(view(a3, kind), view(b3, kind)) == psnr3
            assert qv_yuv.sse(va, vb) == sse
            assert qv_yuv.hash(va) == h_c
        assert qv_yuv.hash(a.tobytes()) == h_c
        if w > 8 and h > 8:
            ssim = c_call("CalcFrameSsim", a, b, w, h, restype=LIB_DOUBLE)
            for kind in VIEWS:
                assert qv_yuv.ssim(view(a, kind), view(b, kind)) == ssim


def test_i420_metrics_match_c():
    for (w, h) in [(17, 17), (40, 33)]:
        g = rng("i420 metrics", w, h)
        fa, fb = random_frame(g, "I420", w, h), random_frame(g, "I420", w, h)
        psnr = c_call("I420Psnr", *fa.planes, *fb.planes, w, h, restype=ctypes.c_double)
        ssim = c_call("I420Ssim", *fa.planes, *fb.planes, w, h, restype=ctypes.c_double)
        for kind in VIEWS:
            va, vb = frame_view(fa, kind), frame_view(fb, kind)
            assert qv_yuv.i420_psnr(va, vb) == psnr == qv_yuv.psnr(va, vb)
            assert qv_yuv.i420_ssim(va, vb) == ssim == qv_yuv.ssim(va, vb)
    f = random_frame(rng("same"), "I420", 20, 20)
    assert qv_yuv.i420_psnr(f, f) == 128.0
    assert qv_yuv.i420_ssim(f, f) == pytest.approx(1.0)


def test_hash_of_frames_and_16_bit_planes():
    f = random_frame(rng("hash frame"), "I010", 9, 5)
    joined = b"".join(p.tobytes() for p in f.planes)
    assert qv_yuv.hash(f) == qv_yuv.hash(joined)
    assert qv_yuv.hash(f.y[::-1]) == qv_yuv.hash(np.ascontiguousarray(f.y[::-1]).tobytes())
    assert qv_yuv.hash(b"", 7) == 7
    data = bytes(range(40))
    want = qv_yuv.hash(data[5:])
    assert qv_yuv.hash(memoryview(data)[5:]) == want == qv_yuv.hash(bytearray(data[5:]))
