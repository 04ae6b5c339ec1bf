// YUV layout row kernels: chroma pair (de)interleaving, packed 3-byte split and merge,
// packed 4:2:2 extraction and packing, AYUV extraction, NV21 to YUV24, and bit depths.
// No colour arithmetic: samples are moved, averaged or rescaled only.
#include <algorithm>

#include "qv_yuv/row.h"
#include "src/row/yuv_formats_row.h"

extern "C" {

void SplitUVRow_C(const uint8_t* __restrict src_uv, uint8_t* __restrict dst_u,
                  uint8_t* __restrict dst_v, int width) {
  int x = 0;
  for (; x + 1 < width; x += 2) {
    dst_u[x] = src_uv[2 * x];
    dst_v[x] = src_uv[2 * x + 1];
    dst_u[x + 1] = src_uv[2 * x + 2];
    dst_v[x + 1] = src_uv[2 * x + 3];
  }
  if (x < width) {
    dst_u[x] = src_uv[2 * x];
    dst_v[x] = src_uv[2 * x + 1];
  }
}

void MergeUVRow_C(const uint8_t* __restrict src_u, const uint8_t* __restrict src_v,
                  uint8_t* __restrict dst_uv, int width) {
  int x = 0;
  for (; x + 1 < width; x += 2) {
    dst_uv[2 * x] = src_u[x];
    dst_uv[2 * x + 1] = src_v[x];
    dst_uv[2 * x + 2] = src_u[x + 1];
    dst_uv[2 * x + 3] = src_v[x + 1];
  }
  if (x < width) {
    dst_uv[2 * x] = src_u[x];
    dst_uv[2 * x + 1] = src_v[x];
  }
}

void UVToVURow_C(const uint8_t* __restrict src_uv, uint8_t* __restrict dst_vu, int width) {
  for (int x = 0; x < width; ++x) {
    const uint8_t u = src_uv[2 * x], v = src_uv[2 * x + 1];
    dst_vu[2 * x] = v;
    dst_vu[2 * x + 1] = u;
  }
}

void SplitRGBRow_C(const uint8_t* __restrict src_rgb, uint8_t* __restrict dst_r,
                   uint8_t* __restrict dst_g, uint8_t* __restrict dst_b, int width) {
  for (int x = 0; x < width; ++x) {
    dst_r[x] = src_rgb[3 * x];
    dst_g[x] = src_rgb[3 * x + 1];
    dst_b[x] = src_rgb[3 * x + 2];
  }
}

void MergeRGBRow_C(const uint8_t* __restrict src_r, const uint8_t* __restrict src_g,
                   const uint8_t* __restrict src_b, uint8_t* __restrict dst_rgb, int width) {
  for (int x = 0; x < width; ++x) {
    dst_rgb[3 * x] = src_r[x];
    dst_rgb[3 * x + 1] = src_g[x];
    dst_rgb[3 * x + 2] = src_b[x];
  }
}

}  // extern "C"

