// Scaling an I420 image into a window of an ARGB image: the whole source is converted once
// into a temporary ARGB image, which the clipped ARGB scaler then reads.
#include <stdint.h>
#include <stdlib.h>

#include "qv_yuv/convert.h"
#include "qv_yuv/scale.h"
#include "src/common/frame.h"
#include "src/scale/scale_internal.h"

extern "C" {

int YUVToARGBScaleClip(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                       int src_stride_u, const uint8_t* src_v, int src_stride_v,
                       uint32_t src_fourcc, int src_width, int src_height, uint8_t* dst_argb,
                       int dst_stride_argb, uint32_t dst_fourcc, int dst_width, int dst_height,
                       int clip_x, int clip_y, int clip_width, int clip_height,
                       ScaleFilterKind filtering) {
  (void)src_fourcc;
  (void)dst_fourcc;
  // The temporary image is src_width x src_height pixels with a stride of src_width * 4
  // bytes: both sizes must be positive and its byte size must fit the int it is described by.
  if (src_width <= 0 || src_height <= 0 || !qv::FilterKnown(filtering)) return -1;
  const uint64_t bytes = static_cast<uint64_t>(src_width) * static_cast<uint64_t>(src_height) * 4;
  if (bytes > static_cast<uint64_t>(INT32_MAX)) return -1;
  const int stride = src_width * 4;
  const qv::TemporaryImage temp(true, bytes);
  uint8_t* const argb = temp.data();
  if (argb == nullptr) return -1;
  int r = I420ToARGB(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, argb, stride,
                     src_width, src_height);
  if (r == 0) {
    r = ARGBScaleClip(argb, stride, src_width, src_height, dst_argb, dst_stride_argb, dst_width,
                      dst_height, clip_x, clip_y, clip_width, clip_height, filtering);
  }
  return r;
}

}  // extern "C"
