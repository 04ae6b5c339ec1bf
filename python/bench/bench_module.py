"""Benchmark of the Python module: per-call overhead beside the C call, and thread scaling.

    PYTHONPATH=build/release/python python3 python/bench/bench_module.py [--quick]

Overhead: I420 -> ARGB at 1920 x 1080 and at 16 x 16, timed three ways in the same run:
the C function called in a C loop (no Python at all), the extension function (argument
checks, output allocation, GIL release), and qv_yuv.convert (plus the Frame and the route
look-up). Each figure is the best of several repeats, in microseconds per call.

Threads: a batch of 1080p frames converted to ARGB and scaled to a quarter, by a
ThreadPoolExecutor of 1, 2, 4 and 8 workers; speed-up against one worker.
"""

import os
import sys
import time
from concurrent.futures import ThreadPoolExecutor

import numpy as np

import qv_yuv
from qv_yuv import _qv_yuv as _c


def per_call(fn, calls):
    t0 = time.perf_counter()
    for _ in range(calls):
        fn()
    return (time.perf_counter() - t0) / calls * 1e6


def frame(width, height, seed=1):
    g = np.random.default_rng(seed)
    f = qv_yuv.Frame.empty("I420", width, height)
    for p in f.planes:
        p[...] = g.integers(0, 256, p.shape, np.uint8)
    return f


def overhead(quick):
    print("I420 -> ARGB, microseconds per call (best of repeats)")
    print("%-12s %10s %10s %10s %12s %12s" % ("size", "C loop", "extension", "convert",
                                             "ext - C", "convert - C"))
    sizes = (((1920, 1080), 20 if quick else 100), ((16, 16), 2000 if quick else 20000))
    for (w, h), calls in sizes:
        f = frame(w, h)
        ways = [lambda: _c.time_c_i420_to_argb(f.planes, w, h, calls) / 1e3,
                lambda: per_call(lambda: _c.convert("I420", f.planes, w, h, "ARGB", "bt601"),
                                 calls),
                lambda: per_call(lambda: qv_yuv.convert(f, to="ARGB"), calls)]
        # The three ways take turns within each repeat, so drifts of the machine hit all alike.
        best = [float("inf")] * 3
        for _ in range(3 if quick else 7):
            best = [min(b, way()) for b, way in zip(best, ways)]
        c, ext, conv = best
        print("%-12s %10.2f %10.2f %10.2f %12.2f %12.2f" % ("%dx%d" % (w, h), c, ext, conv,
                                                         ext - c, conv - c))


def work(f):
    argb = qv_yuv.convert(f, to="ARGB")
    return qv_yuv.scale(argb, (f.width // 4, f.height // 4), "box")


def threads(quick):
    frames = [frame(1920, 1080, seed=i) for i in range(16 if quick else 48)]
    print("\n%d frames of 1080p I420 -> ARGB -> quarter-size box scale (cores: %d)"
          % (len(frames), os.cpu_count()))
    # Busy cores: process CPU time over wall time, near the worker count when the calls run
    # outside the GIL, near 1 when they are serialised (and less sensitive to a loaded machine
    # than the speed-up).
    print("%-8s %12s %10s %12s" % ("workers", "frames/s", "speed-up", "busy cores"))
    base = None
    for workers in (1, 2, 4, 8):
        with ThreadPoolExecutor(max_workers=workers) as pool:
            list(pool.map(work, frames[:workers]))  # warm the pool and the allocator
            best, busy = float("inf"), 0.0
            for _ in range(2 if quick else 3):
                t0, c0 = time.perf_counter(), time.process_time()
                list(pool.map(work, frames))
                wall, cpu = time.perf_counter() - t0, time.process_time() - c0
                if wall < best:
                    best, busy = wall, cpu / wall
        rate = len(frames) / best
        base = base or rate
        print("%-8d %12.1f %10.2f %12.2f" % (workers, rate, rate / base, busy))


if __name__ == "__main__":
    quick = "--quick" in sys.argv
    overhead(quick)
    threads(quick)
