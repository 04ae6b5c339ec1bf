// Conversions among the planar and semi-planar YUV layouts: semi-planar 4:2:0 (NV12, NV21,
// M420, the Android pixel-stride form) to I420, I420 to NV12 and NV21, chroma order
// exchange, split and merge of interleaved chroma, grey to I420 and NV21, chroma
// resampling through the plane scaler, and 8-bit <-> 10-bit planar images.
#include <stdint.h>

#include "qv_yuv/convert.h"
#include "qv_yuv/row.h"
#include "qv_yuv/scale.h"
#include "src/common/frame.h"
#include "src/common/walk.h"
#include "src/convert/yuv_layouts_walk.h"

namespace {

using qv::AnyNull;
using qv::BadSize;
using qv::FlipPlane;
using qv::HalfUp;
using qv::RowPtr;
using qv::TakeFlip;
namespace walk = qv::walk;

// A luma source is read only when its destination is given: a null source with a
// destination to fill is rejected, a null destination skips the plane.
inline bool BadLuma(const void* src_y, const void* dst_y) {
  return dst_y != nullptr && src_y == nullptr;
}

// Signed half size of a chroma plane: (n + 1) / 2, with the sign of n kept so that the
// scaler still sees a flip (negative height) or mirror (negative width) request.
inline int SignedHalf(int n) { return n >= 0 ? (n + 1) / 2 : -((1 - n) / 2); }

void SemiPlanar420Planes(const uint8_t* src_y, int src_stride_y0, int src_stride_y1,
                         const uint8_t* src_uv, int src_stride_uv, uint8_t* dst_y, int dst_stride_y,
                         uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v,
                         int width, int height);

// The common body of NV12, NV21 and M420 to I420. The source luma advances by the first
// stride from an even row to the next odd row and by the second from an odd row to the
// next even row; the destination is flipped for a negative height.
int SemiPlanar420ToI420(const uint8_t* src_y, int src_stride_y0, int src_stride_y1,
                        const uint8_t* src_uv, int src_stride_uv, uint8_t* dst_y, int dst_stride_y,
                        uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v,
                        int width, int height) {
  if (src_uv == nullptr || BadLuma(src_y, dst_y)) return -1;
  return walk::WalkPlanes(
      walk::kDst, width, height,
      [&](const walk::SizedPlane<uint8_t>& y, const walk::SizedPlane<uint8_t>& u,
          const walk::SizedPlane<uint8_t>& v, int w, int h) {
        SemiPlanar420Planes(src_y, src_stride_y0, src_stride_y1, src_uv, src_stride_uv, y.p,
                            y.stride, u.p, u.stride, v.p, v.stride, w, h);
        return 0;
      },
      walk::Optional(walk::OutPlane(dst_y, dst_stride_y)),
      walk::OutPlane(dst_u, dst_stride_u, walk::kChroma420),
      walk::OutPlane(dst_v, dst_stride_v, walk::kChroma420));
}

// The planes of a semi-planar 4:2:0 image into I420, the flip taken.
void SemiPlanar420Planes(const uint8_t* src_y, int src_stride_y0, int src_stride_y1,
                         const uint8_t* src_uv, int src_stride_uv, uint8_t* dst_y, int dst_stride_y,
                         uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v,
                         int width, int height) {
  if (dst_y) {
    if (src_stride_y0 == src_stride_y1) {
      // CopyPlane folds contiguous rows into one copy itself.
      CopyPlane(src_y, src_stride_y0, dst_y, dst_stride_y, width, height);
    } else {
      // M420's luma rows alternate two strides: a walk of its own.
      int y = 0;
      for (; y + 1 < height; y += 2) {
        CopyRow_C(src_y, dst_y, width);
        CopyRow_C(src_y + src_stride_y0, dst_y + dst_stride_y, width);
        src_y += static_cast<ptrdiff_t>(src_stride_y0) + src_stride_y1;
        dst_y += 2 * static_cast<ptrdiff_t>(dst_stride_y);
      }
      if (y < height) CopyRow_C(src_y, dst_y, width);
    }
  }
  // SplitUVPlane folds contiguous chroma rows into one kernel call.
  SplitUVPlane(src_uv, src_stride_uv, dst_u, dst_stride_u, dst_v, dst_stride_v, HalfUp(width),
               HalfUp(height));
}

// One of the four chroma resamplings: luma copied (scaled to its own size), chroma planes
// scaled from the signed source size to the positive destination size, bilinear filter.
// Null planes are rejected; a negative width or height is passed to the scaler, which
// takes it as a mirror or flip of the source.
int ResampleChroma(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                   const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
                   uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                   int height, int src_cw, int src_ch, int dst_cw, int dst_ch) {
  if (AnyNull(src_u, src_v, dst_u, dst_v) || BadLuma(src_y, dst_y) || src_cw == 0 || height == 0 ||
      width == 0) {
    return -1;
  }
  const int aw = width < 0 ? -width : width;
  const int ah = height < 0 ? -height : height;
  if (dst_y) {
    ScalePlane(src_y, src_stride_y, width, height, dst_y, dst_stride_y, aw, ah,
               kScaleFilterBilinear);
  }
  ScalePlane(src_u, src_stride_u, src_cw, src_ch, dst_u, dst_stride_u, dst_cw, dst_ch,
             kScaleFilterBilinear);
  ScalePlane(src_v, src_stride_v, src_cw, src_ch, dst_v, dst_stride_v, dst_cw, dst_ch,
             kScaleFilterBilinear);
  return 0;
}

using ToI420Fn = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int, uint8_t*,
                         int, uint8_t*, int, uint8_t*, int, int, int);

