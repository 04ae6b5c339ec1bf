// Row kernels of the ARGB scaler.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/test_util.h"

namespace {

using Pixels = std::vector<uint8_t>;

// A row of n pixels whose channel c of pixel i is base + i * 16 + c (mod 256).
Pixels Ramp(int n, int base = 0) {
  // With base 0, up to 16 pixels have distinct bytes (the last is 15 * 16 + 3 = 243), so a wrongly
  // picked pixel shows up in a comparison.
  Pixels p(static_cast<size_t>(n) * 4);
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 4; ++c) p[i * 4 + c] = static_cast<uint8_t>(base + i * 16 + c);
  return p;
}

// Takes ints so that computed values can be listed without narrowing errors; each is cut to its
// low 8 bits.
Pixels Px(std::initializer_list<int> bytes) {
  Pixels p;
  for (int b : bytes) p.push_back(static_cast<uint8_t>(b));
  return p;
}

// The destination keeps guard bytes after its last pixel.
struct DstRow {
  // The pixels start as guard bytes too. With n = 0, data() points straight at the 8 guard bytes,
  // so even the first byte written is noticed.
  explicit DstRow(int n) : n(n), buf(static_cast<size_t>(n) * 4 + 8, qvtest::kGuardByte) {}
  uint8_t* data() { return buf.data(); }
  Pixels pixels() const { return Pixels(buf.begin(), buf.begin() + n * 4); }
  bool guards_intact() const {
    for (size_t i = static_cast<size_t>(n) * 4; i < buf.size(); ++i)
      if (buf[i] != qvtest::kGuardByte) return false;
    return true;
  }
  int n;
  Pixels buf;
};

TEST(ScaleARGBRowDown2, PointLinearAndBox) {
  const Pixels s = Px({10, 20, 30, 40, 20, 40, 61, 255, 0, 1, 2, 3, 255, 255, 255, 255});
  const Pixels t = Px({11, 21, 31, 41, 21, 41, 60, 255, 0, 0, 0, 0, 255, 255, 255, 254});
  Pixels both = s;
  // The rows are joined so that a stride of 16 bytes, 4 pixels, leads from s to t.
  both.insert(both.end(), t.begin(), t.end());
  DstRow point(2), linear(2), box(2);
  // The point and linear kernels work on one row, so the stride of 999 must have no effect. Point
  // keeps the odd pixels 1 and 3; linear rounds pair averages up, as in (30 + 61 + 1) >> 1 = 46.
  ScaleARGBRowDown2_C(s.data(), 999, point.data(), 2);
  ScaleARGBRowDown2Linear_C(s.data(), 999, linear.data(), 2);
  ScaleARGBRowDown2Box_C(both.data(), 16, box.data(), 2);
  EXPECT_EQ(point.pixels(), Px({20, 40, 61, 255, 255, 255, 255, 255}));
  EXPECT_EQ(linear.pixels(), Px({15, 30, 46, 148, 128, 128, 129, 129}));
  // (10 + 20 + 11 + 21 + 2) >> 2 = 16; (0 + 255 + 0 + 255 + 2) >> 2 = 128.
  EXPECT_EQ(box.pixels(), Px({16, 31, 46, 148, 128, 128, 128, 128}));
  EXPECT_TRUE(point.guards_intact() && linear.guards_intact() && box.guards_intact());
}

TEST(ScaleARGBRowDownEven, StepsForwardAndBackward) {
  const Pixels row = Ramp(12);
  struct Case { int start, step, n; std::vector<int> picks; };
  // Pick j is start + j * step in pixels: 11, 7, 3 for a step of -4, while a step of 0 repeats
  // pixel 5. The output is still filled left to right.
  for (const Case& c : {Case{0, 4, 3, {0, 4, 8}}, Case{1, 2, 5, {1, 3, 5, 7, 9}},
                        Case{11, -4, 3, {11, 7, 3}}, Case{5, 0, 2, {5, 5}}}) {
    DstRow dst(c.n);
    ScaleARGBRowDownEven_C(row.data() + c.start * 4, 12345, c.step, dst.data(), c.n);
    Pixels want;
    for (int i : c.picks) want.insert(want.end(), row.begin() + i * 4, row.begin() + i * 4 + 4);
    EXPECT_EQ(dst.pixels(), want) << c.start << " " << c.step;
    EXPECT_TRUE(dst.guards_intact());
  }
}

