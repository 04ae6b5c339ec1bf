// Fixed-ratio reduction kernels, the row accumulators and the box column kernels.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "qv_yuv/row.h"
#include "src/scale/scale_internal.h"

namespace {

using Kernel8 = void (*)(const uint8_t*, int, uint8_t*, int);
using Kernel16 = void (*)(const uint16_t*, int, uint16_t*, int);

// Tests the reduction kernels at three levels: literal results, filter formulas written out again,
// and agreement between the 8-bit and 16-bit versions. Each entry of this type pairs two such
// versions with the group geometry from which the agreement test derives its widths and buffer
// size. The last tests follow the box path, in which rows are first summed into column
// accumulators and the column kernels then sum across and scale by a fixed-point factor.
struct Twin {
  const char* name;
  Kernel8 k8;
  Kernel16 k16;
  int src_per_group, dst_per_group, rows;
};

// The last number is how many source rows the test supplies. Output widths have to be whole
// groups, so a 3/8 kernel is run at 3, 6 or 15 output samples.
const Twin kTwins[] = {
    {"Down2", ScaleRowDown2_C, ScaleRowDown2_16_C, 2, 1, 1},
    {"Down2Linear", ScaleRowDown2Linear_C, ScaleRowDown2Linear_16_C, 2, 1, 1},
    {"Down2Box", ScaleRowDown2Box_C, ScaleRowDown2Box_16_C, 2, 1, 2},
    {"Down4", ScaleRowDown4_C, ScaleRowDown4_16_C, 4, 1, 1},
    {"Down4Box", ScaleRowDown4Box_C, ScaleRowDown4Box_16_C, 4, 1, 4},
    {"Down34", ScaleRowDown34_C, ScaleRowDown34_16_C, 4, 3, 1},
    {"Down34_0", ScaleRowDown34_0_Box_C, ScaleRowDown34_0_Box_16_C, 4, 3, 2},
    {"Down34_1", ScaleRowDown34_1_Box_C, ScaleRowDown34_1_Box_16_C, 4, 3, 2},
    {"Down38", ScaleRowDown38_C, ScaleRowDown38_16_C, 8, 3, 1},
    {"Down38_3", ScaleRowDown38_3_Box_C, ScaleRowDown38_3_Box_16_C, 8, 3, 3},
    {"Down38_2", ScaleRowDown38_2_Box_C, ScaleRowDown38_2_Box_16_C, 8, 3, 2},
};

// One extra sentinel byte after the output shows a write just past the requested width; it is
// removed so that callers can compare the whole vector.
std::vector<uint8_t> RunKernel(Kernel8 k, const std::vector<uint8_t>& src, int stride, int n) {
  std::vector<uint8_t> out(n + 1, 0xEE);
  k(src.data(), stride, out.data(), n);
  EXPECT_EQ(out[n], 0xEE) << "wrote past dst width";
  out.pop_back();
  return out;
}

TEST(ScaleRowDown, KnownValues) {
  // Two rows of four. Down2 keeps the second sample of each pair, Linear rounds (10 + 20 + 1) >> 1
  // to 15, and Box gives (10 + 20 + 11 + 21 + 2) >> 2 = 16.
  const std::vector<uint8_t> two = {10, 20, 30, 40, 11, 21, 31, 41};
  EXPECT_EQ(RunKernel(ScaleRowDown2_C, two, 4, 2), (std::vector<uint8_t>{20, 40}));
  EXPECT_EQ(RunKernel(ScaleRowDown2Linear_C, two, 4, 2), (std::vector<uint8_t>{15, 35}));
  EXPECT_EQ(RunKernel(ScaleRowDown2Box_C, two, 4, 2), (std::vector<uint8_t>{16, 36}));
  const std::vector<uint8_t> ramp = {0, 1, 2, 3, 4, 5, 6, 7};
  EXPECT_EQ(RunKernel(ScaleRowDown4_C, ramp, 0, 2), (std::vector<uint8_t>{2, 6}));
  // Stride 0 makes both input rows the same row, so vertical blending changes nothing and the
  // middle value is (0 + 255 + 1) >> 1 = 128.
  const std::vector<uint8_t> step = {0, 0, 255, 255};
  EXPECT_EQ(RunKernel(ScaleRowDown34_0_Box_C, step, 0, 3), (std::vector<uint8_t>{0, 128, 255}));
  EXPECT_EQ(RunKernel(ScaleRowDown34_C, step, 0, 3), (std::vector<uint8_t>{0, 0, 255}));
  // White may lose one step where the factor floor(65536 / n) is inexact: nine samples give 2295 *
  // 7281 >> 16 = 254, but four give 1020 * 16384 >> 16 = 255.
  const std::vector<uint8_t> white(24, 255);
  EXPECT_EQ(RunKernel(ScaleRowDown38_3_Box_C, white, 8, 3), (std::vector<uint8_t>{254, 254, 254}));
  EXPECT_EQ(RunKernel(ScaleRowDown38_2_Box_C, white, 8, 3), (std::vector<uint8_t>{254, 254, 255}));
  const std::vector<uint8_t> r38 = {9, 1, 2, 8, 4, 5, 7, 3};
  EXPECT_EQ(RunKernel(ScaleRowDown38_C, r38, 0, 3), (std::vector<uint8_t>{9, 8, 7}));
  // Odd source width 5 to 3: two 2 x 2 boxes and one 1 x 2 column.
  const std::vector<uint8_t> odd = {10, 20, 30, 40, 50, 12, 22, 32, 42, 53};
  EXPECT_EQ(RunKernel(ScaleRowDown2Box_Odd_C, odd, 5, 3), (std::vector<uint8_t>{16, 36, 52}));
  uint16_t out16[3];
  const std::vector<uint16_t> w16(24, 1023);
  ScaleRowDown38_3_Box_16_C(w16.data(), 8, out16, 3);
  EXPECT_EQ(out16[0], 1022);
  EXPECT_EQ(out16[1], 1022);
}

// The 3/4 kernels by their defining filters, with a negative stride (the row above).
TEST(ScaleRowDown, ThreeQuarterWeights) {
  const std::vector<uint8_t> rows = {0, 40, 80, 120, 200, 100, 10, 250};
  // Horizontal weights are 3:1, 1:1 and 1:3, rounded before the rows are blended. For k = 0 the
  // rows give 10 and 175.
  auto h = [](const uint8_t* r, int k) {
    return k == 0   ? (r[0] * 3 + r[1] + 2) >> 2
           : k == 1 ? (r[1] + r[2] + 1) >> 1
                    : (r[2] + r[3] * 3 + 2) >> 2;
  };
  uint8_t a[3], b[3];
  // The base is the second row, so that row gets weight 3 and the one above gets 1: (175 * 3 + 10
  // + 2) >> 2 = 134.
  ScaleRowDown34_0_Box_C(rows.data() + 4, -4, a, 3);
  ScaleRowDown34_1_Box_C(rows.data(), 4, b, 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(a[k], (h(rows.data() + 4, k) * 3 + h(rows.data(), k) + 2) >> 2);
    EXPECT_EQ(b[k], (h(rows.data(), k) + h(rows.data() + 4, k) + 1) >> 1);
  }
}

// The 16-bit twins compute the same formulas as the 8-bit kernels on 8-bit data.
TEST(ScaleRowDown, TwinsAgreeOnByteData) {
  // The seed runs on through all kernels, so failures repeat exactly while each case gets new
  // data. The top byte is used because the low bits of such a generator have short periods.
  uint32_t seed = 12345;
  for (const Twin& t : kTwins) {
    for (int groups : {1, 2, 5}) {
      const int n = groups * t.dst_per_group;
      const int w = groups * t.src_per_group;
      std::vector<uint8_t> src(static_cast<size_t>(w) * t.rows);
      for (auto& v : src) {
        seed = seed * 1103515245u + 12345u;
        v = static_cast<uint8_t>(seed >> 24);
      }
      std::vector<uint16_t> src16(src.begin(), src.end());
      std::vector<uint8_t> out(n);
      std::vector<uint16_t> out16(n);
      t.k8(src.data(), w, out.data(), n);
      // The stride is the same w as for the 8-bit call, since it counts samples and not bytes.
      t.k16(src16.data(), w, out16.data(), n);
      for (int i = 0; i < n; ++i) EXPECT_EQ(out16[i], out[i]) << t.name << " " << i;
    }
  }
}

TEST(ScaleAddRow, WrapsAt16BitsAnd16BitTwinDoesNot) {
  std::vector<uint8_t> white(3, 255);
  std::vector<uint16_t> acc(3, 0);
  // 257 rows of 255 add up to exactly 65535, the most a 16-bit accumulator holds; one more row
  // wraps it to 65790 - 65536 = 254.
  for (int r = 0; r < 257; ++r) ScaleAddRow_C(white.data(), acc.data(), 3);
  EXPECT_EQ(acc[0], 65535);
  ScaleAddRow_C(white.data(), acc.data(), 3);
  EXPECT_EQ(acc[2], 254);
  std::vector<uint16_t> big(2, 65535);
  std::vector<uint32_t> acc32(2, 0);
  for (int r = 0; r < 3; ++r) ScaleAddRow_16_C(big.data(), acc32.data(), 2);
  EXPECT_EQ(acc32[1], 3u * 65535u);
}

TEST(ScaleBoxCols, WholeStep1AndFraction) {
  const std::vector<uint16_t> acc(10, 255);
  uint8_t out[4];
  // Three columns of one row sum to 765, and 765 * 21845 >> 16 is 254, not 255.
  qv::ScaleBoxColsWhole_C(1, 1, 0, 3 << 16, acc.data(), out);
  EXPECT_EQ(out[0], 254);
  qv::ScaleBoxColsStep1_C(3, 2, 1 << 16, 0, acc.data(), out);
  EXPECT_EQ(out[2], (255u * (65536 / 2)) >> 16);
  // dx = 2.5: boxes of 2, 3, 2, 3 columns over 0..9.
  std::vector<uint16_t> ramp(10);
  for (int i = 0; i < 10; ++i) ramp[i] = static_cast<uint16_t>(i * 10 * 3);  // box height 3
  qv::ScaleBoxColsFrac_C(4, 3, 0, 163840, ramp.data(), out);
  // Each box runs between the whole parts of successive positions 0, 2.5, 5, 7.5 and 10, which
  // makes the widths alternate.
  const int starts[] = {0, 2, 5, 7}, widths[] = {2, 3, 2, 3};
  for (int j = 0; j < 4; ++j) {
    uint32_t sum = 0;
    for (int k = 0; k < widths[j]; ++k) sum += ramp[starts[j] + k];
    // The factor depends on the box's own width. The first box sums to 30 over 6 samples, and 30 *
    // 10922 >> 16 gives 4 although the exact mean is 5.
    EXPECT_EQ(out[j], (sum * (65536u / (widths[j] * 3u))) >> 16) << j;
  }
  // The 16-bit kernels and the wide fallback agree with the 8-bit ones inside their limits.
  std::vector<uint32_t> ramp32(ramp.begin(), ramp.end());
  uint16_t out16[4];
  uint8_t wide[4];
  qv::ScaleBoxColsFrac_16_C(4, 3, 0, 163840, ramp32.data(), out16);
  qv::ScaleBoxColsWide(4, 3, 0, 163840, ramp32.data(), wide);
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(out16[j], out[j]);
    EXPECT_EQ(wide[j], out[j]);
  }
  // Position 65536 is column 1, so the two boxes cover columns 1 to 2 and 3 to 4.
  qv::ScaleBoxColsWhole_16_C(2, 3, 65536, 2 << 16, ramp32.data(), out16);
  qv::ScaleBoxColsWhole_C(2, 3, 65536, 2 << 16, ramp.data(), out);
  EXPECT_EQ(out16[0], out[0]);
  EXPECT_EQ(out16[1], out[1]);
}

}  // namespace
