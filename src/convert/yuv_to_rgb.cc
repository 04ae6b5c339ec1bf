// YUV-to-RGB conversions of whole images. Every member is one line over a walk of
// yuv_to_rgb_walk.h: its row kernel, coefficient record, chroma order, row walk, flipped side
// and coalescing rule. Outputs with red and blue in each other's places (ABGR, BGRA, RAW,
// AB30) use the kernel of the unswapped layout with the exchanged-chroma record and the U and
// V planes exchanged; for interleaved chroma the kernel of the other chroma order does it.
#include <string.h>

#include "qv_yuv/convert.h"
#include "qv_yuv/row.h"
#include "src/common/frame.h"
#include "src/convert/yuv_to_rgb_walk.h"
#include "src/row/colour_rows.h"
#include "src/row/dither.h"

using namespace qv;
using namespace qv::yuv2rgb;

namespace {

// Record-free kernels in the shape of the single-plane walk.
void I400Row(const uint8_t* src, uint8_t* dst, const YuvColorConstants*, int width) {
  I400ToARGBRow_C(src, dst, width);
}
void J400Row(const uint8_t* src, uint8_t* dst, const YuvColorConstants*, int width) {
  J400ToARGBRow_C(src, dst, width);
}
void NV21ToYUV24Row(const uint8_t* src_y, const uint8_t* src_vu, uint8_t* dst,
                    const YuvColorConstants*, int width) {
  NV21ToYUV24Row_C(src_y, src_vu, dst, width);
}

}  // namespace

// Chroma order of a planar member: as given (U, V) or exchanged (V, U).
#define QV_UV src_u, src_stride_u, src_v, src_stride_v
#define QV_VU src_v, src_stride_v, src_u, src_stride_u

// name, sample type, kernel, chroma rows, coalescing, destination bytes per pixel, record,
// chroma order.
#define QV_PLANAR(name, T, kernel, rows, fold, bytes, record, order)                              \
  int name(const T* src_y, int src_stride_y, const T* src_u, int src_stride_u, const T* src_v,    \
           int src_stride_v, uint8_t* dst, int dst_stride, int width, int height) {               \
    return PlanarToRgb<T, kernel, rows, fold, bytes>(src_y, src_stride_y, order, dst, dst_stride, \
                                                     &record, width, height);                     \
  }

// name, kernel, record (the chroma order is the kernel's).
#define QV_BIPLANAR(name, kernel, record)                                                   \
  int name(const uint8_t* src_y, int src_stride_y, const uint8_t* src_c, int src_stride_c,  \
           uint8_t* dst, int dst_stride, int width, int height) {                           \
    return BiplanarToRgb<kernel>(src_y, src_stride_y, src_c, src_stride_c, dst, dst_stride, \
                                 &record, width, height);                                   \
  }

// name, kernel, flipped side, coalescing, source bytes per pixel, record.
#define QV_PACKED(name, kernel, flip, fold, src_bytes, record)                             \
  int name(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,    \
           int height) {                                                                   \
    return PackedToRgb<kernel, flip, fold, src_bytes, 4>(src, src_stride, dst, dst_stride, \
                                                         &record, width, height);          \
  }

namespace {
constexpr int kHalf = kChromaHalfRows;   // 4:2:0: chroma row r >> 1
constexpr int kEvery = kChromaEveryRow;  // 4:2:2, 4:4:4: chroma row r
}  // namespace

