// RGB-to-YUV plane conversions: each exported function is one row of rgb_to_yuv.def over
// one of the four walks of rgb_to_yuv_walk.h.
#include "qv_yuv/convert.h"
#include "src/convert/rgb_to_yuv_walk.h"

using namespace qv;
using namespace qv::rgb2yuv;

extern "C" {

// bytes describes the source pixel, while pair, uv and y read whatever unpack hands them. With
// NoUnpack that is the source row itself; with UnpackWith it is a widened ARGB copy, so the
// kernels must then be ARGB ones even if bytes is 3.
#define QV_RGB_TO_I420(name, bytes, pair, uv, y, unpack, full, cut)                              \
  int name(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, \
           int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width, int height) {          \
    return RgbToI420<bytes, pair, uv, y, unpack>(src, src_stride, dst_y, dst_stride_y, dst_u,    \
                                                 dst_stride_u, dst_v, dst_stride_v, width,       \
                                                 height);                                        \
  }
// There is no unpack step here, so the three kernels must read the source layout directly. v_first
// only steers the merge of an odd last row; pair has to store the same order itself, or that last
// chroma row would come out with U and V exchanged.
#define QV_RGB_TO_NV(name, bytes, pair, uv, y, v_first, cut)                                      \
  int name(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv, \
           int dst_stride_uv, int width, int height) {                                            \
    return RgbToNV<bytes, pair, uv, y, v_first>(src, src_stride, dst_y, dst_stride_y, dst_uv,     \
                                                dst_stride_uv, width, height);                    \
  }
// chroma is pasted after Chroma:: and must match what row writes. For kHalf at width 5, each row
// yields 3 chroma samples; two rows folded into 10 pixels would yield 5, not 6, so odd widths stay
// unfolded.
#define QV_RGB_TO_ROWS(name, chroma, row, full, cut)                                             \
  int name(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, \
           int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width, int height) {          \
    return ArgbToPlanarRows<Chroma::chroma, row>(src, src_stride, dst_y, dst_stride_y, dst_u,    \
                                                 dst_stride_u, dst_v, dst_stride_v, width,       \
                                                 height);                                        \
  }
// Tight images are folded, so y may get a count larger than width and must treat pixels
// independently of row boundaries.
#define QV_RGB_TO_LUMA(name, y, full, cut)                                                  \
  int name(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, int width, \
           int height) {                                                                    \
    return ArgbToLuma<y>(src, src_stride, dst_y, dst_stride_y, width, height);              \
  }
// A negative height flips the destination here, whereas the other four macros flip the source.
#define QV_RGB_TO_PACKED(name, pack, cut)                                               \
  int name(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width, \
           int height) {                                                                \
    return ArgbToPacked422<pack>(src, src_stride, dst, dst_stride, width, height);      \
  }

#include "src/convert/rgb_to_yuv.def"

#undef QV_RGB_TO_I420
#undef QV_RGB_TO_NV
#undef QV_RGB_TO_ROWS
#undef QV_RGB_TO_LUMA
#undef QV_RGB_TO_PACKED

}  // extern "C"
