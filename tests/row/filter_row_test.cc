// Filter and accumulation row kernels: Sobel gradients, cumulative sums and box averages,
// the affine sampler, float sample scaling and the Gaussian passes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "qv_yuv/row.h"
#include "tests/support/test_util.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Each output compares columns x and x + 2, so a width of 3 reads five source bytes. With the step
// between columns 1 and 2, outputs 0 and 1 straddle it and output 2 sees 255 on both sides.
TEST(SobelRows, EdgeFlatAndSaturation) {
  const Bytes edge = {0, 0, 255, 255, 255};
  const Bytes flat(5, 77);
  // The first three bytes start nonzero so that an expected 0 must really be written; the fourth
  // is a guard past the width.
  uint8_t out[4] = {1, 1, 1, 0xEE};
  SobelXRow_C(edge.data(), edge.data(), edge.data(), out, 3);
  EXPECT_EQ(Bytes(out, out + 4), Bytes({255, 255, 0, 0xEE}));  // 4 * 255 saturates
  SobelXRow_C(flat.data(), flat.data(), flat.data(), out, 3);
  EXPECT_EQ(Bytes(out, out + 3), Bytes(3, 0));
  const Bytes small = {0, 0, 10, 10, 10};  // 4 * 10 = 40, unsaturated
  SobelXRow_C(small.data(), small.data(), small.data(), out, 3);
  EXPECT_EQ(Bytes(out, out + 3), Bytes({40, 40, 0}));

  // The Y kernel compares rows instead of columns: two flat rows 10 apart give 4 * 10 at every
  // column, whichever row is larger.
  const Bytes a(5, 10), b(5, 20);
  SobelYRow_C(a.data(), b.data(), out, 3);
  EXPECT_EQ(Bytes(out, out + 4), Bytes({40, 40, 40, 0xEE}));
}

TEST(SobelRows, Packings) {
  const uint8_t x[2] = {200, 3}, y[2] = {100, 4};
  uint8_t argb[8], plane[2];
  // Y goes to B, X to R and their saturated sum to G: 100 + 200 clamps to 255, while 4 + 3 gives
  // 7.
  SobelXYRow_C(x, y, argb, 2);
  EXPECT_EQ(Bytes(argb, argb + 8), Bytes({100, 255, 200, 255, 4, 7, 3, 255}));
  SobelRow_C(x, y, argb, 2);
  EXPECT_EQ(Bytes(argb, argb + 8), Bytes({255, 255, 255, 255, 7, 7, 7, 255}));
  SobelToPlaneRow_C(x, y, plane, 2);
  EXPECT_EQ(Bytes(plane, plane + 2), Bytes({255, 7}));
}

