// Golden cases of the colour effect and filter row kernels and of the effect plane functions
// (blending and alpha, colour effects, interpolation, blur, Sobel, cumulative sums).
#include <cstring>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/golden/golden.h"

using qvtest::Fnv1a;
using qvtest::GuardedImage;
using qvtest::GuardedImage16;
using qvtest::HashPlanes;
using qvtest::Rng;

namespace {

// Random ARGB image of w x h pixels with the given padding and row order.
GuardedImage RandomARGB(int w, int h, int pad, bool bottom_up, uint32_t seed) {
  // Each image has its own generator, so its content depends on the seed alone and not on which
  // images were built before it.
  Rng rng(seed);
  GuardedImage img(w * 4, h, pad, bottom_up);
  img.Fill(rng);
  return img;
}

// The width is in bytes, not pixels: 11 ARGB pixels need 44. Callers use this for destinations, so
// pixels that a function leaves alone enter the hash as zeros.
GuardedImage Zeroed(int bytes, int h, int pad, bool bottom_up) {
  GuardedImage img(bytes, h, pad, bottom_up);
  img.Fill(uint8_t{0});
  return img;
}

std::vector<uint8_t> RandomBytes(size_t n, uint32_t seed) {
  Rng rng(seed);
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = rng.Byte();
  return v;
}

}  // namespace

// ---- Colour effects --------------------------------------------------------------------

QV_GOLDEN(Effects_SrcToDst_11x5_flipped) {
  const GuardedImage src = RandomARGB(11, 5, 3, false, 1);
  GuardedImage gray = Zeroed(44, 5, 1, true), matrix = Zeroed(44, 5, 0, false),
               shade = Zeroed(44, 5, 2, false), poly = Zeroed(44, 5, 0, true),
               luma = Zeroed(44, 5, 5, false);
  // The negative coefficients let some weighted sums fall below zero, so the handling of both ends
  // of the byte range can show in the result.
  const int8_t m[16] = {30, 20, 10, 4, -20, 90, 0, 0, 5, 5, 60, -7, 0, 0, 0, 64};
  const float p[16] = {1.5f,   -2,      0,       3,      0.9f,  1.1f,  1,      0.5f,
                       0.002f, -0.001f, 0.0007f, 0.003f, 1e-5f, 2e-6f, -1e-6f, 0};
  // The table holds 128 rows of 256 entries, 32768 bytes in all.
  const std::vector<uint8_t> table = RandomBytes(128 * 256, 2);
  ARGBGrayTo(src.data(), src.stride(), gray.data(), gray.stride(), 11, -5);
  ARGBColorMatrix(src.data(), src.stride(), matrix.data(), matrix.stride(), m, 11, -5);
  ARGBShade(src.data(), src.stride(), shade.data(), shade.stride(), 11, -5, 0x80C04020u);
  ARGBPolynomial(src.data(), src.stride(), poly.data(), poly.stride(), p, 11, -5);
  // This call keeps the rows in order; the four above use a negative height.
  ARGBLumaColorTable(src.data(), src.stride(), luma.data(), luma.stride(), table.data(), 11, 5);
  return HashPlanes({&gray, &matrix, &shade, &poly, &luma});
}

QV_GOLDEN(Effects_Rectangles_13x7) {
  // All six effects run in place on this one image and their rectangles overlap, so the order of
  // the calls is part of the expected result. For example, the last one covers columns 3 to 9 of
  // rows 3 to 5 and reads pixels that each of the earlier calls has already changed.
  GuardedImage img = RandomARGB(13, 7, 2, false, 3);
  // The 1024 bytes are 256 entries of four bytes, and both table functions use them.
  const std::vector<uint8_t> table = RandomBytes(1024, 4);
  const int8_t rgb[12] = {100, 20, -9, 0, 15, 110, 3, 0, -40, 0, 127, 11};
  ARGBGray(img.data(), img.stride(), 1, 1, 5, 3);
  ARGBSepia(img.data(), img.stride(), 6, 0, 4, 4);
  ARGBColorTable(img.data(), img.stride(), table.data(), 0, 4, 13, 2);
  RGBColorTable(img.data(), img.stride(), table.data(), 9, 2, 3, 5);
  ARGBQuantize(img.data(), img.stride(), 2048, 32, 7, 2, 5, 9, 2);
  RGBColorMatrix(img.data(), img.stride(), rgb, 3, 3, 7, 3);
  return HashPlanes({&img});
}

