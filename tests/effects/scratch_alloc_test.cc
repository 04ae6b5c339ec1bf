// I420Blend and the Sobel functions when their scratch memory cannot be had: -1, nothing written.
#include <gtest/gtest.h>

#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/failing_malloc.h"

namespace {

TEST(I420Blend, FailedScratchWritesNothing) {
  const int w = 6, h = 4;
  // The buffers are created before the guard, so the simulated failure hits only the blend. Each
  // output has its own fill value.
  std::vector<uint8_t> y0(w * h, 10), u0(9, 20), v0(9, 30), y1(w * h, 40), u1(9, 50), v1(9, 60),
      alpha(w * h, 128), dy(w * h, 1), du(9, 2), dv(9, 3);
  {
    qvtest::FailAllocations guard;
    EXPECT_EQ(-1, I420Blend(y0.data(), w, u0.data(), 3, v0.data(), 3, y1.data(), w, u1.data(), 3,
                            v1.data(), 3, alpha.data(), w, dy.data(), w, du.data(), 3, dv.data(), 3,
                            w, h));
  }
  EXPECT_EQ(dy, std::vector<uint8_t>(w * h, 1));
  EXPECT_EQ(du, std::vector<uint8_t>(9, 2));
  EXPECT_EQ(dv, std::vector<uint8_t>(9, 3));
  // The same arguments succeed once the guard is gone, which shows that the earlier -1 came from
  // the failed allocation and not from an argument check.
  EXPECT_EQ(
      0, I420Blend(y0.data(), w, u0.data(), 3, v0.data(), 3, y1.data(), w, u1.data(), 3, v1.data(),
                   3, alpha.data(), w, dy.data(), w, du.data(), 3, dv.data(), 3, w, h));
}

TEST(ARGBSobel, FailedScratchWritesNothing) {
  std::vector<uint8_t> src(8 * 4 * 3, 100), dst(8 * 4 * 3, 5);
  {
    qvtest::FailAllocations guard;
    EXPECT_EQ(-1, ARGBSobel(src.data(), 32, dst.data(), 32, 8, 3));
    // The plane output has one byte per pixel, so its stride is 8 where the ARGB outputs use 32.
    // All three calls share one buffer, which is checked once after the guard ends.
    EXPECT_EQ(-1, ARGBSobelToPlane(src.data(), 32, dst.data(), 8, 8, 3));
    EXPECT_EQ(-1, ARGBSobelXY(src.data(), 32, dst.data(), 32, 8, 3));
  }
  EXPECT_EQ(dst, std::vector<uint8_t>(8 * 4 * 3, 5));
}

}  // namespace
