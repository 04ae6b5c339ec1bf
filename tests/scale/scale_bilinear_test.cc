// Vertical-only, interpolating reduction and interpolating enlargement of planes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "qv_yuv/row.h"
#include "qv_yuv/scale.h"
#include "tests/support/test_util.h"

namespace {

using qvtest::GuardedImage;
using qvtest::GuardedImage16;
using qvtest::Rng;

// A plane in a buffer of exactly stride x rows samples, so that a read past the last
// sample of the last row leaves the allocation (caught under AddressSanitizer).
template <typename T>
struct ExactPlane {
  ExactPlane(int w, int h, uint32_t seed) : w(w), h(h), px(static_cast<size_t>(w) * h) {
    Rng rng(seed);
    for (auto& v : px) v = static_cast<T>(sizeof(T) == 1 ? rng.Byte() : rng.Next() >> 16);
  }
  const T* row(int r) const { return px.data() + static_cast<size_t>(r) * w; }
  int w, h;
  std::vector<T> px;
};

std::vector<uint8_t> Row(const GuardedImage& img, int r) {
  return std::vector<uint8_t>(img.row(r), img.row(r) + img.width());
}

TEST(ScalePlaneVertical, EveryOtherRowWithoutBlending) {
  ExactPlane<uint8_t> src(5, 8, 1);
  GuardedImage dst(5, 4, 3);
  ScalePlaneVertical(8, 5, 4, 5, dst.stride(), src.px.data(), dst.data(), 0, 0, 2 << 16, 1,
                     kScaleFilterBilinear);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Row(dst, i), std::vector<uint8_t>(src.row(2 * i), src.row(2 * i) + 5));
  }
  EXPECT_TRUE(dst.guards_intact());
}

TEST(ScalePlaneVertical, ClampBlendsLastTwoRowsAt255) {
  const uint8_t src[2][3] = {{0, 0, 0}, {255, 255, 255}};
  GuardedImage dst(3, 2);
  ScalePlaneVertical(2, 3, 2, 3, dst.stride(), src[0], dst.data(), 0, 5 << 16, 1 << 16, 1,
                     kScaleFilterLinear);
  EXPECT_EQ(Row(dst, 0), std::vector<uint8_t>(3, 254));
  EXPECT_EQ(Row(dst, 1), std::vector<uint8_t>(3, 254));
  // A single row is copied.
  ScalePlaneVertical(1, 3, 2, 3, dst.stride(), src[1], dst.data(), 0, 3 << 16, 1 << 16, 1,
                     kScaleFilterBilinear);
  EXPECT_EQ(Row(dst, 1), std::vector<uint8_t>(3, 255));
}

TEST(ScalePlaneVertical, PixelOffsetAndPointReachesLastRow) {
  ExactPlane<uint8_t> src(4 * 5, 2, 2);
  GuardedImage dst(4 * 2, 5);
  const int dy = FixedDiv_C(2, 5);
  ScalePlaneVertical(2, 2, 5, 20, dst.stride(), src.px.data(), dst.data(), 3 << 16, 0, dy, 4,
                     kScaleFilterPoint);
  const int want_rows[] = {0, 0, 0, 1, 1};  // (i * dy) >> 16
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Row(dst, i),
              std::vector<uint8_t>(src.row(want_rows[i]) + 12, src.row(want_rows[i]) + 20))
        << i;
  }
  // The 16-bit twin on the same samples, counted in samples.
  std::vector<uint16_t> src16(src.px.begin(), src.px.end());
  GuardedImage16 dst16(8, 5);
  ScalePlaneVertical_16(2, 2, 5, 20, dst16.stride(), src16.data(), dst16.data(), 3 << 16, 0, dy, 4,
                        kScaleFilterPoint);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 8; ++j) EXPECT_EQ(dst16.row(i)[j], dst.row(i)[j]);
  EXPECT_TRUE(dst.guards_intact());
  EXPECT_TRUE(dst16.guards_intact());
}

