// Golden cases of the camera and decoder formats: each conversion to RGB (odd, padded,
// bottom-up and flipped images over a few seeds), the layout conversions, NV12 scaling for
// every filter and NV12/NV21 turns for every angle.
#include <string>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/convert/yuv_formats_members.h"
#include "tests/golden/golden.h"

using qvtest::GuardedImage;
using qvtest::GuardedImage16;
using qvtest::HashPlanes;
using qvtest::Rng;

namespace {

// Looks the function up by name in the table of format members and runs it on four generated
// inputs. One running hash covers the destination buffers and the return codes, so a single wrong
// run changes the result of the whole case.
uint64_t HashFormatMember(const char* name) {
  using namespace qvtest::formats;
  const Member& m = Find(name);
  struct Run {
    int w, h, sign;
    Layout layout;
    uint32_t seed;
  };
  // Between them the runs cover odd and even widths, the three layouts and both signs of the
  // height. The 37-pixel row is long enough for a wide loop to run several times and still leave a
  // remainder.
  const Run runs[] = {{13, 5, 1, Layout::kPadded, 1},
                      {7, 3, -1, Layout::kBottomUp, 2},
                      {8, 4, 1, Layout::kTight, 3},
                      {37, 3, -1, Layout::kTight, 4}};
  uint64_t h = 0xcbf29ce484222325ull;
  for (const Run& r : runs) {
    FormatImages f(m.kind, m.depth, r.w, r.h, r.layout, r.seed);
    int rc = 0;
    GuardedImage dst = RunInto(m, f, r.layout, r.sign, &rc);
    // The return code is mixed into the starting value, so a changed status alters the hash even
    // if the pixels agree. The cast to uint32_t keeps a negative code from being sign-extended: -1
    // flips only the low 32 bits.
    h = qvtest::Fnv1a(dst.buffer_data(), dst.buffer_bytes(), h ^ static_cast<uint32_t>(rc));
  }
  return h;
}

// 10-bit samples, shifted up by shift.
void FillWords(GuardedImage16& p, Rng& rng, int shift) {
  // The remainder gives 0 to 1023. With a shift of 6 the samples sit in the top ten bits of the
  // word, up to 1023 << 6 = 65472; with 0 they stay in the low ten. A shift above 6 would lose
  // high bits in the cast.
  for (int r = 0; r < p.rows(); ++r)
    for (int x = 0; x < p.width(); ++x)
      p.row(r)[x] = static_cast<uint16_t>((rng.Next() % 1024) << shift);
}

}  // namespace

