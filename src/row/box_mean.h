// The box mean of the blur: a box sum times the single-precision reciprocal of its area,
// truncated toward zero, of which the low 8 bits are kept. Shared by the average row kernel
// and by the blur (its unclipped run and its clipped edge pixels) so that all round alike.
#ifndef QV_YUV_SRC_ROW_BOX_MEAN_H_
#define QV_YUV_SRC_ROW_BOX_MEAN_H_

#include <stddef.h>
#include <stdint.h>

namespace qv {

// Box sums come from cumulative rows kept in wrap-around 32-bit arithmetic: the difference
// of four entries is the exact box sum whenever that sum is below 2^32, so it is read as
// unsigned.
inline uint32_t BoxSum(uint32_t bottom_right, uint32_t top_left, uint32_t bottom_left,
                       uint32_t top_right) {
  return bottom_right + top_left - bottom_left - top_right;
}

// The mean of any 32-bit box sum over a positive area: the sum converted to float (correctly
// rounded), times 1 / area (single precision, taken once), truncated toward zero, low 8 bits.
// Every float of 2^31 or more is a multiple of 256 and gives 0. The product stays below 2^32,
// so the unsigned conversion is defined: only an area of 1 could reach 2^32 (from a sum of
// 2^32 - 128 or more, which rounds to 2^32), and there every sum from 2^31 on gives 0, so
// such sums are lowered to 2^32 - 129, which still does. The clamp is an integer one: no
// float comparison, whose flag transfer would stall the loop on ARM.
struct BoxMean {
  explicit BoxMean(int area)
      : inv_area(1.0f / static_cast<float>(area)), max_sum(area == 1 ? 0xFFFFFF7Fu : 0xFFFFFFFFu) {}
  uint8_t operator()(uint32_t sum) const {
    const uint32_t s = sum < max_sum ? sum : max_sum;
    return static_cast<uint8_t>(static_cast<uint32_t>(static_cast<float>(s) * inv_area));
  }
  float inv_area;
  uint32_t max_sum;
};

// Largest area whose box sums of bytes (at most 255 per pixel) stay below 2^31.
constexpr int kMaxByteSumArea = 0x7FFFFFFF / 255;

// The same mean for box sums known to be below 2^31 over an area of 2 or more, as the true
// box sums of an image are while the area is at most kMaxByteSumArea: the sum and the
// product (at most 2^30) are then in the signed range, whose conversions every target has
// in its vector unit. Gives the bytes of BoxMean for those sums.
struct ByteSumBoxMean {
  explicit ByteSumBoxMean(int area) : inv_area(1.0f / static_cast<float>(area)) {}
  uint8_t operator()(uint32_t sum) const {
    const float f = static_cast<float>(static_cast<int32_t>(sum)) * inv_area;
    return static_cast<uint8_t>(static_cast<int32_t>(f));
  }
  float inv_area;
};

// count box means sliding one pixel to the right each: the box of pixel x has its left
// edges at topleft[4x] and botleft[4x] and its right edges width entries further on.
// One pixel (four channels) per step, so each step writes one whole pixel.
template <typename Mean>
void BoxMeanRow(const int32_t* topleft, const int32_t* botleft, int width, const Mean& mean,
                uint8_t* __restrict dst, int count) {
  const int32_t* const topright = topleft + width;
  const int32_t* const botright = botleft + width;
  for (ptrdiff_t x = 0; x < count; ++x) {
    for (int c = 0; c < 4; ++c) {
      const ptrdiff_t i = 4 * x + c;
      const uint32_t s =
          BoxSum(static_cast<uint32_t>(botright[i]), static_cast<uint32_t>(topleft[i]),
                 static_cast<uint32_t>(botleft[i]), static_cast<uint32_t>(topright[i]));
      dst[i] = mean(s);
    }
  }
}

}  // namespace qv

#endif  // QV_YUV_SRC_ROW_BOX_MEAN_H_
