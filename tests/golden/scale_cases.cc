// Golden cases of the scale geometry consumers: reduction kernels, column samplers, row
// interpolators, the bilinear and vertical plane scalers, the plane scaler and the I420
// scalers, on small odd sizes with padded and negative strides.
#include <cstdint>

#include "qv_yuv/qv_yuv.h"
#include "tests/golden/golden.h"

using qvtest::GuardedImage;
using qvtest::GuardedImage16;
using qvtest::HashPlanes;
using qvtest::Rng;

namespace {

// Pins the plane scalers and the row and column kernels beneath them, for 8-bit and 16-bit
// samples. Each case fills sources from a fixed seed, runs a set of sizes and filters, and folds
// each destination into a running hash through this helper. The helper hashes the whole underlying
// buffer rather than just the visible pixels, so a write into the surrounding bytes changes the
// result too. Because the hash is chained, the order of the kernels, sizes, filters and Mix calls
// is part of the golden value.
template <typename T>
uint64_t Mix(uint64_t h, const qvtest::GuardedPlane<T>& p) {
  return qvtest::Fnv1a(p.buffer_data(), p.buffer_bytes(), h);
}

// Random 8-bit samples in a 16-bit plane, or full-range ones.
void Fill16(GuardedImage16& p, Rng& rng, bool full) {
  // Of a 32-bit draw, a shift by 16 keeps values up to 65535 and a shift by 22 keeps values up to
  // 1023. Samples are drawn row by row, so the plane's size also decides what later fills from the
  // same generator receive.
  for (int r = 0; r < p.rows(); ++r)
    for (int x = 0; x < p.width(); ++x)
      p.row(r)[x] = static_cast<uint16_t>(full ? rng.Next() >> 16 : rng.Next() >> 22);
}

// The loops below chain hashes in this order, so inserting or moving a filter changes their golden
// values.
const ScaleFilterKind kFilters[] = {kScaleFilterPoint, kScaleFilterLinear, kScaleFilterBilinear,
                                    kScaleFilterBox};

// A negative source width asks for mirroring and a negative source height for a flip; buffers are
// allocated with the absolute value. Destination sizes must stay positive.
struct Size {
  int sw, sh, dw, dh;
};

// Sizes reaching every path of the plane scaler, mirrored ones among them.
const Size kPlaneSizes[] = {{9, 5, 9, 5},  {8, 6, 8, 3},   {8, 4, 6, 3},   {10, 6, 5, 3},
                            {16, 8, 6, 3}, {16, 8, 4, 2},  {33, 21, 5, 4}, {13, 7, 31, 17},
                            {12, 8, 9, 5}, {-11, 7, 4, 9}, {-7, 30, 5, 4}, {5, 3, 10, 6},
                            {40, 4, 7, 6}};

}  // namespace

QV_GOLDEN(ScaleRowDown_8bit_kernels) {
  using K = void (*)(const uint8_t*, int, uint8_t*, int);
  const K kernels[] = {ScaleRowDown2_C,        ScaleRowDown2Linear_C,  ScaleRowDown2Box_C,
                       ScaleRowDown2Box_Odd_C, ScaleRowDown4_C,        ScaleRowDown4Box_C,
                       ScaleRowDown34_C,       ScaleRowDown34_0_Box_C, ScaleRowDown34_1_Box_C,
                       ScaleRowDown38_C,       ScaleRowDown38_3_Box_C, ScaleRowDown38_2_Box_C};
  Rng rng(21);
  // Twelve outputs at the strongest reduction, 4:1, consume 48 source pixels, and the 4x4 box
  // needs four rows. Twelve is also a multiple of 3, which the 3/4 and 3/8 kernels require.
  GuardedImage src(48, 4, 3);
  src.Fill(rng);
  uint64_t h = 0xcbf29ce484222325ull;
  for (K k : kernels) {
    // A fresh destination per kernel keeps one kernel's output from hiding a pixel that the next
    // one fails to write.
    GuardedImage dst(12, 1, 1);
    k(src.data(), src.stride(), dst.data(), 12);
    h = Mix(h, dst);
  }
  // The kernel adds onto what is there, so the sums must start at zero. Four rows of at most 255
  // reach 1020, well within 16 bits.
  uint16_t acc[48] = {};
  for (int r = 0; r < 4; ++r) ScaleAddRow_C(src.row(r), acc, 48);
  return qvtest::Fnv1a(acc, sizeof(acc), h);
}

