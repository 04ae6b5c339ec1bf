// Transposition, plane and UV-plane turns, and mirrors, checked against per-pixel
// definitions of each geometric map.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::Rng;

namespace {

// The moves under test, shared by the plane and the UV tables. kMirror appears in the plane table
// only; its UV counterpart is checked as a row kernel in MirrorRows.
enum class Turn { kTranspose, k90, k180, k270, kMirror };

// Source (column, row) of destination pixel (c, r) for a source of w x h.
void SourceOf(Turn t, int w, int h, int c, int r, int* sc, int* sr) {
  // The map runs from destination back to source, so a caller can walk the destination and find
  // one expected value per pixel. For a 3 x 2 source and k90, destination (0, 0) reads column 0 of
  // row 2 - 1 - 0 = 1, the bottom-left pixel. The caller must keep c and r inside the turned size:
  // for quarter turns c runs to h and r to w, or the subtractions leave the source.
  switch (t) {
    case Turn::kTranspose:
      *sc = r;
      *sr = c;
      break;
    case Turn::k90:
      *sc = r;
      *sr = h - 1 - c;
      break;
    // The opposite quarter turn starts from the last column: for a 3 x 2 source, destination (0,
    // 0) reads column 3 - 1 - 0 = 2 of row 0, the top-right pixel.
    case Turn::k270:
      *sc = w - 1 - r;
      *sr = c;
      break;
    case Turn::k180:
      *sc = w - 1 - c;
      *sr = h - 1 - r;
      break;
    case Turn::kMirror:
      *sc = w - 1 - c;
      *sr = r;
      break;
  }
}

// True for the moves whose destination is h wide and w high. A new Turn that exchanges the sides
// must be added here as well as in SourceOf, because the destination images are sized from this
// answer.
bool Quarter(Turn t) { return t == Turn::kTranspose || t == Turn::k90 || t == Turn::k270; }

using PlaneFn = void (*)(const uint8_t*, int, uint8_t*, int, int, int);
using UVFn = void (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int);

struct PlaneCase {
  const char* name;
  PlaneFn fn;
  Turn turn;
};

// Function and Turn must name the same move in each row, since the expected pixels come from the
// Turn alone.
const PlaneCase kPlaneCases[] = {
    {"TransposePlane", TransposePlane, Turn::kTranspose},
    {"RotatePlane90", RotatePlane90, Turn::k90},
    {"RotatePlane180", RotatePlane180, Turn::k180},
    {"RotatePlane270", RotatePlane270, Turn::k270},
    {"MirrorPlane", MirrorPlane, Turn::kMirror},
};

// Size of the source, before any turn. The UV tests read w as a count of pairs, so their source
// rows are 2 * w bytes long.
struct Size {
  int w, h;
};
// Heights around the 8-row strips, odd widths; widths past the 64-column chunks of a strip
// and the 256-column bands of a transposition, with remainders; chroma pairs past two of
// their 16 x 16 register blocks, with remainders and without.
const Size kSizes[] = {{1, 1}, {3, 2}, {5, 11},  {7, 8},   {13, 17},
                       {2, 9}, {9, 3}, {83, 16}, {261, 19}, {37, 35}, {32, 48}};

TEST(PlaneTurns, MatchPerPixelDefinition) {
  for (const PlaneCase& pc : kPlaneCases) {
    for (const Size& s : kSizes) {
      // Layout 0 has tight source rows, layout 1 adds padding and layout 2 stores the rows
      // bottom-up, so stride handling is covered apart from the pixel map.
      for (int layout = 0; layout < 3; ++layout) {
        const int pad = layout == 1 ? 3 : 0;
        const bool bottom_up = layout == 2;
        // The seed depends on the size alone, so all functions and layouts of one size start from
        // the same seed and a failure can be repeated.
        Rng rng(s.w * 31 + s.h);
        GuardedImage src(s.w, s.h, pad, bottom_up);
        src.Fill(rng);
        const int dw = Quarter(pc.turn) ? s.h : s.w;
        const int dh = Quarter(pc.turn) ? s.w : s.h;
        // The extra byte of padding gives the destination a different stride from the source even
        // when the width is kept, so a function that used one stride for both images would put
        // rows in the wrong place.
        GuardedImage dst(dw, dh, pad + 1, bottom_up);
        // Width and height are those of the source for quarter turns too; the function itself
        // exchanges them for the destination.
        pc.fn(src.data(), src.stride(), dst.data(), dst.stride(), s.w, s.h);
        // Checked ahead of the pixels, so a write outside the destination is reported as such and
        // not as a wrong pixel.
        ASSERT_TRUE(dst.guards_intact()) << pc.name;
        for (int r = 0; r < dh; ++r) {
          for (int c = 0; c < dw; ++c) {
            int sc, sr;
            SourceOf(pc.turn, s.w, s.h, c, r, &sc, &sr);
            ASSERT_EQ(dst.row(r)[c], src.row(sr)[sc])
                << pc.name << " " << s.w << "x" << s.h << " layout " << layout << " at " << c << ","
                << r;
          }
        }
      }
    }
  }
}

TEST(PlaneTurns, ThreeByTwoExample) {
  // Two rows, 1 2 3 above 4 5 6. All six values differ, so a wrong direction of turn shows at
  // once.
  const uint8_t src[6] = {1, 2, 3, 4, 5, 6};
  uint8_t dst[6];
  // The destination stride drops to 2 because the result is 2 wide and 3 high. Each result row is
  // a source column read from the bottom up: 4 1, then 5 2, then 6 3.
  RotatePlane90(src, 3, dst, 2, 3, 2);
  EXPECT_EQ(std::vector<uint8_t>(dst, dst + 6), (std::vector<uint8_t>{4, 1, 5, 2, 6, 3}));
  // Here the columns are taken from the right and read downwards: 3 6, then 2 5, then 1 4.
  RotatePlane270(src, 3, dst, 2, 3, 2);
  EXPECT_EQ(std::vector<uint8_t>(dst, dst + 6), (std::vector<uint8_t>{3, 6, 2, 5, 1, 4}));
  RotatePlane180(src, 3, dst, 3, 3, 2);
  EXPECT_EQ(std::vector<uint8_t>(dst, dst + 6), (std::vector<uint8_t>{6, 5, 4, 3, 2, 1}));
}

TEST(PlaneTurns, HalfTurnInPlace) {
  // The sizes above, and rows long enough to be exchanged in several pieces.
  std::vector<Size> sizes(std::begin(kSizes), std::end(kSizes));
  // Odd heights leave a middle row that has to be reversed onto itself, while 2049 x 2 has an odd
  // width and no middle row.
  for (Size s : {Size{2500, 3}, Size{2049, 2}, Size{1025, 1}, Size{2048, 5}}) sizes.push_back(s);
  for (const Size& s : sizes) {
    for (int pad : {0, 2}) {
      Rng rng(s.w + 7 * s.h);
      GuardedImage img(s.w, s.h, pad);
      img.Fill(rng);
      // The turn overwrites its own source, so the expected pixels have to come from a copy taken
      // beforehand.
      const GuardedImage orig = img;
      // Source and destination are the same memory with the same stride. Writing row 0 outright
      // would destroy the pixels that row h - 1 still needs, so opposite rows must be exchanged.
      RotatePlane180(img.data(), img.stride(), img.data(), img.stride(), s.w, s.h);
      ASSERT_TRUE(img.guards_intact());
      for (int r = 0; r < s.h; ++r)
        for (int c = 0; c < s.w; ++c)
          ASSERT_EQ(img.row(r)[c], orig.row(s.h - 1 - r)[s.w - 1 - c]) << s.w << "x" << s.h;
    }
  }
}

TEST(MirrorPlane, NegativeHeightFlipsSourceAndZeroWritesNothing) {
  Rng rng(5);
  GuardedImage src(5, 3, 1), dst(5, 3, 2);
  src.Fill(rng);
  // A known value that makes any write by the zero-height call visible in the 15 pixels of the 5 x
  // 3 image.
  dst.Fill(uint8_t{9});
  MirrorPlane(src.data(), src.stride(), dst.data(), dst.stride(), 5, 0);
  EXPECT_EQ(dst.Pixels(), std::vector<uint8_t>(15, 9));
  // The minus sign means that the source is read from its last row upwards. Together with the
  // mirror this makes a half turn: destination (0, 0) takes source column 4 of row 2.
  MirrorPlane(src.data(), src.stride(), dst.data(), dst.stride(), 5, -3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_EQ(dst.row(r)[c], src.row(2 - r)[4 - c]);
  EXPECT_TRUE(dst.guards_intact());
}

struct UVCase {
  const char* name;
  UVFn fn;
  Turn turn;
};

// TransposeUV and the rotations split interleaved pairs into two planes while turning, so the
// geometry is the same as for a single plane and SourceOf can be reused.
const UVCase kUVCases[] = {
    {"TransposeUV", TransposeUV, Turn::kTranspose},
    {"RotateUV90", RotateUV90, Turn::k90},
    {"RotateUV180", RotateUV180, Turn::k180},
    {"RotateUV270", RotateUV270, Turn::k270},
};

TEST(UVTurns, MatchPerPixelDefinitionOfEachHalf) {
  for (const UVCase& uc : kUVCases) {
    for (const Size& s : kSizes) {
      for (int layout = 0; layout < 3; ++layout) {
        const int pad = layout == 1 ? 3 : 0;
        const bool bottom_up = layout == 2;
        Rng rng(s.w * 17 + s.h);
        GuardedImage src(2 * s.w, s.h, pad, bottom_up);
        src.Fill(rng);
        const int dw = Quarter(uc.turn) ? s.h : s.w;
        const int dh = Quarter(uc.turn) ? s.w : s.h;
        // U follows the layout, but V has its own padding and is not asked to be bottom-up. The
        // three strides therefore differ in layout 2, and neither output may borrow the other's.
        GuardedImage du(dw, dh, pad, bottom_up), dv(dw, dh, pad + 2);
        uc.fn(src.data(), src.stride(), du.data(), du.stride(), dv.data(), dv.stride(), s.w, s.h);
        ASSERT_TRUE(du.guards_intact() && dv.guards_intact()) << uc.name;
        for (int r = 0; r < dh; ++r) {
          for (int c = 0; c < dw; ++c) {
            int sc, sr;
            SourceOf(uc.turn, s.w, s.h, c, r, &sc, &sr);
            // SourceOf gives a pair position, not a byte position: pair sc starts at byte 2 * sc
            // with U, and V is the byte after it.
            ASSERT_EQ(du.row(r)[c], src.row(sr)[2 * sc]) << uc.name << " " << s.w << "x" << s.h;
            ASSERT_EQ(dv.row(r)[c], src.row(sr)[2 * sc + 1]) << uc.name;
          }
        }
      }
    }
  }
}

TEST(UVTurns, QuarterTurnOfPairs) {
  // Two rows of two pairs: (10, 11) (20, 21) above (30, 31) (40, 41). The source stride is 4 bytes
  // although the width passed is 2. After the turn, the left pairs read upwards form the top row,
  // hence 30 10 in U and 31 11 in V.
  const uint8_t src[8] = {10, 11, 20, 21, 30, 31, 40, 41};
  uint8_t u[4], v[4];
  RotateUV90(src, 4, u, 2, v, 2, 2, 2);
  EXPECT_EQ(std::vector<uint8_t>(u, u + 4), (std::vector<uint8_t>{30, 10, 40, 20}));
  EXPECT_EQ(std::vector<uint8_t>(v, v + 4), (std::vector<uint8_t>{31, 11, 41, 21}));
}

TEST(MirrorRows, Kernels) {
  const uint8_t one = 42;
  uint8_t out1 = 0;
  MirrorRow_C(&one, &out1, 1);
  EXPECT_EQ(out1, 42);
  const uint8_t uv[4] = {1, 2, 3, 4};
  uint8_t u[2], v[2];
  // The pairs change order but their halves do not: (1, 2) (3, 4) becomes U 3 1 and V 4 2.
  MirrorUVRow_C(uv, u, v, 2);
  EXPECT_EQ(u[0], 3);
  EXPECT_EQ(u[1], 1);
  EXPECT_EQ(v[0], 4);
  EXPECT_EQ(v[1], 2);
  const uint8_t argb[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  uint8_t out[12];
  // Whole pixels change places and the four bytes within one keep their order, so the result
  // starts with 9 10 11 12 and not with 12.
  ARGBMirrorRow_C(argb, out, 3);
  EXPECT_EQ(std::vector<uint8_t>(out, out + 12),
            (std::vector<uint8_t>{9, 10, 11, 12, 5, 6, 7, 8, 1, 2, 3, 4}));
}

// ---- Image mirrors ----

TEST(ImageMirror, I420MirrorsEveryPlaneAndFlipsSource) {
  for (int height : {3, -3}) {
    Rng rng(11);
    // Chroma sizes round up: a 5 x 3 image has (5 + 1) / 2 = 3 chroma columns and (3 + 1) / 2 = 2
    // chroma rows. Differing paddings keep the strides of the planes apart.
    GuardedImage sy(5, 3, 1), su(3, 2), sv(3, 2, 2);
    GuardedImage dy(5, 3, 0, true), du(3, 2, 1), dv(3, 2);
    sy.Fill(rng);
    su.Fill(rng);
    sv.Fill(rng);
    ASSERT_EQ(0, I420Mirror(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(), sv.stride(),
                            dy.data(), dy.stride(), du.data(), du.stride(), dv.data(), dv.stride(),
                            5, height));
    const bool flip = height < 0;
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 5; ++c) EXPECT_EQ(dy.row(r)[c], sy.row(flip ? 2 - r : r)[4 - c]);
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c) {
        // A flipped chroma plane turns over its own two rows, so row 0 comes from row 1, while
        // luma row 0 comes from row 2.
        EXPECT_EQ(du.row(r)[c], su.row(flip ? 1 - r : r)[2 - c]);
        EXPECT_EQ(dv.row(r)[c], sv.row(flip ? 1 - r : r)[2 - c]);
      }
    EXPECT_TRUE(dy.guards_intact() && du.guards_intact() && dv.guards_intact());
  }
}

TEST(ImageMirror, I400AndARGB) {
  for (int height : {4, -4}) {
    Rng rng(12);
    GuardedImage s1(7, 4, 2), d1(7, 4, 1), s4(7 * 4, 4, 4), d4(7 * 4, 4, 0, true);
    s1.Fill(rng);
    s4.Fill(rng);
    ASSERT_EQ(0, I400Mirror(s1.data(), s1.stride(), d1.data(), d1.stride(), 7, height));
    ASSERT_EQ(0, ARGBMirror(s4.data(), s4.stride(), d4.data(), d4.stride(), 7, height));
    const bool flip = height < 0;
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 7; ++c) {
        const int sr = flip ? 3 - r : r;
        EXPECT_EQ(d1.row(r)[c], s1.row(sr)[6 - c]);
        // The four bytes are compared as a unit, at byte offset 4 * (6 - c), because an ARGB
        // mirror must not reverse the channels.
        EXPECT_EQ(0, memcmp(d4.row(r) + 4 * c, s4.row(sr) + 4 * (6 - c), 4));
      }
    EXPECT_TRUE(d1.guards_intact() && d4.guards_intact());
  }
}

