// Row kernels of rotation and mirroring: row reversal (bytes, chroma pairs, 4-byte pixels),
// transposition of 8-row strips of bytes and of shorter remainders, and transposition of
// 2-byte pairs and of 4-byte pixels.
#include <string.h>

#include "qv_yuv/row.h"
#include "src/rotate/rotate_internal.h"

namespace {

// Gathers the column samples of 8 source rows into 8-byte records: record i holds, top to
// bottom, the byte at kStep * i + kFirst of each row (kStep 1 for a plain plane, 2 for one
// half of interleaved pairs). One loop over the records with the rows unrolled is what the
// compiler turns into vector loads and byte zips.
template <int kStep, int kFirst>
inline void GatherColumns8(const uint8_t* src, int src_stride, uint8_t (*__restrict cols)[8],
                           int n) {
  const uint8_t* r[8];
  for (int j = 0; j < 8; ++j) r[j] = src + static_cast<ptrdiff_t>(j) * src_stride;
  for (int i = 0; i < n; ++i) {
    const int k = kStep * i + kFirst;
    for (int j = 0; j < 8; ++j) cols[i][j] = r[j][k];
  }
}

// Destination row i receives the 8 bytes of source column i of a strip of 8 rows, the
// columns taken as GatherColumns8 does; chunks of kChunk columns go through a local block.
// The store loop of the records is a handful of instructions a turn and runs at the rate
// they are fetched: where it straddles a 64-byte boundary of the code, the whole plane
// transpose was measured a quarter slower. The function is kept out of line and 64-byte
// aligned so that its loops sit where they were measured, whatever code precedes them.
template <int kStep, int kFirst>
__attribute__((noinline, aligned(64))) void TransposeStrip8(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                            int width) {
  constexpr int kChunk = 64;
  uint8_t cols[kChunk][8];
  for (int x = 0; x < width; x += kChunk) {
    const int n = width - x < kChunk ? width - x : kChunk;
    GatherColumns8<kStep, kFirst>(src + kStep * x, src_stride, cols, n);
    for (int i = 0; i < n; ++i)
      memcpy(dst + static_cast<ptrdiff_t>(x + i) * dst_stride, cols[i], 8);
  }
}

inline void TransposeGeneral(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                             int width, int height, int step) {
  for (int i = 0; i < width; ++i) {
    const uint8_t* s = src + static_cast<ptrdiff_t>(i) * step;
    uint8_t* __restrict d = dst + static_cast<ptrdiff_t>(i) * dst_stride;
    for (int j = 0; j < height; ++j) d[j] = s[static_cast<ptrdiff_t>(j) * src_stride];
  }
}

// One block of kRows x kCols 2-byte chroma pairs: the rows are gathered into a local block,
// its columns are pulled apart into kCols local rows (a de-interleave of kCols lanes, which
// the compiler maps to vector loads of interleaved groups), and each leaves as one contiguous
// destination row. kSwap exchanges the two bytes of every pair on the way (VU pairs written
// as UV).
template <typename W, bool kSwap>
inline W Move(W w) {
  if constexpr (kSwap) {
    return static_cast<W>((w >> 8) | (w << 8));
  } else {
    return w;
  }
}

template <typename W, bool kSwap, int kRows, int kCols>
inline void TransposeBlock(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst,
                           ptrdiff_t dst_stride) {
  W block[kRows][kCols];
  W cols[kCols][kRows];
  for (int j = 0; j < kRows; ++j) memcpy(block[j], src + j * src_stride, sizeof(W) * kCols);
  for (int j = 0; j < kRows; ++j) {
    for (int i = 0; i < kCols; ++i) cols[i][j] = Move<W, kSwap>(block[j][i]);
  }
  for (int i = 0; i < kCols; ++i) memcpy(dst + i * dst_stride, cols[i], sizeof(W) * kRows);
}

// The edges of the image, narrower or shorter than a block: pixel by pixel.
template <typename W, bool kSwap>
inline void TransposeEdge(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst,
                          ptrdiff_t dst_stride, int width, int height) {
  constexpr ptrdiff_t kBytes = sizeof(W);
  for (int i = 0; i < width; ++i) {
    uint8_t* d = dst + i * dst_stride;
    for (int j = 0; j < height; ++j) {
      W w;
      memcpy(&w, src + j * src_stride + kBytes * i, kBytes);
      w = Move<W, kSwap>(w);
      memcpy(d + kBytes * j, &w, kBytes);
    }
  }
}

// Transposition of 2-byte pairs: the image is cut into bands of kBand source columns (kBand destination rows, whose pages
// stay in the TLB); each band is walked top to bottom in strips of kRows source rows, and
// each strip left to right in blocks of kCols columns. A block reads kRows short runs of
// source rows in order and writes kCols destination rows of kRows pixels.
template <typename W, bool kSwap>
void TransposePixels(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst, ptrdiff_t dst_stride,
                     int width, int height) {
  constexpr int kBand = 256, kRows = 16, kCols = 4;
  constexpr ptrdiff_t kBytes = sizeof(W);
  static_assert(kBand % kCols == 0, "bands hold whole blocks");
  for (int x0 = 0; x0 < width; x0 += kBand) {
    const int band = width - x0 < kBand ? width - x0 : kBand;
    const int whole = band - band % kCols;
    const uint8_t* s_band = src + kBytes * x0;
    uint8_t* d_band = dst + x0 * dst_stride;
    int y = 0;
    for (; y + kRows <= height; y += kRows) {
      const uint8_t* s = s_band + y * src_stride;
      uint8_t* d = d_band + kBytes * y;
      for (int x = 0; x < whole; x += kCols) {
        TransposeBlock<W, kSwap, kRows, kCols>(s + kBytes * x, src_stride, d + x * dst_stride,
                                               dst_stride);
      }
      TransposeEdge<W, kSwap>(s + kBytes * whole, src_stride, d + whole * dst_stride, dst_stride,
                              band - whole, kRows);
    }
    TransposeEdge<W, kSwap>(s_band + y * src_stride, src_stride, d_band + kBytes * y, dst_stride,
                            band, height - y);
  }
}

// ---- 4-byte pixels: square blocks transposed in vector registers ----------------------------
//
// A block of N x N pixels is N rows of N lanes; the shuffles below exchange lanes between rows
// until row i holds column i. The block size is the width of the vector registers: 8 (two
// 128-bit halves) where the set has 256-bit integer vectors, 4 on the other x86 sets, and 2
// (64-bit registers) on ARM, whose compilers turn the 2-lane exchange into one vtrn but build
// the 64-bit half moves of wider blocks from table lookups.
typedef uint32_t Pixels2 __attribute__((vector_size(8)));
typedef uint32_t Pixels4 __attribute__((vector_size(16)));
typedef uint32_t Pixels8 __attribute__((vector_size(32)));

#if defined(__AVX2__)
constexpr int kPixelBlock = 8;
#elif defined(__arm__) || defined(__aarch64__)
constexpr int kPixelBlock = 2;
#else
constexpr int kPixelBlock = 4;
#endif

template <typename V>
inline V LoadPixels(const uint8_t* p) {
  V v;
  memcpy(&v, p, sizeof(v));
  return v;
}

template <typename V>
inline void StorePixels(uint8_t* p, V v) {
  memcpy(p, &v, sizeof(v));
}

// Four rows a, b, c, d of 4-lane groups (each 128-bit half of a wider vector on its own)
// become the four columns of each group: pairs of lanes are interleaved, then pairs of pairs.
inline void TransposeGroups4(Pixels4& a, Pixels4& b, Pixels4& c, Pixels4& d) {
  const Pixels4 ab_lo = __builtin_shufflevector(a, b, 0, 4, 1, 5);
  const Pixels4 cd_lo = __builtin_shufflevector(c, d, 0, 4, 1, 5);
  const Pixels4 ab_hi = __builtin_shufflevector(a, b, 2, 6, 3, 7);
  const Pixels4 cd_hi = __builtin_shufflevector(c, d, 2, 6, 3, 7);
  a = __builtin_shufflevector(ab_lo, cd_lo, 0, 1, 4, 5);
  b = __builtin_shufflevector(ab_lo, cd_lo, 2, 3, 6, 7);
  c = __builtin_shufflevector(ab_hi, cd_hi, 0, 1, 4, 5);
  d = __builtin_shufflevector(ab_hi, cd_hi, 2, 3, 6, 7);
}

inline void TransposeGroups4(Pixels8& a, Pixels8& b, Pixels8& c, Pixels8& d) {
  const Pixels8 ab_lo = __builtin_shufflevector(a, b, 0, 8, 1, 9, 4, 12, 5, 13);
  const Pixels8 cd_lo = __builtin_shufflevector(c, d, 0, 8, 1, 9, 4, 12, 5, 13);
  const Pixels8 ab_hi = __builtin_shufflevector(a, b, 2, 10, 3, 11, 6, 14, 7, 15);
  const Pixels8 cd_hi = __builtin_shufflevector(c, d, 2, 10, 3, 11, 6, 14, 7, 15);
  a = __builtin_shufflevector(ab_lo, cd_lo, 0, 1, 8, 9, 4, 5, 12, 13);
  b = __builtin_shufflevector(ab_lo, cd_lo, 2, 3, 10, 11, 6, 7, 14, 15);
  c = __builtin_shufflevector(ab_hi, cd_hi, 0, 1, 8, 9, 4, 5, 12, 13);
  d = __builtin_shufflevector(ab_hi, cd_hi, 2, 3, 10, 11, 6, 7, 14, 15);
}

template <int kN>
struct PixelVector;
template <>
struct PixelVector<2> {
  using Type = Pixels2;
};
template <>
struct PixelVector<4> {
  using Type = Pixels4;
};
template <>
struct PixelVector<8> {
  using Type = Pixels8;
};

// One block of kN x kN pixels. For kN = 8, rows 0-3 and rows 4-7 are transposed group by
// group; column i (i < 4) is then the low halves of row i of each, column 4 + i the high
// halves.
template <int kN>
inline void TransposePixelBlock(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst,
                                ptrdiff_t dst_stride) {
  using V = typename PixelVector<kN>::Type;
  V r[kN];
  for (int j = 0; j < kN; ++j) r[j] = LoadPixels<V>(src + j * src_stride);
  if constexpr (kN == 2) {
    StorePixels(dst, __builtin_shufflevector(r[0], r[1], 0, 2));
    StorePixels(dst + dst_stride, __builtin_shufflevector(r[0], r[1], 1, 3));
  } else if constexpr (kN == 4) {
    TransposeGroups4(r[0], r[1], r[2], r[3]);
    for (int i = 0; i < 4; ++i) StorePixels(dst + i * dst_stride, r[i]);
  } else {
    TransposeGroups4(r[0], r[1], r[2], r[3]);
    TransposeGroups4(r[4], r[5], r[6], r[7]);
    for (int i = 0; i < 4; ++i) {
      StorePixels(dst + i * dst_stride,
                  __builtin_shufflevector(r[i], r[4 + i], 0, 1, 2, 3, 8, 9, 10, 11));
      StorePixels(dst + (4 + i) * dst_stride,
                  __builtin_shufflevector(r[i], r[4 + i], 4, 5, 6, 7, 12, 13, 14, 15));
    }
  }
}

}  // namespace

