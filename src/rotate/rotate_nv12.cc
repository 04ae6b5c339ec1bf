// NV12 and NV21 images turned into NV12: luma by the plane turns, the interleaved chroma
// plane turned as whole pairs in the same pass that writes it (exchanging the bytes of each
// pair for an NV21 source).
#include "qv_yuv/convert.h"
#include "qv_yuv/rotate.h"
#include "qv_yuv/row.h"
#include "src/common/frame.h"
#include "src/common/walk.h"
#include "src/rotate/rotate_internal.h"

namespace {

using qv::AnyNull;
using qv::FlipPlane;
using qv::HalfUp;
using qv::RowPtr;
namespace walk = qv::walk;

// The turn of the chroma plane (cw pairs by ch rows, already unflipped); swap exchanges the
// two bytes of each pair.
void TurnPairs(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int cw, int ch,
               int angle, bool swap) {
  switch (angle) {
    case kRotationDegrees90:  // the transposition of the source read bottom-up
      FlipPlane(src, src_stride, ch);
      qv::TransposePairs(src, src_stride, dst, dst_stride, cw, ch, swap);
      return;
    case kRotationDegrees270:  // the transposition written bottom-up
      FlipPlane(dst, dst_stride, cw);
      qv::TransposePairs(src, src_stride, dst, dst_stride, cw, ch, swap);
      return;
    default:  // 180: each row reversed into the mirrored row
      for (int r = 0; r < ch; ++r) {
        qv::MirrorPairsRow(RowPtr(src, src_stride, r), RowPtr(dst, dst_stride, ch - 1 - r), cw,
                           swap);
      }
      return;
  }
}

// The planes of a call, the flip taken: luma by its turn, chroma pairs by theirs. Angle 0
// copies (exchanging the pairs of an NV21 source).
int TurnPlanes(const uint8_t* src_y, int src_stride_y, const uint8_t* src_c, int src_stride_c,
               uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
               int height, int angle, bool swap) {
  const int cw = HalfUp(width), ch = HalfUp(height);
  switch (angle) {
    case kRotationDegrees0:
      if (swap) {
        return NV21ToNV12(src_y, src_stride_y, src_c, src_stride_c, dst_y, dst_stride_y, dst_uv,
                          dst_stride_uv, width, height);
      }
      CopyPlane(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
      CopyPlane(src_c, src_stride_c, dst_uv, dst_stride_uv, 2 * cw, ch);
      return 0;
    case kRotationDegrees90:
      RotatePlane90(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
      break;
    case kRotationDegrees270:
      RotatePlane270(src_y, src_stride_y, dst_y, dst_stride_y, width, height);
      break;
    default:  // each row reversed into the mirrored row: no scratch row, source and
              // destination being separate images
      for (int r = 0; r < height; ++r) {
        MirrorRow_C(RowPtr(src_y, src_stride_y, r), RowPtr(dst_y, dst_stride_y, height - 1 - r),
                    width);
      }
      break;
  }
  TurnPairs(src_c, src_stride_c, dst_uv, dst_stride_uv, cw, ch, angle, swap);
  return 0;
}

// The shared body: the angle checked, then the multi-size walk (checks, source flip).
int TurnToNV12(const uint8_t* src_y, int src_stride_y, const uint8_t* src_c, int src_stride_c,
               uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
               int height, int angle, bool swap) {
  if (angle != kRotationDegrees0 && angle != kRotationDegrees90 && angle != kRotationDegrees180 &&
      angle != kRotationDegrees270) {
    return -1;
  }
  if (AnyNull(dst_y, dst_uv)) return -1;
  return walk::WalkPlanes(
      walk::kSrc, width, height,
      [&](const auto& y, const auto& c, int w, int h) {
        return TurnPlanes(y.p, y.stride, c.p, c.stride, dst_y, dst_stride_y, dst_uv, dst_stride_uv,
                          w, h, angle, swap);
      },
      walk::InPlane(src_y, src_stride_y), walk::InPlane(src_c, src_stride_c, walk::kChroma420));
}

}  // namespace

extern "C" {

int NV12Rotate(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv, int src_stride_uv,
               uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
               int height, RotationDegrees mode) {
  return TurnToNV12(src_y, src_stride_y, src_uv, src_stride_uv, dst_y, dst_stride_y, dst_uv,
                    dst_stride_uv, width, height, static_cast<int>(mode), false);
}

int NV21ToNV12Rotate(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                     int src_stride_vu, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv,
                     int dst_stride_uv, int width, int height, RotationDegrees mode) {
  return TurnToNV12(src_y, src_stride_y, src_vu, src_stride_vu, dst_y, dst_stride_y, dst_uv,
                    dst_stride_uv, width, height, static_cast<int>(mode), true);
}

}  // extern "C"
