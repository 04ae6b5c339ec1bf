// YUV-to-RGB row kernels: the fixed-point colour model applied to one row.
//
// Every kernel is one instance of two templates: a pair loop for 4:2:2 chroma (planar,
// interleaved and packed sources differ only in where Y, U and V sit) and a per-pixel loop
// for 4:4:4. Writers put the three channel sums into a destination layout. The chroma terms
// are computed once per pair; only the luma term is per pixel.
#include <stddef.h>

#include <algorithm>

#include "qv_yuv/row.h"
#include "src/common/memory_access.h"
#include "src/row/pixel_layouts.h"

namespace {

// The coefficients a kernel reads from a record: the first copy of each gain, three biases
// and gainY = lumaGain[0] / 257.
struct Coeffs {
  int ub, vr, ug, vg;
  int bias_b, bias_g, bias_r;
  uint32_t gain_y;
};

inline Coeffs LoadCoeffs(const YuvColorConstants* c) {
  Coeffs k;
  k.ub = c->blueRedGains[0];
  k.vr = c->blueRedGains[4];
  k.ug = c->greenGains[0];
  k.vg = c->greenGains[4];
  k.bias_b = c->biases[0];
  k.bias_g = c->biases[1];
  k.bias_r = c->biases[2];
  k.gain_y = static_cast<uint32_t>(c->lumaGain[0] / 257);
  return k;
}

// The chroma part of the three sums, shared by the pixels of a pair.
struct Chroma {
  int b, g, r;
};

inline Chroma ChromaTerms(int u, int v, const Coeffs& k) {
  return {k.bias_b + k.ub * u, k.bias_g - (k.ug * u + k.vg * v), k.bias_r + k.vr * v};
}

// Luma term from a 16-bit spread sample (y * 257 for 8-bit input, y << 6 for 10-bit input):
// an unsigned 32-bit product shifted logically.
inline int LumaTerm(uint32_t y16, const Coeffs& k) {
  return static_cast<int>((y16 * k.gain_y) >> 16);
}

inline int Clamp8(int sum) { return std::min(std::max(sum >> 6, 0), 255); }
inline int Clamp10(int sum) { return std::min(std::max(sum >> 4, 0), 1023); }

// ---- Sample depths ----------------------------------------------------------------------

struct Depth8 {
  using T = uint8_t;
  static uint32_t Luma(T y) { return static_cast<uint32_t>(y) * 257u; }
  static int Chroma(T c) { return c; }
};

// 10-bit samples: luma shifted (not spread) to 16 bits, chroma cut to its top 8 bits and
// limited to 255.
struct Depth10 {
  using T = uint16_t;
  static uint32_t Luma(T y) { return static_cast<uint32_t>(y) << 6; }
  static int Chroma(T c) { return std::min(c >> 2, 255); }
};

// ---- Destination layouts ----------------------------------------------------------------

// 8 bits per channel at the byte positions of a byte layout (alpha when it has one).
template <class L>
struct ByteWriter {
  static constexpr int bytes = L::bytes;
  static void Put(uint8_t* __restrict d, int sb, int sg, int sr, uint8_t a) {
    d[L::B] = static_cast<uint8_t>(Clamp8(sb));
    d[L::G] = static_cast<uint8_t>(Clamp8(sg));
    d[L::R] = static_cast<uint8_t>(Clamp8(sr));
    if constexpr (L::A >= 0) d[L::A] = a;
  }
};

// A 2-byte word layout: the 8-bit results truncated to the fields, alpha field full.
template <class L>
struct Word16Writer {
  static constexpr int bytes = 2;
  static void Put(uint8_t* __restrict d, int sb, int sg, int sr, uint8_t) {
    qv::Store16(d, qv::PackWord<L>(Clamp8(sb), Clamp8(sg), Clamp8(sr), 255));
  }
};

// A 10-bit word layout: the 10-bit results at the field positions, alpha field full.
template <class L>
struct Word30Writer {
  static constexpr int bytes = 4;
  static void Put(uint8_t* __restrict d, int sb, int sg, int sr, uint8_t) {
    qv::Store32(d, (static_cast<uint32_t>(Clamp10(sb)) << L::bs) |
                       (static_cast<uint32_t>(Clamp10(sg)) << L::gs) |
                       (static_cast<uint32_t>(Clamp10(sr)) << L::rs) | (3u << L::as));
  }
};

using WriteARGB = ByteWriter<qv::LayoutARGB>;
using WriteRGBA = ByteWriter<qv::LayoutRGBA>;
using WriteRGB24 = ByteWriter<qv::LayoutRGB24>;  // also BGR24: the same bytes B, G, R
using WriteRGB565 = Word16Writer<qv::LayoutRGB565>;
using WriteARGB1555 = Word16Writer<qv::LayoutARGB1555>;
using WriteARGB4444 = Word16Writer<qv::LayoutARGB4444>;
using WriteAR30 = Word30Writer<qv::LayoutAR30>;

// ---- Row walks --------------------------------------------------------------------------

// 4:2:2 chroma: pixels 2k and 2k + 1 share chroma sample k. Luma of the pair sits at
// y[kYStep * k] and y[kYStep * k + kY1]; U and V at u[kCStep * k] and v[kCStep * k]. With
// these steps one loop serves planar rows (2, 1, 1), interleaved chroma (2, 1, 2) and packed
// YUY2/UYVY (4, 2, 4). An odd width ends with one pixel on the next chroma sample. With an
// alpha row, byte A of each pixel is taken from it; otherwise it is 255.
template <class D, class W, int kYStep, int kY1, int kCStep, bool kAlpha = false>
inline void Pairs(const typename D::T* __restrict y, const typename D::T* __restrict u,
                  const typename D::T* __restrict v, const uint8_t* __restrict a,
                  uint8_t* __restrict dst, const YuvColorConstants* constants, int width) {
  const Coeffs k = LoadCoeffs(constants);
  const ptrdiff_t pairs = width >> 1;
  for (ptrdiff_t i = 0; i < pairs; ++i) {
    const Chroma c = ChromaTerms(D::Chroma(u[kCStep * i]), D::Chroma(v[kCStep * i]), k);
    const int y0 = LumaTerm(D::Luma(y[kYStep * i]), k);
    const int y1 = LumaTerm(D::Luma(y[kYStep * i + kY1]), k);
    const uint8_t a0 = kAlpha ? a[2 * i] : 255, a1 = kAlpha ? a[2 * i + 1] : 255;
    W::Put(dst + 2 * W::bytes * i, y0 + c.b, y0 + c.g, y0 + c.r, a0);
    W::Put(dst + 2 * W::bytes * i + W::bytes, y1 + c.b, y1 + c.g, y1 + c.r, a1);
  }
  if (width & 1) {
    const Chroma c =
        ChromaTerms(D::Chroma(u[kCStep * pairs]), D::Chroma(v[kCStep * pairs]), k);
    const int y0 = LumaTerm(D::Luma(y[kYStep * pairs]), k);
    W::Put(dst + 2 * W::bytes * pairs, y0 + c.b, y0 + c.g, y0 + c.r,
           kAlpha ? a[2 * pairs] : 255);
  }
}

// Planar 4:2:2 rows (one U and one V sample per pair).
template <class D, class W>
inline void Planar422(const typename D::T* y, const typename D::T* u, const typename D::T* v,
                      uint8_t* dst, const YuvColorConstants* constants, int width) {
  Pairs<D, W, 2, 1, 1>(y, u, v, nullptr, dst, constants, width);
}

// Interleaved chroma rows: U at byte kU and V at byte 1 - kU of each pair.
template <class W, int kU>
inline void Interleaved(const uint8_t* y, const uint8_t* chroma, uint8_t* dst,
                        const YuvColorConstants* constants, int width) {
  Pairs<Depth8, W, 2, 1, 2>(y, chroma + kU, chroma + (1 - kU), nullptr, dst, constants, width);
}

}  // namespace

