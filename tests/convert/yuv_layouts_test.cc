// Conversions among planar and semi-planar YUV layouts.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::GuardedImage16;
using qvtest::Rng;

namespace {

struct Size {
  int w, h;
};

// The u plane has one more byte of padding than v and is always top-down, while y and v follow
// bottom_up. Swapping the u and v strides in a conversion therefore gives wrong rows, even when
// pad is 0.
struct Planes {
  GuardedImage y, u, v;
  Planes(int w, int h, int cw, int ch, int pad, bool bottom_up)
      : y(w, h, pad, bottom_up), u(cw, ch, pad + 1), v(cw, ch, pad, bottom_up) {}
};

// Checks that destination chroma row r / column c of a 4:2:0 conversion comes from source
// pair (c, sr) of the interleaved plane, first byte for `first`, second otherwise.
void ExpectSplit(const GuardedImage& uv, const GuardedImage& dst, bool first, bool flip) {
  // Takes the row count from the destination plane, so the caller must have sized it to the chroma
  // height. The assertions end only this helper; the calling test goes on after a failure.
  const int ch = dst.rows();
  for (int r = 0; r < ch; ++r)
    for (int c = 0; c < dst.width(); ++c)
      ASSERT_EQ(dst.row(flip ? ch - 1 - r : r)[c], uv.row(r)[2 * c + (first ? 0 : 1)])
          << r << "," << c;
  ASSERT_TRUE(dst.guards_intact());
}

// The two functions have the same signature and differ only in which byte of a pair is U, so a
// flag is enough to describe the expectation.
struct SemiCase {
  const char* name;
  decltype(&NV12ToI420) fn;
  bool u_first;
};
const SemiCase kSemiCases[] = {{"NV12ToI420", NV12ToI420, true}, {"NV21ToI420", NV21ToI420, false}};

TEST(SemiPlanarToI420, PlanesSizesAndDestinationFlip) {
  for (const SemiCase& sc : kSemiCases) {
    for (int w : {1, 5, 8}) {
      // Odd heights leave a last chroma row that belongs to a single luma row: 3 rows give (3+1)/2
      // = 2 chroma rows.
      for (int h : {1, 3, 4, -3, -4}) {
        const int ah = h < 0 ? -h : h, cw = (w + 1) / 2, ch = (ah + 1) / 2;
        Rng rng(w * 10 + ah);
        GuardedImage sy(w, ah, 2), suv(2 * cw, ch, 1, true);
        sy.Fill(rng);
        suv.Fill(rng);
        // Width 8 gets tight y and v destinations and the other widths get padding, so both
        // contiguous and separated rows occur.
        Planes d(w, ah, cw, ch, w == 8 ? 0 : 3, false);
        ASSERT_EQ(0, sc.fn(sy.data(), sy.stride(), suv.data(), suv.stride(), d.y.data(),
                           d.y.stride(), d.u.data(), d.u.stride(), d.v.data(), d.v.stride(), w, h));
        // Luma is mirrored over ah rows: with a height of -3, source row 0 is expected in
        // destination row 2.
        for (int r = 0; r < ah; ++r)
          ASSERT_EQ(0, memcmp(d.y.row(h < 0 ? ah - 1 - r : r), sy.row(r), w)) << sc.name;
        ExpectSplit(suv, d.u, sc.u_first, h < 0);
        // V must be the other byte of the same pair, hence the negated flag with the same source
        // plane.
        ExpectSplit(suv, d.v, !sc.u_first, h < 0);
        ASSERT_TRUE(d.y.guards_intact());
      }
    }
  }
}

TEST(SemiPlanarToI420, NullLumaDestinationConvertsChromaOnly) {
  Rng rng(3);
  // A 5x3 image has (5+1)/2 = 3 pairs in a row and 2 chroma rows, which makes the plane 6 bytes by
  // 2.
  GuardedImage suv(6, 2);
  suv.Fill(rng);
  Planes d(5, 3, 3, 2, 0, false);
  // Luma source and destination are both null here; the source may be missing only because no luma
  // is written. The conversion must still succeed and produce chroma.
  ASSERT_EQ(0, NV12ToI420(nullptr, 5, suv.data(), suv.stride(), nullptr, 5, d.u.data(),
                          d.u.stride(), d.v.data(), d.v.stride(), 5, 3));
  ExpectSplit(suv, d.u, true, false);
  ExpectSplit(suv, d.v, false, false);
}

TEST(M420ToI420, RowGroupsOfThree) {
  // Stride 8, height 3: luma rows at offsets 0, 8 and 24, chroma rows at 16 and 40.
  uint8_t m420[48];
  // Each byte holds its own offset, so an expected value is simply the position it has to be read
  // from.
  for (int i = 0; i < 48; ++i) m420[i] = static_cast<uint8_t>(i);
  Planes d(5, 3, 3, 2, 1, false);
  ASSERT_EQ(0, M420ToI420(m420, 8, d.y.data(), d.y.stride(), d.u.data(), d.u.stride(), d.v.data(),
                          d.v.stride(), 5, 3));
  // Each group is two luma rows and one chroma row, 24 bytes at this stride. The third luma row
  // opens the second group at 24; the slot at 32 is unused because the height is odd, but it still
  // takes up space, so the chroma row lies at 40.
  const int luma_rows[3] = {0, 8, 24}, chroma_rows[2] = {16, 40};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_EQ(d.y.row(r)[c], luma_rows[r] + c);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      // Pairs are U first: in chroma row 1, column 2, U is read from offset 40 + 4 = 44 and V from
      // 45.
      EXPECT_EQ(d.u.row(r)[c], chroma_rows[r] + 2 * c);
      EXPECT_EQ(d.v.row(r)[c], chroma_rows[r] + 2 * c + 1);
    }
  EXPECT_TRUE(d.y.guards_intact() && d.u.guards_intact() && d.v.guards_intact());
}