// 4:2:2 or 4:4:4 to NV21: resampled into two scratch chroma planes, then merged V first.
int ResampleToNV21(ToI420Fn to_i420, const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                   int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                   int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu, int width, int height) {
  if (dst_vu == nullptr || BadLuma(src_y, dst_y)) return -1;
  // Both layouts have full-height chroma planes; the source flips.
  return walk::WalkPlanes(
      walk::kSrc, width, height,
      [&](const walk::SizedPlane<const uint8_t>& y, const walk::SizedPlane<const uint8_t>& u,
          const walk::SizedPlane<const uint8_t>& v, int w, int h) {
        const int halfwidth = HalfUp(w);
        const int halfheight = HalfUp(h);
        const uint64_t plane = static_cast<uint64_t>(halfwidth) * static_cast<uint64_t>(halfheight);
        qv::ScratchBlock scratch(2 * plane);
        if (!scratch.ok()) return -1;
        uint8_t* su = scratch.data();
        uint8_t* sv = su + plane;
        to_i420(y.p, y.stride, u.p, u.stride, v.p, v.stride, dst_y, dst_stride_y, su, halfwidth, sv,
                halfwidth, w, h);
        MergeUVPlane(sv, halfwidth, su, halfwidth, dst_vu, dst_stride_vu, halfwidth, halfheight);
        return 0;
      },
      walk::Optional(walk::InPlane(src_y, src_stride_y)), walk::InPlane(src_u, src_stride_u),
      walk::InPlane(src_v, src_stride_v));
}

// An I420 image through a bit-depth plane function with a fixed scale; the source flips.
template <auto PlaneFn, int kScale, typename S, typename D>
int DepthImage420(const S* src_y, int src_stride_y, const S* src_u, int src_stride_u,
                  const S* src_v, int src_stride_v, D* dst_y, int dst_stride_y, D* dst_u,
                  int dst_stride_u, D* dst_v, int dst_stride_v, int width, int height) {
  return walk::WalkPlaneCopies(
      walk::kSrc, width, height, walk::kChroma420, false,
      [](const S* s, int ss, D* d, int ds, int w, int h) { PlaneFn(s, ss, d, ds, kScale, w, h); },
      src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_y, dst_stride_y, dst_u,
      dst_stride_u, dst_v, dst_stride_v);
}

