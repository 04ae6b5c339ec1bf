// The ARGB scaler: path selection by size, exact values of each path, mirror and flip, the
// clip window against the unclipped scale, bounds of every read, and argument checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::Rng;

namespace {

using Bytes = std::vector<uint8_t>;

// A source image in a buffer of exactly its size (tight stride, no guard), so that any read
// before its first or past its last byte is caught by the address sanitizer.
struct Tight {
  Tight(int w, int h, uint32_t seed) : w(w), h(h), px(static_cast<size_t>(w) * h * 4) {
    Rng rng(seed);
    for (auto& b : px) b = rng.Byte();
  }
  const uint8_t* at(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
  int stride() const { return w * 4; }
  int w, h;
  Bytes px;
};

// A destination of w x h pixels with guard bands and row padding.
struct Dst {
  Dst(int w, int h, int pad_px = 3, bool bottom_up = false)
      : w(w), h(h), img(w * 4, h, pad_px * 4, bottom_up) {}
  uint8_t* data() { return img.data(); }
  int stride() const { return img.stride(); }
  const uint8_t* at(int x, int y) const { return img.row(y) + x * 4; }
  Bytes pixel(int x, int y) const { return Bytes(at(x, y), at(x, y) + 4); }
  int w, h;
  GuardedImage img;
};

int Scale(const Tight& s, int sw, int sh, Dst& d, int filter) {
  return ARGBScale(s.px.data(), s.stride(), sw, sh, d.data(), d.stride(), d.w, d.h,
                   static_cast<ScaleFilterKind>(filter));
}

// Per-channel references of the blends, for expected values.
int Blend7(int a, int b, int f) { return (a * (f ^ 127) + b * f) >> 7; }
int Lerp8(int a, int b, int f) { return (a * (256 - f) + b * f + 128) >> 8; }
int Avg4(int a, int b, int c, int d) { return (a + b + c + d + 2) >> 2; }

Bytes Channels(const Tight& s, int x, int y) { return Bytes(s.at(x, y), s.at(x, y) + 4); }

Bytes Box2(const Tight& s, int x, int y) {
  Bytes out(4);
  for (int c = 0; c < 4; ++c)
    out[c] = static_cast<uint8_t>(
        Avg4(s.at(x, y)[c], s.at(x + 1, y)[c], s.at(x, y + 1)[c], s.at(x + 1, y + 1)[c]));
  return out;
}

constexpr int kPoint = kScaleFilterPoint, kLinear = kScaleFilterLinear,
              kBilinear = kScaleFilterBilinear, kBox = kScaleFilterBox;

// ---- Paths and their exact values ------------------------------------------------------

TEST(ARGBScale, SameSizeIsACopyWithEveryFilter) {
  const Tight s(5, 3, 1);
  for (int f : {kPoint, kLinear, kBilinear, kBox}) {
    Dst d(5, 3);
    ASSERT_EQ(0, Scale(s, 5, 3, d, f));
    for (int y = 0; y < 3; ++y) EXPECT_EQ(0, memcmp(d.at(0, y), s.at(0, y), 20)) << f;
    EXPECT_TRUE(d.img.guards_intact());
  }
}

// Whole-pixel steps: each destination pixel is a fixed footprint of the source.
TEST(ARGBScale, WholeStepPathsTakeTheirFootprints) {
  struct Case {
    int sw, sh, dw, dh, filter;
    // Expected pixel (x, y) from the source: kind 0 copies pixel (px, py), kind 1 is the 2x2
    // average at (px, py), kind 2 the 4x4 average (four 2x2 averages) at (px, py).
    int kind, x0, y0, stepx, stepy;
  };
  const Case cases[] = {
      {4, 4, 2, 2, kBilinear, 1, 0, 0, 2, 2},  // halving, box kernel
      {4, 4, 2, 2, kBox, 1, 0, 0, 2, 2},       // box is reduced to bilinear
      {4, 4, 2, 2, kPoint, 0, 1, 1, 2, 2},     // pixels (1,1) (3,1) (1,3) (3,3)
      {8, 8, 2, 2, kBox, 2, 0, 0, 4, 4},       // quarter-size box
      {8, 4, 2, 2, kBox, 1, 0, 0, 4, 2},       // 4 by 2 steps: even-step box
      {12, 12, 2, 2, kBox, 1, 0, 0, 6, 6},     // even steps average 2x2 only
      {12, 12, 2, 2, kPoint, 0, 3, 3, 6, 6},
      {12, 12, 2, 2, kBilinear, 1, 2, 2, 6, 6},
      {10, 10, 2, 2, kBilinear, 0, 2, 2, 5, 5},  // odd steps become point sampling
      {10, 10, 2, 2, kBox, 0, 0, 0, 5, 5},
      {3, 3, 1, 1, kBilinear, 0, 1, 1, 3, 3},    // reduced to point: the centre
      {9, 6, 3, 2, kPoint, 0, 1, 1, 3, 3},
      {8, 6, 4, 2, kPoint, 0, 1, 1, 2, 3},       // mixed parity: point path
  };
  for (const Case& c : cases) {
    const Tight s(c.sw, c.sh, 7);
    Dst d(c.dw, c.dh);
    ASSERT_EQ(0, Scale(s, c.sw, c.sh, d, c.filter));
    for (int y = 0; y < c.dh; ++y) {
      for (int x = 0; x < c.dw; ++x) {
        const int px = c.x0 + x * c.stepx, py = c.y0 + y * c.stepy;
        Bytes want;
        if (c.kind == 0) want = Channels(s, px, py);
        if (c.kind == 1) want = Box2(s, px, py);
        if (c.kind == 2) {
          const Bytes a = Box2(s, px, py), b = Box2(s, px + 2, py), e = Box2(s, px, py + 2),
                      g = Box2(s, px + 2, py + 2);
          for (int ch = 0; ch < 4; ++ch) want.push_back(Avg4(a[ch], b[ch], e[ch], g[ch]));
        }
        EXPECT_EQ(d.pixel(x, y), want)
            << c.sw << "x" << c.sh << "->" << c.dw << "x" << c.dh << " f" << c.filter << " at "
            << x << "," << y;
      }
    }
    EXPECT_TRUE(d.img.guards_intact());
  }
}

TEST(ARGBScale, LinearHalvingAveragesPairsOfOddRows) {
  const Tight s(4, 4, 3);
  Dst d(2, 2);
  ASSERT_EQ(0, Scale(s, 4, 4, d, kLinear));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x)
      for (int c = 0; c < 4; ++c)
        EXPECT_EQ(d.at(x, y)[c], (s.at(2 * x, 2 * y + 1)[c] + s.at(2 * x + 1, 2 * y + 1)[c] + 1) >> 1);
}

TEST(ARGBScale, WhiteThroughTheBlendIs253) {
  Tight s(2, 1, 0);
  std::fill(s.px.begin(), s.px.end(), 255);
  for (int f : {kLinear, kBilinear}) {
    Dst d(3, 1);
    ASSERT_EQ(0, Scale(s, 2, 1, d, f));
    for (int x = 0; x < 3; ++x) EXPECT_EQ(d.pixel(x, 0), Bytes(4, 253));
  }
  // A whole-pixel position still blends with weight 127: 128 becomes 127.
  std::fill(s.px.begin(), s.px.end(), 128);
  Dst d(3, 1);
  ASSERT_EQ(0, Scale(s, 2, 1, d, kBilinear));
  EXPECT_EQ(d.pixel(0, 0), Bytes(4, 127));
}

TEST(ARGBScale, DoublingRepeatsEachPixelAndRow) {
  const Tight s(3, 2, 5);
  Dst d(6, 4);
  ASSERT_EQ(0, Scale(s, 3, 2, d, kPoint));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(d.pixel(x, y), Channels(s, x >> 1, y >> 1));
}

TEST(ARGBScale, PointSamplingAtStepCentres) {
  const Tight s(5, 5, 9);
  Dst d(3, 3);
  ASSERT_EQ(0, Scale(s, 5, 5, d, kPoint));  // dx = 1.666..: columns 0, 2, 4
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(d.pixel(x, y), Channels(s, 2 * x, 2 * y));
}

// 2 x 2 to 4 x 4: columns at 0, 1/3, 2/3, 1 of a pixel (7-bit weights 0, 42, 85, 127), rows
// blended with fractions 0, 85, 170, 255.
TEST(ARGBScale, BilinearEnlargementValues) {
  const Tight s(2, 2, 11);
  Dst d(4, 4);
  ASSERT_EQ(0, Scale(s, 2, 2, d, kBilinear));
  const int fx[4] = {0, 42, 85, 127}, fy[4] = {0, 85, 170, 255};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      for (int c = 0; c < 4; ++c) {
        const int top = Blend7(s.at(0, 0)[c], s.at(1, 0)[c], fx[x]);
        const int bottom = Blend7(s.at(0, 1)[c], s.at(1, 1)[c], fx[x]);
        EXPECT_EQ(d.at(x, y)[c], Lerp8(top, bottom, fy[y])) << x << "," << y;
      }
    }
  }
}

