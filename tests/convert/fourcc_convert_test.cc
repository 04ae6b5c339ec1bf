// Converters driven by a four-character code: plane positions, crop windows, rotations,
// alternative codes and the rejection of frames and windows that do not fit.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::Rng;

namespace {

// Byte i holds i modulo 256, so a byte found in an output plane names the sample offset it was
// read from. That reading is unambiguous only up to 256 bytes; the samples built here have at most
// 120.
std::vector<uint8_t> Indexed(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i);
  return v;
}

// The contents depend on the seed alone, and most callers derive it from the code under test, so a
// failure for one code repeats with the same bytes on the next run.
std::vector<uint8_t> Random(size_t n, uint32_t seed) {
  Rng rng(seed);
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = rng.Byte();
  return v;
}

// Bytes of a tight frame of each code (the sizes the converters require).
int64_t FrameBytes(uint32_t code, int w, int h) {
  // Chroma sizes round up, so an odd last column or row still has its sample: for 9 x 7, aw is 10,
  // hw is 5 and hh is 4. Being 64-bit, these also widen the products they appear in.
  const int64_t aw = (w + 1) & ~1, hw = (w + 1) / 2, hh = (h + 1) / 2;
  switch (code) {
    case kFourccI420:
    case kFourccYV12:
    case kFourccJ420:
    case kFourccH420:
      return int64_t{w} * h + 2 * hw * hh;
    case kFourccI422:
    case kFourccYV16:
    case kFourccH422:
      return int64_t{w} * h + 2 * hw * h;
    case kFourccI444:
    case kFourccYV24:
      return 3 * int64_t{w} * h;
    case kFourccI400:
      return int64_t{w} * h;
    case kFourccNV12:
    case kFourccNV21:
      return int64_t{w} * h + aw * hh;
    case kFourccM420:
      // Three rows per group, Y Y UV, at a pitch of w bytes, but the last chroma row must hold
      // whole UV pairs and so counts aw bytes. For 9 x 7 that is 11 * 9 + 10 = 109. An odd height
      // still counts both luma rows of its last group.
      return (3 * hh - 1) * w + aw;
    case kFourccYUY2:
    case kFourccUYVY:
      // Packed 4:2:2 stores two pixels in four bytes, so a row of odd width is padded to a whole
      // pair: 9 pixels take 20 bytes.
      return 2 * aw * h;
    case kFourcc24BG:
    case kFourccRAW:
      return 3 * int64_t{w} * h;
    case kFourccRGBP:
    case kFourccRGBO:
    case kFourccR444:
      return 2 * int64_t{w} * h;
    default:
      // Four bytes per pixel for the 32-bit codes. A code with no case of its own also ends up
      // here, so a new layout needs its own case or the sample gets the wrong size.
      return 4 * int64_t{w} * h;
  }
}

// Destination for ConvertToI420. The planes are sized for the picture after rotation, so callers
// swap width and height for quarter turns. Chroma rounds up: a 3 x 5 picture gets 2 x 3 chroma
// planes.
struct I420Out {
  GuardedImage y, u, v;
  I420Out(int w, int h) : y(w, h, 1), u((w + 1) / 2, (h + 1) / 2, 2), v((w + 1) / 2, (h + 1) / 2) {}
  // The argument order is crop position, then source size, then crop size, all in source
  // orientation before any rotation. A negative sh asks for a vertical flip. The rotation is a
  // plain int so that loops can pass degrees.
  int To(const uint8_t* sample, uint32_t size, int cx, int cy, int sw, int sh, int cw, int ch,
         int rotation, uint32_t code) {
    return ConvertToI420(sample, size, y.data(), y.stride(), u.data(), u.stride(), v.data(),
                         v.stride(), cx, cy, sw, sh, cw, ch, static_cast<RotationDegrees>(rotation),
                         code);
  }
  bool Intact() const { return y.guards_intact() && u.guards_intact() && v.guards_intact(); }
  // Equality looks at the pixels alone and says nothing of writes outside the planes; Intact
  // covers those, so tests that care about both ask for both.
  bool operator==(const I420Out& o) const {
    return y.Pixels() == o.y.Pixels() && u.Pixels() == o.u.Pixels() && v.Pixels() == o.v.Pixels();
  }
};

// ---- Worked examples of plane positions ----

TEST(ConvertToI420, CropWindowOffsetsOfI420) {
  // A 10 x 8 frame, window (2, 2) of 4 x 4: Y at 22, U at 80 + 5 + 1 = 86, V at 106.
  const std::vector<uint8_t> s = Indexed(120);
  I420Out o(4, 4);
  ASSERT_EQ(0, o.To(s.data(), 120, 2, 2, 10, 8, 4, 4, 0, kFourccI420));
  EXPECT_EQ(o.y.row(0)[0], 22);
  EXPECT_EQ(o.y.row(1)[0], 32);
  EXPECT_EQ(o.u.row(0)[0], 86);
  // One row down and one column right in the chroma plane: 86 + 5 + 1 = 92. This pins the chroma
  // stride to 5, half the frame width, and not to half the window width.
  EXPECT_EQ(o.u.row(1)[1], 92);
  EXPECT_EQ(o.v.row(0)[0], 106);
  // YV12 stores V first: U now comes from the second plane.
  ASSERT_EQ(0, o.To(s.data(), 120, 2, 2, 10, 8, 4, 4, 0, kFourccYV12));
  // The offsets inside the planes stay the same as for I420; only the roles of the two chroma
  // planes change, so the expected 86 and 106 trade places.
  EXPECT_EQ(o.u.row(0)[0], 106);
  EXPECT_EQ(o.v.row(0)[0], 86);
  EXPECT_TRUE(o.Intact());
}

