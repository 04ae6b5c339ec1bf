// The ARGB scaler: one core that reduces the filter, computes the 16.16 geometry, moves to
// the clip window and picks the cheapest of seven paths (copy, vertical only, halving,
// quarter-size box, even steps, bilinear enlargement or reduction, point sampling).
//
// Every window pixel gets exactly the value the unclipped scale gives it, and no path reads
// outside the source image: the window's source origin and the remaining source extent
// bound every span and clamp, neighbours of zero weight are never fetched, and where an
// interpolation neighbour would lie past the image edge the edge pixel is replicated.
#include <stdint.h>
#include <string.h>

#include <algorithm>

#include "qv_yuv/convert.h"
#include "qv_yuv/row.h"
#include "qv_yuv/scale.h"
#include "src/common/frame.h"
#include "src/scale/scale_internal.h"

namespace qv {
namespace {

constexpr int kBpp = 4;
constexpr int kOne = 65536;

using RowDownFn = void (*)(const uint8_t*, int, uint8_t*, int);
using RowDownEvenFn = void (*)(const uint8_t*, int, int, uint8_t*, int);
using ColsFn = void (*)(uint8_t*, const uint8_t*, int, int, int);

// The geometry of one call after the move to the clip window. Source rows and columns are
// counted from src, which addresses the window's source origin; the image itself occupies
// columns first_col .. cols - 1 and rows 0 .. rows - 1 from there.
struct ClipGeometry {
  const uint8_t* src;
  int src_stride;
  uint8_t* dst;
  int dst_stride;
  int width;   // clip width
  int height;  // clip height
  int x, dx;   // 16.16, relative to src
  int64_t y;   // 16.16, relative to src
  int dy;
  int64_t first_col;  // the image's first column: positive when a mirrored window's origin
                      // lies left of the image
  int64_t cols;       // W': source columns from the origin to the right edge
  int64_t rows;       // H': source rows from the origin to the bottom edge
  bool wide;          // 32768 or more source columns: 64-bit column samplers
};

inline const uint8_t* SrcRow(const ClipGeometry& fr, int64_t r) {
  return fr.src + static_cast<ptrdiff_t>(r) * fr.src_stride;
}
inline uint8_t* DstRow(const ClipGeometry& fr, int i) {
  return fr.dst + static_cast<ptrdiff_t>(i) * fr.dst_stride;
}

void CopyPath(const ClipGeometry& fr) {
  const uint8_t* start = SrcRow(fr, fr.y >> 16) + static_cast<ptrdiff_t>(fr.x >> 16) * kBpp;
  ARGBCopy(start, fr.src_stride, fr.dst, fr.dst_stride, fr.width, fr.height);
}

void VerticalPath(const ClipGeometry& fr, ScaleFilterKind f) {
  ScalePlaneVertical(static_cast<int>(fr.rows), fr.width, fr.height, fr.src_stride,
                     fr.dst_stride, fr.src, fr.dst, fr.x, static_cast<int>(fr.y), fr.dy, kBpp, f);
}

// dx = 2 pixels, dy an even whole number of rows.
void HalfPath(const ClipGeometry& fr, ScaleFilterKind f) {
  RowDownFn kernel = ScaleARGBRowDown2Box_C;
  int stride_arg = fr.src_stride;
  ptrdiff_t col = fr.x >> 16;
  if (f == kScaleFilterPoint) {
    // The kernel takes the second pixel of each pair: start one pixel to the left.
    kernel = ScaleARGBRowDown2_C;
    stride_arg = 0;
    col -= 1;
  } else if (f == kScaleFilterLinear) {
    kernel = ScaleARGBRowDown2Linear_C;
    stride_arg = 0;
  }
  const ptrdiff_t row_step = static_cast<ptrdiff_t>(fr.dy >> 16) * fr.src_stride;
  const uint8_t* start = SrcRow(fr, fr.y >> 16) + col * kBpp;
  for (int i = 0; i < fr.height; ++i, start += row_step) {
    kernel(start, stride_arg, DstRow(fr, i), fr.width);
  }
}

// dx = dy = 4 pixels with the box filter: each pixel the average of four 2x2 averages.
int QuarterBoxPath(const ClipGeometry& fr) {
  const size_t row_bytes = Round32(static_cast<size_t>(fr.width) * 8);
  ScratchBlock block(2 * static_cast<uint64_t>(row_bytes));
  if (!block.ok()) return -1;
  uint8_t* r0 = block.data();
  uint8_t* r1 = r0 + row_bytes;
  const ptrdiff_t row_step = static_cast<ptrdiff_t>(fr.dy >> 16) * fr.src_stride;
  const uint8_t* start = SrcRow(fr, fr.y >> 16) + static_cast<ptrdiff_t>(fr.x >> 16) * kBpp;
  for (int i = 0; i < fr.height; ++i, start += row_step) {
    ScaleARGBRowDown2Box_C(start, fr.src_stride, r0, 2 * fr.width);
    ScaleARGBRowDown2Box_C(start + 2 * static_cast<ptrdiff_t>(fr.src_stride), fr.src_stride, r1,
                           2 * fr.width);
    ScaleARGBRowDown2Box_C(r0, static_cast<int>(row_bytes), DstRow(fr, i), fr.width);
  }
  return 0;
}

// Any other even whole-number steps (negative ones from mirroring too).
void EvenPath(const ClipGeometry& fr, ScaleFilterKind f) {
  const int step = fr.dx >> 16;
  const ptrdiff_t row_step = static_cast<ptrdiff_t>(fr.dy >> 16) * fr.src_stride;
  const uint8_t* start = SrcRow(fr, fr.y >> 16) + static_cast<ptrdiff_t>(fr.x >> 16) * kBpp;
  if (f == kScaleFilterPoint) {
    for (int i = 0; i < fr.height; ++i, start += row_step) {
      ScaleARGBRowDownEven_C(start, 0, step, DstRow(fr, i), fr.width);
    }
    return;
  }
  const int stride_arg = f == kScaleFilterLinear ? 0 : fr.src_stride;
  for (int i = 0; i < fr.height; ++i, start += row_step) {
    ScaleARGBRowDownEvenBox_C(start, stride_arg, step, DstRow(fr, i), fr.width);
  }
}

void PointPath(const ClipGeometry& fr, int full_dst_width, int64_t src_width_abs) {
  ColsFn sampler = fr.wide ? ScaleARGBCols64_C : ScaleARGBCols_C;
  // Doubling is exact only when the whole destination is twice the source; a window of
  // twice the source width inside a wider destination has another step.
  if (fr.x < 32768 && 2 * src_width_abs == full_dst_width) sampler = ScaleARGBColsUp2_C;
  int64_t y = fr.y;
  for (int i = 0; i < fr.height; ++i, y += fr.dy) {
    sampler(DstRow(fr, i), SrcRow(fr, y >> 16), fr.width, fr.x, fr.dx);
  }
}

// Column taps of one call (positions are the same for every row): for each destination
// pixel the byte offset of its left source pixel and its 7-bit weight, repeated for the four
// channels; the right pixel follows the left one. Where the right pixel has weight 0 or lies
// at or past `limit` columns from the row start (at the image edge, where the edge pixel is
// replicated), the blend is (127 * s[i]) >> 7, which the pair (i - 1, i) with weight 127
// gives without reading past s[i]. So every tap reads a whole pair inside the row. Positions
// accumulate as in ScaleARGBFilterCols_C (32 bits, wrapping) or ScaleARGBFilterCols64_C (64
// bits). A row of one column has no pair: every pixel is (127 * s[0]) >> 7.
struct ARGBTaps {
  int32_t* a;
  uint8_t* w;
  bool single;
};

uint64_t ARGBTapBytes(int width) {
  const uint64_t n = static_cast<uint64_t>(width);
  return Round64(n * sizeof(int32_t)) + Round64(n * kBpp);
}

ARGBTaps BuildARGBTaps(void* scratch, const ClipGeometry& fr, int x, int64_t limit) {
  const uint64_t n = static_cast<uint64_t>(fr.width);
  uint8_t* base = static_cast<uint8_t*>(scratch);
  ARGBTaps t;
  t.a = reinterpret_cast<int32_t*>(base);
  t.w = base + Round64(n * sizeof(int32_t));
  t.single = limit < 2;
  uint32_t p32 = static_cast<uint32_t>(x);
  int64_t p64 = x;
  for (int j = 0; j < fr.width; ++j) {
    int64_t i;
    uint32_t f;
    if (fr.wide) {
      i = p64 >> 16;
      f = static_cast<uint32_t>((p64 >> 9) & 127);
      p64 += fr.dx;
    } else {
      i = static_cast<int32_t>(p32) >> 16;
      f = (p32 >> 9) & 127;
      p32 += static_cast<uint32_t>(fr.dx);
    }
    if (i + 1 >= limit && i >= 1) {
      i -= 1;
      f = 127;
    }
    t.a[j] = static_cast<int32_t>(i * kBpp);
    memset(t.w + static_cast<ptrdiff_t>(j) * kBpp, static_cast<int>(f), kBpp);
  }
  return t;
}

// The 7-bit blend of one row through the taps, in blocks: a scalar pass copies each
// pixel's two neighbouring source pixels into a small buffer as one 8-byte record, then a
// plain byte loop over the block, which the compiler vectorises (splitting the records into
// their halves with word shuffles), blends them: (a * (127 - f) + b * f) >> 7 per channel.
void FilterColsARGBTaps(uint8_t* __restrict dst, const uint8_t* __restrict src,
                        const ARGBTaps& taps, int width) {
  constexpr int kBlock = 64;
  if (taps.single) {
    for (int k = 0; k < width * kBpp; ++k) {
      dst[k] = static_cast<uint8_t>((src[k % kBpp] * 127) >> 7);
    }
    return;
  }
  uint8_t ab[2 * kBlock * kBpp];
  for (int j0 = 0; j0 < width; j0 += kBlock) {
    const int m = width - j0 < kBlock ? width - j0 : kBlock;
    const int32_t* __restrict ta = taps.a + j0;
    for (int k = 0; k < m; ++k) memcpy(ab + 2 * kBpp * k, src + ta[k], 2 * kBpp);
    const uint8_t* __restrict w = taps.w + static_cast<ptrdiff_t>(j0) * kBpp;
    uint8_t* __restrict out = dst + static_cast<ptrdiff_t>(j0) * kBpp;
    for (int k = 0; k < m; ++k) {
      for (int c = 0; c < kBpp; ++c) {
        const int n = k * kBpp + c;
        const uint8_t a = ab[2 * kBpp * k + c], b = ab[2 * kBpp * k + kBpp + c];
        out[n] = static_cast<uint8_t>((a * (w[n] ^ 127) + b * w[n]) >> 7);
      }
    }
  }
}

// dy >= 1 row: blend two source rows over the span of columns the sampler touches, then
// sample the blended row.
int BilinearDownPath(const ClipGeometry& fr, ScaleFilterKind f) {
  const int64_t xfirst = fr.x;
  const int64_t xlast = xfirst + static_cast<int64_t>(fr.width - 1) * fr.dx;
  const int64_t lo = std::min(xfirst, xlast);
  const int64_t hi = std::max(xfirst, xlast);
  // Aligned to 4 pixels on both sides, one pixel past the last one's neighbour, but never
  // outside the image (a mirrored window's origin lies left of the image's first column).
  int64_t xl = (lo >> 16) & ~int64_t{3};
  int64_t xr = ((hi >> 16) + 5) & ~int64_t{3};
  xl = std::max(xl, fr.first_col);
  xr = std::min(xr, fr.cols);
  const int span = static_cast<int>((xr - xl) * kBpp);
  const bool blend_rows = f != kScaleFilterLinear;

  // The blended span (rows blended only), then the taps.
  const uint64_t row_bytes = blend_rows ? Round64(static_cast<uint64_t>(span)) : 0;
  ScratchBlock block(row_bytes + ARGBTapBytes(fr.width));
  if (!block.ok()) return -1;
  uint8_t* row_buf = block.data();
  const uint8_t* src = fr.src + static_cast<ptrdiff_t>(xl) * kBpp;
  // Columns past the span are never fetched: at the image edge its last pixel stands in.
  const ARGBTaps taps =
      BuildARGBTaps(block.data() + row_bytes, fr, static_cast<int>(xfirst - (xl << 16)), xr - xl);

  const int64_t max_y = (fr.rows - 1) << 16;
  int64_t y = std::min(fr.y, max_y);
  for (int i = 0; i < fr.height; ++i) {
    const uint8_t* row = src + static_cast<ptrdiff_t>(y >> 16) * fr.src_stride;
    const int yf = static_cast<int>((y >> 8) & 255);
    if (blend_rows && yf != 0) {  // a fraction of 0 would only copy the row: sample it in place
      InterpolateRow_C(row_buf, row, fr.src_stride, span, yf);
      row = row_buf;
    }
    FilterColsARGBTaps(DstRow(fr, i), row, taps, fr.width);
    y = std::min(y + fr.dy, max_y);
  }
  return 0;
}

// dy < 1 row: each source row is sampled once into one of two buffer rows, and destination
// rows blend the two. No source row past the last one is loaded: at the bottom edge the
// last row stands in for its missing neighbour.
int BilinearUpPath(const ClipGeometry& fr, ScaleFilterKind f) {
  const int64_t last = fr.rows - 1;
  const int64_t max_y = last << 16;
  const int row_bytes = fr.width * kBpp;
  const int buf_row = static_cast<int>(Round32(static_cast<size_t>(row_bytes)));
  const uint64_t rows_bytes = Round64(2 * static_cast<uint64_t>(buf_row));
  ScratchBlock block(rows_bytes + ARGBTapBytes(fr.width));
  if (!block.ok()) return -1;
  const ARGBTaps taps = BuildARGBTaps(block.data() + rows_bytes, fr, fr.x, fr.cols);
  auto sample = [&](uint8_t* out, int64_t r) {
    FilterColsARGBTaps(out, SrcRow(fr, r), taps, fr.width);
  };

  int64_t y = std::min(fr.y, max_y);
  int64_t yi = y >> 16;
  uint8_t* rowptr = block.data();
  int rowstride = buf_row;
  int64_t lasty = yi;
  sample(rowptr, yi);
  sample(rowptr + rowstride, std::min(yi + 1, last));
  int64_t next = yi + 2;

  for (int i = 0; i < fr.height; ++i) {
    yi = y >> 16;
    if (yi != lasty) {
      if (y > max_y) {
        y = max_y;
        yi = last;
        next = last;
      }
      if (yi != lasty) {
        sample(rowptr, std::min(next, last));
        rowptr += rowstride;
        rowstride = -rowstride;
        lasty = yi;
        ++next;
      }
    }
    if (f == kScaleFilterLinear) {
      InterpolateRow_C(DstRow(fr, i), rowptr, 0, row_bytes, 0);
    } else {
      InterpolateRow_C(DstRow(fr, i), rowptr, rowstride, row_bytes,
                       static_cast<int>((y >> 8) & 255));
    }
    y += fr.dy;
  }
  return 0;
}

int ScaleARGBCore(const uint8_t* src, int src_stride, int src_width, int src_height,
                  uint8_t* dst, int dst_stride, int dst_width, int dst_height, int clip_x,
                  int clip_y, int clip_width, int clip_height, ScaleFilterKind filtering) {
  ScaleFilterKind f =
      ScaleFilterReduce(src_width, src_height, dst_width, dst_height, filtering);
  if (TakeFlip(src_height)) FlipPlane(src, src_stride, src_height);
  int x = 0, y = 0, dx = 0, dy = 0;
  ScaleSlope(src_width, src_height, dst_width, dst_height, f, &x, &y, &dx, &dy);
  const int64_t w = src_width < 0 ? -static_cast<int64_t>(src_width) : src_width;

  // Move to the clip window: its first pixel samples at x + clip_x * dx (64-bit product);
  // the whole part moves the source origin, the fraction stays in x.
  int64_t x_rel = x, y_rel = y, cx = 0, cy = 0;
  if (clip_x != 0) {
    const int64_t cxp = static_cast<int64_t>(clip_x) * dx;
    cx = cxp >> 16;
    x_rel += cxp & 0xFFFF;
    dst += static_cast<ptrdiff_t>(clip_x) * kBpp;
  }
  if (clip_y != 0) {
    const int64_t cyp = static_cast<int64_t>(clip_y) * dy;
    cy = cyp >> 16;
    y_rel += cyp & 0xFFFF;
    dst += static_cast<ptrdiff_t>(clip_y) * dst_stride;
  }
  // A mirrored window near the right edge of a 32768-pixel source can start just past
  // 2^31: move the origin right by whole pixels until the start fits (same positions).
  if (x_rel > INT32_MAX) {
    const int64_t shift = (x_rel - INT32_MAX + 65535) >> 16;
    cx += shift;
    x_rel -= shift << 16;
  }

  ClipGeometry fr;
  fr.src = src + static_cast<ptrdiff_t>(cx) * kBpp + static_cast<ptrdiff_t>(cy) * src_stride;
  fr.src_stride = src_stride;
  fr.dst = dst;
  fr.dst_stride = dst_stride;
  fr.width = clip_width;
  fr.height = clip_height;
  fr.x = static_cast<int>(x_rel);
  fr.dx = dx;
  fr.y = y_rel;
  fr.dy = dy;
  fr.first_col = -cx;
  fr.cols = w - cx;
  fr.rows = src_height - cy;
  fr.wide = w >= kWideSource;

  // Whole-pixel steps never interpolate.
  if (((dx | dy) & 0xFFFF) == 0) {
    if (dx == 0 || dy == 0) {
      f = kScaleFilterPoint;
    } else if (!(dx & kOne) && !(dy & kOne)) {
      if (dx == 2 * kOne) {
        HalfPath(fr, f);
        return 0;
      }
      // The quarter-size box reads four rows per destination row: only for dy = 4 rows.
      if (dx == 4 * kOne && dy == 4 * kOne && f == kScaleFilterBox) return QuarterBoxPath(fr);
      EvenPath(fr, f);
      return 0;
    } else if ((dx & kOne) && (dy & kOne)) {
      f = kScaleFilterPoint;
      if (dx == kOne && dy == kOne) {
        CopyPath(fr);
        return 0;
      }
    }
  }
  if (dx == kOne && (fr.x & 0xFFFF) == 0) {
    VerticalPath(fr, f);
    return 0;
  }
  if (f == kScaleFilterPoint) {
    PointPath(fr, dst_width, w);
    return 0;
  }
  return dy < kOne ? BilinearUpPath(fr, f) : BilinearDownPath(fr, f);
}

// A 16.16 step of src / dst must fit in 32 bits (a destination of 1 has a guarded step).
bool StepFits(int64_t src, int64_t dst) { return dst == 1 || src < int64_t{32768} * dst; }

// Checks shared by both entry points beyond their own bounds: a mirror needs its start
// position in 32 bits, rows of the source must have an int byte length, a flipped height
// must have a positive int counterpart, and the steps must fit 16.16.
bool GeometryFits(int src_width, int src_height, int dst_width, int dst_height) {
  const int64_t w = src_width < 0 ? -static_cast<int64_t>(src_width) : src_width;
  const int64_t h = src_height < 0 ? -static_cast<int64_t>(src_height) : src_height;
  if (src_width < -kWideSource) return false;
  if (w > INT32_MAX / kBpp || h > INT32_MAX) return false;
  return StepFits(w, dst_width) && StepFits(h, dst_height);
}

}  // namespace
}  // namespace qv

