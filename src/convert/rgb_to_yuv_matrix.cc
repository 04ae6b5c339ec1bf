// RGB-to-YUV conversions through an RgbToYuvConstants record: each exported function is one
// row of rgb_to_yuv_matrix.def over the shared row walk, into three planes (4:2:0, 4:2:2,
// 4:4:4) or luma and interleaved chroma (4:2:0). The arithmetic is in the record-driven row
// kernels.
#include "qv_yuv/convert.h"
#include "src/common/frame.h"
#include "src/common/walk.h"
#include "src/row/pixel_layouts.h"
#include "src/row/rgb_to_yuv_matrix_row.h"

using namespace qv;
using namespace qv::rgbmatrix;

namespace {

enum Subsampling { k420, k422, k444 };

// The record for a source of channels S into samples of T: of the source's depth, else the
// call is refused.
template <class S, typename T>
bool Prepared(const RgbToYuvConstants* record, MatrixCoeffs* k) {
  if (record == nullptr || record->bits != S::kBits) return false;
  *k = MatrixCoeffs(*record, sizeof(T) == 1 ? 8 : 10);
  return true;
}

// Three planes: 4:2:0 pairs of rows with the chroma of their 2x2 blocks (an odd last row's
// chroma averaged with itself), or single rows with their chroma averaged with themselves
// (4:2:2; tight images of even width fold) or per pixel (4:4:4; tight images fold). The
// source flips.
template <class S, typename T, Subsampling kSub>
int RgbToPlanar(const uint8_t* src, int src_stride, T* y, int stride_y, T* u, int stride_u, T* v,
                int stride_v, const RgbToYuvConstants* record, int width, int height) {
  MatrixCoeffs k;
  if (!Prepared<S, T>(record, &k)) return -1;
  const auto source = walk::In(src, src_stride, int64_t{S::kBytes} * width);
  if constexpr (kSub == k420) {
    const int64_t hw = HalfUp(width);
    return walk::WalkPairs(
        walk::kSrc, width, height, walk::kWhole,
        [&](const uint8_t* s0, T* y0, T* u0, T* v0, const uint8_t* s1, T* y1, T*, T*, int n) {
          MatrixPairRow<S, T, 0, ChromaOut::kPlanes, true>(s0, s1, y0, y1, u0, v0, k, n);
        },
        [&](const uint8_t* s0, T* y0, T* u0, T* v0, int n) {
          MatrixPairRow<S, T, 0, ChromaOut::kPlanes, false>(s0, nullptr, y0, nullptr, u0, v0, k, n);
        },
        source, walk::Out(y, stride_y, width), walk::Out(u, stride_u, hw, walk::kHalfRows),
        walk::Out(v, stride_v, hw, walk::kHalfRows));
  } else {
    const bool fold = kSub == k444 || (width & 1) == 0;
    const int64_t cw = kSub == k444 ? width : HalfUp(width);
    return walk::Walk(
        walk::kSrc, fold ? walk::kFoldTight : walk::kNoFold, width, height, walk::kWhole,
        [&](const uint8_t* s0, T* y0, T* u0, T* v0, int n) {
          if constexpr (kSub == k444) {
            MatrixRow444<S, T, 0>(s0, y0, u0, v0, k, n);
          } else {
            MatrixPairRow<S, T, 0, ChromaOut::kPlanes, false>(s0, nullptr, y0, nullptr, u0, v0, k, n);
          }
        },
        source, walk::Out(y, stride_y, width), walk::Out(u, stride_u, cw),
        walk::Out(v, stride_v, cw));
  }
}

// Luma and one interleaved 4:2:0 chroma plane (U first, or V first), samples shifted up by
// kUp; chroma is written straight into the plane. The source flips.
template <class S, typename T, int kUp, bool kVFirst>
int RgbToBiplanar(const uint8_t* src, int src_stride, T* y, int stride_y, T* uv, int stride_uv,
                  const RgbToYuvConstants* record, int width, int height) {
  MatrixCoeffs k;
  if (!Prepared<S, T>(record, &k)) return -1;
  constexpr ChromaOut kOut = kVFirst ? ChromaOut::kVU : ChromaOut::kUV;
  return walk::WalkPairs(
      walk::kSrc, width, height, walk::kWhole,
      [&](const uint8_t* s0, T* y0, T* c, const uint8_t* s1, T* y1, T*, int n) {
        MatrixPairRow<S, T, kUp, kOut, true>(s0, s1, y0, y1, c, nullptr, k, n);
      },
      [&](const uint8_t* s0, T* y0, T* c, int n) {
        MatrixPairRow<S, T, kUp, kOut, false>(s0, nullptr, y0, nullptr, c, nullptr, k, n);
      },
      walk::In(src, src_stride, int64_t{S::kBytes} * width), walk::Out(y, stride_y, width),
      walk::Out(uv, stride_uv, 2 * int64_t{HalfUp(width)}, walk::kHalfRows));
}

}  // namespace

// name, source channels, sample type, subsampling: Y, U and V planes.
#define QV_TO_PLANAR(name, S, T, sub)                                                        \
  int name(const uint8_t* src, int src_stride, T* dst_y, int dst_stride_y, T* dst_u,         \
           int dst_stride_u, T* dst_v, int dst_stride_v, const RgbToYuvConstants* record,    \
           int width, int height) {                                                          \
    return RgbToPlanar<S, T, sub>(src, src_stride, dst_y, dst_stride_y, dst_u, dst_stride_u, \
                                  dst_v, dst_stride_v, record, width, height);               \
  }

// name, source channels, sample type, shift up, V first: Y plane and one interleaved 4:2:0
// chroma plane.
#define QV_TO_BIPLANAR(name, S, T, up, v_first)                                          \
  int name(const uint8_t* src, int src_stride, T* dst_y, int dst_stride_y, T* dst_c,     \
           int dst_stride_c, const RgbToYuvConstants* record, int width, int height) {   \
    return RgbToBiplanar<S, T, up, v_first>(src, src_stride, dst_y, dst_stride_y, dst_c, \
                                            dst_stride_c, record, width, height);        \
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
