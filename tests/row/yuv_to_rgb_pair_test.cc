// Two-row YUV-to-RGB kernels of the 4:2:0 walks: each pair of output rows must be the bytes
// of its row kernel run on each row with the shared chroma row, at awkward widths, with
// guards around both destination rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "qv_yuv/row.h"
#include "src/row/yuv_to_rgb_pair.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::Rng;

namespace {

// One row kernel and its twin, either shape: planar chroma (u, v) or one interleaved row.
struct PairCase {
  const char* name;
  int bytes;  // destination bytes per pixel
  void (*planar_row)(const uint8_t*, const uint8_t*, const uint8_t*, uint8_t*,
                     const YuvColorConstants*, int);
  qv::PlanarPairFn planar_pair;
  void (*biplanar_row)(const uint8_t*, const uint8_t*, uint8_t*, const YuvColorConstants*, int);
  qv::BiplanarPairFn biplanar_pair;
};

std::vector<PairCase> Cases() {
  std::vector<PairCase> c;
  auto planar_bytes = [](auto row) {
    if (row == I422ToRGB24Row_C) return 3;
    if (row == I422ToRGB565Row_C || row == I422ToARGB1555Row_C || row == I422ToARGB4444Row_C)
      return 2;
    return 4;
  };
  auto biplanar_bytes = [](auto row) {
    if (row == NV12ToRGB24Row_C || row == NV21ToRGB24Row_C) return 3;
    if (row == NV12ToRGB565Row_C) return 2;
    return 4;
  };
#define QV_PLANAR_CASE(row, pair) \
  c.push_back({#pair, planar_bytes(row), row, qv::RowPair<row>::kPair, nullptr, nullptr});
#define QV_BIPLANAR_CASE(row, pair) \
  c.push_back({#pair, biplanar_bytes(row), nullptr, nullptr, row, qv::RowPair<row>::kPair});
  QV_YUV_PLANAR_PAIRS(QV_PLANAR_CASE)
  QV_YUV_BIPLANAR_PAIRS(QV_BIPLANAR_CASE)
#undef QV_PLANAR_CASE
#undef QV_BIPLANAR_CASE
  return c;
}

std::vector<uint8_t> Bytes(size_t n, Rng& rng) {
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = rng.Byte();
  return v;
}

TEST(YuvToRgbPairs, EveryPairIsItsRowKernelTwice) {
  Rng rng(41);
  // The defined records take the vector form where there is one; a gainY of 32769 (one past
  // its range) takes the general form.
  YuvColorConstants wide = kYuvI601Constants;
  wide.lumaGain[0] = 32769 * 257;
  const YuvColorConstants* records[] = {&kYuvI601Constants, &kYvuH709Constants,
                                        &kYuvJPEGConstants, &wide};
  std::vector<int> widths = qvtest::AwkwardWidths();
  widths.insert(widths.end(), {31, 32, 63, 64, 65, 130, 201});  // whole and partial chunks
  const std::vector<PairCase> cases = Cases();
  ASSERT_EQ(cases.size(), 12u);
  for (const PairCase& k : cases) {
    for (const YuvColorConstants* rec : records) {
      for (int w : widths) {
        const int cw = (w + 1) / 2;
        const std::vector<uint8_t> y0 = Bytes(w, rng), y1 = Bytes(w, rng);
        const std::vector<uint8_t> u = Bytes(cw, rng), v = Bytes(cw, rng),
                                   uv = Bytes(2 * cw, rng);
        const int row_bytes = w * k.bytes;
        GuardedImage want(row_bytes, 2), got(row_bytes, 2, 5);
        if (k.planar_row) {
          k.planar_row(y0.data(), u.data(), v.data(), want.row(0), rec, w);
          k.planar_row(y1.data(), u.data(), v.data(), want.row(1), rec, w);
          k.planar_pair(y0.data(), y1.data(), u.data(), v.data(), got.row(0), got.row(1), rec, w);
        } else {
          k.biplanar_row(y0.data(), uv.data(), want.row(0), rec, w);
          k.biplanar_row(y1.data(), uv.data(), want.row(1), rec, w);
          k.biplanar_pair(y0.data(), y1.data(), uv.data(), got.row(0), got.row(1), rec, w);
        }
        ASSERT_TRUE(got.guards_intact()) << k.name << " width " << w;
        for (int r = 0; r < 2; ++r) {
          ASSERT_EQ(0, std::memcmp(want.row(r), got.row(r), row_bytes))
              << k.name << " width " << w << " row " << r;
        }
      }
    }
  }
}

}  // namespace