TEST(ConvertToI420, OddWidthNV12ChromaStride) {
  // 5 wide, 4 high: chroma plane at 20 with stride 6; crop x 3 starts at byte 2 of a row.
  const std::vector<uint8_t> s = Indexed(32);
  I420Out o(2, 2);
  ASSERT_EQ(0, o.To(s.data(), 32, 3, 2, 5, 4, 2, 2, 0, kFourccNV12));
  EXPECT_EQ(o.y.row(0)[0], 13);
  // Luma starts exactly at column 3, while chroma starts at the pair that covers columns 2 and 3:
  // 3 / 2 * 2 = 2 bytes into the row. Crop y 2 skips one chroma row of 6 bytes, giving 28 for U
  // and 29 for V.
  EXPECT_EQ(o.u.row(0)[0], 20 + 6 + 2);
  EXPECT_EQ(o.v.row(0)[0], 20 + 6 + 3);
  ASSERT_EQ(0, o.To(s.data(), 32, 3, 0, 5, 4, 2, 2, 0, kFourccNV21));
  EXPECT_EQ(o.v.row(0)[0], 22);
  EXPECT_EQ(o.u.row(0)[0], 23);
}

TEST(ConvertToI420, M420AndI400Positions) {
  // M420, 6 wide, 4 high: groups of rows Y Y UV; window (2, 2) starts in the second group.
  const std::vector<uint8_t> s = Indexed(36);
  I420Out o(4, 2);
  // Each group is 18 bytes, and crop y 2 skips one of them. Luma rows then start at 18 and 24 and
  // the chroma row at 30. Pairs from column 2 lie at 32 and 34, so the second V is byte 35.
  ASSERT_EQ(0, o.To(s.data(), 36, 2, 2, 6, 4, 4, 2, 0, kFourccM420));
  EXPECT_EQ(o.y.row(0)[0], 18 + 2);
  EXPECT_EQ(o.y.row(1)[0], 24 + 2);
  EXPECT_EQ(o.u.row(0)[0], 30 + 2);
  EXPECT_EQ(o.v.row(0)[1], 30 + 5);
  // A declared size of 24 is luma alone, 6 x 4, and must be enough for I400. The window starts at
  // 1 * 6 + 1 = 7, and chroma is filled with the neutral value 128, as there is none to read.
  ASSERT_EQ(0, o.To(s.data(), 24, 1, 1, 6, 4, 4, 2, 0, kFourccI400));
  EXPECT_EQ(o.y.row(0)[0], 7);
  EXPECT_EQ(o.u.row(0)[0], 128);
}

// ---- Every code against its named converter on the same window ----

using Planar = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int, uint8_t*, int,
                       int, int);
using Biplanar = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int, int, int);
using Single = int (*)(const uint8_t*, int, uint8_t*, int, int, int);

// Each table row sets exactly one of the three function pointers; which one is set tells the test
// how many planes of the window to pass.
struct ARGBCase {
  uint32_t code;
  Planar planar;
  Biplanar biplanar;
  Single single;
};
// YV12, YV16 and YV24 name the same converters as their U-first counterparts because WindowOf
// already swaps the plane pointers. NV12 and NV21 share one layout and differ in the converter
// instead. AB30 goes through AR30ToABGR: reading red as blue and then writing the channels in
// swapped order cancels out, which leaves ARGB.
const ARGBCase kARGBCases[] = {
    {kFourccI420, I420ToARGB, nullptr, nullptr},
    {kFourccYV12, I420ToARGB, nullptr, nullptr},
    {kFourccJ420, J420ToARGB, nullptr, nullptr},
    {kFourccH420, H420ToARGB, nullptr, nullptr},
    {kFourccI422, I422ToARGB, nullptr, nullptr},
    {kFourccYV16, I422ToARGB, nullptr, nullptr},
    {kFourccH422, H422ToARGB, nullptr, nullptr},
    {kFourccI444, I444ToARGB, nullptr, nullptr},
    {kFourccYV24, I444ToARGB, nullptr, nullptr},
    {kFourccI400, nullptr, nullptr, I400ToARGB},
    {kFourccNV12, nullptr, NV12ToARGB, nullptr},
    {kFourccNV21, nullptr, NV21ToARGB, nullptr},
    {kFourccM420, nullptr, nullptr, M420ToARGB},
    {kFourccYUY2, nullptr, nullptr, YUY2ToARGB},
    {kFourccUYVY, nullptr, nullptr, UYVYToARGB},
    {kFourccARGB, nullptr, nullptr, ARGBCopy},
    {kFourccBGRA, nullptr, nullptr, BGRAToARGB},
    {kFourccABGR, nullptr, nullptr, ABGRToARGB},
    {kFourccRGBA, nullptr, nullptr, RGBAToARGB},
    {kFourccAR30, nullptr, nullptr, AR30ToARGB},
    {kFourccAB30, nullptr, nullptr, AR30ToABGR},
    {kFourcc24BG, nullptr, nullptr, RGB24ToARGB},
    {kFourccRAW, nullptr, nullptr, RAWToARGB},
    {kFourccRGBP, nullptr, nullptr, RGB565ToARGB},
    {kFourccRGBO, nullptr, nullptr, ARGB1555ToARGB},
    {kFourccR444, nullptr, nullptr, ARGB4444ToARGB},
};

