// RGB-to-YUV plane conversions: three walks (4:2:0 pairs of rows, single rows into planar
// outputs, single rows into packed 4:2:2), each exported function one instance of a walk
// with its kernels. Colour arithmetic lives in the row kernels.
#include "qv_yuv/convert.h"
#include "qv_yuv/row.h"
#include "src/common/frame.h"
#include "src/row/pixel_layouts.h"

namespace qv {
namespace {

using YRowFn = void (*)(const uint8_t*, uint8_t*, int);
using UVRowFn = void (*)(const uint8_t*, int, uint8_t*, uint8_t*, int);
using UnpackRowFn = void (*)(const uint8_t*, uint8_t*, int);
using MergeRowFn = void (*)(const uint8_t*, const uint8_t*, uint8_t*, int);
using PackRowFn = void (*)(const uint8_t*, const uint8_t*, const uint8_t*, uint8_t*, int);

// The optional widening of a source row to ARGB before the ARGB kernels read it.
struct NoUnpack {
  static constexpr bool kActive = false;
  static void Run(const uint8_t*, uint8_t*, int) {}
};
template <UnpackRowFn F>
struct UnpackWith {
  static constexpr bool kActive = true;
  static void Run(const uint8_t* src, uint8_t* dst, int width) { F(src, dst, width); }
};

// ---- 4:2:0 walk --------------------------------------------------------------------------

// Chroma written straight into U and V planes.
struct PlanarChroma {
  uint8_t* u;
  int stride_u;
  uint8_t* v;
  int stride_v;

  bool missing() const { return AnyNull(u, v); }
  static constexpr bool kNeedsScratch = false;
  static size_t ScratchBytes(int) { return 0; }
  void Bind(uint8_t*, int) {}
  uint8_t* U(int row) const { return RowPtr(u, stride_u, row); }
  uint8_t* V(int row) const { return RowPtr(v, stride_v, row); }
  void Commit(int) const {}
};

// Chroma computed into scratch U and V rows, then interleaved into one plane: U first
// (NV12) or V first (NV21).
template <bool VFirst>
struct InterleavedChroma {
  uint8_t* uv;
  int stride_uv;
  uint8_t* u_row = nullptr;
  uint8_t* v_row = nullptr;
  int halfwidth = 0;

