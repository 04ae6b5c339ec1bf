// RGB repacking: whole images between RGB layouts through one row kernel per row (or one
// call for contiguous rows), the channel shuffle of 4-byte pixels, RGB565 with ordered
// dithering, and the split and merge of packed 3-byte pixels into planes.
#include "qv_yuv/convert.h"
#include "qv_yuv/row.h"
#include "src/common/frame.h"
#include "src/common/walk.h"
#include "src/row/dither.h"

namespace qv {
namespace {

using RepackRowFn = void (*)(const uint8_t*, uint8_t*, int);

template <int SrcBytes, int DstBytes, RepackRowFn Kernel>
int Repack(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
           int height) {
  return SourceToDest<SrcBytes, DstBytes>(src, src_stride, dst, dst_stride, width, height, Kernel);
}

// The four shuffles of the fixed reorderings.
constexpr uint8_t kShuffleReverse[16] = {3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12};
constexpr uint8_t kShuffleSwap02[16] = {2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15};
constexpr uint8_t kShuffleRotateDown[16] = {1, 2, 3, 0, 5, 6, 7, 4, 9, 10, 11, 8, 13, 14, 15, 12};
constexpr uint8_t kShuffleRotateUp[16] = {3, 0, 1, 2, 7, 4, 5, 6, 11, 8, 9, 10, 15, 12, 13, 14};

}  // namespace
}  // namespace qv

using namespace qv;