extern "C" {

// ---- Planar 4:2:0 -------------------------------------------------------------------------
QV_PLANAR(I420ToARGB, uint8_t, I422ToARGBRow_C, kHalf, kNoFold, 4, kYuvI601Constants, QV_UV)
QV_PLANAR(I420ToABGR, uint8_t, I422ToARGBRow_C, kHalf, kNoFold, 4, kYvuI601Constants, QV_VU)
QV_PLANAR(J420ToARGB, uint8_t, I422ToARGBRow_C, kHalf, kNoFold, 4, kYuvJPEGConstants, QV_UV)
QV_PLANAR(J420ToABGR, uint8_t, I422ToARGBRow_C, kHalf, kNoFold, 4, kYvuJPEGConstants, QV_VU)
QV_PLANAR(H420ToARGB, uint8_t, I422ToARGBRow_C, kHalf, kNoFold, 4, kYuvH709Constants, QV_UV)
QV_PLANAR(H420ToABGR, uint8_t, I422ToARGBRow_C, kHalf, kNoFold, 4, kYvuH709Constants, QV_VU)
QV_PLANAR(I420ToRGBA, uint8_t, I422ToRGBARow_C, kHalf, kNoFold, 4, kYuvI601Constants, QV_UV)
QV_PLANAR(I420ToBGRA, uint8_t, I422ToRGBARow_C, kHalf, kNoFold, 4, kYvuI601Constants, QV_VU)
QV_PLANAR(I420ToRGB24, uint8_t, I422ToRGB24Row_C, kHalf, kNoFold, 3, kYuvI601Constants, QV_UV)
QV_PLANAR(I420ToRAW, uint8_t, I422ToRGB24Row_C, kHalf, kNoFold, 3, kYvuI601Constants, QV_VU)
QV_PLANAR(H420ToRGB24, uint8_t, I422ToRGB24Row_C, kHalf, kNoFold, 3, kYuvH709Constants, QV_UV)
QV_PLANAR(H420ToRAW, uint8_t, I422ToRGB24Row_C, kHalf, kNoFold, 3, kYvuH709Constants, QV_VU)
QV_PLANAR(I420ToARGB1555, uint8_t, I422ToARGB1555Row_C, kHalf, kNoFold, 2, kYuvI601Constants, QV_UV)
QV_PLANAR(I420ToARGB4444, uint8_t, I422ToARGB4444Row_C, kHalf, kNoFold, 2, kYuvI601Constants, QV_UV)
QV_PLANAR(I420ToAR30, uint8_t, I422ToAR30Row_C, kHalf, kNoFold, 4, kYuvI601Constants, QV_UV)
QV_PLANAR(H420ToAR30, uint8_t, I422ToAR30Row_C, kHalf, kNoFold, 4, kYuvH709Constants, QV_UV)

int I420ToRGB565Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                       int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst,
                       int dst_stride, const YuvColorConstants* yuvconstants, int width,
                       int height) {
  return PlanarToRgb<uint8_t, I422ToRGB565Row_C, kHalf, kNoFold, 2>(
      src_y, src_stride_y, QV_UV, dst, dst_stride, yuvconstants, width, height);
}

#define QV_RGB565(name, record)                                                             \
  int name(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,  \
           const uint8_t* src_v, int src_stride_v, uint8_t* dst, int dst_stride, int width, \
           int height) {                                                                    \
    return I420ToRGB565Matrix(src_y, src_stride_y, QV_UV, dst, dst_stride, &record, width,  \
                              height);                                                      \
  }
QV_RGB565(I420ToRGB565, kYuvI601Constants)
QV_RGB565(J420ToRGB565, kYuvJPEGConstants)
QV_RGB565(H420ToRGB565, kYuvH709Constants)