namespace qv {

// The destination is filled in strips of kStrip rows, each strip from its first column to
// its last: a strip is kStrip source columns, a 32-byte run of every source row, walked top to
// bottom in blocks of kPixelBlock rows. The strip's kStrip destination rows are written front
// to back, a few streams the prefetchers follow; the source is read down a column of runs,
// each cache line taken by two neighbouring strips. Measured on 1920 x 1080 frames, this walk
// runs one and a half to two times as fast as bands walked along the source rows with the
// same blocks, and wider strips (16 columns, full 64-byte runs) or taller blocks run slower.
void TransposePixels32(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst, ptrdiff_t dst_stride,
                       int width, int height) {
  constexpr int kN = kPixelBlock, kStrip = 8;
  static_assert(kStrip % kN == 0, "strips hold whole blocks");
  int x = 0;
  for (; x + kStrip <= width; x += kStrip) {
    const uint8_t* s = src + 4 * static_cast<ptrdiff_t>(x);
    uint8_t* d = dst + x * dst_stride;
    int y = 0;
    for (; y + kN <= height; y += kN) {
      for (int c = 0; c < kStrip; c += kN) {
        TransposePixelBlock<kN>(s + y * src_stride + 4 * c, src_stride, d + c * dst_stride + 4 * y,
                                dst_stride);
      }
    }
    TransposeEdge<uint32_t, false>(s + y * src_stride, src_stride, d + 4 * y, dst_stride, kStrip,
                                   height - y);
  }
  TransposeEdge<uint32_t, false>(src + 4 * static_cast<ptrdiff_t>(x), src_stride,
                                 dst + x * dst_stride, dst_stride, width - x, height);
}

// ==== Additions: formats ====

void TransposePairs(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst, ptrdiff_t dst_stride,
                    int width, int height, bool swap) {
  if (swap) {
    TransposePixels<uint16_t, true>(src, src_stride, dst, dst_stride, width, height);
  } else {
    TransposePixels<uint16_t, false>(src, src_stride, dst, dst_stride, width, height);
  }
}

void MirrorPairsRow(const uint8_t* __restrict src, uint8_t* __restrict dst, int width, bool swap) {
  const int first = swap ? 1 : 0, second = 1 - first;
  for (int i = 0; i < width; ++i) {
    const uint8_t* s = src + 2 * static_cast<ptrdiff_t>(width - 1 - i);
    dst[2 * i] = s[first];
    dst[2 * i + 1] = s[second];
  }
}

// ---- end of additions: formats ----

}  // namespace qv

