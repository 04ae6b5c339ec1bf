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
  CopyPlane(src.data(), src.stride(), dst.data(), dst.stride(), 13, -5);
  return HashPlanes({&dst});
}

QV_GOLDEN(I420Copy_9x7_bottom_up) {
  Rng rng(2);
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
  y.Fill(uint8_t{0});
  u.Fill(uint8_t{0});
  v.Fill(uint8_t{0});
  argb.Fill(uint8_t{0});
  I420Rect(y.data(), y.stride(), u.data(), u.stride(), v.data(), v.stride(), 3, 1, 11, -7, 10, 20,
           30);
  ARGBRect(argb.data(), argb.stride(), 5, 2, 7, 5, 0x80402010u);
  SetPlane(y.data(), y.stride(), 2, 3, 0x1FF);
  return HashPlanes({&y, &u, &v, &argb});
}
