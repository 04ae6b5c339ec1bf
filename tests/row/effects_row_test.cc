// Colour effect row kernels: worked values, in-place runs and the float conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "qv_yuv/row.h"
#include "tests/support/test_util.h"

namespace {

using Px = std::vector<uint8_t>;

// A row of pixels given as (B, G, R, A) quadruples.
Px Row(std::initializer_list<std::initializer_list<int>> pixels) {
  // Values are given as int so that expected results can be written as expressions; the cast keeps
  // the low 8 bits.
  Px out;
  for (auto p : pixels)
    for (int v : p) out.push_back(static_cast<uint8_t>(v));
  return out;
}

TEST(ARGBGrayRow, WorkedValuesAndInPlace) {
  // One pixel per primary exposes the three weights: 30, 149 and 76 add up to 255, so white stays
  // white and a grey stays as it is. The differing alphas 1 to 5 show that alpha is carried along
  // with its own pixel.
  const Px src = Row(
      {{255, 0, 0, 1}, {0, 255, 0, 2}, {0, 0, 255, 3}, {255, 255, 255, 4}, {100, 100, 100, 5}});
  const Px want = Row({{30, 30, 30, 1},
                       {149, 149, 149, 2},
                       {76, 76, 76, 3},
                       {255, 255, 255, 4},
                       {100, 100, 100, 5}});
  // Four spare bytes, one whole pixel, catch a kernel that goes on past the fifth pixel; byte 20
  // is the first of them.
  Px dst(src.size() + 4, 0xEE);
  ARGBGrayRow_C(src.data(), dst.data(), 5);
  EXPECT_EQ(Px(dst.begin(), dst.begin() + 20), want);
  EXPECT_EQ(dst[20], 0xEE);
  Px in_place = src;
  ARGBGrayRow_C(in_place.data(), in_place.data(), 5);
  EXPECT_EQ(in_place, want);
}

TEST(ARGBSepiaRow, WhiteAndGrey) {
  // White gives 239 in blue while green and red saturate at 255; grey 100 stays below the limit
  // and shows the three tones, 93, 121 and 134. Alpha is kept.
  Px row = Row({{255, 255, 255, 9}, {100, 100, 100, 7}, {0, 0, 0, 0}});
  ARGBSepiaRow_C(row.data(), 3);
  EXPECT_EQ(row, Row({{239, 255, 255, 9}, {93, 121, 134, 7}, {0, 0, 0, 0}}));
  ARGBSepiaRow_C(row.data(), 0);  // nothing for width 0
  EXPECT_EQ(row[0], 239);
}

TEST(ARGBColorMatrixRow, IdentityNegativeAndDoubling) {
  qvtest::Rng rng(5);
  Px src(4 * 33);
  for (auto& b : src) b = rng.Byte();
  // Coefficients are signed with 64 standing for 1.0, and each group of four makes one output
  // channel from B, G, R and A. Alpha has a group of its own, so it passes through because of the
  // last 64 and not by default.
  int8_t identity[16] = {64, 0, 0, 0, 0, 64, 0, 0, 0, 0, 64, 0, 0, 0, 0, 64};
  Px dst(src.size());
  ARGBColorMatrixRow_C(src.data(), dst.data(), identity, 33);
  EXPECT_EQ(dst, src);

  // Channel 0 from -B (always 0), channel 1 from about 2B (saturating), 2 and 3 kept.
  // 127 / 64 is just under double.
  const int8_t m[16] = {-64, 0, 0, 0, 127, 0, 0, 0, 0, 0, 64, 0, 0, 0, 0, 64};
  // Traced for channel 1: 127 * 100 / 64 = 198.4 gives 198, 127 * 128 / 64 = 254, and 127 * 255 /
  // 64 = 506 saturates to 255.
  const Px px = Row({{100, 1, 2, 3}, {128, 1, 2, 3}, {255, 1, 2, 3}});
  Px out(px.size());
  ARGBColorMatrixRow_C(px.data(), out.data(), m, 3);
  EXPECT_EQ(out, Row({{0, 198, 2, 3}, {0, 254, 2, 3}, {0, 255, 2, 3}}));
  // The in-place run used by the rectangle functions.
  const int8_t dbl[16] = {127, 1, 0, 0};  // (127 B + G) / 64 = 2B for G = B
  // For 100 the sum is 12800 / 64 = 200; for 128 it is 16384 / 64 = 256, capped at 255. The other
  // twelve coefficients are zero, so the remaining channels, alpha among them, become 0. All four
  // inputs of a pixel must be read before its first output is stored.
  Px same = Row({{100, 100, 0, 0}, {128, 128, 0, 0}});
  ARGBColorMatrixRow_C(same.data(), same.data(), dbl, 2);
  EXPECT_EQ(same, Row({{200, 0, 0, 0}, {255, 0, 0, 0}}));
}

// Rows longer than the kernel's block of pixels, with a partial last block: the same bytes
// as pixel by pixel, also in place.
TEST(ARGBColorMatrixRow, LongRowsMatchPixelByPixel) {
  qvtest::Rng rng(12);
  const int width = 150;
  Px src(4 * width);
  for (auto& b : src) b = rng.Byte();
  // Mixed signs and both ends of the coefficient range, -128 and 127, drive sums below zero and
  // beyond 255.
  const int8_t m[16] = {-128, 127, 3, -5, 64, 0, 0, 0, 20, -40, 90, 10, 0, 0, -64, 127};
  Px want(src.size());
  for (int x = 0; x < width; ++x) ARGBColorMatrixRow_C(&src[4 * x], &want[4 * x], m, 1);
  Px dst(src.size());
  ARGBColorMatrixRow_C(src.data(), dst.data(), m, width);
  EXPECT_EQ(dst, want);
  // The in-place run is last because it destroys src, which the reference and the separate run
  // both read.
  ARGBColorMatrixRow_C(src.data(), src.data(), m, width);
  EXPECT_EQ(src, want);
}

TEST(ColorTableRows, IdentityAndAlphaKept) {
  // A table has 256 entries of four bytes, with the four channels side by side: channel c of value
  // i is at 4 * i + c.
  std::vector<uint8_t> identity(1024), inverse(1024);
  for (int i = 0; i < 256; ++i)
    for (int c = 0; c < 4; ++c) {
      identity[4 * i + c] = static_cast<uint8_t>(i);
      // Adding c makes the channels' tables differ, so a lookup in the wrong channel shows. The
      // cast wraps: red value 1 gives 255 - 1 + 2 = 256, stored as 0.
      inverse[4 * i + c] = static_cast<uint8_t>(255 - i + c);
    }
  const Px src = Row({{0, 10, 20, 30}, {255, 128, 1, 200}});
  Px a = src;
  ARGBColorTableRow_C(a.data(), identity.data(), 2);
  EXPECT_EQ(a, src);
  ARGBColorTableRow_C(a.data(), inverse.data(), 2);
  EXPECT_EQ(a, Row({{255, 246, 237, 228}, {0, 128, 0, 58}}));
  Px r = src;
  // The RGB variant reads the same four-channel table but leaves alpha alone, so 30 and 200 stay
  // where the ARGB variant gave 228 and 58.
  RGBColorTableRow_C(r.data(), inverse.data(), 2);
  EXPECT_EQ(r, Row({{255, 246, 237, 30}, {0, 128, 0, 200}}));
}

TEST(ARGBQuantizeRow, PosterisesAndWraps) {
  // The value is ((v * scale) >> 16) * size + offset, reduced to its low byte. For the first case,
  // 200 * 1024 >> 16 = 3, and 3 * 64 + 32 = 224, the middle of the step.
  struct Case {
    int scale, size, offset, v, want;
  } cases[] = {
      {1024, 64, 32, 200, 224},
      {65536, 1, 0, 77, 77},
      {65536, 2, 0, 200, 400 & 0xFF},  // beyond 255: the low 8 bits
      {-65536, 1, 0, 5, 256 - 5},      // floor shift of a negative product
      // Large arguments: the exact value's low byte, no 32-bit overflow.
      {0x7FFFFFFF, 255, 0x7FFFFFFF, 255,
       static_cast<int>(((255LL * 0x7FFFFFFF >> 16) * 255 + 0x7FFFFFFF) & 0xFF)},
      {-0x7FFFFFFF - 1, 255, -0x7FFFFFFF - 1, 255,
       static_cast<int>(static_cast<uint64_t>(((255LL * (-0x7FFFFFFFLL - 1)) >> 16) * 255 +
                                              (-0x7FFFFFFFLL - 1)) &
                        0xFF)},
  };
  for (const Case& c : cases) {
    Px row = Row({{c.v, c.v, c.v, 99}});
    ARGBQuantizeRow_C(row.data(), c.scale, c.size, c.offset, 1);
    EXPECT_EQ(row, Row({{c.want, c.want, c.want, 99}})) << c.scale << " " << c.size;
  }
}

// Every sample value under random and extreme arguments gives the low byte of the exact
// 64-bit value, and alpha stays.
TEST(ARGBQuantizeRow, LowByteOfExactValueForAllSamples) {
  qvtest::Rng rng(21);
  for (int t = 0; t < 40; ++t) {
    // The first three rounds force the extremes of scale and offset that random draws would hardly
    // hit; the rest are random.
    const int scale = t == 0 ? INT32_MIN : t == 1 ? INT32_MAX : static_cast<int>(rng.Next());
    const int size = 1 + static_cast<int>(rng.Next() % 255);
    const int offset = t == 2 ? INT32_MIN : static_cast<int>(rng.Next());
    Px row(4 * 256);
    for (int v = 0; v < 256; ++v) {
      // Each colour channel goes through all 256 samples in an order of its own, so one row per
      // round covers every sample in every colour channel.
      row[4 * v] = static_cast<uint8_t>(v);
      row[4 * v + 1] = static_cast<uint8_t>(255 - v);
      row[4 * v + 2] = static_cast<uint8_t>(v ^ 0x5A);
      row[4 * v + 3] = static_cast<uint8_t>(v * 7);
    }
    Px want = row;
    for (int i = 0; i < 4 * 256; ++i) {
      if (i % 4 == 3) continue;
      // 64 bits are needed because 255 times a full 32-bit scale does not fit in 32. The right
      // shift rounds down, so a small negative product gives -1 and not 0.
      const int64_t level = (static_cast<int64_t>(row[i]) * scale) >> 16;
      // Going through the unsigned type keeps the low byte of a negative result: -5 becomes 251.
      want[i] = static_cast<uint8_t>(static_cast<uint64_t>(level * size + offset));
    }
    ARGBQuantizeRow_C(row.data(), scale, size, offset, 256);
    EXPECT_EQ(row, want) << scale << " " << size << " " << offset;
  }
}

TEST(ARGBShadeRow, ChannelByChannel) {
  const Px src = Row({{255, 200, 100, 0}, {1, 2, 3, 255}});
  Px dst(8);
  // A shade byte of 255 leaves its channel exactly as it was, and 0 clears it. With 0x80, 255
  // becomes 128, 3 becomes 1 and 1 becomes 0, as the product is truncated. Alpha is shaded like
  // the colours.
  ARGBShadeRow_C(src.data(), dst.data(), 2, 0xFFFFFFFFu);
  EXPECT_EQ(dst, src);
  ARGBShadeRow_C(src.data(), dst.data(), 2, 0);
  EXPECT_EQ(dst, Px(8, 0));
  ARGBShadeRow_C(src.data(), dst.data(), 2, 0x80808080u);
  EXPECT_EQ(dst, Row({{128, 100, 50, 0}, {0, 1, 1, 128}}));
}

// A row long enough for the vector loop and its tail, against the 32-bit formula.
TEST(ARGBShadeRow, LongRowMatchesFormula) {
  qvtest::Rng rng(13);
  const int width = 37;
  Px src(4 * width), dst(4 * width);
  for (auto& b : src) b = rng.Byte();
  for (uint32_t value : {0x80C0E0FFu, 0x01FE7F00u, 0xFFFFFFFFu}) {
    ARGBShadeRow_C(src.data(), dst.data(), width, value);
    for (int i = 0; i < 4 * width; ++i) {
      // The lowest byte of value shades the first byte of the pixel. For 0x80C0E0FF that is 0xFF
      // for B, 0xE0 for G, 0xC0 for R and 0x80 for A, so exchanged channels would not pass.
      const uint32_t s = (value >> (8 * (i & 3))) & 0xFF;
      ASSERT_EQ(dst[i], static_cast<uint8_t>((src[i] * 257u * (s * 257u)) >> 24)) << i;
    }
  }
}

TEST(ARGBPolynomialRow, CopyClampAndOrder) {
  qvtest::Rng rng(8);
  Px src(4 * 17);
  for (auto& b : src) b = rng.Byte();
  // Coefficients are grouped by power, four channels at a time: constants, then x, x squared and x
  // cubed. Ones in the second group alone make a copy.
  float copy[16] = {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  Px dst(src.size());
  ARGBPolynomialRow_C(src.data(), dst.data(), copy, 17);
  EXPECT_EQ(dst, src);

  // The other coefficients are zero, so the constants alone decide: 300 and 1e30 clamp to 255, -5
  // to 0, and NaN has to come out as 0.
  float clamp[16] = {300, -5, 1e30f, std::numeric_limits<float>::quiet_NaN()};
  ARGBPolynomialRow_C(src.data(), dst.data(), clamp, 1);
  EXPECT_EQ(Px(dst.begin(), dst.begin() + 4), Px({255, 0, 255, 0}));

  // A general cubic, against the same single-precision steps written out.
  const float p[16] = {0.5f,  1.25f,   -3.0f,  7.0f,   0.3f,  0.9f,  1.7f,   -0.1f,
                       0.01f, -0.002f, 0.004f, 0.003f, 1e-5f, 2e-6f, -3e-5f, 1e-6f};
  ARGBPolynomialRow_C(src.data(), dst.data(), p, 17);
  for (int i = 0; i < 4 * 17; ++i) {
    const int c = i & 3;
    // The volatile stores make each result a rounded float before the next line uses it, so no
    // extra precision is carried along. The order of the additions matters too, because float
    // addition is not associative and a last-bit change can cross a whole number.
    const volatile float x = src[i];
    volatile float acc = p[c] + p[4 + c] * x;
    volatile float xx = x * x;
    acc = acc + p[8 + c] * xx;
    volatile float xxx = x * xx;
    acc = acc + p[12 + c] * xxx;
    const float a = acc;
    // The clamp comes before the conversion, since converting a float outside the range of int is
    // undefined. The conversion drops the fraction and does not round.
    const int want = a <= 0 ? 0 : a >= 255 ? 255 : static_cast<int>(a);
    ASSERT_EQ(dst[i], want) << i;
  }
}

// Long rows go through a table of the 256 values per channel: the same bytes as pixel by
// pixel, also in place.
TEST(ARGBPolynomialRow, LongRowsMatchPixelByPixel) {
  qvtest::Rng rng(9);
  const int width = 700;
  Px src(4 * width);
  for (auto& b : src) b = rng.Byte();
  // The constants put both limits in play: channel 0 starts at -2.5 and clamps to 0 for small
  // samples, while channel 3 is 260 - 0.1x, above 255 up to about sample 50 and 234 at sample 255.
  const float p[16] = {-2.5f, 0.75f,  3.0f,   260.0f, 1.1f,  0.9f,  1.7f,   -0.1f,
                       0.02f, -0.003f, 0.004f, 0.0f,  -1e-4f, 2e-6f, -3e-5f, 0.0f};
  Px want(src.size());
  for (int x = 0; x < width; ++x) ARGBPolynomialRow_C(&src[4 * x], &want[4 * x], p, 1);
  Px dst(src.size());
  ARGBPolynomialRow_C(src.data(), dst.data(), p, width);
  EXPECT_EQ(dst, want);
  // In place comes last, as src is overwritten here and was the input of both runs above.
  ARGBPolynomialRow_C(src.data(), src.data(), p, width);
  EXPECT_EQ(src, want);
}

TEST(ARGBLumaColorTableRow, RowChosenByLuminance) {
  std::vector<uint8_t> luma(128 * 256);
  // The table adds the row number to the sample, so output minus input reveals which of the 128
  // rows was chosen.
  for (int r = 0; r < 128; ++r)
    for (int i = 0; i < 256; ++i) luma[r * 256 + i] = static_cast<uint8_t>(r + i);
  const Px src = Row({{255, 255, 255, 17}, {10, 20, 30, 4}});
  Px dst(8);
  // The three weights add up to 128, which keeps the row inside the table: the weighted sum is at
  // most 128 * 255 = 32640, and its upper byte, the row, at most 127.
  const uint32_t coeff = 15 | (75 << 8) | (38 << 16) | (0xFFu << 24);  // top byte ignored
  ARGBLumaColorTableRow_C(src.data(), dst.data(), 2, luma.data(), coeff);
  // White: 128 * 255 = 32640, row 127. (10 15 + 20 75 + 30 38) = 2790: row 10.
  EXPECT_EQ(dst, Row({{(127 + 255) & 0xFF, (127 + 255) & 0xFF, (127 + 255) & 0xFF, 17},
                      {20, 30, 40, 4}}));
  // Zero weights choose row 0, where the table returns the sample itself. Alpha, 17 and 4, is
  // copied and not looked up.
  ARGBLumaColorTableRow_C(src.data(), dst.data(), 2, luma.data(), 0);
  EXPECT_EQ(dst, Row({{255, 255, 255, 17}, {10, 20, 30, 4}}));
}

TEST(HalfFloatRow, Encodings) {
  // A half float has 5 exponent bits with a bias of 15 and 10 mantissa bits, so 1.0 is 0x3C00. 3
  // is 1.5 * 2, giving exponent 16 and mantissa 0x200: 0x4200. 512 / 1023 is just above one half
  // and gives 0x3801. 65504 >> 4 is 4094, which is 2047 * 2 and fills the mantissa: 0x6BFF.
  struct Case {
    float scale;
    uint16_t in, want;
  } cases[] = {
      {1.0f, 1, 0x3C00},           {1.0f, 2, 0x4000},          {1.0f, 0, 0},
      {1.0f / 1023, 1023, 0x3C00}, {1.0f / 1023, 512, 0x3801}, {1.0f, 65504 >> 4, 0x6BFF},
      {1.0f, 3, 0x4200},
  };
  for (const Case& c : cases) {
    // The second element is a sentinel: a width of 1 must write one value and leave 0xBEEF
    // standing.
    uint16_t out[2] = {0, 0xBEEF};
    HalfFloatRow_C(&c.in, out, c.scale, 1);
    EXPECT_EQ(out[0], c.want) << c.in << " * " << c.scale;
    EXPECT_EQ(out[1], 0xBEEF);
  }
}

TEST(ByteToFloatRow, ScaledSamples) {
  const uint8_t src[3] = {255, 0, 51};
  float dst[3];
  ByteToFloatRow_C(src, dst, 1.0f / 255, 3);
  EXPECT_EQ(dst[0], 1.0f);
  EXPECT_EQ(dst[1], 0.0f);
  // The comparison is exact, so the expected value is the same float product and not 0.2f, which
  // might differ in the last bit.
  EXPECT_EQ(dst[2], 51.0f * (1.0f / 255));
}

TEST(FloatDivToByteRow, QuotientAndMask) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each output is v / w, truncated and clamped to a byte. 300 / 1 clamps to 255, 10 / -2 to 0,
  // and 5 / 0 is infinite and gives 255. 0 / 0 and 7 / NaN are NaN and give 0. 1023 / 4 = 255.75
  // gives 255, and the last quotient, 100.9, gives 100.
  const float w[] = {1, -2, 0, 0, 4, nan, 3};
  const float v[] = {300, 10, 5, 0, 1023, 7, 100.9f * 3};
  uint8_t out[7], mask[7];
  FloatDivToByteRow_C(w, v, out, mask, 7);
  EXPECT_EQ(Px(out, out + 7), Px({255, 0, 255, 0, 255, 0, 100}));
  // The mask depends on w alone: 0 where w is positive and 255 for a negative, zero or NaN
  // divisor. The third sample shows the difference, with an output of 255 that is masked all the
  // same.
  EXPECT_EQ(Px(mask, mask + 7), Px({0, 255, 255, 255, 0, 255, 0}));
}

}  // namespace