extern "C" {

int ARGBScale(const uint8_t* src_argb, int src_stride_argb, int src_width, int src_height,
              uint8_t* dst_argb, int dst_stride_argb, int dst_width, int dst_height,
              ScaleFilterKind filtering) {
  if (src_width == 0 || src_width > 32768 || src_height == 0 || src_height > 32768 ||
      qv::AnyNull(src_argb, dst_argb) || dst_width <= 0 || dst_height <= 0 ||
      !qv::FilterKnown(filtering) ||
      !qv::GeometryFits(src_width, src_height, dst_width, dst_height)) {
    return -1;
  }
  return qv::ScaleARGBCore(src_argb, src_stride_argb, src_width, src_height, dst_argb,
                           dst_stride_argb, dst_width, dst_height, 0, 0, dst_width, dst_height,
                           filtering);
}

int ARGBScaleClip(const uint8_t* src_argb, int src_stride_argb, int src_width, int src_height,
                  uint8_t* dst_argb, int dst_stride_argb, int dst_width, int dst_height,
                  int clip_x, int clip_y, int clip_width, int clip_height,
                  ScaleFilterKind filtering) {
  if (src_width == 0 || src_height == 0 || qv::AnyNull(src_argb, dst_argb) || dst_width <= 0 ||
      dst_height <= 0 || !qv::FilterKnown(filtering) || clip_x < 0 || clip_y < 0 ||
      clip_width <= 0 || clip_height <= 0 ||
      clip_width > 32768 || clip_height > 32768 ||
      static_cast<int64_t>(clip_x) + clip_width > dst_width ||
      static_cast<int64_t>(clip_y) + clip_height > dst_height ||
      !qv::GeometryFits(src_width, src_height, dst_width, dst_height)) {
    return -1;
  }
  return qv::ScaleARGBCore(src_argb, src_stride_argb, src_width, src_height, dst_argb,
                           dst_stride_argb, dst_width, dst_height, clip_x, clip_y, clip_width,
                           clip_height, filtering);
}

}  // extern "C"
