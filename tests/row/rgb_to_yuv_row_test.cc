// RGB-to-YUV rows: the two coefficient sets, the three averaging rules, odd last columns,
// stride 0, and agreement of every layout's kernels with the ARGB kernels.
#include <gtest/gtest.h>

#include <vector>

#include "qv_yuv/row.h"
#include "src/row/pixel_layouts.h"
#include "tests/support/test_util.h"

using qvtest::Rng;

namespace {

using Bytes = std::vector<uint8_t>;
using YFn = void (*)(const uint8_t*, uint8_t*, int);
using UVFn = void (*)(const uint8_t*, int, uint8_t*, uint8_t*, int);
using RowFn = void (*)(const uint8_t*, uint8_t*, int);

Bytes RandomBytes(size_t n, uint32_t seed) {
  Rng rng(seed);
  Bytes v(n);
  for (auto& b : v) b = rng.Byte();
  return v;
}

int LimitedU(int r, int g, int b) { return (112 * b - 74 * g - 38 * r + 0x8080) >> 8; }
int LimitedV(int r, int g, int b) { return (112 * r - 94 * g - 18 * b + 0x8080) >> 8; }
int FullU(int r, int g, int b) { return (127 * b - 84 * g - 43 * r + 0x8080) >> 8; }

Bytes ArgbPixels(std::initializer_list<uint32_t> words) {
  Bytes out;
  for (uint32_t w : words)
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(w >> (8 * k)));
  return out;
}

TEST(RgbToYuvRows, LumaOfBlackWhiteGrey) {
  const Bytes px = ArgbPixels({0xFF000000, 0xFFFFFFFF, 0x00808080});
  Bytes y(3);
  ARGBToYRow_C(px.data(), y.data(), 3);
  EXPECT_EQ((Bytes{16, 235, 126}), y);
  ARGBToYJRow_C(px.data(), y.data(), 3);
  EXPECT_EQ((Bytes{0, 255, 128}), y);
}

TEST(RgbToYuvRows, GreyHasNeutralChroma) {
  for (int v : {0, 1, 77, 128, 254, 255}) {
    const uint8_t c = static_cast<uint8_t>(v);
    const Bytes px = {c, c, c, 0, c, c, c, 9, c, c, c, 0};
    uint8_t u[2], vv[2];
    ARGBToUVRow_C(px.data(), 0, u, vv, 3);
    EXPECT_EQ(128, u[0]);
    EXPECT_EQ(128, vv[1]);
    ARGBToUVJRow_C(px.data(), 0, u, vv, 3);
    EXPECT_EQ(128, u[1]);
    EXPECT_EQ(128, vv[0]);
    ARGBToUV444Row_C(px.data(), u, vv, 2);
    EXPECT_EQ(128, u[1]);
    EXPECT_EQ(128, vv[1]);
  }
}

// Blue 0 at row 0 left and 1 elsewhere: truncating gives 3 >> 2 = 0, nested rounding 1.
TEST(RgbToYuvRows, AveragingRulesDiffer) {
  const Bytes rows = {0, 0, 0, 0, 1, 0, 0, 0,   // row 0
                      1, 0, 0, 0, 1, 0, 0, 0};  // row 1
  uint8_t u, v;
  ARGBToUVRow_C(rows.data(), 8, &u, &v, 2);
  EXPECT_EQ(LimitedU(0, 0, 0), u);
  ARGBToUVJRow_C(rows.data(), 8, &u, &v, 2);
  EXPECT_EQ(FullU(0, 0, 1), u);

  // Random 2x2 blocks against both rules, all three channels.
  Rng rng(5);
  for (int i = 0; i < 200; ++i) {
    Bytes blk(16);
    for (auto& b : blk) b = rng.Byte();
    const auto trunc = [&](int c) { return (blk[c] + blk[4 + c] + blk[8 + c] + blk[12 + c]) >> 2; };
    const auto avg = [](int a, int b) { return (a + b + 1) >> 1; };
    const auto nested = [&](int c) {
      return avg(avg(blk[c], blk[8 + c]), avg(blk[4 + c], blk[12 + c]));
    };
    ARGBToUVRow_C(blk.data(), 8, &u, &v, 2);
    ASSERT_EQ(LimitedU(trunc(2), trunc(1), trunc(0)), u);
    ASSERT_EQ(LimitedV(trunc(2), trunc(1), trunc(0)), v);
    ARGBToUVJRow_C(blk.data(), 8, &u, &v, 2);
    ASSERT_EQ(FullU(nested(2), nested(1), nested(0)), u);
    ASSERT_EQ((127 * nested(2) - 107 * nested(1) - 20 * nested(0) + 0x8080) >> 8, v);
  }
}

