// Layout conversions of the camera and decoder formats: 16-bit word images with interleaved
// chroma (P010, P210) to and from 10-bit planar ones (I010, I210), and interleaved 4:2:2 and
// 4:4:4 chroma (NV16, NV61, NV24, NV42) to and from planar 4:2:2 and 4:4:4.
#include <stdint.h>

#include "qv_yuv/convert.h"
#include "qv_yuv/row.h"
#include "src/common/frame.h"
#include "src/row/yuv_formats_row.h"

namespace {

using qv::AnyNull;
using qv::BadSize;
using qv::CoalesceRows;
using qv::FlipPlane;
using qv::HalfUp;
using qv::TakeFlip;

// A 10-bit sample sits 6 bits up in its 16-bit word.
constexpr int kWordShift = 6;

// Chroma geometry of a layout: columns and rows halved or not.
struct Chroma {
  bool half_cols, half_rows;
  int Cols(int width) const { return half_cols ? HalfUp(width) : width; }
  int Rows(int height) const { return half_rows ? HalfUp(height) : height; }
};
constexpr Chroma k420{true, true};
constexpr Chroma k422{true, false};
constexpr Chroma k444{false, false};

// One plane of rows through row(src, dst, width): the destination flips for a negative
// height, contiguous rows fold into one.
template <typename S, typename D, typename RowFn>
void PlaneRows(const S* src, int src_stride, D* dst, int dst_stride, int width, int height,
               bool flip, RowFn&& row) {
  if (flip) FlipPlane(dst, dst_stride, height);
  CoalesceRows(width, height, src_stride, width, dst_stride, width);
  for (int y = 0; y < height; ++y) {
    row(src, dst, width);
    src += src_stride;
    dst += dst_stride;
  }
}

// Interleaved chroma (cols pairs a row) split into two planes through split(src, first,
// second, cols); the destination flips.
template <typename T, typename SplitFn>
void SplitRows(const T* src, int src_stride, T* dst_a, int stride_a, T* dst_b, int stride_b,
               int cols, int rows, bool flip, SplitFn&& split) {
  if (flip) {
    FlipPlane(dst_a, stride_a, rows);
    FlipPlane(dst_b, stride_b, rows);
  }
  CoalesceRows(cols, rows, src_stride, 2 * cols, stride_a, cols, stride_b, cols);
  for (int y = 0; y < rows; ++y) {
    split(src, dst_a, dst_b, cols);
    src += src_stride;
    dst_a += stride_a;
    dst_b += stride_b;
  }
}

// Two chroma planes merged into one interleaved plane through merge(first, second, dst,
// cols); the destination flips.
template <typename T, typename MergeFn>
void MergeRows(const T* src_a, int stride_a, const T* src_b, int stride_b, T* dst,
               int dst_stride, int cols, int rows, bool flip, MergeFn&& merge) {
  if (flip) FlipPlane(dst, dst_stride, rows);
  CoalesceRows(cols, rows, stride_a, cols, stride_b, cols, dst_stride, 2 * cols);
  for (int y = 0; y < rows; ++y) {
    merge(src_a, src_b, dst, cols);
    src_a += stride_a;
    src_b += stride_b;
    dst += dst_stride;
  }
}

// Biplanar to planar: luma through luma_row, chroma pairs split into (first, second), which
// the caller orders as (U, V) or (V, U).
template <typename T, typename LumaFn, typename SplitFn>
int ToPlanar(Chroma g, const T* src_y, int src_stride_y, const T* src_c, int src_stride_c,
             T* dst_y, int dst_stride_y, T* dst_a, int stride_a, T* dst_b, int stride_b,
             int width, int height, LumaFn&& luma_row, SplitFn&& split) {
  if (AnyNull(src_y, src_c, dst_y, dst_a, dst_b) || BadSize(width, height)) return -1;
  const bool flip = TakeFlip(height);
  PlaneRows(src_y, src_stride_y, dst_y, dst_stride_y, width, height, flip, luma_row);
  SplitRows(src_c, src_stride_c, dst_a, stride_a, dst_b, stride_b, g.Cols(width), g.Rows(height),
            flip, split);
  return 0;
}

// Planar to biplanar: luma through luma_row, chroma planes (first, second) merged in that
// order.
template <typename T, typename LumaFn, typename MergeFn>
int ToBiplanar(Chroma g, const T* src_y, int src_stride_y, const T* src_a, int stride_a,
               const T* src_b, int stride_b, T* dst_y, int dst_stride_y, T* dst_c,
               int dst_stride_c, int width, int height, LumaFn&& luma_row, MergeFn&& merge) {
  if (AnyNull(src_y, src_a, src_b, dst_y, dst_c) || BadSize(width, height)) return -1;
  const bool flip = TakeFlip(height);
  PlaneRows(src_y, src_stride_y, dst_y, dst_stride_y, width, height, flip, luma_row);
  MergeRows(src_a, stride_a, src_b, stride_b, dst_c, dst_stride_c, g.Cols(width), g.Rows(height),
            flip, merge);
  return 0;
}

// The rows of each direction.
const auto kCopy = [](const uint8_t* s, uint8_t* d, int n) { CopyRow_C(s, d, n); };
const auto kSplit = [](const uint8_t* s, uint8_t* a, uint8_t* b, int n) { SplitUVRow_C(s, a, b, n); };
const auto kMerge = [](const uint8_t* a, const uint8_t* b, uint8_t* d, int n) {
  MergeUVRow_C(a, b, d, n);
};
const auto kWordDown = [](const uint16_t* s, uint16_t* d, int n) {
  qv::row::ShiftRightRow16(s, d, kWordShift, n);
};
const auto kWordSplit = [](const uint16_t* s, uint16_t* a, uint16_t* b, int n) {
  qv::row::SplitUVShiftRow16(s, a, b, kWordShift, n);
};
const auto kWordUp = [](const uint16_t* s, uint16_t* d, int n) {
  MultiplyRow_16_C(s, d, 1 << kWordShift, n);
};
const auto kWordMerge = [](const uint16_t* a, const uint16_t* b, uint16_t* d, int n) {
  MergeUVRow_16_C(a, b, d, 1 << kWordShift, n);
};

}  // namespace

