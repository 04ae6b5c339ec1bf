// The built-in 4 x 4 ordered dither table of the RGB565 dithering conversions, and the row
// selection shared by every function that dithers. Internal: the table is not exported.
#ifndef QV_YUV_SRC_ROW_DITHER_H_
#define QV_YUV_SRC_ROW_DITHER_H_

#include <stdint.h>

#include "src/common/memory_access.h"

namespace qv {

// 16 bytes, four rows of four values, row-major.
extern const uint8_t kOrderedDither4x4[16];

// The dither word for destination row y (0 for the first row written): the 4 bytes of
// table row y & 3 read little-endian, so byte k is the value for columns with x & 3 == k.
// A null table selects kOrderedDither4x4.
inline uint32_t DitherRowWord(const uint8_t* table, int y) {
  if (table == nullptr) table = kOrderedDither4x4;
  return Load32(table + 4 * (y & 3));
}

}  // namespace qv

#endif  // QV_YUV_SRC_ROW_DITHER_H_
