// Converters driven by a four-character code: frames whose sizes multiply past 64 bits are
// refused before anything is read or written.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;

namespace {

const uint32_t kCodes[] = {
    kFourccI420, kFourccYV12, kFourccJ420, kFourccH420, kFourccI422, kFourccYV16, kFourccH422,
    kFourccI444, kFourccYV24, kFourccI400, kFourccNV12, kFourccNV21, kFourccM420, kFourccYUY2,
    kFourccUYVY, kFourccARGB, kFourccBGRA, kFourccABGR, kFourccRGBA, kFourccAR30, kFourccAB30,
    kFourcc24BG, kFourccRAW,  kFourccRGBP, kFourccRGBO, kFourccR444};

struct Huge {
  int w, h;
};
// Each size product is far past what a 64-byte sample holds, and several pass 2^63 once
// multiplied by the bytes per pixel or the three planes.
const Huge kHuge[] = {
    {INT_MAX, INT_MAX},     {INT_MAX, -INT_MAX}, {INT_MAX, INT_MIN + 1}, {65536, 65537},
    {INT_MAX - 1, INT_MAX}, {1 << 30, 1 << 30},  {INT_MAX, 3},           {3, INT_MAX}};

TEST(FourccFrameSize, OverflowingFrameToI420IsRefusedUntouched) {
  std::vector<uint8_t> sample(64, 0x55);
  for (uint32_t code : kCodes) {
    for (const Huge& s : kHuge) {
      for (RotationDegrees rot : {kRotationDegrees0, kRotationDegrees90}) {
        GuardedImage y(4, 4, 3), u(2, 2, 1), v(2, 2, 1);
        const uint64_t hy = y.Hash(), hu = u.Hash(), hv = v.Hash();
        EXPECT_EQ(-1, ConvertToI420(sample.data(), 64, y.data(), y.stride(), u.data(), u.stride(),
                                    v.data(), v.stride(), 0, 0, s.w, s.h, 4, 4, rot, code))
            << std::hex << code << std::dec << " " << s.w << "x" << s.h;
        EXPECT_EQ(hy, y.Hash());
        EXPECT_EQ(hu, u.Hash());
        EXPECT_EQ(hv, v.Hash());
        EXPECT_TRUE(y.guards_intact() && u.guards_intact() && v.guards_intact());
      }
    }
  }
}

TEST(FourccFrameSize, OverflowingFrameToARGBIsRefusedUntouched) {
  std::vector<uint8_t> sample(64, 0x55);
  for (uint32_t code : kCodes) {
    for (const Huge& s : kHuge) {
      for (RotationDegrees rot : {kRotationDegrees0, kRotationDegrees270}) {
        GuardedImage d(16, 4, 4);
        const uint64_t h = d.Hash();
        EXPECT_EQ(-1, ConvertToARGB(sample.data(), 64, d.data(), d.stride(), 0, 0, s.w, s.h, 4, 4,
                                    rot, code))
            << std::hex << code << std::dec << " " << s.w << "x" << s.h;
        EXPECT_EQ(h, d.Hash());
        EXPECT_TRUE(d.guards_intact());
      }
    }
  }
}

// The largest sample a uint32 size can describe still bounds the frame: a frame one row
// taller than the sample is refused, whatever its width.
TEST(FourccFrameSize, FrameJustPastTheSampleIsRefused) {
  std::vector<uint8_t> sample(64 * 65, 0);
  GuardedImage d(16, 4, 0);
  EXPECT_EQ(0, ConvertToARGB(sample.data(), 64 * 64, d.data(), d.stride(), 0, 0, 64, 64, 4, 4,
                             kRotationDegrees0, kFourccI400));
  EXPECT_EQ(-1, ConvertToARGB(sample.data(), 64 * 64, d.data(), d.stride(), 0, 0, 64, 65, 4, 4,
                              kRotationDegrees0, kFourccI400));
}

}  // namespace
