// Camera and decoder formats: every conversion to RGB against the per-pixel model on odd
// sizes, padded and bottom-up strides and flips; the model against the defined kernels; the
// new paths against the defined conversions of the split planes; the layout conversions
// sample by sample and their byte-exact round trips; argument checks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/convert/yuv_formats_members.h"

using namespace qvtest::formats;
using qvtest::GuardedImage;
using qvtest::GuardedImage16;
using qvtest::Rng;

namespace {

struct Size {
  int w, h;
};
// The odd widths and heights exercise chroma that rounds up: 7x5 has (7+1)/2 = 4 chroma columns
// and, in 4:2:0, (5+1)/2 = 3 chroma rows. Every size here is positive; tests that flip negate the
// height themselves.
const Size kSizes[] = {{1, 1}, {2, 2}, {3, 3}, {7, 5}, {8, 4}, {9, 2}, {16, 3}, {35, 3}, {73, 2}};
const Layout kLayouts[] = {Layout::kTight, Layout::kPadded, Layout::kBottomUp};

// Assembles the word byte by byte, lowest address first, so the result does not depend on the
// host's byte order: bytes 1, 2, 3, 4 give 0x04030201. The cast on the last byte matters, because
// a uint8_t promotes to int and a value of 128 or more shifted by 24 would run into the sign bit.
uint32_t Pixel(const GuardedImage& img, int r, int x) {
  const uint8_t* p = img.row(r) + 4 * x;
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Output row i holds the model on source row i (row h - 1 - i for a negative height).
TEST(YuvFormatsToRgb, EveryMemberMatchesTheModel) {
  // Advances with each combination, so no two images share a seed and every run repeats the same
  // contents. Inserting a member or a size shifts the seeds of everything after it, which matters
  // when reproducing one failing case.
  uint32_t seed = 1;
  for (const Member& m : Members()) {
    for (const Size s : kSizes) {
      for (Layout layout : kLayouts) {
        for (int sign : {1, -1}) {
          FormatImages f(m.kind, m.depth, s.w, s.h, layout, seed++);
          int rc = 0;
          GuardedImage dst = RunInto(m, f, layout, sign, &rc);
          // The height is printed with its sign, so a flipped failure reads as 7x-5 and can be
          // told from the upright one.
          const std::string where = m.name + " " + std::to_string(s.w) + "x" +
                                    std::to_string(sign * s.h) + " layout " +
                                    std::to_string(static_cast<int>(layout));
          ASSERT_EQ(0, rc) << where;
          // Checked before the pixels, so a write outside the image is reported as such and not as
          // the pixel mismatch it might also cause.
          ASSERT_TRUE(dst.guards_intact()) << where;
          for (int i = 0; i < s.h; ++i) {
            const int r = sign > 0 ? i : s.h - 1 - i;
            for (int x = 0; x < s.w; ++x) {
              // Asserting stops at the first wrong pixel; one broken kernel would otherwise print
              // a failure for nearly every pixel of every size.
              ASSERT_EQ(m.Want(f, r, x), Pixel(dst, i, x)) << where << " row " << i << " x " << x;
            }
          }
        }
      }
    }
  }
}

// Each call has exactly one bad argument, or a bad pointer with a flip, around an otherwise valid
// 4x4 conversion, so a -1 can be traced to that argument. All calls share one destination, and a
// single comparison at the end covers them together.
TEST(YuvFormatsToRgb, InvalidArgumentsWriteNothing) {
  for (const Member& m : Members()) {
    FormatImages f(m.kind, m.depth, 4, 4, Layout::kPadded, 3);
    GuardedImage dst(16, 4, 0);
    // Snapshot of the whole allocation, padding and guards included, so a stray write beside the
    // image counts as well as one inside it.
    const std::vector<uint8_t> before(
        static_cast<const uint8_t*>(dst.buffer_data()),
        static_cast<const uint8_t*>(dst.buffer_data()) + dst.buffer_bytes());
    const int stride = dst.stride();
    EXPECT_EQ(-1, m.run(f, dst.data(), stride, 0, 4)) << m.name << " width 0";
    EXPECT_EQ(-1, m.run(f, dst.data(), stride, -4, 4)) << m.name << " width -4";
    EXPECT_EQ(-1, m.run(f, dst.data(), stride, 4, 0)) << m.name << " height 0";
    EXPECT_EQ(-1, m.run(f, nullptr, stride, 4, 4)) << m.name << " null destination";
    // This loop has to come after the calls above because null_arg is never reset: once it has
    // run, f keeps the last index and would no longer describe a valid source.
    for (int i = 0; i < m.pointers; ++i) {
      f.null_arg = i;
      EXPECT_EQ(-1, m.run(f, dst.data(), stride, 4, 4)) << m.name << " null argument " << i;
      // Repeated with a negative height so that the flipped case is shown to reject the null
      // pointer too, and not only the upright one.
      EXPECT_EQ(-1, m.run(f, dst.data(), stride, 4, -4)) << m.name << " null argument " << i;
    }
    EXPECT_EQ(0, std::memcmp(before.data(), dst.buffer_data(), before.size())) << m.name;
  }
}

// The model is the formula of the defined kernels: it reproduces them on random rows.
TEST(YuvFormatsToRgb, ModelReproducesTheDefinedKernels) {
  // A fixed seed and an odd width: the last pixel, x = 36, has chroma sample 18 to itself, while
  // every earlier chroma sample serves two pixels. The chroma vectors hold kW entries, more than
  // the 19 that are read.
  Rng rng(77);
  constexpr int kW = 37;
  std::vector<uint8_t> y(kW), u(kW), v(kW), out(4 * kW);
  std::vector<uint16_t> y10(kW), u10(kW), v10(kW);
  for (int i = 0; i < kW; ++i) {
    y[i] = rng.Byte();
    u[i] = rng.Byte();
    v[i] = rng.Byte();
    // The remainder keeps the samples in the 10-bit range 0 to 1023, the legal input of the 10-bit
    // kernel.
    y10[i] = static_cast<uint16_t>(rng.Next() % 1024);
    u10[i] = static_cast<uint16_t>(rng.Next() % 1024);
    v10[i] = static_cast<uint16_t>(rng.Next() % 1024);
  }
  // Several constant sets are tried so that agreement cannot come from a model that ignores its
  // constants argument.
  for (const YuvColorConstants* k : {&kYuvI601Constants, &kYuvJPEGConstants, &kYvuH709Constants}) {
    // Captures out by reference, so it reads whatever the last kernel wrote. Bytes are combined in
    // the same order as in Pixel.
    auto word = [&](int x) {
      return out[4 * x] | (out[4 * x + 1] << 8) | (out[4 * x + 2] << 16) |
             (static_cast<uint32_t>(out[4 * x + 3]) << 24);
    };
    // The row kernel takes one chroma sample for two pixels, which is why the model is fed u[x >>
    // 1] and v[x >> 1]: pixels 4 and 5 both use sample 2.
    I422ToARGBRow_C(y.data(), u.data(), v.data(), out.data(), k, kW);
    for (int x = 0; x < kW; ++x)
      ASSERT_EQ(ModelPixel(Depth::k8, Out::kARGB, k, y[x], u[x >> 1], v[x >> 1]), word(x)) << x;
    // Overwrites the buffer that the 8-bit kernel filled, so the comparison above must be finished
    // before this call.
    I210ToAR30Row_C(y10.data(), u10.data(), v10.data(), out.data(), k, kW);
    for (int x = 0; x < kW; ++x)
      ASSERT_EQ(ModelPixel(Depth::k10, Out::kAR30, k, y10[x], u10[x >> 1], v10[x >> 1]), word(x));
  }
}

// ---- The new paths against the defined conversions of the same image, split -----------

// 16-bit frames of size w x h, chroma cw x ch.
struct Words {
  // The u and v planes are random data of their own, not the split of uv. A test therefore uses y
  // with uv as a semi-planar image, or y with u and v as a planar one, and must not expect the two
  // to match.
  GuardedImage16 y, uv, u, v;
  // With high set, a sample sits in the top ten bits of its word and the low six are clear: 1023
  // is stored as 1023 << 6 = 65472. Each plane asks for a different padding, so a conversion that
  // used one plane's stride for another would go wrong on padded layouts.
  Words(int w, int h, int cw, int ch, bool high, Layout layout, uint32_t seed)
      : y(w, h, Pad(layout, 2), Up(layout)),
        uv(2 * cw, ch, Pad(layout, 3), Up(layout)),
        u(cw, ch, Pad(layout, 1), Up(layout)),
        v(cw, ch, Pad(layout, 4), Up(layout)) {
    // One generator runs through the four planes in turn, so the contents of a plane depend on the
    // sizes of those before it as well as on the seed.
    Rng rng(seed);
    for (GuardedImage16* p : {&y, &uv, &u, &v}) {
      for (int r = 0; r < p->rows(); ++r)
        for (int x = 0; x < p->width(); ++x) {
          const uint16_t s = static_cast<uint16_t>(rng.Next() % 1024);
          p->row(r)[x] = high ? static_cast<uint16_t>(s << 6) : s;
        }
    }
  }
};

// The semi-planar image is split into planar form, the planar conversion of that gives the
// expected pixels, and the direct conversion must reproduce them. This shows that the two paths
// agree; the absolute values are pinned by the model test.
TEST(YuvFormatsToRgb, WordFormatsConvertAsTheirPlanarTwins) {
  for (const Size s : kSizes) {
    for (bool full : {false, true}) {  // 4:2:0 (P010, I010) or 4:2:2 (P210, I210)
      // Chroma width is halved in both formats and only the height differs: a 7x5 image has 4x3
      // chroma in 4:2:0 and 4x5 in 4:2:2.
      const int cw = (s.w + 1) / 2, ch = full ? s.h : (s.h + 1) / 2;
      Words p(s.w, s.h, cw, ch, true, Layout::kPadded, static_cast<uint32_t>(s.w * 31 + s.h));
      GuardedImage16 y(s.w, s.h), u(cw, ch), v(cw, ch);
      auto to_planar = full ? P210ToI210 : P010ToI010;
      ASSERT_EQ(0, to_planar(p.y.data(), p.y.stride(), p.uv.data(), p.uv.stride(), y.data(),
                             y.stride(), u.data(), u.stride(), v.data(), v.stride(), s.w, s.h));
      // Selects the output, 0 for ARGB and 1 for AR30. Both take four bytes a pixel, so the same
      // image widths serve either one.
      for (int out = 0; out < 2; ++out) {
        // The two images differ in padding and orientation on purpose. Pixels() yields the rows in
        // image order without padding, so they can still be compared directly.
        GuardedImage want(4 * s.w, s.h, 1), got(4 * s.w, s.h, 5, true);
        auto planar = full ? (out ? I210ToAR30 : I210ToARGB) : (out ? I010ToAR30 : I010ToARGB);
        auto words = full ? (out ? P210ToAR30Matrix : P210ToARGBMatrix)
                          : (out ? P010ToAR30Matrix : P010ToARGBMatrix);
        ASSERT_EQ(0, planar(y.data(), y.stride(), u.data(), u.stride(), v.data(), v.stride(),
                            want.data(), want.stride(), s.w, s.h));
        // The planar functions take no constants argument, so equality also requires that the
        // matrix built into them is the one passed here.
        ASSERT_EQ(0, words(p.y.data(), p.y.stride(), p.uv.data(), p.uv.stride(), got.data(),
                           got.stride(), &kYuvI601Constants, s.w, s.h));
        EXPECT_EQ(want.Pixels(), got.Pixels()) << s.w << "x" << s.h << " full " << full;
        // P016 shares the kernels: the same words give the same pixels.
        if (!full) {
          // The words still have their low six bits clear, so this equality speaks for 10-bit
          // content only and not for words that use those bits.
          GuardedImage p16(4 * s.w, s.h);
          auto word16 = out ? P016ToAR30Matrix : P016ToARGBMatrix;
          ASSERT_EQ(0, word16(p.y.data(), p.y.stride(), p.uv.data(), p.uv.stride(), p16.data(),
                              p16.stride(), &kYuvI601Constants, s.w, s.h));
          EXPECT_EQ(want.Pixels(), p16.Pixels());
        }
      }
    }
  }
}

using ToPlanar8 = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int, uint8_t*, int,
                          uint8_t*, int, int, int);
using ToBiplanar8 = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int, uint8_t*,
                            int, uint8_t*, int, int, int);