// Width 5 writes three samples; the third comes from column 4 of both rows only. A negative
// stride reads the row above; stride 0 averages a row with itself.
TEST(RgbToYuvRows, OddLastColumnAndStrides) {
  Bytes rows(2 * 5 * 4, 0);
  // Column 4: R 100 in row 0, R 51 in row 1; B 3 and 0 in column 3 (outside the last sample).
  rows[4 * 4 + 2] = 100;
  rows[20 + 4 * 4 + 2] = 51;
  rows[3 * 4] = 200;
  Bytes u(3 + 4, 0xFE), v(3 + 4, 0xFE);
  ARGBToUVRow_C(rows.data(), 20, u.data(), v.data(), 5);
  EXPECT_EQ(LimitedV(75, 0, 0), v[2]);  // (100 + 51) >> 1 = 75
  EXPECT_EQ(LimitedU(0, 0, 50), u[1]);  // 200 >> 2 = 50
  for (int i = 3; i < 7; ++i) EXPECT_EQ(0xFE, u[i]);
  ARGBToUVRow_C(rows.data() + 20, -20, u.data(), v.data(), 5);
  EXPECT_EQ(LimitedV(75, 0, 0), v[2]);
  ARGBToUVJRow_C(rows.data(), 20, u.data(), v.data(), 5);
  EXPECT_EQ((127 * 76 + 0x8080) >> 8, v[2]);  // (100 + 51 + 1) >> 1 = 76
  // Stride 0: a pair averages two pixels, each counted twice.
  ARGBToUVRow_C(rows.data(), 0, u.data(), v.data(), 5);
  EXPECT_EQ(LimitedV(100, 0, 0), v[2]);
  EXPECT_EQ(LimitedU(0, 0, 100), u[1]);  // (200 + 0 + 200 + 0) >> 2
  // Width 1: one sample from the vertical pair of the single column.
  Bytes col = {0, 0, 10, 0, 0, 0, 21, 0};
  ARGBToUVRow_C(col.data(), 4, u.data(), v.data(), 1);
  EXPECT_EQ(LimitedV(15, 0, 0), v[0]);
}

// The 2-byte layouts sum their narrow fields: four pixels of green 63 give G = 252, while
// the ARGB path sees G = 255. Their luma is the ARGB luma of the widened pixels.
TEST(RgbToYuvRows, NarrowFieldSums) {
  const Bytes green = {0xE0, 0x07, 0xE0, 0x07, 0xE0, 0x07, 0xE0, 0x07};  // 2x2, G = 63
  uint8_t u, v;
  RGB565ToUVRow_C(green.data(), 4, &u, &v, 2);
  EXPECT_EQ(LimitedU(0, 252, 0), u);
  EXPECT_EQ(LimitedV(0, 252, 0), v);
  Bytes argb(16);
  RGB565ToARGBRow_C(green.data(), argb.data(), 4);
  ARGBToUVRow_C(argb.data(), 8, &u, &v, 2);
  EXPECT_EQ(LimitedU(0, 255, 0), u);
  EXPECT_NE(LimitedU(0, 255, 0), LimitedU(0, 252, 0));
  // Odd last column: two fields summed; 5-bit sum of 2 widens by (s << 2) | (s >> 4).
  RGB565ToUVRow_C(green.data(), 4, &u, &v, 1);
  EXPECT_EQ(LimitedU(0, (126 << 1) | (126 >> 6), 0), u);
  const Bytes blue4444 = {0x0F, 0x00, 0x0F, 0x00};  // B 15, two rows
  ARGB4444ToUVRow_C(blue4444.data(), 2, &u, &v, 1);
  EXPECT_EQ(LimitedU(0, 0, (30 << 3) | (30 >> 2)), u);
}

TEST(RgbToYuvRows, Argb1555IgnoresAlpha) {
  for (int w : {1, 2, 5}) {
    Bytes a = RandomBytes(4 * w, w), b = a;
    for (int i = 1; i < 4 * w; i += 2) {
      a[i] |= 0x80;
      b[i] &= 0x7F;
    }
    Bytes ya(w), yb(w), ua(3), va(3), ub(3), vb(3);
    ARGB1555ToYRow_C(a.data(), ya.data(), w);
    ARGB1555ToYRow_C(b.data(), yb.data(), w);
    ARGB1555ToUVRow_C(a.data(), 2 * w, ua.data(), va.data(), w);
    ARGB1555ToUVRow_C(b.data(), 2 * w, ub.data(), vb.data(), w);
    EXPECT_EQ(ya, yb);
    EXPECT_EQ(ua, ub);
    EXPECT_EQ(va, vb);
  }
}

