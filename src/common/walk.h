// The row walk shared by the plane-level functions: one engine takes the planes of a call
// (sources and destinations, each with its row length and vertical chroma step) and does the
// checks, the flip of the side a negative height names, the fold of contiguous rows, the
// chroma step and the row loop, over a band [first, last) of the output rows.
#ifndef QV_YUV_SRC_COMMON_WALK_H_
#define QV_YUV_SRC_COMMON_WALK_H_

#include <limits.h>
#include <stddef.h>
#include <stdint.h>

#include <tuple>
#include <utility>

#include "src/common/frame.h"

namespace qv {
namespace walk {

// Which side a negative height flips: the sources or the destinations.
enum Side { kSrc, kDst };

// Vertical chroma step of a plane: row r of the walk reads row r >> step of the plane.
// kHalfRows is the 4:2:0 walk (rows 2k and 2k + 1 share chroma row k; an odd last row uses
// the last chroma row alone).
enum Step { kEveryRow = 0, kHalfRows = 1 };

// One plane of a call: first row, stride and row length in samples of T, side and step.
template <typename T>
struct Plane {
  T* p;
  int stride;
  int64_t row_len;
  Side side;
  Step step;

  // Rows of this plane in an image of `height` rows.
  int Rows(int height) const { return step == kHalfRows ? HalfUp(height) : height; }
  T* Row(int r) const { return RowPtr(p, stride, r >> step); }
};

// A source plane of row_len samples per row.
template <typename T>
Plane<const T> In(const T* p, int stride, int64_t row_len, Step step = kEveryRow) {
  return {p, stride, row_len, kSrc, step};
}
// A destination plane of row_len samples per row.
template <typename T>
Plane<T> Out(T* p, int stride, int64_t row_len, Step step = kEveryRow) {
  return {p, stride, row_len, kDst, step};
}
// A plane read and written in place; it counts as a destination for the flip.
template <typename T>
Plane<T> InOut(T* p, int stride, int64_t row_len) {
  return {p, stride, row_len, kDst, kEveryRow};
}

// The rows [first, last) of the walk to run. Rows are counted after the flip: row r reads
// row r of every source and writes row r of every destination as the walk sees them, so
// the bands of a flipped call put together give the flipped image. The default is the
// whole image. A band of a 4:2:0 walk starts on an even row, else its first row would not
// share the chroma of its partner.
struct Band {
  int first = 0;
  int last = INT_MAX;
};
constexpr Band kWhole{};

// Whether a function of a family table can be cut into bands of output rows: at any row,
// only at even rows (a 4:2:0 walk, whose pairs of rows share a chroma row), or not at all
// (a walk whose rows depend on rows outside the band).
enum Cut { kCutAnyRow, kCutEvenRows, kCutNone };

// How a walk may fold: never, or when every plane is tight (and the caller's condition,
// such as an even width for 4:2:2 chroma, holds).
enum Fold { kNoFold, kFoldTight };

namespace detail {

template <typename T>
bool RowBytesFit(const Plane<T>& plane) {
  return plane.row_len > 0 && plane.row_len * static_cast<int64_t>(sizeof(T)) <= INT_MAX;
}

// The prepared walk: checks passed, flip applied, band clipped, fold decided. ok is false
// for a call to refuse; first == last for an empty band.
struct Prepared {
  bool ok = false;
  bool folded = false;
  int first = 0;
  int last = 0;
};

template <typename... T>
Prepared Prepare(Side flip, bool may_fold, int width, int height, Band band, Plane<T>&... planes) {
  Prepared out;
  if (AnyNull(planes.p...) || BadSize(width, height)) return out;
  // A row whose byte length overflows an int cannot be handed to a kernel.
  if (!(RowBytesFit(planes) && ...)) return out;
  const bool flipped = TakeFlip(height);
  if (band.first < 0 || band.last < band.first) return out;
  out.first = band.first < height ? band.first : height;
  out.last = band.last < height ? band.last : height;
  // A band that would split a chroma pair of a half-rows plane is refused.
  if (out.first < out.last && (out.first & 1) != 0 && (planes.step || ...)) return out;
  if (flipped) {
    ((planes.side == flip ? FlipPlane(planes.p, planes.stride, planes.Rows(height)) : void()), ...);
  }
  out.ok = true;
  const int rows = out.last - out.first;
  // Contiguous rows of the band fold into one row when every side's folded row fits an int.
  out.folded =
      may_fold && rows > 1 && !(planes.step || ...) &&
      static_cast<int64_t>(width) * rows <= INT_MAX &&
      (FoldSidesFit(rows, static_cast<int>(sizeof(T)), planes.stride, planes.row_len) && ...);
  return out;
}

}  // namespace detail

// The walk: row(row pointers of the planes in order..., width) for each row of the band,
// or once with width x rows when the band folds. Returns -1 (writing nothing) for a null
// plane, width <= 0, height == 0, a row whose byte length overflows an int or a bad band.
template <typename RowFn, typename... T>
int Walk(Side flip, Fold fold, int width, int height, Band band, RowFn&& row, Plane<T>... planes) {
  const detail::Prepared w =
      detail::Prepare(flip, fold == kFoldTight, width, height, band, planes...);
  if (!w.ok) return -1;
  if (w.folded) {
    row(planes.Row(w.first)..., width * (w.last - w.first));
    return 0;
  }
  for (int r = w.first; r < w.last; ++r) row(planes.Row(r)..., width);
  return 0;
}

// The walk for kernels that need the row number (a dither row, say): row(r, row pointers
// of the planes..., width) for each row r of the band. Never folds.
template <typename RowFn, typename... T>
int WalkNumbered(Side flip, int width, int height, Band band, RowFn&& row, Plane<T>... planes) {
  const detail::Prepared w = detail::Prepare(flip, false, width, height, band, planes...);
  if (!w.ok) return -1;
  for (int r = w.first; r < w.last; ++r) row(r, planes.Row(r)..., width);
  return 0;
}

// A 4:2:0 walk that hands a two-row kernel each pair of rows sharing one chroma row:
// pair(pointers of row r..., pointers of row r + 1..., width) for even r with r + 1 in the
// band, and row(pointers of r..., width) for a lone last row. Never folds.
template <typename PairFn, typename RowFn, typename... T>
int WalkPairs(Side flip, int width, int height, Band band, PairFn&& pair, RowFn&& row,
              Plane<T>... planes) {
  const detail::Prepared w = detail::Prepare(flip, false, width, height, band, planes...);
  if (!w.ok) return -1;
  int r = w.first;
  for (; r + 1 < w.last; r += 2) {
    std::apply(pair, std::tuple_cat(std::make_tuple(planes.Row(r)...),
                                    std::make_tuple(planes.Row(r + 1)...), std::make_tuple(width)));
  }
  if (r < w.last) row(planes.Row(r)..., width);
  return 0;
}

// ---- Images of planes of several sizes ------------------------------------------------------

// One plane of a multi-size image: first row, stride, its size against the image (width and
// rows each whole or halved, rounding up), its side, and whether the call may leave it out
// (null; it is then skipped).
template <typename T>
struct SizedPlane {
  T* p;
  int stride;
  bool half_width;
  bool half_rows;
  Side side;
  bool optional;