TEST(ImageMirror, InvalidArgumentsWriteNothing) {
  uint8_t src[64] = {1}, dst[64];
  uint8_t* d = dst;
  memset(dst, 7, sizeof dst);
  // Zero or negative width, zero height and a missing source or destination are refused. A
  // negative height is absent here because it is a valid request to flip.
  struct {
    int w, h;
    bool null_src, null_dst;
  } bad[] = {{0, 2, false, false},
             {-2, 2, false, false},
             {4, 0, false, false},
             {4, 2, true, false},
             {4, 2, false, true}};
  for (const auto& b : bad) {
    const uint8_t* s = b.null_src ? nullptr : src;
    uint8_t* t = b.null_dst ? nullptr : d;
    EXPECT_EQ(-1, I400Mirror(s, 8, t, 8, b.w, b.h));
    EXPECT_EQ(-1, ARGBMirror(s, 16, t, 16, b.w, b.h));
    // The shared flags make just the luma pointers null here; the loop below goes through all six
    // planes one at a time.
    EXPECT_EQ(-1, I420Mirror(s, 8, src, 4, src, 4, t, 8, d, 4, d, 4, b.w, b.h));
  }
  // Each of the six I420 planes is required.
  for (int k = 0; k < 6; ++k) {
    const uint8_t* p[3] = {src, src, src};
    uint8_t* q[3] = {d, d, d};
    // k from 0 to 2 removes a source plane and k from 3 to 5 a destination plane, with the other
    // five left valid so that the refusal can have one cause only.
    if (k < 3)
      p[k] = nullptr;
    else
      q[k - 3] = nullptr;
    EXPECT_EQ(-1, I420Mirror(p[0], 8, p[1], 4, p[2], 4, q[0], 8, q[1], 4, q[2], 4, 4, 2));
  }
  // Runs after all the refused calls, so a single stray byte from one of them is enough to fail.
  for (uint8_t b : dst) ASSERT_EQ(b, 7);
}

}  // namespace
