"""Calls from many threads give the same bytes as one thread (the GIL is released inside)."""

from concurrent.futures import ThreadPoolExecutor

import numpy as np

import qv_yuv
from conftest import random_frame, rng


def _work(frame):
    argb = qv_yuv.convert(frame, to="ARGB", matrix="bt709")
    small = qv_yuv.scale(argb, (frame.width // 3, frame.height // 3), "box")
    back = qv_yuv.convert(qv_yuv.rotate(small, 90), to="I420")
    metrics = qv_yuv.psnr(argb, qv_yuv.blur(argb, 2)), qv_yuv.i420_ssim(frame, frame)
    return (argb, small, back) + metrics


def test_thread_pool_results_equal_one_thread():
    frames = [random_frame(rng("threads", i), "I420", 161 + 2 * i, 97) for i in range(24)]
    serial = [_work(f) for f in frames]
    with ThreadPoolExecutor(max_workers=8) as pool:
        parallel = list(pool.map(_work, frames))
    for s, p in zip(serial, parallel):
        for a, b in zip(s, p):
            if isinstance(a, np.ndarray):
                assert np.array_equal(a, b)
            else:
                assert a == b
