// Plane copy and fill, whole-image copies and rectangle fills.
#include "qv_yuv/convert.h"
#include "qv_yuv/row.h"
#include "src/common/frame.h"
#include "src/common/walk.h"

namespace {

using qv::AnyNull;
using qv::BadSize;
using qv::HalfUp;
namespace walk = qv::walk;

// Copies the three planes of a planar YUV image with chroma planes of `chroma` shape; the
// source side is flipped for a negative height.
template <typename T, void (*CopyFn)(const T*, int, T*, int, int, int)>
int CopyYuvImage(const T* src_y, int src_stride_y, const T* src_u, int src_stride_u, const T* src_v,
                 int src_stride_v, T* dst_y, int dst_stride_y, T* dst_u, int dst_stride_u, T* dst_v,
                 int dst_stride_v, int width, int height, walk::PlaneShape chroma) {
  // Luma is optional here: a null dst_y skips the luma copy, while a null src_y with a dst_y to
  // fill gives -1, as does any null chroma plane. CopyFn gets a height already made positive, so
  // it never flips a second time. For a 5 x -3 image in 4:2:0, each source chroma plane starts at
  // its row 1 with a negated stride, and 3 x 2 samples are copied.
  return walk::WalkPlaneCopies(walk::kSrc, width, height, chroma, true, CopyFn, src_y, src_stride_y,
                               src_u, src_stride_u, src_v, src_stride_v, dst_y, dst_stride_y, dst_u,
                               dst_stride_u, dst_v, dst_stride_v);
}

// One 8-bit plane of row_bytes per row, source flipped for a negative height.
int CopySinglePlane(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int row_bytes,
                    int width, int height) {
  // The walk checks and flips in pixels and rows but hands the lambda no byte length, so row_bytes
  // is captured and the width argument ignored.
  return walk::WalkPlanes(
      walk::kSrc, width, height,
      [row_bytes](const walk::SizedPlane<const uint8_t>& s, const walk::SizedPlane<uint8_t>& d, int,
                  int h) {
        CopyPlane(s.p, s.stride, d.p, d.stride, row_bytes, h);
        return 0;
      },
      walk::InPlane(src, src_stride), walk::OutPlane(dst, dst_stride));
}

}  // namespace

