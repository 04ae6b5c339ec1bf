// Row kernels of rotation and mirroring: row reversal (bytes, chroma pairs, 4-byte pixels)
// and transposition of 8-row strips and of shorter remainders.
#include <string.h>

#include "qv_yuv/row.h"

namespace {

// Destination row i receives the `rows` bytes of source column i, top to bottom. `step` is
// the byte distance between two samples of one column inside a source row (1 for a plain
// plane, 2 for one half of an interleaved pair) and `first` the offset of the column.
template <int kRows>
inline void TransposeStrip(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                           int width, int step) {
  for (int i = 0; i < width; ++i) {
    const uint8_t* s = src + static_cast<ptrdiff_t>(i) * step;
    uint8_t* __restrict d = dst + static_cast<ptrdiff_t>(i) * dst_stride;
    for (int j = 0; j < kRows; ++j) d[j] = s[static_cast<ptrdiff_t>(j) * src_stride];
  }
}

inline void TransposeGeneral(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                             int width, int height, int step) {
  for (int i = 0; i < width; ++i) {
    const uint8_t* s = src + static_cast<ptrdiff_t>(i) * step;
    uint8_t* __restrict d = dst + static_cast<ptrdiff_t>(i) * dst_stride;
    for (int j = 0; j < height; ++j) d[j] = s[static_cast<ptrdiff_t>(j) * src_stride];
  }
}

}  // namespace

extern "C" {

void MirrorRow_C(const uint8_t* __restrict src, uint8_t* __restrict dst, int width) {
  for (int i = 0; i < width; ++i) dst[i] = src[width - 1 - i];
}

void MirrorUVRow_C(const uint8_t* __restrict src_uv, uint8_t* __restrict dst_u,
                   uint8_t* __restrict dst_v, int width) {
  for (int i = 0; i < width; ++i) {
    const int k = 2 * (width - 1 - i);
    dst_u[i] = src_uv[k];
    dst_v[i] = src_uv[k + 1];
  }
}

void ARGBMirrorRow_C(const uint8_t* __restrict src_argb, uint8_t* __restrict dst_argb, int width) {
  for (int i = 0; i < width; ++i) {
    memcpy(dst_argb + 4 * static_cast<ptrdiff_t>(i),
           src_argb + 4 * static_cast<ptrdiff_t>(width - 1 - i), 4);
  }
}

void TransposeWx8_C(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width) {
  TransposeStrip<8>(src, src_stride, dst, dst_stride, width, 1);
}

void TransposeWxH_C(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                    int height) {
  TransposeGeneral(src, src_stride, dst, dst_stride, width, height, 1);
}

void TransposeUVWx8_C(const uint8_t* src_uv, int src_stride, uint8_t* dst_u, int dst_stride_u,
                      uint8_t* dst_v, int dst_stride_v, int width) {
  TransposeStrip<8>(src_uv, src_stride, dst_u, dst_stride_u, width, 2);
  TransposeStrip<8>(src_uv + 1, src_stride, dst_v, dst_stride_v, width, 2);
}

void TransposeUVWxH_C(const uint8_t* src_uv, int src_stride, uint8_t* dst_u, int dst_stride_u,
                      uint8_t* dst_v, int dst_stride_v, int width, int height) {
  TransposeGeneral(src_uv, src_stride, dst_u, dst_stride_u, width, height, 2);
  TransposeGeneral(src_uv + 1, src_stride, dst_v, dst_stride_v, width, height, 2);
}

}  // extern "C"
