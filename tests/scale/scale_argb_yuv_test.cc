// Scaling an I420 image into a window of an ARGB image.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::Rng;

namespace {

// Checks the one-call I420 to clipped ARGB scale against a two-step reference, then checks that it
// refuses bad arguments. The struct fills three planes from one seeded generator, and its Scale
// method passes them to the function under test, so a test varies only sizes, window and filter.
// The first test converts the same planes with I420ToARGB and scales the result with the same
// clip. The second looks at the return value and the guard bytes after a refusal.
struct I420 {
  I420(int w, int h, uint32_t seed)
      : w(w), h(h), y(w, h, 3), u((w + 1) / 2, (h + 1) / 2, 1), v((w + 1) / 2, (h + 1) / 2, 2) {
    Rng rng(seed);
    y.Fill(rng);
    u.Fill(rng);
    v.Fill(rng);
  }
  // INT_MIN stands for the image's own size, which leaves 0 and negative sizes free to be passed
  // through unchanged as bad input.
  int Scale(uint8_t* dst, int dst_stride, int dw, int dh, int cx, int cy, int cw, int ch,
            ScaleFilterKind f, int sw = INT_MIN, int sh = INT_MIN) const {
    return YUVToARGBScaleClip(y.data(), y.stride(), u.data(), u.stride(), v.data(), v.stride(),
                              0x30323449u /* "I420" */, sw == INT_MIN ? w : sw, sh == INT_MIN ? h : sh, dst, dst_stride,
                              0x42475241u /* "ARGB" */, dw, dh, cx, cy, cw, ch, f);
  }
  int w, h;
  GuardedImage y, u, v;
};

// The same as converting into an image of the source size and scaling that with the clip.
TEST(YUVToARGBScaleClip, EqualsConversionThenClippedScale) {
  // Both sides are odd, so chroma is 4 x 3 and its last column and row each cover a single luma
  // column or row.
  const I420 src(7, 5, 3);
  std::vector<uint8_t> argb(7 * 5 * 4);
  ASSERT_EQ(0, I420ToARGB(src.y.data(), src.y.stride(), src.u.data(), src.u.stride(),
                          src.v.data(), src.v.stride(), argb.data(), 28, 7, 5));
  struct Case { int dw, dh, cx, cy, cw, ch; ScaleFilterKind f; };
  // The cases are a full window, an inner one, a box reduction, and a doubled image whose window
  // ends at the right edge (5 + 9 = 14).
  for (const Case& c : {Case{11, 9, 0, 0, 11, 9, kScaleFilterBilinear},
                        Case{11, 9, 3, 2, 5, 6, kScaleFilterBilinear},
                        Case{3, 2, 1, 1, 2, 1, kScaleFilterBox},
                        Case{14, 10, 5, 0, 9, 3, kScaleFilterPoint}}) {
    GuardedImage want(c.dw * 4, c.dh, 8), got(c.dw * 4, c.dh, 4, true);
    ASSERT_EQ(0, ARGBScaleClip(argb.data(), 28, 7, 5, want.data(), want.stride(), c.dw, c.dh,
                               c.cx, c.cy, c.cw, c.ch, c.f));
    ASSERT_EQ(0, src.Scale(got.data(), got.stride(), c.dw, c.dh, c.cx, c.cy, c.cw, c.ch, c.f));
    EXPECT_EQ(got.Pixels(), want.Pixels()) << c.dw << "x" << c.dh << " window " << c.cx;
    EXPECT_TRUE(got.guards_intact());
  }
  // The full window gives what the unclipped scale gives.
  GuardedImage full(11 * 4, 9), plain(11 * 4, 9);
  ASSERT_EQ(0, ARGBScale(argb.data(), 28, 7, 5, plain.data(), plain.stride(), 11, 9,
                         kScaleFilterBilinear));
  ASSERT_EQ(0, src.Scale(full.data(), full.stride(), 11, 9, 0, 0, 11, 9, kScaleFilterBilinear));
  EXPECT_EQ(full.Pixels(), plain.Pixels());
}

TEST(YUVToARGBScaleClip, RejectsInvalidArgumentsWithNothingWritten) {
  const I420 src(6, 4, 5);
  struct Case { int sw, sh, dw, dh, cx, cy, cw, ch; };
  // The planes stay 6 x 4 whatever size is declared, so a large declared size must be refused
  // before any sample is read. 32768 x 16384 x 4 is 2^31, just one more than INT_MAX.
  for (const Case& c : {Case{0, 4, 8, 8, 0, 0, 8, 8}, Case{-6, 4, 8, 8, 0, 0, 8, 8},
                        Case{6, 0, 8, 8, 0, 0, 8, 8}, Case{6, -4, 8, 8, 0, 0, 8, 8},
                        Case{6, 4, 8, 8, 1, 0, 8, 8},   // window past the destination
                        Case{6, 4, 8, 8, 0, 0, 0, 8}, Case{6, 4, 0, 8, 0, 0, 8, 8},
                        // Temporary images of 2 GiB or more (32768 x 32768 x 4 wraps to 0
                        // in 32 bits): rejected before anything is allocated or read.
                        Case{32768, 32768, 8, 8, 0, 0, 8, 8}, Case{32768, 16384, 8, 8, 0, 0, 8, 8},
                        Case{INT_MAX, 2, 8, 8, 0, 0, 8, 8}}) {
    GuardedImage dst(8 * 4, 8);
    EXPECT_EQ(-1, src.Scale(dst.data(), dst.stride(), c.dw, c.dh, c.cx, c.cy, c.cw, c.ch,
                            kScaleFilterBilinear, c.sw, c.sh))
        << c.sw << "x" << c.sh;
    EXPECT_TRUE(dst.guards_intact());
    EXPECT_EQ(dst.row(0)[0], qvtest::kGuardByte);
  }
  GuardedImage dst(8 * 4, 8);
  // Called directly because the Scale helper cannot pass a null chroma plane.
  EXPECT_EQ(-1, YUVToARGBScaleClip(src.y.data(), src.y.stride(), nullptr, 3, src.v.data(), 3, 0, 6,
                                   4, dst.data(), dst.stride(), 0, 8, 8, 0, 0, 8, 8,
                                   kScaleFilterBilinear));
  EXPECT_EQ(-1, src.Scale(nullptr, 32, 8, 8, 0, 0, 8, 8, kScaleFilterBilinear));
  EXPECT_TRUE(dst.guards_intact());
  EXPECT_EQ(dst.row(0)[0], qvtest::kGuardByte);
}

}  // namespace