QV_GOLDEN(Effects_HalfFloatPlane_9x5) {
  Rng rng(5);
  GuardedImage16 src(9, 5, 1), dst(9, 5, 0, true);
  src.Fill(rng);
  // The mask limits the samples to 0 to 1023, which the scale of 1 / 1023 maps to about 0 to 1.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 9; ++x) src.row(y)[x] &= 0x3FF;
  // This function takes strides in bytes, hence twice the sample stride. The destination stride is
  // passed one byte lower, which is no whole number of 16-bit samples, so the hash also pins how
  // an odd stride is rounded.
  HalfFloatPlane(src.data(), 2 * src.stride(), dst.data(), 2 * dst.stride() - 1, 1.0f / 1023, 9,
                 -5);
  return HashPlanes({&dst});
}

QV_GOLDEN(Effects_Interpolate_7x5) {
  const GuardedImage a = RandomARGB(7, 5, 1, false, 6), b = RandomARGB(7, 5, 0, true, 7);
  GuardedImage argb = Zeroed(28, 5, 3, false);
  // The two sources have opposite row orders, so each must be walked with its own stride.
  ARGBInterpolate(a.data(), a.stride(), b.data(), b.stride(), argb.data(), argb.stride(), 7, -5,
                  77);
  Rng rng(8);
  // All three images need chroma of 4 x 3, rounded up from 7 x 5. The six sources are then filled
  // in list order from one generator, so changing that order changes the inputs.
  GuardedImage y0(7, 5), u0(4, 3), v0(4, 3, 1), y1(7, 5, 2), u1(4, 3), v1(4, 3), dy(7, 5, 1),
      du(4, 3), dv(4, 3, 2, true);
  for (GuardedImage* p : {&y0, &u0, &v0, &y1, &u1, &v1}) p->Fill(rng);
  for (GuardedImage* p : {&dy, &du, &dv}) p->Fill(uint8_t{0});
  I420Interpolate(y0.data(), y0.stride(), u0.data(), u0.stride(), v0.data(), v0.stride(), y1.data(),
                  y1.stride(), u1.data(), u1.stride(), v1.data(), v1.stride(), dy.data(),
                  dy.stride(), du.data(), du.stride(), dv.data(), dv.stride(), 7, -5, 200);
  return HashPlanes({&argb, &dy, &du, &dv});
}

// ---- Blending and alpha ----------------------------------------------------------------

QV_GOLDEN(Effects_TwoSource_9x3_flipped) {
  const GuardedImage a = RandomARGB(9, 3, 2, false, 9), b = RandomARGB(9, 3, 0, false, 10);
  GuardedImage blend = Zeroed(36, 3, 1, false), mul = Zeroed(36, 3, 0, true),
               add = Zeroed(36, 3, 4, false), sub = Zeroed(36, 3, 0, false);
  // Flipped and unflipped calls alternate here: blend and add pass -3, multiply and subtract pass
  // 3.
  ARGBBlend(a.data(), a.stride(), b.data(), b.stride(), blend.data(), blend.stride(), 9, -3);
  ARGBMultiply(a.data(), a.stride(), b.data(), b.stride(), mul.data(), mul.stride(), 9, 3);
  ARGBAdd(a.data(), a.stride(), b.data(), b.stride(), add.data(), add.stride(), 9, -3);
  ARGBSubtract(a.data(), a.stride(), b.data(), b.stride(), sub.data(), sub.stride(), 9, 3);
  return HashPlanes({&blend, &mul, &add, &sub});
}

QV_GOLDEN(Effects_Alpha_7x4_flipped) {
  const GuardedImage src = RandomARGB(7, 4, 1, false, 11);
  // The copy and ytoa images start random instead of zero because their calls combine new alpha
  // with existing pixels. A colour byte wrongly set to zero would go unnoticed on a zeroed image.
  // The extract plane is 7 bytes wide, one alpha byte per pixel.
  GuardedImage att = Zeroed(28, 4, 0, false), unatt = Zeroed(28, 4, 2, true),
               copy = RandomARGB(7, 4, 0, false, 12), extract = Zeroed(7, 4, 3, false),
               ytoa = RandomARGB(7, 4, 1, false, 13);
  GuardedImage y(7, 4, 2);
  Rng rng(14);
  y.Fill(rng);
  ARGBAttenuate(src.data(), src.stride(), att.data(), att.stride(), 7, -4);
  ARGBUnattenuate(src.data(), src.stride(), unatt.data(), unatt.stride(), 7, 4);
  ARGBCopyAlpha(src.data(), src.stride(), copy.data(), copy.stride(), 7, -4);
  ARGBExtractAlpha(src.data(), src.stride(), extract.data(), extract.stride(), 7, 4);
  ARGBCopyYToAlpha(y.data(), y.stride(), ytoa.data(), ytoa.stride(), 7, -4);
  return HashPlanes({&att, &unatt, &copy, &extract, &ytoa});
}

