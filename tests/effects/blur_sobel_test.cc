// Cumulative sums, the box blur against a plain per-pixel mean over the clipped box, and the
// three Sobel outputs against a direct evaluation with replicated edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "src/row/box_mean.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::Rng;

namespace {

using Bytes = std::vector<uint8_t>;

TEST(ARGBComputeCumulativeSum, TwoByTwoOnes) {
  const uint8_t src[16] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  std::vector<int32_t> sums(2 * 10, -7);  // stride of 10 entries: the tail is left alone
  ASSERT_EQ(0, ARGBComputeCumulativeSum(src, 8, sums.data(), 10, 2, 2));
  // Each entry adds its own pixel, the entries to its left and those of the row above, separately
  // for the four channels. Row 0 therefore runs 1, 2 and row 1 runs 2, 4.
  EXPECT_EQ(std::vector<int32_t>(sums.begin(), sums.begin() + 10),
            std::vector<int32_t>({1, 1, 1, 1, 2, 2, 2, 2, -7, -7}));
  EXPECT_EQ(std::vector<int32_t>(sums.begin() + 10, sums.end()),
            std::vector<int32_t>({2, 2, 2, 2, 4, 4, 4, 4, -7, -7}));
  // A negative height is refused here, whereas the blur accepts one and flips the source.
  EXPECT_EQ(-1, ARGBComputeCumulativeSum(src, 8, sums.data(), 10, 2, -2));
  EXPECT_EQ(-1, ARGBComputeCumulativeSum(src, 8, sums.data(), 10, 0, 2));
  EXPECT_EQ(-1, ARGBComputeCumulativeSum(nullptr, 8, sums.data(), 10, 2, 2));
  EXPECT_EQ(-1, ARGBComputeCumulativeSum(src, 8, nullptr, 10, 2, 2));
}

// The blur's meaning, pixel by pixel: the mean over the (2R+1)^2 box clipped to the image,
// as the sum times the single-precision reciprocal of the pixel count, truncated.
Bytes ReferenceBlur(const Bytes& img, int w, int h, int r) {
  Bytes out(img.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Both ends of the box are inclusive and clamped to the image, so the pixel count shrinks
      // near an edge. With r = 2 and w = 7, x = 0 covers columns 0 to 2, three instead of five.
      const int y0 = std::max(y - r, 0), y1 = std::min(y + r, h - 1);
      const int x0 = std::max(x - r, 0), x1 = std::min(x + r, w - 1);
      const int n = (y1 - y0 + 1) * (x1 - x0 + 1);
      for (int c = 0; c < 4; ++c) {
        uint32_t s = 0;
        for (int yy = y0; yy <= y1; ++yy)
          for (int xx = x0; xx <= x1; ++xx) s += img[(yy * w + xx) * 4 + c];
        // The multiplication by a rounded reciprocal is deliberate: a plain division can round
        // differently, and after truncation that would show as a difference of one in the output
        // byte.
        const float f = static_cast<float>(s) * (1.0f / static_cast<float>(n));
        out[(y * w + x) * 4 + c] = static_cast<uint8_t>(static_cast<uint64_t>(f));
      }
    }
  return out;
}

// Gives the radius the blur is expected to work with: the request limited by the height, then kept
// below half the width. For 7 x 5 and radius 100, min(100, 5) = 5 is not below 7 / 2 = 3, so the
// result is 2. Widths under 4 give 0 or less, which the blur rejects.
int EffectiveRadius(int radius, int w, int h) {
  int r = std::min(radius, h);
  if (r >= w / 2) r = w / 2 - 1;
  return r;
}

TEST(ARGBBlur, MatchesClippedBoxMean) {
  struct Size {
    int w, h;
  } sizes[] = {{7, 5}, {9, 9}, {13, 4}, {16, 1}, {5, 11}, {21, 3}};
  for (const Size& s : sizes) {
    for (int radius : {1, 2, 3, 5, 100}) {
      const int r = EffectiveRadius(radius, s.w, s.h);
      // The sizes listed above all yield at least 1; the guard matters once a narrower size is
      // added, because ARGBBlur returns -1 there and the assertion below expects 0.
      if (r <= 0) continue;
      for (int sign : {1, -1}) {
        for (int pad : {0, 12}) {
          // The seed leaves out sign and pad, so the variants of one size and radius start from
          // the same random sequence.
          Rng rng(s.w * 100 + s.h + radius);
          // The destination gets a padding of 4 against the source's 12, so mixing up the two
          // strides would not go unnoticed.
          GuardedImage src(s.w * 4, s.h, pad, sign < 0), dst(s.w * 4, s.h, pad ? 4 : 0);
          src.Fill(rng);
          // This stride counts int32 entries, four per pixel, and not bytes. The 3 extra entries
          // make it something other than a whole number of pixels.
          const int stride32 = s.w * 4 + (pad ? 3 : 0);
          // A box spans 2r + 1 rows, and its sum also needs the cumulative row just above it,
          // hence 2r + 2 rows: 6 for r = 2. The buffer is sized for the limited radius while the
          // call gets the raw one, so the limit has to be applied before the buffer is used.
          std::vector<int32_t> ring((2 * r + 2) * stride32);
          ASSERT_EQ(0, ARGBBlur(src.data(), src.stride(), dst.data(), dst.stride(), ring.data(),
                                stride32, s.w, sign * s.h, radius));
          ASSERT_TRUE(dst.guards_intact());
          Bytes in = src.Pixels();
          if (sign < 0) {  // the source is read bottom-up
            // ReferenceBlur only knows top-down images, so the rows are put in reverse order
            // first.
            Bytes flipped;
            for (int y = s.h - 1; y >= 0; --y)
              flipped.insert(flipped.end(), in.begin() + y * s.w * 4,
                             in.begin() + (y + 1) * s.w * 4);
            in = flipped;
          }
          ASSERT_EQ(dst.Pixels(), ReferenceBlur(in, s.w, s.h, r))
              << s.w << "x" << s.h << " radius " << radius << " sign " << sign << " pad " << pad;
        }
      }
    }
  }
}

// The blur's unclipped run takes box sums of bytes (at most 255 per pixel) through signed
// conversions; for every such sum it gives the bytes of the row kernel, up to the largest
// area it is used for.
TEST(ARGBBlur, ByteSumMeanMatchesRowKernel) {
  Rng rng(77);
  for (int area : {3, 41, 10201, 1 << 20, qv::kMaxByteSumArea}) {
    // The largest sum a box of this many bytes can reach, 765 for an area of 3. It is computed
    // unsigned, as are the sums derived from it.
    const uint32_t top_sum = 255u * static_cast<uint32_t>(area);
    constexpr int kCount = 64;
    // One-pixel boxes (width 4 entries) whose sums are the bottom row's entries minus the
    // previous ones: build the bottom row from the wanted sums, top row zero.
    std::vector<uint32_t> want_sums(4 * kCount);
    // There are four entries per pixel, so the first three pixels are fixed cases: the maximum,
    // zero, and one below the maximum, where truncation matters most. The remaining pixels are
    // random within the valid range.
    for (size_t i = 0; i < want_sums.size(); ++i) {
      want_sums[i] =
          i < 4 ? top_sum : i < 8 ? 0 : i < 12 ? top_sum - 1 : rng.Next() % (top_sum + 1);
    }
    std::vector<int32_t> top(4 * (kCount + 1), 0), bottom(4 * (kCount + 1), 0);
    // Each entry is the one four places earlier plus the wanted sum, so subtracting neighbours
    // gives that sum back. For area 3 the first channel runs 0, 765, 765, 1529, with differences
    // 765, 0 and 764. The addition is unsigned because the running total may wrap, which signed
    // arithmetic must not do.
    for (int i = 0; i < 4 * kCount; ++i) {
      bottom[i + 4] = static_cast<int32_t>(static_cast<uint32_t>(bottom[i]) + want_sums[i]);
    }
    uint8_t fast[4 * kCount], general[4 * kCount];
    // The 4 is the box width in entries, one pixel, while the area is passed separately and acts
    // only as the divisor. That lets a one-pixel box stand for any area.
    qv::BoxMeanRow(top.data(), bottom.data(), 4, qv::ByteSumBoxMean(area), fast, kCount);
    CumulativeSumToAverageRow_C(top.data(), bottom.data(), 4, area, general, kCount);
    EXPECT_EQ(Bytes(fast, fast + 4 * kCount), Bytes(general, general + 4 * kCount)) << area;
  }
}

TEST(ARGBBlur, RadiusLimitsAndChecks) {
  Rng rng(4);
  GuardedImage src(8 * 4, 6), a(8 * 4, 6), b(8 * 4, 6);
  src.Fill(rng);
  // Fourteen rows would hold even an unlimited radius of 5, which needs 12, so the comparison of
  // the two outputs decides the test and not a buffer overrun.
  std::vector<int32_t> ring(14 * 32);
  // Radius 5 on a width of 8 is radius 3.
  ASSERT_EQ(0, ARGBBlur(src.data(), src.stride(), a.data(), a.stride(), ring.data(), 32, 8, 6, 5));
  ASSERT_EQ(0, ARGBBlur(src.data(), src.stride(), b.data(), b.stride(), ring.data(), 32, 8, 6, 3));
  EXPECT_EQ(a.Pixels(), b.Pixels());
  // An effective radius of 0, bad sizes and null pointers: -1, nothing written.
  b.Fill(uint8_t{0});
  EXPECT_EQ(-1, ARGBBlur(src.data(), src.stride(), b.data(), b.stride(), ring.data(), 32, 8, 6, 0));
  // For a width of 3 the limit is 3 / 2 - 1 = 0, so a radius of 5 ends up as no blur at all.
  EXPECT_EQ(-1, ARGBBlur(src.data(), src.stride(), b.data(), b.stride(), ring.data(), 32, 3, 6, 5));
  EXPECT_EQ(-1,
            ARGBBlur(src.data(), src.stride(), b.data(), b.stride(), ring.data(), 32, 8, 6, -2));
  EXPECT_EQ(-1, ARGBBlur(src.data(), src.stride(), b.data(), b.stride(), ring.data(), 32, 0, 6, 2));
  EXPECT_EQ(-1, ARGBBlur(src.data(), src.stride(), b.data(), b.stride(), ring.data(), 32, 8, 0, 2));
  EXPECT_EQ(-1, ARGBBlur(nullptr, src.stride(), b.data(), b.stride(), ring.data(), 32, 8, 6, 2));
  EXPECT_EQ(-1, ARGBBlur(src.data(), src.stride(), nullptr, b.stride(), ring.data(), 32, 8, 6, 2));
  EXPECT_EQ(-1, ARGBBlur(src.data(), src.stride(), b.data(), b.stride(), nullptr, 32, 8, 6, 2));
  EXPECT_EQ(b.Pixels(), Bytes(8 * 4 * 6, 0));
}

TEST(ARGBBlur, CornerAndEdgeMeans) {
  // R = 1 on a 6 x 3 image: top-left is the mean of 2 x 2, top row of 3 x 2.
  Bytes img(6 * 3 * 4);
  // Multiples of 7 wrapped to a byte give the channels of a pixel different values.
  for (size_t i = 0; i < img.size(); ++i) img[i] = static_cast<uint8_t>(i * 7);
  Bytes dst(img.size());
  std::vector<int32_t> ring(4 * 24);
  ASSERT_EQ(0, ARGBBlur(img.data(), 24, dst.data(), 24, ring.data(), 24, 6, 3, 1));
  auto px = [&](int x, int y, int c) { return static_cast<uint32_t>(img[(y * 6 + x) * 4 + c]); };
  for (int c = 0; c < 4; ++c) {
    // For channel 0 the four pixels are 0, 28, 168 and 196, with sum 392 and mean 98.
    const uint32_t corner = px(0, 0, c) + px(1, 0, c) + px(0, 1, c) + px(1, 1, c);
    EXPECT_EQ(dst[c], static_cast<uint8_t>(static_cast<float>(corner) * (1.0f / 4)));
    uint32_t top = 0;
    // Output pixel x = 2 has its full three columns but only rows 0 and 1. For channel 0 the sum
    // is 840, so the mean is 140.
    for (int x = 1; x <= 3; ++x) top += px(x, 0, c) + px(x, 1, c);
    EXPECT_EQ(dst[2 * 4 + c], static_cast<uint8_t>(static_cast<float>(top) * (1.0f / 6)));
  }
}

// A white 4096 x 2160 frame: the cumulative entries pass 2^31 near the bottom right, but every
// box sum stays exact, so the output is the constant's truncated mean everywhere.
TEST(ARGBBlur, LargeWhiteFrameKeepsExactBoxSums) {
  // The last cumulative entry would be 4096 * 2160 * 255 = 2256076800, more than an int32 holds. A
  // box sum is at most 25 * 255 = 6375, so differences taken modulo 2^32 still recover it.
  const int w = 4096, h = 2160, r = 2;
  Bytes src(static_cast<size_t>(w) * h * 4, 255), dst(src.size(), 0);
  std::vector<int32_t> ring((2 * r + 2) * w * 4);
  ASSERT_EQ(0, ARGBBlur(src.data(), w * 4, dst.data(), w * 4, ring.data(), w * 4, w, h, r));
  // The expected value goes through the same float expression as the reference blur, so it carries
  // the same rounding as the mean under test.
  auto mean = [](int n) {
    return static_cast<uint8_t>(static_cast<float>(255 * n) * (1.0f / static_cast<float>(n)));
  };
  for (int y = 0; y < h; ++y) {
    const int rows = std::min(y + r, h - 1) - std::max(y - r, 0) + 1;
    for (int x = 0; x < w; ++x) {
      const int cols = std::min(x + r, w - 1) - std::max(x - r, 0) + 1;
      const uint8_t* p = &dst[(static_cast<size_t>(y) * w + x) * 4];
      const uint8_t want = mean(rows * cols);
      // A plain comparison replaces per-pixel assertions on almost nine million pixels, and FAIL
      // leaves the test at the first mismatch. The int conversions make the bytes print as
      // numbers.
      if (p[0] != want || p[1] != want || p[2] != want || p[3] != want) {
        FAIL() << "pixel " << x << "," << y << " is " << int{p[0]} << ", want " << int{want};
      }
    }
  }
}

// ---- Sobel -----------------------------------------------------------------------------

struct SobelPlanes {
  // Absolute gradients capped at 255, one byte per pixel without padding: gx across columns, gy
  // across rows.
  Bytes gx, gy;
};

// Gradients of the full-range luma with the image's edge rows and columns replicated.
SobelPlanes ReferenceSobel(const GuardedImage& src, int w, int h, bool flip) {
  Bytes grey(static_cast<size_t>(w) * h);
  // The flip happens while the grey image is built, so the gradients below are those of the
  // already flipped picture.
  for (int y = 0; y < h; ++y) ARGBToYJRow_C(src.row(flip ? h - 1 - y : y), &grey[y * w], w);
  // Clamping the coordinates is what replicates the edges: g(-1, 0) reads the same sample as g(0,
  // 0). The int result lets the differences go negative.
  auto g = [&](int x, int y) {
    x = std::min(std::max(x, 0), w - 1);
    y = std::min(std::max(y, 0), h - 1);
    return static_cast<int>(grey[y * w + x]);
  };
  SobelPlanes out{Bytes(grey.size()), Bytes(grey.size())};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int sx = (g(x - 1, y - 1) - g(x + 1, y - 1)) + 2 * (g(x - 1, y) - g(x + 1, y)) +
                     (g(x - 1, y + 1) - g(x + 1, y + 1));
      const int sy = (g(x - 1, y - 1) - g(x - 1, y + 1)) + 2 * (g(x, y - 1) - g(x, y + 1)) +
                     (g(x + 1, y - 1) - g(x + 1, y + 1));
      // The sign is dropped before the cap. A step from 0 to 255 gives -1020, which is stored as
      // 255.
      out.gx[y * w + x] = static_cast<uint8_t>(std::min(std::abs(sx), 255));
      out.gy[y * w + x] = static_cast<uint8_t>(std::min(std::abs(sy), 255));
    }
  return out;
}

