// Accuracy of the colour records against the textbook formulas in double precision: every
// flat colour of the legal range through the YUV-to-RGB kernels (Y, U, V on a grid, every
// value with QV_ACCURACY_FULL=1), every RGB colour through the 4:4:4 RGB-to-YUV conversion
// (a grid of red and green under emulation), and the round trip RGB -> YUV -> RGB at 4:4:4
// with the same matrix. Prints one table row per record and direction: worst error in
// levels and the share of exact samples.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "qv_yuv/qv_yuv.h"

namespace {

struct Matrix {
  double kr, kb;
  bool full;
};
constexpr Matrix kBT601{0.299, 0.114, false}, kBT601Full{0.299, 0.114, true};
constexpr Matrix kBT709{0.2126, 0.0722, false}, kBT709Full{0.2126, 0.0722, true};
constexpr Matrix kBT2020{0.2627, 0.0593, false}, kBT2020Full{0.2627, 0.0593, true};

// v rounded to the nearest integer, halves up, and clamped to 0 .. top.
int Nearest(double v, int top) {
  if (v < 0) return 0;
  const int r = static_cast<int>(v + 0.5);
  return r > top ? top : r;
}

// Worst error and exact share over the samples seen.
struct Tally {
  int worst = 0;
  uint64_t exact = 0, total = 0;
  void Add(int got, int want) {
    const int e = std::abs(got - want);
    worst = e > worst ? e : worst;
    exact += e == 0;
    ++total;
  }
  double Share() const { return total ? 100.0 * static_cast<double>(exact) / total : 0; }
};

void Print(const char* record, const char* direction, const Tally& t) {
  std::printf("| %-26s | %-16s | %d | %8.4f %% |\n", record, direction, t.worst, t.Share());
}

bool Full() { return std::getenv("QV_ACCURACY_FULL") != nullptr; }

// ---- YUV to RGB ----------------------------------------------------------------------------

// Textbook R, G, B (8-bit, rounded and clamped) of 8-bit or 10-bit y, u, v.
void TextbookRgb(const Matrix& m, int bits, int y, int u, int v, int rgb[3]) {
  const double up = 1 << (bits - 8), top = (1 << bits) - 1;
  double ey, pb, pr;
  if (m.full) {
    ey = y / top;
    pb = (u - 128 * up) / top;
    pr = (v - 128 * up) / top;
  } else {
    ey = (y - 16 * up) / (219 * up);
    pb = (u - 128 * up) / (224 * up);
    pr = (v - 128 * up) / (224 * up);
  }
  const double r = ey + 2 * (1 - m.kr) * pr, b = ey + 2 * (1 - m.kb) * pb;
  const double g = (ey - m.kr * r - m.kb * b) / (1 - m.kr - m.kb);
  rgb[0] = Nearest(255 * r, 255);
  rgb[1] = Nearest(255 * g, 255);
  rgb[2] = Nearest(255 * b, 255);
}

// Every flat colour of the legal range (full range: every value), luma at every level and
// chroma every step-th level plus the top: rows of constant y and u, v varying.
Tally SweepYuvToRgb(const YuvColorConstants* k, const Matrix& m, int bits) {
  const int up = 1 << (bits - 8), top = (1 << bits) - 1;
  const int y0 = m.full ? 0 : 16 * up, y1 = m.full ? top : 235 * up;
  const int c0 = m.full ? 0 : 16 * up, c1 = m.full ? top : 240 * up;
  const int luma_step = bits == 8 ? 1 : 3;
  const int step = Full() ? 1 : bits == 8 ? 3 : 9;
  std::vector<int> chroma;
  for (int c = c0; c < c1; c += step) chroma.push_back(c);
  chroma.push_back(c1);
  const int n = static_cast<int>(chroma.size());
  std::vector<uint8_t> y8(n), u8(n), v8(n), argb(4 * n);
  std::vector<uint16_t> y16(n), u16(n), v16(n);
  Tally t;
  for (int y = y0; y <= y1; y += y == y1 ? 1 : std::min(luma_step, y1 - y)) {
    for (int u : chroma) {
      for (int i = 0; i < n; ++i) {
        y8[i] = static_cast<uint8_t>(y);
        u8[i] = static_cast<uint8_t>(u);
        v8[i] = static_cast<uint8_t>(chroma[i]);
        y16[i] = static_cast<uint16_t>(y);
        u16[i] = static_cast<uint16_t>(u);
        v16[i] = static_cast<uint16_t>(chroma[i]);
      }
      if (bits == 8) {
        I444ToARGBRow_C(y8.data(), u8.data(), v8.data(), argb.data(), k, n);
      } else {
        // The 4:2:2 kernel on pairs of equal samples: 4:4:4 of flat colours.
        std::vector<uint16_t> y2(2 * n), u2(n), v2(n);
        for (int i = 0; i < n; ++i) y2[2 * i] = y2[2 * i + 1] = y16[i];
        std::vector<uint8_t> out(8 * n);
        I210ToARGBRow_C(y2.data(), u16.data(), v16.data(), out.data(), k, 2 * n);
        for (int i = 0; i < n; ++i)
          for (int b = 0; b < 4; ++b) argb[4 * i + b] = out[8 * i + b];
      }
      for (int i = 0; i < n; ++i) {
        int want[3];
        TextbookRgb(m, bits, y, u, chroma[i], want);
        t.Add(argb[4 * i + 2], want[0]);
        t.Add(argb[4 * i + 1], want[1]);
        t.Add(argb[4 * i + 0], want[2]);
      }
    }
    if (y == y1) break;
  }
  return t;
}

struct YuvRecordCase {
  const char* name;
  const YuvColorConstants* record;
  Matrix m;
  int bits;
  int bound;  // worst error allowed
};

TEST(ColourAccuracy, YuvToRgbAgainstTheTextbook) {
  static YuvColorConstants k601x10, k709x10, k2020x10, kV2020x10;
  ASSERT_EQ(0, YuvColorConstantsFromMatrix(2990, 1140, 0, 10, 0, &k601x10));
  ASSERT_EQ(0, YuvColorConstantsFromMatrix(2126, 722, 0, 10, 0, &k709x10));
  ASSERT_EQ(0, YuvColorConstantsFromMatrix(2627, 593, 0, 10, 0, &k2020x10));
  ASSERT_EQ(0, YuvColorConstantsFromMatrix(2627, 593, 1, 10, 0, &kV2020x10));
  const YuvRecordCase cases[] = {
      // The defined records, with their known error.
      {"kYuvI601Constants", &kYuvI601Constants, kBT601, 8, 2},
      {"kYuvJPEGConstants", &kYuvJPEGConstants, kBT601Full, 8, 1},
      {"kYuvH709Constants", &kYuvH709Constants, kBT709, 8, 13},
      // The exact records.
      {"kYuvI601ExactConstants", &kYuvI601ExactConstants, kBT601, 8, 1},
      {"kYuvH709ExactConstants", &kYuvH709ExactConstants, kBT709, 8, 1},
      {"kYuvF709Constants", &kYuvF709Constants, kBT709Full, 8, 1},
      {"kYuv2020Constants", &kYuv2020Constants, kBT2020, 8, 1},
      {"kYuvV2020Constants", &kYuvV2020Constants, kBT2020Full, 8, 2},
      // 10-bit records from the function (chroma enters as its top 8 bits).
      {"BT.601 limited, 10-bit", &k601x10, kBT601, 10, 2},
      {"BT.709 limited, 10-bit", &k709x10, kBT709, 10, 2},
      {"BT.2020 limited, 10-bit", &k2020x10, kBT2020, 10, 2},
      {"BT.2020 full, 10-bit", &kV2020x10, kBT2020Full, 10, 3},
  };
  for (const YuvRecordCase& c : cases) {
    const Tally t = SweepYuvToRgb(c.record, c.m, c.bits);
    Print(c.name, "YUV to RGB", t);
    EXPECT_LE(t.worst, c.bound) << c.name;
  }
}

// ---- RGB to YUV and the round trip -----------------------------------------------------------

void TextbookYuv(const Matrix& m, int bits, int r, int g, int b, int yuv[3]) {
  const double top = (1 << bits) - 1, up = 1 << (bits - 8);
  const double er = r / top, eg = g / top, eb = b / top;
  const double ey = m.kr * er + (1 - m.kr - m.kb) * eg + m.kb * eb;
  const double pb = (eb - ey) / (2 * (1 - m.kb)), pr = (er - ey) / (2 * (1 - m.kr));
  const int itop = (1 << bits) - 1;
  if (m.full) {
    yuv[0] = Nearest(top * ey, itop);
    yuv[1] = Nearest(128 * up + top * pb, itop);
    yuv[2] = Nearest(128 * up + top * pr, itop);
  } else {
    yuv[0] = Nearest(up * (16 + 219 * ey), itop);
    yuv[1] = Nearest(up * (128 + 224 * pb), itop);
    yuv[2] = Nearest(up * (128 + 224 * pr), itop);
  }
}

// TextbookYuv for 8-bit samples with the terms of each channel level precomputed (the same
// sums in the same order), for the sweeps over every colour.
struct TextbookYuv8 {
  double yr[256], yg[256], yb[256];
  Matrix m;
  explicit TextbookYuv8(const Matrix& mat) : m(mat) {
    for (int i = 0; i < 256; ++i) {
      yr[i] = m.kr * (i / 255.0);
      yg[i] = (1 - m.kr - m.kb) * (i / 255.0);
      yb[i] = m.kb * (i / 255.0);
    }
  }
  void At(int r, int g, int b, int yuv[3]) const {
    const double er = r / 255.0, eb = b / 255.0;
    const double ey = yr[r] + yg[g] + yb[b];
    const double pb = (eb - ey) / (2 * (1 - m.kb)), pr = (er - ey) / (2 * (1 - m.kr));
    if (m.full) {
      yuv[0] = Nearest(255 * ey, 255);
      yuv[1] = Nearest(128 + 255 * pb, 255);
      yuv[2] = Nearest(128 + 255 * pr, 255);
    } else {
      yuv[0] = Nearest(16 + 219 * ey, 255);
      yuv[1] = Nearest(128 + 224 * pb, 255);
      yuv[2] = Nearest(128 + 224 * pr, 255);
    }
  }
};

struct RgbRecordCase {
  const char* name;
  const RgbToYuvConstants* record;
  const YuvColorConstants* back;  // for the round trip
  Matrix m;
};

// Red and green levels of the every-colour sweeps. Under emulation (the ARM builds) every
// 5th level and the top, so the test stays short; the integer kernels give the same bytes on
// every target (the golden table checks that), and the host builds take every colour.
std::vector<int> SweepLevels() {
  std::vector<int> levels;
#if defined(__arm__)
  const int step = Full() ? 1 : 5;
#else
  const int step = 1;
#endif
  for (int l = 0; l < 255; l += step) levels.push_back(l);
  levels.push_back(255);
  return levels;
}

// Every RGB colour: rows of 256 pixels with constant red and green, blue varying.
TEST(ColourAccuracy, RgbToYuvAndRoundTripsOfEveryColour) {
  const std::vector<int> levels = SweepLevels();
  const RgbRecordCase cases[] = {
      {"kRgbToYuvI601Constants", &kRgbToYuvI601Constants, &kYuvI601ExactConstants, kBT601},
      {"kRgbToYuvJPEGConstants", &kRgbToYuvJPEGConstants, &kYuvJPEGConstants, kBT601Full},
      {"kRgbToYuvH709Constants", &kRgbToYuvH709Constants, &kYuvH709ExactConstants, kBT709},
      {"kRgbToYuvF709Constants", &kRgbToYuvF709Constants, &kYuvF709Constants, kBT709Full},
      {"kRgbToYuv2020Constants", &kRgbToYuv2020Constants, &kYuv2020Constants, kBT2020},
      {"kRgbToYuvV2020Constants", &kRgbToYuvV2020Constants, &kYuvV2020Constants, kBT2020Full},
  };
  std::vector<uint8_t> argb(256 * 4), y(256), u(256), v(256), back(256 * 4);
  for (const RgbRecordCase& c : cases) {
    const TextbookYuv8 model(c.m);
    Tally to_yuv, trip;
    for (int r : levels) {
      for (int g : levels) {
        for (int b = 0; b < 256; ++b) {
          argb[4 * b + 0] = static_cast<uint8_t>(b);
          argb[4 * b + 1] = static_cast<uint8_t>(g);
          argb[4 * b + 2] = static_cast<uint8_t>(r);
          argb[4 * b + 3] = 255;
        }
        ASSERT_EQ(0, ARGBToI444Matrix(argb.data(), 0, y.data(), 0, u.data(), 0, v.data(), 0,
                                      c.record, 256, 1));
        I444ToARGBRow_C(y.data(), u.data(), v.data(), back.data(), c.back, 256);
        for (int b = 0; b < 256; ++b) {
          int want[3];
          model.At(r, g, b, want);
          to_yuv.Add(y[b], want[0]);
          to_yuv.Add(u[b], want[1]);
          to_yuv.Add(v[b], want[2]);
          for (int ch = 0; ch < 3; ++ch) trip.Add(back[4 * b + ch], argb[4 * b + ch]);
        }
      }
    }
    Print(c.name, "RGB to YUV", to_yuv);
    Print(c.name, "round trip 4:4:4", trip);
    EXPECT_LE(to_yuv.worst, 1) << c.name;
    EXPECT_LE(trip.worst, 2) << c.name;
  }
}

// 10-bit AR30 sources into I010, on a grid of every 8th level of each channel and the top
// (every level with QV_ACCURACY_FULL=1).
TEST(ColourAccuracy, Rgb10ToYuv10AgainstTheTextbook) {
  const struct {
    const char* name;
    const RgbToYuvConstants* record;
    Matrix m;
  } cases[] = {
      {"kRgb10ToYuvI601Constants", &kRgb10ToYuvI601Constants, kBT601},
      {"kRgb10ToYuvJPEGConstants", &kRgb10ToYuvJPEGConstants, kBT601Full},
      {"kRgb10ToYuvH709Constants", &kRgb10ToYuvH709Constants, kBT709},
      {"kRgb10ToYuvF709Constants", &kRgb10ToYuvF709Constants, kBT709Full},
      {"kRgb10ToYuv2020Constants", &kRgb10ToYuv2020Constants, kBT2020},
      {"kRgb10ToYuvV2020Constants", &kRgb10ToYuvV2020Constants, kBT2020Full},
  };
  const int step = Full() ? 1 : 8;
  std::vector<int> levels;
  for (int l = 0; l < 1023; l += step) levels.push_back(l);
  levels.push_back(1023);
  const int n = static_cast<int>(levels.size());
  // Each colour twice, so that the 2x2 chroma of a one-row image is the colour's own.
  std::vector<uint32_t> ar30(2 * n);
  std::vector<uint16_t> y(2 * n), u(n), v(n);
  for (const auto& c : cases) {
    Tally t;
    for (int r : levels) {
      for (int g : levels) {
        for (int i = 0; i < n; ++i) {
          ar30[2 * i] = ar30[2 * i + 1] = (3u << 30) | (static_cast<uint32_t>(r) << 20) |
                                          (static_cast<uint32_t>(g) << 10) |
                                          static_cast<uint32_t>(levels[i]);
        }
        ASSERT_EQ(0, AR30ToI010Matrix(reinterpret_cast<const uint8_t*>(ar30.data()), 0, y.data(), 0,
                                      u.data(), 0, v.data(), 0, c.record, 2 * n, 1));
        for (int i = 0; i < n; ++i) {
          int want[3];
          TextbookYuv(c.m, 10, r, g, levels[i], want);
          t.Add(y[2 * i], want[0]);
          t.Add(u[i], want[1]);
          t.Add(v[i], want[2]);
        }
      }
    }
    Print(c.name, "RGB10 to YUV10", t);
    EXPECT_LE(t.worst, 1) << c.name;
  }
}

}  // namespace
