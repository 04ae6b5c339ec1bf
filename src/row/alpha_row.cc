// Alpha and blending row kernels: compositing, premultiplication and its inverse, alpha
// moves and channel-wise arithmetic of two ARGB rows.
//
// The kernels that may run in place (destination equal to a source row) read each pixel
// completely before writing it and carry no __restrict on those rows.
#include <stddef.h>
#include <string.h>

#include <algorithm>

#include "qv_yuv/row.h"
#include "src/common/memory_access.h"

namespace {

// A pixel as its four channels. Pixels are read and stored as two little-endian 16-bit
// halves: unlike four byte stores, a pattern the vectorisers interleave with plain vector
// loads and stores on every target, and one whose in-place loads and stores line up
// exactly (same address, same size), so in-place rows vectorise too.
struct Pixel {
  uint32_t c0, c1, c2, c3;
};
inline void StoreHalf(uint8_t* p, uint32_t lo_byte, uint32_t hi_byte) {
  qv::StoreHalfLE(p, static_cast<uint16_t>((lo_byte & 0xFF) | ((hi_byte & 0xFF) << 8)));
}
inline Pixel LoadChannels(const uint8_t* p) {
  const uint32_t lo = qv::LoadHalfLE(p), hi = qv::LoadHalfLE(p + 2);
  return {lo & 0xFF, lo >> 8, hi & 0xFF, hi >> 8};
}
inline void StoreChannels(uint8_t* p, uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3) {
  StoreHalf(p, c0, c1);
  StoreHalf(p + 2, c2, c3);
}

// Runs px(s0 pixel, s1 pixel, d pixel) over a row. When the destination is one of the
// sources the loop is given that same pointer twice, so the compiler sees each pixel read
// before it is written at the same place and vectorises without a run-time overlap test
// (which would send every in-place row down the scalar path).
template <typename Px>
inline void EachPixelLoop(const uint8_t* s0, const uint8_t* s1, uint8_t* d, int width, Px px) {
  for (ptrdiff_t x = 0; x < width; ++x) px(s0 + 4 * x, s1 + 4 * x, d + 4 * x);
}
template <typename Px>
inline void EachPixel(const uint8_t* s0, const uint8_t* s1, uint8_t* d, int width, Px px) {
  if (d == s0) {
    EachPixelLoop(d, s1, d, width, px);
  } else if (d == s1) {
    EachPixelLoop(s0, d, d, width, px);
  } else {
    EachPixelLoop(s0, s1, d, width, px);
  }
}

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
  EachPixel(src_argb0, src_argb1, dst_argb, width,
            [](const uint8_t* fp, const uint8_t* bp, uint8_t* d) {
              const Pixel f = LoadChannels(fp), b = LoadChannels(bp);
              // (256 - a) * b <= 65280: the products stay in 16-bit lanes.
              const uint16_t inv = static_cast<uint16_t>(256 - f.c3);
              StoreChannels(d, f.c0 + ((inv * b.c0) >> 8), f.c1 + ((inv * b.c1) >> 8),
                            f.c2 + ((inv * b.c2) >> 8), 255);
            });
}

void BlendPlaneRow_C(const uint8_t* src0, const uint8_t* src1, const uint8_t* alpha, uint8_t* dst,
                     int width) {
  for (ptrdiff_t x = 0; x < width; ++x) {
    const uint32_t a = alpha[x];
    dst[x] = static_cast<uint8_t>((src0[x] * a + src1[x] * (255u - a) + 255u) >> 8);
  }
}

// Premultiplication: ((f * 257) * (a * 257)) >> 24 as an unsigned 32-bit product, taken as
// the high half of a 16 x 16-bit product shifted by 8 (a multiply both vector units have).
void ARGBAttenuateRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width) {
  EachPixel(src_argb, src_argb, dst_argb, width, [](const uint8_t* sp, const uint8_t*, uint8_t* d) {
    const Pixel s = LoadChannels(sp);
    const uint32_t a = static_cast<uint16_t>(s.c3 * 257);
    auto channel = [a](uint32_t f) {
      const uint32_t f16 = static_cast<uint16_t>(f * 257);
      return static_cast<uint32_t>(static_cast<uint16_t>((f16 * a) >> 16) >> 8);
    };
    StoreChannels(d, channel(s.c0), channel(s.c1), channel(s.c2), s.c3);
  });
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