// Each layout's kernels equal the ARGB kernels after converting the rows to ARGB (luma for
// every layout, chroma for the byte layouts, whose averages are of the same 8-bit values).
TEST(RgbToYuvRows, LayoutsAgreeWithArgb) {
  static const uint8_t kBgra[16] = {3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12};
  static const uint8_t kAbgr[16] = {2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15};
  static const uint8_t kRgba[16] = {1, 2, 3, 0, 5, 6, 7, 4, 9, 10, 11, 8, 13, 14, 15, 12};
  struct Case {
    const char* name;
    int bytes;
    RowFn to_argb;        // or null with a shuffle mask
    const uint8_t* mask;  // layout -> ARGB shuffle
    YFn y;
    UVFn uv;  // null: chroma differs by design
  };
  const Case cases[] = {
      {"BGRA", 4, nullptr, kBgra, BGRAToYRow_C, BGRAToUVRow_C},
      {"ABGR", 4, nullptr, kAbgr, ABGRToYRow_C, ABGRToUVRow_C},
      {"RGBA", 4, nullptr, kRgba, RGBAToYRow_C, RGBAToUVRow_C},
      {"RGB24", 3, RGB24ToARGBRow_C, nullptr, RGB24ToYRow_C, RGB24ToUVRow_C},
      {"RAW", 3, RAWToARGBRow_C, nullptr, RAWToYRow_C, RAWToUVRow_C},
      {"RGB565", 2, RGB565ToARGBRow_C, nullptr, RGB565ToYRow_C, nullptr},
      {"ARGB1555", 2, ARGB1555ToARGBRow_C, nullptr, ARGB1555ToYRow_C, nullptr},
      {"ARGB4444", 2, ARGB4444ToARGBRow_C, nullptr, ARGB4444ToYRow_C, nullptr},
  };
  for (const auto& c : cases) {
    for (int w : {1, 4, 5, 17}) {
      const Bytes src = RandomBytes(2 * c.bytes * w, w * 7 + c.bytes);
      Bytes argb(8 * w);
      for (int r = 0; r < 2; ++r) {
        const uint8_t* s = src.data() + r * c.bytes * w;
        uint8_t* d = argb.data() + r * 4 * w;
        if (c.to_argb) {
          c.to_argb(s, d, w);
        } else {
          ARGBShuffleRow_C(s, d, c.mask, w);
        }
      }
      Bytes y1(w), y2(w);
      c.y(src.data(), y1.data(), w);
      ARGBToYRow_C(argb.data(), y2.data(), w);
      EXPECT_EQ(y2, y1) << c.name << " " << w;
      if (!c.uv) continue;
      const int hw = (w + 1) / 2;
      Bytes u1(hw), v1(hw), u2(hw), v2(hw);
      c.uv(src.data(), c.bytes * w, u1.data(), v1.data(), w);
      ARGBToUVRow_C(argb.data(), 4 * w, u2.data(), v2.data(), w);
      EXPECT_EQ(u2, u1) << c.name << " " << w;
      EXPECT_EQ(v2, v1) << c.name << " " << w;
    }
  }
}

