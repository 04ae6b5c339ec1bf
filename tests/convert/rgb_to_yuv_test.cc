// RGB-to-YUV plane conversions against a per-pixel model: luma of each pixel, chroma the
// truncating (limited range) or nested rounding (full range) average of the pixels of each
// block. Odd sizes, padded, tight and bottom-up strides, both flipped sides, coalescing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::Rng;

namespace {

using Bytes = std::vector<uint8_t>;
using RowFn = void (*)(const uint8_t*, uint8_t*, int);
using To420Fn = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int);

// An ARGB image, top-down and tight, as the model reads it.
struct Argb {
  int w, h;
  Bytes px;
  const uint8_t* at(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
};

enum class Range { kLimited, kFull };

int LumaOf(const uint8_t* p, Range r) {
  return r == Range::kLimited ? (66 * p[2] + 129 * p[1] + 25 * p[0] + 0x1080) >> 8
                              : (38 * p[2] + 75 * p[1] + 15 * p[0] + 64) >> 7;
}

// Chroma of the block of columns x0..x1 and rows y0..y1 (x1 == x0 or x0 + 1, likewise y).
void ChromaOf(const Argb& img, int x0, int x1, int y0, int y1, Range r, uint8_t* u, uint8_t* v) {
  int c[3];
  for (int ch = 0; ch < 3; ++ch) {
    const int a0 = img.at(x0, y0)[ch], a1 = img.at(x1, y0)[ch];
    const int b0 = img.at(x0, y1)[ch], b1 = img.at(x1, y1)[ch];
    if (r == Range::kLimited) {
      // The kernels count a missing column or row twice; the truncating mean is the same.
      c[ch] = (a0 + a1 + b0 + b1) >> 2;
    } else {
      const auto avg = [](int p, int q) { return (p + q + 1) >> 1; };
      c[ch] = avg(avg(a0, b0), avg(a1, b1));
    }
  }
  const int b = c[0], g = c[1], rr = c[2];
  if (r == Range::kLimited) {
    *u = static_cast<uint8_t>((112 * b - 74 * g - 38 * rr + 0x8080) >> 8);
    *v = static_cast<uint8_t>((112 * rr - 94 * g - 18 * b + 0x8080) >> 8);
  } else {
    *u = static_cast<uint8_t>((127 * b - 84 * g - 43 * rr + 0x8080) >> 8);
    *v = static_cast<uint8_t>((127 * rr - 107 * g - 20 * b + 0x8080) >> 8);
  }
}

// Model planes: Y (w x h) and chroma (cw x ch) with blocks of bx x by pixels.
struct Planes {
  Bytes y, u, v;
  int cw, ch;
};

Planes Model(const Argb& img, int bx, int by, Range r, bool luma = true) {
  Planes p;
  p.cw = (img.w + bx - 1) / bx;
  p.ch = (img.h + by - 1) / by;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) p.y.push_back(static_cast<uint8_t>(LumaOf(img.at(x, y), r)));
  for (int j = 0; j < p.ch; ++j) {
    for (int i = 0; i < p.cw; ++i) {
      uint8_t u, v;
      const int x0 = i * bx, y0 = j * by;
      ChromaOf(img, x0, std::min(x0 + bx - 1, img.w - 1), y0, std::min(y0 + by - 1, img.h - 1), r,
               &u, &v);
      p.u.push_back(u);
      p.v.push_back(v);
    }
  }
  return p;
}