namespace {

// Luma of a packed 4:2:2 row whose first luma byte sits at offset Y0 of each 4-byte group
// (the second at Y0 + 2); an odd width ends with the first luma byte of the last group.
template <int Y0>
inline void Packed422ToY(const uint8_t* __restrict src, uint8_t* __restrict dst_y, int width) {
  int x = 0;
  for (; x + 1 < width; x += 2) {
    dst_y[x] = src[2 * x + Y0];
    dst_y[x + 1] = src[2 * x + Y0 + 2];
  }
  if (x < width) dst_y[x] = src[2 * x + Y0];
}

// Chroma of packed 4:2:2 rows, U at offset U0 and V at U0 + 2 of every group, the last
// (half-filled) group included; averaged with the row at src + stride, rounding.
template <int U0>
inline void Packed422ToUV(const uint8_t* __restrict src, ptrdiff_t stride,
                          uint8_t* __restrict dst_u, uint8_t* __restrict dst_v, int width) {
  const uint8_t* next = src + stride;
  const int groups = (width + 1) / 2;
  for (int i = 0; i < groups; ++i) {
    dst_u[i] = static_cast<uint8_t>((src[4 * i + U0] + next[4 * i + U0] + 1) >> 1);
    dst_v[i] = static_cast<uint8_t>((src[4 * i + U0 + 2] + next[4 * i + U0 + 2] + 1) >> 1);
  }
}

template <int U0>
inline void Packed422ToUV422(const uint8_t* __restrict src, uint8_t* __restrict dst_u,
                             uint8_t* __restrict dst_v, int width) {
  const int groups = (width + 1) / 2;
  for (int i = 0; i < groups; ++i) {
    dst_u[i] = src[4 * i + U0];
    dst_v[i] = src[4 * i + U0 + 2];
  }
}

// Packs planar 4:2:2 into groups of 4 bytes with luma at offsets Y0, Y0 + 2 and U, V at
// U0, U0 + 2. An odd width ends with a group whose second luma byte is 0.
template <int Y0, int U0>
inline void I422ToPacked(const uint8_t* __restrict src_y, const uint8_t* __restrict src_u,
                         const uint8_t* __restrict src_v, uint8_t* __restrict dst, int width) {
  // Indexed by group, so the compiler sees plain unit-stride rows it can interleave.
  const int groups = width / 2;
  for (int i = 0; i < groups; ++i) {
    uint8_t* g = dst + 4 * i;
    g[Y0] = src_y[2 * i];
    g[Y0 + 2] = src_y[2 * i + 1];
    g[U0] = src_u[i];
    g[U0 + 2] = src_v[i];
  }
  if (width & 1) {
    uint8_t* g = dst + 4 * groups;
    g[Y0] = src_y[2 * groups];
    g[Y0 + 2] = 0;
    g[U0] = src_u[groups];
    g[U0 + 2] = src_v[groups];
  }
}

// 2x2 rounding average of AYUV chroma (V at byte 0, U at byte 1). First and Second name
// the byte written first and second of every output pair.
template <int First, int Second>
inline void AYUVToChroma(const uint8_t* __restrict src, ptrdiff_t stride, uint8_t* __restrict dst,
                         int width) {
  const uint8_t* next = src + stride;
  int x = 0;
  for (; x + 1 < width; x += 2) {
    const uint8_t* a = src + 4 * x;
    const uint8_t* b = next + 4 * x;
    dst[x] = static_cast<uint8_t>((a[First] + a[First + 4] + b[First] + b[First + 4] + 2) >> 2);
    dst[x + 1] =
        static_cast<uint8_t>((a[Second] + a[Second + 4] + b[Second] + b[Second + 4] + 2) >> 2);
  }
  if (x < width) {
    const uint8_t* a = src + 4 * x;
    const uint8_t* b = next + 4 * x;
    dst[x] = static_cast<uint8_t>((2 * a[First] + 2 * b[First] + 2) >> 2);
    dst[x + 1] = static_cast<uint8_t>((2 * a[Second] + 2 * b[Second] + 2) >> 2);
  }
}

// Scales every scale in 0..65536 (2^(24 - b) for b-bit samples down to 8 bits, and
// 2^(32 - b) for 8 bits up to b bits) fit 32-bit unsigned products; other scales take
// 64-bit products, so no product ever overflows.
constexpr int kMaxNarrowScale = 65536;

}  // namespace

extern "C" {

void YUY2ToYRow_C(const uint8_t* src_yuy2, uint8_t* dst_y, int width) {
  Packed422ToY<0>(src_yuy2, dst_y, width);
}
void UYVYToYRow_C(const uint8_t* src_uyvy, uint8_t* dst_y, int width) {
  Packed422ToY<1>(src_uyvy, dst_y, width);
}
void YUY2ToUV422Row_C(const uint8_t* src_yuy2, uint8_t* dst_u, uint8_t* dst_v, int width) {
  Packed422ToUV422<1>(src_yuy2, dst_u, dst_v, width);
}
void UYVYToUV422Row_C(const uint8_t* src_uyvy, uint8_t* dst_u, uint8_t* dst_v, int width) {
  Packed422ToUV422<0>(src_uyvy, dst_u, dst_v, width);
}
void YUY2ToUVRow_C(const uint8_t* src_yuy2, int stride_yuy2, uint8_t* dst_u, uint8_t* dst_v,
                   int width) {
  Packed422ToUV<1>(src_yuy2, stride_yuy2, dst_u, dst_v, width);
}
void UYVYToUVRow_C(const uint8_t* src_uyvy, int stride_uyvy, uint8_t* dst_u, uint8_t* dst_v,
                   int width) {
  Packed422ToUV<0>(src_uyvy, stride_uyvy, dst_u, dst_v, width);
}
void I422ToYUY2Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                     uint8_t* dst_yuy2, int width) {
  I422ToPacked<0, 1>(src_y, src_u, src_v, dst_yuy2, width);
}
void I422ToUYVYRow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                     uint8_t* dst_uyvy, int width) {
  I422ToPacked<1, 0>(src_y, src_u, src_v, dst_uyvy, width);
}

void NV21ToYUV24Row_C(const uint8_t* __restrict src_y, const uint8_t* __restrict src_vu,
                      uint8_t* __restrict dst_yuv24, int width) {
  int x = 0;
  for (; x + 1 < width; x += 2) {
    const uint8_t v = src_vu[x], u = src_vu[x + 1];
    uint8_t* d = dst_yuv24 + 3 * x;
    d[0] = v;
    d[1] = u;
    d[2] = src_y[x];
    d[3] = v;
    d[4] = u;
    d[5] = src_y[x + 1];
  }
  if (x < width) {
    uint8_t* d = dst_yuv24 + 3 * x;
    d[0] = src_vu[x];
    d[1] = src_vu[x + 1];
    d[2] = src_y[x];
  }
}

