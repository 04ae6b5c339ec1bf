"""The README's example runs as written on two small Y4M files."""

import contextlib
import io
import os
import pathlib
import re

import numpy as np

import qv_yuv
from conftest import rng

README = pathlib.Path(__file__).resolve().parents[2] / "README.md"


def test_readme_example(tmp_path):
    text = README.read_text()
    section = text[text.index("## Python module"):]
    code = re.search(r"```python\n(.*?)```", section, re.S).group(1)
    g = rng("readme")
    source = []
    for i in range(3):
        f = qv_yuv.Frame.empty("I420", 64, 48)
        for p in f.planes:
            p[...] = g.integers(0, 256, p.shape, np.uint8)
        source.append(f)
    decoded = [qv_yuv.Frame("I420", [np.clip(p.astype(int) + 1, 0, 255).astype(np.uint8)
                                     for p in f.planes]) for f in source]
    qv_yuv.write_y4m(tmp_path / "source.y4m", source)
    qv_yuv.write_y4m(tmp_path / "decoded.y4m", decoded)
    out = io.StringIO()
    cwd = os.getcwd()
    try:
        os.chdir(tmp_path)
        with contextlib.redirect_stdout(out):
            exec(compile(code, "README.md", "exec"), {})
    finally:
        os.chdir(cwd)
    lines = out.getvalue().splitlines()
    assert len(lines) == 3
    for n, line in enumerate(lines):
        assert re.fullmatch(r"frame %d: (\d+\.\d\d) dB, thumbnail \(12, 16, 4\)" % n, line), line
        assert 40 < float(line.split()[2]) < 60
