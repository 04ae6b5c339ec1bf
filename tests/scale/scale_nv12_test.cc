// NV12 scaling against I420Scale of the split planes: every filter, up and down, the
// fixed-ratio paths, odd sizes, mirrored and flipped sources, padded and bottom-up strides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::Rng;

namespace {

// Sizes are kept positive here; the test applies the signs for mirroring and flipping through sx
// and sy.
struct Case {
  int sw, sh, dw, dh;
};
// Halves, quarters, 3/4 and 3/8 (the fixed-ratio reductions), odd sizes either way, a
// doubling, the identity and a one-pixel source.
const Case kCases[] = {{64, 48, 32, 24}, {64, 48, 16, 12}, {64, 48, 48, 36}, {64, 48, 24, 18},
                       {17, 13, 9, 7},   {33, 19, 7, 5},   {7, 5, 23, 17},   {8, 8, 16, 16},
                       {12, 10, 12, 10}, {1, 1, 5, 3},     {35, 39, 39, 41}, {73, 5, 2, 9}};

// Rounds up, so 7 gives 4. It is used on positive sizes only, since adding 1 to a negative size
// would round its magnitude down.
int Half(int n) { return (n + 1) / 2; }

TEST(NV12Scale, MatchesI420ScaleOfTheSplitPlanes) {
  // The expected picture takes the long way round: split the interleaved chroma, scale three
  // planes with I420Scale, then merge u and v again. NV12Scale must reach the same bytes directly
  // from the interleaved plane.
  uint32_t seed = 5;
  for (const Case& c : kCases) {
    for (int filter = 0; filter < 4; ++filter) {
      for (int sx : {1, -1}) {
        for (int sy : {1, -1}) {
          // Read before seed is advanced on the next line. The seed starts odd and rises by one on
          // each innermost turn, so upright sources are the padded ones, and flipped sources come
          // with tight luma and bottom-up chroma.
          const bool padded = (seed & 1) != 0;
          Rng rng(seed++);
          const int scw = Half(c.sw), sch = Half(c.sh), dcw = Half(c.dw), dch = Half(c.dh);
          // The chroma row holds pairs, so its width in bytes is twice the rounded-up half: a
          // 17-pixel row has 9 pairs and 18 bytes, one more than the luma row.
          GuardedImage y(c.sw, c.sh, padded ? 3 : 0), uv(2 * scw, sch, padded ? 1 : 0, !padded);
          y.Fill(rng);
          uv.Fill(rng);
          GuardedImage u(scw, sch), v(scw, sch);
          // The width passed here counts pairs, not bytes, as it does for the merge below.
          SplitUVPlane(uv.data(), uv.stride(), u.data(), u.stride(), v.data(), v.stride(), scw,
                       sch);
          GuardedImage wy(c.dw, c.dh), wu(dcw, dch), wv(dcw, dch);
          const auto f = static_cast<ScaleFilterKind>(filter);
          ASSERT_EQ(0, I420Scale(y.data(), y.stride(), u.data(), u.stride(), v.data(), v.stride(),
                                 sx * c.sw, sy * c.sh, wy.data(), wy.stride(), wu.data(),
                                 wu.stride(), wv.data(), wv.stride(), c.dw, c.dh, f));
          GuardedImage wuv(2 * dcw, dch);
          MergeUVPlane(wu.data(), wu.stride(), wv.data(), wv.stride(), wuv.data(), wuv.stride(),
                       dcw, dch);
          // The destination layout is varied against the source: a padded source goes to tight,
          // bottom-up luma and a tight one to padded luma, while the chroma is always padded.
          GuardedImage gy(c.dw, c.dh, padded ? 0 : 2, padded), guv(2 * dcw, dch, 5);
          // Names the signed sizes and the filter, because a failure inside five nested loops
          // could not be traced to its case otherwise.
          const std::string where = std::to_string(sx * c.sw) + "x" + std::to_string(sy * c.sh) +
                                    " to " + std::to_string(c.dw) + "x" + std::to_string(c.dh) +
                                    " filter " + std::to_string(filter);
          ASSERT_EQ(0, NV12Scale(y.data(), y.stride(), uv.data(), uv.stride(), sx * c.sw, sy * c.sh,
                                 gy.data(), gy.stride(), guv.data(), guv.stride(), c.dw, c.dh, f))
              << where;
          EXPECT_TRUE(gy.guards_intact() && guv.guards_intact()) << where;
          EXPECT_EQ(wy.Pixels(), gy.Pixels()) << where;
          EXPECT_EQ(wuv.Pixels(), guv.Pixels()) << where;
        }
      }
    }
  }
}

TEST(NV12Scale, InvalidArgumentsWriteNothing) {
  // The 64 x 64 bytes serve as both luma and chroma and are ample for a 16 x 16 source, so in each
  // call below only the one bad argument can cause the refusal.
  std::vector<uint8_t> src(64 * 64, 3);
  GuardedImage y(8, 8), uv(8, 4);
  const uint8_t* s = src.data();
  auto run = [&](const uint8_t* sy, const uint8_t* suv, uint8_t* dy, uint8_t* duv, int sw, int sh,
                 int dw, int dh) {
    return NV12Scale(sy, 64, suv, 64, sw, sh, dy, y.stride(), duv, uv.stride(), dw, dh,
                     kScaleFilterBox);
  };
  EXPECT_EQ(-1, run(nullptr, s, y.data(), uv.data(), 16, 16, 8, 8));
  EXPECT_EQ(-1, run(s, nullptr, y.data(), uv.data(), 16, 16, 8, 8));
  EXPECT_EQ(-1, run(s, s, nullptr, uv.data(), 16, 16, 8, 8));
  EXPECT_EQ(-1, run(s, s, y.data(), nullptr, 16, 16, 8, 8));
  EXPECT_EQ(-1, run(s, s, y.data(), uv.data(), 0, 16, 8, 8));
  EXPECT_EQ(-1, run(s, s, y.data(), uv.data(), 16, 0, 8, 8));
  // A width of 40000 is far more than the buffer holds, so the size check has to come before any
  // read.
  EXPECT_EQ(-1, run(s, s, y.data(), uv.data(), 40000, 16, 8, 8));
  EXPECT_EQ(-1, run(s, s, y.data(), uv.data(), -40000, 16, 8, 8));
  EXPECT_EQ(-1, run(s, s, y.data(), uv.data(), 16, -40000, 8, 8));
  EXPECT_EQ(-1, run(s, s, y.data(), uv.data(), 16, 16, 0, 8));
  // A negative height is a flip for the source only; for the destination it is an error.
  EXPECT_EQ(-1, run(s, s, y.data(), uv.data(), 16, 16, 8, -8));
  for (int filter : {4, -1, 1000}) {
    EXPECT_EQ(-1, NV12Scale(s, 64, s, 64, 16, 16, y.data(), y.stride(), uv.data(), uv.stride(), 8,
                            8, static_cast<ScaleFilterKind>(filter)));
  }
  // Neither image was ever filled, so the pixels still hold the guard byte they were created with.
  // One pass at the end covers all the refused calls above.
  for (const GuardedImage* g : {&y, &uv}) {
    for (uint8_t b : g->Pixels()) EXPECT_EQ(qvtest::kGuardByte, b);
  }
}

}  // namespace