TEST(ScaleARGBRowDownEvenBox, AveragesTwoByTwoAtEachStep) {
  // Two rows of 8 pixels; the second row is the first plus 2 in every byte.
  Pixels img = Ramp(8);
  Pixels below = Ramp(8, 2);
  img.insert(img.end(), below.begin(), below.end());
  DstRow dst(2), mirrored(2), flat(2);
  ScaleARGBRowDownEvenBox_C(img.data(), 32, 6, dst.data(), 2);
  // A negative step moves only the block's start. Each block still extends to the right, so pixels
  // 6,7 come first, then 0,1.
  ScaleARGBRowDownEvenBox_C(img.data() + 6 * 4, 32, -6, mirrored.data(), 2);
  // Stride 0 makes the row its own lower neighbour: (0 + 16 + 0 + 16 + 2) >> 2 = 8 in channel 0.
  ScaleARGBRowDownEvenBox_C(img.data(), 0, 6, flat.data(), 2);
  // Pixels 0,1 of both rows: (0 + 16 + 2 + 18 + 2) >> 2 = 9 in channel 0.
  EXPECT_EQ(dst.pixels(), Px({9, 10, 11, 12, 105, 106, 107, 108}));
  EXPECT_EQ(mirrored.pixels(), Px({105, 106, 107, 108, 9, 10, 11, 12}));
  EXPECT_EQ(flat.pixels(), Px({8, 9, 10, 11, 104, 105, 106, 107}));
}

// Positions are 16.16 fixed point, 65536 being one pixel, and point sampling drops the fraction.
// The extra 1000 in the mirrored start therefore survives every step without changing a pick.
TEST(ScaleARGBCols, PointSamplingMirroredAnd64Bit) {
  const Pixels row = Ramp(10);
  DstRow fwd(5), back(5), fwd64(5), back64(5);
  // Halving with the point start (one pixel in): pixels 1, 3, 5, 7, 9.
  ScaleARGBCols_C(fwd.data(), row.data(), 5, 65536, 131072);
  ScaleARGBCols64_C(fwd64.data(), row.data(), 5, 65536, 131072);
  // Mirrored: start at 9, step -2.
  ScaleARGBCols_C(back.data(), row.data(), 5, 9 * 65536 + 1000, -131072);
  ScaleARGBCols64_C(back64.data(), row.data(), 5, 9 * 65536 + 1000, -131072);
  Pixels want_fwd, want_back;
  for (int i : {1, 3, 5, 7, 9}) want_fwd.insert(want_fwd.end(), &row[i * 4], &row[i * 4] + 4);
  for (int i : {9, 7, 5, 3, 1}) want_back.insert(want_back.end(), &row[i * 4], &row[i * 4] + 4);
  EXPECT_EQ(fwd.pixels(), want_fwd);
  EXPECT_EQ(fwd64.pixels(), want_fwd);
  EXPECT_EQ(back.pixels(), want_back);
  EXPECT_EQ(back64.pixels(), want_back);
  EXPECT_TRUE(fwd.guards_intact() && back.guards_intact() && back64.guards_intact());
}

TEST(ScaleARGBCols64, PositionsBeyondThirtyTwoBits) {
  // A row of 40000 pixels: positions past 32768 pixels do not fit a 32-bit 16.16 value.
  const int w = 40000;
  Pixels row(static_cast<size_t>(w) * 4);
  // Channel c encodes the index shifted right by 4 * c bits. Multiplying by the odd 7 loses
  // nothing modulo 256, so the four channels together identify every column of the row.
  for (int i = 0; i < w; ++i)
    for (int c = 0; c < 4; ++c) row[i * 4 + c] = static_cast<uint8_t>((i >> (c * 4)) * 7 + c);
  // The start still fits an int, but adding one step does not. The four positions are 32767,
  // 32770.5, 32774 and 32777.5.
  const int x = 32767 * 65536;
  const int dx = 3 * 65536 + 32768;  // 3.5 pixels
  DstRow point(4), blend(4);
  ScaleARGBCols64_C(point.data(), row.data(), 4, x, dx);
  ScaleARGBFilterCols64_C(blend.data(), row.data(), 4, x, dx);
  for (int j = 0; j < 4; ++j) {
    // Widened before multiplying and adding, as the sum passes 2^31 from j = 1 on.
    const int64_t p = static_cast<int64_t>(x) + static_cast<int64_t>(j) * dx;
    const int i = static_cast<int>(p >> 16);
    // The top 7 bits of the fraction: half a pixel, 32768, gives 64. The blend is then (a * 63 + b
    // * 64) >> 7.
    const int f = static_cast<int>((p >> 9) & 127);
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(point.pixels()[j * 4 + c], row[i * 4 + c]);
      const int want = (row[i * 4 + c] * (127 - f) + row[(i + 1) * 4 + c] * f) >> 7;
      EXPECT_EQ(blend.pixels()[j * 4 + c], want) << j << " " << c;
    }
  }
}

