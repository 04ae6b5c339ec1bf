// RGB-to-YUV row kernels: luma of one row, 2x2-subsampled chroma of two rows, and
// full-resolution chroma, in the limited-range (BT.601) and full-range (JPEG) sets.
// The formulas never leave 0..255, so results are stored without clamping.
#include "qv_yuv/row.h"
#include "src/common/memory_access.h"
#include "src/row/pixel_layouts.h"

namespace qv {
namespace {

// ---- Coefficient sets ------------------------------------------------------------------

struct LimitedRange {
  static uint8_t Y(int r, int g, int b) {
    return static_cast<uint8_t>((66 * r + 129 * g + 25 * b + 0x1080) >> 8);
  }
  static uint8_t U(int r, int g, int b) {
    return static_cast<uint8_t>((112 * b - 74 * g - 38 * r + 0x8080) >> 8);
  }
  static uint8_t V(int r, int g, int b) {
    return static_cast<uint8_t>((112 * r - 94 * g - 18 * b + 0x8080) >> 8);
  }
};

struct FullRange {
  static uint8_t Y(int r, int g, int b) {
    return static_cast<uint8_t>((38 * r + 75 * g + 15 * b + 64) >> 7);
  }
  static uint8_t U(int r, int g, int b) {
    return static_cast<uint8_t>((127 * b - 84 * g - 43 * r + 0x8080) >> 8);
  }
  static uint8_t V(int r, int g, int b) {
    return static_cast<uint8_t>((127 * r - 107 * g - 20 * b + 0x8080) >> 8);
  }
};

// ---- Averaging rules of 8-bit channels ---------------------------------------------------
// Quad(a0, a1, b0, b1): columns 2i, 2i+1 of row 0 (a) and row 1 (b); Pair(a, b): the odd
// last column of both rows.

struct TruncatingAverage {
  static int Quad(int a0, int a1, int b0, int b1) { return (a0 + a1 + b0 + b1) >> 2; }
  static int Pair(int a, int b) { return (a + b) >> 1; }
};

// The two rows first, column by column, then the two column results; each rounding.
struct NestedRoundingAverage {
  static int Avg(int a, int b) { return (a + b + 1) >> 1; }
  static int Quad(int a0, int a1, int b0, int b1) { return Avg(Avg(a0, b0), Avg(a1, b1)); }
  static int Pair(int a, int b) { return Avg(a, b); }
};

// ---- Byte layouts ------------------------------------------------------------------------
// One rule per result, shared by the one-row kernels and the two-row 4:2:0 kernel: luma of
// the pixel at p; chroma of the 2x2 block at columns p, p + 1 of rows a and b; chroma of the
// odd last column.

template <class L, class C>
inline uint8_t LumaAt(const uint8_t* p) {
  return C::Y(p[L::R], p[L::G], p[L::B]);
}

// Returned by value, so the callers' stores keep their restrict-qualified rows.
struct ChromaSample {
  uint8_t u, v;
};

template <class C>
inline ChromaSample ChromaOf(int r, int g, int b) {
  return {C::U(r, g, b), C::V(r, g, b)};
}

template <class L, class Avg, class C>
inline ChromaSample ChromaOfBlock(const uint8_t* a, const uint8_t* b) {
  constexpr int n = L::bytes;
  return ChromaOf<C>(Avg::Quad(a[L::R], a[n + L::R], b[L::R], b[n + L::R]),
                     Avg::Quad(a[L::G], a[n + L::G], b[L::G], b[n + L::G]),
                     Avg::Quad(a[L::B], a[n + L::B], b[L::B], b[n + L::B]));
}

template <class L, class Avg, class C>
inline ChromaSample ChromaOfColumn(const uint8_t* a, const uint8_t* b) {
  return ChromaOf<C>(Avg::Pair(a[L::R], b[L::R]), Avg::Pair(a[L::G], b[L::G]),
                     Avg::Pair(a[L::B], b[L::B]));
}

template <class L, class C>
inline void ByteLayoutToY(const uint8_t* __restrict src, uint8_t* __restrict dst_y, int width) {
  for (int x = 0; x < width; ++x) dst_y[x] = LumaAt<L, C>(src + L::bytes * x);
}

template <class L, class Avg, class C>
inline void ByteLayoutToUV(const uint8_t* __restrict src, int stride, uint8_t* __restrict dst_u,
                           uint8_t* __restrict dst_v, int width) {
  const uint8_t* __restrict next = src + stride;
  constexpr int n = L::bytes;
  const int pairs = width / 2;
  for (int i = 0; i < pairs; ++i) {
    const ChromaSample c = ChromaOfBlock<L, Avg, C>(src + 2 * n * i, next + 2 * n * i);
    dst_u[i] = c.u;
    dst_v[i] = c.v;
  }
  if (width & 1) {
    const ChromaSample c = ChromaOfColumn<L, Avg, C>(src + 2 * n * pairs, next + 2 * n * pairs);
    dst_u[pairs] = c.u;
    dst_v[pairs] = c.v;
  }
}

// Where the chroma of the pair kernels goes: two planes, or one plane of interleaved pairs (U
// first, or V first) stored as one little-endian half word each, so the loop stores whole
// half words instead of every other byte.
enum class ChromaOut { kPlanes, kUV, kVU };

template <ChromaOut kOut>
inline uint16_t ChromaPair(ChromaSample c) {
  const uint32_t first = kOut == ChromaOut::kUV ? c.u : c.v;
  const uint32_t second = kOut == ChromaOut::kUV ? c.v : c.u;
  return static_cast<uint16_t>(first | (second << 8));
}

// Luma and chroma in one pass over the pixel pairs, so every source byte is loaded and
// deinterleaved once instead of twice (that is most of the work of these kernels). With
// kTwoRows the pairs of row0 and row1 give both luma rows and their 4:2:0 chroma; without,
// row0 alone gives its luma and its chroma averaged with itself (row1 and dst_y1 unused).
// Interleaved chroma (kOut kUV or kVU) goes to dst_u; dst_v is unused.
template <class L, class Avg, class C, bool kTwoRows, ChromaOut kOut = ChromaOut::kPlanes>
inline void ByteLayoutToYUVPairs(const uint8_t* __restrict row0, const uint8_t* __restrict row1,
                                 uint8_t* __restrict dst_y0, uint8_t* __restrict dst_y1,
                                 uint8_t* __restrict dst_u, uint8_t* __restrict dst_v, int width) {
  constexpr int n = L::bytes;
  const int pairs = width / 2;
  for (int i = 0; i < pairs; ++i) {
    const uint8_t* a = row0 + 2 * n * i;
    const uint8_t* b = kTwoRows ? row1 + 2 * n * i : a;
    dst_y0[2 * i] = LumaAt<L, C>(a);
    dst_y0[2 * i + 1] = LumaAt<L, C>(a + n);
    if constexpr (kTwoRows) {
      dst_y1[2 * i] = LumaAt<L, C>(b);
      dst_y1[2 * i + 1] = LumaAt<L, C>(b + n);
    }
    const ChromaSample c = ChromaOfBlock<L, Avg, C>(a, b);
    if constexpr (kOut == ChromaOut::kPlanes) {
      dst_u[i] = c.u;
      dst_v[i] = c.v;
    } else {
      StoreHalfLE(dst_u + 2 * i, ChromaPair<kOut>(c));
    }
  }
  if (width & 1) {
    const uint8_t* a = row0 + 2 * n * pairs;
    const uint8_t* b = kTwoRows ? row1 + 2 * n * pairs : a;
    dst_y0[2 * pairs] = LumaAt<L, C>(a);
    if constexpr (kTwoRows) dst_y1[2 * pairs] = LumaAt<L, C>(b);
    const ChromaSample c = ChromaOfColumn<L, Avg, C>(a, b);
    if constexpr (kOut == ChromaOut::kPlanes) {
      dst_u[pairs] = c.u;
      dst_v[pairs] = c.v;
    } else {
      StoreHalfLE(dst_u + 2 * pairs, ChromaPair<kOut>(c));
    }
  }
}

// Luma and full-resolution chroma of one row in one pass over its pixels.
template <class L, class C>
inline void ByteLayoutToYUV444(const uint8_t* __restrict src, uint8_t* __restrict dst_y,
                               uint8_t* __restrict dst_u, uint8_t* __restrict dst_v, int width) {
  for (int x = 0; x < width; ++x) {
    const uint8_t* p = src + L::bytes * x;
    dst_y[x] = LumaAt<L, C>(p);
    const ChromaSample c = ChromaOf<C>(p[L::R], p[L::G], p[L::B]);
    dst_u[x] = c.u;
    dst_v[x] = c.v;
  }
}

// ---- 2-byte word layouts -----------------------------------------------------------------

// Luma: each field widened exactly as the unpacking kernels widen it.
template <class L>
inline void WordLayoutToY(const uint8_t* __restrict src, uint8_t* __restrict dst_y, int width) {
  for (int x = 0; x < width; ++x) {
    const Unpacked<L> p = UnpackWord<L>(Load16(src + 2 * x));
    dst_y[x] = LimitedRange::Y(static_cast<int>(p.r), static_cast<int>(p.g), static_cast<int>(p.b));
  }
}

// A sum of 2^K fields of N bits holds N + K bits; it widens to 8 bits by replicating its
// top bits below (a 6-bit field summed over four pixels is already 8 bits).
template <int N, int K>
inline int WidenSum(uint32_t s) {
  constexpr int m = N + K;
  static_assert(m >= 4 && m <= 8, "sum does not widen to 8 bits");
  return static_cast<int>((s << (8 - m)) | (s >> (2 * m - 8)));
}

template <class L>
inline void WordLayoutToUV(const uint8_t* __restrict src, int stride, uint8_t* __restrict dst_u,
                           uint8_t* __restrict dst_v, int width) {
  const uint8_t* __restrict next = src + stride;
  const int pairs = width / 2;
  for (int i = 0; i < pairs; ++i) {
    const uint32_t w0 = Load16(src + 4 * i), w1 = Load16(src + 4 * i + 2);
    const uint32_t w2 = Load16(next + 4 * i), w3 = Load16(next + 4 * i + 2);
    const auto sum = [&](auto field) { return field(w0) + field(w1) + field(w2) + field(w3); };
    const int bb = WidenSum<L::bn, 2>(sum(Field<L::bs, L::bn>));
    const int gg = WidenSum<L::gn, 2>(sum(Field<L::gs, L::gn>));
    const int rr = WidenSum<L::rn, 2>(sum(Field<L::rs, L::rn>));
    dst_u[i] = LimitedRange::U(rr, gg, bb);
    dst_v[i] = LimitedRange::V(rr, gg, bb);
  }
  if (width & 1) {
    const uint32_t w0 = Load16(src + 4 * pairs), w2 = Load16(next + 4 * pairs);
    const int bb = WidenSum<L::bn, 1>(Field<L::bs, L::bn>(w0) + Field<L::bs, L::bn>(w2));
    const int gg = WidenSum<L::gn, 1>(Field<L::gs, L::gn>(w0) + Field<L::gs, L::gn>(w2));
    const int rr = WidenSum<L::rn, 1>(Field<L::rs, L::rn>(w0) + Field<L::rs, L::rn>(w2));
    dst_u[pairs] = LimitedRange::U(rr, gg, bb);
    dst_v[pairs] = LimitedRange::V(rr, gg, bb);
  }
}

using Trunc = TruncatingAverage;

}  // namespace

void ARGBToYUV420PairRow(const uint8_t* row0, const uint8_t* row1, uint8_t* y0, uint8_t* y1,
                         uint8_t* u, uint8_t* v, int width) {
  ByteLayoutToYUVPairs<LayoutARGB, Trunc, LimitedRange, true>(row0, row1, y0, y1, u, v, width);
}
void BGRAToYUV420PairRow(const uint8_t* row0, const uint8_t* row1, uint8_t* y0, uint8_t* y1,
                         uint8_t* u, uint8_t* v, int width) {
  ByteLayoutToYUVPairs<LayoutBGRA, Trunc, LimitedRange, true>(row0, row1, y0, y1, u, v, width);
}
void ABGRToYUV420PairRow(const uint8_t* row0, const uint8_t* row1, uint8_t* y0, uint8_t* y1,
                         uint8_t* u, uint8_t* v, int width) {
  ByteLayoutToYUVPairs<LayoutABGR, Trunc, LimitedRange, true>(row0, row1, y0, y1, u, v, width);
}
void RGBAToYUV420PairRow(const uint8_t* row0, const uint8_t* row1, uint8_t* y0, uint8_t* y1,
                         uint8_t* u, uint8_t* v, int width) {
  ByteLayoutToYUVPairs<LayoutRGBA, Trunc, LimitedRange, true>(row0, row1, y0, y1, u, v, width);
}
void ARGBToYUVJ420PairRow(const uint8_t* row0, const uint8_t* row1, uint8_t* y0, uint8_t* y1,
                          uint8_t* u, uint8_t* v, int width) {
  ByteLayoutToYUVPairs<LayoutARGB, NestedRoundingAverage, FullRange, true>(row0, row1, y0, y1, u, v,
                                                                           width);
}
void ARGBToNV12PairRow(const uint8_t* row0, const uint8_t* row1, uint8_t* y0, uint8_t* y1,
                       uint8_t* uv, int width) {
  ByteLayoutToYUVPairs<LayoutARGB, Trunc, LimitedRange, true, ChromaOut::kUV>(row0, row1, y0, y1,
                                                                              uv, nullptr, width);
}
void ARGBToNV21PairRow(const uint8_t* row0, const uint8_t* row1, uint8_t* y0, uint8_t* y1,
                       uint8_t* vu, int width) {
  ByteLayoutToYUVPairs<LayoutARGB, Trunc, LimitedRange, true, ChromaOut::kVU>(row0, row1, y0, y1,
                                                                              vu, nullptr, width);
}
void ARGBToYUV422Row(const uint8_t* src, uint8_t* y, uint8_t* u, uint8_t* v, int width) {
  ByteLayoutToYUVPairs<LayoutARGB, Trunc, LimitedRange, false>(src, nullptr, y, nullptr, u, v,
                                                               width);
}
void ARGBToYUV444Row(const uint8_t* src, uint8_t* y, uint8_t* u, uint8_t* v, int width) {
  ByteLayoutToYUV444<LayoutARGB, LimitedRange>(src, y, u, v, width);
}
void ARGBToYUVJ422Row(const uint8_t* src, uint8_t* y, uint8_t* u, uint8_t* v, int width) {
  ByteLayoutToYUVPairs<LayoutARGB, NestedRoundingAverage, FullRange, false>(src, nullptr, y,
                                                                            nullptr, u, v, width);
}

}  // namespace qv

