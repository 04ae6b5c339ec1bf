// Row kernels of rotation and mirroring: row reversal (bytes, chroma pairs, 4-byte pixels),
// transposition of 8-row strips of bytes and of shorter remainders, and transposition of
// 2-byte pairs and of 4-byte pixels.
#include <string.h>

#include <utility>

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

// ---- Register-block transposes of 2-byte pairs and 4-byte pixels -----------------------------
//
// A block of N x N elements (2-byte pairs or 4-byte pixels) is N rows of N lanes, loaded as
// vectors of the set's register width: 32 bytes where the set has 256-bit integer vectors, 16
// on the other x86 sets, 8 on ARM, whose compilers turn the exchanges within a 64-bit register
// into vzip/vtrn but build 64-bit half moves of wider blocks from table lookups. A register is
// cut into groups of at most 16 bytes (its 128-bit halves on AVX2), and the shuffles never
// move a lane out of its group, so they stay the cheap in-lane unpacks.
#if defined(__AVX2__)
constexpr int kVectorBytes = 32;
#elif defined(__arm__) || defined(__aarch64__)
constexpr int kVectorBytes = 8;
#else
constexpr int kVectorBytes = 16;
#endif
constexpr int kGroupBytes = kVectorBytes < 16 ? kVectorBytes : 16;

template <typename W, int kBytes>
struct VectorOf;
template <typename W>
struct VectorOf<W, 4> {
  typedef W Type __attribute__((vector_size(4)));
};
template <typename W>
struct VectorOf<W, 8> {
  typedef W Type __attribute__((vector_size(8)));
};
template <typename W>
struct VectorOf<W, 16> {
  typedef W Type __attribute__((vector_size(16)));
};
template <typename W>
struct VectorOf<W, 32> {
  typedef W Type __attribute__((vector_size(32)));
};

// The lanes of the registers of W elements: kLanes to a register, kGroup to a group.
template <typename W>
struct Lanes {
  static constexpr int kLanes = kVectorBytes / static_cast<int>(sizeof(W));
  static constexpr int kGroup = kGroupBytes / static_cast<int>(sizeof(W));
  using Vector = typename VectorOf<W, kVectorBytes>::Type;
};

template <typename V>
inline V LoadVector(const uint8_t* p) {
  V v;
  memcpy(&v, p, sizeof(v));
  return v;
}

template <typename V>
inline void StoreVector(uint8_t* p, V v) {
  memcpy(p, &v, sizeof(v));
}

// Lane p of the low (kHigh false) or high interleave of vectors a and b, lanes kGroup to a
// group: within each group, the lanes of one half of a's group alternate with those of b's.
// Index kLanes + i is lane i of b.
template <int kLanes, int kGroup, bool kHigh>
constexpr int InterleaveLane(int p) {
  return (p % kGroup) % 2 * kLanes + p / kGroup * kGroup + (kHigh ? kGroup / 2 : 0) +
         (p % kGroup) / 2;
}

// Lane p of the vector made of group g of a followed by group g of b (two groups to a vector).
template <int kGroup, int kG>
constexpr int JoinLane(int p) {
  return p / kGroup * 2 * kGroup + kG * kGroup + p % kGroup;
}

template <int kLanes, int kGroup, bool kHigh, typename V, int... kP>
inline V Interleave(V a, V b, std::integer_sequence<int, kP...>) {
  return __builtin_shufflevector(a, b, InterleaveLane<kLanes, kGroup, kHigh>(kP)...);
}

template <int kGroup, int kG, typename V, int... kP>
inline V Join(V a, V b, std::integer_sequence<int, kP...>) {
  return __builtin_shufflevector(a, b, JoinLane<kGroup, kG>(kP)...);
}

// kGroup rows r[0..kGroup) become, group by group, the columns of each group: row i of the
// result holds column i of every group. One pass sets row 2j to the low interleave of rows j
// and j + kGroup / 2 and row 2j + 1 to their high interleave; read as a string of row bits
// followed by lane bits, an element's position turns one bit to the left, so log2(kGroup)
// passes exchange row and lane bits: the transposition.
template <typename W>
inline void TransposeGroups(typename Lanes<W>::Vector* r) {
  using L = Lanes<W>;
  constexpr int kHalf = L::kGroup / 2;
  const auto lanes = std::make_integer_sequence<int, L::kLanes>();
  for (int pass = 1; pass < L::kGroup; pass *= 2) {
    typename L::Vector t[L::kGroup];
    for (int j = 0; j < kHalf; ++j) {
      t[2 * j] = Interleave<L::kLanes, L::kGroup, false>(r[j], r[j + kHalf], lanes);
      t[2 * j + 1] = Interleave<L::kLanes, L::kGroup, true>(r[j], r[j + kHalf], lanes);
    }
    for (int j = 0; j < L::kGroup; ++j) r[j] = t[j];
  }
}

