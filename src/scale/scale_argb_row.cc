// Row kernels of the ARGB scaler: exact halving, even-step walks and column samplers over
// rows of 4-byte pixels. The four bytes of a pixel are treated alike (alpha is filtered like
// the colour channels); channel formulas apply to each byte in memory order.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "qv_yuv/row.h"

namespace {

constexpr int kBpp = 4;

inline void CopyPixel(uint8_t* __restrict dst, const uint8_t* __restrict src) {
  memcpy(dst, src, kBpp);
}

// Per channel (p + q + 1) >> 1.
inline void Average2(uint8_t* __restrict dst, const uint8_t* p, const uint8_t* q) {
  for (int c = 0; c < kBpp; ++c) dst[c] = static_cast<uint8_t>((p[c] + q[c] + 1) >> 1);
}

// Per channel (p0 + p1 + q0 + q1 + 2) >> 2, p1 and q1 the pixels after p0 and q0.
inline void Average2x2(uint8_t* __restrict dst, const uint8_t* p, const uint8_t* q) {
  for (int c = 0; c < kBpp; ++c) {
    dst[c] = static_cast<uint8_t>((p[c] + p[c + kBpp] + q[c] + q[c + kBpp] + 2) >> 2);
  }
}

// Integer part of a 16.16 position held in 32 bits (wrapping accumulation).
inline int Whole32(uint32_t p) { return static_cast<int32_t>(p) >> 16; }

// The 7-bit blend of a row in chunks: a scalar pass gathers each destination pixel's two
// source pixels and its weight (repeated for the four channels) into small buffers, and a
// plain byte loop, which the compiler vectorises, blends them. A neighbour of weight 0 is
// never read, so a position exactly on the last pixel of a row touches nothing beyond it.
template <typename Pos, typename IndexFn>
inline void FilterColsChunked(uint8_t* __restrict dst, const uint8_t* __restrict src,
                              int dst_width, Pos p, Pos step, IndexFn index) {
  constexpr int kChunk = 64;
  uint8_t a[kChunk * kBpp], b[kChunk * kBpp], w[kChunk * kBpp];
  for (int j0 = 0; j0 < dst_width; j0 += kChunk) {
    const int n = dst_width - j0 < kChunk ? dst_width - j0 : kChunk;
    for (int j = 0; j < n; ++j) {
      const uint8_t* s = src + index(p) * kBpp;
      const uint32_t f = static_cast<uint32_t>((p >> 9) & 127);
      memcpy(a + j * kBpp, s, kBpp);
      memcpy(b + j * kBpp, s + (f != 0 ? kBpp : 0), kBpp);
      const uint32_t fw = f * 0x01010101u;
      memcpy(w + j * kBpp, &fw, kBpp);
      p += step;
    }
    uint8_t* out = dst + static_cast<ptrdiff_t>(j0) * kBpp;
    for (int k = 0; k < n * kBpp; ++k) {
      out[k] = static_cast<uint8_t>((a[k] * (w[k] ^ 127) + b[k] * w[k]) >> 7);
    }
  }
}

}  // namespace

extern "C" {

void ScaleARGBRowDown2_C(const uint8_t* __restrict src_argb, int src_stride,
                         uint8_t* __restrict dst_argb, int dst_width) {
  for (ptrdiff_t x = 0; x < dst_width; ++x) CopyPixel(dst_argb + x * kBpp, src_argb + (2 * x + 1) * kBpp);
}

void ScaleARGBRowDown2Linear_C(const uint8_t* __restrict src_argb, int src_stride,
                               uint8_t* __restrict dst_argb, int dst_width) {
  for (ptrdiff_t x = 0; x < dst_width; ++x) {
    const uint8_t* s = src_argb + 2 * x * kBpp;
    Average2(dst_argb + x * kBpp, s, s + kBpp);
  }
}

void ScaleARGBRowDown2Box_C(const uint8_t* __restrict src_argb, int src_stride,
                            uint8_t* __restrict dst_argb, int dst_width) {
  const uint8_t* t_argb = src_argb + src_stride;
  for (ptrdiff_t x = 0; x < dst_width; ++x) {
    Average2x2(dst_argb + x * kBpp, src_argb + 2 * x * kBpp, t_argb + 2 * x * kBpp);
  }
}

void ScaleARGBRowDownEven_C(const uint8_t* __restrict src_argb, int src_stride, int src_stepx,
                            uint8_t* __restrict dst_argb, int dst_width) {
  const ptrdiff_t step = static_cast<ptrdiff_t>(src_stepx) * kBpp;
  for (ptrdiff_t x = 0; x < dst_width; ++x) CopyPixel(dst_argb + x * kBpp, src_argb + x * step);
}

void ScaleARGBRowDownEvenBox_C(const uint8_t* __restrict src_argb, int src_stride,
                               int src_stepx, uint8_t* __restrict dst_argb, int dst_width) {
  const ptrdiff_t step = static_cast<ptrdiff_t>(src_stepx) * kBpp;
  const uint8_t* t_argb = src_argb + src_stride;
  for (ptrdiff_t x = 0; x < dst_width; ++x) {
    Average2x2(dst_argb + x * kBpp, src_argb + x * step, t_argb + x * step);
  }
}

void ScaleARGBCols_C(uint8_t* __restrict dst_argb, const uint8_t* __restrict src_argb,
                     int dst_width, int x, int dx) {
  uint32_t p = static_cast<uint32_t>(x);
  const uint32_t step = static_cast<uint32_t>(dx);
  for (ptrdiff_t j = 0; j < dst_width; ++j) {
    CopyPixel(dst_argb + j * kBpp, src_argb + static_cast<ptrdiff_t>(Whole32(p)) * kBpp);
    p += step;
  }
}

void ScaleARGBCols64_C(uint8_t* __restrict dst_argb, const uint8_t* __restrict src_argb,
                       int dst_width, int x, int dx) {
  int64_t p = x;
  for (ptrdiff_t j = 0; j < dst_width; ++j) {
    CopyPixel(dst_argb + j * kBpp, src_argb + static_cast<ptrdiff_t>(p >> 16) * kBpp);
    p += dx;
  }
}

void ScaleARGBColsUp2_C(uint8_t* __restrict dst_argb, const uint8_t* __restrict src_argb,
                        int dst_width, int x, int dx) {
  ptrdiff_t j = 0;
  for (; j + 1 < dst_width; j += 2) {
    CopyPixel(dst_argb + j * kBpp, src_argb + (j >> 1) * kBpp);
    CopyPixel(dst_argb + (j + 1) * kBpp, src_argb + (j >> 1) * kBpp);
  }
  if (j < dst_width) CopyPixel(dst_argb + j * kBpp, src_argb + (j >> 1) * kBpp);
}

void ScaleARGBFilterCols_C(uint8_t* __restrict dst_argb, const uint8_t* __restrict src_argb,
                           int dst_width, int x, int dx) {
  FilterColsChunked(dst_argb, src_argb, dst_width, static_cast<uint32_t>(x),
                    static_cast<uint32_t>(dx),
                    [](uint32_t p) { return static_cast<ptrdiff_t>(Whole32(p)); });
}

void ScaleARGBFilterCols64_C(uint8_t* __restrict dst_argb, const uint8_t* __restrict src_argb,
                             int dst_width, int x, int dx) {
  FilterColsChunked(dst_argb, src_argb, dst_width, static_cast<int64_t>(x),
                    static_cast<int64_t>(dx),
                    [](int64_t p) { return static_cast<ptrdiff_t>(p >> 16); });
}

}  // extern "C"
