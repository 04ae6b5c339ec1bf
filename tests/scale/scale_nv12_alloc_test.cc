// NV12 scaling needs one scratch block: when it cannot be had the scaler returns -1 and
// writes nothing.
#include <gtest/gtest.h>

#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/failing_malloc.h"

namespace {

TEST(ScratchFailure, NV12ScaleWritesNothing) {
  std::vector<uint8_t> src(32 * 32, 9), y(16 * 16, 7), uv(16 * 8, 7);
  for (int filter = 0; filter < 4; ++filter) {
    qvtest::FailAllocations guard;
    EXPECT_EQ(-1, NV12Scale(src.data(), 32, src.data(), 32, 32, 32, y.data(), 16, uv.data(), 16, 16,
                            16, static_cast<ScaleFilterKind>(filter)));
  }
  for (uint8_t b : y) EXPECT_EQ(b, 7);
  for (uint8_t b : uv) EXPECT_EQ(b, 7);
}

}  // namespace