using PairsToArgb = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int,
                            const YuvColorConstants*, int, int);
using PlanarToArgb = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                             uint8_t*, int, int, int);

// The byte-pair layouts, with their planar twin.
struct PairLayout {
  const char* name;
  bool full_width;  // 4:4:4 (else 4:2:2)
  // Decides which byte of a pair is U: for pair x it is byte 2x when this is false and byte 2x + 1
  // when it is true.
  bool vu;          // V first
  ToPlanar8 to_planar;
  // The inverse of to_planar; the round-trip test applies the two in turn and expects the original
  // bytes.
  ToBiplanar8 to_pairs;
  PairsToArgb to_argb;
  // Layouts that differ only in pair order share a twin, because the order is gone once the planes
  // are split: NV16 and NV61 both compare against I422ToARGB.
  PlanarToArgb planar_argb;
};
const PairLayout kPairLayouts[] = {
    {"NV16", false, false, NV16ToI422, I422ToNV16, NV16ToARGBMatrix, I422ToARGB},
    {"NV61", false, true, NV61ToI422, I422ToNV61, NV61ToARGBMatrix, I422ToARGB},
    {"NV24", true, false, NV24ToI444, I444ToNV24, NV24ToARGBMatrix, I444ToARGB},
    {"NV42", true, true, NV42ToI444, I444ToNV42, NV42ToARGBMatrix, I444ToARGB},
};