// Widens a source image of any layout to the model's ARGB, row order reversed for flips.
Argb ToModel(const GuardedImage& src, int w, int h, RowFn widen, bool flipped) {
  Argb a{w, h, Bytes(static_cast<size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = src.row(flipped ? h - 1 - y : y);
    uint8_t* out = &a.px[static_cast<size_t>(y) * w * 4];
    if (widen) {
      widen(row, out, w);
    } else {
      std::copy(row, row + 4 * w, out);
    }
  }
  return a;
}

void ShuffleBGRA(const uint8_t* s, uint8_t* d, int w) {
  for (int x = 0; x < w; ++x)
    for (int k = 0; k < 4; ++k) d[4 * x + k] = s[4 * x + 3 - k];
}
void ShuffleABGR(const uint8_t* s, uint8_t* d, int w) {
  for (int x = 0; x < w; ++x) {
    d[4 * x] = s[4 * x + 2], d[4 * x + 1] = s[4 * x + 1], d[4 * x + 2] = s[4 * x];
    d[4 * x + 3] = s[4 * x + 3];
  }
}
void ShuffleRGBA(const uint8_t* s, uint8_t* d, int w) {
  for (int x = 0; x < w; ++x)
    for (int k = 0; k < 4; ++k) d[4 * x + k] = s[4 * x + (k + 1) % 4];
}

// The test's own widening of each source layout to ARGB for the model, by function name;
// none for the ARGB sources.
RowFn ModelWiden(const std::string& name) {
  static const std::map<std::string, RowFn> widen = {{"BGRAToI420", ShuffleBGRA},
                                                     {"ABGRToI420", ShuffleABGR},
                                                     {"RGBAToI420", ShuffleRGBA},
                                                     {"RGB24ToI420", RGB24ToARGBRow_C},
                                                     {"RAWToI420", RAWToARGBRow_C},
                                                     {"RGB565ToI420", RGB565ToARGBRow_C},
                                                     {"ARGB1555ToI420", ARGB1555ToARGBRow_C},
                                                     {"ARGB4444ToI420", ARGB4444ToARGBRow_C}};
  const auto it = widen.find(name);
  return it == widen.end() ? nullptr : it->second;
}

struct Case420 {
  std::string name;
  To420Fn fn;
  int bytes;
  RowFn widen;
  Range range;
};

// The 4:2:0 rows of the table: function, source bytes and range come from each row and are
// checked against the model, whose widening is the test's own.
// I444, I422, J422, I400, J400 rows: chroma block width (0: no chroma planes) and range.
struct CaseRows {
  std::string name;
  To420Fn fn;
  int bx;
  Range range;
};
#define QV_RANGE(full) ((full) ? Range::kFull : Range::kLimited)
#define QV_RGB_TO_I420(name, bytes, pair, chroma_fn, luma_fn, unpack, full, cut) \
  {#name, name, bytes, ModelWiden(#name), QV_RANGE(full)},
#define QV_RGB_TO_NV(name, bytes, pair, chroma_fn, luma_fn, v_first, cut)
#define QV_RGB_TO_ROWS(name, chroma, row, full, cut)
#define QV_RGB_TO_LUMA(name, luma_fn, full, cut)
#define QV_RGB_TO_PACKED(name, pack, cut)
const std::vector<Case420> kCases420 = {
#include "src/convert/rgb_to_yuv.def"
};
#undef QV_RGB_TO_I420
#undef QV_RGB_TO_ROWS
#undef QV_RGB_TO_LUMA
#define QV_RGB_TO_I420(name, bytes, pair, chroma_fn, luma_fn, unpack, full, cut)
#define QV_CHROMA_BLOCK_kFull 1
#define QV_CHROMA_BLOCK_kHalf 2
#define QV_RGB_TO_ROWS(name, chroma, row, full, cut) \
  {#name, name, QV_CHROMA_BLOCK_##chroma, QV_RANGE(full)},
#define QV_RGB_TO_LUMA(name, luma_fn, full, cut)                                                  \
  {#name,                                                                                         \
   [](const uint8_t* s, int ss, uint8_t* y, int sy, uint8_t*, int, uint8_t*, int, int w, int h) { \
     return name(s, ss, y, sy, w, h);                                                             \
   },                                                                                             \
   0, QV_RANGE(full)},
const std::vector<CaseRows> kCasesRows = {
#include "src/convert/rgb_to_yuv.def"
};
#undef QV_RGB_TO_I420
#undef QV_RGB_TO_NV
#undef QV_RGB_TO_ROWS
#undef QV_RGB_TO_LUMA
#undef QV_RGB_TO_PACKED
#undef QV_CHROMA_BLOCK_kFull
#undef QV_CHROMA_BLOCK_kHalf
#undef QV_RANGE

struct Geometry {
  int w, h, pad;
  bool bottom_up;
};
// The last two are wide enough for the kernels' vector loops and their remainders.
const Geometry kGeometries[] = {{1, 1, 0, false},  {5, 3, 3, false}, {8, 4, 0, false},
                                {5, -3, 0, false}, {6, -2, 2, true}, {3, 5, 1, true},
                                {67, 5, 3, false}, {34, -4, 1, true}};

TEST(RgbToYuv, FourTwoZeroFamilyMatchesModel) {
  ASSERT_EQ(kCases420.size(), 10u);
  for (const auto& c : kCases420) {
    for (const auto& g : kGeometries) {
      const int h = std::abs(g.h), cw = (g.w + 1) / 2, ch = (h + 1) / 2;
      Rng rng(g.w * 31 + h);
      GuardedImage src(c.bytes * g.w, h, g.pad * c.bytes, g.bottom_up);
      src.Fill(rng);
      GuardedImage y(g.w, h, g.pad), u(cw, ch, g.pad, g.bottom_up), v(cw, ch, 1);
      ASSERT_EQ(0, c.fn(src.data(), src.stride(), y.data(), y.stride(), u.data(), u.stride(),
                        v.data(), v.stride(), g.w, g.h))
          << c.name;
      const Planes m = Model(ToModel(src, g.w, h, c.widen, g.h < 0), 2, 2, c.range);
      EXPECT_EQ(m.y, y.Pixels()) << c.name << " " << g.w << "x" << g.h;
      EXPECT_EQ(m.u, u.Pixels()) << c.name << " " << g.w << "x" << g.h;
      EXPECT_EQ(m.v, v.Pixels()) << c.name << " " << g.w << "x" << g.h;
      EXPECT_TRUE(y.guards_intact() && u.guards_intact() && v.guards_intact()) << c.name;
    }
  }
}

TEST(RgbToYuv, SemiPlanarMatchesModel) {
  for (bool vu : {false, true}) {
    for (const auto& g : kGeometries) {
      const int h = std::abs(g.h), cw = (g.w + 1) / 2, ch = (h + 1) / 2;
      Rng rng(g.w * 17 + h);
      GuardedImage src(4 * g.w, h, g.pad, g.bottom_up), y(g.w, h, g.pad), uv(2 * cw, ch, 1);
      src.Fill(rng);
      const auto fn = vu ? ARGBToNV21 : ARGBToNV12;
      ASSERT_EQ(
          0, fn(src.data(), src.stride(), y.data(), y.stride(), uv.data(), uv.stride(), g.w, g.h));
      const Planes m = Model(ToModel(src, g.w, h, nullptr, g.h < 0), 2, 2, Range::kLimited);
      Bytes expect;
      for (size_t i = 0; i < m.u.size(); ++i) {
        expect.push_back(vu ? m.v[i] : m.u[i]);
        expect.push_back(vu ? m.u[i] : m.v[i]);
      }
      EXPECT_EQ(m.y, y.Pixels());
      EXPECT_EQ(expect, uv.Pixels()) << vu << " " << g.w << "x" << g.h;
      EXPECT_TRUE(y.guards_intact() && uv.guards_intact());
    }
  }
}

// I444, I422, J422, I400, J400: every row on its own; rows coalesce for contiguous planes,
// with the same output. I422 never coalesces for an odd width.
TEST(RgbToYuv, SingleRowFamilyMatchesModel) {
  ASSERT_EQ(kCasesRows.size(), 5u);
  for (const auto& c : kCasesRows) {
    for (const auto& g : kGeometries) {
      for (bool tight : {false, true}) {
        const int h = std::abs(g.h), cw = c.bx ? (g.w + c.bx - 1) / c.bx : 1;
        const int pad = tight ? 0 : g.pad + 1;
        const bool up = tight ? false : g.bottom_up;
        Rng rng(g.w * 5 + h);
        GuardedImage src(4 * g.w, h, pad, up), y(g.w, h, pad), u(cw, h, pad, up), v(cw, h, pad);
        src.Fill(rng);
        ASSERT_EQ(0, c.fn(src.data(), src.stride(), y.data(), y.stride(), u.data(), u.stride(),
                          v.data(), v.stride(), g.w, g.h));
        const Planes m = Model(ToModel(src, g.w, h, nullptr, g.h < 0), c.bx ? c.bx : 1, 1, c.range);
        EXPECT_EQ(m.y, y.Pixels()) << c.name << " " << g.w << "x" << g.h << " " << tight;
        if (c.bx) {
          EXPECT_EQ(m.u, u.Pixels()) << c.name << " " << g.w << "x" << g.h << " " << tight;
          EXPECT_EQ(m.v, v.Pixels()) << c.name << " " << g.w << "x" << g.h << " " << tight;
        }
        EXPECT_TRUE(y.guards_intact() && u.guards_intact() && v.guards_intact()) << c.name;
      }
    }
  }
}

Bytes PackedModelRow(const Argb& img, int y, bool uyvy) {
  const Planes m =
      Model(Argb{img.w, 1, Bytes(img.at(0, y), img.at(0, y) + 4 * img.w)}, 2, 1, Range::kLimited);
  Bytes row;
  for (int i = 0; i < m.cw; ++i) {
    const uint8_t y0 = m.y[2 * i], y1 = 2 * i + 1 < img.w ? m.y[2 * i + 1] : 0;
    const Bytes g = uyvy ? Bytes{m.u[i], y0, m.v[i], y1} : Bytes{y0, m.u[i], y1, m.v[i]};
    row.insert(row.end(), g.begin(), g.end());
  }
  return row;
}

// Packed 4:2:2 flips the destination: with height -2 the top source row becomes the bottom
// destination row. An odd width ends every row with a group whose second luma byte is 0.
TEST(RgbToYuv, PackedMatchesModel) {
  for (bool uyvy : {false, true}) {
    const auto fn = uyvy ? ARGBToUYVY : ARGBToYUY2;
    for (const auto& g : kGeometries) {
      for (bool tight : {false, true}) {
        const int h = std::abs(g.h), row_bytes = 4 * ((g.w + 1) / 2);
        const int pad = tight ? 0 : g.pad + 1;
        Rng rng(g.w * 3 + h);
        GuardedImage src(4 * g.w, h, pad, !tight && g.bottom_up), dst(row_bytes, h, pad);
        src.Fill(rng);
        ASSERT_EQ(0, fn(src.data(), src.stride(), dst.data(), dst.stride(), g.w, g.h));
        const Argb img = ToModel(src, g.w, h, nullptr, false);
        for (int y = 0; y < h; ++y) {
          const Bytes got(dst.row(g.h < 0 ? h - 1 - y : y),
                          dst.row(g.h < 0 ? h - 1 - y : y) + row_bytes);
          EXPECT_EQ(PackedModelRow(img, y, uyvy), got) << uyvy << " " << g.w << "x" << g.h;
        }
        EXPECT_TRUE(dst.guards_intact());
      }
    }
  }
}

// Contiguous rows of an even width are packed as one long row, with the row-by-row result.
// An odd width never coalesces: with a destination stride of 2 x width each row is still
// packed on its own (its last 2 bytes overlapped by the next row).
TEST(RgbToYuv, PackedCoalescingOnlyForEvenWidths) {
  for (int w : {4, 5}) {
    const int h = 3;
    Rng rng(w);
    GuardedImage src(4 * w, h);
    src.Fill(rng);
    Bytes contiguous(2 * w * h + 2, 0xAA);
    ASSERT_EQ(0, ARGBToYUY2(src.data(), src.stride(), contiguous.data(), 2 * w, w, h));
    const Argb img = ToModel(src, w, h, nullptr, false);
    for (int y = 0; y < h; ++y) {
      const Bytes expect = PackedModelRow(img, y, false);
      const size_t kept = y + 1 < h ? 2 * w : expect.size();
      EXPECT_EQ(Bytes(expect.begin(), expect.begin() + kept),
                Bytes(contiguous.begin() + 2 * w * y, contiguous.begin() + 2 * w * y + kept))
          << w << " row " << y;
    }
    if (w % 2 == 0) EXPECT_EQ(0xAA, contiguous.back());
  }
}

// Pure green RGB565 (field 63) gets the chroma of G = 255, as the same ARGB image does, and
// not the chroma of the direct narrow-field kernel (G = 252).
TEST(RgbToYuv, Rgb565ChromaGoesThroughArgb) {
  const int w = 4, h = 2;
  Bytes rgb565(2 * w * h), argb(4 * w * h);
  for (int i = 0; i < w * h; ++i) {
    rgb565[2 * i] = 0xE0, rgb565[2 * i + 1] = 0x07;
    argb[4 * i] = 0, argb[4 * i + 1] = 255, argb[4 * i + 2] = 0, argb[4 * i + 3] = 255;
  }
  Bytes y1(w * h), u1(2), v1(2), y2(w * h), u2(2), v2(2), u3(2), v3(2);
  ASSERT_EQ(0, RGB565ToI420(rgb565.data(), 2 * w, y1.data(), w, u1.data(), 2, v1.data(), 2, w, h));
  ASSERT_EQ(0, ARGBToI420(argb.data(), 4 * w, y2.data(), w, u2.data(), 2, v2.data(), 2, w, h));
  RGB565ToUVRow_C(rgb565.data(), 2 * w, u3.data(), v3.data(), w);
  EXPECT_EQ(y2, y1);
  EXPECT_EQ(u2, u1);
  EXPECT_EQ(v2, v1);
  EXPECT_NE(u3, u1);
}

// -1 with nothing written: a null chroma plane (even with a valid luma plane), a width of
// 0 or less, a height of 0.
TEST(RgbToYuv, InvalidArgumentsWriteNothing) {
  const int w = 4, h = 2;
  Bytes src(4 * w * h, 7);
  GuardedImage y(w, h), u(2, 1), v(2, 1), uv(4, 1), packed(2 * w, h);
  for (const auto& c : kCases420) {
    EXPECT_EQ(-1, c.fn(src.data(), 4 * w, y.data(), w, nullptr, 2, v.data(), 2, w, h)) << c.name;
    EXPECT_EQ(-1, c.fn(src.data(), 4 * w, y.data(), w, u.data(), 2, nullptr, 2, w, h)) << c.name;
    EXPECT_EQ(-1, c.fn(src.data(), 4 * w, nullptr, w, u.data(), 2, v.data(), 2, w, h)) << c.name;
    EXPECT_EQ(-1, c.fn(nullptr, 4 * w, y.data(), w, u.data(), 2, v.data(), 2, w, h)) << c.name;
    EXPECT_EQ(-1, c.fn(src.data(), 4 * w, y.data(), w, u.data(), 2, v.data(), 2, 0, h)) << c.name;
    EXPECT_EQ(-1, c.fn(src.data(), 4 * w, y.data(), w, u.data(), 2, v.data(), 2, w, 0)) << c.name;
  }
  for (To420Fn fn : {ARGBToI444, ARGBToI422, ARGBToJ422}) {
    EXPECT_EQ(-1, fn(src.data(), 4 * w, y.data(), w, nullptr, 2, v.data(), 2, w, h));
    EXPECT_EQ(-1, fn(src.data(), 4 * w, y.data(), w, u.data(), 2, nullptr, 2, w, h));
    EXPECT_EQ(-1, fn(src.data(), 4 * w, y.data(), w, u.data(), 2, v.data(), 2, -1, h));
  }
  EXPECT_EQ(-1, ARGBToNV12(src.data(), 4 * w, y.data(), w, nullptr, 4, w, h));
  EXPECT_EQ(-1, ARGBToNV21(src.data(), 4 * w, nullptr, w, uv.data(), 4, w, h));
  EXPECT_EQ(-1, ARGBToYUY2(nullptr, 4 * w, packed.data(), 2 * w, w, h));
  EXPECT_EQ(-1, ARGBToUYVY(src.data(), 4 * w, packed.data(), 2 * w, w, 0));
  EXPECT_EQ(-1, ARGBToI400(src.data(), 4 * w, nullptr, w, w, h));
  EXPECT_EQ(-1, ARGBToJ400(src.data(), 4 * w, y.data(), w, 0, h));
  const Bytes untouched(static_cast<size_t>(w) * h, qvtest::kGuardByte);
  EXPECT_EQ(untouched, y.Pixels());
  EXPECT_EQ(Bytes(2, qvtest::kGuardByte), u.Pixels());
  EXPECT_EQ(Bytes(2, qvtest::kGuardByte), v.Pixels());
  EXPECT_EQ(Bytes(4, qvtest::kGuardByte), uv.Pixels());
  EXPECT_EQ(Bytes(2 * w * h, qvtest::kGuardByte), packed.Pixels());
}

}  // namespace
