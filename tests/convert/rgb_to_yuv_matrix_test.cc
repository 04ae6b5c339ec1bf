// RGB-to-YUV conversions with a record: every member against a per-pixel model of the record
// formula and the truncating averages on odd sizes, padded, tight and bottom-up strides and
// both signs of height; argument checks; worked values.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/convert/rgb_to_yuv_matrix_members.h"

using namespace rgbyuv;

namespace {

struct Size {
  int w, h;
};
// 515 and 258: past two and one of the 256-pixel chunks that 3-byte sources are widened in.
const Size kSizes[] = {{1, 1}, {2, 2}, {3, 3}, {7, 5}, {8, 4}, {9, 2}, {16, 3}, {17, 5},
                       {515, 3}, {258, 2}};
const Layout kLayouts[] = {Layout::kTight, Layout::kPadded, Layout::kBottomUp};

// The model of member m on source rows (top-down, flipped already): expected sample of each
// plane position, compared with what the member wrote.
void ExpectModel(const RgbMember& m, const std::vector<const uint8_t*>& rows, int w, const Dest& d,
                 const RgbToYuvConstants& k, const std::string& where) {
  const int h = static_cast<int>(rows.size());
  const int n = Wide(m.out) ? 10 : 8, up = m.out == Out::kP010 ? 6 : 0;
  const int bytes = SrcBytes(m.src);
  auto px = [&](int x, int y, int c) {
    int rgb[3];
    Channels(m.src, rows[y] + bytes * x, &rgb[0], &rgb[1], &rgb[2]);
    return rgb[c];
  };
  auto y_at = [&](int x, int r) -> int { return Wide(m.out) ? d.y16.row(r)[x] : d.y.row(r)[x]; };
  for (int r = 0; r < h; ++r) {
    for (int x = 0; x < w; ++x) {
      const int want = Apply(k.yGains, k.yOffset, k.bits, n, px(x, r, 0), px(x, r, 1), px(x, r, 2))
                       << up;
      ASSERT_EQ(want, y_at(x, r)) << where << " Y at " << x << "," << r;
    }
  }
  for (int j = 0; j < d.ch; ++j) {
    for (int i = 0; i < d.cw; ++i) {
      // The block's columns and rows, the last ones repeated where the image ends.
      const int x0 = i * BlockW(m.out), y0 = j * BlockH(m.out);
      const int x1 = std::min(x0 + BlockW(m.out) - 1, w - 1);
      const int y1 = std::min(y0 + BlockH(m.out) - 1, h - 1);
      int c[3];
      for (int ch = 0; ch < 3; ++ch) {
        c[ch] = x1 == x0 ? (px(x0, y0, ch) + px(x0, y1, ch)) >> 1
                         : (px(x0, y0, ch) + px(x1, y0, ch) + px(x0, y1, ch) + px(x1, y1, ch)) >> 2;
      }
      const int u = Apply(k.uGains, k.uvOffset, k.bits, n, c[0], c[1], c[2]) << up;
      const int v = Apply(k.vGains, k.uvOffset, k.bits, n, c[0], c[1], c[2]) << up;
      int got_u = 0, got_v = 0;
      switch (m.out) {
        case Out::kNV12:
          got_u = d.u.row(j)[2 * i];
          got_v = d.u.row(j)[2 * i + 1];
          break;
        case Out::kNV21:
          got_v = d.u.row(j)[2 * i];
          got_u = d.u.row(j)[2 * i + 1];
          break;
        case Out::kP010:
          got_u = d.u16.row(j)[2 * i];
          got_v = d.u16.row(j)[2 * i + 1];
          break;
        case Out::kI010:
          got_u = d.u16.row(j)[i];
          got_v = d.v16.row(j)[i];
          break;
        default:
          got_u = d.u.row(j)[i];
          got_v = d.v.row(j)[i];
          break;
      }
      ASSERT_EQ(u, got_u) << where << " U at " << i << "," << j;
      ASSERT_EQ(v, got_v) << where << " V at " << i << "," << j;
    }
  }
}

TEST(RgbToYuvMatrix, EveryMemberMatchesTheModel) {
  uint32_t seed = 5;
  size_t index = 0;
  for (const RgbMember& m : RgbMatrixMembers()) {
    for (const Size s : kSizes) {
      for (Layout layout : kLayouts) {
        for (int sign : {1, -1}) {
          const RgbToYuvConstants* k = TableRecord(m, index++);
          qvtest::Rng rng(seed++);
          GuardedImage src(s.w * SrcBytes(m.src), s.h, layout == Layout::kTight ? 0 : 7,
                           layout == Layout::kBottomUp);
          src.Fill(rng);
          Dest d(m.out, s.w, s.h, layout);
          const std::string where = std::string(m.name) + " " + std::to_string(s.w) + "x" +
                                    std::to_string(sign * s.h) + " layout " +
                                    std::to_string(static_cast<int>(layout));
          ASSERT_EQ(0, RunMember(m, src.data(), src.stride(), d, k, s.w, sign * s.h)) << where;
          ASSERT_TRUE(d.guards_intact()) << where;
          std::vector<const uint8_t*> rows;
          for (int i = 0; i < s.h; ++i) rows.push_back(src.row(sign > 0 ? i : s.h - 1 - i));
          ExpectModel(m, rows, s.w, d, *k, where);
        }
      }
    }
  }
}

// Invalid arguments, and a record of the other depth: -1 and nothing written.
TEST(RgbToYuvMatrix, InvalidArgumentsWriteNothing) {
  for (const RgbMember& m : RgbMatrixMembers()) {
    qvtest::Rng rng(3);
    GuardedImage src(4 * SrcBytes(m.src), 4, 2);
    src.Fill(rng);
    Dest d(m.out, 4, 4, Layout::kPadded);
    const uint64_t before = d.Hash();
    const RgbToYuvConstants* k = TableRecord(m, 2);
    const RgbToYuvConstants* other =
        m.src == Src::kAR30 ? &kRgbToYuvH709Constants : &kRgb10ToYuvH709Constants;
    const int s = src.stride();
    EXPECT_EQ(-1, RunMember(m, src.data(), s, d, k, 0, 4)) << m.name;
    EXPECT_EQ(-1, RunMember(m, src.data(), s, d, k, -4, 4)) << m.name;
    EXPECT_EQ(-1, RunMember(m, src.data(), s, d, k, 4, 0)) << m.name;
    EXPECT_EQ(-1, RunMember(m, src.data(), s, d, other, 4, 4)) << m.name << " record depth";
    const int pointers = Interleaved(m.out) ? 3 : 4;
    for (int i = 0; i < pointers; ++i) {
      EXPECT_EQ(-1, RunMember(m, src.data(), s, d, k, 4, 4, i)) << m.name << " null " << i;
      EXPECT_EQ(-1, RunMember(m, src.data(), s, d, k, 4, -4, i)) << m.name << " null " << i;
    }
    EXPECT_EQ(-1, RunMember(m, src.data(), s, d, k, 4, 4, 4)) << m.name << " null record";
    EXPECT_EQ(before, d.Hash()) << m.name;
  }
}

// Black, white, grey and the primaries through the records: the legal-range ends exactly,
// greys on the chroma centre, and the chroma extremes of blue and red.
TEST(RgbToYuvMatrix, WorkedValues) {
  struct Case {
    const RgbToYuvConstants* k;
    int black, white, centre, blue_u, red_v;
  };
  const Case cases[] = {
      {&kRgbToYuvI601Constants, 16, 235, 128, 240, 240},
      {&kRgbToYuvH709Constants, 16, 235, 128, 240, 240},
      {&kRgbToYuv2020Constants, 16, 235, 128, 240, 240},
      {&kRgbToYuvJPEGConstants, 0, 255, 128, 255, 255},  // 255.5 clamped
      {&kRgbToYuvV2020Constants, 0, 255, 128, 255, 255},
  };
  for (const Case& c : cases) {
    const uint8_t px[5][4] = {{0, 0, 0, 255},
                              {255, 255, 255, 255},
                              {77, 77, 77, 255},
                              {255, 0, 0, 255},
                              {0, 0, 255, 255}};
    uint8_t y[5], u[5], v[5];
    ASSERT_EQ(0, ARGBToI444Matrix(&px[0][0], 20, y, 5, u, 5, v, 5, c.k, 5, 1));
    EXPECT_EQ(c.black, y[0]);
    EXPECT_EQ(c.white, y[1]);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(c.centre, u[i]) << i;
      EXPECT_EQ(c.centre, v[i]) << i;
    }
    EXPECT_EQ(c.blue_u, u[3]);
    EXPECT_EQ(c.red_v, v[4]);
  }
  // AR30 white into P010 and I010: 940 in the high and the low bits.
  const uint32_t white = 0xFFFFFFFFu;
  uint16_t y16[1], uv16[2], u16[1], v16[1];
  ASSERT_EQ(0, AR30ToP010Matrix(reinterpret_cast<const uint8_t*>(&white), 4, y16, 1, uv16, 2,
                                &kRgb10ToYuv2020Constants, 1, 1));
  EXPECT_EQ(940 << 6, y16[0]);
  EXPECT_EQ(512 << 6, uv16[0]);
  EXPECT_EQ(512 << 6, uv16[1]);
  ASSERT_EQ(0, AR30ToI010Matrix(reinterpret_cast<const uint8_t*>(&white), 4, y16, 1, u16, 1, v16, 1,
                                &kRgb10ToYuv2020Constants, 1, 1));
  EXPECT_EQ(940, y16[0]);
  EXPECT_EQ(512, u16[0]);
  uint8_t y8[1], u8[1], v8[1];
  ASSERT_EQ(0, AR30ToI420Matrix(reinterpret_cast<const uint8_t*>(&white), 4, y8, 1, u8, 1, v8, 1,
                                &kRgb10ToYuv2020Constants, 1, 1));
  EXPECT_EQ(235, y8[0]);
  EXPECT_EQ(128, u8[0]);
}

}  // namespace
