// Unaligned little-endian loads and stores. Multi-byte words are never read through cast
// pointers: some ARM cores fault on misaligned multi-word loads.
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

}  // namespace qv

#endif  // QV_YUV_SRC_COMMON_MEMORY_ACCESS_H_
