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
#include "src/row/pixel_words.h"

namespace {

using qv::EachPixel;
using qv::LoadChannels;
using qv::Pixel;
using qv::StoreChannels;

// Applies fn(f, b) to each byte of two ARGB rows (all four channels alike, in 8- or 16-bit
// lanes), as one run of 4 * width bytes. Each byte is read before the same byte is written,
// so the destination may be one of the sources.
template <typename Fn>
inline void TwoRowChannels(const uint8_t* src0, const uint8_t* src1, uint8_t* dst, int width,
                           Fn fn) {
  const size_t n = static_cast<size_t>(width > 0 ? width : 0) * 4;
  qv::SharedRowsLoop(src0, src1, dst, [n, fn](const uint8_t* s0, const uint8_t* s1, uint8_t* d) {
    for (size_t i = 0; i < n; ++i) d[i] = fn(s0[i], s1[i]);
  });
}

// Replaces the alpha byte of each destination pixel by alpha(i), keeping its colour bytes:
// one word read and written per pixel, which vectorises where four-byte-apart byte stores
// would not.
template <typename Alpha>
inline void ReplaceAlpha(uint8_t* __restrict dst_argb, int width, Alpha alpha) {
  for (ptrdiff_t x = 0; x < width; ++x) {
    const uint32_t w = qv::LoadWordLE(dst_argb + 4 * x);
    qv::StoreWordLE(dst_argb + 4 * x, (w & 0x00FFFFFFu) | (alpha(x) << 24));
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

// Inverse premultiplication: (f * m) >> 8 with m the reciprocal of alpha from fixed_invtbl8,
// saturated at 255. Where the vector unit divides floats (every x86-64 set) m is computed per
// pixel instead of gathered: 65536 / a truncated is exact in single precision for a = 2..254
// (the quotient's rounding error stays below its distance to the next integer), and the
// three entries off that rule (0, 1 and 255) are selected; the alpha row test checks every
// alpha against the table. Elsewhere the reciprocals are read from a local copy of the table:
// the library's table is global memory that the byte stores might alias.
void ARGBUnattenuateRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width) {
  auto pixel = [](uint32_t w, uint32_t m) {
    auto channel = [m](uint32_t f) { return std::min((f * m) >> 8, 255u); };
    return channel(w & 0xFF) | (channel((w >> 8) & 0xFF) << 8) |
           (channel((w >> 16) & 0xFF) << 16) | (w & 0xFF000000u);
  };
#if defined(__SSE2__)
  EachPixel(src_argb, dst_argb, width, [pixel](const uint8_t* sp, uint8_t* d) {
    const uint32_t w = qv::LoadWordLE(sp);
    const uint32_t a = w >> 24;
    const float divisor = static_cast<float>(static_cast<int32_t>(a | (a == 0)));
    const uint32_t q = static_cast<uint32_t>(static_cast<int32_t>(65536.0f / divisor));
    // As masks, not selects, so that the division is not moved into a branch: alpha 1 and
    // 255 take one less than the quotient (65535 and 256), alpha 0 takes 0.
    const uint32_t lower = static_cast<uint32_t>(a == 1) | static_cast<uint32_t>(a == 255);
    const uint32_t keep = 0u - static_cast<uint32_t>(a != 0);
    qv::StoreWordLE(d, pixel(w, (q - lower) & keep));
  });
#else
  uint32_t inv[256];
  for (int a = 0; a < 256; ++a) inv[a] = fixed_invtbl8[a] & 0xFFFFu;
  EachPixel(src_argb, dst_argb, width, [&inv, pixel](const uint8_t* sp, uint8_t* d) {
    const uint32_t w = qv::LoadWordLE(sp);
    qv::StoreWordLE(d, pixel(w, inv[w >> 24]));
  });
#endif
}

void ARGBCopyAlphaRow_C(const uint8_t* __restrict src_argb, uint8_t* __restrict dst_argb,
                        int width) {
  ReplaceAlpha(dst_argb, width,
               [src_argb](ptrdiff_t x) { return qv::LoadWordLE(src_argb + 4 * x) >> 24; });
}

void ARGBExtractAlphaRow_C(const uint8_t* __restrict src_argb, uint8_t* __restrict dst_a,
                           int width) {
  for (ptrdiff_t x = 0; x < width; ++x) dst_a[x] = src_argb[4 * x + 3];
}

void ARGBCopyYToAlphaRow_C(const uint8_t* __restrict src_y, uint8_t* __restrict dst_argb,
                           int width) {
  ReplaceAlpha(dst_argb, width, [src_y](ptrdiff_t x) { return static_cast<uint32_t>(src_y[x]); });
}

void ARGBMultiplyRow_C(const uint8_t* src_argb0, const uint8_t* src_argb1, uint8_t* dst_argb,
                       int width) {
  TwoRowChannels(src_argb0, src_argb1, dst_argb, width,
                 [](uint8_t f, uint8_t b) {
                   // f * 257 fits 16 bits: the high half of a 16 x 16-bit product.
                   const uint16_t f16 = static_cast<uint16_t>(f * 257u);
                   return static_cast<uint8_t>((static_cast<uint32_t>(f16) * b) >> 16);
                 });
}

void ARGBAddRow_C(const uint8_t* src_argb0, const uint8_t* src_argb1, uint8_t* dst_argb,
                  int width) {
  TwoRowChannels(src_argb0, src_argb1, dst_argb, width,
                 [](uint8_t f, uint8_t b) {
                   // f + min(b, 255 - f): the saturated sum in byte lanes.
                   return static_cast<uint8_t>(f + std::min<uint8_t>(b, static_cast<uint8_t>(255 - f)));
                 });
}

void ARGBSubtractRow_C(const uint8_t* src_argb0, const uint8_t* src_argb1, uint8_t* dst_argb,
                       int width) {
  TwoRowChannels(src_argb0, src_argb1, dst_argb, width,
                 [](uint8_t f, uint8_t b) {
                   // max(f, b) - b: the difference floored at 0 in byte lanes.
                   return static_cast<uint8_t>(std::max(f, b) - b);
                 });
}

}  // extern "C"