TEST(ScalePlaneBilinearDown, HalvingBlendsPairs) {
  ExactPlane<uint8_t> src(4, 4, 3);
  GuardedImage dst(2, 2, 1);
  ScalePlaneBilinearDown(4, 4, 2, 2, 4, dst.stride(), src.px.data(), dst.data(),
                         kScaleFilterBilinear);
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      // Rows 2i and 2i + 1 at fraction 128, then columns 2j and 2j + 1 at half a pixel.
      auto v = [&](int c) { return (src.row(2 * i)[c] + src.row(2 * i + 1)[c] + 1) >> 1; };
      const int a = v(2 * j), b = v(2 * j + 1);
      EXPECT_EQ(dst.row(i)[j], a + ((32768 * (b - a) + 32768) >> 16)) << i << "," << j;
    }
  }
  EXPECT_TRUE(dst.guards_intact());
}

TEST(ScalePlaneBilinearDown, LinearTakesRowsAtStepCentres) {
  ExactPlane<uint8_t> src(9, 7, 4);
  GuardedImage ref(5, 3), dst(5, 3);
  ScalePlaneBilinearDown(9, 7, 5, 3, 9, dst.stride(), src.px.data(), dst.data(),
                         kScaleFilterLinear);
  int x = 0, y = 0, dx = 0, dy = 0;
  ScaleSlope(9, 7, 5, 3, kScaleFilterLinear, &x, &y, &dx, &dy);
  for (int i = 0; i < 3; ++i) {
    ScaleFilterCols_C(ref.row(i), src.row(((dy >> 1) + i * dy) >> 16), 5, x, dx);
    EXPECT_EQ(Row(dst, i), Row(ref, i)) << i;
  }
}

TEST(ScalePlaneBilinearUp, OneRowSourceAndRowFractions) {
  ExactPlane<uint8_t> one(3, 1, 5);
  GuardedImage dst(7, 4);
  ScalePlaneBilinearUp(3, 1, 7, 4, 3, dst.stride(), one.px.data(), dst.data(), kScaleFilterLinear);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(Row(dst, i), Row(dst, 0));
  GuardedImage ref(7, 1);
  int x = 0, y = 0, dx = 0, dy = 0;
  ScaleSlope(3, 1, 7, 4, kScaleFilterLinear, &x, &y, &dx, &dy);
  ScaleFilterCols_C(ref.row(0), one.row(0), 7, x, dx);
  EXPECT_EQ(Row(dst, 0), Row(ref, 0));

  const uint8_t two[2][2] = {{0, 0}, {255, 255}};
  GuardedImage up(4, 4);
  ScalePlaneBilinearUp(2, 2, 4, 4, 2, up.stride(), two[0], up.data(), kScaleFilterBilinear);
  const uint8_t want[] = {0, 85, 169, 254};  // fractions 0, 85, 170, 255
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Row(up, i), std::vector<uint8_t>(4, want[i])) << i;
  EXPECT_TRUE(up.guards_intact());
}

struct Shape {
  int sw, sh, dw, dh;
};

