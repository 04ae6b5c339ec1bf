"""convert() against the C function of each table row, on random frames at odd sizes, read
through tight, padded and flipped views; round trips that must be exact."""

import numpy as np
import pytest

import qv_yuv
from conftest import SIZES, VIEWS, c_call, frame_view, random_frame, record_of, rng


def _as_input(frame):
    # Single-plane layouts go in as bare arrays, the way they usually arrive.
    return frame.planes[0] if len(frame.planes) == 1 and frame.format != "YUY2" \
        and frame.format != "UYVY" else frame


def _planes(result):
    return list(result.planes) if isinstance(result, qv_yuv.Frame) else [result]


@pytest.mark.parametrize("row", qv_yuv._qv_yuv.conversions,
                         ids=lambda r: r[3] + (":" + r[2] if r[2] else ""))
def test_each_row_matches_its_c_function(row):
    src, dst, matrix, call, record = row
    extra = [record_of(record)] if record else []
    for width, height in SIZES:
        frame = random_frame(rng(call, width, height), src, width, height)
        want = [np.full(p.shape, 0x5A, p.dtype)
                for p in qv_yuv.Frame.empty(dst, width, height).planes]
        rc = c_call(call, *frame.planes, *want, *extra, width, height)
        for kind in VIEWS:
            x = frame_view(frame, kind)
            args = dict(to=dst, matrix=matrix or "bt601")
            if len(x.planes) == 1 and src not in ("YUY2", "UYVY"):
                x, args["src"] = x.planes[0], src
            if rc != 0:
                with pytest.raises(ValueError, match="%s returned %d for width %d, height %d"
                                   % (call, rc, width, height)):
                    qv_yuv.convert(x, **args)
                continue
            got = _planes(qv_yuv.convert(x, **args))
            assert len(got) == len(want)
            for g, w in zip(got, want):
                assert g.dtype == w.dtype and g.shape == w.shape
                assert np.array_equal(g, w), (call, width, height, kind)


# Layouts the library reads (to RGB, or P210 <-> I210) but writes from no 8-bit layout.
READ_ONLY = {"I210", "P210", "I410", "I012"}


def test_every_layout_is_reached_from_i420_and_argb():
    for fmt in qv_yuv.FORMATS:
        for src in ("I420", "ARGB"):
            if fmt in READ_ONLY:
                x = random_frame(rng(src, fmt), src, 9, 5)
                with pytest.raises(ValueError, match="to: no conversion from %s to %s" % (src, fmt)):
                    qv_yuv.convert(x if src == "I420" else x.planes[0], to=fmt)
                continue
            x = random_frame(rng(src, fmt), src, 9, 5)
            y = qv_yuv.convert(x if src == "I420" else x.planes[0], to=fmt)
            assert _planes(y)[0].shape == qv_yuv.Frame.empty(fmt, 9, 5).planes[0].shape


def test_two_step_route_equals_the_two_calls():
    f = random_frame(rng("route"), "NV12", 11, 7)
    via = qv_yuv.convert(f, to="I420")
    assert np.array_equal(qv_yuv.convert(f, to="ARGB", matrix="bt709"),
                          qv_yuv.convert(via, to="ARGB", matrix="bt709"))
    yuy2 = random_frame(rng("route2"), "YUY2", 11, 7)
    argb = qv_yuv.convert(yuy2, to="ARGB")
    assert np.array_equal(qv_yuv.convert(yuy2, to="RGB24"),
                          qv_yuv.convert(argb, to="RGB24"))


def test_matrices_differ_and_default_is_bt601():
    f = random_frame(rng("matrix"), "I420", 16, 8)
    out = {m: qv_yuv.convert(f, to="ARGB", matrix=m) for m in qv_yuv.MATRICES}
    assert np.array_equal(qv_yuv.convert(f, to="ARGB"), out["bt601"])
    assert not np.array_equal(out["bt601"], out["jpeg"])
    assert not np.array_equal(out["bt601"], out["bt709"])
    assert len({o.tobytes() for o in out.values()}) == len(out)
    for m in ("bt709full", "bt2020", "bt2020full"):
        assert m in qv_yuv.MATRICES
    # The Matrix form given the BT.709 record equals the named BT.709 function.
    want = np.zeros((8, 16, 2), np.uint8)
    assert c_call("H420ToRGB565", *f.planes, want, 16, 8) == 0
    assert np.array_equal(qv_yuv.convert(f, to="RGB565", matrix="bt709"), want)


