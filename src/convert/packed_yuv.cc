// Conversions between the packed YUV layouts (YUY2, UYVY, AYUV) and the planar and
// semi-planar ones. Packed 4:2:2 to 4:2:0 averages the chroma of each pair of rows with
// rounding; 4:2:0 to packed 4:2:2 repeats each chroma row for two luma rows.
#include <stdint.h>

#include "qv_yuv/convert.h"
#include "qv_yuv/row.h"
#include "src/common/frame.h"

namespace {

using qv::AnyNull;
using qv::BadSize;
using qv::CoalesceRows;
using qv::FlipPlane;
using qv::HalfUp;
using qv::RowPtr;
using qv::TakeFlip;

// The two packed 4:2:2 layouts: their row kernels, and whether luma comes first in each
// (luma, chroma) byte pair.
struct LayoutYUY2 {
  static constexpr auto ToY = YUY2ToYRow_C;
  static constexpr auto ToUV = YUY2ToUVRow_C;
  static constexpr auto ToUV422 = YUY2ToUV422Row_C;
  static constexpr auto FromI422 = I422ToYUY2Row_C;
  static constexpr bool kLumaFirst = true;
};
struct LayoutUYVY {
  static constexpr auto ToY = UYVYToYRow_C;
  static constexpr auto ToUV = UYVYToUVRow_C;
  static constexpr auto ToUV422 = UYVYToUV422Row_C;
  static constexpr auto FromI422 = I422ToUYVYRow_C;
  static constexpr bool kLumaFirst = false;
};

// The half-width chroma planes of a 4:2:2 image are contiguous: each stride is half the
// (even) width.
inline bool StridesMatchI422(int stride_u, int stride_v, int width) {
  return 2 * static_cast<int64_t>(stride_u) == width && 2 * static_cast<int64_t>(stride_v) == width;
}

// Contiguous packed-to-I422 images are folded into one row only up to this many pixels.
constexpr int kMaxCoalescedPixels = 32768;

// Packed 4:2:2 to I420: chroma of each pair of rows averaged; an odd last row's chroma is
// copied (stride 0). The source is flipped for a negative height.
template <typename L>
int PackedToI420(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y,
                 uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                 int height) {
  if (AnyNull(src, dst_y, dst_u, dst_v) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(src, src_stride, height);
  int y = 0;
  for (; y + 1 < height; y += 2) {
    L::ToUV(src, src_stride, dst_u, dst_v, width);
    L::ToY(src, dst_y, width);
    L::ToY(src + src_stride, dst_y + dst_stride_y, width);
    src += 2 * static_cast<ptrdiff_t>(src_stride);
    dst_y += 2 * static_cast<ptrdiff_t>(dst_stride_y);
    dst_u += dst_stride_u;
    dst_v += dst_stride_v;
  }
  if (y < height) {
    L::ToUV(src, 0, dst_u, dst_v, width);
    L::ToY(src, dst_y, width);
  }
  return 0;
}

template <typename L>
int PackedToI422(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y,
                 uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                 int height) {
  if (AnyNull(src, dst_y, dst_u, dst_v) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(src, src_stride, height);
  if (static_cast<int64_t>(width) * height <= kMaxCoalescedPixels &&
      StridesMatchI422(dst_stride_u, dst_stride_v, width)) {
    CoalesceRows(width, height, dst_stride_y, width, src_stride, 2 * width);
  }
  for (int y = 0; y < height; ++y) {
    L::ToUV422(src, dst_u, dst_v, width);
    L::ToY(src, dst_y, width);
    src += src_stride;
    dst_y += dst_stride_y;
    dst_u += dst_stride_u;
    dst_v += dst_stride_v;
  }
  return 0;
}

// Packed 4:2:2 to NV12 through three scratch rows: the packed row is split as pairs into
// luma and chroma, and the chroma of each pair of rows is averaged into the UV row.
template <typename L>
int PackedToNV12(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y,
                 uint8_t* dst_uv, int dst_stride_uv, int width, int height) {
  if (AnyNull(src, dst_y, dst_uv) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(src, src_stride, height);
  const int awidth = 2 * HalfUp(width);
  qv::ScratchBlock scratch(3 * static_cast<uint64_t>(awidth));
  if (!scratch.ok()) return -1;
  uint8_t* luma = scratch.data();
  uint8_t* chroma0 = luma + awidth;
  uint8_t* chroma1 = chroma0 + awidth;
  // Splits one packed row into the luma scratch row and `chroma`, then stores the luma.
  auto split = [&](const uint8_t* row, uint8_t* chroma, uint8_t* y_row) {
    if (L::kLumaFirst) {
      SplitUVRow_C(row, luma, chroma, awidth);
    } else {
      SplitUVRow_C(row, chroma, luma, awidth);
    }
    CopyRow_C(luma, y_row, width);
  };
  int y = 0;
  for (; y + 1 < height; y += 2) {
    split(src, chroma0, dst_y);
    split(src + src_stride, chroma1, dst_y + dst_stride_y);
    InterpolateRow_C(dst_uv, chroma0, awidth, awidth, 128);
    src += 2 * static_cast<ptrdiff_t>(src_stride);
    dst_y += 2 * static_cast<ptrdiff_t>(dst_stride_y);
    dst_uv += dst_stride_uv;
  }
  if (y < height) split(src, dst_uv, dst_y);
  return 0;
}

// I422 to packed 4:2:2, one row per row; the destination is flipped for a negative height.
template <typename L>
int I422ToPacked(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                 const uint8_t* src_v, int src_stride_v, uint8_t* dst, int dst_stride, int width,
                 int height) {
  if (AnyNull(src_y, src_u, src_v, dst) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(dst, dst_stride, height);
  if (StridesMatchI422(src_stride_u, src_stride_v, width)) {
    CoalesceRows(width, height, src_stride_y, width, dst_stride, 2 * width);
  }
  for (int y = 0; y < height; ++y) {
    L::FromI422(src_y, src_u, src_v, dst, width);
    src_y += src_stride_y;
    src_u += src_stride_u;
    src_v += src_stride_v;
    dst += dst_stride;
  }
  return 0;
}

// I420 to packed 4:2:2: rows 2k and 2k + 1 share chroma row k.
template <typename L>
int I420ToPacked(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                 const uint8_t* src_v, int src_stride_v, uint8_t* dst, int dst_stride, int width,
                 int height) {
  if (AnyNull(src_y, src_u, src_v, dst) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(dst, dst_stride, height);
  qv::Walk420(height, [&](int y, int c) {
    L::FromI422(RowPtr(src_y, src_stride_y, y), RowPtr(src_u, src_stride_u, c),
                RowPtr(src_v, src_stride_v, c), RowPtr(dst, dst_stride, y), width);
  });
  return 0;
}

// AYUV to a biplanar 4:2:0 image: 2x2 chroma averages, an odd last row with stride 0.
template <void (*ToChroma)(const uint8_t*, int, uint8_t*, int)>
int AYUVToBiplanar(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y,
                   uint8_t* dst_uv, int dst_stride_uv, int width, int height) {
  if (AnyNull(src, dst_y, dst_uv) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(src, src_stride, height);
  int y = 0;
  for (; y + 1 < height; y += 2) {
    ToChroma(src, src_stride, dst_uv, width);
    AYUVToYRow_C(src, dst_y, width);
    AYUVToYRow_C(src + src_stride, dst_y + dst_stride_y, width);
    src += 2 * static_cast<ptrdiff_t>(src_stride);
    dst_y += 2 * static_cast<ptrdiff_t>(dst_stride_y);
    dst_uv += dst_stride_uv;
  }
  if (y < height) {
    ToChroma(src, 0, dst_uv, width);
    AYUVToYRow_C(src, dst_y, width);
  }
  return 0;
}

}  // namespace

extern "C" {

int YUY2ToI420(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  return PackedToI420<LayoutYUY2>(src_yuy2, src_stride_yuy2, dst_y, dst_stride_y, dst_u,
                                  dst_stride_u, dst_v, dst_stride_v, width, height);
}

int UYVYToI420(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  return PackedToI420<LayoutUYVY>(src_uyvy, src_stride_uyvy, dst_y, dst_stride_y, dst_u,
                                  dst_stride_u, dst_v, dst_stride_v, width, height);
}

int YUY2ToI422(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  return PackedToI422<LayoutYUY2>(src_yuy2, src_stride_yuy2, dst_y, dst_stride_y, dst_u,
                                  dst_stride_u, dst_v, dst_stride_v, width, height);
}

int UYVYToI422(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  return PackedToI422<LayoutUYVY>(src_uyvy, src_stride_uyvy, dst_y, dst_stride_y, dst_u,
                                  dst_stride_u, dst_v, dst_stride_v, width, height);
}

int YUY2ToY(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_y, int dst_stride_y,
            int width, int height) {
  if (AnyNull(src_yuy2, dst_y) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(src_yuy2, src_stride_yuy2, height);
  CoalesceRows(width, height, src_stride_yuy2, 2 * width, dst_stride_y, width);
  for (int y = 0; y < height; ++y) {
    YUY2ToYRow_C(src_yuy2, dst_y, width);
    src_yuy2 += src_stride_yuy2;
    dst_y += dst_stride_y;
  }
  return 0;
}

int YUY2ToNV12(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_uv, int dst_stride_uv, int width, int height) {
  return PackedToNV12<LayoutYUY2>(src_yuy2, src_stride_yuy2, dst_y, dst_stride_y, dst_uv,
                                  dst_stride_uv, width, height);
}

int UYVYToNV12(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_uv, int dst_stride_uv, int width, int height) {
  return PackedToNV12<LayoutUYVY>(src_uyvy, src_stride_uyvy, dst_y, dst_stride_y, dst_uv,
                                  dst_stride_uv, width, height);
}

int I422ToYUY2(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_yuy2, int dst_stride_yuy2,
               int width, int height) {
  return I422ToPacked<LayoutYUY2>(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                                  dst_yuy2, dst_stride_yuy2, width, height);
}

int I422ToUYVY(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_uyvy, int dst_stride_uyvy,
               int width, int height) {
  return I422ToPacked<LayoutUYVY>(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                                  dst_uyvy, dst_stride_uyvy, width, height);
}

int I420ToYUY2(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_yuy2, int dst_stride_yuy2,
               int width, int height) {
  return I420ToPacked<LayoutYUY2>(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                                  dst_yuy2, dst_stride_yuy2, width, height);
}

int I420ToUYVY(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_uyvy, int dst_stride_uyvy,
               int width, int height) {
  return I420ToPacked<LayoutUYVY>(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                                  dst_uyvy, dst_stride_uyvy, width, height);
}

int AYUVToNV12(const uint8_t* src_ayuv, int src_stride_ayuv, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_uv, int dst_stride_uv, int width, int height) {
  return AYUVToBiplanar<AYUVToUVRow_C>(src_ayuv, src_stride_ayuv, dst_y, dst_stride_y, dst_uv,
                                       dst_stride_uv, width, height);
}

int AYUVToNV21(const uint8_t* src_ayuv, int src_stride_ayuv, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_vu, int dst_stride_vu, int width, int height) {
  return AYUVToBiplanar<AYUVToVURow_C>(src_ayuv, src_stride_ayuv, dst_y, dst_stride_y, dst_vu,
                                       dst_stride_vu, width, height);
}

}  // extern "C"
