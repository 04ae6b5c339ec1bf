// The walks of the packed YUV conversions (YUY2, UYVY, AYUV to and from the planar and
// semi-planar layouts), each over a band [first, last) of the output rows. Packed 4:2:2 to
// 4:2:0 averages the chroma of each pair of rows with rounding; 4:2:0 to packed 4:2:2
// repeats each chroma row for two luma rows.
#ifndef QV_YUV_SRC_CONVERT_PACKED_YUV_WALK_H_
#define QV_YUV_SRC_CONVERT_PACKED_YUV_WALK_H_

#include <stdint.h>

#include "qv_yuv/row.h"
#include "src/common/frame.h"
#include "src/common/walk.h"

namespace qv {
namespace packed {

// Bytes of a packed 4:2:2 row of width pixels: whole 4-byte groups.
inline int64_t PackedRowBytes(int width) { return 4 * int64_t{HalfUp(width)}; }

// The two packed 4:2:2 layouts: their row kernels, and whether luma comes first in each
// (luma, chroma) byte pair.
struct LayoutYUY2 {
  static constexpr auto ToY = YUY2ToYRow_C;
  static constexpr auto ToUV = YUY2ToUVRow_C;
  static constexpr auto ToUV422 = YUY2ToUV422Row_C;
  static constexpr auto FromI422 = I422ToYUY2Row_C;
  static constexpr bool kLumaFirst = true;
};
struct LayoutUYVY {
  static constexpr auto ToY = UYVYToYRow_C;
  static constexpr auto ToUV = UYVYToUVRow_C;
  static constexpr auto ToUV422 = UYVYToUV422Row_C;
  static constexpr auto FromI422 = I422ToUYVYRow_C;
  static constexpr bool kLumaFirst = false;
};

// Contiguous packed-to-I422 images are folded into one row only up to this many pixels.
constexpr int kMaxCoalescedPixels = 32768;

// Packed 4:2:2 to I420: chroma of each pair of rows averaged; an odd last row's chroma is
// copied (stride 0). The source is flipped for a negative height.
template <typename L>
int PackedToI420(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y,
                 uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                 int height, walk::Band band = walk::kWhole) {
  const int64_t hw = HalfUp(width);
  return walk::WalkPairs(
      walk::kSrc, width, height, band,
      [](const uint8_t* s0, uint8_t* y0, uint8_t* u, uint8_t* v, const uint8_t* s1, uint8_t* y1,
         uint8_t*, uint8_t*, int n) {
        L::ToUV(s0, static_cast<int>(s1 - s0), u, v, n);
        L::ToY(s0, y0, n);
        L::ToY(s1, y1, n);
      },
      [](const uint8_t* s, uint8_t* y, uint8_t* u, uint8_t* v, int n) {
        L::ToUV(s, 0, u, v, n);
        L::ToY(s, y, n);
      },
      walk::In(src, src_stride, PackedRowBytes(width)), walk::Out(dst_y, dst_stride_y, width),
      walk::Out(dst_u, dst_stride_u, hw, walk::kHalfRows),
      walk::Out(dst_v, dst_stride_v, hw, walk::kHalfRows));
}

// Packed 4:2:2 to I422, one row per row; the source flips.
template <typename L>
int PackedToI422(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y,
                 uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                 int height, walk::Band band = walk::kWhole) {
  // Even widths only: the chroma rows of a tight image are then exactly half its rows.
  const int64_t rows = height < 0 ? -int64_t{height} : height;
  const bool fold = (width & 1) == 0 && width * rows <= kMaxCoalescedPixels;
  const int64_t hw = HalfUp(width);
  return walk::Walk(
      walk::kSrc, fold ? walk::kFoldTight : walk::kNoFold, width, height, band,
      [](const uint8_t* s, uint8_t* y, uint8_t* u, uint8_t* v, int n) {
        L::ToUV422(s, u, v, n);
        L::ToY(s, y, n);
      },
      walk::In(src, src_stride, PackedRowBytes(width)), walk::Out(dst_y, dst_stride_y, width),
      walk::Out(dst_u, dst_stride_u, hw), walk::Out(dst_v, dst_stride_v, hw));
}

// Packed 4:2:2 to luma only; the source flips. Luma lies on every other byte whatever the
// grouping, so any tight image folds.
template <typename L>
int PackedToLuma(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, int width,
                 int height, walk::Band band = walk::kWhole) {
  return walk::Walk(walk::kSrc, walk::kFoldTight, width, height, band, L::ToY,
                    walk::In(src, src_stride, 2 * int64_t{width}),
                    walk::Out(dst_y, dst_stride_y, width));
}

// Packed 4:2:2 to NV12 through three scratch rows: the packed row is split as pairs into
// luma and chroma, and the chroma of each pair of rows is averaged into the UV row.
template <typename L>
int PackedToNV12(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y,
                 uint8_t* dst_uv, int dst_stride_uv, int width, int height,
                 walk::Band band = walk::kWhole) {
  if (AnyNull(src, dst_y, dst_uv) || BadSize(width, height)) return -1;
  const int awidth = 2 * HalfUp(width);
  ScratchBlock scratch(3 * static_cast<uint64_t>(awidth));
  if (!scratch.ok()) return -1;
  uint8_t* luma = scratch.data();
  uint8_t* chroma0 = luma + awidth;
  uint8_t* chroma1 = chroma0 + awidth;
  // Splits one packed row into the luma scratch row and `chroma`, then stores the luma.
  auto split = [&](const uint8_t* row, uint8_t* chroma, uint8_t* y_row) {
    if (L::kLumaFirst) {
      SplitUVRow_C(row, luma, chroma, awidth);
    } else {
      SplitUVRow_C(row, chroma, luma, awidth);
    }
    CopyRow_C(luma, y_row, width);
  };
  return walk::WalkPairs(
      walk::kSrc, width, height, band,
      [&](const uint8_t* s0, uint8_t* y0, uint8_t* uv, const uint8_t* s1, uint8_t* y1, uint8_t*,
          int) {
        split(s0, chroma0, y0);
        split(s1, chroma1, y1);
        InterpolateRow_C(uv, chroma0, awidth, awidth, 128);
      },
      [&](const uint8_t* s, uint8_t* y, uint8_t* uv, int) { split(s, uv, y); },
      walk::In(src, src_stride, PackedRowBytes(width)), walk::Out(dst_y, dst_stride_y, width),
      walk::Out(dst_uv, dst_stride_uv, int64_t{awidth}, walk::kHalfRows));
}

// I422 to packed 4:2:2, one row per row; the destination is flipped for a negative height.
template <typename L>
int I422ToPacked(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                 const uint8_t* src_v, int src_stride_v, uint8_t* dst, int dst_stride, int width,
                 int height, walk::Band band = walk::kWhole) {
  // Even widths only: an odd row ends inside a 4-byte group.
  const bool fold = (width & 1) == 0;
  const int64_t hw = HalfUp(width);
  return walk::Walk(walk::kDst, fold ? walk::kFoldTight : walk::kNoFold, width, height, band,
                    L::FromI422, walk::In(src_y, src_stride_y, width),
                    walk::In(src_u, src_stride_u, hw), walk::In(src_v, src_stride_v, hw),
                    walk::Out(dst, dst_stride, PackedRowBytes(width)));
}

// I420 to packed 4:2:2: rows 2k and 2k + 1 share chroma row k.
template <typename L>
int I420ToPacked(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                 const uint8_t* src_v, int src_stride_v, uint8_t* dst, int dst_stride, int width,
                 int height, walk::Band band = walk::kWhole) {
  const int64_t hw = HalfUp(width);
  return walk::Walk(walk::kDst, walk::kNoFold, width, height, band, L::FromI422,
                    walk::In(src_y, src_stride_y, width),
                    walk::In(src_u, src_stride_u, hw, walk::kHalfRows),
                    walk::In(src_v, src_stride_v, hw, walk::kHalfRows),
                    walk::Out(dst, dst_stride, PackedRowBytes(width)));
}

// The AYUV chroma orders of a biplanar 4:2:0 output.
struct LayoutAYUVToUV {
  static constexpr auto ToChroma = AYUVToUVRow_C;
};
struct LayoutAYUVToVU {
  static constexpr auto ToChroma = AYUVToVURow_C;
};

// AYUV to a biplanar 4:2:0 image: 2x2 chroma averages, an odd last row with stride 0.
template <typename L>
int AYUVToBiplanar(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y,
                   uint8_t* dst_uv, int dst_stride_uv, int width, int height,
                   walk::Band band = walk::kWhole) {
  return walk::WalkPairs(
      walk::kSrc, width, height, band,
      [](const uint8_t* s0, uint8_t* y0, uint8_t* uv, const uint8_t* s1, uint8_t* y1, uint8_t*,
         int n) {
        L::ToChroma(s0, static_cast<int>(s1 - s0), uv, n);
        AYUVToYRow_C(s0, y0, n);
        AYUVToYRow_C(s1, y1, n);
      },
      [](const uint8_t* s, uint8_t* y, uint8_t* uv, int n) {
        L::ToChroma(s, 0, uv, n);
        AYUVToYRow_C(s, y, n);
      },
      walk::In(src, src_stride, 4 * int64_t{width}), walk::Out(dst_y, dst_stride_y, width),
      walk::Out(dst_uv, dst_stride_uv, 2 * int64_t{HalfUp(width)}, walk::kHalfRows));
}

}  // namespace packed
}  // namespace qv

#endif  // QV_YUV_SRC_CONVERT_PACKED_YUV_WALK_H_
