// Three-plane scalers: I420 (8-bit and 16-bit samples) plane by plane, and the older entry
// point with unpaired pointers and strides.
#include <algorithm>

#include "qv_yuv/scale.h"
#include "src/common/frame.h"
#include "src/scale/scale_internal.h"
#include "src/scale/scale_plane.h"

namespace qv {
namespace {

// Chroma size of a signed luma size: odd magnitudes round up, the sign carries over.
int ChromaSize(int n) {
  const int64_t m = n;
  return static_cast<int>(m >= 0 ? (m + 1) >> 1 : -((-m + 1) >> 1));
}

template <typename T>
int I420ScaleT(const T* src_y, int src_stride_y, const T* src_u, int src_stride_u, const T* src_v,
               int src_stride_v, int src_width, int src_height, T* dst_y, int dst_stride_y,
               T* dst_u, int dst_stride_u, T* dst_v, int dst_stride_v, int dst_width,
               int dst_height, int filtering) {
  // A mirrored source wider than 32768 is refused as well: its start position does not fit
  // the 32-bit geometry.
  if (AnyNull(src_y, src_u, src_v, dst_y, dst_u, dst_v) || src_width == 0 || src_width > 32768 ||
      src_width < -32768 || src_height == 0 || src_height > 32768 || dst_width <= 0 ||
      dst_height <= 0 || !FilterKnown(filtering)) {
    return -1;
  }
  const int scw = ChromaSize(src_width), sch = ChromaSize(src_height);
  const int dcw = ChromaSize(dst_width), dch = ChromaSize(dst_height);
  const PlaneScale<T> planes[3] = {
      {src_y, src_stride_y, src_width, src_height, dst_y, dst_stride_y, dst_width, dst_height,
       filtering},
      {src_u, src_stride_u, scw, sch, dst_u, dst_stride_u, dcw, dch, filtering},
      {src_v, src_stride_v, scw, sch, dst_v, dst_stride_v, dcw, dch, filtering},
  };
  // One scratch block serves the three planes in turn; it is taken before any is written.
  uint64_t bytes = 0;
  for (const PlaneScale<T>& p : planes) bytes = std::max(bytes, p.scratch_bytes());
  ScratchBlock block(bytes);
  if (bytes != 0 && !block.ok()) return -1;
  for (const PlaneScale<T>& p : planes) p.Run(bytes != 0 ? block.data() : nullptr);
  return 0;
}

}  // namespace
}  // namespace qv

extern "C" {

int I420Scale(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
              const uint8_t* src_v, int src_stride_v, int src_width, int src_height, uint8_t* dst_y,
              int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v,
              int dst_width, int dst_height, ScaleFilterKind filtering) {
  return qv::I420ScaleT(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, src_width,
                        src_height, dst_y, dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v,
                        dst_width, dst_height, filtering);
}

int I420Scale_16(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u, int src_stride_u,
                 const uint16_t* src_v, int src_stride_v, int src_width, int src_height,
                 uint16_t* dst_y, int dst_stride_y, uint16_t* dst_u, int dst_stride_u,
                 uint16_t* dst_v, int dst_stride_v, int dst_width, int dst_height,
                 ScaleFilterKind filtering) {
  return qv::I420ScaleT(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, src_width,
                        src_height, dst_y, dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v,
                        dst_width, dst_height, filtering);
}

int Scale(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v, int src_stride_y,
          int src_stride_u, int src_stride_v, int src_width, int src_height, uint8_t* dst_y,
          uint8_t* dst_u, uint8_t* dst_v, int dst_stride_y, int dst_stride_u, int dst_stride_v,
          int dst_width, int dst_height, int interpolate) {
  return I420Scale(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, src_width,
                   src_height, dst_y, dst_stride_y, dst_u, dst_stride_u, dst_v, dst_stride_v,
                   dst_width, dst_height, interpolate ? kScaleFilterBox : kScaleFilterPoint);
}

}  // extern "C"
