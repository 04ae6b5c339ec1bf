// Box averages of the plane scalers: boxes of up to 257 samples keep the 16-bit factor
// floor(65536 / n); larger boxes keep a uniform plane's value or lose one step, at both
// depths, on the narrow and the wide accumulator paths.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/test_util.h"

using qvtest::Rng;

namespace {

template <typename T>
void Scale(const T* s, int ss, int sw, int sh, T* d, int ds, int dw, int dh);
template <>
void Scale(const uint8_t* s, int ss, int sw, int sh, uint8_t* d, int ds, int dw, int dh) {
  ScalePlane(s, ss, sw, sh, d, ds, dw, dh, kScaleFilterBox);
}
template <>
void Scale(const uint16_t* s, int ss, int sw, int sh, uint16_t* d, int ds, int dw, int dh) {
  ScalePlane_16(s, ss, sw, sh, d, ds, dw, dh, kScaleFilterBox);
}

template <typename T>
std::vector<T> ScaleUniform(T value, int sw, int sh, int dw, int dh) {
  const std::vector<T> src(static_cast<size_t>(sw) * sh, value);
  std::vector<T> dst(static_cast<size_t>(dw) * dh, 0);
  Scale<T>(src.data(), sw, sw, sh, dst.data(), dw, dw, dh);
  return dst;
}

// The value a uniform box of n samples of v gives with the kept 16-bit factor.
uint32_t KeptFactor(uint32_t v, uint32_t n) { return (v * n * (65536u / n)) >> 16; }

struct Thumb {
  int sw, sh, dw, dh;
};
// Reductions whose boxes the 16-bit factor made 12 %, 1 % and 9 % too dark.
const Thumb kThumbs[] = {{1920, 1080, 16, 9}, {3840, 2160, 128, 72}, {40, 250, 1, 1}};

TEST(ScaleBoxAverage, ThumbnailsOfUniformPlanesKeepTheirValue) {
  for (const Thumb& t : kThumbs) {
    for (uint8_t px : ScaleUniform<uint8_t>(255, t.sw, t.sh, t.dw, t.dh)) {
      EXPECT_GE(px, 254) << t.sw << "x" << t.sh;
    }
    for (uint16_t px : ScaleUniform<uint16_t>(65535, t.sw, t.sh, t.dw, t.dh)) {
      EXPECT_GE(px, 65534) << t.sw << "x" << t.sh;
    }
  }
}

const int kBoxW[] = {1, 3, 17, 120, 256, 300};
const int kBoxH[] = {3, 17, 86, 257, 258, 1000};

// Whole-pixel boxes: the kept factor up to 257 samples, the value or one less beyond.
template <typename T>
void SweepWhole(T top) {
  for (int bw : kBoxW) {
    for (int bh : kBoxH) {
      const uint32_t n = static_cast<uint32_t>(bw) * bh;
      if (bw == bh && bw == 4) continue;  // the quarter-size path rounds its own way
      for (T px : ScaleUniform<T>(top, 3 * bw, 2 * bh, 3, 2)) {
        if (n <= 257) {
          EXPECT_EQ(KeptFactor(top, n), px) << bw << "x" << bh;
        } else {
          EXPECT_TRUE(px == top || px == top - 1) << bw << "x" << bh << ": " << px;
        }
      }
    }
  }
}

// Steps with a fraction: boxes of two widths and two heights.
template <typename T>
void SweepFractional(T top, uint32_t kept_loss) {
  for (int bw : kBoxW) {
    for (int bh : kBoxH) {
      const uint32_t smallest = static_cast<uint32_t>(bw) * bh;
      for (T px : ScaleUniform<T>(top, 3 * bw + 2, 2 * bh + 1, 3, 2)) {
        const uint32_t loss = smallest > 257 ? 1 : kept_loss;
        EXPECT_GE(px + loss, top) << bw << "x" << bh << ": " << px;
        EXPECT_LE(px, top);
      }
    }
  }
}

TEST(ScaleBoxAverage, UniformPlanesOfTheTopValue8) {
  SweepWhole<uint8_t>(255);
  SweepFractional<uint8_t>(255, 1);
}

TEST(ScaleBoxAverage, UniformPlanesOfTheTopValue16) {
  SweepWhole<uint16_t>(65535);
  SweepFractional<uint16_t>(65535, 257);
}

// On any input a large box gives the floor of its mean or one less.
template <typename T>
void ExpectMeanOfLargeBoxes(int bw, int bh, uint32_t seed) {
  const int dw = 3, dh = 2, sw = dw * bw, sh = dh * bh;
  Rng rng(seed);
  std::vector<T> src(static_cast<size_t>(sw) * sh);
  for (auto& s : src) s = static_cast<T>(rng.Next() >> 16);
  std::vector<T> dst(dw * dh);
  Scale<T>(src.data(), sw, sw, sh, dst.data(), dw, dw, dh);
  for (int i = 0; i < dh; ++i) {
    for (int j = 0; j < dw; ++j) {
      uint64_t sum = 0;
      for (int r = 0; r < bh; ++r)
        for (int c = 0; c < bw; ++c) sum += src[static_cast<size_t>(i * bh + r) * sw + j * bw + c];
      const uint64_t mean = sum / (static_cast<uint64_t>(bw) * bh);
      const uint64_t got = dst[i * dw + j];
      EXPECT_TRUE(got == mean || got + 1 == mean) << bw << "x" << bh << ": " << got << " " << mean;
    }
  }
}

TEST(ScaleBoxAverage, LargeBoxesGiveTheirMean) {
  ExpectMeanOfLargeBoxes<uint8_t>(17, 86, 1);
  ExpectMeanOfLargeBoxes<uint8_t>(3, 300, 2);  // wide accumulators
  ExpectMeanOfLargeBoxes<uint16_t>(120, 120, 3);
  ExpectMeanOfLargeBoxes<uint16_t>(300, 258, 4);  // past 65536 samples: divided
}

}  // namespace