// The source is split once, upright, and each height sign is then given to both conversions. A
// flip has to act alike on the pair path and on the planar path for the pixels to agree.
TEST(YuvFormatsToRgb, PairFormatsConvertAsTheirPlanarTwins) {
  for (const PairLayout& p : kPairLayouts) {
    for (const Size s : kSizes) {
      const int cw = p.full_width ? s.w : (s.w + 1) / 2;
      Rng rng(static_cast<uint32_t>(s.w * 7 + s.h));
      // The chroma source is bottom-up while luma is not, so the two planes are walked with
      // strides of opposite sign.
      GuardedImage sy(s.w, s.h, 1), suv(2 * cw, s.h, 3, true), y(s.w, s.h), u(cw, s.h), v(cw, s.h);
      sy.Fill(rng);
      suv.Fill(rng);
      ASSERT_EQ(0, p.to_planar(sy.data(), sy.stride(), suv.data(), suv.stride(), y.data(),
                               y.stride(), u.data(), u.stride(), v.data(), v.stride(), s.w, s.h));
      for (int sign : {1, -1}) {
        GuardedImage want(4 * s.w, s.h, 2), got(4 * s.w, s.h, 0, true);
        ASSERT_EQ(0, p.planar_argb(y.data(), y.stride(), u.data(), u.stride(), v.data(), v.stride(),
                                   want.data(), want.stride(), s.w, sign * s.h));
        ASSERT_EQ(0, p.to_argb(sy.data(), sy.stride(), suv.data(), suv.stride(), got.data(),
                               got.stride(), &kYuvI601Constants, s.w, sign * s.h));
        EXPECT_EQ(want.Pixels(), got.Pixels()) << p.name << " " << s.w << "x" << sign * s.h;
        EXPECT_TRUE(got.guards_intact());
      }
    }
  }
}

