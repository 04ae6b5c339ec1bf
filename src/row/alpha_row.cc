// Alpha and blending row kernels: compositing, premultiplication and its inverse, alpha
// moves and channel-wise arithmetic of two ARGB rows.
//
// The kernels that may run in place (destination equal to a source row) read each pixel
// completely before writing it and carry no __restrict on those rows.
#include <stddef.h>

#include <algorithm>

#include "qv_yuv/row.h"
#include "src/common/memory_access.h"

namespace {

// Applies fn(f, b) to the four channels of two ARGB rows and stores the word little-endian.
template <typename Fn>
inline void TwoRowChannels(const uint8_t* src0, const uint8_t* src1, uint8_t* dst, int width,
                           Fn fn) {
  for (ptrdiff_t x = 0; x < width; ++x) {
    const uint8_t* p = src0 + 4 * x;
    const uint8_t* q = src1 + 4 * x;
    const uint32_t w =
        fn(p[0], q[0]) | (fn(p[1], q[1]) << 8) | (fn(p[2], q[2]) << 16) | (fn(p[3], q[3]) << 24);
    qv::Store32(dst + 4 * x, w);
  }
}

}  // namespace

extern "C" {

void ARGBBlendRow_C(const uint8_t* src_argb0, const uint8_t* src_argb1, uint8_t* dst_argb,
                    int width) {
  for (ptrdiff_t x = 0; x < width; ++x) {
    const uint8_t* f = src_argb0 + 4 * x;
    const uint8_t* b = src_argb1 + 4 * x;
    const uint32_t inv = 256u - f[3];
    const uint8_t c0 = static_cast<uint8_t>(f[0] + ((inv * b[0]) >> 8));
    const uint8_t c1 = static_cast<uint8_t>(f[1] + ((inv * b[1]) >> 8));
    const uint8_t c2 = static_cast<uint8_t>(f[2] + ((inv * b[2]) >> 8));
    uint8_t* d = dst_argb + 4 * x;
    d[0] = c0;
    d[1] = c1;
    d[2] = c2;
    d[3] = 255;
  }
}

void BlendPlaneRow_C(const uint8_t* src0, const uint8_t* src1, const uint8_t* alpha, uint8_t* dst,
                     int width) {
  for (ptrdiff_t x = 0; x < width; ++x) {
    const uint32_t a = alpha[x];
    dst[x] = static_cast<uint8_t>((src0[x] * a + src1[x] * (255u - a) + 255u) >> 8);
  }
}

// Premultiplication: ((f * 257) * (a * 257)) >> 24 as an unsigned 32-bit product.
void ARGBAttenuateRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width) {
  for (ptrdiff_t x = 0; x < width; ++x) {
    const uint8_t* s = src_argb + 4 * x;
    const uint32_t a = s[3] * 257u;
    const uint8_t c0 = static_cast<uint8_t>((s[0] * 257u * a) >> 24);
    const uint8_t c1 = static_cast<uint8_t>((s[1] * 257u * a) >> 24);
    const uint8_t c2 = static_cast<uint8_t>((s[2] * 257u * a) >> 24);
    const uint8_t c3 = s[3];
    uint8_t* d = dst_argb + 4 * x;
    d[0] = c0;
    d[1] = c1;
    d[2] = c2;
    d[3] = c3;
  }
}

// Inverse premultiplication: (f * m) >> 8 with m the reciprocal of alpha, saturated at 255.
void ARGBUnattenuateRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width) {
  for (ptrdiff_t x = 0; x < width; ++x) {
    const uint8_t* s = src_argb + 4 * x;
    const uint32_t m = fixed_invtbl8[s[3]] & 0xFFFFu;
    const uint8_t c0 = static_cast<uint8_t>(std::min((s[0] * m) >> 8, 255u));
    const uint8_t c1 = static_cast<uint8_t>(std::min((s[1] * m) >> 8, 255u));
    const uint8_t c2 = static_cast<uint8_t>(std::min((s[2] * m) >> 8, 255u));
    const uint8_t c3 = s[3];
    uint8_t* d = dst_argb + 4 * x;
    d[0] = c0;
    d[1] = c1;
    d[2] = c2;
    d[3] = c3;
  }
}

void ARGBCopyAlphaRow_C(const uint8_t* __restrict src_argb, uint8_t* __restrict dst_argb,
                        int width) {
  for (ptrdiff_t x = 0; x < width; ++x) dst_argb[4 * x + 3] = src_argb[4 * x + 3];
}

void ARGBExtractAlphaRow_C(const uint8_t* __restrict src_argb, uint8_t* __restrict dst_a,
                           int width) {
  for (ptrdiff_t x = 0; x < width; ++x) dst_a[x] = src_argb[4 * x + 3];
}

void ARGBCopyYToAlphaRow_C(const uint8_t* __restrict src_y, uint8_t* __restrict dst_argb,
                           int width) {
  for (ptrdiff_t x = 0; x < width; ++x) dst_argb[4 * x + 3] = src_y[x];
}

void ARGBMultiplyRow_C(const uint8_t* src_argb0, const uint8_t* src_argb1, uint8_t* dst_argb,
                       int width) {
  TwoRowChannels(src_argb0, src_argb1, dst_argb, width,
                 [](uint32_t f, uint32_t b) { return (f * 257u * b) >> 16; });
}

void ARGBAddRow_C(const uint8_t* src_argb0, const uint8_t* src_argb1, uint8_t* dst_argb,
                  int width) {
  TwoRowChannels(src_argb0, src_argb1, dst_argb, width,
                 [](uint32_t f, uint32_t b) { return std::min(f + b, 255u); });
}

void ARGBSubtractRow_C(const uint8_t* src_argb0, const uint8_t* src_argb1, uint8_t* dst_argb,
                       int width) {
  TwoRowChannels(src_argb0, src_argb1, dst_argb, width,
                 [](uint32_t f, uint32_t b) { return f > b ? f - b : 0u; });
}

}  // extern "C"