// The window's planes as the layout tables give them (test-side statement of the layouts).
struct Win {
  // Plane pointers and their strides in bytes. Planes a layout lacks stay null with stride 0.
  const uint8_t* p[3];
  int s[3];
};
// Works out where the crop window starts in each plane, independently of the converters, so that
// the named converter can be called on it directly. H must be the positive frame height, since it
// sets the plane positions; a flip is left to the height given to the converter.
Win WindowOf(uint32_t code, const uint8_t* S, int W, int H, int cx, int cy) {
  const int aw = (W + 1) & ~1, hw = (W + 1) / 2, hh = (H + 1) / 2;
  Win w{{S + cy * W + cx, nullptr, nullptr}, {W, 0, 0}};
  // cs is the chroma stride, rows the height of one chroma plane and at the window's offset inside
  // it. For I420 at 9 x 7 the first plane starts at 63 and the second at 63 + 5 * 4 = 83; v_first
  // decides which of them is U.
  auto planar = [&](int cs, int rows, int at, bool v_first) {
    const uint8_t* first = S + W * H;
    const uint8_t* second = first + cs * rows;
    w.p[1] = (v_first ? second : first) + at;
    w.p[2] = (v_first ? first : second) + at;
    w.s[1] = w.s[2] = cs;
  };
  switch (code) {
    case kFourccI420:
    case kFourccJ420:
    case kFourccH420:
      planar(hw, hh, hw * (cy / 2) + cx / 2, false);
      break;
    case kFourccYV12:
      planar(hw, hh, hw * (cy / 2) + cx / 2, true);
      break;
    case kFourccI422:
    case kFourccH422:
      planar(hw, H, hw * cy + cx / 2, false);
      break;
    case kFourccYV16:
      planar(hw, H, hw * cy + cx / 2, true);
      break;
    case kFourccI444:
      planar(W, H, W * cy + cx, false);
      break;
    case kFourccYV24:
      planar(W, H, W * cy + cx, true);
      break;
    case kFourccI400:
      break;
    case kFourccNV12:
    case kFourccNV21:
      // Dividing before multiplying drops an odd column to the start of its UV pair. For 9 x 7 and
      // window (2, 2) the offset is 63 + 10 + 2 = 75.
      w.p[1] = S + W * H + aw * (cy / 2) + (cx / 2) * 2;
      w.s[1] = aw;
      break;
    case kFourccM420:
      // Two luma rows take three stored rows, so luma row cy starts 1.5 * cy rows down: with W 9
      // and cy 2 that is 27 bytes, one whole group. The formula holds for even cy only. The stride
      // stays W, the distance between neighbouring stored rows.
      w.p[0] = S + cx + (12 * cy * W) / 8;
      break;
    case kFourccYUY2:
    case kFourccUYVY:
      // The row pitch uses the even width aw, giving 20 bytes for 9 pixels, so window (2, 2)
      // starts at byte 44. An odd cx would point into the middle of a pixel pair.
      w.p[0] = S + 2 * (cy * aw + cx);
      w.s[0] = 2 * aw;
      break;
    case kFourcc24BG:
    case kFourccRAW:
      w.p[0] = S + 3 * (cy * W + cx);
      w.s[0] = 3 * W;
      break;
    case kFourccRGBP:
    case kFourccRGBO:
    case kFourccR444:
      w.p[0] = S + 2 * (cy * W + cx);
      w.s[0] = 2 * W;
      break;
    default:
      w.p[0] = S + 4 * (cy * W + cx);
      w.s[0] = 4 * W;
  }
  return w;
}

// The frame and the window have odd sizes, so partly filled chroma blocks are covered, while the
// crop position is even because M420, YUY2 and UYVY refuse odd ones.
TEST(ConvertToARGB, EveryCodeUsesItsConverterOnTheWindow) {
  const int W = 9, H = 7, cx = 2, cy = 2, cw = 5, ch = 3;
  for (const ARGBCase& c : kARGBCases) {
    for (int sh : {H, -H}) {
      const int64_t n = FrameBytes(c.code, W, H);
      const std::vector<uint8_t> s = Random(n, c.code);
      GuardedImage got(4 * cw, ch, 4), want(4 * cw, ch);
      // The crop height goes in negative although no flip is wanted from it: its sign must have no
      // effect, and only the sign of sh may turn the picture.
      ASSERT_EQ(0, ConvertToARGB(s.data(), n, got.data(), got.stride(), cx, cy, W, sh, cw, -ch,
                                 kRotationDegrees0, c.code));
      const Win w = WindowOf(c.code, s.data(), W, H, cx, cy);
      // A flipped source reads the same stored window from its bottom row up. The window position
      // is therefore the same for both signs of sh, and the flip is expressed to the named
      // converter by a negative height.
      const int h = sh < 0 ? -ch : ch;
      if (c.planar) {
        c.planar(w.p[0], w.s[0], w.p[1], w.s[1], w.p[2], w.s[2], want.data(), want.stride(), cw, h);
      } else if (c.biplanar) {
        c.biplanar(w.p[0], w.s[0], w.p[1], w.s[1], want.data(), want.stride(), cw, h);
      } else {
        c.single(w.p[0], w.s[0], want.data(), want.stride(), cw, h);
      }
      EXPECT_EQ(got.Pixels(), want.Pixels()) << std::hex << c.code << std::dec << " h " << sh;
      EXPECT_TRUE(got.guards_intact());
    }
  }
}

// Narrower than the ARGB table: J420, H420, H422, AR30 and AB30 are left out. J420 and AR30, for
// example, are valid ARGB sources but get -1 from ConvertToI420.
const uint32_t kToI420Codes[] = {
    kFourccI420, kFourccYV12, kFourccI422, kFourccYV16, kFourccI444, kFourccYV24, kFourccI400,
    kFourccNV12, kFourccNV21, kFourccM420, kFourccYUY2, kFourccUYVY, kFourccARGB, kFourccBGRA,
    kFourccABGR, kFourccRGBA, kFourcc24BG, kFourccRAW,  kFourccRGBP, kFourccRGBO, kFourccR444};

