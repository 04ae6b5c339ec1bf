// Plane-level compositing and alpha handling: premultiplied blending of ARGB images, alpha
// blending of 8-bit planes and I420 images, premultiplication and its inverse, alpha copies
// and extraction, and the channel-wise multiply, add and subtract of two ARGB images.
//
// Blends and arithmetic flip the destination for a negative height; the alpha functions
// flip the source. Every function folds contiguous rows into one kernel call.
#include "qv_yuv/effects.h"
#include "qv_yuv/row.h"
#include "src/common/frame.h"
#include "src/common/walk.h"

namespace {

using qv::AnyNull;
using qv::BadSize;
using qv::CoalesceRows;
using qv::FlipPlane;
using qv::TakeFlip;

constexpr int kARGBBytes = 4;

using TwoSourceRow = void (*)(const uint8_t* src0, const uint8_t* src1, uint8_t* dst, int width);

// Two ARGB sources into one ARGB destination, the destination flipped.
int TwoSourceARGB(TwoSourceRow row_fn, const uint8_t* src0, int src_stride0, const uint8_t* src1,
                  int src_stride1, uint8_t* dst, int dst_stride, int width, int height) {
  const int64_t row = int64_t{kARGBBytes} * width;
  return qv::walk::Walk(qv::walk::kDst, qv::walk::kFoldTight, width, height, qv::walk::kWhole,
                        row_fn, qv::walk::In(src0, src_stride0, row),
                        qv::walk::In(src1, src_stride1, row), qv::walk::Out(dst, dst_stride, row));
}

}  // namespace

