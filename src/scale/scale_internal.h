// Internal pieces of the scalers: the column sampler loops (32-bit and 64-bit positions),
// bounded sampling that never reads outside a source row, and the box column kernels that
// only the plane scaler uses.
#ifndef QV_YUV_SRC_SCALE_SCALE_INTERNAL_H_
#define QV_YUV_SRC_SCALE_SCALE_INTERNAL_H_

#include <stddef.h>
#include <stdint.h>

#include "qv_yuv/row.h"
#include "qv_yuv/scale.h"

namespace qv {

// Sources at least this wide need 64-bit positions: x + j * dx passes 2^31.
constexpr int kWideSource = 32768;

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
// the same for every row): the two source indices and the fraction of each destination
// column, from exact 64-bit positions. A column at a whole position takes its sample alone
// (the neighbour has no weight and is not read); one before the first sample takes sample 0
// and one past the last sample takes the last (the edge replicated, which is what
// interpolating towards a copy of the edge gives). So no read leaves the row, and the result
// elsewhere is that of ScaleFilterCols_C / ScaleFilterCols64_C.
struct FilterTap {
  int32_t a, b;
  uint32_t f;
};
void BuildFilterTaps(FilterTap* taps, int src_width, int dst_width, int x, int dx);

template <typename T>
inline void FilterColsTaps(T* __restrict dst, const T* __restrict src,
                           const FilterTap* __restrict taps, int dst_width) {
  for (int j = 0; j < dst_width; ++j) {
    const uint32_t a = src[taps[j].a], b = src[taps[j].b], f = taps[j].f;
    dst[j] = static_cast<T>(a + ((f * (b - a) + 32768u) >> 16));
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