// The planes of an Android 4:2:0 image, the flip taken: luma copied, chroma copied (pixel
// stride 1), split (interleaved pairs either way round) or gathered.
int AndroidPlanes(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                  const uint8_t* src_v, int src_stride_v, int src_pixel_stride_uv,
                  intptr_t vu_distance, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                  int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width, int height) {
  const int halfwidth = HalfUp(width);
  const int halfheight = HalfUp(height);
  if (dst_y) CopyPlane(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
  if (src_pixel_stride_uv == 1) {
    CopyPlane(src_u, src_stride_u, dst_u, dst_stride_u, halfwidth, halfheight);
    CopyPlane(src_v, src_stride_v, dst_v, dst_stride_v, halfwidth, halfheight);
    return 0;
  }
  if (src_pixel_stride_uv == 2 && src_stride_u == src_stride_v) {
    if (vu_distance == -1) {  // V, U pairs starting at V
      SplitUVPlane(src_v, src_stride_v, dst_v, dst_stride_v, dst_u, dst_stride_u, halfwidth,
                   halfheight);
      return 0;
    }
    if (vu_distance == 1) {  // U, V pairs starting at U
      SplitUVPlane(src_u, src_stride_u, dst_u, dst_stride_u, dst_v, dst_stride_v, halfwidth,
                   halfheight);
      return 0;
    }
  }
  // Chroma samples any number of bytes apart: a gather of its own.
  for (int y = 0; y < halfheight; ++y) {
    const uint8_t* u = RowPtr(src_u, src_stride_u, y);
    const uint8_t* v = RowPtr(src_v, src_stride_v, y);
    uint8_t* du = RowPtr(dst_u, dst_stride_u, y);
    uint8_t* dv = RowPtr(dst_v, dst_stride_v, y);
    for (int x = 0; x < halfwidth; ++x) {
      const ptrdiff_t k = static_cast<ptrdiff_t>(x) * src_pixel_stride_uv;
      du[x] = u[k];
      dv[x] = v[k];
    }
  }
  return 0;
}

}  // namespace

extern "C" {

int NV12ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv, int src_stride_uv,
               uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
               int dst_stride_v, int width, int height) {
  return SemiPlanar420ToI420(src_y, src_stride_y, src_stride_y, src_uv, src_stride_uv, dst_y,
                             dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v, width, height);
}

int NV21ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu, int src_stride_vu,
               uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
               int dst_stride_v, int width, int height) {
  return SemiPlanar420ToI420(src_y, src_stride_y, src_stride_y, src_vu, src_stride_vu, dst_y,
                             dst_stride_y, dst_v, dst_stride_v, dst_u, dst_stride_u, width, height);
}

int M420ToI420(const uint8_t* src_m420, int src_stride_m420, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  if (src_m420 == nullptr) return -1;
  const uint8_t* src_uv = RowPtr(src_m420, src_stride_m420, 2);
  return SemiPlanar420ToI420(src_m420, src_stride_m420, 2 * src_stride_m420, src_uv,
                             3 * src_stride_m420, dst_y, dst_stride_y, dst_u, dst_stride_u, dst_v,
                             dst_stride_v, width, height);
}