void AYUVToYRow_C(const uint8_t* __restrict src_ayuv, uint8_t* __restrict dst_y, int width) {
  for (int x = 0; x < width; ++x) dst_y[x] = src_ayuv[4 * x + 2];
}
void AYUVToUVRow_C(const uint8_t* src_ayuv, int stride_ayuv, uint8_t* dst_uv, int width) {
  AYUVToChroma<1, 0>(src_ayuv, stride_ayuv, dst_uv, width);
}
void AYUVToVURow_C(const uint8_t* src_ayuv, int stride_ayuv, uint8_t* dst_vu, int width) {
  AYUVToChroma<0, 1>(src_ayuv, stride_ayuv, dst_vu, width);
}

void Convert16To8Row_C(const uint16_t* __restrict src_y, uint8_t* __restrict dst_y, int scale,
                       int width) {
  if (scale >= 0 && scale <= kMaxNarrowScale) {
    const uint32_t s = static_cast<uint32_t>(scale);
    for (int x = 0; x < width; ++x) {
      dst_y[x] = static_cast<uint8_t>(std::min<uint32_t>((src_y[x] * s) >> 16, 255));
    }
  } else {
    for (int x = 0; x < width; ++x) {
      const int64_t v = (static_cast<int64_t>(src_y[x]) * scale) >> 16;
      dst_y[x] = static_cast<uint8_t>(std::clamp<int64_t>(v, 0, 255));
    }
  }
}

void Convert8To16Row_C(const uint8_t* __restrict src_y, uint16_t* __restrict dst_y, int scale,
                       int width) {
  if (scale >= 0 && scale <= kMaxNarrowScale) {
    // 255 * 65536 * 257 < 2^32.
    const uint32_t s = static_cast<uint32_t>(scale) * 257u;
    for (int x = 0; x < width; ++x) dst_y[x] = static_cast<uint16_t>((src_y[x] * s) >> 16);
  } else {
    const int64_t s = static_cast<int64_t>(scale) * 257;
    for (int x = 0; x < width; ++x) {
      dst_y[x] = static_cast<uint16_t>((static_cast<int64_t>(src_y[x]) * s) >> 16);
    }
  }
}

// The low 16 bits of a product do not depend on the high bits of either factor, so the
// products are formed unsigned (wrapping, never overflowing).
void MultiplyRow_16_C(const uint16_t* __restrict src_y, uint16_t* __restrict dst_y, int scale,
                      int width) {
  const uint32_t s = static_cast<uint32_t>(scale);
  for (int x = 0; x < width; ++x) dst_y[x] = static_cast<uint16_t>(src_y[x] * s);
}

void MergeUVRow_16_C(const uint16_t* __restrict src_u, const uint16_t* __restrict src_v,
                     uint16_t* __restrict dst_uv, int scale, int width) {
  const uint32_t s = static_cast<uint32_t>(scale);
  int x = 0;
  for (; x + 1 < width; x += 2) {
    dst_uv[2 * x] = static_cast<uint16_t>(src_u[x] * s);
    dst_uv[2 * x + 1] = static_cast<uint16_t>(src_v[x] * s);
    dst_uv[2 * x + 2] = static_cast<uint16_t>(src_u[x + 1] * s);
    dst_uv[2 * x + 3] = static_cast<uint16_t>(src_v[x + 1] * s);
  }
  if (x < width) {
    dst_uv[2 * x] = static_cast<uint16_t>(src_u[x] * s);
    dst_uv[2 * x + 1] = static_cast<uint16_t>(src_v[x] * s);
  }
}

}  // extern "C"

// ==== Additions: formats ====
// Layout rows of the 16-bit word formats (internal, declared in src/row/yuv_formats_row.h).

namespace qv {
namespace row {

void ShiftRightRow16(const uint16_t* __restrict src, uint16_t* __restrict dst, int shift,
                     int width) {
  for (int x = 0; x < width; ++x) dst[x] = static_cast<uint16_t>(src[x] >> shift);
}

void SplitUVShiftRow16(const uint16_t* __restrict src_uv, uint16_t* __restrict dst_u,
                       uint16_t* __restrict dst_v, int shift, int width) {
  for (int x = 0; x < width; ++x) {
    dst_u[x] = static_cast<uint16_t>(src_uv[2 * x] >> shift);
    dst_v[x] = static_cast<uint16_t>(src_uv[2 * x + 1] >> shift);
  }
}

}  // namespace row
}  // namespace qv

// ---- end of additions: formats ----
