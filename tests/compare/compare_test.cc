// Hashing, byte-order detection, Hamming distance, squared error, PSNR and SSIM.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/test_util.h"

namespace {

using qvtest::GuardedImage;
using qvtest::Rng;

std::vector<uint8_t> RandomBytes(size_t n, uint32_t seed) {
  Rng rng(seed);
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = rng.Byte();
  return v;
}

// Plain definitions, one byte or one sample at a time.
uint32_t RefDjb2(const uint8_t* p, size_t n, uint32_t h) {
  for (size_t i = 0; i < n; ++i) h = h * 33 + p[i];
  return h;
}
uint64_t RefHamming(const uint8_t* a, const uint8_t* b, size_t n) {
  uint64_t bits = 0;
  for (size_t i = 0; i < n; ++i)
    for (int k = 0; k < 8; ++k) bits += ((a[i] ^ b[i]) >> k) & 1;
  return bits;
}
uint64_t RefSse(const uint8_t* a, const uint8_t* b, size_t n) {
  uint64_t s = 0;
  for (size_t i = 0; i < n; ++i) s += static_cast<uint64_t>((a[i] - b[i]) * (a[i] - b[i]));
  return s;
}

// SSIM of every 8 x 8 window at rows and columns 0, 4, 8, ... below size - 8, each window
// summed sample by sample; windows counts the windows used.
double RefSsim(const GuardedImage& a, const GuardedImage& b, int* windows) {
  double total = 0.0;
  int n = 0;
  for (int i = 0; i < a.rows() - 8; i += 4) {
    for (int j = 0; j < a.width() - 8; j += 4) {
      int64_t sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
      for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
          const int64_t x = a.row(i + r)[j + c], y = b.row(i + r)[j + c];
          sa += x;
          sb += y;
          saa += x * x;
          sbb += y * y;
          sab += x * y;
        }
      }
      const int64_t p = sa * sb, qa = sa * sa, qb = sb * sb;
      const int64_t num = (2 * p + 26634) * (2 * 64 * sab - 2 * p + 239708);
      const int64_t den = (qa + qb + 26634) * (64 * saa - qa + 64 * sbb - qb + 239708);
      total = total + static_cast<double>(num) / static_cast<double>(den);
      ++n;
    }
  }
  *windows = n;
  return total / n;
}

// ---- Hashing ---------------------------------------------------------------------------

TEST(HashDjb2, WorkedValuesAndEmpty) {
  const uint8_t a = 0x61;
  EXPECT_EQ(HashDjb2_C(&a, 1, 5381), 177670u);
  EXPECT_EQ(HashDjb2(&a, 1, 5381), 177670u);
  EXPECT_EQ(HashDjb2_C(&a, 0, 1234), 1234u);
  EXPECT_EQ(HashDjb2_C(&a, -5, 1234), 1234u);
  EXPECT_EQ(HashDjb2(&a, 0, 1234), 1234u);
}

TEST(HashDjb2, MatchesByteAtATimeOverEveryLengthAndPieces) {
  const std::vector<uint8_t> buf = RandomBytes(65536 + 40, 7);
  for (int n = 0; n <= 40; ++n) {
    const uint32_t seed = 5381u + 977u * n;
    EXPECT_EQ(HashDjb2_C(buf.data() + 3, n, seed), RefDjb2(buf.data() + 3, n, seed)) << n;
  }
  // Pieces of 32768, then a multiple of 16, then the last few bytes.
  for (uint64_t n : {15ull, 16ull, 17ull, 32767ull, 32768ull, 32769ull, 40000ull, 65536ull + 39}) {
    EXPECT_EQ(HashDjb2(buf.data(), n, 5381), RefDjb2(buf.data(), n, 5381)) << n;
  }
  EXPECT_EQ(HashDjb2(buf.data(), 40000, 99), HashDjb2_C(buf.data(), 40000, 99));
}