// Android form: pixel stride 2 with V = U + 1 is NV12 content, V = U - 1 NV21 content.
TEST(Android420ToI420, PixelStrideDispatch) {
  const int w = 7, h = 5, cw = 4, ch = 3;
  Rng rng(4);
  // The extra column leaves room for pairs that start at byte 1. The sp plane has three bytes for
  // each chroma sample, for the pixel stride of 3 further down.
  GuardedImage sy(w, h, 1), suv(2 * cw + 1, ch, 2), sp(3 * cw, ch);
  sy.Fill(rng);
  suv.Fill(rng);
  sp.Fill(rng);
  for (int distance : {1, -1}) {
    const uint8_t* first = suv.data() + 1;  // the interleaved pairs start one byte in
    // For a distance of 1, U is the first byte of the pair and V the second. For -1 the pointers
    // trade places, yet the pair still starts at the same address, which is what the semi-planar
    // function is given.
    const uint8_t* u = distance == 1 ? first : first + 1;
    const uint8_t* v = u + distance;
    Planes a(w, h, cw, ch, 0, false), b(w, h, cw, ch, 0, false);
    ASSERT_EQ(0, Android420ToI420(sy.data(), sy.stride(), u, suv.stride(), v, suv.stride(), 2,
                                  a.y.data(), a.y.stride(), a.u.data(), a.u.stride(), a.v.data(),
                                  a.v.stride(), w, h));
    auto fn = distance == 1 ? NV12ToI420 : NV21ToI420;
    ASSERT_EQ(0, fn(sy.data(), sy.stride(), first, suv.stride(), b.y.data(), b.y.stride(),
                    b.u.data(), b.u.stride(), b.v.data(), b.v.stride(), w, h));
    EXPECT_EQ(a.y.Pixels(), b.y.Pixels());
    EXPECT_EQ(a.u.Pixels(), b.u.Pixels());
    EXPECT_EQ(a.v.Pixels(), b.v.Pixels());
  }
  // Pixel stride 3 samples every third byte; a negative height flips the source.
  for (int height : {h, -h}) {
    Planes a(w, h, cw, ch, 2, true);
    // U is taken from byte 0 and V from byte 1 of each group of three; the third byte must be
    // skipped. For column 2 that means bytes 6 and 7 of the row.
    ASSERT_EQ(0, Android420ToI420(sy.data(), sy.stride(), sp.data(), sp.stride(), sp.data() + 1,
                                  sp.stride(), 3, a.y.data(), a.y.stride(), a.u.data(),
                                  a.u.stride(), a.v.data(), a.v.stride(), w, height));
    for (int r = 0; r < ch; ++r)
      for (int c = 0; c < cw; ++c) {
        // Chroma is mirrored over its own three rows, while luma below is mirrored over five.
        const int sr = height < 0 ? ch - 1 - r : r;
        EXPECT_EQ(a.u.row(r)[c], sp.row(sr)[3 * c]);
        EXPECT_EQ(a.v.row(r)[c], sp.row(sr)[3 * c + 1]);
      }
    for (int r = 0; r < h; ++r)
      EXPECT_EQ(0, memcmp(a.y.row(r), sy.row(height < 0 ? h - 1 - r : r), w));
    EXPECT_TRUE(a.y.guards_intact() && a.u.guards_intact() && a.v.guards_intact());
  }
  // Pixel stride 1 is planar.
  Planes a(w, h, cw, ch, 0, false);
  // The two sources have different strides here, so each chroma plane must be walked with its own.
  GuardedImage su(cw, ch, 3), sv(cw, ch);
  su.Fill(rng);
  sv.Fill(rng);
  ASSERT_EQ(0, Android420ToI420(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(),
                                sv.stride(), 1, a.y.data(), a.y.stride(), a.u.data(), a.u.stride(),
                                a.v.data(), a.v.stride(), w, h));
  // With a pixel stride of 1 the chroma planes have to arrive unchanged, without any pair
  // handling.
  EXPECT_EQ(a.u.Pixels(), su.Pixels());
  EXPECT_EQ(a.v.Pixels(), sv.Pixels());
}