QV_GOLDEN(ScaleRowDown_16bit_kernels) {
  using K = void (*)(const uint16_t*, int, uint16_t*, int);
  const K kernels[] = {ScaleRowDown2_16_C,        ScaleRowDown2Linear_16_C,  ScaleRowDown2Box_16_C,
                       ScaleRowDown4_16_C,        ScaleRowDown4Box_16_C,     ScaleRowDown34_16_C,
                       ScaleRowDown34_0_Box_16_C, ScaleRowDown34_1_Box_16_C, ScaleRowDown38_16_C,
                       ScaleRowDown38_3_Box_16_C, ScaleRowDown38_2_Box_16_C};
  Rng rng(22);
  GuardedImage16 src(48, 4, 0, true);
  Fill16(src, rng, false);
  uint64_t h = 0xcbf29ce484222325ull;
  for (K k : kernels) {
    GuardedImage16 dst(12, 1, 2);
    k(src.data(), src.stride(), dst.data(), 12);
    h = Mix(h, dst);
  }
  // Sums of 16-bit samples need the wider type: with this fill four rows reach at most 4 * 1023 =
  // 4092, but full-range samples would pass 65535.
  uint32_t acc[48] = {};
  for (int r = 0; r < 4; ++r) ScaleAddRow_16_C(src.row(r), acc, 48);
  return qvtest::Fnv1a(acc, sizeof(acc), h);
}

QV_GOLDEN(ScaleColumnSamplers_and_InterpolateRow) {
  Rng rng(23);
  GuardedImage src(41, 2, 3);
  src.Fill(rng);
  GuardedImage16 src16(41, 2, 1);
  Fill16(src16, rng, true);
  uint64_t h = 0xcbf29ce484222325ull;
  struct Walk {
    int n, x, dx;
  };
  // Each walk must stay on the 41-pixel row. The first ends at 32768 + 16 * 140000 = 2272768,
  // pixel 34; the second at 2459013, pixel 37; the third runs backwards from pixel 40 to 201440,
  // pixel 3.
  for (const Walk& w :
       {Walk{17, 32768, 140000}, Walk{29, 12345, 87381}, Walk{23, 40 << 16, -110000}}) {
    GuardedImage d(w.n, 5);
    GuardedImage16 d16(w.n, 5, 2);
    ScaleCols_C(d.row(0), src.row(0), w.n, w.x, w.dx);
    ScaleFilterCols_C(d.row(1), src.row(0), w.n, w.x, w.dx);
    ScaleFilterCols64_C(d.row(2), src.row(1), w.n, w.x, w.dx);
    ScaleColsUp2_C(d.row(3), src.row(1), w.n, 0, 0);
    // The blend fraction is out of 256 and varies with the width: 17, 29 and 23 give 119, 203 and
    // 161 here, and 187, 63 and 253 in the 16-bit call.
    InterpolateRow_C(d.row(4), src.row(0), src.stride(), w.n, w.n * 7 % 256);
    ScaleCols_16_C(d16.row(0), src16.row(0), w.n, w.x, w.dx);
    ScaleFilterCols_16_C(d16.row(1), src16.row(0), w.n, w.x, w.dx);
    ScaleFilterCols64_16_C(d16.row(2), src16.row(1), w.n, w.x, w.dx);
    ScaleColsUp2_16_C(d16.row(3), src16.row(1), w.n, 0, 0);
    InterpolateRow_16_C(d16.row(4), src16.row(0), src16.stride(), w.n, w.n * 11 % 256);
    h = Mix(Mix(h, d), d16);
  }
  GuardedImage16 up(39, 1);
  ScaleRowUp2_16_C(src16.row(0), src16.stride(), up.data(), 39);
  GuardedImage blends(41, 3);
  // Fraction 0 takes the first row alone and 128 an even mix, two values that row interpolators
  // commonly treat separately from the general blend.
  InterpolateRow_C(blends.row(0), src.row(0), src.stride(), 41, 0);
  InterpolateRow_C(blends.row(1), src.row(0), src.stride(), 41, 128);
  // Starting on row 1 with a negated stride makes row 0 the second input.
  InterpolateRow_C(blends.row(2), src.row(1), -src.stride(), 41, 201);
  return Mix(Mix(h, up), blends);
}

