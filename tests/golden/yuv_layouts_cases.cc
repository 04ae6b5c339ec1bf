// Golden cases of the YUV layout conversions.
#include "qv_yuv/qv_yuv.h"
#include "tests/golden/golden.h"

using qvtest::GuardedImage;
using qvtest::GuardedImage16;
using qvtest::HashPlanes;
using qvtest::Rng;

// Pins conversions between planar, semi-planar, packed and 16-bit YUV layouts, and the converters
// that pick a format by its code. Most cases fill padded or bottom-up planes from a fixed seed,
// convert them upright or with a negative height, and hash the destinations together. The
// code-driven cases use plain byte vectors instead and chain their hashes across formats. Odd
// image sizes are used throughout, so chroma dimensions have to be rounded up, and the buffer
// sizes depend on that.
QV_GOLDEN(SemiPlanarToI420_9x7_flipped) {
  Rng rng(21);
  // For 9x7 the chroma is 5x4, so the interleaved plane has rows of 10 bytes. The M420 image keeps
  // luma and chroma rows in one plane: 7 + 4 = 11 rows.
  GuardedImage sy(9, 7, 1), suv(10, 4, 2), sm(9, 11, 3);
  sy.Fill(rng);
  suv.Fill(rng);
  sm.Fill(rng);
  GuardedImage y1(9, 7), u1(5, 4, 1), v1(5, 4, 0, true), y2(9, 7, 2), u2(5, 4), v2(5, 4);
  GuardedImage y3(9, 7), u3(5, 4), v3(5, 4, 1);
  NV12ToI420(sy.data(), sy.stride(), suv.data(), suv.stride(), y1.data(), y1.stride(), u1.data(),
             u1.stride(), v1.data(), v1.stride(), 9, -7);
  NV21ToI420(sy.data(), sy.stride(), suv.data(), suv.stride(), y2.data(), y2.stride(), u2.data(),
             u2.stride(), v2.data(), v2.stride(), 9, 7);
  M420ToI420(sm.data(), sm.stride(), y3.data(), y3.stride(), u3.data(), u3.stride(), v3.data(),
             v3.stride(), 9, 7);
  return HashPlanes({&y1, &u1, &v1, &y2, &u2, &v2, &y3, &u3, &v3});
}

QV_GOLDEN(Android420ToI420_7x5_strides) {
  Rng rng(22);
  // The widest layout reads 4 chroma pixels 3 bytes apart, so its last V byte is at 3 * 3 + 1 =
  // 10, within the 13-byte row.
  GuardedImage sy(7, 5, 1), sc(13, 3, 2);
  sy.Fill(rng);
  sc.Fill(rng);
  uint64_t h = 0;
  for (int ps : {1, 2, 3}) {
    GuardedImage y(7, 5), u(4, 3, 1), v(4, 3, 0, true);
    const uint8_t* su = sc.data() + (ps == 2 ? 1 : 0);
    // Pixel stride 1 puts V four bytes after U, as separate runs in one row. Stride 2 puts V one
    // byte before U, the NV21 order, and stride 3 puts V right after U with a gap byte following.
    const uint8_t* sv = ps == 1 ? sc.data() + 4 : (ps == 2 ? su - 1 : su + 1);
    Android420ToI420(sy.data(), sy.stride(), su, sc.stride(), sv, sc.stride(), ps, y.data(),
                     y.stride(), u.data(), u.stride(), v.data(), v.stride(), 7, ps == 3 ? -5 : 5);
    // Adding the stride before the XOR stops two layouts with equal output from cancelling each
    // other.
    h ^= HashPlanes({&y, &u, &v}) + static_cast<uint64_t>(ps);
  }
  return h;
}

