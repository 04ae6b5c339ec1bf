// Conversions between the packed YUV layouts (YUY2, UYVY, AYUV) and the planar and
// semi-planar ones: each function is a row of packed_yuv.def over a walk of
// packed_yuv_walk.h.
#include <stdint.h>

#include "qv_yuv/convert.h"
#include "src/convert/packed_yuv_walk.h"

extern "C" {

// Expands one table row into a C-linkage function that forwards its arguments in order and returns
// the walk's result unchanged. The omitted band argument defaults to kWhole, so the entry point
// covers the full image. The chroma, bytes and cut columns are not used in this expansion, but
// must stay in the parameter list to match the row's arity.
#define QV_PACKED_TO_PLANAR(name, walk, layout, chroma, bytes, cut)                                \
  int name(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,   \
           int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width, int height) {            \
    return qv::packed::walk<qv::packed::layout>(src, src_stride, dst_y, dst_stride_y, dst_u,       \
                                                dst_stride_u, dst_v, dst_stride_v, width, height); \
  }
// No chroma is written, so a source row needs just 2 * width bytes: 10 for width 5, where the
// planar walks ask for 12.
#define QV_PACKED_TO_LUMA(name, walk, layout, chroma, bytes, cut)                            \
  int name(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, int width,  \
           int height) {                                                                     \
    return qv::packed::walk<qv::packed::layout>(src, src_stride, dst_y, dst_stride_y, width, \
                                                height);                                     \
  }
// Serves walks with one interleaved chroma plane. The layout must suit the walk: PackedToNV12
// reads kLumaFirst, while AYUVToBiplanar calls ToChroma. An odd width rounds up, so width 5 needs
// 6 bytes per dst_uv row.
#define QV_PACKED_TO_BIPLANAR(name, walk, layout, chroma, bytes, cut)                             \
  int name(const uint8_t* src, int src_stride, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv, \
           int dst_stride_uv, int width, int height) {                                            \
    return qv::packed::walk<qv::packed::layout>(src, src_stride, dst_y, dst_stride_y, dst_uv,     \
                                                dst_stride_uv, width, height);                    \
  }
// The layout must supply FromI422. Here a negative height flips the destination, not the source.
#define QV_PLANAR_TO_PACKED(name, walk, layout, chroma, bytes, cut)                              \
  int name(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,       \
           const uint8_t* src_v, int src_stride_v, uint8_t* dst, int dst_stride, int width,      \
           int height) {                                                                         \
    return qv::packed::walk<qv::packed::layout>(src_y, src_stride_y, src_u, src_stride_u, src_v, \
                                                src_stride_v, dst, dst_stride, width, height);   \
  }
#include "src/convert/packed_yuv.def"
#undef QV_PACKED_TO_PLANAR
#undef QV_PACKED_TO_LUMA
#undef QV_PACKED_TO_BIPLANAR
#undef QV_PLANAR_TO_PACKED

}  // extern "C"