QV_GOLDEN(ScalePlaneVertical_Bilinear_8_and_16) {
  uint64_t h = 0xcbf29ce484222325ull;
  const Size sizes[] = {{13, 7, 5, 4}, {-9, 5, 14, 11}, {6, 9, 6, 4}, {7, 3, 3, 8}};
  uint32_t seed = 30;
  for (const Size& s : sizes) {
    const int w = s.sw < 0 ? -s.sw : s.sw;
    Rng rng(seed++);
    GuardedImage src(w, s.sh, 2);
    src.Fill(rng);
    GuardedImage16 src16(w, s.sh, 0, true);
    Fill16(src16, rng, true);
    for (ScaleFilterKind f : kFilters) {
      // Both the shrinking and the enlarging destination are hashed for each filter, although a
      // size writes only one of them; the other contributes its initial contents.
      GuardedImage dn(s.dw, s.dh, 1), upd(s.dw, s.dh, 0, true), vt(4, s.dh, 3);
      GuardedImage16 dn16(s.dw, s.dh), up16(s.dw, s.dh, 2), vt16(4, s.dh, 0, true);
      // An equal height counts as shrinking. Of the sizes above, 7 to 4 and 9 to 4 rows go down, 5
      // to 11 and 3 to 8 go up.
      if (s.dh <= s.sh) {
        ScalePlaneBilinearDown(s.sw, s.sh, s.dw, s.dh, src.stride(), dn.stride(), src.data(),
                               dn.data(), f);
        ScalePlaneBilinearDown_16(s.sw, s.sh, s.dw, s.dh, src16.stride(), dn16.stride(),
                                  src16.data(), dn16.data(), f);
      } else {
        ScalePlaneBilinearUp(s.sw, s.sh, s.dw, s.dh, src.stride(), upd.stride(), src.data(),
                             upd.data(), f);
        ScalePlaneBilinearUp_16(s.sw, s.sh, s.dw, s.dh, src16.stride(), up16.stride(), src16.data(),
                                up16.data(), f);
      }
      // The vertical step is 16.16 fixed point: 7 rows into 4 gives 7 * 65536 / 4 = 114688, or
      // 1.75 rows.
      const int dy = FixedDiv_C(s.sh, s.dh);
      // Two pixels of two samples each fill the four-sample rows of vt. The start of 1 << 16 skips
      // one such pixel, so samples 2 to 5 are read, which fits the narrowest source of 6.
      ScalePlaneVertical(s.sh, 2, s.dh, src.stride(), vt.stride(), src.data(), vt.data(), 1 << 16,
                         3000, dy, 2, f);
      ScalePlaneVertical_16(s.sh, 2, s.dh, src16.stride(), vt16.stride(), src16.data(), vt16.data(),
                            1 << 16, 0, dy, 2, f);
      h = Mix(Mix(Mix(h, dn), upd), vt);
      h = Mix(Mix(Mix(h, dn16), up16), vt16);
    }
  }
  return h;
}

QV_GOLDEN(ScalePlane_every_path) {
  uint64_t h = 0xcbf29ce484222325ull;
  uint32_t seed = 40;
  // The table holds a plain copy (9x5), a height-only change (8x6 to 8x3), the exact ratios 3/4,
  // 1/2, 3/8 and 1/4, strong reductions and enlargements. Changing a size can drop a path without
  // any failure beyond the changed hash.
  for (const Size& s : kPlaneSizes) {
    const int w = s.sw < 0 ? -s.sw : s.sw;
    Rng rng(seed++);
    GuardedImage src(w, s.sh, 3);
    src.Fill(rng);
    for (ScaleFilterKind f : kFilters) {
      for (int flip : {1, -1}) {
        // The flipped round also writes bottom-up, so the negative source height and the negative
        // destination stride are exercised together.
        GuardedImage dst(s.dw, s.dh, 2, flip < 0);
        ScalePlane(src.data(), src.stride(), s.sw, flip * s.sh, dst.data(), dst.stride(), s.dw,
                   s.dh, f);
        h = Mix(h, dst);
      }
    }
  }
  return h;
}