// Each row converted to ARGB in one scratch row, then narrowed with the dither word of table
// row y & 3, y counting the rows as they are converted from the top of the source.
int I420ToRGB565Dither(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                       int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst,
                       int dst_stride, const uint8_t* dither4x4, int width, int height) {
  if (AnyNull(src_y, src_u, src_v, dst) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(dst, dst_stride, height);
  // One ARGB row, rounded up to 32 bytes.
  ScratchBlock scratch((static_cast<uint64_t>(width) * 4 + 31) & ~uint64_t{31});
  if (!scratch.ok()) return -1;
  uint8_t* const argb = scratch.data();
  const Plane<const uint8_t> y{src_y, src_stride_y}, u{src_u, src_stride_u}, v{src_v, src_stride_v};
  const Plane<uint8_t> d{dst, dst_stride};
  WalkRows<kHalf>(height, [&](int r, int c) {
    I422ToARGBRow_C(y.Row(r), u.Row(c), v.Row(c), argb, &kYuvI601Constants, width);
    ARGBToRGB565DitherRow_C(argb, d.Row(r), DitherRowWord(dither4x4, r), width);
  });
  return 0;
}

// ---- Planar 4:2:2 and 4:4:4 ---------------------------------------------------------------
QV_PLANAR(I422ToARGB, uint8_t, I422ToARGBRow_C, kEvery, kFold422, 4, kYuvI601Constants, QV_UV)
QV_PLANAR(I422ToABGR, uint8_t, I422ToARGBRow_C, kEvery, kFold422, 4, kYvuI601Constants, QV_VU)
QV_PLANAR(J422ToARGB, uint8_t, I422ToARGBRow_C, kEvery, kFold422, 4, kYuvJPEGConstants, QV_UV)
QV_PLANAR(J422ToABGR, uint8_t, I422ToARGBRow_C, kEvery, kFold422, 4, kYvuJPEGConstants, QV_VU)
QV_PLANAR(H422ToARGB, uint8_t, I422ToARGBRow_C, kEvery, kFold422, 4, kYuvH709Constants, QV_UV)
QV_PLANAR(H422ToABGR, uint8_t, I422ToARGBRow_C, kEvery, kFold422, 4, kYvuH709Constants, QV_VU)
QV_PLANAR(I422ToRGBA, uint8_t, I422ToRGBARow_C, kEvery, kNoFold, 4, kYuvI601Constants, QV_UV)
QV_PLANAR(I422ToBGRA, uint8_t, I422ToRGBARow_C, kEvery, kNoFold, 4, kYvuI601Constants, QV_VU)
QV_PLANAR(I422ToRGB565, uint8_t, I422ToRGB565Row_C, kEvery, kNoFold, 2, kYuvI601Constants, QV_UV)
QV_PLANAR(I444ToARGB, uint8_t, I444ToARGBRow_C, kEvery, kFold444, 4, kYuvI601Constants, QV_UV)
QV_PLANAR(I444ToABGR, uint8_t, I444ToARGBRow_C, kEvery, kFold444, 4, kYvuI601Constants, QV_VU)
QV_PLANAR(J444ToARGB, uint8_t, I444ToARGBRow_C, kEvery, kFold444, 4, kYuvJPEGConstants, QV_UV)

// ---- 10-bit planar 4:2:0 ------------------------------------------------------------------
QV_PLANAR(I010ToARGB, uint16_t, I210ToARGBRow_C, kHalf, kNoFold, 4, kYuvI601Constants, QV_UV)
QV_PLANAR(I010ToABGR, uint16_t, I210ToARGBRow_C, kHalf, kNoFold, 4, kYvuI601Constants, QV_VU)
QV_PLANAR(H010ToARGB, uint16_t, I210ToARGBRow_C, kHalf, kNoFold, 4, kYuvH709Constants, QV_UV)
QV_PLANAR(H010ToABGR, uint16_t, I210ToARGBRow_C, kHalf, kNoFold, 4, kYvuH709Constants, QV_VU)
QV_PLANAR(I010ToAR30, uint16_t, I210ToAR30Row_C, kHalf, kNoFold, 4, kYuvI601Constants, QV_UV)
QV_PLANAR(I010ToAB30, uint16_t, I210ToAR30Row_C, kHalf, kNoFold, 4, kYvuI601Constants, QV_VU)
QV_PLANAR(H010ToAR30, uint16_t, I210ToAR30Row_C, kHalf, kNoFold, 4, kYuvH709Constants, QV_UV)
QV_PLANAR(H010ToAB30, uint16_t, I210ToAR30Row_C, kHalf, kNoFold, 4, kYvuH709Constants, QV_VU)

// ---- 4:2:0 with an alpha plane --------------------------------------------------------------

}  // extern "C"

