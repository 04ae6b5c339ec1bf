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
// index[j] + Q (P = 3, Q = 2 for an enlargement by 3/2, P = 2, Q = 3 for a reduction by
// 2/3, P = 3, Q = 4 for a reduction by 3/4, P = 1, Q = 2 for a halving), so that along a run
// of columns every column's pair sits at a fixed offset from a position that advances by Q
// every P columns. Where the vector units can shuffle bytes, the pairs of whole blocks of a
// run are picked out of 16-byte windows of the row by shuffles fixed at compile time (see
// PeriodWindows); elsewhere, and between runs (positions drift past a sample once in a while,
// and the edges clamp), the gather is a scalar pass through the indices. `period` and
// `advance` are that P and Q for the row (period 0: none); runs[2 i], runs[2 i + 1] bound run
// i of `run_count`.
#if defined(__SSSE3__) || defined(__ARM_NEON)
constexpr bool kPeriodicTaps = true;
#else
constexpr bool kPeriodicTaps = false;
#endif
// Runs shorter than this many columns are left to the gather.
constexpr int kMinTapRun = 32;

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

// The (period, advance) pairs with shuffles of their own, as period * 8 + advance. Mirrored
// rows step backwards and have none.
constexpr bool PeriodicShape(int period, int advance) {
  if (period < 1 || period > 4 || advance < 1 || advance > 4) return false;
  const int key = period * 8 + advance;
  return key == 1 * 8 + 2 || key == 3 * 8 + 2 || key == 2 * 8 + 3 || key == 3 * 8 + 4;
}

// Scratch bytes for the taps of dst_width columns (each array on a 64-byte boundary).
template <typename T>
uint64_t FilterTapBytes(int dst_width);
// Lays the taps out in scratch (FilterTapBytes bytes, 64-byte aligned) and fills them.
template <typename T>
FilterTaps<T> BuildFilterTaps(void* scratch, int src_width, int dst_width, int x, int dx);

// The blend of one 8-bit column from its pair word (low byte the left sample a, high byte
// the right one b) and its fraction g = f - 32768 (see TapFrac<uint8_t>): exactly
// a + ((f * d + 32768) >> 16) with d = b - a, in 16-bit lanes with one signed high multiply.
// With t = floor(g * (d << 7) / 65536) = floor(g * d / 512), the remainder of g * d over 512
// cannot carry f * d + 32768 = g * d + 32768 * (d + 1) past a multiple of 65536 (a multiple
// of 512), so the result is (t + 64 * (d + 1)) >> 7 above a, that is
//   (64 * (a + b) + 64 + t) >> 7,
// whose sum lies in [0, 32767] (128 times the result plus less than 128), so 16-bit lanes that
// wrap on the way hold it exactly (checked for every f, a and b).
inline uint8_t BlendPair8(uint16_t pair, int16_t g) {
  const uint16_t a = static_cast<uint16_t>(pair & 0xFF), b = static_cast<uint16_t>(pair >> 8);
  // d and d << 7 taken modulo 2^16 as unsigned values: the shift of a negative d is left out.
  const uint16_t d = static_cast<uint16_t>(b - a);
  const int16_t d7 = static_cast<int16_t>(static_cast<uint16_t>(d << 7));
  const uint16_t t = static_cast<uint16_t>((static_cast<int32_t>(g) * d7) >> 16);
  const uint16_t s = static_cast<uint16_t>(((a + b) << 6) + t + 64);
  return static_cast<uint8_t>(s >> 7);
}

// The column pattern of each shape within one period, from the period's first column (the
// left index of column r is Q * k + kOffset[r] in period k). A run may start in any phase
// of its period; its whole blocks start where the phase is this one.
template <int P, int Q>
struct PeriodPattern;
template <>
struct PeriodPattern<1, 2> {
  static constexpr int kOffset[1] = {0};
};
template <>
struct PeriodPattern<3, 2> {
  static constexpr int kOffset[3] = {0, 0, 1};
};
template <>
struct PeriodPattern<2, 3> {
  static constexpr int kOffset[2] = {0, 1};
};
template <>
struct PeriodPattern<3, 4> {
  static constexpr int kOffset[3] = {0, 1, 2};
};

