// The row walks of the YUV-to-RGB conversions. Each conversion is one instance of a walk
// parameterised by its row kernel, coefficient record, chroma order, flipped side and
// coalescing rule: planar sources (4:2:0 or 4:2:2/4:4:4 chroma), biplanar sources (one
// interleaved chroma plane, 4:2:0) and single-plane sources (packed 4:2:2 and grey).
#ifndef QV_YUV_SRC_CONVERT_YUV_TO_RGB_WALK_H_
#define QV_YUV_SRC_CONVERT_YUV_TO_RGB_WALK_H_

#include <limits.h>
#include <stdint.h>

#include "qv_yuv/basic_types.h"
#include "src/common/frame.h"

namespace qv {
namespace yuv2rgb {

// A plane: first row and stride (in samples).
template <typename T>
struct Plane {
  T* p;
  int stride;
  T* Row(int r) const { return RowPtr(p, stride, r); }
};

// Chroma rows per output row: 4:2:0 shares chroma row r >> 1 between rows 2k and 2k + 1
// (an odd last row uses the last chroma row alone); 4:2:2 and 4:4:4 have one per row.
enum ChromaRows { kChromaEveryRow = 0, kChromaHalfRows = 1 };

// Calls row(r, chroma_row) for each of the height output rows.
template <int kChromaShift, typename RowFn>
inline void WalkRows(int height, RowFn&& row) {
  if constexpr (kChromaShift == kChromaHalfRows) {
    Walk420(height, row);
  } else {
    for (int r = 0; r < height; ++r) row(r, r);
  }
}

// Which side a negative height flips.
enum FlipSide { kFlipDst, kFlipSrc };

// How contiguous images fold into one row: never, with planar chroma rows of width samples
// (4:4:4), with chroma rows of width / 2 samples (4:2:2, even widths only), or for a
// single-plane source whose rows hold whole pixel groups (packed 4:2:2: even widths only).
enum Fold { kNoFold, kFold444, kFold422, kFoldPlane, kFoldPairs };

// The folded row of width x height pixels must fit the kernels' int width and the byte
// lengths of both sides.
inline bool FoldFits(int width, int height, int bytes_per_pixel) {
  return static_cast<int64_t>(width) * height * bytes_per_pixel <= INT_MAX;
}

// ---- Planar sources (Y, U, V planes) ------------------------------------------------------

template <typename T>
using PlanarRowFn = void (*)(const T*, const T*, const T*, uint8_t*, const YuvColorConstants*, int);

// The rows of a checked, unflipped call: kernel per row with the chroma rows of the walk.
template <typename T, PlanarRowFn<T> kRow, int kChromaShift>
inline void PlanarRows(Plane<const T> y, Plane<const T> u, Plane<const T> v, Plane<uint8_t> dst,
                       const YuvColorConstants* k, int width, int height) {
  WalkRows<kChromaShift>(
      height, [&](int r, int c) { kRow(y.Row(r), u.Row(c), v.Row(c), dst.Row(r), k, width); });
}

// A planar conversion: checks, destination flip, coalescing, rows. The caller passes the
// chroma planes in the kernel's order (exchanged for the red-blue swapped outputs).
template <typename T, PlanarRowFn<T> kRow, int kChromaShift, Fold kFold, int kDstBytes>
inline int PlanarToRgb(const T* src_y, int stride_y, const T* src_u, int stride_u, const T* src_v,
                       int stride_v, uint8_t* dst, int dst_stride, const YuvColorConstants* k,
                       int width, int height) {
  if (AnyNull(src_y, src_u, src_v, dst, k) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(dst, dst_stride, height);
  if constexpr (kFold == kFold444 || kFold == kFold422) {
    const bool even = kFold == kFold444 || (width & 1) == 0;
    const int chroma_len = kFold == kFold444 ? width : width >> 1;
    if (even && FoldFits(width, height, kDstBytes)) {
      CoalesceRows(width, height, stride_y, width, stride_u, chroma_len, stride_v, chroma_len,
                   dst_stride, width * kDstBytes);
    }
  }
  PlanarRows<T, kRow, kChromaShift>({src_y, stride_y}, {src_u, stride_u}, {src_v, stride_v},
                                    {dst, dst_stride}, k, width, height);
  return 0;
}

// ---- Biplanar sources (Y plane and one interleaved chroma plane, 4:2:0) -------------------

using BiplanarRowFn = void (*)(const uint8_t*, const uint8_t*, uint8_t*, const YuvColorConstants*,
                               int);

template <BiplanarRowFn kRow>
inline void BiplanarRows(Plane<const uint8_t> y, Plane<const uint8_t> chroma, Plane<uint8_t> dst,
                         const YuvColorConstants* k, int width, int height) {
  WalkRows<kChromaHalfRows>(
      height, [&](int r, int c) { kRow(y.Row(r), chroma.Row(c), dst.Row(r), k, width); });
}

template <BiplanarRowFn kRow>
inline int BiplanarToRgb(const uint8_t* src_y, int stride_y, const uint8_t* src_c, int stride_c,
                         uint8_t* dst, int dst_stride, const YuvColorConstants* k, int width,
                         int height) {
  if (AnyNull(src_y, src_c, dst, k) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(dst, dst_stride, height);
  BiplanarRows<kRow>({src_y, stride_y}, {src_c, stride_c}, {dst, dst_stride}, k, width, height);
  return 0;
}

// ---- Single-plane sources (packed 4:2:2, grey) ---------------------------------------------

using PackedRowFn = void (*)(const uint8_t*, uint8_t*, const YuvColorConstants*, int);

// kSrcBytes: source bytes per pixel (2 for packed 4:2:2, 1 for grey); kFoldPairs folds only
// even widths, whose rows end on a whole 4-byte group.
template <PackedRowFn kRow, FlipSide kFlip, Fold kFold, int kSrcBytes, int kDstBytes>
inline int PackedToRgb(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                       const YuvColorConstants* k, int width, int height) {
  if (AnyNull(src, dst, k) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) {
    if constexpr (kFlip == kFlipSrc) {
      FlipPlane(src, src_stride, height);
    } else {
      FlipPlane(dst, dst_stride, height);
    }
  }
  if constexpr (kFold != kNoFold) {
    const bool even = kFold != kFoldPairs || (width & 1) == 0;
    if (even && FoldFits(width, height, kSrcBytes > kDstBytes ? kSrcBytes : kDstBytes)) {
      CoalesceRows(width, height, src_stride, width * kSrcBytes, dst_stride, width * kDstBytes);
    }
  }
  const Plane<const uint8_t> s{src, src_stride};
  const Plane<uint8_t> d{dst, dst_stride};
  for (int r = 0; r < height; ++r) kRow(s.Row(r), d.Row(r), k, width);
  return 0;
}

}  // namespace yuv2rgb
}  // namespace qv

#endif  // QV_YUV_SRC_CONVERT_YUV_TO_RGB_WALK_H_