// ---- Layout conversions ------------------------------------------------------------------

// Each sample: luma copied, U and V from their byte of the pair; a negative height writes
// the rows bottom-up. Then back to pairs: byte-exact.
TEST(YuvFormatsLayouts, PairLayoutsSplitAndMergeExactly) {
  for (const PairLayout& p : kPairLayouts) {
    for (const Size s : kSizes) {
      for (Layout layout : kLayouts) {
        for (int sign : {1, -1}) {
          // These layouts subsample chroma in width at most, so every chroma plane below has the
          // full s.h rows.
          const int cw = p.full_width ? s.w : (s.w + 1) / 2;
          // The added 3 keeps the sum positive before the cast even for a sign of -1: the 1x1 case
          // gives 131 + 7 - 1 + 3 = 140.
          Rng rng(static_cast<uint32_t>(s.w * 131 + s.h * 7 + sign + 3));
          GuardedImage sy(s.w, s.h, Pad(layout, 2), Up(layout)),
              suv(2 * cw, s.h, Pad(layout, 1), Up(layout));
          // Only u follows the layout's orientation while y and v stay top-down, so one call can
          // mix positive and negative destination strides.
          GuardedImage y(s.w, s.h, Pad(layout, 3)), u(cw, s.h, Pad(layout, 1), Up(layout)),
              v(cw, s.h, Pad(layout, 5));
          sy.Fill(rng);
          suv.Fill(rng);
          const std::string where =
              std::string(p.name) + " " + std::to_string(s.w) + "x" + std::to_string(sign * s.h);
          ASSERT_EQ(
              0, p.to_planar(sy.data(), sy.stride(), suv.data(), suv.stride(), y.data(), y.stride(),
                             u.data(), u.stride(), v.data(), v.stride(), s.w, sign * s.h))
              << where;
          ASSERT_TRUE(y.guards_intact() && u.guards_intact() && v.guards_intact()) << where;
          for (int i = 0; i < s.h; ++i) {
            // One row index serves luma and chroma because both planes have s.h rows; in the 4:2:0
            // word test below the two need separate indices.
            const int r = sign > 0 ? i : s.h - 1 - i;
            ASSERT_EQ(0, std::memcmp(sy.row(r), y.row(i), s.w)) << where;
            for (int x = 0; x < cw; ++x) {
              // For a V-first layout and x = 1, U comes from byte 3 and V from byte 2 of the
              // source row; for a U-first layout the two are exchanged.
              ASSERT_EQ(suv.row(r)[2 * x + (p.vu ? 1 : 0)], u.row(i)[x]) << where;
              ASSERT_EQ(suv.row(r)[2 * x + (p.vu ? 0 : 1)], v.row(i)[x]) << where;
            }
          }
          // The merge is given the same signed height as the split. Two flips cancel, so the
          // result must equal the source in its original row order for either sign.
          GuardedImage by(s.w, s.h, Pad(layout, 1), Up(layout)), buv(2 * cw, s.h, Pad(layout, 2));
          ASSERT_EQ(0,
                    p.to_pairs(y.data(), y.stride(), u.data(), u.stride(), v.data(), v.stride(),
                               by.data(), by.stride(), buv.data(), buv.stride(), s.w, sign * s.h))
              << where;
          ASSERT_TRUE(by.guards_intact() && buv.guards_intact()) << where;
          EXPECT_EQ(sy.Pixels(), by.Pixels()) << where;
          EXPECT_EQ(suv.Pixels(), buv.Pixels()) << where;
        }
      }
    }
  }
}