TEST(I420ToNV12, MergeBothOrdersAndFlipDestination) {
  for (int h : {3, -3, 4}) {
    const int ah = h < 0 ? -h : h, ch = (ah + 1) / 2;
    Rng rng(ah);
    Planes s(5, ah, 3, ch, 1, false);
    s.y.Fill(rng);
    s.u.Fill(rng);
    s.v.Fill(rng);
    for (bool nv21 : {false, true}) {
      // The chroma destination is bottom-up and the luma destination is not, so a negative height
      // has to reverse a stride that is already negative.
      GuardedImage dy(5, ah, 2), duv(6, ch, 1, true);
      auto fn = nv21 ? I420ToNV21 : I420ToNV12;
      ASSERT_EQ(0, fn(s.y.data(), s.y.stride(), s.u.data(), s.u.stride(), s.v.data(), s.v.stride(),
                      dy.data(), dy.stride(), duv.data(), duv.stride(), 5, h));
      for (int r = 0; r < ah; ++r)
        ASSERT_EQ(0, memcmp(dy.row(h < 0 ? ah - 1 - r : r), s.y.row(r), 5));
      for (int r = 0; r < ch; ++r)
        for (int c = 0; c < 3; ++c) {
          // Finds the pair that source chroma row r must land in: with a height of -3 there are
          // two chroma rows, and row 0 goes to row 1.
          const uint8_t* pair = duv.row(h < 0 ? ch - 1 - r : r) + 2 * c;
          EXPECT_EQ(pair[nv21 ? 1 : 0], s.u.row(r)[c]);
          EXPECT_EQ(pair[nv21 ? 0 : 1], s.v.row(r)[c]);
        }
      EXPECT_TRUE(dy.guards_intact() && duv.guards_intact());
    }
  }
}

TEST(NV21ToNV12, SwapsPairsFlipsSourceCoalesces) {
  for (int h : {3, -3}) {
    // Without padding the rows of a plane are contiguous and can be handled as one long row; with
    // padding they cannot. Both must give the same pixels, also when the source is flipped.
    for (int pad : {0, 2}) {
      Rng rng(7 + pad);
      GuardedImage sy(5, 3, pad), svu(6, 2, pad), dy(5, 3, pad), duv(6, 2, pad);
      sy.Fill(rng);
      svu.Fill(rng);
      ASSERT_EQ(0, NV21ToNV12(sy.data(), sy.stride(), svu.data(), svu.stride(), dy.data(),
                              dy.stride(), duv.data(), duv.stride(), 5, h));
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
          // The constant 1 is the last chroma row index, as three luma rows have two chroma rows.
          // Each pair must come out with its bytes exchanged.
          const uint8_t* s = svu.row(h < 0 ? 1 - r : r) + 2 * c;
          EXPECT_EQ(duv.row(r)[2 * c], s[1]);
          EXPECT_EQ(duv.row(r)[2 * c + 1], s[0]);
        }
      for (int r = 0; r < 3; ++r) EXPECT_EQ(0, memcmp(dy.row(r), sy.row(h < 0 ? 2 - r : r), 5));
      EXPECT_TRUE(dy.guards_intact() && duv.guards_intact());
    }
  }
}

