// Transposition, quarter and half turns of planes and interleaved chroma planes, and the
// horizontal mirrors of planes, I400, I420 and ARGB images. The mirrors run on the row walk;
// turns and transpositions map source columns to destination rows, walks of their own.
#include "qv_yuv/convert.h"
#include "qv_yuv/rotate.h"
#include "qv_yuv/row.h"
#include "src/common/frame.h"
#include "src/common/walk.h"
#include "src/rotate/rotate_internal.h"

namespace {

using qv::AnyNull;
using qv::BadSize;
using qv::FlipPlane;
using qv::HalfUp;
using qv::RowPtr;
using qv::TakeFlip;

// Half turn of a plane of kBpp-byte pixels, needing no allocation, so it cannot fail.
// Separate planes: each source row is mirrored straight into its partner destination row.
// The same plane with the same stride (in place): the rows of each pair (top, bottom), or
// the two halves of the middle row of an odd height, exchange mirrored pieces through a
// stack buffer; piece k of one side becomes, mirrored, piece k of the other side read from
// its far end, and pieces of different k do not overlap, so every byte is read before it
// is written.
template <void (*Mirror)(const uint8_t*, uint8_t*, int), int kBpp>
class HalfTurner {
 public:
  static void Run(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                  int height) {
    if (width <= 0 || height <= 0) return;
    if (src != dst || src_stride != dst_stride) {
      for (int r = 0; r < height; ++r) {
        Mirror(RowPtr(src, src_stride, r), RowPtr(dst, dst_stride, height - 1 - r), width);
      }
      return;
    }
    for (int top = 0, bottom = height - 1; top <= bottom; ++top, --bottom) {
      uint8_t* a = RowPtr(dst, dst_stride, top);
      uint8_t* b = RowPtr(dst, dst_stride, bottom);
      // Pixels of row a still to exchange: the whole row with another row, or the outer
      // width / 2 on each side of the middle row with itself (an odd middle pixel stays).
      const int span = a == b ? width / 2 : width;
      for (int x = 0; x < span; x += kPiece) {
        const int n = span - x < kPiece ? span - x : kPiece;
        Exchange(a + static_cast<ptrdiff_t>(x) * kBpp,
                 b + static_cast<ptrdiff_t>(width - x - n) * kBpp, n);
      }
    }
  }

 private:
  static constexpr int kPiece = 1024 / kBpp;  // pixels per exchanged piece

  // p receives q's n pixels mirrored and q receives p's, the two pieces disjoint.
  static void Exchange(uint8_t* p, uint8_t* q, int n) {
    alignas(16) uint8_t held[kPiece * kBpp];
    CopyRow_C(p, held, n * kBpp);
    Mirror(q, p, n);
    Mirror(held, q, n);
  }
};

// The walk of a transposition: the source is cut into bands of kBand columns (kBand
// destination rows, which stay in cache and in the TLB while they fill), and each band is
// walked top to bottom in strips of 8 rows, the last strip holding the 1 to 7 rows left.
// `strip` (x, y, band width, rows) transposes the strip whose top-left source sample is at
// column x, row y.
template <typename Strip>
void TransposeInBands(int width, int height, Strip strip) {
  constexpr int kBand = 256;
  for (int x = 0; x < width; x += kBand) {
    const int w = width - x < kBand ? width - x : kBand;
    int y = 0;
    for (; y + 8 <= height; y += 8) strip(x, y, w, 8);
    if (y < height) strip(x, y, w, height - y);
  }
}

}  // namespace

namespace qv {

// Half turn of an ARGB image; shared with the ARGB rotations.
void ARGBHalfTurn(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                  int height) {
  HalfTurner<ARGBMirrorRow_C, 4>::Run(src, src_stride, dst, dst_stride, width, height);
}

}  // namespace qv