// The I420 path: luma of the copy-type codes comes straight from the window; for every
// code, a rotation equals the unrotated conversion turned by I420Rotate, with and without a
// source flip, and a sample that is also the destination gives the same result.
TEST(ConvertToI420, RotationsEqualConvertThenRotate) {
  const int W = 9, H = 7, cx = 2, cy = 2, cw = 5, ch = 3;
  for (uint32_t code : kToI420Codes) {
    const int64_t n = FrameBytes(code, W, H);
    const std::vector<uint8_t> s = Random(n, code + 1);
    for (int sh : {H, -H}) {
      I420Out plain(cw, ch);
      ASSERT_EQ(0, plain.To(s.data(), n, cx, cy, W, sh, cw, ch, 0, code)) << code;
      for (int rot : {90, 180, 270}) {
        // Quarter turns exchange the output sides, so the 5 x 3 window becomes 3 x 5; a half turn
        // keeps them.
        const bool q = rot != 180;
        I420Out got(q ? ch : cw, q ? cw : ch), want(q ? ch : cw, q ? cw : ch);
        ASSERT_EQ(0, got.To(s.data(), n, cx, cy, W, sh, cw, ch, rot, code)) << code;
        // The plain conversion has already applied the flip of a negative sh, so the reference is
        // turned with a positive height. This fixes the order as flip first, then rotation.
        ASSERT_EQ(0, I420Rotate(plain.y.data(), plain.y.stride(), plain.u.data(), plain.u.stride(),
                                plain.v.data(), plain.v.stride(), want.y.data(), want.y.stride(),
                                want.u.data(), want.u.stride(), want.v.data(), want.v.stride(), cw,
                                ch, static_cast<RotationDegrees>(rot)));
        EXPECT_TRUE(got == want) << std::hex << code << std::dec << " rotation " << rot;
        EXPECT_TRUE(got.Intact());
      }
    }
    // The sample as the destination: the frame is converted through the temporary image.
    std::vector<uint8_t> inplace = s;
    inplace.resize(n + 64);
    I420Out plain(cw, ch);
    ASSERT_EQ(0, plain.To(s.data(), n, cx, cy, W, H, cw, ch, 0, code));
    const int hw = (cw + 1) / 2;
    uint8_t* d = inplace.data();
    // The output planes are packed at the front of the sample itself: Y takes bytes 0 to 14, U
    // starts at 15 and V at 21, each chroma plane being 3 x 2. The expected picture comes from the
    // untouched copy s.
    ASSERT_EQ(0, ConvertToI420(d, n, d, cw, d + cw * ch, hw, d + cw * ch + hw * 2, hw, cx, cy, W, H,
                               cw, ch, kRotationDegrees0, code));
    EXPECT_EQ(std::vector<uint8_t>(d, d + cw * ch), plain.y.Pixels()) << code;
    EXPECT_EQ(std::vector<uint8_t>(d + cw * ch, d + cw * ch + hw * 2), plain.u.Pixels());
  }
}

TEST(ConvertToI420, SourceFlipAndCropHeightSign) {
  const int W = 6, H = 4;
  const std::vector<uint8_t> s = Indexed(FrameBytes(kFourccI420, W, H));
  const uint32_t n = static_cast<uint32_t>(s.size());
  I420Out a(4, 4), b(4, 4), c(4, 4);
  ASSERT_EQ(0, a.To(s.data(), n, 2, 0, W, H, 4, 4, 0, kFourccI420));
  ASSERT_EQ(0, b.To(s.data(), n, 2, 0, W, H, 4, -4, 0, kFourccI420));
  EXPECT_TRUE(a == b);  // the crop height's sign is ignored
  ASSERT_EQ(0, c.To(s.data(), n, 2, 0, W, -H, 4, 4, 0, kFourccI420));
  // The window spans all four rows of the frame, so flipping the source shows up as a plain
  // reversal of the rows: output row 0 is row 3 of the unflipped result.
  for (int r = 0; r < 4; ++r) EXPECT_EQ(0, memcmp(c.y.row(r), a.y.row(3 - r), 4));
  // A flipped source rotated through the temporary image is flipped once only.
  const std::vector<uint8_t> s422 = Random(FrameBytes(kFourccI422, W, H), 5);
  I420Out flipped(4, 4), turned(4, 4), want(4, 4);
  ASSERT_EQ(0, flipped.To(s422.data(), s422.size(), 2, 0, W, -H, 4, 4, 0, kFourccI422));
  // If both the conversion and the rotation applied the flip, the two would cancel and the result
  // would match a turn of the unflipped picture. Random content makes that case differ from the
  // expected one.
  ASSERT_EQ(0, turned.To(s422.data(), s422.size(), 2, 0, W, -H, 4, 4, 180, kFourccI422));
  ASSERT_EQ(0, I420Rotate(flipped.y.data(), flipped.y.stride(), flipped.u.data(),
                          flipped.u.stride(), flipped.v.data(), flipped.v.stride(), want.y.data(),
                          want.y.stride(), want.u.data(), want.u.stride(), want.v.data(),
                          want.v.stride(), 4, 4, kRotationDegrees180));
  EXPECT_TRUE(turned == want);
}

