// The row walks of the YUV-to-RGB conversions. Each conversion is one instance of a walk
// parameterised by its row kernel, coefficient record, chroma order, flipped side and
// coalescing rule: planar sources (4:2:0 or 4:2:2/4:4:4 chroma), biplanar sources (one
// interleaved chroma plane, 4:2:0 or 4:2:2/4:4:4) and single-plane sources (packed 4:2:2 and
// grey).
#ifndef QV_YUV_SRC_CONVERT_YUV_TO_RGB_WALK_H_
#define QV_YUV_SRC_CONVERT_YUV_TO_RGB_WALK_H_

#include <limits.h>
#include <stdint.h>

#include "qv_yuv/basic_types.h"
#include "src/common/frame.h"
#include "src/common/walk.h"
#include "src/row/yuv_to_rgb_pair.h"

namespace qv {
namespace yuv2rgb {

// Chroma rows per output row: 4:2:0 shares chroma row r >> 1 between rows 2k and 2k + 1
// (an odd last row uses the last chroma row alone); 4:2:2 and 4:4:4 have one per row.
enum ChromaRows { kChromaEveryRow = 0, kChromaHalfRows = 1 };

// Which side a negative height flips.
enum FlipSide { kFlipDst, kFlipSrc };

// How contiguous images fold into one row: never, with planar chroma rows of width samples
// (4:4:4), with chroma rows of width / 2 samples (4:2:2, even widths only), or for a
// single-plane source whose rows hold whole pixel groups (packed 4:2:2: even widths only).
enum Fold { kNoFold, kFold444, kFold422, kFoldPlane, kFoldPairs };

// ---- Planar sources (Y, U, V planes) ------------------------------------------------------

template <typename T>
using PlanarRowFn = void (*)(const T*, const T*, const T*, uint8_t*, const YuvColorConstants*, int);

// A planar conversion on the walk: destination flip, fold by kFold, chroma rows by
// kChromaShift. The caller passes the chroma planes in the kernel's order (exchanged for the
// red-blue swapped outputs).
template <typename T, PlanarRowFn<T> kRow, int kChromaShift, Fold kFold, int kDstBytes>
inline int PlanarToRgb(const T* src_y, int stride_y, const T* src_u, int stride_u, const T* src_v,
                       int stride_v, uint8_t* dst, int dst_stride, const YuvColorConstants* k,
                       int width, int height, walk::Band band = walk::kWhole) {
  if (k == nullptr) return -1;
  const walk::Step step = kChromaShift == kChromaHalfRows ? walk::kHalfRows : walk::kEveryRow;
  const bool fold = kFold == kFold444 || (kFold == kFold422 && (width & 1) == 0);
  const int64_t chroma_len = kFold == kFold444 ? width : HalfUp(width);
  if constexpr (kChromaShift == kChromaHalfRows && RowPair<kRow>::kHas) {
    // Each pair of rows on its shared chroma row through the kernel's two-row twin.
    return walk::WalkPairs(
        walk::kDst, width, height, band,
        [k](const T* y0, const T* u, const T* v, uint8_t* d0, const T* y1, const T*, const T*,
            uint8_t* d1, int n) { RowPair<kRow>::kPair(y0, y1, u, v, d0, d1, k, n); },
        [k](const T* y, const T* u, const T* v, uint8_t* d, int n) { kRow(y, u, v, d, k, n); },
        walk::In(src_y, stride_y, width), walk::In(src_u, stride_u, chroma_len, step),
        walk::In(src_v, stride_v, chroma_len, step),
        walk::Out(dst, dst_stride, int64_t{kDstBytes} * width));
  }
  return walk::Walk(
      walk::kDst, fold ? walk::kFoldTight : walk::kNoFold, width, height, band,
      [k](const T* y, const T* u, const T* v, uint8_t* d, int n) { kRow(y, u, v, d, k, n); },
      walk::In(src_y, stride_y, width), walk::In(src_u, stride_u, chroma_len, step),
      walk::In(src_v, stride_v, chroma_len, step),
      walk::Out(dst, dst_stride, int64_t{kDstBytes} * width));
}

// ---- Biplanar sources (Y plane and one interleaved chroma plane) --------------------------

// Samples of type T (8-bit bytes or 16-bit words, strides in samples); the chroma plane
// holds one pair per chroma sample of the walk's kind.
template <typename T>
using BiplanarRowFnT = void (*)(const T*, const T*, uint8_t*, const YuvColorConstants*, int);
using BiplanarRowFn = BiplanarRowFnT<uint8_t>;

// A biplanar conversion on the walk: destination flip, fold by kFold (kFold444: pairs of
// width samples; kFold422: even widths, width / 2 pairs), chroma rows by kChromaShift.
template <typename T, BiplanarRowFnT<T> kRow, int kChromaShift, Fold kFold, int kDstBytes>
inline int BiplanarToRgbT(const T* src_y, int stride_y, const T* src_c, int stride_c, uint8_t* dst,
                          int dst_stride, const YuvColorConstants* k, int width, int height,
                          walk::Band band = walk::kWhole) {
  if (k == nullptr) return -1;
  const walk::Step step = kChromaShift == kChromaHalfRows ? walk::kHalfRows : walk::kEveryRow;
  const bool fold = kFold == kFold444 || (kFold == kFold422 && (width & 1) == 0);
  const int64_t pairs = kFold == kFold444 ? width : HalfUp(width);
  return walk::Walk(
      walk::kDst, fold ? walk::kFoldTight : walk::kNoFold, width, height, band,
      [k](const T* y, const T* c, uint8_t* d, int n) { kRow(y, c, d, k, n); },
      walk::In(src_y, stride_y, width), walk::In(src_c, stride_c, 2 * pairs, step),
      walk::Out(dst, dst_stride, int64_t{kDstBytes} * width));
}

// 4:2:0 chroma of 8-bit samples, no fold; each pair of rows goes through the two-row twin
// of the kernel where it has one.
template <BiplanarRowFn kRow, int kDstBytes>
inline int BiplanarToRgb(const uint8_t* src_y, int stride_y, const uint8_t* src_c, int stride_c,
                         uint8_t* dst, int dst_stride, const YuvColorConstants* k, int width,
                         int height, walk::Band band = walk::kWhole) {
  if (k == nullptr) return -1;
  if constexpr (RowPair<kRow>::kHas) {
    // Each pair of rows on its shared chroma row through the kernel's two-row twin.
    return walk::WalkPairs(
        walk::kDst, width, height, band,
        [k](const uint8_t* y0, const uint8_t* c, uint8_t* d0, const uint8_t* y1, const uint8_t*,
            uint8_t* d1, int n) { RowPair<kRow>::kPair(y0, y1, c, d0, d1, k, n); },
        [k](const uint8_t* y, const uint8_t* c, uint8_t* d, int n) { kRow(y, c, d, k, n); },
        walk::In(src_y, stride_y, width),
        walk::In(src_c, stride_c, 2 * int64_t{HalfUp(width)}, walk::kHalfRows),
        walk::Out(dst, dst_stride, int64_t{kDstBytes} * width));
  }
  return walk::Walk(
      walk::kDst, walk::kNoFold, width, height, band,
      [k](const uint8_t* y, const uint8_t* c, uint8_t* d, int n) { kRow(y, c, d, k, n); },
      walk::In(src_y, stride_y, width),
      walk::In(src_c, stride_c, 2 * int64_t{HalfUp(width)}, walk::kHalfRows),
      walk::Out(dst, dst_stride, int64_t{kDstBytes} * width));
}

// ---- Single-plane sources (packed 4:2:2, grey) ---------------------------------------------

using PackedRowFn = void (*)(const uint8_t*, uint8_t*, const YuvColorConstants*, int);

// kSrcBytes: source bytes per pixel (2 for packed 4:2:2, 1 for grey); kFoldPairs folds only
// even widths, whose rows end on a whole 4-byte group.
template <PackedRowFn kRow, FlipSide kFlip, Fold kFold, int kSrcBytes, int kDstBytes>
inline int PackedToRgb(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                       const YuvColorConstants* k, int width, int height,
                       walk::Band band = walk::kWhole) {
  if (k == nullptr) return -1;
  const bool fold = kFold != kNoFold && (kFold != kFoldPairs || (width & 1) == 0);
  return walk::Walk(
      kFlip == kFlipSrc ? walk::kSrc : walk::kDst, fold ? walk::kFoldTight : walk::kNoFold, width,
      height, band, [k](const uint8_t* s, uint8_t* d, int n) { kRow(s, d, k, n); },
      walk::In(src, src_stride, int64_t{kSrcBytes} * width),
      walk::Out(dst, dst_stride, int64_t{kDstBytes} * width));
}

}  // namespace yuv2rgb
}  // namespace qv

#endif  // QV_YUV_SRC_CONVERT_YUV_TO_RGB_WALK_H_