extern "C" {

void I444ToARGBRow_C(const uint8_t* __restrict src_y, const uint8_t* __restrict src_u,
                     const uint8_t* __restrict src_v, uint8_t* __restrict dst_argb,
                     const YuvColorConstants* yuvconstants, int width) {
  const Coeffs k = LoadCoeffs(yuvconstants);
  for (ptrdiff_t x = 0; x < width; ++x) {
    const Chroma c = ChromaTerms(src_u[x], src_v[x], k);
    const int y1 = LumaTerm(Depth8::Luma(src_y[x]), k);
    WriteARGB::Put(dst_argb + 4 * x, y1 + c.b, y1 + c.g, y1 + c.r, 255);
  }
}

void I422ToARGBRow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                     uint8_t* dst_argb, const YuvColorConstants* yuvconstants, int width) {
  Planar422<Depth8, WriteARGB>(src_y, src_u, src_v, dst_argb, yuvconstants, width);
}

void I422AlphaToARGBRow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                          const uint8_t* src_a, uint8_t* dst_argb,
                          const YuvColorConstants* yuvconstants, int width) {
  Pairs<Depth8, WriteARGB, 2, 1, 1, true>(src_y, src_u, src_v, src_a, dst_argb, yuvconstants,
                                          width);
}

void I422ToRGBARow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                     uint8_t* dst_rgba, const YuvColorConstants* yuvconstants, int width) {
  Planar422<Depth8, WriteRGBA>(src_y, src_u, src_v, dst_rgba, yuvconstants, width);
}

void I422ToRGB24Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                      uint8_t* dst_rgb24, const YuvColorConstants* yuvconstants, int width) {
  Planar422<Depth8, WriteRGB24>(src_y, src_u, src_v, dst_rgb24, yuvconstants, width);
}

void I422ToRGB565Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                       uint8_t* dst_rgb565, const YuvColorConstants* yuvconstants, int width) {
  Planar422<Depth8, WriteRGB565>(src_y, src_u, src_v, dst_rgb565, yuvconstants, width);
}

