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
#include "src/common/memory_access.h"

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
// from f itself. 8-bit samples keep g = f - 32768, which fits a signed 16-bit lane, so that
// the blend runs in 16-bit lanes, twice as many per vector. With d = s[i + 1] - s[i]
// (|d| <= 255), f * d + 32768 = g * d + 32768 * (d + 1), and the full 32-bit product g * d
// is its high half h (a signed high multiply) and its low half l (a low multiply), so
//   floor((f * d + 32768) / 65536) = h + ((d + 1) >> 1) + c,
// where the carry c out of l + 32768 * ((d + 1) & 1) is 1 exactly when d is even and the top
// bit of l is set (arithmetic shifts; checked for every f, s[i] and s[i + 1]).
template <typename T>
struct TapFrac;
template <>
struct TapFrac<uint8_t> {
  using Type = int16_t;
  static constexpr int kPieces = 1;
  static constexpr uint32_t kRight = 65535;
  static void Set(Type* const frac[kPieces], int j, uint32_t f) {
    frac[0][j] = static_cast<Type>(static_cast<int32_t>(f) - 32768);
  }
};
template <>
struct TapFrac<uint16_t> {
  using Type = uint32_t;
  static constexpr int kPieces = 1;
  static constexpr uint32_t kRight = 65536;
  static void Set(Type* const frac[kPieces], int j, uint32_t f) { frac[0][j] = f; }
};

// Destination columns are blended in blocks of this many.
constexpr int kTapBlock = 64;

// For the usual ratios the left indices repeat with a short period: index[j + P] =
// index[j] + Q (P = 3, Q = 2 for an enlargement by 3/2, P = 3, Q = 4 for a reduction by
// 3/4), so that along a run of columns every column's pair sits at a fixed offset from a
// position that advances by Q every P columns. Where the vector units can shuffle bytes, a
// loop over the whole periods of each run, with P and Q fixed at compile time, reads each
// pair straight from the row, and the compiler turns the gather into loads and shuffles;
// elsewhere, and between runs (positions drift past a sample once in a while, and the edges
// clamp), the gather is a scalar pass through the indices. `period` and `advance` are that
// P and Q for the row (period 0: none); runs[2 i], runs[2 i + 1] bound run i of `run_count`.
#if defined(__SSSE3__) || defined(__ARM_NEON)
constexpr bool kPeriodicTaps = true;
#else
constexpr bool kPeriodicTaps = false;
#endif
// Runs shorter than this many columns are left to the gather.
constexpr int kMinTapRun = 64;

template <typename T>
struct FilterTaps {
  int32_t* index;
  typename TapFrac<T>::Type* frac[TapFrac<T>::kPieces];
  int32_t* runs;
  int run_count;
  int period;
  int advance;
  int src_width;  // absolute
};

// The (period, advance) pairs with a loop of their own, as period * 8 + advance: the
// shapes the compiler turns into shuffles well (the loops of even periods came out slower
// than the gather). Mirrored rows step backwards and have none.
constexpr bool PeriodicShape(int period, int advance) {
  if (period < 1 || period > 4 || advance < 1 || advance > 4) return false;
  const int key = period * 8 + advance;
  return key == 1 * 8 + 2 || key == 3 * 8 + 2 || key == 3 * 8 + 4;
}

// Scratch bytes for the taps of dst_width columns (each array on a 64-byte boundary).
template <typename T>
uint64_t FilterTapBytes(int dst_width);
// Lays the taps out in scratch (FilterTapBytes bytes, 64-byte aligned) and fills them.
template <typename T>
FilterTaps<T> BuildFilterTaps(void* scratch, int src_width, int dst_width, int x, int dx);

// The blend of one 8-bit column from its pair word (low byte the left sample) and its
// fraction g (see TapFrac<uint8_t>). The high and low halves of g * d are two multiplies, so
// that each maps onto one 16-bit lane operation.
inline uint8_t BlendPair8(uint16_t pair, int16_t g) {
  const int16_t a = static_cast<int16_t>(pair & 0xFF);
  const int16_t d = static_cast<int16_t>((pair >> 8) - a);
  const int16_t h = static_cast<int16_t>((static_cast<int32_t>(g) * d) >> 16);
  // The low half in 32-bit unsigned arithmetic: two uint16_t operands would be promoted to
  // int, whose product overflows.
  const uint16_t l = static_cast<uint16_t>(static_cast<uint32_t>(static_cast<uint16_t>(g)) *
                                           static_cast<uint16_t>(d));
  const int16_t half = static_cast<int16_t>(static_cast<int16_t>(d + 1) >> 1);
  const uint16_t even = static_cast<uint16_t>(~(static_cast<uint16_t>(d) << 15));
  const uint16_t c = static_cast<uint16_t>((l & even) >> 15);
  return static_cast<uint8_t>(a + h + half + c);
}

