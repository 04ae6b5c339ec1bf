// The call frame shared by every plane-level function: argument checks, the flip of one
// side for a negative height, the fold decision, the scratch block and the temporary image.
// The row walk built on them (with the 4:2:0 chroma step) is src/common/walk.h.
#ifndef QV_YUV_SRC_COMMON_FRAME_H_
#define QV_YUV_SRC_COMMON_FRAME_H_

#include <limits.h>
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

// True when a row of width pixels of bytes_per_pixel bytes has a byte length that fits an int
// (and is not empty): the kernels take int widths and index bytes with int arithmetic.
constexpr bool RowFits(int width, int bytes_per_pixel) {
  return width > 0 && bytes_per_pixel > 0 &&
         static_cast<int64_t>(width) * bytes_per_pixel <= INT_MAX;
}

constexpr bool FoldSidesFit(int64_t /*height*/, int /*unit_bytes*/) { return true; }
// Takes (stride, row length) pairs: every stride equals its row length and the folded row of
// that side, height x row length x unit_bytes bytes, fits an int.
template <typename... Rest>
constexpr bool FoldSidesFit(int64_t height, int unit_bytes, int stride, int64_t row_length,
                            Rest... rest) {
  return stride == row_length && row_length * height * unit_bytes <= INT_MAX &&
         FoldSidesFit(height, unit_bytes, rest...);
}

// The fold decision, a pure function of the sizes: an image of width x height pixels may be
// walked as one row of width x height pixels when every side's stride equals its row length
// and every side's folded row still fits an int (its pixel count and its byte length).
// Sides are (stride, row length) pairs in samples of kUnitBytes bytes. Otherwise the image
// is walked row by row, which gives the same bytes.
template <int kUnitBytes = 1, typename... Pairs>
constexpr bool FoldRows(int width, int height, Pairs... pairs) {
  return width > 0 && height > 0 && static_cast<int64_t>(width) * height <= INT_MAX &&
         FoldSidesFit(height, kUnitBytes, pairs...);
}

// Applies the fold decision: when FoldRows allows it, makes the image one row of
// width x height pixels and returns true. Call it after the flip, so a flipped side (whose
// stride is negative) never folds.
template <int kUnitBytes = 1, typename... Pairs>
inline bool CoalesceRows(int& width, int& height, Pairs... pairs) {
  if (!FoldRows<kUnitBytes>(width, height, pairs...)) return false;
  width *= height;
  height = 1;
  return true;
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

// A temporary image: one plain heap block of exactly its size (no alignment slack, so an
// image that just fits the address space is not refused), taken only when needed and
// released on scope exit. fits() is false when the size does not fit the address space;
// data() is null when the block was not needed or could not be had.
class TemporaryImage {
 public:
  TemporaryImage(bool needed, uint64_t bytes) {
    fits_ = bytes <= SIZE_MAX;
    if (needed && fits_) data_ = static_cast<uint8_t*>(malloc(static_cast<size_t>(bytes)));
  }
  ~TemporaryImage() { free(data_); }
  TemporaryImage(const TemporaryImage&) = delete;
  TemporaryImage& operator=(const TemporaryImage&) = delete;
  bool fits() const { return fits_; }
  uint8_t* data() const { return data_; }

 private:
  bool fits_ = false;
  uint8_t* data_ = nullptr;
};

}  // namespace qv

#endif  // QV_YUV_SRC_COMMON_FRAME_H_