// A mirrored scale samples the unmirrored positions in reverse order, so its rows are the
// unmirrored rows reversed. The sources end exactly at the end of their allocation, and
// every filter is tried, also the point and box geometries whose last positions lie past
// the last column: nothing outside the source may be read.
TEST(ScalePlaneBilinear, MirrorIsReverseAndReadsInside) {
  const Shape shapes[] = {{8, 4, 8, 3},  {8, 3, 8, 5},  {7, 5, 3, 2},  {5, 3, 11, 7},
                          {16, 6, 5, 6}, {3, 2, 10, 9}, {17, 9, 4, 3}, {2, 2, 4, 4}};
  for (const Shape& s : shapes) {
    for (int f = 0; f < 4; ++f) {
      const auto filter = static_cast<ScaleFilterKind>(f);
      ExactPlane<uint8_t> src(s.sw, s.sh, 7);
      ExactPlane<uint16_t> src16(s.sw, s.sh, 7);
      for (size_t i = 0; i < src.px.size(); ++i) src16.px[i] = src.px[i];
      const bool down = s.dh <= s.sh;
      if (!down && f == kScaleFilterBilinear && s.sh == 1) continue;
      auto run = [&](int sw, GuardedImage& d) {
        (down ? ScalePlaneBilinearDown : ScalePlaneBilinearUp)(
            sw, s.sh, s.dw, s.dh, s.sw, d.stride(), src.px.data(), d.data(), filter);
      };
      auto run16 = [&](int sw, GuardedImage16& d) {
        (down ? ScalePlaneBilinearDown_16 : ScalePlaneBilinearUp_16)(
            sw, s.sh, s.dw, s.dh, s.sw, d.stride(), src16.px.data(), d.data(), filter);
      };
      GuardedImage plain(s.dw, s.dh, 3), mirror(s.dw, s.dh, 0, true);
      GuardedImage16 plain16(s.dw, s.dh, 2), mirror16(s.dw, s.dh);
      run(s.sw, plain);
      run(-s.sw, mirror);
      run16(s.sw, plain16);
      run16(-s.sw, mirror16);
      for (int i = 0; i < s.dh; ++i) {
        std::vector<uint8_t> r = Row(mirror, i);
        std::reverse(r.begin(), r.end());
        EXPECT_EQ(r, Row(plain, i))
            << s.sw << "x" << s.sh << "->" << s.dw << "x" << s.dh << " f" << f << " row " << i;
        for (int j = 0; j < s.dw; ++j) {
          EXPECT_EQ(mirror16.row(i)[j], plain16.row(i)[s.dw - 1 - j]);
          // Without row blending the 16-bit formulas equal the 8-bit ones.
          if (f == kScaleFilterLinear) {
            EXPECT_EQ(plain16.row(i)[j], plain.row(i)[j]);
          }
        }
      }
      EXPECT_TRUE(plain.guards_intact() && mirror.guards_intact());
      EXPECT_TRUE(plain16.guards_intact() && mirror16.guards_intact());
    }
  }
}

// Interpolating towards a position past the last column gives the last column: the edge
// is replicated instead of reading beyond the row.
TEST(ScalePlaneBilinearDown, PositionsPastTheEdgeReplicateIt) {
  const uint8_t src[2][3] = {{10, 20, 30}, {10, 20, 30}};
  GuardedImage dst(6, 1);
  ScalePlaneBilinearDown(3, 2, 6, 1, 3, dst.stride(), src[0], dst.data(), kScaleFilterPoint);
  // Point geometry: x = 16384 + j * 32768; j = 5 is at 2.75, past the last sample.
  const uint8_t want[] = {13, 18, 23, 28, 30, 30};
  EXPECT_EQ(Row(dst, 0), std::vector<uint8_t>(want, want + 6));
  // A one-column source widened with interpolation steps by -1/65536: the position before
  // the first column takes the first column (of row 1, the centre of the linear row step).
  const std::vector<uint8_t> one = {42, 43};
  GuardedImage two(2, 1);
  ScalePlaneBilinearDown(1, 2, 2, 1, 1, two.stride(), one.data(), two.data(), kScaleFilterLinear);
  EXPECT_EQ(Row(two, 0), std::vector<uint8_t>(2, 43));
  EXPECT_TRUE(two.guards_intact());
}