  int Width(int width) const { return half_width ? HalfUp(width) : width; }
  int Rows(int height) const { return half_rows ? HalfUp(height) : height; }
};

// Plane sizes against the image: whole, 4:2:0 chroma, 4:2:2 chroma.
struct PlaneShape {
  bool half_width;
  bool half_rows;
};
constexpr PlaneShape kFullPlane{false, false};
constexpr PlaneShape kChroma420{true, true};
constexpr PlaneShape kChroma422{true, false};

template <typename T>
SizedPlane<const T> InPlane(const T* p, int stride, PlaneShape shape = kFullPlane) {
  return {p, stride, shape.half_width, shape.half_rows, kSrc, false};
}
template <typename T>
SizedPlane<T> OutPlane(T* p, int stride, PlaneShape shape = kFullPlane) {
  return {p, stride, shape.half_width, shape.half_rows, kDst, false};
}
// The same plane, which the call may leave out (null).
template <typename T>
SizedPlane<T> Optional(SizedPlane<T> plane, bool optional = true) {
  plane.optional = optional;
  return plane;
}

// The multi-size walk, for functions that hand whole planes of different sizes to plane
// functions (the planes of a YUV image copied, mirrored, turned or converted one by one):
// the checks (a null plane that is not optional, width <= 0 or height == 0 give -1), the
// flip of the named side's planes for a negative height, each by its own rows, then
// image(planes..., width, height) with the height made positive; its result is returned.
template <typename ImageFn, typename... T>
int WalkPlanes(Side flip, int width, int height, ImageFn&& image, SizedPlane<T>... planes) {
  if (((!planes.optional && planes.p == nullptr) || ...) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) {
    ((planes.side == flip && planes.p != nullptr
          ? FlipPlane(planes.p, planes.stride, planes.Rows(height))
          : void()),
     ...);
  }
  return image(planes..., width, height);
}

// The plane-copies walk over a three-plane image (luma, then two chroma planes of `chroma`
// shape): plane(src, src_stride, dst, dst_stride, plane width, plane rows) for the luma
// pair and each chroma pair, after the flip of the named side. With optional_luma a null
// destination luma skips the luma pair, and a null source luma with a destination luma to
// fill is refused. Returns 0, or -1 (writing nothing).
template <typename S, typename D, typename PlaneFn>
int WalkPlaneCopies(Side flip, int width, int height, PlaneShape chroma, bool optional_luma,
                    PlaneFn&& plane, const S* src_y, int src_stride_y, const S* src_u,
                    int src_stride_u, const S* src_v, int src_stride_v, D* dst_y, int dst_stride_y,
                    D* dst_u, int dst_stride_u, D* dst_v, int dst_stride_v) {
  if (optional_luma && dst_y != nullptr && src_y == nullptr) return -1;
  return WalkPlanes(
      flip, width, height,
      [&plane](const auto& sy, const auto& su, const auto& sv, const auto& dy, const auto& du,
               const auto& dv, int w, int h) {
        if (dy.p != nullptr) plane(sy.p, sy.stride, dy.p, dy.stride, w, h);
        plane(su.p, su.stride, du.p, du.stride, su.Width(w), su.Rows(h));
        plane(sv.p, sv.stride, dv.p, dv.stride, sv.Width(w), sv.Rows(h));
        return 0;
      },
      Optional(InPlane(src_y, src_stride_y), optional_luma), InPlane(src_u, src_stride_u, chroma),
      InPlane(src_v, src_stride_v, chroma), Optional(OutPlane(dst_y, dst_stride_y), optional_luma),
      OutPlane(dst_u, dst_stride_u, chroma), OutPlane(dst_v, dst_stride_v, chroma));
}

}  // namespace walk

// The shape shared by the image functions with one source and one destination plane: the
// source flips for a negative height, tight rows fold, row(src row, dst row, width).
template <int kSrcBytes, int kDstBytes, typename RowFn>
inline int SourceToDest(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                        int height, RowFn&& row, walk::Band band = walk::kWhole) {
  return walk::Walk(walk::kSrc, walk::kFoldTight, width, height, band, row,
                    walk::In(src, src_stride, int64_t{kSrcBytes} * width),
                    walk::Out(dst, dst_stride, int64_t{kDstBytes} * width));
}

// The shape of two sources of kBytes per pixel into one destination of the same layout:
// the destination flips for a negative height, tight rows fold, row(src0, src1, dst, width).
template <int kBytes, typename RowFn>
inline int TwoSourcesToDest(const uint8_t* src0, int src_stride0, const uint8_t* src1,
                            int src_stride1, uint8_t* dst, int dst_stride, int width, int height,
                            RowFn&& row, walk::Band band = walk::kWhole) {
  const int64_t row_len = int64_t{kBytes} * width;
  return walk::Walk(walk::kDst, walk::kFoldTight, width, height, band, row,
                    walk::In(src0, src_stride0, row_len), walk::In(src1, src_stride1, row_len),
                    walk::Out(dst, dst_stride, row_len));
}

// The in-place rectangle at (x, y) of an image of kBytes per pixel: row(pixels, width) on
// each row of the rectangle, rows folded when the image is tight. A negative position or a
// width or height <= 0 gives -1 (there is no flip).
template <int kBytes, typename RowFn>
inline int RectInPlace(uint8_t* dst, int stride, int x, int y, int width, int height, RowFn&& row,
                       walk::Band band = walk::kWhole) {
  if (dst == nullptr || width <= 0 || height <= 0 || x < 0 || y < 0) return -1;
  dst += static_cast<ptrdiff_t>(y) * stride + static_cast<ptrdiff_t>(x) * kBytes;
  return walk::Walk(walk::kDst, walk::kFoldTight, width, height, band, row,
                    walk::InOut(dst, stride, int64_t{kBytes} * width));
}

}  // namespace qv

#endif  // QV_YUV_SRC_COMMON_WALK_H_
