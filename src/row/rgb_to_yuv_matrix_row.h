// RGB-to-YUV row kernels driven by an RgbToYuvConstants record: luma and chroma of two rows
// averaged 2x2 (or of one row with itself), or of each pixel at full resolution, for 8-bit
// byte layouts and 10-bit AR30, into 8-bit samples or 10-bit samples in 16-bit words (low
// bits, or high bits with kUp = 6), chroma planar or interleaved (ChromaOut).
#ifndef QV_YUV_SRC_ROW_RGB_TO_YUV_MATRIX_ROW_H_
#define QV_YUV_SRC_ROW_RGB_TO_YUV_MATRIX_ROW_H_

#include <stddef.h>
#include <stdint.h>

#include "qv_yuv/basic_types.h"
#include "src/common/memory_access.h"
#include "src/row/pixel_words.h"

namespace qv {
namespace rgbmatrix {

// Channels of pixel p: the bytes of a byte layout, or the 10-bit fields of AR30.
// A 4-byte pixel is loaded as one little-endian word and its channels taken by shifts, so
// the loops work in 32-bit lanes from the load on; 3-byte layouts are widened to words first
// (MatrixPairRow, MatrixRow444).
template <class L>
struct ByteChannels {
  static constexpr int kBits = 8, kBytes = L::bytes;
  static int R(const uint8_t* p) { return Channel<L::R>(p); }
  static int G(const uint8_t* p) { return Channel<L::G>(p); }
  static int B(const uint8_t* p) { return Channel<L::B>(p); }

