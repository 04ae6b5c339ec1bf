// ARGB pixels as little-endian 32-bit words (byte 0 B in bits 0-7 ... byte 3 A in bits
// 24-31) for the effect, filter and widening kernels. One word load or store per pixel lets the
// compiler vectorise loops whose four channel bytes would otherwise be gathered and
// scattered one by one. Copies through memcpy, never through cast pointers, so misaligned
// rows are fine.
#ifndef QV_YUV_SRC_ROW_PIXEL_WORDS_H_
#define QV_YUV_SRC_ROW_PIXEL_WORDS_H_

#include <stddef.h>
#include <stdint.h>

#include "src/common/memory_access.h"

namespace qv {

inline uint32_t LoadPixel(const uint8_t* p) { return LoadWordLE(p); }
inline void StorePixel(uint8_t* p, uint32_t w) { StoreWordLE(p, w); }

// The word of a pixel from its four channels, each 0..255.
inline uint32_t PackPixel(uint32_t b, uint32_t g, uint32_t r, uint32_t a) {
  return b | (g << 8) | (r << 16) | (a << 24);
}

// 3-byte pixels widened to 4-byte words: f takes bytes 0..2 of a pixel in the low 24 bits of
// a word (the top byte is not the pixel's) and returns the word's low 24 bits (its top byte
// is ignored); byte 3 is set to 255. Four pixels move as three 32-bit loads and four stores, which vectorise where loads
// 3 bytes apart are gathered byte by byte.
template <class F>
inline void WidenBytes3(const uint8_t* __restrict src, uint8_t* __restrict dst, int width, F f) {
  const int quads = width / 4;
  for (int i = 0; i < quads; ++i) {
    const uint32_t w0 = LoadWordLE(src + 12 * i), w1 = LoadWordLE(src + 12 * i + 4),
                   w2 = LoadWordLE(src + 12 * i + 8);
    StoreWordLE(dst + 16 * i, f(w0) | 0xff000000u);
    StoreWordLE(dst + 16 * i + 4, f((w0 >> 24) | (w1 << 8)) | 0xff000000u);
    StoreWordLE(dst + 16 * i + 8, f((w1 >> 16) | (w2 << 16)) | 0xff000000u);
    StoreWordLE(dst + 16 * i + 12, f(w2 >> 8) | 0xff000000u);
  }
  for (int x = 4 * quads; x < width; ++x) {
    const uint8_t* s = src + 3 * x;
    StoreWordLE(dst + 4 * x, f(PackPixel(s[0], s[1], s[2], 0)) | 0xff000000u);
  }
}

// Bytes 0..2 kept in order: RGB24 becomes ARGB, RAW becomes ABGR.
inline void WidenBytes3(const uint8_t* __restrict src, uint8_t* __restrict dst, int width) {
  WidenBytes3(src, dst, width, [](uint32_t w) { return w; });
}

// Bytes 0 and 2 exchanged: RAW becomes ARGB (a byte swap the vector units do in one shuffle).
inline void WidenBytes3Swapped(const uint8_t* __restrict src, uint8_t* __restrict dst, int width) {
  WidenBytes3(src, dst, width, [](uint32_t w) { return __builtin_bswap32(w) >> 8; });
}

// A pixel as its four channels. Pixels are read and stored as two little-endian 16-bit
// halves: unlike four byte stores, a pattern the vectorisers interleave with plain vector
// loads and stores on every target, and one whose in-place loads and stores line up
// exactly (same address, same size), so in-place rows vectorise too.
struct Pixel {
  uint32_t c0, c1, c2, c3;
};
inline void StoreHalf(uint8_t* p, uint32_t lo_byte, uint32_t hi_byte) {
  StoreHalfLE(p, static_cast<uint16_t>((lo_byte & 0xFF) | ((hi_byte & 0xFF) << 8)));
}
inline Pixel LoadChannels(const uint8_t* p) {
  const uint32_t lo = LoadHalfLE(p), hi = LoadHalfLE(p + 2);
  return {lo & 0xFF, lo >> 8, hi & 0xFF, hi >> 8};
}
inline void StoreChannels(uint8_t* p, uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3) {
  StoreHalf(p, c0, c1);
  StoreHalf(p + 2, c2, c3);
}

// Calls loop(s0, s1, d) for a row kernel whose destination may be one of its sources: that
// row is then given to the loop as one pointer twice, so the compiler sees each element read
// before it is written at the same place and vectorises without a run-time overlap test
// (which would send every in-place row down the scalar path).
template <typename Loop>
inline void SharedRowsLoop(const uint8_t* s0, const uint8_t* s1, uint8_t* d, Loop loop) {
  if (d == s0) {
    loop(d, s1, d);
  } else if (d == s1) {
    loop(s0, d, d);
  } else {
    loop(s0, s1, d);
  }
}

// Runs px(s0 pixel, s1 pixel, d pixel) over a row, in place where d is a source.
template <typename Px>
inline void EachPixel(const uint8_t* s0, const uint8_t* s1, uint8_t* d, int width, Px px) {
  SharedRowsLoop(s0, s1, d, [width, px](const uint8_t* a, const uint8_t* b, uint8_t* o) {
    for (ptrdiff_t x = 0; x < width; ++x) px(a + 4 * x, b + 4 * x, o + 4 * x);
  });
}

// The one-source form: px(source pixel, destination pixel), in place when they are one row.
template <typename Px>
inline void EachPixel(const uint8_t* s, uint8_t* d, int width, Px px) {
  EachPixel(s, s, d, width, [px](const uint8_t* sp, const uint8_t*, uint8_t* dp) { px(sp, dp); });
}

}  // namespace qv

#endif  // QV_YUV_SRC_ROW_PIXEL_WORDS_H_