QV_GOLDEN(Effects_BlendPlane_I420Blend_9x5) {
  Rng rng(15);
  // There is a single alpha plane, at the full 9 x 5 size. I420Blend gets no separate alpha for
  // the 5 x 3 chroma and has to derive it from this one.
  GuardedImage y0(9, 5, 1), u0(5, 3), v0(5, 3), y1(9, 5), u1(5, 3, 2), v1(5, 3), a(9, 5, 3),
      dy(9, 5, 0, true), du(5, 3, 1), dv(5, 3), plane(9, 5, 2);
  for (GuardedImage* p : {&y0, &u0, &v0, &y1, &u1, &v1, &a}) p->Fill(rng);
  for (GuardedImage* p : {&dy, &du, &dv, &plane}) p->Fill(uint8_t{0});
  I420Blend(y0.data(), y0.stride(), u0.data(), u0.stride(), v0.data(), v0.stride(), y1.data(),
            y1.stride(), u1.data(), u1.stride(), v1.data(), v1.stride(), a.data(), a.stride(),
            dy.data(), dy.stride(), du.data(), du.stride(), dv.data(), dv.stride(), 9, -5);
  // The same luma and alpha are blended again without the flip, this time through the plane
  // function.
  BlendPlane(y0.data(), y0.stride(), y1.data(), y1.stride(), a.data(), a.stride(), plane.data(),
             plane.stride(), 9, 5);
  return HashPlanes({&dy, &du, &dv, &plane});
}

// ---- Blur, Sobel and cumulative sums ---------------------------------------------------

QV_GOLDEN(Effects_Blur_CumulativeSum_15x9) {
  const GuardedImage src = RandomARGB(15, 9, 3, false, 16);
  GuardedImage r1 = Zeroed(60, 9, 0, false), r3 = Zeroed(60, 9, 2, true),
               r6 = Zeroed(60, 9, 1, false);
  // A ring row is 64 values, enough for 15 pixels of 4 channels (60). The 14 rows are 2 * 6 + 2,
  // for the largest radius used below, and the smaller radii reuse the same buffer. The sums use a
  // stride of 61, one more than the 60 values of a row, and start at zero so that the spare column
  // has a known value when the whole vector is hashed.
  std::vector<int32_t> ring(14 * 64), sums(9 * 61, 0);
  ARGBBlur(src.data(), src.stride(), r1.data(), r1.stride(), ring.data(), 64, 15, 9, 1);
  // The ring still holds sums from the previous blur, so the result also depends on each call
  // refilling what it reads.
  ARGBBlur(src.data(), src.stride(), r3.data(), r3.stride(), ring.data(), 64, 15, -9, 3);
  ARGBBlur(src.data(), src.stride(), r6.data(), r6.stride(), ring.data(), 64, 15, 9, 6);
  ARGBComputeCumulativeSum(src.data(), src.stride(), sums.data(), 61, 15, 9);
  // The length is in bytes, four for each int32_t, and the plane hash serves as the starting
  // value. The ring is left out, as it is only working space.
  return Fnv1a(sums.data(), sums.size() * 4, HashPlanes({&r1, &r3, &r6}));
}

QV_GOLDEN(Effects_Sobel_13x6) {
  const GuardedImage src = RandomARGB(13, 6, 2, false, 17);
  // ARGBSobelToPlane writes one byte per pixel, so its destination is 13 bytes wide and not 52.
  GuardedImage argb = Zeroed(52, 6, 0, false), xy = Zeroed(52, 6, 3, true),
               plane = Zeroed(13, 6, 1, false);
  ARGBSobel(src.data(), src.stride(), argb.data(), argb.stride(), 13, 6);
  ARGBSobelXY(src.data(), src.stride(), xy.data(), xy.stride(), 13, -6);
  ARGBSobelToPlane(src.data(), src.stride(), plane.data(), plane.stride(), 13, -6);
  return HashPlanes({&argb, &xy, &plane});
}

// ---- Row kernels without a plane function ----------------------------------------------

