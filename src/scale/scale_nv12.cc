// NV12 scaling: the luma plane and the interleaved chroma plane with the filters and the
// geometry of I420Scale.
#include <algorithm>

#include "qv_yuv/convert.h"
#include "qv_yuv/scale.h"
#include "src/common/frame.h"
#include "src/scale/scale_internal.h"
#include "src/scale/scale_plane.h"

namespace {

using qv::AnyNull;
using qv::PlaneScale;
using qv::Round64;
using qv::ScratchBlock;

// Chroma size of a signed luma size: odd magnitudes round up, the sign carries over.
int ChromaSize(int n) {
  const int64_t m = n;
  return static_cast<int>(m >= 0 ? (m + 1) >> 1 : -((-m + 1) >> 1));
}

int Abs(int n) { return n < 0 ? -n : n; }

}  // namespace

extern "C" {

// The chroma pairs are split into U and V planes of one scratch block, each is scaled by
// the plane scaler exactly as I420Scale scales it (the signed source size carries the flip
// and the mirror), and the results are merged into the destination pairs. The block (both
// source planes, both scaled planes and the scaler's own scratch) is taken before anything
// is written.
int NV12Scale(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv, int src_stride_uv,
              int src_width, int src_height, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv,
              int dst_stride_uv, int dst_width, int dst_height, ScaleFilterKind filtering) {
  if (AnyNull(src_y, src_uv, dst_y, dst_uv) || src_width == 0 || src_width > 32768 ||
      src_width < -32768 || src_height == 0 || src_height > 32768 || src_height < -32768 ||
      dst_width <= 0 || dst_height <= 0 || !qv::FilterKnown(filtering)) {
    return -1;
  }
  const int scw = ChromaSize(src_width), sch = ChromaSize(src_height);
  const int acw = Abs(scw), ach = Abs(sch);
  const int dcw = ChromaSize(dst_width), dch = ChromaSize(dst_height);
  const PlaneScale<uint8_t> luma(src_y, src_stride_y, src_width, src_height, dst_y, dst_stride_y,
                                 dst_width, dst_height, filtering);
  // The chroma scaler's scratch depends on the sizes alone; the upright source size gives the
  // same need as the flipped one.
  const uint64_t chroma_scratch =
      PlaneScale<uint8_t>(src_uv, acw, scw, ach, dst_uv, dcw, dcw, dch, filtering).scratch_bytes();
  const uint64_t src_plane = Round64(static_cast<uint64_t>(acw) * static_cast<uint64_t>(ach));
  const uint64_t dst_plane = Round64(static_cast<uint64_t>(dcw) * static_cast<uint64_t>(dch));
  const uint64_t scaler = Round64(std::max(luma.scratch_bytes(), chroma_scratch));
  ScratchBlock block(2 * src_plane + 2 * dst_plane + scaler);
  if (!block.ok()) return -1;
  uint8_t* const su = block.data();
  uint8_t* const sv = su + src_plane;
  uint8_t* const du = sv + src_plane;
  uint8_t* const dv = du + dst_plane;
  uint8_t* const work = dv + dst_plane;

  luma.Run(work);
  SplitUVPlane(src_uv, src_stride_uv, su, acw, sv, acw, acw, ach);
  PlaneScale<uint8_t>(su, acw, scw, sch, du, dcw, dcw, dch, filtering).Run(work);
  PlaneScale<uint8_t>(sv, acw, scw, sch, dv, dcw, dcw, dch, filtering).Run(work);
  MergeUVPlane(du, dcw, dv, dcw, dst_uv, dst_stride_uv, dcw, dch);
  return 0;
}

}  // extern "C"
