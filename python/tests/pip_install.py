"""Installs a copy of python/ with pip (offline, into a target directory) and imports it from
there: usage pip_install.py <project source dir> <scratch dir>."""

import os
import pathlib
import shutil
import subprocess
import sys

source, scratch = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve()
shutil.rmtree(scratch, ignore_errors=True)
copy, site = scratch / "python", scratch / "site"
shutil.copytree(source / "python", copy, ignore=shutil.ignore_patterns("build", "*.egg-info",
                                                                        "__pycache__"))
env = dict(os.environ, QV_YUV_SOURCE_DIR=str(source))
subprocess.check_call([sys.executable, "-m", "pip", "install", "--no-build-isolation",
                       "--no-deps", "--no-index", "--disable-pip-version-check", "--quiet",
                       "--target", str(site), str(copy)], env=env)
check = (
    "import numpy, qv_yuv, os, sys\n"
    "f = qv_yuv.Frame.empty('I420', 5, 3)\n"
    "assert qv_yuv.convert(f, to='ARGB').shape == (3, 5, 4)\n"
    "assert os.path.dirname(qv_yuv.library_path()) == os.path.dirname(qv_yuv.__file__)\n"
    "print('installed module at', os.path.dirname(qv_yuv.__file__))\n"
)
subprocess.check_call([sys.executable, "-c", check], cwd=scratch,
                      env=dict(os.environ, PYTHONPATH=str(site)))