// The argument is used twice, as the stem of the case name and as the text to look up. I210ToARGB
// becomes the case I210ToARGB_formats, and the table of golden hashes must use that full name.
#define QV_FORMAT_MEMBER(fn) \
  QV_GOLDEN(fn##_formats) { return HashFormatMember(#fn); }
// Each entry must match a member name known to Find, since the lookup happens only when the case
// runs and the compiler cannot check it.
QV_FORMAT_MEMBER(I210ToARGB)
QV_FORMAT_MEMBER(I210ToAR30)
QV_FORMAT_MEMBER(I410ToARGB)
QV_FORMAT_MEMBER(I410ToAR30)
QV_FORMAT_MEMBER(I012ToARGB)
QV_FORMAT_MEMBER(I012ToAR30)
QV_FORMAT_MEMBER(I210ToARGBMatrix)
QV_FORMAT_MEMBER(I210ToAR30Matrix)
QV_FORMAT_MEMBER(I410ToARGBMatrix)
QV_FORMAT_MEMBER(I410ToAR30Matrix)
QV_FORMAT_MEMBER(I012ToARGBMatrix)
QV_FORMAT_MEMBER(I012ToAR30Matrix)
QV_FORMAT_MEMBER(P010ToARGBMatrix)
QV_FORMAT_MEMBER(P010ToAR30Matrix)
QV_FORMAT_MEMBER(P016ToARGBMatrix)
QV_FORMAT_MEMBER(P016ToAR30Matrix)
QV_FORMAT_MEMBER(P210ToARGBMatrix)
QV_FORMAT_MEMBER(P210ToAR30Matrix)
QV_FORMAT_MEMBER(NV16ToARGBMatrix)
QV_FORMAT_MEMBER(NV61ToARGBMatrix)
QV_FORMAT_MEMBER(NV24ToARGBMatrix)
QV_FORMAT_MEMBER(NV42ToARGBMatrix)

// Words to samples and back, flipped and padded, 9 x 5.
QV_GOLDEN(P010_P210_I010_I210_9x5_flipped) {
  Rng rng(21);
  uint64_t h = 0;
  for (bool full : {false, true}) {
    // The P210 and I210 pair keeps all 5 chroma rows, while P010 and I010 halve them to 3, rounded
    // up.
    const int ch = full ? 5 : 3;
    // The interleaved plane is 10 samples wide: 9 luma columns give 5 chroma pairs of two samples.
    GuardedImage16 sy(9, 5, 2), suv(10, ch, 1, true), su(5, ch), sv(5, ch, 3);
    FillWords(sy, rng, 6);
    FillWords(suv, rng, 6);
    // The planar chroma is not shifted, so its values stay in the low ten bits, unlike the
    // interleaved words above.
    FillWords(su, rng, 0);
    FillWords(sv, rng, 0);
    GuardedImage16 dy(9, 5, 1, true), du(5, ch), dv(5, ch, 2), wy(9, 5), wuv(10, ch, 3);
    (full ? P210ToI210 : P010ToI010)(sy.data(), sy.stride(), suv.data(), suv.stride(), dy.data(),
                                     dy.stride(), du.data(), du.stride(), dv.data(), dv.stride(), 9,
                                     -5);
    (full ? I210ToP210 : I010ToP010)(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(),
                                     sv.stride(), wy.data(), wy.stride(), wuv.data(), wuv.stride(),
                                     9, 5);
    // Adding 1 for the second pass keeps two equal plane hashes from cancelling under the XOR.
    h ^= HashPlanes({&dy, &du, &dv, &wy, &wuv}) + (full ? 1 : 0);
  }
  return h;
}

// Byte pairs to planes and back, 4:2:2 and 4:4:4, both chroma orders, 11 x 3.
QV_GOLDEN(NV16_NV61_NV24_NV42_11x3_flipped) {
  Rng rng(22);
  using Split = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int, uint8_t*, int,
                        uint8_t*, int, int, int);
  using Merge = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int, uint8_t*,
                        int, uint8_t*, int, int, int);
  struct Pair {
    Split split;
    Merge merge;
    int cw;
  };
  // The number is the chroma width for 11 luma columns: 6 for the 4:2:2 formats, rounded up, and
  // 11 for 4:4:4. The interleaved planes take twice that many bytes.
  const Pair pairs[] = {{NV16ToI422, I422ToNV16, 6},
                        {NV61ToI422, I422ToNV61, 6},
                        {NV24ToI444, I444ToNV24, 11},
                        {NV42ToI444, I444ToNV42, 11}};
  uint64_t h = 0;
  int k = 0;
  for (const Pair& p : pairs) {
    GuardedImage sy(11, 3, 1), suv(2 * p.cw, 3, 2, true), su(p.cw, 3), sv(p.cw, 3, 1);
    for (GuardedImage* g : {&sy, &suv, &su, &sv}) g->Fill(rng);
    GuardedImage dy(11, 3, 0, true), du(p.cw, 3, 3), dv(p.cw, 3), wy(11, 3, 2), wuv(2 * p.cw, 3);
    p.split(sy.data(), sy.stride(), suv.data(), suv.stride(), dy.data(), dy.stride(), du.data(),
            du.stride(), dv.data(), dv.stride(), 11, -3);
    p.merge(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(), sv.stride(), wy.data(),
            wy.stride(), wuv.data(), wuv.stride(), 11, 3);
    // The factor runs through 3, 5, 7 and 9, so swapping the results of two pairs changes the
    // total. It is always odd, which makes the multiplication reversible modulo 2^64, so no bits
    // of the plane hash are lost.
    h ^= HashPlanes({&dy, &du, &dv, &wy, &wuv}) * static_cast<uint64_t>(2 * ++k + 1);
  }
  return h;
}