// 4 x 4 to 3 x 3: positions 0.1667, 1.5, 2.8333 (7-bit weights 21, 63, 106; row fractions
// 42, 127, 213), rows blended first, then columns.
TEST(ARGBScale, BilinearReductionValues) {
  const Tight s(4, 4, 13);
  for (int f : {kBilinear, kLinear}) {
    Dst d(3, 3);
    ASSERT_EQ(0, Scale(s, 4, 4, d, f));
    const int idx[3] = {0, 1, 2}, fx[3] = {21, 63, 106}, fy[3] = {42, 127, 213};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        for (int c = 0; c < 4; ++c) {
          int a, b;
          if (f == kBilinear) {
            a = Lerp8(s.at(idx[x], idx[y])[c], s.at(idx[x], idx[y] + 1)[c], fy[y]);
            b = Lerp8(s.at(idx[x] + 1, idx[y])[c], s.at(idx[x] + 1, idx[y] + 1)[c], fy[y]);
          } else {  // rows point sampled at the step centres (dy / 2 + y * dy)
            const int row = (87381 / 2 + y * 87381) >> 16;
            a = s.at(idx[x], row)[c];
            b = s.at(idx[x] + 1, row)[c];
          }
          EXPECT_EQ(d.at(x, y)[c], Blend7(a, b, fx[x])) << f << " " << x << "," << y;
        }
      }
    }
  }
}

