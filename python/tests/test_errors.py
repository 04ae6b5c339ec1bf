"""Each refused argument raises its exception with a message naming the argument and what was
expected, before anything is written."""

import numpy as np
import pytest

import qv_yuv

W, H = 9, 5
I420 = qv_yuv.Frame.empty("I420", W, H)
ARGB = np.zeros((H, W, 4), np.uint8)
PLANE = np.zeros((H, W), np.uint8)

CASES = [
    # (call, exception, message pattern)
    (lambda: qv_yuv.convert(PLANE.astype(np.int16), to="ARGB"), TypeError,
     r"x\.y: expected dtype uint8 .* got int16"),
    (lambda: qv_yuv.convert(PLANE.astype(">u2"), to="I420", src="I400"), TypeError,
     r"x\.y: expected dtype uint8"),
    (lambda: qv_yuv.convert(qv_yuv.Frame("I010", [p.astype(">u2") for p in I420.planes]),
                            to="I420"), TypeError,
     r"x\.y: expected dtype uint16 \(native byte order\)"),
    (lambda: qv_yuv.convert([1, 2], to="ARGB"), TypeError,
     r"x: expected a Frame or a numpy array, got list"),
    (lambda: qv_yuv.convert(qv_yuv.Frame("I420", (I420.y, I420.u[:, :4], I420.v)), to="ARGB"),
     ValueError, r"x\.u: expected shape \(3, 5\) for the u plane of I420 9 x 5, got \(3, 4\)"),
    (lambda: qv_yuv.convert(qv_yuv.Frame("I420", (I420.y, I420.u[:2], I420.v)), to="ARGB"),
     ValueError, r"x\.u: expected shape \(3, 5\) .* got \(2, 5\)"),
    (lambda: qv_yuv.convert(ARGB[:, ::2], to="I420"), ValueError,
     r"x\.data: columns must be adjacent .* numpy\.ascontiguousarray"),
    (lambda: qv_yuv.convert(PLANE[:, ::-1], to="ARGB"), ValueError,
     r"x\.y: columns must be adjacent"),
    (lambda: qv_yuv.convert(ARGB[..., ::-1], to="I420"), ValueError,
     r"x\.data: the channels of a pixel must be adjacent"),
    (lambda: qv_yuv.convert(I420, to="YUV9"), ValueError, r"to: unknown format 'YUV9'"),
    (lambda: qv_yuv.convert(I420, to="ARGB", matrix="bt2021"), ValueError,
     r"matrix: expected one of bt601, jpeg, bt709, bt709full, bt2020, bt2020full, got 'bt2021'"),
    (lambda: qv_yuv.convert(np.zeros((H, W, 4), np.uint8), to="I420", src="NV12"), ValueError,
     r"x: NV12 has several planes; pass a Frame"),
    (lambda: qv_yuv.convert(np.zeros((0, 4), np.uint8), to="ARGB"), ValueError,
     r"image size 4 x 0: width and height must be at least 1"),
    (lambda: qv_yuv.Frame("I420", (PLANE,)), ValueError, r"planes: I420 has 3 planes"),
    (lambda: qv_yuv.convert(qv_yuv.Frame("I010", I420.planes), to="I420"), TypeError,
     r"x\.y: expected dtype uint16"),
    (lambda: qv_yuv.scale(ARGB, (0, 4)), ValueError,
     r"size: expected width and height in 1\.\.32768"),
    (lambda: qv_yuv.scale(ARGB, 4), ValueError, r"size: expected \(width, height\), got 4"),
    (lambda: qv_yuv.scale(ARGB, (4, 4), filter="cubic"), ValueError,
     r"filter: expected 'point', 'linear', 'bilinear' or 'box', got 'cubic'"),
    (lambda: qv_yuv.scale(qv_yuv.Frame.empty("NV12", W, H), (4, 4)), ValueError,
     r"x: scale takes .* got NV12"),
    (lambda: qv_yuv.scale(ARGB, (4, 4), filter=2), TypeError, r"filter: expected a name"),
    (lambda: qv_yuv.blur(ARGB, None), TypeError, r"radius: expected an integer, got None"),
    (lambda: qv_yuv.rotate(ARGB, "left"), TypeError, r"degrees: expected an integer"),
    (lambda: qv_yuv.scale(ARGB, (2**40, 4)), ValueError, r"size: expected \(width, height\)"),
    (lambda: qv_yuv.from_fourcc(bytes(100), "NV12", 4, 4, crop=(0, 0, "a", 4)), TypeError,
     r"crop: expected \(x, y, width, height\), got \(0, 0, 'a', 4\)"),
    (lambda: qv_yuv.from_fourcc(bytes(100), "NV12", 4, 4, crop=(0, 0, 4)), ValueError,
     r"crop: expected \(x, y, width, height\)"),
    (lambda: qv_yuv.rotate(ARGB, 45), ValueError, r"degrees: expected 0, 90, 180 or 270, got 45"),
    (lambda: qv_yuv.rotate(np.zeros((H, W, 3), np.uint8), 90), ValueError,
     r"x: rotate takes .* got RGB24"),
    (lambda: qv_yuv.mirror(qv_yuv.Frame.empty("I444", W, H)), ValueError,
     r"x: mirror takes .* got I444"),
    (lambda: qv_yuv.blend(ARGB, ARGB[:4]), ValueError,
     r"bg: expected shape \(5, 9, 4\) for an ARGB image like fg, got \(4, 9, 4\)"),
    (lambda: qv_yuv.blend(PLANE, PLANE, PLANE[:, :3]), ValueError,
     r"alpha: expected shape \(5, 9\)"),
    (lambda: qv_yuv.attenuate(PLANE), ValueError, r"x: expected shape \(h, w, 4\), got \(5, 9\)"),
    (lambda: qv_yuv.blur(ARGB, 0), ValueError, r"radius: expected at least 1, got 0"),
    (lambda: qv_yuv.blur(ARGB[:, :3], 2), ValueError, r"x: a 3 x 5 image is too narrow to blur"),
    (lambda: qv_yuv.psnr(PLANE, PLANE[:4]), ValueError,
     r"b: expected shape \(5, 9\) like the first image, got \(4, 9\)"),
    (lambda: qv_yuv.psnr(PLANE, "x"), TypeError, r"b: expected a numpy array, got str"),
    (lambda: qv_yuv.ssim(PLANE, PLANE), ValueError,
     r"a: SSIM needs planes wider and higher than 8 pixels, got 9 x 5"),
    (lambda: qv_yuv.i420_psnr(I420, qv_yuv.Frame.empty("I420", W, H + 1)), ValueError,
     r"b: expected a 9 x 5 frame like a, got 9 x 6"),
    (lambda: qv_yuv.i420_psnr(I420, qv_yuv.Frame.empty("NV12", W, H)), ValueError,
     r"src: the frame is NV12, not I420"),
    (lambda: qv_yuv.hash(ARGB[:, ::2]), ValueError, r"x: the samples of a row must be adjacent"),
    (lambda: qv_yuv.hash(3), TypeError, r"x: expected a numpy array or bytes, got int"),
    (lambda: qv_yuv.hash(memoryview(bytes(9))[::-1]), ValueError,
     r"x: the bytes must be one block"),
    (lambda: qv_yuv.from_fourcc(bytes(100), "NV12", 4, 4, crop=(2, 2, 4, 4)), ValueError,
     r"crop: expected a window inside the 4 x 4 frame, got x 2, y 2, width 4, height 4"),
    (lambda: qv_yuv.from_fourcc(bytes(100), "NV12", 4, 4, rotate=30), ValueError,
     r"rotate: expected 0, 90, 180 or 270, got 30"),
    (lambda: qv_yuv.from_fourcc(bytes(100), "NV12", 0, 4), ValueError,
     r"width, height: expected 1\.\.32768"),
    (lambda: qv_yuv.from_fourcc(bytes(100), "NV12", 4, 4, to="NV12"), ValueError,
     r"to: expected 'I420' or 'ARGB', got 'NV12'"),
    (lambda: qv_yuv.from_fourcc(bytes(100), "NV123", 4, 4), ValueError,
     r"fourcc: expected four ASCII characters"),
    (lambda: qv_yuv.from_fourcc(np.zeros(100, np.uint16), "NV12", 4, 4), TypeError,
     r"buffer: expected bytes or a uint8 array, got dtype uint16"),
    (lambda: qv_yuv.from_fourcc(np.zeros((10, 20), np.uint8)[:, ::2], "NV12", 4, 4), ValueError,
     r"buffer: expected one C-contiguous block of bytes"),
    (lambda: qv_yuv.from_fourcc(memoryview(bytes(100))[::-1], "NV12", 4, 4), ValueError,
     r"buffer: expected one C-contiguous block of bytes"),
    # Refusals of the library itself name the call and the sizes.
    (lambda: qv_yuv.from_fourcc(bytes(23), "NV12", 4, 4), ValueError,
     r"ConvertToI420 returned -1 .* frame 4 x 4, crop \(0, 0, 4, 4\), rotation 0, 23 buffer bytes"),
    (lambda: qv_yuv.from_fourcc(bytes(100), "QQQQ", 4, 4, to="ARGB"), ValueError,
     r"ConvertToARGB returned -1 for code 'QQQQ'"),
]


@pytest.mark.parametrize("case", range(len(CASES)))
def test_error_names_the_argument(case):
    call, exc, pattern = CASES[case]
    with pytest.raises(exc, match=pattern):
        call()


def test_caller_arrays_are_unchanged_after_errors():
    a = np.arange(H * W * 4, dtype=np.uint8).reshape(H, W, 4)
    before = a.copy()
    for bad in (lambda: qv_yuv.blend(a, a[:2]), lambda: qv_yuv.scale(a, (0, 1)),
                lambda: qv_yuv.rotate(a, 1), lambda: qv_yuv.blur(a, -1)):
        with pytest.raises(ValueError):
            bad()
    assert np.array_equal(a, before)
