// Neighbourhood filters on ARGB images: the integral image (cumulative sums), a box blur
// read from a rolling ring of cumulative rows, and the Sobel edge detector with its three
// output forms.
#include <string.h>

#include "qv_yuv/effects.h"
#include "qv_yuv/row.h"
#include "src/common/frame.h"
#include "src/row/box_mean.h"
#include "src/row/pixel_words.h"
#include "src/row/sobel.h"

namespace {

using qv::AnyNull;
using qv::BadSize;
using qv::FlipPlane;
using qv::TakeFlip;

// Grey rows of the Sobel window carry one replicated sample on the left and this many on the
// right of the row.
constexpr int kSobelRightMargin = 16;

// The common procedure of the three Sobel functions: one source row converted to grey per
// output row, a window of three grey rows (previous, current, next, with the top and bottom
// rows and the left and right columns replicated), then the two gradients and their packing
// (pack(dst, i, x gradient, y gradient)) in one pass.
// Its walk is its own: each output row reads a sliding window of three source rows.
template <typename Pack>
int ARGBSobelCore(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst, int dst_stride,
                  int width, int height, Pack pack) {
  if (AnyNull(src_argb, dst) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(src_argb, src_stride_argb, height);

  // One block: 16 bytes of margin, three grey rows.
  const size_t k = (static_cast<size_t>(width) + 47) & ~static_cast<size_t>(31);
  qv::ScratchBlock block(3 * static_cast<uint64_t>(k) + 32);
  if (!block.ok()) return -1;
  uint8_t* const grey = block.data() + 16;
  uint8_t* g0 = grey;
  uint8_t* g1 = grey + k;
  uint8_t* g2 = grey + 2 * k;

  // The top row serves as the row above itself. Rows are filled in address order: a row's
  // right margin may reach the next row's left sample, which that row then rewrites.
  uint8_t* const top_rows[2] = {g0, g1};
  for (uint8_t* g : top_rows) {
    ARGBToYJRow_C(src_argb, g, width);
    g[-1] = g[0];
    memset(g + width, g[width - 1], kSobelRightMargin);
  }
  memset(g2 + width, 0, kSobelRightMargin);

  for (int y = 0; y < height; ++y) {
    // The bottom row serves as the row below itself.
    if (y < height - 1) src_argb += src_stride_argb;
    ARGBToYJRow_C(src_argb, g2, width);
    g2[-1] = g2[0];
    g2[width] = g2[width - 1];

    qv::SobelOutputRow(g0 - 1, g1 - 1, g2 - 1, dst, width, pack);
    dst += dst_stride;

    uint8_t* const oldest = g0;
    g0 = g1;
    g1 = g2;
    g2 = oldest;
  }
  return 0;
}

// One output row of the blur from the cumulative row above the boxes (tl) and their bottom
// row (bl), rows high, with the means of Mean. The pixels r + 1 to width - r - 1, whose boxes
// are not clipped horizontally, form one run of box width (2r + 1) * 4 entries; the pixels
// of the left and right edges have boxes clipped to the image, each with its own area and
// reciprocal (plain loops over the pixels, which vectorise where the target's vector unit
// divides floats).
template <typename Mean>
void BlurRowMeans(const int32_t* tl, const int32_t* bl, int width, int r, int rows,
                  uint8_t* __restrict dst) {
  const int box = 2 * r + 1;
  qv::BoxMeanRow(tl, bl, box * 4, Mean(box * rows), dst + 4 * (r + 1), width - 2 * r - 1);
  // Left edge: columns 0 to x + r, column -1 being zero.
  for (int x = 0; x <= r; ++x) {
    const int right = 4 * (x + r);
    const Mean mean((x + r + 1) * rows);
    for (int c = 0; c < 4; ++c) {
      dst[4 * x + c] = mean(qv::BoxSum(static_cast<uint32_t>(bl[right + c]), 0, 0,
                                       static_cast<uint32_t>(tl[right + c])));
    }
  }
  // Right edge: columns x - r to width - 1.
  const int right = 4 * (width - 1);
  for (int x = width - r; x < width; ++x) {
    const int left = 4 * (x - r - 1);
    const Mean mean((width - x + r) * rows);
    for (int c = 0; c < 4; ++c) {
      dst[4 * x + c] = mean(qv::BoxSum(
          static_cast<uint32_t>(bl[right + c]), static_cast<uint32_t>(tl[left + c]),
          static_cast<uint32_t>(bl[left + c]), static_cast<uint32_t>(tl[right + c])));
    }
  }
}

}  // namespace

extern "C" {

int ARGBComputeCumulativeSum(const uint8_t* src_argb, int src_stride_argb, int32_t* dst_cumsum,
                             int dst_stride32_cumsum, int width, int height) {
  if (AnyNull(src_argb, dst_cumsum) || width <= 0 || height <= 0) return -1;
  memset(dst_cumsum, 0, static_cast<size_t>(width) * 4 * sizeof(int32_t));
  // Its walk is its own: each row adds to the row written before it.
  const int32_t* previous = dst_cumsum;
  for (int y = 0; y < height; ++y) {
    ComputeCumulativeSumRow_C(src_argb, dst_cumsum, previous, width);
    previous = dst_cumsum;
    src_argb += src_stride_argb;
    dst_cumsum += dst_stride32_cumsum;
  }
  return 0;
}

int ARGBBlur(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb, int dst_stride_argb,
             int32_t* dst_cumsum, int dst_stride32_cumsum, int width, int height, int radius) {
  if (AnyNull(src_argb, dst_argb, dst_cumsum) || BadSize(width, height)) return -1;
  if (TakeFlip(height)) FlipPlane(src_argb, src_stride_argb, height);
  int r = radius > height ? height : radius;
  if (r >= (width >> 1)) r = (width >> 1) - 1;
  if (r <= 0) return -1;

  // Ring of 2r + 2 cumulative rows: exactly the span from the row above a box's top to its
  // bottom row. Cumulative row n lives in ring row n % (2r + 2). Ring row 2r + 1 is first
  // needed for cumulative row 2r + 1, added at output row r + 1; until then it serves as the
  // zero row above boxes clipped by the top edge (output rows 0 to r).
  const int ring_rows = 2 * r + 2;
  auto ring_row = [=](int n) {
    return dst_cumsum + static_cast<ptrdiff_t>(n % ring_rows) * dst_stride32_cumsum;
  };
  int32_t* const zero_row = ring_row(ring_rows - 1);
  ARGBComputeCumulativeSum(src_argb, src_stride_argb, dst_cumsum, dst_stride32_cumsum, width, r);
  memset(zero_row, 0, static_cast<size_t>(width) * 4 * sizeof(int32_t));
  const uint8_t* next_src = src_argb + static_cast<ptrdiff_t>(r) * src_stride_argb;

  const int box = 2 * r + 1;  // 2r + 2 <= width: the unclipped run has at least one pixel
  // Its walk is its own: a ring of cumulative rows runs r rows ahead of the output.
  for (int y = 0; y < height; ++y) {
    if (y + r < height) {
      ComputeCumulativeSumRow_C(next_src, ring_row(y + r), ring_row(y + r - 1), width);
      next_src += src_stride_argb;
    }
    const int bottom = y + r < height ? y + r : height - 1;
    const int top = y - r > 0 ? y - r : 0;
    const int rows = bottom - top + 1;
    const int32_t* const bl = ring_row(bottom);
    const int32_t* const tl = top > 0 ? ring_row(top - 1) : zero_row;

    // The row's means. Its boxes hold true box sums of bytes, so below 2^31 for all but
    // huge areas, where the general conversions serve.
    if (box * rows <= qv::kMaxByteSumArea) {
      BlurRowMeans<qv::ByteSumBoxMean>(tl, bl, width, r, rows, dst_argb);
    } else {
      BlurRowMeans<qv::BoxMean>(tl, bl, width, r, rows, dst_argb);
    }
    dst_argb += dst_stride_argb;
  }
  return 0;
}

int ARGBSobel(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb, int dst_stride_argb,
              int width, int height) {
  return ARGBSobelCore(src_argb, src_stride_argb, dst_argb, dst_stride_argb, width, height,
                       [](uint8_t* d, ptrdiff_t i, uint32_t x, uint32_t y) {
                         qv::StorePixel(d + 4 * i, qv::SobelPixel(x, y));
                       });
}

int ARGBSobelToPlane(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y, int dst_stride_y,
                     int width, int height) {
  return ARGBSobelCore(src_argb, src_stride_argb, dst_y, dst_stride_y, width, height,
                       [](uint8_t* d, ptrdiff_t i, uint32_t x, uint32_t y) { d[i] = qv::Sum255(x, y); });
}

int ARGBSobelXY(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                int dst_stride_argb, int width, int height) {
  return ARGBSobelCore(src_argb, src_stride_argb, dst_argb, dst_stride_argb, width, height,
                       [](uint8_t* d, ptrdiff_t i, uint32_t x, uint32_t y) {
                         qv::StorePixel(d + 4 * i, qv::SobelXYPixel(x, y));
                       });
}

}  // extern "C"