// Same width, other height: columns are copied, rows blended.
TEST(ARGBScale, VerticalOnlyValues) {
  const Tight s(4, 4, 17);
  Dst d(4, 3);
  ASSERT_EQ(0, Scale(s, 4, 4, d, kBilinear));
  const int fy[3] = {42, 127, 213};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      for (int c = 0; c < 4; ++c)
        EXPECT_EQ(d.at(x, y)[c], Lerp8(s.at(x, y)[c], s.at(x, y + 1)[c], fy[y]));
}

// ---- Mirror and flip -------------------------------------------------------------------

Tight Mirrored(const Tight& s) {
  Tight m = s;
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) memcpy(&m.px[(y * s.w + x) * 4], s.at(s.w - 1 - x, y), 4);
  return m;
}
Tight Flipped(const Tight& s) {
  Tight m = s;
  for (int y = 0; y < s.h; ++y) memcpy(&m.px[y * s.w * 4], s.at(0, s.h - 1 - y), s.w * 4);
  return m;
}

// A negative height scales the upside-down source; a negative width samples the same
// positions right to left, so on paths that sample alike in both directions the result is
// the unmirrored one reversed.
TEST(ARGBScale, FlipAndMirror) {
  struct Case { int sw, sh, dw, dh, filter; };
  const Case cases[] = {{5, 4, 3, 3, kPoint},    {7, 5, 3, 2, kBilinear}, {7, 5, 3, 2, kLinear},
                        {3, 2, 7, 5, kBilinear}, {3, 2, 6, 4, kPoint},    {8, 4, 4, 2, kBox},
                        {8, 4, 4, 2, kPoint},    {12, 4, 2, 2, kBox},     {13, 9, 3, 2, kBox},
                        {4, 4, 2, 2, kBilinear}, {10, 3, 2, 3, kPoint},   {6, 3, 9, 2, kLinear}};
  for (const Case& c : cases) {
    const Tight s(c.sw, c.sh, 21);
    Dst plain(c.dw, c.dh), flipped(c.dw, c.dh), upside(c.dw, c.dh), mirrored(c.dw, c.dh);
    ASSERT_EQ(0, Scale(s, c.sw, c.sh, plain, c.filter));
    ASSERT_EQ(0, Scale(s, c.sw, -c.sh, flipped, c.filter));
    ASSERT_EQ(0, Scale(Flipped(s), c.sw, c.sh, upside, c.filter));
    ASSERT_EQ(0, Scale(s, -c.sw, c.sh, mirrored, c.filter));
    for (int y = 0; y < c.dh; ++y) {
      EXPECT_EQ(0, memcmp(flipped.at(0, y), upside.at(0, y), c.dw * 4)) << c.sw << " " << c.filter;
      for (int x = 0; x < c.dw; ++x)
        EXPECT_EQ(mirrored.pixel(x, y), plain.pixel(c.dw - 1 - x, y))
            << c.sw << "x" << c.sh << "->" << c.dw << "x" << c.dh << " f" << c.filter;
    }
    EXPECT_TRUE(flipped.img.guards_intact() && mirrored.img.guards_intact());
  }
}