// A block of a periodic run: kBlock columns (8 for each window, a whole number of periods)
// whose pairs come out of kWindows 16-byte windows of the row, 8 columns' pairs (16 bytes)
// out of each by one fixed shuffle. Window m starts at the left sample of column 8 m; the
// 8 columns of every shape above span at most 16 samples from there.
template <int P, int Q>
struct PeriodWindows {
  static constexpr int Index(int j) { return Q * (j / P) + PeriodPattern<P, Q>::kOffset[j % P]; }
  static constexpr int kBlock = P == 3 ? 24 : 8;
  static constexpr int kWindows = kBlock / 8;
  static constexpr int kAdvance = Q * kBlock / P;  // samples from one block to the next
  static constexpr int Start(int m) { return Index(8 * m); }
  // Samples a block reads from its first: up to the end of its last window.
  static constexpr int kReach = Start(kWindows - 1) + 16;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  static constexpr int kHighFirst = 1;
#else
  static constexpr int kHighFirst = 0;
#endif
  // Byte k of window m's shuffle: byte k & 1 of the pair word of column 8 m + k / 2 (the
  // low byte is the left sample).
  static constexpr int Lane(int m, int k) {
    return Index(8 * m + k / 2) + ((k & 1) ^ kHighFirst) - Start(m);
  }
};

typedef uint8_t TapBytes16 __attribute__((vector_size(16)));
typedef uint8_t TapBytes32 __attribute__((vector_size(32)));

// The pairs of window M (8 columns, 16 bytes) of the blocks from s.
template <int P, int Q, int M>
inline void ShuffleWindow(uint8_t* __restrict pair, const uint8_t* __restrict s) {
  using W = PeriodWindows<P, Q>;
  static_assert(W::Lane(M, 15) < 16 && W::Lane(M, 0) >= 0, "8 columns span one window");
  TapBytes16 v;
  memcpy(&v, s + W::Start(M), 16);
  v = __builtin_shufflevector(v, v, W::Lane(M, 0), W::Lane(M, 1), W::Lane(M, 2), W::Lane(M, 3),
                              W::Lane(M, 4), W::Lane(M, 5), W::Lane(M, 6), W::Lane(M, 7),
                              W::Lane(M, 8), W::Lane(M, 9), W::Lane(M, 10), W::Lane(M, 11),
                              W::Lane(M, 12), W::Lane(M, 13), W::Lane(M, 14), W::Lane(M, 15));
  memcpy(pair + 16 * M, &v, 16);
}

// Windows M and M + 1 as one 32-byte shuffle that keeps each window in its own 16-byte half
// (one in-lane byte shuffle where the vectors are 32 bytes wide).
template <int P, int Q, int M>
inline void ShuffleWindows2(uint8_t* __restrict pair, const uint8_t* __restrict s) {
  using W = PeriodWindows<P, Q>;
  static_assert(W::Lane(M + 1, 15) < 16 && W::Lane(M, 15) < 16, "8 columns span one window");
  TapBytes16 lo, hi;
  memcpy(&lo, s + W::Start(M), 16);
  memcpy(&hi, s + W::Start(M + 1), 16);
  TapBytes32 v = __builtin_shufflevector(lo, hi, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                         15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                                         29, 30, 31);
#define QV_LANE2(k) (k < 16 ? W::Lane(M, k) : 16 + W::Lane(M + 1, k - 16))
  v = __builtin_shufflevector(
      v, v, QV_LANE2(0), QV_LANE2(1), QV_LANE2(2), QV_LANE2(3), QV_LANE2(4), QV_LANE2(5),
      QV_LANE2(6), QV_LANE2(7), QV_LANE2(8), QV_LANE2(9), QV_LANE2(10), QV_LANE2(11),
      QV_LANE2(12), QV_LANE2(13), QV_LANE2(14), QV_LANE2(15), QV_LANE2(16), QV_LANE2(17),
      QV_LANE2(18), QV_LANE2(19), QV_LANE2(20), QV_LANE2(21), QV_LANE2(22), QV_LANE2(23),
      QV_LANE2(24), QV_LANE2(25), QV_LANE2(26), QV_LANE2(27), QV_LANE2(28), QV_LANE2(29),
      QV_LANE2(30), QV_LANE2(31));
#undef QV_LANE2
  memcpy(pair + 16 * M, &v, 32);
}

