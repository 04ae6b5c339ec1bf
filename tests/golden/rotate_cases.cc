// Golden cases of transposition, rotation and mirroring.
#include "qv_yuv/qv_yuv.h"
#include "tests/golden/golden.h"

using qvtest::GuardedImage;
using qvtest::HashPlanes;
using qvtest::Rng;

namespace {

using PlaneFn = void (*)(const uint8_t*, int, uint8_t*, int, int, int);
using UVFn = void (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int);

// Pins transposition, rotation and mirroring by hashing what they write from random images with
// fixed seeds. Functions that share a signature go through two helpers, which size the destination
// and hash it; the composite and angle-driven entry points build their own planes. Sources and
// destinations mix paddings and row orders, so stride handling is covered along with the pixel
// order. A seed, a size or the order of the fills is part of the expected value, so changing one
// means new golden hashes.
uint64_t PlaneCase(PlaneFn fn, bool quarter, uint32_t seed) {
  Rng rng(seed);
  // A quarter turn or a transposition swaps the sides, so the 13x11 source needs an 11x13
  // destination; a half turn or a mirror keeps 13x11.
  GuardedImage src(13, 11, 3, true), dst(quarter ? 11 : 13, quarter ? 13 : 11, 2);
  src.Fill(rng);
  fn(src.data(), src.stride(), dst.data(), dst.stride(), 13, 11);
  return HashPlanes({&dst});
}

uint64_t UVCase(UVFn fn, bool quarter, uint32_t seed) {
  Rng rng(seed);
  // The interleaved source holds 7 pairs, hence 14 bytes per row, while each output plane holds
  // one byte per pair: 9x7 when the sides swap, 7x9 otherwise.
  GuardedImage src(2 * 7, 9, 1), du(quarter ? 9 : 7, quarter ? 7 : 9, 3),
      dv(quarter ? 9 : 7, quarter ? 7 : 9, 0, true);
  src.Fill(rng);
  fn(src.data(), src.stride(), du.data(), du.stride(), dv.data(), dv.stride(), 7, 9);
  return HashPlanes({&du, &dv});
}

}  // namespace

QV_GOLDEN(TransposePlane_13x11) { return PlaneCase(TransposePlane, true, 1); }
QV_GOLDEN(RotatePlane90_13x11) { return PlaneCase(RotatePlane90, true, 2); }
QV_GOLDEN(RotatePlane180_13x11) { return PlaneCase(RotatePlane180, false, 3); }
QV_GOLDEN(RotatePlane270_13x11) { return PlaneCase(RotatePlane270, true, 4); }
QV_GOLDEN(MirrorPlane_13x11) { return PlaneCase(MirrorPlane, false, 5); }
QV_GOLDEN(TransposeUV_7x9) { return UVCase(TransposeUV, true, 6); }
QV_GOLDEN(RotateUV90_7x9) { return UVCase(RotateUV90, true, 7); }
QV_GOLDEN(RotateUV180_7x9) { return UVCase(RotateUV180, false, 8); }
QV_GOLDEN(RotateUV270_7x9) { return UVCase(RotateUV270, true, 9); }

QV_GOLDEN(Mirror_I400_I420_ARGB_9x5_flipped) {
  Rng rng(10);
  GuardedImage sy(9, 5, 1), su(5, 3), sv(5, 3, 2), sa(9 * 4, 5, 4, true);
  GuardedImage dy(9, 5), du(5, 3, 1, true), dv(5, 3), da(9 * 4, 5, 0), d1(9, 5, 3);
  sy.Fill(rng);
  su.Fill(rng);
  sv.Fill(rng);
  sa.Fill(rng);
  // The negative height adds a vertical flip to the mirroring here and in the ARGB call, while the
  // I400 call stays upright.
  I420Mirror(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(), sv.stride(), dy.data(),
             dy.stride(), du.data(), du.stride(), dv.data(), dv.stride(), 9, -5);
  I400Mirror(sy.data(), sy.stride(), d1.data(), d1.stride(), 9, 5);
  ARGBMirror(sa.data(), sa.stride(), da.data(), da.stride(), 9, -5);
  return HashPlanes({&dy, &du, &dv, &d1, &da});
}

