// The one-row walks of the YUV layouts, each over a band [first, last) of the output rows:
// the split and merge of interleaved chroma and the bit-depth planes. The destination flips
// for a negative height; tight rows fold.
#ifndef QV_YUV_SRC_CONVERT_YUV_LAYOUTS_WALK_H_
#define QV_YUV_SRC_CONVERT_YUV_LAYOUTS_WALK_H_

#include <stdint.h>

#include "src/common/walk.h"

namespace qv {
namespace layouts {

// One interleaved plane of width pairs to two planes of width samples.
template <void (*Kernel)(const uint8_t*, uint8_t*, uint8_t*, int)>
int SplitPairs(const uint8_t* src_uv, int src_stride_uv, uint8_t* dst_u, int dst_stride_u,
               uint8_t* dst_v, int dst_stride_v, int width, int height,
               walk::Band band = walk::kWhole) {
  return walk::Walk(walk::kDst, walk::kFoldTight, width, height, band, Kernel,
                    walk::In(src_uv, src_stride_uv, 2 * int64_t{width}),
                    walk::Out(dst_u, dst_stride_u, width), walk::Out(dst_v, dst_stride_v, width));
}

// Two planes of width samples to one interleaved plane of width pairs.
template <void (*Kernel)(const uint8_t*, const uint8_t*, uint8_t*, int)>
int MergePairs(const uint8_t* src_u, int src_stride_u, const uint8_t* src_v, int src_stride_v,
               uint8_t* dst_uv, int dst_stride_uv, int width, int height,
               walk::Band band = walk::kWhole) {
  return walk::Walk(walk::kDst, walk::kFoldTight, width, height, band, Kernel,
                    walk::In(src_u, src_stride_u, width), walk::In(src_v, src_stride_v, width),
                    walk::Out(dst_uv, dst_stride_uv, 2 * int64_t{width}));
}

// One plane through a bit-depth row kernel with the caller's scale.
template <auto RowFn, typename S, typename D>
int DepthPlane(const S* src, int src_stride, D* dst, int dst_stride, int scale, int width,
               int height, walk::Band band = walk::kWhole) {
  return walk::Walk(
      walk::kDst, walk::kFoldTight, width, height, band,
      [scale](const S* s, D* d, int n) { RowFn(s, d, scale, n); }, walk::In(src, src_stride, width),
      walk::Out(dst, dst_stride, width));
}

}  // namespace layouts
}  // namespace qv

#endif  // QV_YUV_SRC_CONVERT_YUV_LAYOUTS_WALK_H_
