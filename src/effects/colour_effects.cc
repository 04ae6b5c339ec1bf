// Plane-level colour effects: grey, sepia, colour matrices and tables, posterisation,
// shading, polynomials, the luma table, half-float and float samples, and interpolation
// between two images.
//
// Two shapes: source-to-destination functions (a negative height flips the source) and
// in-place rectangle functions (no negative sizes or origins; they coalesce only when the
// image is exactly as wide as the rectangle).
#include <stdint.h>
#include <string.h>

#include "qv_yuv/effects.h"
#include "qv_yuv/row.h"
#include "src/common/frame.h"
#include "src/common/walk.h"

namespace {

using qv::AnyNull;
using qv::BadSize;
using qv::CoalesceRows;
using qv::FlipPlane;
using qv::TakeFlip;

constexpr int kARGBBytes = 4;

// In place on the rectangle at (dst_x, dst_y) of an ARGB image: row(pixels, count).
template <typename RowFn>
int ARGBRectInPlace(uint8_t* dst, int stride, int dst_x, int dst_y, int width, int height,
                    RowFn&& row) {
  return qv::RectInPlace<kARGBBytes>(dst, stride, dst_x, dst_y, width, height, row);
}

// One row of InterpolateRow_C between two rows at any distance from each other. The kernel
// addresses its second row by an int offset from the first; when the two rows lie further
// apart than an int reaches, both are blended through a pair of adjacent stack rows instead.
void InterpolateRows(uint8_t* dst, const uint8_t* src0, const uint8_t* src1, int width,
                     int interpolation) {
  const intptr_t distance =
      static_cast<intptr_t>(reinterpret_cast<uintptr_t>(src1) - reinterpret_cast<uintptr_t>(src0));
  if (distance >= INT32_MIN && distance <= INT32_MAX) {
    InterpolateRow_C(dst, src0, static_cast<int>(distance), width, interpolation);
    return;
  }
  constexpr int kChunk = 2048;
  uint8_t pair[2 * kChunk];
  for (int x = 0; x < width; x += kChunk) {
    const int n = width - x < kChunk ? width - x : kChunk;
    memcpy(pair, src0 + x, static_cast<size_t>(n));
    memcpy(pair + kChunk, src1 + x, static_cast<size_t>(n));
    InterpolateRow_C(dst + x, pair, kChunk, n, interpolation);
  }
}

// Fixed luma weights of the luma table: B 15, G 75, R 38 (adding up to 128).
constexpr uint32_t kLumaWeights = 15u | (75u << 8) | (38u << 16);

}  // namespace