TEST(SplitMergeUV, RoundTripWithFlips) {
  for (int pad : {0, 3}) {
    Rng rng(pad);
    // The interleaved planes get twice the padding, as they carry two bytes for each position of
    // the single planes.
    GuardedImage uv(2 * 5, 3, 2 * pad), u(5, 3, pad), v(5, 3, pad), back(2 * 5, 3, 2 * pad);
    uv.Fill(rng);
    // Flips while splitting, so source row 0 is expected in row 2 of both planes.
    SplitUVPlane(uv.data(), uv.stride(), u.data(), u.stride(), v.data(), v.stride(), 5, -3);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(u.row(2 - r)[c], uv.row(r)[2 * c]);
        EXPECT_EQ(v.row(2 - r)[c], uv.row(r)[2 * c + 1]);
      }
    // A second negative height turns the rows back, so the merged plane must match the original
    // exactly.
    MergeUVPlane(u.data(), u.stride(), v.data(), v.stride(), back.data(), back.stride(), 5, -3);
    EXPECT_EQ(back.Pixels(), uv.Pixels());
    EXPECT_TRUE(u.guards_intact() && v.guards_intact() && back.guards_intact());
  }
}

TEST(I400ToYuv, NeutralChroma) {
  // Declared outside the loops, so each size continues the sequence and gets other luma contents.
  Rng rng(9);
  for (int w : {1, 5}) {
    for (int h : {1, -3}) {
      const int ah = h < 0 ? -h : h, cw = (w + 1) / 2, ch = (ah + 1) / 2;
      GuardedImage sy(w, ah, 1);
      sy.Fill(rng);
      Planes d(w, ah, cw, ch, 1, false);
      GuardedImage vu(2 * cw, ch, 1), y2(w, ah);
      ASSERT_EQ(0, I400ToI420(sy.data(), sy.stride(), d.y.data(), d.y.stride(), d.u.data(),
                              d.u.stride(), d.v.data(), d.v.stride(), w, h));
      ASSERT_EQ(0, I400ToNV21(sy.data(), sy.stride(), y2.data(), y2.stride(), vu.data(),
                              vu.stride(), w, h));
      for (int r = 0; r < ah; ++r) {
        EXPECT_EQ(0, memcmp(d.y.row(r), sy.row(h < 0 ? ah - 1 - r : r), w));
        EXPECT_EQ(0, memcmp(y2.row(r), sy.row(h < 0 ? ah - 1 - r : r), w));
      }
      // The value 128 is the midpoint of 8-bit chroma, that is, no colour. Pixels() leaves out the
      // padding, so the lengths are exactly cw * ch for a plane and twice that for the pairs.
      EXPECT_EQ(d.u.Pixels(), std::vector<uint8_t>(cw * ch, 128));
      EXPECT_EQ(d.v.Pixels(), std::vector<uint8_t>(cw * ch, 128));
      EXPECT_EQ(vu.Pixels(), std::vector<uint8_t>(2 * cw * ch, 128));
      EXPECT_TRUE(d.u.guards_intact() && vu.guards_intact() && y2.guards_intact());
    }
  }
}

TEST(BitDepth, TenBitRoundTripValues) {
  const uint8_t y8[4] = {0, 128, 255, 1};
  const uint8_t c8[1] = {64};
  uint16_t y16[4], u16[1], v16[1];
  // Widening repeats the top bits in the low ones, so the full range maps to the full range: 128
  // becomes (128 << 2) + (128 >> 6) = 514, 255 becomes 1020 + 3 = 1023, and 64 becomes 256 + 1 =
  // 257.
  ASSERT_EQ(0, I420ToI010(y8, 2, c8, 1, c8, 1, y16, 2, u16, 1, v16, 1, 2, 2));
  EXPECT_EQ(y16[0], 0);
  EXPECT_EQ(y16[1], 514);
  EXPECT_EQ(y16[2], 1023);
  EXPECT_EQ(y16[3], 4);
  EXPECT_EQ(u16[0], 257);
  // Narrowing drops two bits and clamps: 1023 >> 2 = 255, 1024 >> 2 = 256 is limited to 255, 4
  // gives 1 and 3 gives 0. The out-of-range inputs are there to show that the result does not
  // wrap.
  const uint16_t s16[4] = {1023, 1024, 4, 3};
  const uint16_t c16[1] = {4095};
  uint8_t y[4], u[1], v[1];
  ASSERT_EQ(0, I010ToI420(s16, 2, c16, 1, c16, 1, y, 2, u, 1, v, 1, 2, -2));
  // Source flipped: destination row 0 is source row 1.
  EXPECT_EQ(y[0], 1);
  EXPECT_EQ(y[1], 0);
  EXPECT_EQ(y[2], 255);
  EXPECT_EQ(y[3], 255);
  EXPECT_EQ(u[0], 255);
}

