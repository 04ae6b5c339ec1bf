// Arbitrary-ratio plane scaling with interpolation (reduction and enlargement) and the
// vertical-only scale, for 8-bit and 16-bit planes from one template each.
#include <string.h>

#include <algorithm>

#include "qv_yuv/row.h"
#include "qv_yuv/scale.h"
#include "src/common/frame.h"
#include "src/scale/scale_internal.h"

namespace qv {
namespace {

// These overloads let the templates below pick the 8-bit or 16-bit kernel from the sample type
// alone. The fraction f is in 1/256 units, 0 to 255, and weights the row at src + stride against
// the one at src.
inline void Interpolate(uint8_t* dst, const uint8_t* src, ptrdiff_t stride, int width, int f) {
  InterpolateRow_C(dst, src, static_cast<int>(stride), width, f);
}
inline void Interpolate(uint16_t* dst, const uint16_t* src, ptrdiff_t stride, int width, int f) {
  InterpolateRow_16_C(dst, src, static_cast<int>(stride), width, f);
}
inline void Up2(uint8_t* dst, const uint8_t* src, int n) { ScaleColsUp2_C(dst, src, n, 0, 0); }
inline void Up2(uint16_t* dst, const uint16_t* src, int n) { ScaleColsUp2_16_C(dst, src, n, 0, 0); }

// ScaleSlope receives the signed source width, while buffer sizes and sample counts need its
// magnitude.
int AbsWidth(int w) { return w < 0 ? -w : w; }

// Vertical positions are held in 64 bits: the same values as 32-bit stepping wherever that
// does not overflow, and no overflow of (rows - 1) << 16 for very tall sources.
template <typename T>
void VerticalT(int src_height, int dst_width, int dst_height, int src_stride, int dst_stride,
               const T* src, T* dst, int x, int y, int dy, int bpp, int filtering) {
  const bool point = filtering == kScaleFilterPoint;
  // Interpolation stops one unit short of the last row so that its neighbour exists; point
  // sampling reaches the last row itself.
  int64_t max_y = 0;
  if (point) {
    // With 5 rows, point sampling may reach 4 * 65536 = 262144, which is row 4. The other filters
    // stop at 262143, which is row 3 with fraction 255, so row 4 is the furthest one read. A
    // single row leaves the limit at 0: row 0, fraction 0.
    max_y = static_cast<int64_t>(src_height - 1) * 65536;
  } else if (src_height > 1) {
    max_y = static_cast<int64_t>(src_height - 1) * 65536 - 1;
  }
  // x is a 16.16 pixel position whose fraction is dropped, since columns are copied across
  // unscaled. It is multiplied by bpp because src counts samples, not pixels.
  src += static_cast<ptrdiff_t>(x >> 16) * bpp;
  const int row = dst_width * bpp;
  int64_t yy = y;
  for (int i = 0; i < dst_height; ++i) {
    // The clamped value is written back, so stepping continues from the limit rather than from the
    // unclamped position.
    if (yy > max_y) yy = max_y;
    if (yy < 0) yy = 0;
    const int yi = static_cast<int>(yy >> 16);
    // The top 8 bits of the fraction become the weight: 0x18000 gives row 1 and yf 128, halfway to
    // row 2.
    const int yf = point ? 0 : static_cast<int>((yy >> 8) & 255);
    Interpolate(dst, RowPtr(src, src_stride, yi), src_stride, row, yf);
    dst += dst_stride;
    yy += dy;
  }
}

// Scratch layout: the row buffers first, then (for interpolating filters) the column taps,
// each part starting on a 64-byte boundary.
template <typename T>
uint64_t TapBytes(int dst_width, int filtering) {
  // Must agree with BilinearUpT, which builds taps for every filter except point.
  if (filtering == kScaleFilterPoint) return 0;
  return FilterTapBytes<T>(dst_width);
}

// Also serves as the offset of the taps inside the scratch block, so sizing and use cannot drift
// apart. For the linear filter it is 0 and the taps start the block, which works because
// BilinearDownT then never writes its row buffer.
template <typename T>
uint64_t DownRowBytes(int src_width, int filtering) {
  // The blended source row; the linear filter samples straight from the source.
  if (filtering == kScaleFilterLinear) return 0;
  return Round64(static_cast<uint64_t>(AbsWidth(src_width)) * sizeof(T));
}

template <typename T>
uint64_t UpRowBytes(int dst_width) {
  // Room for two output rows, each padded to a multiple of 32 samples. A width of 100 becomes 128,
  // so two 16-bit rows take 512 bytes. BilinearUpT repeats this rounding for its row distance, and
  // the two must change together.
  return Round64(((static_cast<uint64_t>(dst_width) + 31) & ~uint64_t{31}) * 2 * sizeof(T));
}

}  // namespace

// The block must be sized with the same widths and filter that are later given to BilinearDownT,
// which works out the tap offset again from them.
template <typename T>
uint64_t BilinearDownScratch(int src_width, int dst_width, int filtering) {
  // Reductions interpolate columns whatever the filter, a point request included.
  return DownRowBytes<T>(src_width, filtering) + FilterTapBytes<T>(dst_width);
}

template <typename T>
uint64_t BilinearUpScratch(int src_width, int dst_width, int filtering) {
  return UpRowBytes<T>(dst_width) + TapBytes<T>(dst_width, filtering);
}

// Each output row is made by blending two source rows at source width, then resampling the
// columns. Blending first keeps the scratch to one row, and no row is carried over between steps,
// so dy may skip any number of source rows.
template <typename T>
void BilinearDownT(int src_width, int src_height, int dst_width, int dst_height, int src_stride,
                   int dst_stride, const T* src, T* dst, int filtering, void* scratch) {
  int x = 0, y = 0, dx = 0, dy = 0;
  ScaleSlope(src_width, src_height, dst_width, dst_height, static_cast<ScaleFilterKind>(filtering),
             &x, &y, &dx, &dy);
  const int w = AbsWidth(src_width);
  const bool linear = filtering == kScaleFilterLinear;
  T* const tmp = static_cast<T*>(scratch);
  // The column positions are the same for every row, so the taps are computed once and reused
  // throughout the loop.
  const FilterTaps<T> taps = BuildFilterTaps<T>(
      static_cast<uint8_t*>(scratch) + DownRowBytes<T>(src_width, filtering), w, dst_width, x, dx);
  // Unlike VerticalT, the limit is the last row itself. Its fraction is 0, so the test in the loop
  // samples it in place and never reads a row below it.
  const int64_t max_y = static_cast<int64_t>(src_height - 1) * 65536;
  int64_t yy = std::max<int64_t>(std::min<int64_t>(y, max_y), 0);
  for (int i = 0; i < dst_height; ++i) {
    const T* row = RowPtr(src, src_stride, static_cast<int>(yy >> 16));
    const int yf = static_cast<int>((yy >> 8) & 255);
    if (!linear && yf != 0) {  // a fraction of 0 would only copy the row: sample it in place
      Interpolate(tmp, row, src_stride, w, yf);
      row = tmp;
    }
    FilterColsTaps(dst, row, taps, dst_width);
    dst += dst_stride;
    yy = std::max<int64_t>(std::min<int64_t>(yy + dy, max_y), 0);
  }
}

// Works in the opposite order to BilinearDownT: source rows are first resampled to output width,
// then blended vertically. Two resampled rows are cached, so a source row that serves several
// output rows is resampled only once.
template <typename T>
void BilinearUpT(int src_width, int src_height, int dst_width, int dst_height, int src_stride,
                 int dst_stride, const T* src, T* dst, int filtering, void* scratch) {
  int x = 0, y = 0, dx = 0, dy = 0;
  ScaleSlope(src_width, src_height, dst_width, dst_height, static_cast<ScaleFilterKind>(filtering),
             &x, &y, &dx, &dy);
  const int w = AbsWidth(src_width);
  const int h = src_height;
  const int64_t max_y = static_cast<int64_t>(h - 1) * 65536;
  const bool point = filtering == kScaleFilterPoint;
  // Plain pixel doubling is right only if the first two outputs both fall on pixel 0. At a
  // half-pixel step of 32768, x = 0 gives positions 0 and 32768, both pixel 0, but x = 40000 gives
  // 40000 and 72768, which are pixels 0 and 1. The product is taken in 64 bits so that doubling a
  // large width cannot overflow.
  const bool up2 =
      point && static_cast<int64_t>(dst_width) == 2 * static_cast<int64_t>(w) && x < 32768;
  FilterTaps<T> taps{};
  if (!point) {
    taps = BuildFilterTaps<T>(static_cast<uint8_t*>(scratch) + UpRowBytes<T>(dst_width), w,
                              dst_width, x, dx);
  }
  auto sample = [&](T* out, int source_row) {
    const T* s = RowPtr(src, src_stride, source_row);
    if (up2) {
      Up2(out, s, dst_width);
    } else if (point) {
      PointColsSized(out, s, w, dst_width, x, dx);
    } else {
      FilterColsTaps(out, s, taps, dst_width);
    }
  };
  int64_t yy = y;
  if (yy > max_y) yy = max_y;
  if (yy < 0) yy = 0;
  int yi = static_cast<int>(yy >> 16);
  const ptrdiff_t row_size = static_cast<ptrdiff_t>((static_cast<int64_t>(dst_width) + 31) & ~31);
  // rowptr is the buffer holding source row lasty, and rowptr + rowstride the one holding the row
  // below. The sign of rowstride tells which half of the scratch is current.
  T* rowptr = static_cast<T*>(scratch);
  ptrdiff_t rowstride = row_size;
  int lasty = yi;
  // Prime the current row and the one below it (the last row again at the bottom edge).
  sample(rowptr, yi);
  sample(rowptr + rowstride, std::min(yi + 1, h - 1));
  // n is the next source row to load, two past the current one because both buffers are already
  // filled.
  int n = yi + 2;
  for (int i = 0; i < dst_height; ++i) {
    yi = static_cast<int>(yy >> 16);
    if (yi != lasty) {
      // Past the end, the position is pinned to the last row with fraction 0. That can bring yi
      // back to lasty, so the inner test checks again and skips a needless reload.
      if (yy > max_y) {
        yy = max_y;
        yi = h - 1;
        n = h - 1;
      }
      if (yi != lasty) {
        // The buffer of the row just left is overwritten, then the roles swap. With rows 0 and 1
        // held and yi moving to 1, row 2 replaces row 0, rowptr moves to row 1, and the negated
        // stride leads back to row 2. One row is loaded per output row, so this relies on yi
        // advancing by at most one each time, as it does when enlarging.
        sample(rowptr, std::min(n, h - 1));
        rowptr += rowstride;
        rowstride = -rowstride;
        lasty = yi;
        ++n;
      }
    }
    // The linear filter takes the current row unblended. Every other filter, point included, uses
    // the vertical fraction. At the bottom edge both buffers hold the last row, so the fraction no
    // longer matters.
    if (filtering == kScaleFilterLinear) {
      Interpolate(dst, rowptr, 0, dst_width, 0);
    } else {
      Interpolate(dst, rowptr, rowstride, dst_width, static_cast<int>((yy >> 8) & 255));
    }
    dst += dst_stride;
    yy += dy;
  }
}

// The template bodies live in this source file, so callers elsewhere link against these instances.
// Another sample type would need its own set.
template uint64_t BilinearDownScratch<uint8_t>(int, int, int);
template uint64_t BilinearDownScratch<uint16_t>(int, int, int);
template uint64_t BilinearUpScratch<uint8_t>(int, int, int);
template uint64_t BilinearUpScratch<uint16_t>(int, int, int);
template void BilinearDownT<uint8_t>(int, int, int, int, int, int, const uint8_t*, uint8_t*, int,
                                     void*);
template void BilinearDownT<uint16_t>(int, int, int, int, int, int, const uint16_t*, uint16_t*, int,
                                      void*);
template void BilinearUpT<uint8_t>(int, int, int, int, int, int, const uint8_t*, uint8_t*, int,
                                   void*);
template void BilinearUpT<uint16_t>(int, int, int, int, int, int, const uint16_t*, uint16_t*, int,
                                    void*);

namespace {

// The exported entry points take their own scratch block; without one they write nothing.
template <typename T>
void RunDown(int src_width, int src_height, int dst_width, int dst_height, int src_stride,
             int dst_stride, const T* src, T* dst, int filtering) {
  // Sized from the same arguments that go to BilinearDownT, and kept alive until the call returns
  // because the taps point into it.
  ScratchBlock block(BilinearDownScratch<T>(src_width, dst_width, filtering));
  if (!block.ok()) return;
  BilinearDownT(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src, dst,
                filtering, block.data());
}
template <typename T>
void RunUp(int src_width, int src_height, int dst_width, int dst_height, int src_stride,
           int dst_stride, const T* src, T* dst, int filtering) {
  ScratchBlock block(BilinearUpScratch<T>(src_width, dst_width, filtering));
  if (!block.ok()) return;
  BilinearUpT(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src, dst,
              filtering, block.data());
}

}  // namespace
}  // namespace qv