// The kernel hashes whole blocks of 64 bytes in parallel lanes, then 8 bytes, then single
// bytes, and the image function cuts long runs into mebibyte pieces: every length up to 300
// and the lengths around multiples of the block and around the pieces, from every start
// within a word, with random seeds.
TEST(HashDjb2, MatchesByteAtATimeAroundBlocksWithRandomSeeds) {
  const std::vector<uint8_t> buf = RandomBytes((2 << 20) + 80, 11);
  Rng rng(12);
  std::vector<int> lengths;
  for (int n = 0; n <= 300; ++n) lengths.push_back(n);
  for (int block : {64, 128, 512, 4096, 32768}) {
    for (int d = -9; d <= 9; ++d) lengths.push_back(block + d);
  }
  for (int n : lengths) {
    for (int start = 0; start < 4; ++start) {
      const uint32_t seed = rng.Next();
      const uint8_t* p = buf.data() + start;
      ASSERT_EQ(HashDjb2_C(p, n, seed), RefDjb2(p, n, seed)) << n << " from " << start;
      ASSERT_EQ(HashDjb2(p, n, seed), RefDjb2(p, n, seed)) << n << " from " << start;
    }
  }
  // Around one and two pieces, all bytes of 255 as well (the largest terms of each word).
  const std::vector<uint8_t> ones(buf.size(), 255);
  for (const std::vector<uint8_t>* b : {&buf, &ones}) {
    for (uint64_t piece : {uint64_t{1} << 20, uint64_t{2} << 20}) {
      for (uint64_t n : {piece - 65, piece - 1, piece, piece + 1, piece + 63, piece + 64}) {
        const uint32_t seed = rng.Next();
        EXPECT_EQ(HashDjb2(b->data() + 3, n, seed), RefDjb2(b->data() + 3, n, seed)) << n;
      }
    }
  }
}

// ---- Byte-order detection --------------------------------------------------------------

struct DetectCase {
  const char* name;
  std::vector<uint8_t> pixel0, pixel1;  // the first two pixels; all others are 255, 0, 0, 255
  uint32_t expected;
};

TEST(ARGBDetect, DecidesByTheFirstNon255ByteZeroFirst) {
  const std::vector<DetectCase> cases = {
      {"alpha_last", {10, 20, 30, 255}, {10, 20, 30, 255}, kFourccBGRA},
      {"alpha_first", {255, 20, 30, 40}, {255, 20, 30, 40}, kFourccARGB},
      {"undecidable", {255, 20, 30, 255}, {255, 20, 30, 255}, 0},
      {"byte0_before_byte3", {255, 0, 0, 255}, {0, 0, 0, 0}, kFourccBGRA},
      {"byte3_decides_first", {255, 0, 0, 7}, {0, 0, 0, 0}, kFourccARGB},
  };
  // Tight (coalesced) and padded rows; the guard bytes (0xFE) of the padding must not be read.
  for (int pad : {0, 12}) {
    for (const DetectCase& c : cases) {
      GuardedImage img(5 * 4, 3, pad);
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
          uint8_t* p = img.row(y) + 4 * x;
          p[0] = 255, p[1] = 0, p[2] = 0, p[3] = 255;
        }
      // Decisive pixels in the second row: the first row must be scanned without a verdict.
      std::copy(c.pixel0.begin(), c.pixel0.end(), img.row(1) + 4 * 3);
      std::copy(c.pixel1.begin(), c.pixel1.end(), img.row(1) + 4 * 4);
      EXPECT_EQ(ARGBDetect(img.data(), img.stride(), 5, 3), c.expected) << c.name << " pad " << pad;
    }
  }
}

TEST(ARGBDetect, NoRowsGiveZero) {
  GuardedImage img(4 * 4, 2, 8);
  img.Fill(uint8_t{0});
  EXPECT_EQ(ARGBDetect(img.data(), img.stride(), 4, 0), 0u);
  EXPECT_EQ(ARGBDetect(img.data(), img.stride(), 4, -2), 0u);
  EXPECT_EQ(ARGBDetect(img.data(), 16, 4, 0), 0u);
}

// ---- Hamming distance ------------------------------------------------------------------

TEST(HammingDistance, WorkedValues) {
  const uint8_t ff[5] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, zero[5] = {0, 0, 0, 0, 0};
  EXPECT_EQ(HammingDistance_C(ff, zero, 5), 40u);
  EXPECT_EQ(HammingDistance_C(ff, ff, 5), 0u);
  EXPECT_EQ(HammingDistance_C(ff, zero, 0), 0u);
  EXPECT_EQ(HammingDistance_C(ff, zero, -3), 0u);
  EXPECT_EQ(ComputeHammingDistance(ff, zero, 5), 40u);
}

