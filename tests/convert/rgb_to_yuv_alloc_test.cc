// Conversions that need scratch rows return -1, with nothing written, when the rows cannot
// be had; those that need none do not allocate at all.
#include <gtest/gtest.h>

#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/failing_malloc.h"
#include "tests/support/test_util.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(RgbToYuvScratch, RefusedScratchWritesNothing) {
  const int w = 6, h = 4;
  // Sized for four bytes per pixel, which also covers the three-byte and two-byte formats read
  // from it with smaller strides.
  const Bytes src(4 * w * h, 99);
  // Each plane starts at 1, so any write before the refusal is likely to show. For 6 x 4 the
  // chroma planes are 3 x 2 and the interleaved one is 6 bytes by 2 rows.
  Bytes y(w * h, 1), u(3 * 2, 1), v(3 * 2, 1), uv(6 * 2, 1), packed(2 * w * h, 1);
  // Lives until the end of the test, so the successful calls at the bottom also run while
  // allocations are refused.
  qvtest::FailAllocations guard;
  EXPECT_EQ(-1, RGB24ToI420(src.data(), 3 * w, y.data(), w, u.data(), 3, v.data(), 3, w, h));
  EXPECT_EQ(-1, RAWToI420(src.data(), 3 * w, y.data(), w, u.data(), 3, v.data(), 3, w, h));
  EXPECT_EQ(-1, RGB565ToI420(src.data(), 2 * w, y.data(), w, u.data(), 3, v.data(), 3, w, h));
  EXPECT_EQ(-1, ARGB1555ToI420(src.data(), 2 * w, y.data(), w, u.data(), 3, v.data(), 3, w, h));
  EXPECT_EQ(-1, ARGB4444ToI420(src.data(), 2 * w, y.data(), w, u.data(), 3, v.data(), 3, w, h));
  EXPECT_EQ(-1, ARGBToNV12(src.data(), 4 * w, y.data(), w, uv.data(), 6, w, h));
  // The negative height checks that the flipped path also reports the failure without writing.
  EXPECT_EQ(-1, ARGBToNV21(src.data(), 4 * w, y.data(), w, uv.data(), 6, w, -h));
  EXPECT_EQ(-1, ARGBToYUY2(src.data(), 4 * w, packed.data(), 2 * w, w, h));
  EXPECT_EQ(-1, ARGBToUYVY(src.data(), 4 * w, packed.data(), 2 * w, w, -h));
  EXPECT_EQ(Bytes(w * h, 1), y);
  EXPECT_EQ(Bytes(6, 1), u);
  EXPECT_EQ(Bytes(6, 1), v);
  EXPECT_EQ(Bytes(12, 1), uv);
  EXPECT_EQ(Bytes(2 * w * h, 1), packed);
  // A snapshot, because the failed calls above have already been counted. An unchanged count
  // afterwards shows that the next three calls did not even try to allocate and fall back.
  const int refused = qvtest::RefusedAllocations();
  // No scratch: these succeed without asking for memory.
  EXPECT_EQ(0, ARGBToI420(src.data(), 4 * w, y.data(), w, u.data(), 3, v.data(), 3, w, h));
  EXPECT_EQ(0, ARGBToJ420(src.data(), 4 * w, y.data(), w, u.data(), 3, v.data(), 3, w, h));
  EXPECT_EQ(0, ARGBToI400(src.data(), 4 * w, y.data(), w, w, h));
  EXPECT_EQ(refused, qvtest::RefusedAllocations());
}

}  // namespace
