// YUV-to-RGB conversions: every member against its row kernel on every row walk, flips,
// strides and odd sizes; the exchanged-output identities; Android chroma paths; argument
// checks; worked values.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/convert/yuv_to_rgb_matrix_members.h"

using namespace qvtest;
using qvtest::GuardedImage;

namespace {

struct Size {
  int w, h;
};
// Odd widths and heights matter most here: a 7x5 image has 4x3 chroma in 4:2:0, so its last chroma
// column and row each serve a single luma column or row.
const Size kSizes[] = {{1, 1}, {2, 2}, {3, 3}, {7, 5}, {8, 4}, {9, 2}, {16, 3}};
const Layout kLayouts[] = {Layout::kTight, Layout::kPadded, Layout::kBottomUp};

// Output row i is the member's kernel on source row i; with a negative height it is source
// row h - 1 - i, with that row's own chroma row (r >> 1 for 4:2:0): the destination is
// flipped, or for full-height sources flipping either side gives the same rows.
TEST(YuvToRgb, EveryMemberWalksItsRows) {
  uint32_t seed = 1;
  for (const Member& m : AllMembers()) {
    for (const Size s : kSizes) {
      for (Layout layout : kLayouts) {
        // A member without stride parameters cannot be told about padding or a negative stride, so
        // it is run on the tight layout alone.
        if (m.strideless && layout != Layout::kTight) continue;
        for (int sign : {1, -1}) {
          // The seed moves on with each image set, so consecutive runs do not repeat the same
          // pixels. A result left over from an earlier run would not match by accident.
          MemberImages f(m.kind, s.w, s.h, layout, seed++);
          int rc = 0;
          GuardedImage dst = RunInto(m, f, layout, sign, &rc);
          // The label carries the signed height, so a failure in the flipped run reads for example
          // "7x-5".
          const std::string where = m.name + " " + std::to_string(s.w) + "x" +
                                    std::to_string(sign * s.h) + " layout " +
                                    std::to_string(static_cast<int>(layout));
          if (m.strideless && (s.w & 1)) {
            ASSERT_EQ(-1, rc) << where;  // odd rows cannot be held 2 * width bytes apart
            continue;
          }
          // A failed ASSERT returns from the whole test body, so the first bad combination hides
          // the members after it.
          ASSERT_EQ(0, rc) << where;
          ASSERT_TRUE(dst.guards_intact()) << where;
          // One row of visible pixels without padding. Stray writes beyond the row are left to the
          // guard check above.
          std::vector<uint8_t> want(static_cast<size_t>(s.w) * m.bytes);
          for (int i = 0; i < s.h; ++i) {
            // The kernel gets the source row number and finds the chroma row from it. With h = 5
            // and a flip, output row 0 asks for source row 4, whose 4:2:0 chroma row is 2, and
            // output row 1 asks for row 3 with chroma row 1.
            m.ref(f, sign > 0 ? i : s.h - 1 - i, want.data());
            ASSERT_EQ(0, std::memcmp(want.data(), dst.row(i), want.size()))
                << where << " row " << i;
          }
        }
      }
    }
  }
}

// Invalid arguments: -1, and the destination buffer (guards included) is untouched.
TEST(YuvToRgb, InvalidArgumentsWriteNothing) {
  for (const Member& m : AllMembers()) {
    // The images are valid 4x4 ones, so each call below has a single bad argument and its -1 can
    // be put down to that argument.
    MemberImages f(m.kind, 4, 4, Layout::kPadded, 3);
    GuardedImage dst(4 * m.bytes, 4, 0);
    // The snapshot is taken from the raw buffer instead of the rows, so a write before the first
    // row or after the last one shows as well.
    const std::vector<uint8_t> before(
        static_cast<const uint8_t*>(dst.buffer_data()),
        static_cast<const uint8_t*>(dst.buffer_data()) + dst.buffer_bytes());
    auto untouched = [&] {
      return std::memcmp(before.data(), dst.buffer_data(), before.size()) == 0;
    };
    const int stride = dst.stride();
    EXPECT_EQ(-1, m.run(f, dst.data(), stride, 0, 4)) << m.name << " width 0";
    EXPECT_EQ(-1, m.run(f, dst.data(), stride, -4, 4)) << m.name << " width -4";
    EXPECT_EQ(-1, m.run(f, dst.data(), stride, 4, 0)) << m.name << " height 0";
    EXPECT_EQ(-1, m.run(f, nullptr, stride, 4, 4)) << m.name << " null destination";
    for (int i = 0; i < m.pointers; ++i) {
      // The index stays set for the later calls on f, so the size checks, which need valid
      // pointers, have to come before this loop.
      f.null_arg = i;
      EXPECT_EQ(-1, m.run(f, dst.data(), stride, 4, 4)) << m.name << " null argument " << i;
      // The same null pointer with a negative height, so that the flipped case is held to the same
      // refusal.
      EXPECT_EQ(-1, m.run(f, dst.data(), stride, 4, -4)) << m.name << " null argument " << i;
    }
    // Compared once after the whole series of calls: a failure names the member but not the call
    // that wrote.
    EXPECT_TRUE(untouched()) << m.name;
  }
}

// Swapped outputs hold the bytes of their unswapped twin with red and blue exchanged.
enum class Swap { kBytes02, kBytes13, kFields30 };
// Both names are looked up in the member tables, and swap says which exchange turns the bytes of
// plain into those of swapped.
struct SwapPair {
  const char* swapped;
  const char* plain;
  Swap swap;
};

// Works in place on whole pixels: px.size() has to be a multiple of bytes. The 0/2 exchange suits
// 3 and 4 byte pixels, while the other two touch p[3] and need 4. Applying the same exchange twice
// restores the input.
void Exchange(Swap s, int bytes, std::vector<uint8_t>& px) {
  for (size_t i = 0; i < px.size(); i += bytes) {
    uint8_t* p = &px[i];
    if (s == Swap::kBytes02) std::swap(p[0], p[2]);
    if (s == Swap::kBytes13) std::swap(p[1], p[3]);
    if (s == Swap::kFields30) {
      // The word is built low byte first, whatever the host byte order. p[3] is widened before its
      // shift, because a value of 128 or more moved up by 24 would not fit a signed int.
      uint32_t w = p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
      // The mask keeps bits 30-31 and the middle field in bits 10-19, while the fields at bits 0-9
      // and 20-29 change places. For example 0xC0000001 becomes 0xC0100000.
      w = (w & 0xC00FFC00u) | ((w & 0x3FF) << 20) | ((w >> 20) & 0x3FF);
      for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(w >> (8 * k));
    }
  }
}

// Runs both members on the same images, applies the exchange to the plain result and compares. A
// failed ASSERT leaves just this helper, so the caller's loop goes on with its next pair.
void ExpectSwapped(const std::string& swapped, const std::string& plain, Swap swap) {
  const Member& a = FindAny(swapped);
  const Member& b = FindAny(plain);
  // An empty name is how a failed lookup shows, so a misspelt table entry fails here instead of
  // comparing nothing.
  ASSERT_FALSE(a.name.empty() || b.name.empty()) << swapped;
  for (int sign : {1, -1}) {
    // The images are built for the kind of the swapped member and given to both, so a pair must
    // read the same source format. The odd size 7x5 brings in the partial last chroma column and
    // row.
    MemberImages f(a.kind, 7, 5, Layout::kPadded, 99);
    int ra = 0, rb = 0;
    GuardedImage da = RunInto(a, f, Layout::kPadded, sign, &ra);
    GuardedImage db = RunInto(b, f, Layout::kPadded, sign, &rb);
    ASSERT_EQ(0, ra);
    ASSERT_EQ(0, rb);
    std::vector<uint8_t> want = db.Pixels();
    // The pixel size of the swapped member is used to step through the plain output, which holds
    // because twins have pixels of equal size.
    Exchange(swap, a.bytes, want);
    EXPECT_EQ(want, da.Pixels()) << swapped;
  }
}

TEST(YuvToRgb, SwappedOutputsExchangeRedAndBlue) {
  // kBytes02 serves the 3 byte outputs as well as the 4 byte ones. The BGRA and RGBA pair
  // exchanges bytes 1 and 3 because its alpha is in byte 0.
  const SwapPair pairs[] = {
      {"I420ToABGR", "I420ToARGB", Swap::kBytes02},
      {"J420ToABGR", "J420ToARGB", Swap::kBytes02},
      {"H420ToABGR", "H420ToARGB", Swap::kBytes02},
      {"I420ToBGRA", "I420ToRGBA", Swap::kBytes13},
      {"I420ToRAW", "I420ToRGB24", Swap::kBytes02},
      {"H420ToRAW", "H420ToRGB24", Swap::kBytes02},
      {"I422ToABGR", "I422ToARGB", Swap::kBytes02},
      {"J422ToABGR", "J422ToARGB", Swap::kBytes02},
      {"H422ToABGR", "H422ToARGB", Swap::kBytes02},
      {"I422ToBGRA", "I422ToRGBA", Swap::kBytes13},
      {"I444ToABGR", "I444ToARGB", Swap::kBytes02},
      {"I010ToABGR", "I010ToARGB", Swap::kBytes02},
      {"H010ToABGR", "H010ToARGB", Swap::kBytes02},
      {"I010ToAB30", "I010ToAR30", Swap::kFields30},
      {"H010ToAB30", "H010ToAR30", Swap::kFields30},
      {"I420AlphaToABGR_attenuate0", "I420AlphaToARGB_attenuate0", Swap::kBytes02},
      {"I420AlphaToABGR_attenuate1", "I420AlphaToARGB_attenuate1", Swap::kBytes02},
      {"NV12ToABGR", "NV12ToARGB", Swap::kBytes02},
      {"NV21ToABGR", "NV21ToARGB", Swap::kBytes02},
      {"NV12ToRAW", "NV12ToRGB24", Swap::kBytes02},
      {"NV21ToRAW", "NV21ToRGB24", Swap::kBytes02},
      {"Android420ToABGR", "Android420ToARGB", Swap::kBytes02},
  };  for (const SwapPair& p : pairs) ExpectSwapped(p.swapped, p.plain, p.swap);
}

// The swapped Matrix forms, given the record of the unswapped output, against their twins.
TEST(YuvToRgb, SwappedMatrixFormsExchangeRedAndBlue) {
  const SwapPair outputs[] = {{"ABGR", "ARGB", Swap::kBytes02},
                              {"BGRA", "RGBA", Swap::kBytes13},
                              {"RAW", "RGB24", Swap::kBytes02},
                              {"AB30", "AR30", Swap::kFields30}};
  int pairs = 0;
  for (const Member& m : MatrixMembers()) {
    for (const SwapPair& o : outputs) {
      // Matching "To" and "Matrix" along with the format keeps the search to the output part of
      // the name, so a source format cannot match.
      const std::string tag = std::string("To") + o.swapped + "Matrix";
      const size_t at = m.name.find(tag);
      if (at == std::string::npos) continue;
      // Text after the tag is kept, so variants meet their own twin:
      // "I420AlphaToABGRMatrix_attenuate1" is paired with "I420AlphaToARGBMatrix_attenuate1".
      const std::string plain = m.name.substr(0, at) + "To" + o.plain + "Matrix" +
                                m.name.substr(at + tag.size());
      ExpectSwapped(m.name, plain, o.swap);
      ++pairs;
    }
  }
  // Without this count, a renamed member would drop out of the name search and the test would
  // still pass. Adding a swapped Matrix member means raising the number.
  EXPECT_EQ(34, pairs);
}

// A Matrix form given a defined record is the named member of that record, byte for byte.
TEST(YuvToRgb, MatrixFormsOfTheDefinedRecordsAreTheNamedMembers) {
  struct Twin {
    const char* matrix;
    const char* named;
    const YuvColorConstants* record;
  };
  // Each record has to be the one built into the named function. The prefixes may therefore
  // differ: I420ToABGRMatrix given the JPEG record is J420ToABGR, since both read the same 4:2:0
  // planes.
  const Twin twins[] = {
      {"I420ToARGBMatrix", "I420ToARGB", &kYuvI601Constants},
      {"I420ToABGRMatrix", "J420ToABGR", &kYuvJPEGConstants},
      {"I420ToRGBAMatrix", "I420ToRGBA", &kYuvI601Constants},
      {"I420ToBGRAMatrix", "I420ToBGRA", &kYuvI601Constants},
      {"I420ToRGB24Matrix", "H420ToRGB24", &kYuvH709Constants},
      {"I420ToRAWMatrix", "H420ToRAW", &kYuvH709Constants},
      {"I420ToAR30Matrix", "H420ToAR30", &kYuvH709Constants},
      {"I422ToARGBMatrix", "H422ToARGB", &kYuvH709Constants},
      {"I422ToABGRMatrix", "J422ToABGR", &kYuvJPEGConstants},
      {"I422ToBGRAMatrix", "I422ToBGRA", &kYuvI601Constants},
      {"I422ToRGB565Matrix", "I422ToRGB565", &kYuvI601Constants},
      {"I444ToARGBMatrix", "J444ToARGB", &kYuvJPEGConstants},
      {"I444ToABGRMatrix", "I444ToABGR", &kYuvI601Constants},
      {"I010ToABGRMatrix", "H010ToABGR", &kYuvH709Constants},
      {"I010ToAB30Matrix", "I010ToAB30", &kYuvI601Constants},
      {"I010ToAR30Matrix", "H010ToAR30", &kYuvH709Constants},
      {"NV12ToARGBMatrix", "NV12ToARGB", &kYuvI601Constants},
      {"NV12ToABGRMatrix", "NV12ToABGR", &kYuvI601Constants},
      {"NV21ToRAWMatrix", "NV21ToRAW", &kYuvI601Constants},
      {"NV12ToRGB565Matrix", "NV12ToRGB565", &kYuvI601Constants},
      {"YUY2ToARGBMatrix", "YUY2ToARGB", &kYuvI601Constants},
      {"UYVYToARGBMatrix", "UYVYToARGB", &kYuvI601Constants},
      {"I420AlphaToABGRMatrix_attenuate1", "I420AlphaToABGR_attenuate1", &kYuvI601Constants},
  };
  for (const Twin& t : twins) {
    const Member& a = FindAny(t.matrix);
    const Member& b = FindAny(t.named);
    ASSERT_FALSE(a.name.empty() || b.name.empty()) << t.matrix;
    for (int sign : {1, -1}) {
      MemberImages f(b.kind, 9, 5, Layout::kPadded, 7);
      // Must be set before the Matrix form runs, as that form takes its coefficients from here.
      // The named functions have no such parameter, so the shared images do not affect their
      // choice.
      f.record = t.record;
      int ra = 0, rb = 0;
      GuardedImage da = RunInto(a, f, Layout::kPadded, sign, &ra);
      GuardedImage db = RunInto(b, f, Layout::kPadded, sign, &rb);
      ASSERT_EQ(0, ra) << t.matrix;
      ASSERT_EQ(0, rb) << t.named;
      EXPECT_EQ(db.Pixels(), da.Pixels()) << t.matrix << " and " << t.named;
    }
  }
}

// ---- Android chroma paths ----------------------------------------------------------------

// Chroma samples p bytes apart in rows of their own stride, built from planar U and V.
struct SpreadChroma {
  // Separate buffers, so the U and V pointers are never one byte apart as they are in an
  // interleaved plane.
  std::vector<uint8_t> u, v;
  int stride;
  // Three spare bytes end each row, so the stride is not a plain multiple of the sample distance.
  // With 4 chroma columns and p = 3 it is 4 * 3 + 3 = 15.
  SpreadChroma(const MemberImages& f, int p) : stride(f.cw * p + 3) {
    // The gaps get different fillers in U and V, so a path that reads between the samples takes in
    // values that do not belong to the picture.
    u.assign(static_cast<size_t>(stride) * f.ch, 0xAB);
    v.assign(u.size(), 0xCD);
    for (int r = 0; r < f.ch; ++r)
      for (int j = 0; j < f.cw; ++j) {
        // Sample j of row r lands p bytes after its neighbour: with stride 15 and p = 3, sample 2
        // of row 1 is at 15 + 6 = 21.
        u[r * stride + j * p] = f.u.row(r)[j];
        v[r * stride + j * p] = f.v.row(r)[j];
      }
  }
};

TEST(YuvToRgb, AndroidPathsMatchTheirLayouts) {
  for (const Size s : kSizes) {
    for (int sign : {1, -1}) {
      MemberImages f(Kind::k420, s.w, s.h, Layout::kPadded, s.w * 10 + s.h);
      const int h = sign * s.h;
      // The check below compares against whatever want holds at that moment, so want has to be
      // refilled before a check whose expected picture differs.
      GuardedImage want(s.w * 4, s.h, 2), got(s.w * 4, s.h, 2), abgr(s.w * 4, s.h, 2);
      auto check = [&](const char* what, const uint8_t* u, int us, const uint8_t* v, int vs,
                       int p) {
        ASSERT_EQ(0, Android420ToARGB(f.y.data(), f.y.stride(), u, us, v, vs, p, got.data(),
                                      got.stride(), s.w, h));
        EXPECT_EQ(want.Pixels(), got.Pixels()) << what << " " << s.w << "x" << h;
        ASSERT_EQ(0, Android420ToABGR(f.y.data(), f.y.stride(), u, us, v, vs, p, abgr.data(),
                                      abgr.stride(), s.w, h));
        // The ABGR expectation is derived from the ARGB output that was compared just before, so a
        // wrong ARGB result can make both comparisons fail.
        std::vector<uint8_t> swapped = got.Pixels();
        Exchange(Swap::kBytes02, 4, swapped);
        EXPECT_EQ(swapped, abgr.Pixels()) << what << " ABGR " << s.w << "x" << h;
        EXPECT_TRUE(got.guards_intact() && abgr.guards_intact()) << what;
      };
      // Planar chroma.
      I420ToARGB(f.y.data(), f.y.stride(), f.u.data(), f.u.stride(), f.v.data(), f.v.stride(),
                 want.data(), want.stride(), s.w, h);
      check("planar", f.u.data(), f.u.stride(), f.v.data(), f.v.stride(), 1);
      // Gathered: pixel stride 3, and pixel stride 2 in separate planes.
      for (int p : {2, 3}) {
        // These are the planar samples moved apart, so the picture from I420ToARGB is still the
        // right expectation and want is not refilled.
        SpreadChroma c(f, p);
        check("gathered", c.u.data(), c.stride, c.v.data(), c.stride, p);
      }
      // One interleaved plane in NV12 order (V just after U) and in NV21 order.
      NV12ToARGB(f.y.data(), f.y.stride(), f.uv.data(), f.uv.stride(), want.data(), want.stride(),
                 s.w, h);
      // U starts at byte 0 of the plane and V at byte 1, both in steps of 2.
      check("NV12", f.uv.data(), f.uv.stride(), f.uv.data() + 1, f.uv.stride(), 2);
      NV21ToARGB(f.y.data(), f.y.stride(), f.uv.data(), f.uv.stride(), want.data(), want.stride(),
                 s.w, h);
      // The same plane with the roles exchanged: V now starts at byte 0 and U at byte 1. The
      // colours differ from the NV12 case, which is why want was converted again.
      check("NV21", f.uv.data() + 1, f.uv.stride(), f.uv.data(), f.uv.stride(), 2);
    }
  }
}

// ---- Row walks where the two flip sides would differ, and coalescing ---------------------

// 4:2:0 with an odd negative height: the destination is flipped, so destination row 0 holds
// source row 2 with chroma row 1, and rows 1 and 2 share chroma row 0.
TEST(YuvToRgb, OddFlippedHeightKeepsChromaWithItsRows) {
  MemberImages f(Kind::k420, 2, 3, Layout::kTight, 5);
  GuardedImage dst(8, 3);
  ASSERT_EQ(0, I420ToARGB(f.y.data(), 2, f.u.data(), 1, f.v.data(), 1, dst.data(), 8, 2, -3));
  // Walking both source planes upward from their last rows would give chroma rows 1, 1, 0 instead
  // of the expected 1, 0, 0, so destination row 1 is the one that tells the two walks apart.
  const struct { int dst_row, y_row, c_row; } rows[] = {{0, 2, 1}, {1, 1, 0}, {2, 0, 0}};
  for (const auto& r : rows) {
    uint8_t want[8];
    // A 4:2:2 row kernel serves 4:2:0 too, because both have half-width chroma in a row. The
    // vertical sharing lies entirely in which chroma row is passed.
    I422ToARGBRow_C(f.y.row(r.y_row), f.u.row(r.c_row), f.v.row(r.c_row), want, &kYuvI601Constants,
                    2);
    EXPECT_EQ(0, std::memcmp(want, dst.row(r.dst_row), 8)) << r.dst_row;
  }
}

// Packed 4:2:2 rows of odd width hold (width + 1) / 2 groups, more than 2 * width bytes, so
// such images are converted row by row even when the stride is 2 * width.
TEST(YuvToRgb, OddWidthPackedRowsAreNeverFolded) {
  const int w = 5, h = 3, stride = 2 * w;
  // The last row starts at byte 20 and its 3 groups take 12 bytes, up to byte 32, hence 2 bytes
  // more than stride * h. Earlier rows read the first 2 bytes of the row below.
  std::vector<uint8_t> src(stride * h + 2);
  qvtest::Rng rng(8);
  for (uint8_t& b : src) b = rng.Byte();
  for (auto fn : {YUY2ToARGB, UYVYToARGB}) {
    GuardedImage dst(w * 4, h);
    // Both strides look tight, 10 and 20 bytes. Folded into one row of 15 pixels, pixel 5 would
    // take its chroma from the group at bytes 8 to 11, while row 1 really begins a new group at
    // byte 10.
    ASSERT_EQ(0, fn(src.data(), stride, dst.data(), w * 4, w, h));
    for (int r = 0; r < h; ++r) {
      uint8_t want[w * 4];
      (fn == YUY2ToARGB ? YUY2ToARGBRow_C : UYVYToARGBRow_C)(src.data() + r * stride, want,
                                                             &kYuvI601Constants, w);
      EXPECT_EQ(0, std::memcmp(want, dst.row(r), sizeof want)) << r;
    }
  }
}

// A flipped side coalesces only when its stride is given negative: then the image is still
// converted exactly as row by row.
TEST(YuvToRgb, NegativeTightStridesGiveTheRowByRowResult) {
  MemberImages f(Kind::k422, 8, 3, Layout::kBottomUp, 12);
  GuardedImage dst(32, 3, 0, true), ref(32, 3, 0, false);
  ASSERT_EQ(0, I422ToARGB(f.y.data(), f.y.stride(), f.u.data(), f.u.stride(), f.v.data(),
                          f.v.stride(), dst.data(), dst.stride(), 8, -3));
  for (int r = 0; r < 3; ++r) {
    // In 4:2:2 each luma row has its own chroma row, so the three planes use the same reversed
    // index.
    I422ToARGBRow_C(f.y.row(2 - r), f.u.row(2 - r), f.v.row(2 - r), ref.row(r), &kYuvI601Constants,
                    8);
  }
  EXPECT_EQ(ref.Pixels(), dst.Pixels());
  EXPECT_TRUE(dst.guards_intact());
}

// UYVYToBGR24: rows 2 * width and 3 * width bytes apart; a flip reads the source upward.
TEST(YuvToRgb, UYVYToBGR24RowsAndFlip) {
  qvtest::Rng rng(4);
  // No image has padding, since the function takes no strides and steps by 8 source bytes and 12
  // output bytes for 4 pixels.
  GuardedImage src(8, 2), up(12, 2), flipped(12, 2), argb(16, 2);
  src.Fill(rng);
  ASSERT_EQ(0, UYVYToBGR24(src.data(), up.data(), 4, 2));
  ASSERT_EQ(0, UYVYToBGR24(src.data(), flipped.data(), 4, -2));
  ASSERT_EQ(0, UYVYToARGB(src.data(), 8, argb.data(), 16, 4, 2));
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(0, std::memcmp(up.row(r), flipped.row(1 - r), 12));
    for (int x = 0; x < 4; ++x) {
      // The first three bytes of an ARGB pixel are in the same order as a BGR24 pixel, so they
      // compare directly. The fourth is the opaque alpha checked next.
      EXPECT_EQ(0, std::memcmp(up.row(r) + 3 * x, argb.row(r) + 4 * x, 3));
      EXPECT_EQ(255, argb.row(r)[4 * x + 3]);
    }
  }
  EXPECT_TRUE(up.guards_intact() && flipped.guards_intact());
  // A width of 3 would need two 4 byte groups, 8 bytes, in rows that are 6 bytes apart.
  EXPECT_EQ(-1, UYVYToBGR24(src.data(), up.data(), 3, 2));
}