// Mirrored even steps walk each row right to left; a mirrored source of the destination's
// width is not a copy but a blend at whole positions (weight 127).
TEST(ARGBScale, MirroredPathsOfTheirOwn) {
  const Tight s(8, 2, 23);
  Dst even(2, 1);
  ASSERT_EQ(0, ARGBScale(s.px.data(), s.stride(), -8, 2, even.data(), even.stride(), 2, 1,
                         kScaleFilterBox));
  EXPECT_EQ(even.pixel(0, 0), Box2(s, 4, 0));
  EXPECT_EQ(even.pixel(1, 0), Box2(s, 0, 0));

  const Tight t(4, 4, 29);
  Dst same(4, 3);
  ASSERT_EQ(0, ARGBScale(t.px.data(), t.stride(), -4, 4, same.data(), same.stride(), 4, 3,
                         kScaleFilterBilinear));
  const int fy[3] = {42, 127, 213};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      for (int c = 0; c < 4; ++c)
        EXPECT_EQ(same.at(x, y)[c],
                  (Lerp8(t.at(3 - x, y)[c], t.at(3 - x, y + 1)[c], fy[y]) * 127) >> 7);
}

// Padded and bottom-up sources and destinations give the same pixels as tight ones.
TEST(ARGBScale, StridesDoNotChangeResults) {
  struct Case { int sw, sh, dw, dh, filter; };
  for (const Case& c : {Case{7, 5, 3, 2, kBilinear}, Case{3, 2, 7, 5, kBilinear},
                        Case{8, 8, 2, 2, kBox}, Case{12, 6, 2, 3, kBox}, Case{5, 4, 10, 8, kPoint},
                        Case{6, 7, 6, 3, kLinear}, Case{9, 3, 9, 3, kBox}}) {
    const Tight tight(c.sw, c.sh, 83);
    GuardedImage src(c.sw * 4, c.sh, 20, true);
    for (int y = 0; y < c.sh; ++y) memcpy(src.row(y), tight.at(0, y), c.sw * 4);
    Dst want(c.dw, c.dh), got(c.dw, c.dh, 5, true);
    ASSERT_EQ(0, Scale(tight, c.sw, c.sh, want, c.filter));
    ASSERT_EQ(0, ARGBScale(src.data(), src.stride(), c.sw, c.sh, got.data(), got.stride(), c.dw,
                           c.dh, static_cast<ScaleFilterKind>(c.filter)));
    for (int y = 0; y < c.dh; ++y) EXPECT_EQ(0, memcmp(got.at(0, y), want.at(0, y), c.dw * 4));
    EXPECT_TRUE(got.img.guards_intact() && src.guards_intact());
  }
}

