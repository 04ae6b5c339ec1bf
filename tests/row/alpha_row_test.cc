// Alpha and blending row kernels: worked pixels, in-place runs, exact write extents.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "qv_yuv/row.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::Rng;

namespace {

using Px = std::array<uint8_t, 4>;
using TwoRowFn = void (*)(const uint8_t*, const uint8_t*, uint8_t*, int);
using OneRowFn = void (*)(const uint8_t*, uint8_t*, int);

// One pixel of each source and the expected result, with alpha as the last of the four bytes.
struct TwoRowCase {
  const char* name;
  TwoRowFn fn;
  Px a, b, want;
};

TEST(AlphaRows, TwoRowWorkedPixels) {
  // Blending adds the background, weighted by the foreground's transparency, to the foreground: at
  // alpha 0, 100 + 10 = 110; when opaque, the background vanishes. The background's own alpha is
  // ignored and the result is opaque. The sum is not clamped: 200 + 100 = 300 leaves 300 - 256 =
  // 44. Multiplying rounds down, so 255 by 255 gives 254 and 255 by 1 gives 0. Add clamps 300 to
  // 255. These three arithmetic kernels treat alpha like a colour.
  const TwoRowCase cases[] = {
      {"blend alpha 0", ARGBBlendRow_C, {10, 20, 30, 0}, {100, 150, 200, 7}, {110, 170, 230, 255}},
      {"blend opaque", ARGBBlendRow_C, {10, 20, 30, 255}, {100, 150, 200, 0}, {10, 20, 30, 255}},
      {"blend not premultiplied",
       ARGBBlendRow_C,
       {200, 200, 200, 0},
       {100, 100, 100, 0},
       {44, 44, 44, 255}},
      {"multiply white",
       ARGBMultiplyRow_C,
       {255, 255, 128, 255},
       {255, 255, 255, 1},
       {254, 254, 127, 0}},
      {"add", ARGBAddRow_C, {200, 100, 0, 255}, {100, 100, 0, 1}, {255, 200, 0, 255}},
      {"subtract", ARGBSubtractRow_C, {200, 100, 0, 255}, {100, 100, 0, 1}, {100, 0, 0, 254}},
  };
  for (const TwoRowCase& c : cases) {
    Px out{};
    c.fn(c.a.data(), c.b.data(), out.data(), 1);
    EXPECT_EQ(c.want, out) << c.name;
    // In place over the first source gives the same.
    Px in_place = c.a;
    // The pixel must be read completely before its first byte is written, or later channels would
    // be computed from results.
    c.fn(in_place.data(), c.b.data(), in_place.data(), 1);
    EXPECT_EQ(c.want, in_place) << c.name;
  }
}

struct OneRowCase {
  const char* name;
  OneRowFn fn;
  Px in, want;
};

TEST(AlphaRows, AttenuateAndUnattenuatePixels) {
  // Attenuation truncates: 100 at alpha 200 is 78.7 and becomes 78, and 1 at alpha 1 becomes 0.
  // The reverse multiplies by a truncated reciprocal: for alpha 200 that is 65536 / 200 = 327, and
  // 78 * 327 >> 8 = 99. For alpha 3, 5 * 21845 >> 8 = 426, which saturates to 255. Alpha 0 clears
  // the colours in both directions, and alpha itself is kept.
  const OneRowCase cases[] = {
      {"att 255/255", ARGBAttenuateRow_C, {255, 255, 255, 255}, {255, 255, 255, 255}},
      {"att 255,200/128", ARGBAttenuateRow_C, {255, 200, 0, 128}, {128, 100, 0, 128}},
      {"att 100/200", ARGBAttenuateRow_C, {100, 100, 1, 200}, {78, 78, 0, 200}},
      {"att a0", ARGBAttenuateRow_C, {255, 9, 1, 0}, {0, 0, 0, 0}},
      {"att 1/1", ARGBAttenuateRow_C, {1, 1, 1, 1}, {0, 0, 0, 1}},
      {"unatt 100/128", ARGBUnattenuateRow_C, {100, 100, 0, 128}, {200, 200, 0, 128}},
      {"unatt 78/200", ARGBUnattenuateRow_C, {78, 78, 78, 200}, {99, 99, 99, 200}},
      {"unatt 5/3 saturates", ARGBUnattenuateRow_C, {5, 5, 0, 3}, {255, 255, 0, 3}},
      {"unatt 254/255", ARGBUnattenuateRow_C, {254, 1, 0, 255}, {254, 1, 0, 255}},
      {"unatt a0", ARGBUnattenuateRow_C, {254, 1, 9, 0}, {0, 0, 0, 0}},
      {"unatt a1", ARGBUnattenuateRow_C, {254, 1, 0, 1}, {255, 255, 0, 1}},
  };
  for (const OneRowCase& c : cases) {
    Px out{};
    c.fn(c.in.data(), out.data(), 1);
    EXPECT_EQ(c.want, out) << c.name;
    Px in_place = c.in;
    c.fn(in_place.data(), in_place.data(), 1);
    EXPECT_EQ(c.want, in_place) << c.name;
  }
  // Round trips: 200 at alpha 128 comes back, 100 at alpha 200 comes back as 99.
  Px p = {200, 100, 0, 128}, q = {100, 0, 0, 200};
  // Both steps run in place on the same pixel: 200 becomes 100 and then 200 again, while 100
  // becomes 78 and then 99, the loss coming from truncation in each step.
  for (Px* x : {&p, &q}) {
    ARGBAttenuateRow_C(x->data(), x->data(), 1);
    ARGBUnattenuateRow_C(x->data(), x->data(), 1);
  }
  EXPECT_EQ(200, p[0]);
  EXPECT_EQ(99, q[0]);
}

TEST(AlphaRows, AttenuateIsTheExactProduct) {
  // All 65536 pairs of colour and alpha are covered, one row of 256 colours per alpha.
  for (uint32_t a = 0; a < 256; ++a) {
    std::vector<uint8_t> row(256 * 4);
    for (uint32_t f = 0; f < 256; ++f) {
      row[4 * f] = row[4 * f + 1] = row[4 * f + 2] = static_cast<uint8_t>(f);
      row[4 * f + 3] = static_cast<uint8_t>(a);
    }
    ARGBAttenuateRow_C(row.data(), row.data(), 256);
    for (uint32_t f = 0; f < 256; ++f) {
      // 66049 is 257 * 257, which widens both factors from 8 to 16 bits. The largest product is
      // 65535 * 65535, which still fits an unsigned 32-bit value; a signed type would overflow.
      // For 200 at alpha 128 the shift leaves 100.
      ASSERT_EQ((f * a * 66049u) >> 24, row[4 * f]) << f << " " << a;
      ASSERT_EQ(a, row[4 * f + 3]);
    }
  }
}

// Every colour at every alpha, out of place and in place: (f * m) >> 8, saturated, with m the
// low half of the alpha's fixed_invtbl8 entry (however the kernel obtains m).
TEST(AlphaRows, UnattenuateIsTheTableProduct) {
  for (uint32_t a = 0; a < 256; ++a) {
    std::vector<uint8_t> row(256 * 4), out(256 * 4);
    for (uint32_t f = 0; f < 256; ++f) {
      // The three channels run through the 256 values in different orders (7 is odd, so f * 7
      // modulo 256 repeats none), so a kernel that mixed up channels would give different bytes.
      row[4 * f] = static_cast<uint8_t>(f);
      row[4 * f + 1] = static_cast<uint8_t>(255 - f);
      row[4 * f + 2] = static_cast<uint8_t>(f * 7);
      row[4 * f + 3] = static_cast<uint8_t>(a);
    }
    ARGBUnattenuateRow_C(row.data(), out.data(), 256);
    // The mask drops the upper half of the entry, which is not part of the multiplier and would
    // swamp the product.
    const uint32_t m = fixed_invtbl8[a] & 0xFFFFu;
    for (int i = 0; i < 256 * 4; ++i) {
      // Every fourth byte is alpha and is copied. For alpha 2, m is 32768, so colour 1 becomes 128
      // and colour 2 would be 256, which is capped at 255.
      const uint32_t want = i % 4 == 3 ? a : std::min<uint32_t>((row[i] * m) >> 8, 255);
      ASSERT_EQ(want, out[i]) << "alpha " << a << " entry " << i;
    }
    // The in-place run comes last because row is still needed as input for the expected values
    // above. It overwrites row, which then has to equal out.
    ARGBUnattenuateRow_C(row.data(), row.data(), 256);
    ASSERT_EQ(out, row) << "in place, alpha " << a;
  }
}

TEST(AlphaRows, BlendPlane) {
  // Alpha 255 must return the foreground exactly and alpha 0 the background exactly, which the
  // pair 17 and 99 shows with unequal values. At alpha 128, 255 over 0 gives 128.
  const uint8_t f[] = {255, 255, 255, 17}, b[] = {0, 0, 0, 99}, a[] = {128, 255, 0, 0};
  uint8_t out[4];
  BlendPlaneRow_C(f, b, a, out, 4);
  EXPECT_EQ(128, out[0]);
  EXPECT_EQ(255, out[1]);
  EXPECT_EQ(0, out[2]);
  EXPECT_EQ(99, out[3]);
}

// Odd widths, exact extents and untouched bytes of the alpha moves.
TEST(AlphaRows, AlphaMovesWriteOnlyTheirBytes) {
  Rng rng(5);
  for (int w : qvtest::AwkwardWidths()) {
    GuardedImage src(w * 4, 1), y(w, 1), dst(w * 4, 1), extracted(w, 1), with_y(w * 4, 1);
    src.Fill(rng);
    y.Fill(rng);
    // Fill values 9 and 7 mark the colour bytes that the two alpha-writing kernels have to leave
    // alone. The extracted plane needs no mark, since all its bytes are written.
    dst.Fill(uint8_t{9});
    with_y.Fill(uint8_t{7});
    ARGBCopyAlphaRow_C(src.data(), dst.data(), w);
    ARGBExtractAlphaRow_C(src.data(), extracted.data(), w);
    ARGBCopyYToAlphaRow_C(y.data(), with_y.data(), w);
    for (int x = 0; x < w; ++x) {
      // Just the three colour bytes of a pixel are checked against the fill; the fourth is
      // compared with its source below.
      for (int c = 0; c < 3; ++c) {
        ASSERT_EQ(9, dst.data()[4 * x + c]);
        ASSERT_EQ(7, with_y.data()[4 * x + c]);
      }
      ASSERT_EQ(src.data()[4 * x + 3], dst.data()[4 * x + 3]);
      ASSERT_EQ(src.data()[4 * x + 3], extracted.data()[x]);
      ASSERT_EQ(y.data()[x], with_y.data()[4 * x + 3]);
    }
    ASSERT_TRUE(dst.guards_intact() && extracted.guards_intact() && with_y.guards_intact()) << w;
  }
}

// Every kernel processes the last pixel of an odd row like the others and stops there.
TEST(AlphaRows, OddWidthsMatchPixelByPixel) {
  Rng rng(11);
  const TwoRowFn two[] = {ARGBBlendRow_C, ARGBMultiplyRow_C, ARGBAddRow_C, ARGBSubtractRow_C};
  const OneRowFn one[] = {ARGBAttenuateRow_C, ARGBUnattenuateRow_C};
  for (int w : qvtest::AwkwardWidths()) {
    GuardedImage a(w * 4, 1), b(w * 4, 1);
    a.Fill(rng);
    b.Fill(rng);
    for (TwoRowFn fn : two) {
      GuardedImage row(w * 4, 1);
      fn(a.data(), b.data(), row.data(), w);
      ASSERT_TRUE(row.guards_intact()) << w;
      for (int x = 0; x < w; ++x) {
        // The reference is the same kernel at width 1, whose arithmetic the worked pixels above
        // cover. A difference therefore points to how a longer row is grouped or finished, not to
        // the formula.
        uint8_t px[4];
        fn(a.data() + 4 * x, b.data() + 4 * x, px, 1);
        ASSERT_EQ(0, std::memcmp(px, row.data() + 4 * x, 4)) << w;
      }
    }
    for (OneRowFn fn : one) {
      GuardedImage row(w * 4, 1);
      fn(a.data(), row.data(), w);
      ASSERT_TRUE(row.guards_intact()) << w;
      for (int x = 0; x < w; ++x) {
        uint8_t px[4];
        fn(a.data() + 4 * x, px, 1);
        ASSERT_EQ(0, std::memcmp(px, row.data() + 4 * x, 4)) << w;
      }
    }
  }
}

// Whole rows converted in place (over either source) give the bytes of a separate
// destination.
TEST(AlphaRows, InPlaceRowsMatchSeparateRows) {
  Rng rng(23);
  const TwoRowFn two[] = {ARGBBlendRow_C, ARGBMultiplyRow_C, ARGBAddRow_C, ARGBSubtractRow_C};
  const OneRowFn one[] = {ARGBAttenuateRow_C, ARGBUnattenuateRow_C};
  for (int w : qvtest::AwkwardWidths()) {
    GuardedImage a(w * 4, 1), b(w * 4, 1), want(w * 4, 1);
    a.Fill(rng);
    b.Fill(rng);
    // Plain copies serve as the unchanging inputs, so each kernel in the loops starts from the
    // same bytes, whatever the one before it wrote.
    const std::vector<uint8_t> av(a.data(), a.data() + 4 * w), bv(b.data(), b.data() + 4 * w);
    for (TwoRowFn fn : two) {
      fn(av.data(), bv.data(), want.data(), w);
      // Fresh copies for each kernel, since both are overwritten. Running over the second source
      // is a case of its own: a kernel that stored a result before loading the matching second
      // pixel would pass the first run and fail this one.
      std::vector<uint8_t> over_first = av, over_second = bv;
      fn(over_first.data(), bv.data(), over_first.data(), w);
      fn(av.data(), over_second.data(), over_second.data(), w);
      ASSERT_EQ(0, std::memcmp(want.data(), over_first.data(), 4 * w)) << w;
      ASSERT_EQ(0, std::memcmp(want.data(), over_second.data(), 4 * w)) << w;
    }
    for (OneRowFn fn : one) {
      fn(av.data(), want.data(), w);
      std::vector<uint8_t> in_place = av;
      fn(in_place.data(), in_place.data(), w);
      ASSERT_EQ(0, std::memcmp(want.data(), in_place.data(), 4 * w)) << w;
    }
  }
}

}  // namespace
