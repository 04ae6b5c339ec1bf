// Conversions that need scratch memory: when it cannot be had they return -1 and write
// nothing.
#include <gtest/gtest.h>

#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/failing_malloc.h"

namespace {

TEST(ScratchFailure, PackedToNV12WritesNothing) {
  // Five pixels round up to three 4-byte pairs, so the source stride is 12. Three rows give two
  // chroma rows of 6 bytes.
  std::vector<uint8_t> src(4 * 3 * 4, 9), y(5 * 3, 7), uv(6 * 2, 7);
  {
    // The scope opens after the vectors, which allocate too, and closes before the contents are
    // checked.
    qvtest::FailAllocations guard;
    EXPECT_EQ(-1, YUY2ToNV12(src.data(), 12, y.data(), 5, uv.data(), 6, 5, 3));
    EXPECT_EQ(-1, UYVYToNV12(src.data(), 12, y.data(), 5, uv.data(), 6, 5, 3));
  }
  for (uint8_t b : y) EXPECT_EQ(b, 7);
  for (uint8_t b : uv) EXPECT_EQ(b, 7);
}

}  // namespace

namespace {

TEST(ScratchFailure, ToNV21WritesNothing) {
  // The value 7 marks the destinations and differs from the source's 9, so even copied source
  // bytes would show.
  std::vector<uint8_t> src(64, 9), y(64, 7), vu(64, 7);
  {
    qvtest::FailAllocations guard;
    EXPECT_EQ(-1, I422ToNV21(src.data(), 4, src.data(), 2, src.data(), 2, y.data(), 4, vu.data(), 4,
                             4, 4));
    EXPECT_EQ(-1, I444ToNV21(src.data(), 4, src.data(), 4, src.data(), 4, y.data(), 4, vu.data(), 4,
                             4, 4));
  }
  for (uint8_t b : y) EXPECT_EQ(b, 7);
  for (uint8_t b : vu) EXPECT_EQ(b, 7);
}

}  // namespace