// ---- Clip window against the unclipped scale -------------------------------------------

struct Window { int x, y, w, h; };

// Checks that the window receives exactly the unclipped pixels and nothing else changes.
void ExpectClipMatches(const Tight& s, int sw, int sh, int dw, int dh, int filter,
                       const Window& win, const char* what) {
  Dst full(dw, dh), clip(dw, dh, 2, true);
  ASSERT_EQ(0, ARGBScale(s.px.data(), s.stride(), sw, sh, full.data(), full.stride(), dw, dh,
                         static_cast<ScaleFilterKind>(filter)));
  ASSERT_EQ(0, ARGBScaleClip(s.px.data(), s.stride(), sw, sh, clip.data(), clip.stride(), dw, dh,
                             win.x, win.y, win.w, win.h, static_cast<ScaleFilterKind>(filter)));
  ASSERT_TRUE(clip.img.guards_intact());
  for (int y = 0; y < dh; ++y) {
    for (int x = 0; x < dw; ++x) {
      const bool inside = x >= win.x && x < win.x + win.w && y >= win.y && y < win.y + win.h;
      if (inside) {
        ASSERT_EQ(clip.pixel(x, y), full.pixel(x, y))
            << what << " " << sw << "x" << sh << "->" << dw << "x" << dh << " f" << filter
            << " window " << win.x << "," << win.y << "," << win.w << "," << win.h << " at " << x
            << "," << y;
      } else {
        ASSERT_EQ(clip.pixel(x, y), Bytes(4, qvtest::kGuardByte)) << what;
      }
    }
  }
}

TEST(ARGBScaleClip, WindowsOfTheSpecialCases) {
  const Tight s4(4, 4, 31), s1(4, 1, 37);
  ExpectClipMatches(s4, 4, 4, 8, 8, kBilinear, {4, 4, 4, 4}, "corner");
  // Doubling depends on the full destination width, not on the window's.
  ExpectClipMatches(s1, 4, 1, 10, 1, kPoint, {0, 0, 8, 1}, "not doubling");
  ExpectClipMatches(s1, 4, 1, 12, 1, kPoint, {4, 0, 8, 1}, "window of 8 in 12");
  ExpectClipMatches(s1, 4, 1, 8, 1, kPoint, {1, 0, 6, 1}, "doubling from odd x");
  ExpectClipMatches(s1, 4, 1, 8, 1, kPoint, {2, 0, 5, 1}, "doubling from even x");
}

// Every path, mirrored or not, flipped or not, with windows at every edge. The sources end
// exactly at their allocations, so a read outside the image is caught by the sanitizer.
TEST(ARGBScaleClip, MatchesTheUnclippedScaleEverywhere) {
  const int widths[][2] = {{1, 1}, {1, 3}, {2, 3}, {2, 5}, {3, 1}, {3, 2}, {4, 2}, {4, 3},
                           {5, 3}, {7, 2}, {8, 2}, {8, 4}, {9, 4}, {12, 2}, {12, 5}, {3, 8},
                           {4, 8}, {6, 6}, {2, 1}, {13, 4}, {10, 2}};
  const int heights[][2] = {{1, 1}, {1, 3}, {2, 1}, {2, 5}, {3, 2}, {4, 2}, {5, 3}, {8, 2},
                            {8, 4}, {4, 7}, {12, 2}, {4, 4}, {9, 2}};
  for (const auto& wp : widths) {
    for (const auto& hp : heights) {
      const int sw = wp[0], dw = wp[1], sh = hp[0], dh = hp[1];
      const Tight s(sw, sh, sw * 131 + sh);
      const Window windows[] = {{0, 0, dw, dh},
                                {dw - 1, dh - 1, 1, 1},
                                {dw / 2, dh / 2, dw - dw / 2, dh - dh / 2},
                                {0, dh - 1, dw, 1},
                                {dw - 1, 0, 1, dh},
                                {dw / 3, 0, std::max(1, dw / 2), dh}};
      for (int f : {kPoint, kLinear, kBilinear, kBox}) {
        for (int mirror : {1, -1}) {
          for (int flip : {1, -1}) {
            for (const Window& win : windows) {
              ExpectClipMatches(s, mirror * sw, flip * sh, dw, dh, f, win, "sweep");
              if (HasFatalFailure()) return;
            }
          }
        }
      }
    }
  }
}

