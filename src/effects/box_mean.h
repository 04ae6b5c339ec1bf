// The box mean of the blur: a box sum times the single-precision reciprocal of its area,
// truncated toward zero, of which the low 8 bits are kept. Shared by the average row kernel
// and by the blur's clipped edge pixels so that both round alike.
#ifndef QV_YUV_SRC_EFFECTS_BOX_MEAN_H_
#define QV_YUV_SRC_EFFECTS_BOX_MEAN_H_

#include <stdint.h>
#include <string.h>

namespace qv {

// Box sums come from cumulative rows kept in wrap-around 32-bit arithmetic: the difference
// of four entries is the exact box sum whenever that sum is below 2^32, so it is read as
// unsigned.
inline uint32_t BoxSum(uint32_t bottom_right, uint32_t top_left, uint32_t bottom_left,
                       uint32_t top_right) {
  return bottom_right + top_left - bottom_left - top_right;
}

// sum * inv_area truncated toward zero, of which the low 8 bits are kept, for an inv_area in
// (0, 1] (the reciprocal of a positive area), so the product is never negative. A float of
// 2^31 or more is a multiple of 256, so its low 8 bits are 0; below that the signed 32-bit
// conversion is exact. The selection is made with bit masks on the product's bit pattern
// (non-negative floats order like their patterns), which keeps the loop free of branches.
inline uint8_t BoxMeanByte(uint32_t sum, float inv_area) {
  // sum as a float, correctly rounded, from two exact halves (signed conversions only).
  const float sum_f = static_cast<float>(static_cast<int32_t>(sum >> 16)) * 65536.0f +
                      static_cast<float>(static_cast<int32_t>(sum & 0xFFFF));
  const float f = sum_f * inv_area;
  uint32_t u;
  memcpy(&u, &f, sizeof(u));
  constexpr uint32_t kTwo31 = 0x4F000000u;       // 2^31
  constexpr uint32_t kBelowTwo31 = 0x4EFFFFFFu;  // largest float below 2^31
  const uint32_t below = static_cast<uint32_t>(static_cast<int32_t>(u - kTwo31) >> 31);
  const uint32_t safe_bits = (u & below) | (kBelowTwo31 & ~below);
  float safe;
  memcpy(&safe, &safe_bits, sizeof(safe));
  return static_cast<uint8_t>(static_cast<uint32_t>(static_cast<int32_t>(safe)) & below);
}

}  // namespace qv

#endif  // QV_YUV_SRC_EFFECTS_BOX_MEAN_H_
