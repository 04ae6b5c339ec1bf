// YUV-to-RGB conversions of whole images. Most members are one row of yuv_to_rgb.def over a
// walk of yuv_to_rgb_walk.h (row kernel, coefficient record, chroma order, row walk, flipped
// side, fold rule); the rest are written out below.
#include <string.h>

#include "qv_yuv/convert.h"
#include "qv_yuv/row.h"
#include "src/common/frame.h"
#include "src/convert/yuv_to_rgb_walk.h"
#include "src/row/colour_rows.h"
#include "src/row/dither.h"
#include "src/row/yuv_formats_row.h"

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

// name, kernel, destination bytes per pixel, record (the chroma order is the kernel's).
#define QV_BIPLANAR(name, kernel, bytes, record)                                                   \
  int name(const uint8_t* src_y, int src_stride_y, const uint8_t* src_c, int src_stride_c,         \
           uint8_t* dst, int dst_stride, int width, int height) {                                  \
    return BiplanarToRgb<kernel, bytes>(src_y, src_stride_y, src_c, src_stride_c, dst, dst_stride, \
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

int I420ToRGB565Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                       int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst,
                       int dst_stride, const YuvColorConstants* yuvconstants, int width,
                       int height) {
  return PlanarToRgb<uint8_t, I422ToRGB565Row_C, kHalf, kNoFold, 2>(
      src_y, src_stride_y, QV_UV, dst, dst_stride, yuvconstants, width, height);
}

// Each row converted to ARGB in one scratch row, then narrowed with the dither word of table
// row y & 3, y counting the rows as they are converted from the top of the source.
int I420ToRGB565Dither(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                       int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst,
                       int dst_stride, const uint8_t* dither4x4, int width, int height) {
  if (AnyNull(src_y, src_u, src_v, dst) || BadSize(width, height)) return -1;
  // One ARGB row, rounded up to 32 bytes.
  ScratchBlock scratch((static_cast<uint64_t>(width) * 4 + 31) & ~uint64_t{31});
  if (!scratch.ok()) return -1;
  uint8_t* const argb = scratch.data();
  const int64_t cw = HalfUp(width);
  return walk::WalkNumbered(
      walk::kDst, width, height, walk::kWhole,
      [&](int r, const uint8_t* y, const uint8_t* u, const uint8_t* v, uint8_t* d, int n) {
        I422ToARGBRow_C(y, u, v, argb, &kYuvI601Constants, n);
        ARGBToRGB565DitherRow_C(argb, d, DitherRowWord(dither4x4, r), n);
      },
      walk::In(src_y, src_stride_y, width), walk::In(src_u, src_stride_u, cw, walk::kHalfRows),
      walk::In(src_v, src_stride_v, cw, walk::kHalfRows),
      walk::Out(dst, dst_stride, 2 * int64_t{width}));
}

}  // extern "C"

