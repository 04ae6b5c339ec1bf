// Golden cases of the plane copies and fills.
#include "qv_yuv/qv_yuv.h"
#include "tests/golden/golden.h"

using qvtest::GuardedImage;
using qvtest::HashPlanes;
using qvtest::Rng;

QV_GOLDEN(CopyPlane_13x5_padded_flipped) {
  Rng rng(1);
  GuardedImage src(13, 5, 3), dst(13, 5, 7);
  src.Fill(rng);
  // The height is negative to ask for a flipped copy, while the images themselves hold 5 rows.
  CopyPlane(src.data(), src.stride(), dst.data(), dst.stride(), 13, -5);
  return HashPlanes({&dst});
}

QV_GOLDEN(I420Copy_9x7_bottom_up) {
  Rng rng(2);
  // Chroma rounds up in both directions, so 9 x 7 luma goes with 5 x 4 planes.
  GuardedImage sy(9, 7, 1), su(5, 4), sv(5, 4, 2), dy(9, 7, 0, true), du(5, 4), dv(5, 4, 1, true);
  sy.Fill(rng);
  su.Fill(rng);
  sv.Fill(rng);
  I420Copy(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(), sv.stride(), dy.data(),
           dy.stride(), du.data(), du.stride(), dv.data(), dv.stride(), 9, -7);
  return HashPlanes({&dy, &du, &dv});
}

QV_GOLDEN(I420Rect_ARGBRect_17x9) {
  GuardedImage y(17, 9, 2), u(9, 5), v(9, 5, 1), argb(17 * 4, 9, 4);
  // The rectangles cover only part of each plane. Zeroing first gives the pixels outside them a
  // known value in the hash.
  y.Fill(uint8_t{0});
  u.Fill(uint8_t{0});
  v.Fill(uint8_t{0});
  argb.Fill(uint8_t{0});
  // The rectangle starts at the odd position 3, 1, inside a 2 x 2 chroma block, so the result
  // depends on how the chroma origin and size are rounded.
  I420Rect(y.data(), y.stride(), u.data(), u.stride(), v.data(), v.stride(), 3, 1, 11, -7, 10, 20,
           30);
  ARGBRect(argb.data(), argb.stride(), 5, 2, 7, 5, 0x80402010u);
  // The value 0x1FF does not fit in a byte, so the hash pins how it is narrowed. The fill is 2
  // columns wide and stays left of the luma rectangle, which starts at column 3.
  SetPlane(y.data(), y.stride(), 2, 3, 0x1FF);
  return HashPlanes({&y, &u, &v, &argb});
}

QV_GOLDEN(WholeImageCopies_11x5) {
  Rng rng(3);
  // The chroma sources have full luma width so that both copies can share them: I422Copy uses 6
  // columns and I444Copy all 11.
  GuardedImage sy(11, 5, 2), su(11, 5, 1), sv(11, 5);
  sy.Fill(rng);
  su.Fill(rng);
  sv.Fill(rng);
  uint64_t h = 0;
  using Copy = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int, uint8_t*, int,
                       uint8_t*, int, uint8_t*, int, int, int);
  const struct {
    Copy fn;
    int cw, ch;
  } copies[] = {{I422Copy, 6, 5}, {I444Copy, 11, 5}};
  for (const auto& c : copies) {
    GuardedImage dy(11, 5, 1), du(c.cw, c.ch, 3, true), dv(c.cw, c.ch);
    c.fn(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(), sv.stride(), dy.data(),
         dy.stride(), du.data(), du.stride(), dv.data(), dv.stride(), 11, -5);
    // Adding a term that depends on cw keeps two equal plane hashes from cancelling each other
    // under the XOR.
    h ^= HashPlanes({&dy, &du, &dv}) + 0x9E37 * c.cw;
  }
  using Plane = int (*)(const uint8_t*, int, uint8_t*, int, int, int);
  for (Plane fn : {I400Copy, I400ToI400}) {
    GuardedImage d(11, 5, 0, true);
    fn(sy.data(), sy.stride(), d.data(), d.stride(), 11, -5);
    // Multiplying before adding makes the result depend on the order of the two functions.
    h = h * 31 + HashPlanes({&d});
  }
  GuardedImage d400(11, 5, 4);
  // Null chroma pointers with zero strides mean this call has to work from the luma plane alone.
  I420ToI400(sy.data(), sy.stride(), nullptr, 0, nullptr, 0, d400.data(), d400.stride(), 11, 5);
  GuardedImage argb_src(3 * 4, 5, 1), argb(3 * 4, 5, 2, true);
  argb_src.Fill(rng);
  ARGBCopy(argb_src.data(), argb_src.stride(), argb.data(), argb.stride(), 3, -5);
  return h * 31 + HashPlanes({&d400, &argb});
}

QV_GOLDEN(SixteenBitCopies_9x5) {
  Rng rng(4);
  // The 9 x 5 luma goes with 5 x 3 chroma, rounded up; widths here count 16-bit samples, not
  // bytes.
  qvtest::GuardedImage16 sy(9, 5, 1), su(5, 3, 2), sv(5, 3), dy(9, 5), du(5, 3, 1, true),
      dv(5, 3, 2), plane(9, 5, 3);
  sy.Fill(rng);
  su.Fill(rng);
  sv.Fill(rng);
  I010Copy(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(), sv.stride(), dy.data(),
           dy.stride(), du.data(), du.stride(), dv.data(), dv.stride(), 9, -5);
  CopyPlane_16(sy.data(), sy.stride(), plane.data(), plane.stride(), 9, 5);
  return HashPlanes({&dy, &du, &dv, &plane});
}
