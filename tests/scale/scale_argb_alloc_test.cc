// The ARGB scalers when scratch memory cannot be had: -1 and nothing written.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/failing_malloc.h"
#include "tests/support/test_util.h"

namespace {

// Calls the ARGB scalers while allocations are refused, expecting -1 and an untouched destination.
// The guard object's scope bounds the refusal, so the same ARGBScale call after it must return 0.
TEST(ARGBScaleAlloc, PathsWithScratchFailCleanly) {
  std::vector<uint8_t> src(16 * 16 * 4, 77);
  struct Case { int sw, sh, dw, dh; ScaleFilterKind f; };
  // Quarter-size box, bilinear reduction, bilinear enlargement.
  for (const Case& c : {Case{8, 8, 2, 2, kScaleFilterBox}, Case{7, 5, 3, 2, kScaleFilterBilinear},
                        Case{3, 2, 7, 5, kScaleFilterBilinear}}) {
    // Width is in bytes, four per pixel. The image is not filled here: its pixels start as the
    // guard byte, which the check of row 0 relies on.
    qvtest::GuardedImage dst(c.dw * 4, c.dh);
    {
      qvtest::FailAllocations guard;
      EXPECT_EQ(-1, ARGBScale(src.data(), c.sw * 4, c.sw, c.sh, dst.data(), dst.stride(), c.dw,
                              c.dh, c.f));
      // The window drops the first column and ends exactly at the right edge: 1 + (dw - 1) = dw.
      EXPECT_EQ(-1, ARGBScaleClip(src.data(), c.sw * 4, c.sw, c.sh, dst.data(), dst.stride(),
                                  c.dw, c.dh, 1, 0, c.dw - 1, c.dh, c.f));
    }
    EXPECT_TRUE(dst.guards_intact());
    EXPECT_EQ(dst.row(0)[0], qvtest::kGuardByte);
    EXPECT_EQ(0, ARGBScale(src.data(), c.sw * 4, c.sw, c.sh, dst.data(), dst.stride(), c.dw,
                           c.dh, c.f));
  }
}

TEST(YUVToARGBScaleClipAlloc, NoTemporaryImageMeansMinusOne) {
  std::vector<uint8_t> y(6 * 4, 100), u(3 * 2, 90), v(3 * 2, 160);
  qvtest::GuardedImage dst(5 * 4, 3);
  {
    qvtest::FailAllocations guard;
    EXPECT_EQ(-1, YUVToARGBScaleClip(y.data(), 6, u.data(), 3, v.data(), 3, 0, 6, 4, dst.data(),
                                     dst.stride(), 0, 5, 3, 0, 0, 5, 3, kScaleFilterPoint));
    // At least one refusal shows that the call got as far as asking for memory, so the -1 is not
    // just a rejected argument.
    EXPECT_GE(qvtest::RefusedAllocations(), 1);
  }
  EXPECT_TRUE(dst.guards_intact());
  EXPECT_EQ(dst.row(0)[0], qvtest::kGuardByte);
}

}  // namespace