using ToPlanar16 = int (*)(const uint16_t*, int, const uint16_t*, int, uint16_t*, int, uint16_t*,
                           int, uint16_t*, int, int, int);
using ToWords16 = int (*)(const uint16_t*, int, const uint16_t*, int, const uint16_t*, int,
                          uint16_t*, int, uint16_t*, int, int, int);

struct WordLayout {
  const char* name;
  // Drives the chroma height in the test: five luma rows have five chroma rows when this is set
  // and three when it is not.
  bool full_height;  // 4:2:2 (else 4:2:0)
  ToPlanar16 to_planar;
  ToWords16 to_words;
};
const WordLayout kWordLayouts[] = {
    {"P010", false, P010ToI010, I010ToP010},
    {"P210", true, P210ToI210, I210ToP210},
};

// Words to samples: each shifted down by 6; samples to words: shifted up by 6. Both round
// trips are byte-exact on legal values (10-bit samples, words with their low 6 bits clear).
TEST(YuvFormatsLayouts, WordLayoutsRoundTripExactly) {
  for (const WordLayout& p : kWordLayouts) {
    for (const Size s : kSizes) {
      for (Layout layout : kLayouts) {
        for (int sign : {1, -1}) {
          const int cw = (s.w + 1) / 2, ch = p.full_height ? s.h : (s.h + 1) / 2;
          // Kept positive by the constant 9 even for a sign of -1. The samples image uses the next
          // seed, so the two halves of the test do not run on the same numbers.
          const uint32_t seed = static_cast<uint32_t>(s.w * 17 + s.h * 3 + sign + 9);
          // Only y and uv of this image are used, as the semi-planar source; of the samples image
          // below only y, u and v are used.
          Words words(s.w, s.h, cw, ch, true, layout, seed);
          Words samples(s.w, s.h, cw, ch, false, layout, seed + 1);
          const std::string where =
              std::string(p.name) + " " + std::to_string(s.w) + "x" + std::to_string(sign * s.h);
          // The three destinations differ in padding or orientation, so that a stride taken from
          // the wrong plane shows up.
          GuardedImage16 y(s.w, s.h, Pad(layout, 1)), u(cw, ch, 0, Up(layout)),
              v(cw, ch, Pad(layout, 2));
          ASSERT_EQ(0, p.to_planar(words.y.data(), words.y.stride(), words.uv.data(),
                                   words.uv.stride(), y.data(), y.stride(), u.data(), u.stride(),
                                   v.data(), v.stride(), s.w, sign * s.h))
              << where;
          ASSERT_TRUE(y.guards_intact() && u.guards_intact() && v.guards_intact()) << where;
          for (int i = 0; i < s.h; ++i) {
            // Checks the values as well as the row order: a stored word of 65472 must come out as
            // 65472 >> 6 = 1023.
            const int r = sign > 0 ? i : s.h - 1 - i;
            for (int x = 0; x < s.w; ++x) ASSERT_EQ(words.y.row(r)[x] >> 6, y.row(i)[x]) << where;
          }
          for (int i = 0; i < ch; ++i) {
            // A flip mirrors each plane by its own row count. With five luma rows in 4:2:0 there
            // are three chroma rows, so chroma row 0 comes from source row 2 while luma row 0
            // comes from source row 4.
            const int r = sign > 0 ? i : ch - 1 - i;
            for (int x = 0; x < cw; ++x) {
              ASSERT_EQ(words.uv.row(r)[2 * x] >> 6, u.row(i)[x]) << where;
              ASSERT_EQ(words.uv.row(r)[2 * x + 1] >> 6, v.row(i)[x]) << where;
            }
          }
          // Back to words, with the flip undone by a second negative height.
          GuardedImage16 wy(s.w, s.h, 0, Up(layout)), wuv(2 * cw, ch, Pad(layout, 3));
          ASSERT_EQ(0,
                    p.to_words(y.data(), y.stride(), u.data(), u.stride(), v.data(), v.stride(),
                               wy.data(), wy.stride(), wuv.data(), wuv.stride(), s.w, sign * s.h))
              << where;
          ASSERT_TRUE(wy.guards_intact() && wuv.guards_intact()) << where;
          // Exact equality is possible only because the generated words have their low six bits
          // clear; the downward shift would lose anything stored there.
          EXPECT_EQ(words.y.Pixels(), wy.Pixels()) << where;
          EXPECT_EQ(words.uv.Pixels(), wuv.Pixels()) << where;
          // Samples to words and back.
          GuardedImage16 ty(s.w, s.h), tuv(2 * cw, ch, 1), ry(s.w, s.h, 2), ru(cw, ch),
              rv(cw, ch, 0, true);
          ASSERT_EQ(0,
                    p.to_words(samples.y.data(), samples.y.stride(), samples.u.data(),
                               samples.u.stride(), samples.v.data(), samples.v.stride(), ty.data(),
                               ty.stride(), tuv.data(), tuv.stride(), s.w, sign * s.h));
          // The round trip alone would also pass if both directions swapped U and V or left out
          // the shift. Checking the first chroma row of the intermediate words fixes the pair
          // order and the shift.
          for (int x = 0; x < cw; ++x) {
            // Destination row 0 holds the first source chroma row, or the last one when the height
            // is negative.
            const int r = sign > 0 ? 0 : ch - 1;
            ASSERT_EQ(samples.u.row(r)[x] << 6, tuv.row(0)[2 * x]) << where;
            ASSERT_EQ(samples.v.row(r)[x] << 6, tuv.row(0)[2 * x + 1]) << where;
          }
          // The same signed height again, so the second flip undoes the first and the samples can
          // be compared in their original order.
          ASSERT_EQ(0, p.to_planar(ty.data(), ty.stride(), tuv.data(), tuv.stride(), ry.data(),
                                   ry.stride(), ru.data(), ru.stride(), rv.data(), rv.stride(), s.w,
                                   sign * s.h));
          EXPECT_EQ(samples.y.Pixels(), ry.Pixels()) << where;
          EXPECT_EQ(samples.u.Pixels(), ru.Pixels()) << where;
          EXPECT_EQ(samples.v.Pixels(), rv.Pixels()) << where;
        }
      }
    }
  }
}

