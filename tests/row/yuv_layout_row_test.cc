// YUV layout rows: interleaving, packed 4:2:2 and AYUV extraction and packing, NV21 to
// YUV24, and the bit-depth kernels at every scale they are used with.
#include <gtest/gtest.h>

#include <vector>

#include "qv_yuv/row.h"
#include "tests/support/test_util.h"

using qvtest::Rng;

namespace {

using Bytes = std::vector<uint8_t>;

// Each call builds its own generator from the seed, so a buffer does not depend on which tests or
// loop rounds ran before it.
Bytes RandomBytes(size_t n, uint32_t seed) {
  Rng rng(seed);
  Bytes v(n);
  for (auto& b : v) b = rng.Byte();
  return v;
}

// Runs a kernel into a buffer with guard elements after the ones it may write.
template <typename T = uint8_t, typename Fn>
std::vector<T> Guarded(size_t written, Fn fn) {
  // The whole buffer is prefilled, not just the eight guards. The cast cuts 0xFEFE to 0xFE for
  // uint8_t, so one pattern serves both element types.
  std::vector<T> out(written + 8, static_cast<T>(0xFEFE));
  fn(out.data());
  // ASSERT_EQ returns without a value and so cannot be used in a function that returns a vector;
  // EXPECT_EQ records the failure and carries on.
  for (size_t i = written; i < out.size(); ++i) EXPECT_EQ(static_cast<T>(0xFEFE), out[i]) << i;
  // Dropping the guards leaves exactly the written elements, so callers can compare the result
  // with a vector of the expected size.
  out.resize(written);
  return out;
}

TEST(YuvLayoutRows, SplitMergeAndSwapRoundTrip) {
  for (int w : {1, 2, 5, 16}) {
    const Bytes uv = RandomBytes(2 * w, w);
    Bytes u(w), v(w);
    SplitUVRow_C(uv.data(), u.data(), v.data(), w);
    for (int i = 0; i < w; ++i) {
      ASSERT_EQ(uv[2 * i], u[i]);
      ASSERT_EQ(uv[2 * i + 1], v[i]);
    }
    // The loop above has checked the split against the source, so getting uv back here proves the
    // merge as well.
    EXPECT_EQ(uv, Guarded(2 * w, [&](uint8_t* d) { MergeUVRow_C(u.data(), v.data(), d, w); }));
    const Bytes vu = Guarded(2 * w, [&](uint8_t* d) { UVToVURow_C(uv.data(), d, w); });
    // A kernel that merely copied would pass the double swap below, so this checks that the first
    // U byte really moved to the second place.
    EXPECT_EQ(uv[0], vu[1]);
    EXPECT_EQ(uv, Guarded(2 * w, [&](uint8_t* d) { UVToVURow_C(vu.data(), d, w); }));

    const Bytes rgb = RandomBytes(3 * w, 50 + w);
    Bytes r(w), g(w), b(w);
    SplitRGBRow_C(rgb.data(), r.data(), g.data(), b.data(), w);
    // The round trip alone would accept planes exchanged the same way in both kernels. This ties
    // the B plane to the third byte of the pixel.
    EXPECT_EQ(rgb[2], b[0]);
    EXPECT_EQ(rgb, Guarded(3 * w,
                           [&](uint8_t* d) { MergeRGBRow_C(r.data(), g.data(), b.data(), d, w); }));
  }
}

TEST(YuvLayoutRows, PackedOddWidths) {
  const Bytes y = {10, 11, 12}, u = {20, 21}, v = {30, 31};
  // Three pixels still fill two whole groups, 8 bytes. The luma of the absent fourth pixel is
  // written as 0, and the second chroma pair (21, 31) is stored in full.
  EXPECT_EQ((Bytes{10, 20, 11, 30, 12, 21, 0, 31}),
            Guarded(8, [&](uint8_t* d) { I422ToYUY2Row_C(y.data(), u.data(), v.data(), d, 3); }));
  // The same samples with chroma first, so the zero filler is now the last byte.
  EXPECT_EQ((Bytes{20, 10, 30, 11, 21, 12, 31, 0}),
            Guarded(8, [&](uint8_t* d) { I422ToUYVYRow_C(y.data(), u.data(), v.data(), d, 3); }));

  // Both rows hold four pixels. At width 3 the luma 13 must not reach the output, and a write past
  // three bytes would hit a guard.
  const Bytes yuy2 = {10, 20, 11, 30, 12, 21, 13, 31};
  const Bytes uyvy = {20, 10, 30, 11, 21, 12, 31, 13};
  EXPECT_EQ((Bytes{10, 11, 12}), Guarded(3, [&](uint8_t* d) { YUY2ToYRow_C(yuy2.data(), d, 3); }));
  EXPECT_EQ((Bytes{10, 11, 12}), Guarded(3, [&](uint8_t* d) { UYVYToYRow_C(uyvy.data(), d, 3); }));
  // Widths 3 and 4 both cover two chroma groups, (w + 1) / 2 = 2, so the expected samples are the
  // same.
  for (int w : {3, 4}) {
    Bytes cu(2), cv(2);
    YUY2ToUV422Row_C(yuy2.data(), cu.data(), cv.data(), w);
    EXPECT_EQ((Bytes{20, 21}), cu);
    EXPECT_EQ((Bytes{30, 31}), cv);
    UYVYToUV422Row_C(uyvy.data(), cu.data(), cv.data(), w);
    EXPECT_EQ((Bytes{20, 21}), cu);
    EXPECT_EQ((Bytes{30, 31}), cv);
    // Stride 0 copies each chroma sample unchanged.
    const Bytes u0 =
        Guarded(2, [&](uint8_t* d) { YUY2ToUVRow_C(yuy2.data(), 0, d, cv.data(), w); });
    // With stride 0 the second row is the first one again, and the rounding average (20 + 20 + 1)
    // >> 1 is 20.
    EXPECT_EQ((Bytes{20, 21}), u0);
  }
}

TEST(YuvLayoutRows, PackedTwoRowChromaRounds) {
  // Rows holding U 10 and 11 give 11; V 30 and 33 give 32. Negative strides work too.
  Bytes rows = {0, 10, 0, 30, 0, 11, 0, 33};
  Bytes u(1), v(1);
  // Width 1 still yields one chroma sample: (10 + 11 + 1) >> 1 = 11 and (30 + 33 + 1) >> 1 = 32.
  YUY2ToUVRow_C(rows.data(), 4, u.data(), v.data(), 1);
  EXPECT_EQ(11, u[0]);
  EXPECT_EQ(32, v[0]);
  // Starts at the second row and steps back 4 bytes to the first. The average does not depend on
  // row order, so U is 11 again; width 2 is the same single group.
  YUY2ToUVRow_C(rows.data() + 4, -4, u.data(), v.data(), 2);
  EXPECT_EQ(11, u[0]);
  // The same two rows in UYVY order, with chroma at bytes 0 and 2 of the group.
  Bytes uy = {10, 0, 30, 0, 11, 0, 33, 0};
  UYVYToUVRow_C(uy.data(), 4, u.data(), v.data(), 2);
  EXPECT_EQ(11, u[0]);
  EXPECT_EQ(32, v[0]);
}

TEST(YuvLayoutRows, Nv21ToYuv24) {
  // Chroma is stored V first, and the 24-bit pixel keeps that order with luma last: V 40, U 50, Y
  // 1. At width 3, pixels 0 and 1 share the first pair and pixel 2 takes the second.
  const Bytes y = {1, 2, 3}, vu = {40, 50, 41, 51};
  EXPECT_EQ((Bytes{40, 50, 1}),
            Guarded(3, [&](uint8_t* d) { NV21ToYUV24Row_C(y.data(), vu.data(), d, 1); }));
  EXPECT_EQ((Bytes{40, 50, 1, 40, 50, 2, 41, 51, 3}),
            Guarded(9, [&](uint8_t* d) { NV21ToYUV24Row_C(y.data(), vu.data(), d, 3); }));
}

TEST(YuvLayoutRows, AyuvChroma) {
  // Width 3: pixels are V, U, Y, A. Columns 0 and 1 of both rows, then column 2 alone.
  const Bytes r0 = {10, 100, 7, 0, 11, 101, 8, 0, 50, 200, 9, 0};
  const Bytes r1 = {12, 102, 0, 0, 13, 104, 0, 0, 51, 203, 0, 0};
  // The kernel finds the second row by adding the stride, so the rows are laid end to end, 3
  // pixels * 4 bytes = 12 apart.
  Bytes both = r0;
  both.insert(both.end(), r1.begin(), r1.end());
  // V: (10+11+12+13+2)>>2 = 12; U: (100+101+102+104+2)>>2 = 102; V: (50+51+1)>>1 = 51;
  // U: (200+203+1)>>1 = 202.
  EXPECT_EQ((Bytes{102, 12, 202, 51}),
            Guarded(4, [&](uint8_t* d) { AYUVToUVRow_C(both.data(), 12, d, 3); }));
  // The same four averages as above, with V stored before U.
  EXPECT_EQ((Bytes{12, 102, 51, 202}),
            Guarded(4, [&](uint8_t* d) { AYUVToVURow_C(both.data(), 12, d, 3); }));
  // Stride 0: the rounding average of each column pair.
  EXPECT_EQ((Bytes{101, 11, 200, 50}),
            Guarded(4, [&](uint8_t* d) { AYUVToUVRow_C(r0.data(), 0, d, 3); }));
  // Luma is the third byte of the pixel; the V, U and A bytes around it are skipped.
  EXPECT_EQ((Bytes{7, 8, 9}), Guarded(3, [&](uint8_t* d) { AYUVToYRow_C(r0.data(), d, 3); }));
}

TEST(YuvLayoutRows, BitDepthKernels) {
  struct Case16To8 {
    int scale;
    uint16_t in;
    uint8_t out;
  };
  // The expected value is in * scale >> 16, capped at 255: 1023 * 16384 >> 16 = 255, while 4095 at
  // that scale gives 1023 and is capped. The product 65535 * 65536 fits 32 bits only as an
  // unsigned number.
  const Case16To8 narrow[] = {
      {16384, 1023, 255}, {16384, 4, 1},      {16384, 3, 0},       {16384, 4095, 255},
      {65536, 255, 255},  {65536, 300, 255},  {65536, 65535, 255}, {65536, 77, 77},
      {256, 65535, 255},  {256, 0xFF00, 255}, {256, 0x7FFF, 127},  {4096, 4095, 255},
  };
  for (const auto& c : narrow) {
    uint8_t out = 0;
    Convert16To8Row_C(&c.in, &out, c.scale, 1);
    EXPECT_EQ(c.out, out) << c.scale << " " << c.in;
  }
  struct Case8To16 {
    int scale;
    uint8_t in;
    uint16_t out;
  };
  // The input is first spread to 16 bits by * 257, then scaled: 64 * 257 * 1024 >> 16 = 257.
  // Without the spreading, 255 at scale 1024 would stop short of 1023.
  const Case8To16 widen[] = {
      {1024, 0, 0},      {1024, 1, 4},        {1024, 64, 257}, {1024, 128, 514},
      {1024, 255, 1023}, {65536, 255, 65535}, {65536, 1, 257}, {16384, 255, 16383},
  };
  for (const auto& c : widen) {
    uint16_t out = 0;
    Convert8To16Row_C(&c.in, &out, c.scale, 1);
    EXPECT_EQ(c.out, out) << c.scale << " " << int{c.in};
  }
  // 1024 is the 10-bit widening rule for every input.
  for (int v = 0; v < 256; ++v) {
    const uint8_t in = static_cast<uint8_t>(v);
    uint16_t out;
    Convert8To16Row_C(&in, &out, 1024, 1);
    // v * 257 * 1024 >> 16 equals (256 * v + v) >> 6, which is v << 2 with the top two bits of v
    // in the freed low bits. For 128 that is 512 | 2 = 514.
    ASSERT_EQ((v << 2) | (v >> 6), out);
  }
  // Products keep their low 16 bits, for any scale.
  const std::vector<uint16_t> u = {1, 65535, 300}, v = {2, 40000, 7};
  // 65535 * 3 = 196605 = 0x2FFFD, which leaves 65533.
  EXPECT_EQ((std::vector<uint16_t>{3, 65533, 900}),
            Guarded<uint16_t>(3, [&](uint16_t* d) { MultiplyRow_16_C(u.data(), d, 3, 3); }));
  EXPECT_EQ((std::vector<uint16_t>{65535, 1, 65236}),
            Guarded<uint16_t>(3, [&](uint16_t* d) { MultiplyRow_16_C(u.data(), d, -1, 3); }));
  // 65537 is 2^16 + 1, so its low 16 bits act as a factor of 1 and the samples come out unchanged.
  EXPECT_EQ(
      (std::vector<uint16_t>{1, 2, 65535, 40000, 300, 7}),
      Guarded<uint16_t>(6, [&](uint16_t* d) { MergeUVRow_16_C(u.data(), v.data(), d, 65537, 3); }));
  EXPECT_EQ((std::vector<uint16_t>{64, 128}), Guarded<uint16_t>(2, [&](uint16_t* d) {
              MergeUVRow_16_C(u.data(), v.data(), d, 64, 1);
            }));
}

TEST(YuvLayoutRows, WidthZeroWritesNothing) {
  const Bytes src(16, 1);
  // With zero elements expected, all eight places are guards. U and V can share one destination
  // because neither may be written.
  Guarded(0, [&](uint8_t* d) { SplitUVRow_C(src.data(), d, d, 0); });
  Guarded(0, [&](uint8_t* d) { I422ToYUY2Row_C(src.data(), src.data(), src.data(), d, 0); });
  Guarded(0, [&](uint8_t* d) { AYUVToUVRow_C(src.data(), 0, d, 0); });
  Guarded(0, [&](uint8_t* d) { NV21ToYUV24Row_C(src.data(), src.data(), d, 0); });
}

}  // namespace