QV_GOLDEN(I420ToNV12_NV21_NV21ToNV12_11x5) {
  Rng rng(23);
  GuardedImage sy(11, 5, 1), su(6, 3), sv(6, 3, 2);
  sy.Fill(rng);
  su.Fill(rng);
  sv.Fill(rng);
  // Interleaved rows hold 6 pairs for a width of 11, hence 12 bytes, one more than the luma row.
  GuardedImage y1(11, 5), uv1(12, 3, 1), y2(11, 5, 0, true), vu2(12, 3), y3(11, 5), uv3(12, 3);
  I420ToNV12(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(), sv.stride(), y1.data(),
             y1.stride(), uv1.data(), uv1.stride(), 11, -5);
  I420ToNV21(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(), sv.stride(), y2.data(),
             y2.stride(), vu2.data(), vu2.stride(), 11, 5);
  // Reads the NV21 image written by the call above, so it has to run after it; a change in that
  // conversion shows up in both results.
  NV21ToNV12(y2.data(), y2.stride(), vu2.data(), vu2.stride(), y3.data(), y3.stride(), uv3.data(),
             uv3.stride(), 11, -5);
  return HashPlanes({&y1, &uv1, &y2, &vu2, &y3, &uv3});
}

QV_GOLDEN(SplitMergeI400_7x3) {
  Rng rng(24);
  GuardedImage uv(14, 3, 2), u(7, 3), v(7, 3, 1), back(14, 3), gy(7, 3), y(7, 3), cu(4, 2),
      cv(4, 2), vu(8, 2, 1);
  uv.Fill(rng);
  gy.Fill(rng);
  // The split flips the rows, and the merge below takes its output, so the merged plane is upside
  // down relative to the source.
  SplitUVPlane(uv.data(), uv.stride(), u.data(), u.stride(), v.data(), v.stride(), 7, -3);
  // V is passed first, so the merged pairs come out in the opposite order to the source pairs.
  MergeUVPlane(v.data(), v.stride(), u.data(), u.stride(), back.data(), back.stride(), 7, 3);
  I400ToI420(gy.data(), gy.stride(), y.data(), y.stride(), cu.data(), cu.stride(), cv.data(),
             cv.stride(), 7, -3);
  // No luma destination is given, so this call is checked through its chroma plane alone, 4 pairs
  // by 2 rows.
  I400ToNV21(gy.data(), gy.stride(), nullptr, 0, vu.data(), vu.stride(), 7, 3);
  return HashPlanes({&u, &v, &back, &y, &cu, &cv, &vu});
}

QV_GOLDEN(I010_I420_9x5) {
  Rng rng(25);
  GuardedImage16 s16y(9, 5, 1), s16u(5, 3), s16v(5, 3, 2), d16y(9, 5), d16u(5, 3, 1), d16v(5, 3);
  GuardedImage s8y(9, 5, 1), s8u(5, 3), s8v(5, 3), d8y(9, 5, 0, true), d8u(5, 3), d8v(5, 3, 1);
  s16y.Fill(rng);
  s16u.Fill(rng);
  s16v.Fill(rng);
  s8y.Fill(rng);
  s8u.Fill(rng);
  s8v.Fill(rng);
  I010ToI420(s16y.data(), s16y.stride(), s16u.data(), s16u.stride(), s16v.data(), s16v.stride(),
             d8y.data(), d8y.stride(), d8u.data(), d8u.stride(), d8v.data(), d8v.stride(), 9, -5);
  I420ToI010(s8y.data(), s8y.stride(), s8u.data(), s8u.stride(), s8v.data(), s8v.stride(),
             d16y.data(), d16y.stride(), d16u.data(), d16u.stride(), d16v.data(), d16v.stride(), 9,
             5);
  // The 8-bit and 16-bit planes are different types and cannot share one list, so each group is
  // hashed apart and then combined.
  return HashPlanes({&d8y, &d8u, &d8v}) ^ HashPlanes({&d16y, &d16u, &d16v});
}

