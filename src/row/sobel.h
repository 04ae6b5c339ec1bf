// The Sobel gradients of grey rows, one sample at a time, shared by the gradient row kernels
// and the Sobel functions' fused rows so that both give the same bytes. Each reads samples
// i to i + 2 of its rows (the caller's rows carry one replicated sample on either side).
#ifndef QV_YUV_SRC_ROW_SOBEL_H_
#define QV_YUV_SRC_ROW_SOBEL_H_

#include <stddef.h>
#include <stdint.h>

#include <algorithm>

namespace qv {

inline uint8_t Abs255(int s) { return static_cast<uint8_t>(std::min(s < 0 ? -s : s, 255)); }
inline uint8_t Sum255(int a, int b) { return static_cast<uint8_t>(std::min(a + b, 255)); }

// Horizontal gradient from the rows above (y0), at (y1) and below (y2) the sample.
inline uint8_t SobelX(const uint8_t* y0, const uint8_t* y1, const uint8_t* y2, ptrdiff_t i) {
  return Abs255((y0[i] - y0[i + 2]) + 2 * (y1[i] - y1[i + 2]) + (y2[i] - y2[i + 2]));
}

// Vertical gradient from the rows above (y0) and below (y1) the sample.
inline uint8_t SobelY(const uint8_t* y0, const uint8_t* y1, ptrdiff_t i) {
  return Abs255((y0[i] - y1[i]) + 2 * (y0[i + 1] - y1[i + 1]) + (y0[i + 2] - y1[i + 2]));
}

// The packings of the two gradients: grey ARGB of their saturated sum, and (B y, G sum,
// R x) ARGB; the plane form is the sum alone.
inline uint32_t SobelPixel(uint32_t x, uint32_t y) {
  const uint32_t s = Sum255(x, y);
  return s | (s << 8) | (s << 16) | 0xFF000000u;
}
inline uint32_t SobelXYPixel(uint32_t x, uint32_t y) {
  return y | (static_cast<uint32_t>(Sum255(x, y)) << 8) | (x << 16) | 0xFF000000u;
}

// One output row from its three grey rows in one pass, pack(dst, i, x gradient, y gradient)
// storing sample i: the gradients stay in registers instead of two rows between passes.
template <typename Pack>
inline void SobelOutputRow(const uint8_t* y0, const uint8_t* y1, const uint8_t* y2,
                           uint8_t* __restrict dst, int width, Pack pack) {
  for (ptrdiff_t i = 0; i < width; ++i) pack(dst, i, SobelX(y0, y1, y2, i), SobelY(y0, y2, i));
}

}  // namespace qv

#endif  // QV_YUV_SRC_ROW_SOBEL_H_