 private:
  template <int K>
  static int Channel(const uint8_t* p) {
    if constexpr (kBytes == 4) {
      return static_cast<int>((LoadWordLE(p) >> (8 * K)) & 0xFF);
    } else {
      return p[K];
    }
  }
};

struct AR30Channels {
  static constexpr int kBits = 10, kBytes = 4;
  static int R(const uint8_t* p) { return static_cast<int>((Load32(p) >> 20) & 0x3FF); }
  static int G(const uint8_t* p) { return static_cast<int>((Load32(p) >> 10) & 0x3FF); }
  static int B(const uint8_t* p) { return static_cast<int>(Load32(p) & 0x3FF); }
};

// The record prepared for an output of out_bits bits: the offsets with the rounding half
// 1 << (s - 1) of the shift s = 16 + bits - out_bits folded in.
struct MatrixCoeffs {
  int yr = 0, yg = 0, yb = 0, ur = 0, ug = 0, ub = 0, vr = 0, vg = 0, vb = 0, bias_y = 0,
      bias_c = 0;
  MatrixCoeffs() = default;
  MatrixCoeffs(const RgbToYuvConstants& k, int out_bits)
      : yr(k.yGains[0]),
        yg(k.yGains[1]),
        yb(k.yGains[2]),
        ur(k.uGains[0]),
        ug(k.uGains[1]),
        ub(k.uGains[2]),
        vr(k.vGains[0]),
        vg(k.vGains[1]),
        vb(k.vGains[2]),
        bias_y(static_cast<int>((static_cast<uint32_t>(k.yOffset) << 16) +
                                (1u << (15 + k.bits - out_bits)))),
        bias_c(static_cast<int>((static_cast<uint32_t>(k.uvOffset) << 16) +
                                (1u << (15 + k.bits - out_bits)))) {}
};

inline int Clamp(int v, int top) { return v < 0 ? 0 : v > top ? top : v; }

// A sum taken to an output sample: the shift and the top fixed by the source depth and the
// output type (8-bit samples, or 10-bit in 16-bit words), so both are constants of the loop.
template <class S, typename T, int kUp>
inline T Sample(int sum) {
  constexpr int kOutBits = sizeof(T) == 1 ? 8 : 10;
  constexpr int kShift = 16 + S::kBits - kOutBits, kTop = (1 << kOutBits) - 1;
  return static_cast<T>(Clamp(sum >> kShift, kTop) << kUp);
}

template <class S, typename T, int kUp>
inline T LumaOf(const uint8_t* p, const MatrixCoeffs& k) {
  return Sample<S, T, kUp>(k.yr * S::R(p) + k.yg * S::G(p) + k.yb * S::B(p) + k.bias_y);
}

// Where chroma goes: two planes, or one plane of interleaved pairs (U first, or V first).
enum class ChromaOut { kPlanes, kUV, kVU };

// The chroma sample pair i. Interleaved pairs are stored as one little-endian word of both
// samples, so the loop stores whole words instead of every other sample.
template <class S, typename T, int kUp, ChromaOut kOut>
inline void StoreChroma(T* __restrict dst_u, T* __restrict dst_v, ptrdiff_t i, int r, int g, int b,
                        const MatrixCoeffs& k) {
  const T u = Sample<S, T, kUp>(k.ur * r + k.ug * g + k.ub * b + k.bias_c);
  const T v = Sample<S, T, kUp>(k.vr * r + k.vg * g + k.vb * b + k.bias_c);
  if constexpr (kOut == ChromaOut::kPlanes) {
    dst_u[i] = u;
    dst_v[i] = v;
  } else {
    const uint32_t first = kOut == ChromaOut::kUV ? u : v, second = kOut == ChromaOut::kUV ? v : u;
    uint8_t* const d = reinterpret_cast<uint8_t*>(dst_u + 2 * i);
    if constexpr (sizeof(T) == 1) {
      StoreHalfLE(d, static_cast<uint16_t>(first | (second << 8)));
    } else {
      StoreWordLE(d, first | (second << 16));
    }
  }
}

// Luma of each row in a straight loop over its pixels, then chroma over the pixel pairs: the
// luma loops need no split of even and odd pixels, and measured fewer instructions and less
// time than one fused pass (the second read of the rows comes from the L1 cache). With
// kTwoRows, row0 and row1 give both luma rows and the chroma of each 2x2 block; without, row0
// gives its luma and its chroma averaged with itself (row1 and dst_y1 unused).
// Each channel is averaged as the defined 4:2:0 conversions do: (sum of the 2x2 block) >> 2,
// and for an odd last column (sum of the two rows) >> 1, no rounding term. Interleaved chroma
// (kOut kUV or kVU) goes to the plane dst_u; dst_v is unused.
template <class S, typename T, int kUp, ChromaOut kOut, bool kTwoRows>
void MatrixPairWords(const uint8_t* __restrict row0, const uint8_t* __restrict row1,
                     T* __restrict dst_y0, T* __restrict dst_y1, T* __restrict dst_u,
                     T* __restrict dst_v, const MatrixCoeffs& record, int width) {
  const MatrixCoeffs k = record;
  constexpr int n = S::kBytes;
  const ptrdiff_t pairs = width / 2;
  for (ptrdiff_t x = 0; x < 2 * pairs; ++x) dst_y0[x] = LumaOf<S, T, kUp>(row0 + n * x, k);
  if constexpr (kTwoRows) {
    for (ptrdiff_t x = 0; x < 2 * pairs; ++x) dst_y1[x] = LumaOf<S, T, kUp>(row1 + n * x, k);
  }
  for (ptrdiff_t i = 0; i < pairs; ++i) {
    const uint8_t* a = row0 + 2 * n * i;
    const uint8_t* b = kTwoRows ? row1 + 2 * n * i : a;
    const int r = (S::R(a) + S::R(a + n) + S::R(b) + S::R(b + n)) >> 2;
    const int g = (S::G(a) + S::G(a + n) + S::G(b) + S::G(b + n)) >> 2;
    const int bl = (S::B(a) + S::B(a + n) + S::B(b) + S::B(b + n)) >> 2;
    StoreChroma<S, T, kUp, kOut>(dst_u, dst_v, i, r, g, bl, k);
  }
  if (width & 1) {
    const uint8_t* a = row0 + 2 * n * pairs;
    const uint8_t* b = kTwoRows ? row1 + 2 * n * pairs : a;
    dst_y0[2 * pairs] = LumaOf<S, T, kUp>(a, k);
    if constexpr (kTwoRows) dst_y1[2 * pairs] = LumaOf<S, T, kUp>(b, k);
    StoreChroma<S, T, kUp, kOut>(dst_u, dst_v, pairs, (S::R(a) + S::R(b)) >> 1,
                                 (S::G(a) + S::G(b)) >> 1, (S::B(a) + S::B(b)) >> 1, k);
  }
}

// Luma and full-resolution chroma of each pixel.
template <class S, typename T, int kUp>
void MatrixWords444(const uint8_t* __restrict src, T* __restrict dst_y, T* __restrict dst_u,
                    T* __restrict dst_v, const MatrixCoeffs& record, int width) {
  const MatrixCoeffs k = record;
  for (ptrdiff_t x = 0; x < width; ++x) {
    const uint8_t* p = src + S::kBytes * x;
    dst_y[x] = LumaOf<S, T, kUp>(p, k);
    StoreChroma<S, T, kUp, ChromaOut::kPlanes>(dst_u, dst_v, x, S::R(p), S::G(p), S::B(p), k);
  }
}

// A 3-byte source is widened, a chunk of each row at a time, to 4-byte words that keep its
// byte order (WidenBytes3), and the word kernels run on the chunks: whole-word loads where
// loads 3 bytes apart would be gathered byte by byte. Chunks are an even number of pixels,
// so pairs never straddle two chunks.
constexpr int kWidenChunk = 256;

template <class S>
struct Widened {
  using Type = S;
};
template <class L>
struct Widened<ByteChannels<L>> {
  struct Layout {
    static constexpr int R = L::R, G = L::G, B = L::B, A = 3, bytes = 4;
  };
  using Type = ByteChannels<Layout>;
};

template <class S, typename T, int kUp, ChromaOut kOut, bool kTwoRows>
void MatrixPairRow(const uint8_t* __restrict row0, const uint8_t* __restrict row1,
                   T* __restrict dst_y0, T* __restrict dst_y1, T* __restrict dst_u,
                   T* __restrict dst_v, const MatrixCoeffs& k, int width) {
  if constexpr (S::kBytes == 4) {
    MatrixPairWords<S, T, kUp, kOut, kTwoRows>(row0, row1, dst_y0, dst_y1, dst_u, dst_v, k, width);
  } else {
    using W = typename Widened<S>::Type;
    uint8_t a[4 * kWidenChunk], b[kTwoRows ? 4 * kWidenChunk : 1];
    constexpr int kChromaStep = kOut == ChromaOut::kPlanes ? 1 : 2;
    for (int x = 0; x < width; x += kWidenChunk) {
      const int n = width - x < kWidenChunk ? width - x : kWidenChunk;
      WidenBytes3(row0 + 3 * x, a, n);
      if constexpr (kTwoRows) WidenBytes3(row1 + 3 * x, b, n);
      const ptrdiff_t c = kChromaStep * (x / 2);
      MatrixPairWords<W, T, kUp, kOut, kTwoRows>(a, b, dst_y0 + x, kTwoRows ? dst_y1 + x : nullptr,
                                                 dst_u + c, kChromaStep == 1 ? dst_v + c : nullptr,
                                                 k, n);
    }
  }
}

template <class S, typename T, int kUp>
void MatrixRow444(const uint8_t* __restrict src, T* __restrict dst_y, T* __restrict dst_u,
                  T* __restrict dst_v, const MatrixCoeffs& k, int width) {
  if constexpr (S::kBytes == 4) {
    MatrixWords444<S, T, kUp>(src, dst_y, dst_u, dst_v, k, width);
  } else {
    using W = typename Widened<S>::Type;
    uint8_t a[4 * kWidenChunk];
    for (int x = 0; x < width; x += kWidenChunk) {
      const int n = width - x < kWidenChunk ? width - x : kWidenChunk;
      WidenBytes3(src + 3 * x, a, n);
      MatrixWords444<W, T, kUp>(a, dst_y + x, dst_u + x, dst_v + x, k, n);
    }
  }
}

}  // namespace rgbmatrix
}  // namespace qv

#endif  // QV_YUV_SRC_ROW_RGB_TO_YUV_MATRIX_ROW_H_
