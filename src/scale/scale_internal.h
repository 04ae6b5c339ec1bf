// Internal pieces of the scalers: the column sampler loops (32-bit and 64-bit positions),
// bounded sampling that never reads outside a source row, and the box column kernels that
// only the plane scaler uses.
#ifndef QV_YUV_SRC_SCALE_SCALE_INTERNAL_H_
#define QV_YUV_SRC_SCALE_SCALE_INTERNAL_H_

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "qv_yuv/row.h"
#include "qv_yuv/scale.h"
#include "src/common/frame.h"

namespace qv {

// Sources at least this wide need 64-bit positions: x + j * dx passes 2^31.
constexpr int kWideSource = 32768;

// ---- Filter arguments --------------------------------------------------------------------
// The filter is a plain int. Values outside the four kinds are refused (-1, nothing written)
// by the int-returning scalers; the void plane scalers take them as the box filter, so that
// every value has one defined result and the geometry and the kernels always agree.
inline bool FilterKnown(int f) { return f >= kScaleFilterPoint && f <= kScaleFilterBox; }
inline ScaleFilterKind KnownFilter(int f) {
  return FilterKnown(f) ? static_cast<ScaleFilterKind>(f) : kScaleFilterBox;
}

// ---- Position arithmetic ---------------------------------------------------------------
// 32-bit positions wrap like the hardware adder (uint32 underneath, so no signed overflow);
// 64-bit positions are exact.
struct Pos32 {
  using Type = uint32_t;
  static Type Make(int64_t v) { return static_cast<uint32_t>(v); }
  static int Index(Type p) { return static_cast<int32_t>(p) >> 16; }
  static uint32_t Frac(Type p) { return p & 0xFFFF; }
};
struct Pos64 {
  using Type = int64_t;
  static Type Make(int64_t v) { return v; }
  static ptrdiff_t Index(Type p) { return static_cast<ptrdiff_t>(p >> 16); }
  static uint32_t Frac(Type p) { return static_cast<uint32_t>(p & 0xFFFF); }
};

// Point sampling: dst[j] = s[(x + j * dx) >> 16].
template <typename T, typename P>
inline void PointColsT(T* __restrict dst, const T* __restrict src, int dst_width, int64_t x,
                       int64_t dx) {
  typename P::Type p = P::Make(x);
  const typename P::Type step = P::Make(dx);
  for (int j = 0; j < dst_width; ++j) {
    dst[j] = src[P::Index(p)];
    p += step;
  }
}

// Linear interpolation between s[i] and s[i + 1] with a 16-bit fraction, rounded to nearest
// (halves up). The product f * (b - a) is taken modulo 2^32 and shifted logically; adding it
// modulo the sample width gives exactly a + ((f * (b - a) + 32768) >> 16) with an
// arithmetic shift, without a signed product that 65535 * 65535 would overflow. At a
// fraction of 0 the neighbour has no weight and is not read.
template <typename T, typename P>
inline void FilterColsT(T* __restrict dst, const T* __restrict src, int dst_width, int64_t x,
                        int64_t dx) {
  typename P::Type p = P::Make(x);
  const typename P::Type step = P::Make(dx);
  for (int j = 0; j < dst_width; ++j) {
    const auto i = P::Index(p);
    const uint32_t f = P::Frac(p);
    const uint32_t a = src[i];
    const uint32_t b = src[i + (f != 0)];
    dst[j] = static_cast<T>(a + ((f * (b - a) + 32768u) >> 16));
    p += step;
  }
}

// ---- Bounded sampling ------------------------------------------------------------------
// The plane scalers interpolate columns through taps built once per call (the positions are
// the same for every row): for each destination column the index i of its left sample and
// its fraction f, from exact 64-bit positions, and the blend of s[i] and s[i + 1] written as
// (s[i] * (65536 - f) + s[i + 1] * f + 32768) >> 16, which is exactly
// s[i] + ((f * (s[i + 1] - s[i]) + 32768) >> 16) and never negative, so unsigned lanes hold it.
// Positions before the first sample take sample 0; positions on or past the last sample take
// the last one, expressed as the pair (w - 2, w - 1) weighted wholly towards the right (for
// 8-bit samples f = 65535 already rounds to the right sample), so no read leaves the row and
// every tap reads a whole pair. Elsewhere the result is that of ScaleFilterCols_C /
// ScaleFilterCols64_C. Sources of one sample have no pair: every column is that sample.
//
// The fraction is kept in the form its blend wants. 16-bit samples blend in 32-bit lanes
// from f itself. 8-bit samples keep f as three pieces, f = 16384 * f2 + 128 * f1 + f0 with
// f0, f1 < 128 and f2 < 4, so that every product with d = s[i + 1] - s[i] (|d| <= 255) fits
// 16 bits and the blend runs in 16-bit lanes, twice as many per vector:
//   c0 = 256 + ((f0 * d) >> 7), p1 = f1 * d, s1 = (p1 >> 7) + (((p1 & 127) + c0) >> 7),
//   result = s[i] + ((f2 * d + s1) >> 2)
// (arithmetic shifts), which peels floor((f * d + 32768) / 65536) apart 7 bits at a time.
template <typename T>
struct TapFrac;
template <>
struct TapFrac<uint8_t> {
  using Type = int16_t;
  static constexpr int kPieces = 3;
  static constexpr uint32_t kRight = 65535;
  static void Set(Type* const frac[kPieces], int j, uint32_t f) {
    frac[0][j] = static_cast<Type>(f & 127);
    frac[1][j] = static_cast<Type>((f >> 7) & 127);
    frac[2][j] = static_cast<Type>(f >> 14);
  }
};
template <>
struct TapFrac<uint16_t> {
  using Type = uint32_t;
  static constexpr int kPieces = 1;
  static constexpr uint32_t kRight = 65536;
  static void Set(Type* const frac[kPieces], int j, uint32_t f) { frac[0][j] = f; }
};

template <typename T>
struct FilterTaps {
  int32_t* index;
  typename TapFrac<T>::Type* frac[TapFrac<T>::kPieces];
  int src_width;  // absolute
};

// Scratch bytes for the taps of dst_width columns (each array on a 64-byte boundary).
template <typename T>
uint64_t FilterTapBytes(int dst_width);
// Lays the taps out in scratch (FilterTapBytes bytes, 64-byte aligned) and fills them.
template <typename T>
FilterTaps<T> BuildFilterTaps(void* scratch, int src_width, int dst_width, int x, int dx);

// One row through the taps. Destination columns go in blocks: a scalar pass gathers each
// column's pair of samples into a small buffer, then a plain loop over the block blends them,
// which the compiler vectorises.
template <typename T>
inline void FilterColsTaps(T* __restrict dst, const T* __restrict src, const FilterTaps<T>& taps,
                           int dst_width) {
  using F = typename TapFrac<T>::Type;
  constexpr int kBlock = 64;
  if (taps.src_width < 2) {
    for (int j = 0; j < dst_width; ++j) dst[j] = src[0];
    return;
  }
  // Each column's two samples, copied side by side (one two-sample copy per column).
  T pair[2 * kBlock];
  for (int j0 = 0; j0 < dst_width; j0 += kBlock) {
    const int m = dst_width - j0 < kBlock ? dst_width - j0 : kBlock;
    const int32_t* __restrict ix = taps.index + j0;
    int k = 0;
    for (; k + 4 <= m; k += 4) {  // four independent loads in flight
      memcpy(pair + 2 * k, src + ix[k], 2 * sizeof(T));
      memcpy(pair + 2 * k + 2, src + ix[k + 1], 2 * sizeof(T));
      memcpy(pair + 2 * k + 4, src + ix[k + 2], 2 * sizeof(T));
      memcpy(pair + 2 * k + 6, src + ix[k + 3], 2 * sizeof(T));
    }
    for (; k < m; ++k) memcpy(pair + 2 * k, src + ix[k], 2 * sizeof(T));
    T* __restrict out = dst + j0;
    if constexpr (TapFrac<T>::kPieces == 3) {
      const F* __restrict f0 = taps.frac[0] + j0;
      const F* __restrict f1 = taps.frac[1] + j0;
      const F* __restrict f2 = taps.frac[2] + j0;
      for (k = 0; k < m; ++k) {
        const int16_t a = pair[2 * k];
        const int16_t d = static_cast<int16_t>(pair[2 * k + 1] - a);
        const int16_t c0 = static_cast<int16_t>(256 + (static_cast<int16_t>(f0[k] * d) >> 7));
        const int16_t p1 = static_cast<int16_t>(f1[k] * d);
        const int16_t s1 = static_cast<int16_t>((p1 >> 7) + (((p1 & 127) + c0) >> 7));
        out[k] = static_cast<T>(a + ((static_cast<int16_t>(f2[k] * d) + s1) >> 2));
      }
    } else {
      const F* __restrict fr = taps.frac[0] + j0;
      for (k = 0; k < m; ++k) {
        const uint32_t a = pair[2 * k], b = pair[2 * k + 1], f = fr[k];
        out[k] = static_cast<T>(((a << 16) + f * b - f * a + 32768u) >> 16);
      }
    }
  }
}

// Point sampling with 64-bit positions for wide sources (results unchanged otherwise).
template <typename T>
void PointColsSized(T* dst, const T* src, int src_width, int dst_width, int x, int dx);

// ---- Interpolating plane scalers on a caller's scratch block ------------------------------
// Scratch bytes each needs, and the scalers themselves (scratch 64-byte aligned, at least
// that many bytes). The multi-plane scalers take one block for all planes up front, so that
// a refused allocation is reported before anything is written.
template <typename T>
uint64_t BilinearDownScratch(int src_width, int dst_width, int filtering);
template <typename T>
uint64_t BilinearUpScratch(int src_width, int dst_width, int filtering);
template <typename T>
void BilinearDownT(int src_width, int src_height, int dst_width, int dst_height, int src_stride,
                   int dst_stride, const T* src, T* dst, int filtering, void* scratch);
template <typename T>
void BilinearUpT(int src_width, int src_height, int dst_width, int dst_height, int src_stride,
                 int dst_stride, const T* src, T* dst, int filtering, void* scratch);

// ---- Box column kernels (plane scaler only) --------------------------------------------
void ScaleBoxColsStep1_C(int dst_width, int boxheight, int x, int dx, const uint16_t* src_ptr,
                         uint8_t* dst_ptr);
void ScaleBoxColsWhole_C(int dst_width, int boxheight, int x, int dx, const uint16_t* src_ptr,
                         uint8_t* dst_ptr);
void ScaleBoxColsFrac_C(int dst_width, int boxheight, int x, int dx, const uint16_t* src_ptr,
                        uint8_t* dst_ptr);
void ScaleBoxColsWhole_16_C(int dst_width, int boxheight, int x, int dx, const uint32_t* src_ptr,
                            uint16_t* dst_ptr);
void ScaleBoxColsFrac_16_C(int dst_width, int boxheight, int x, int dx, const uint32_t* src_ptr,
                           uint16_t* dst_ptr);

// Box columns beyond the limits of the kernels above: 32-bit accumulators, 64-bit
// positions, and for boxes of more than 65536 pixels (whose 16-bit reciprocal would be 0) the
// sum divided by the area. Boxes within the limits come out exactly as from the kernels above.
void ScaleBoxColsWide(int dst_width, int boxheight, int64_t x, int64_t dx, const uint32_t* src_ptr,
                      uint8_t* dst_ptr);
void ScaleBoxColsWide(int dst_width, int boxheight, int64_t x, int64_t dx, const uint32_t* src_ptr,
                      uint16_t* dst_ptr);
// Adds an 8-bit row into 32-bit accumulators.
void ScaleAddRowWide_C(const uint8_t* src_ptr, uint32_t* dst_ptr, int src_width);

}  // namespace qv

#endif  // QV_YUV_SRC_SCALE_SCALE_INTERNAL_H_