// Exchanges the two bytes of every 2-byte pair of a vector or a scalar (VU pairs written as
// UV); a 16-bit rotate.
template <bool kSwap, typename T>
inline T SwapPairs(T w) {
  if constexpr (kSwap) {
    return static_cast<T>((w >> 8) | (w << 8));
  } else {
    return w;
  }
}

// Where the columns of a transposition go: column x of the source, from row y on, to
// destination row x from element y on. Vector takes a destination row's run of kLanes
// elements, Scalar one element.
template <typename W, bool kSwap>
struct ToRows {
  uint8_t* dst;
  ptrdiff_t stride;
  // The same destination seen from column x, row y of the source.
  ToRows At(int x, int y) const {
    return {dst + x * stride + static_cast<ptrdiff_t>(sizeof(W)) * y, stride};
  }
  template <typename V>
  void Vector(int x, int y, V v) const {
    StoreVector(dst + x * stride + static_cast<ptrdiff_t>(sizeof(W)) * y, SwapPairs<kSwap>(v));
  }
  void Scalar(int x, int y, W w) const {
    w = SwapPairs<kSwap>(w);
    memcpy(dst + x * stride + static_cast<ptrdiff_t>(sizeof(W)) * y, &w, sizeof(W));
  }
};

// Pairs split on the way: the first byte of each pair of column x to row x of one plane, the
// second to row x of the other.
struct ToSplitRows {
  uint8_t* first;
  ptrdiff_t first_stride;
  uint8_t* second;
  ptrdiff_t second_stride;
  ToSplitRows At(int x, int y) const {
    return {first + x * first_stride + y, first_stride, second + x * second_stride + y,
            second_stride};
  }
  template <typename V>
  void Vector(int x, int y, V v) const {
    using Half = typename VectorOf<uint8_t, sizeof(V) / 2>::Type;
    if constexpr (sizeof(V) == 8) {
      // A 64-bit register (ARM): one byte table lookup sorts the first bytes before the
      // second ones.
      using Bytes = typename VectorOf<uint8_t, 8>::Type;
      Bytes b;
      memcpy(&b, &v, sizeof(b));
      const Bytes sorted = __builtin_shufflevector(b, b, 0, 2, 4, 6, 1, 3, 5, 7);
      memcpy(first + x * first_stride + y, &sorted, 4);
      memcpy(second + x * second_stride + y, reinterpret_cast<const uint8_t*>(&sorted) + 4, 4);
    } else {
      // Each pair's bytes in the low byte of a 16-bit lane, narrowed: masks, shifts and byte
      // packs (the x86 sets without a byte permute build a shuffle of the even or odd bytes
      // byte by byte).
      StoreVector(first + x * first_stride + y, __builtin_convertvector(v & 0xFF, Half));
      StoreVector(second + x * second_stride + y, __builtin_convertvector(v >> 8, Half));
    }
  }
  void Scalar(int x, int y, uint16_t w) const {
    uint8_t b[2];
    memcpy(b, &w, 2);
    first[x * first_stride + y] = b[0];
    second[x * second_stride + y] = b[1];
  }
};

// One block of kLanes x kLanes elements, out seen from the block's top-left source element.
// With two groups to a register, rows [0, kGroup) and [kGroup, 2 kGroup) are transposed group
// by group; destination row i (i < kGroup) is then group 0 of row i of each, row kGroup + i
// group 1.
template <typename W, typename Out>
inline void TransposeRegisterBlock(const uint8_t* src, ptrdiff_t src_stride, Out out) {
  using L = Lanes<W>;
  typename L::Vector r[L::kLanes];
  for (int j = 0; j < L::kLanes; ++j) r[j] = LoadVector<typename L::Vector>(src + j * src_stride);
  if constexpr (L::kLanes == L::kGroup) {
    TransposeGroups<W>(r);
    for (int i = 0; i < L::kLanes; ++i) out.Vector(i, 0, r[i]);
  } else {
    static_assert(L::kLanes == 2 * L::kGroup, "two groups to a register");
    TransposeGroups<W>(r);
    TransposeGroups<W>(r + L::kGroup);
    const auto lanes = std::make_integer_sequence<int, L::kLanes>();
    for (int i = 0; i < L::kGroup; ++i) {
      out.Vector(i, 0, Join<L::kGroup, 0>(r[i], r[L::kGroup + i], lanes));
      out.Vector(L::kGroup + i, 0, Join<L::kGroup, 1>(r[i], r[L::kGroup + i], lanes));
    }
  }
}

