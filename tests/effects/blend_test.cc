// Blending and alpha plane functions: worked values, the flipped side of each function,
// coalesced against row-by-row walks, I420 chroma alpha halving and argument checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::Rng;

namespace {

using Bytes = std::vector<uint8_t>;

TEST(ARGBBlend, WorkedValuesAndKernel) {
  EXPECT_EQ(GetARGBBlend(), &ARGBBlendRow_C);
  // Alpha 0 adds the whole background, 10 + 100 = 110, and alpha 255 leaves nothing of it, so 1,
  // 2, 3 come through. The result is opaque in each case, whatever alpha the background had.
  const uint8_t fg[12] = {10, 20, 30, 0, 200, 200, 200, 0, 1, 2, 3, 255};
  const uint8_t bg[12] = {100, 150, 200, 9, 100, 100, 100, 9, 250, 250, 250, 0};
  uint8_t out[12];
  ASSERT_EQ(0, ARGBBlend(fg, 12, bg, 12, out, 12, 3, 1));
  // An unpremultiplied foreground wraps: 200 + 100 = 300 keeps its low 8 bits, 44.
  EXPECT_EQ(Bytes(out, out + 12), Bytes({110, 170, 230, 255, 44, 44, 44, 255, 1, 2, 3, 255}));
}

TEST(ARGBAttenuate, PairsWithUnattenuate) {
  const uint8_t src[8] = {200, 200, 200, 128, 100, 100, 100, 200};
  uint8_t mid[8], back[8];
  ASSERT_EQ(0, ARGBAttenuate(src, 8, mid, 8, 2, 1));
  EXPECT_EQ(Bytes(mid, mid + 8), Bytes({100, 100, 100, 128, 78, 78, 78, 200}));
  // Takes the attenuated pixels as input. The round trip can lose a step: 100 at alpha 200 is
  // 78.4, stored as 78, and comes back as 99.
  ASSERT_EQ(0, ARGBUnattenuate(mid, 8, back, 8, 2, 1));
  EXPECT_EQ(Bytes(back, back + 8), Bytes({200, 200, 200, 128, 99, 99, 99, 200}));
}

// Each two-source function against its kernel, per row, with the destination flipped.
TEST(TwoSourceFunctions, DestinationFlippedAndCoalesced) {
  using Plane = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int, int, int);
  using Row = void (*)(const uint8_t*, const uint8_t*, uint8_t*, int);
  // Each whole-image function stands beside the row kernel that defines its expected output. A new
  // entry needs 4 byte pixels in both sources and in the destination.
  const struct {
    const char* name;
    Plane plane;
    Row row;
  } cases[] = {{"Blend", ARGBBlend, ARGBBlendRow_C},
               {"Multiply", ARGBMultiply, ARGBMultiplyRow_C},
               {"Add", ARGBAdd, ARGBAddRow_C},
               {"Subtract", ARGBSubtract, ARGBSubtractRow_C}};
  for (const auto& c : cases) {
    for (int w : {1, 4, 7}) {
      for (int h : {1, 2, 3}) {
        // Padding 0 lets rows follow one another without a gap, so they can be converted as one
        // long row. Padding 4 keeps them apart.
        for (int pad : {0, 4}) {
          for (int sign : {1, -1}) {
            // The seed depends on the size alone, so the padded, tight, upright and flipped runs
            // of one size work on the same pixels.
            Rng rng(w * 11 + h);
            // For a negative height the destination is also stored bottom-up. The two reversals
            // cancel, so its rows are visited in rising memory order and the tight case can still
            // be coalesced.
            GuardedImage a(w * 4, h, pad), b(w * 4, h, pad), d(w * 4, h, pad, sign < 0);
            a.Fill(rng);
            b.Fill(rng);
            ASSERT_EQ(0, c.plane(a.data(), a.stride(), b.data(), b.stride(), d.data(), d.stride(),
                                 w, sign * h));
            ASSERT_TRUE(d.guards_intact());
            Bytes want(w * 4);
            for (int r = 0; r < h; ++r) {
              c.row(a.row(r), b.row(r), want.data(), w);
              // Sources are read from the top and the destination is filled from the bottom: with
              // h = 3, source row 0 is expected in output row 2.
              const int out_row = sign > 0 ? r : h - 1 - r;
              ASSERT_EQ(Bytes(d.row(out_row), d.row(out_row) + w * 4), want)
                  << c.name << " " << w << "x" << h << " pad " << pad << " sign " << sign;
            }
          }
        }
      }
    }
    // One pixel serves as each image of a 1x1 call, so a single argument is wrong at a time.
    uint8_t px[4] = {1, 2, 3, 4};
    EXPECT_EQ(-1, c.plane(nullptr, 4, px, 4, px, 4, 1, 1)) << c.name;
    EXPECT_EQ(-1, c.plane(px, 4, nullptr, 4, px, 4, 1, 1)) << c.name;
    EXPECT_EQ(-1, c.plane(px, 4, px, 4, nullptr, 4, 1, 1)) << c.name;
    EXPECT_EQ(-1, c.plane(px, 4, px, 4, px, 4, 0, 1)) << c.name;
    EXPECT_EQ(-1, c.plane(px, 4, px, 4, px, 4, 1, 0)) << c.name;
  }
}