TEST(HammingDistance, UnalignedRowsOfEveryShortLength) {
  const std::vector<uint8_t> a = RandomBytes(64, 11), b = RandomBytes(64, 12);
  for (int offset = 0; offset < 4; ++offset)
    for (int n = 0; n <= 37; ++n)
      EXPECT_EQ(HammingDistance_C(a.data() + offset, b.data() + 3 - offset % 2, n),
                RefHamming(a.data() + offset, b.data() + 3 - offset % 2, n))
          << offset << " " << n;
}

// Every bit different: the most each byte of a word can count, at lengths around the runs
// of words the kernel sums before folding.
TEST(HammingDistance, AllBitsDifferentAtRunBoundaries) {
  const std::vector<uint8_t> ones(4096 + 8, 0xFF), zeros(4096 + 8, 0x00);
  for (int n : {7, 8, 9, 191, 192, 193, 199, 200, 383, 384, 385, 4095, 4096}) {
    for (int offset : {0, 3})
      EXPECT_EQ(HammingDistance_C(ones.data() + offset, zeros.data() + 5, n),
                8u * static_cast<uint32_t>(n))
          << n << " " << offset;
  }
}

// Every bit different over long runs: the counting tree's byte sums of its sixteens reach
// their most (8 a pass, 31 passes) at 31 passes of 512 bytes; lengths around the pass, the
// 31-pass run and the 1 MiB blocks of the buffer walk, from odd offsets.
TEST(HammingDistance, AllBitsDifferentOverLongRuns) {
  const int kMax = 2 * (1 << 20) + 64;
  const std::vector<uint8_t> ones(kMax + 8, 0xFF), zeros(kMax + 8, 0x00);
  for (int n : {511, 512, 513, 1023, 1024, 1031, 31 * 512 - 1, 31 * 512, 31 * 512 + 1, 32 * 512 + 7,
                62 * 512, 62 * 512 + 519, 65537, (1 << 20) - 1, 1 << 20, (1 << 20) + 1, kMax}) {
    for (int offset : {0, 5}) {
      const uint8_t* a = ones.data() + offset;
      const uint8_t* b = zeros.data() + 3;
      EXPECT_EQ(ComputeHammingDistance(a, b, n), 8u * static_cast<uint64_t>(n))
          << n << " " << offset;
      EXPECT_EQ(ComputeHammingDistance(b, a, n), 8u * static_cast<uint64_t>(n))
          << n << " " << offset;
      EXPECT_EQ(HammingDistance_C(a, b, n), 8u * static_cast<uint32_t>(n)) << n << " " << offset;
    }
  }
}

TEST(HammingDistance, RandomLongRunsAtOddOffsets) {
  const int kMax = (1 << 20) + 4096;
  const std::vector<uint8_t> a = RandomBytes(kMax + 8, 13), b = RandomBytes(kMax + 8, 14);
  for (int n : {600, 4099, 16383, 31 * 512 + 33, 100003, (1 << 20) + 4095}) {
    for (int offset : {0, 1, 6}) {
      const uint8_t* pa = a.data() + offset;
      const uint8_t* pb = b.data() + 7 - offset;
      const uint64_t expected = RefHamming(pa, pb, static_cast<size_t>(n));
      EXPECT_EQ(ComputeHammingDistance(pa, pb, n), expected) << n << " " << offset;
      EXPECT_EQ(HammingDistance_C(pa, pb, n), static_cast<uint32_t>(expected))
          << n << " " << offset;
    }
  }
}

// ---- Block walks -----------------------------------------------------------------------

// Counts around the block sizes of both walks: every byte is counted exactly once.
TEST(BlockWalks, CoverEveryByteOnceAtBlockBoundaries) {
  const int kMax = 70000;
  const std::vector<uint8_t> a = RandomBytes(kMax, 21), b = RandomBytes(kMax, 22);
  for (int n : {1, 31, 32, 33, 63, 64, 65, 32767, 32768, 32768 + 64 + 1, 65535, 65536, 65537, 65567,
                65568, 69999}) {
    EXPECT_EQ(ComputeHammingDistance(a.data(), b.data(), n), RefHamming(a.data(), b.data(), n))
        << n;
    EXPECT_EQ(ComputeSumSquareError(a.data(), b.data(), n), RefSse(a.data(), b.data(), n)) << n;
  }
}