// Whether byte shuffles come 32 bytes wide: elsewhere (16-byte vector units) a 32-byte
// shuffle would be taken apart byte by byte.
#if defined(__AVX2__)
constexpr bool kWideShuffles = true;
#else
constexpr bool kWideShuffles = false;
#endif

// The pair words of `blocks` blocks whose first column's left sample is s[0]: with wide
// shuffles two blocks at a time (whose windows follow on from one block's, the pattern being
// periodic) in pairs of windows, otherwise, and for a last block, one window at a time.
template <int P, int Q>
inline void ShufflePairs(uint16_t* __restrict pair, const uint8_t* __restrict s, int blocks) {
  using W = PeriodWindows<P, Q>;
  uint8_t* __restrict o = reinterpret_cast<uint8_t*>(pair);
  const uint8_t* __restrict b = s;
  int k = 0;
  for (; kWideShuffles && k + 2 <= blocks; k += 2, b += 2 * W::kAdvance, o += 4 * W::kBlock) {
    ShuffleWindows2<P, Q, 0>(o, b);
    if constexpr (W::kWindows > 1) {
      ShuffleWindows2<P, Q, 2>(o, b);
      ShuffleWindows2<P, Q, 4>(o, b);
    }
  }
  for (; k < blocks; ++k, b += W::kAdvance, o += 2 * W::kBlock) {
    ShuffleWindow<P, Q, 0>(o, b);
    if constexpr (W::kWindows > 1) {
      ShuffleWindow<P, Q, 1>(o, b);
      ShuffleWindow<P, Q, 2>(o, b);
    }
  }
}

// Columns of a periodic run are blended in chunks of this many: the pairs of a chunk are
// all written before the blend reads them back.
constexpr int kPairChunk = 384;

// Blends m columns from their pair words, in whole vectors' worth of kPairVector columns; a
// last part blends the last kPairVector columns again (the same values) rather than leave a
// scalar remainder. Fewer than kPairVector columns go one by one.
constexpr int kPairVector = 64;
inline void BlendPairs(uint8_t* __restrict out, const uint16_t* __restrict pair,
                       const int16_t* __restrict g, int m) {
  if (m < kPairVector) {
    for (int k = 0; k < m; ++k) out[k] = BlendPair8(pair[k], g[k]);
    return;
  }
  const int whole = m / kPairVector;
  for (int v = 0; v < whole; ++v) {
    for (int k = 0; k < kPairVector; ++k) {
      const int c = kPairVector * v + k;
      out[c] = BlendPair8(pair[c], g[c]);
    }
  }
  if (whole * kPairVector == m) return;
  for (int k = 0; k < kPairVector; ++k) {
    const int c = m - kPairVector + k;
    out[c] = BlendPair8(pair[c], g[c]);
  }
}