// The edges of the image, narrower or shorter than a block: element by element.
template <typename W, typename Out>
inline void TransposeEdge(const uint8_t* src, ptrdiff_t src_stride, Out out, int x0,
                          int y0, int width, int height) {
  constexpr ptrdiff_t kBytes = sizeof(W);
  for (int i = 0; i < width; ++i) {
    for (int j = 0; j < height; ++j) {
      W w;
      memcpy(&w, src + j * src_stride + kBytes * i, kBytes);
      out.Scalar(x0 + i, y0 + j, w);
    }
  }
}

// The destination is filled in strips of kStrip rows, each strip from its first column to
// its last: a strip is kStrip source columns, a 32-byte run of every source row, walked top to
// bottom in blocks of kLanes rows. The strip's kStrip destination rows are written front
// to back, a few streams the prefetchers follow; the source is read down a column of runs,
// each cache line taken by two neighbouring strips. Measured on 1920 x 1080 frames of 4-byte
// pixels, this walk runs one and a half to two times as fast as bands walked along the source
// rows with the same blocks, and wider strips (full 64-byte runs) or taller blocks run slower.
template <typename W, typename Out>
void TransposeStrips(const uint8_t* src, ptrdiff_t src_stride, Out out, int width,
                     int height) {
  constexpr int kN = Lanes<W>::kLanes, kStrip = 32 / static_cast<int>(sizeof(W));
  constexpr ptrdiff_t kBytes = sizeof(W);
  static_assert(kStrip % kN == 0, "strips hold whole blocks");
  int x = 0;
  for (; x + kStrip <= width; x += kStrip) {
    const uint8_t* s = src + kBytes * x;
    int y = 0;
    for (; y + kN <= height; y += kN) {
      for (int c = 0; c < kStrip; c += kN) {
        TransposeRegisterBlock<W>(s + y * src_stride + kBytes * c, src_stride, out.At(x + c, y));
      }
    }
    TransposeEdge<W>(s + y * src_stride, src_stride, out, x, y, kStrip, height - y);
  }
  TransposeEdge<W>(src + kBytes * x, src_stride, out, x, 0, width - x, height);
}

// Row reversal of 2-byte pairs, swapped or not: one vector permute (and, for the swap, a
// 16-bit rotate) between a load and a store a turn.
template <bool kSwap>
void MirrorPairs(const uint8_t* __restrict src, uint8_t* __restrict dst, int width) {
  for (int i = 0; i < width; ++i) {
    uint16_t w;
    memcpy(&w, src + 2 * static_cast<ptrdiff_t>(width - 1 - i), 2);
    w = SwapPairs<kSwap>(w);
    memcpy(dst + 2 * static_cast<ptrdiff_t>(i), &w, 2);
  }
}

}  // namespace

namespace qv {

void TransposePixels32(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst, ptrdiff_t dst_stride,
                       int width, int height) {
  TransposeStrips<uint32_t>(src, src_stride, ToRows<uint32_t, false>{dst, dst_stride}, width,
                            height);
}

// ==== Additions: formats ====

void TransposePairs(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst, ptrdiff_t dst_stride,
                    int width, int height, bool swap) {
  if (swap) {
    TransposeStrips<uint16_t>(src, src_stride, ToRows<uint16_t, true>{dst, dst_stride}, width,
                              height);
  } else {
    TransposeStrips<uint16_t>(src, src_stride, ToRows<uint16_t, false>{dst, dst_stride}, width,
                              height);
  }
}

void TransposeSplitPairs(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst_first,
                         ptrdiff_t first_stride, uint8_t* dst_second, ptrdiff_t second_stride,
                         int width, int height) {
  TransposeStrips<uint16_t>(src, src_stride,
                            ToSplitRows{dst_first, first_stride, dst_second, second_stride}, width,
                            height);
}

void MirrorPairsRow(const uint8_t* __restrict src, uint8_t* __restrict dst, int width, bool swap) {
  if (swap) {
    MirrorPairs<true>(src, dst, width);
  } else {
    MirrorPairs<false>(src, dst, width);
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
