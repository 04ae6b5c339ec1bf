// Golden cases of the ARGB scaling kernels and the ARGB scalers.
#include "qv_yuv/qv_yuv.h"
#include "tests/golden/golden.h"

using qvtest::GuardedImage;
using qvtest::HashPlanes;
using qvtest::Rng;

namespace {

// One scale per case: a source of sw x sh pixels (padded, optionally bottom-up) into a
// destination of dw x dh pixels (padded, optionally bottom-up).
uint64_t ScaleCase(uint32_t seed, int sw, int sh, int dw, int dh, int filter, bool mirror,
                   bool flip, bool src_bottom_up, bool dst_bottom_up) {
  Rng rng(seed);
  // Plane widths are in bytes, so pixel widths are multiplied by four here, whereas the scaler
  // below takes pixels.
  GuardedImage src(sw * 4, sh, 12, src_bottom_up), dst(dw * 4, dh, 8, dst_bottom_up);
  src.Fill(rng);
  // Mirroring and flipping are requested through negative source sizes; the destination sizes stay
  // positive.
  ARGBScale(src.data(), src.stride(), mirror ? -sw : sw, flip ? -sh : sh, dst.data(), dst.stride(),
            dw, dh, static_cast<ScaleFilterKind>(filter));
  return HashPlanes({&dst});
}

}  // namespace

QV_GOLDEN(ScaleARGBRows_kernels_13px) {
  Rng rng(101);
  // Each of the ten kernels gets its own destination row, so one hash covers them all. The source
  // is 26 pixels wide because halving to 13 consumes 2 * 13, and has two rows for the box kernels.
  GuardedImage src(26 * 4, 2), dst(13 * 4, 10);
  src.Fill(rng);
  const uint8_t* s = src.data();
  const int st = src.stride();
  ScaleARGBRowDown2_C(s, st, dst.row(0), 13);
  ScaleARGBRowDown2Linear_C(s, st, dst.row(1), 13);
  ScaleARGBRowDown2Box_C(s, st, dst.row(2), 13);
  // Stepping by -2 from pixel 25 reads 25, 23 and so on down to 25 - 2 * 12 = 1, which stays
  // inside the row.
  ScaleARGBRowDownEven_C(s + 25 * 4, st, -2, dst.row(3), 13);
  ScaleARGBRowDownEvenBox_C(s, st, 2, dst.row(4), 12);
  // Positions are 16.16 fixed point. The last one is 98304 + 12 * 125000 = 1598304, which is pixel
  // 24 of 26.
  ScaleARGBCols_C(dst.row(5), s, 13, 98304, 125000);
  // The walk runs backwards: 24 * 65536 + 777 - 12 * 120000 = 133641 still lies on pixel 2, so no
  // position turns negative.
  ScaleARGBCols64_C(dst.row(6), s, 13, 24 * 65536 + 777, -120000);
  ScaleARGBColsUp2_C(dst.row(7), s, 13, 0, 0);
  ScaleARGBFilterCols_C(dst.row(8), s, 13, 12345, 121000);
  // Filtering also needs the right-hand neighbour, so the start at pixel 23 leaves room for it,
  // and the last position, 107649, is on pixel 1.
  ScaleARGBFilterCols64_C(dst.row(9), s, 13, 23 * 65536 + 4321, -117000);
  return HashPlanes({&dst});
}

QV_GOLDEN(ARGBScale_17x13_to_7x5_bilinear) {
  return ScaleCase(1, 17, 13, 7, 5, kScaleFilterBilinear, false, false, false, false);
}
QV_GOLDEN(ARGBScale_7x5_to_17x11_bilinear_bottom_up) {
  return ScaleCase(2, 7, 5, 17, 11, kScaleFilterBilinear, false, false, true, true);
}
QV_GOLDEN(ARGBScale_17x13_to_5x3_box_mirrored) {
  return ScaleCase(3, 17, 13, 5, 3, kScaleFilterBox, true, false, false, true);
}
QV_GOLDEN(ARGBScale_16x16_to_4x4_box) {
  return ScaleCase(4, 16, 16, 4, 4, kScaleFilterBox, false, false, false, false);
}
QV_GOLDEN(ARGBScale_16x12_to_8x6_point_flipped) {
  return ScaleCase(5, 16, 12, 8, 6, kScaleFilterPoint, false, true, false, false);
}
QV_GOLDEN(ARGBScale_9x7_to_13x10_linear_mirrored_flipped) {
  return ScaleCase(6, 9, 7, 13, 10, kScaleFilterLinear, true, true, true, false);
}
// Equal widths leave only the vertical direction to scale.
QV_GOLDEN(ARGBScale_11x9_to_11x4_bilinear_vertical) {
  return ScaleCase(7, 11, 9, 11, 4, kScaleFilterBilinear, false, false, false, false);
}
QV_GOLDEN(ARGBScale_5x3_to_10x6_point_doubling) {
  return ScaleCase(8, 5, 3, 10, 6, kScaleFilterPoint, false, false, false, true);
}

QV_GOLDEN(ARGBScaleClip_9x7_to_19x15_window) {
  Rng rng(9);
  GuardedImage src(9 * 4, 7, 4), dst(19 * 4, 15, 4, true);
  src.Fill(rng);
  // The first window covers columns 3 to 13 and rows 2 to 10 of the 19x15 output, from a mirrored
  // source.
  ARGBScaleClip(src.data(), src.stride(), -9, 7, dst.data(), dst.stride(), 19, 15, 3, 2, 11, 9,
                kScaleFilterBilinear);
  // This window starts at column 14 and row 11, just past the first, and ends exactly at the image
  // edge (14 + 5 = 19, 11 + 4 = 15), so neither call overwrites the other.
  ARGBScaleClip(src.data(), src.stride(), 9, -7, dst.data(), dst.stride(), 19, 15, 14, 11, 5, 4,
                kScaleFilterBox);
  return HashPlanes({&dst});
}

QV_GOLDEN(YUVToARGBScaleClip_13x9_to_9x7_window) {
  Rng rng(10);
  GuardedImage y(13, 9, 3), u(7, 5, 1), v(7, 5, 2), dst(9 * 4, 7, 4);
  y.Fill(rng);
  u.Fill(rng);
  v.Fill(rng);
  // The 7x5 window at (1, 1) leaves a one-pixel border of the 9x7 output outside the clip.
  YUVToARGBScaleClip(y.data(), y.stride(), u.data(), u.stride(), v.data(), v.stride(), 0, 13, 9,
                     dst.data(), dst.stride(), 0, 9, 7, 1, 1, 7, 5, kScaleFilterBilinear);
  return HashPlanes({&dst});
}
