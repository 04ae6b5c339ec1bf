// Layout conversions of the camera and decoder formats: 16-bit word images with interleaved
// chroma (P010, P210) to and from 10-bit planar ones (I010, I210), and interleaved 4:2:2 and
// 4:4:4 chroma (NV16, NV61, NV24, NV42) to and from planar 4:2:2 and 4:4:4.
#include <limits.h>
#include <stdint.h>

#include "qv_yuv/convert.h"
#include "qv_yuv/row.h"
#include "src/common/frame.h"
#include "src/common/walk.h"
#include "src/row/yuv_formats_row.h"

namespace {

using qv::HalfUp;
namespace walk = qv::walk;

// A 10-bit sample sits 6 bits up in its 16-bit word.
constexpr int kWordShift = 6;

// The planes of a call go through the multi-size walk (checks, and the flip of the
// destination planes for a negative height, each by its own rows), then luma and chroma
// each through a row walk that folds tight rows. The row lengths are checked first, so a
// refused call writes nothing: the chroma rows (2 x cols interleaved samples) must fit an
// int in bytes as the luma rows must.
template <typename T>
bool RowsFit(int width, int cols) {
  return 2 * static_cast<int64_t>(cols) * static_cast<int64_t>(sizeof(T)) <= INT_MAX &&
         static_cast<int64_t>(width) * static_cast<int64_t>(sizeof(T)) <= INT_MAX;
}

// Biplanar to planar: luma through luma_row, chroma pairs split into (first, second), which
// the caller orders as (U, V) or (V, U).
template <typename T, typename LumaFn, typename SplitFn>
int ToPlanar(walk::PlaneShape chroma, const T* src_y, int src_stride_y, const T* src_c,
             int src_stride_c, T* dst_y, int dst_stride_y, T* dst_a, int stride_a, T* dst_b,
             int stride_b, int width, int height, LumaFn&& luma_row, SplitFn&& split) {
  if (width > 0 && !RowsFit<T>(width, chroma.half_width ? HalfUp(width) : width)) return -1;
  return walk::WalkPlanes(
      walk::kDst, width, height,
      [&](const auto& y, const auto& c, const auto& dy, const auto& da, const auto& db, int w,
          int h) {
        const int cols = c.Width(w), rows = c.Rows(h);
        walk::Walk(walk::kDst, walk::kFoldTight, w, h, walk::kWhole, luma_row,
                   walk::In(y.p, y.stride, w), walk::Out(dy.p, dy.stride, w));
        return walk::Walk(walk::kDst, walk::kFoldTight, cols, rows, walk::kWhole, split,
                          walk::In(c.p, c.stride, 2 * int64_t{cols}),
                          walk::Out(da.p, da.stride, cols), walk::Out(db.p, db.stride, cols));
      },
      walk::InPlane(src_y, src_stride_y), walk::InPlane(src_c, src_stride_c, chroma),
      walk::OutPlane(dst_y, dst_stride_y), walk::OutPlane(dst_a, stride_a, chroma),
      walk::OutPlane(dst_b, stride_b, chroma));
}

// Planar to biplanar: luma through luma_row, chroma planes (first, second) merged in that
// order.
template <typename T, typename LumaFn, typename MergeFn>
int ToBiplanar(walk::PlaneShape chroma, const T* src_y, int src_stride_y, const T* src_a,
               int stride_a, const T* src_b, int stride_b, T* dst_y, int dst_stride_y, T* dst_c,
               int dst_stride_c, int width, int height, LumaFn&& luma_row, MergeFn&& merge) {
  if (width > 0 && !RowsFit<T>(width, chroma.half_width ? HalfUp(width) : width)) return -1;
  return walk::WalkPlanes(
      walk::kDst, width, height,
      [&](const auto& y, const auto& sa, const auto& sb, const auto& dy, const auto& dc, int w,
          int h) {
        const int cols = dc.Width(w), rows = dc.Rows(h);
        walk::Walk(walk::kDst, walk::kFoldTight, w, h, walk::kWhole, luma_row,
                   walk::In(y.p, y.stride, w), walk::Out(dy.p, dy.stride, w));
        return walk::Walk(walk::kDst, walk::kFoldTight, cols, rows, walk::kWhole, merge,
                          walk::In(sa.p, sa.stride, cols), walk::In(sb.p, sb.stride, cols),
                          walk::Out(dc.p, dc.stride, 2 * int64_t{cols}));
      },
      walk::InPlane(src_y, src_stride_y), walk::InPlane(src_a, stride_a, chroma),
      walk::InPlane(src_b, stride_b, chroma), walk::OutPlane(dst_y, dst_stride_y),
      walk::OutPlane(dst_c, dst_stride_c, chroma));
}

// The rows of each direction.
const auto kCopy = [](const uint8_t* s, uint8_t* d, int n) { CopyRow_C(s, d, n); };
const auto kSplit = [](const uint8_t* s, uint8_t* a, uint8_t* b, int n) {
  SplitUVRow_C(s, a, b, n);
};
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
#define QV_TO_PLANAR_ARGS(T)                                                                      \
  const T *src_y, int src_stride_y, const T *src_c, int src_stride_c, T *dst_y, int dst_stride_y, \
      T *dst_u, int dst_stride_u, T *dst_v, int dst_stride_v, int width, int height
#define QV_TO_BIPLANAR_ARGS(T)                                                             \
  const T *src_y, int src_stride_y, const T *src_u, int src_stride_u, const T *src_v,      \
      int src_stride_v, T *dst_y, int dst_stride_y, T *dst_c, int dst_stride_c, int width, \
      int height
#define QV_DST_UV dst_u, dst_stride_u, dst_v, dst_stride_v
#define QV_DST_VU dst_v, dst_stride_v, dst_u, dst_stride_u
#define QV_SRC_UV src_u, src_stride_u, src_v, src_stride_v
#define QV_SRC_VU src_v, src_stride_v, src_u, src_stride_u

// name, sample type, chroma plane shape, destination chroma order, luma row, split row.
#define QV_TO_PLANAR(name, T, geometry, order, luma, split)                                     \
  int name(QV_TO_PLANAR_ARGS(T)) {                                                              \
    return ToPlanar<T>(geometry, src_y, src_stride_y, src_c, src_stride_c, dst_y, dst_stride_y, \
                       order, width, height, luma, split);                                      \
  }
// name, sample type, chroma plane shape, source chroma order, luma row, merge row.
#define QV_TO_BIPLANAR(name, T, geometry, order, luma, merge)                              \
  int name(QV_TO_BIPLANAR_ARGS(T)) {                                                       \
    return ToBiplanar<T>(geometry, src_y, src_stride_y, order, dst_y, dst_stride_y, dst_c, \
                         dst_stride_c, width, height, luma, merge);                        \
  }

extern "C" {

QV_TO_PLANAR(P010ToI010, uint16_t, walk::kChroma420, QV_DST_UV, kWordDown, kWordSplit)
QV_TO_PLANAR(P210ToI210, uint16_t, walk::kChroma422, QV_DST_UV, kWordDown, kWordSplit)
QV_TO_BIPLANAR(I010ToP010, uint16_t, walk::kChroma420, QV_SRC_UV, kWordUp, kWordMerge)
QV_TO_BIPLANAR(I210ToP210, uint16_t, walk::kChroma422, QV_SRC_UV, kWordUp, kWordMerge)

QV_TO_PLANAR(NV16ToI422, uint8_t, walk::kChroma422, QV_DST_UV, kCopy, kSplit)
QV_TO_PLANAR(NV61ToI422, uint8_t, walk::kChroma422, QV_DST_VU, kCopy, kSplit)
QV_TO_PLANAR(NV24ToI444, uint8_t, walk::kFullPlane, QV_DST_UV, kCopy, kSplit)
QV_TO_PLANAR(NV42ToI444, uint8_t, walk::kFullPlane, QV_DST_VU, kCopy, kSplit)
QV_TO_BIPLANAR(I422ToNV16, uint8_t, walk::kChroma422, QV_SRC_UV, kCopy, kMerge)
QV_TO_BIPLANAR(I422ToNV61, uint8_t, walk::kChroma422, QV_SRC_VU, kCopy, kMerge)
QV_TO_BIPLANAR(I444ToNV24, uint8_t, walk::kFullPlane, QV_SRC_UV, kCopy, kMerge)
QV_TO_BIPLANAR(I444ToNV42, uint8_t, walk::kFullPlane, QV_SRC_VU, kCopy, kMerge)

}  // extern "C"
