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

QV_TO_PLANAR(ARGBToI420Matrix, ByteChannels<LayoutARGB>, uint8_t, k420)
QV_TO_PLANAR(ARGBToI422Matrix, ByteChannels<LayoutARGB>, uint8_t, k422)
QV_TO_PLANAR(ARGBToI444Matrix, ByteChannels<LayoutARGB>, uint8_t, k444)
QV_TO_BIPLANAR(ARGBToNV12Matrix, ByteChannels<LayoutARGB>, uint8_t, 0, false)
QV_TO_BIPLANAR(ARGBToNV21Matrix, ByteChannels<LayoutARGB>, uint8_t, 0, true)
QV_TO_PLANAR(ABGRToI420Matrix, ByteChannels<LayoutABGR>, uint8_t, k420)
QV_TO_PLANAR(ABGRToI422Matrix, ByteChannels<LayoutABGR>, uint8_t, k422)
QV_TO_PLANAR(ABGRToI444Matrix, ByteChannels<LayoutABGR>, uint8_t, k444)
QV_TO_BIPLANAR(ABGRToNV12Matrix, ByteChannels<LayoutABGR>, uint8_t, 0, false)
QV_TO_BIPLANAR(ABGRToNV21Matrix, ByteChannels<LayoutABGR>, uint8_t, 0, true)
QV_TO_PLANAR(BGRAToI420Matrix, ByteChannels<LayoutBGRA>, uint8_t, k420)
QV_TO_PLANAR(BGRAToI422Matrix, ByteChannels<LayoutBGRA>, uint8_t, k422)
QV_TO_PLANAR(BGRAToI444Matrix, ByteChannels<LayoutBGRA>, uint8_t, k444)
QV_TO_BIPLANAR(BGRAToNV12Matrix, ByteChannels<LayoutBGRA>, uint8_t, 0, false)
QV_TO_BIPLANAR(BGRAToNV21Matrix, ByteChannels<LayoutBGRA>, uint8_t, 0, true)
QV_TO_PLANAR(RGBAToI420Matrix, ByteChannels<LayoutRGBA>, uint8_t, k420)
QV_TO_PLANAR(RGBAToI422Matrix, ByteChannels<LayoutRGBA>, uint8_t, k422)
QV_TO_PLANAR(RGBAToI444Matrix, ByteChannels<LayoutRGBA>, uint8_t, k444)
QV_TO_BIPLANAR(RGBAToNV12Matrix, ByteChannels<LayoutRGBA>, uint8_t, 0, false)
QV_TO_BIPLANAR(RGBAToNV21Matrix, ByteChannels<LayoutRGBA>, uint8_t, 0, true)
QV_TO_PLANAR(RGB24ToI420Matrix, ByteChannels<LayoutRGB24>, uint8_t, k420)
QV_TO_PLANAR(RGB24ToI422Matrix, ByteChannels<LayoutRGB24>, uint8_t, k422)
QV_TO_PLANAR(RGB24ToI444Matrix, ByteChannels<LayoutRGB24>, uint8_t, k444)
QV_TO_BIPLANAR(RGB24ToNV12Matrix, ByteChannels<LayoutRGB24>, uint8_t, 0, false)
QV_TO_BIPLANAR(RGB24ToNV21Matrix, ByteChannels<LayoutRGB24>, uint8_t, 0, true)
QV_TO_PLANAR(RAWToI420Matrix, ByteChannels<LayoutRAW>, uint8_t, k420)
QV_TO_PLANAR(RAWToI422Matrix, ByteChannels<LayoutRAW>, uint8_t, k422)
QV_TO_PLANAR(RAWToI444Matrix, ByteChannels<LayoutRAW>, uint8_t, k444)
QV_TO_BIPLANAR(RAWToNV12Matrix, ByteChannels<LayoutRAW>, uint8_t, 0, false)
QV_TO_BIPLANAR(RAWToNV21Matrix, ByteChannels<LayoutRAW>, uint8_t, 0, true)
QV_TO_PLANAR(AR30ToI420Matrix, AR30Channels, uint8_t, k420)
QV_TO_PLANAR(AR30ToI422Matrix, AR30Channels, uint8_t, k422)
QV_TO_PLANAR(AR30ToI444Matrix, AR30Channels, uint8_t, k444)
QV_TO_BIPLANAR(AR30ToNV12Matrix, AR30Channels, uint8_t, 0, false)
QV_TO_BIPLANAR(AR30ToNV21Matrix, AR30Channels, uint8_t, 0, true)
QV_TO_PLANAR(AR30ToI010Matrix, AR30Channels, uint16_t, k420)
QV_TO_BIPLANAR(AR30ToP010Matrix, AR30Channels, uint16_t, 6, false)

}  // extern "C"