// ---- Reads stay inside the source ------------------------------------------------------

TEST(ARGBScale, EightByFourToTwoByTwoBoxReadsOnlyItsRows) {
  const Tight s(8, 4, 41);
  Dst d(2, 2);
  ASSERT_EQ(0, Scale(s, 8, 4, d, kBox));
  EXPECT_EQ(d.pixel(0, 0), Box2(s, 0, 0));
  EXPECT_EQ(d.pixel(1, 0), Box2(s, 4, 0));
  EXPECT_EQ(d.pixel(0, 1), Box2(s, 0, 2));
  EXPECT_EQ(d.pixel(1, 1), Box2(s, 4, 2));
}

TEST(ARGBScaleClip, MirroredReductionWindowDoesNotReadBeforeTheRow) {
  // The window's one column samples source position 0.625: its blend span must start at
  // column 0, not at the 4-aligned column 3 pixels before it.
  const Tight s(9, 4, 43);
  ExpectClipMatches(s, -9, 4, 4, 3, kBilinear, {3, 0, 1, 3}, "mirrored right column");
  ExpectClipMatches(s, -9, 4, 4, 3, kBox, {2, 0, 2, 3}, "mirrored box");
}

// A box filter kept for the height while the width grows samples past the last column: the
// edge pixel stands in for the missing neighbour.
TEST(ARGBScale, EdgeNeighbourIsReplicated) {
  const Tight s(2, 8, 47);
  Dst d(4, 2);
  ASSERT_EQ(0, Scale(s, 2, 8, d, kBox));  // columns at 0, 0.5, 1, 1.5; rows 0 and 4
  for (int y = 0; y < 2; ++y) {
    for (int c = 0; c < 4; ++c) {
      const int a = s.at(0, 4 * y)[c], b = s.at(1, 4 * y)[c];
      EXPECT_EQ(d.at(0, y)[c], Blend7(a, b, 0));
      EXPECT_EQ(d.at(1, y)[c], Blend7(a, b, 64));
      EXPECT_EQ(d.at(2, y)[c], Blend7(b, b, 0));
      EXPECT_EQ(d.at(3, y)[c], Blend7(b, b, 64));
    }
  }
}

// ---- Wide sources ----------------------------------------------------------------------

TEST(ARGBScale, WideSourcesUse64BitPositions) {
  // 32768 pixels mirrored is the widest mirror accepted; its start position fits 32 bits.
  const Tight s(32768, 1, 53);
  for (int f : {kPoint, kLinear}) {
    Dst plain(3, 1), mirrored(3, 1);
    ASSERT_EQ(0, Scale(s, 32768, 1, plain, f));
    ASSERT_EQ(0, Scale(s, -32768, 1, mirrored, f));
    for (int x = 0; x < 3; ++x) EXPECT_EQ(mirrored.pixel(x, 0), plain.pixel(2 - x, 0)) << f;
  }
  // Linear positions (dx / 2 - 0.5) + j * dx with dx = 32768 / 3 pixels.
  Dst d(3, 1);
  ASSERT_EQ(0, Scale(s, 32768, 1, d, kLinear));
  const int64_t dx = (int64_t{32768} << 16) / 3;
  for (int j = 0; j < 3; ++j) {
    const int64_t p = (dx >> 1) - 32768 + j * dx;
    const int i = static_cast<int>(p >> 16), f = static_cast<int>((p >> 9) & 127);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(d.at(j, 0)[c], Blend7(s.at(i, 0)[c], s.at(i + 1, 0)[c], f));
  }
}

