// The plane scaler: each path of its decision order reached by the sizes that select it,
// every filter, mirrored and flipped sources, 16-bit twins, and the wide and tall limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "qv_yuv/convert.h"
#include "qv_yuv/row.h"
#include "qv_yuv/scale.h"
#include "tests/support/test_util.h"

namespace {

using qvtest::GuardedPlane;
using qvtest::Rng;

template <typename T>
struct Plane {
  int w = 0, h = 0;
  std::vector<T> px;  // exactly w x h samples: reads past the end leave the allocation
  Plane(int w, int h) : w(w), h(h), px(static_cast<size_t>(w) * h) {}
  T* row(int r) { return px.data() + static_cast<size_t>(r) * w; }
  const T* row(int r) const { return px.data() + static_cast<size_t>(r) * w; }
  T& at(int r, int c) { return px[static_cast<size_t>(r) * w + c]; }
  T at(int r, int c) const { return px[static_cast<size_t>(r) * w + c]; }
};

Plane<uint8_t> RandomPlane(int w, int h, uint32_t seed) {
  Plane<uint8_t> p(w, h);
  Rng rng(seed);
  for (auto& v : p.px) v = rng.Byte();
  return p;
}

template <typename T>
Plane<T> Mirror(const Plane<T>& p) {
  Plane<T> m = p;
  for (int r = 0; r < p.h; ++r) std::reverse(m.row(r), m.row(r) + p.w);
  return m;
}

template <typename T>
Plane<uint16_t> Widen(const Plane<T>& p) {
  Plane<uint16_t> q(p.w, p.h);
  std::copy(p.px.begin(), p.px.end(), q.px.begin());
  return q;
}

// ---- Slow models of the paths, from their definitions ------------------------------------

// Point sampling at the centre of each step.
template <typename T>
Plane<T> PointModel(const Plane<T>& s, int dw, int dh) {
  int x = 0, y = 0, dx = 0, dy = 0;
  ScaleSlope(s.w, s.h, dw, dh, kScaleFilterPoint, &x, &y, &dx, &dy);
  Plane<T> d(dw, dh);
  for (int i = 0; i < dh; ++i)
    for (int j = 0; j < dw; ++j)
      d.at(i, j) = s.at(static_cast<int>((y + int64_t{i} * dy) >> 16),
                        static_cast<int>((x + int64_t{j} * dx) >> 16));
  return d;
}

// Box average: rows from the top edge up to the next destination row's start, columns
// likewise, divided by multiplication with 65536 / area.
template <typename T>
Plane<T> BoxModel(const Plane<T>& s, int dw, int dh) {
  int x = 0, y = 0, dx = 0, dy = 0;
  ScaleSlope(s.w, s.h, dw, dh, kScaleFilterBox, &x, &y, &dx, &dy);
  Plane<T> d(dw, dh);
  const int64_t max_y = int64_t{s.h} << 16;
  for (int i = 0; i < dh; ++i) {
    const int iy = static_cast<int>(std::min(int64_t{i} * dy, max_y) >> 16);
    const int bh = std::max(static_cast<int>(std::min(int64_t{i + 1} * dy, max_y) >> 16) - iy, 1);
    for (int j = 0; j < dw; ++j) {
      const int ix = static_cast<int>((int64_t{j} * dx) >> 16);
      const int bw = std::max(static_cast<int>((int64_t{j + 1} * dx) >> 16) - ix, 1);
      uint64_t sum = 0;
      for (int r = 0; r < bh; ++r)
        for (int c = 0; c < bw; ++c) sum += s.at(iy + r, ix + c);
      d.at(i, j) = static_cast<T>((sum * (65536 / (bw * bh))) >> 16);
    }
  }
  return d;
}

// A fixed-ratio path: kernel per destination row at a source row, with a stride argument.
template <typename T>
using RowKernel = void (*)(const T*, int, T*, int);

struct RowCall {
  int kernel;  // index into the case's kernel list
  int src_row, stride_rows;
};

template <typename T>
Plane<T> RowsModel(const Plane<T>& s, int dw, int dh, const std::vector<RowKernel<T>>& k,
                   const std::function<RowCall(int)>& call) {
  Plane<T> d(dw, dh);
  for (int i = 0; i < dh; ++i) {
    const RowCall c = call(i);
    k[c.kernel](s.row(c.src_row), c.stride_rows * s.w, d.row(i), dw);
  }
  return d;
}

Plane<uint8_t> Scaled(const Plane<uint8_t>& s, int sw, int sh, int dw, int dh, ScaleFilterKind f) {
  GuardedPlane<uint8_t> dst(dw, dh, 5);
  ScalePlane(s.px.data(), s.w, sw, sh, dst.data(), dst.stride(), dw, dh, f);
  EXPECT_TRUE(dst.guards_intact());
  Plane<uint8_t> out(dw, dh);
  for (int r = 0; r < dh; ++r) std::copy(dst.row(r), dst.row(r) + dw, out.row(r));
  return out;
}

Plane<uint16_t> Scaled16(const Plane<uint16_t>& s, int sw, int sh, int dw, int dh,
                         ScaleFilterKind f) {
  GuardedPlane<uint16_t> dst(dw, dh, 0, true);
  ScalePlane_16(s.px.data(), s.w, sw, sh, dst.data(), dst.stride(), dw, dh, f);
  EXPECT_TRUE(dst.guards_intact());
  Plane<uint16_t> out(dw, dh);
  for (int r = 0; r < dh; ++r) std::copy(dst.row(r), dst.row(r) + dw, out.row(r));
  return out;
}

Plane<uint8_t> Direct(void (*fn)(int, int, int, int, int, int, const uint8_t*, uint8_t*,
                                 ScaleFilterKind),
                      const Plane<uint8_t>& s, int dw, int dh, ScaleFilterKind f) {
  Plane<uint8_t> d(dw, dh);
  fn(s.w, s.h, dw, dh, s.w, dw, s.px.data(), d.px.data(), f);
  return d;
}

enum class Expect { kCopy, kVertical, kRows, kBox, kUp, kDown, kPoint };

struct PathCase {
  int sw, sh, dw, dh;
  ScaleFilterKind f;
  Expect path;
  bool twin_equal;  // no 8-bit-only rounding (row blends) on this path
};

Plane<uint8_t> Model(const PathCase& c, const Plane<uint8_t>& s) {
  const ScaleFilterKind f = ScaleFilterReduce(c.sw, c.sh, c.dw, c.dh, c.f);
  using K = RowKernel<uint8_t>;
  switch (c.path) {
    case Expect::kCopy:
      return s;
    case Expect::kVertical: {
      Plane<uint8_t> d(c.dw, c.dh);
      ScalePlaneVertical(c.sh, c.dw, c.dh, c.sw, c.dw, s.px.data(), d.px.data(), 0, 0,
                         FixedDiv_C(c.sh, c.dh), 1, f);
      return d;
    }
    case Expect::kBox:
      return BoxModel(s, c.dw, c.dh);
    case Expect::kUp:
      return Direct(ScalePlaneBilinearUp, s, c.dw, c.dh, f);
    case Expect::kDown:
      return Direct(ScalePlaneBilinearDown, s, c.dw, c.dh, f);
    case Expect::kPoint:
      return PointModel(s, c.dw, c.dh);
    case Expect::kRows:
      break;
  }
  const bool point = f == kScaleFilterPoint, linear = f == kScaleFilterLinear;
  if (2 * c.dw == c.sw) {  // 1/2
    const K k = point ? ScaleRowDown2_C : linear ? ScaleRowDown2Linear_C : ScaleRowDown2Box_C;
    return RowsModel<uint8_t>(s, c.dw, c.dh, {k}, [&](int i) {
      return RowCall{0, 2 * i + (point ? 1 : 0), (point || linear) ? 0 : 1};
    });
  }
  if (4 * c.dw == c.sw) {  // 1/4
    const K k = point ? ScaleRowDown4_C : ScaleRowDown4Box_C;
    return RowsModel<uint8_t>(s, c.dw, c.dh, {k}, [&](int i) {
      return RowCall{0, 4 * i + (point ? 2 : 0), point ? 0 : 1};
    });
  }
  const int fs = linear ? 0 : 1;
  if (4 * c.dw == 3 * c.sw) {  // 3/4
    const K a = point ? ScaleRowDown34_C : ScaleRowDown34_0_Box_C;
    const K b = point ? ScaleRowDown34_C : ScaleRowDown34_1_Box_C;
    return RowsModel<uint8_t>(s, c.dw, c.dh, {a, b}, [&](int i) {
      const int g = i / 3, k = i % 3;
      return k == 0   ? RowCall{0, 4 * g, fs}
             : k == 1 ? RowCall{1, 4 * g + 1, fs}
                      : RowCall{0, 4 * g + 3, -fs};
    });
  }
  const K k3 = point ? ScaleRowDown38_C : ScaleRowDown38_3_Box_C;
  const K k2 = point ? ScaleRowDown38_C : ScaleRowDown38_2_Box_C;
  return RowsModel<uint8_t>(s, c.dw, c.dh, {k3, k2}, [&](int i) {
    const int g = i / 3, k = i % 3;
    return k == 2 ? RowCall{1, 8 * g + 6, fs} : RowCall{0, 8 * g + 3 * k, fs};
  });
}

const PathCase kCases[] = {
    {9, 5, 9, 5, kScaleFilterBilinear, Expect::kCopy, true},
    {8, 6, 8, 3, kScaleFilterBilinear, Expect::kVertical, true},  // dy = 2, fraction 0
    {7, 5, 7, 3, kScaleFilterBilinear, Expect::kVertical, false},
    {4, 2, 4, 5, kScaleFilterPoint, Expect::kVertical, true},  // reaches the last row
    {5, 3, 5, 7, kScaleFilterLinear, Expect::kVertical, true},
    {8, 4, 6, 3, kScaleFilterBilinear, Expect::kRows, true},  // 3/4, one group
    {8, 4, 6, 3, kScaleFilterLinear, Expect::kRows, true},
    {8, 4, 6, 3, kScaleFilterPoint, Expect::kRows, true},
    {16, 8, 12, 6, kScaleFilterBox, Expect::kRows, true},
    {10, 6, 5, 3, kScaleFilterPoint, Expect::kRows, true},  // 1/2
    {10, 6, 5, 3, kScaleFilterLinear, Expect::kRows, true},
    {10, 6, 5, 3, kScaleFilterBilinear, Expect::kRows, true},
    {10, 6, 5, 3, kScaleFilterBox, Expect::kRows, true},
    {16, 8, 6, 3, kScaleFilterBilinear, Expect::kRows, true},  // 3/8, one group
    {16, 8, 6, 3, kScaleFilterLinear, Expect::kRows, true},
    {16, 8, 6, 3, kScaleFilterPoint, Expect::kRows, true},
    {16, 8, 4, 2, kScaleFilterBox, Expect::kRows, true},  // 1/4
    {16, 8, 4, 2, kScaleFilterPoint, Expect::kRows, true},
    {16, 8, 4, 2, kScaleFilterBilinear, Expect::kDown, false},  // 1/4 only for point and box
    {64, 48, 10, 10, kScaleFilterBox, Expect::kBox, true},      // dx 6.4, dy 4.8: fraction kernel
    {64, 48, 16, 10, kScaleFilterBox, Expect::kBox, true},      // dx 4: whole-step kernel
    {10, 48, 10, 10, kScaleFilterBox, Expect::kBox, true},      // dx 1: one-column kernel
    {7, 40, 12, 6, kScaleFilterBox, Expect::kBox, true},        // widening: dx < 1
    {12, 8, 9, 5, kScaleFilterBilinear, Expect::kDown, false},  // 3/4 width only
    {9, 7, 4, 5, kScaleFilterBilinear, Expect::kDown, false},
    {9, 7, 4, 5, kScaleFilterLinear, Expect::kDown, true},
    {40, 6, 7, 5, kScaleFilterBox, Expect::kDown, false},  // box geometry, interpolated
    {40, 4, 7, 6, kScaleFilterBox, Expect::kUp, false},
    {2, 2, 4, 4, kScaleFilterBilinear, Expect::kUp, false},
    {2, 2, 4, 4, kScaleFilterBox, Expect::kUp, false},
    {9, 7, 13, 9, kScaleFilterBilinear, Expect::kUp, false},
    {9, 7, 13, 9, kScaleFilterLinear, Expect::kUp, true},
    {4, 3, 8, 6, kScaleFilterPoint, Expect::kPoint, true},  // doubling sampler
    {9, 7, 4, 5, kScaleFilterPoint, Expect::kPoint, true},
    {10, 10, 2, 2, kScaleFilterPoint, Expect::kPoint, true},
    {3, 5, 11, 2, kScaleFilterPoint, Expect::kPoint, true},
};

TEST(ScalePlane, EachPathMatchesItsModel) {
  uint32_t seed = 1;
  for (const PathCase& c : kCases) {
    const Plane<uint8_t> src = RandomPlane(c.sw, c.sh, seed++);
    const Plane<uint8_t> got = Scaled(src, c.sw, c.sh, c.dw, c.dh, c.f);
    EXPECT_EQ(got.px, Model(c, src).px)
        << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh << " filter " << c.f;
    // A flipped source gives the scale of the upside-down plane.
    Plane<uint8_t> upside = src;
    for (int r = 0; r < c.sh; ++r)
      std::copy(src.row(c.sh - 1 - r), src.row(c.sh - r), upside.row(r));
    EXPECT_EQ(Scaled(src, c.sw, -c.sh, c.dw, c.dh, c.f).px,
              Scaled(upside, c.sw, c.sh, c.dw, c.dh, c.f).px)
        << "flipped " << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh;
    if (c.twin_equal) {
      const Plane<uint16_t> got16 = Scaled16(Widen(src), c.sw, c.sh, c.dw, c.dh, c.f);
      EXPECT_TRUE(std::equal(got16.px.begin(), got16.px.end(), got.px.begin()))
          << "16-bit " << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh << " f" << c.f;
    }
  }
}

// A mirrored source never takes the copy, vertical or fixed-ratio paths; on the paths it
// takes, its rows are the reversed rows of the unmirrored scale on that path.
TEST(ScalePlane, MirrorReversesRows) {
  struct M {
    int sw, sh, dw, dh;
    ScaleFilterKind f;
    Expect path;
  };
  const M cases[] = {
      {9, 5, 9, 5, kScaleFilterPoint, Expect::kPoint},
      {10, 6, 5, 3, kScaleFilterBilinear, Expect::kDown},
      {8, 4, 8, 7, kScaleFilterBilinear, Expect::kUp},
      {8, 4, 8, 3, kScaleFilterLinear, Expect::kPoint},  // same width: point
      {64, 48, 10, 10, kScaleFilterBox, Expect::kBox},
      {64, 48, 16, 10, kScaleFilterBox, Expect::kBox},
      {7, 40, 12, 6, kScaleFilterBox, Expect::kBox},
      {40, 4, 7, 6, kScaleFilterBox, Expect::kUp},
      {16, 8, 4, 2, kScaleFilterPoint, Expect::kPoint},
      {4, 3, 8, 6, kScaleFilterPoint, Expect::kPoint},
  };
  uint32_t seed = 100;
  for (const M& m : cases) {
    const Plane<uint8_t> src = RandomPlane(m.sw, m.sh, seed++);
    PathCase c{m.sw, m.sh, m.dw, m.dh, m.f, m.path, true};
    const Plane<uint8_t> got = Scaled(src, -m.sw, m.sh, m.dw, m.dh, m.f);
    EXPECT_EQ(got.px, Mirror(Model(c, src)).px)
        << -m.sw << "x" << m.sh << " -> " << m.dw << "x" << m.dh << " f" << m.f;
    const Plane<uint16_t> got16 = Scaled16(Widen(src), -m.sw, m.sh, m.dw, m.dh, m.f);
    const Plane<uint16_t> plain16 = Scaled16(Widen(src), m.sw, m.sh, m.dw, m.dh, m.f);
    if (m.path == Expect::kBox) {
      EXPECT_EQ(got16.px, Mirror(plain16).px);
    }
  }
}

TEST(ScalePlane, KnownValues) {
  // Vertical clamp: rows 0 and 255 blended at 255 give 254.
  Plane<uint8_t> two(3, 2);
  std::fill(two.row(1), two.row(1) + 3, 255);
  Plane<uint8_t> out = Scaled(two, 3, 2, 3, 4, kScaleFilterBilinear);
  EXPECT_EQ(out.at(3, 0), 254);
  // Box over three 255s: the truncated reciprocal gives 254.
  Plane<uint8_t> white(9, 9);
  std::fill(white.px.begin(), white.px.end(), 255);
  EXPECT_EQ(Scaled(white, 9, 9, 3, 1, kScaleFilterBox).at(0, 0), 254);
  // 4 x 2 to 4 x 5 with point: rows 0, 0, 0, 1, 1.
  Plane<uint8_t> rows(4, 2);
  std::fill(rows.row(1), rows.row(1) + 4, 9);
  out = Scaled(rows, 4, 2, 4, 5, kScaleFilterPoint);
  const uint8_t want[] = {0, 0, 0, 9, 9};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(out.at(i, 3), want[i]) << i;
}

// Boxes past the 16-bit limits: more than 257 rows, more than 65536 pixels, positions past
// 2^31. A constant plane comes out as the constant (or one less by the truncated factor).
TEST(ScalePlane, LargeBoxesAverage) {
  struct L {
    int sw, sh, dw, dh;
  };
  const L cases[] = {{1, 600, 1, 1}, {70000, 1, 1, 1}, {40000, 4, 2, 1}, {600, 600, 1, 1}};
  for (const L& c : cases) {
    for (uint8_t v : {uint8_t{255}, uint8_t{77}}) {
      Plane<uint8_t> src(c.sw, c.sh);
      std::fill(src.px.begin(), src.px.end(), v);
      const Plane<uint8_t> out = Scaled(src, c.sw, c.sh, c.dw, c.dh, kScaleFilterBox);
      for (uint8_t o : out.px) {
        EXPECT_TRUE(o == v || o == v - 1) << c.sw << "x" << c.sh << " " << int(o);
      }
    }
  }
  // 16-bit boxes of more than 65536 pixels (20000 x 4, 600 x 600) likewise.
  for (const L& c : {L{40000, 4, 2, 1}, L{600, 600, 1, 1}}) {
    Plane<uint16_t> src16(c.sw, c.sh);
    std::fill(src16.px.begin(), src16.px.end(), uint16_t{65535});
    const Plane<uint16_t> out16 = Scaled16(src16, c.sw, c.sh, c.dw, c.dh, kScaleFilterBox);
    for (uint16_t o : out16.px) EXPECT_TRUE(o == 65535 || o == 65534) << c.sw << "x" << c.sh;
  }
  // A non-constant wide box: each half of a 40000-wide plane keeps its own value.
  Plane<uint8_t> halves(40000, 4);
  for (int r = 0; r < 4; ++r) std::fill(halves.row(r) + 20000, halves.row(r) + 40000, 200);
  const Plane<uint8_t> out = Scaled(halves, 40000, 4, 2, 1, kScaleFilterBox);
  EXPECT_EQ(out.at(0, 0), 0);
  EXPECT_TRUE(out.at(0, 1) == 200 || out.at(0, 1) == 199);
}

// Point sampling of sources 32768 or more wide walks 64-bit positions.
TEST(ScalePlane, WidePointSampling) {
  Plane<uint8_t> src(40000, 2);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 40000; ++c) src.at(r, c) = static_cast<uint8_t>(c / 157);
  const Plane<uint8_t> got = Scaled(src, 40000, 2, 3, 1, kScaleFilterPoint);
  EXPECT_EQ(got.px, PointModel(src, 3, 1).px);
  // The enlargement's point sampler too (every row alike, so row blends change nothing).
  Plane<uint8_t> up(3, 4);
  ScalePlaneBilinearUp(40000, 2, 3, 4, 40000, 3, src.px.data(), up.px.data(), kScaleFilterPoint);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(std::vector<uint8_t>(up.row(i), up.row(i) + 3), got.px);
  // A mirrored source of more than 32768 has no 32-bit start, and a step of 32768 pixels or
  // more has no 16.16 value: nothing is written.
  GuardedPlane<uint8_t> dst(3, 1);
  dst.Fill(uint8_t{5});
  ScalePlane(src.px.data(), 40000, -40000, 2, dst.data(), dst.stride(), 3, 1, kScaleFilterPoint);
  Plane<uint8_t> longer(70000, 1);
  for (ScaleFilterKind f : {kScaleFilterPoint, kScaleFilterBilinear, kScaleFilterBox}) {
    ScalePlane(longer.px.data(), 70000, 70000, 1, dst.data(), dst.stride(), 2, 1, f);
    ScalePlane(longer.px.data(), 1, 1, 70000, dst.data(), dst.stride(), 1, 2, f);
  }
  EXPECT_EQ(dst.row(0)[0], 5);
  EXPECT_TRUE(dst.guards_intact());
  // A one-pixel destination of a wide source steps one pixel: it takes the first column.
  ScalePlane(src.px.data(), 40000, 40000, 2, dst.data(), dst.stride(), 1, 1, kScaleFilterPoint);
  EXPECT_EQ(dst.row(0)[0], src.at(0, 0));
}

}  // namespace
