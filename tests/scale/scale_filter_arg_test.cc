// Filter arguments outside the four kinds: the int-returning scalers refuse them with
// nothing written; the void plane scalers scale as with the box filter, inside the plane.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::GuardedImage16;
using qvtest::Rng;

namespace {

// Values on both sides of the valid range 0 to 3: 4 is the first above it, and -1 and INT_MIN are
// below it, so a check of the upper bound alone on a signed value would let those two through.
const int kOutside[] = {4, 5, -1, 7, 1000, INT_MAX, INT_MIN};

ScaleFilterKind F(int f) { return static_cast<ScaleFilterKind>(f); }

// A source in a heap block of exactly its bytes, so that any read outside it is caught.
template <typename T>
std::vector<T> Exact(size_t n, uint32_t seed) {
  // The fixed seed makes each buffer repeatable. The shift drops the low 16 bits of a draw and the
  // cast keeps as many of the rest as T holds, so one generator serves both 8-bit and 16-bit
  // samples.
  Rng rng(seed);
  std::vector<T> v(n);
  for (auto& s : v) s = static_cast<T>(rng.Next() >> 16);
  return v;
}

struct ArgbSizes {
  // A negative source width asks for a mirrored read and a negative height for a flipped one;
  // destination sizes stay positive.
  int sw, sh, dw, dh;
};
// Sizes reaching each ARGB path: even steps, halving, quarter, bilinear both ways, mirror.
const ArgbSizes kArgb[] = {{-8, 8, 4, 4},  {8, 8, 4, 4},   {16, 16, 4, 4}, {8, 8, 2, 2},
                           {7, 5, 13, 11}, {13, 11, 5, 4}, {8, -8, 4, 4},  {9, 9, 3, 3}};

TEST(ScaleFilterArg, ARGBScalersRefuseUnknownFilters) {
  for (const ArgbSizes& s : kArgb) {
    // The sign only gives a direction, so the buffer is sized from magnitudes at four bytes a
    // pixel: -8 x 8 needs 32 * 8 = 256 bytes, with a stride of 32.
    const std::vector<uint8_t> src = Exact<uint8_t>(
        static_cast<size_t>(4 * (s.sw < 0 ? -s.sw : s.sw)) * (s.sh < 0 ? -s.sh : s.sh), 7);
    const int ss = 4 * (s.sw < 0 ? -s.sw : s.sw);
    for (int f : kOutside) {
      GuardedImage d(4 * s.dw, s.dh, 8);
      // Taken before both calls and compared after them, so a write by either scaler fails the
      // test. Each filter value gets a new image, which keeps one failure from spreading to the
      // next.
      const uint64_t h = d.Hash();
      EXPECT_EQ(-1, ARGBScale(src.data(), ss, s.sw, s.sh, d.data(), d.stride(), s.dw, s.dh, F(f)));
      // The clip rectangle spans the whole destination, so an empty clip cannot be the reason for
      // the -1.
      EXPECT_EQ(-1, ARGBScaleClip(src.data(), ss, s.sw, s.sh, d.data(), d.stride(), s.dw, s.dh, 0,
                                  0, s.dw, s.dh, F(f)));
      EXPECT_EQ(h, d.Hash());
      EXPECT_TRUE(d.guards_intact());
    }
  }
  // An 8 x 8 luma plane has 64 samples, and each chroma plane is 4 x 4, hence 16.
  const std::vector<uint8_t> y = Exact<uint8_t>(64, 1), u = Exact<uint8_t>(16, 2),
                             v = Exact<uint8_t>(16, 3);
  for (int f : kOutside) {
    GuardedImage d(16, 4, 8);
    const uint64_t h = d.Hash();
    EXPECT_EQ(-1, YUVToARGBScaleClip(y.data(), 8, u.data(), 4, v.data(), 4, kFourccI420, 8, 8,
                                     d.data(), d.stride(), kFourccARGB, 4, 4, 0, 0, 4, 4, F(f)));
    EXPECT_EQ(h, d.Hash());
  }
}

TEST(ScaleFilterArg, I420ScalersRefuseUnknownFilters) {
  const std::vector<uint8_t> y = Exact<uint8_t>(64, 1), u = Exact<uint8_t>(16, 2),
                             v = Exact<uint8_t>(16, 3);
  const std::vector<uint16_t> y16 = Exact<uint16_t>(64, 1), u16 = Exact<uint16_t>(16, 2),
                              v16 = Exact<uint16_t>(16, 3);
  for (int f : kOutside) {
    // A 3 x 3 picture has (3 + 1) / 2 = 2 chroma columns and rows, so the odd size also covers the
    // rounding up.
    GuardedImage dy(3, 3, 2), du(2, 2, 1), dv(2, 2, 1);
    GuardedImage16 ey(3, 3, 2), eu(2, 2, 1), ev(2, 2, 1);
    const uint64_t h[6] = {dy.Hash(), du.Hash(), dv.Hash(), ey.Hash(), eu.Hash(), ev.Hash()};
    EXPECT_EQ(-1, I420Scale(y.data(), 8, u.data(), 4, v.data(), 4, 8, 8, dy.data(), dy.stride(),
                            du.data(), du.stride(), dv.data(), dv.stride(), 3, 3, F(f)));
    EXPECT_EQ(
        -1, I420Scale_16(y16.data(), 8, u16.data(), 4, v16.data(), 4, 8, 8, ey.data(), ey.stride(),
                         eu.data(), eu.stride(), ev.data(), ev.stride(), 3, 3, F(f)));
    // Must list the images in the same order as h, since the loop below compares the two arrays by
    // index.
    const uint64_t after[6] = {dy.Hash(), du.Hash(), dv.Hash(), ey.Hash(), eu.Hash(), ev.Hash()};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(h[i], after[i]) << f;
  }
}

struct PlaneSizes {
  int sw, sh, dw, dh;
};
// Copy, vertical, 3/4, 1/2, 3/8, 1/4, box, enlargement, reduction, mirror and flip.
const PlaneSizes kPlane[] = {{9, 7, 9, 7},   {9, 7, 9, 3},   {16, 16, 12, 12}, {16, 16, 8, 8},
                             {16, 16, 6, 6}, {16, 16, 4, 4}, {33, 17, 5, 3},   {7, 5, 19, 13},
                             {19, 13, 7, 9}, {-17, 9, 5, 3}, {17, -9, 5, 4}};

// The callable takes source, stride, signed sizes, destination, stride, sizes and filter. The box
// result is made once for each size and every outside value is compared with it, so the test needs
// no expected pixels of its own.
template <typename T, typename Fn>
void ExpectBoxBehaviour(Fn scale) {
  for (const PlaneSizes& s : kPlane) {
    const int aw = s.sw < 0 ? -s.sw : s.sw, ah = s.sh < 0 ? -s.sh : s.sh;
    const std::vector<T> src = Exact<T>(static_cast<size_t>(aw) * ah, 11);
    qvtest::GuardedPlane<T> box(s.dw, s.dh, 3);
    // The stride is the positive width aw even when s.sw is negative, because mirroring changes
    // the reading direction within a row, not the distance between rows.
    scale(src.data(), aw, s.sw, s.sh, box.data(), box.stride(), s.dw, s.dh, kScaleFilterBox);
    for (int f : kOutside) {
      qvtest::GuardedPlane<T> d(s.dw, s.dh, 3);
      scale(src.data(), aw, s.sw, s.sh, d.data(), d.stride(), s.dw, s.dh, F(f));
      EXPECT_EQ(box.Pixels(), d.Pixels()) << f << " " << s.sw << "x" << s.sh;
      EXPECT_TRUE(d.guards_intact());
    }
  }
}

TEST(ScaleFilterArg, PlaneScalersTakeUnknownFiltersAsBox) {
  // T has to be named here, as it cannot be deduced from the function passed in.
  ExpectBoxBehaviour<uint8_t>(ScalePlane);
  ExpectBoxBehaviour<uint16_t>(ScalePlane_16);
}

TEST(ScaleFilterArg, PlaneKernelScalersTakeUnknownFiltersAsBox) {
  // Reduction, enlargement and vertical-only steps of the exported interpolating scalers.
  const std::vector<uint8_t> src = Exact<uint8_t>(17 * 9, 5);
  // These scalers take sizes first, then strides, then pointers; the lambdas put the arguments
  // into the order of the plane scalers.
  auto down = [](const uint8_t* s, int ss, int sw, int sh, uint8_t* d, int ds, int dw, int dh,
                 ScaleFilterKind f) { ScalePlaneBilinearDown(sw, sh, dw, dh, ss, ds, s, d, f); };
  auto up = [](const uint8_t* s, int ss, int sw, int sh, uint8_t* d, int ds, int dw, int dh,
               ScaleFilterKind f) { ScalePlaneBilinearUp(sw, sh, dw, dh, ss, ds, s, d, f); };
  for (int f : kOutside) {
    // The images form pairs a and b, c and e, g and k: the first of each is scaled with the box
    // filter, the second with the outside value.
    GuardedImage a(7, 5, 2), b(7, 5, 2), c(31, 19, 2), e(31, 19, 2), g(17, 5, 2), k(17, 5, 2);
    down(src.data(), 17, 17, 9, a.data(), a.stride(), 7, 5, kScaleFilterBox);
    down(src.data(), 17, 17, 9, b.data(), b.stride(), 7, 5, F(f));
    up(src.data(), 17, 17, 9, c.data(), c.stride(), 31, 19, kScaleFilterBox);
    up(src.data(), 17, 17, 9, e.data(), e.stride(), 31, 19, F(f));
    // The step is 9 * 65536 / 5 = 117964. From a start of 0 the fifth row lies at 4 * 117964,
    // which is just under 7.2, so a blend with the next row still ends inside the 9 source rows.
    ScalePlaneVertical(9, 17, 5, 17, g.stride(), src.data(), g.data(), 0, 0, FixedDiv_C(9, 5), 1,
                       kScaleFilterBox);
    ScalePlaneVertical(9, 17, 5, 17, k.stride(), src.data(), k.data(), 0, 0, FixedDiv_C(9, 5), 1,
                       F(f));
    EXPECT_EQ(a.Pixels(), b.Pixels()) << f;
    EXPECT_EQ(c.Pixels(), e.Pixels()) << f;
    EXPECT_EQ(g.Pixels(), k.Pixels()) << f;
    EXPECT_TRUE(b.guards_intact() && e.guards_intact() && k.guards_intact());
  }
}

}  // namespace
