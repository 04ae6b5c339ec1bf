// Plane copy and fill, whole-image copies and rectangle fills.
#include <gtest/gtest.h>

#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::GuardedImage16;
using qvtest::Rng;

namespace {

// CopyPlane and SetPlane flip the destination; whole-image copies flip the source. Either
// way, row r of the output comes from row h-1-r of the input.
TEST(CopyPlane, RowByRowFlippedAndCoalescedAgree) {
  // Each size runs with a tight stride (pad 0), where rows may be joined into one long copy, and
  // with padded rows, which have to be copied one by one. Both must give the same pixels.
  for (int w : qvtest::AwkwardWidths()) {
    for (int h : qvtest::AwkwardHeights()) {
      for (int pad : {0, 5}) {
        // The seed depends on the size alone, so a failing case repeats with the same bytes and
        // both paddings copy the same picture.
        Rng rng(w * 100 + h);
        GuardedImage src(w, h, pad);
        src.Fill(rng);
        GuardedImage dst(w, h, pad), flipped(w, h, pad);
        CopyPlane(src.data(), src.stride(), dst.data(), dst.stride(), w, h);
        CopyPlane(src.data(), src.stride(), flipped.data(), flipped.stride(), w, -h);
        ASSERT_TRUE(dst.guards_intact());
        ASSERT_TRUE(flipped.guards_intact());
        EXPECT_EQ(dst.Pixels(), src.Pixels());
        for (int r = 0; r < h; ++r) {
          // With h = 3, output row 0 must equal source row 2, row 1 stays in place and row 2
          // equals source row 0.
          ASSERT_EQ(0, memcmp(flipped.row(r), src.row(h - 1 - r), w)) << w << "x" << h;
        }
      }
    }
  }
}

TEST(CopyPlane, SamePlaneIsLeftAlone) {
  GuardedImage img(7, 3, 2);
  Rng rng(3);
  img.Fill(rng);
  const auto before = img.Pixels();
  // Source and destination share both pointer and stride; the call may skip the work or copy each
  // row onto itself, but the pixels must not change.
  CopyPlane(img.data(), img.stride(), img.data(), img.stride(), 7, 3);
  EXPECT_EQ(img.Pixels(), before);
  EXPECT_TRUE(img.guards_intact());
}

// Unlike CopyPlane, the 16-bit copy does not take a negative height as a flip: heights 0 and -2
// must both leave the destination as it was. The two images have different padding, so a stride
// counted in bytes would pick up the wrong samples.
TEST(CopyPlane16, NoFlipAndStridesInSamples) {
  Rng rng(9);
  GuardedImage16 src(5, 3, 3), dst(5, 3, 1);
  src.Fill(rng);
  dst.Fill(uint16_t{7});
  CopyPlane_16(src.data(), src.stride(), dst.data(), dst.stride(), 5, 0);
  CopyPlane_16(src.data(), src.stride(), dst.data(), dst.stride(), 5, -2);
  // All 15 samples (5 x 3) still hold the fill value 7, which shows that neither call above wrote
  // a row.
  EXPECT_EQ(dst.Pixels(), std::vector<uint16_t>(15, 7));
  CopyPlane_16(src.data(), src.stride(), dst.data(), dst.stride(), 5, 3);
  EXPECT_EQ(dst.Pixels(), src.Pixels());
  EXPECT_TRUE(dst.guards_intact());
}

// Three planes with one shared padding: luma is w x h and both chroma planes are cw x ch. The
// caller works out the chroma size, so one type serves all three layouts.
struct YuvImage {
  GuardedImage y, u, v;
  YuvImage(int w, int h, int cw, int ch, int pad)
      : y(w, h, pad), u(cw, ch, pad), v(cw, ch, pad) {}
};

using CopyFn = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int, uint8_t*,
                       int, uint8_t*, int, uint8_t*, int, int, int);
struct CopyCase {
  const char* name;
  CopyFn fn;
  bool half_w, half_h;
};

