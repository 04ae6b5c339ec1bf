"""Installs the qv_yuv module with the library inside it:

    python3 -m pip install --no-build-isolation ./python

The extension and libqv_yuv.so are built by the project's CMake build (configured for the
interpreter running this script, without tests, benchmarks or example); the library is copied
beside the extension, which finds it there through its $ORIGIN run path. Nothing is fetched.
"""

import glob
import os
import pathlib
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

HERE = pathlib.Path(__file__).resolve().parent
# The project's sources: the directory above python/, or QV_YUV_SOURCE_DIR for a copy of python/.
ROOT = pathlib.Path(os.environ.get("QV_YUV_SOURCE_DIR", HERE.parent)).resolve()


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        if not (ROOT / "CMakeLists.txt").is_file():
            raise RuntimeError("no CMakeLists.txt in %s: the qv_yuv sources are expected in the "
                               "directory above python/ or in QV_YUV_SOURCE_DIR" % ROOT)
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        subprocess.check_call([
            "cmake", "-S", str(ROOT), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
            "-DQV_YUV_BUILD_TESTS=OFF", "-DQV_YUV_BUILD_BENCH=OFF", "-DQV_YUV_BUILD_EXAMPLES=OFF",
            "-DQV_YUV_BUILD_PYTHON=ON", "-DQV_YUV_PYTHON_BUNDLED=ON",
            "-DQV_YUV_PYTHON=" + sys.executable])
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", str(min(8, os.cpu_count() or 1)))
        subprocess.check_call(["cmake", "--build", str(build), "--target", "_qv_yuv", "-j", jobs])
        target = pathlib.Path(self.get_ext_fullpath(ext.name)).resolve()
        target.parent.mkdir(parents=True, exist_ok=True)
        built = glob.glob(str(build / "python" / "qv_yuv" / "_qv_yuv*.so"))
        if len(built) != 1:
            raise RuntimeError("expected one built extension, found %s" % built)
        shutil.copyfile(built[0], target)
        # The library under its SONAME (libqv_yuv.so.<major>), the name the extension asks for.
        sonames = [p for p in glob.glob(str(build / "libqv_yuv.so.*"))
                   if p.rsplit(".so.", 1)[1].isdigit()]
        if len(sonames) != 1:
            raise RuntimeError("expected one libqv_yuv.so.<major>, found %s" % sonames)
        shutil.copyfile(sonames[0], target.parent / os.path.basename(sonames[0]))


setup(
    name="qv_yuv",
    version="0.1.0",
    description="Raw video frames on numpy arrays: conversion, scaling, rotation, comparison",
    packages=["qv_yuv"],
    ext_modules=[Extension("qv_yuv._qv_yuv", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    python_requires=">=3.9",
    install_requires=["numpy"],
    zip_safe=False,
)