QV_GOLDEN(PackedToPlanar_7x5_YUY2_UYVY) {
  uint64_t h = 0;
  for (int uyvy = 0; uyvy < 2; ++uyvy) {
    Rng rng(26 + uyvy);
    // Packed pixels come in pairs of four bytes, so a width of 7 rounds up to 8 pixels, or 16
    // bytes. The second round gets another seed and a bottom-up source.
    GuardedImage src(16, 5, 2, uyvy == 1);
    src.Fill(rng);
    // The 4:2:0 and NV12 outputs have 3 chroma rows, but the 4:2:2 planes u2 and v2 keep all 5.
    GuardedImage y1(7, 5), u1(4, 3, 1), v1(4, 3), y2(7, 5, 1), u2(4, 5), v2(4, 5, 0, true),
        y3(7, 5), uv3(8, 3, 1), y4(7, 5, 2);
    auto to420 = uyvy ? UYVYToI420 : YUY2ToI420;
    auto to422 = uyvy ? UYVYToI422 : YUY2ToI422;
    auto tonv12 = uyvy ? UYVYToNV12 : YUY2ToNV12;
    to420(src.data(), src.stride(), y1.data(), y1.stride(), u1.data(), u1.stride(), v1.data(),
          v1.stride(), 7, -5);
    to422(src.data(), src.stride(), y2.data(), y2.stride(), u2.data(), u2.stride(), v2.data(),
          v2.stride(), 7, 5);
    tonv12(src.data(), src.stride(), y3.data(), y3.stride(), uv3.data(), uv3.stride(), 7, 5);
    // Not switched by the format: both rounds use the YUY2 reader, which takes the bytes at even
    // offsets.
    YUY2ToY(src.data(), src.stride(), y4.data(), y4.stride(), 7, -5);
    // Multiplying first makes the order of the two formats matter, so swapping their results would
    // not go unnoticed.
    h = h * 31 + HashPlanes({&y1, &u1, &v1, &y2, &u2, &v2, &y3, &uv3, &y4});
  }
  return h;
}

QV_GOLDEN(PlanarToPacked_9x5) {
  Rng rng(28);
  // Full-height chroma lets the same planes serve both families: the 4:2:2 calls read all 5 rows
  // and the 4:2:0 calls only the first 3.
  GuardedImage sy(9, 5, 1), su(5, 5), sv(5, 5, 2);
  sy.Fill(rng);
  su.Fill(rng);
  sv.Fill(rng);
  // A width of 9 rounds up to 10 pixels of two bytes, hence 20 bytes per row.
  GuardedImage d1(20, 5, 1), d2(20, 5, 0, true), d3(20, 5), d4(20, 5, 3);
  I422ToYUY2(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(), sv.stride(), d1.data(),
             d1.stride(), 9, -5);
  I422ToUYVY(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(), sv.stride(), d2.data(),
             d2.stride(), 9, 5);
  I420ToYUY2(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(), sv.stride(), d3.data(),
             d3.stride(), 9, 5);
  I420ToUYVY(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(), sv.stride(), d4.data(),
             d4.stride(), 9, -5);
  return HashPlanes({&d1, &d2, &d3, &d4});
}

QV_GOLDEN(AYUVToNV12_NV21_7x5) {
  Rng rng(29);
  // Four bytes per pixel, so 7 pixels make 28 bytes.
  GuardedImage src(28, 5, 4);
  src.Fill(rng);
  GuardedImage y1(7, 5), uv(8, 3, 1), y2(7, 5, 1, true), vu(8, 3);
  AYUVToNV12(src.data(), src.stride(), y1.data(), y1.stride(), uv.data(), uv.stride(), 7, 5);
  AYUVToNV21(src.data(), src.stride(), y2.data(), y2.stride(), vu.data(), vu.stride(), 7, -5);
  return HashPlanes({&y1, &uv, &y2, &vu});
}