// A count of 0 or less is nothing to compare; in particular no byte before the buffers is
// read (the sanitizer build would stop on it).
TEST(BlockWalks, NonPositiveCountsGiveZeroAndReadNothing) {
  const std::vector<uint8_t> a(64, 0xFF), b(64, 0x00);
  for (int n : {0, -1, -31, -32, -63, -64, -65, -32768, -65535, -65536, -65537, INT32_MIN}) {
    EXPECT_EQ(ComputeHammingDistance(a.data(), b.data(), n), 0u) << n;
    EXPECT_EQ(ComputeSumSquareError(a.data(), b.data(), n), 0u) << n;
    EXPECT_EQ(SumSquareError_C(a.data(), b.data(), n), 0u) << n;
  }
  // Planes of no samples, also where a negative width and height would multiply to a count.
  EXPECT_EQ(ComputeSumSquareErrorPlane(a.data(), -8, b.data(), -8, -8, -8), 0u);
  EXPECT_EQ(ComputeSumSquareErrorPlane(a.data(), 0, b.data(), 0, 0, 8), 0u);
  EXPECT_EQ(ComputeSumSquareErrorPlane(a.data(), 8, b.data(), 8, 8, -8), 0u);
}

TEST(SumSquareError, SumBeyond32Bits) {
  const std::vector<uint8_t> a(70000, 255), b(70000, 0);
  EXPECT_EQ(ComputeSumSquareError(a.data(), b.data(), 70000), 4551750000ull);
  EXPECT_EQ(ComputeSumSquareError(b.data(), a.data(), 70000), 4551750000ull);
  EXPECT_EQ(SumSquareError_C(a.data(), b.data(), 65536), 65536u * 65025u);
}

// The largest squares everywhere: every 65536-byte block's 32-bit sum is at its most (just
// under 2^32), at lengths around the blocks and the run length from which the walk first
// aligns src_a, from offsets that make that alignment step 0 to 63 bytes long.
TEST(SumSquareError, LargestSquaresAroundBlocksAndAlignment) {
  const int kMax = 3 * 65536 + 77;
  const std::vector<uint8_t> high(kMax + 64, 255), low(kMax + 64, 0);
  for (int n : {16383, 16384, 16385, 65535, 65536, 65537, 65536 + 63, 2 * 65536 + 1, kMax}) {
    for (int offset : {0, 1, 17, 63}) {
      const uint64_t expected = 65025u * static_cast<uint64_t>(n);
      EXPECT_EQ(ComputeSumSquareError(high.data() + offset, low.data() + 2, n), expected)
          << n << " " << offset;
      EXPECT_EQ(ComputeSumSquareError(low.data() + offset, high.data() + 9, n), expected)
          << n << " " << offset;
    }
  }
}

// The row kernel's sum is modulo 2^32 beyond 65536 samples.
TEST(SumSquareError, RowSumWrapsBeyond65536Samples) {
  const std::vector<uint8_t> a(70001, 255), b(70001, 0);
  for (int n : {70000, 70001})
    EXPECT_EQ(SumSquareError_C(a.data(), b.data(), n),
              static_cast<uint32_t>(65025u * static_cast<uint64_t>(n)))
        << n;
}

TEST(SumSquareError, RandomLongRunsAtOddOffsets) {
  const int kMax = 3 * 65536 + 4096;
  const std::vector<uint8_t> a = RandomBytes(kMax + 64, 23), b = RandomBytes(kMax + 64, 24);
  for (int n : {16385, 65536 + 31, 100003, kMax}) {
    for (int offset : {0, 3, 40}) {
      const uint8_t* pa = a.data() + offset;
      const uint8_t* pb = b.data() + 64 - offset;
      EXPECT_EQ(ComputeSumSquareError(pa, pb, n), RefSse(pa, pb, static_cast<size_t>(n)))
          << n << " " << offset;
    }
  }
}

// ---- Planes: squared error and PSNR ----------------------------------------------------

struct PlaneCase {
  int width, height, pad_a, pad_b;
  bool bottom_up_b;
};

const std::vector<PlaneCase>& PlaneCases() {
  static const std::vector<PlaneCase> cases = {
      {1, 1, 0, 0, false},  {17, 5, 0, 0, false}, {17, 5, 3, 0, false},
      {17, 5, 0, 9, false}, {33, 7, 5, 2, true},  {300, 240, 0, 0, false},
  };
  return cases;
}

