// Row kernels of rotation and mirroring: row reversal (bytes, chroma pairs, 4-byte pixels)
// and transposition of 8-row strips and of shorter remainders.
#include <string.h>

#include "qv_yuv/row.h"
#include "src/rotate/rotate_internal.h"

namespace {

// A word loaded from or stored to memory in little-endian byte order.
inline uint64_t Le64(uint64_t v) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  return __builtin_bswap64(v);
#else
  return v;
#endif
}

// Transposes the 8 x 8 bytes at src (8 rows, stride apart): out[i] holds source column i,
// its byte j from row j. Rows are gathered into little-endian words byte by byte (any
// alignment) and transposed by three rounds of block swaps (1 x 1, 2 x 2, then 4 x 4).
inline void Transpose8x8(const uint8_t* src, int stride, uint64_t out[8]) {
  uint64_t a[8];
  for (int j = 0; j < 8; ++j) {
    uint64_t v;
    memcpy(&v, src + static_cast<ptrdiff_t>(j) * stride, 8);
    a[j] = Le64(v);
  }
  for (int j = 0; j < 8; j += 2) {
    const uint64_t t = ((a[j] >> 8) ^ a[j + 1]) & 0x00FF00FF00FF00FFull;
    a[j + 1] ^= t;
    a[j] ^= t << 8;
  }
  for (int j = 0; j < 8; j += 4) {
    for (int k = j; k < j + 2; ++k) {
      const uint64_t t = ((a[k] >> 16) ^ a[k + 2]) & 0x0000FFFF0000FFFFull;
      a[k + 2] ^= t;
      a[k] ^= t << 16;
    }
  }
  for (int k = 0; k < 4; ++k) {
    const uint64_t t = ((a[k] >> 32) ^ a[k + 4]) & 0x00000000FFFFFFFFull;
    a[k + 4] ^= t;
    a[k] ^= t << 32;
  }
  for (int i = 0; i < 8; ++i) out[i] = a[i];
}

inline void Store64LE(uint8_t* p, uint64_t v) {
  v = Le64(v);
  memcpy(p, &v, 8);
}