TEST(ARGBSobel, ThreeOutputsMatchDirectGradients) {
  struct Size {
    int w, h;
  } sizes[] = {{1, 1}, {2, 3}, {7, 5}, {16, 2}, {33, 7}};
  for (const Size& s : sizes) {
    for (int sign : {1, -1}) {
      for (int pad : {0, 5}) {
        Rng rng(s.w * 13 + s.h);
        GuardedImage src(s.w * 4, s.h, pad);
        src.Fill(rng);
        GuardedImage argb(s.w * 4, s.h, pad, sign < 0), xy(s.w * 4, s.h, pad), plane(s.w, s.h, pad);
        ASSERT_EQ(0,
                  ARGBSobel(src.data(), src.stride(), argb.data(), argb.stride(), s.w, sign * s.h));
        ASSERT_EQ(0,
                  ARGBSobelXY(src.data(), src.stride(), xy.data(), xy.stride(), s.w, sign * s.h));
        ASSERT_EQ(0, ARGBSobelToPlane(src.data(), src.stride(), plane.data(), plane.stride(), s.w,
                                      sign * s.h));
        ASSERT_TRUE(argb.guards_intact() && xy.guards_intact() && plane.guards_intact());
        const SobelPlanes ref = ReferenceSobel(src, s.w, s.h, sign < 0);
        for (int y = 0; y < s.h; ++y)
          for (int x = 0; x < s.w; ++x) {
            const int i = y * s.w + x;
            // The addends are promoted to int, so 200 + 100 reaches 300 and is capped at 255
            // instead of wrapping to 44.
            const uint8_t sum = static_cast<uint8_t>(std::min(ref.gx[i] + ref.gy[i], 255));
            ASSERT_EQ(Bytes(argb.row(y) + 4 * x, argb.row(y) + 4 * x + 4),
                      Bytes({sum, sum, sum, 255}))
                << s.w << "x" << s.h << " at " << x << "," << y;
            // The XY output keeps the gradients apart: y in byte 0, the capped sum in byte 1, x in
            // byte 2 and opaque alpha in byte 3.
            ASSERT_EQ(Bytes(xy.row(y) + 4 * x, xy.row(y) + 4 * x + 4),
                      Bytes({ref.gy[i], sum, ref.gx[i], 255}));
            ASSERT_EQ(plane.row(y)[x], sum);
          }
      }
    }
  }
}