// The whole periods of a periodic run (see FilterTaps): `groups` periods of P columns,
// each pair read at its column's offset from a position stepping by Q.
template <int P, int Q>
inline void BlendPeriodic(uint8_t* __restrict out, const uint8_t* __restrict src,
                          const int32_t* __restrict ix, const int16_t* __restrict g, int groups) {
  const uint8_t* __restrict s = src + ix[0];
  int off[P];
  for (int r = 0; r < P; ++r) off[r] = ix[r] - ix[0];
  for (int k = 0; k < groups; ++k) {
    for (int r = 0; r < P; ++r) {
      const uint8_t* p = s + Q * k + off[r];
      out[P * k + r] = BlendPair8(static_cast<uint16_t>(p[0] | (p[1] << 8)), g[P * k + r]);
    }
  }
}

// Blends the whole periods of the n columns of a run; returns the columns done.
inline int BlendPeriodicRun(uint8_t* out, const uint8_t* src, const int32_t* ix,
                            const int16_t* g, int n, int period, int advance) {
  const int groups = n / period;
  switch (period * 8 + advance) {
    case 1 * 8 + 2: BlendPeriodic<1, 2>(out, src, ix, g, groups); break;
    case 3 * 8 + 2: BlendPeriodic<3, 2>(out, src, ix, g, groups); break;
    case 3 * 8 + 4: BlendPeriodic<3, 4>(out, src, ix, g, groups); break;
    default: return 0;
  }
  return groups * period;
}

// Columns [j0, j1) of an 8-bit row through the indices: in blocks, a scalar pass gathers
// each column's pair of samples as one 16-bit word (low byte the left sample) into a small
// buffer, then a plain loop over the block blends them, which the compiler vectorises.
inline void GatherBlend8(uint8_t* __restrict dst, const uint8_t* __restrict src,
                         const int32_t* __restrict index, const int16_t* __restrict frac, int j0,
                         int j1) {
  for (; j0 < j1; j0 += kTapBlock) {
    const int m = j1 - j0 < kTapBlock ? j1 - j0 : kTapBlock;
    const int32_t* __restrict ix = index + j0;
    uint16_t pair[kTapBlock];
    int k = 0;
    for (; k + 4 <= m; k += 4) {  // four independent loads in flight
      pair[k] = Load16(src + ix[k]);
      pair[k + 1] = Load16(src + ix[k + 1]);
      pair[k + 2] = Load16(src + ix[k + 2]);
      pair[k + 3] = Load16(src + ix[k + 3]);
    }
    for (; k < m; ++k) pair[k] = Load16(src + ix[k]);
    uint8_t* __restrict out = dst + j0;
    const int16_t* __restrict g = frac + j0;
    for (k = 0; k < m; ++k) out[k] = BlendPair8(pair[k], g[k]);
  }
}

// One row through the taps. Destination columns go in blocks: a scalar pass gathers each
// column's pair of samples into a small buffer, then a plain loop over the block blends them,
// which the compiler vectorises. On vector units with byte shuffles, 8-bit rows blend the
// whole periods of their periodic runs straight from the row instead.
template <typename T>
inline void FilterColsTaps(T* __restrict dst, const T* __restrict src, const FilterTaps<T>& taps,
                           int dst_width) {
  using F = typename TapFrac<T>::Type;
  constexpr int kBlock = kTapBlock;
  if (taps.src_width < 2) {
    for (int j = 0; j < dst_width; ++j) dst[j] = src[0];
    return;
  }
  if constexpr (sizeof(T) == 1) {
    int j = 0;
    for (int r = 0; kPeriodicTaps && r < taps.run_count; ++r) {
      const int begin = taps.runs[2 * r], end = taps.runs[2 * r + 1];
      GatherBlend8(dst, src, taps.index, taps.frac[0], j, begin);
      j = begin + BlendPeriodicRun(dst + begin, src, taps.index + begin, taps.frac[0] + begin,
                                   end - begin, taps.period, taps.advance);
    }
    GatherBlend8(dst, src, taps.index, taps.frac[0], j, dst_width);
  } else {
    for (int j0 = 0; j0 < dst_width; j0 += kBlock) {
      const int m = dst_width - j0 < kBlock ? dst_width - j0 : kBlock;
      const int32_t* __restrict ix = taps.index + j0;
      const F* __restrict fr = taps.frac[0] + j0;
      T* __restrict out = dst + j0;
      // Each column's two samples, copied side by side (one two-sample copy per column).
      T pair[2 * kBlock];
      int k = 0;
      for (; k + 4 <= m; k += 4) {  // four independent loads in flight
        memcpy(pair + 2 * k, src + ix[k], 2 * sizeof(T));
        memcpy(pair + 2 * k + 2, src + ix[k + 1], 2 * sizeof(T));
        memcpy(pair + 2 * k + 4, src + ix[k + 2], 2 * sizeof(T));
        memcpy(pair + 2 * k + 6, src + ix[k + 3], 2 * sizeof(T));
      }
      for (; k < m; ++k) memcpy(pair + 2 * k, src + ix[k], 2 * sizeof(T));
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
