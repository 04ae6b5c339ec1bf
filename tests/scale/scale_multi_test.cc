// Three-plane scalers: argument checks, chroma sizes, per-plane delegation.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "qv_yuv/scale.h"
#include "tests/support/test_util.h"

namespace {

using qvtest::GuardedPlane;
using qvtest::Rng;

template <typename T>
struct I420 {
  GuardedPlane<T> y, u, v;
  // Chroma sizes round up, so 5 x 3 luma has 3 x 2 chroma. The v plane is padded by one more than
  // u, which gives the two different strides and exposes a scaler that uses one stride for both.
  I420(int w, int h, int pad = 0, bool bottom_up = false)
      : y(w, h, pad, bottom_up),
        u((w + 1) / 2, (h + 1) / 2, pad, bottom_up),
        v((w + 1) / 2, (h + 1) / 2, pad + 1, bottom_up) {}
  void Fill(uint32_t seed) {
    // One generator runs on through the three planes, so their contents differ and swapped planes
    // would show up in a comparison.
    Rng rng(seed);
    y.Fill(rng);
    u.Fill(rng);
    v.Fill(rng);
  }
  bool intact() const { return y.guards_intact() && u.guards_intact() && v.guards_intact(); }
};

// Gives the expected result for one plane by scaling it alone into a plain destination; the tests
// compare the three-plane scalers with it plane by plane.
template <typename T>
std::vector<T> PlaneScaled(const GuardedPlane<T>& s, int sw, int sh, int dw, int dh,
                           ScaleFilterKind f) {
  GuardedPlane<T> d(dw, dh);
  // The choice must be made at compile time: each scaler takes pointers to its own sample type, so
  // the other branch would not compile for this T.
  if constexpr (sizeof(T) == 1) {
    ScalePlane(s.data(), s.stride(), sw, sh, d.data(), d.stride(), dw, dh, f);
  } else {
    ScalePlane_16(s.data(), s.stride(), sw, sh, d.data(), d.stride(), dw, dh, f);
  }
  return d.Pixels();
}

int Scale8(const I420<uint8_t>& s, int sw, int sh, I420<uint8_t>& d, int dw, int dh,
           ScaleFilterKind f) {
  return I420Scale(s.y.data(), s.y.stride(), s.u.data(), s.u.stride(), s.v.data(), s.v.stride(), sw,
                   sh, d.y.data(), d.y.stride(), d.u.data(), d.u.stride(), d.v.data(), d.v.stride(),
                   dw, dh, f);
}

struct SizeCase {
  // Source sizes may be negative for mirroring or flipping; the buffers are made from their
  // magnitudes.
  int sw, sh, dw, dh;
  ScaleFilterKind f;
};

// Each plane is the plane scaler's result for its own sizes (chroma from the signed sizes).
TEST(I420Scale, PlanesScaledWithChromaSizes) {
  const SizeCase cases[] = {{5, 3, 10, 6, kScaleFilterBilinear}, {5, 5, 3, 3, kScaleFilterBox},
                            {-5, 3, 4, 7, kScaleFilterLinear},   {9, -7, 9, 7, kScaleFilterPoint},
                            {-7, -9, 3, 2, kScaleFilterBox},     {6, 4, 6, 4, kScaleFilterBox}};
  uint32_t seed = 1;
  for (const SizeCase& c : cases) {
    const int aw = c.sw < 0 ? -c.sw : c.sw, ah = c.sh < 0 ? -c.sh : c.sh;
    // The magnitude is halved and the sign put back afterwards. Halving the signed value would
    // round the other way: for -5, (-5 + 1) >> 1 is -2, while the chroma plane has 3 columns and
    // needs -3.
    const int scw = c.sw < 0 ? -((aw + 1) >> 1) : (aw + 1) >> 1;
    const int sch = c.sh < 0 ? -((ah + 1) >> 1) : (ah + 1) >> 1;
    I420<uint8_t> src(aw, ah, 3);
    src.Fill(seed);
    // The destination is padded and stored bottom-up while the expected planes are plain, so a
    // stride taken as positive or equal to the width would show.
    I420<uint8_t> dst(c.dw, c.dh, 2, true);
    ASSERT_EQ(Scale8(src, c.sw, c.sh, dst, c.dw, c.dh, c.f), 0);
    EXPECT_EQ(dst.y.Pixels(), PlaneScaled(src.y, c.sw, c.sh, c.dw, c.dh, c.f));
    EXPECT_EQ(dst.u.Pixels(), PlaneScaled(src.u, scw, sch, (c.dw + 1) >> 1, (c.dh + 1) >> 1, c.f));
    EXPECT_EQ(dst.v.Pixels(), PlaneScaled(src.v, scw, sch, (c.dw + 1) >> 1, (c.dh + 1) >> 1, c.f));
    EXPECT_TRUE(dst.intact());

    I420<uint16_t> src16(aw, ah), dst16(c.dw, c.dh, 1);
    // The seed moves on only here, after both depths have used it, so each case gets new content.
    src16.Fill(seed++);
    ASSERT_EQ(I420Scale_16(src16.y.data(), src16.y.stride(), src16.u.data(), src16.u.stride(),
                           src16.v.data(), src16.v.stride(), c.sw, c.sh, dst16.y.data(),
                           dst16.y.stride(), dst16.u.data(), dst16.u.stride(), dst16.v.data(),
                           dst16.v.stride(), c.dw, c.dh, c.f),
              0);
    EXPECT_EQ(dst16.y.Pixels(), PlaneScaled(src16.y, c.sw, c.sh, c.dw, c.dh, c.f));
    EXPECT_EQ(dst16.v.Pixels(),
              PlaneScaled(src16.v, scw, sch, (c.dw + 1) >> 1, (c.dh + 1) >> 1, c.f));
    EXPECT_TRUE(dst16.intact());
  }
}

TEST(I420Scale, EqualSizesCopy) {
  // The padding gives the destination other strides than the source, so the copy has to go row by
  // row. Chroma is 4 x 3 on both sides and is copied as well.
  I420<uint8_t> src(7, 5), dst(7, 5, 4);
  src.Fill(9);
  ASSERT_EQ(Scale8(src, 7, 5, dst, 7, 5, kScaleFilterBilinear), 0);
  EXPECT_EQ(dst.y.Pixels(), src.y.Pixels());
  EXPECT_EQ(dst.u.Pixels(), src.u.Pixels());
  EXPECT_EQ(dst.v.Pixels(), src.v.Pixels());
}

TEST(I420Scale, RejectsBadArgumentsWritingNothing) {
  I420<uint8_t> src(4, 4), dst(4, 4);
  src.Fill(3);
  dst.y.Fill(uint8_t{7});
  dst.u.Fill(uint8_t{7});
  dst.v.Fill(uint8_t{7});
  const std::vector<uint8_t> before = dst.y.Pixels();
  struct Bad {
    int sw, sh, dw, dh;
  };
  // The source really holds 4 x 4 pixels, so the oversized cases must be refused before any row is
  // read. Magnitudes of 32769 are refused in both signs for the width.
  for (const Bad& b : {Bad{0, 4, 2, 2}, Bad{4, 0, 2, 2}, Bad{4, 4, 0, 2}, Bad{4, 4, 2, -1},
                       Bad{32769, 4, 2, 2}, Bad{-32769, 4, 2, 2}, Bad{4, 32769, 2, 2}}) {
    EXPECT_EQ(Scale8(src, b.sw, b.sh, dst, b.dw, b.dh, kScaleFilterBox), -1)
        << b.sw << "x" << b.sh << " -> " << b.dw << "x" << b.dh;
  }
  const uint8_t* s[3] = {src.y.data(), src.u.data(), src.v.data()};
  uint8_t* d[3] = {dst.y.data(), dst.u.data(), dst.v.data()};
  for (int k = 0; k < 6; ++k) {
    // The pointers are copied anew on each turn so that exactly one is null: k from 0 to 2 clears
    // a source plane, k from 3 to 5 the destination plane k - 3, so k = 4 clears the destination
    // u.
    const uint8_t* sp[3] = {s[0], s[1], s[2]};
    uint8_t* dp[3] = {d[0], d[1], d[2]};
    if (k < 3)
      sp[k] = nullptr;
    else
      dp[k - 3] = nullptr;
    EXPECT_EQ(I420Scale(sp[0], 4, sp[1], 2, sp[2], 2, 4, 4, dp[0], 4, dp[1], 2, dp[2], 2, 2, 2,
                        kScaleFilterPoint),
              -1);
    EXPECT_EQ(Scale(sp[0], sp[1], sp[2], 4, 2, 2, 4, 4, dp[0], dp[1], dp[2], 4, 2, 2, 2, 2, 1), -1);
  }
  // One array stands in for all three planes on each side: 16 samples hold the 4 x 4 luma, and the
  // overlap does not matter because each call must return before writing.
  uint16_t s16[16] = {}, d16[16] = {};
  EXPECT_EQ(
      I420Scale_16(s16, 4, s16, 2, s16, 2, 0, 4, d16, 4, d16, 2, d16, 2, 2, 2, kScaleFilterPoint),
      -1);
  EXPECT_EQ(I420Scale_16(nullptr, 4, s16, 2, s16, 2, 4, 4, d16, 4, d16, 2, d16, 2, 2, 2,
                         kScaleFilterPoint),
            -1);
  EXPECT_EQ(dst.y.Pixels(), before);
  EXPECT_TRUE(dst.intact());
}

// Scale takes unpaired pointers and strides; interpolate selects box or point.
TEST(Scale, MatchesI420ScaleWithBoxOrPoint) {
  I420<uint8_t> src(13, 9, 2);
  src.Fill(11);
  // The 5 checks that a nonzero value other than 1 selects box as well.
  for (int interpolate : {0, 1, 5}) {
    for (const SizeCase& c :
         {SizeCase{13, 9, 4, 3, kScaleFilterBox}, SizeCase{13, 9, 7, 5, kScaleFilterBox}}) {
      // The extra padding in b gives it different strides from a, so the match does not depend on
      // equal layouts.
      I420<uint8_t> a(c.dw, c.dh), b(c.dw, c.dh, 1);
      const ScaleFilterKind f = interpolate ? kScaleFilterBox : kScaleFilterPoint;
      ASSERT_EQ(Scale8(src, 13, 9, a, c.dw, c.dh, f), 0);
      ASSERT_EQ(Scale(src.y.data(), src.u.data(), src.v.data(), src.y.stride(), src.u.stride(),
                      src.v.stride(), 13, 9, b.y.data(), b.u.data(), b.v.data(), b.y.stride(),
                      b.u.stride(), b.v.stride(), c.dw, c.dh, interpolate),
                0);
      EXPECT_EQ(a.y.Pixels(), b.y.Pixels());
      EXPECT_EQ(a.u.Pixels(), b.u.Pixels());
      EXPECT_EQ(a.v.Pixels(), b.v.Pixels());
    }
  }
}

}  // namespace