extern "C" {

// Changes only the number of rows; x, y and dy are 16.16 source positions supplied by the caller,
// not derived from the sizes here.
void ScalePlaneVertical(int src_height, int dst_width, int dst_height, int src_stride,
                        int dst_stride, const uint8_t* src_argb, uint8_t* dst_argb, int x, int y,
                        int dy, int bpp, ScaleFilterKind filtering) {
  qv::VerticalT(src_height, dst_width, dst_height, src_stride, dst_stride, src_argb, dst_argb, x, y,
                dy, bpp, qv::KnownFilter(filtering));
}
// wpp counts 16-bit samples per pixel, and dst_stride is likewise in samples, not bytes.
void ScalePlaneVertical_16(int src_height, int dst_width, int dst_height, int src_stride,
                           int dst_stride, const uint16_t* src_argb, uint16_t* dst_argb, int x,
                           int y, int dy, int wpp, ScaleFilterKind filtering) {
  qv::VerticalT(src_height, dst_width, dst_height, src_stride, dst_stride, src_argb, dst_argb, x, y,
                dy, wpp, qv::KnownFilter(filtering));
}
void ScalePlaneBilinearDown(int src_width, int src_height, int dst_width, int dst_height,
                            int src_stride, int dst_stride, const uint8_t* src_ptr,
                            uint8_t* dst_ptr, ScaleFilterKind filtering) {
  qv::RunDown(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_ptr,
              dst_ptr, qv::KnownFilter(filtering));
}
void ScalePlaneBilinearDown_16(int src_width, int src_height, int dst_width, int dst_height,
                               int src_stride, int dst_stride, const uint16_t* src_ptr,
                               uint16_t* dst_ptr, ScaleFilterKind filtering) {
  qv::RunDown(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_ptr,
              dst_ptr, qv::KnownFilter(filtering));
}
void ScalePlaneBilinearUp(int src_width, int src_height, int dst_width, int dst_height,
                          int src_stride, int dst_stride, const uint8_t* src_ptr, uint8_t* dst_ptr,
                          ScaleFilterKind filtering) {
  qv::RunUp(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_ptr, dst_ptr,
            qv::KnownFilter(filtering));
}
void ScalePlaneBilinearUp_16(int src_width, int src_height, int dst_width, int dst_height,
                             int src_stride, int dst_stride, const uint16_t* src_ptr,
                             uint16_t* dst_ptr, ScaleFilterKind filtering) {
  qv::RunUp(src_width, src_height, dst_width, dst_height, src_stride, dst_stride, src_ptr, dst_ptr,
            qv::KnownFilter(filtering));
}

}  // extern "C"
