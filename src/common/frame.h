// The call frame shared by every plane-level function: argument checks, the flip of one
// side for a negative height, row coalescing, the 4:2:0 chroma walk and the scratch block.
#ifndef QV_YUV_SRC_COMMON_FRAME_H_
#define QV_YUV_SRC_COMMON_FRAME_H_

#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

namespace qv {

// ---- Argument checks -------------------------------------------------------------------

// True when any of the pointers is null.
template <typename... P>
inline bool AnyNull(const P*... p) {
  return ((p == nullptr) || ...);
}

// True for the sizes every int-returning function rejects: width <= 0 or height == 0.
inline bool BadSize(int width, int height) { return width <= 0 || height == 0; }

// ---- Rows and flips --------------------------------------------------------------------

// Pointer to row r of a plane (stride in elements of T).
template <typename T>
inline T* RowPtr(T* plane, int stride, int r) {
  return plane + static_cast<ptrdiff_t>(r) * stride;
}

// Flips one side of a call: moves the plane to its last row and negates its stride.
template <typename T>
inline void FlipPlane(T*& plane, int& stride, int rows) {
  plane = RowPtr(plane, stride, rows - 1);
  stride = -stride;
}

// Rows of a 4:2:0 chroma plane for an image of h rows (h already made positive).
inline int HalfUp(int n) { return (n + 1) >> 1; }

// Takes the sign off a height: returns true (and makes height positive) for a flip request.
inline bool TakeFlip(int& height) {
  if (height >= 0) return false;
  height = -height;
  return true;
}

// ---- Coalescing ------------------------------------------------------------------------

inline bool StridesMatch() { return true; }
// Takes (stride, row length) pairs; true when every stride equals its row length.
template <typename... Rest>
inline bool StridesMatch(int stride, int row_length, Rest... rest) {
  return stride == row_length && StridesMatch(rest...);
}

// When every plane's stride equals its row length the rows are contiguous: folds the image
// into one row of width x height pixels and returns true. Pass (stride, row length) pairs;
// call it after the flip, so a flipped side only coalesces when given as minus its length.
template <typename... Pairs>
inline bool CoalesceRows(int& width, int& height, Pairs... pairs) {
  if (!StridesMatch(pairs...)) return false;
  width *= height;
  height = 1;
  return true;
}

// ---- The 4:2:0 chroma walk -------------------------------------------------------------

// Calls fn(y, chroma_row) for each output row: chroma advances after every odd row, and an
// odd final row uses the last chroma row alone.
template <typename Fn>
inline void Walk420(int height, Fn&& fn) {
  for (int y = 0; y < height; ++y) fn(y, y >> 1);
}

// ---- The one-source walk -------------------------------------------------------------

// The shape shared by the image functions with one source and one destination plane: checks
// both pointers and the size, flips the source for a negative height, folds contiguous rows
// (each stride equal to width x its bytes per pixel) and calls row(src row, dst row, width)
// once per row.
template <int kSrcBytes, int kDstBytes, typename RowFn>
inline int SourceToDest(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride, int width,
                        int height, RowFn&& row) {
  if (AnyNull(src, dst) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(src, src_stride, height);
  CoalesceRows(width, height, src_stride, kSrcBytes * width, dst_stride, kDstBytes * width);
  for (int y = 0; y < height; ++y) {
    row(src, dst, width);
    src += src_stride;
    dst += dst_stride;
  }
  return 0;
}

// ---- Scratch memory --------------------------------------------------------------------

// Row buffer lengths inside a scratch block: rounded up to 32 (or 64) bytes. Sizes are 64-bit
// so that a block size computed for a 32-bit target cannot wrap before ScratchBlock checks it.
inline uint64_t Round32(uint64_t bytes) { return (bytes + 31) & ~uint64_t{31}; }
inline uint64_t Round64(uint64_t bytes) { return (bytes + 63) & ~uint64_t{63}; }

// One heap block per call: bytes + 63 requested, used from its first 64-byte boundary,
// released when the owner goes out of scope, on every path. ok() is false when the block
// could not be had (or its size does not fit the address space); callers then return
// before writing anything.
class ScratchBlock {
 public:
  explicit ScratchBlock(uint64_t bytes) {
    if (bytes <= static_cast<uint64_t>(SIZE_MAX) - 63) {
      raw_ = static_cast<uint8_t*>(malloc(static_cast<size_t>(bytes) + 63));
    }
  }
  ~ScratchBlock() { free(raw_); }
  ScratchBlock(const ScratchBlock&) = delete;
  ScratchBlock& operator=(const ScratchBlock&) = delete;

  bool ok() const { return raw_ != nullptr; }
  // First 64-byte aligned address of the block.
  uint8_t* data() const {
    return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(raw_) + 63) &
                                      ~static_cast<uintptr_t>(63));
  }

 private:
  uint8_t* raw_ = nullptr;
};

}  // namespace qv

#endif  // QV_YUV_SRC_COMMON_FRAME_H_
