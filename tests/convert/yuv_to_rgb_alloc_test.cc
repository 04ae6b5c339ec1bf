// The two conversions that take scratch memory return -1 and write nothing without it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/convert/yuv_to_rgb_members.h"
#include "tests/support/failing_malloc.h"

using namespace qvtest;

namespace {

TEST(YuvToRgbAlloc, NoScratchMeansNothingWritten) {
  MemberImages f(Kind::k420, 7, 5, Layout::kPadded, 2);
  // A 7x5 frame has 4x3 chroma, so a row spans 4 samples * 3 bytes = 12, the stride passed below,
  // and three rows take 36 bytes.
  std::vector<uint8_t> u3(3 * 4 * 3, 1), v3(u3.size(), 2);  // pixel stride 3: gathered
  GuardedImage rgb565(14, 5), argb(28, 5);
  // Copied ahead of the guard, because building this vector needs memory itself.
  const std::vector<uint8_t> before565 = rgb565.Pixels();
  {
    qvtest::FailAllocations guard;
    EXPECT_EQ(-1, I420ToRGB565Dither(f.y.data(), f.y.stride(), f.u.data(), f.u.stride(), f.v.data(),
                                     f.v.stride(), rgb565.data(), rgb565.stride(), nullptr, 7, -5));
    EXPECT_EQ(-1, Android420ToARGB(f.y.data(), f.y.stride(), u3.data(), 12, v3.data(), 12, 3,
                                   argb.data(), argb.stride(), 7, 5));
    // The in-place paths take no scratch.
    EXPECT_EQ(0, Android420ToARGB(f.y.data(), f.y.stride(), f.u.data(), f.u.stride(), f.v.data(),
                                  f.v.stride(), 1, argb.data(), argb.stride(), 7, 5));
  }
  // Two refusals or more tie the two -1 results to missing memory rather than to rejected
  // arguments.
  EXPECT_GE(qvtest::RefusedAllocations(), 2);
  // Only rgb565 is compared, since the pixel stride 1 call above writes to argb.
  EXPECT_EQ(before565, rgb565.Pixels());
  EXPECT_TRUE(rgb565.guards_intact() && argb.guards_intact());
}

}  // namespace
