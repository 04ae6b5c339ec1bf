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

constexpr int kARGBBytes = 4;

int BlendI420Planes(const uint8_t* src_y0, int src_stride_y0, const uint8_t* src_u0,
                    int src_stride_u0, const uint8_t* src_v0, int src_stride_v0,
                    const uint8_t* src_y1, int src_stride_y1, const uint8_t* src_u1,
                    int src_stride_u1, const uint8_t* src_v1, int src_stride_v1,
                    const uint8_t* alpha, int alpha_stride, uint8_t* dst_y, int dst_stride_y,
                    uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                    int height);

}  // namespace

extern "C" {

ARGBBlendRow GetARGBBlend(void) { return ARGBBlendRow_C; }

// A dispatch point of its own: the blend row is the one GetARGBBlend hands out.
int ARGBBlend(const uint8_t* src_argb0, int src_stride_argb0, const uint8_t* src_argb1,
              int src_stride_argb1, uint8_t* dst_argb, int dst_stride_argb, int width, int height) {
  return qv::TwoSourcesToDest<kARGBBytes>(src_argb0, src_stride_argb0, src_argb1, src_stride_argb1,
                                          dst_argb, dst_stride_argb, width, height, GetARGBBlend());
}

#define QV_TWO_SOURCES(name, kernel, cut)                                                          \
  int name(const uint8_t* src0, int src_stride0, const uint8_t* src1, int src_stride1,             \
           uint8_t* dst, int dst_stride, int width, int height) {                                  \
    return qv::TwoSourcesToDest<kARGBBytes>(src0, src_stride0, src1, src_stride1, dst, dst_stride, \
                                            width, height, kernel);                                \
  }
#define QV_ONE_SOURCE(name, src_bytes, dst_bytes, kernel, cut)                                     \
  int name(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,            \
           int height) {                                                                           \
    return qv::SourceToDest<src_bytes, dst_bytes>(src, src_stride, dst, dst_stride, width, height, \
                                                  kernel);                                         \
  }
#include "src/effects/blend.def"
#undef QV_TWO_SOURCES
#undef QV_ONE_SOURCE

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
  // The destination flips: the blend of the flipped planes, each by its own rows.
  return qv::walk::WalkPlanes(
      qv::walk::kDst, width, height,
      [&](const auto& y0, const auto& u0, const auto& v0, const auto& y1, const auto& u1,
          const auto& v1, const auto& a, const auto& y, const auto& u, const auto& v, int w,
          int h) {
        return BlendI420Planes(y0.p, y0.stride, u0.p, u0.stride, v0.p, v0.stride, y1.p, y1.stride,
                               u1.p, u1.stride, v1.p, v1.stride, a.p, a.stride, y.p, y.stride, u.p,
                               u.stride, v.p, v.stride, w, h);
      },
      qv::walk::InPlane(src_y0, src_stride_y0), qv::walk::InPlane(src_u0, src_stride_u0),
      qv::walk::InPlane(src_v0, src_stride_v0), qv::walk::InPlane(src_y1, src_stride_y1),
      qv::walk::InPlane(src_u1, src_stride_u1), qv::walk::InPlane(src_v1, src_stride_v1),
      qv::walk::InPlane(alpha, alpha_stride), qv::walk::OutPlane(dst_y, dst_stride_y),
      qv::walk::OutPlane(dst_u, dst_stride_u, qv::walk::kChroma420),
      qv::walk::OutPlane(dst_v, dst_stride_v, qv::walk::kChroma420));
}

}  // extern "C"

namespace {

// The planes of an I420 blend, the flip taken.
int BlendI420Planes(const uint8_t* src_y0, int src_stride_y0, const uint8_t* src_u0,
                    int src_stride_u0, const uint8_t* src_v0, int src_stride_v0,
                    const uint8_t* src_y1, int src_stride_y1, const uint8_t* src_u1,
                    int src_stride_u1, const uint8_t* src_v1, int src_stride_v1,
                    const uint8_t* alpha, int alpha_stride, uint8_t* dst_y, int dst_stride_y,
                    uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                    int height) {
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

}  // namespace