namespace {

// The 4:2:0 walk with the alpha kernel; the alpha plane has one row per output row. With
// attenuate, each row is premultiplied in place right after it is written.
int AlphaToArgb(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                const uint8_t* src_v, int src_stride_v, const uint8_t* src_a, int src_stride_a,
                uint8_t* dst, int dst_stride, const YuvColorConstants* k, int width, int height,
                int attenuate) {
  if (k == nullptr) return -1;
  const int64_t cw = HalfUp(width);
  return walk::Walk(
      walk::kDst, walk::kNoFold, width, height, walk::kWhole,
      [&](const uint8_t* y, const uint8_t* u, const uint8_t* v, const uint8_t* a, uint8_t* d,
          int n) {
        I422AlphaToARGBRow_C(y, u, v, a, d, k, n);
        if (attenuate) ARGBAttenuateRow_C(d, d, n);
      },
      walk::In(src_y, src_stride_y, width), walk::In(src_u, src_stride_u, cw, walk::kHalfRows),
      walk::In(src_v, src_stride_v, cw, walk::kHalfRows), walk::In(src_a, src_stride_a, width),
      walk::Out(dst, dst_stride, 4 * int64_t{width}));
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

// The rows of the table, expressed in the three walks above.
#define QV_SAMPLE_8 uint8_t
#define QV_SAMPLE_16 uint16_t
#define QV_CHROMA_k420 kHalf
#define QV_CHROMA_k422 kEvery
#define QV_CHROMA_k444 kEvery
#define QV_YUV_PLANAR(name, bits, kind, fold, bytes, kernel, record, order) \
  QV_PLANAR(name, QV_SAMPLE_##bits, kernel, QV_CHROMA_##kind, fold, bytes, record, QV_##order)
#define QV_YUV_BIPLANAR(name, bytes, kernel, record) QV_BIPLANAR(name, kernel, bytes, record)
#define QV_YUV_ALPHA(name, record, order) QV_ALPHA(name, record, QV_##order)
#include "src/convert/yuv_to_rgb.def"
#undef QV_YUV_PLANAR
#undef QV_YUV_BIPLANAR
#undef QV_YUV_ALPHA
#undef QV_SAMPLE_8
#undef QV_SAMPLE_16
#undef QV_CHROMA_k420
#undef QV_CHROMA_k422
#undef QV_CHROMA_k444
#undef QV_ALPHA

// ---- Grey, biplanar, packed -----------------------------------------------------------------
QV_PACKED(I400ToARGB, I400Row, kFlipDst, kFoldPlane, 1, kYuvI601Constants)
QV_PACKED(J400ToARGB, J400Row, kFlipSrc, kFoldPlane, 1, kYuvI601Constants)
QV_PACKED(YUY2ToARGB, YUY2ToARGBRow_C, kFlipSrc, kFoldPairs, 2, kYuvI601Constants)
QV_PACKED(UYVYToARGB, UYVYToARGBRow_C, kFlipSrc, kFoldPairs, 2, kYuvI601Constants)

QV_BIPLANAR(NV21ToYUV24, NV21ToYUV24Row, 3, kYuvI601Constants)  // the record is not used

// M420: groups of three rows (Y, Y, UV). Output row r reads Y row r & 1 of group r >> 1 and
// the group's UV row, so an odd last row starts the next group. Its walk is its own: one
// source plane whose rows interleave luma and chroma, so it keeps its own loop.
int M420ToARGB(const uint8_t* src_m420, int src_stride_m420, uint8_t* dst_argb, int dst_stride_argb,
               int width, int height) {
  if (AnyNull(src_m420, dst_argb) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(dst_argb, dst_stride_argb, height);
  const ptrdiff_t s = src_stride_m420;
  for (int r = 0; r < height; ++r) {
    const uint8_t* g = src_m420 + 3 * static_cast<ptrdiff_t>(r >> 1) * s;
    NV12ToARGBRow_C(g + (r & 1) * s, g + 2 * s, RowPtr(dst_argb, dst_stride_argb, r),
                    &kYuvI601Constants, width);
  }
  return 0;
}

// UYVY rows 2 * width bytes apart into BGR24 rows 3 * width bytes apart. An odd width is
// refused: its (width + 1) / 2 groups do not fit a row of 2 * width bytes. An upright image
// is one run of width x height pixels.
int UYVYToBGR24(const uint8_t* src_uyvy, uint8_t* dst_bgr24, int width, int height) {
  if (AnyNull(src_uyvy, dst_bgr24) || BadSize(width, height) || (width & 1)) return -1;
  const bool flip = TakeFlip(height);
  if (!RowFits(width, 3)) return -1;
  // Both sides are tight by definition: the fold only needs the folded lengths to fit.
  if (!flip && FoldRows(width, height, 3 * width, 3 * width)) {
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
  const int p = src_pixel_stride_uv;
  if (p == 1) {
    return PlanarToRgb<uint8_t, I422ToARGBRow_C, kHalf, kNoFold, 4>(
        src_y, src_stride_y, QV_UV, dst_argb, dst_stride_argb, yuvconstants, width, height);
  }
  if (p == 2 && src_stride_u == src_stride_v && Adjacent(src_v, src_u)) {
    return BiplanarToRgb<NV21ToARGBRow_C, 4>(src_y, src_stride_y, src_v, src_stride_v, dst_argb,
                                             dst_stride_argb, yuvconstants, width, height);
  }
  if (p == 2 && src_stride_u == src_stride_v && Adjacent(src_u, src_v)) {
    return BiplanarToRgb<NV12ToARGBRow_C, 4>(src_y, src_stride_y, src_u, src_stride_u, dst_argb,
                                             dst_stride_argb, yuvconstants, width, height);
  }
  const int cw = HalfUp(width), ch = HalfUp(height < 0 ? -height : height);
  if (static_cast<int64_t>(cw) * 2 > INT_MAX) return -1;  // the plane's stride is an int
  ScratchBlock scratch(static_cast<uint64_t>(cw) * 2 * static_cast<uint64_t>(ch));
  if (!scratch.ok()) return -1;
  // Samples p bytes apart: a gather of its own, into one NV12 chroma plane.
  uint8_t* const uv = scratch.data();
  for (int r = 0; r < ch; ++r) {
    const uint8_t* __restrict ur = RowPtr(src_u, src_stride_u, r);
    const uint8_t* __restrict vr = RowPtr(src_v, src_stride_v, r);
    uint8_t* __restrict out = RowPtr(uv, cw * 2, r);
    for (ptrdiff_t j = 0; j < cw; ++j) {
      out[2 * j] = ur[j * p];
      out[2 * j + 1] = vr[j * p];
    }
  }
  return BiplanarToRgb<NV12ToARGBRow_C, 4>(src_y, src_stride_y, uv, cw * 2, dst_argb,
                                           dst_stride_argb, yuvconstants, width, height);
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

// name, kernel, destination bytes per pixel, swapped output (the kernel of the other chroma
// order does the exchange).
#define QV_BIPLANAR_M(name, kernel, bytes, swap)                                                   \
  int name(const uint8_t* src_y, int src_stride_y, const uint8_t* src_c, int src_stride_c,         \
           uint8_t* dst, int dst_stride, const YuvColorConstants* record, int width,               \
           int height) {                                                                           \
    const MatrixRecord m(record, swap);                                                            \
    return BiplanarToRgb<kernel, bytes>(src_y, src_stride_y, src_c, src_stride_c, dst, dst_stride, \
                                        m.k, width, height);                                       \
  }

// name, kernel, destination bytes per pixel, swapped output (the kernel reading U and V
// exchanged does the exchange).
#define QV_PACKED_M(name, kernel, bytes, swap)                                                   \
  int name(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,                     \
           const YuvColorConstants* record, int width, int height) {                             \
    const MatrixRecord m(record, swap);                                                          \
    return PackedToRgb<kernel, kFlipSrc, kFoldPairs, 2, bytes>(src, src_stride, dst, dst_stride, \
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
  QV_BIPLANAR_M(name, kernel, bytes, QV_M_SWAP_##order)
#define QV_YUV_PACKED_MATRIX(name, bytes, kernel, order) \
  QV_PACKED_M(name, kernel, bytes, QV_M_SWAP_##order)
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

// ==== Additions: formats =====================================================================
// The Matrix forms of 10-bit 4:2:2 and 4:4:4 and 12-bit 4:2:0 planar images (the forms with
// the built-in record are rows of yuv_to_rgb.def), samples in 16-bit words in the high bits
// (P010, P016, P210) with interleaved chroma, and interleaved 4:2:2 and 4:4:4 chroma (NV16,
// NV61, NV24, NV42): one row each over the walks of yuv_to_rgb_walk.h. The 16-bit word
// formats use one kernel for every depth: luma is the word itself and chroma its top 8 bits.

using namespace qv::row;

// name, sample type, kernel, chroma rows, coalescing, destination bytes per pixel (the record
// is the caller's).
#define QV_PLANAR_MATRIX(name, T, kernel, rows, fold, bytes)                                      \
  int name(const T* src_y, int src_stride_y, const T* src_u, int src_stride_u, const T* src_v,    \
           int src_stride_v, uint8_t* dst, int dst_stride, const YuvColorConstants* yuvconstants, \
           int width, int height) {                                                               \
    return PlanarToRgb<T, kernel, rows, fold, bytes>(src_y, src_stride_y, QV_UV, dst, dst_stride, \
                                                     yuvconstants, width, height);                \
  }

// name, sample type, kernel, chroma rows, coalescing, destination bytes per pixel.
#define QV_BIPLANAR_MATRIX(name, T, kernel, rows, fold, bytes)                                   \
  int name(const T* src_y, int src_stride_y, const T* src_c, int src_stride_c, uint8_t* dst,     \
           int dst_stride, const YuvColorConstants* yuvconstants, int width, int height) {       \
    return BiplanarToRgbT<T, kernel, rows, fold, bytes>(                                         \
        src_y, src_stride_y, src_c, src_stride_c, dst, dst_stride, yuvconstants, width, height); \
  }

extern "C" {

QV_PLANAR_MATRIX(I210ToARGBMatrix, uint16_t, I210ToARGBRow_C, kEvery, kFold422, 4)
QV_PLANAR_MATRIX(I210ToAR30Matrix, uint16_t, I210ToAR30Row_C, kEvery, kFold422, 4)
QV_PLANAR_MATRIX(I410ToARGBMatrix, uint16_t, I410ToARGBRow, kEvery, kFold444, 4)
QV_PLANAR_MATRIX(I410ToAR30Matrix, uint16_t, I410ToAR30Row, kEvery, kFold444, 4)
QV_PLANAR_MATRIX(I012ToARGBMatrix, uint16_t, I212ToARGBRow, kHalf, kNoFold, 4)
QV_PLANAR_MATRIX(I012ToAR30Matrix, uint16_t, I212ToAR30Row, kHalf, kNoFold, 4)

QV_BIPLANAR_MATRIX(P010ToARGBMatrix, uint16_t, P210ToARGBRow, kHalf, kNoFold, 4)
QV_BIPLANAR_MATRIX(P010ToAR30Matrix, uint16_t, P210ToAR30Row, kHalf, kNoFold, 4)
QV_BIPLANAR_MATRIX(P016ToARGBMatrix, uint16_t, P210ToARGBRow, kHalf, kNoFold, 4)
QV_BIPLANAR_MATRIX(P016ToAR30Matrix, uint16_t, P210ToAR30Row, kHalf, kNoFold, 4)
QV_BIPLANAR_MATRIX(P210ToARGBMatrix, uint16_t, P210ToARGBRow, kEvery, kFold422, 4)
QV_BIPLANAR_MATRIX(P210ToAR30Matrix, uint16_t, P210ToAR30Row, kEvery, kFold422, 4)
QV_BIPLANAR_MATRIX(NV16ToARGBMatrix, uint8_t, NV12ToARGBRow_C, kEvery, kFold422, 4)
QV_BIPLANAR_MATRIX(NV61ToARGBMatrix, uint8_t, NV21ToARGBRow_C, kEvery, kFold422, 4)
QV_BIPLANAR_MATRIX(NV24ToARGBMatrix, uint8_t, NV24ToARGBRow, kEvery, kFold444, 4)
QV_BIPLANAR_MATRIX(NV42ToARGBMatrix, uint8_t, NV42ToARGBRow, kEvery, kFold444, 4)

}  // extern "C"

#undef QV_PLANAR_MATRIX
#undef QV_BIPLANAR_MATRIX

// ---- end of additions: formats ----

#undef QV_PLANAR
#undef QV_BIPLANAR
#undef QV_PACKED
#undef QV_UV
#undef QV_VU