extern "C" {

void TransposePlane(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                    int height) {
  TransposeInBands(width, height, [=](int x, int y, int w, int rows) {
    const uint8_t* s = RowPtr(src, src_stride, y) + x;
    uint8_t* d = RowPtr(dst, dst_stride, x) + y;
    if (rows == 8) {
      TransposeWx8_C(s, src_stride, d, dst_stride, w);
    } else {
      TransposeWxH_C(s, src_stride, d, dst_stride, w, rows);
    }
  });
}

// The pairs transposed in register blocks and split on the way.
void TransposeUV(const uint8_t* src, int src_stride, uint8_t* dst_u, int dst_stride_u,
                 uint8_t* dst_v, int dst_stride_v, int width, int height) {
  if (width <= 0 || height <= 0) return;
  qv::TransposeSplitPairs(src, src_stride, dst_u, dst_stride_u, dst_v, dst_stride_v, width,
                          height);
}

// Clockwise: the transposition of the source read bottom-up.
void RotatePlane90(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                   int height) {
  FlipPlane(src, src_stride, height);
  TransposePlane(src, src_stride, dst, dst_stride, width, height);
}

// Counter-clockwise: the transposition written bottom-up.
void RotatePlane270(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                    int height) {
  FlipPlane(dst, dst_stride, width);
  TransposePlane(src, src_stride, dst, dst_stride, width, height);
}

void RotatePlane180(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                    int height) {
  HalfTurner<MirrorRow_C, 1>::Run(src, src_stride, dst, dst_stride, width, height);
}

void RotateUV90(const uint8_t* src, int src_stride, uint8_t* dst_u, int dst_stride_u,
                uint8_t* dst_v, int dst_stride_v, int width, int height) {
  FlipPlane(src, src_stride, height);
  TransposeUV(src, src_stride, dst_u, dst_stride_u, dst_v, dst_stride_v, width, height);
}

void RotateUV270(const uint8_t* src, int src_stride, uint8_t* dst_u, int dst_stride_u,
                 uint8_t* dst_v, int dst_stride_v, int width, int height) {
  FlipPlane(dst_u, dst_stride_u, width);
  FlipPlane(dst_v, dst_stride_v, width);
  TransposeUV(src, src_stride, dst_u, dst_stride_u, dst_v, dst_stride_v, width, height);
}

void RotateUV180(const uint8_t* src, int src_stride, uint8_t* dst_u, int dst_stride_u,
                 uint8_t* dst_v, int dst_stride_v, int width, int height) {
  for (int i = 0; i < height; ++i) {
    MirrorUVRow_C(RowPtr(src, src_stride, i), RowPtr(dst_u, dst_stride_u, height - 1 - i),
                  RowPtr(dst_v, dst_stride_v, height - 1 - i), width);
  }
}

void MirrorPlane(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                 int height) {
  // Never folded: a mirrored run of rows is not the rows mirrored.
  qv::walk::Walk(qv::walk::kSrc, qv::walk::kNoFold, width, height, qv::walk::kWhole, MirrorRow_C,
                 qv::walk::In(src, src_stride, width), qv::walk::Out(dst, dst_stride, width));
}

int I400Mirror(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y, int width,
               int height) {
  return qv::walk::WalkPlanes(
      qv::walk::kSrc, width, height,
      [](const qv::walk::SizedPlane<const uint8_t>& s, const qv::walk::SizedPlane<uint8_t>& d,
         int w, int h) {
        MirrorPlane(s.p, s.stride, d.p, d.stride, w, h);
        return 0;
      },
      qv::walk::InPlane(src_y, src_stride_y), qv::walk::OutPlane(dst_y, dst_stride_y));
}

int I420Mirror(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
               const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
               uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
               int height) {
  return qv::walk::WalkPlaneCopies(qv::walk::kSrc, width, height, qv::walk::kChroma420, false,
                                   MirrorPlane, src_y, src_stride_y, src_u, src_stride_u, src_v,
                                   src_stride_v, dst_y, dst_stride_y, dst_u, dst_stride_u, dst_v,
                                   dst_stride_v);
}

int ARGBMirror(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb, int dst_stride_argb,
               int width, int height) {
  return qv::walk::Walk(qv::walk::kSrc, qv::walk::kNoFold, width, height, qv::walk::kWhole,
                        ARGBMirrorRow_C,
                        qv::walk::In(src_argb, src_stride_argb, 4 * int64_t{width}),
                        qv::walk::Out(dst_argb, dst_stride_argb, 4 * int64_t{width}));
}

}  // extern "C"