namespace {

// The 4:2:0 walk with the alpha kernel; the alpha plane has one row per output row. With
// attenuate, each row is premultiplied in place right after it is written.
int AlphaToArgb(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                const uint8_t* src_v, int src_stride_v, const uint8_t* src_a, int src_stride_a,
                uint8_t* dst, int dst_stride, const YuvColorConstants* k, int width, int height,
                int attenuate) {
  if (AnyNull(src_y, src_u, src_v, src_a, dst, k) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(dst, dst_stride, height);
  const Plane<const uint8_t> y{src_y, src_stride_y}, u{src_u, src_stride_u}, v{src_v, src_stride_v},
      a{src_a, src_stride_a};
  const Plane<uint8_t> d{dst, dst_stride};
  WalkRows<kChromaHalfRows>(height, [&](int r, int c) {
    I422AlphaToARGBRow_C(y.Row(r), u.Row(c), v.Row(c), a.Row(r), d.Row(r), k, width);
    if (attenuate) ARGBAttenuateRow_C(d.Row(r), d.Row(r), width);
  });
  return 0;
}

}  // namespace

extern "C" {

#define QV_ALPHA(name, record, order)                                                             \
  int name(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,        \
           const uint8_t* src_v, int src_stride_v, const uint8_t* src_a, int src_stride_a,        \
           uint8_t* dst, int dst_stride, int width, int height, int attenuate) {                  \
    return AlphaToArgb(src_y, src_stride_y, order, src_a, src_stride_a, dst, dst_stride, &record, \
                       width, height, attenuate);                                                 \
  }
QV_ALPHA(I420AlphaToARGB, kYuvI601Constants, QV_UV)
QV_ALPHA(I420AlphaToABGR, kYvuI601Constants, QV_VU)

// ---- Grey, biplanar, packed -----------------------------------------------------------------
QV_PACKED(I400ToARGB, I400Row, kFlipDst, kFoldPlane, 1, kYuvI601Constants)
QV_PACKED(J400ToARGB, J400Row, kFlipSrc, kFoldPlane, 1, kYuvI601Constants)
QV_PACKED(YUY2ToARGB, YUY2ToARGBRow_C, kFlipSrc, kFoldPairs, 2, kYuvI601Constants)
QV_PACKED(UYVYToARGB, UYVYToARGBRow_C, kFlipSrc, kFoldPairs, 2, kYuvI601Constants)

QV_BIPLANAR(NV12ToARGB, NV12ToARGBRow_C, kYuvI601Constants)
QV_BIPLANAR(NV21ToARGB, NV21ToARGBRow_C, kYuvI601Constants)
QV_BIPLANAR(NV12ToABGR, NV21ToARGBRow_C, kYvuI601Constants)
QV_BIPLANAR(NV21ToABGR, NV12ToARGBRow_C, kYvuI601Constants)
QV_BIPLANAR(NV12ToRGB24, NV12ToRGB24Row_C, kYuvI601Constants)
QV_BIPLANAR(NV21ToRGB24, NV21ToRGB24Row_C, kYuvI601Constants)
QV_BIPLANAR(NV12ToRAW, NV21ToRGB24Row_C, kYvuI601Constants)
QV_BIPLANAR(NV21ToRAW, NV12ToRGB24Row_C, kYvuI601Constants)
QV_BIPLANAR(NV12ToRGB565, NV12ToRGB565Row_C, kYuvI601Constants)
QV_BIPLANAR(NV21ToYUV24, NV21ToYUV24Row, kYuvI601Constants)  // the record is not used

// M420: groups of three rows (Y, Y, UV). Output row r reads Y row r & 1 of group r >> 1 and
// the group's UV row, so an odd last row starts the next group.
int M420ToARGB(const uint8_t* src_m420, int src_stride_m420, uint8_t* dst_argb, int dst_stride_argb,
               int width, int height) {
  if (AnyNull(src_m420, dst_argb) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(dst_argb, dst_stride_argb, height);
  const Plane<uint8_t> d{dst_argb, dst_stride_argb};
  const ptrdiff_t s = src_stride_m420;
  WalkRows<kChromaHalfRows>(height, [&](int r, int group) {
    const uint8_t* g = src_m420 + 3 * static_cast<ptrdiff_t>(group) * s;
    NV12ToARGBRow_C(g + (r & 1) * s, g + 2 * s, d.Row(r), &kYuvI601Constants, width);
  });
  return 0;
}

// UYVY rows 2 * width bytes apart into BGR24 rows 3 * width bytes apart. An odd width is
// refused: its (width + 1) / 2 groups do not fit a row of 2 * width bytes. An upright image
// is one run of width x height pixels.
int UYVYToBGR24(const uint8_t* src_uyvy, uint8_t* dst_bgr24, int width, int height) {
  if (AnyNull(src_uyvy, dst_bgr24) || BadSize(width, height) || (width & 1)) return -1;
  const bool flip = TakeFlip(height);
  if (!flip && FoldFits(width, height, 3)) {
    UYVYToBGR24Row_C(src_uyvy, dst_bgr24, &kYuvI601Constants, width * height);
    return 0;
  }
  const ptrdiff_t src_row = static_cast<ptrdiff_t>(width) * 2, dst_row = src_row / 2 * 3;
  for (int r = 0; r < height; ++r) {
    const ptrdiff_t from = flip ? height - 1 - r : r;
    UYVYToBGR24Row_C(src_uyvy + from * src_row, dst_bgr24 + r * dst_row, &kYuvI601Constants, width);
  }
  return 0;
}

}  // extern "C"

// ---- Android 4:2:0 ----------------------------------------------------------------------------

namespace {

bool Adjacent(const uint8_t* first, const uint8_t* second) {
  return reinterpret_cast<uintptr_t>(first) + 1 == reinterpret_cast<uintptr_t>(second);
}

}  // namespace

extern "C" {

// Chroma samples p bytes apart: planar (p = 1) and single interleaved planes (p = 2 with
// V just before or just after U) are walked in place; anything else is gathered into one
// scratch NV12 plane first.
int Android420ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                           int src_stride_u, const uint8_t* src_v, int src_stride_v,
                           int src_pixel_stride_uv, uint8_t* dst_argb, int dst_stride_argb,
                           const YuvColorConstants* yuvconstants, int width, int height) {
  if (AnyNull(src_y, src_u, src_v, dst_argb, yuvconstants) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(dst_argb, dst_stride_argb, height);
  const Plane<const uint8_t> y{src_y, src_stride_y};
  const Plane<uint8_t> d{dst_argb, dst_stride_argb};
  const int p = src_pixel_stride_uv;
  if (p == 1) {
    PlanarRows<uint8_t, I422ToARGBRow_C, kChromaHalfRows>(
        y, {src_u, src_stride_u}, {src_v, src_stride_v}, d, yuvconstants, width, height);
    return 0;
  }
  if (p == 2 && src_stride_u == src_stride_v && Adjacent(src_v, src_u)) {
    BiplanarRows<NV21ToARGBRow_C>(y, {src_v, src_stride_v}, d, yuvconstants, width, height);
    return 0;
  }
  if (p == 2 && src_stride_u == src_stride_v && Adjacent(src_u, src_v)) {
    BiplanarRows<NV12ToARGBRow_C>(y, {src_u, src_stride_u}, d, yuvconstants, width, height);
    return 0;
  }
  const int cw = HalfUp(width), ch = HalfUp(height);
  if (static_cast<int64_t>(cw) * 2 > INT_MAX) return -1;  // the plane's stride is an int
  ScratchBlock scratch(static_cast<uint64_t>(cw) * 2 * static_cast<uint64_t>(ch));
  if (!scratch.ok()) return -1;
  const Plane<uint8_t> uv{scratch.data(), cw * 2};
  const Plane<const uint8_t> u{src_u, src_stride_u}, v{src_v, src_stride_v};
  for (int r = 0; r < ch; ++r) {
    const uint8_t* __restrict ur = u.Row(r);
    const uint8_t* __restrict vr = v.Row(r);
    uint8_t* __restrict out = uv.Row(r);
    for (ptrdiff_t j = 0; j < cw; ++j) {
      out[2 * j] = ur[j * p];
      out[2 * j + 1] = vr[j * p];
    }
  }
  BiplanarRows<NV12ToARGBRow_C>(y, {uv.p, uv.stride}, d, yuvconstants, width, height);
  return 0;
}

int Android420ToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                     const uint8_t* src_v, int src_stride_v, int src_pixel_stride_uv,
                     uint8_t* dst_argb, int dst_stride_argb, int width, int height) {
  return Android420ToARGBMatrix(src_y, src_stride_y, QV_UV, src_pixel_stride_uv, dst_argb,
                                dst_stride_argb, &kYuvI601Constants, width, height);
}

int Android420ToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                     const uint8_t* src_v, int src_stride_v, int src_pixel_stride_uv,
                     uint8_t* dst_abgr, int dst_stride_abgr, int width, int height) {
  return Android420ToARGBMatrix(src_y, src_stride_y, QV_VU, src_pixel_stride_uv, dst_abgr,
                                dst_stride_abgr, &kYvuI601Constants, width, height);
}

}  // extern "C"

