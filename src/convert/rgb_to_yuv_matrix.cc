// RGB-to-YUV conversions through an RgbToYuvConstants record: one walk for planar and
// interleaved destinations of 4:2:0, 4:2:2 and 4:4:4 chroma, each exported function one
// instance of it with its source layout, sample type and chroma arrangement. The arithmetic
// is in the record-driven row kernels.
#include "qv_yuv/convert.h"
#include "src/common/frame.h"
#include "src/row/pixel_layouts.h"
#include "src/row/rgb_to_yuv_matrix_row.h"

using namespace qv;
using namespace qv::rgb2yuv;

namespace {

enum Subsampling { k420, k422, k444 };

// p + n, or null for a null plane (an interleaved plane's second sample).
template <typename T>
T* Offset(T* p, int n) {
  return p ? p + n : nullptr;
}

// Pairs of rows with the chroma of their 2x2 blocks (4:2:0; an odd last row with itself),
// rows with their chroma averaged with themselves (4:2:2), or rows of per-pixel chroma
// (4:4:4). Chroma samples are kStep apart in their rows. The source flips for a negative height; the record must be of the source's depth.
template <class S, typename T, int kUp, int kStep, Subsampling kSub>
int RgbToYuv(const uint8_t* src, int src_stride, T* y, int stride_y, T* u, int stride_u, T* v,
             int stride_v, const RgbToYuvConstants* record, int width, int height) {
  if (AnyNull(src, y, u, v, record) || BadSize(width, height)) return -1;
  if (record->bits != S::kBits) return -1;
  if (TakeFlip(height)) FlipPlane(src, src_stride, height);
  const MatrixCoeffs k(*record, sizeof(T) == 1 ? 8 : 10);
  if constexpr (kSub == k420) {
    int r = 0;
    for (; r + 1 < height; r += 2) {
      MatrixPairRow<S, T, kUp, kStep, true>(
          RowPtr(src, src_stride, r), RowPtr(src, src_stride, r + 1), RowPtr(y, stride_y, r),
          RowPtr(y, stride_y, r + 1), RowPtr(u, stride_u, r >> 1), RowPtr(v, stride_v, r >> 1), k,
          width);
    }
    if (r < height) {
      MatrixPairRow<S, T, kUp, kStep, false>(RowPtr(src, src_stride, r), nullptr,
                                             RowPtr(y, stride_y, r), nullptr,
                                             RowPtr(u, stride_u, r >> 1),
                                             RowPtr(v, stride_v, r >> 1), k, width);
    }
  } else {
    for (int r = 0; r < height; ++r) {
      const uint8_t* s = RowPtr(src, src_stride, r);
      if constexpr (kSub == k444) {
        MatrixRow444<S, T, kUp, kStep>(s, RowPtr(y, stride_y, r), RowPtr(u, stride_u, r),
                                       RowPtr(v, stride_v, r), k, width);
      } else {
        MatrixPairRow<S, T, kUp, kStep, false>(s, nullptr, RowPtr(y, stride_y, r), nullptr,
                                               RowPtr(u, stride_u, r), RowPtr(v, stride_v, r), k,
                                               width);
      }
    }
  }
  return 0;
}

}  // namespace

// name, source channels, sample type, subsampling: Y, U and V planes.
#define QV_TO_PLANAR(name, S, T, sub)                                                          \
  int name(const uint8_t* src, int src_stride, T* dst_y, int dst_stride_y, T* dst_u,           \
           int dst_stride_u, T* dst_v, int dst_stride_v, const RgbToYuvConstants* record,      \
           int width, int height) {                                                            \
    return RgbToYuv<S, T, 0, 1, sub>(src, src_stride, dst_y, dst_stride_y, dst_u, dst_stride_u, \
                                     dst_v, dst_stride_v, record, width, height);              \
  }

// name, source channels, sample type, shift up, V first: Y plane and one interleaved 4:2:0
// chroma plane.
#define QV_TO_BIPLANAR(name, S, T, up, v_first)                                                 \
  int name(const uint8_t* src, int src_stride, T* dst_y, int dst_stride_y, T* dst_c,            \
           int dst_stride_c, const RgbToYuvConstants* record, int width, int height) {          \
    return RgbToYuv<S, T, up, 2, k420>(src, src_stride, dst_y, dst_stride_y,                    \
                                       Offset(dst_c, v_first ? 1 : 0), dst_stride_c,            \
                                       Offset(dst_c, v_first ? 0 : 1), dst_stride_c, record,    \
                                       width, height);                                          \
  }

extern "C" {

#define QV_SRC_ARGB ByteChannels<LayoutARGB>
#define QV_SRC_ABGR ByteChannels<LayoutABGR>
#define QV_SRC_BGRA ByteChannels<LayoutBGRA>
#define QV_SRC_RGBA ByteChannels<LayoutRGBA>
#define QV_SRC_RGB24 ByteChannels<LayoutRGB24>
#define QV_SRC_RAW ByteChannels<LayoutRAW>
#define QV_SRC_AR30 AR30Channels
#define QV_DST_I420(name, S) QV_TO_PLANAR(name, S, uint8_t, k420)
#define QV_DST_I422(name, S) QV_TO_PLANAR(name, S, uint8_t, k422)
#define QV_DST_I444(name, S) QV_TO_PLANAR(name, S, uint8_t, k444)
#define QV_DST_I010(name, S) QV_TO_PLANAR(name, S, uint16_t, k420)
#define QV_DST_NV12(name, S) QV_TO_BIPLANAR(name, S, uint8_t, 0, false)
#define QV_DST_NV21(name, S) QV_TO_BIPLANAR(name, S, uint8_t, 0, true)
#define QV_DST_P010(name, S) QV_TO_BIPLANAR(name, S, uint16_t, 6, false)
#define QV_RGB_TO_YUV_MATRIX(name, src, dst) QV_DST_##dst(name, QV_SRC_##src)
#include "src/convert/rgb_to_yuv_matrix.def"
#undef QV_RGB_TO_YUV_MATRIX

}  // extern "C"
