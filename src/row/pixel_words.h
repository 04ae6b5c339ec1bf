// ARGB pixels as little-endian 32-bit words (byte 0 B in bits 0-7 ... byte 3 A in bits
// 24-31) for the effect, filter and widening kernels. One word load or store per pixel lets the
// compiler vectorise loops whose four channel bytes would otherwise be gathered and
// scattered one by one. Copies through memcpy, never through cast pointers, so misaligned
// rows are fine.
#ifndef QV_YUV_SRC_ROW_PIXEL_WORDS_H_
#define QV_YUV_SRC_ROW_PIXEL_WORDS_H_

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

}  // namespace qv

#endif  // QV_YUV_SRC_ROW_PIXEL_WORDS_H_