TEST(ScaleARGBColsUp2, DoublesAndHandlesOddWidth) {
  const Pixels row = Px({7, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 9});
  DstRow dst(5);
  // The position and step, 123 and 456, must be ignored. With odd width 5, the third source pixel
  // is written only once.
  ScaleARGBColsUp2_C(dst.data(), row.data(), 5, 123, 456);
  Pixels want;
  for (int v : {7, 7, 8, 8, 9}) want.insert(want.end(), 4, static_cast<uint8_t>(v));
  EXPECT_EQ(dst.pixels(), want);
  EXPECT_TRUE(dst.guards_intact());
}

TEST(ScaleARGBFilterCols, SevenBitBlend) {
  // White stays 253 at every position, whole or fractional: the weights sum to 127.
  const Pixels white(3 * 4, 255);
  DstRow w(5), w64(5);
  // The fifth position is 4 * 32716 = 130864, just below pixel 2 at 131072, so its right neighbour
  // is the last pixel of the row. Every result is (255 * 127) >> 7 = 253.
  ScaleARGBFilterCols_C(w.data(), white.data(), 5, 0, 32716);
  ScaleARGBFilterCols64_C(w64.data(), white.data(), 5, 0, 32716);
  EXPECT_EQ(w.pixels(), Pixels(20, 253));
  EXPECT_EQ(w64.pixels(), Pixels(20, 253));

  // Between 0 and 255 (and 255 and 0 in the other channels): f = (p >> 9) & 127.
  const Pixels row = Px({0, 255, 100, 128, 255, 0, 200, 128});
  struct Case { int x; std::vector<int> want; };
  // The weights are 0, 64, 32 and 127. For x = 32768 the third channel is (100 * 63 + 200 * 64) >>
  // 7 = 149. The last x, 65024, is the first position to reach weight 127, where the left pixel no
  // longer counts.
  for (const Case& c : {Case{0, {0, 253, 99, 127}}, Case{32768, {127, 125, 149, 127}},
                        Case{16384, {63, 189, 124, 127}}, Case{65535 - 511, {253, 0, 198, 127}}}) {
    DstRow d(1), d64(1);
    ScaleARGBFilterCols_C(d.data(), row.data(), 1, c.x, 0);
    ScaleARGBFilterCols64_C(d64.data(), row.data(), 1, c.x, 0);
    EXPECT_EQ(d.pixels(), Px({c.want[0], c.want[1], c.want[2], c.want[3]})) << c.x;
    EXPECT_EQ(d64.pixels(), d.pixels());
  }
}

TEST(ScaleARGBFilterCols, ZeroWeightNeighbourIsNotRead) {
  // The row ends exactly at its allocation: a whole-pixel position on the last pixel (also
  // a fraction below 1/128, which has a 7-bit weight of 0) must not touch the pixel after it.
  const Pixels row = Ramp(3);
  DstRow d(2), d64(2);
  // Starts on the last pixel and steps left, so pixel 2 is written first, then pixel 1. The 511
  // shifted right by 9 is 0.
  ScaleARGBFilterCols_C(d.data(), row.data(), 2, 2 * 65536 + 511, -65536);
  ScaleARGBFilterCols64_C(d64.data(), row.data(), 2, 2 * 65536 + 511, -65536);
  Pixels want;
  // A zero fraction still scales by 127/128 and truncates: channel 0 of pixel 2 goes from 32 to
  // 31.
  for (int i : {2, 1})
    for (int c = 0; c < 4; ++c) want.push_back(static_cast<uint8_t>((row[i * 4 + c] * 127) >> 7));
  EXPECT_EQ(d.pixels(), want);
  EXPECT_EQ(d64.pixels(), want);
}

// Negative widths count as empty too. Each kernel must return before its first write, even where
// the step or stride is nonzero.
TEST(ScaleARGBRows, ZeroWidthWritesNothing) {
  const Pixels row = Ramp(4);
  DstRow d(0);
  ScaleARGBRowDown2_C(row.data(), 0, d.data(), 0);
  ScaleARGBRowDown2Linear_C(row.data(), 0, d.data(), -1);
  ScaleARGBRowDown2Box_C(row.data(), 0, d.data(), 0);
  ScaleARGBRowDownEven_C(row.data(), 0, 2, d.data(), 0);
  ScaleARGBRowDownEvenBox_C(row.data(), 0, 2, d.data(), -3);
  ScaleARGBCols_C(d.data(), row.data(), 0, 0, 65536);
  ScaleARGBCols64_C(d.data(), row.data(), -2, 0, 65536);
  ScaleARGBColsUp2_C(d.data(), row.data(), 0, 0, 0);
  ScaleARGBFilterCols_C(d.data(), row.data(), 0, 0, 65536);
  ScaleARGBFilterCols64_C(d.data(), row.data(), -1, 0, 65536);
  EXPECT_TRUE(d.guards_intact());
}

}  // namespace
