// Packed RGB layout row kernels: widening of 3-byte, 2-byte and 10-bit layouts to ARGB,
// narrowing of ARGB to them (with the optional ordered dither for RGB565), and the
// byte shuffle of 4-byte pixels. The field rules live in pixel_layouts.h.
#include <string.h>

#include <algorithm>

#include "qv_yuv/row.h"
#include "src/common/memory_access.h"
#include "src/row/dither.h"
#include "src/row/pixel_layouts.h"
#include "src/row/pixel_words.h"

namespace qv {

const uint8_t kOrderedDither4x4[16] = {0, 4, 1, 5, 6, 2, 7, 3, 1, 5, 0, 4, 7, 3, 6, 2};

namespace {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixel words are little-endian");

// Byte layout to byte layout: channels moved by position; alpha 255 when the source has
// none, dropped when the destination has none.
template <class S, class D>
inline void RepackBytes(const uint8_t* __restrict src, uint8_t* __restrict dst, int width) {
  for (int x = 0; x < width; ++x) {
    const uint8_t* s = src + S::bytes * x;
    uint8_t* d = dst + D::bytes * x;
    const uint8_t b = s[S::B], g = s[S::G], r = s[S::R];
    uint8_t a = 255;
    if constexpr (S::A >= 0) a = s[S::A];
    d[D::B] = b;
    d[D::G] = g;
    d[D::R] = r;
    if constexpr (D::A >= 0) d[D::A] = a;
  }
}

// ARGB to RGB24 keeps the byte order of B, G, R, so four pixels move as four 32-bit words of
// ARGB and three of RGB24 (the other way is WidenBytes3): far fewer loads and stores than
// byte by byte where the compiler cannot vectorise 3-byte strides.
inline void ARGBToRGB24Words(const uint8_t* __restrict src, uint8_t* __restrict dst, int width) {
  const int quads = width / 4;
  for (int i = 0; i < quads; ++i) {
    const uint32_t p0 = LoadWordLE(src + 16 * i) & 0xffffffu,
                   p1 = LoadWordLE(src + 16 * i + 4) & 0xffffffu,
                   p2 = LoadWordLE(src + 16 * i + 8) & 0xffffffu,
                   p3 = LoadWordLE(src + 16 * i + 12) & 0xffffffu;
    StoreWordLE(dst + 12 * i, p0 | (p1 << 24));
    StoreWordLE(dst + 12 * i + 4, (p1 >> 8) | (p2 << 16));
    StoreWordLE(dst + 12 * i + 8, (p2 >> 16) | (p3 << 8));
  }
  RepackBytes<LayoutARGB, LayoutRGB24>(src + 16 * quads, dst + 12 * quads, width - 4 * quads);
}

// A 2- or 4-byte little-endian pixel word, loaded whole (memcpy keeps it alignment-safe).
using qv::LoadWordLE;
template <int Bytes>
inline uint32_t LoadWordLE(const uint8_t* p) {
  if constexpr (Bytes == 2) {
    return qv::LoadHalfLE(p);
  } else {
    return qv::LoadWordLE(p);
  }
}

// Bytes 2h and 2h + 1 of a 4-byte layout pixel, as one little-endian half word.
template <class D, int H, class P>
inline uint16_t PixelHalf(const P& p) {
  uint32_t v = 0;
  if constexpr (D::B / 2 == H) v |= p.b << (8 * (D::B % 2));
  if constexpr (D::G / 2 == H) v |= p.g << (8 * (D::G % 2));
  if constexpr (D::R / 2 == H) v |= p.r << (8 * (D::R % 2));
  if constexpr (D::A / 2 == H) v |= p.a << (8 * (D::A % 2));
  return static_cast<uint16_t>(v);
}

// Word layout to 4-byte layout: every field widened to 8 bits. The pixel is stored as two
// half words, so the arithmetic stays in 16-bit lanes and the loop vectorises; four byte
// stores per pixel made the compiler narrow it to bytes, which some vector units cannot shift.
template <class S, class D>
inline void UnpackWords(const uint8_t* __restrict src, uint8_t* __restrict dst, int width) {
  static_assert(D::bytes == 4, "unpacking writes 4-byte layouts");
  for (int x = 0; x < width; ++x) {
    const Unpacked<S> p = UnpackWord<S>(LoadWordLE<S::bytes>(src + S::bytes * x));
    StoreHalfLE(dst + 4 * x, PixelHalf<D, 0>(p));
    StoreHalfLE(dst + 4 * x + 2, PixelHalf<D, 1>(p));
  }
}

// Pixels are read as whole little-endian words, so the packing loops work in 32-bit lanes
// from load to store and vectorise.
template <int K>
constexpr uint32_t ByteOf(uint32_t w) {
  return (w >> (8 * K)) & 0xff;
}

template <class S, class D>
inline uint32_t PackPixel(uint32_t w) {
  return PackWord<D>(ByteOf<S::B>(w), ByteOf<S::G>(w), ByteOf<S::R>(w), ByteOf<S::A>(w));
}

// 4-byte layout to a 32-bit word layout.
template <class S, class D>
inline void PackWords32(const uint8_t* __restrict src, uint8_t* __restrict dst, int width) {
  for (int x = 0; x < width; ++x)
    StoreWordLE(dst + 4 * x, PackPixel<S, D>(LoadWordLE(src + 4 * x)));
}

// 4-byte layout to a 16-bit word layout, in pairs: the two results go out as one 32-bit
// little-endian word (first pixel in the low half); an odd last pixel as one 16-bit word.
// pixel(word, x) packs the pixel word of column x. Pairs go two at a time, so x & 3 is fixed
// for each of the four pixels of an iteration (the dither byte is loop-invariant per lane).
template <class S, class D, class PixelFn>
inline void PackPairs16(const uint8_t* __restrict src, uint8_t* __restrict dst, int width,
                        PixelFn pixel) {
  const auto pair = [&](int i) {
    const uint32_t p0 = pixel(LoadWordLE(src + 8 * i), 2 * i);
    const uint32_t p1 = pixel(LoadWordLE(src + 8 * i + 4), 2 * i + 1);
    StoreWordLE(dst + 4 * i, p0 | (p1 << 16));
  };
  const int pairs = width / 2;
  for (int q = 0; q < pairs / 2; ++q) {
    pair(2 * q);
    pair(2 * q + 1);
  }
  if (pairs & 1) pair(pairs - 1);
  if (width & 1) {
    StoreHalfLE(dst + 4 * pairs,
                static_cast<uint16_t>(pixel(LoadWordLE(src + 8 * pairs), 2 * pairs)));
  }
}

template <class S, class D>
inline void PackWords16(const uint8_t* __restrict src, uint8_t* __restrict dst, int width) {
  PackPairs16<S, D>(src, dst, width, [](uint32_t w, int) { return PackPixel<S, D>(w); });
}

}  // namespace
}  // namespace qv

