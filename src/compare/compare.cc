// Buffer hashing, byte-order detection, Hamming distance and the error metrics of two
// images: sum of squared error, PSNR and SSIM. Everything here only reads its inputs and
// allocates nothing.
#include <float.h>
#include <math.h>
#include <stddef.h>

#include "qv_yuv/compare.h"
#include "qv_yuv/fourcc.h"
#include "src/common/frame.h"

namespace {

using qv::HalfUp;
using qv::RowPtr;

// ---- SSIM ------------------------------------------------------------------------------

// Stabilising constants, scaled by 64 x 64 (the square of a window's sample count).
constexpr int64_t kSsimC1 = 26634;   // 4096 * (0.01 * 255)^2, fraction dropped
constexpr int64_t kSsimC2 = 239708;  // 4096 * (0.03 * 255)^2, fraction dropped

constexpr int kWindow = 8;  // window side in samples
constexpr int kStep = 4;    // window grid spacing; a window is two steps wide and high

// Sample sums of a window or of a part of one. An 8 x 8 window's sum of squares is at most
// 64 * 255^2, far inside 32 bits; products are formed in 64 bits.
struct Sums {
  uint32_t a, b, aa, bb, ab;
};

inline Sums Add(const Sums& x, const Sums& y) {
  return {x.a + y.a, x.b + y.b, x.aa + y.aa, x.bb + y.bb, x.ab + y.ab};
}

// SSIM of one window from its integer sums: one exact 64-bit numerator and denominator,
// one division.
inline double WindowSsim(const Sums& s) {
  const int64_t sa = s.a, sb = s.b;
  const int64_t p = sa * sb;
  const int64_t qa = sa * sa;
  const int64_t qb = sb * sb;
  const int64_t numerator = (2 * p + kSsimC1) * (2 * 64 * static_cast<int64_t>(s.ab) - 2 * p + kSsimC2);
  const int64_t denominator =
      (qa + qb + kSsimC1) *
      (64 * static_cast<int64_t>(s.aa) - qa + 64 * static_cast<int64_t>(s.bb) - qb + kSsimC2);
  const double n = static_cast<double>(numerator);
  const double d = static_cast<double>(denominator);
  if (d == 0.0) return DBL_MAX;
  return n / d;
}

// Windows of one row of windows handled per pass over eight sample rows: the column sums of
// a strip live on the stack, so no memory is taken from the heap.
constexpr int kStripWindows = 128;
constexpr int kStripColumns = kStep * (kStripWindows + 1);

// The product of two samples, at most 255 * 255, fits 16 bits: a 16-bit vector multiply.
inline uint16_t Product(uint16_t a, uint16_t b) { return static_cast<uint16_t>(a * b); }

// Sums over the eight rows of a window row, per column, for `columns` columns. Rows are
// accumulated one at a time into the column arrays, which keeps few values live so the
// column loop vectorises without spilling.
void ColumnSums(const uint8_t* src_a, int stride_a, const uint8_t* src_b, int stride_b,
                int columns, uint32_t* __restrict col_a, uint32_t* __restrict col_b,
                uint32_t* __restrict col_aa, uint32_t* __restrict col_bb,
                uint32_t* __restrict col_ab) {
  for (int x = 0; x < columns; ++x) {
    const uint16_t a = src_a[x], b = src_b[x];
    col_a[x] = a;
    col_b[x] = b;
    col_aa[x] = Product(a, a);
    col_bb[x] = Product(b, b);
    col_ab[x] = Product(a, b);
  }
  for (int r = 1; r < kWindow; ++r) {
    const uint8_t* __restrict ra = RowPtr(src_a, stride_a, r);
    const uint8_t* __restrict rb = RowPtr(src_b, stride_b, r);
    for (int x = 0; x < columns; ++x) {
      const uint16_t a = ra[x], b = rb[x];
      col_a[x] += a;
      col_b[x] += b;
      col_aa[x] += Product(a, a);
      col_bb[x] += Product(b, b);
      col_ab[x] += Product(a, b);
    }
  }
}

// Adds the SSIM of `count` consecutive windows of one window row to total, left to right.
// The windows start at src_a / src_b and every kStep columns after. Each window's sums are
// the sums of two 8 x 4 column groups, and neighbouring windows share one group, so the
// integer sums equal those of the window's 64 samples added one by one.
double AddWindowRow(const uint8_t* src_a, int stride_a, const uint8_t* src_b, int stride_b,
                    int count, double total) {
  uint32_t col_a[kStripColumns], col_b[kStripColumns], col_aa[kStripColumns],
      col_bb[kStripColumns], col_ab[kStripColumns];
  for (int first = 0; first < count; first += kStripWindows) {
    const int n = count - first < kStripWindows ? count - first : kStripWindows;
    const int x0 = first * kStep;
    ColumnSums(src_a + x0, stride_a, src_b + x0, stride_b, kStep * (n + 1), col_a, col_b,
               col_aa, col_bb, col_ab);
    auto group = [&](int g) {
      const int c = g * kStep;
      Sums s = {0, 0, 0, 0, 0};
      for (int k = 0; k < kStep; ++k) {
        s = Add(s, Sums{col_a[c + k], col_b[c + k], col_aa[c + k], col_bb[c + k], col_ab[c + k]});
      }
      return s;
    };
    Sums left = group(0);
    for (int w = 0; w < n; ++w) {
      const Sums right = group(w + 1);
      total = total + WindowSsim(Add(left, right));
      left = right;
    }
  }
  return total;
}

// Number of window positions 0, 4, 8, ... that are below size - 8.
inline int WindowCount(int size) { return size > kWindow ? (size - kWindow - 1) / kStep + 1 : 0; }

}  // namespace