TEST(ConvertToARGB, ARGBRotatesStraightFromTheSampleAndAB30) {
  const int W = 5, H = 3;
  const std::vector<uint8_t> s = Random(4 * W * H, 3);
  GuardedImage copy(4 * 3, 2, 4), turned(4 * 2, 3, 1), want(4 * 2, 3);
  ASSERT_EQ(0, ConvertToARGB(s.data(), s.size(), copy.data(), copy.stride(), 1, 1, W, H, 3, 2,
                             kRotationDegrees0, kFourccARGB));
  // The window starts at pixel (1, 1) of a 5-pixel row, so its first byte is 4 * (5 + 1) = 24, and
  // 12 bytes are its three pixels. With the copy checked against raw bytes, it can serve as the
  // input for the reference rotation below.
  for (int r = 0; r < 2; ++r) EXPECT_EQ(0, memcmp(copy.row(r), &s[4 * ((1 + r) * W + 1)], 12));
  ASSERT_EQ(0, ConvertToARGB(s.data(), s.size(), turned.data(), turned.stride(), 1, 1, W, H, 3, 2,
                             kRotationDegrees90, kFourccARGB));
  ASSERT_EQ(0, ARGBRotate(copy.data(), copy.stride(), want.data(), want.stride(), 3, 2,
                          kRotationDegrees90));
  EXPECT_EQ(turned.Pixels(), want.Pixels());
  EXPECT_TRUE(turned.guards_intact());
  // Opaque pure red in AB30: 1023 in the low ten bits, alpha field 3.
  const uint32_t word = 1023u | (3u << 30);
  // The word is written out low byte first, whatever the byte order of the host: FF 03 00 C0.
  const uint8_t ab30[4] = {uint8_t(word), uint8_t(word >> 8), uint8_t(word >> 16),
                           uint8_t(word >> 24)};
  uint8_t argb[4] = {0};
  ASSERT_EQ(0, ConvertToARGB(ab30, 4, argb, 4, 0, 0, 1, 1, 1, 1, kRotationDegrees0, kFourccAB30));
  EXPECT_EQ(argb[0], 0);
  EXPECT_EQ(argb[1], 0);
  // ARGB is stored as B, G, R, A, so red belongs in byte 2. Taking the low ten bits for blue would
  // put 255 in byte 0 instead. The 2-bit alpha 3 widens to 255.
  EXPECT_EQ(argb[2], 255);
  EXPECT_EQ(argb[3], 255);
}

// ---- Alternative codes ----

struct Alternative {
  uint32_t alt, canonical;
};
// The last three rows lead to MJPG and BGGR, which ConvertToI420 and ConvertToARGB refuse. For
// those two functions the rows check that the alternative code is refused in the same way as the
// canonical one.
const Alternative kAlternatives[] = {
    {kFourccIYUV, kFourccI420}, {kFourccYU12, kFourccI420},  {kFourccYU16, kFourccI422},
    {kFourccYU24, kFourccI444}, {kFourccYUYV, kFourccYUY2},  {kFourccYUVS, kFourccYUY2},
    {kFourccHDYC, kFourccUYVY}, {kFourcc2VUY, kFourccUYVY},  {kFourccRGB3, kFourccRAW},
    {kFourccBGR3, kFourcc24BG}, {kFourccBpp32, kFourccBGRA}, {kFourccBpp24, kFourccRAW},
    {kFourccL555, kFourccRGBO}, {kFourccL565, kFourccRGBP},  {kFourcc5551, kFourccRGBO},
    {kFourccJPEG, kFourccMJPG}, {kFourccDMB1, kFourccMJPG},  {kFourccBA81, kFourccBGGR},
};

TEST(AlternativeCodes, ConvertExactlyAsTheirCanonicalCode) {
  const int W = 7, H = 5, cw = 5, ch = 3;
  // At four bytes per pixel, 140 bytes are enough for a 7 x 5 frame of every code in the table, so
  // one sample serves them all and is simply read in different layouts.
  const std::vector<uint8_t> s = Random(4 * W * H, 77);
  const uint32_t n = static_cast<uint32_t>(s.size());
  GuardedImage sy(W, H), su(4, 3), sv(4, 3);
  Rng rng(78);
  sy.Fill(rng);
  su.Fill(rng);
  sv.Fill(rng);
  for (const Alternative& a : kAlternatives) {
    for (int rot : {0, 90}) {
      I420Out i1(rot ? ch : cw, rot ? cw : ch), i2(rot ? ch : cw, rot ? cw : ch);
      const int r1 = i1.To(s.data(), n, 2, 2, W, H, cw, ch, rot, a.alt);
      const int r2 = i2.To(s.data(), n, 2, 2, W, H, cw, ch, rot, a.canonical);
      // The results are compared with each other and not with 0, because some pairs are expected
      // to fail on both sides.
      EXPECT_EQ(r1, r2) << std::hex << a.alt;
      EXPECT_TRUE(i1 == i2) << std::hex << a.alt;
      GuardedImage g1(4 * cw, ch), g2(4 * cw, ch);
      EXPECT_EQ(ConvertToARGB(s.data(), n, g1.data(), g1.stride(), 2, 2, W, H, cw, ch,
                              static_cast<RotationDegrees>(rot), a.alt),
                ConvertToARGB(s.data(), n, g2.data(), g2.stride(), 2, 2, W, H, cw, ch,
                              static_cast<RotationDegrees>(rot), a.canonical));
      EXPECT_EQ(g1.Pixels(), g2.Pixels()) << std::hex << a.alt;
    }
    // Both buffers start with the same fill, so a refused code leaves them equal, and the eight
    // spare bytes bring writes just past the largest frame into the comparison.
    std::vector<uint8_t> f1(4 * W * H + 8, 7), f2(4 * W * H + 8, 7);
    EXPECT_EQ(ConvertFromI420(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(),
                              sv.stride(), f1.data(), 0, W, H, a.alt),
              ConvertFromI420(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(),
                              sv.stride(), f2.data(), 0, W, H, a.canonical));
    EXPECT_EQ(f1, f2) << std::hex << a.alt;
  }
}

