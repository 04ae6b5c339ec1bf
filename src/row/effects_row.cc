// Colour effect row kernels: grey, sepia, colour matrix, colour and luma tables,
// posterisation, shading and per-channel polynomials on ARGB pixels, and the half-float,
// float and float-quotient sample conversions.
//
// Kernels with a source and a destination read a whole pixel before writing it, so they may
// run in place (the plane-level rectangle functions call them with one row for both).
#include <stdint.h>
#include <string.h>

#include <algorithm>

#include "qv_yuv/row.h"
#include "src/row/pixel_words.h"

namespace {

inline uint8_t Clamp255(int v) { return static_cast<uint8_t>(std::min(std::max(v, 0), 255)); }

// A float truncated toward zero and clamped to 0..255. Saturating the conversion first and
// clamping after gives the same byte as clamping in float: NaN and everything at or below 0
// give 0, everything at or above 255 gives 255.
inline uint8_t TruncClampFloat(float f) {
  const float lo = f > 0.0f ? f : 0.0f;  // NaN fails the test and becomes 0
  const float c = lo < 255.0f ? lo : 255.0f;
  return static_cast<uint8_t>(static_cast<int>(c));
}

// Channel c of the cubic p (constant, linear, quadratic, cubic terms at p[c], p[4 + c],
// p[8 + c], p[12 + c]) at the byte v: one rounding per operation, in this order (no
// contraction into fused operations), then truncated and clamped.
inline uint8_t PolynomialByte(const float* p, int c, uint8_t v) {
  const float xv = static_cast<float>(v);
  float acc = p[c] + p[4 + c] * xv;
  acc = acc + p[8 + c] * (xv * xv);
  acc = acc + p[12 + c] * (xv * (xv * xv));
  return TruncClampFloat(acc);
}

// Rows at least this long are worked through a table of all 256 values per channel (1024
// evaluations, against 4 per pixel).
constexpr int kPolynomialTableWidth = 512;

inline uint32_t FloatBits(float f) {
  uint32_t u;
  memcpy(&u, &f, sizeof(u));
  return u;
}

}  // namespace

extern "C" {

void ARGBGrayRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width) {
  for (int x = 0; x < width; ++x) {
    const int b = src_argb[4 * x + 0], g = src_argb[4 * x + 1], r = src_argb[4 * x + 2];
    const uint8_t a = src_argb[4 * x + 3];
    const uint8_t y = static_cast<uint8_t>((15 * b + 75 * g + 38 * r + 64) >> 7);
    dst_argb[4 * x + 0] = y;
    dst_argb[4 * x + 1] = y;
    dst_argb[4 * x + 2] = y;
    dst_argb[4 * x + 3] = a;
  }
}

void ARGBSepiaRow_C(uint8_t* dst_argb, int width) {
  // One word per pixel, alpha written back as read: three of four bytes stored apart would
  // be stored one lane at a time.
  for (int x = 0; x < width; ++x) {
    const uint32_t w = qv::LoadPixel(dst_argb + 4 * x);
    const uint32_t b = w & 0xFF, g = (w >> 8) & 0xFF, r = (w >> 16) & 0xFF;
    const uint32_t sb = (17 * b + 68 * g + 35 * r) >> 7;  // at most 239
    const uint32_t sg = std::min((22 * b + 88 * g + 45 * r) >> 7, 255u);
    const uint32_t sr = std::min((24 * b + 98 * g + 50 * r) >> 7, 255u);
    qv::StorePixel(dst_argb + 4 * x, sb | (sg << 8) | (sr << 16) | (w & 0xFF000000u));
  }
}

void ARGBColorMatrixRow_C(const uint8_t* src_argb, uint8_t* dst_argb, const int8_t* matrix_argb,
                          int width) {
  // Blocks of pixels split into one 16-bit row per channel, then one plain loop per output
  // channel with its four coefficients (16 x 16 -> 32-bit products, no shuffles across
  // channels), then interleaved again. A whole block is read before any of it is written,
  // so the row may be worked in place.
  int16_t m[16];
  for (int i = 0; i < 16; ++i) m[i] = matrix_argb[i];
  constexpr int kBlock = 64;
  for (int x0 = 0; x0 < width; x0 += kBlock) {
    const int n = std::min(kBlock, width - x0);
    const uint8_t* const src = src_argb + 4 * x0;
    uint8_t* const dst = dst_argb + 4 * x0;
    int16_t in[4][kBlock];
    for (int i = 0; i < n; ++i) {
      in[0][i] = src[4 * i + 0];
      in[1][i] = src[4 * i + 1];
      in[2][i] = src[4 * i + 2];
      in[3][i] = src[4 * i + 3];
    }
    uint8_t out[4][kBlock];
    for (int k = 0; k < 4; ++k) {
      const int16_t mb = m[4 * k], mg = m[4 * k + 1], mr = m[4 * k + 2], ma = m[4 * k + 3];
      for (int i = 0; i < n; ++i) {
        // |s| <= 4 * 255 * 128: no overflow; >> 6 rounds toward minus infinity.
        const int s = in[0][i] * mb + in[1][i] * mg + in[2][i] * mr + in[3][i] * ma;
        out[k][i] = Clamp255(s >> 6);
      }
    }
    for (int i = 0; i < n; ++i) {
      dst[4 * i + 0] = out[0][i];
      dst[4 * i + 1] = out[1][i];
      dst[4 * i + 2] = out[2][i];
      dst[4 * i + 3] = out[3][i];
    }
  }
}

void ARGBColorTableRow_C(uint8_t* dst_argb, const uint8_t* table_argb, int width) {
  for (int x = 0; x < width; ++x) {
    uint8_t* p = dst_argb + 4 * x;
    for (int c = 0; c < 4; ++c) p[c] = table_argb[4 * p[c] + c];
  }
}