int Android420ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                     const uint8_t* src_v, int src_stride_v, int src_pixel_stride_uv,
                     uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                     uint8_t* dst_v, int dst_stride_v, int width, int height) {
  // Distance from U to V as passed, before any flip.
  const intptr_t vu_distance = static_cast<intptr_t>(reinterpret_cast<uintptr_t>(src_v) -
                                                     reinterpret_cast<uintptr_t>(src_u));
  if (AnyNull(dst_u, dst_v) || BadLuma(src_y, dst_y)) return -1;
  // The source flips; the chroma copies and splits below fold contiguous rows themselves.
  return walk::WalkPlanes(
      walk::kSrc, width, height,
      [&](const walk::SizedPlane<const uint8_t>& y, const walk::SizedPlane<const uint8_t>& u,
          const walk::SizedPlane<const uint8_t>& v, int w, int h) {
        return AndroidPlanes(y.p, y.stride, u.p, u.stride, v.p, v.stride, src_pixel_stride_uv,
                             vu_distance, dst_y, dst_stride_y, dst_u, dst_stride_u, dst_v,
                             dst_stride_v, w, h);
      },
      walk::Optional(walk::InPlane(src_y, src_stride_y)),
      walk::InPlane(src_u, src_stride_u, walk::kChroma420),
      walk::InPlane(src_v, src_stride_v, walk::kChroma420));
}