TEST(AlternativeCodes, CompressedAndBayerCodesRejected) {
  const std::vector<uint8_t> s(256, 1);
  std::vector<uint8_t> d(256, 7);
  const uint32_t codes[] = {kFourccMJPG, kFourccBGGR, kFourccJPEG, kFourccDMB1,
                            kFourccBA81, 0,           kFourccJ420, kFourccAR30};
  for (uint32_t code : codes) {
    uint8_t* p = d.data();
    EXPECT_EQ(-1, ConvertToI420(s.data(), 256, p, 4, p + 16, 2, p + 24, 2, 0, 0, 4, 4, 4, 4,
                                kRotationDegrees0, code));
    // J420 and AR30 are in the list for the I420 converter alone; ConvertToARGB accepts them, so
    // expecting -1 here would fail.
    if (code != kFourccJ420 && code != kFourccAR30) {
      EXPECT_EQ(-1, ConvertToARGB(s.data(), 256, p, 16, 0, 0, 4, 4, 4, 4, kRotationDegrees0, code));
    }
  }
  for (uint8_t b : d) ASSERT_EQ(b, 7);
}

// ---- Frames larger than the sample, windows outside the frame ----

TEST(ConvertToI420, ShortSamplesAndWindowsOutsideTheFrameRejected) {
  const int W = 8, H = 6;
  for (uint32_t code : kToI420Codes) {
    const int64_t n = FrameBytes(code, W, H);
    const std::vector<uint8_t> s = Random(n, code);
    struct Bad {
      int cx, cy, sh, cw, ch;
      int64_t size;
    };
    // Each row breaks one limit for the 8 x 6 frame, such as 6 + 4 = 10 columns or 4 + 4 = 8 rows.
    // The crop positions are all even, so the codes that insist on even positions are not refused
    // for that reason instead.
    const Bad bad[] = {
        {0, 0, H, W, H, n - 1},                      // sample one byte short
        {-2, 0, H, 4, 4, n},                         // negative crop position
        {0, -2, H, 4, 4, n},    {6, 0, H, 4, 4, n},  // crop x + crop width beyond the width
        {0, 4, H, 4, 4, n},                          // crop y + crop rows beyond the height
        {0, 4, -H, 4, -4, n},                        // the same with signs
        {0, 0, H, W, H + 1, n},
    };
    for (const Bad& b : bad) {
      // One row taller than the frame, so the case that asks for H + 1 rows has a destination of
      // matching size and its refusal concerns the source alone.
      I420Out o(W, H + 1);
      const I420Out before = o;
      EXPECT_EQ(-1, o.To(s.data(), static_cast<uint32_t>(b.size), b.cx, b.cy, W, b.sh, b.cw, b.ch,
                         0, code))
          << std::hex << code << std::dec << " " << b.cx << "," << b.cy;
      EXPECT_TRUE(o == before && o.Intact());
      GuardedImage argb(4 * W, H + 1);
      EXPECT_EQ(-1,
                ConvertToARGB(s.data(), static_cast<uint32_t>(b.size), argb.data(), argb.stride(),
                              b.cx, b.cy, W, b.sh, b.cw, b.ch, kRotationDegrees90, code));
      // A new GuardedImage holds kGuardByte in its pixels too, so this equality shows that the
      // refused call wrote nothing to the picture.
      EXPECT_EQ(argb.Pixels(), std::vector<uint8_t>(4 * W * (H + 1), qvtest::kGuardByte));
    }
    // The counterpart of the case that is one byte short: exactly n bytes and a window equal to
    // the whole frame must be accepted. Together they pin FrameBytes as the smallest size allowed.
    I420Out ok(W, H);
    EXPECT_EQ(0, ok.To(s.data(), static_cast<uint32_t>(n), 0, 0, W, H, W, H, 0, code));
    // Odd crop positions split the row groups of M420 and the pixel pairs of YUY2 / UYVY.
    const bool pairs = code == kFourccM420 || code == kFourccYUY2 || code == kFourccUYVY;
    for (int odd : {0, 1}) {
      I420Out o(4, 4);
      // All four windows fit inside the frame, so parity alone decides. YUY2 and UYVY refuse an
      // odd crop y as well as an odd crop x, although their pixel pairs run along the row; the
      // other codes accept both.
      const int want = pairs ? -1 : 0;
      EXPECT_EQ(want, o.To(s.data(), n, 1, 2 * odd, W, H, 4, 2, 0, code)) << std::hex << code;
      EXPECT_EQ(want, o.To(s.data(), n, 2, 1 + 2 * odd, W, H, 4, 2, 0, code)) << std::hex << code;
    }
  }
}

