// RGB repacking: whole images between RGB layouts through one row kernel per row (or one
// call for contiguous rows), the channel shuffle of 4-byte pixels, RGB565 with ordered
// dithering, and the split and merge of packed 3-byte pixels into planes.
#include "qv_yuv/convert.h"
#include "qv_yuv/row.h"
#include "src/common/frame.h"
#include "src/common/walk.h"
#include "src/row/dither.h"

namespace qv {
namespace {

// The four shuffles of the fixed reorderings.
constexpr uint8_t kShuffleReverse[16] = {3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12};
constexpr uint8_t kShuffleSwap02[16] = {2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15};
constexpr uint8_t kShuffleRotateDown[16] = {1, 2, 3, 0, 5, 6, 7, 4, 9, 10, 11, 8, 13, 14, 15, 12};
constexpr uint8_t kShuffleRotateUp[16] = {3, 0, 1, 2, 7, 4, 5, 6, 11, 8, 9, 10, 15, 12, 13, 14};

}  // namespace
}  // namespace qv

using namespace qv;

extern "C" {

// A null mask is refused like a null image; indices are taken modulo 4 by the kernel.
int ARGBShuffle(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_argb,
                int dst_stride_argb, const uint8_t* shuffler, int width, int height) {
  if (shuffler == nullptr) return -1;
  return SourceToDest<4, 4>(
      src_bgra, src_stride_bgra, dst_argb, dst_stride_argb, width, height,
      [shuffler](const uint8_t* s, uint8_t* d, int n) { ARGBShuffleRow_C(s, d, shuffler, n); });
}

#define QV_REPACK(name, src_bytes, dst_bytes, kernel, cut)                                     \
  int name(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,        \
           int height) {                                                                       \
    return SourceToDest<src_bytes, dst_bytes>(src, src_stride, dst, dst_stride, width, height, \
                                              kernel);                                         \
  }
#define QV_SHUFFLE(name, shuffle, cut)                                                  \
  int name(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width, \
           int height) {                                                                \
    return ARGBShuffle(src, src_stride, dst, dst_stride, shuffle, width, height);       \
  }
#include "src/convert/rgb_repack.def"
#undef QV_REPACK
#undef QV_SHUFFLE

// Rows never coalesce: the dither row follows the destination row, top to bottom, also
// when the source is read bottom-up.
int ARGBToRGB565Dither(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_rgb565,
                       int dst_stride_rgb565, const uint8_t* dither4x4, int width, int height) {
  return walk::WalkNumbered(
      walk::kSrc, width, height, walk::kWhole,
      [dither4x4](int r, const uint8_t* s, uint8_t* d, int n) {
        ARGBToRGB565DitherRow_C(s, d, DitherRowWord(dither4x4, r), n);
      },
      walk::In(src_argb, src_stride_argb, 4 * int64_t{width}),
      walk::Out(dst_rgb565, dst_stride_rgb565, 2 * int64_t{width}));
}

void SplitRGBPlane(const uint8_t* src_rgb, int src_stride_rgb, uint8_t* dst_r, int dst_stride_r,
                   uint8_t* dst_g, int dst_stride_g, uint8_t* dst_b, int dst_stride_b, int width,
                   int height) {
  walk::Walk(walk::kDst, walk::kFoldTight, width, height, walk::kWhole, SplitRGBRow_C,
             walk::In(src_rgb, src_stride_rgb, 3 * int64_t{width}),
             walk::Out(dst_r, dst_stride_r, width), walk::Out(dst_g, dst_stride_g, width),
             walk::Out(dst_b, dst_stride_b, width));
}

void MergeRGBPlane(const uint8_t* src_r, int src_stride_r, const uint8_t* src_g, int src_stride_g,
                   const uint8_t* src_b, int src_stride_b, uint8_t* dst_rgb, int dst_stride_rgb,
                   int width, int height) {
  walk::Walk(walk::kDst, walk::kFoldTight, width, height, walk::kWhole, MergeRGBRow_C,
             walk::In(src_r, src_stride_r, width), walk::In(src_g, src_stride_g, width),
             walk::In(src_b, src_stride_b, width),
             walk::Out(dst_rgb, dst_stride_rgb, 3 * int64_t{width}));
}

}  // extern "C"