TEST(ComputeCumulativeSumRow, RunningSumsInPlace) {
  const uint8_t px[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int32_t> row(8, 0);
  // Output and row above are the same zeroed buffer, so the result is the running sums alone. Each
  // channel accumulates separately: B goes 1, then 1 + 5 = 6.
  ComputeCumulativeSumRow_C(px, row.data(), row.data(), 2);
  EXPECT_EQ(row, std::vector<int32_t>({1, 2, 3, 4, 6, 8, 10, 12}));
  std::vector<int32_t> next(8);
  ComputeCumulativeSumRow_C(px, next.data(), row.data(), 2);
  EXPECT_EQ(next, std::vector<int32_t>({2, 4, 6, 8, 12, 16, 20, 24}));
}

// Rows overlapping in part are worked entry by entry in order, each entry of the row above
// read just before the same entry of the new row is written.
TEST(ComputeCumulativeSumRow, RowsOverlappingInPart) {
  const uint8_t px[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  for (int shift : {-4, -1, 3, 4}) {
    // Reads span entries 4 to 23 over all shifts, which is why 24 entries suffice. Negative shifts
    // read entries this call has already written, so sums feed back; positive shifts read entries
    // not yet overwritten.
    std::vector<int32_t> buf(24), want(24);
    for (int i = 0; i < 24; ++i) buf[i] = want[i] = 100 * i;
    int32_t* const dst = buf.data() + 8;
    int32_t* const want_dst = want.data() + 8;
    uint32_t r[4] = {0, 0, 0, 0};
    for (int i = 0; i < 12; ++i) {
      r[i & 3] += px[i];
      want_dst[i] = want_dst[i + shift] + static_cast<int32_t>(r[i & 3]);
    }
    ComputeCumulativeSumRow_C(px, dst, dst + shift, 3);
    EXPECT_EQ(buf, want) << shift;
  }
}

// Entries past 2^31 wrap instead of overflowing, and box sums taken from them stay exact.
TEST(ComputeCumulativeSumRow, WrapsAndBoxSumsStayExact) {
  const uint8_t px[8] = {255, 255, 255, 255, 255, 255, 255, 255};
  std::vector<int32_t> prev(8, 0x7FFFFF00), row(8);
  ComputeCumulativeSumRow_C(px, row.data(), prev.data(), 2);
  // The sum is 0x800000FE, negative as int32_t, hence the unsigned comparison.
  EXPECT_EQ(static_cast<uint32_t>(row[4]), 0x7FFFFF00u + 510u);
  // The box between the two rows, one pixel wide at column 1: exactly 255.
  uint8_t avg[4];
  // Corner differences taken modulo 2^32 cancel the large base: 510 - 255 leaves 255. The 4 is the
  // distance between left and right corners in int32_t entries, not pixels.
  CumulativeSumToAverageRow_C(prev.data(), row.data(), 4, 1, avg, 1);
  EXPECT_EQ(Bytes(avg, avg + 4), Bytes(4, 255));
}

// The mean is the sum times the float reciprocal of the area, then truncated, so it can land one
// low: 255 * 41 = 10455 times 1/41 falls just short of 255 and gives 254.
TEST(CumulativeSumToAverageRow, TruncatedFloatMean) {
  struct Case {
    int value, area, want;
  } cases[] = {{255, 40, 255}, {255, 41, 254}, {100, 9, 100}, {0, 7, 0}, {1, 3, 1}};
  for (const Case& c : cases) {
    // One-row box of `area` pixels: top row zero, bottom row the running sums.
    const int n = c.area + 2;
    // Two output pixels need right corners at columns area and area + 1, so area + 2 columns. The
    // left corner is excluded from the box: value * (area + 1) - value leaves value * area.
    std::vector<int32_t> top(4 * n, 0), bottom(4 * n);
    for (int x = 0; x < n; ++x)
      for (int ch = 0; ch < 4; ++ch) bottom[4 * x + ch] = c.value * (x + 1);
    uint8_t out[12];
    std::memset(out, 0xEE, sizeof(out));
    CumulativeSumToAverageRow_C(top.data(), bottom.data(), 4 * c.area, c.area, out, 2);
    EXPECT_EQ(Bytes(out, out + 8), Bytes(8, static_cast<uint8_t>(c.want))) << c.area;
    EXPECT_EQ(out[8], 0xEE);
  }
}

// Box sums of 2^31 and more (read as unsigned) keep the low 8 bits of the truncated product;
// an area of 0 or less gives 0.
TEST(CumulativeSumToAverageRow, LargeSumsAndBadAreas) {
  const uint32_t sums[] = {0x80000000u, 0x90000001u, 0xFFFFFFFFu, 0x7FFFFFFFu, 123456789u};
  for (uint32_t sum : sums) {
    for (int area : {1, 3, 7, 1000}) {
      const int32_t top[8] = {0, 0, 0, 0, 0, 0, 0, 0};
      const int32_t bottom[8] = {0, 0, 0, 0, static_cast<int32_t>(sum), 0, 0, 0};
      uint8_t out[4];
      CumulativeSumToAverageRow_C(top, bottom, 4, area, out, 1);
      // 0xFFFFFFFF rounds to 2^32 as a float, which no longer fits 32 bits. Going through uint64_t
      // keeps the conversion defined before the low byte is taken.
      const float f = static_cast<float>(sum) * (1.0f / static_cast<float>(area));
      EXPECT_EQ(out[0], static_cast<uint8_t>(static_cast<uint64_t>(f))) << sum << " / " << area;
    }
  }
  const int32_t top[8] = {0}, bottom[8] = {0, 0, 0, 0, 100, 100, 100, 100};
  uint8_t out[4] = {1, 1, 1, 1};
  CumulativeSumToAverageRow_C(top, bottom, 4, 0, out, 1);
  EXPECT_EQ(Bytes(out, out + 4), Bytes(4, 0));
  CumulativeSumToAverageRow_C(top, bottom, 4, -2, out, 1);
  EXPECT_EQ(Bytes(out, out + 4), Bytes(4, 0));
}

TEST(ARGBAffineRow, StepsAccumulateInSinglePrecision) {
  std::vector<uint8_t> src(4 * 8 * 3);
  // The 96 bytes all differ, so a pixel fetched from the wrong place cannot match.
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint8_t>(i);
  auto pixel_at = [&](int x, int y) {
    return Bytes(&src[y * 32 + x * 4], &src[y * 32 + x * 4 + 4]);
  };
  struct Case {
    float u, v, du, dv;
    std::vector<std::pair<int, int>> want;
  } cases[] = {
      {0.5f, 0.5f, 1.0f, 0.0f, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {0.0f, 0.0f, 0.5f, 0.0f, {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 0}}},  // twice each
      {0.5f, 0.0f, 0.5f, 0.0f, {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 0}}},          // first one once
      {7.5f, 0.0f, -1.0f, 0.75f, {{7, 0}, {6, 0}, {5, 1}, {4, 2}}},
  };
  for (const Case& c : cases) {
    // Start position first, then the step per pixel. Coordinates truncate to a pixel: in the last
    // case v runs 0, 0.75, 1.5, 2.25 and reads rows 0, 0, 1, 2.
    const float uv[4] = {c.u, c.v, c.du, c.dv};
    const int n = static_cast<int>(c.want.size());
    Bytes dst(4 * n + 4, 0xEE);
    ARGBAffineRow_C(src.data(), 32, dst.data(), uv, n);
    for (int i = 0; i < n; ++i)
      EXPECT_EQ(Bytes(&dst[4 * i], &dst[4 * i + 4]), pixel_at(c.want[i].first, c.want[i].second))
          << c.u << "," << c.du << " pixel " << i;
    EXPECT_EQ(dst[4 * n], 0xEE);
  }
}

TEST(ScaleSamples, SumMaxAndScale) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float src[4] = {1.5f, -2.0f, 3.0f, 0.25f};
  float dst[4];
  // The sum of squares uses the unscaled inputs, although dst receives scaled values. These inputs
  // are exact in binary, so exact comparison holds.
  EXPECT_EQ(ScaleSumSamples_C(src, dst, 2.0f, 4), 1.5f * 1.5f + 4.0f + 9.0f + 0.0625f);
  EXPECT_EQ(dst[1], -4.0f);
  EXPECT_EQ(ScaleMaxSamples_C(src, dst, 0.5f, 4), 3.0f);
  EXPECT_EQ(dst[2], 1.5f);
  const float neg[3] = {-1.0f, nan, -3.0f};
  // With no positive sample the maximum is 0, and the NaN does not spread into it.
  EXPECT_EQ(ScaleMaxSamples_C(neg, dst, 1.0f, 3), 0.0f);
  ScaleSamples_C(src, dst, -1.0f, 4);
  EXPECT_EQ(dst[0], -1.5f);
  EXPECT_EQ(ScaleSumSamples_C(src, dst, 1.0f, 0), 0.0f);
}