QV_GOLDEN(ChromaResampling_9x7) {
  Rng rng(30);
  // One luma plane is shared by three chroma shapes: 5x7 for 4:2:2, 9x7 for 4:4:4 and 5x4 for
  // 4:2:0.
  GuardedImage sy(9, 7, 1), s422u(5, 7), s422v(5, 7, 2), s444u(9, 7), s444v(9, 7, 1), s420u(5, 4),
      s420v(5, 4, 1);
  // The planes draw from one generator in turn, so the order of this list is part of the golden
  // value.
  for (GuardedImage* g : {&sy, &s422u, &s422v, &s444u, &s444v, &s420u, &s420v}) g->Fill(rng);
  GuardedImage y1(9, 7), u1(5, 4), v1(5, 4, 1), y2(9, 7, 1), u2(5, 4, 2), v2(5, 4), y3(9, 7),
      u3(5, 7, 1, true), v3(5, 7), y4(9, 7), u4(9, 7), v4(9, 7, 3), y5(9, 7), vu5(10, 4, 1),
      y6(9, 7), vu6(10, 4);
  I422ToI420(sy.data(), sy.stride(), s422u.data(), s422u.stride(), s422v.data(), s422v.stride(),
             y1.data(), y1.stride(), u1.data(), u1.stride(), v1.data(), v1.stride(), 9, -7);
  // The sign is on the width here, not the height, so this call covers mirroring.
  I444ToI420(sy.data(), sy.stride(), s444u.data(), s444u.stride(), s444v.data(), s444v.stride(),
             y2.data(), y2.stride(), u2.data(), u2.stride(), v2.data(), v2.stride(), -9, 7);
  I420ToI422(sy.data(), sy.stride(), s420u.data(), s420u.stride(), s420v.data(), s420v.stride(),
             y3.data(), y3.stride(), u3.data(), u3.stride(), v3.data(), v3.stride(), 9, 7);
  I420ToI444(sy.data(), sy.stride(), s420u.data(), s420u.stride(), s420v.data(), s420v.stride(),
             y4.data(), y4.stride(), u4.data(), u4.stride(), v4.data(), v4.stride(), 9, -7);
  I422ToNV21(sy.data(), sy.stride(), s422u.data(), s422u.stride(), s422v.data(), s422v.stride(),
             y5.data(), y5.stride(), vu5.data(), vu5.stride(), 9, -7);
  I444ToNV21(sy.data(), sy.stride(), s444u.data(), s444u.stride(), s444v.data(), s444v.stride(),
             y6.data(), y6.stride(), vu6.data(), vu6.stride(), 9, 7);
  return HashPlanes(
      {&y1, &u1, &v1, &y2, &u2, &v2, &y3, &u3, &v3, &y4, &u4, &v4, &y5, &vu5, &y6, &vu6});
}

namespace {

// Takes the running hash as its seed, so nested calls chain the buffers from the innermost
// outwards.
uint64_t HashBytes(const std::vector<uint8_t>& v, uint64_t h) {
  return qvtest::Fnv1a(v.data(), v.size(), h);
}

}  // namespace

