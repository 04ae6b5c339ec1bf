// Packed YUV (YUY2, UYVY, AYUV) to and from planar and biplanar layouts, against per-pixel
// definitions of each layout.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::Rng;

namespace {

// Byte positions inside a 4-byte group of two pixels.
struct Packed {
  // Picks the byte order of the group: false is Y0 U Y1 V, true is U Y0 V Y1. The offsets below
  // all follow from it.
  bool uyvy;
  int y0() const { return uyvy ? 1 : 0; }
  int u() const { return uyvy ? 0 : 1; }
  int v() const { return uyvy ? 2 : 3; }
  // Luma recurs at two-byte steps, so x counts pixels, while U and V take a group index i that
  // covers pixels 2i and 2i+1. For YUY2, pixel 3 is byte 6, the second luma of group 1.
  uint8_t Y(const uint8_t* row, int x) const { return row[2 * x + y0()]; }
  uint8_t U(const uint8_t* row, int i) const { return row[4 * i + u()]; }
  uint8_t V(const uint8_t* row, int i) const { return row[4 * i + v()]; }
};

// Halves round up: 2 and 3 give (2 + 3 + 1) >> 1 = 3. Two equal inputs come back unchanged, which
// the odd last row relies on.
inline uint8_t Avg(int a, int b) { return static_cast<uint8_t>((a + b + 1) >> 1); }

struct Size {
  int w, h;
};
// Covers a single pixel, odd and even sides, and negative heights, which ask for a vertically
// flipped result.
const Size kSizes[] = {{1, 1}, {3, 3}, {5, 2}, {8, 5}, {7, -3}, {6, -4}};

using ToPlanarFn = decltype(&YUY2ToI420);
using ToNV12Fn = decltype(&YUY2ToNV12);

struct PackedCase {
  const char* name;
  bool uyvy;
  ToPlanarFn to_i420, to_i422;
  ToNV12Fn to_nv12;
};
const PackedCase kPacked[] = {
    {"YUY2", false, YUY2ToI420, YUY2ToI422, YUY2ToNV12},
    {"UYVY", true, UYVYToI420, UYVYToI422, UYVYToNV12},
};

// Runs each converter of a layout on the same random source, then rebuilds the expected planes
// from the byte positions in Packed. Chroma is copied per row for I422 and averaged over row pairs
// for I420 and NV12.
TEST(PackedToPlanar, I420I422NV12AndLuma) {
  for (const PackedCase& pc : kPacked) {
    const Packed L{pc.uyvy};
    for (const Size& s : kSizes) {
      // Chroma sizes round up so an odd last column or row keeps its own sample: width 5 gives 3
      // groups, hence a 12-byte source row.
      const int h = s.h < 0 ? -s.h : s.h, cw = (s.w + 1) / 2, ch = (h + 1) / 2;
      const bool flip = s.h < 0;
      Rng rng(s.w * 9 + h);
      GuardedImage src(4 * cw, h, 2, s.w == 8);
      src.Fill(rng);
      // Source row of output row r.
      auto srow = [&](int r) { return src.row(flip ? h - 1 - r : r); };
      GuardedImage y420(s.w, h, 1), u420(cw, ch), v420(cw, ch, 2, true);
      GuardedImage y422(s.w, h), u422(cw, h, 1), v422(cw, h);
      GuardedImage ynv(s.w, h, 3), uv(2 * cw, ch, 1), yy(s.w, h, 1);
      ASSERT_EQ(0, pc.to_i420(src.data(), src.stride(), y420.data(), y420.stride(), u420.data(),
                              u420.stride(), v420.data(), v420.stride(), s.w, s.h));
      ASSERT_EQ(0, pc.to_i422(src.data(), src.stride(), y422.data(), y422.stride(), u422.data(),
                              u422.stride(), v422.data(), v422.stride(), s.w, s.h));
      ASSERT_EQ(0, pc.to_nv12(src.data(), src.stride(), ynv.data(), ynv.stride(), uv.data(),
                              uv.stride(), s.w, s.h));
      // Luma extraction is tested for YUY2 alone, so yy stays unconverted in the UYVY pass and its
      // comparison below is skipped too.
      if (!pc.uyvy) {
        ASSERT_EQ(0, YUY2ToY(src.data(), src.stride(), yy.data(), yy.stride(), s.w, s.h));
      }
      for (int r = 0; r < h; ++r) {
        for (int x = 0; x < s.w; ++x) {
          ASSERT_EQ(y420.row(r)[x], L.Y(srow(r), x)) << pc.name;
          ASSERT_EQ(y422.row(r)[x], L.Y(srow(r), x)) << pc.name;
          ASSERT_EQ(ynv.row(r)[x], L.Y(srow(r), x)) << pc.name;
          if (!pc.uyvy) ASSERT_EQ(yy.row(r)[x], L.Y(srow(r), x));
        }
        for (int i = 0; i < cw; ++i) {
          ASSERT_EQ(u422.row(r)[i], L.U(srow(r), i)) << pc.name;
          ASSERT_EQ(v422.row(r)[i], L.V(srow(r), i)) << pc.name;
        }
      }
      for (int r = 0; r < ch; ++r) {
        // With h = 5 and r = 2, row 5 does not exist, so r1 is 4 and the average of the row with
        // itself is that row.
        const int r1 = 2 * r + 1 < h ? 2 * r + 1 : 2 * r;  // odd last row: its own chroma
        for (int i = 0; i < cw; ++i) {
          // Rows are paired after the flip. For height -3, output chroma row 0 averages source
          // rows 2 and 1, and row 1 takes source row 0 alone; pairing before the flip would give
          // other values.
          const uint8_t u = Avg(L.U(srow(2 * r), i), L.U(srow(r1), i));
          const uint8_t v = Avg(L.V(srow(2 * r), i), L.V(srow(r1), i));
          ASSERT_EQ(u420.row(r)[i], u) << pc.name << " " << s.w << "x" << s.h;
          ASSERT_EQ(v420.row(r)[i], v) << pc.name;
          ASSERT_EQ(uv.row(r)[2 * i], u) << pc.name;
          ASSERT_EQ(uv.row(r)[2 * i + 1], v) << pc.name;
        }
      }
      for (const GuardedImage* g : {&y420, &u420, &v420, &y422, &u422, &v422, &ynv, &uv, &yy})
        ASSERT_TRUE(g->guards_intact()) << pc.name;
    }
  }
}

// Contiguous images up to 32768 pixels are converted in one kernel call, larger ones row by
// row; either way the rows come out the same.
TEST(PackedToPlanar, I422OnBothSidesOfTheCoalescingLimit) {
  // At width 256, 128 rows make exactly 32768 pixels and 129 rows make 33024, one row past the
  // limit.
  for (int h : {128, 129}) {
    const int w = 256;
    Rng rng(h);
    std::vector<uint8_t> src(2 * w * h), y(w * h), u(w / 2 * h), v(w / 2 * h);
    for (auto& b : src) b = rng.Byte();
    ASSERT_EQ(0,
              YUY2ToI422(src.data(), 2 * w, y.data(), w, u.data(), w / 2, v.data(), w / 2, w, h));
    // Strides equal the row widths and the width is even, so one running index covers the whole
    // image without row arithmetic.
    for (int i = 0; i < w * h; ++i) ASSERT_EQ(y[i], src[2 * i]);
    for (int i = 0; i < w / 2 * h; ++i) {
      ASSERT_EQ(u[i], src[4 * i + 1]);
      ASSERT_EQ(v[i], src[4 * i + 3]);
    }
  }
}

using FromPlanarFn = decltype(&I422ToYUY2);
// from420 tells the test how many chroma rows to supply and whether two luma rows share one.
struct FromCase {
  const char* name;
  bool uyvy, from420;
  FromPlanarFn fn;
};
const FromCase kFrom[] = {
    {"I422ToYUY2", false, false, I422ToYUY2},
    {"I422ToUYVY", true, false, I422ToUYVY},
    {"I420ToYUY2", false, true, I420ToYUY2},
    {"I420ToUYVY", true, true, I420ToUYVY},
};

// Sources are read top down and a negative height reverses the destination rows, so the flip is
// applied when choosing the row of dst to inspect.
TEST(PlanarToPacked, GroupsAndDestinationFlip) {
  for (const FromCase& fc : kFrom) {
    const Packed L{fc.uyvy};
    for (const Size& s : kSizes) {
      const int h = s.h < 0 ? -s.h : s.h, cw = (s.w + 1) / 2;
      const int ch = fc.from420 ? (h + 1) / 2 : h;
      Rng rng(s.w + 5 * h);
      GuardedImage sy(s.w, h, s.w == 8 ? 0 : 1), su(cw, ch), sv(cw, ch, 1);
      sy.Fill(rng);
      su.Fill(rng);
      sv.Fill(rng);
      GuardedImage dst(4 * cw, h, 2);
      ASSERT_EQ(0, fc.fn(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(), sv.stride(),
                         dst.data(), dst.stride(), s.w, s.h));
      for (int r = 0; r < h; ++r) {
        const uint8_t* d = dst.row(s.h < 0 ? h - 1 - r : r);
        // In 4:2:0, rows 0 and 1 both use chroma row 0; with five rows, the last one uses row 2 of
        // three.
        const int c = fc.from420 ? r / 2 : r;
        for (int i = 0; i < cw; ++i) {
          ASSERT_EQ(d[4 * i + L.y0()], sy.row(r)[2 * i]) << fc.name;
          // An odd width leaves the last group half filled, and its second luma must be written as
          // 0. At width 3, group 1 would need pixel 3, which is absent.
          ASSERT_EQ(d[4 * i + L.y0() + 2], 2 * i + 1 < s.w ? sy.row(r)[2 * i + 1] : 0) << fc.name;
          ASSERT_EQ(d[4 * i + L.u()], su.row(c)[i]) << fc.name;
          ASSERT_EQ(d[4 * i + L.v()], sv.row(c)[i]) << fc.name;
        }
      }
      ASSERT_TRUE(dst.guards_intact()) << fc.name;
    }
  }
}

// The source holds V, U, Y in bytes 0, 1 and 2 of each pixel. Luma is copied, and each chroma
// sample averages a 2x2 block in one step with rounding; byte 3 takes no part in the expected
// values.
TEST(AYUVToBiplanar, AveragesOf2x2AndOddEdges) {
  for (bool nv21 : {false, true}) {
    for (const Size& s : kSizes) {
      const int h = s.h < 0 ? -s.h : s.h, cw = (s.w + 1) / 2, ch = (h + 1) / 2;
      Rng rng(s.w * 3 + h + nv21);
      GuardedImage src(4 * s.w, h, 4, true), y(s.w, h, 1), c(2 * cw, ch, 2);
      src.Fill(rng);
      auto fn = nv21 ? AYUVToNV21 : AYUVToNV12;
      ASSERT_EQ(0,
                fn(src.data(), src.stride(), y.data(), y.stride(), c.data(), c.stride(), s.w, s.h));
      // Applies the flip to the source row, so the block arithmetic below can work in output
      // coordinates.
      auto px = [&](int x, int r) { return src.row(s.h < 0 ? h - 1 - r : r) + 4 * x; };
      for (int r = 0; r < h; ++r)
        for (int x = 0; x < s.w; ++x) ASSERT_EQ(y.row(r)[x], px(x, r)[2]);
      for (int r = 0; r < ch; ++r) {
        const int r1 = 2 * r + 1 < h ? 2 * r + 1 : 2 * r;
        for (int i = 0; i < cw; ++i) {
          // A missing right column repeats the last one, as r1 does for a missing row. In a 3x3
          // image the corner pixel is counted four times, and (4a + 2) >> 2 gives a back.
          const int x1 = 2 * i + 1 < s.w ? 2 * i + 1 : 2 * i;
          int sum[2];
          for (int b = 0; b < 2; ++b)
            sum[b] = px(2 * i, 2 * r)[b] + px(x1, 2 * r)[b] + px(2 * i, r1)[b] + px(x1, r1)[b];
          const uint8_t v = static_cast<uint8_t>((sum[0] + 2) >> 2);
          const uint8_t u = static_cast<uint8_t>((sum[1] + 2) >> 2);
          // NV21 stores V before U in each chroma pair, NV12 the reverse.
          ASSERT_EQ(c.row(r)[2 * i], nv21 ? v : u) << s.w << "x" << s.h;
          ASSERT_EQ(c.row(r)[2 * i + 1], nv21 ? u : v);
        }
      }
      ASSERT_TRUE(y.guards_intact() && c.guards_intact());
    }
  }
}

// ---- Argument checks: -1 with nothing written, also for the functions that used to test
// nothing ----

using Call = std::function<int(uint8_t* const*, int, int)>;
// planes counts the leading entries of the pointer array that the call uses, source and
// destination alike, so each can be nulled in turn.
struct CheckCase {
  const char* name;
  int planes;
  Call call;
};

// Strides are fixed and wide enough for the 4x4 size used with null planes; the packed side comes
// first or last depending on the direction of the conversion.
const CheckCase kChecks[] = {
    {"YUY2ToI420", 4,
     [](uint8_t* const* p, int w, int h) {
       return YUY2ToI420(p[0], 16, p[1], 8, p[2], 4, p[3], 4, w, h);
     }},
    {"UYVYToI420", 4,
     [](uint8_t* const* p, int w, int h) {
       return UYVYToI420(p[0], 16, p[1], 8, p[2], 4, p[3], 4, w, h);
     }},
    {"YUY2ToI422", 4,
     [](uint8_t* const* p, int w, int h) {
       return YUY2ToI422(p[0], 16, p[1], 8, p[2], 4, p[3], 4, w, h);
     }},
    {"UYVYToI422", 4,
     [](uint8_t* const* p, int w, int h) {
       return UYVYToI422(p[0], 16, p[1], 8, p[2], 4, p[3], 4, w, h);
     }},
    {"YUY2ToY", 2,
     [](uint8_t* const* p, int w, int h) { return YUY2ToY(p[0], 16, p[1], 8, w, h); }},
    {"YUY2ToNV12", 3,
     [](uint8_t* const* p, int w, int h) { return YUY2ToNV12(p[0], 16, p[1], 8, p[2], 8, w, h); }},
    {"UYVYToNV12", 3,
     [](uint8_t* const* p, int w, int h) { return UYVYToNV12(p[0], 16, p[1], 8, p[2], 8, w, h); }},
    {"I422ToYUY2", 4,
     [](uint8_t* const* p, int w, int h) {
       return I422ToYUY2(p[0], 8, p[1], 4, p[2], 4, p[3], 16, w, h);
     }},
    {"I422ToUYVY", 4,
     [](uint8_t* const* p, int w, int h) {
       return I422ToUYVY(p[0], 8, p[1], 4, p[2], 4, p[3], 16, w, h);
     }},
    {"I420ToYUY2", 4,
     [](uint8_t* const* p, int w, int h) {
       return I420ToYUY2(p[0], 8, p[1], 4, p[2], 4, p[3], 16, w, h);
     }},
    {"I420ToUYVY", 4,
     [](uint8_t* const* p, int w, int h) {
       return I420ToUYVY(p[0], 8, p[1], 4, p[2], 4, p[3], 16, w, h);
     }},
    {"AYUVToNV12", 3,
     [](uint8_t* const* p, int w, int h) { return AYUVToNV12(p[0], 32, p[1], 8, p[2], 8, w, h); }},
    {"AYUVToNV21", 3,
     [](uint8_t* const* p, int w, int h) { return AYUVToNV21(p[0], 32, p[1], 8, p[2], 8, w, h); }},
};

TEST(PackedYuvChecks, RejectBeforeWriting) {
  // The largest stride, 32, over 4 rows needs 128 bytes, so 160 leaves room, and a wrongly
  // accepted 4x4 call would show up as changed bytes.
  static uint8_t buffers[4][160];
  for (const CheckCase& c : kChecks) {
    for (auto& b : buffers) memset(b, 7, sizeof b);
    uint8_t* p[4] = {buffers[0], buffers[1], buffers[2], buffers[3]};
    // One pointer is null at a time and then restored, so a refusal can be traced to that plane.
    for (int i = 0; i < c.planes; ++i) {
      uint8_t* saved = p[i];
      p[i] = nullptr;
      EXPECT_EQ(-1, c.call(p, 4, 4)) << c.name << " null plane " << i;
      p[i] = saved;
    }
    // Width must be positive, whereas for height just 0 is tried, since a negative height is a
    // valid flip.
    for (int w : {0, -2}) EXPECT_EQ(-1, c.call(p, w, 4)) << c.name;
    EXPECT_EQ(-1, c.call(p, 4, 0)) << c.name;
    // Checked once after all the refused calls of this function; the fill of 7 is renewed for the
    // next one.
    for (auto& b : buffers)
      for (uint8_t x : b) ASSERT_EQ(x, 7) << c.name;
  }
}

}  // namespace