void I422ToARGB1555Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                         uint8_t* dst_argb1555, const YuvColorConstants* yuvconstants,
                         int width) {
  Planar422<Depth8, WriteARGB1555>(src_y, src_u, src_v, dst_argb1555, yuvconstants, width);
}

void I422ToARGB4444Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                         uint8_t* dst_argb4444, const YuvColorConstants* yuvconstants,
                         int width) {
  Planar422<Depth8, WriteARGB4444>(src_y, src_u, src_v, dst_argb4444, yuvconstants, width);
}

void I422ToAR30Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                     uint8_t* dst_ar30, const YuvColorConstants* yuvconstants, int width) {
  Planar422<Depth8, WriteAR30>(src_y, src_u, src_v, dst_ar30, yuvconstants, width);
}

void I210ToARGBRow_C(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                     uint8_t* dst_argb, const YuvColorConstants* yuvconstants, int width) {
  Planar422<Depth10, WriteARGB>(src_y, src_u, src_v, dst_argb, yuvconstants, width);
}

void I210ToAR30Row_C(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                     uint8_t* dst_ar30, const YuvColorConstants* yuvconstants, int width) {
  Planar422<Depth10, WriteAR30>(src_y, src_u, src_v, dst_ar30, yuvconstants, width);
}

void NV12ToARGBRow_C(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst_argb,
                     const YuvColorConstants* yuvconstants, int width) {
  Interleaved<WriteARGB, 0>(src_y, src_uv, dst_argb, yuvconstants, width);
}

void NV21ToARGBRow_C(const uint8_t* src_y, const uint8_t* src_vu, uint8_t* dst_argb,
                     const YuvColorConstants* yuvconstants, int width) {
  Interleaved<WriteARGB, 1>(src_y, src_vu, dst_argb, yuvconstants, width);
}

void NV12ToRGB24Row_C(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst_rgb24,
                      const YuvColorConstants* yuvconstants, int width) {
  Interleaved<WriteRGB24, 0>(src_y, src_uv, dst_rgb24, yuvconstants, width);
}

void NV21ToRGB24Row_C(const uint8_t* src_y, const uint8_t* src_vu, uint8_t* dst_rgb24,
                      const YuvColorConstants* yuvconstants, int width) {
  Interleaved<WriteRGB24, 1>(src_y, src_vu, dst_rgb24, yuvconstants, width);
}

void NV12ToRGB565Row_C(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst_rgb565,
                       const YuvColorConstants* yuvconstants, int width) {
  Interleaved<WriteRGB565, 0>(src_y, src_uv, dst_rgb565, yuvconstants, width);
}

// Packed groups: YUY2 is Y0 U Y1 V, UYVY is U Y0 V Y1.
void YUY2ToARGBRow_C(const uint8_t* src_yuy2, uint8_t* dst_argb,
                     const YuvColorConstants* yuvconstants, int width) {
  Pairs<Depth8, WriteARGB, 4, 2, 4>(src_yuy2, src_yuy2 + 1, src_yuy2 + 3, nullptr, dst_argb,
                                    yuvconstants, width);
}

void UYVYToARGBRow_C(const uint8_t* src_uyvy, uint8_t* dst_argb,
                     const YuvColorConstants* yuvconstants, int width) {
  Pairs<Depth8, WriteARGB, 4, 2, 4>(src_uyvy + 1, src_uyvy, src_uyvy + 2, nullptr, dst_argb,
                                    yuvconstants, width);
}

void UYVYToBGR24Row_C(const uint8_t* src_uyvy, uint8_t* dst_bgr24,
                      const YuvColorConstants* yuvconstants, int width) {
  Pairs<Depth8, WriteRGB24, 4, 2, 4>(src_uyvy + 1, src_uyvy, src_uyvy + 2, nullptr, dst_bgr24,
                                     yuvconstants, width);
}

// Limited-range grey: the BT.601 formula with neutral chroma, constants built in.
void I400ToARGBRow_C(const uint8_t* __restrict src_y, uint8_t* __restrict dst_argb, int width) {
  for (ptrdiff_t x = 0; x < width; ++x) {
    const int y1 = static_cast<int>((static_cast<uint32_t>(src_y[x]) * 4882229u) >> 16);
    const uint8_t g = static_cast<uint8_t>(Clamp8(y1 - 1160));
    dst_argb[4 * x + 0] = g;
    dst_argb[4 * x + 1] = g;
    dst_argb[4 * x + 2] = g;
    dst_argb[4 * x + 3] = 255;
  }
}

void J400ToARGBRow_C(const uint8_t* __restrict src_y, uint8_t* __restrict dst_argb, int width) {
  for (ptrdiff_t x = 0; x < width; ++x) {
    const uint8_t g = src_y[x];
    dst_argb[4 * x + 0] = g;
    dst_argb[4 * x + 1] = g;
    dst_argb[4 * x + 2] = g;
    dst_argb[4 * x + 3] = 255;
  }
}

}  // extern "C"
