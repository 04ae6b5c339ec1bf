// The walks of the RGB-to-YUV plane conversions, each over a band [first, last) of the
// output rows: 4:2:0 pairs of rows into planar or interleaved chroma, single rows into
// planar outputs, single rows into packed 4:2:2. Colour arithmetic lives in the row kernels.
#ifndef QV_YUV_SRC_CONVERT_RGB_TO_YUV_WALK_H_
#define QV_YUV_SRC_CONVERT_RGB_TO_YUV_WALK_H_

#include <stdint.h>

#include "qv_yuv/row.h"
#include "src/common/frame.h"
#include "src/common/walk.h"
#include "src/row/pixel_layouts.h"

namespace qv {
namespace rgb2yuv {

using YRowFn = void (*)(const uint8_t*, uint8_t*, int);
using UVRowFn = void (*)(const uint8_t*, int, uint8_t*, uint8_t*, int);
using UnpackRowFn = void (*)(const uint8_t*, uint8_t*, int);
using PackRowFn = void (*)(const uint8_t*, const uint8_t*, const uint8_t*, uint8_t*, int);

// ---- 4:2:0 walks ---------------------------------------------------------------------------

// The rows the kernels read: the source rows themselves (NoUnpack), or their copies widened
// to ARGB in two scratch rows, one per row of a pair (UnpackWith<kernel>).
struct NoUnpack {
  static constexpr bool kActive = false;
  uint8_t* row[2] = {nullptr, nullptr};
  const uint8_t* Fetch(const uint8_t* src, int, int) const { return src; }
  static uint64_t ScratchBytes(int) { return 0; }
  void Bind(uint8_t*, int) {}
};
template <UnpackRowFn F>
struct UnpackWith {
  static constexpr bool kActive = true;
  uint8_t* row[2] = {nullptr, nullptr};
  const uint8_t* Fetch(const uint8_t* src, int which, int width) const {
    F(src, row[which], width);
    return row[which];
  }
  static uint64_t ScratchBytes(int width) { return 2 * Round32(static_cast<uint64_t>(width) * 4); }
  void Bind(uint8_t* scratch, int width) {
    row[0] = scratch;
    row[1] = scratch + ScratchBytes(width) / 2;
  }
};

// 4:2:0 into three planes: the source flips; a scratch block only for unpacked layouts.
template <int kSrcBytes, Yuv420PairRowFn Pair, UVRowFn UV, YRowFn Y, class Unpack>
int RgbToI420(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
              int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width, int height,
              walk::Band band = walk::kWhole) {
  if (AnyNull(src, dst_y, dst_u, dst_v) || BadSize(width, height)) return -1;
  Unpack rows;
  const int64_t hw = HalfUp(width);
  const auto run = [&] {
    return walk::WalkPairs(
        walk::kSrc, width, height, band,
        [&](const uint8_t* s0, uint8_t* y0, uint8_t* u, uint8_t* v, const uint8_t* s1, uint8_t* y1,
            uint8_t*, uint8_t*,
            int n) { Pair(rows.Fetch(s0, 0, n), rows.Fetch(s1, 1, n), y0, y1, u, v, n); },
        [&](const uint8_t* s, uint8_t* y, uint8_t* u, uint8_t* v, int n) {
          const uint8_t* a = rows.Fetch(s, 0, n);
          UV(a, 0, u, v, n);
          Y(a, y, n);
        },
        walk::In(src, src_stride, int64_t{kSrcBytes} * width),
        walk::Out(dst_y, dst_stride_y, width), walk::Out(dst_u, dst_stride_u, hw, walk::kHalfRows),
        walk::Out(dst_v, dst_stride_v, hw, walk::kHalfRows));
  };
  if constexpr (!Unpack::kActive) {
    return run();
  } else {
    ScratchBlock scratch(rows.ScratchBytes(width));
    if (!scratch.ok()) return -1;
    rows.Bind(scratch.data(), width);
    return run();
  }
}

// 4:2:0 into luma and one interleaved chroma plane: pairs of rows through the two-row kernel
// that interleaves as it stores (U first, or V first, as kVFirst says); an odd last row's
// chroma goes into scratch U and V rows and is interleaved from there. The source flips.
template <int kSrcBytes, NVPairRowFn Pair, UVRowFn UV, YRowFn Y, bool kVFirst>
int RgbToNV(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv,
            int dst_stride_uv, int width, int height, walk::Band band = walk::kWhole) {
  if (AnyNull(src, dst_y, dst_uv) || BadSize(width, height)) return -1;
  const int hw = HalfUp(width);
  const uint64_t chroma_row = Round32(static_cast<uint64_t>(hw));
  ScratchBlock scratch(2 * chroma_row);
  if (!scratch.ok()) return -1;
  uint8_t* const u = scratch.data();
  uint8_t* const v = u + chroma_row;
  return walk::WalkPairs(
      walk::kSrc, width, height, band,
      [&](const uint8_t* s0, uint8_t* y0, uint8_t* uv, const uint8_t* s1, uint8_t* y1, uint8_t*,
          int n) { Pair(s0, s1, y0, y1, uv, n); },
      [&](const uint8_t* s, uint8_t* y, uint8_t* uv, int n) {
        UV(s, 0, u, v, n);
        if (kVFirst) {
          MergeUVRow_C(v, u, uv, hw);
        } else {
          MergeUVRow_C(u, v, uv, hw);
        }
        Y(s, y, n);
      },
      walk::In(src, src_stride, int64_t{kSrcBytes} * width), walk::Out(dst_y, dst_stride_y, width),
      walk::Out(dst_uv, dst_stride_uv, 2 * int64_t{hw}, walk::kHalfRows));
}

// ---- Single rows into planar outputs -------------------------------------------------------

enum class Chroma { kHalf, kFull };

// For every row its chroma and luma in one pass (4:2:2: each row's chroma averaged with
// itself; 4:4:4: per pixel). Tight images fold; 4:2:2 only for even widths, whose chroma
// rows are exactly half the luma rows.
template <Chroma C, YuvRowFn Row>
int ArgbToPlanarRows(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y,
                     uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                     int height, walk::Band band = walk::kWhole) {
  const bool fold = C == Chroma::kFull || (width & 1) == 0;
  const int64_t cw = C == Chroma::kFull ? width : HalfUp(width);
  return walk::Walk(walk::kSrc, fold ? walk::kFoldTight : walk::kNoFold, width, height, band, Row,
                    walk::In(src, src_stride, 4 * int64_t{width}),
                    walk::Out(dst_y, dst_stride_y, width), walk::Out(dst_u, dst_stride_u, cw),
                    walk::Out(dst_v, dst_stride_v, cw));
}

template <YRowFn Y>
int ArgbToLuma(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, int width,
               int height, walk::Band band = walk::kWhole) {
  return walk::Walk(walk::kSrc, walk::kFoldTight, width, height, band, Y,
                    walk::In(src, src_stride, 4 * int64_t{width}),
                    walk::Out(dst_y, dst_stride_y, width));
}

// ---- Single rows into packed 4:2:2 ---------------------------------------------------------

// Each source row: chroma (averaged with itself) and luma into scratch rows in one pass,
// then packed into the destination row. The destination flips. Rows are not folded: the
// scratch rows hold one image row, and a folded even-width image gives the same bytes.
template <PackRowFn Pack>
int ArgbToPacked422(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                    int height, walk::Band band = walk::kWhole) {
  if (AnyNull(src, dst) || BadSize(width, height)) return -1;
  const uint64_t row_size = Round64(static_cast<uint64_t>(width));
  ScratchBlock scratch(2 * row_size);
  if (!scratch.ok()) return -1;
  uint8_t* const row_y = scratch.data();
  uint8_t* const row_u = row_y + row_size;
  uint8_t* const row_v = row_u + row_size / 2;
  return walk::Walk(
      walk::kDst, walk::kNoFold, width, height, band,
      [&](const uint8_t* s, uint8_t* d, int n) {
        ARGBToYUV422Row(s, row_y, row_u, row_v, n);
        Pack(row_y, row_u, row_v, d, n);
      },
      walk::In(src, src_stride, 4 * int64_t{width}),
      walk::Out(dst, dst_stride, 4 * int64_t{HalfUp(width)}));
}

}  // namespace rgb2yuv
}  // namespace qv

#endif  // QV_YUV_SRC_CONVERT_RGB_TO_YUV_WALK_H_