// ---- Argument checks: -1 with nothing written ----

// Calls a conversion with planes p[0..n) (sources then destinations), some of which may be
// null, and the given size.
using Call = std::function<int(uint8_t* const*, int, int)>;
// Describes a conversion by plane numbers, so one routine can null each argument in turn without
// knowing the signature. The two luma indices must match the order in which the call passes its
// planes.
struct CheckCase {
  const char* name;
  int planes;
  int optional_luma;  // index of the destination luma that may be null, or -1
  int luma_source;    // index of its source, or -1
  Call call;
};

// The pointer must be aligned for uint16_t; RunChecks ensures this with 8-byte aligned buffers
// whose size, 96, is a multiple of 8.
uint16_t* W(uint8_t* p) { return reinterpret_cast<uint16_t*>(p); }

const CheckCase kChecks[] = {
    {"NV12ToI420", 5, 2, 0,
     [](uint8_t* const* p, int w, int h) {
       return NV12ToI420(p[0], 8, p[1], 8, p[2], 8, p[3], 8, p[4], 8, w, h);
     }},
    {"NV21ToI420", 5, 2, 0,
     [](uint8_t* const* p, int w, int h) {
       return NV21ToI420(p[0], 8, p[1], 8, p[2], 8, p[3], 8, p[4], 8, w, h);
     }},
    {"M420ToI420", 4, 1, -1,
     [](uint8_t* const* p, int w, int h) {
       // Luma and chroma share the single source pointer, so it stays required even when no luma
       // is written; that is why this entry gives no luma source.
       return M420ToI420(p[0], 8, p[1], 8, p[2], 8, p[3], 8, w, h);
     }},
    {"Android420ToI420", 6, 3, 0,
     [](uint8_t* const* p, int w, int h) {
       return Android420ToI420(p[0], 8, p[1], 8, p[2], 8, 1, p[3], 8, p[4], 8, p[5], 8, w, h);
     }},
    {"I420ToNV12", 5, -1, -1,
     [](uint8_t* const* p, int w, int h) {
       return I420ToNV12(p[0], 8, p[1], 8, p[2], 8, p[3], 8, p[4], 8, w, h);
     }},
    {"I420ToNV21", 5, -1, -1,
     [](uint8_t* const* p, int w, int h) {
       return I420ToNV21(p[0], 8, p[1], 8, p[2], 8, p[3], 8, p[4], 8, w, h);
     }},
    {"NV21ToNV12", 4, 2, 0,
     [](uint8_t* const* p, int w, int h) {
       return NV21ToNV12(p[0], 8, p[1], 8, p[2], 8, p[3], 8, w, h);
     }},
    {"I400ToI420", 4, 1, 0,
     [](uint8_t* const* p, int w, int h) {
       return I400ToI420(p[0], 8, p[1], 8, p[2], 8, p[3], 8, w, h);
     }},
    {"I400ToNV21", 3, 1, 0,
     [](uint8_t* const* p, int w, int h) { return I400ToNV21(p[0], 8, p[1], 8, p[2], 8, w, h); }},
    {"I010ToI420", 6, -1, -1,
     [](uint8_t* const* p, int w, int h) {
       // Strides of 16-bit planes count samples: 4 samples cover the same 8 bytes as the 8-bit
       // planes' stride.
       return I010ToI420(W(p[0]), 4, W(p[1]), 4, W(p[2]), 4, p[3], 8, p[4], 8, p[5], 8, w, h);
     }},
    {"I420ToI010", 6, -1, -1,
     [](uint8_t* const* p, int w, int h) {
       return I420ToI010(p[0], 8, p[1], 8, p[2], 8, W(p[3]), 4, W(p[4]), 4, W(p[5]), 4, w, h);
     }},
};

