// Fixed-ratio reduction kernels (1/2, 1/4, 3/4, 3/8) for 8-bit and 16-bit rows from one
// template each, the row accumulators and the box column kernels of the plane scaler.
#include <stdint.h>
#include <string.h>

#include "qv_yuv/row.h"
#include "src/scale/scale_internal.h"

namespace qv {
namespace {

// Sums are taken in unsigned 32 bits: exact for every sample value these kernels are meant
// for, and free of signed overflow for any input.
template <typename T>
void Down2(const T* __restrict s, T* __restrict dst, int n) {
  for (int x = 0; x < n; ++x) dst[x] = s[2 * x + 1];
}
template <typename T>
void Down2Linear(const T* __restrict s, T* __restrict dst, int n) {
  for (int x = 0; x < n; ++x) dst[x] = static_cast<T>((s[2 * x] + s[2 * x + 1] + 1u) >> 1);
}
template <typename T>
void Down2Box(const T* __restrict s, ptrdiff_t stride, T* __restrict dst, int n) {
  const T* __restrict t = s + stride;
  for (int x = 0; x < n; ++x) {
    dst[x] = static_cast<T>((s[2 * x] + s[2 * x + 1] + t[2 * x] + t[2 * x + 1] + 2u) >> 2);
  }
}
// 8-bit rows: each pair of neighbours is read as one 16-bit word and its two bytes are summed
// in 16-bit lanes, so the vectorised loop needs no byte deinterleave. The sum of the two
// bytes does not depend on their order in the word.
inline void Down2Box(const uint8_t* __restrict s, ptrdiff_t stride, uint8_t* __restrict dst,
                     int n) {
  const uint8_t* __restrict t = s + stride;
  for (int x = 0; x < n; ++x) {
    uint16_t p, q;
    memcpy(&p, s + 2 * x, 2);
    memcpy(&q, t + 2 * x, 2);
    const uint16_t even = static_cast<uint16_t>((p & 0xFF) + (q & 0xFF));
    const uint16_t odd = static_cast<uint16_t>((p >> 8) + (q >> 8));
    dst[x] = static_cast<uint8_t>(static_cast<uint16_t>(even + odd + 2) >> 2);
  }
}
template <typename T>
void Down4(const T* __restrict s, T* __restrict dst, int n) {
  for (int x = 0; x < n; ++x) dst[x] = s[4 * x + 2];
}
template <typename T>
void Down4Box(const T* __restrict s, ptrdiff_t stride, T* __restrict dst, int n) {
  for (int x = 0; x < n; ++x) {
    uint32_t sum = 8;
    for (int r = 0; r < 4; ++r) {
      const T* row = s + r * stride + 4 * x;
      sum += row[0] + row[1] + row[2] + row[3];
    }
    dst[x] = static_cast<T>(sum >> 4);
  }
}

template <typename T>
void Down34(const T* __restrict s, T* __restrict dst, int n) {
  for (int g = 0; 3 * g < n; ++g) {
    dst[3 * g] = s[4 * g];
    dst[3 * g + 1] = s[4 * g + 1];
    dst[3 * g + 2] = s[4 * g + 3];
  }
}
// The horizontal 3/4 filter of four samples: weights 3:1, 1:1, 1:3.
template <typename T>
inline void H34(const T* r, uint32_t h[3]) {
  h[0] = (r[0] * 3u + r[1] + 2) >> 2;
  h[1] = (r[1] + r[2] + 1u) >> 1;
  h[2] = (r[2] + r[3] * 3u + 2) >> 2;
}
// Rows weighted 3:1 (weight_first 3) or 1:1 (weight_first 1).
template <typename T, int kFirst>
void Down34Box(const T* __restrict s, ptrdiff_t stride, T* __restrict dst, int n) {
  const T* __restrict t = s + stride;
  for (int g = 0; 3 * g < n; ++g) {
    uint32_t a[3], b[3];
    H34(s + 4 * g, a);
    H34(t + 4 * g, b);
    for (int k = 0; k < 3; ++k) {
      dst[3 * g + k] =
          static_cast<T>(kFirst == 3 ? (a[k] * 3 + b[k] + 2) >> 2 : (a[k] + b[k] + 1) >> 1);
    }
  }
}

template <typename T>
void Down38(const T* __restrict s, T* __restrict dst, int n) {
  for (int g = 0; 3 * g < n; ++g) {
    dst[3 * g] = s[8 * g];
    dst[3 * g + 1] = s[8 * g + 3];
    dst[3 * g + 2] = s[8 * g + 6];
  }
}
// Sum of columns c0 .. c0 + count - 1 of one row.
template <typename T>
inline uint32_t Cols(const T* r, int c0, int count) {
  uint32_t sum = 0;
  for (int c = 0; c < count; ++c) sum += r[c0 + c];
  return sum;
}
// 7281 = 65536 / 9 and 10922 = 65536 / 6, both truncated.
template <typename T>
void Down38_3Box(const T* __restrict s, ptrdiff_t stride, T* __restrict dst, int n) {
  for (int g = 0; 3 * g < n; ++g) {
    const T* r0 = s + 8 * g;
    const T* r1 = r0 + stride;
    const T* r2 = r0 + 2 * stride;
    auto sum3 = [&](int c0, int count) {
      return Cols(r0, c0, count) + Cols(r1, c0, count) + Cols(r2, c0, count);
    };
    dst[3 * g] = static_cast<T>((sum3(0, 3) * 7281u) >> 16);
    dst[3 * g + 1] = static_cast<T>((sum3(3, 3) * 7281u) >> 16);
    dst[3 * g + 2] = static_cast<T>((sum3(6, 2) * 10922u) >> 16);
  }
}
template <typename T>
void Down38_2Box(const T* __restrict s, ptrdiff_t stride, T* __restrict dst, int n) {
  for (int g = 0; 3 * g < n; ++g) {
    const T* r0 = s + 8 * g;
    const T* r1 = r0 + stride;
    dst[3 * g] = static_cast<T>(((Cols(r0, 0, 3) + Cols(r1, 0, 3)) * 10922u) >> 16);
    dst[3 * g + 1] = static_cast<T>(((Cols(r0, 3, 3) + Cols(r1, 3, 3)) * 10922u) >> 16);
    dst[3 * g + 2] = static_cast<T>((Cols(r0, 6, 2) + Cols(r1, 6, 2)) >> 2);
  }
}

template <typename T, typename A>
void AddRow(const T* __restrict s, A* __restrict acc, int n) {
  for (int i = 0; i < n; ++i) acc[i] = static_cast<A>(acc[i] + s[i]);
}

// The average of a box of n samples. Up to kShortBox samples it is sum x floor(65536 / n)
// >> 16: that factor loses at most one 8-bit step (1/255 of the range) on a uniform plane of
// the top value, at either depth. Larger boxes lose more with it (a 1920 x 1080 plane of 255
// reduced to 16 x 9 would give 224), so they use the 32.32 reciprocal floor(2^32 / n), which
// gives floor(sum / n) or one less: a uniform plane keeps its value or loses one step.
constexpr uint32_t kShortBox = 257;

struct ShortAverage {
  uint32_t f;
  explicit ShortAverage(uint32_t n) : f(65536u / n) {}
  uint32_t operator()(uint32_t sum) const { return (sum * f) >> 16; }
};
struct LongAverage {
  uint64_t r;
  // For n <= kShortBox the short factor moved up 16 bits, which gives its bytes exactly.
  explicit LongAverage(uint64_t n)
      : r(n <= kShortBox ? uint64_t{65536u / static_cast<uint32_t>(n)} << 16
                         : (uint64_t{1} << 32) / n) {}
  uint32_t operator()(uint64_t sum) const { return static_cast<uint32_t>((sum * r) >> 32); }
};

// Box columns of a whole-pixel step of kB columns (fixed, so the compiler unrolls the sum).
template <int kB, typename A, typename T, typename Avg>
void BoxColsFixed(int dst_width, Avg avg, const A* __restrict p, T* __restrict dst) {
  for (int j = 0; j < dst_width; ++j) {
    uint32_t sum = 0;
    for (int k = 0; k < kB; ++k) sum += p[kB * j + k];
    dst[j] = static_cast<T>(avg(sum));
  }
}

template <typename A, typename T, typename Avg>
void BoxColsStep(int dst_width, int b, Avg avg, const A* __restrict p, T* __restrict dst) {
  switch (b) {
    case 1:
      return BoxColsFixed<1>(dst_width, avg, p, dst);
    case 2:
      return BoxColsFixed<2>(dst_width, avg, p, dst);
    case 3:
      return BoxColsFixed<3>(dst_width, avg, p, dst);
    case 4:
      return BoxColsFixed<4>(dst_width, avg, p, dst);
    default:
      break;
  }
  for (int j = 0; j < dst_width; ++j) {
    uint32_t sum = 0;
    for (int k = 0; k < b; ++k) sum += p[k];
    dst[j] = static_cast<T>(avg(sum));
    p += b;
  }
}

// Box columns of a whole-pixel step b (b = 1 for a step of one column).
template <typename A, typename T>
void BoxColsWhole(int dst_width, int boxheight, int x, int dx, const A* __restrict acc,
                  T* __restrict dst) {
  int b = dx >> 16;
  if (b < 1) b = 1;
  const uint32_t n = static_cast<uint32_t>(b) * static_cast<uint32_t>(boxheight);
  const A* p = acc + (x >> 16);
  if (n <= kShortBox) return BoxColsStep(dst_width, b, ShortAverage(n), p, dst);
  BoxColsStep(dst_width, b, LongAverage(n), p, dst);
}

// Box columns of a step with a fraction: widths m or m + 1.
template <typename A, typename T, typename Avg>
void BoxColsFracT(int dst_width, int m, const Avg (&table)[2], int x, int dx,
                  const A* __restrict acc, T* __restrict dst) {
  uint32_t p = static_cast<uint32_t>(x);
  for (int j = 0; j < dst_width; ++j) {
    const int i = static_cast<int32_t>(p) >> 16;
    p += static_cast<uint32_t>(dx);
    int b = (static_cast<int32_t>(p) >> 16) - i;
    if (b < 1) b = 1;
    uint32_t sum = 0;
    for (int k = 0; k < b; ++k) sum += acc[i + k];
    int idx = b - m;
    idx = idx < 0 ? 0 : (idx > 1 ? 1 : idx);
    dst[j] = static_cast<T>(table[idx](sum));
  }
}

template <typename A, typename T>
void BoxColsFrac(int dst_width, int boxheight, int x, int dx, const A* __restrict acc,
                 T* __restrict dst) {
  const int m = dx >> 16;
  const uint32_t bh = static_cast<uint32_t>(boxheight);
  const uint32_t n0 = static_cast<uint32_t>(m < 1 ? 1 : m) * bh;
  const uint32_t n1 = static_cast<uint32_t>(m + 1 < 1 ? 1 : m + 1) * bh;
  if (n1 <= kShortBox) {
    const ShortAverage table[2] = {ShortAverage(n0), ShortAverage(n1)};
    return BoxColsFracT(dst_width, m, table, x, dx, acc, dst);
  }
  const LongAverage table[2] = {LongAverage(n0), LongAverage(n1)};
  BoxColsFracT(dst_width, m, table, x, dx, acc, dst);
}

template <typename T>
void BoxColsWideT(int dst_width, int boxheight, int64_t x, int64_t dx, const uint32_t* acc,
                  T* dst) {
  int64_t p = x;
  for (int j = 0; j < dst_width; ++j) {
    const int64_t i = p >> 16;
    p += dx;
    int64_t b = (p >> 16) - i;
    if (b < 1) b = 1;
    uint64_t sum = 0;
    for (int64_t k = 0; k < b; ++k) sum += acc[i + k];
    const uint64_t area = static_cast<uint64_t>(b) * static_cast<uint64_t>(boxheight);
    if (area <= 65536) {
      dst[j] = static_cast<T>(LongAverage(area)(sum));
    } else {
      dst[j] = static_cast<T>(sum / area);  // one division per box of more than 65536 samples
    }
  }
}

}  // namespace

void ScaleBoxColsStep1_C(int dst_width, int boxheight, int x, int dx, const uint16_t* src_ptr,
                         uint8_t* dst_ptr) {
  BoxColsWhole(dst_width, boxheight, x, 65536, src_ptr, dst_ptr);
}
void ScaleBoxColsWhole_C(int dst_width, int boxheight, int x, int dx, const uint16_t* src_ptr,
                         uint8_t* dst_ptr) {
  BoxColsWhole(dst_width, boxheight, x, dx, src_ptr, dst_ptr);
}
void ScaleBoxColsFrac_C(int dst_width, int boxheight, int x, int dx, const uint16_t* src_ptr,
                        uint8_t* dst_ptr) {
  BoxColsFrac(dst_width, boxheight, x, dx, src_ptr, dst_ptr);
}
void ScaleBoxColsWhole_16_C(int dst_width, int boxheight, int x, int dx, const uint32_t* src_ptr,
                            uint16_t* dst_ptr) {
  BoxColsWhole(dst_width, boxheight, x, dx, src_ptr, dst_ptr);
}
void ScaleBoxColsFrac_16_C(int dst_width, int boxheight, int x, int dx, const uint32_t* src_ptr,
                           uint16_t* dst_ptr) {
  BoxColsFrac(dst_width, boxheight, x, dx, src_ptr, dst_ptr);
}
void ScaleBoxColsWide(int dst_width, int boxheight, int64_t x, int64_t dx, const uint32_t* src_ptr,
                      uint8_t* dst_ptr) {
  BoxColsWideT(dst_width, boxheight, x, dx, src_ptr, dst_ptr);
}
void ScaleBoxColsWide(int dst_width, int boxheight, int64_t x, int64_t dx, const uint32_t* src_ptr,
                      uint16_t* dst_ptr) {
  BoxColsWideT(dst_width, boxheight, x, dx, src_ptr, dst_ptr);
}
void ScaleAddRowWide_C(const uint8_t* src_ptr, uint32_t* dst_ptr, int src_width) {
  AddRow(src_ptr, dst_ptr, src_width);
}

}  // namespace qv