// ---- Worked values --------------------------------------------------------------------------

TEST(YuvToRgb, GreyRampsAndMatrices) {
  // Column x holds luma x, so a single row covers the full range of luma values. Chroma 128 is
  // neutral and leaves grey.
  const int w = 256;
  std::vector<uint8_t> y(w), c(w / 2, 128), argb(w * 4), ar30_i(w * 4), ar30_h(w * 4);
  for (int x = 0; x < w; ++x) y[x] = static_cast<uint8_t>(x);
  ASSERT_EQ(0, J420ToARGB(y.data(), w, c.data(), w / 2, c.data(), w / 2, argb.data(), w * 4, w, 1));
  for (int x = 0; x < w; ++x) {
    const uint8_t want[4] = {y[x], y[x], y[x], 255};
    ASSERT_EQ(0, std::memcmp(want, &argb[4 * x], 4)) << x;
  }
  ASSERT_EQ(0, I420ToARGB(y.data(), w, c.data(), w / 2, c.data(), w / 2, argb.data(), w * 4, w, 1));
  // Here luma 16 is black and 235 is white, and values outside that range clamp. One colour byte
  // per pixel is enough to see the ends of the ramp.
  for (int x = 0; x <= 16; ++x) EXPECT_EQ(0, argb[4 * x]) << x;
  for (int x = 235; x < 256; ++x) EXPECT_EQ(255, argb[4 * x]) << x;
  ASSERT_EQ(0,
            I420ToAR30(y.data(), w, c.data(), w / 2, c.data(), w / 2, ar30_i.data(), w * 4, w, 1));
  ASSERT_EQ(0,
            H420ToAR30(y.data(), w, c.data(), w / 2, c.data(), w / 2, ar30_h.data(), w * 4, w, 1));
  // With neutral chroma the coefficients that differ between the two matrices have nothing to act
  // on, so grey comes out the same from both.
  EXPECT_EQ(ar30_i, ar30_h);
  // Chroma well away from 128 brings those coefficients into play. The results must now differ,
  // which shows that the two functions do not share one matrix.
  std::vector<uint8_t> u(w / 2, 90), v(w / 2, 240);
  ASSERT_EQ(0,
            I420ToAR30(y.data(), w, u.data(), w / 2, v.data(), w / 2, ar30_i.data(), w * 4, w, 1));
  ASSERT_EQ(0,
            H420ToAR30(y.data(), w, u.data(), w / 2, v.data(), w / 2, ar30_h.data(), w * 4, w, 1));
  EXPECT_NE(ar30_i, ar30_h);
}

