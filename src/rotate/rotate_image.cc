// Rotation by an angle argument: single planes, I420 images, NV12 into I420, ARGB images;
// and the fixed-angle ARGB turns.
#include "qv_yuv/convert.h"
#include "qv_yuv/rotate.h"
#include "qv_yuv/row.h"
#include "src/common/frame.h"
#include "src/rotate/rotate_internal.h"

namespace {

using qv::AnyNull;
using qv::BadSize;
using qv::FlipPlane;
using qv::HalfUp;
using qv::TakeFlip;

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
  if (AnyNull(src, dst) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(src, src_stride, height);
  const int angle = static_cast<int>(mode);
  if (angle == kRotationDegrees0) {
    CopyPlane(src, src_stride, dst, dst_stride, width, height);
    return 0;
  }
  const PlaneTurn turn = PlaneTurnFor(angle);
  if (turn == nullptr) return -1;
  turn(src, src_stride, dst, dst_stride, width, height);
  return 0;
}

int I420Rotate(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height, RotationDegrees mode) {
  if (AnyNull(src_y, src_u, src_v, dst_y, dst_u, dst_v) || BadSize(width, height)) return -1;
  const bool flip = TakeFlip(height);
  const int cw = HalfUp(width);
  const int ch = HalfUp(height);
  if (flip) {
    FlipPlane(src_y, src_stride_y, height);
    FlipPlane(src_u, src_stride_u, ch);
    FlipPlane(src_v, src_stride_v, ch);
  }
  const int angle = static_cast<int>(mode);
  if (angle == kRotationDegrees0) {
    return I420Copy(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_y,
                    dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v, width, height);
  }
  const PlaneTurn turn = PlaneTurnFor(angle);
  if (turn == nullptr) return -1;
  turn(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
  turn(src_u, src_stride_u, dst_u, dst_stride_u, cw, ch);
  turn(src_v, src_stride_v, dst_v, dst_stride_v, cw, ch);
  return 0;
}

// NV12 rotated into I420: the turn of the interleaved plane splits it into U and V.
int NV12ToI420Rotate(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                     int src_stride_uv, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                     int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width, int height,
                     RotationDegrees mode) {
  if (AnyNull(src_y, src_uv, dst_y, dst_u, dst_v) || BadSize(width, height)) return -1;
  const bool flip = TakeFlip(height);
  const int cw = HalfUp(width);
  const int ch = HalfUp(height);
  if (flip) {
    FlipPlane(src_y, src_stride_y, height);
    FlipPlane(src_uv, src_stride_uv, ch);
  }
  using UVTurn = void (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int);
  UVTurn uv_turn = nullptr;
  switch (static_cast<int>(mode)) {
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
  PlaneTurnFor(static_cast<int>(mode))(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
  uv_turn(src_uv, src_stride_uv, dst_u, dst_stride_u, dst_v, dst_stride_v, cw, ch);
  return 0;
}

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
  if (AnyNull(src_argb, dst_argb) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(src_argb, src_stride_argb, height);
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

}  // extern "C"