using namespace qv;  // NOLINT: the exported kernels below are one-line instances.

extern "C" {

#define QV_DOWN_KERNELS(T, S)                                                                 \
  void ScaleRowDown2##S##_C(const T* src_ptr, int, T* dst, int dst_width) {                   \
    Down2(src_ptr, dst, dst_width);                                                           \
  }                                                                                           \
  void ScaleRowDown2Linear##S##_C(const T* src_ptr, int, T* dst, int dst_width) {             \
    Down2Linear(src_ptr, dst, dst_width);                                                     \
  }                                                                                           \
  void ScaleRowDown2Box##S##_C(const T* src_ptr, int src_stride, T* dst, int dst_width) {     \
    Down2Box(src_ptr, src_stride, dst, dst_width);                                            \
  }                                                                                           \
  void ScaleRowDown4##S##_C(const T* src_ptr, int, T* dst, int dst_width) {                   \
    Down4(src_ptr, dst, dst_width);                                                           \
  }                                                                                           \
  void ScaleRowDown4Box##S##_C(const T* src_ptr, int src_stride, T* dst, int dst_width) {     \
    Down4Box(src_ptr, src_stride, dst, dst_width);                                            \
  }                                                                                           \
  void ScaleRowDown34##S##_C(const T* src_ptr, int, T* dst, int dst_width) {                  \
    Down34(src_ptr, dst, dst_width);                                                          \
  }                                                                                           \
  void ScaleRowDown34_0_Box##S##_C(const T* src_ptr, int src_stride, T* dst, int dst_width) { \
    Down34Box<T, 3>(src_ptr, src_stride, dst, dst_width);                                     \
  }                                                                                           \
  void ScaleRowDown34_1_Box##S##_C(const T* src_ptr, int src_stride, T* dst, int dst_width) { \
    Down34Box<T, 1>(src_ptr, src_stride, dst, dst_width);                                     \
  }                                                                                           \
  void ScaleRowDown38##S##_C(const T* src_ptr, int, T* dst, int dst_width) {                  \
    Down38(src_ptr, dst, dst_width);                                                          \
  }                                                                                           \
  void ScaleRowDown38_3_Box##S##_C(const T* src_ptr, int src_stride, T* dst, int dst_width) { \
    Down38_3Box(src_ptr, src_stride, dst, dst_width);                                         \
  }                                                                                           \
  void ScaleRowDown38_2_Box##S##_C(const T* src_ptr, int src_stride, T* dst, int dst_width) { \
    Down38_2Box(src_ptr, src_stride, dst, dst_width);                                         \
  }

QV_DOWN_KERNELS(uint8_t, )
QV_DOWN_KERNELS(uint16_t, _16)
#undef QV_DOWN_KERNELS

void ScaleRowDown2Box_Odd_C(const uint8_t* src_ptr, int src_stride, uint8_t* dst, int dst_width) {
  if (dst_width <= 0) return;
  const int n = dst_width - 1;
  Down2Box(src_ptr, src_stride, dst, n);
  const uint8_t* t = src_ptr + src_stride;
  dst[n] = static_cast<uint8_t>((src_ptr[2 * n] + t[2 * n] + 1) >> 1);  // one column, two rows
}

void ScaleAddRow_C(const uint8_t* src_ptr, uint16_t* dst_ptr, int src_width) {
  AddRow(src_ptr, dst_ptr, src_width);
}
void ScaleAddRow_16_C(const uint16_t* src_ptr, uint32_t* dst_ptr, int src_width) {
  AddRow(src_ptr, dst_ptr, src_width);
}

}  // extern "C"