// The parameter carries the copy function and its chroma layout, so every TEST_P body below runs
// once for each format in the instantiation.
class ImageCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(ImageCopy, PlaneSizesAndSourceFlip) {
  const CopyCase c = GetParam();
  for (int w : {1, 5, 8}) {
    for (int h : {1, 3, 4}) {
      // Halved chroma rounds up: a 5 x 3 image has 3 x 2 chroma for I420, 3 x 3 for I422 and 5 x 3
      // for I444.
      const int cw = c.half_w ? (w + 1) / 2 : w, ch = c.half_h ? (h + 1) / 2 : h;
      Rng rng(w * 7 + h);
      // Paddings 3, 2 and 0 give source and destinations different strides, so a copy that used
      // one side's stride for the other would misplace rows.
      YuvImage src(w, h, cw, ch, 3), dst(w, h, cw, ch, 2), flip(w, h, cw, ch, 0);
      src.y.Fill(rng);
      src.u.Fill(rng);
      src.v.Fill(rng);
      ASSERT_EQ(0, c.fn(src.y.data(), src.y.stride(), src.u.data(), src.u.stride(),
                        src.v.data(), src.v.stride(), dst.y.data(), dst.y.stride(),
                        dst.u.data(), dst.u.stride(), dst.v.data(), dst.v.stride(), w, h));
      EXPECT_EQ(dst.y.Pixels(), src.y.Pixels());
      EXPECT_EQ(dst.u.Pixels(), src.u.Pixels());
      EXPECT_EQ(dst.v.Pixels(), src.v.Pixels());
      // The same call with -h has to read the source from its last row upwards, while the
      // destination is still written from its first row.
      ASSERT_EQ(0, c.fn(src.y.data(), src.y.stride(), src.u.data(), src.u.stride(),
                        src.v.data(), src.v.stride(), flip.y.data(), flip.y.stride(),
                        flip.u.data(), flip.u.stride(), flip.v.data(), flip.v.stride(), w, -h));
      for (int r = 0; r < h; ++r) EXPECT_EQ(0, memcmp(flip.y.row(r), src.y.row(h - 1 - r), w));
      // Each plane flips by itself: chroma row j comes from chroma row ch-1-j.
      for (int r = 0; r < ch; ++r) {
        EXPECT_EQ(0, memcmp(flip.u.row(r), src.u.row(ch - 1 - r), cw));
        EXPECT_EQ(0, memcmp(flip.v.row(r), src.v.row(ch - 1 - r), cw));
      }
      for (GuardedImage* g : {&dst.y, &dst.u, &dst.v, &flip.y, &flip.u, &flip.v})
        EXPECT_TRUE(g->guards_intact());
    }
  }
}

TEST_P(ImageCopy, InvalidArgumentsWriteNothing) {
  const CopyCase c = GetParam();
  // The planes are tight, which is why the literal stride 5 is right in the calls below. Full-size
  // 5 x 3 chroma is large enough for all three formats, so one set of buffers serves every
  // parameter.
  YuvImage src(5, 3, 5, 3, 0), dst(5, 3, 5, 3, 0);
  const auto before = dst.u.Pixels();
  // Null chroma, zero width, zero height; and a null source luma with a luma destination.
  EXPECT_EQ(-1, c.fn(src.y.data(), 5, src.u.data(), 5, src.v.data(), 5, dst.y.data(), 5,
                     nullptr, 5, dst.v.data(), 5, 5, 3));
  EXPECT_EQ(-1, c.fn(src.y.data(), 5, nullptr, 5, src.v.data(), 5, dst.y.data(), 5,
                     dst.u.data(), 5, dst.v.data(), 5, 5, 3));
  EXPECT_EQ(-1, c.fn(src.y.data(), 5, src.u.data(), 5, src.v.data(), 5, dst.y.data(), 5,
                     dst.u.data(), 5, dst.v.data(), 5, 0, 3));
  EXPECT_EQ(-1, c.fn(src.y.data(), 5, src.u.data(), 5, src.v.data(), 5, dst.y.data(), 5,
                     dst.u.data(), 5, dst.v.data(), 5, 5, 0));
  // A null source luma is an error only because a luma destination is given; the I420Copy test
  // below covers the null destination, which is accepted.
  EXPECT_EQ(-1, c.fn(nullptr, 5, src.u.data(), 5, src.v.data(), 5, dst.y.data(), 5,
                     dst.u.data(), 5, dst.v.data(), 5, 5, 3));
  EXPECT_EQ(dst.u.Pixels(), before);
  // The destination is never filled here, so its pixels still hold the byte GuardedImage starts
  // with; one written luma byte would show.
  EXPECT_EQ(dst.y.Pixels(), std::vector<uint8_t>(15, qvtest::kGuardByte));
}