// ---- Additions: the Matrix forms ---------------------------------------------------------
// Every walk above once more, with the caller's record. The caller passes the record of the
// unswapped output (kYuvH709ExactConstants for ABGR as for ARGB); the red-blue swapped
// outputs build its U/V-exchanged twin on the stack and exchange the planes, as the named
// swapped members do with their Yvu records.

namespace {

// The record a Matrix member hands its walk: the caller's, or its exchanged twin; a null
// record stays null, which the walks refuse.
struct MatrixRecord {
  YuvColorConstants exchanged;
  const YuvColorConstants* k;
  MatrixRecord(const YuvColorConstants* c, bool swap) : exchanged(), k(c) {
    if (c && swap) {
      exchanged = Exchanged(*c);
      k = &exchanged;
    }
  }
};

}  // namespace

// name, sample type, kernel, chroma rows, coalescing, destination bytes per pixel, chroma
// order, swapped output.
#define QV_PLANAR_M(name, T, kernel, rows, fold, bytes, order, swap)                           \
  int name(const T* src_y, int src_stride_y, const T* src_u, int src_stride_u, const T* src_v, \
           int src_stride_v, uint8_t* dst, int dst_stride, const YuvColorConstants* record,    \
           int width, int height) {                                                            \
    const MatrixRecord m(record, swap);                                                        \
    return PlanarToRgb<T, kernel, rows, fold, bytes>(src_y, src_stride_y, order, dst,          \
                                                     dst_stride, m.k, width, height);          \
  }

