// Filter and accumulation row kernels: Sobel gradients and their packings, integral-image
// (cumulative sum) rows and box averages, the affine ARGB sampler, float sample scaling and
// the two passes of the 5-tap Gaussian.
#include <stdint.h>
#include <string.h>

#include <algorithm>

#include "qv_yuv/row.h"
#include "src/row/box_mean.h"
#include "src/row/pixel_words.h"
#include "src/row/sobel.h"

namespace {

using qv::Sum255;

// Integral-image rows in wrap-around 32-bit sums (unsigned arithmetic, stored in the int32
// entries): every box sum is a difference of four entries and stays exact while the box sums
// below 2^32, however large the whole image's sum grows. The four running channel sums form
// one 4-lane vector that moves along the row. Instantiated with __restrict pointers for rows
// known to be separate, which lets the compiler keep that vector in a register; with plain
// pointers each entry of the row above is read before the same entry of the new row is
// written, so the two may be one row.
template <typename RowPtr, typename CumPtr, typename AbovePtr>
void AccumulateRow(RowPtr row, CumPtr cumsum, AbovePtr above, size_t entries) {
  uint32_t r[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < entries; i += 4) {
    uint8_t px[4];
    memcpy(px, row + i, sizeof(px));
    for (int c = 0; c < 4; ++c) {
      r[c] += px[c];
      cumsum[i + c] = static_cast<int32_t>(static_cast<uint32_t>(above[i + c]) + r[c]);
    }
  }
}

}  // namespace

extern "C" {

void SobelXRow_C(const uint8_t* src_y0, const uint8_t* src_y1, const uint8_t* src_y2,
                 uint8_t* __restrict dst_sobelx, int width) {
  for (int i = 0; i < width; ++i) dst_sobelx[i] = qv::SobelX(src_y0, src_y1, src_y2, i);
}

void SobelYRow_C(const uint8_t* src_y0, const uint8_t* src_y1, uint8_t* __restrict dst_sobely,
                 int width) {
  for (int i = 0; i < width; ++i) dst_sobely[i] = qv::SobelY(src_y0, src_y1, i);
}

void SobelRow_C(const uint8_t* src_sobelx, const uint8_t* src_sobely, uint8_t* __restrict dst_argb,
                int width) {
  // One word per pixel: the four separate byte stores do not vectorise on every target.
  for (int i = 0; i < width; ++i) {
    qv::StorePixel(dst_argb + 4 * i, qv::SobelPixel(src_sobelx[i], src_sobely[i]));
  }
}

void SobelToPlaneRow_C(const uint8_t* src_sobelx, const uint8_t* src_sobely,
                       uint8_t* __restrict dst_y, int width) {
  for (int i = 0; i < width; ++i) dst_y[i] = Sum255(src_sobelx[i], src_sobely[i]);
}

void SobelXYRow_C(const uint8_t* src_sobelx, const uint8_t* src_sobely,
                  uint8_t* __restrict dst_argb, int width) {
  for (int i = 0; i < width; ++i) {
    qv::StorePixel(dst_argb + 4 * i, qv::SobelXYPixel(src_sobelx[i], src_sobely[i]));
  }
}

void ComputeCumulativeSumRow_C(const uint8_t* row, int32_t* cumsum, const int32_t* previous_cumsum,
                               int width) {
  if (width <= 0) return;
  const size_t entries = static_cast<size_t>(width) * 4;
  // Rows that do not overlap (compared as addresses, the rows being parts of any objects).
  const uintptr_t out = reinterpret_cast<uintptr_t>(cumsum);
  const uintptr_t above = reinterpret_cast<uintptr_t>(previous_cumsum);
  const uintptr_t bytes = entries * sizeof(int32_t);
  const bool separate = above + bytes <= out || out + bytes <= above;
  if (separate) {
    AccumulateRow<const uint8_t* __restrict, int32_t* __restrict, const int32_t* __restrict>(
        row, cumsum, previous_cumsum, entries);
  } else {
    AccumulateRow<const uint8_t*, int32_t*, const int32_t*>(row, cumsum, previous_cumsum, entries);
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
  qv::BoxMeanRow(topleft, botleft, width, qv::BoxMean(area), dst, count);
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
