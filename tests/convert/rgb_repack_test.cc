// RGB repacking: every fixed repack walks its rows like its row kernel, flips the source,
// coalesces contiguous rows with the same result; shuffles, dithering, split and merge.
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
using RepackFn = int (*)(const uint8_t*, int, uint8_t*, int, int, int);

// Turns bytes 0 1 2 3 of each pixel into 3 2 1 0. Applying it twice restores the pixel, so one
// model serves both directions of the conversion.
void ReverseRow(const uint8_t* s, uint8_t* d, int w) {
  for (int x = 0; x < 4 * w; x += 4)
    for (int k = 0; k < 4; ++k) d[x + k] = s[x + 3 - k];
}
// Exchanges bytes 0 and 2 and keeps 1 and 3, which is also its own inverse. Source and destination
// must be different rows, because d[x] is overwritten before s[x] is read.
void Swap02Row(const uint8_t* s, uint8_t* d, int w) {
  for (int x = 0; x < 4 * w; x += 4) {
    d[x] = s[x + 2], d[x + 1] = s[x + 1], d[x + 2] = s[x], d[x + 3] = s[x + 3];
  }
}
// Bytes 0 1 2 3 become 1 2 3 0: each moves down one place and the first wraps to the end.
void RotateDownRow(const uint8_t* s, uint8_t* d, int w) {
  for (int x = 0; x < 4 * w; x += 4)
    for (int k = 0; k < 4; ++k) d[x + k] = s[x + (k + 1) % 4];
}
// Bytes 0 1 2 3 become 3 0 1 2, undoing RotateDownRow. Adding 3 modulo 4 steps back by one without
// a negative index.
void RotateUpRow(const uint8_t* s, uint8_t* d, int w) {
  for (int x = 0; x < 4 * w; x += 4)
    for (int k = 0; k < 4; ++k) d[x + k] = s[x + (k + 3) % 4];
}

// The test's own model of each channel shuffle, by function name.
RowFn ShuffleModel(const std::string& name) {
  static const std::map<std::string, RowFn> model = {
      {"BGRAToARGB", ReverseRow}, {"ARGBToBGRA", ReverseRow},    {"ABGRToARGB", Swap02Row},
      {"ARGBToABGR", Swap02Row},  {"RGBAToARGB", RotateDownRow}, {"ARGBToRGBA", RotateUpRow}};
  // An unknown name yields null instead of failing here; the walking test asserts that the row is
  // not null, so a new shuffle without a model is reported by name.
  const auto it = model.find(name);
  return it == model.end() ? nullptr : it->second;
}

struct Case {
  std::string name;
  RepackFn fn;
  int src_bytes, dst_bytes;
  RowFn row;  // what each row must become
};

