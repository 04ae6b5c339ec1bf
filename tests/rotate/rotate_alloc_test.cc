// The half turns allocate nothing: with every allocation refused they still turn the image,
// and the functions that return a status report success because the work was done.
#include <gtest/gtest.h>

#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/failing_malloc.h"

namespace {

// Byte i of a w x h image of bpp-byte pixels after a half turn of 0, 1, 2, ...
std::vector<uint8_t> Turned(int w, int h, int bpp) {
  std::vector<uint8_t> out(static_cast<size_t>(w) * h * bpp);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c)
      for (int k = 0; k < bpp; ++k)
        out[(static_cast<size_t>(r) * w + c) * bpp + k] =
            static_cast<uint8_t>(((h - 1 - r) * w + (w - 1 - c)) * bpp + k);
  return out;
}

std::vector<uint8_t> Counting(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i);
  return v;
}

TEST(NoAllocation, HalfTurnsSucceedWithEveryAllocationRefused) {
  const int w = 5, h = 3;
  const std::vector<uint8_t> src = Counting(4 * w * h);
  std::vector<uint8_t> plane(w * h, 7), plane_rc(w * h, 7), argb(4 * w * h, 7),
      argb_rc(4 * w * h, 7), in_place = src;
  std::vector<uint8_t> y(w * h, 7), u(9, 7), v(9, 7);
  int rc_plane, rc_argb, rc_nv12;
  {
    qvtest::FailAllocations guard;
    RotatePlane180(src.data(), w, plane.data(), w, w, h);
    rc_plane = RotatePlane(src.data(), w, plane_rc.data(), w, w, h, kRotationDegrees180);
    ARGBRotate180(src.data(), 4 * w, argb.data(), 4 * w, w, h);
    rc_argb = ARGBRotate(src.data(), 4 * w, argb_rc.data(), 4 * w, w, h, kRotationDegrees180);
    ARGBRotate180(in_place.data(), 4 * w, in_place.data(), 4 * w, w, h);
    // NV12 3 x 3 chroma pairs after the 5 x 3 luma plane of the source.
    rc_nv12 = NV12ToI420Rotate(src.data(), w, src.data() + w * h, 6, y.data(), w, u.data(), 3,
                               v.data(), 3, w, h, kRotationDegrees180);
  }
  EXPECT_EQ(rc_plane, 0);
  EXPECT_EQ(rc_argb, 0);
  EXPECT_EQ(rc_nv12, 0);
  EXPECT_EQ(plane, Turned(w, h, 1));
  EXPECT_EQ(plane_rc, Turned(w, h, 1));
  EXPECT_EQ(argb, Turned(w, h, 4));
  EXPECT_EQ(argb_rc, Turned(w, h, 4));
  EXPECT_EQ(in_place, Turned(w, h, 4));
  EXPECT_EQ(y, Turned(w, h, 1));
  // Chroma: 3 x 2 pairs read from offset w * h; U of pair (r, c) lands at (1 - r, 2 - c).
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(u[r * 3 + c], src[w * h + (1 - r) * 6 + 2 * (2 - c)]);
      EXPECT_EQ(v[r * 3 + c], src[w * h + (1 - r) * 6 + 2 * (2 - c) + 1]);
    }
  EXPECT_EQ(u[6], 7);
  EXPECT_EQ(v[6], 7);
}

}  // namespace