extern "C" {

// ---- Hashing, detection and Hamming distance ------------------------------------------

uint32_t HashDjb2(const uint8_t* src, uint64_t count, uint32_t seed) {
  uint32_t hash = seed;
  while (count > 32767) {
    hash = HashDjb2_C(src, 32768, hash);
    src += 32768;
    count -= 32768;
  }
  const int rest = static_cast<int>(count);  // below 32768 now
  if (rest & ~15) {
    hash = HashDjb2_C(src, rest & ~15, hash);
    src += rest & ~15;
  }
  if (rest & 15) hash = HashDjb2_C(src, rest & 15, hash);
  return hash;
}

uint32_t ARGBDetect(const uint8_t* argb, int stride_argb, int width, int height) {
  int64_t pixels = width;
  int64_t rows = height;
  if (static_cast<int64_t>(stride_argb) == static_cast<int64_t>(width) * 4) {
    // Contiguous rows: one row of width x height pixels.
    pixels = static_cast<int64_t>(width) * height;
    rows = 1;
  } else if (height <= 0) {
    return 0;
  }
  for (int64_t r = 0; r < rows; ++r) {
    const uint8_t* p = argb + static_cast<ptrdiff_t>(r) * stride_argb;
    for (int64_t x = 0; x < pixels; ++x, p += 4) {
      if (p[0] != 255) return kFourccBGRA;  // byte 0 is not alpha: alpha is byte 3
      if (p[3] != 255) return kFourccARGB;  // byte 3 is not alpha: alpha is byte 0
    }
  }
  return 0;
}

uint64_t ComputeHammingDistance(const uint8_t* src_a, const uint8_t* src_b, int count) {
  // Nothing to count; the block arithmetic below also needs count > 0.
  if (count <= 0) return 0;
  uint64_t diff = 0;
  int i = 0;
  for (; i < count - 32767; i += 32768) diff += HammingDistance_C(src_a + i, src_b + i, 32768);
  src_a += count & ~32767;
  src_b += count & ~32767;
  if (count & 0x7FC0) {
    diff += HammingDistance_C(src_a, src_b, count & 0x7FC0);
    src_a += count & 0x7FC0;
    src_b += count & 0x7FC0;
  }
  if (count & 63) diff += HammingDistance_C(src_a, src_b, count & 63);
  return diff;
}

// ---- Error metrics ---------------------------------------------------------------------

uint64_t ComputeSumSquareError(const uint8_t* src_a, const uint8_t* src_b, int count) {
  // Nothing to sum; the block arithmetic below also needs count > 0.
  if (count <= 0) return 0;
  uint64_t sse = 0;
  // Blocks of 65536 bytes keep the kernel's 32-bit sum from overflowing.
  for (int i = 0; i < count - 65535; i += 65536) sse += SumSquareError_C(src_a + i, src_b + i, 65536);
  src_a += count & ~65535;
  src_b += count & ~65535;
  if (count & 0xFFE0) {
    sse += SumSquareError_C(src_a, src_b, count & 0xFFE0);
    src_a += count & 0xFFE0;
    src_b += count & 0xFFE0;
  }
  if (count & 31) sse += SumSquareError_C(src_a, src_b, count & 31);
  return sse;
}

uint64_t ComputeSumSquareErrorPlane(const uint8_t* src_a, int stride_a, const uint8_t* src_b,
                                    int stride_b, int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  // Contiguous rows make one call, as long as the sample count fits the kernel's int.
  if (stride_a == width && stride_b == width &&
      static_cast<int64_t>(width) * height <= INT32_MAX) {
    return ComputeSumSquareError(src_a, src_b, width * height);
  }
  uint64_t sse = 0;
  for (int y = 0; y < height; ++y) {
    sse += ComputeSumSquareError(src_a, src_b, width);
    src_a += stride_a;
    src_b += stride_b;
  }
  return sse;
}

double SumSquareErrorToPsnr(uint64_t sse, uint64_t count) {
  if (sse == 0) return 128.0;
  const double ratio = static_cast<double>(count) / static_cast<double>(sse) * 65025.0;
  const double psnr = 10.0 * log10(ratio);
  return psnr > 128.0 ? 128.0 : psnr;
}

double CalcFramePsnr(const uint8_t* src_a, int stride_a, const uint8_t* src_b, int stride_b,
                     int width, int height) {
  const uint64_t sse = ComputeSumSquareErrorPlane(src_a, stride_a, src_b, stride_b, width, height);
  return SumSquareErrorToPsnr(sse, static_cast<uint64_t>(static_cast<int64_t>(width) * height));
}

double I420Psnr(const uint8_t* src_y_a, int stride_y_a, const uint8_t* src_u_a, int stride_u_a,
                const uint8_t* src_v_a, int stride_v_a, const uint8_t* src_y_b, int stride_y_b,
                const uint8_t* src_u_b, int stride_u_b, const uint8_t* src_v_b, int stride_v_b,
                int width, int height) {
  const int cw = HalfUp(width), ch = HalfUp(height);
  const uint64_t sse =
      ComputeSumSquareErrorPlane(src_y_a, stride_y_a, src_y_b, stride_y_b, width, height) +
      ComputeSumSquareErrorPlane(src_u_a, stride_u_a, src_u_b, stride_u_b, cw, ch) +
      ComputeSumSquareErrorPlane(src_v_a, stride_v_a, src_v_b, stride_v_b, cw, ch);
  const int64_t count = static_cast<int64_t>(width) * height + 2 * static_cast<int64_t>(cw) * ch;
  return SumSquareErrorToPsnr(sse, static_cast<uint64_t>(count));
}

double CalcFrameSsim(const uint8_t* src_a, int stride_a, const uint8_t* src_b, int stride_b,
                     int width, int height) {
  const int across = WindowCount(width), down = WindowCount(height);
  // No window fits: the mean of no values. The NaN is spelled out so that its bytes are the
  // same on every target.
  if (across == 0 || down == 0) return __builtin_nan("");
  double total = 0.0;
  for (int i = 0; i < down; ++i) {
    total = AddWindowRow(RowPtr(src_a, stride_a, i * kStep), stride_a,
                         RowPtr(src_b, stride_b, i * kStep), stride_b, across, total);
  }
  return total / static_cast<double>(static_cast<int64_t>(across) * down);
}

double I420Ssim(const uint8_t* src_y_a, int stride_y_a, const uint8_t* src_u_a, int stride_u_a,
                const uint8_t* src_v_a, int stride_v_a, const uint8_t* src_y_b, int stride_y_b,
                const uint8_t* src_u_b, int stride_u_b, const uint8_t* src_v_b, int stride_v_b,
                int width, int height) {
  const int cw = HalfUp(width), ch = HalfUp(height);
  const double y = CalcFrameSsim(src_y_a, stride_y_a, src_y_b, stride_y_b, width, height);
  const double u = CalcFrameSsim(src_u_a, stride_u_a, src_u_b, stride_u_b, cw, ch);
  const double v = CalcFrameSsim(src_v_a, stride_v_a, src_v_b, stride_v_b, cw, ch);
  return (y * 0.8) + ((u + v) * 0.1);
}

}  // extern "C"