// Destination row i receives the kRows bytes of source column i, top to bottom. `step` is
// the byte distance between two samples of one column inside a source row (1 for a plain
// plane, 2 for one half of an interleaved pair).
template <int kRows>
inline void TransposeStrip(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                           int width, int step) {
  for (int i = 0; i < width; ++i) {
    const uint8_t* s = src + static_cast<ptrdiff_t>(i) * step;
    uint8_t* __restrict d = dst + static_cast<ptrdiff_t>(i) * dst_stride;
    for (int j = 0; j < kRows; ++j) d[j] = s[static_cast<ptrdiff_t>(j) * src_stride];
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

// One block of kRows x kCols 4-byte pixels: the rows are gathered into a local block, its
// columns are pulled apart into kCols local rows (a de-interleave of kCols lanes, which the
// compiler maps to vector loads of interleaved groups), and each leaves as one contiguous
// destination row.
template <int kRows, int kCols>
inline void TransposeBlock32(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst,
                             ptrdiff_t dst_stride) {
  uint32_t block[kRows][kCols];
  uint32_t cols[kCols][kRows];
  for (int j = 0; j < kRows; ++j) memcpy(block[j], src + j * src_stride, 4 * kCols);
  for (int j = 0; j < kRows; ++j) {
    for (int i = 0; i < kCols; ++i) cols[i][j] = block[j][i];
  }
  for (int i = 0; i < kCols; ++i) memcpy(dst + i * dst_stride, cols[i], 4 * kRows);
}

// The edges of the image, narrower or shorter than a block: pixel by pixel.
inline void TransposeEdge32(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst,
                            ptrdiff_t dst_stride, int width, int height) {
  for (int i = 0; i < width; ++i) {
    uint8_t* d = dst + i * dst_stride;
    for (int j = 0; j < height; ++j) memcpy(d + 4 * j, src + j * src_stride + 4 * i, 4);
  }
}

}  // namespace

namespace qv {

// The image is cut into bands of kBand source columns (kBand destination rows, whose pages
// stay in the TLB); each band is walked top to bottom in strips of kRows source rows, and
// each strip left to right in blocks of kCols columns. A block reads kRows short runs of
// source rows in order and writes kCols destination rows of kRows pixels.
void TransposePixels32(const uint8_t* src, ptrdiff_t src_stride, uint8_t* dst,
                       ptrdiff_t dst_stride, int width, int height) {
  constexpr int kBand = 256, kRows = 16, kCols = 4;
  static_assert(kBand % kCols == 0, "bands hold whole blocks");
  for (int x0 = 0; x0 < width; x0 += kBand) {
    const int band = width - x0 < kBand ? width - x0 : kBand;
    const int whole = band - band % kCols;
    const uint8_t* s_band = src + 4 * static_cast<ptrdiff_t>(x0);
    uint8_t* d_band = dst + x0 * dst_stride;
    int y = 0;
    for (; y + kRows <= height; y += kRows) {
      const uint8_t* s = s_band + y * src_stride;
      uint8_t* d = d_band + 4 * static_cast<ptrdiff_t>(y);
      for (int x = 0; x < whole; x += kCols) {
        TransposeBlock32<kRows, kCols>(s + 4 * static_cast<ptrdiff_t>(x), src_stride,
                                       d + x * dst_stride, dst_stride);
      }
      TransposeEdge32(s + 4 * static_cast<ptrdiff_t>(whole), src_stride,
                      d + whole * dst_stride, dst_stride, band - whole, kRows);
    }
    TransposeEdge32(s_band + y * src_stride, src_stride, d_band + 4 * static_cast<ptrdiff_t>(y),
                    dst_stride, band, height - y);
  }
}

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

void ARGBMirrorRow_C(const uint8_t* __restrict src_argb, uint8_t* __restrict dst_argb, int width) {
  for (int i = 0; i < width; ++i) {
    memcpy(dst_argb + 4 * static_cast<ptrdiff_t>(i),
           src_argb + 4 * static_cast<ptrdiff_t>(width - 1 - i), 4);
  }
}

void TransposeWx8_C(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width) {
  int i = 0;
  for (; i + 8 <= width; i += 8) {
    uint64_t col[8];
    Transpose8x8(src + i, src_stride, col);
    for (int k = 0; k < 8; ++k) Store64LE(dst + static_cast<ptrdiff_t>(i + k) * dst_stride, col[k]);
  }
  TransposeStrip<8>(src + i, src_stride, dst + static_cast<ptrdiff_t>(i) * dst_stride, dst_stride,
                    width - i, 1);
}

void TransposeWxH_C(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                    int height) {
  TransposeGeneral(src, src_stride, dst, dst_stride, width, height, 1);
}

void TransposeUVWx8_C(const uint8_t* src_uv, int src_stride, uint8_t* dst_u, int dst_stride_u,
                      uint8_t* dst_v, int dst_stride_v, int width) {
  // Four pairs (8 bytes) per block: the even columns of the block are U, the odd ones V.
  int i = 0;
  for (; i + 4 <= width; i += 4) {
    uint64_t col[8];
    Transpose8x8(src_uv + 2 * i, src_stride, col);
    for (int k = 0; k < 4; ++k) {
      Store64LE(dst_u + static_cast<ptrdiff_t>(i + k) * dst_stride_u, col[2 * k]);
      Store64LE(dst_v + static_cast<ptrdiff_t>(i + k) * dst_stride_v, col[2 * k + 1]);
    }
  }
  TransposeStrip<8>(src_uv + 2 * i, src_stride, dst_u + static_cast<ptrdiff_t>(i) * dst_stride_u,
                    dst_stride_u, width - i, 2);
  TransposeStrip<8>(src_uv + 2 * i + 1, src_stride,
                    dst_v + static_cast<ptrdiff_t>(i) * dst_stride_v, dst_stride_v, width - i, 2);
}

void TransposeUVWxH_C(const uint8_t* src_uv, int src_stride, uint8_t* dst_u, int dst_stride_u,
                      uint8_t* dst_v, int dst_stride_v, int width, int height) {
  TransposeGeneral(src_uv, src_stride, dst_u, dst_stride_u, width, height, 2);
  TransposeGeneral(src_uv + 1, src_stride, dst_v, dst_stride_v, width, height, 2);
}

}  // extern "C"
