// Rotation by an angle argument: single planes, I420 images, NV12 into I420, ARGB images;
// and the fixed-angle ARGB turns.
#include "qv_yuv/convert.h"
#include "qv_yuv/rotate.h"
#include "qv_yuv/row.h"
#include "src/common/frame.h"
#include "src/common/walk.h"
#include "src/rotate/rotate_internal.h"

namespace {

namespace walk = qv::walk;
using ConstPlane = walk::SizedPlane<const uint8_t>;
using DstPlane = walk::SizedPlane<uint8_t>;

int NV12TurnPlanes(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv, int src_stride_uv,
                   uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                   uint8_t* dst_v, int dst_stride_v, int width, int height, int angle);
int ARGBTurn(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb, int dst_stride_argb,
             int width, int height, RotationDegrees mode);

using PlaneTurn = void (*)(const uint8_t*, int, uint8_t*, int, int, int);

// The plane turn of a non-zero angle, or null for an angle that is not a quarter turn.
PlaneTurn PlaneTurnFor(int mode) {
  switch (mode) {
    case kRotationDegrees90:
      return RotatePlane90;
    case kRotationDegrees180:
      return RotatePlane180;
    case kRotationDegrees270:
      return RotatePlane270;
    default:
      return nullptr;
  }
}

}  // namespace

extern "C" {

int RotatePlane(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                int height, RotationDegrees mode) {
  const int angle = static_cast<int>(mode);
  return walk::WalkPlanes(
      walk::kSrc, width, height,
      [angle](const ConstPlane& s, const DstPlane& d, int w, int h) {
        if (angle == kRotationDegrees0) {
          CopyPlane(s.p, s.stride, d.p, d.stride, w, h);
          return 0;
        }
        const PlaneTurn turn = PlaneTurnFor(angle);
        if (turn == nullptr) return -1;
        turn(s.p, s.stride, d.p, d.stride, w, h);
        return 0;
      },
      walk::InPlane(src, src_stride), walk::OutPlane(dst, dst_stride));
}

int I420Rotate(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height, RotationDegrees mode) {
  const int angle = static_cast<int>(mode);
  const PlaneTurn turn = angle == kRotationDegrees0 ? CopyPlane : PlaneTurnFor(angle);
  if (turn == nullptr) {
    // An angle that is not a quarter turn is refused, writing nothing.
    return -1;
  }
  return walk::WalkPlaneCopies(walk::kSrc, width, height, walk::kChroma420, false, turn, src_y,
                               src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_y,
                               dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v);
}

// NV12 rotated into I420: the turn of the interleaved plane splits it into U and V.
int NV12ToI420Rotate(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                     int src_stride_uv, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                     int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width, int height,
                     RotationDegrees mode) {
  if (qv::AnyNull(dst_y, dst_u, dst_v)) return -1;
  const int angle = static_cast<int>(mode);
  return walk::WalkPlanes(
      walk::kSrc, width, height,
      [&](const ConstPlane& y, const ConstPlane& uv, int w, int h) {
        return NV12TurnPlanes(y.p, y.stride, uv.p, uv.stride, dst_y, dst_stride_y, dst_u,
                              dst_stride_u, dst_v, dst_stride_v, w, h, angle);
      },
      walk::InPlane(src_y, src_stride_y), walk::InPlane(src_uv, src_stride_uv, walk::kChroma420));
}

}  // extern "C"

namespace {

// The planes of an NV12 image turned into I420, the flip taken.
int NV12TurnPlanes(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv, int src_stride_uv,
                   uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                   uint8_t* dst_v, int dst_stride_v, int width, int height, int angle) {
  const int cw = qv::HalfUp(width);
  const int ch = qv::HalfUp(height);
  using UVTurn = void (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int);
  UVTurn uv_turn = nullptr;
  switch (angle) {
    case kRotationDegrees0:
      return NV12ToI420(src_y, src_stride_y, src_uv, src_stride_uv, dst_y, dst_stride_y, dst_u,
                        dst_stride_u, dst_v, dst_stride_v, width, height);
    case kRotationDegrees90:
      uv_turn = RotateUV90;
      break;
    case kRotationDegrees180:
      uv_turn = RotateUV180;
      break;
    case kRotationDegrees270:
      uv_turn = RotateUV270;
      break;
    default:
      return -1;
  }
  PlaneTurnFor(angle)(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
  uv_turn(src_uv, src_stride_uv, dst_u, dst_stride_u, dst_v, dst_stride_v, cw, ch);
  return 0;
}

}  // namespace

extern "C" {

// Destination row i is source column i read bottom-up. Source rows are step pixels apart,
// step being the stride in whole pixels (arithmetic shift), as for a strided row walk.
void ARGBRotate90(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                  int dst_stride_argb, int width, int height) {
  const uint8_t* bottom = qv::RowPtr(src_argb, src_stride_argb, height - 1);
  const ptrdiff_t step = (-src_stride_argb) >> 2;
  qv::TransposePixels32(bottom, 4 * step, dst_argb, dst_stride_argb, width, height);
}

// Destination row width - 1 - i is source column i read top-down.
void ARGBRotate270(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                   int dst_stride_argb, int width, int height) {
  const ptrdiff_t step = src_stride_argb >> 2;
  qv::TransposePixels32(src_argb, 4 * step, qv::RowPtr(dst_argb, dst_stride_argb, width - 1),
                        -static_cast<ptrdiff_t>(dst_stride_argb), width, height);
}

void ARGBRotate180(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                   int dst_stride_argb, int width, int height) {
  qv::ARGBHalfTurn(src_argb, src_stride_argb, dst_argb, dst_stride_argb, width, height);
}

int ARGBRotate(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb, int dst_stride_argb,
               int width, int height, RotationDegrees mode) {
  return walk::WalkPlanes(
      walk::kSrc, width, height,
      [mode](const ConstPlane& s, const DstPlane& d, int w, int h) {
        return ARGBTurn(s.p, s.stride, d.p, d.stride, w, h, mode);
      },
      walk::InPlane(src_argb, src_stride_argb), walk::OutPlane(dst_argb, dst_stride_argb));
}

}  // extern "C"

namespace {

// An ARGB image turned by an angle argument, the flip taken.
int ARGBTurn(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb, int dst_stride_argb,
             int width, int height, RotationDegrees mode) {
  switch (static_cast<int>(mode)) {
    case kRotationDegrees0:
      return ARGBCopy(src_argb, src_stride_argb, dst_argb, dst_stride_argb, width, height);
    case kRotationDegrees90:
      ARGBRotate90(src_argb, src_stride_argb, dst_argb, dst_stride_argb, width, height);
      return 0;
    case kRotationDegrees180:
      ARGBRotate180(src_argb, src_stride_argb, dst_argb, dst_stride_argb, width, height);
      return 0;
    case kRotationDegrees270:
      ARGBRotate270(src_argb, src_stride_argb, dst_argb, dst_stride_argb, width, height);
      return 0;
    default:
      return -1;
  }
}

}  // namespace