TEST(ARGBScaleClip, MirroredWindowWhoseStartPasses2To31) {
  // Mirrored 32768 to 32769 point: the first position is just below 2^31 and the window's
  // fraction carries it past; the window still gets the unclipped pixels.
  const Tight s(32768, 1, 57);
  ExpectClipMatches(s, -32768, 1, 32769, 1, kPoint, {16385, 0, 4, 1}, "past 2^31");
  ExpectClipMatches(s, -32768, 1, 32769, 1, kLinear, {16390, 0, 3, 1}, "past 2^31 linear");
}

TEST(ARGBScaleClip, SourcesWiderThan32768) {
  const Tight s(40000, 2, 59);
  // Point: 8000-pixel even steps from column 4000 of row 1.
  Dst p(5, 1);
  ASSERT_EQ(0, ARGBScaleClip(s.px.data(), s.stride(), 40000, 2, p.data(), p.stride(), 5, 1, 1, 0,
                             3, 1, kScaleFilterPoint));
  for (int j = 1; j < 4; ++j) EXPECT_EQ(p.pixel(j, 0), Channels(s, 4000 + 8000 * j, 1));
  EXPECT_EQ(p.pixel(0, 0), Bytes(4, qvtest::kGuardByte));
  EXPECT_EQ(p.pixel(4, 0), Bytes(4, qvtest::kGuardByte));

  // Bilinear with a fractional step: rows blended half and half, then columns at 64-bit
  // positions past 2^31.
  Dst d(7, 1);
  ASSERT_EQ(0, ARGBScaleClip(s.px.data(), s.stride(), 40000, 2, d.data(), d.stride(), 7, 1, 1, 0,
                             5, 1, kScaleFilterBilinear));
  const int64_t dx = (int64_t{40000} << 16) / 7;
  for (int j = 1; j < 6; ++j) {
    const int64_t pos = (dx >> 1) - 32768 + j * dx;
    const int i = static_cast<int>(pos >> 16), f = static_cast<int>((pos >> 9) & 127);
    for (int c = 0; c < 4; ++c) {
      const int a = Lerp8(s.at(i, 0)[c], s.at(i, 1)[c], 128);
      const int b = Lerp8(s.at(i + 1, 0)[c], s.at(i + 1, 1)[c], 128);
      EXPECT_EQ(d.at(j, 0)[c], Blend7(a, b, f)) << j;
    }
  }
  EXPECT_EQ(d.pixel(0, 0), Bytes(4, qvtest::kGuardByte));
  EXPECT_EQ(d.pixel(6, 0), Bytes(4, qvtest::kGuardByte));
}

// ---- Argument checks -------------------------------------------------------------------

TEST(ARGBScale, RejectsInvalidArguments) {
  const Tight s(4, 4, 61);
  struct Case { const uint8_t* src; int sw, sh; bool null_dst; int dw, dh; };
  const Case cases[] = {
      {s.px.data(), 0, 4, false, 2, 2},      {nullptr, 4, 4, false, 2, 2},
      {s.px.data(), 32769, 4, false, 2, 2},  {s.px.data(), 4, 0, false, 2, 2},
      {s.px.data(), 4, 4, true, 2, 2},       {s.px.data(), 4, 32769, false, 2, 2},
      {s.px.data(), 4, 4, false, 2, 0},      {s.px.data(), 4, 4, false, 0, 2},
      {s.px.data(), 4, 4, false, 2, -2},     {s.px.data(), 4, 4, false, -1, 2},
      {s.px.data(), -32769, 4, false, 2, 2},  // mirror whose start does not fit 32 bits
      {s.px.data(), 4, INT_MIN, false, 2, 1},  // a flip of a height with no positive int
  };
  for (const Case& c : cases) {
    Dst d(2, 2);
    EXPECT_EQ(-1, ARGBScale(c.src, s.stride(), c.sw, c.sh, c.null_dst ? nullptr : d.data(),
                            d.stride(), c.dw, c.dh, kScaleFilterBilinear))
        << c.sw << " " << c.sh << " " << c.dw << " " << c.dh;
    EXPECT_TRUE(d.img.guards_intact());
    EXPECT_EQ(d.pixel(0, 0), Bytes(4, qvtest::kGuardByte));
  }
}