// Each one-source function against its kernel, per row, with the source flipped.
TEST(AlphaFunctions, SourceFlippedAndCoalesced) {
  using Plane = int (*)(const uint8_t*, int, uint8_t*, int, int, int);
  using Row = void (*)(const uint8_t*, uint8_t*, int);
  // The pixel sizes are kept per function because extracting alpha goes from 4 bytes to 1 and
  // copying luma into alpha from 1 byte to 4.
  const struct {
    const char* name;
    Plane plane;
    Row row;
    int src_bytes, dst_bytes;
  } cases[] = {{"Attenuate", ARGBAttenuate, ARGBAttenuateRow_C, 4, 4},
               {"Unattenuate", ARGBUnattenuate, ARGBUnattenuateRow_C, 4, 4},
               {"CopyAlpha", ARGBCopyAlpha, ARGBCopyAlphaRow_C, 4, 4},
               {"ExtractAlpha", ARGBExtractAlpha, ARGBExtractAlphaRow_C, 4, 1},
               {"CopyYToAlpha", ARGBCopyYToAlpha, ARGBCopyYToAlphaRow_C, 1, 4}};
  for (const auto& c : cases) {
    for (int w : {1, 3, 8}) {
      for (int h : {1, 2, 5}) {
        for (int pad : {0, 3}) {
          for (int sign : {1, -1}) {
            Rng rng(w * 5 + h * 17);
            // Here the source is the side stored bottom-up, the reverse of the two-source test,
            // because these functions apply the flip to their source.
            GuardedImage s(w * c.src_bytes, h, pad, sign < 0), d(w * c.dst_bytes, h, pad);
            s.Fill(rng);
            d.Fill(rng);  // the alpha moves leave the other destination bytes alone
            // Has to be copied after the fill and before the call, since it supplies the bytes
            // that a partial write must preserve.
            const GuardedImage before = d;
            ASSERT_EQ(0, c.plane(s.data(), s.stride(), d.data(), d.stride(), w, sign * h));
            ASSERT_TRUE(d.guards_intact());
            for (int r = 0; r < h; ++r) {
              // The expected row starts as the old destination row and the kernel then runs over
              // it, so bytes that the kernel skips keep their former values in the comparison.
              Bytes want(before.row(r), before.row(r) + w * c.dst_bytes);
              c.row(s.row(sign > 0 ? r : h - 1 - r), want.data(), w);
              ASSERT_EQ(Bytes(d.row(r), d.row(r) + w * c.dst_bytes), want)
                  << c.name << " " << w << "x" << h << " pad " << pad << " sign " << sign;
            }
          }
        }
      }
    }
    uint8_t px[4] = {1, 2, 3, 4};
    EXPECT_EQ(-1, c.plane(nullptr, 4, px, 4, 1, 1)) << c.name;
    EXPECT_EQ(-1, c.plane(px, 4, nullptr, 4, 1, 1)) << c.name;
    EXPECT_EQ(-1, c.plane(px, 4, px, 4, 0, 1)) << c.name;
    EXPECT_EQ(-1, c.plane(px, 4, px, 4, 1, 0)) << c.name;
    // The pixel was both source and destination in the calls above, so this shows that the refused
    // calls wrote nothing to it.
    EXPECT_EQ(Bytes(px, px + 4), Bytes({1, 2, 3, 4}));
  }
}

