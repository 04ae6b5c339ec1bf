// Row kernels of the ARGB scaler: exact halving, even-step walks and column samplers over
// rows of 4-byte pixels. The four bytes of a pixel are treated alike (alpha is filtered like
// the colour channels); channel formulas apply to each byte in memory order.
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

// 7-bit blend of pixel a with the pixel after it. A neighbour of weight 0 is never read, so
// a position exactly on the last pixel of a row touches nothing beyond it.
inline void Blend7(uint8_t* __restrict dst, const uint8_t* a, int f) {
  const uint8_t* b = f ? a + kBpp : a;
  const int g = f ^ 127;
  for (int c = 0; c < kBpp; ++c) dst[c] = static_cast<uint8_t>((a[c] * g + b[c] * f) >> 7);
}

// Integer part of a 16.16 position held in 32 bits (wrapping accumulation).
inline int Whole32(uint32_t p) { return static_cast<int32_t>(p) >> 16; }

}  // namespace

extern "C" {

void ScaleARGBRowDown2_C(const uint8_t* __restrict src_argb, int src_stride,
                         uint8_t* __restrict dst_argb, int dst_width) {
  for (int x = 0; x < dst_width; ++x) CopyPixel(dst_argb + x * kBpp, src_argb + (2 * x + 1) * kBpp);
}

void ScaleARGBRowDown2Linear_C(const uint8_t* __restrict src_argb, int src_stride,
                               uint8_t* __restrict dst_argb, int dst_width) {
  for (int x = 0; x < dst_width; ++x) {
    const uint8_t* s = src_argb + 2 * x * kBpp;
    Average2(dst_argb + x * kBpp, s, s + kBpp);
  }
}

void ScaleARGBRowDown2Box_C(const uint8_t* __restrict src_argb, int src_stride,
                            uint8_t* __restrict dst_argb, int dst_width) {
  const uint8_t* t_argb = src_argb + src_stride;
  for (int x = 0; x < dst_width; ++x) {
    Average2x2(dst_argb + x * kBpp, src_argb + 2 * x * kBpp, t_argb + 2 * x * kBpp);
  }
}

void ScaleARGBRowDownEven_C(const uint8_t* __restrict src_argb, int src_stride, int src_stepx,
                            uint8_t* __restrict dst_argb, int dst_width) {
  const ptrdiff_t step = static_cast<ptrdiff_t>(src_stepx) * kBpp;
  for (int x = 0; x < dst_width; ++x) CopyPixel(dst_argb + x * kBpp, src_argb + x * step);
}

void ScaleARGBRowDownEvenBox_C(const uint8_t* __restrict src_argb, int src_stride,
                               int src_stepx, uint8_t* __restrict dst_argb, int dst_width) {
  const ptrdiff_t step = static_cast<ptrdiff_t>(src_stepx) * kBpp;
  const uint8_t* t_argb = src_argb + src_stride;
  for (int x = 0; x < dst_width; ++x) {
    Average2x2(dst_argb + x * kBpp, src_argb + x * step, t_argb + x * step);
  }
}

void ScaleARGBCols_C(uint8_t* __restrict dst_argb, const uint8_t* __restrict src_argb,
                     int dst_width, int x, int dx) {
  uint32_t p = static_cast<uint32_t>(x);
  const uint32_t step = static_cast<uint32_t>(dx);
  for (int j = 0; j < dst_width; ++j) {
    CopyPixel(dst_argb + j * kBpp, src_argb + static_cast<ptrdiff_t>(Whole32(p)) * kBpp);
    p += step;
  }
}

void ScaleARGBCols64_C(uint8_t* __restrict dst_argb, const uint8_t* __restrict src_argb,
                       int dst_width, int x, int dx) {
  int64_t p = x;
  for (int j = 0; j < dst_width; ++j) {
    CopyPixel(dst_argb + j * kBpp, src_argb + static_cast<ptrdiff_t>(p >> 16) * kBpp);
    p += dx;
  }
}

void ScaleARGBColsUp2_C(uint8_t* __restrict dst_argb, const uint8_t* __restrict src_argb,
                        int dst_width, int x, int dx) {
  int j = 0;
  for (; j + 1 < dst_width; j += 2) {
    CopyPixel(dst_argb + j * kBpp, src_argb + (j >> 1) * kBpp);
    CopyPixel(dst_argb + (j + 1) * kBpp, src_argb + (j >> 1) * kBpp);
  }
  if (j < dst_width) CopyPixel(dst_argb + j * kBpp, src_argb + (j >> 1) * kBpp);
}

void ScaleARGBFilterCols_C(uint8_t* __restrict dst_argb, const uint8_t* __restrict src_argb,
                           int dst_width, int x, int dx) {
  uint32_t p = static_cast<uint32_t>(x);
  const uint32_t step = static_cast<uint32_t>(dx);
  for (int j = 0; j < dst_width; ++j) {
    const int f = static_cast<int>((p >> 9) & 127);
    Blend7(dst_argb + j * kBpp, src_argb + static_cast<ptrdiff_t>(Whole32(p)) * kBpp, f);
    p += step;
  }
}

void ScaleARGBFilterCols64_C(uint8_t* __restrict dst_argb, const uint8_t* __restrict src_argb,
                             int dst_width, int x, int dx) {
  int64_t p = x;
  for (int j = 0; j < dst_width; ++j) {
    const int f = static_cast<int>((p >> 9) & 127);
    Blend7(dst_argb + j * kBpp, src_argb + static_cast<ptrdiff_t>(p >> 16) * kBpp, f);
    p += dx;
  }
}

}  // extern "C"