using namespace qv;

extern "C" {

void ARGBToYRow_C(const uint8_t* src_argb, uint8_t* dst_y, int width) {
  ByteLayoutToY<LayoutARGB, LimitedRange>(src_argb, dst_y, width);
}
void BGRAToYRow_C(const uint8_t* src_bgra, uint8_t* dst_y, int width) {
  ByteLayoutToY<LayoutBGRA, LimitedRange>(src_bgra, dst_y, width);
}
void ABGRToYRow_C(const uint8_t* src_abgr, uint8_t* dst_y, int width) {
  ByteLayoutToY<LayoutABGR, LimitedRange>(src_abgr, dst_y, width);
}
void RGBAToYRow_C(const uint8_t* src_rgba, uint8_t* dst_y, int width) {
  ByteLayoutToY<LayoutRGBA, LimitedRange>(src_rgba, dst_y, width);
}
void RGB24ToYRow_C(const uint8_t* src_rgb24, uint8_t* dst_y, int width) {
  ByteLayoutToY<LayoutRGB24, LimitedRange>(src_rgb24, dst_y, width);
}
void RAWToYRow_C(const uint8_t* src_raw, uint8_t* dst_y, int width) {
  ByteLayoutToY<LayoutRAW, LimitedRange>(src_raw, dst_y, width);
}
void ARGBToYJRow_C(const uint8_t* src_argb, uint8_t* dst_y, int width) {
  ByteLayoutToY<LayoutARGB, FullRange>(src_argb, dst_y, width);
}
void RGB565ToYRow_C(const uint8_t* src_rgb565, uint8_t* dst_y, int width) {
  WordLayoutToY<LayoutRGB565>(src_rgb565, dst_y, width);
}
void ARGB1555ToYRow_C(const uint8_t* src_argb1555, uint8_t* dst_y, int width) {
  WordLayoutToY<LayoutARGB1555>(src_argb1555, dst_y, width);
}
void ARGB4444ToYRow_C(const uint8_t* src_argb4444, uint8_t* dst_y, int width) {
  WordLayoutToY<LayoutARGB4444>(src_argb4444, dst_y, width);
}

void ARGBToUVRow_C(const uint8_t* src_argb, int stride_argb, uint8_t* dst_u, uint8_t* dst_v,
                   int width) {
  ByteLayoutToUV<LayoutARGB, Trunc, LimitedRange>(src_argb, stride_argb, dst_u, dst_v, width);
}
void BGRAToUVRow_C(const uint8_t* src_bgra, int stride_bgra, uint8_t* dst_u, uint8_t* dst_v,
                   int width) {
  ByteLayoutToUV<LayoutBGRA, Trunc, LimitedRange>(src_bgra, stride_bgra, dst_u, dst_v, width);
}
void ABGRToUVRow_C(const uint8_t* src_abgr, int stride_abgr, uint8_t* dst_u, uint8_t* dst_v,
                   int width) {
  ByteLayoutToUV<LayoutABGR, Trunc, LimitedRange>(src_abgr, stride_abgr, dst_u, dst_v, width);
}
void RGBAToUVRow_C(const uint8_t* src_rgba, int stride_rgba, uint8_t* dst_u, uint8_t* dst_v,
                   int width) {
  ByteLayoutToUV<LayoutRGBA, Trunc, LimitedRange>(src_rgba, stride_rgba, dst_u, dst_v, width);
}
void RGB24ToUVRow_C(const uint8_t* src_rgb24, int stride_rgb24, uint8_t* dst_u, uint8_t* dst_v,
                    int width) {
  ByteLayoutToUV<LayoutRGB24, Trunc, LimitedRange>(src_rgb24, stride_rgb24, dst_u, dst_v, width);
}
void RAWToUVRow_C(const uint8_t* src_raw, int stride_raw, uint8_t* dst_u, uint8_t* dst_v,
                  int width) {
  ByteLayoutToUV<LayoutRAW, Trunc, LimitedRange>(src_raw, stride_raw, dst_u, dst_v, width);
}
void ARGBToUVJRow_C(const uint8_t* src_argb, int stride_argb, uint8_t* dst_u, uint8_t* dst_v,
                    int width) {
  ByteLayoutToUV<LayoutARGB, NestedRoundingAverage, FullRange>(src_argb, stride_argb, dst_u, dst_v,
                                                               width);
}
void RGB565ToUVRow_C(const uint8_t* src_rgb565, int stride_rgb565, uint8_t* dst_u, uint8_t* dst_v,
                     int width) {
  WordLayoutToUV<LayoutRGB565>(src_rgb565, stride_rgb565, dst_u, dst_v, width);
}
void ARGB1555ToUVRow_C(const uint8_t* src_argb1555, int stride_argb1555, uint8_t* dst_u,
                       uint8_t* dst_v, int width) {
  WordLayoutToUV<LayoutARGB1555>(src_argb1555, stride_argb1555, dst_u, dst_v, width);
}
void ARGB4444ToUVRow_C(const uint8_t* src_argb4444, int stride_argb4444, uint8_t* dst_u,
                       uint8_t* dst_v, int width) {
  WordLayoutToUV<LayoutARGB4444>(src_argb4444, stride_argb4444, dst_u, dst_v, width);
}

void ARGBToUV444Row_C(const uint8_t* __restrict src_argb, uint8_t* __restrict dst_u,
                      uint8_t* __restrict dst_v, int width) {
  for (int x = 0; x < width; ++x) {
    const uint8_t* p = src_argb + 4 * x;
    dst_u[x] = LimitedRange::U(p[2], p[1], p[0]);
    dst_v[x] = LimitedRange::V(p[2], p[1], p[0]);
  }
}

}  // extern "C"
