// Filter reduction, the 16.16 divisions and the start positions and steps of each filter.
#include <gtest/gtest.h>

#include "qv_yuv/scale.h"

namespace {

TEST(FixedDiv, Examples) {
  // The quotient in 16.16 is cut, not rounded: 640 * 65536 / 480 is 87381.33 and gives 87381.
  EXPECT_EQ(FixedDiv_C(640, 480), 87381);
  EXPECT_EQ(FixedDiv_C(1, 3), 21845);
  EXPECT_EQ(FixedDiv_C(640, 320), 131072);
  EXPECT_EQ(FixedDiv_C(-1, 2), -32768);
  // This step is slightly less than half a pixel, so that the last sample keeps a right-hand
  // neighbour to blend with: 639 steps of 32716 make 20905524, just under 319 * 65536 = 20905984,
  // so the blend uses columns 318 and 319.
  EXPECT_EQ(FixedDiv1_C(320, 640), 32716);
  EXPECT_EQ(FixedDiv1_C(240, 480), 32699);
  EXPECT_EQ(FixedDiv1_C(2, 4), 21845);
  // A one-pixel source gives a negative step here, so a caller has to treat that size apart; the
  // slope table below expects a step of 0 for 1 x 1 to 4 x 4.
  EXPECT_EQ(FixedDiv1_C(1, 2), -1);
}

struct ReduceCase {
  int sw, sh, dw, dh;
  ScaleFilterKind in, out;
};

TEST(ScaleFilterReduce, Table) {
  // Box gives way to bilinear while neither side shrinks by more than half, so 640 to 320 changes
  // and 641 to 320 does not. Bilinear loses a direction in which blending adds nothing: equal
  // size, a one-pixel source, or an exact third such as 480 to 160, where each sample falls on a
  // pixel centre. An unknown filter comes back as it went in.
  const ReduceCase cases[] = {
      {640, 480, 320, 240, kScaleFilterBox, kScaleFilterBilinear},
      {641, 480, 320, 240, kScaleFilterBox, kScaleFilterBox},
      {640, 481, 320, 240, kScaleFilterBox, kScaleFilterBox},
      {-640, -480, 320, 240, kScaleFilterBox, kScaleFilterBilinear},
      {640, 480, 320, 480, kScaleFilterBilinear, kScaleFilterLinear},
      {960, 480, 320, 480, kScaleFilterBilinear, kScaleFilterPoint},
      {640, 480, 640, 480, kScaleFilterBilinear, kScaleFilterPoint},
      {1, 480, 320, 240, kScaleFilterBilinear, kScaleFilterPoint},
      {640, 480, 320, 160, kScaleFilterBilinear, kScaleFilterLinear},
      {640, 1, 320, 5, kScaleFilterBilinear, kScaleFilterLinear},
      {640, 1, 640, 5, kScaleFilterBilinear, kScaleFilterPoint},
      {640, 480, 480, 360, kScaleFilterBilinear, kScaleFilterBilinear},
      {640, 480, 320, 240, kScaleFilterLinear, kScaleFilterLinear},
      {640, 480, 640, 240, kScaleFilterLinear, kScaleFilterPoint},
      {1, 480, 640, 240, kScaleFilterLinear, kScaleFilterPoint},
      {640, 480, 320, 240, kScaleFilterPoint, kScaleFilterPoint},
      {640, 480, 320, 240, static_cast<ScaleFilterKind>(7), static_cast<ScaleFilterKind>(7)},
  };
  for (const ReduceCase& c : cases) {
    EXPECT_EQ(ScaleFilterReduce(c.sw, c.sh, c.dw, c.dh, c.in), c.out)
        << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh << " filter " << c.in;
  }
}

struct SlopeCase {
  int sw, sh, dw, dh;
  ScaleFilterKind f;
  // Expected start positions and steps in 16.16, so 65536 is one source pixel.
  int x, y, dx, dy;
};

TEST(ScaleSlope, Table) {
  // Bilinear reduction starts half a step in, less half a pixel: 87381 / 2 - 32768 = 10922. Point
  // starts at half a step and box at 0. A mirrored source negates dx and starts at the far end,
  // for point at 65536 + 319 * 131072 = 41877504. For 40000 to 1 with point, the step is held at
  // one pixel.
  const SlopeCase cases[] = {
      {640, 480, 480, 360, kScaleFilterBilinear, 10922, 10922, 87381, 87381},
      {320, 240, 640, 480, kScaleFilterBilinear, 0, 0, 32716, 32699},
      {640, 480, 320, 240, kScaleFilterPoint, 65536, 65536, 131072, 131072},
      {-640, 480, 320, 240, kScaleFilterPoint, 41877504, 65536, -131072, 131072},
      {640, 480, 320, 240, kScaleFilterBilinear, 32768, 32768, 131072, 131072},
      {640, 480, 320, 240, kScaleFilterLinear, 32768, 65536, 131072, 131072},
      {640, 480, 100, 100, kScaleFilterBox, 0, 0, 419430, 314572},
      {40000, 10, 1, 10, kScaleFilterPoint, 32768, 32768, 65536, 65536},
      {10, 40000, 10, 1, kScaleFilterPoint, 32768, 32768, 65536, 65536},
      {1, 1, 4, 4, kScaleFilterBilinear, 0, 0, 0, 0},
      {5, 5, 1, 1, kScaleFilterBilinear, 131072, 131072, 327680, 327680},
      {-640, 480, 320, 240, kScaleFilterBox, 41811968, 0, -131072, 131072},
  };
  for (const SlopeCase& c : cases) {
    int x = 0, y = 0, dx = 0, dy = 0;
    ScaleSlope(c.sw, c.sh, c.dw, c.dh, c.f, &x, &y, &dx, &dy);
    EXPECT_EQ(x, c.x) << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh << " f" << c.f;
    EXPECT_EQ(y, c.y) << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh << " f" << c.f;
    EXPECT_EQ(dx, c.dx) << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh << " f" << c.f;
    EXPECT_EQ(dy, c.dy) << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh << " f" << c.f;
  }
}

TEST(ScaleSlope, OnePixelFromNothingKeepsCallerValues) {
  for (ScaleFilterKind f : {kScaleFilterBilinear, kScaleFilterLinear}) {
    // The 7 and 9 are marks that show whether x and dx were written; y and dy are not compared, as
    // the height here is an ordinary halving.
    int x = 7, y = 0, dx = 9, dy = 0;
    ScaleSlope(0, 4, 1, 2, f, &x, &y, &dx, &dy);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(dx, 9);
  }
}

TEST(ScaleSlope, MirroredPointHalvingWalksFromTheLastColumn) {
  int x = 0, y = 0, dx = 0, dy = 0;
  ScaleSlope(-640, 480, 320, 240, kScaleFilterPoint, &x, &y, &dx, &dy);
  // The walk visits columns 639, 637 and so on down to 1: 41877504 - 319 * 131072 = 65536, which
  // is column 1. These are the columns of the unmirrored halving in reverse order.
  EXPECT_EQ(x >> 16, 639);
  EXPECT_EQ((x + 319 * dx) >> 16, 1);
}

}  // namespace