// The two-row 4:2:0 kernels write exactly what the chroma kernel and the two luma kernels
// write, for rows at any distance (also the same row twice), and nothing past the rows.
TEST(RgbToYuvRows, TwoRowKernelsMatchRowKernels) {
  struct Case {
    const char* name;
    qv::Yuv420PairRowFn pair;
    UVFn uv;
    YFn y;
  };
  const Case cases[] = {
      {"ARGB", qv::ARGBToYUV420PairRow, ARGBToUVRow_C, ARGBToYRow_C},
      {"BGRA", qv::BGRAToYUV420PairRow, BGRAToUVRow_C, BGRAToYRow_C},
      {"ABGR", qv::ABGRToYUV420PairRow, ABGRToUVRow_C, ABGRToYRow_C},
      {"RGBA", qv::RGBAToYUV420PairRow, RGBAToUVRow_C, RGBAToYRow_C},
      {"ARGB J", qv::ARGBToYUVJ420PairRow, ARGBToUVJRow_C, ARGBToYJRow_C},
  };
  constexpr int kGuard = 16;
  for (const auto& c : cases) {
    for (int w : {1, 2, 3, 16, 33, 67}) {
      for (int gap : {0, 4 * w, 4 * w + 12}) {
        const Bytes src = RandomBytes(4 * w + gap, w * 31 + gap);
        const uint8_t* row0 = src.data();
        const uint8_t* row1 = src.data() + gap;
        const int hw = (w + 1) / 2;
        Bytes y0(w + kGuard, 0xAB), y1(w + kGuard, 0xAB), u(hw + kGuard, 0xAB),
            v(hw + kGuard, 0xAB);
        c.pair(row0, row1, y0.data(), y1.data(), u.data(), v.data(), w);
        Bytes ey0(w + kGuard, 0xAB), ey1(w + kGuard, 0xAB), eu(hw + kGuard, 0xAB),
            ev(hw + kGuard, 0xAB);
        c.uv(row0, gap, eu.data(), ev.data(), w);
        c.y(row0, ey0.data(), w);
        c.y(row1, ey1.data(), w);
        EXPECT_EQ(ey0, y0) << c.name << " " << w << " " << gap;
        EXPECT_EQ(ey1, y1) << c.name << " " << w << " " << gap;
        EXPECT_EQ(eu, u) << c.name << " " << w << " " << gap;
        EXPECT_EQ(ev, v) << c.name << " " << w << " " << gap;
      }
    }
  }
}

// The one-row 4:2:2 kernels write what the chroma kernel with stride 0 and the luma kernel
// write, the 4:4:4 one what the full-resolution chroma and luma kernels write, and nothing
// past the rows.
TEST(RgbToYuvRows, OneRowKernelsMatchRowKernels) {
  struct Case {
    const char* name;
    qv::YuvRowFn row;
    UVFn uv;
    YFn y;
  };
  const Case cases[] = {
      {"ARGB", qv::ARGBToYUV422Row, ARGBToUVRow_C, ARGBToYRow_C},
      {"ARGB J", qv::ARGBToYUVJ422Row, ARGBToUVJRow_C, ARGBToYJRow_C},
  };
  constexpr int kGuard = 16;
  for (const auto& c : cases) {
    for (int w : {1, 2, 3, 16, 33, 67}) {
      const Bytes src = RandomBytes(4 * w, w * 13 + 5);
      const int hw = (w + 1) / 2;
      Bytes y(w + kGuard, 0xAB), u(hw + kGuard, 0xAB), v(hw + kGuard, 0xAB);
      c.row(src.data(), y.data(), u.data(), v.data(), w);
      Bytes ey(w + kGuard, 0xAB), eu(hw + kGuard, 0xAB), ev(hw + kGuard, 0xAB);
      c.uv(src.data(), 0, eu.data(), ev.data(), w);
      c.y(src.data(), ey.data(), w);
      EXPECT_EQ(ey, y) << c.name << " " << w;
      EXPECT_EQ(eu, u) << c.name << " " << w;
      EXPECT_EQ(ev, v) << c.name << " " << w;
    }
  }
  for (int w : {1, 2, 3, 16, 33, 67}) {
    const Bytes src = RandomBytes(4 * w, w * 11 + 3);
    Bytes y(w + kGuard, 0xAB), u(w + kGuard, 0xAB), v(w + kGuard, 0xAB);
    qv::ARGBToYUV444Row(src.data(), y.data(), u.data(), v.data(), w);
    Bytes ey(w + kGuard, 0xAB), eu(w + kGuard, 0xAB), ev(w + kGuard, 0xAB);
    ARGBToUV444Row_C(src.data(), eu.data(), ev.data(), w);
    ARGBToYRow_C(src.data(), ey.data(), w);
    EXPECT_EQ(ey, y) << "444 " << w;
    EXPECT_EQ(eu, u) << "444 " << w;
    EXPECT_EQ(ev, v) << "444 " << w;
  }
}

TEST(RgbToYuvRows, FullResolutionChroma) {
  const Bytes px = ArgbPixels({0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF102030});
  Bytes u(4), v(4);
  ARGBToUV444Row_C(px.data(), u.data(), v.data(), 4);
  EXPECT_EQ(
      (Bytes{static_cast<uint8_t>(LimitedU(255, 0, 0)), static_cast<uint8_t>(LimitedU(0, 255, 0)),
             static_cast<uint8_t>(LimitedU(0, 0, 255)),
             static_cast<uint8_t>(LimitedU(0x10, 0x20, 0x30))}),
      u);
  EXPECT_EQ(LimitedV(255, 0, 0), v[0]);
  EXPECT_EQ(240, v[0]);
  EXPECT_EQ(240, u[2]);
}

}  // namespace