// Runs the argument checks of one function: every null plane (a null optional luma
// destination is accepted), a width of 0 or less and a height of 0 give -1 and write nothing.
void RunChecks(const CheckCase& c, int min_width_rejected) {
  // Large enough for every entry at 4x4, since the accepted calls really convert. The largest
  // plane is the M420 source: six rows of 8 bytes, 48 in all.
  alignas(8) static uint8_t buffers[6][96];
  // The buffers are static and shared by all cases, so each run has to restore the marker value
  // first.
  for (auto& b : buffers) memset(b, 7, sizeof b);
  uint8_t* p[6];
  for (int i = 0; i < 6; ++i) p[i] = buffers[i];
  for (int i = 0; i < c.planes; ++i) {
    uint8_t* saved = p[i];
    // One plane is null at a time and is restored at the end of the pass, so each result belongs
    // to a single argument.
    p[i] = nullptr;
    if (i == c.optional_luma) {
      EXPECT_EQ(0, c.call(p, 4, 4)) << c.name << " null luma destination";
      // This call succeeded and wrote chroma, so the marker value is put back before the final
      // check can rely on it.
      for (auto& b : buffers) memset(b, 7, sizeof b);
    } else {
      EXPECT_EQ(-1, c.call(p, 4, 4)) << c.name << " null plane " << i;
    }
    p[i] = saved;
  }
  if (c.luma_source >= 0) {
    // A null luma source is accepted only when no luma is written.
    uint8_t* saved = p[c.luma_source];
    p[c.luma_source] = nullptr;
    EXPECT_EQ(-1, c.call(p, 4, 4)) << c.name << " null luma source";
    uint8_t* saved_dst = p[c.optional_luma];
    p[c.optional_luma] = nullptr;
    EXPECT_EQ(0, c.call(p, 4, 4)) << c.name << " no luma at all";
    // The accepted call has written again; without this refill the check at the end would blame
    // the rejected calls.
    for (auto& b : buffers) memset(b, 7, sizeof b);
    p[c.optional_luma] = saved_dst;
    p[c.luma_source] = saved;
  }
  EXPECT_EQ(-1, c.call(p, 0, 4)) << c.name;
  EXPECT_EQ(-1, c.call(p, 4, 0)) << c.name;
  // A negative value asks for the negative width check as well; any other value would leave it
  // out.
  if (min_width_rejected < 0) EXPECT_EQ(-1, c.call(p, -4, 4)) << c.name;
  // Looks at the source buffers too, as all six hold the same marker value.
  for (auto& b : buffers)
    for (uint8_t x : b) ASSERT_EQ(x, 7) << c.name;
}

TEST(YuvLayoutChecks, RejectBeforeWriting) {
  for (const CheckCase& c : kChecks) RunChecks(c, -1);
}

}  // namespace

// ---- Chroma resampling through the plane scaler ----