TEST(YuvToRgb, AlphaPlaneAndAttenuation) {
  // Luma 235 with neutral chroma is white, so the colour bytes after attenuation show the alpha
  // directly: 255 scaled by 128/255 is 128, and by 0 is 0.
  const uint8_t y[2] = {235, 235}, u = 128, v = 128, a[2] = {128, 0};
  uint8_t plain[8], att[8];
  ASSERT_EQ(0, I420AlphaToARGB(y, 2, &u, 1, &v, 1, a, 2, plain, 8, 2, 1, 0));
  ASSERT_EQ(0, I420AlphaToARGB(y, 2, &u, 1, &v, 1, a, 2, att, 8, 2, 1, 1));
  const uint8_t want_plain[8] = {255, 255, 255, 128, 255, 255, 255, 0};
  const uint8_t want_att[8] = {128, 128, 128, 128, 0, 0, 0, 0};
  EXPECT_EQ(0, std::memcmp(want_plain, plain, 8));
  EXPECT_EQ(0, std::memcmp(want_att, att, 8));
}

TEST(YuvToRgb, DitherTableRows) {
  MemberImages f(Kind::k420, 9, 6, Layout::kPadded, 21);
  // The four rows of this table differ from one another, so using the wrong row for a line changes
  // the offsets. An image height of 6 goes past the table's four rows.
  const uint8_t table[16] = {7, 0, 3, 1, 2, 6, 5, 4, 1, 1, 7, 0, 6, 2, 4, 3};
  for (int sign : {1, -1}) {
    GuardedImage builtin(18, 6, 2), explicit_table(18, 6, 2), custom(18, 6, 2);
    auto run = [&](GuardedImage& d, const uint8_t* t) {
      return I420ToRGB565Dither(f.y.data(), f.y.stride(), f.u.data(), f.u.stride(), f.v.data(),
                                f.v.stride(), d.data(), d.stride(), t, 9, sign * 6);
    };
    // A null table is a valid argument here and selects the built-in one, which the comparison
    // below identifies as kOrderedDither4x4.
    ASSERT_EQ(0, run(builtin, nullptr));
    ASSERT_EQ(0, run(explicit_table, qv::kOrderedDither4x4));
    ASSERT_EQ(0, run(custom, table));
    EXPECT_EQ(builtin.Pixels(), explicit_table.Pixels());
    for (int i = 0; i < 6; ++i) {
      const int r = sign > 0 ? i : 5 - i;  // rows counted as converted, from the source top
      uint8_t want[18];
      DitherRef(f, r, want, table);
      // For a flipped image, output row 0 is checked as source row 5, so the dither pattern turns
      // over together with the picture.
      EXPECT_EQ(0, std::memcmp(want, custom.row(i), 18)) << i;
    }
  }
}

}  // namespace