using namespace qv;

extern "C" {

void RGB24ToARGBRow_C(const uint8_t* src_rgb24, uint8_t* dst_argb, int width) {
  WidenBytes3(src_rgb24, dst_argb, width);
}
void RAWToARGBRow_C(const uint8_t* src_raw, uint8_t* dst_argb, int width) {
  WidenBytes3Swapped(src_raw, dst_argb, width);
}
void RAWToRGB24Row_C(const uint8_t* src_raw, uint8_t* dst_rgb24, int width) {
  RepackBytes<LayoutRAW, LayoutRGB24>(src_raw, dst_rgb24, width);
}
void ARGBToRGB24Row_C(const uint8_t* src_argb, uint8_t* dst_rgb24, int width) {
  ARGBToRGB24Words(src_argb, dst_rgb24, width);
}
void ARGBToRAWRow_C(const uint8_t* src_argb, uint8_t* dst_raw, int width) {
  RepackBytes<LayoutARGB, LayoutRAW>(src_argb, dst_raw, width);
}

void RGB565ToARGBRow_C(const uint8_t* src_rgb565, uint8_t* dst_argb, int width) {
  UnpackWords<LayoutRGB565, LayoutARGB>(src_rgb565, dst_argb, width);
}
void ARGB1555ToARGBRow_C(const uint8_t* src_argb1555, uint8_t* dst_argb, int width) {
  UnpackWords<LayoutARGB1555, LayoutARGB>(src_argb1555, dst_argb, width);
}
void ARGB4444ToARGBRow_C(const uint8_t* src_argb4444, uint8_t* dst_argb, int width) {
  UnpackWords<LayoutARGB4444, LayoutARGB>(src_argb4444, dst_argb, width);
}
void AR30ToARGBRow_C(const uint8_t* src_ar30, uint8_t* dst_argb, int width) {
  UnpackWords<LayoutAR30, LayoutARGB>(src_ar30, dst_argb, width);
}
void AR30ToABGRRow_C(const uint8_t* src_ar30, uint8_t* dst_abgr, int width) {
  UnpackWords<LayoutAR30, LayoutABGR>(src_ar30, dst_abgr, width);
}

void AR30ToAB30Row_C(const uint8_t* __restrict src_ar30, uint8_t* __restrict dst_ab30, int width) {
  for (int x = 0; x < width; ++x) {
    const uint32_t w = Load32(src_ar30 + 4 * x);
    const uint32_t lo = w & 0x3ff, hi = (w >> 20) & 0x3ff;
    Store32(dst_ab30 + 4 * x, (w & 0xc00ffc00u) | (lo << 20) | hi);
  }
}

void ARGBToRGB565Row_C(const uint8_t* src_argb, uint8_t* dst_rgb565, int width) {
  PackWords16<LayoutARGB, LayoutRGB565>(src_argb, dst_rgb565, width);
}
void ARGBToARGB1555Row_C(const uint8_t* src_argb, uint8_t* dst_argb1555, int width) {
  PackWords16<LayoutARGB, LayoutARGB1555>(src_argb, dst_argb1555, width);
}
void ARGBToARGB4444Row_C(const uint8_t* src_argb, uint8_t* dst_argb4444, int width) {
  PackWords16<LayoutARGB, LayoutARGB4444>(src_argb, dst_argb4444, width);
}

void ARGBToRGB565DitherRow_C(const uint8_t* src_argb, uint8_t* dst_rgb565, uint32_t dither4,
                             int width) {
  PackPairs16<LayoutARGB, LayoutRGB565>(src_argb, dst_rgb565, width, [dither4](uint32_t w, int x) {
    const uint32_t d = (dither4 >> (8 * (x & 3))) & 0xff;
    const uint32_t b = std::min<uint32_t>(ByteOf<0>(w) + d, 255);
    const uint32_t g = std::min<uint32_t>(ByteOf<1>(w) + d, 255);
    const uint32_t r = std::min<uint32_t>(ByteOf<2>(w) + d, 255);
    return PackWord<LayoutRGB565>(b, g, r, 0);
  });
}

void ABGRToAR30Row_C(const uint8_t* src_abgr, uint8_t* dst_ar30, int width) {
  PackWords32<LayoutABGR, LayoutAR30>(src_abgr, dst_ar30, width);
}
void ARGBToAR30Row_C(const uint8_t* src_argb, uint8_t* dst_ar30, int width) {
  PackWords32<LayoutARGB, LayoutAR30>(src_argb, dst_ar30, width);
}

// Each pixel moves as one little-endian word: destination byte j is source byte
// shuffler[j] & 3, shifted out of the word by a per-call amount, so the loop vectorises with
// one shift per byte. The word is read whole before it is written, so src == dst works, and
// indices taken modulo 4 keep every read inside its own pixel.
void ARGBShuffleRow_C(const uint8_t* src_argb, uint8_t* dst_argb, const uint8_t* shuffler,
                      int width) {
  const int s0 = 8 * (shuffler[0] & 3), s1 = 8 * (shuffler[1] & 3), s2 = 8 * (shuffler[2] & 3),
            s3 = 8 * (shuffler[3] & 3);
  for (int x = 0; x < width; ++x) {
    const uint32_t w = LoadWordLE(src_argb + 4 * x);
    StoreWordLE(dst_argb + 4 * x, ((w >> s0) & 0xff) | (((w >> s1) & 0xff) << 8) |
                                      (((w >> s2) & 0xff) << 16) | ((w >> s3) << 24));
  }
}

}  // extern "C"