// NV12 scaling, 35 x 13 (mirrored for the odd filters) to 17 x 9 and to 41 x 27.
QV_GOLDEN(NV12Scale_35x13_filters) {
  uint64_t h = 0;
  for (int filter = 0; filter < 4; ++filter) {
    for (int up = 0; up < 2; ++up) {
      // Each combination has its own seed, from 30 for filter 0 going down in size to 37 for
      // filter 3 going up.
      Rng rng(static_cast<uint32_t>(30 + 2 * filter + up));
      const int dw = up ? 41 : 17, dh = up ? 27 : 9;
      // Chroma rounds up on both sides. The 35 x 13 source has 18 pairs in 7 rows, so 36 bytes a
      // row. The 17 x 9 target needs 18 bytes by 5 rows and the 41 x 27 target 42 bytes by 14
      // rows.
      GuardedImage sy(35, 13, 3), suv(36, 7, 1, true), dy(dw, dh, 2),
          duv(2 * ((dw + 1) / 2), (dh + 1) / 2, 0, true);
      sy.Fill(rng);
      suv.Fill(rng);
      // A negative width mirrors the source and a negative height flips it. The first goes with
      // filters 1 and 3 and the second with the enlarging runs, so every combination of the two
      // signs occurs.
      NV12Scale(sy.data(), sy.stride(), suv.data(), suv.stride(), (filter & 1) ? -35 : 35,
                up ? -13 : 13, dy.data(), dy.stride(), duv.data(), duv.stride(), dw, dh,
                static_cast<ScaleFilterKind>(filter));
      h = qvtest::Fnv1a(dy.buffer_data(), dy.buffer_bytes(), h);
      h = qvtest::Fnv1a(duv.buffer_data(), duv.buffer_bytes(), h);
    }
  }
  return h;
}

// NV12 and NV21 turned into NV12, 19 x 37 flipped, every angle.
QV_GOLDEN(NV12Rotate_NV21ToNV12Rotate_19x37_angles) {
  uint64_t h = 0;
  // The chroma bytes come from the same kind of random fill for both formats; only the function
  // called decides whether they are read as UV or VU.
  for (int vu = 0; vu < 2; ++vu) {
    for (int angle : {0, 90, 180, 270}) {
      Rng rng(static_cast<uint32_t>(40 + angle + vu));
      // Quarter turns swap width and height, so the 19 x 37 source becomes 37 x 19, and the target
      // chroma changes from 20 bytes by 19 rows to 38 bytes by 10 rows.
      const bool quarter = angle == 90 || angle == 270;
      const int dw = quarter ? 37 : 19, dh = quarter ? 19 : 37;
      GuardedImage sy(19, 37, 1), sc(20, 19, 2, true), dy(dw, dh, 3, true),
          duv(2 * ((dw + 1) / 2), (dh + 1) / 2, 1);
      sy.Fill(rng);
      sc.Fill(rng);
      (vu ? NV21ToNV12Rotate : NV12Rotate)(sy.data(), sy.stride(), sc.data(), sc.stride(),
                                           dy.data(), dy.stride(), duv.data(), duv.stride(), 19,
                                           -37, static_cast<RotationDegrees>(angle));
      h = qvtest::Fnv1a(dy.buffer_data(), dy.buffer_bytes(), h);
      h = qvtest::Fnv1a(duv.buffer_data(), duv.buffer_bytes(), h);
    }
  }
  return h;
}
