// Scale geometry: the filter reduction, the 16.16 divisions and the start positions and
// steps of every filter, including the horizontal mirror.
//
// The scalers' walk is their own, not the row walk of src/common/walk.h: they step through
// source rows by this geometry (a 16.16 position per output row, boxes of several source
// rows), not one source row per output row, so there is no fold and no shared row loop.
#include <stdint.h>

#include "qv_yuv/scale.h"

namespace {

int64_t Abs64(int v) { return v < 0 ? -static_cast<int64_t>(v) : v; }

// Half the step, rounded toward zero, moved by s away from zero on the step's side.
int CenteredStart(int d, int s) {
  if (d >= 0) return (d >> 1) + s;
  return static_cast<int>(-((-static_cast<int64_t>(d) >> 1) + s));
}

}  // namespace

extern "C" {

int FixedDiv_C(int num, int div) {
  return static_cast<int>((static_cast<int64_t>(num) * 65536) / div);
}

int FixedDiv1_C(int num, int div) {
  return static_cast<int>((static_cast<int64_t>(num) * 65536 - 65537) /
                          (static_cast<int64_t>(div) - 1));
}

ScaleFilterKind ScaleFilterReduce(int src_width, int src_height, int dst_width, int dst_height,
                                  ScaleFilterKind filtering) {
  const int64_t w = Abs64(src_width);
  const int64_t h = Abs64(src_height);
  int f = static_cast<int>(filtering);
  if (f == kScaleFilterBox) {
    if (w > 2 * static_cast<int64_t>(dst_width) || h > 2 * static_cast<int64_t>(dst_height)) {
      return kScaleFilterBox;
    }
    f = kScaleFilterBilinear;  // Box survives only where an axis shrinks by more than 2.
  }
  if (f == kScaleFilterBilinear) {
    // Row positions without a fraction: rows are point sampled.
    if (h == 1 || dst_height == h || static_cast<int64_t>(dst_height) * 3 == h) {
      f = kScaleFilterLinear;
    }
    if (w == 1) return kScaleFilterPoint;
    if (f == kScaleFilterBilinear) return kScaleFilterBilinear;
  }
  if (f == kScaleFilterLinear) {
    if (w == 1 || dst_width == w || static_cast<int64_t>(dst_width) * 3 == w) {
      return kScaleFilterPoint;
    }
    return kScaleFilterLinear;
  }
  return static_cast<ScaleFilterKind>(f);
}

void ScaleSlope(int src_width, int src_height, int dst_width, int dst_height,
                ScaleFilterKind filtering, int* x, int* y, int* dx, int* dy) {
  const int w = static_cast<int>(Abs64(src_width));
  // A one-pixel destination of a very wide (tall) source steps one pixel: the quotient would
  // not fit in 16.16.
  if (dst_width == 1 && w >= 32768) dst_width = w;
  if (dst_height == 1 && src_height >= 32768) dst_height = src_height;
  const int f = static_cast<int>(filtering);
  if (f == kScaleFilterBox) {
    *dx = FixedDiv_C(w, dst_width);
    *dy = FixedDiv_C(src_height, dst_height);
    *x = 0;
    *y = 0;
  } else if (f == kScaleFilterBilinear || f == kScaleFilterLinear) {
    if (dst_width <= w) {
      *dx = FixedDiv_C(w, dst_width);
      *x = CenteredStart(*dx, -32768);  // The two-pixel filter centred under the pixel.
    } else if (dst_width != 1) {
      *dx = FixedDiv1_C(w, dst_width);  // First and last columns on first and last.
      *x = 0;
    }
    if (f == kScaleFilterLinear) {
      *dy = FixedDiv_C(src_height, dst_height);
      *y = *dy >> 1;
    } else if (dst_height <= src_height) {
      *dy = FixedDiv_C(src_height, dst_height);
      *y = CenteredStart(*dy, -32768);
    } else if (dst_height > 1) {
      *dy = FixedDiv1_C(src_height, dst_height);
      *y = 0;
    }
  } else {
    *dx = FixedDiv_C(w, dst_width);
    *dy = FixedDiv_C(src_height, dst_height);
    *x = CenteredStart(*dx, 0);
    *y = CenteredStart(*dy, 0);
  }
  if (src_width < 0) {
    // The walk starts where the last column would sample and runs right to left; the sum
    // wraps in 32 bits like the positions it starts.
    *x = static_cast<int>(static_cast<uint32_t>(*x) +
                          static_cast<uint32_t>(dst_width - 1) * static_cast<uint32_t>(*dx));
    *dx = static_cast<int>(0u - static_cast<uint32_t>(*dx));
  }
}

}  // extern "C"
