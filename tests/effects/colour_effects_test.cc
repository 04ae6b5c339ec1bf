// Colour effect plane functions: source-to-destination walks with the source flipped,
// in-place rectangles, argument checks, the derived matrix of RGBColorMatrix and the byte
// strides of HalfFloatPlane.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::GuardedImage16;
using qvtest::Rng;

namespace {

using Bytes = std::vector<uint8_t>;

// Coefficients are in units of 1/64, so the last row (0, 0, 0, 64) copies alpha. The matrix is
// shared by the plane call and the row kernel, which leaves the walk over the rows as the only
// thing that can differ.
const int8_t kMatrix[16] = {20, 30, 10, 0, -10, 70, 5, 1, 64, 0, 0, 3, 0, 0, 0, 64};
const float kPoly[16] = {1,      2,       3,      4, 0.9f,  1.1f, 0.5f,   1,
                         0.001f, -0.002f, 0.003f, 0, 1e-5f, 0,    -1e-6f, 0};

// The same seed gives the same bytes, so a failure that depends on table contents can be repeated.
std::vector<uint8_t> MakeTable(int size, uint32_t seed) {
  Rng rng(seed);
  std::vector<uint8_t> t(size);
  for (auto& b : t) b = rng.Byte();
  return t;
}
// The static local is built on first use and lives until the program ends, so the pointers the
// lambdas take from it stay valid.
const std::vector<uint8_t>& Table1024() {
  static const auto t = MakeTable(1024, 11);
  return t;
}
// Holds 128 rows of 256 bytes, the row being chosen by the pixel's luma and the column by the
// channel value.
const std::vector<uint8_t>& LumaTable() {
  static const auto t = MakeTable(128 * 256, 12);
  return t;
}

// ---- Source to destination -------------------------------------------------------------

struct SrcDstCase {
  // Pairs a plane function with the row kernel that defines its expected result. The wrappers bind
  // extra arguments such as matrices and tables, so that one loop can drive functions with
  // different signatures.
  const char* name;
  std::function<int(const uint8_t*, int, uint8_t*, int, int, int)> plane;
  std::function<void(const uint8_t*, uint8_t*, int)> row;
};

const std::vector<SrcDstCase>& SrcDstCases() {
  static const std::vector<SrcDstCase> cases = {
      {"GrayTo", ARGBGrayTo, ARGBGrayRow_C},
      {"ColorMatrix",
       [](const uint8_t* s, int ss, uint8_t* d, int ds, int w, int h) {
         return ARGBColorMatrix(s, ss, d, ds, kMatrix, w, h);
       },
       [](const uint8_t* s, uint8_t* d, int w) { ARGBColorMatrixRow_C(s, d, kMatrix, w); }},
      {"Shade",
       [](const uint8_t* s, int ss, uint8_t* d, int ds, int w, int h) {
         // The four shade bytes all differ, so applying one to the wrong channel changes the
         // result. The row lambda has to use the same constant.
         return ARGBShade(s, ss, d, ds, w, h, 0x80FF4010u);
       },
       [](const uint8_t* s, uint8_t* d, int w) { ARGBShadeRow_C(s, d, w, 0x80FF4010u); }},
      {"Polynomial",
       [](const uint8_t* s, int ss, uint8_t* d, int ds, int w, int h) {
         return ARGBPolynomial(s, ss, d, ds, kPoly, w, h);
       },
       [](const uint8_t* s, uint8_t* d, int w) { ARGBPolynomialRow_C(s, d, kPoly, w); }},
      {"LumaColorTable",
       [](const uint8_t* s, int ss, uint8_t* d, int ds, int w, int h) {
         return ARGBLumaColorTable(s, ss, d, ds, LumaTable().data(), w, h);
       },
       [](const uint8_t* s, uint8_t* d, int w) {
         // The kernel takes its luma weights packed one per byte: 15, 75 and 38, which add up to
         // 128. The plane function takes no weights, so this also pins the ones it must use.
         ARGBLumaColorTableRow_C(s, d, w, LumaTable().data(), 15 | (75 << 8) | (38 << 16));
       }},
  };
  return cases;
}

// Row r of the output is the kernel applied to source row r, or to row h-1-r for a
// negative height, whatever the strides; tight strides (one coalesced call) agree.
TEST(ColourEffectsSrcDst, RowsFlipsAndStrides) {
  for (const SrcDstCase& c : SrcDstCases()) {
    for (int w : {1, 3, 8, 17}) {
      for (int h : {1, 2, 5}) {
        for (int pad : {0, 8}) {
          for (bool bottom_up : {false, true}) {
            for (int sign : {1, -1}) {
              Rng rng(w * 31 + h);
              // With padding the destination stride differs from the source stride. With pad 0
              // both are tight, although a bottom-up destination still runs backwards through
              // memory.
              GuardedImage src(w * 4, h, pad), dst(w * 4, h, pad ? pad + 4 : 0, bottom_up);
              src.Fill(rng);
              ASSERT_EQ(0,
                        c.plane(src.data(), src.stride(), dst.data(), dst.stride(), w, sign * h));
              ASSERT_TRUE(dst.guards_intact()) << c.name;
              Bytes want(w * 4);
              for (int r = 0; r < h; ++r) {
                // The reference applies the kernel to one source row at a time and puts the flip
                // in the choice of that row, so the destination is always compared in its own row
                // order.
                c.row(src.row(sign > 0 ? r : h - 1 - r), want.data(), w);
                ASSERT_EQ(0, memcmp(dst.row(r), want.data(), w * 4))
                    << c.name << " " << w << "x" << h << " pad " << pad << " sign " << sign;
              }
            }
          }
        }
      }
    }
  }
}

TEST(ColourEffectsSrcDst, ArgumentChecksWriteNothing) {
  GuardedImage src(16, 2), dst(16, 2);
  src.Fill(uint8_t{9});
  dst.Fill(uint8_t{0});
  for (const SrcDstCase& c : SrcDstCases()) {
    EXPECT_EQ(-1, c.plane(nullptr, 16, dst.data(), 16, 4, 2)) << c.name;
    EXPECT_EQ(-1, c.plane(src.data(), 16, nullptr, 16, 4, 2)) << c.name;
    EXPECT_EQ(-1, c.plane(src.data(), 16, dst.data(), 16, 0, 2)) << c.name;
    EXPECT_EQ(-1, c.plane(src.data(), 16, dst.data(), 16, 4, 0)) << c.name;
  }
  // A shade value of 0 is rejected as an argument and does not produce a black image.
  EXPECT_EQ(-1, ARGBShade(src.data(), 16, dst.data(), 16, 4, 2, 0));
  EXPECT_EQ(-1, ARGBColorMatrix(src.data(), 16, dst.data(), 16, nullptr, 4, 2));
  EXPECT_EQ(-1, ARGBPolynomial(src.data(), 16, dst.data(), 16, nullptr, 4, 2));
  EXPECT_EQ(-1, ARGBLumaColorTable(src.data(), 16, dst.data(), 16, nullptr, 4, 2));
  // One comparison at the end covers all the rejected calls above, since any write would have
  // replaced a zero.
  EXPECT_EQ(dst.Pixels(), Bytes(32, 0));
  EXPECT_TRUE(dst.guards_intact());
  // Every shade byte 255 copies the source.
  ASSERT_EQ(0, ARGBShade(src.data(), 16, dst.data(), 16, 4, 2, 0xFFFFFFFFu));
  EXPECT_EQ(dst.Pixels(), src.Pixels());
}

// The weights add up to 128, so white has a weighted sum of 255 * 128 = 32640, which holds 127
// whole multiples of 256. That is the last row of the table, so rounding up would read past its
// end. Alpha 42 passes through unchanged.
TEST(ARGBLumaColorTable, WhiteUsesRow127) {
  const uint8_t white[4] = {255, 255, 255, 42};
  uint8_t out[4];
  ASSERT_EQ(0, ARGBLumaColorTable(white, 4, out, 4, LumaTable().data(), 1, 1));
  const uint8_t v = LumaTable()[127 * 256 + 255];
  EXPECT_EQ(Bytes(out, out + 4), Bytes({v, v, v, 42}));
}

// ---- In-place rectangles ---------------------------------------------------------------

struct RectCase {
  // The in-place counterpart of SrcDstCase: the plane function takes x, y, width and height, and
  // the kernel overwrites one row.
  const char* name;
  std::function<int(uint8_t*, int, int, int, int, int)> plane;
  std::function<void(uint8_t*, int)> row;  // the effect on one pixel row, in place
};

const std::vector<RectCase>& RectCases() {
  // The odd coefficients make the halving inexact, and -3 tells rounding toward zero (-1) from an
  // arithmetic shift (-2). Being static, the array can be used by the lambda without a capture and
  // remains valid for as long as the cases do.
  static const int8_t rgb_matrix[12] = {127, -3, 0, 0, 10, 100, 17, 0, -50, 0, 127, 9};
  static const std::vector<RectCase> cases = {
      {"Gray", ARGBGray, [](uint8_t* p, int w) { ARGBGrayRow_C(p, p, w); }},
      {"Sepia", ARGBSepia, ARGBSepiaRow_C},
      {"ColorTable",
       [](uint8_t* d, int s, int x, int y, int w, int h) {
         return ARGBColorTable(d, s, Table1024().data(), x, y, w, h);
       },
       [](uint8_t* p, int w) { ARGBColorTableRow_C(p, Table1024().data(), w); }},
      {"RGBColorTable",
       [](uint8_t* d, int s, int x, int y, int w, int h) {
         return RGBColorTable(d, s, Table1024().data(), x, y, w, h);
       },
       [](uint8_t* p, int w) { RGBColorTableRow_C(p, Table1024().data(), w); }},
      {"Quantize",
       [](uint8_t* d, int s, int x, int y, int w, int h) {
         // The scale 1024 is 65536 / 64, the 16-bit fixed-point reciprocal of the interval 64, and
         // 32 is the middle of an interval. A value of 100 falls in interval 1 and becomes 1 * 64
         // + 32 = 96.
         return ARGBQuantize(d, s, 1024, 64, 32, x, y, w, h);
       },
       [](uint8_t* p, int w) { ARGBQuantizeRow_C(p, 1024, 64, 32, w); }},
      {"RGBColorMatrix",
       [](uint8_t* d, int s, int x, int y, int w, int h) {
         return RGBColorMatrix(d, s, rgb_matrix, x, y, w, h);
       },
       [](uint8_t* p, int w) {
         // The derived matrix: each coefficient halved toward zero, alpha row (0, 0, 0, 64).
         const int8_t m[16] = {63, -1, 0, 0, 5, 50, 8, 0, -25, 0, 63, 4, 0, 0, 0, 64};
         ARGBColorMatrixRow_C(p, p, m, w);
       }},
  };
  return cases;
}

// A rectangle changes exactly its own pixels, padded or coalesced (image as wide as the
// rectangle), and the result matches the kernel on those pixels.
TEST(ColourEffectsRect, ChangesExactlyTheRectangle) {
  // The cases are an interior rectangle, a padded image, the whole image, full-width rows that
  // start at row 1, and a single pixel in the bottom right corner.
  struct Geometry {
    int img_w, img_h, x, y, w, h, pad;
  } geometries[] = {{4, 4, 1, 1, 2, 2, 0},
                    {9, 5, 2, 1, 5, 3, 3},
                    {7, 3, 0, 0, 7, 3, 0},
                    {5, 4, 0, 1, 5, 3, 0},
                    {6, 2, 5, 1, 1, 1, 1}};
  for (const RectCase& c : RectCases()) {
    for (const Geometry& g : geometries) {
      Rng rng(g.img_w * 7 + g.x);
      GuardedImage img(g.img_w * 4, g.img_h, g.pad);
      img.Fill(rng);
      // The copy has to be taken before the call, because the effect overwrites its own input.
      const GuardedImage before = img;
      ASSERT_EQ(0, c.plane(img.data(), img.stride(), g.x, g.y, g.w, g.h)) << c.name;
      ASSERT_TRUE(img.guards_intact());
      for (int r = 0; r < g.img_h; ++r) {
        // The expected row starts as the original, and the kernel runs only on the part inside the
        // rectangle. As the full row is compared, a stray write to its left or right is caught
        // too.
        Bytes want(before.row(r), before.row(r) + g.img_w * 4);
        if (r >= g.y && r < g.y + g.h) c.row(want.data() + 4 * g.x, g.w);
        ASSERT_EQ(0, memcmp(img.row(r), want.data(), want.size()))
            << c.name << " row " << r << " rect " << g.w << "x" << g.h;
      }
    }
  }
}

TEST(ColourEffectsRect, ArgumentChecksWriteNothing) {
  GuardedImage img(16, 4);
  img.Fill(uint8_t{100});
  for (const RectCase& c : RectCases()) {
    EXPECT_EQ(-1, c.plane(nullptr, 16, 0, 0, 2, 2)) << c.name;
    EXPECT_EQ(-1, c.plane(img.data(), 16, -1, 0, 2, 2)) << c.name;
    EXPECT_EQ(-1, c.plane(img.data(), 16, 0, -1, 2, 2)) << c.name;
    EXPECT_EQ(-1, c.plane(img.data(), 16, 0, 0, 0, 2)) << c.name;
    EXPECT_EQ(-1, c.plane(img.data(), 16, 0, 0, 2, -1)) << c.name;  // no flipping here
  }
  EXPECT_EQ(-1, ARGBColorTable(img.data(), 16, nullptr, 0, 0, 2, 2));
  EXPECT_EQ(-1, RGBColorTable(img.data(), 16, nullptr, 0, 0, 2, 2));
  EXPECT_EQ(-1, RGBColorMatrix(img.data(), 16, nullptr, 0, 0, 2, 2));
  // The interval size must lie between 1 and 255: 0 and 256 are refused here, and both limits are
  // accepted further down.
  EXPECT_EQ(-1, ARGBQuantize(img.data(), 16, 1024, 0, 0, 0, 0, 2, 2));
  EXPECT_EQ(-1, ARGBQuantize(img.data(), 16, 1024, 256, 0, 0, 0, 2, 2));
  EXPECT_EQ(img.Pixels(), Bytes(64, 100));
  // Scale 65536 with interval 1 and offset 0 maps each value to itself, so pixel 0 stays 100.
  EXPECT_EQ(0, ARGBQuantize(img.data(), 16, 65536, 1, 0, 0, 0, 1, 1));
  // With scale 0 the interval index is 0, so the colour channels of pixel 1 become just the offset
  // 3, while alpha keeps its 100.
  EXPECT_EQ(0, ARGBQuantize(img.data(), 16, 0, 255, 3, 1, 0, 1, 1));
  EXPECT_EQ(Bytes(img.row(0), img.row(0) + 8), Bytes({100, 100, 100, 100, 3, 3, 3, 100}));
}

// A coefficient of 127 is halved to 63, so the factor is 63/64: 255 * 63 = 16065, >> 6 = 251. In
// the same way 64 gives 63, 128 gives 126 and 1 gives 0. Alpha is not touched.
TEST(RGBColorMatrix, JustUnderOne) {
  const int8_t m[12] = {127, 0, 0, 0, 0, 127, 0, 0, 0, 0, 127, 0};
  uint8_t px[8] = {255, 255, 255, 7, 64, 128, 1, 200};
  ASSERT_EQ(0, RGBColorMatrix(px, 8, m, 0, 0, 2, 1));
  EXPECT_EQ(Bytes(px, px + 8), Bytes({251, 251, 251, 7, 63, 126, 0, 200}));
  // -3 halves to -1 (toward zero): 255 * 63 - 64 = 16001, >> 6 = 250.
  const int8_t t[12] = {127, -3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  uint8_t q[4] = {255, 64, 0, 1};
  ASSERT_EQ(0, RGBColorMatrix(q, 4, t, 0, 0, 1, 1));
  EXPECT_EQ(Bytes(q, q + 4), Bytes({250, 0, 0, 1}));
}

// ---- Half floats and floats ------------------------------------------------------------

TEST(HalfFloatPlane, ByteStridesAndFlip) {
  const float scale = 1.0f / 1023;
  for (int w : {1, 4, 7}) {
    for (int h : {1, 3}) {
      // The padding in samples is extra / 2, so an odd extra byte is dropped: for w = 4, byte
      // strides of 8 and 9 both mean rows 4 samples apart.
      for (int extra : {0, 1, 6, 7}) {  // byte strides 2w + extra
        Rng rng(w + 10 * h + extra);
        GuardedImage16 src(w, h, extra / 2), dst(w, h, extra / 2);
        src.Fill(rng);
        for (int sign : {1, -1}) {
          ASSERT_EQ(0, HalfFloatPlane(src.data(), 2 * w + extra, dst.data(), 2 * w + extra, scale,
                                      w, sign * h));
          ASSERT_TRUE(dst.guards_intact());
          std::vector<uint16_t> want(w);
          for (int r = 0; r < h; ++r) {
            HalfFloatRow_C(src.row(sign > 0 ? r : h - 1 - r), want.data(), scale, w);
            ASSERT_EQ(0, memcmp(dst.row(r), want.data(), 2 * w)) << w << " " << extra;
          }
        }
      }
    }
  }
}

// A bottom-up destination given with a negative odd byte stride: its rows are |stride| / 2
// samples apart, and nothing outside them is written.
TEST(HalfFloatPlane, NegativeOddByteStrideStaysInThePlane) {
  const int w = 5, h = 4;
  Rng rng(3);
  GuardedImage16 src(w, h), dst(w, h, 0, /*bottom_up=*/true);
  src.Fill(rng);
  // The byte stride -11 must become -5 samples, rounded toward zero. Rounding down would give -6,
  // and each row would drift one sample further until it left the plane.
  ASSERT_EQ(0, HalfFloatPlane(src.data(), 2 * w, dst.data(), -(2 * w + 1), 1.0f, w, h));
  EXPECT_TRUE(dst.guards_intact());
  std::vector<uint16_t> want(w);
  for (int r = 0; r < h; ++r) {
    HalfFloatRow_C(src.row(r), want.data(), 1.0f, w);
    EXPECT_EQ(0, memcmp(dst.row(r), want.data(), 2 * w)) << r;
  }
  // And the same for a bottom-up source.
  GuardedImage16 src_up(w, h, 0, true), dst2(w, h);
  src_up.Fill(rng);
  // The flip comes from the stride alone here, as the height stays positive, so source and
  // destination rows correspond one to one.
  ASSERT_EQ(0, HalfFloatPlane(src_up.data(), -(2 * w + 1), dst2.data(), 2 * w, 1.0f, w, h));
  for (int r = 0; r < h; ++r) {
    HalfFloatRow_C(src_up.row(r), want.data(), 1.0f, w);
    EXPECT_EQ(0, memcmp(dst2.row(r), want.data(), 2 * w)) << r;
  }
}

TEST(HalfFloatPlane, Checks) {
  uint16_t s[2] = {1023, 512}, d[2] = {0, 0};
  EXPECT_EQ(-1, HalfFloatPlane(nullptr, 4, d, 4, 1.0f, 2, 1));
  EXPECT_EQ(-1, HalfFloatPlane(s, 4, nullptr, 4, 1.0f, 2, 1));
  EXPECT_EQ(-1, HalfFloatPlane(s, 4, d, 4, 1.0f, 0, 1));
  EXPECT_EQ(-1, HalfFloatPlane(s, 4, d, 4, 1.0f, 2, 0));
  EXPECT_EQ(d[0], 0);
  ASSERT_EQ(0, HalfFloatPlane(s, 4, d, 4, 1.0f / 1023, 2, 1));
  // 1023 / 1023 is 1.0, which is 0x3C00 as a half float. 512 / 1023 is slightly above one half
  // (0x3800), by about one step of the ten-bit mantissa, which gives 0x3801.
  EXPECT_EQ(d[0], 0x3C00);
  EXPECT_EQ(d[1], 0x3801);
}

TEST(ByteToFloat, OneRow) {
  const uint8_t s[3] = {255, 0, 51};
  float d[3] = {-1, -1, -1};
  EXPECT_EQ(-1, ByteToFloat(s, d, 1.0f, 0));
  EXPECT_EQ(-1, ByteToFloat(nullptr, d, 1.0f, 3));
  EXPECT_EQ(-1, ByteToFloat(s, nullptr, 1.0f, 3));
  // The -1 it was filled with is still there, so the rejected calls did not write the first
  // element.
  EXPECT_EQ(d[0], -1.0f);
  ASSERT_EQ(0, ByteToFloat(s, d, 1.0f / 255, 3));
  EXPECT_EQ(d[0], 1.0f);
  EXPECT_EQ(d[1], 0.0f);
}

// ---- Interpolation ---------------------------------------------------------------------

// The row interpolator's blend of two separate rows, through two adjacent rows.
Bytes BlendRows(const uint8_t* a, const uint8_t* b, int n, int f) {
  // The kernel finds its second row at a stride from the first, so the two rows are copied back to
  // back and n serves as both stride and width.
  Bytes pair(2 * n), out(n);
  memcpy(pair.data(), a, n);
  memcpy(pair.data() + n, b, n);
  InterpolateRow_C(out.data(), pair.data(), n, n, f);
  return out;
}

TEST(InterpolatePlane, DestinationFlippedAnyStrides) {
  for (int w : {1, 5, 16}) {
    for (int h : {1, 2, 3}) {
      for (int pad : {0, 3}) {
        // The fraction is the second image's weight out of 256: 0 returns the first image
        // unchanged, 128 is an even mix, and 255 still keeps 1/256 of the first.
        for (int f : {0, 1, 128, 255}) {
          for (int sign : {1, -1}) {
            Rng rng(w * 7 + h * 3 + f);
            GuardedImage a(w, h, pad), b(w, h, pad ? pad + 2 : 0, true), d(w, h, pad);
            a.Fill(rng);
            b.Fill(rng);
            ASSERT_EQ(0, InterpolatePlane(a.data(), a.stride(), b.data(), b.stride(), d.data(),
                                          d.stride(), w, sign * h, f));
            ASSERT_TRUE(d.guards_intact());
            for (int r = 0; r < h; ++r) {
              // A negative height turns the destination over while both sources are read in order,
              // so source row 0 lands in the last output row.
              const int out_row = sign > 0 ? r : h - 1 - r;
              ASSERT_EQ(Bytes(d.row(out_row), d.row(out_row) + w),
                        BlendRows(a.row(r), b.row(r), w, f))
                  << w << "x" << h << " f " << f << " sign " << sign;
              if (f == 0) ASSERT_EQ(0, memcmp(d.row(out_row), a.row(r), w));
            }
          }
        }
      }
    }
  }
}

TEST(InterpolatePlane, ARGBAndI420) {
  // Odd luma dimensions make the chroma size round up: (5 + 1) / 2 = 3 in both directions.
  const int w = 5, h = 5, cw = 3, ch = 3;
  Rng rng(77);
  GuardedImage a(w * 4, h, 2), b(w * 4, h), d(w * 4, h), e(w * 4, h);
  a.Fill(rng);
  b.Fill(rng);
  ASSERT_EQ(0, ARGBInterpolate(a.data(), a.stride(), b.data(), b.stride(), d.data(), d.stride(), w,
                               -h, 100));
  // Blending works on single bytes, so the ARGB call must equal a plane blend that is four times
  // as wide.
  ASSERT_EQ(0, InterpolatePlane(a.data(), a.stride(), b.data(), b.stride(), e.data(), e.stride(),
                                w * 4, -h, 100));
  EXPECT_EQ(d.Pixels(), e.Pixels());

  GuardedImage y0(w, h), u0(cw, ch), v0(cw, ch, 1), y1(w, h, 3), u1(cw, ch), v1(cw, ch), dy(w, h),
      du(cw, ch, 2), dv(cw, ch);
  for (GuardedImage* p : {&y0, &u0, &v0, &y1, &u1, &v1}) p->Fill(rng);
  ASSERT_EQ(0, I420Interpolate(y0.data(), y0.stride(), u0.data(), u0.stride(), v0.data(),
                               v0.stride(), y1.data(), y1.stride(), u1.data(), u1.stride(),
                               v1.data(), v1.stride(), dy.data(), dy.stride(), du.data(),
                               du.stride(), dv.data(), dv.stride(), w, -h, 200));
  EXPECT_TRUE(dy.guards_intact() && du.guards_intact() && dv.guards_intact());
  for (int r = 0; r < h; ++r)
    EXPECT_EQ(Bytes(dy.row(h - 1 - r), dy.row(h - 1 - r) + w),
              BlendRows(y0.row(r), y1.row(r), w, 200));
  // Chroma is flipped within its own three rows, independently of the five luma rows.
  for (int r = 0; r < ch; ++r) {
    EXPECT_EQ(Bytes(du.row(ch - 1 - r), du.row(ch - 1 - r) + cw),
              BlendRows(u0.row(r), u1.row(r), cw, 200));
    EXPECT_EQ(Bytes(dv.row(ch - 1 - r), dv.row(ch - 1 - r) + cw),
              BlendRows(v0.row(r), v1.row(r), cw, 200));
  }
  // Any null plane, width 0 or height 0: -1 and nothing written.
  const Bytes before = dy.Pixels();
  EXPECT_EQ(-1, I420Interpolate(y0.data(), 5, u0.data(), 3, nullptr, 3, y1.data(), 5, u1.data(), 3,
                                v1.data(), 3, dy.data(), 5, du.data(), 3, dv.data(), 3, w, h, 0));
  EXPECT_EQ(-1,
            I420Interpolate(y0.data(), 5, u0.data(), 3, v0.data(), 3, y1.data(), 5, u1.data(), 3,
                            v1.data(), 3, dy.data(), 5, du.data(), 3, dv.data(), 3, w, 0, 0));
  EXPECT_EQ(-1, InterpolatePlane(a.data(), 20, nullptr, 20, d.data(), 20, 5, 1, 0));
  EXPECT_EQ(-1, InterpolatePlane(a.data(), 20, b.data(), 20, d.data(), 20, 0, 1, 0));
  EXPECT_EQ(-1, ARGBInterpolate(a.data(), 20, b.data(), 20, nullptr, 20, 5, 1, 0));
  EXPECT_EQ(-1, ARGBInterpolate(a.data(), 20, b.data(), 20, d.data(), 20, 5, 0, 0));
  EXPECT_EQ(dy.Pixels(), before);
}

}  // namespace
