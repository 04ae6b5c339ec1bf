// Packed RGB pixel layouts as traits, and the widening and narrowing rules between narrow
// fields and 8-bit channels. Every kernel that reads or writes an RGB layout takes its byte
// positions and field positions from here.
//
// A layout name lists the channels from the most significant to the least significant bits
// of a little-endian word, so ARGB is B, G, R, A in memory; RAW is byte-reversed RGB24.
#ifndef QV_YUV_SRC_ROW_PIXEL_LAYOUTS_H_
#define QV_YUV_SRC_ROW_PIXEL_LAYOUTS_H_

#include <stdint.h>

namespace qv {

// ---- Byte layouts: one byte per channel -------------------------------------------------
// B, G, R, A are byte offsets inside a pixel; A = -1 for layouts without alpha.

struct LayoutARGB {
  static constexpr int B = 0, G = 1, R = 2, A = 3, bytes = 4;
};
struct LayoutABGR {
  static constexpr int R = 0, G = 1, B = 2, A = 3, bytes = 4;
};
struct LayoutBGRA {
  static constexpr int A = 0, R = 1, G = 2, B = 3, bytes = 4;
};
struct LayoutRGBA {
  static constexpr int A = 0, B = 1, G = 2, R = 3, bytes = 4;
};
struct LayoutRGB24 {
  static constexpr int B = 0, G = 1, R = 2, A = -1, bytes = 3;
};
struct LayoutRAW {
  static constexpr int R = 0, G = 1, B = 2, A = -1, bytes = 3;
};

// ---- Word layouts: bit fields of one little-endian 16- or 32-bit word -------------------
// Xs is the bit position of a field, Xn its width in bits (An = 0: no alpha).

template <int Bs, int Bn, int Gs, int Gn, int Rs, int Rn, int As, int An, int Bytes>
struct WordLayout {
  static constexpr int bs = Bs, bn = Bn, gs = Gs, gn = Gn, rs = Rs, rn = Rn, as = As, an = An;
  static constexpr int bytes = Bytes;
};

using LayoutRGB565 = WordLayout<0, 5, 5, 6, 11, 5, 0, 0, 2>;
using LayoutARGB1555 = WordLayout<0, 5, 5, 5, 10, 5, 15, 1, 2>;
using LayoutARGB4444 = WordLayout<0, 4, 4, 4, 8, 4, 12, 4, 2>;
using LayoutAR30 = WordLayout<0, 10, 10, 10, 20, 10, 30, 2, 4>;
using LayoutAB30 = WordLayout<20, 10, 10, 10, 0, 10, 30, 2, 4>;

// ---- Widening: an N-bit field to 8 bits --------------------------------------------------
// 1 bit: 0 or 255; 2 bits: x * 85; 4 bits: x * 17; 5 bits: (x << 3) | (x >> 2);
// 6 bits: (x << 2) | (x >> 4); 10 bits: the top 8 bits. A field of width 0 (no alpha) is 255.
template <int N>
constexpr uint32_t Widen(uint32_t x) {
  static_assert(N == 0 || N == 1 || N == 2 || N == 4 || N == 5 || N == 6 || N == 10,
                "no widening rule for this field width");
  if constexpr (N == 0) {
    return 255;
  } else if constexpr (N == 1) {
    return x * 255;
  } else if constexpr (N == 2) {
    return x * 85;
  } else if constexpr (N == 4) {
    return x * 17;
  } else if constexpr (N == 5) {
    return (x << 3) | (x >> 2);
  } else if constexpr (N == 6) {
    return (x << 2) | (x >> 4);
  } else {
    return x >> 2;
  }
}

// ---- Narrowing: 8 bits to an N-bit field -------------------------------------------------
// Plain truncation to the top bits; to 10 bits the top bits are replicated below.
template <int N>
constexpr uint32_t Narrow(uint32_t x) {
  if constexpr (N == 10) {
    return (x << 2) | (x >> 6);
  } else {
    static_assert(N >= 1 && N <= 8, "no narrowing rule for this field width");
    return x >> (8 - N);
  }
}

// Extracts field (s, n) of a word.
template <int S, int N>
constexpr uint32_t Field(uint32_t w) {
  return (w >> S) & ((1u << N) - 1);
}

// The 8-bit channels of one word-layout pixel.
template <class L>
struct Unpacked {
  uint32_t b, g, r, a;
};

template <class L>
constexpr Unpacked<L> UnpackWord(uint32_t w) {
  Unpacked<L> p{};
  p.b = Widen<L::bn>(Field<L::bs, L::bn>(w));
  p.g = Widen<L::gn>(Field<L::gs, L::gn>(w));
  p.r = Widen<L::rn>(Field<L::rs, L::rn>(w));
  if constexpr (L::an == 0) {
    p.a = 255;
  } else {
    p.a = Widen<L::an>(Field<L::as, L::an>(w));
  }
  return p;
}

// Builds one word-layout pixel from 8-bit channels (alpha dropped when the layout has none).
template <class L>
constexpr uint32_t PackWord(uint32_t b, uint32_t g, uint32_t r, uint32_t a) {
  uint32_t w =
      (Narrow<L::bn>(b) << L::bs) | (Narrow<L::gn>(g) << L::gs) | (Narrow<L::rn>(r) << L::rs);
  if constexpr (L::an != 0) w |= Narrow<L::an>(a) << L::as;
  return w;
}

// ---- Two-row 4:2:0 kernels of the byte layouts (internal) ------------------------------
// Luma of row0 into y0 and of row1 into y1, and the subsampled chroma of the two rows into u
// and v: the bytes the layout's chroma kernel (stride row1 - row0) and luma kernels write,
// in one pass. Defined with the other RGB-to-YUV kernels.
using Yuv420PairRowFn = void (*)(const uint8_t* row0, const uint8_t* row1, uint8_t* y0, uint8_t* y1,
                                 uint8_t* u, uint8_t* v, int width);
void ARGBToYUV420PairRow(const uint8_t* row0, const uint8_t* row1, uint8_t* y0, uint8_t* y1,
                         uint8_t* u, uint8_t* v, int width);
void BGRAToYUV420PairRow(const uint8_t* row0, const uint8_t* row1, uint8_t* y0, uint8_t* y1,
                         uint8_t* u, uint8_t* v, int width);
void ABGRToYUV420PairRow(const uint8_t* row0, const uint8_t* row1, uint8_t* y0, uint8_t* y1,
                         uint8_t* u, uint8_t* v, int width);
void RGBAToYUV420PairRow(const uint8_t* row0, const uint8_t* row1, uint8_t* y0, uint8_t* y1,
                         uint8_t* u, uint8_t* v, int width);
// The same pair of rows into luma and one interleaved chroma plane: the bytes of the ARGB pair
// kernel's u and v, interleaved U first (NV12) or V first (NV21).
using NVPairRowFn = void (*)(const uint8_t* row0, const uint8_t* row1, uint8_t* y0, uint8_t* y1,
                             uint8_t* uv, int width);
void ARGBToNV12PairRow(const uint8_t* row0, const uint8_t* row1, uint8_t* y0, uint8_t* y1,
                       uint8_t* uv, int width);
void ARGBToNV21PairRow(const uint8_t* row0, const uint8_t* row1, uint8_t* y0, uint8_t* y1,
                       uint8_t* vu, int width);
// Full-range luma and nested rounding chroma, as ARGBToUVJRow_C and ARGBToYJRow_C.
void ARGBToYUVJ420PairRow(const uint8_t* row0, const uint8_t* row1, uint8_t* y0, uint8_t* y1,
                          uint8_t* u, uint8_t* v, int width);

// One ARGB row: its luma into y and its chroma averaged with itself into u and v, the bytes of
// ARGBToUVRow_C (stride 0) and ARGBToYRow_C; the J form as ARGBToUVJRow_C and ARGBToYJRow_C.
// ARGBToYUV444Row: luma and full-resolution chroma, as ARGBToYRow_C and ARGBToUV444Row_C.
using YuvRowFn = void (*)(const uint8_t* src, uint8_t* y, uint8_t* u, uint8_t* v, int width);
void ARGBToYUV422Row(const uint8_t* src, uint8_t* y, uint8_t* u, uint8_t* v, int width);
void ARGBToYUVJ422Row(const uint8_t* src, uint8_t* y, uint8_t* u, uint8_t* v, int width);
void ARGBToYUV444Row(const uint8_t* src, uint8_t* y, uint8_t* u, uint8_t* v, int width);

}  // namespace qv

#endif  // QV_YUV_SRC_ROW_PIXEL_LAYOUTS_H_