extern "C" {

void MirrorRow_C(const uint8_t* __restrict src, uint8_t* __restrict dst, int width) {
  int i = 0;
  // Eight bytes at a time: the last eight source bytes, byte-reversed, are the first eight
  // destination bytes. Words are moved with memcpy, so any alignment is fine.
  for (; i + 8 <= width; i += 8) {
    uint64_t v;
    memcpy(&v, src + (width - 8 - i), 8);
    v = __builtin_bswap64(v);
    memcpy(dst + i, &v, 8);
  }
  for (; i < width; ++i) dst[i] = src[width - 1 - i];
}

void MirrorUVRow_C(const uint8_t* __restrict src_uv, uint8_t* __restrict dst_u,
                   uint8_t* __restrict dst_v, int width) {
  for (int i = 0; i < width; ++i) {
    const int k = 2 * (width - 1 - i);
    dst_u[i] = src_uv[k];
    dst_v[i] = src_uv[k + 1];
  }
}

// One vector permute between a load and a store a turn; 64-byte aligned, as the plane
// transpose strips are, so that the loop does not fall across a fetch block with the code
// that happens to precede it.
__attribute__((aligned(64))) void ARGBMirrorRow_C(const uint8_t* __restrict src_argb,
                                                  uint8_t* __restrict dst_argb, int width) {
  for (int i = 0; i < width; ++i) {
    memcpy(dst_argb + 4 * static_cast<ptrdiff_t>(i),
           src_argb + 4 * static_cast<ptrdiff_t>(width - 1 - i), 4);
  }
}

void TransposeWx8_C(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width) {
  TransposeStrip8<1, 0>(src, src_stride, dst, dst_stride, width);
}

void TransposeWxH_C(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                    int height) {
  TransposeGeneral(src, src_stride, dst, dst_stride, width, height, 1);
}

void TransposeUVWx8_C(const uint8_t* src_uv, int src_stride, uint8_t* dst_u, int dst_stride_u,
                      uint8_t* dst_v, int dst_stride_v, int width) {
  TransposeStrip8<2, 0>(src_uv, src_stride, dst_u, dst_stride_u, width);
  TransposeStrip8<2, 1>(src_uv, src_stride, dst_v, dst_stride_v, width);
}

void TransposeUVWxH_C(const uint8_t* src_uv, int src_stride, uint8_t* dst_u, int dst_stride_u,
                      uint8_t* dst_v, int dst_stride_v, int width, int height) {
  TransposeGeneral(src_uv, src_stride, dst_u, dst_stride_u, width, height, 2);
  TransposeGeneral(src_uv + 1, src_stride, dst_v, dst_stride_v, width, height, 2);
}

}  // extern "C"