void RGBColorTableRow_C(uint8_t* dst_argb, const uint8_t* table_argb, int width) {
  for (int x = 0; x < width; ++x) {
    uint8_t* p = dst_argb + 4 * x;
    for (int c = 0; c < 3; ++c) p[c] = table_argb[4 * p[c] + c];
  }
}

void ARGBQuantizeRow_C(uint8_t* dst_argb, int scale, int interval_size, int interval_offset,
                       int width) {
  // The stored byte is the low 8 bits of ((v * scale) >> 16) * size + offset, taken exactly
  // (>> the arithmetic shift). Those bits are bits 16-23 of v * scale, which depend only on
  // the low 24 bits of scale, followed by a product and a sum modulo 2^8: all of it fits
  // unsigned 32-bit lanes (v * (scale mod 2^24) < 2^32) whatever the arguments.
  const uint32_t s = static_cast<uint32_t>(scale) & 0xFFFFFFu;
  const uint32_t size = static_cast<uint32_t>(interval_size);
  const uint32_t offset = static_cast<uint32_t>(interval_offset);
  // One word per pixel (alpha written back as it was): three of four bytes stored apart
  // do not vectorise on every target.
  for (int x = 0; x < width; ++x) {
    const uint32_t w = qv::LoadPixel(dst_argb + 4 * x);
    uint32_t out = w & 0xFF000000u;
    for (int c = 0; c < 3; ++c) {
      const uint32_t level = (((w >> (8 * c)) & 0xFF) * s) >> 16;
      out |= ((level * size + offset) & 0xFF) << (8 * c);
    }
    qv::StorePixel(dst_argb + 4 * x, out);
  }
}

void ARGBShadeRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width, uint32_t value) {
  // Both factors fit 16 bits (at most 255 * 257), so the product is a 16 x 16 -> 32-bit one
  // of which the high half, shifted by 8, is the byte: vector units have that multiply.
  uint16_t s[4];
  for (int c = 0; c < 4; ++c) s[c] = static_cast<uint16_t>(((value >> (8 * c)) & 0xFF) * 257u);
  const size_t n = static_cast<size_t>(width > 0 ? width : 0) * 4;
  for (size_t i = 0; i < n; i += 4) {
    for (int c = 0; c < 4; ++c) {
      const uint16_t v = static_cast<uint16_t>(src_argb[i + c] * 257u);
      const uint32_t product = static_cast<uint32_t>(v) * s[c];
      dst_argb[i + c] = static_cast<uint8_t>((product >> 16) >> 8);
    }
  }
}

void ARGBPolynomialRow_C(const uint8_t* src_argb, uint8_t* dst_argb, const float* poly, int width) {
  float p[16];
  for (int i = 0; i < 16; ++i) p[i] = poly[i];
  if (width < kPolynomialTableWidth) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < 4; ++c) {
        dst_argb[4 * x + c] = PolynomialByte(p, c, src_argb[4 * x + c]);
      }
    }
    return;
  }
  // Each output byte depends only on its channel and input byte: on long rows the 1024
  // results are computed once and the pixels become table lookups. Byte by byte, each read
  // before the same byte is written, so the row may be worked in place.
  uint8_t table[256 * 4];
  for (int v = 0; v < 256; ++v) {
    for (int c = 0; c < 4; ++c) table[4 * v + c] = PolynomialByte(p, c, static_cast<uint8_t>(v));
  }
  for (int x = 0; x < width; ++x) {
    for (int c = 0; c < 4; ++c) dst_argb[4 * x + c] = table[4 * src_argb[4 * x + c] + c];
  }
}

void ARGBLumaColorTableRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width,
                             const uint8_t* luma, uint32_t lumacoeff) {
  const uint32_t wb = lumacoeff & 0xFF, wg = (lumacoeff >> 8) & 0xFF, wr = (lumacoeff >> 16) & 0xFF;
  for (int x = 0; x < width; ++x) {
    const uint8_t b = src_argb[4 * x + 0], g = src_argb[4 * x + 1], r = src_argb[4 * x + 2],
                  a = src_argb[4 * x + 3];
    const uint8_t* row = luma + ((b * wb + g * wg + r * wr) & 0x7F00u);
    dst_argb[4 * x + 0] = row[b];
    dst_argb[4 * x + 1] = row[g];
    dst_argb[4 * x + 2] = row[r];
    dst_argb[4 * x + 3] = a;
  }
}

void HalfFloatRow_C(const uint16_t* src, uint16_t* dst, float scale, int width) {
  // 2^-112 moves the exponent from the single-precision bias (127) to the half-precision
  // bias (15); dropping 13 mantissa bits then leaves the half-float pattern, truncated.
  const float m = scale * 1.92592994438723585e-34f;
  for (int x = 0; x < width; ++x) {
    const float f = static_cast<float>(src[x]) * m;
    dst[x] = static_cast<uint16_t>(FloatBits(f) >> 13);
  }
}

void ByteToFloatRow_C(const uint8_t* src, float* dst, float scale, int width) {
  for (int x = 0; x < width; ++x) dst[x] = static_cast<float>(src[x]) * scale;
}

void FloatDivToByteRow_C(const float* src_weights, const float* src_values, uint8_t* dst_out,
                         uint8_t* dst_mask, int width) {
  for (int x = 0; x < width; ++x) {
    const float w = src_weights[x];
    const float q = src_values[x] / w;
    dst_out[x] = TruncClampFloat(q);
    dst_mask[x] = w > 0.0f ? 0 : 255;  // a NaN weight fails the test: 255
  }
}

}  // extern "C"