QV_GOLDEN(Effects_FloatRows_37) {
  const std::vector<uint8_t> bytes = RandomBytes(37, 18);
  float f[37], w[37], scaled[37];
  ByteToFloatRow_C(bytes.data(), f, 1.0f / 255, 37);
  // Every fifth weight is exactly zero, from index 0 to 35, which exercises division by zero. The
  // others run from -0.5 to 1.72, so negative weights occur too: index 1 gives -0.13.
  for (int i = 0; i < 37; ++i) w[i] = (i % 5 == 0) ? 0.0f : (i % 7) * 0.37f - 0.5f;
  uint8_t out[37], mask[37];
  FloatDivToByteRow_C(w, f, out, mask, 37);
  // The samples are replaced only after the division has read them. They now run from -100 for
  // byte 0 to about 333.5 for byte 255, giving the scaling kernels both signs.
  for (int i = 0; i < 37; ++i) f[i] = bytes[i] * 1.7f - 100.0f;
  float results[2];
  // The three kernels below all write to the same scaled array, so each output must be hashed
  // before the next call overwrites it. The returned sum and maximum are kept aside and hashed
  // later.
  results[0] = ScaleSumSamples_C(f, scaled, 0.3f, 37);
  uint64_t h = Fnv1a(scaled, sizeof(scaled));
  results[1] = ScaleMaxSamples_C(f, scaled, -1.1f, 37);
  h = Fnv1a(scaled, sizeof(scaled), h);
  ScaleSamples_C(f, scaled, 3.3f, 37);
  h = Fnv1a(scaled, sizeof(scaled), h);
  h = Fnv1a(results, sizeof(results), h);
  h = Fnv1a(out, sizeof(out), h);
  return Fnv1a(mask, sizeof(mask), h);
}

QV_GOLDEN(Effects_AffineGaussRows_23) {
  const GuardedImage src = RandomARGB(16, 8, 0, false, 19);
  uint8_t affine[23 * 4];
  // The first pair is the start position and the second the step per pixel. The last of the 23
  // pixels lies at 0.25 + 22 * 0.61 = 13.67 across and 7.5 - 22 * 0.29 = 1.12 down, still inside
  // the 16 x 8 source. Longer rows or larger steps must be checked in the same way, or the kernel
  // reads outside the image.
  const float uv[4] = {0.25f, 7.5f, 0.61f, -0.29f};
  ARGBAffineRow_C(src.data(), src.stride(), affine, uv, 23);
  Rng rng(20);
  // Five input rows feed the vertical filter. The 27 columns are the 23 outputs plus the 4 extra
  // inputs that a five-tap horizontal filter needs.
  uint16_t rows[5][27];
  for (auto& r : rows)
    for (auto& s : r) s = static_cast<uint16_t>(rng.Next() & 0xFFF);
  uint32_t col[27];
  uint16_t out[23];
  // The column pass must come first, since GaussRow_C takes its input from col. Both stages are
  // hashed, so an error in the intermediate sums shows even if the final rounding hides it.
  GaussCol_C(rows[0], rows[1], rows[2], rows[3], rows[4], col, 27);
  GaussRow_C(col, out, 23);
  return Fnv1a(out, sizeof(out), Fnv1a(col, sizeof(col), Fnv1a(affine, sizeof(affine))));
}

// Interpolation of two planes at several weights, and bytes to scaled floats.
QV_GOLDEN(InterpolatePlane_ByteToFloat_11x5) {
  qvtest::Rng rng(47);
  qvtest::GuardedImage a(11, 5, 2), b(11, 5, 0, true);
  a.Fill(rng);
  b.Fill(rng);
  uint64_t h = 0;
  // The weights take both ends of the byte range, the value next to zero and the middle.
  for (int f : {0, 1, 128, 255}) {
    // A new destination for each weight keeps the output of one pass from hiding bytes that the
    // next pass fails to write.
    qvtest::GuardedImage dst(11, 5, 3);
    InterpolatePlane(a.data(), a.stride(), b.data(), b.stride(), dst.data(), dst.stride(), 11, -5,
                     f);
    h = h * 31 + qvtest::HashPlanes({&dst});
  }
  float out[37];
  uint8_t in[37];
  // These bytes continue the generator that filled the planes, so changing the plane sizes or the
  // fill order changes them as well.
  for (uint8_t& v : in) v = rng.Byte();
  ByteToFloat(in, out, 1.0f / 255.0f, 37);
  return qvtest::Fnv1a(out, sizeof out, h);
}