// Rows scaled with the linear filter and an unchanged height are the column samplers'
// result on each source row: compared with ScaleFilterCols_C / _16_C over the row with its
// last sample repeated past the edge, for reductions, enlargements and mirrors, full-range
// 16-bit samples included, and with the source ending at its allocation. The wide rows at
// 3/2, 3/4 and 1/2 (and near them) have long runs of repeating taps, with and without
// breaks where the positions drift past a sample.
TEST(ScalePlaneBilinearDown, ColumnsMatchTheColumnSampler) {
  const Shape shapes[] = {{1920, 2, 1280, 2}, {37, 3, 11, 3},    {11, 2, 37, 2},
                          {2, 2, 7, 2},       {1, 2, 5, 2},      {9, 1, 8, 1},
                          {64, 2, 65, 2},     {300, 2, 97, 2},   {1280, 2, 1920, 2},
                          {641, 2, 961, 2},   {1920, 2, 1440, 2}, {1001, 2, 750, 2},
                          {1920, 2, 960, 2},  {963, 2, 481, 2}};
  constexpr int kPad = 8;
  for (const Shape& s : shapes) {
    for (const int sign : {1, -1}) {
      ExactPlane<uint8_t> src(s.sw, s.sh, 11);
      ExactPlane<uint16_t> src16(s.sw, s.sh, 12);
      GuardedImage dst(s.dw, s.dh, 3);
      GuardedImage16 dst16(s.dw, s.dh, 1);
      ScalePlaneBilinearDown(sign * s.sw, s.sh, s.dw, s.dh, s.sw, dst.stride(), src.px.data(),
                             dst.data(), kScaleFilterLinear);
      ScalePlaneBilinearDown_16(sign * s.sw, s.sh, s.dw, s.dh, s.sw, dst16.stride(),
                                src16.px.data(), dst16.data(), kScaleFilterLinear);
      int x = 0, y = 0, dx = 0, dy = 0;
      ScaleSlope(sign * s.sw, s.sh, s.dw, s.dh, kScaleFilterLinear, &x, &y, &dx, &dy);
      for (int r = 0; r < s.dh; ++r) {
        std::vector<uint8_t> padded(src.row(r), src.row(r) + s.sw);
        std::vector<uint16_t> padded16(src16.row(r), src16.row(r) + s.sw);
        padded.resize(s.sw + kPad, padded.back());
        padded16.resize(s.sw + kPad, padded16.back());
        std::vector<uint8_t> want(s.dw);
        std::vector<uint16_t> want16(s.dw);
        ScaleFilterCols_C(want.data(), padded.data(), s.dw, x, dx);
        ScaleFilterCols_16_C(want16.data(), padded16.data(), s.dw, x, dx);
        EXPECT_EQ(Row(dst, r), want) << s.sw << "->" << s.dw << " sign " << sign;
        EXPECT_EQ(std::vector<uint16_t>(dst16.row(r), dst16.row(r) + s.dw), want16)
            << s.sw << "->" << s.dw << " sign " << sign;
      }
      EXPECT_TRUE(dst.guards_intact() && dst16.guards_intact());
    }
  }
}

// Every 16-bit fraction between two samples, for differences across the whole sample range:
// a two-sample row widened to 65536 columns steps the position by one unit per column.
TEST(ScalePlaneBilinearDown, EveryFractionMatchesTheColumnSampler) {
  constexpr int kCols = 65536;
  const int pairs[][2] = {{0, 255}, {255, 0}, {0, 1},     {1, 0},   {127, 255}, {255, 127},
                          {0, 128}, {128, 0}, {100, 229}, {229, 100}, {7, 7}};
  const int pairs16[][2] = {{0, 65535}, {65535, 0}, {0, 1}, {1, 0}, {1023, 0}, {40000, 40001}};
  int x = 0, y = 0, dx = 0, dy = 0;
  ScaleSlope(2, 1, kCols, 1, kScaleFilterLinear, &x, &y, &dx, &dy);
  ASSERT_EQ(dx, 1);
  std::vector<uint8_t> out(kCols), want(kCols);
  for (const auto& p : pairs) {
    const uint8_t row[4] = {static_cast<uint8_t>(p[0]), static_cast<uint8_t>(p[1]),
                            static_cast<uint8_t>(p[1]), static_cast<uint8_t>(p[1])};
    ScalePlaneBilinearDown(2, 1, kCols, 1, 2, kCols, row, out.data(), kScaleFilterLinear);
    ScaleFilterCols_C(want.data(), row, kCols, x, dx);
    EXPECT_EQ(out, want) << p[0] << " " << p[1];
  }
  std::vector<uint16_t> out16(kCols), want16(kCols);
  for (const auto& p : pairs16) {
    const uint16_t row[4] = {static_cast<uint16_t>(p[0]), static_cast<uint16_t>(p[1]),
                             static_cast<uint16_t>(p[1]), static_cast<uint16_t>(p[1])};
    ScalePlaneBilinearDown_16(2, 1, kCols, 1, 2, kCols, row, out16.data(), kScaleFilterLinear);
    ScaleFilterCols_16_C(want16.data(), row, kCols, x, dx);
    EXPECT_EQ(out16, want16) << p[0] << " " << p[1];
  }
}

}  // namespace