TEST(SumSquareErrorPlane, PaddedAndBottomUpPlanesSumLikeTightOnes) {
  uint32_t seed = 31;
  for (const PlaneCase& c : PlaneCases()) {
    Rng rng(seed++);
    GuardedImage a(c.width, c.height, c.pad_a), b(c.width, c.height, c.pad_b, c.bottom_up_b);
    a.Fill(rng);
    b.Fill(rng);
    const std::vector<uint8_t> pa = a.Pixels(), pb = b.Pixels();
    const uint64_t expected = RefSse(pa.data(), pb.data(), pa.size());
    EXPECT_EQ(
        ComputeSumSquareErrorPlane(a.data(), a.stride(), b.data(), b.stride(), c.width, c.height),
        expected);
    EXPECT_EQ(
        ComputeSumSquareErrorPlane(a.data(), a.stride(), a.data(), a.stride(), c.width, c.height),
        0u);
    EXPECT_EQ(CalcFramePsnr(a.data(), a.stride(), b.data(), b.stride(), c.width, c.height),
              SumSquareErrorToPsnr(expected, static_cast<uint64_t>(c.width) * c.height));
    EXPECT_EQ(CalcFramePsnr(b.data(), b.stride(), b.data(), b.stride(), c.width, c.height), 128.0);
    for (int h : {0, -2}) {
      EXPECT_EQ(ComputeSumSquareErrorPlane(a.data(), a.stride(), b.data(), b.stride(), c.width, h),
                0u);
    }
  }
}

TEST(Psnr, ValuesAndLimit) {
  EXPECT_EQ(SumSquareErrorToPsnr(0, 12345), 128.0);
  EXPECT_EQ(SumSquareErrorToPsnr(1, 1), 10.0 * std::log10(65025.0));
  EXPECT_NEAR(SumSquareErrorToPsnr(1, 1), 48.13, 0.005);
  EXPECT_NEAR(SumSquareErrorToPsnr(100, 10), 38.13, 0.005);
  EXPECT_EQ(SumSquareErrorToPsnr(1, 10000000), 10.0 * std::log10(10000000.0 * 65025.0));
  EXPECT_LT(SumSquareErrorToPsnr(1, 10000000), 128.0);
  EXPECT_EQ(SumSquareErrorToPsnr(1, 100000000), 128.0);  // 10 log10(6.5e12) > 128
}

TEST(I420Psnr, PoolsTheSeventeenSamplesOfA3x3Image) {
  GuardedImage ya(3, 3), ua(2, 2), va(2, 2, 1), yb(3, 3, 2), ub(2, 2, 0, true), vb(2, 2);
  Rng rng(41);
  for (GuardedImage* p : {&ya, &ua, &va}) p->Fill(rng);
  yb.Fill(uint8_t{0});
  for (int r = 0; r < 3; ++r) std::copy(ya.row(r), ya.row(r) + 3, yb.row(r));
  for (int r = 0; r < 2; ++r) {
    std::copy(ua.row(r), ua.row(r) + 2, ub.row(r));
    std::copy(va.row(r), va.row(r) + 2, vb.row(r));
  }
  auto psnr = [&] {
    return I420Psnr(ya.data(), ya.stride(), ua.data(), ua.stride(), va.data(), va.stride(),
                    yb.data(), yb.stride(), ub.data(), ub.stride(), vb.data(), vb.stride(), 3, 3);
  };
  EXPECT_EQ(psnr(), 128.0);
  // One error of 2 in V: 4 over 17 samples.
  vb.row(1)[1] = static_cast<uint8_t>(va.row(1)[1] ^ 2);
  EXPECT_EQ(psnr(), SumSquareErrorToPsnr(4, 17));
  // Plus an error of 3 in Y.
  yb.row(2)[0] = static_cast<uint8_t>(ya.row(2)[0] < 128 ? ya.row(2)[0] + 3 : ya.row(2)[0] - 3);
  EXPECT_EQ(psnr(), SumSquareErrorToPsnr(13, 17));
}

// ---- SSIM ------------------------------------------------------------------------------

struct SsimCase {
  int width, height, pad_a, pad_b;
  bool bottom_up_a;
  int windows;  // expected number of windows
};

