// ARGB pixels as little-endian 32-bit words (byte 0 B in bits 0-7 ... byte 3 A in bits
// 24-31) for the effect and filter kernels. One word load or store per pixel lets the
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

}  // namespace qv

#endif  // QV_YUV_SRC_ROW_PIXEL_WORDS_H_