TEST(BlendPlane, WeightsAndFlip) {
  const int w = 5, h = 3;
  Rng rng(21);
  // The planes have different padding, so a stride taken from the wrong plane would lead to the
  // wrong rows. The destination is bottom-up to go with the negative height below.
  GuardedImage a(w, h), b(w, h, 2), alpha(w, h, 1), d(w, h, 0, true);
  a.Fill(rng);
  b.Fill(rng);
  alpha.Fill(rng);
  ASSERT_EQ(0, BlendPlane(a.data(), a.stride(), b.data(), b.stride(), alpha.data(), alpha.stride(),
                          d.data(), d.stride(), w, -h));
  ASSERT_TRUE(d.guards_intact());
  for (int r = 0; r < h; ++r) {
    Bytes want(w);
    BlendPlaneRow_C(a.row(r), b.row(r), alpha.row(r), want.data(), w);
    EXPECT_EQ(Bytes(d.row(h - 1 - r), d.row(h - 1 - r) + w), want);
  }
  const uint8_t f = 255, g = 0, half = 128;
  uint8_t out = 0;
  // Alpha weights the first source: 255 at 128/255 plus 0 at the rest gives 128.
  ASSERT_EQ(0, BlendPlane(&f, 1, &g, 1, &half, 1, &out, 1, 1, 1));
  EXPECT_EQ(out, 128);
  EXPECT_EQ(-1, BlendPlane(&f, 1, &g, 1, nullptr, 1, &out, 1, 1, 1));
}

// Chroma sizes round up, so 5x3 luma has 3x2 chroma. V never gets the padding, so with a nonzero
// pad the U and V strides differ and cannot be confused unnoticed.
struct I420 {
  GuardedImage y, u, v;
  I420(int w, int h, int pad)
      : y(w, h, pad), u((w + 1) / 2, (h + 1) / 2, pad), v((w + 1) / 2, (h + 1) / 2) {}
};

// Passes each plane with its own stride. Alpha has the size of the luma plane, and h may be
// negative to ask for a flip.
int Blend(I420& a, I420& b, GuardedImage& alpha, I420& d, int w, int h) {
  return I420Blend(a.y.data(), a.y.stride(), a.u.data(), a.u.stride(), a.v.data(), a.v.stride(),
                   b.y.data(), b.y.stride(), b.u.data(), b.u.stride(), b.v.data(), b.v.stride(),
                   alpha.data(), alpha.stride(), d.y.data(), d.y.stride(), d.u.data(), d.u.stride(),
                   d.v.data(), d.v.stride(), w, h);
}

// 5 x 3: chroma 3 x 2; chroma row 1 uses alpha row 2 alone, column 2 alpha column 4 only.
TEST(I420Blend, HalvedAlphaForChroma) {
  const int w = 5, h = 3;
  Rng rng(99);
  I420 a(w, h, 1), b(w, h, 0), d(w, h, 2);
  GuardedImage alpha(w, h, 3);
  for (GuardedImage* p : {&a.y, &a.u, &a.v, &b.y, &b.u, &b.v, &alpha}) p->Fill(rng);
  for (int sign : {1, -1}) {
    ASSERT_EQ(0, Blend(a, b, alpha, d, w, sign * h));
    EXPECT_TRUE(d.y.guards_intact() && d.u.guards_intact() && d.v.guards_intact());
    auto A = [&](int x, int y) { return static_cast<int>(alpha.row(y)[x]); };
    for (int cy = 0; cy < 2; ++cy) {
      Bytes half(3);
      for (int cx = 0; cx < 3; ++cx) {
        // At the bottom edge y1 is clamped: for cy = 1 both y0 and y1 are 2. The four-sample mean
        // then counts row 2 twice and equals the rounded mean of its two pixels.
        const int y0 = 2 * cy, y1 = std::min(2 * cy + 1, h - 1), x0 = 2 * cx;
        half[cx] = static_cast<uint8_t>(
            cx < 2 ? (A(x0, y0) + A(x0 + 1, y0) + A(x0, y1) + A(x0 + 1, y1) + 2) >> 2
                   : (A(x0, y0) + A(x0, y1) + 1) >> 1);
      }
      // Alpha rows are paired from the source top before the flip, so a chroma row keeps its own
      // halved alpha and just changes its output position.
      const int out_row = sign > 0 ? cy : 1 - cy;
      Bytes want(3);
      // U and V are blended with the same halved alpha row.
      BlendPlaneRow_C(a.u.row(cy), b.u.row(cy), half.data(), want.data(), 3);
      EXPECT_EQ(Bytes(d.u.row(out_row), d.u.row(out_row) + 3), want) << sign;
      BlendPlaneRow_C(a.v.row(cy), b.v.row(cy), half.data(), want.data(), 3);
      EXPECT_EQ(Bytes(d.v.row(out_row), d.v.row(out_row) + 3), want) << sign;
    }
    for (int r = 0; r < h; ++r) {
      Bytes want(w);
      // Luma takes the alpha plane at full size, one alpha byte per pixel.
      BlendPlaneRow_C(a.y.row(r), b.y.row(r), alpha.row(r), want.data(), w);
      const int out_row = sign > 0 ? r : h - 1 - r;
      EXPECT_EQ(Bytes(d.y.row(out_row), d.y.row(out_row) + w), want);
    }
  }
}

