// Scalers whose scratch block cannot be had write nothing; the int entry points return -1.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "qv_yuv/scale.h"
#include "tests/support/failing_malloc.h"
#include "tests/support/test_util.h"

namespace {

using qvtest::GuardedImage;

// Drives the planar scalers with memory refused, then once more with memory granted. For each size
// pair, random source planes go in, the destination planes start as a known byte, and the bytes
// found afterwards are compared with those. The sizes here are those of the luma plane; the chroma
// sizes are derived from them.
struct Case {
  int sw, sh, dw, dh;
  ScaleFilterKind f;
};

TEST(ScaleAlloc, NothingWrittenWithoutScratch) {
  // Box, enlargement and reduction paths take scratch; all must back off cleanly.
  const Case cases[] = {{64, 48, 10, 10, kScaleFilterBox},
                        {5, 3, 10, 6, kScaleFilterBilinear},
                        {9, 7, 4, 5, kScaleFilterBilinear}};
  for (const Case& c : cases) {
    // Chroma halves round up: a 5 x 3 source has 3 x 2 chroma planes.
    GuardedImage sy(c.sw, c.sh), su((c.sw + 1) / 2, (c.sh + 1) / 2),
        sv((c.sw + 1) / 2, (c.sh + 1) / 2);
    qvtest::Rng rng(1);
    sy.Fill(rng);
    su.Fill(rng);
    sv.Fill(rng);
    GuardedImage dy(c.dw, c.dh), du((c.dw + 1) / 2, (c.dh + 1) / 2),
        dv((c.dw + 1) / 2, (c.dh + 1) / 2);
    dy.Fill(uint8_t{3});
    du.Fill(uint8_t{3});
    dv.Fill(uint8_t{3});
    // Copied before the guard exists, so this vector is not built while allocations are refused.
    const std::vector<uint8_t> before = dy.Pixels();
    {
      qvtest::FailAllocations guard;
      EXPECT_EQ(I420Scale(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(), sv.stride(),
                          c.sw, c.sh, dy.data(), dy.stride(), du.data(), du.stride(), dv.data(),
                          dv.stride(), c.dw, c.dh, c.f),
                -1);
      ScalePlane(sy.data(), sy.stride(), c.sw, c.sh, dy.data(), dy.stride(), c.dw, c.dh, c.f);
      // Called for each size pair, also where the name does not fit the direction; without scratch
      // neither call may reach dy.
      ScalePlaneBilinearUp(c.sw, c.sh, c.dw, c.dh, sy.stride(), dy.stride(), sy.data(), dy.data(),
                           kScaleFilterBilinear);
      ScalePlaneBilinearDown(c.sw, c.sh, c.dw, c.dh, sy.stride(), dy.stride(), sy.data(), dy.data(),
                             kScaleFilterBilinear);
    }
    EXPECT_EQ(dy.Pixels(), before);
    EXPECT_EQ(du.Pixels(), std::vector<uint8_t>(du.Pixels().size(), 3));
    EXPECT_TRUE(dy.guards_intact());
    // With memory the same call succeeds.
    EXPECT_EQ(I420Scale(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(), sv.stride(),
                        c.sw, c.sh, dy.data(), dy.stride(), du.data(), du.stride(), dv.data(),
                        dv.stride(), c.dw, c.dh, c.f),
              0);
  }
}

}  // namespace
