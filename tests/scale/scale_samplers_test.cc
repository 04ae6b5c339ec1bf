// Column samplers, the 16-bit doubler and the row interpolators.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "qv_yuv/row.h"
#include "src/scale/scale_internal.h"

namespace {

// The blend by its defining formula, in wide signed arithmetic.
int64_t Blend(int64_t a, int64_t b, int64_t f) { return a + ((f * (b - a) + 32768) >> 16); }

TEST(ScaleFilterCols, HalfAndQuarterPositions) {
  std::vector<uint8_t> src(9);
  for (size_t i = 0; i < src.size(); ++i) src[i] = (i & 1) ? 255 : 0;
  std::vector<uint8_t> dst(8, 0);
  ScaleFilterCols_C(dst.data(), src.data(), 8, 32768, 65536);
  for (uint8_t v : dst) EXPECT_EQ(v, 128);

  const uint8_t ramp[] = {255, 0, 255};
  uint8_t out[2];
  ScaleFilterCols_C(out, ramp, 2, 16384, 65536);  // f = 16384 between 255 and 0, then 0 and 255
  EXPECT_EQ(out[0], 191);
  EXPECT_EQ(out[1], 64);
  ScaleFilterCols_C(out, ramp, 1, 65536 + 49152, 0);
  EXPECT_EQ(out[0], 191);
}

// The plane scalers' 8-bit column blend (one high multiply in 16-bit lanes) against the
// defining formula: every fraction, every difference of the two samples, each difference at
// both ends of the range of left samples (where the lane sums wrap furthest).
TEST(BlendPair8, EveryFractionAndDifference) {
  int64_t mismatches = 0;
  for (int f = 0; f < 65536; ++f) {
    const int16_t g = static_cast<int16_t>(f - 32768);
    for (int d = -255; d <= 255; ++d) {
      for (const int a : {d < 0 ? -d : 0, d > 0 ? 255 - d : 255}) {
        const int b = a + d;
        const uint16_t pair = static_cast<uint16_t>(a | (b << 8));
        mismatches += qv::BlendPair8(pair, g) != Blend(a, b, f);
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// At fraction 0 the neighbour is not read: the last sample of an exact-size row is safe
// (run under AddressSanitizer).
TEST(ScaleFilterCols, WholePositionsReadNoNeighbour) {
  std::vector<uint8_t> src = {10, 20, 30};
  std::vector<uint16_t> src16 = {1000, 2000, 3000};
  uint8_t out[3];
  uint16_t out16[3];
  ScaleFilterCols_C(out, src.data(), 3, 2 << 16, -65536);
  EXPECT_EQ(out[0], 30);
  EXPECT_EQ(out[2], 10);
  ScaleFilterCols64_C(out, src.data(), 3, 2 << 16, -65536);
  EXPECT_EQ(out[0], 30);
  ScaleFilterCols_16_C(out16, src16.data(), 3, 2 << 16, -65536);
  EXPECT_EQ(out16[0], 3000);
  ScaleFilterCols64_16_C(out16, src16.data(), 3, 2 << 16, -65536);
  EXPECT_EQ(out16[1], 2000);
}

// Full-range 16-bit blends: f * (b - a) exceeds a signed int and must still be exact.
TEST(ScaleFilterCols16, FullRangeMatchesTheFormula) {
  const uint16_t src[] = {0, 65535, 0, 1, 65535, 40000};
  const int x = 0xFFFF;  // fraction 65535
  for (int dx : {65536, 65536 + 12345, 2 * 65536 - 1}) {
    uint16_t out[3], out64[3];
    ScaleFilterCols_16_C(out, src, 3, x, dx);
    ScaleFilterCols64_16_C(out64, src, 3, x, dx);
    for (int j = 0; j < 3; ++j) {
      const int64_t p = x + static_cast<int64_t>(j) * dx;
      const int i = static_cast<int>(p >> 16);
      EXPECT_EQ(out[j], Blend(src[i], src[i + 1], p & 0xFFFF)) << j;
      EXPECT_EQ(out64[j], out[j]);
    }
  }
  uint8_t out8;
  const uint8_t s8[] = {255, 0};
  ScaleFilterCols_C(&out8, s8, 1, 0xFFFF, 0);
  EXPECT_EQ(out8, Blend(255, 0, 0xFFFF));
}

// Positions beyond 2^31 are exact with the 64-bit samplers.
TEST(ScaleFilterCols64, WideSource) {
  const int w = 70000;
  std::vector<uint8_t> src(w);
  std::vector<uint16_t> src16(w);
  for (int i = 0; i < w; ++i) {
    src[i] = static_cast<uint8_t>(i * 7);
    src16[i] = static_cast<uint16_t>(i * 13);
  }
  const int x = 30000 * 65536 + 32768;  // positions pass 2^31 after ~2700 steps
  const int dx = 3 * 65536 + 100;
  uint8_t out[5000];
  uint16_t out16[5000];
  ScaleFilterCols64_C(out, src.data(), 5000, x, dx);
  ScaleFilterCols64_16_C(out16, src16.data(), 5000, x, dx);
  for (int j = 0; j < 5000; ++j) {
    const int64_t p = x + static_cast<int64_t>(j) * dx;
    const int64_t i = p >> 16;
    ASSERT_LT(i + 1, w);
    EXPECT_EQ(out[j], static_cast<uint8_t>(Blend(src[i], src[i + 1], p & 0xFFFF))) << j;
    EXPECT_EQ(out16[j], static_cast<uint16_t>(Blend(src16[i], src16[i + 1], p & 0xFFFF))) << j;
  }
}

TEST(ScaleCols, MirroredHalvingAndDoubling) {
  std::vector<uint8_t> src(640);
  std::vector<uint16_t> src16(640);
  for (int i = 0; i < 640; ++i) {
    src[i] = static_cast<uint8_t>(i);
    src16[i] = static_cast<uint16_t>(i * 100);
  }
  std::vector<uint8_t> dst(320);
  std::vector<uint16_t> dst16(320);
  ScaleCols_C(dst.data(), src.data(), 320, 41877504, -131072);
  ScaleCols_16_C(dst16.data(), src16.data(), 320, 41877504, -131072);
  for (int j = 0; j < 320; ++j) {
    EXPECT_EQ(dst[j], static_cast<uint8_t>(639 - 2 * j));
    EXPECT_EQ(dst16[j], static_cast<uint16_t>((639 - 2 * j) * 100));
  }
  const uint8_t s[] = {7, 8, 9};
  const uint16_t s16[] = {700, 800, 900};
  uint8_t d[5];
  uint16_t d16[5];
  ScaleColsUp2_C(d, s, 5, 123, 456);
  ScaleColsUp2_16_C(d16, s16, 5, 0, 0);
  const uint8_t want[] = {7, 7, 8, 8, 9};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(d[i], want[i]);
    EXPECT_EQ(d16[i], want[i] * 100);
  }
}

TEST(ScaleRowUp2_16, Weights) {
  const uint16_t rows[2][3] = {{0, 16, 99}, {16, 32, 99}};
  uint16_t out[2];
  ScaleRowUp2_16_C(rows[0], 3, out, 2);
  EXPECT_EQ(out[0], 8);
  EXPECT_EQ(out[1], 16);
  std::vector<uint16_t> uni(2 * 5, 1000);
  uint16_t o[7];
  ScaleRowUp2_16_C(uni.data(), 5, o, 7);  // odd width reads one column more
  for (uint16_t v : o) EXPECT_EQ(v, 1000);
}

struct InterpCase {
  int a, b, fraction, want8, want16;
};

TEST(InterpolateRow, Fractions) {
  const InterpCase cases[] = {
      {0, 255, 64, 64, 63},    {1, 2, 128, 2, 2},   {1, 2, 127, 1, 1},    {0, 1023, 64, -1, 255},
      {200, 100, 0, 200, 200}, {255, 0, 255, 1, 0}, {10, 250, 1, 11, 10},
  };
  for (const InterpCase& c : cases) {
    if (c.want8 >= 0) {
      uint8_t rows[2][3] = {{uint8_t(c.a), uint8_t(c.a), uint8_t(c.a)},
                            {uint8_t(c.b), uint8_t(c.b), uint8_t(c.b)}};
      uint8_t out[3];
      InterpolateRow_C(out, rows[0], 3, 3, c.fraction);
      for (uint8_t v : out) EXPECT_EQ(v, c.want8) << c.a << " " << c.b << " " << c.fraction;
    }
    uint16_t rows16[2][3] = {{uint16_t(c.a), uint16_t(c.a), uint16_t(c.a)},
                             {uint16_t(c.b), uint16_t(c.b), uint16_t(c.b)}};
    uint16_t out16[3];
    InterpolateRow_16_C(out16, rows16[0], 3, 3, c.fraction);
    for (uint16_t v : out16) EXPECT_EQ(v, c.want16) << c.a << " " << c.b << " " << c.fraction;
  }
}

// Fraction 0 is a plain copy: the second row is never touched, whatever the stride.
TEST(InterpolateRow, FractionZeroIgnoresSecondRow) {
  std::vector<uint8_t> src = {1, 2, 3};
  std::vector<uint16_t> src16 = {4, 5, 6};
  uint8_t out[3];
  uint16_t out16[3];
  InterpolateRow_C(out, src.data(), 1 << 20, 3, 0);
  InterpolateRow_16_C(out16, src16.data(), 1 << 20, 3, 0);
  EXPECT_EQ(out[2], 3);
  EXPECT_EQ(out16[2], 6);
  uint8_t untouched = 77;
  InterpolateRow_C(&untouched, src.data(), 3, 0, 64);
  InterpolateRow_C(&untouched, src.data(), 3, -4, 0);  // a negative width copies nothing
  uint16_t untouched16 = 77;
  InterpolateRow_16_C(&untouched16, src16.data(), 3, -4, 0);
  EXPECT_EQ(untouched, 77);
  EXPECT_EQ(untouched16, 77);
}

}  // namespace