TEST(I420Blend, OpaqueAndTransparentAlpha) {
  for (int w : {4, 7}) {
    const int h = 5;
    Rng rng(w);
    I420 a(w, h, 0), b(w, h, 1), d(w, h, 0);
    GuardedImage alpha(w, h);
    for (GuardedImage* p : {&a.y, &a.u, &a.v, &b.y, &b.u, &b.v}) p->Fill(rng);
    // Halving keeps full alpha exact: (4 * 255 + 2) >> 2 is 255, and at an odd edge (2 * 255 + 1)
    // >> 1 is too. Chroma must therefore equal the first source byte for byte.
    alpha.Fill(uint8_t{255});
    ASSERT_EQ(0, Blend(a, b, alpha, d, w, h));
    EXPECT_EQ(d.y.Pixels(), a.y.Pixels());
    EXPECT_EQ(d.u.Pixels(), a.u.Pixels());
    EXPECT_EQ(d.v.Pixels(), a.v.Pixels());
    // Zero survives halving as well, since 2 >> 2 and 1 >> 1 are both 0. The second run overwrites
    // the first result with the second source.
    alpha.Fill(uint8_t{0});
    ASSERT_EQ(0, Blend(a, b, alpha, d, w, h));
    EXPECT_EQ(d.y.Pixels(), b.y.Pixels());
    EXPECT_EQ(d.u.Pixels(), b.u.Pixels());
    EXPECT_EQ(d.v.Pixels(), b.v.Pixels());
  }
}

TEST(I420Blend, Checks) {
  I420 a(4, 2, 0), b(4, 2, 0), d(4, 2, 0);
  GuardedImage alpha(4, 2);
  // A known value in the luma output lets the last check see whether a refused call had started to
  // write.
  d.y.Fill(uint8_t{7});
  EXPECT_EQ(-1, Blend(a, b, alpha, d, 0, 2));
  EXPECT_EQ(-1, Blend(a, b, alpha, d, 4, 0));
  EXPECT_EQ(
      -1, I420Blend(a.y.data(), 4, a.u.data(), 2, a.v.data(), 2, b.y.data(), 4, b.u.data(), 2,
                    b.v.data(), 2, nullptr, 4, d.y.data(), 4, d.u.data(), 2, d.v.data(), 2, 4, 2));
  // The last destination plane is the null one, so it has to be noticed before luma is blended, or
  // the 7s would be gone.
  EXPECT_EQ(-1, I420Blend(a.y.data(), 4, a.u.data(), 2, a.v.data(), 2, b.y.data(), 4, b.u.data(), 2,
                          b.v.data(), 2, alpha.data(), 4, d.y.data(), 4, d.u.data(), 2, nullptr, 2,
                          4, 2));
  EXPECT_EQ(d.y.Pixels(), Bytes(8, 7));
}

}  // namespace