  bool missing() const { return AnyNull(uv); }
  static constexpr bool kNeedsScratch = true;
  static size_t RowSize(int width) { return Round32(static_cast<size_t>(HalfUp(width))); }
  static size_t ScratchBytes(int width) { return 2 * RowSize(width); }
  void Bind(uint8_t* scratch, int width) {
    u_row = scratch;
    v_row = scratch + RowSize(width);
    halfwidth = HalfUp(width);
  }
  uint8_t* U(int) const { return u_row; }
  uint8_t* V(int) const { return v_row; }
  void Commit(int row) const {
    if (VFirst) {
      MergeUVRow_C(v_row, u_row, RowPtr(uv, stride_uv, row), halfwidth);
    } else {
      MergeUVRow_C(u_row, v_row, RowPtr(uv, stride_uv, row), halfwidth);
    }
  }
};

// Walks source rows in pairs: chroma of the pair and luma of each row, in one pass of the
// two-row kernel; an odd last row alone, its chroma averaged with itself. Layouts without a
// direct kernel pass Unpack, which widens each source row into its own scratch ARGB row
// first. Arguments are already checked and the source already flipped.
template <Yuv420PairRowFn Pair, UVRowFn UV, YRowFn Y, class Unpack, class Chroma>
void Walk420(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, Chroma& chroma,
             int width, int height, uint8_t* row0, uint8_t* row1) {
  // The row the kernels read: the source row itself, or its unpacked copy.
  const auto fetch = [&](int y, uint8_t* into) -> const uint8_t* {
    const uint8_t* s = RowPtr(src, src_stride, y);
    if constexpr (Unpack::kActive) {
      Unpack::Run(s, into, width);
      return into;
    } else {
      return s;
    }
  };
  int y = 0;
  for (; y + 1 < height; y += 2) {
    const uint8_t* a = fetch(y, row0);
    const uint8_t* b = fetch(y + 1, row1);
    Pair(a, b, RowPtr(dst_y, dst_stride_y, y), RowPtr(dst_y, dst_stride_y, y + 1), chroma.U(y / 2),
         chroma.V(y / 2), width);
    chroma.Commit(y / 2);
  }
  if (y < height) {
    const uint8_t* a = fetch(y, row0);
    UV(a, 0, chroma.U(y / 2), chroma.V(y / 2), width);
    chroma.Commit(y / 2);
    Y(a, RowPtr(dst_y, dst_stride_y, y), width);
  }
}

// The 4:2:0 conversions: check, flip the source, take one scratch block when the layout
// is unpacked or the chroma interleaved, walk.
template <Yuv420PairRowFn Pair, UVRowFn UV, YRowFn Y, class Unpack = NoUnpack,
          class Chroma = PlanarChroma>
int RgbTo420(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, Chroma chroma,
             int width, int height) {
  if (AnyNull(src, dst_y) || chroma.missing() || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(src, src_stride, height);
  if constexpr (!Unpack::kActive && !Chroma::kNeedsScratch) {
    Walk420<Pair, UV, Y, Unpack>(src, src_stride, dst_y, dst_stride_y, chroma, width, height,
                                 nullptr, nullptr);
  } else {
    const size_t argb_row = Unpack::kActive ? Round32(static_cast<size_t>(width) * 4) : 0;
    ScratchBlock scratch(2 * argb_row + Chroma::ScratchBytes(width));
    if (!scratch.ok()) return -1;
    chroma.Bind(scratch.data() + 2 * argb_row, width);
    Walk420<Pair, UV, Y, Unpack>(src, src_stride, dst_y, dst_stride_y, chroma, width, height,
                                 scratch.data(), scratch.data() + argb_row);
  }
  return 0;
}

// ---- Single rows into planar outputs -----------------------------------------------------

enum class Chroma { kNone, kHalf, kFull };

// The row step of the single-row walk, in one signature: luma alone, or a one-pass kernel of
// luma and chroma (4:2:2: each row's chroma averaged with itself; 4:4:4: per pixel).
template <YRowFn Y>
void LumaOfRow(const uint8_t* src, uint8_t* y, uint8_t*, uint8_t*, int width) {
  Y(src, y, width);
}

// For every row its chroma (if any) and luma. Rows coalesce when the source is 4 x width and
// every plane its row length (4:2:2 chroma: 2 x stride = width).
template <Chroma C, YuvRowFn Row>
int ArgbToPlanarRows(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y,
                     uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                     int height) {
  if (AnyNull(src, dst_y) || BadSize(width, height)) return -1;
  if (C != Chroma::kNone && AnyNull(dst_u, dst_v)) return -1;
  if (TakeFlip(height)) FlipPlane(src, src_stride, height);

  bool coalesce = true;
  if (C == Chroma::kFull) coalesce = coalesce && dst_stride_u == width && dst_stride_v == width;
  if (C == Chroma::kHalf) {
    coalesce = coalesce && 2 * dst_stride_u == width && 2 * dst_stride_v == width;
  }
  if (coalesce && CoalesceRows(width, height, src_stride, 4 * width, dst_stride_y, width)) {
    src_stride = dst_stride_y = dst_stride_u = dst_stride_v = 0;
  }
  for (int y = 0; y < height; ++y) {
    uint8_t* u = nullptr;
    uint8_t* v = nullptr;
    if constexpr (C != Chroma::kNone) {
      u = RowPtr(dst_u, dst_stride_u, y);
      v = RowPtr(dst_v, dst_stride_v, y);
    }
    Row(RowPtr(src, src_stride, y), RowPtr(dst_y, dst_stride_y, y), u, v, width);
  }
  return 0;
}

// ---- Single rows into packed 4:2:2 -------------------------------------------------------

// Each source row: chroma (averaged with itself) and luma into scratch rows in one pass,
// then packed into the destination row. The destination flips. Rows coalesce only for an
// even width: a row of odd width packs into 2 x width + 2 bytes, so contiguous rows of
// 2 x width bytes are not one long row.
template <PackRowFn Pack>
int ArgbToPacked422(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                    int height) {
  if (AnyNull(src, dst) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(dst, dst_stride, height);
  if ((width & 1) == 0 &&
      CoalesceRows(width, height, src_stride, 4 * width, dst_stride, 2 * width)) {
    src_stride = dst_stride = 0;
  }
  const size_t row_size = Round64(static_cast<size_t>(width));
  ScratchBlock scratch(2 * row_size);
  if (!scratch.ok()) return -1;
  uint8_t* const row_y = scratch.data();
  uint8_t* const row_u = row_y + row_size;
  uint8_t* const row_v = row_u + row_size / 2;
  for (int y = 0; y < height; ++y) {
    const uint8_t* s = RowPtr(src, src_stride, y);
    ARGBToYUV422Row(s, row_y, row_u, row_v, width);
    Pack(row_y, row_u, row_v, RowPtr(dst, dst_stride, y), width);
  }
  return 0;
}

using NV12Chroma = InterleavedChroma<false>;
using NV21Chroma = InterleavedChroma<true>;

}  // namespace
}  // namespace qv

using namespace qv;

extern "C" {

int ARGBToI420(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  return RgbTo420<ARGBToYUV420PairRow, ARGBToUVRow_C, ARGBToYRow_C>(
      src_argb, src_stride_argb, dst_y, dst_stride_y,
      PlanarChroma{dst_u, dst_stride_u, dst_v, dst_stride_v}, width, height);
}
int BGRAToI420(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  return RgbTo420<BGRAToYUV420PairRow, BGRAToUVRow_C, BGRAToYRow_C>(
      src_bgra, src_stride_bgra, dst_y, dst_stride_y,
      PlanarChroma{dst_u, dst_stride_u, dst_v, dst_stride_v}, width, height);
}
int ABGRToI420(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  return RgbTo420<ABGRToYUV420PairRow, ABGRToUVRow_C, ABGRToYRow_C>(
      src_abgr, src_stride_abgr, dst_y, dst_stride_y,
      PlanarChroma{dst_u, dst_stride_u, dst_v, dst_stride_v}, width, height);
}
int RGBAToI420(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  return RgbTo420<RGBAToYUV420PairRow, RGBAToUVRow_C, RGBAToYRow_C>(
      src_rgba, src_stride_rgba, dst_y, dst_stride_y,
      PlanarChroma{dst_u, dst_stride_u, dst_v, dst_stride_v}, width, height);
}
int RGB24ToI420(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_y, int dst_stride_y,
                uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                int height) {
  return RgbTo420<ARGBToYUV420PairRow, ARGBToUVRow_C, ARGBToYRow_C, UnpackWith<RGB24ToARGBRow_C>>(
      src_rgb24, src_stride_rgb24, dst_y, dst_stride_y,
      PlanarChroma{dst_u, dst_stride_u, dst_v, dst_stride_v}, width, height);
}
int RAWToI420(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_y, int dst_stride_y,
              uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
              int height) {
  return RgbTo420<ARGBToYUV420PairRow, ARGBToUVRow_C, ARGBToYRow_C, UnpackWith<RAWToARGBRow_C>>(
      src_raw, src_stride_raw, dst_y, dst_stride_y,
      PlanarChroma{dst_u, dst_stride_u, dst_v, dst_stride_v}, width, height);
}
int RGB565ToI420(const uint8_t* src_rgb565, int src_stride_rgb565, uint8_t* dst_y, int dst_stride_y,
                 uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                 int height) {
  return RgbTo420<ARGBToYUV420PairRow, ARGBToUVRow_C, ARGBToYRow_C, UnpackWith<RGB565ToARGBRow_C>>(
      src_rgb565, src_stride_rgb565, dst_y, dst_stride_y,
      PlanarChroma{dst_u, dst_stride_u, dst_v, dst_stride_v}, width, height);
}
int ARGB1555ToI420(const uint8_t* src_argb1555, int src_stride_argb1555, uint8_t* dst_y,
                   int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                   int dst_stride_v, int width, int height) {
  return RgbTo420<ARGBToYUV420PairRow, ARGBToUVRow_C, ARGBToYRow_C,
                  UnpackWith<ARGB1555ToARGBRow_C>>(
      src_argb1555, src_stride_argb1555, dst_y, dst_stride_y,
      PlanarChroma{dst_u, dst_stride_u, dst_v, dst_stride_v}, width, height);
}
int ARGB4444ToI420(const uint8_t* src_argb4444, int src_stride_argb4444, uint8_t* dst_y,
                   int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                   int dst_stride_v, int width, int height) {
  return RgbTo420<ARGBToYUV420PairRow, ARGBToUVRow_C, ARGBToYRow_C,
                  UnpackWith<ARGB4444ToARGBRow_C>>(
      src_argb4444, src_stride_argb4444, dst_y, dst_stride_y,
      PlanarChroma{dst_u, dst_stride_u, dst_v, dst_stride_v}, width, height);
}
int ARGBToJ420(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  return RgbTo420<ARGBToYUVJ420PairRow, ARGBToUVJRow_C, ARGBToYJRow_C>(
      src_argb, src_stride_argb, dst_y, dst_stride_y,
      PlanarChroma{dst_u, dst_stride_u, dst_v, dst_stride_v}, width, height);
}

int ARGBToI444(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  return ArgbToPlanarRows<Chroma::kFull, ARGBToYUV444Row>(src_argb, src_stride_argb, dst_y,
                                                          dst_stride_y, dst_u, dst_stride_u, dst_v,
                                                          dst_stride_v, width, height);
}
int ARGBToI422(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  return ArgbToPlanarRows<Chroma::kHalf, ARGBToYUV422Row>(src_argb, src_stride_argb, dst_y,
                                                          dst_stride_y, dst_u, dst_stride_u, dst_v,
                                                          dst_stride_v, width, height);
}
int ARGBToJ422(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  return ArgbToPlanarRows<Chroma::kHalf, ARGBToYUVJ422Row>(src_argb, src_stride_argb, dst_y,
                                                           dst_stride_y, dst_u, dst_stride_u, dst_v,
                                                           dst_stride_v, width, height);
}

int ARGBToNV12(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_uv, int dst_stride_uv, int width, int height) {
  return RgbTo420<ARGBToYUV420PairRow, ARGBToUVRow_C, ARGBToYRow_C>(
      src_argb, src_stride_argb, dst_y, dst_stride_y, NV12Chroma{dst_uv, dst_stride_uv}, width,
      height);
}
int ARGBToNV21(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_vu, int dst_stride_vu, int width, int height) {
  return RgbTo420<ARGBToYUV420PairRow, ARGBToUVRow_C, ARGBToYRow_C>(
      src_argb, src_stride_argb, dst_y, dst_stride_y, NV21Chroma{dst_vu, dst_stride_vu}, width,
      height);
}

int ARGBToYUY2(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_yuy2, int dst_stride_yuy2,
               int width, int height) {
  return ArgbToPacked422<I422ToYUY2Row_C>(src_argb, src_stride_argb, dst_yuy2, dst_stride_yuy2,
                                          width, height);
}
int ARGBToUYVY(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_uyvy, int dst_stride_uyvy,
               int width, int height) {
  return ArgbToPacked422<I422ToUYVYRow_C>(src_argb, src_stride_argb, dst_uyvy, dst_stride_uyvy,
                                          width, height);
}

int ARGBToI400(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y, int dst_stride_y,
               int width, int height) {
  return ArgbToPlanarRows<Chroma::kNone, LumaOfRow<ARGBToYRow_C>>(
      src_argb, src_stride_argb, dst_y, dst_stride_y, nullptr, 0, nullptr, 0, width, height);
}
int ARGBToJ400(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y, int dst_stride_y,
               int width, int height) {
  return ArgbToPlanarRows<Chroma::kNone, LumaOfRow<ARGBToYJRow_C>>(
      src_argb, src_stride_argb, dst_y, dst_stride_y, nullptr, 0, nullptr, 0, width, height);
}

}  // extern "C"