TEST(ARGBScaleClip, RejectsInvalidArguments) {
  const Tight s(4, 4, 67);
  struct Case { int sw, sh, dw, dh, cx, cy, cw, ch; };
  const Case cases[] = {
      {0, 4, 8, 8, 0, 0, 8, 8},      {4, 0, 8, 8, 0, 0, 8, 8},
      {4, 4, 0, 8, 0, 0, 8, 8},      {4, 4, 8, -8, 0, 0, 8, 8},
      {4, 4, 8, 8, -1, 0, 8, 8},     {4, 4, 8, 8, 0, -1, 8, 8},
      {4, 4, 8, 8, 1, 0, 8, 8},      {4, 4, 8, 8, 0, 1, 8, 8},   // one past the destination
      {4, 4, 8, 8, 0, 0, 0, 8},      {4, 4, 8, 8, 0, 0, 8, 0},   // empty windows
      {4, 4, 8, 8, 0, 0, -8, 8},     {4, 4, 8, 8, 0, 0, 8, -1},
      {4, 4, 40000, 8, 0, 0, 32769, 8}, {4, 4, 8, 40000, 0, 0, 8, 32769},
      {4, 4, 8, 8, INT_MAX - 2, 0, 8, 8}, {4, 4, 8, 8, 0, INT_MAX, 8, 8},  // sums past INT_MAX
      {-40000, 4, 8, 8, 0, 0, 8, 8},  // mirror whose start does not fit 32 bits
      {4, INT_MIN, 8, 1, 0, 0, 8, 1},  // a flip of a height with no positive int
      {100000, 4, 3, 8, 0, 0, 3, 8},   // a step of 33333 pixels does not fit 16.16
      {4, 100000, 8, 3, 0, 0, 8, 3},
  };
  for (const Case& c : cases) {
    Dst d(8, 8);
    EXPECT_EQ(-1, ARGBScaleClip(s.px.data(), s.stride(), c.sw, c.sh, d.data(), d.stride(), c.dw,
                                c.dh, c.cx, c.cy, c.cw, c.ch, kScaleFilterBilinear))
        << c.sw << " " << c.dw << " " << c.cx << " " << c.cy << " " << c.cw << " " << c.ch;
    EXPECT_TRUE(d.img.guards_intact());
    EXPECT_EQ(d.pixel(0, 0), Bytes(4, qvtest::kGuardByte));
  }
  Dst d(8, 8);
  EXPECT_EQ(-1, ARGBScaleClip(nullptr, 16, 4, 4, d.data(), d.stride(), 8, 8, 0, 0, 8, 8,
                              kScaleFilterBilinear));
  EXPECT_EQ(-1, ARGBScaleClip(s.px.data(), 16, 4, 4, nullptr, 32, 8, 8, 0, 0, 8, 8,
                              kScaleFilterBilinear));
  // The widest windows are accepted.
  EXPECT_EQ(0, ARGBScaleClip(s.px.data(), 16, 4, 4, d.data(), d.stride(), 8, 8, 0, 0, 8, 8,
                             kScaleFilterBilinear));
}

TEST(ARGBScale, AcceptsThe32768Limit) {
  const Tight s(32768, 1, 71);
  Dst d(2, 1);
  EXPECT_EQ(0, Scale(s, 32768, 1, d, kBox));
  EXPECT_EQ(0, Scale(s, -32768, 1, d, kBox));
}

}  // namespace
