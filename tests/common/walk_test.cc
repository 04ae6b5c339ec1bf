// The row walk: bands of a call put together give the whole call, flipped or not, folded
// or not, and a band that would split a 4:2:0 chroma pair is refused.
#include "src/common/walk.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "src/convert/yuv_to_rgb_walk.h"
#include "tests/support/band_cuts.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::Rng;

namespace {

namespace walk = qv::walk;

// Band cuts of an image of h rows: whole, two halves and ragged bands, all on even rows.
std::vector<std::vector<int>> EvenCuts(int h) {
  std::vector<std::vector<int>> cuts = {{0, h}};
  if (h > 2) cuts.push_back({0, 2, h});
  if (h > 4) cuts.push_back({0, 2, 4, h});
  cuts.push_back({0, 0, h, h});  // empty bands at either end
  return cuts;
}

struct Yuv420 {
  Yuv420(int w, int h, int pad, uint32_t seed)
      : y(w, h, pad),
        u((w + 1) / 2, (h + 1) / 2, pad),
        v((w + 1) / 2, (h + 1) / 2, pad),
        uv(2 * ((w + 1) / 2), (h + 1) / 2, pad) {
    Rng rng(seed);
    y.Fill(rng);
    u.Fill(rng);
    v.Fill(rng);
    uv.Fill(rng);
  }
  GuardedImage y, u, v, uv;
};

// I420 to ARGB through the family walker, band by band, against the exported function run
// on the whole image, upright and flipped.
TEST(Walk, PlanarBandsEqualWholeImage) {
  for (int w : {1, 7, 16, 33}) {
    for (int h : {1, 2, 5, 8, 9}) {
      for (int sign : {1, -1}) {
        const Yuv420 src(w, h, 3, w * 31 + h);
        GuardedImage whole(4 * w, h, 5), banded(4 * w, h, 5);
        ASSERT_EQ(
            0, I420ToARGB(src.y.data(), src.y.stride(), src.u.data(), src.u.stride(), src.v.data(),
                          src.v.stride(), whole.data(), whole.stride(), w, sign * h));
        for (const std::vector<int>& cut : EvenCuts(h)) {
          banded.Fill(uint8_t{0});
          for (size_t i = 0; i + 1 < cut.size(); ++i) {
            const int rc =
                qv::yuv2rgb::PlanarToRgb<uint8_t, I422ToARGBRow_C, qv::yuv2rgb::kChromaHalfRows,
                                         qv::yuv2rgb::kNoFold, 4>(
                    src.y.data(), src.y.stride(), src.u.data(), src.u.stride(), src.v.data(),
                    src.v.stride(), banded.data(), banded.stride(), &kYuvI601Constants, w, sign * h,
                    {cut[i], cut[i + 1]});
            ASSERT_EQ(0, rc);
          }
          EXPECT_EQ(banded.Pixels(), whole.Pixels()) << w << "x" << sign * h;
          EXPECT_TRUE(banded.guards_intact());
        }
      }
    }
  }
}

TEST(Walk, SemiPlanarBandsEqualWholeImage) {
  for (int w : {3, 16}) {
    for (int h : {5, 6}) {
      for (int sign : {1, -1}) {
        const Yuv420 src(w, h, 0, w + h);
        GuardedImage whole(4 * w, h, 2), banded(4 * w, h, 2);
        ASSERT_EQ(0, NV12ToARGB(src.y.data(), src.y.stride(), src.uv.data(), src.uv.stride(),
                                whole.data(), whole.stride(), w, sign * h));
        for (const std::vector<int>& cut : EvenCuts(h)) {
          banded.Fill(uint8_t{0});
          for (size_t i = 0; i + 1 < cut.size(); ++i) {
            ASSERT_EQ(
                0, (qv::yuv2rgb::BiplanarToRgb<NV12ToARGBRow_C, 4>(
                       src.y.data(), src.y.stride(), src.uv.data(), src.uv.stride(), banded.data(),
                       banded.stride(), &kYuvI601Constants, w, sign * h, {cut[i], cut[i + 1]})));
          }
          EXPECT_EQ(banded.Pixels(), whole.Pixels()) << w << "x" << sign * h;
        }
      }
    }
  }
}

// One plane to one through the engine itself, tight (each band folds) and padded, against
// the exported repacking; any band start is allowed when no plane steps by half rows.
TEST(Walk, OneToOneBandsFoldAndEqualWholeImage) {
  for (int pad : {0, 4}) {
    for (int sign : {1, -1}) {
      const int w = 9, h = 7;
      Rng rng(pad + 3);
      GuardedImage src(4 * w, h, pad);
      src.Fill(rng);
      GuardedImage whole(3 * w, h, pad), banded(3 * w, h, pad);
      ASSERT_EQ(0,
                ARGBToRGB24(src.data(), src.stride(), whole.data(), whole.stride(), w, sign * h));
      int calls = 0;
      for (int first : {0, 1, 4}) {
        const int last = first == 0 ? 1 : first == 1 ? 4 : h;
        ASSERT_EQ(0, walk::Walk(
                         walk::kSrc, walk::kFoldTight, w, sign * h, {first, last},
                         [&](const uint8_t* s, uint8_t* d, int n) {
                           ++calls;
                           ARGBToRGB24Row_C(s, d, n);
                         },
                         walk::In(src.data(), src.stride(), 4 * w),
                         walk::Out(banded.data(), banded.stride(), 3 * w)));
      }
      EXPECT_EQ(banded.Pixels(), whole.Pixels()) << pad << " " << sign;
      // Tight and upright: one kernel call per band. Padded or flipped: one per row.
      EXPECT_EQ(calls, pad == 0 && sign == 1 ? 3 : h);
      EXPECT_TRUE(banded.guards_intact());
    }
  }
}

// The pair walk hands a two-row kernel both luma rows of a chroma row: a pair made of two
// one-row kernel calls gives I420ToARGB, band by band and flipped, with the lone last row
// of an odd height going to the one-row function.
TEST(Walk, PairsShareOneChromaRowAndBandsEqualWholeImage) {
  for (int h : {1, 4, 7}) {
    for (int sign : {1, -1}) {
      const int w = 11;
      const Yuv420 src(w, h, 1, h * 5 + 2);
      GuardedImage whole(4 * w, h, 3), banded(4 * w, h, 3);
      ASSERT_EQ(0,
                I420ToARGB(src.y.data(), src.y.stride(), src.u.data(), src.u.stride(), src.v.data(),
                           src.v.stride(), whole.data(), whole.stride(), w, sign * h));
      for (const std::vector<int>& cut : EvenCuts(h)) {
        banded.Fill(uint8_t{0});
        int pairs = 0, singles = 0;
        for (size_t i = 0; i + 1 < cut.size(); ++i) {
          ASSERT_EQ(
              0,
              walk::WalkPairs(
                  walk::kDst, w, sign * h, {cut[i], cut[i + 1]},
                  [&](const uint8_t* y0, const uint8_t* u0, const uint8_t* v0, uint8_t* d0,
                      const uint8_t* y1, const uint8_t* u1, const uint8_t* v1, uint8_t* d1, int n) {
                    ++pairs;
                    EXPECT_EQ(u0, u1);
                    EXPECT_EQ(v0, v1);
                    I422ToARGBRow_C(y0, u0, v0, d0, &kYuvI601Constants, n);
                    I422ToARGBRow_C(y1, u1, v1, d1, &kYuvI601Constants, n);
                  },
                  [&](const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* d, int n) {
                    ++singles;
                    I422ToARGBRow_C(y, u, v, d, &kYuvI601Constants, n);
                  },
                  walk::In(src.y.data(), src.y.stride(), w),
                  walk::In(src.u.data(), src.u.stride(), (w + 1) / 2, walk::kHalfRows),
                  walk::In(src.v.data(), src.v.stride(), (w + 1) / 2, walk::kHalfRows),
                  walk::Out(banded.data(), banded.stride(), 4 * w)));
        }
        EXPECT_EQ(banded.Pixels(), whole.Pixels()) << h << " " << sign;
        EXPECT_EQ(pairs, h / 2);
        EXPECT_EQ(singles, h & 1);
      }
    }
  }
}

TEST(Walk, RefusesBadBandsAndOverlongRows) {
  uint8_t y[8] = {}, c[8] = {}, d[64] = {};
  const auto run = [&](walk::Band band, int width) {
    return walk::Walk(
        walk::kDst, walk::kNoFold, width, 4, band,
        [](const uint8_t*, const uint8_t*, uint8_t*, int) {}, walk::In(y, 2, width),
        walk::In(c, 2, width, walk::kHalfRows), walk::Out(d, 8, 4 * int64_t{width}));
  };
  EXPECT_EQ(0, run({0, 4}, 2));
  EXPECT_EQ(0, run({2, 100}, 2));  // clipped to the image
  EXPECT_EQ(-1, run({1, 4}, 2));   // would split a chroma pair
  EXPECT_EQ(-1, run({-2, 4}, 2));
  EXPECT_EQ(-1, run({3, 2}, 2));
  EXPECT_EQ(-1, run({0, 4}, INT_MAX / 4 + 1));  // the destination row's byte length overflows
}

// The shape helpers of the families (one source, two sources, in-place rectangle) run band
// by band equal the exported functions built on them run whole.
struct ShapeImages {
  ShapeImages(int w, int h, int pad, uint32_t seed)
      : src0(4 * w, h, pad), src1(4 * w, h, pad), dst(4 * (w + 2), h + 1, pad) {
    Rng rng(seed);
    for (GuardedImage* p : {&src0, &src1, &dst}) p->Fill(rng);
  }
  std::vector<uint8_t> Outputs() const { return dst.Pixels(); }
  bool guards_intact() const { return dst.guards_intact(); }
  GuardedImage src0, src1, dst;
};

struct Shape {
  std::string name;
  walk::Cut cut;
  std::function<int(ShapeImages&, int, int, const walk::Band*)> run;
};

TEST(Walk, ShapeBandsEqualWholeImage) {
  const std::vector<Shape> shapes = {
      {"SourceToDest/ARGBToRGB24", walk::kCutAnyRow,
       [](ShapeImages& m, int w, int h, const walk::Band* b) {
         return b ? qv::SourceToDest<4, 3>(m.src0.data(), m.src0.stride(), m.dst.data(),
                                           m.dst.stride(), w, h, ARGBToRGB24Row_C, *b)
                  : ARGBToRGB24(m.src0.data(), m.src0.stride(), m.dst.data(), m.dst.stride(), w, h);
       }},
      {"TwoSourcesToDest/ARGBAdd", walk::kCutAnyRow,
       [](ShapeImages& m, int w, int h, const walk::Band* b) {
         return b ? qv::TwoSourcesToDest<4>(m.src0.data(), m.src0.stride(), m.src1.data(),
                                            m.src1.stride(), m.dst.data(), m.dst.stride(), w, h,
                                            ARGBAddRow_C, *b)
                  : ARGBAdd(m.src0.data(), m.src0.stride(), m.src1.data(), m.src1.stride(),
                            m.dst.data(), m.dst.stride(), w, h);
       }},
      {"RectInPlace/ARGBSepia at (2, 1)", walk::kCutAnyRow,
       [](ShapeImages& m, int w, int h, const walk::Band* b) {
         if (h < 0) return 0;  // a rectangle has no flip
         return b ? qv::RectInPlace<4>(
                        m.dst.data(), m.dst.stride(), 2, 1, w, h,
                        [](uint8_t* p, int n) { ARGBSepiaRow_C(p, n); }, *b)
                  : ARGBSepia(m.dst.data(), m.dst.stride(), 2, 1, w, h);
       }},
  };
  qvtest::ExpectTableBandsEqualWhole(shapes,
                                     [](const Shape&, int w, int h, int pad, uint32_t seed) {
                                       return ShapeImages(w, h, pad, seed);
                                     });
}

}  // namespace
