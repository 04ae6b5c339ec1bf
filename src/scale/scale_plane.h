// One plane scale prepared before it runs: the filter is reduced, the flip applied and the
// path chosen, so that a caller scaling several planes can learn every plane's scratch need
// and take one block for all of them before writing anything.
#ifndef QV_YUV_SRC_SCALE_SCALE_PLANE_H_
#define QV_YUV_SRC_SCALE_SCALE_PLANE_H_

#include <stdint.h>

namespace qv {

template <typename T>
class PlaneScale {
 public:
  PlaneScale(const T* src, int src_stride, int src_width, int src_height, T* dst, int dst_stride,
             int dst_width, int dst_height, int filtering);
  // Bytes of 64-byte aligned scratch that Run needs (0: none).
  uint64_t scratch_bytes() const { return scratch_bytes_; }
  // Scales with the given scratch (at least scratch_bytes(), may be null when that is 0).
  void Run(void* scratch) const;
  // Takes its own scratch block; false (nothing written) when it cannot be had.
  bool RunOwnScratch() const;

 private:
  const T* src_;
  T* dst_;
  int src_stride_, dst_stride_, src_width_, src_height_, dst_width_, dst_height_;
  int filter_ = 0;
  int path_ = 0;  // nothing to do
  uint64_t scratch_bytes_ = 0;
};

}  // namespace qv

#endif  // QV_YUV_SRC_SCALE_SCALE_PLANE_H_