TEST(GaussRows, ConstantAndImpulse) {
  std::vector<uint16_t> r(9, 16), z(9, 0), one(9, 0);
  one[4] = 256;
  // Five outputs under a five-tap row filter need 5 + 4 = 9 column sums.
  std::vector<uint32_t> col(9);
  GaussCol_C(r.data(), r.data(), r.data(), r.data(), r.data(), col.data(), 9);
  EXPECT_EQ(col, std::vector<uint32_t>(9, 256));
  uint16_t out[6] = {0, 0, 0, 0, 0, 0xBEEF};
  // Each pass has a gain of 16, and the row pass divides by 256 to remove both: 256 * 16 / 256 =
  // 16.
  GaussRow_C(col.data(), out, 5);
  EXPECT_EQ(std::vector<uint16_t>(out, out + 6),
            std::vector<uint16_t>({16, 16, 16, 16, 16, 0xBEEF}));
  // The impulse sits in the middle row, which has the largest column weight, 6.
  GaussCol_C(z.data(), z.data(), one.data(), z.data(), z.data(), col.data(), 9);
  EXPECT_EQ(col[4], 6u * 256);
  GaussRow_C(col.data(), out, 5);  // taps 1 4 6 4 1 over 1536 at index 4
  EXPECT_EQ(std::vector<uint16_t>(out, out + 5), std::vector<uint16_t>({6, 24, 36, 24, 6}));
}

}  // namespace