int I420ToNV12(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_uv, int dst_stride_uv, int width, int height) {
  if (AnyNull(src_y, src_u, src_v, dst_y, dst_uv) || BadSize(width, height)) return -1;
  // Both destination planes are flipped by the plane functions for a negative height.
  CopyPlane(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
  MergeUVPlane(src_u, src_stride_u, src_v, src_stride_v, dst_uv, dst_stride_uv, HalfUp(width),
               SignedHalf(height));
  return 0;
}

int I420ToNV21(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_vu, int dst_stride_vu, int width, int height) {
  return I420ToNV12(src_y, src_stride_y, src_v, src_stride_v, src_u, src_stride_u, dst_y,
                    dst_stride_y, dst_vu, dst_stride_vu, width, height);
}

int NV21ToNV12(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu, int src_stride_vu,
               uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
               int height) {
  if (dst_uv == nullptr || BadLuma(src_y, dst_y)) return -1;
  // The source flips; the chroma rows exchange their pairs on the row walk.
  return walk::WalkPlanes(
      walk::kSrc, width, height,
      [&](const walk::SizedPlane<const uint8_t>& y, const walk::SizedPlane<const uint8_t>& vu,
          int w, int h) {
        if (dst_y) CopyPlane(y.p, y.stride, dst_y, dst_stride_y, w, h);
        const int halfwidth = HalfUp(w);
        return walk::Walk(walk::kSrc, walk::kFoldTight, halfwidth, HalfUp(h), walk::kWhole,
                          UVToVURow_C, walk::In(vu.p, vu.stride, 2 * int64_t{halfwidth}),
                          walk::Out(dst_uv, dst_stride_uv, 2 * int64_t{halfwidth}));
      },
      walk::Optional(walk::InPlane(src_y, src_stride_y)),
      walk::InPlane(src_vu, src_stride_vu, walk::kChroma420));
}

int I400ToI420(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  if (AnyNull(dst_u, dst_v) || BadLuma(src_y, dst_y)) return -1;
  return walk::WalkPlanes(
      walk::kSrc, width, height,
      [&](const walk::SizedPlane<const uint8_t>& y, int w, int h) {
        if (dst_y) CopyPlane(y.p, y.stride, dst_y, dst_stride_y, w, h);
        SetPlane(dst_u, dst_stride_u, HalfUp(w), HalfUp(h), 128);
        SetPlane(dst_v, dst_stride_v, HalfUp(w), HalfUp(h), 128);
        return 0;
      },
      walk::Optional(walk::InPlane(src_y, src_stride_y)));
}

int I400ToNV21(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_vu, int dst_stride_vu, int width, int height) {
  if (dst_vu == nullptr || BadLuma(src_y, dst_y)) return -1;
  return walk::WalkPlanes(
      walk::kSrc, width, height,
      [&](const walk::SizedPlane<const uint8_t>& y, int w, int h) {
        if (dst_y) CopyPlane(y.p, y.stride, dst_y, dst_stride_y, w, h);
        SetPlane(dst_vu, dst_stride_vu, 2 * HalfUp(w), HalfUp(h), 128);
        return 0;
      },
      walk::Optional(walk::InPlane(src_y, src_stride_y)));
}

// ---- Split and merge of interleaved chroma, bit-depth planes and images ----

#define QV_SPLIT_UV(name, kernel, cut)                                                  \
  void name(const uint8_t* src_uv, int src_stride_uv, uint8_t* dst_u, int dst_stride_u, \
            uint8_t* dst_v, int dst_stride_v, int width, int height) {                  \
    qv::layouts::SplitPairs<kernel>(src_uv, src_stride_uv, dst_u, dst_stride_u, dst_v,  \
                                    dst_stride_v, width, height);                       \
  }
#define QV_MERGE_UV(name, kernel, cut)                                                      \
  void name(const uint8_t* src_u, int src_stride_u, const uint8_t* src_v, int src_stride_v, \
            uint8_t* dst_uv, int dst_stride_uv, int width, int height) {                    \
    qv::layouts::MergePairs<kernel>(src_u, src_stride_u, src_v, src_stride_v, dst_uv,       \
                                    dst_stride_uv, width, height);                          \
  }
#define QV_DEPTH_PLANE(name, src_sample, dst_sample, kernel, cut)                           \
  void name(const src_sample* src_y, int src_stride_y, dst_sample* dst_y, int dst_stride_y, \
            int scale, int width, int height) {                                             \
    qv::layouts::DepthPlane<kernel>(src_y, src_stride_y, dst_y, dst_stride_y, scale, width, \
                                    height);                                                \
  }
#define QV_DEPTH_IMAGE(name, src_sample, dst_sample, plane, scale, cut)                          \
  int name(const src_sample* src_y, int src_stride_y, const src_sample* src_u, int src_stride_u, \
           const src_sample* src_v, int src_stride_v, dst_sample* dst_y, int dst_stride_y,       \
           dst_sample* dst_u, int dst_stride_u, dst_sample* dst_v, int dst_stride_v, int width,  \
           int height) {                                                                         \
    return DepthImage420<plane, scale>(src_y, src_stride_y, src_u, src_stride_u, src_v,          \
                                       src_stride_v, dst_y, dst_stride_y, dst_u, dst_stride_u,   \
                                       dst_v, dst_stride_v, width, height);                      \
  }
#include "src/convert/yuv_layouts.def"
#undef QV_SPLIT_UV
#undef QV_MERGE_UV
#undef QV_DEPTH_PLANE
#undef QV_DEPTH_IMAGE

// ---- Chroma resampling through the plane scaler ----

int I422ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  const int aw = width < 0 ? -width : width, ah = height < 0 ? -height : height;
  return ResampleChroma(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_y,
                        dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v, width, height,
                        SignedHalf(width), height, (aw + 1) / 2, (ah + 1) / 2);
}

int I444ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  const int aw = width < 0 ? -width : width, ah = height < 0 ? -height : height;
  return ResampleChroma(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_y,
                        dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v, width, height,
                        width, height, (aw + 1) / 2, (ah + 1) / 2);
}

int I420ToI422(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  const int aw = width < 0 ? -width : width, ah = height < 0 ? -height : height;
  return ResampleChroma(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_y,
                        dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v, width, height,
                        SignedHalf(width), SignedHalf(height), (aw + 1) / 2, ah);
}

int I420ToI444(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  const int aw = width < 0 ? -width : width, ah = height < 0 ? -height : height;
  return ResampleChroma(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_y,
                        dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v, width, height,
                        SignedHalf(width), SignedHalf(height), aw, ah);
}

int I422ToNV21(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_vu, int dst_stride_vu, int width, int height) {
  return ResampleToNV21(I422ToI420, src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                        dst_y, dst_stride_y, dst_vu, dst_stride_vu, width, height);
}

int I444ToNV21(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_vu, int dst_stride_vu, int width, int height) {
  return ResampleToNV21(I444ToI420, src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v,
                        dst_y, dst_stride_y, dst_vu, dst_stride_vu, width, height);
}

}  // extern "C"
