// The half turns when their scratch row cannot be had: nothing is written.
#include <gtest/gtest.h>

#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/failing_malloc.h"

namespace {

TEST(ScratchFailure, HalfTurnsWriteNothing) {
  std::vector<uint8_t> src(4 * 5 * 3, 9), dst(4 * 5 * 3, 7);
  {
    qvtest::FailAllocations guard;
    RotatePlane180(src.data(), 5, dst.data(), 5, 5, 3);
    ARGBRotate180(src.data(), 20, dst.data(), 20, 5, 3);
  }
  for (uint8_t b : dst) EXPECT_EQ(b, 7);
}

}  // namespace