// The last argument names each instance after its format, so a failure reads as I420, I422 or I444
// and not as an index. The names have to stay unique and usable in a test name.
INSTANTIATE_TEST_SUITE_P(All, ImageCopy,
                         ::testing::Values(CopyCase{"I420", I420Copy, true, true},
                                           CopyCase{"I422", I422Copy, true, false},
                                           CopyCase{"I444", I444Copy, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A null luma destination asks for chroma alone and still returns 0. The chroma planes are 3 x 2,
// the rounded-up halves of 5 x 3.
TEST(I420Copy, NullDestinationLumaCopiesChromaOnly) {
  YuvImage src(5, 3, 3, 2, 0), dst(5, 3, 3, 2, 0);
  Rng rng(1);
  src.u.Fill(rng);
  src.v.Fill(rng);
  EXPECT_EQ(0, I420Copy(src.y.data(), 5, src.u.data(), 3, src.v.data(), 3, nullptr, 5,
                        dst.u.data(), 3, dst.v.data(), 3, 5, 3));
  EXPECT_EQ(dst.u.Pixels(), src.u.Pixels());
  EXPECT_EQ(dst.v.Pixels(), src.v.Pixels());
}

TEST(I010Copy, CopiesSixteenBitPlanesWithSourceFlip) {
  Rng rng(4);
  GuardedImage16 sy(5, 3, 1), su(3, 2, 2), sv(3, 2), dy(5, 3), du(3, 2), dv(3, 2, 4);
  sy.Fill(rng);
  su.Fill(rng);
  sv.Fill(rng);
  ASSERT_EQ(0, I010Copy(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(), sv.stride(),
                        dy.data(), dy.stride(), du.data(), du.stride(), dv.data(), dv.stride(),
                        5, -3));
  // memcmp counts bytes: 5 luma samples are 10 bytes and 3 chroma samples are 6. Luma has three
  // rows, so row 0 comes from row 2; chroma has two, so its rows swap.
  EXPECT_EQ(0, memcmp(dy.row(0), sy.row(2), 10));
  EXPECT_EQ(0, memcmp(du.row(0), su.row(1), 6));
  EXPECT_EQ(0, memcmp(dv.row(1), sv.row(0), 6));
  EXPECT_TRUE(dy.guards_intact() && du.guards_intact() && dv.guards_intact());
  EXPECT_EQ(-1, I010Copy(sy.data(), 5, su.data(), 3, nullptr, 3, dy.data(), 5, du.data(), 3,
                         dv.data(), 3, 5, 3));
}

using PlaneCopyFn = int (*)(const uint8_t*, int, uint8_t*, int, int, int);
// Adapts I420ToI400 to the single-plane signature. Passing null chroma also checks that the
// function succeeds without it, since only luma reaches the output.
int I420ToI400NoChroma(const uint8_t* s, int ss, uint8_t* d, int ds, int w, int h) {
  return I420ToI400(s, ss, nullptr, 0, nullptr, 0, d, ds, w, h);
}

TEST(SinglePlaneCopies, CopyFlipAndReject) {
  struct Case {
    PlaneCopyFn fn;
    int bpp;
  };
  for (const Case c : {Case{I400Copy, 1}, Case{I400ToI400, 1}, Case{I420ToI400NoChroma, 1},
                       Case{ARGBCopy, 4}}) {
    Rng rng(c.bpp);
    // The image is sized in bytes but the functions take a width in pixels: ARGB rows are 7 * 4 =
    // 28 bytes, while the call still passes 7.
    GuardedImage src(7 * c.bpp, 3, 1), dst(7 * c.bpp, 3, 2);
    src.Fill(rng);
    ASSERT_EQ(0, c.fn(src.data(), src.stride(), dst.data(), dst.stride(), 7, -3));
    for (int r = 0; r < 3; ++r) EXPECT_EQ(0, memcmp(dst.row(r), src.row(2 - r), 7 * c.bpp));
    EXPECT_TRUE(dst.guards_intact());
    // A fresh destination takes the four rejected calls (zero width, zero height, null source,
    // null destination), so its starting bytes prove that none of them wrote.
    GuardedImage untouched(7 * c.bpp, 3);
    EXPECT_EQ(-1, c.fn(src.data(), src.stride(), untouched.data(), untouched.stride(), 0, 3));
    EXPECT_EQ(-1, c.fn(src.data(), src.stride(), untouched.data(), untouched.stride(), 7, 0));
    EXPECT_EQ(-1, c.fn(nullptr, src.stride(), untouched.data(), untouched.stride(), 7, 3));
    EXPECT_EQ(-1, c.fn(src.data(), src.stride(), nullptr, untouched.stride(), 7, 3));
    EXPECT_EQ(untouched.Pixels(), std::vector<uint8_t>(21 * c.bpp, qvtest::kGuardByte));
  }
}

TEST(SetPlane, LowByteAndFlipFillTheSameRows) {
  for (int h : {0, 3, -3}) {
    GuardedImage img(5, 3, 2);
    img.Fill(uint8_t{0});
    // Only the low byte of 0x1234 is stored, so filled pixels read 0x34. Height -3 must fill the
    // same three rows as 3, without stepping in front of the plane, and height 0 must leave the
    // zeros.
    SetPlane(img.data(), img.stride(), 5, h, 0x1234);
    EXPECT_EQ(img.Pixels(), std::vector<uint8_t>(15, h == 0 ? 0 : 0x34));
    EXPECT_TRUE(img.guards_intact());
  }
  GuardedImage tight(4, 2);
  SetPlane(tight.data(), tight.stride(), 4, 2, 9);
  EXPECT_EQ(tight.Pixels(), std::vector<uint8_t>(8, 9));
  EXPECT_TRUE(tight.guards_intact());
}

TEST(I420Rect, FillsTheRectangleAndItsChroma) {
  for (int h : {3, -3}) {
    GuardedImage y(12, 10, 1), u(6, 5, 1), v(6, 5);
    y.Fill(uint8_t{0});
    u.Fill(uint8_t{0});
    v.Fill(uint8_t{0});
    // Luma covers columns 3..6 and rows 5..7. The chroma origin rounds down, to (3 / 2, 5 / 2) =
    // (1, 2), and its size rounds up, to 2 x 2.
    ASSERT_EQ(0, I420Rect(y.data(), y.stride(), u.data(), u.stride(), v.data(), v.stride(), 3, 5,
                          4, h, 200, 100, 50));
    for (int r = 0; r < 10; ++r)
      for (int x = 0; x < 12; ++x)
        EXPECT_EQ(y.row(r)[x], (r >= 5 && r <= 7 && x >= 3 && x <= 6) ? 200 : 0);
    for (int r = 0; r < 5; ++r)
      for (int x = 0; x < 6; ++x) {
        // Chroma columns are 1..2 although luma column 6 lies over chroma column 3: the width
        // comes from (4 + 1) / 2 = 2, not from the rectangle's right edge.
        const bool in = r >= 2 && r <= 3 && x >= 1 && x <= 2;
        EXPECT_EQ(u.row(r)[x], in ? 100 : 0);
        EXPECT_EQ(v.row(r)[x], in ? 50 : 0);
      }
    EXPECT_TRUE(y.guards_intact() && u.guards_intact() && v.guards_intact());
  }
}

TEST(I420Rect, RejectsBadValuesAndPositions) {
  GuardedImage y(8, 4), u(4, 2), v(4, 2);
  struct Case {
    int x, y, w, h, vy, vu, vv;
  };
  // Each case breaks one rule: a fill value outside 0..255, a negative x or y, or a zero width or
  // height. The other arguments stay valid, so each rejection has a single cause.
  for (const Case c : {Case{0, 0, 2, 2, 256, 0, 0}, Case{0, 0, 2, 2, 0, -1, 0},
                       Case{0, 0, 2, 2, 0, 0, 300}, Case{-1, 0, 2, 2, 0, 0, 0},
                       Case{0, -1, 2, 2, 0, 0, 0}, Case{0, 0, 0, 2, 0, 0, 0},
                       Case{0, 0, 2, 0, 0, 0, 0}}) {
    EXPECT_EQ(-1, I420Rect(y.data(), 8, u.data(), 4, v.data(), 4, c.x, c.y, c.w, c.h, c.vy,
                           c.vu, c.vv));
  }
  EXPECT_EQ(-1, I420Rect(y.data(), 8, nullptr, 4, v.data(), 4, 0, 0, 2, 2, 1, 1, 1));
  EXPECT_EQ(y.Pixels(), std::vector<uint8_t>(32, qvtest::kGuardByte));
  EXPECT_EQ(v.Pixels(), std::vector<uint8_t>(8, qvtest::kGuardByte));
}

TEST(ARGBRect, BytesRowsAndFlip) {
  for (int pad : {0, 4}) {
    for (int h : {4, -4}) {
      GuardedImage img(5 * 4, 8, pad);
      img.Fill(uint8_t{0});
      // A negative height fills the same rows as the positive one, 2..5, counted down from y = 2
      // and not up from it.
      ASSERT_EQ(0, ARGBRect(img.data(), img.stride(), 1, 2, 3, h, 0xFF0000FFu));
      for (int r = 0; r < 8; ++r)
        for (int x = 0; x < 5; ++x) {
          const bool in = r >= 2 && r <= 5 && x >= 1 && x <= 3;
          const uint8_t* p = img.row(r) + 4 * x;
          EXPECT_EQ(p[0], in ? 0xFF : 0);
          EXPECT_EQ(p[1], 0);
          EXPECT_EQ(p[2], 0);
          EXPECT_EQ(p[3], in ? 0xFF : 0);
        }
      EXPECT_TRUE(img.guards_intact());
    }
  }
  // The whole image with a tight stride is one coalesced row.
  GuardedImage tight(3 * 4, 2);
  // 0x04030201 has four different bytes, so this also pins their order in memory: lowest byte
  // first, giving 1, 2, 3, 4 in every pixel.
  ASSERT_EQ(0, ARGBRect(tight.data(), tight.stride(), 0, 0, 3, 2, 0x04030201u));
  for (int i = 0; i < 24; ++i) EXPECT_EQ(tight.Pixels()[i], (i % 4) + 1);
  EXPECT_TRUE(tight.guards_intact());
  EXPECT_EQ(-1, ARGBRect(nullptr, 12, 0, 0, 3, 2, 0));
  EXPECT_EQ(-1, ARGBRect(tight.data(), 12, -1, 0, 3, 2, 0));
  EXPECT_EQ(-1, ARGBRect(tight.data(), 12, 0, 0, 3, 0, 0));
}

TEST(RowKernels, ARGBSetRowWritesNothingForNonPositiveWidth) {
  uint8_t row[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  ARGBSetRow_C(row, 0xFFFFFFFFu, 0);
  // A negative width must end the loop at once, just as zero does; a count treated as unsigned
  // would run far past the eight bytes.
  ARGBSetRow_C(row, 0xFFFFFFFFu, -2);
  EXPECT_EQ(row[0], 1);
  ARGBSetRow_C(row, 0xDDCCBBAAu, 2);
  EXPECT_EQ(row[0], 0xAA);
  // Two pixels fill all eight bytes, so the last one is the high byte of the second pixel.
  EXPECT_EQ(row[7], 0xDD);
}

}  // namespace

// A tight plane of more than 2^31 bytes must give what the same call with a padded stride
// gives (it used to fold into a row whose length wrapped). Each image is about 2 GiB, so the
// check runs on 64-bit builds only: a 32-bit process cannot map such a plane. The images are
// compared through one hash per row, so only one destination is held at a time; the source
// is calloc'd and written in two rows only, so most of it is never backed by memory.
namespace big {

// 65536 * 32769 is 2^31 + 65536 bytes, just over INT_MAX; held in a 32-bit int it would wrap to
// -2147418112. One row fewer than kH would give exactly 2^31, still too long.
constexpr int kW = 65536, kH = 32769;

// A hash of one row taken 8 bytes at a time (n is a multiple of 8).
uint64_t RowHash(const uint8_t* row, int n) {
  uint64_t h = 1469598103934665603ull;
  for (int i = 0; i < n; i += 8) {
    uint64_t word;
    // With a stride of kW + 1, rows start at odd addresses, so the word is copied out and not read
    // through a uint64_t pointer.
    memcpy(&word, row + i, 8);
    h = (h ^ word) * 1099511628211ull;
  }
  return h;
}

std::vector<uint64_t> RowHashes(const uint8_t* plane, ptrdiff_t stride) {
  std::vector<uint64_t> out(kH);
  // The ptrdiff_t stride makes this product 64 bits wide; the last row starts at 32768 * 65536 =
  // 2^31, which an int cannot hold. Only kW bytes are hashed, so padding never affects the
  // comparison.
  for (int r = 0; r < kH; ++r) out[r] = RowHash(plane + r * stride, kW);
  return out;
}

// Owns one large allocation and frees it at scope end. p is null when the memory cannot be had, so
// users test it first. A Block must stay where it was made: a copy would free the same pointer
// again.
struct Block {
  explicit Block(size_t n, bool zero) : p(static_cast<uint8_t*>(zero ? calloc(n, 1) : malloc(n))) {}
  ~Block() { free(p); }
  uint8_t* p;
};

// Runs op on a destination of stride kW + pad and returns its row hashes.
template <typename Op>
std::vector<uint64_t> Run(int pad, Op&& op) {
  const int stride = kW + pad;
  Block dst(static_cast<size_t>(stride) * kH, false);
  // An empty result stands for a failed allocation; callers check the size before they index or
  // compare.
  if (dst.p == nullptr) return {};
  // The known background gives rows that op leaves unwritten a predictable hash.
  memset(dst.p, 0x5A, static_cast<size_t>(stride) * kH);
  op(dst.p, stride);
  return RowHashes(dst.p, stride);
}

}  // namespace big

TEST(LargePlane, TightSetAndCopyEqualPaddedTwins) {
  if (sizeof(void*) < 8) GTEST_SKIP() << "a 2 GiB plane does not fit a 32-bit address space";
  using big::kH;
  using big::kW;
  const auto set = [](int value) {
    return [value](uint8_t* dst, int stride) { SetPlane(dst, stride, kW, kH, value); };
  };
  const std::vector<uint64_t> set_tight = big::Run(0, set(0x33));
  // This has to come before the uses below: two failed runs would compare equal as empty vectors,
  // and set_tight[kH - 1] would read out of bounds.
  ASSERT_EQ(set_tight.size(), static_cast<size_t>(kH)) << "2 GiB not available";
  EXPECT_EQ(set_tight, big::Run(1, set(0x33)));
  // Equal twins alone would not show that the fill reached the end, so the last row must also
  // differ from the untouched 0x5A background.
  EXPECT_NE(set_tight[kH - 1], big::RowHash(std::vector<uint8_t>(kW, 0x5A).data(), kW));

  // Source rows of kW bytes (tight); a pattern in its first and last rows.
  big::Block src(static_cast<size_t>(kW) * kH, true);
  ASSERT_NE(src.p, nullptr) << "2 GiB not available";
  for (int x = 0; x < kW; ++x) {
    src.p[x] = static_cast<uint8_t>(x * 7 + 1);
    // The cast comes before the multiplication because (kH - 1) * kW is 2^31. The two rows get
    // different patterns, so a row copied from the wrong end is noticed.
    src.p[static_cast<size_t>(kH - 1) * kW + x] = static_cast<uint8_t>(x * 13 + 5);
  }
  const auto copy = [&](uint8_t* dst, int stride) { CopyPlane(src.p, kW, dst, stride, kW, kH); };
  const std::vector<uint64_t> copy_tight = big::Run(0, copy);
  ASSERT_EQ(copy_tight.size(), static_cast<size_t>(kH)) << "2 GiB not available";
  // The source is tight in both runs; padding the destination alone is enough to force the
  // row-by-row path for comparison.
  EXPECT_EQ(copy_tight, big::Run(1, copy));
  // Checks the last row against the source itself, the row that a copy with a wrapped or shortened
  // length would miss.
  EXPECT_EQ(copy_tight[kH - 1], big::RowHash(src.p + static_cast<size_t>(kH - 1) * kW, kW));
}
