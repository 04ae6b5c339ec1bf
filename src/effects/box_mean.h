// The box mean of the blur: a box sum times the single-precision reciprocal of its area,
// truncated toward zero, of which the low 8 bits are kept. Shared by the average row kernel
// and by the blur's clipped edge pixels so that both round alike.
#ifndef QV_YUV_SRC_EFFECTS_BOX_MEAN_H_
#define QV_YUV_SRC_EFFECTS_BOX_MEAN_H_

#include <stdint.h>

namespace qv {

// Box sums come from cumulative rows kept in wrap-around 32-bit arithmetic: the difference
// of four entries is the exact box sum whenever that sum is below 2^32, so it is read as
// unsigned.
inline uint32_t BoxSum(uint32_t bottom_right, uint32_t top_left, uint32_t bottom_left,
                       uint32_t top_right) {
  return bottom_right + top_left - bottom_left - top_right;
}

// sum * inv_area truncated toward zero; negative (and NaN) products give 0, and products
// beyond the 64-bit range saturate before the low byte is taken.
inline uint8_t BoxMeanByte(uint32_t sum, float inv_area) {
  const float f = static_cast<float>(sum) * inv_area;
  if (!(f > 0.0f)) return 0;
  if (f >= 18446744073709551616.0f) return 0xFF;
  return static_cast<uint8_t>(static_cast<uint64_t>(f));
}

}  // namespace qv

#endif  // QV_YUV_SRC_EFFECTS_BOX_MEAN_H_
