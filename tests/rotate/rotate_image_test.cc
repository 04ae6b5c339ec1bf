// Rotation by angle: planes, I420, NV12 into I420 and ARGB, with flips and argument checks.
#include <gtest/gtest.h>

#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::Rng;

namespace {

// Fills source images with seeded random bytes, runs a rotate function at each angle with and
// without a flip, and compares the result with the source positions that SourceOf computes.
// IsTurned makes that comparison for one plane or packed image per call, then checks the
// destination's guard bytes. For a flip the function under test gets a negative height, while
// IsTurned gets the positive height and a flag. The rejection tests instead fill a destination
// with 7, expect -1 from each bad call and then look for changed bytes.
const RotationDegrees kAngles[] = {kRotationDegrees0, kRotationDegrees90, kRotationDegrees180,
                                   kRotationDegrees270};

// Source (column, row) of destination pixel (c, r) for a w x h source turned by `angle`,
// the source first flipped vertically when `flip`.
void SourceOf(int angle, bool flip, int w, int h, int c, int r, int* sc, int* sr) {
  // The mapping runs backwards, from destination to source, so a caller can walk the destination
  // and visit each of its pixels once. A 3 x 2 source at 90 gives a 2 x 3 destination whose pixel
  // (0, 0) comes from column 0, row 1, the bottom-left corner, so the turn is clockwise. At 270
  // the same pixel comes from column 2, row 0.
  switch (angle) {
    case 0:
      *sc = c;
      *sr = r;
      break;
    case 90:
      *sc = r;
      *sr = h - 1 - c;
      break;
    case 180:
      *sc = w - 1 - c;
      *sr = h - 1 - r;
      break;
    // Stands for 270, but any other angle would also land here without notice, so callers must
    // pass one of the four.
    default:
      *sc = w - 1 - r;
      *sr = c;
      break;
  }
  // The flip precedes the turn, so it mirrors the source row whatever the angle. With h = 2 at 90,
  // destination (0, 0) then reads source row 0 instead of row 1.
  if (flip) *sr = h - 1 - *sr;
}

// Checks dst (bpp bytes per pixel) against src turned by angle.
::testing::AssertionResult IsTurned(const GuardedImage& src, const GuardedImage& dst, int w, int h,
                                    int bpp, int angle, bool flip) {
  // w and h describe the source. A quarter turn swaps them for the destination, so a 5 x 3 source
  // is checked over 3 columns and 5 rows.
  const bool quarter = angle == 90 || angle == 270;
  const int dw = quarter ? h : w, dh = quarter ? w : h;
  for (int r = 0; r < dh; ++r) {
    for (int c = 0; c < dw; ++c) {
      int sc, sr;
      SourceOf(angle, flip, w, h, c, r, &sc, &sr);
      // Columns count pixels and row() gives bytes, hence the factor bpp. Comparing bpp bytes at
      // once also proves that the byte order inside a pixel is kept.
      if (memcmp(dst.row(r) + bpp * c, src.row(sr) + bpp * sc, bpp) != 0) {
        return ::testing::AssertionFailure() << "pixel " << c << "," << r << " angle " << angle
                                             << " flip " << flip << " size " << w << "x" << h;
      }
    }
  }
  // Reached only when all pixels match, so a wrong pixel is reported ahead of a write outside the
  // image.
  if (!dst.guards_intact()) return ::testing::AssertionFailure() << "guard bytes changed";
  return ::testing::AssertionSuccess();
}

struct Size {
  int w, h;
};
// Small odd sizes, and sizes past the tile edges of the quarter turns (rows in blocks of 16,
// 8, 4 or 2, columns in blocks of 4 or strips of 8, bands of 256 or 64 columns) with
// remainders on both sides; the last size's chroma, 35 x 36 pairs, runs past two 16 x 16
// blocks of pairs each way.
const Size kSizes[] = {{1, 1}, {3, 2}, {5, 3}, {7, 11}, {10, 9}, {17, 33}, {261, 19}, {70, 72}};

TEST(RotatePlane, EveryAngleWithAndWithoutFlip) {
  for (const Size& s : kSizes) {
    for (RotationDegrees a : kAngles) {
      for (bool flip : {false, true}) {
        // The seed comes from the size and angle, which makes a failure repeatable. The flip is
        // not part of it, so both flip settings start from the same seed.
        Rng rng(s.w * 13 + s.h + a);
        GuardedImage src(s.w, s.h, 2, flip);
        src.Fill(rng);
        const bool quarter = a == 90 || a == 270;
        GuardedImage dst(quarter ? s.h : s.w, quarter ? s.w : s.h, 1);
        // The negative height requests the flip. A failed status ends the test here, because
        // comparing pixels after a refused call would say nothing.
        ASSERT_EQ(0, RotatePlane(src.data(), src.stride(), dst.data(), dst.stride(), s.w,
                                 flip ? -s.h : s.h, a));
        EXPECT_TRUE(IsTurned(src, dst, s.w, s.h, 1, a, flip));
      }
    }
  }
}

TEST(RotatePlane, RejectsBeforeWriting) {
  uint8_t src[16] = {0}, dst[16];
  memset(dst, 7, sizeof dst);
  // 360 is refused and not reduced to 0. Both signs of height are tried because a negative height
  // is valid by itself, so the angle must be what causes the -1.
  for (int mode : {45, 1, 360, 271}) {
    EXPECT_EQ(-1, RotatePlane(src, 4, dst, 4, 4, 4, static_cast<RotationDegrees>(mode)));
    EXPECT_EQ(-1, RotatePlane(src, 4, dst, 4, 4, -4, static_cast<RotationDegrees>(mode)));
  }
  EXPECT_EQ(-1, RotatePlane(nullptr, 4, dst, 4, 4, 4, kRotationDegrees90));
  EXPECT_EQ(-1, RotatePlane(src, 4, nullptr, 4, 4, 4, kRotationDegrees90));
  EXPECT_EQ(-1, RotatePlane(src, 4, dst, 4, 0, 4, kRotationDegrees90));
  EXPECT_EQ(-1, RotatePlane(src, 4, dst, 4, 4, 0, kRotationDegrees0));
  // One check after all the calls is enough, since a write by any of them would leave a byte other
  // than 7.
  for (uint8_t b : dst) ASSERT_EQ(b, 7);
}

// Three planes of one picture, with chroma sizes rounded up: 5 x 3 luma has 3 x 2 chroma. U gets
// one more unit of padding than the others and does not follow bottom_up, so a call that mixes up
// the planes' strides is likely to read or write the wrong rows.
struct I420 {
  GuardedImage y, u, v;
  I420(int w, int h, int pad, bool bottom_up)
      : y(w, h, pad, bottom_up),
        u((w + 1) / 2, (h + 1) / 2, pad + 1),
        v((w + 1) / 2, (h + 1) / 2, pad, bottom_up) {}
  // The planes draw from one generator in turn, so U and V receive different parts of its sequence
  // and an exchange of the two shows up.
  void Fill(Rng& rng) {
    y.Fill(rng);
    u.Fill(rng);
    v.Fill(rng);
  }
};

TEST(I420Rotate, EveryAngleWithAndWithoutFlip) {
  for (const Size& s : kSizes) {
    for (RotationDegrees a : kAngles) {
      for (bool flip : {false, true}) {
        Rng rng(s.w * 7 + s.h + a);
        I420 src(s.w, s.h, 1, flip);
        src.Fill(rng);
        const bool quarter = a == 90 || a == 270;
        const int dw = quarter ? s.h : s.w, dh = quarter ? s.w : s.h;
        I420 dst(dw, dh, 2, false);
        ASSERT_EQ(
            0, I420Rotate(src.y.data(), src.y.stride(), src.u.data(), src.u.stride(), src.v.data(),
                          src.v.stride(), dst.y.data(), dst.y.stride(), dst.u.data(),
                          dst.u.stride(), dst.v.data(), dst.v.stride(), s.w, flip ? -s.h : s.h, a));
        // This is the source's chroma size; IsTurned swaps it for quarter turns. A 5 x 3 source
        // has 3 x 2 chroma, and its 3 x 5 destination has 2 x 3, which agrees with rounding up
        // after the turn.
        const int cw = (s.w + 1) / 2, ch = (s.h + 1) / 2;
        EXPECT_TRUE(IsTurned(src.y, dst.y, s.w, s.h, 1, a, flip));
        EXPECT_TRUE(IsTurned(src.u, dst.u, cw, ch, 1, a, flip));
        EXPECT_TRUE(IsTurned(src.v, dst.v, cw, ch, 1, a, flip));
      }
    }
  }
}

TEST(I420Rotate, RejectsBeforeWriting) {
  uint8_t src[64] = {0}, dst[64];
  memset(dst, 7, sizeof dst);
  uint8_t* d = dst;
  EXPECT_EQ(-1, I420Rotate(src, 4, src, 2, src, 2, d, 4, d, 2, d, 2, 4, 4,
                           static_cast<RotationDegrees>(45)));
  EXPECT_EQ(-1, I420Rotate(src, 4, src, 2, src, 2, d, 4, d, 2, d, 2, 0, 4, kRotationDegrees90));
  EXPECT_EQ(-1, I420Rotate(src, 4, src, 2, src, 2, d, 4, d, 2, d, 2, 4, 0, kRotationDegrees90));
  // Each pass clears one pointer: k = 0 to 2 a source plane, 3 to 5 a destination plane. The
  // destinations can share one buffer because no call may write to it.
  for (int k = 0; k < 6; ++k) {
    const uint8_t* p[3] = {src, src, src};
    uint8_t* q[3] = {d, d, d};
    if (k < 3)
      p[k] = nullptr;
    else
      q[k - 3] = nullptr;
    EXPECT_EQ(-1, I420Rotate(p[0], 4, p[1], 2, p[2], 2, q[0], 4, q[1], 2, q[2], 2, 4, 4,
                             kRotationDegrees90));
  }
  for (uint8_t b : dst) ASSERT_EQ(b, 7);
}

}  // namespace

