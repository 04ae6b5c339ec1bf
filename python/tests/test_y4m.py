"""The Y4M writer and reader: round trips of every layout, headers, and malformed files."""

import io

import numpy as np
import pytest

import qv_yuv
from conftest import frame_view, random_frame, rng


@pytest.mark.parametrize("fmt", ["I420", "I422", "I444", "I400", "I010"])
def test_round_trip(tmp_path, fmt):
    frames = [random_frame(rng("y4m", fmt, i), fmt, 9, 7) for i in range(3)]
    path = tmp_path / "clip.y4m"
    # Views with negative and padded strides are written as their samples.
    assert qv_yuv.write_y4m(path, [frame_view(f, "flipped") for f in frames], fps=(25, 1)) == 3
    with qv_yuv.Y4MReader(path) as r:
        assert (r.width, r.height, r.format, r.fps) == (9, 7, fmt, (25, 1))
        back = list(r)
    assert back == frames
    assert all(p.flags.writeable and p.flags.c_contiguous for f in back for p in f.planes)


def test_header_and_frame_bytes():
    buf = io.BytesIO()
    f = random_frame(rng("bytes"), "I420", 3, 3)
    with qv_yuv.Y4MWriter(buf, 3, 3) as w:
        w.write(f)
    data = buf.getvalue()
    header, rest = data.split(b"\n", 1)
    assert header == b"YUV4MPEG2 W3 H3 F30:1 Ip A1:1 C420jpeg"
    assert rest == b"FRAME\n" + b"".join(p.tobytes() for p in f.planes)


def test_reads_frame_parameters_and_other_colour_tags():
    planes = bytes(range(6))  # 2 x 2 luma, 1 x 1 chroma
    data = b"YUV4MPEG2 W2 H2 F30000:1001 C420mpeg2 XYSCSS=420MPEG2\nFRAME Ixyz\n" + planes
    (f,) = list(qv_yuv.read_y4m(io.BytesIO(data)))
    assert f.format == "I420" and f.y.tolist() == [[0, 1], [2, 3]] and f.v.tolist() == [[5]]
    assert qv_yuv.Y4MReader(io.BytesIO(data)).fps == (30000, 1001)


@pytest.mark.parametrize("data,pattern", [
    (b"", "does not start with 'YUV4MPEG2'"),
    (b"YUV4MPEG2 W4\n", "lacks a positive width"),
    (b"YUV4MPEG2 W4 H4 C411\n", "colour space C411 is not one of"),
    (b"YUV4MPEG2 W2 H2\nFRAME\n" + bytes(5), "ends inside a frame"),
    (b"YUV4MPEG2 W2 H2\nFROME\n" + bytes(6), "expected a FRAME line"),
])
def test_malformed_files(data, pattern):
    with pytest.raises(ValueError, match=pattern):
        list(qv_yuv.read_y4m(io.BytesIO(data)))


def test_writer_refuses_other_frames():
    with qv_yuv.Y4MWriter(io.BytesIO(), 4, 4) as w:
        with pytest.raises(ValueError, match=r"frame: expected I420 4 x 4, got I420 4 x 5"):
            w.write(qv_yuv.Frame.empty("I420", 4, 5))
        with pytest.raises(TypeError, match="frame: expected a qv_yuv.Frame"):
            w.write(np.zeros((4, 4), np.uint8))