extern "C" {

// A null mask is refused like a null image; indices are taken modulo 4 by the kernel.
int ARGBShuffle(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_argb,
                int dst_stride_argb, const uint8_t* shuffler, int width, int height) {
  if (shuffler == nullptr) return -1;
  return SourceToDest<4, 4>(
      src_bgra, src_stride_bgra, dst_argb, dst_stride_argb, width, height,
      [shuffler](const uint8_t* s, uint8_t* d, int n) { ARGBShuffleRow_C(s, d, shuffler, n); });
}

int BGRAToARGB(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_argb, int dst_stride_argb,
               int width, int height) {
  return ARGBShuffle(src_bgra, src_stride_bgra, dst_argb, dst_stride_argb, kShuffleReverse, width,
                     height);
}
int ARGBToBGRA(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_bgra, int dst_stride_bgra,
               int width, int height) {
  return ARGBShuffle(src_argb, src_stride_argb, dst_bgra, dst_stride_bgra, kShuffleReverse, width,
                     height);
}
int ABGRToARGB(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_argb, int dst_stride_argb,
               int width, int height) {
  return ARGBShuffle(src_abgr, src_stride_abgr, dst_argb, dst_stride_argb, kShuffleSwap02, width,
                     height);
}
int ARGBToABGR(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_abgr, int dst_stride_abgr,
               int width, int height) {
  return ARGBShuffle(src_argb, src_stride_argb, dst_abgr, dst_stride_abgr, kShuffleSwap02, width,
                     height);
}
int RGBAToARGB(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_argb, int dst_stride_argb,
               int width, int height) {
  return ARGBShuffle(src_rgba, src_stride_rgba, dst_argb, dst_stride_argb, kShuffleRotateDown,
                     width, height);
}
int ARGBToRGBA(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_rgba, int dst_stride_rgba,
               int width, int height) {
  return ARGBShuffle(src_argb, src_stride_argb, dst_rgba, dst_stride_rgba, kShuffleRotateUp, width,
                     height);
}

int RGB24ToARGB(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_argb,
                int dst_stride_argb, int width, int height) {
  return Repack<3, 4, RGB24ToARGBRow_C>(src_rgb24, src_stride_rgb24, dst_argb, dst_stride_argb,
                                        width, height);
}
int RAWToARGB(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_argb, int dst_stride_argb,
              int width, int height) {
  return Repack<3, 4, RAWToARGBRow_C>(src_raw, src_stride_raw, dst_argb, dst_stride_argb, width,
                                      height);
}
int RAWToRGB24(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_rgb24, int dst_stride_rgb24,
               int width, int height) {
  return Repack<3, 3, RAWToRGB24Row_C>(src_raw, src_stride_raw, dst_rgb24, dst_stride_rgb24, width,
                                       height);
}
int RGB565ToARGB(const uint8_t* src_rgb565, int src_stride_rgb565, uint8_t* dst_argb,
                 int dst_stride_argb, int width, int height) {
  return Repack<2, 4, RGB565ToARGBRow_C>(src_rgb565, src_stride_rgb565, dst_argb, dst_stride_argb,
                                         width, height);
}
int ARGB1555ToARGB(const uint8_t* src_argb1555, int src_stride_argb1555, uint8_t* dst_argb,
                   int dst_stride_argb, int width, int height) {
  return Repack<2, 4, ARGB1555ToARGBRow_C>(src_argb1555, src_stride_argb1555, dst_argb,
                                           dst_stride_argb, width, height);
}
int ARGB4444ToARGB(const uint8_t* src_argb4444, int src_stride_argb4444, uint8_t* dst_argb,
                   int dst_stride_argb, int width, int height) {
  return Repack<2, 4, ARGB4444ToARGBRow_C>(src_argb4444, src_stride_argb4444, dst_argb,
                                           dst_stride_argb, width, height);
}
int AR30ToARGB(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_argb, int dst_stride_argb,
               int width, int height) {
  return Repack<4, 4, AR30ToARGBRow_C>(src_ar30, src_stride_ar30, dst_argb, dst_stride_argb, width,
                                       height);
}
int AR30ToABGR(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_abgr, int dst_stride_abgr,
               int width, int height) {
  return Repack<4, 4, AR30ToABGRRow_C>(src_ar30, src_stride_ar30, dst_abgr, dst_stride_abgr, width,
                                       height);
}
int AR30ToAB30(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_ab30, int dst_stride_ab30,
               int width, int height) {
  return Repack<4, 4, AR30ToAB30Row_C>(src_ar30, src_stride_ar30, dst_ab30, dst_stride_ab30, width,
                                       height);
}
int ARGBToRGB24(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_rgb24,
                int dst_stride_rgb24, int width, int height) {
  return Repack<4, 3, ARGBToRGB24Row_C>(src_argb, src_stride_argb, dst_rgb24, dst_stride_rgb24,
                                        width, height);
}
int ARGBToRAW(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_raw, int dst_stride_raw,
              int width, int height) {
  return Repack<4, 3, ARGBToRAWRow_C>(src_argb, src_stride_argb, dst_raw, dst_stride_raw, width,
                                      height);
}
int ARGBToRGB565(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_rgb565,
                 int dst_stride_rgb565, int width, int height) {
  return Repack<4, 2, ARGBToRGB565Row_C>(src_argb, src_stride_argb, dst_rgb565, dst_stride_rgb565,
                                         width, height);
}
int ARGBToARGB1555(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb1555,
                   int dst_stride_argb1555, int width, int height) {
  return Repack<4, 2, ARGBToARGB1555Row_C>(src_argb, src_stride_argb, dst_argb1555,
                                           dst_stride_argb1555, width, height);
}
int ARGBToARGB4444(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb4444,
                   int dst_stride_argb4444, int width, int height) {
  return Repack<4, 2, ARGBToARGB4444Row_C>(src_argb, src_stride_argb, dst_argb4444,
                                           dst_stride_argb4444, width, height);
}
int ABGRToAR30(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_ar30, int dst_stride_ar30,
               int width, int height) {
  return Repack<4, 4, ABGRToAR30Row_C>(src_abgr, src_stride_abgr, dst_ar30, dst_stride_ar30, width,
                                       height);
}
int ARGBToAR30(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_ar30, int dst_stride_ar30,
               int width, int height) {
  return Repack<4, 4, ARGBToAR30Row_C>(src_argb, src_stride_argb, dst_ar30, dst_stride_ar30, width,
                                       height);
}

// Rows never coalesce: the dither row follows the destination row, top to bottom, also
// when the source is read bottom-up.
int ARGBToRGB565Dither(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_rgb565,
                       int dst_stride_rgb565, const uint8_t* dither4x4, int width, int height) {
  if (AnyNull(src_argb, dst_rgb565) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(src_argb, src_stride_argb, height);
  for (int y = 0; y < height; ++y) {
    ARGBToRGB565DitherRow_C(RowPtr(src_argb, src_stride_argb, y),
                            RowPtr(dst_rgb565, dst_stride_rgb565, y), DitherRowWord(dither4x4, y),
                            width);
  }
  return 0;
}

void SplitRGBPlane(const uint8_t* src_rgb, int src_stride_rgb, uint8_t* dst_r, int dst_stride_r,
                   uint8_t* dst_g, int dst_stride_g, uint8_t* dst_b, int dst_stride_b, int width,
                   int height) {
  if (TakeFlip(height)) {
    FlipPlane(dst_r, dst_stride_r, height);
    FlipPlane(dst_g, dst_stride_g, height);
    FlipPlane(dst_b, dst_stride_b, height);
  }
  if (CoalesceRows(width, height, src_stride_rgb, 3 * width, dst_stride_r, width, dst_stride_g,
                   width, dst_stride_b, width)) {
    src_stride_rgb = dst_stride_r = dst_stride_g = dst_stride_b = 0;
  }
  for (int y = 0; y < height; ++y) {
    SplitRGBRow_C(RowPtr(src_rgb, src_stride_rgb, y), RowPtr(dst_r, dst_stride_r, y),
                  RowPtr(dst_g, dst_stride_g, y), RowPtr(dst_b, dst_stride_b, y), width);
  }
}

void MergeRGBPlane(const uint8_t* src_r, int src_stride_r, const uint8_t* src_g, int src_stride_g,
                   const uint8_t* src_b, int src_stride_b, uint8_t* dst_rgb, int dst_stride_rgb,
                   int width, int height) {
  if (TakeFlip(height)) FlipPlane(dst_rgb, dst_stride_rgb, height);
  if (CoalesceRows(width, height, src_stride_r, width, src_stride_g, width, src_stride_b, width,
                   dst_stride_rgb, 3 * width)) {
    src_stride_r = src_stride_g = src_stride_b = dst_stride_rgb = 0;
  }
  for (int y = 0; y < height; ++y) {
    MergeRGBRow_C(RowPtr(src_r, src_stride_r, y), RowPtr(src_g, src_stride_g, y),
                  RowPtr(src_b, src_stride_b, y), RowPtr(dst_rgb, dst_stride_rgb, y), width);
  }
}

}  // extern "C"