// Argument lists of the two directions, U before V as the exported functions declare them.
#define QV_TO_PLANAR_ARGS(T)                                                                  \
  const T *src_y, int src_stride_y, const T *src_c, int src_stride_c, T *dst_y,              \
      int dst_stride_y, T *dst_u, int dst_stride_u, T *dst_v, int dst_stride_v, int width, \
      int height
#define QV_TO_BIPLANAR_ARGS(T)                                                            \
  const T *src_y, int src_stride_y, const T *src_u, int src_stride_u, const T *src_v,    \
      int src_stride_v, T *dst_y, int dst_stride_y, T *dst_c, int dst_stride_c, int width, \
      int height
#define QV_DST_UV dst_u, dst_stride_u, dst_v, dst_stride_v
#define QV_DST_VU dst_v, dst_stride_v, dst_u, dst_stride_u
#define QV_SRC_UV src_u, src_stride_u, src_v, src_stride_v
#define QV_SRC_VU src_v, src_stride_v, src_u, src_stride_u

// name, sample type, chroma geometry, destination chroma order, luma row, split row.
#define QV_TO_PLANAR(name, T, geometry, order, luma, split)                                     \
  int name(QV_TO_PLANAR_ARGS(T)) {                                                              \
    return ToPlanar<T>(geometry, src_y, src_stride_y, src_c, src_stride_c, dst_y, dst_stride_y, \
                       order, width, height, luma, split);                                      \
  }
// name, sample type, chroma geometry, source chroma order, luma row, merge row.
#define QV_TO_BIPLANAR(name, T, geometry, order, luma, merge)                                  \
  int name(QV_TO_BIPLANAR_ARGS(T)) {                                                           \
    return ToBiplanar<T>(geometry, src_y, src_stride_y, order, dst_y, dst_stride_y, dst_c,     \
                         dst_stride_c, width, height, luma, merge);                            \
  }

extern "C" {

QV_TO_PLANAR(P010ToI010, uint16_t, k420, QV_DST_UV, kWordDown, kWordSplit)
QV_TO_PLANAR(P210ToI210, uint16_t, k422, QV_DST_UV, kWordDown, kWordSplit)
QV_TO_BIPLANAR(I010ToP010, uint16_t, k420, QV_SRC_UV, kWordUp, kWordMerge)
QV_TO_BIPLANAR(I210ToP210, uint16_t, k422, QV_SRC_UV, kWordUp, kWordMerge)

QV_TO_PLANAR(NV16ToI422, uint8_t, k422, QV_DST_UV, kCopy, kSplit)
QV_TO_PLANAR(NV61ToI422, uint8_t, k422, QV_DST_VU, kCopy, kSplit)
QV_TO_PLANAR(NV24ToI444, uint8_t, k444, QV_DST_UV, kCopy, kSplit)
QV_TO_PLANAR(NV42ToI444, uint8_t, k444, QV_DST_VU, kCopy, kSplit)
QV_TO_BIPLANAR(I422ToNV16, uint8_t, k422, QV_SRC_UV, kCopy, kMerge)
QV_TO_BIPLANAR(I422ToNV61, uint8_t, k422, QV_SRC_VU, kCopy, kMerge)
QV_TO_BIPLANAR(I444ToNV24, uint8_t, k444, QV_SRC_UV, kCopy, kMerge)
QV_TO_BIPLANAR(I444ToNV42, uint8_t, k444, QV_SRC_VU, kCopy, kMerge)

}  // extern "C"
