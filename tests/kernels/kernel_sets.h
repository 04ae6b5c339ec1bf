// The kernel table every kernel set is checked with: one entry per kernel, run on buffers the
// harness lays out (guarded, misaligned, positive or negative strides). The table source is
// compiled once per set, its library names renamed to that set's, so the same entry calls the
// baseline set's kernel in one table and the wider set's in the other.
#ifndef QV_YUV_TESTS_KERNELS_KERNEL_SETS_H_
#define QV_YUV_TESTS_KERNELS_KERNEL_SETS_H_

#include <stdint.h>

namespace qvkernels {

// Planes start at src[i] / dst[i]; rows follow at the byte strides (which may be negative).
// Every plane holds width * 16 bytes per row plus padding and height + 4 rows at least (a
// row kernel may read four rows on), `table` 32768 random bytes, fsrc[i] width * 4 + 16
// floats.
struct Args {
  const uint8_t* src[4];
  int src_stride[4];
  uint8_t* dst[4];
  int dst_stride[4];
  const float* fsrc[2];
  const uint16_t* src10[3];  // width * 2 + 16 samples of 10 bits each
  const uint8_t* table;
  int width;
  int height;
};

enum Shape {
  kRow,    // one call on one row (height is 1)
  kPlane,  // a whole image of width x height (the height may be negative: a flip)
  kTall,   // a whole image whose destination has width rows (transposes, quarter turns)
};

struct Kernel {
  const char* name;
  uint64_t (*run)(const Args& a);  // returns the kernel's result, if it has one
  Shape shape;
};

struct KernelTable {
  const Kernel* kernels;
  int count;
};

}  // namespace qvkernels

#endif