QV_GOLDEN(ConvertToI420_ConvertToARGB_codes_9x7) {
  Rng rng(31);
  // Sized for four bytes per pixel, 252 in total; the denser formats use only the front of the
  // same random bytes.
  std::vector<uint8_t> s(4 * 9 * 7);
  for (auto& b : s) b = rng.Byte();
  const uint32_t codes[] = {kFourccI420, kFourccYV12, kFourccI422, kFourccI444,
                            kFourccNV21, kFourccM420, kFourccUYVY, kFourccARGB,
                            kFourccRAW,  kFourccRGBO, kFourccH422, kFourccAB30};
  uint64_t h = 0xcbf29ce484222325ull;
  for (uint32_t code : codes) {
    for (int rot : {0, 90, 180}) {
      // Room for a 5x3 crop: 15 luma samples, 3x2 = 6 samples per chroma plane and 15 ARGB pixels.
      // The zero fill keeps the hash repeatable for bytes that a call leaves unwritten.
      std::vector<uint8_t> y(15, 0), u(6, 0), v(6, 0), argb(4 * 15, 0);
      const bool q = rot == 90;
      // The crop starts at (2, 2) and ends at column 7 of 9 and row 5 of 7. A quarter turn makes
      // it 3x5, so strides become 3 for luma and 2 for chroma, while the sample counts, and so the
      // buffers, stay the same.
      ConvertToI420(s.data(), static_cast<uint32_t>(s.size()), y.data(), q ? 3 : 5, u.data(),
                    q ? 2 : 3, v.data(), q ? 2 : 3, 2, 2, 9, rot == 180 ? -7 : 7, 5, 3,
                    static_cast<RotationDegrees>(rot), code);
      ConvertToARGB(s.data(), static_cast<uint32_t>(s.size()), argb.data(), q ? 12 : 20, 2, 2, 9,
                    rot == 180 ? -7 : 7, 5, 3, static_cast<RotationDegrees>(rot), code);
      // Y is hashed first, then U, V and ARGB, since the innermost call is evaluated first.
      h = HashBytes(argb, HashBytes(v, HashBytes(u, HashBytes(y, h))));
    }
  }
  return h;
}

QV_GOLDEN(ConvertFromI420_codes_7x5) {
  Rng rng(32);
  GuardedImage sy(7, 5, 1), su(4, 3), sv(4, 3, 2);
  sy.Fill(rng);
  su.Fill(rng);
  sv.Fill(rng);
  const uint32_t codes[] = {kFourccI420, kFourccYV12, kFourccI422, kFourccYV24, kFourccNV12,
                            kFourccNV21, kFourccI400, kFourccYUY2, kFourccUYVY, kFourccARGB,
                            kFourccAR30, kFourcc24BG, kFourccRGBP, kFourccR444};
  uint64_t h = 0xcbf29ce484222325ull;
  for (uint32_t code : codes) {
    // Stride 0 leaves the row length to the converter, and 32 leaves a gap even after the widest
    // rows, 7 * 4 = 28 bytes. The second value is also paired with a flip.
    for (int stride : {0, 32}) {
      // Large enough for each listed format at stride 32: three full planes take 3 * 32 * 5 = 480
      // of the 640 bytes. The whole buffer is hashed, so it has to start zeroed for the gaps to be
      // stable.
      std::vector<uint8_t> d(4 * 32 * 5, 0);
      ConvertFromI420(sy.data(), sy.stride(), su.data(), su.stride(), sv.data(), sv.stride(),
                      d.data(), stride, 7, stride ? -5 : 5, code);
      h = HashBytes(d, h);
    }
  }
  return h;
}

// Bit-depth changes of whole planes, with scales inside and beyond the usual ranges.
QV_GOLDEN(BitDepthPlanes_9x5) {
  qvtest::Rng rng(43);
  qvtest::GuardedImage16 wide(9, 5, 2), back(9, 5, 1, true);
  qvtest::GuardedImage narrow(9, 5, 3), src(9, 5, 0, true);
  src.Fill(rng);
  Convert8To16Plane(src.data(), src.stride(), wide.data(), wide.stride(), 1024, 9, 5);
  // Narrows the plane that the widening above has just written, so the two must stay in this order
  // and narrow holds the result of the round trip.
  Convert16To8Plane(wide.data(), wide.stride(), narrow.data(), narrow.stride(), 16384, 9, 5);
  Convert8To16Plane(src.data(), src.stride(), back.data(), back.stride(), 65536, 9, -5);
  // The 16-bit and 8-bit planes need separate lists; the factor keeps the two hashes from being
  // interchangeable in the sum.
  return qvtest::HashPlanes({&wide, &back}) * 31 + qvtest::HashPlanes({&narrow});
}