# Pairs whose second conversion undoes the first exactly.
EXACT_ROUND_TRIPS = [
    ("I420", "NV12"), ("I420", "NV21"), ("NV12", "NV21"), ("I420", "YUY2"), ("I420", "UYVY"),
    ("I420", "I010"), ("ARGB", "ABGR"), ("ARGB", "BGRA"), ("ARGB", "RGBA"), ("RAW", "ARGB"),
    ("RGB24", "ARGB"), ("I010", "P010"), ("I210", "P210"), ("I422", "NV16"), ("I422", "NV61"),
    ("I444", "NV24"), ("I444", "NV42"),
]


@pytest.mark.parametrize("a,b", EXACT_ROUND_TRIPS)
def test_exact_round_trips(a, b):
    for width, height in SIZES:
        f = random_frame(rng(a, b, width, height), a, width, height)
        if a == "I420" and b in ("YUY2", "UYVY") and width % 2:
            continue  # the odd last pixel's partner is not kept
        x = _as_input(f)
        src = None if isinstance(x, qv_yuv.Frame) else a
        there = qv_yuv.convert(x, to=b, src=src)
        back = qv_yuv.convert(there, to=a, src=None if isinstance(there, qv_yuv.Frame) else b)
        for g, w in zip(_planes(back), f.planes):
            assert np.array_equal(g, w), (a, b, width, height)


def test_rgb_round_trip_through_i444_is_close():
    argb = random_frame(rng("close"), "ARGB", 33, 9).planes[0]
    argb[..., 3] = 255
    back = qv_yuv.convert(qv_yuv.convert(argb, to="I444"), to="ARGB")
    assert np.abs(back.astype(int) - argb.astype(int)).max() <= 3


def test_inputs_are_never_written():
    f = random_frame(rng("ro"), "I420", 9, 7)
    for p in f.planes:
        p.flags.writeable = False
    for fmt in ("ARGB", "NV12", "YUY2", "I444"):
        qv_yuv.convert(f, to=fmt)


def test_routes_take_no_needless_colour_step():
    matrix_rows = {(r[0], r[1], r[2]) for r in qv_yuv._qv_yuv.conversions if r[2]}
    rgb = {n for n, v in qv_yuv._qv_yuv.layouts.items() if v[1]}
    plain = {}
    for r in qv_yuv._qv_yuv.conversions:
        if not r[2]:
            plain.setdefault(r[0], set()).add(r[1])

    def plain_reach(src):
        seen, todo = {src}, [src]
        while todo:
            for nxt in plain.get(todo.pop(), ()):
                if nxt not in seen:
                    seen.add(nxt)
                    todo.append(nxt)
        return seen

    for matrix in qv_yuv.MATRICES:
        for src in qv_yuv.FORMATS:
            reach = plain_reach(src)
            for dst in qv_yuv.FORMATS:
                if src in READ_ONLY and dst not in rgb and dst not in reach:
                    continue  # only through RGB, two colour steps
                try:
                    route = qv_yuv._route(src, dst, matrix)
                except ValueError:
                    # only RGB -> YUV lacks matrices; read-only layouts are never reached
                    assert (src in rgb and dst not in rgb) or dst in READ_ONLY, (src, dst)
                    continue
                steps = list(zip([src] + route, route))
                colour = sum((a, b, matrix) in matrix_rows for a, b in steps)
                assert colour == ((src in rgb) != (dst in rgb)), (src, dst, matrix, route)


def test_layouts_without_a_copy_function_are_copied():
    f = random_frame(rng("copy"), "NV12", 7, 5)
    g = qv_yuv.convert(frame_view(f, "flipped"), to="NV12")
    assert g == f and all(p.flags.c_contiguous for p in g.planes)
    with pytest.raises(ValueError, match=r"x\.uv: expected shape \(3, 4, 2\)"):
        qv_yuv.convert(qv_yuv.Frame("NV12", (f.y, f.uv[:2]), 7, 5), to="NV12")


def test_ab30_is_ar30_with_red_and_blue_exchanged():
    argb = random_frame(rng("ab30"), "ARGB", 9, 4).planes[0]
    argb[..., 3] = 255  # two bits of alpha keep only 0, 85, 170 and 255
    ar30 = qv_yuv.convert(argb, to="AR30").view("<u4")[..., 0]
    ab30 = qv_yuv.convert(argb, to="AB30").view("<u4")[..., 0]
    low, high = ar30 & 0x3FF, (ar30 >> 20) & 0x3FF
    assert np.array_equal(ab30, (ar30 & 0xC00FFC00) | (low << 20) | high)
    for start in ("AR30", "AB30"):
        x = qv_yuv.convert(argb, to=start)
        assert np.array_equal(qv_yuv.convert(x, to="ARGB", src=start), argb)