// Each call spoils one argument of an otherwise acceptable call. The three planes may share one
// pointer because nothing may be written; the loop at the end confirms it.
TEST(ConvertTo, ArgumentChecks) {
  std::vector<uint8_t> s(512, 1), d(512, 7);
  uint8_t* p = d.data();
  const uint8_t* S = s.data();
  const RotationDegrees r0 = kRotationDegrees0;
  EXPECT_EQ(-1, ConvertToI420(nullptr, 512, p, 4, p, 2, p, 2, 0, 0, 4, 4, 4, 4, r0, kFourccI420));
  EXPECT_EQ(-1, ConvertToI420(S, 512, nullptr, 4, p, 2, p, 2, 0, 0, 4, 4, 4, 4, r0, kFourccI420));
  EXPECT_EQ(-1, ConvertToI420(S, 512, p, 4, nullptr, 2, p, 2, 0, 0, 4, 4, 4, 4, r0, kFourccI420));
  EXPECT_EQ(-1, ConvertToI420(S, 512, p, 4, p, 2, nullptr, 2, 0, 0, 4, 4, 4, 4, r0, kFourccI420));
  EXPECT_EQ(-1, ConvertToI420(S, 512, p, 4, p, 2, p, 2, 0, 0, 0, 4, 4, 4, r0, kFourccI420));
  EXPECT_EQ(-1, ConvertToI420(S, 512, p, 4, p, 2, p, 2, 0, 0, 4, 0, 4, 4, r0, kFourccI420));
  EXPECT_EQ(-1, ConvertToI420(S, 512, p, 4, p, 2, p, 2, 0, 0, 4, 4, 0, 4, r0, kFourccI420));
  EXPECT_EQ(-1, ConvertToI420(S, 512, p, 4, p, 2, p, 2, 0, 0, 4, 4, 4, 0, r0, kFourccI420));
  // The bad angle is tried with I420, which rotates in one pass, and then with I422, which rotates
  // through a temporary image, so both routes have to refuse it.
  EXPECT_EQ(-1, ConvertToI420(S, 512, p, 4, p, 2, p, 2, 0, 0, 4, 4, 4, 4,
                              static_cast<RotationDegrees>(45), kFourccI420));
  EXPECT_EQ(-1, ConvertToI420(S, 512, p, 4, p, 2, p, 2, 0, 0, 4, 4, 4, 4,
                              static_cast<RotationDegrees>(45), kFourccI422));
  EXPECT_EQ(-1, ConvertToARGB(nullptr, 512, p, 16, 0, 0, 4, 4, 4, 4, r0, kFourccARGB));
  EXPECT_EQ(-1, ConvertToARGB(S, 512, nullptr, 16, 0, 0, 4, 4, 4, 4, r0, kFourccARGB));
  EXPECT_EQ(-1, ConvertToARGB(S, 512, p, 16, 0, 0, -4, 4, 4, 4, r0, kFourccARGB));
  EXPECT_EQ(-1, ConvertToARGB(S, 512, p, 16, 0, 0, 4, 4, 4, 0, r0, kFourccARGB));
  EXPECT_EQ(-1, ConvertToARGB(S, 512, p, 16, 0, 0, 4, 4, 4, 4, static_cast<RotationDegrees>(1),
                              kFourccARGB));
  for (uint8_t b : d) ASSERT_EQ(b, 7);
}

// ---- ConvertFromI420 ----

struct I420In {
  // Source picture for ConvertFromI420. One generator fills the planes in turn, so U and V get
  // different bytes and a swap of the two becomes visible. Tests may convert a smaller picture
  // from its corner, since the strides travel with the planes.
  GuardedImage y, u, v;
  I420In(int w, int h, uint32_t seed)
      : y(w, h, 1), u((w + 1) / 2, (h + 1) / 2), v((w + 1) / 2, (h + 1) / 2, 2) {
    Rng rng(seed);
    y.Fill(rng);
    u.Fill(rng);
    v.Fill(rng);
  }
  // The stride is that of the destination in bytes, with 0 asking for the default of the code. A
  // negative h flips the picture.
  int To(uint8_t* d, int stride, int w, int h, uint32_t code) const {
    return ConvertFromI420(y.data(), y.stride(), u.data(), u.stride(), v.data(), v.stride(), d,
                           stride, w, h, code);
  }
};

TEST(ConvertFromI420, PlanePositions) {
  const I420In in(6, 4, 1);
  std::vector<uint8_t> d(128, 7);
  // NV12 4 x 4, default stride: Y at 0..15, interleaved plane at 16 with stride 4.
  ASSERT_EQ(0, in.To(d.data(), 0, 4, 4, kFourccNV12));
  for (int r = 0; r < 4; ++r) EXPECT_EQ(0, memcmp(&d[4 * r], in.y.row(r), 4));
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(d[16 + 4 * r], in.u.row(r)[0]);
    EXPECT_EQ(d[16 + 4 * r + 1], in.v.row(r)[0]);
  }
  // Luma takes 16 bytes and two interleaved rows of 4 take 8, so the frame ends at 24 and this
  // byte must keep its fill.
  EXPECT_EQ(d[24], 7);
  // Stride 8: Y rows at 0, 8, 16, 24; the interleaved plane at 32.
  std::fill(d.begin(), d.end(), 7);
  ASSERT_EQ(0, in.To(d.data(), 8, 4, 4, kFourccNV12));
  for (int r = 0; r < 4; ++r) EXPECT_EQ(0, memcmp(&d[8 * r], in.y.row(r), 4));
  EXPECT_EQ(d[32], in.u.row(0)[0]);
  // The interleaved plane uses the given stride of 8 as well, so its second row starts at 40; the
  // second pair there holds V in byte 3.
  EXPECT_EQ(d[40 + 3], in.v.row(1)[1]);
  // YV12 6 x 4: V plane at 24, U plane at 30.
  std::fill(d.begin(), d.end(), 7);
  ASSERT_EQ(0, in.To(d.data(), 0, 6, 4, kFourccYV12));
  EXPECT_EQ(0, memcmp(&d[24], in.v.row(0), 3));
  EXPECT_EQ(0, memcmp(&d[27], in.v.row(1), 3));
  EXPECT_EQ(0, memcmp(&d[30], in.u.row(0), 3));
  EXPECT_EQ(d[36], 7);
}

