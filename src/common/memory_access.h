// Unaligned little-endian loads and stores, the one home of them for every layer. Multi-byte
// words are never read through cast pointers: some ARM cores fault on misaligned multi-word
// loads. The byte forms (Load16 ... Store32) assemble words byte by byte; the word forms
// (LoadHalfLE ... StoreWordLE) move a whole word through memcpy, which compilers turn into
// one unaligned load or store and vectorise, and fall back to the byte forms on a
// big-endian target.
#ifndef QV_YUV_SRC_COMMON_MEMORY_ACCESS_H_
#define QV_YUV_SRC_COMMON_MEMORY_ACCESS_H_

#include <stdint.h>
#include <string.h>

namespace qv {

inline uint16_t Load16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t Load32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline void Store16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void Store32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
inline uint16_t LoadHalfLE(const uint8_t* p) {
  uint16_t w;
  memcpy(&w, p, 2);
  return w;
}
inline uint32_t LoadWordLE(const uint8_t* p) {
  uint32_t w;
  memcpy(&w, p, 4);
  return w;
}
inline void StoreHalfLE(uint8_t* p, uint16_t w) { memcpy(p, &w, 2); }
inline void StoreWordLE(uint8_t* p, uint32_t w) { memcpy(p, &w, 4); }
#else
inline uint16_t LoadHalfLE(const uint8_t* p) { return Load16(p); }
inline uint32_t LoadWordLE(const uint8_t* p) { return Load32(p); }
inline void StoreHalfLE(uint8_t* p, uint16_t w) { Store16(p, w); }
inline void StoreWordLE(uint8_t* p, uint32_t w) { Store32(p, w); }
#endif

}  // namespace qv

#endif  // QV_YUV_SRC_COMMON_MEMORY_ACCESS_H_
