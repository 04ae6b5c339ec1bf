// Buffer hashing, byte-order detection, Hamming distance and the error metrics of two
// images: sum of squared error, PSNR and SSIM. Everything here only reads its inputs and
// allocates nothing.
#include "qv_yuv/compare.h"

#include <float.h>
#include <math.h>
#include <stddef.h>

#include "qv_yuv/fourcc.h"
#include "src/common/frame.h"
#include "src/common/walk.h"

namespace {

using qv::HalfUp;
using qv::RowPtr;

// ---- SSIM ------------------------------------------------------------------------------
//
// Windows are 8 x 8 and start every 4 rows and columns, so each window is made of four
// 4 x 4 blocks of the block grid, and neighbouring windows share blocks. The sums of each
// block are formed once per row of blocks (and, where the plane is narrow enough for a row
// of block sums to fit the stack, each row of blocks serves two rows of windows); a window's
// sums are the sums of its four blocks. Integer addition is exact, so these are the same
// integers as the sums over the window's 64 samples.

// Stabilising constants, scaled by 64 x 64 (the square of a window's sample count).
constexpr int64_t kSsimC1 = 26634;   // 4096 * (0.01 * 255)^2, fraction dropped
constexpr int64_t kSsimC2 = 239708;  // 4096 * (0.03 * 255)^2, fraction dropped

constexpr int kWindow = 8;  // window side in samples
constexpr int kBlock = 4;   // block side and window grid spacing

// Blocks of one row of blocks kept on the stack: enough for planes up to 4096 wide.
constexpr int kMaxBlocks = 1024;
// Columns summed per pass while forming a row of blocks.
constexpr int kColumnStrip = 256;

// Sums of the samples of a run of blocks, one entry per block: sum of a, sum of b, sum of
// a * a + b * b (the two squares only ever appear added) and sum of a * b. A window's sum of
// a is at most 64 * 255, its sum of squares at most 2 * 64 * 255^2.
struct BlockRow {
  uint16_t a[kMaxBlocks];
  uint16_t b[kMaxBlocks];
  uint32_t sq[kMaxBlocks];
  uint32_t ab[kMaxBlocks];
};

// Per-column sums of a few sample rows. The squares are gathered as sum of (a - b)^2 and
// sum of a * b: both products are at most 255^2, so each is one 16-bit vector multiply, and
// a * a + b * b = (a - b)^2 + 2 * a * b turns them into the sum of squares exactly.
struct ColumnSums {
  uint16_t a[kColumnStrip];
  uint16_t b[kColumnStrip];
  uint32_t dd[kColumnStrip];
  uint32_t ab[kColumnStrip];
};

// Low 16 bits of a product, formed in unsigned arithmetic: for two samples, or a sample
// difference taken modulo 2^16 squared, it is the exact product.
inline uint16_t Product(uint16_t a, uint16_t b) {
  return static_cast<uint16_t>(static_cast<uint32_t>(a) * b);
}

// Sets (first pass) or adds to (second pass) the column sums of two sample rows, so that the
// column arrays are loaded and stored once per two rows.
template <bool kAdd>
void AddTwoRows(const uint8_t* __restrict a0, const uint8_t* __restrict b0,
                const uint8_t* __restrict a1, const uint8_t* __restrict b1, int columns,
                ColumnSums* __restrict cols) {
  for (int x = 0; x < columns; ++x) {
    const uint16_t p0 = a0[x], q0 = b0[x], p1 = a1[x], q1 = b1[x];
    const uint16_t d0 = static_cast<uint16_t>(p0 - q0), d1 = static_cast<uint16_t>(p1 - q1);
    const uint16_t sum_a = static_cast<uint16_t>(p0 + p1), sum_b = static_cast<uint16_t>(q0 + q1);
    const uint32_t dd = static_cast<uint32_t>(Product(d0, d0)) + Product(d1, d1);
    const uint32_t ab = static_cast<uint32_t>(Product(p0, q0)) + Product(p1, q1);
    cols->a[x] = static_cast<uint16_t>(kAdd ? cols->a[x] + sum_a : sum_a);
    cols->b[x] = static_cast<uint16_t>(kAdd ? cols->b[x] + sum_b : sum_b);
    cols->dd[x] = kAdd ? cols->dd[x] + dd : dd;
    cols->ab[x] = kAdd ? cols->ab[x] + ab : ab;
  }
}

// Block sums of `blocks` blocks of one row of blocks: four sample rows from src_a / src_b,
// 4 * blocks columns. Column sums over the four rows first (vectorised loops over columns),
// then four columns per block.
void SumBlocks(const uint8_t* src_a, int stride_a, const uint8_t* src_b, int stride_b, int blocks,
               BlockRow* out) {
  ColumnSums cols;
  constexpr int kStripBlocks = kColumnStrip / kBlock;
  for (int first = 0; first < blocks; first += kStripBlocks) {
    const int n = blocks - first < kStripBlocks ? blocks - first : kStripBlocks;
    const int x0 = first * kBlock;
    auto row_a = [&](int r) { return RowPtr(src_a, stride_a, r) + x0; };
    auto row_b = [&](int r) { return RowPtr(src_b, stride_b, r) + x0; };
    AddTwoRows<false>(row_a(0), row_b(0), row_a(1), row_b(1), n * kBlock, &cols);
    AddTwoRows<true>(row_a(2), row_b(2), row_a(3), row_b(3), n * kBlock, &cols);
    for (int k = 0; k < n; ++k) {
      const int c = k * kBlock;
      const uint32_t ab = cols.ab[c] + cols.ab[c + 1] + cols.ab[c + 2] + cols.ab[c + 3];
      const uint32_t dd = cols.dd[c] + cols.dd[c + 1] + cols.dd[c + 2] + cols.dd[c + 3];
      out->a[first + k] =
          static_cast<uint16_t>(cols.a[c] + cols.a[c + 1] + cols.a[c + 2] + cols.a[c + 3]);
      out->b[first + k] =
          static_cast<uint16_t>(cols.b[c] + cols.b[c + 1] + cols.b[c + 2] + cols.b[c + 3]);
      out->sq[first + k] = dd + 2 * ab;
      out->ab[first + k] = ab;
    }
  }
}

// SSIM of one window from its integer sums: one exact 64-bit numerator and denominator,
// one division. 64 * sq - qa - qb is 64 * Saa - Qa + 64 * Sbb - Qb.
inline double WindowSsim(int64_t sa, int64_t sb, int64_t sq, int64_t sab) {
  const int64_t p = sa * sb;
  const int64_t qa = sa * sa;
  const int64_t qb = sb * sb;
  const int64_t numerator = (2 * p + kSsimC1) * (2 * 64 * sab - 2 * p + kSsimC2);
  const int64_t denominator = (qa + qb + kSsimC1) * (64 * sq - qa - qb + kSsimC2);
  const double n = static_cast<double>(numerator);
  const double d = static_cast<double>(denominator);
  if (d == 0.0) return DBL_MAX;
  return n / d;
}

// Adds to total, left to right, the SSIM of the `windows` windows whose upper blocks are in
// `top` and lower blocks in `bottom`: window k covers blocks k and k + 1 of both.
double AddWindows(const BlockRow& top, const BlockRow& bottom, int windows, double total) {
  uint32_t left_a = top.a[0] + bottom.a[0], left_b = top.b[0] + bottom.b[0];
  uint32_t left_sq = top.sq[0] + bottom.sq[0], left_ab = top.ab[0] + bottom.ab[0];
  for (int k = 0; k < windows; ++k) {
    const uint32_t right_a = top.a[k + 1] + bottom.a[k + 1];
    const uint32_t right_b = top.b[k + 1] + bottom.b[k + 1];
    const uint32_t right_sq = top.sq[k + 1] + bottom.sq[k + 1];
    const uint32_t right_ab = top.ab[k + 1] + bottom.ab[k + 1];
    total = total +
            WindowSsim(left_a + right_a, left_b + right_b, left_sq + right_sq, left_ab + right_ab);
    left_a = right_a, left_b = right_b, left_sq = right_sq, left_ab = right_ab;
  }
  return total;
}

// Number of window positions 0, 4, 8, ... that are below size - 8.
inline int WindowCount(int size) { return size > kWindow ? (size - kWindow - 1) / kBlock + 1 : 0; }

// Mean SSIM over across x down windows (both at least 1). A walk of its own: it steps by
// rows of 4 x 4 blocks, each serving two rows of overlapping windows, not by sample rows.
double MeanSsim(const uint8_t* src_a, int stride_a, const uint8_t* src_b, int stride_b, int across,
                int down) {
  BlockRow rows[2];
  BlockRow* top = &rows[0];
  BlockRow* bottom = &rows[1];
  // A row of windows needs one block more than it has windows. When that fits, the whole
  // row of windows is one strip and its lower blocks are the next row's upper blocks.
  constexpr int kStripWindows = kMaxBlocks - 1;
  const bool one_strip = across <= kStripWindows;
  double total = 0.0;
  for (int i = 0; i < down; ++i) {
    const uint8_t* upper_a = RowPtr(src_a, stride_a, i * kBlock);
    const uint8_t* upper_b = RowPtr(src_b, stride_b, i * kBlock);
    const uint8_t* lower_a = RowPtr(src_a, stride_a, i * kBlock + kBlock);
    const uint8_t* lower_b = RowPtr(src_b, stride_b, i * kBlock + kBlock);
    for (int first = 0; first < across; first += kStripWindows) {
      const int n = across - first < kStripWindows ? across - first : kStripWindows;
      const int x0 = first * kBlock;
      if (!one_strip || i == 0)
        SumBlocks(upper_a + x0, stride_a, upper_b + x0, stride_b, n + 1, top);
      SumBlocks(lower_a + x0, stride_a, lower_b + x0, stride_b, n + 1, bottom);
      total = AddWindows(*top, *bottom, n, total);
    }
    if (one_strip) {
      BlockRow* t = top;
      top = bottom;
      bottom = t;
    }
  }
  return total / static_cast<double>(static_cast<int64_t>(across) * down);
}

}  // namespace

