// Packed RGB layout rows: widening and narrowing rules, dithering, pair stores, round trips.
#include <gtest/gtest.h>

#include <vector>

#include "qv_yuv/row.h"
#include "src/row/dither.h"
#include "tests/support/test_util.h"

using qvtest::Rng;

namespace {

using UnpackFn = void (*)(const uint8_t*, uint8_t*, int);

std::vector<uint8_t> RandomBytes(size_t n, uint32_t seed) {
  Rng rng(seed);
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = rng.Byte();
  return v;
}

// Runs a kernel into a buffer with guard bytes after the bytes it may write.
template <typename Fn>
std::vector<uint8_t> Guarded(size_t written, Fn fn) {
  std::vector<uint8_t> out(written + 16, qvtest::kGuardByte);
  fn(out.data());
  for (size_t i = written; i < out.size(); ++i) EXPECT_EQ(qvtest::kGuardByte, out[i]) << i;
  out.resize(written);
  return out;
}

struct WidenCase {
  const char* name;
  UnpackFn fn;
  uint32_t word;
  int bytes;
  uint8_t b, g, r, a;  // expected in the destination's B, G, R, A order of ARGB
};

TEST(PackedRgbRows, WideningRules) {
  const WidenCase cases[] = {
      {"565 white", RGB565ToARGBRow_C, 0xFFFF, 2, 255, 255, 255, 255},
      {"565 black", RGB565ToARGBRow_C, 0x0000, 2, 0, 0, 0, 255},
      {"565 5-bit 16, 6-bit 32", RGB565ToARGBRow_C, 16 | (32 << 5) | (1 << 11), 2, 132, 130, 8,
       255},
      {"1555 alpha clear", ARGB1555ToARGBRow_C, 0x7FFF, 2, 255, 255, 255, 0},
      {"1555 alpha set", ARGB1555ToARGBRow_C, 0x8000 | 16 | (1 << 5) | (31 << 10), 2, 132, 8, 255,
       255},
      {"4444 fields", ARGB4444ToARGBRow_C, 0x8F18, 2, 0x88, 0x11, 0xFF, 0x88},
      {"AR30 alpha 1", AR30ToARGBRow_C, (1u << 30) | (1023u << 20) | (3u << 10) | 4u, 4, 1, 0, 255,
       85},
  };
  for (const auto& c : cases) {
    uint8_t src[4] = {static_cast<uint8_t>(c.word), static_cast<uint8_t>(c.word >> 8),
                      static_cast<uint8_t>(c.word >> 16), static_cast<uint8_t>(c.word >> 24)};
    const auto out = Guarded(4, [&](uint8_t* d) { c.fn(src, d, 1); });
    EXPECT_EQ((std::vector<uint8_t>{c.b, c.g, c.r, c.a}), out) << c.name;
  }
  // AR30 to ABGR puts R first.
  const uint8_t ar30[4] = {0xFC, 0x03, 0x00, 0xC0};  // B 1020, G 0, R 0, A 3
  uint8_t abgr[4];
  AR30ToABGRRow_C(ar30, abgr, 1);
  EXPECT_EQ((std::vector<uint8_t>{0, 0, 255, 255}), std::vector<uint8_t>(abgr, abgr + 4));
}

TEST(PackedRgbRows, NarrowingToAR30) {
  // B 255 -> 1023, G 1 -> 4, R 128 -> 514; alpha 191 -> 2, 64 -> 1, 63 -> 0.
  const uint8_t argb[12] = {255, 1, 128, 191, 0, 0, 0, 64, 0, 0, 0, 63};
  uint8_t out[12];
  ARGBToAR30Row_C(argb, out, 3);
  auto word = [&](int i) {
    return out[4 * i] | (out[4 * i + 1] << 8) | (out[4 * i + 2] << 16) |
           (static_cast<uint32_t>(out[4 * i + 3]) << 24);
  };
  EXPECT_EQ(1023u | (4u << 10) | (514u << 20) | (2u << 30), word(0));
  EXPECT_EQ(1u << 30, word(1));
  EXPECT_EQ(0u, word(2));
  // ABGR source: R at byte 0, B at byte 2, same AR30 output.
  const uint8_t abgr[4] = {128, 1, 255, 191};
  ABGRToAR30Row_C(abgr, out, 1);
  EXPECT_EQ(1023u | (4u << 10) | (514u << 20) | (2u << 30), word(0));
}

// Every widening kernel of a word layout against the per-pixel rules, at widths past the
// vector loops, with nothing written past the last pixel. The expected pixel is the
// little-endian word of the 4 destination bytes.
TEST(PackedRgbRows, WideningMatchesFieldRules) {
  struct Case {
    UnpackFn fn;
    int bytes;
    uint32_t (*pixel)(uint32_t w);
  };
  static const Case cases[] = {
      {RGB565ToARGBRow_C, 2,
       [](uint32_t w) -> uint32_t {
         const auto w5 = [](uint32_t x) { return (x << 3) | (x >> 2); };
         const auto w6 = [](uint32_t x) { return (x << 2) | (x >> 4); };
         return w5(w & 31) | (w6((w >> 5) & 63) << 8) | (w5(w >> 11) << 16) | 0xFF000000u;
       }},
      {ARGB1555ToARGBRow_C, 2,
       [](uint32_t w) -> uint32_t {
         const auto w5 = [](uint32_t x) { return (x << 3) | (x >> 2); };
         return w5(w & 31) | (w5((w >> 5) & 31) << 8) | (w5((w >> 10) & 31) << 16) |
                ((w >> 15) * 255u << 24);
       }},
      {ARGB4444ToARGBRow_C, 2,
       [](uint32_t w) -> uint32_t {
         return (w & 15) * 17 | ((w >> 4) & 15) * 17 << 8 | ((w >> 8) & 15) * 17 << 16 |
                ((w >> 12) & 15) * 17 << 24;
       }},
      {AR30ToARGBRow_C, 4,
       [](uint32_t w) -> uint32_t {
         return ((w >> 2) & 255) | ((w >> 12) & 255) << 8 | ((w >> 22) & 255) << 16 |
                (w >> 30) * 85 << 24;
       }},
      {AR30ToABGRRow_C, 4,
       [](uint32_t w) -> uint32_t {
         return ((w >> 22) & 255) | ((w >> 12) & 255) << 8 | ((w >> 2) & 255) << 16 |
                (w >> 30) * 85 << 24;
       }},
  };
  for (const auto& c : cases) {
    for (int w : {1, 7, 8, 9, 33}) {
      const auto src = RandomBytes(c.bytes * w, 3 * w + c.bytes);
      const auto out = Guarded(4 * w, [&](uint8_t* d) { c.fn(src.data(), d, w); });
      for (int x = 0; x < w; ++x) {
        uint32_t in = 0, got = 0;
        for (int k = 0; k < c.bytes; ++k)
          in |= static_cast<uint32_t>(src[c.bytes * x + k]) << (8 * k);
        for (int k = 0; k < 4; ++k) got |= static_cast<uint32_t>(out[4 * x + k]) << (8 * k);
        ASSERT_EQ(c.pixel(in), got) << "width " << w << " x " << x;
      }
    }
  }
}

// Every narrowing kernel against the per-pixel field rule, at odd and even widths, with
// nothing written past the last pixel.
TEST(PackedRgbRows, NarrowingMatchesFieldRules) {
  struct Case {
    UnpackFn fn;
    int bytes;
    uint32_t (*pixel)(const uint8_t* p);
  };
  const Case cases[] = {
      {ARGBToRGB24Row_C, 3,
       [](const uint8_t* p) -> uint32_t { return p[0] | (p[1] << 8) | (p[2] << 16); }},
      {ARGBToRAWRow_C, 3,
       [](const uint8_t* p) -> uint32_t { return p[2] | (p[1] << 8) | (p[0] << 16); }},
      {ARGBToRGB565Row_C, 2,
       [](const uint8_t* p) -> uint32_t {
         return (p[0] >> 3) | ((p[1] >> 2) << 5) | ((p[2] >> 3) << 11);
       }},
      {ARGBToARGB1555Row_C, 2,
       [](const uint8_t* p) -> uint32_t {
         return (p[0] >> 3) | ((p[1] >> 3) << 5) | ((p[2] >> 3) << 10) | ((p[3] >> 7) << 15);
       }},
      {ARGBToARGB4444Row_C, 2,
       [](const uint8_t* p) -> uint32_t {
         return (p[0] >> 4) | ((p[1] >> 4) << 4) | ((p[2] >> 4) << 8) | ((p[3] >> 4) << 12);
       }},
      {ARGBToAR30Row_C, 4,
       [](const uint8_t* p) -> uint32_t {
         const auto w10 = [](uint32_t x) { return (x << 2) | (x >> 6); };
         return w10(p[0]) | (w10(p[1]) << 10) | (w10(p[2]) << 20) | ((p[3] >> 6) << 30);
       }},
      {ABGRToAR30Row_C, 4,
       [](const uint8_t* p) -> uint32_t {
         const auto w10 = [](uint32_t x) { return (x << 2) | (x >> 6); };
         return w10(p[2]) | (w10(p[1]) << 10) | (w10(p[0]) << 20) | ((p[3] >> 6) << 30);
       }},
  };
  for (const auto& c : cases) {
    for (int w : {1, 2, 3, 8, 17}) {
      const auto src = RandomBytes(4 * w, w);
      const auto out = Guarded(c.bytes * w, [&](uint8_t* d) { c.fn(src.data(), d, w); });
      for (int x = 0; x < w; ++x) {
        uint32_t got = 0;
        for (int k = 0; k < c.bytes; ++k)
          got |= static_cast<uint32_t>(out[c.bytes * x + k]) << (8 * k);
        ASSERT_EQ(c.pixel(&src[4 * x]), got) << "width " << w << " x " << x;
      }
    }
  }
}

TEST(PackedRgbRows, DitherSaturatesAndWraps) {
  // Channel 250 + dither 7 saturates to 255: fields 31, 63, 31.
  const uint8_t argb[4] = {250, 250, 250, 0};
  uint8_t out[2];
  ARGBToRGB565DitherRow_C(argb, out, 7, 1);
  EXPECT_EQ(0xFF, out[0]);
  EXPECT_EQ(0xFF, out[1]);

  // Dither byte k serves columns with x & 3 == k; columns 0 and 4 share byte 0.
  const int w = 9;
  std::vector<uint8_t> src(4 * w, 0);
  const uint32_t dither4 = 0x18100800;  // 0, 8, 16, 24
  const auto dithered =
      Guarded(2 * w, [&](uint8_t* d) { ARGBToRGB565DitherRow_C(src.data(), d, dither4, w); });
  for (int x = 0; x < w; ++x) {
    const uint32_t v = (x & 3) * 8;
    const uint32_t expect = (v >> 3) | ((v >> 2) << 5) | ((v >> 3) << 11);
    EXPECT_EQ(expect, static_cast<uint32_t>(dithered[2 * x] | (dithered[2 * x + 1] << 8))) << x;
  }

  // A dither word of 0 is the plain narrowing.
  const auto rnd = RandomBytes(4 * 7, 3);
  const auto plain = Guarded(14, [&](uint8_t* d) { ARGBToRGB565Row_C(rnd.data(), d, 7); });
  const auto zero = Guarded(14, [&](uint8_t* d) { ARGBToRGB565DitherRow_C(rnd.data(), d, 0, 7); });
  EXPECT_EQ(plain, zero);
}

TEST(PackedRgbRows, BuiltInDitherTable) {
  const uint8_t expect[16] = {0, 4, 1, 5, 6, 2, 7, 3, 1, 5, 0, 4, 7, 3, 6, 2};
  EXPECT_EQ(0, memcmp(expect, qv::kOrderedDither4x4, 16));
  EXPECT_EQ(0x03070206u, qv::DitherRowWord(nullptr, 5));
  EXPECT_EQ(0x03070206u, qv::DitherRowWord(expect, 1));
}

TEST(PackedRgbRows, ExactRoundTrips) {
  for (int w : {1, 5, 16}) {
    const auto rgb = RandomBytes(3 * w, 10 + w);
    // RAW -> RGB24 twice is the identity; so is AR30 -> AB30 twice.
    const auto once = Guarded(3 * w, [&](uint8_t* d) { RAWToRGB24Row_C(rgb.data(), d, w); });
    const auto twice = Guarded(3 * w, [&](uint8_t* d) { RAWToRGB24Row_C(once.data(), d, w); });
    EXPECT_EQ(rgb, twice);
    // RGB24 -> ARGB -> RGB24 and RAW -> ARGB -> RAW, with alpha 255 in between.
    const auto argb = Guarded(4 * w, [&](uint8_t* d) { RGB24ToARGBRow_C(rgb.data(), d, w); });
    for (int x = 0; x < w; ++x) EXPECT_EQ(255, argb[4 * x + 3]);
    EXPECT_EQ(rgb, Guarded(3 * w, [&](uint8_t* d) { ARGBToRGB24Row_C(argb.data(), d, w); }));
    const auto argb2 = Guarded(4 * w, [&](uint8_t* d) { RAWToARGBRow_C(rgb.data(), d, w); });
    EXPECT_EQ(rgb, Guarded(3 * w, [&](uint8_t* d) { ARGBToRAWRow_C(argb2.data(), d, w); }));
    EXPECT_EQ(once[0], argb2[0]);  // RAW byte 2 (B) lands at ARGB byte 0

    const auto ar30 = RandomBytes(4 * w, 20 + w);
    const auto ab30 = Guarded(4 * w, [&](uint8_t* d) { AR30ToAB30Row_C(ar30.data(), d, w); });
    EXPECT_EQ(ar30, Guarded(4 * w, [&](uint8_t* d) { AR30ToAB30Row_C(ab30.data(), d, w); }));
    // AB30 -> ARGB through AR30 equals AR30 -> ABGR.
    const auto via_ab30 = Guarded(4 * w, [&](uint8_t* d) { AR30ToARGBRow_C(ab30.data(), d, w); });
    const auto abgr = Guarded(4 * w, [&](uint8_t* d) { AR30ToABGRRow_C(ar30.data(), d, w); });
    EXPECT_EQ(via_ab30, abgr);
  }
}

// The 2-byte layouts widen and narrow back to the same words (alpha bits included).
TEST(PackedRgbRows, TwoByteLayoutsRoundTrip) {
  struct Case {
    UnpackFn widen, narrow;
  };
  const Case cases[] = {{RGB565ToARGBRow_C, ARGBToRGB565Row_C},
                        {ARGB1555ToARGBRow_C, ARGBToARGB1555Row_C},
                        {ARGB4444ToARGBRow_C, ARGBToARGB4444Row_C}};
  for (const auto& c : cases) {
    for (int w : {1, 3, 8}) {
      const auto words = RandomBytes(2 * w, 30 + w);
      const auto argb = Guarded(4 * w, [&](uint8_t* d) { c.widen(words.data(), d, w); });
      EXPECT_EQ(words, Guarded(2 * w, [&](uint8_t* d) { c.narrow(argb.data(), d, w); }));
    }
  }
}

TEST(PackedRgbRows, ShuffleInPlaceAndBroadcast) {
  auto img = RandomBytes(4 * 5, 7);
  const auto orig = img;
  const uint8_t reverse[16] = {3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12};
  ARGBShuffleRow_C(img.data(), img.data(), reverse, 5);
  for (int x = 0; x < 5; ++x)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(orig[4 * x + 3 - j], img[4 * x + j]);
  const uint8_t zeros[16] = {0};
  const auto out = Guarded(20, [&](uint8_t* d) { ARGBShuffleRow_C(orig.data(), d, zeros, 5); });
  for (int x = 0; x < 5; ++x)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(orig[4 * x], out[4 * x + j]);
}

// Every byte of a pixel from the masked index, for masks of every kind, widths past the
// vector loop, in place, and with the destination one pixel ahead of the source (each pixel
// then reads the one just written, as a pixel-by-pixel walk does).
TEST(PackedRgbRows, ShuffleMatchesPixelWalk) {
  const uint8_t masks[][4] = {{3, 2, 1, 0}, {2, 1, 0, 3}, {1, 2, 3, 0}, {3, 0, 1, 2},
                              {0, 0, 0, 0}, {7, 6, 5, 4}, {1, 1, 2, 3}};
  const auto walk = [](std::vector<uint8_t> buf, int src, int dst, const uint8_t* m, int w) {
    for (int x = 0; x < w; ++x) {
      uint8_t s[4];
      for (int k = 0; k < 4; ++k) s[k] = buf[src + 4 * x + k];
      for (int j = 0; j < 4; ++j) buf[dst + 4 * x + j] = s[m[j] & 3];
    }
    return buf;
  };
  for (const auto& m : masks) {
    for (int w : {1, 7, 37}) {
      const auto orig = RandomBytes(4 * w + 8, w + m[0] * 5 + m[3]);
      const auto expect = walk(orig, 0, 0, m, w);
      const auto out = Guarded(4 * w, [&](uint8_t* d) { ARGBShuffleRow_C(orig.data(), d, m, w); });
      EXPECT_EQ(std::vector<uint8_t>(expect.begin(), expect.begin() + 4 * w), out) << w;
      for (int ahead : {0, 4}) {
        auto buf = orig;
        ARGBShuffleRow_C(buf.data(), buf.data() + ahead, m, w);
        EXPECT_EQ(walk(orig, 0, ahead, m, w), buf) << w << " " << ahead;
      }
    }
  }
}

}  // namespace