extern "C" {

ARGBBlendRow GetARGBBlend(void) { return ARGBBlendRow_C; }

int ARGBBlend(const uint8_t* src_argb0, int src_stride_argb0, const uint8_t* src_argb1,
              int src_stride_argb1, uint8_t* dst_argb, int dst_stride_argb, int width, int height) {
  return TwoSourceARGB(GetARGBBlend(), src_argb0, src_stride_argb0, src_argb1, src_stride_argb1,
                       dst_argb, dst_stride_argb, width, height);
}

int ARGBMultiply(const uint8_t* src_argb0, int src_stride_argb0, const uint8_t* src_argb1,
                 int src_stride_argb1, uint8_t* dst_argb, int dst_stride_argb, int width,
                 int height) {
  return TwoSourceARGB(ARGBMultiplyRow_C, src_argb0, src_stride_argb0, src_argb1, src_stride_argb1,
                       dst_argb, dst_stride_argb, width, height);
}

int ARGBAdd(const uint8_t* src_argb0, int src_stride_argb0, const uint8_t* src_argb1,
            int src_stride_argb1, uint8_t* dst_argb, int dst_stride_argb, int width, int height) {
  return TwoSourceARGB(ARGBAddRow_C, src_argb0, src_stride_argb0, src_argb1, src_stride_argb1,
                       dst_argb, dst_stride_argb, width, height);
}

int ARGBSubtract(const uint8_t* src_argb0, int src_stride_argb0, const uint8_t* src_argb1,
                 int src_stride_argb1, uint8_t* dst_argb, int dst_stride_argb, int width,
                 int height) {
  return TwoSourceARGB(ARGBSubtractRow_C, src_argb0, src_stride_argb0, src_argb1, src_stride_argb1,
                       dst_argb, dst_stride_argb, width, height);
}

int BlendPlane(const uint8_t* src_y0, int src_stride_y0, const uint8_t* src_y1, int src_stride_y1,
               const uint8_t* alpha, int alpha_stride, uint8_t* dst_y, int dst_stride_y, int width,
               int height) {
  namespace walk = qv::walk;
  return walk::Walk(walk::kDst, walk::kFoldTight, width, height, walk::kWhole, BlendPlaneRow_C,
                    walk::In(src_y0, src_stride_y0, width), walk::In(src_y1, src_stride_y1, width),
                    walk::In(alpha, alpha_stride, width), walk::Out(dst_y, dst_stride_y, width));
}

int I420Blend(const uint8_t* src_y0, int src_stride_y0, const uint8_t* src_u0, int src_stride_u0,
              const uint8_t* src_v0, int src_stride_v0, const uint8_t* src_y1, int src_stride_y1,
              const uint8_t* src_u1, int src_stride_u1, const uint8_t* src_v1, int src_stride_v1,
              const uint8_t* alpha, int alpha_stride, uint8_t* dst_y, int dst_stride_y,
              uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
              int height) {
  if (AnyNull(src_y0, src_u0, src_v0, src_y1, src_u1, src_v1, alpha, dst_y, dst_u, dst_v) ||
      BadSize(width, height)) {
    return -1;
  }
  if (TakeFlip(height)) {
    FlipPlane(dst_y, dst_stride_y, height);
    FlipPlane(dst_u, dst_stride_u, qv::HalfUp(height));
    FlipPlane(dst_v, dst_stride_v, qv::HalfUp(height));
  }
  // The half-width alpha row is taken before anything is written, so that a failed
  // allocation leaves every plane as it was.
  const int hw = qv::HalfUp(width);
  qv::ScratchBlock block(static_cast<uint64_t>(hw));
  if (!block.ok()) return -1;
  uint8_t* const half_alpha = block.data();

  BlendPlane(src_y0, src_stride_y0, src_y1, src_stride_y1, alpha, alpha_stride, dst_y, dst_stride_y,
             width, height);

  // Its walk is its own: each pair of alpha rows is averaged 2 x 2 once and serves both
  // chroma planes; an odd last row is averaged with itself (stride 0), an odd last column
  // is one column wide.
  auto halve = (width & 1) ? ScaleRowDown2Box_Odd_C : ScaleRowDown2Box_C;
  for (int y = 0; y < height; y += 2) {
    halve(alpha, y == height - 1 ? 0 : alpha_stride, half_alpha, hw);
    BlendPlaneRow_C(src_u0, src_u1, half_alpha, dst_u, hw);
    BlendPlaneRow_C(src_v0, src_v1, half_alpha, dst_v, hw);
    alpha += 2 * static_cast<ptrdiff_t>(alpha_stride);
    src_u0 += src_stride_u0;
    src_u1 += src_stride_u1;
    src_v0 += src_stride_v0;
    src_v1 += src_stride_v1;
    dst_u += dst_stride_u;
    dst_v += dst_stride_v;
  }
  return 0;
}

int ARGBAttenuate(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                  int dst_stride_argb, int width, int height) {
  return qv::SourceToDest<4, 4>(src_argb, src_stride_argb, dst_argb, dst_stride_argb, width, height,
                                ARGBAttenuateRow_C);
}

int ARGBUnattenuate(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                    int dst_stride_argb, int width, int height) {
  return qv::SourceToDest<4, 4>(src_argb, src_stride_argb, dst_argb, dst_stride_argb, width, height,
                                ARGBUnattenuateRow_C);
}

int ARGBCopyAlpha(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                  int dst_stride_argb, int width, int height) {
  return qv::SourceToDest<4, 4>(src_argb, src_stride_argb, dst_argb, dst_stride_argb, width, height,
                                ARGBCopyAlphaRow_C);
}

int ARGBExtractAlpha(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_a, int dst_stride_a,
                     int width, int height) {
  return qv::SourceToDest<4, 1>(src_argb, src_stride_argb, dst_a, dst_stride_a, width, height,
                                ARGBExtractAlphaRow_C);
}

int ARGBCopyYToAlpha(const uint8_t* src_y, int src_stride_y, uint8_t* dst_argb, int dst_stride_argb,
                     int width, int height) {
  return qv::SourceToDest<1, 4>(src_y, src_stride_y, dst_argb, dst_stride_argb, width, height,
                                ARGBCopyYToAlphaRow_C);
}

}  // extern "C"