extern "C" {

// ---- Hashing, detection and Hamming distance ------------------------------------------

// The kernel takes an int count: pieces of a mebibyte, each continuing from the last hash.
uint32_t HashDjb2(const uint8_t* src, uint64_t count, uint32_t seed) {
  constexpr uint64_t kPiece = uint64_t{1} << 20;
  uint32_t hash = seed;
  for (; count > kPiece; count -= kPiece, src += kPiece) {
    hash = HashDjb2_C(src, static_cast<int>(kPiece), hash);
  }
  return HashDjb2_C(src, static_cast<int>(count), hash);
}

// A walk of its own: it stops at the first pixel that decides, and folds contiguous rows
// whatever their count (a 64-bit pixel count, no kernel involved).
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
  // Blocks of 2^20 bytes: at most 2^23 bits each, well inside the kernel's 32-bit count, and
  // long enough that the kernel's per-call setup does not show.
  constexpr int kBlock = 1 << 20;
  uint64_t diff = 0;
  int i = 0;
  for (; count - i > kBlock; i += kBlock) diff += HammingDistance_C(src_a + i, src_b + i, kBlock);
  return diff + HammingDistance_C(src_a + i, src_b + i, count - i);
}

// ---- Error metrics ---------------------------------------------------------------------

uint64_t ComputeSumSquareError(const uint8_t* src_a, const uint8_t* src_b, int count) {
  // Nothing to sum; the block arithmetic below also needs count > 0.
  if (count <= 0) return 0;
  // Blocks of 65536 bytes keep the kernel's 32-bit sum exact: 65536 * 255^2 < 2^32.
  constexpr int kBlock = 65536;
  uint64_t sse = 0;
  int i = 0;
  for (; count - i > kBlock; i += kBlock) sse += SumSquareError_C(src_a + i, src_b + i, kBlock);
  return sse + SumSquareError_C(src_a + i, src_b + i, count - i);
}

uint64_t ComputeSumSquareErrorPlane(const uint8_t* src_a, int stride_a, const uint8_t* src_b,
                                    int stride_b, int width, int height) {
  // A negative height is no flip here: nothing to compare.
  if (width <= 0 || height <= 0) return 0;
  // Both planes are read only; contiguous rows fold into one call when the sample count fits
  // the kernel's int. Integer sums are exact, so folding does not change the total.
  uint64_t sse = 0;
  qv::walk::Walk(
      qv::walk::kSrc, qv::walk::kFoldTight, width, height, qv::walk::kWhole,
      [&sse](const uint8_t* a, const uint8_t* b, int n) { sse += ComputeSumSquareError(a, b, n); },
      qv::walk::In(src_a, stride_a, width), qv::walk::In(src_b, stride_b, width));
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
  return MeanSsim(src_a, stride_a, src_b, stride_b, across, down);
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