// Invalid arguments: -1 and every destination untouched.
TEST(YuvFormatsLayouts, InvalidArgumentsWriteNothing) {
  // One constant buffer stands in for every source plane. Its 256 elements are more than the
  // largest plane described below needs, which is 8 x 4 samples.
  std::vector<uint8_t> b8(256, 9);
  std::vector<uint16_t> b16(256, 9);
  for (const PairLayout& p : kPairLayouts) {
    // These images are deliberately not filled: a fresh image holds the guard value throughout,
    // and the loop at the end relies on that to show that nothing was written.
    GuardedImage y(4, 4), u(4, 4), v(4, 4), uv(8, 4);
    const uint8_t* s = b8.data();
    // Fixes the strides of a valid 4x4 call, so the calls below vary only the pointers and the
    // size.
    auto planar = [&](const uint8_t* sy, const uint8_t* sc, uint8_t* dy, uint8_t* du, uint8_t* dv,
                      int w, int h) {
      return p.to_planar(sy, 4, sc, 8, dy, y.stride(), du, u.stride(), dv, v.stride(), w, h);
    };
    auto pairs = [&](const uint8_t* sy, const uint8_t* su, const uint8_t* sv, uint8_t* dy,
                     uint8_t* dc, int w, int h) {
      return p.to_pairs(sy, 4, su, 4, sv, 4, dy, y.stride(), dc, uv.stride(), w, h);
    };
    EXPECT_EQ(-1, planar(nullptr, s, y.data(), u.data(), v.data(), 4, 4));
    EXPECT_EQ(-1, planar(s, nullptr, y.data(), u.data(), v.data(), 4, 4));
    EXPECT_EQ(-1, planar(s, s, nullptr, u.data(), v.data(), 4, 4));
    EXPECT_EQ(-1, planar(s, s, y.data(), nullptr, v.data(), 4, 4));
    // The last pointer is tested together with a negative height, so a rejection on the flipped
    // path is covered without repeating the whole list.
    EXPECT_EQ(-1, planar(s, s, y.data(), u.data(), nullptr, 4, -4));
    EXPECT_EQ(-1, planar(s, s, y.data(), u.data(), v.data(), 0, 4));
    EXPECT_EQ(-1, planar(s, s, y.data(), u.data(), v.data(), 4, 0));
    EXPECT_EQ(-1, pairs(nullptr, s, s, y.data(), uv.data(), 4, 4));
    EXPECT_EQ(-1, pairs(s, nullptr, s, y.data(), uv.data(), 4, 4));
    EXPECT_EQ(-1, pairs(s, s, nullptr, y.data(), uv.data(), 4, 4));
    EXPECT_EQ(-1, pairs(s, s, s, nullptr, uv.data(), 4, 4));
    EXPECT_EQ(-1, pairs(s, s, s, y.data(), nullptr, 4, -4));
    EXPECT_EQ(-1, pairs(s, s, s, y.data(), uv.data(), -4, 4));
    EXPECT_EQ(-1, pairs(s, s, s, y.data(), uv.data(), 4, 0));
    // Runs once for each layout, after all its rejected calls, so a single stray write by any of
    // them is enough to fail.
    for (const GuardedImage* g : {&y, &u, &v, &uv}) {
      for (uint8_t b : g->Pixels()) EXPECT_EQ(qvtest::kGuardByte, b) << p.name;
    }
  }
  for (const WordLayout& p : kWordLayouts) {
    // Chroma is two samples wide for a width of 4, and a row of uv holds two pairs. The literal
    // strides below count 16-bit samples, not bytes.
    GuardedImage16 y(4, 4), u(2, 4), v(2, 4), uv(4, 4);
    const uint16_t* s = b16.data();
    EXPECT_EQ(-1, p.to_planar(nullptr, 4, s, 4, y.data(), 4, u.data(), 2, v.data(), 2, 4, 4));
    EXPECT_EQ(-1, p.to_planar(s, 4, nullptr, 4, y.data(), 4, u.data(), 2, v.data(), 2, 4, 4));
    EXPECT_EQ(-1, p.to_planar(s, 4, s, 4, y.data(), 4, nullptr, 2, v.data(), 2, 4, 4));
    EXPECT_EQ(-1, p.to_planar(s, 4, s, 4, y.data(), 4, u.data(), 2, v.data(), 2, 0, 4));
    EXPECT_EQ(-1, p.to_words(s, 4, s, 2, nullptr, 2, y.data(), 4, uv.data(), 4, 4, 4));
    EXPECT_EQ(-1, p.to_words(s, 4, s, 2, s, 2, nullptr, 4, uv.data(), 4, 4, 4));
    EXPECT_EQ(-1, p.to_words(s, 4, s, 2, s, 2, y.data(), 4, nullptr, 4, 4, -4));
    EXPECT_EQ(-1, p.to_words(s, 4, s, 2, s, 2, y.data(), 4, uv.data(), 4, 4, 0));
    for (const GuardedImage16* g : {&y, &u, &v, &uv}) {
      // The guard value seen as 16-bit samples: two equal guard bytes in each word, so byte order
      // does not matter.
      for (uint16_t w : g->Pixels()) EXPECT_EQ(0xFEFE, w) << p.name;
    }
  }
}

}  // namespace