namespace {

TEST(ARGBRotate, EveryAngleWithAndWithoutFlip) {
  for (const Size& s : kSizes) {
    for (RotationDegrees a : kAngles) {
      for (bool flip : {false, true}) {
        Rng rng(s.w * 5 + s.h + a);
        // Widths here are in bytes, four per pixel. The destination's bottom-up flag is the
        // opposite of the source's, so the two images run in opposite row orders.
        GuardedImage src(4 * s.w, s.h, 8, flip);
        src.Fill(rng);
        const bool quarter = a == 90 || a == 270;
        GuardedImage dst(4 * (quarter ? s.h : s.w), quarter ? s.w : s.h, 4, !flip);
        ASSERT_EQ(0, ARGBRotate(src.data(), src.stride(), dst.data(), dst.stride(), s.w,
                                flip ? -s.h : s.h, a));
        EXPECT_TRUE(IsTurned(src, dst, s.w, s.h, 4, a, flip));
      }
    }
  }
}

TEST(ARGBRotate, TwoPixelExampleAndHalfTurnInPlace) {
  const uint8_t pq[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  uint8_t out[8];
  // The 2 x 1 row becomes a column, one pixel of 4 bytes per row. At 90 row 0 takes source column
  // 0, so the bytes keep their order; at 270 row r takes column 1 - r, so the second pixel comes
  // first.
  ASSERT_EQ(0, ARGBRotate(pq, 8, out, 4, 2, 1, kRotationDegrees90));
  EXPECT_EQ(std::vector<uint8_t>(out, out + 8), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  ASSERT_EQ(0, ARGBRotate(pq, 8, out, 4, 2, 1, kRotationDegrees270));
  EXPECT_EQ(std::vector<uint8_t>(out, out + 8), (std::vector<uint8_t>{5, 6, 7, 8, 1, 2, 3, 4}));
  // In place, including rows exchanged in several pieces.
  for (int w : {5, 513, 600}) {
    // Height 1 reverses a row onto itself, 3 leaves a middle row that pairs with itself, and 4
    // pairs all rows.
    for (int h : {1, 3, 4}) {
      Rng rng(w + h);
      GuardedImage img(4 * w, h, 4);
      img.Fill(rng);
      // The copy must be taken before the call, because the turn overwrites its own source.
      const GuardedImage orig = img;
      ASSERT_EQ(0, ARGBRotate(img.data(), img.stride(), img.data(), img.stride(), w, h,
                              kRotationDegrees180));
      EXPECT_TRUE(IsTurned(orig, img, w, h, 4, 180, false)) << w << "x" << h;
      EXPECT_TRUE(img.guards_intact());
    }
  }
}

TEST(ARGBRotate, RejectsBeforeWriting) {
  uint8_t src[64] = {0}, dst[64];
  memset(dst, 7, sizeof dst);
  // Each call spoils one argument of a valid 4 x 4 turn, whose 16-byte rows fill the 64-byte
  // buffers.
  EXPECT_EQ(-1, ARGBRotate(src, 16, dst, 16, 0, 4, kRotationDegrees90));
  EXPECT_EQ(-1, ARGBRotate(src, 16, dst, 16, 4, 0, kRotationDegrees90));
  EXPECT_EQ(-1, ARGBRotate(src, 16, nullptr, 16, 4, 4, kRotationDegrees90));
  EXPECT_EQ(-1, ARGBRotate(nullptr, 16, dst, 16, 4, 4, kRotationDegrees90));
  EXPECT_EQ(-1, ARGBRotate(src, 16, dst, 16, 4, 4, static_cast<RotationDegrees>(360)));
  EXPECT_EQ(-1, ARGBRotate(src, 16, dst, 16, 4, -4, static_cast<RotationDegrees>(45)));
  for (uint8_t b : dst) ASSERT_EQ(b, 7);
}

}  // namespace

namespace {

TEST(NV12ToI420Rotate, EveryAngleWithAndWithoutFlip) {
  for (const Size& s : kSizes) {
    for (RotationDegrees a : kAngles) {
      for (bool flip : {false, true}) {
        Rng rng(s.w * 3 + s.h + a);
        const int cw = (s.w + 1) / 2, ch = (s.h + 1) / 2;
        // A chroma row holds cw pairs, so 2 * cw bytes: a width of 5 gives 3 pairs and 6 bytes,
        // one more than the luma row.
        GuardedImage sy(s.w, s.h, 1, flip), suv(2 * cw, ch, 3, flip);
        sy.Fill(rng);
        suv.Fill(rng);
        // The reference planes: U and V taken apart from the interleaved plane.
        GuardedImage ru(cw, ch), rv(cw, ch);
        for (int r = 0; r < ch; ++r)
          for (int c = 0; c < cw; ++c) {
            // U is the first byte of a pair and V the second, so pair 1 is read from bytes 2 and
            // 3. The rows are split in source order, unturned, because IsTurned applies the angle
            // and flip.
            ru.row(r)[c] = suv.row(r)[2 * c];
            rv.row(r)[c] = suv.row(r)[2 * c + 1];
          }
        const bool quarter = a == 90 || a == 270;
        I420 dst(quarter ? s.h : s.w, quarter ? s.w : s.h, 1, true);
        ASSERT_EQ(0, NV12ToI420Rotate(sy.data(), sy.stride(), suv.data(), suv.stride(),
                                      dst.y.data(), dst.y.stride(), dst.u.data(), dst.u.stride(),
                                      dst.v.data(), dst.v.stride(), s.w, flip ? -s.h : s.h, a));
        EXPECT_TRUE(IsTurned(sy, dst.y, s.w, s.h, 1, a, flip));
        EXPECT_TRUE(IsTurned(ru, dst.u, cw, ch, 1, a, flip));
        EXPECT_TRUE(IsTurned(rv, dst.v, cw, ch, 1, a, flip));
      }
    }
  }
}

TEST(NV12ToI420Rotate, RejectsBeforeWriting) {
  uint8_t src[64] = {0}, dst[64];
  memset(dst, 7, sizeof dst);
  uint8_t* d = dst;
  EXPECT_EQ(-1, NV12ToI420Rotate(src, 4, src, 4, d, 4, d, 2, d, 2, 4, 4,
                                 static_cast<RotationDegrees>(91)));
  EXPECT_EQ(-1, NV12ToI420Rotate(src, 4, src, 4, d, 4, d, 2, d, 2, 0, 4, kRotationDegrees0));
  EXPECT_EQ(-1, NV12ToI420Rotate(src, 4, src, 4, d, 4, d, 2, d, 2, 4, 0, kRotationDegrees0));
  // k = 0 and 1 clear the luma and chroma sources, 2 to 4 the three destination planes.
  for (int k = 0; k < 5; ++k) {
    const uint8_t* p[2] = {src, src};
    uint8_t* q[3] = {d, d, d};
    if (k < 2)
      p[k] = nullptr;
    else
      q[k - 2] = nullptr;
    EXPECT_EQ(-1, NV12ToI420Rotate(p[0], 4, p[1], 4, q[0], 4, q[1], 2, q[2], 2, 4, 4,
                                   kRotationDegrees180));
  }
  for (uint8_t b : dst) ASSERT_EQ(b, 7);
}

}  // namespace