QV_GOLDEN(ScalePlane_16_every_path) {
  uint64_t h = 0xcbf29ce484222325ull;
  uint32_t seed = 50;
  for (const Size& s : kPlaneSizes) {
    const int w = s.sw < 0 ? -s.sw : s.sw;
    Rng rng(seed++);
    GuardedImage16 src(w, s.sh, 1, true);
    Fill16(src, rng, true);
    for (ScaleFilterKind f : kFilters) {
      GuardedImage16 dst(s.dw, s.dh, 3);
      // Sources are read with a negated height throughout, on top of their own bottom-up storage.
      ScalePlane_16(src.data(), src.stride(), s.sw, -s.sh, dst.data(), dst.stride(), s.dw, s.dh, f);
      h = Mix(h, dst);
    }
  }
  return h;
}

QV_GOLDEN(I420Scale_Scale_I420Scale_16) {
  uint64_t h = 0xcbf29ce484222325ull;
  // The last size is an exact 3/4 for luma and, at 12x8 to 9x6, for chroma as well.
  const Size sizes[] = {{11, 7, 5, 3}, {-9, 5, 14, 11}, {13, -9, 4, 3}, {24, 16, 18, 12}};
  uint32_t seed = 60;
  for (const Size& s : sizes) {
    const int w = s.sw < 0 ? -s.sw : s.sw, ht = s.sh < 0 ? -s.sh : s.sh;
    // Chroma sides round up after the sign is removed: the 13x-9 source has 7x5 chroma, and its
    // 4x3 destination has 2x2.
    const int cw = (w + 1) / 2, ch = (ht + 1) / 2, dcw = (s.dw + 1) / 2, dch = (s.dh + 1) / 2;
    Rng rng(seed++);
    GuardedImage y(w, ht, 1), u(cw, ch, 2), v(cw, ch);
    y.Fill(rng);
    u.Fill(rng);
    v.Fill(rng);
    GuardedImage16 y16(w, ht), u16(cw, ch, 1), v16(cw, ch, 0, true);
    Fill16(y16, rng, false);
    Fill16(u16, rng, false);
    Fill16(v16, rng, false);
    for (ScaleFilterKind f : kFilters) {
      GuardedImage dy(s.dw, s.dh, 3), du(dcw, dch, 0, true), dv(dcw, dch, 1);
      GuardedImage16 dy16(s.dw, s.dh, 0, true), du16(dcw, dch), dv16(dcw, dch, 2);
      I420Scale(y.data(), y.stride(), u.data(), u.stride(), v.data(), v.stride(), s.sw, s.sh,
                dy.data(), dy.stride(), du.data(), du.stride(), dv.data(), dv.stride(), s.dw, s.dh,
                f);
      I420Scale_16(y16.data(), y16.stride(), u16.data(), u16.stride(), v16.data(), v16.stride(),
                   s.sw, s.sh, dy16.data(), dy16.stride(), du16.data(), du16.stride(), dv16.data(),
                   dv16.stride(), s.dw, s.dh, f);
      h = Mix(Mix(Mix(h, dy), du), dv);
      h = Mix(Mix(Mix(h, dy16), du16), dv16);
    }
    GuardedImage sy(s.dw, s.dh), su(dcw, dch, 1), sv(dcw, dch, 2);
    // This entry point takes an interpolation flag instead of a filter, so it runs once per size,
    // outside the filter loop. It also expects all pointers before all strides.
    Scale(y.data(), u.data(), v.data(), y.stride(), u.stride(), v.stride(), s.sw, s.sh, sy.data(),
          su.data(), sv.data(), sy.stride(), su.stride(), sv.stride(), s.dw, s.dh, 1);
    h = Mix(Mix(Mix(h, sy), su), sv);
  }
  return h;
}