// name, kernel, swapped output (the kernel of the other chroma order does the exchange).
#define QV_BIPLANAR_M(name, kernel, swap)                                                   \
  int name(const uint8_t* src_y, int src_stride_y, const uint8_t* src_c, int src_stride_c,  \
           uint8_t* dst, int dst_stride, const YuvColorConstants* record, int width,        \
           int height) {                                                                    \
    const MatrixRecord m(record, swap);                                                     \
    return BiplanarToRgb<kernel>(src_y, src_stride_y, src_c, src_stride_c, dst, dst_stride, \
                                 m.k, width, height);                                       \
  }

// name, kernel, swapped output (the kernel reading U and V exchanged does the exchange).
#define QV_PACKED_M(name, kernel, swap)                                                      \
  int name(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,                 \
           const YuvColorConstants* record, int width, int height) {                         \
    const MatrixRecord m(record, swap);                                                      \
    return PackedToRgb<kernel, kFlipSrc, kFoldPairs, 2, 4>(src, src_stride, dst, dst_stride, \
                                                           m.k, width, height);              \
  }

#define QV_ALPHA_M(name, order, swap)                                                            \
  int name(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,       \
           const uint8_t* src_v, int src_stride_v, const uint8_t* src_a, int src_stride_a,       \
           uint8_t* dst, int dst_stride, const YuvColorConstants* record, int width, int height, \
           int attenuate) {                                                                      \
    const MatrixRecord m(record, swap);                                                          \
    return AlphaToArgb(src_y, src_stride_y, order, src_a, src_stride_a, dst, dst_stride, m.k,    \
                       width, height, attenuate);                                                \
  }

extern "C" {

// The rows of yuv_to_rgb_matrix.def, expressed in the walks above.
#define QV_M_SAMPLE_8 uint8_t
#define QV_M_SAMPLE_16 uint16_t
#define QV_M_CHROMA_k420 kHalf
#define QV_M_CHROMA_k422 kEvery
#define QV_M_CHROMA_k444 kEvery
#define QV_M_SWAP_UV false
#define QV_M_SWAP_VU true
#define QV_YUV_PLANAR_MATRIX(name, bits, kind, fold, bytes, kernel, order)                \
  QV_PLANAR_M(name, QV_M_SAMPLE_##bits, kernel, QV_M_CHROMA_##kind, fold, bytes, QV_##order, \
              QV_M_SWAP_##order)
#define QV_YUV_BIPLANAR_MATRIX(name, bytes, kernel, order) \
  QV_BIPLANAR_M(name, kernel, QV_M_SWAP_##order)
#define QV_YUV_PACKED_MATRIX(name, kernel, order) QV_PACKED_M(name, kernel, QV_M_SWAP_##order)
#define QV_YUV_ALPHA_MATRIX(name, order) QV_ALPHA_M(name, QV_##order, QV_M_SWAP_##order)
#include "src/convert/yuv_to_rgb_matrix.def"
#undef QV_YUV_PLANAR_MATRIX
#undef QV_YUV_BIPLANAR_MATRIX
#undef QV_YUV_PACKED_MATRIX
#undef QV_YUV_ALPHA_MATRIX
#undef QV_M_SAMPLE_8
#undef QV_M_SAMPLE_16
#undef QV_M_CHROMA_k420
#undef QV_M_CHROMA_k422
#undef QV_M_CHROMA_k444
#undef QV_M_SWAP_UV
#undef QV_M_SWAP_VU

}  // extern "C"