TEST(Ssim, MatchesPlainPerWindowSumsOnRandomPlanes) {
  const std::vector<SsimCase> cases = {
      {9, 9, 0, 0, false, 1},    {16, 16, 0, 0, false, 4},          {13, 12, 3, 0, false, 2},
      {17, 21, 0, 5, true, 12},  {12, 13, 1, 1, false, 2},          {600, 13, 0, 0, false, 148 * 2},
      {524, 9, 2, 0, true, 129}, {4200, 13, 0, 3, false, 1048 * 2},
  };
  uint32_t seed = 51;
  for (const SsimCase& c : cases) {
    Rng rng(seed++);
    GuardedImage a(c.width, c.height, c.pad_a, c.bottom_up_a), b(c.width, c.height, c.pad_b);
    a.Fill(rng);
    // b: a with noise, so windows are correlated but not equal.
    for (int r = 0; r < c.height; ++r)
      for (int x = 0; x < c.width; ++x) {
        const int v = a.row(r)[x] + static_cast<int>(rng.Next() % 41) - 20;
        b.row(r)[x] = static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
      }
    int windows = 0;
    const double expected = RefSsim(a, b, &windows);
    EXPECT_EQ(windows, c.windows) << c.width << "x" << c.height;
    EXPECT_EQ(CalcFrameSsim(a.data(), a.stride(), b.data(), b.stride(), c.width, c.height),
              expected)
        << c.width << "x" << c.height;
    EXPECT_EQ(CalcFrameSsim(a.data(), a.stride(), a.data(), a.stride(), c.width, c.height), 1.0);
  }
}

// The last rows and columns beyond the last window are not looked at: on 16 x 16 windows
// cover rows and columns 0..11, on 9 x 9 rows and columns 0..7.
TEST(Ssim, SamplesBeyondTheLastWindowAreNotCovered) {
  for (int size : {9, 16}) {
    Rng rng(61);
    GuardedImage a(size, size), b(size, size, 3);
    a.Fill(rng);
    for (int r = 0; r < size; ++r) std::copy(a.row(r), a.row(r) + size, b.row(r));
    const int last_covered = size == 9 ? 7 : 11;
    for (int k = last_covered + 1; k < size; ++k) {
      b.row(k)[2] ^= 0x55;
      b.row(3)[k] ^= 0x55;
    }
    EXPECT_EQ(CalcFrameSsim(a.data(), a.stride(), b.data(), b.stride(), size, size), 1.0) << size;
    b.row(last_covered)[last_covered] ^= 0x55;
    EXPECT_LT(CalcFrameSsim(a.data(), a.stride(), b.data(), b.stride(), size, size), 1.0) << size;
  }
}

TEST(Ssim, NoWindowGivesNaN) {
  GuardedImage a(100, 100);
  a.Fill(uint8_t{7});
  const int sizes[][2] = {{8, 8}, {8, 100}, {100, 8}, {0, 0}, {1, 50}, {50, -20}};
  for (const auto& s : sizes) {
    EXPECT_TRUE(std::isnan(CalcFrameSsim(a.data(), a.stride(), a.data(), a.stride(), s[0], s[1])))
        << s[0] << "x" << s[1];
  }
}

TEST(I420Ssim, WeightsLumaAndChroma) {
  Rng rng(71);
  const int w = 18, h = 19, cw = 9, ch = 10;
  GuardedImage ya(w, h), ua(cw, ch, 2), va(cw, ch), yb(w, h, 1), ub(cw, ch), vb(cw, ch, 0, true);
  for (GuardedImage* p : {&ya, &ua, &va, &yb, &ub, &vb}) p->Fill(rng);
  auto ssim = [&](GuardedImage& y2, GuardedImage& u2, GuardedImage& v2) {
    return I420Ssim(ya.data(), ya.stride(), ua.data(), ua.stride(), va.data(), va.stride(),
                    y2.data(), y2.stride(), u2.data(), u2.stride(), v2.data(), v2.stride(), w, h);
  };
  EXPECT_EQ(ssim(ya, ua, va), 1.0);
  const double y = CalcFrameSsim(ya.data(), ya.stride(), yb.data(), yb.stride(), w, h);
  const double u = CalcFrameSsim(ua.data(), ua.stride(), ub.data(), ub.stride(), cw, ch);
  const double v = CalcFrameSsim(va.data(), va.stride(), vb.data(), vb.stride(), cw, ch);
  EXPECT_EQ(ssim(yb, ub, vb), (y * 0.8) + ((u + v) * 0.1));
}

}  // namespace
