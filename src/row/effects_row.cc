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
  qv::EachPixel(src_argb, dst_argb, width, [](const uint8_t* sp, uint8_t* d) {
    const qv::Pixel p = qv::LoadChannels(sp);
    // At most 128 * 255 + 64: the weighted sum fits 16-bit lanes.
    const uint16_t sum = static_cast<uint16_t>(15 * p.c0 + 75 * p.c1 + 38 * p.c2 + 64);
    const uint32_t y = sum >> 7;
    qv::StoreChannels(d, y, y, y, p.c3);
  });
}

void ARGBSepiaRow_C(uint8_t* dst_argb, int width) {
  qv::EachPixel(dst_argb, dst_argb, width, [](const uint8_t* sp, uint8_t* d) {
    const qv::Pixel p = qv::LoadChannels(sp);
    // The sums 17b + 68g + 35r, 22b + 88g + 45r and 24b + 98g + 50r (at most 120, 155 and
    // 172 times 255: 16-bit lanes), with the shared b + 4g taken once: six products, not nine.
    const uint16_t t = static_cast<uint16_t>(p.c0 + 4 * p.c1);
    const uint16_t tb = static_cast<uint16_t>(17 * t + 35 * p.c2);
    const uint16_t tg = static_cast<uint16_t>(22 * t + 45 * p.c2);
    const uint16_t tr = static_cast<uint16_t>(24 * t + 2 * p.c1 + 50 * p.c2);
    const uint32_t sb = tb >> 7;  // at most 239
    const uint32_t sg = std::min<uint16_t>(static_cast<uint16_t>(tg >> 7), 255);
    const uint32_t sr = std::min<uint16_t>(static_cast<uint16_t>(tr >> 7), 255);
    qv::StoreChannels(d, sb, sg, sr, p.c3);
  });
}

namespace {

// One output channel of the colour matrix: (b * mb + g * mg + r * mr + a * ma) >> 6 (rounding
// toward minus infinity), clamped to 0..255, in 16-bit lanes. Each product fits 16 bits
// (|v * m| <= 255 * 128) but their sum does not, so each product p is split as
// 64 * (p >> 6) + (p & 63): the sum >> 6 is then the sum of the quotients (at most 4 * 510 in
// magnitude) plus the sum of the remainders (at most 252) >> 6, all exact in 16 bits.
struct MatrixRow {
  int16_t mb, mg, mr, ma;
  uint32_t operator()(const qv::Pixel& p) const {
    const int16_t p0 = static_cast<int16_t>(static_cast<int16_t>(p.c0) * mb);
    const int16_t p1 = static_cast<int16_t>(static_cast<int16_t>(p.c1) * mg);
    const int16_t p2 = static_cast<int16_t>(static_cast<int16_t>(p.c2) * mr);
    const int16_t p3 = static_cast<int16_t>(static_cast<int16_t>(p.c3) * ma);
    const int16_t q = static_cast<int16_t>((p0 >> 6) + (p1 >> 6) + (p2 >> 6) + (p3 >> 6));
    const int16_t r = static_cast<int16_t>((p0 & 63) + (p1 & 63) + (p2 & 63) + (p3 & 63));
    const int16_t v = static_cast<int16_t>(q + (r >> 6));
    const int16_t c = std::min<int16_t>(std::max<int16_t>(v, 0), 255);
    return static_cast<uint32_t>(c);
  }
};

}  // namespace

void ARGBColorMatrixRow_C(const uint8_t* src_argb, uint8_t* dst_argb, const int8_t* matrix_argb,
                          int width) {
  // The coefficients are copied first: the pixel stores might alias the matrix.
  MatrixRow m[4];
  for (int k = 0; k < 4; ++k) {
    m[k] = {matrix_argb[4 * k], matrix_argb[4 * k + 1], matrix_argb[4 * k + 2],
            matrix_argb[4 * k + 3]};
  }
  const MatrixRow m0 = m[0], m1 = m[1], m2 = m[2], m3 = m[3];
  qv::EachPixel(src_argb, dst_argb, width, [m0, m1, m2, m3](const uint8_t* sp, uint8_t* d) {
    const qv::Pixel p = qv::LoadChannels(sp);
    qv::StoreChannels(d, m0(p), m1(p), m2(p), m3(p));
  });
}

void ARGBColorTableRow_C(uint8_t* dst_argb, const uint8_t* table_argb, int width) {
  // One word read and written per pixel; the table is not part of the row.
  const uint8_t* __restrict t = table_argb;
  for (int x = 0; x < width; ++x) {
    const uint32_t w = qv::LoadPixel(dst_argb + 4 * x);
    qv::StorePixel(dst_argb + 4 * x, qv::PackPixel(t[4 * (w & 0xFF)], t[4 * ((w >> 8) & 0xFF) + 1],
                                                   t[4 * ((w >> 16) & 0xFF) + 2],
                                                   t[4 * (w >> 24) + 3]));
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
  auto factor = [value](int c) { return static_cast<uint16_t>(((value >> (8 * c)) & 0xFF) * 257u); };
  const uint16_t s0 = factor(0), s1 = factor(1), s2 = factor(2), s3 = factor(3);
  qv::EachPixel(src_argb, dst_argb, width, [s0, s1, s2, s3](const uint8_t* sp, uint8_t* d) {
    const qv::Pixel p = qv::LoadChannels(sp);
    auto channel = [](uint32_t v, uint16_t sc) {
      const uint16_t v16 = static_cast<uint16_t>(v * 257);
      const uint32_t product = static_cast<uint32_t>(v16) * sc;
      return static_cast<uint32_t>(static_cast<uint16_t>(product >> 16) >> 8);
    };
    qv::StoreChannels(d, channel(p.c0, s0), channel(p.c1, s1), channel(p.c2, s2),
                      channel(p.c3, s3));
  });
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