TEST(ARGBSobel, ConstantAndVerticalEdge) {
  const int w = 8, h = 4;
  GuardedImage src(w * 4, h), dst(w * 4, h), plane(w, h);
  src.Fill(uint8_t{90});
  ASSERT_EQ(0, ARGBSobel(src.data(), src.stride(), dst.data(), dst.stride(), w, h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      EXPECT_EQ(Bytes(dst.row(y) + 4 * x, dst.row(y) + 4 * x + 4), Bytes({0, 0, 0, 255}));
  ASSERT_EQ(0, ARGBSobelToPlane(src.data(), src.stride(), plane.data(), plane.stride(), w, h));
  EXPECT_EQ(plane.Pixels(), Bytes(w * h, 0));

  // The left half becomes black and the right half white, a vertical edge between columns 3 and 4.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) std::memset(src.row(y) + 4 * x, x < w / 2 ? 0 : 255, 4);
  ASSERT_EQ(0, ARGBSobelXY(src.data(), src.stride(), dst.data(), dst.stride(), w, h));
  for (int y = 0; y < h; ++y) {
    // Only these two columns have neighbours on both sides of the edge.
    for (int x : {w / 2 - 1, w / 2}) {
      EXPECT_EQ(dst.row(y)[4 * x + 2], 255) << x;  // x gradient in R
      EXPECT_EQ(dst.row(y)[4 * x + 0], 0) << x;    // no y gradient in B
    }
    // The replicated column -1 and column 1 are both black, so the image border itself creates no
    // gradient.
    EXPECT_EQ(dst.row(y)[4 * 0 + 2], 0);
  }
}

TEST(ARGBSobel, Checks) {
  GuardedImage src(16, 2), dst(16, 2);
  dst.Fill(uint8_t{1});
  for (auto fn : {ARGBSobel, ARGBSobelToPlane, ARGBSobelXY}) {
    EXPECT_EQ(-1, fn(nullptr, 16, dst.data(), 16, 4, 2));
    EXPECT_EQ(-1, fn(src.data(), 16, nullptr, 16, 4, 2));
    EXPECT_EQ(-1, fn(src.data(), 16, dst.data(), 16, 0, 2));
    EXPECT_EQ(-1, fn(src.data(), 16, dst.data(), 16, 4, 0));
  }
  EXPECT_EQ(dst.Pixels(), Bytes(32, 1));
}

}  // namespace