extern "C" {

// The destination flips. A row copied onto itself is left alone, so copying a plane onto
// itself with its own stride writes nothing.
void CopyPlane(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y, int width,
               int height) {
  // The walk's result is dropped, so a null plane or an empty size copies nothing and the caller
  // is not told. Tight planes fold: 640 x 480 with both strides 640 becomes one row of 307200
  // bytes.
  walk::Walk(
      walk::kDst, walk::kFoldTight, width, height, walk::kWhole,
      [](const uint8_t* s, uint8_t* d, int n) {
        if (s != d) CopyRow_C(s, d, n);
      },
      walk::In(src_y, src_stride_y, width), walk::Out(dst_y, dst_stride_y, width));
}

// No flip: a negative height copies nothing.
void CopyPlane_16(const uint16_t* src_y, int src_stride_y, uint16_t* dst_y, int dst_stride_y,
                  int width, int height) {
  // Without this return the walk would take the negative height as a request to flip the
  // destination.
  if (height <= 0) return;
  walk::Walk(walk::kDst, walk::kFoldTight, width, height, walk::kWhole, CopyRow_16_C,
             walk::In(src_y, src_stride_y, width), walk::Out(dst_y, dst_stride_y, width));
}

// Both macros must be defined before the include below, whose entries expand to whole functions
// with C linkage. The chroma argument is appended to walk::, so it has to name a PlaneShape
// constant there, such as kChroma420; cut does not appear in the expansion.
#define QV_YUV_COPY(name, sample, plane_copy, chroma, cut)                                         \
  int name(const sample* src_y, int src_stride_y, const sample* src_u, int src_stride_u,           \
           const sample* src_v, int src_stride_v, sample* dst_y, int dst_stride_y, sample* dst_u,  \
           int dst_stride_u, sample* dst_v, int dst_stride_v, int width, int height) {             \
    return CopyYuvImage<sample, plane_copy>(                                                       \
        src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_y, dst_stride_y, dst_u, \
        dst_stride_u, dst_v, dst_stride_v, width, height, walk::chroma);                           \
  }
// One byte per pixel, so width serves as both the row length in bytes and the width.
#define QV_PLANE_COPY(name, cut)                                                                \
  int name(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y, int width, \
           int height) {                                                                        \
    return CopySinglePlane(src_y, src_stride_y, dst_y, dst_stride_y, width, width, height);     \
  }
#include "src/common/planar_copy.def"
#undef QV_YUV_COPY
#undef QV_PLANE_COPY

// The chroma arguments are ignored and may be null.
int I420ToI400(const uint8_t* src_y, int src_stride_y, const uint8_t*, int, const uint8_t*, int,
               uint8_t* dst_y, int dst_stride_y, int width, int height) {
  return CopySinglePlane(src_y, src_stride_y, dst_y, dst_stride_y, width, width, height);
}

int ARGBCopy(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb, int dst_stride_argb,
             int width, int height) {
  // Keeps width * 4 within an int: 536870911 gives 2147483644, one pixel more would overflow.
  if (width > 0 && width > INT32_MAX / 4) return -1;
  return CopySinglePlane(src_argb, src_stride_argb, dst_argb, dst_stride_argb, width * 4, width,
                         height);
}

// A negative height fills the same rows as a positive one, only from the last row up.
void SetPlane(uint8_t* dst_y, int dst_stride_y, int width, int height, uint32_t value) {
  // Only the low byte counts: 0x1FF fills with 255.
  const int fill = static_cast<int>(value & 0xFF);
  walk::Walk(
      walk::kDst, walk::kFoldTight, width, height, walk::kWhole,
      [fill](uint8_t* d, int n) { SetRow_C(d, fill, n); }, walk::Out(dst_y, dst_stride_y, width));
}

int I420Rect(uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
             int dst_stride_v, int x, int y, int width, int height, int value_y, int value_u,
             int value_v) {
  // The range checks matter because SetPlane masks its value: 256 would otherwise fill with 0.
  // Everything is checked before the first plane is written.
  if (AnyNull(dst_y, dst_u, dst_v) || BadSize(width, height) || x < 0 || y < 0 || value_y < 0 ||
      value_y > 255 || value_u < 0 || value_u > 255 || value_v < 0 || value_v > 255) {
    return -1;
  }
  const int h = height < 0 ? -height : height;
  const int cw = HalfUp(width);
  // The magnitude is halved and the sign put back, since HalfUp on a negative number rounds the
  // wrong way: -5 would give -2, not the -3 needed for three chroma rows.
  const int ch = height < 0 ? -HalfUp(h) : HalfUp(h);
  SetPlane(qv::RowPtr(dst_y, dst_stride_y, y) + x, dst_stride_y, width, height,
           static_cast<uint32_t>(value_y));
  // The chroma origin rounds down while its size rounds up: x = 2 with width 5 starts at column 1
  // and fills 3 columns.
  SetPlane(qv::RowPtr(dst_u, dst_stride_u, y >> 1) + (x >> 1), dst_stride_u, cw, ch,
           static_cast<uint32_t>(value_u));
  SetPlane(qv::RowPtr(dst_v, dst_stride_v, y >> 1) + (x >> 1), dst_stride_v, cw, ch,
           static_cast<uint32_t>(value_v));
  return 0;
}

int ARGBRect(uint8_t* dst_argb, int dst_stride_argb, int x, int y, int width, int height,
             uint32_t value) {
  if (dst_argb == nullptr || BadSize(width, height) || x < 0 || y < 0) return -1;
  // The offset is widened before the multiply so that a large x cannot overflow an int.
  dst_argb = qv::RowPtr(dst_argb, dst_stride_argb, y) + static_cast<ptrdiff_t>(x) * 4;
  // The row length is in bytes but n counts pixels: a 100 x 10 rectangle with stride 400 folds
  // into one call with n = 1000. The 64-bit length lets the walk return -1 for a row of more than
  // INT_MAX bytes.
  return walk::Walk(
      walk::kDst, walk::kFoldTight, width, height, walk::kWhole,
      [value](uint8_t* d, int n) { ARGBSetRow_C(d, value, n); },
      walk::Out(dst_argb, dst_stride_argb, 4 * int64_t{width}));
}

}  // extern "C"