namespace {

// The flags tell which chroma dimensions are halved on each side, and the test derives from them
// both the plane sizes and the scaling it expects.
struct ResampleCase {
  const char* name;
  decltype(&I422ToI420) fn;
  bool src_half_w, src_half_h;  // source chroma subsampling
  bool dst_half_w, dst_half_h;  // destination chroma subsampling
};
const ResampleCase kResample[] = {
    {"I422ToI420", I422ToI420, true, false, true, true},
    {"I444ToI420", I444ToI420, false, false, true, true},
    {"I420ToI422", I420ToI422, true, true, true, false},
    {"I420ToI444", I420ToI444, true, true, false, false},
};

// Rounds away from zero and keeps the sign, so a mirrored size has the same magnitude as the
// upright one: Half(5) is 3 and Half(-5) is -((1+5)/2) = -3. Plain (n + 1) / 2 would give -2 for
// -5.
int Half(int n) { return n >= 0 ? (n + 1) / 2 : -((1 - n) / 2); }

// Each plane is the bilinear scaling of its source plane from the signed source size (a
// negative height flips, a negative width mirrors) to the positive destination size.
TEST(ChromaResampling, PlanesAreBilinearScalesOfTheSource) {
  for (const ResampleCase& rc : kResample) {
    for (const Size& s : std::vector<Size>{{5, 3}, {8, 4}, {1, 1}, {7, 1}, {6, -5}, {-5, 3}}) {
      const int aw = s.w < 0 ? -s.w : s.w, ah = s.h < 0 ? -s.h : s.h;
      // The sign is kept on purpose, because the scaler reads the flip or mirror from it.
      // I422ToI420 at 6x-5 has a source chroma size of 3x-5 and a destination of 3x3.
      const int scw = rc.src_half_w ? Half(s.w) : s.w, sch = rc.src_half_h ? Half(s.h) : s.h;
      // Images need positive sizes, so the allocation uses the magnitudes while the calls below
      // keep the signed values.
      const int acw = scw < 0 ? -scw : scw, ach = sch < 0 ? -sch : sch;
      const int dcw = rc.dst_half_w ? (aw + 1) / 2 : aw, dch = rc.dst_half_h ? (ah + 1) / 2 : ah;
      Rng rng(aw * 11 + ah);
      Planes src(aw, ah, acw, ach, 1, false);
      src.y.Fill(rng);
      src.u.Fill(rng);
      src.v.Fill(rng);
      // The result goes to padded, partly bottom-up planes and the reference to top-down ones, so
      // the match cannot depend on a shared memory layout.
      Planes got(aw, ah, dcw, dch, 2, true), want(aw, ah, dcw, dch, 0, false);
      ASSERT_EQ(0, rc.fn(src.y.data(), src.y.stride(), src.u.data(), src.u.stride(), src.v.data(),
                         src.v.stride(), got.y.data(), got.y.stride(), got.u.data(), got.u.stride(),
                         got.v.data(), got.v.stride(), s.w, s.h))
          << rc.name;
      // Source and destination have the same magnitude here, so luma is not resampled; the call
      // only applies the flip or mirror.
      ScalePlane(src.y.data(), src.y.stride(), s.w, s.h, want.y.data(), want.y.stride(), aw, ah,
                 kScaleFilterBilinear);
      ScalePlane(src.u.data(), src.u.stride(), scw, sch, want.u.data(), want.u.stride(), dcw, dch,
                 kScaleFilterBilinear);
      ScalePlane(src.v.data(), src.v.stride(), scw, sch, want.v.data(), want.v.stride(), dcw, dch,
                 kScaleFilterBilinear);
      EXPECT_EQ(got.y.Pixels(), want.y.Pixels()) << rc.name << " " << s.w << "x" << s.h;
      EXPECT_EQ(got.u.Pixels(), want.u.Pixels()) << rc.name << " " << s.w << "x" << s.h;
      EXPECT_EQ(got.v.Pixels(), want.v.Pixels()) << rc.name << " " << s.w << "x" << s.h;
      // Holds only for positive sizes, since otherwise the rows or columns come out reversed.
      if (s.w > 0 && s.h > 0) {
        EXPECT_EQ(got.y.Pixels(), src.y.Pixels()) << "luma is a plain copy";
      }
      EXPECT_TRUE(got.y.guards_intact() && got.u.guards_intact() && got.v.guards_intact());
    }
  }
}

TEST(ChromaResampling, NullPlanesAndZeroSizesRejected) {
  alignas(8) static uint8_t b[6][64];
  for (const ResampleCase& rc : kResample) {
    for (auto& x : b) memset(x, 7, sizeof x);
    for (int k = 0; k < 6; ++k) {
      // Rebuilt for every pass, so the null from the previous one is gone.
      uint8_t* p[6] = {b[0], b[1], b[2], b[3], b[4], b[5]};
      p[k] = nullptr;
      const int want = k == 3 ? 0 : -1;  // a null luma destination skips luma
      EXPECT_EQ(want, rc.fn(p[0], 4, p[1], 4, p[2], 4, p[3], 4, p[4], 4, p[5], 4, 4, 4))
          << rc.name << " plane " << k;
      // The accepted call wrote to the chroma buffers, so they are marked again for the final
      // check.
      if (k == 3)
        for (auto& x : b) memset(x, 7, sizeof x);
    }
    EXPECT_EQ(-1, rc.fn(nullptr, 4, b[1], 4, b[2], 4, b[3], 4, b[4], 4, b[5], 4, 4, 4));
    // Only a zero width is tried: a negative one mirrors in these functions and is valid, unlike
    // in the layout conversions checked above.
    EXPECT_EQ(-1, rc.fn(b[0], 4, b[1], 4, b[2], 4, b[3], 4, b[4], 4, b[5], 4, 0, 4));
    EXPECT_EQ(-1, rc.fn(b[0], 4, b[1], 4, b[2], 4, b[3], 4, b[4], 4, b[5], 4, 4, 0));
    for (auto& x : b)
      for (uint8_t v : x) ASSERT_EQ(v, 7) << rc.name;
  }
}

// 4:2:2 and 4:4:4 to NV21 equal the conversion to I420 followed by a V-first merge.
TEST(ToNV21, EqualsI420ThenMerge) {
  for (bool from444 : {false, true}) {
    for (int h : {5, -5, 2}) {
      // The source chroma keeps all rows in both formats; its width is 7 for 4:4:4 and (7+1)/2 = 4
      // for 4:2:2.
      const int w = 7, ah = h < 0 ? -h : h, scw = from444 ? w : 4;
      Rng rng(ah + from444);
      Planes src(w, ah, scw, ah, 1, false);
      src.y.Fill(rng);
      src.u.Fill(rng);
      src.v.Fill(rng);
      const int ch = (ah + 1) / 2;
      Planes ref(w, ah, 4, ch, 0, false);
      // Each vu row holds four pairs, the chroma width of a 7-pixel row, and the planes are padded
      // while the reference luma is tight.
      GuardedImage y(w, ah, 1), vu(8, ch, 2);
      auto to420 = from444 ? I444ToI420 : I422ToI420;
      auto tonv21 = from444 ? I444ToNV21 : I422ToNV21;
      // The reference receives the same signed height, so both results are already flipped and are
      // compared row by row without mirroring.
      ASSERT_EQ(0, to420(src.y.data(), src.y.stride(), src.u.data(), src.u.stride(), src.v.data(),
                         src.v.stride(), ref.y.data(), ref.y.stride(), ref.u.data(), ref.u.stride(),
                         ref.v.data(), ref.v.stride(), w, h));
      ASSERT_EQ(0, tonv21(src.y.data(), src.y.stride(), src.u.data(), src.u.stride(), src.v.data(),
                          src.v.stride(), y.data(), y.stride(), vu.data(), vu.stride(), w, h));
      EXPECT_EQ(y.Pixels(), ref.y.Pixels());
      for (int r = 0; r < ch; ++r)
        for (int c = 0; c < 4; ++c) {
          // V comes first in each pair: column 3 of the reference planes must appear as bytes 6
          // (V) and 7 (U).
          EXPECT_EQ(vu.row(r)[2 * c], ref.v.row(r)[c]);
          EXPECT_EQ(vu.row(r)[2 * c + 1], ref.u.row(r)[c]);
        }
      EXPECT_TRUE(y.guards_intact() && vu.guards_intact());
    }
  }
}

TEST(ToNV21, ArgumentsChecked) {
  alignas(8) static uint8_t b[5][64];
  for (auto fn : {I422ToNV21, I444ToNV21}) {
    for (auto& x : b) memset(x, 7, sizeof x);
    for (int k = 0; k < 5; ++k) {
      uint8_t* p[5] = {b[0], b[1], b[2], b[3], b[4]};
      p[k] = nullptr;
      // Plane 3 is the luma destination, the only one that may be null; the conversion then
      // succeeds and writes just the pairs.
      const int want = k == 3 ? 0 : -1;
      EXPECT_EQ(want, fn(p[0], 4, p[1], 4, p[2], 4, p[3], 4, p[4], 8, 4, 4)) << k;
      // Puts the marker back after the one accepted call, so the last loop judges only the
      // rejected ones.
      if (k == 3)
        for (auto& x : b) memset(x, 7, sizeof x);
    }
    // A negative width is rejected here, although the I420 conversions of the same sources accept
    // it as a mirror.
    for (int w : {0, -4}) EXPECT_EQ(-1, fn(b[0], 4, b[1], 4, b[2], 4, b[3], 4, b[4], 8, w, 4));
    EXPECT_EQ(-1, fn(b[0], 4, b[1], 4, b[2], 4, b[3], 4, b[4], 8, 4, 0));
    for (auto& x : b)
      for (uint8_t v : x) ASSERT_EQ(v, 7);
  }
}

}  // namespace