QV_GOLDEN(RotatePlane_I420Rotate_7x5_angles) {
  Rng rng(11);
  // Chroma sides round up: 7x5 luma gives (7+1)/2 = 4 by (5+1)/2 = 3.
  GuardedImage sy(7, 5, 2), su(4, 3), sv(4, 3, 1, true);
  sy.Fill(rng);
  su.Fill(rng);
  sv.Fill(rng);
  uint64_t h = 0;
  for (int a : {0, 90, 180, 270}) {
    const bool q = a == 90 || a == 270;
    GuardedImage p(q ? 5 : 7, q ? 7 : 5, 1), dy(q ? 5 : 7, q ? 7 : 5), du(q ? 3 : 4, q ? 4 : 3, 2),
        dv(q ? 3 : 4, q ? 4 : 3, 0, true);
    // The single plane is flipped at every angle, but the three-plane call below only at 180, so
    // both signs of the height meet the rotation code.
    RotatePlane(sy.data(), sy.stride(), p.data(), p.stride(), 7, -5,
                static_cast<RotationDegrees>(a));
    I420Rotate(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(), sv.stride(), dy.data(),
               dy.stride(), du.data(), du.stride(), dv.data(), dv.stride(), 7, a == 180 ? -5 : 5,
               static_cast<RotationDegrees>(a));
    // XOR alone would cancel two angles that hash alike; adding the angle first keeps their
    // contributions apart.
    h ^= HashPlanes({&p, &dy, &du, &dv}) + static_cast<uint64_t>(a);
  }
  return h;
}

QV_GOLDEN(ARGBRotate_9x7_angles) {
  Rng rng(12);
  GuardedImage src(9 * 4, 7, 8, true);
  src.Fill(rng);
  uint64_t h = 0;
  for (int a : {0, 90, 180, 270}) {
    const bool q = a == 90 || a == 270;
    // Widths count bytes, four per pixel, so a quarter turn of 9x7 pixels needs rows of 28 bytes
    // and 9 of them.
    GuardedImage dst(4 * (q ? 7 : 9), q ? 9 : 7, 4), flipped(4 * (q ? 7 : 9), q ? 9 : 7);
    ARGBRotate(src.data(), src.stride(), dst.data(), dst.stride(), 9, 7,
               static_cast<RotationDegrees>(a));
    ARGBRotate(src.data(), src.stride(), flipped.data(), flipped.stride(), 9, -7,
               static_cast<RotationDegrees>(a));
    h ^= HashPlanes({&dst, &flipped}) + static_cast<uint64_t>(a);
  }
  return h;
}

QV_GOLDEN(NV12ToI420Rotate_7x5_angles) {
  Rng rng(13);
  // Interleaved chroma for 7x5 has 4 pairs per row, so 8 bytes, and 3 rows.
  GuardedImage sy(7, 5, 1, true), suv(8, 3, 2);
  sy.Fill(rng);
  suv.Fill(rng);
  uint64_t h = 0;
  for (int a : {0, 90, 180, 270}) {
    const bool q = a == 90 || a == 270;
    GuardedImage dy(q ? 5 : 7, q ? 7 : 5, 1), du(q ? 3 : 4, q ? 4 : 3), dv(q ? 3 : 4, q ? 4 : 3, 2);
    // Only the 90 degree turn is combined with a flip; the other angles run upright.
    NV12ToI420Rotate(sy.data(), sy.stride(), suv.data(), suv.stride(), dy.data(), dy.stride(),
                     du.data(), du.stride(), dv.data(), dv.stride(), 7, a == 90 ? -5 : 5,
                     static_cast<RotationDegrees>(a));
    h ^= HashPlanes({&dy, &du, &dv}) + static_cast<uint64_t>(a);
  }
  return h;
}

// The fixed-angle ARGB turns, called directly with a bottom-up source.
QV_GOLDEN(ARGBRotateFixedAngles_7x5) {
  Rng rng(41);
  // The quarter turns produce 5x7 pixels, so their rows are 5 * 4 = 20 bytes; the half turn keeps
  // rows of 28.
  GuardedImage src(7 * 4, 5, 4, true), d90(5 * 4, 7, 1), d180(7 * 4, 5, 0, true), d270(5 * 4, 7, 2);
  src.Fill(rng);
  ARGBRotate90(src.data(), src.stride(), d90.data(), d90.stride(), 7, 5);
  ARGBRotate180(src.data(), src.stride(), d180.data(), d180.stride(), 7, 5);
  ARGBRotate270(src.data(), src.stride(), d270.data(), d270.stride(), 7, 5);
  return HashPlanes({&d90, &d180, &d270});
}
