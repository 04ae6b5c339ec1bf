// Copy and fill row kernels: block copies and fills of one row.
#include <string.h>

#include "qv_yuv/row.h"

extern "C" {

void CopyRow_C(const uint8_t* src, uint8_t* dst, int count) {
  // The test comes before the cast, since a negative count turned into size_t would become a huge
  // length.
  if (count > 0) memcpy(dst, src, static_cast<size_t>(count));
}

void CopyRow_16_C(const uint16_t* src, uint16_t* dst, int count) {
  // The count is in samples and is widened before doubling to bytes, so the product cannot
  // overflow int.
  if (count > 0) memcpy(dst, src, static_cast<size_t>(count) * 2);
}

void SetRow_C(uint8_t* dst, int value, int count) {
  if (count > 0) memset(dst, value & 0xFF, static_cast<size_t>(count));
}

void ARGBSetRow_C(uint8_t* __restrict dst_argb, uint32_t value, int width) {
  // Shifts fix the byte order on any host: 0x11223344 is stored as 44 33 22 11.
  const uint8_t b0 = static_cast<uint8_t>(value), b1 = static_cast<uint8_t>(value >> 8),
                b2 = static_cast<uint8_t>(value >> 16), b3 = static_cast<uint8_t>(value >> 24);
  for (int x = 0; x < width; ++x) {
    dst_argb[4 * x + 0] = b0;
    dst_argb[4 * x + 1] = b1;
    dst_argb[4 * x + 2] = b2;
    dst_argb[4 * x + 3] = b3;
  }
}

}  // extern "C"