// With the default stride an odd width still gets whole rows: 2 x AW bytes for packed 4:2:2
// and AW bytes for the interleaved plane, which starts right after the luma.
TEST(ConvertFromI420, DefaultStridesOfOddWidths) {
  const I420In in(5, 3, 2);
  std::vector<uint8_t> d(64, 7), want(64, 7);
  ASSERT_EQ(0, in.To(d.data(), 0, 5, 3, kFourccYUY2));
  // The reference is given the stride 12 outright, which is 2 * 6 for a width of 5. Three such
  // rows end at byte 36.
  ASSERT_EQ(0, I420ToYUY2(in.y.data(), in.y.stride(), in.u.data(), in.u.stride(), in.v.data(),
                          in.v.stride(), want.data(), 12, 5, 3));
  EXPECT_EQ(d, want);
  EXPECT_EQ(d[36], 7);
  std::fill(d.begin(), d.end(), 7);
  std::fill(want.begin(), want.end(), 7);
  ASSERT_EQ(0, in.To(d.data(), 0, 5, 3, kFourccNV21));
  // Luma keeps the odd stride 5 and ends at 15, while the interleaved plane has stride 6. Its two
  // rows end at 15 + 12 = 27.
  ASSERT_EQ(0, I420ToNV21(in.y.data(), in.y.stride(), in.u.data(), in.u.stride(), in.v.data(),
                          in.v.stride(), want.data(), 5, want.data() + 15, 6, 5, 3));
  EXPECT_EQ(d, want);
  EXPECT_EQ(d[27], 7);
}

struct FromCase {
  uint32_t code;
  int packed_bpp;  // 0 for planar codes
  decltype(&I420ToARGB) packed;
};
// The byte counts yield the default stride only for even widths in the case of UYVY, whose rows
// cover whole pixel pairs; the test uses a width of 6 for this reason.
const FromCase kFromCases[] = {
    {kFourccARGB, 4, I420ToARGB},     {kFourccBGRA, 4, I420ToBGRA},
    {kFourccABGR, 4, I420ToABGR},     {kFourccRGBA, 4, I420ToRGBA},
    {kFourccAR30, 4, I420ToAR30},     {kFourcc24BG, 3, I420ToRGB24},
    {kFourccRAW, 3, I420ToRAW},       {kFourccRGBP, 2, I420ToRGB565},
    {kFourccRGBO, 2, I420ToARGB1555}, {kFourccR444, 2, I420ToARGB4444},
    {kFourccUYVY, 2, I420ToUYVY},
};

TEST(ConvertFromI420, PackedCodesUseTheirConverter) {
  const I420In in(6, 3, 3);
  for (const FromCase& c : kFromCases) {
    // 28 bytes is wider than the default row of every code in the table, the largest being 24. The
    // whole buffers are compared, so the gap after each row has to match the named converter too.
    for (int stride : {0, 4 * 6 + 4}) {
      for (int h : {3, -3}) {
        std::vector<uint8_t> d(160, 7), want(160, 7);
        ASSERT_EQ(0, in.To(d.data(), stride, 6, h, c.code));
        c.packed(in.y.data(), in.y.stride(), in.u.data(), in.u.stride(), in.v.data(), in.v.stride(),
                 want.data(), stride ? stride : c.packed_bpp * 6, 6, h);
        EXPECT_EQ(d, want) << std::hex << c.code;
      }
    }
  }
}

TEST(ConvertFromI420, PlanarCodesAndI400) {
  const I420In in(5, 3, 4);
  std::vector<uint8_t> d(128, 7);
  // I444 with stride 6: Y rows 6 apart, U at 18, V at 36, every plane 5 x 3.
  ASSERT_EQ(0, in.To(d.data(), 6, 5, 3, kFourccI444));
  GuardedImage u(5, 3), v(5, 3), y(5, 3);
  ASSERT_EQ(0, I420ToI444(in.y.data(), in.y.stride(), in.u.data(), in.u.stride(), in.v.data(),
                          in.v.stride(), y.data(), y.stride(), u.data(), u.stride(), v.data(),
                          v.stride(), 5, 3));
  // All three planes share the stride 6 and have three rows, so each takes 18 bytes and the frame
  // ends at 54.
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(0, memcmp(&d[6 * r], y.row(r), 5));
    EXPECT_EQ(0, memcmp(&d[18 + 6 * r], u.row(r), 5));
    EXPECT_EQ(0, memcmp(&d[36 + 6 * r], v.row(r), 5));
  }
  EXPECT_EQ(d[54], 7);
  // I400 copies luma only but still requires the chroma pointers.
  std::fill(d.begin(), d.end(), 7);
  ASSERT_EQ(0, in.To(d.data(), 0, 5, -3, kFourccI400));
  // The negative height flips the luma, so destination row r comes from source row 2 - r. The
  // default stride is the width itself, 5, and the frame ends at byte 15.
  for (int r = 0; r < 3; ++r) EXPECT_EQ(0, memcmp(&d[5 * r], in.y.row(2 - r), 5));
  EXPECT_EQ(d[15], 7);
  std::fill(d.begin(), d.end(), 7);
  EXPECT_EQ(-1, ConvertFromI420(in.y.data(), 5, nullptr, 3, in.v.data(), 3, d.data(), 0, 5, 3,
                                kFourccI400));
  EXPECT_EQ(-1, in.To(nullptr, 0, 5, 3, kFourccI420));
  EXPECT_EQ(-1, in.To(d.data(), 0, 0, 3, kFourccI420));
  EXPECT_EQ(-1, in.To(d.data(), 0, 5, 0, kFourccI420));
  // M420 can be read by the converters above but is no destination for ConvertFromI420.
  EXPECT_EQ(-1, in.To(d.data(), 0, 5, 3, kFourccM420));
  EXPECT_EQ(-1, in.To(d.data(), 0, 5, 3, kFourccMJPG));
  // The buffer was refilled before the first of the refused calls, so this covers every one of
  // them.
  for (uint8_t b : d) ASSERT_EQ(b, 7);
}

}  // namespace
