// Filter and accumulation row kernels: Sobel gradients and their packings, integral-image
// (cumulative sum) rows and box averages, the affine ARGB sampler, float sample scaling and
// the two passes of the 5-tap Gaussian.
#include <stdint.h>
#include <string.h>

#include <algorithm>

#include "qv_yuv/row.h"
#include "src/effects/box_mean.h"
#include "src/effects/pixel_words.h"

namespace {

inline uint8_t Abs255(int s) { return static_cast<uint8_t>(std::min(s < 0 ? -s : s, 255)); }
inline uint8_t Sum255(int a, int b) { return static_cast<uint8_t>(std::min(a + b, 255)); }

}  // namespace

extern "C" {

void SobelXRow_C(const uint8_t* src_y0, const uint8_t* src_y1, const uint8_t* src_y2,
                 uint8_t* __restrict dst_sobelx, int width) {
  for (int i = 0; i < width; ++i) {
    const int s =
        (src_y0[i] - src_y0[i + 2]) + 2 * (src_y1[i] - src_y1[i + 2]) + (src_y2[i] - src_y2[i + 2]);
    dst_sobelx[i] = Abs255(s);
  }
}

void SobelYRow_C(const uint8_t* src_y0, const uint8_t* src_y1, uint8_t* __restrict dst_sobely,
                 int width) {
  for (int i = 0; i < width; ++i) {
    const int s = (src_y0[i] - src_y1[i]) + 2 * (src_y0[i + 1] - src_y1[i + 1]) +
                  (src_y0[i + 2] - src_y1[i + 2]);
    dst_sobely[i] = Abs255(s);
  }
}

void SobelRow_C(const uint8_t* src_sobelx, const uint8_t* src_sobely, uint8_t* __restrict dst_argb,
                int width) {
  // One word per pixel: the four separate byte stores do not vectorise on every target.
  for (int i = 0; i < width; ++i) {
    const uint32_t s = Sum255(src_sobelx[i], src_sobely[i]);
    qv::StorePixel(dst_argb + 4 * i, qv::PackPixel(s, s, s, 255));
  }
}

void SobelToPlaneRow_C(const uint8_t* src_sobelx, const uint8_t* src_sobely,
                       uint8_t* __restrict dst_y, int width) {
  for (int i = 0; i < width; ++i) dst_y[i] = Sum255(src_sobelx[i], src_sobely[i]);
}

void SobelXYRow_C(const uint8_t* src_sobelx, const uint8_t* src_sobely,
                  uint8_t* __restrict dst_argb, int width) {
  for (int i = 0; i < width; ++i) {
    const uint32_t x = src_sobelx[i], y = src_sobely[i];
    qv::StorePixel(dst_argb + 4 * i, qv::PackPixel(y, Sum255(x, y), x, 255));
  }
}

void ComputeCumulativeSumRow_C(const uint8_t* row, int32_t* cumsum, const int32_t* previous_cumsum,
                               int width) {
  // Wrap-around 32-bit sums (unsigned arithmetic, stored in the int32 entries): every box
  // sum is a difference of four entries and stays exact while the box sums below 2^32,
  // however large the whole image's sum grows. previous_cumsum may be cumsum itself: each
  // entry is read before it is written.
  uint32_t r[4] = {0, 0, 0, 0};
  for (int x = 0; x < width; ++x) {
    for (int c = 0; c < 4; ++c) {
      r[c] += row[4 * x + c];
      const uint32_t above = static_cast<uint32_t>(previous_cumsum[4 * x + c]);
      cumsum[4 * x + c] = static_cast<int32_t>(above + r[c]);
    }
  }
}

void CumulativeSumToAverageRow_C(const int32_t* topleft, const int32_t* botleft, int width,
                                 int area, uint8_t* __restrict dst, int count) {
  if (count <= 0) return;
  if (area <= 0) {
    // No box has an area of 0 or less: every mean is taken as 0 (as a negative area's
    // products are).
    memset(dst, 0, static_cast<size_t>(count) * 4);
    return;
  }
  const float inv_area = 1.0f / static_cast<float>(area);
  // Sliding one pixel (4 entries) per output pixel makes entry i of the run the channel
  // i & 3 of pixel i >> 2: one flat loop over 4 * count entries.
  const int n = count * 4;
  for (int i = 0; i < n; ++i) {
    const uint32_t s =
        qv::BoxSum(static_cast<uint32_t>(botleft[width + i]), static_cast<uint32_t>(topleft[i]),
                   static_cast<uint32_t>(botleft[i]), static_cast<uint32_t>(topleft[width + i]));
    dst[i] = qv::BoxMeanByte(s, inv_area);
  }
}

void ARGBAffineRow_C(const uint8_t* src_argb, int src_argb_stride, uint8_t* dst_argb,
                     const float* uv_dudv, int width) {
  float u = uv_dudv[0], v = uv_dudv[1];
  const float du = uv_dudv[2], dv = uv_dudv[3];
  for (int i = 0; i < width; ++i) {
    const int x = static_cast<int>(u), y = static_cast<int>(v);
    memcpy(dst_argb + 4 * i,
           src_argb + static_cast<ptrdiff_t>(y) * src_argb_stride + static_cast<ptrdiff_t>(x) * 4,
           4);
    u = u + du;
    v = v + dv;
  }
}

float ScaleSumSamples_C(const float* src, float* dst, float scale, int width) {
  float sum = 0.0f;
  for (int i = 0; i < width; ++i) {
    const float s = src[i];
    dst[i] = s * scale;
    sum = sum + s * s;
  }
  return sum;
}

float ScaleMaxSamples_C(const float* src, float* dst, float scale, int width) {
  float m = 0.0f;
  for (int i = 0; i < width; ++i) {
    const float s = src[i];
    dst[i] = s * scale;
    if (s > m) m = s;  // a NaN sample never wins
  }
  return m;
}

void ScaleSamples_C(const float* src, float* dst, float scale, int width) {
  for (int i = 0; i < width; ++i) dst[i] = src[i] * scale;
}

void GaussRow_C(const uint32_t* src, uint16_t* __restrict dst, int width) {
  for (int i = 0; i < width; ++i) {
    const uint32_t s = src[i] + 4u * src[i + 1] + 6u * src[i + 2] + 4u * src[i + 3] + src[i + 4];
    dst[i] = static_cast<uint16_t>((s + 128u) >> 8);
  }
}

void GaussCol_C(const uint16_t* src0, const uint16_t* src1, const uint16_t* src2,
                const uint16_t* src3, const uint16_t* src4, uint32_t* __restrict dst, int width) {
  for (int i = 0; i < width; ++i) {
    dst[i] = static_cast<uint32_t>(src0[i]) + 4u * src1[i] + 6u * src2[i] + 4u * src3[i] + src4[i];
  }
}

}  // extern "C"