extern "C" {

int ARGBGrayTo(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb, int dst_stride_argb,
               int width, int height) {
  if (AnyNull(src_argb, dst_argb) || BadSize(width, height)) return -1;
  return qv::SourceToDest<kARGBBytes, kARGBBytes>(
      src_argb, src_stride_argb, dst_argb, dst_stride_argb, width, height,
      [](const uint8_t* s, uint8_t* d, int n) { ARGBGrayRow_C(s, d, n); });
}

int ARGBGray(uint8_t* dst_argb, int dst_stride_argb, int dst_x, int dst_y, int width, int height) {
  return ARGBRectInPlace(dst_argb, dst_stride_argb, dst_x, dst_y, width, height,
                         [](uint8_t* p, int n) { ARGBGrayRow_C(p, p, n); });
}

int ARGBSepia(uint8_t* dst_argb, int dst_stride_argb, int dst_x, int dst_y, int width, int height) {
  return ARGBRectInPlace(dst_argb, dst_stride_argb, dst_x, dst_y, width, height,
                         [](uint8_t* p, int n) { ARGBSepiaRow_C(p, n); });
}

int ARGBColorMatrix(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                    int dst_stride_argb, const int8_t* matrix_argb, int width, int height) {
  if (AnyNull(src_argb, dst_argb, matrix_argb) || BadSize(width, height)) return -1;
  return qv::SourceToDest<kARGBBytes, kARGBBytes>(
      src_argb, src_stride_argb, dst_argb, dst_stride_argb, width, height,
      [matrix_argb](const uint8_t* s, uint8_t* d, int n) {
        ARGBColorMatrixRow_C(s, d, matrix_argb, n);
      });
}

int RGBColorMatrix(uint8_t* dst_argb, int dst_stride_argb, const int8_t* matrix_rgb, int dst_x,
                   int dst_y, int width, int height) {
  if (AnyNull(dst_argb, matrix_rgb) || width <= 0 || height <= 0 || dst_x < 0 || dst_y < 0) {
    return -1;
  }
  // Seven fraction bits to six: halve toward zero (127 -> 63, -3 -> -1); alpha kept.
  int8_t matrix_argb[16];
  for (int i = 0; i < 12; ++i) matrix_argb[i] = static_cast<int8_t>(matrix_rgb[i] / 2);
  matrix_argb[12] = 0;
  matrix_argb[13] = 0;
  matrix_argb[14] = 0;
  matrix_argb[15] = 64;
  uint8_t* rect = dst_argb + static_cast<ptrdiff_t>(dst_y) * dst_stride_argb +
                  static_cast<ptrdiff_t>(dst_x) * kARGBBytes;
  return ARGBColorMatrix(rect, dst_stride_argb, rect, dst_stride_argb, matrix_argb, width, height);
}

int ARGBColorTable(uint8_t* dst_argb, int dst_stride_argb, const uint8_t* table_argb, int dst_x,
                   int dst_y, int width, int height) {
  if (table_argb == nullptr) return -1;
  return ARGBRectInPlace(
      dst_argb, dst_stride_argb, dst_x, dst_y, width, height,
      [table_argb](uint8_t* p, int n) { ARGBColorTableRow_C(p, table_argb, n); });
}

int RGBColorTable(uint8_t* dst_argb, int dst_stride_argb, const uint8_t* table_argb, int dst_x,
                  int dst_y, int width, int height) {
  if (table_argb == nullptr) return -1;
  return ARGBRectInPlace(dst_argb, dst_stride_argb, dst_x, dst_y, width, height,
                         [table_argb](uint8_t* p, int n) { RGBColorTableRow_C(p, table_argb, n); });
}

int ARGBQuantize(uint8_t* dst_argb, int dst_stride_argb, int scale, int interval_size,
                 int interval_offset, int dst_x, int dst_y, int width, int height) {
  if (interval_size < 1 || interval_size > 255) return -1;
  return ARGBRectInPlace(
      dst_argb, dst_stride_argb, dst_x, dst_y, width, height,
      [=](uint8_t* p, int n) { ARGBQuantizeRow_C(p, scale, interval_size, interval_offset, n); });
}

int ARGBShade(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb, int dst_stride_argb,
              int width, int height, uint32_t value) {
  if (AnyNull(src_argb, dst_argb) || BadSize(width, height) || value == 0) return -1;
  return qv::SourceToDest<kARGBBytes, kARGBBytes>(
      src_argb, src_stride_argb, dst_argb, dst_stride_argb, width, height,
      [value](const uint8_t* s, uint8_t* d, int n) { ARGBShadeRow_C(s, d, n, value); });
}

int ARGBPolynomial(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                   int dst_stride_argb, const float* poly, int width, int height) {
  if (AnyNull(src_argb, dst_argb, poly) || BadSize(width, height)) return -1;
  return qv::SourceToDest<kARGBBytes, kARGBBytes>(
      src_argb, src_stride_argb, dst_argb, dst_stride_argb, width, height,
      [poly](const uint8_t* s, uint8_t* d, int n) { ARGBPolynomialRow_C(s, d, poly, n); });
}

int ARGBLumaColorTable(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                       int dst_stride_argb, const uint8_t* luma, int width, int height) {
  if (AnyNull(src_argb, dst_argb, luma) || BadSize(width, height)) return -1;
  return qv::SourceToDest<kARGBBytes, kARGBBytes>(
      src_argb, src_stride_argb, dst_argb, dst_stride_argb, width, height,
      [luma](const uint8_t* s, uint8_t* d, int n) {
        ARGBLumaColorTableRow_C(s, d, n, luma, kLumaWeights);
      });
}

int HalfFloatPlane(const uint16_t* src_y, int src_stride_y, uint16_t* dst_y, int dst_stride_y,
                   float scale, int width, int height) {
  if (AnyNull(src_y, dst_y) || BadSize(width, height)) return -1;
  // Byte strides to sample strides. The magnitude is halved (toward zero), so an odd stride
  // drops its last byte in either direction and a row never lies beyond the caller's stride.
  src_stride_y /= 2;
  dst_stride_y /= 2;
  return qv::walk::Walk(
      qv::walk::kSrc, qv::walk::kFoldTight, width, height, qv::walk::kWhole,
      [scale](const uint16_t* s, uint16_t* d, int n) { HalfFloatRow_C(s, d, scale, n); },
      qv::walk::In(src_y, src_stride_y, width), qv::walk::Out(dst_y, dst_stride_y, width));
}

int ByteToFloat(const uint8_t* src_y, float* dst_y, float scale, int width) {
  if (AnyNull(src_y, dst_y) || width <= 0) return -1;
  ByteToFloatRow_C(src_y, dst_y, scale, width);
  return 0;
}

int InterpolatePlane(const uint8_t* src0, int src_stride0, const uint8_t* src1, int src_stride1,
                     uint8_t* dst, int dst_stride, int width, int height, int interpolation) {
  return qv::walk::Walk(
      qv::walk::kDst, qv::walk::kFoldTight, width, height, qv::walk::kWhole,
      [interpolation](const uint8_t* s0, const uint8_t* s1, uint8_t* d, int n) {
        InterpolateRows(d, s0, s1, n, interpolation);
      },
      qv::walk::In(src0, src_stride0, width), qv::walk::In(src1, src_stride1, width),
      qv::walk::Out(dst, dst_stride, width));
}

int ARGBInterpolate(const uint8_t* src_argb0, int src_stride_argb0, const uint8_t* src_argb1,
                    int src_stride_argb1, uint8_t* dst_argb, int dst_stride_argb, int width,
                    int height, int interpolation) {
  if (width <= 0) return -1;
  return InterpolatePlane(src_argb0, src_stride_argb0, src_argb1, src_stride_argb1, dst_argb,
                          dst_stride_argb, width * kARGBBytes, height, interpolation);
}

int I420Interpolate(const uint8_t* src0_y, int src0_stride_y, const uint8_t* src0_u,
                    int src0_stride_u, const uint8_t* src0_v, int src0_stride_v,
                    const uint8_t* src1_y, int src1_stride_y, const uint8_t* src1_u,
                    int src1_stride_u, const uint8_t* src1_v, int src1_stride_v, uint8_t* dst_y,
                    int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                    int dst_stride_v, int width, int height, int interpolation) {
  if (AnyNull(src0_y, src0_u, src0_v, src1_y, src1_u, src1_v, dst_y, dst_u, dst_v) ||
      BadSize(width, height)) {
    return -1;
  }
  // Chroma planes are flipped like Y: a negative height gives a negative chroma height.
  const int cw = qv::HalfUp(width);
  const int ch = height < 0 ? -qv::HalfUp(-height) : qv::HalfUp(height);
  InterpolatePlane(src0_y, src0_stride_y, src1_y, src1_stride_y, dst_y, dst_stride_y, width, height,
                   interpolation);
  InterpolatePlane(src0_u, src0_stride_u, src1_u, src1_stride_u, dst_u, dst_stride_u, cw, ch,
                   interpolation);
  InterpolatePlane(src0_v, src0_stride_v, src1_v, src1_stride_v, dst_v, dst_stride_v, cw, ch,
                   interpolation);
  return 0;
}

}  // extern "C"