// Blends `blocks` whole blocks from column 0 of out, whose left sample is s[0].
template <int P, int Q>
inline void BlendBlocks(uint8_t* __restrict out, const uint8_t* __restrict s,
                        const int16_t* __restrict frac, int blocks) {
  using W = PeriodWindows<P, Q>;
  constexpr int kPerChunk = kPairChunk / W::kBlock;
  alignas(64) uint16_t pair[kPairChunk];
  for (int b0 = 0; b0 < blocks; b0 += kPerChunk) {
    const int nb = blocks - b0 < kPerChunk ? blocks - b0 : kPerChunk;
    ShufflePairs<P, Q>(pair, s + W::kAdvance * b0, nb);
    BlendPairs(out + W::kBlock * b0, pair, frac + W::kBlock * b0, nb * W::kBlock);
  }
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

// The last columns of a run, up to kTail of them from column c (in the pattern's phase),
// whose windows may reach past the row's end (w samples) and past the run: from copies of the
// samples from c's left one to the row's end and of the columns' fractions, zero-padded, so
// that the shuffles and the blend run whole; only the run's columns are written.
template <int P, int Q>
struct PeriodTail {
  using W = PeriodWindows<P, Q>;
  static constexpr int kBlocks = (kPairVector + W::kBlock - 1) / W::kBlock;
  static constexpr int kColumns = kBlocks * W::kBlock;
  static constexpr int kReach = W::kAdvance * (kBlocks - 1) + W::kReach;
};
template <int P, int Q>
inline void BlendTail(uint8_t* dst, const uint8_t* src, const int32_t* index, const int16_t* frac,
                      int c, int end, int w) {
  using T = PeriodTail<P, Q>;
  const int n = end - c < T::kColumns ? end - c : T::kColumns;
  const int samples = w - index[c] < T::kReach ? w - index[c] : T::kReach;
  alignas(16) uint8_t row[T::kReach];
  alignas(64) int16_t g[T::kColumns];
  alignas(64) uint16_t pair[T::kColumns];
  alignas(64) uint8_t out[T::kColumns];
  memset(row, 0, sizeof(row));
  memcpy(row, src + index[c], static_cast<size_t>(samples));
  memset(g, 0, sizeof(g));
  memcpy(g, frac + c, static_cast<size_t>(n) * sizeof(int16_t));
  ShufflePairs<P, Q>(pair, row, T::kBlocks);
  for (int k = 0; k < T::kColumns; ++k) out[k] = BlendPair8(pair[k], g[k]);
  memcpy(dst + c, out, static_cast<size_t>(n));
}

// Columns [begin, end) of a periodic run of shape (P, Q) in a row of w samples. Whole blocks
// go through the shuffles from the first column in the pattern's phase, straight from the
// row while their windows stay inside it; the run's last columns go through BlendTail, the
// columns before the first block through the gather.
template <int P, int Q>
inline void BlendRun(uint8_t* dst, const uint8_t* src, const int32_t* index, const int16_t* frac,
                     int begin, int end, int w) {
  using W = PeriodWindows<P, Q>;
  int j = begin;
  // The first column whose period has the pattern's offsets.
  const auto in_phase = [&](int c) {
    for (int r = 1; r < P; ++r) {
      if (index[c + r] - index[c] != PeriodPattern<P, Q>::kOffset[r]) return false;
    }
    return true;
  };
  while (j < begin + P && j + P <= end && !in_phase(j)) ++j;
  if (j + P > end || !in_phase(j)) {
    GatherBlend8(dst, src, index, frac, begin, end);
    return;
  }
  GatherBlend8(dst, src, index, frac, begin, j);
  // Blocks whose columns lie in the run and whose windows lie in the row.
  const int by_cols = (end - j) / W::kBlock;
  const int room = w - index[j] - W::kReach;  // samples past the first block's reach
  const int by_row = room < 0 ? 0 : room / W::kAdvance + 1;
  const int blocks = by_cols < by_row ? by_cols : by_row;
  BlendBlocks<P, Q>(dst + j, src + index[j], frac + j, blocks);
  for (int c = j + blocks * W::kBlock; c < end; c += PeriodTail<P, Q>::kColumns) {
    BlendTail<P, Q>(dst, src, index, frac, c, end, w);
  }
}

// Blends the columns of run [begin, end) of the row's shape.
inline void BlendPeriodicRun(uint8_t* dst, const uint8_t* src, const int32_t* index,
                             const int16_t* frac, int begin, int end, int period, int advance,
                             int w) {
  switch (period * 8 + advance) {
    case 1 * 8 + 2: BlendRun<1, 2>(dst, src, index, frac, begin, end, w); break;
    case 3 * 8 + 2: BlendRun<3, 2>(dst, src, index, frac, begin, end, w); break;
    case 2 * 8 + 3: BlendRun<2, 3>(dst, src, index, frac, begin, end, w); break;
    case 3 * 8 + 4: BlendRun<3, 4>(dst, src, index, frac, begin, end, w); break;
    default: GatherBlend8(dst, src, index, frac, begin, end); break;
  }
}

// One row through the taps. Destination columns go in blocks: a scalar pass gathers each
// column's pair of samples into a small buffer, then a plain loop over the block blends them,
// which the compiler vectorises. On vector units with byte shuffles, 8-bit rows take the pairs
// of the whole blocks of their periodic runs from shuffles of the row instead.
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
      BlendPeriodicRun(dst, src, taps.index, taps.frac[0], begin, end, taps.period, taps.advance,
                       taps.src_width);
      j = end;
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