// The rows of rgb_repack.def: a repack's rows must become what its row kernel makes of them
// (the golden table pins the kernels), a shuffle's what the test's own model makes.
#define QV_REPACK(name, src_bytes, dst_bytes, kernel, cut) \
  {#name, name, src_bytes, dst_bytes, kernel},
// Both pixel sizes are fixed at 4 because a shuffle only reorders the bytes of a four-byte pixel.
// The model is looked up by the stringized function name, so the spelling in the map must match
// exactly.
#define QV_SHUFFLE(name, shuffle, cut) {#name, name, 4, 4, ShuffleModel(#name)},
// Built during static initialization, which is safe for ShuffleModel because its map is a
// function-local static created on first use.
const std::vector<Case> kCases = {
#include "src/convert/rgb_repack.def"
};
#undef QV_REPACK
#undef QV_SHUFFLE

// A negative h asks for a vertical flip, while the two flags choose the storage direction of each
// image separately, so a flip can be combined with either.
struct Geometry {
  int w, h, pad;
  bool src_up, dst_up;
};
// Unpadded entries allow rows to be joined into one run and padded ones prevent it. The 4 x -1
// case flips a single row, which must come out the same as unflipped.
const Geometry kGeometries[] = {{1, 1, 0, false, false},  {5, 3, 0, false, false},
                                {5, 3, 3, true, false},   {7, -3, 1, false, true},
                                {4, -1, 0, false, false}, {3, 5, 2, false, false}};

TEST(RgbRepack, EveryRepackWalksItsRows) {
  ASSERT_EQ(kCases.size(), 22u);
  for (const auto& c : kCases) {
    ASSERT_NE(c.row, nullptr) << c.name;
    for (const auto& g : kGeometries) {
      // Images are allocated with the positive row count; only the call itself receives the signed
      // height.
      const int h = std::abs(g.h);
      Rng rng(g.w * 13 + h);
      GuardedImage src(c.src_bytes * g.w, h, g.pad, g.src_up);
      GuardedImage dst(c.dst_bytes * g.w, h, g.pad, g.dst_up);
      src.Fill(rng);
      ASSERT_EQ(0, c.fn(src.data(), src.stride(), dst.data(), dst.stride(), g.w, g.h)) << c.name;
      for (int y = 0; y < h; ++y) {
        Bytes expect(c.dst_bytes * g.w);
        // With h = 3 and a negative height, destination row 0 is expected from source row 2, row 1
        // from row 1 and row 2 from row 0.
        c.row(src.row(g.h < 0 ? h - 1 - y : y), expect.data(), g.w);
        EXPECT_EQ(expect, Bytes(dst.row(y), dst.row(y) + c.dst_bytes * g.w))
            << c.name << " " << g.w << "x" << g.h << " row " << y;
      }
      EXPECT_TRUE(dst.guards_intact()) << c.name << " " << g.w << "x" << g.h;
    }
  }
}

TEST(RgbRepack, InvalidArgumentsWriteNothing) {
  Bytes src(64, 1);
  for (const auto& c : kCases) {
    // Left unfilled on purpose: a new image reads as guard bytes, so any write by a rejected call
    // shows up in the comparison after the four calls.
    GuardedImage dst(c.dst_bytes * 2, 2);
    EXPECT_EQ(-1, c.fn(nullptr, 8, dst.data(), dst.stride(), 2, 2)) << c.name;
    EXPECT_EQ(-1, c.fn(src.data(), 8, nullptr, dst.stride(), 2, 2)) << c.name;
    EXPECT_EQ(-1, c.fn(src.data(), 8, dst.data(), dst.stride(), 0, 2)) << c.name;
    EXPECT_EQ(-1, c.fn(src.data(), 8, dst.data(), dst.stride(), 2, 0)) << c.name;
    // Two pixels by two rows make dst_bytes * 4 bytes in all.
    EXPECT_EQ(Bytes(c.dst_bytes * 4, qvtest::kGuardByte), dst.Pixels()) << c.name;
  }
  GuardedImage dst(8, 2);
  EXPECT_EQ(-1, ARGBShuffle(src.data(), 8, dst.data(), 8, nullptr, 2, 2));
  // The null dither table is a valid argument that selects the built-in one, so the null
  // destination here and the negative width below are what cause the rejections.
  EXPECT_EQ(-1, ARGBToRGB565Dither(src.data(), 8, nullptr, 4, nullptr, 2, 2));
  EXPECT_EQ(-1, ARGBToRGB565Dither(src.data(), 8, dst.data(), 4, nullptr, -1, 2));
  EXPECT_EQ(Bytes(16, qvtest::kGuardByte), dst.Pixels());
}

TEST(RgbRepack, ShuffleRoundTripsAndInPlace) {
  Rng rng(4);
  GuardedImage img(4 * 5, 3, 2), mid(4 * 5, 3, 1), back(4 * 5, 3);
  img.Fill(rng);
  // In each pair the second function undoes the first. The three images have different padding, so
  // a stride taken from the wrong plane would break the round trip.
  const std::pair<RepackFn, RepackFn> pairs[] = {
      {BGRAToARGB, ARGBToBGRA}, {RGBAToARGB, ARGBToRGBA}, {ABGRToARGB, ARGBToABGR}};
  for (const auto& p : pairs) {
    ASSERT_EQ(0, p.first(img.data(), img.stride(), mid.data(), mid.stride(), 5, 3));
    ASSERT_EQ(0, p.second(mid.data(), mid.stride(), back.data(), back.stride(), 5, 3));
    EXPECT_EQ(img.Pixels(), back.Pixels());
  }
  // In place with equal strides, and a broadcast of byte 0.
  GuardedImage work(4 * 5, 3, 2);
  // The same seed and dimensions as img give work the same pixels. That allows ARGBToBGRA on img
  // to supply the expected result after work has been overwritten in place.
  Rng rng2(4);
  work.Fill(rng2);
  // Entry i names the source byte for destination byte i across four pixels; each group of four is
  // the 3 2 1 0 reversal.
  const uint8_t reverse[16] = {3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12};
  ASSERT_EQ(0, ARGBShuffle(work.data(), work.stride(), work.data(), work.stride(), reverse, 5, 3));
  ASSERT_EQ(0, ARGBToBGRA(img.data(), img.stride(), back.data(), back.stride(), 5, 3));
  EXPECT_EQ(back.Pixels(), work.Pixels());
  const uint8_t zeros[16] = {0};
  ASSERT_EQ(0, ARGBShuffle(img.data(), img.stride(), back.data(), back.stride(), zeros, 5, 3));
  // x & ~3 rounds down to the pixel's first byte: for x = 6 it is 4, so all four bytes of pixel 1
  // must equal its byte 0.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 20; ++x) EXPECT_EQ(img.row(y)[x & ~3], back.row(y)[x]);
  EXPECT_TRUE(back.guards_intact() && work.guards_intact());
}

TEST(RgbRepack, Raw24TwiceIsIdentity) {
  Rng rng(8);
  // The destination of the second pass is padded and uses the other storage direction, while the
  // middle image is tight, so the two passes walk different layouts.
  GuardedImage raw(3 * 7, 3, 1), mid(3 * 7, 3), back(3 * 7, 3, 2, true);
  raw.Fill(rng);
  ASSERT_EQ(0, RAWToRGB24(raw.data(), raw.stride(), mid.data(), mid.stride(), 7, 3));
  ASSERT_EQ(0, RAWToRGB24(mid.data(), mid.stride(), back.data(), back.stride(), 7, 3));
  EXPECT_EQ(raw.Pixels(), back.Pixels());
}

// Table row y & 3 serves destination row y, from the top, also when the source flips.
TEST(RgbRepack, DitherRowsFollowDestinationRows) {
  uint8_t table[16];
  // Blue keeps the top five bits of a byte, so 8 * i becomes i after the shift by three; the
  // largest entry, 120, gives 15.
  for (int i = 0; i < 16; ++i) table[i] = static_cast<uint8_t>(8 * i);  // blue field = i
  const int w = 5, h = 8;
  for (int height : {h, -h}) {
    for (bool builtin : {false, true}) {
      Rng rng(height + 20);
      GuardedImage src(4 * w, h, 1), dst(2 * w, h, 3);
      src.Fill(rng);
      ASSERT_EQ(0, ARGBToRGB565Dither(src.data(), src.stride(), dst.data(), dst.stride(),
                                      builtin ? nullptr : table, w, height));
      static const uint8_t kBuiltin[16] = {0, 4, 1, 5, 6, 2, 7, 3, 1, 5, 0, 4, 7, 3, 6, 2};
      const uint8_t* t = builtin ? kBuiltin : table;
      for (int y = 0; y < h; ++y) {
        // Packs the four entries of one table row with column 0 in the lowest byte, as the row
        // kernel takes them. The last entry is widened to unsigned before the shift by 24, which
        // could otherwise reach the sign bit of an int.
        const uint32_t word = t[4 * (y & 3)] | (t[4 * (y & 3) + 1] << 8) |
                              (t[4 * (y & 3) + 2] << 16) |
                              (static_cast<uint32_t>(t[4 * (y & 3) + 3]) << 24);
        Bytes expect(2 * w);
        // Only the source row index depends on the flip; the dither word above was picked from y
        // alone.
        ARGBToRGB565DitherRow_C(src.row(height < 0 ? h - 1 - y : y), expect.data(), word, w);
        EXPECT_EQ(expect, Bytes(dst.row(y), dst.row(y) + 2 * w)) << height << " row " << y;
      }
      EXPECT_TRUE(dst.guards_intact());
    }
  }
  // On a black image the blue field shows the dither value itself: row 5 uses table row 1.
  GuardedImage black(4 * w, h), dst(2 * w, h);
  black.Fill(uint8_t{0});
  ASSERT_EQ(
      0, ARGBToRGB565Dither(black.data(), black.stride(), dst.data(), dst.stride(), table, w, -h));
  // Entries 4 to 7 are 32 to 56, which show as 4 to 7 in the blue field, and x = 4 wraps to column
  // 0. The flipped source row would be 2, so choosing the table row by source would show 8 to 11
  // instead.
  for (int x = 0; x < w; ++x) EXPECT_EQ(4 + (x & 3), dst.row(5)[2 * x] & 0x1F) << x;
}

// Split and merge flip their destinations; contiguous planes coalesce with the same result.
TEST(RgbRepack, SplitAndMergePlanes) {
  for (int height : {3, -2, 1}) {
    for (int pad : {0, 2}) {
      const int w = 5, h = std::abs(height);
      Rng rng(h * 7 + pad);
      // b stays tight even when the others are padded, and g then also changes storage direction.
      // Planes may be joined only when all of them are contiguous, so this mix catches a check
      // that looks at just some.
      GuardedImage rgb(3 * w, h, pad), r(w, h, pad), g(w, h, pad, pad != 0), b(w, h),
          back(3 * w, h, pad);
      rgb.Fill(rng);
      SplitRGBPlane(rgb.data(), rgb.stride(), r.data(), r.stride(), g.data(), g.stride(), b.data(),
                    b.stride(), w, height);
      for (int y = 0; y < h; ++y) {
        const uint8_t* s = rgb.row(height < 0 ? h - 1 - y : y);
        for (int x = 0; x < w; ++x) {
          ASSERT_EQ(s[3 * x], r.row(y)[x]);
          ASSERT_EQ(s[3 * x + 1], g.row(y)[x]);
          ASSERT_EQ(s[3 * x + 2], b.row(y)[x]);
        }
      }
      MergeRGBPlane(r.data(), r.stride(), g.data(), g.stride(), b.data(), b.stride(), back.data(),
                    back.stride(), w, height);
      EXPECT_EQ(rgb.Pixels(), back.Pixels()) << height << " " << pad;  // flipped twice
      EXPECT_TRUE(r.guards_intact() && g.guards_intact() && b.guards_intact() &&
                  back.guards_intact());
    }
  }
  GuardedImage rgb(6, 2), r(2, 2);
  // A zero height must leave the planes alone. These functions return no status, so untouched
  // guard bytes are the evidence.
  SplitRGBPlane(rgb.data(), 6, r.data(), 2, r.data(), 2, r.data(), 2, 2, 0);
  EXPECT_EQ(Bytes(4, qvtest::kGuardByte), r.Pixels());
}

}  // namespace
