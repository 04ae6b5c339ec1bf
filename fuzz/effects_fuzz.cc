// Effects: the box blur with its cumulative ring in a block of exactly 2R + 2 rows, the
// blends, saturating arithmetic, colour tables on rectangles, interpolation, and the other
// source-to-destination effects, with flips, strides and refused arguments. Checks: a refused
// call writes nothing; a blurred uniform image stays uniform (its value or one less);
// saturating add and subtract, the colour tables and interpolation equal their per-byte
// definitions; an in-place rectangle leaves every byte outside it untouched.
#include <limits.h>
#include <stdint.h>

#include "fuzz/fuzz_support.h"
#include "qv_yuv/qv_yuv.h"

using namespace qvfuzz;  // NOLINT: harness-local shorthand

namespace {

// Draws a radius that is often small and sometimes far beyond the image, so both the refusals and
// the clamping are reached. The ring is sized from the clamped radius, while the call still gets
// the radius as drawn.
void Blur(Input& in, const Pattern& pat, int w, int h0) {
  const int radius = in.Bool() ? in.Range(-2, 8) : in.Range(0, 300);
  const bool flip = in.Bool(), uniform = in.Bool();
  Plane8 src = MakePlane<uint8_t>(in, pat, 4 * w, h0, 1);
  uint8_t px[4] = {in.Byte(), in.Byte(), in.Byte(), in.Byte()};
  // With one pixel value everywhere, each averaging window sums to its own count times that value,
  // so the expected output is known without a second blur to compare with.
  if (uniform) {
    for (int r = 0; r < h0; ++r)
      for (int x = 0; x < 4 * w; ++x) src.row(r)[x] = px[x & 3];
  }
  Plane8 dst = MakePlane<uint8_t>(in, pat, 4 * w, h0, 2);
  // The effective radius, and a ring of exactly 2R + 2 rows of the stride.
  int r = radius > h0 ? h0 : radius;
  // The width clamp comes after the height clamp. With w = 10, h0 = 6 and radius 300, r becomes 6,
  // then 4, and the ring gets 10 rows. A width of 2 or 3 gives r = 0 and a width of 1 gives at
  // most -1, so such narrow images must be refused.
  if (r >= (w >> 1)) r = (w >> 1) - 1;
  const int ring_rows = r > 0 ? 2 * r + 2 : 1;
  // The stride counts int32 entries, four to a pixel, and the padding need not be a multiple of
  // four.
  const int stride32 = 4 * w + (in.Bool() ? 0 : in.Range(1, 9));
  Plane<int32_t> ring(4 * w, ring_rows, stride32);
  const auto snap = dst.Snapshot();
  const int res = ARGBBlur(src.data(), src.stride(), dst.data(), dst.stride(), ring.data(),
                           ring.stride(), w, flip ? -h0 : h0, radius);
  // Only this direction is demanded: a positive r may still be refused, and then the destination
  // has to be unchanged.
  if (r <= 0) QV_FUZZ_CHECK(res == -1);
  if (res != 0) {
    QV_FUZZ_CHECK(dst.Same(snap));
    return;
  }
  if (!uniform) return;
  const std::vector<uint8_t> out = dst.Pixels();
  // A row is 4 * w bytes, so i & 3 is the channel across row ends too. The sum out[i] + 1 is an
  // int, so a channel of 0 accepts only 0 and a 255 does not wrap round to match it.
  for (size_t i = 0; i < out.size(); ++i) {
    QV_FUZZ_CHECK(out[i] == px[i & 3] || out[i] + 1 == px[i & 3]);
  }
}

// Rebuilds the summed table with two running totals and compares every entry as it goes, without
// keeping a second full table.
void Cumulative(Input& in, const Pattern& pat, int w, int h) {
  Plane8 src = MakePlane<uint8_t>(in, pat, 4 * w, h, 3);
  Plane<int32_t> sums(4 * w, h, 4 * w + (in.Bool() ? 0 : in.Range(1, 9)));
  QV_FUZZ_CHECK(
      ARGBComputeCumulativeSum(src.data(), src.stride(), sums.data(), sums.stride(), w, h) == 0);
  // Entry (x, c) of row y: the sum of channel c over columns 0..x of rows 0..y.
  std::vector<uint32_t> col(4 * static_cast<size_t>(w), 0);
  for (int y = 0; y < h; ++y) {
    // run restarts on each row while col carries over from the rows above. For a 2 by 2 image
    // whose channel is 10 throughout, row 0 gives 10 and 20, and row 1 adds the same to give 20
    // and 40.
    uint32_t run[4] = {0, 0, 0, 0};
    for (int x = 0; x < w; ++x) {
      for (int c = 0; c < 4; ++c) {
        run[c] += src.row(y)[4 * x + c];
        col[4 * x + c] += run[c];
        QV_FUZZ_CHECK(static_cast<uint32_t>(sums.row(y)[4 * x + c]) == col[4 * x + c]);
      }
    }
  }
}

using TwoToOne = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int, int, int);

// Blend, multiply, add, subtract; add and subtract against their saturating definitions.
void Arithmetic(Input& in, const Pattern& pat, int w, int h0) {
  // The order matters: indexes 0 and 1 have no per-byte model below, 2 is checked as add and 3 as
  // subtract.
  static const TwoToOne kFns[] = {ARGBBlend, ARGBMultiply, ARGBAdd, ARGBSubtract};
  const int which = in.Range(0, 3);
  const bool flip = in.Bool();
  Plane8 a = MakePlane<uint8_t>(in, pat, 4 * w, h0, 4),
         b = MakePlane<uint8_t>(in, pat, 4 * w, h0, 5);
  Plane8 d = MakePlane<uint8_t>(in, pat, 4 * w, h0, 6);
  const bool null = in.Range(0, 15) == 0;
  const auto snap = d.Snapshot();
  const int r = kFns[which](a.data(), a.stride(), null ? nullptr : b.data(), b.stride(), d.data(),
                            d.stride(), w, flip ? -h0 : h0);
  // About one run in sixteen passes a null second source, which must be refused before anything is
  // written.
  if (null) {
    QV_FUZZ_CHECK(r == -1 && d.Same(snap));
    return;
  }
  QV_FUZZ_CHECK(r == 0);
  if (which < 2) return;
  for (int y = 0; y < h0; ++y) {
    const uint8_t* out = d.row(flip ? h0 - 1 - y : y);  // these flip the destination
    for (int x = 0; x < 4 * w; ++x) {
      const int s = a.row(y)[x], t = b.row(y)[x];
      // s and t are ints, so the sum and difference are exact before clamping: 200 + 100 gives
      // 255, and 50 - 80 gives 0.
      const int want = which == 2 ? (s + t > 255 ? 255 : s + t) : (s - t < 0 ? 0 : s - t);
      QV_FUZZ_CHECK(out[x] == want);
    }
  }
}

// Colour tables on a rectangle of an image, in place.
void Tables(Input& in, const Pattern& pat, int w, int h) {
  Plane8 img = MakePlane<uint8_t>(in, pat, 4 * w, h, 7);
  uint8_t table[256 * 4];
  for (int i = 0; i < 256 * 4; ++i) table[i] = pat.At(static_cast<size_t>(i) * 13 + 5);
  const bool rgb = in.Bool();
  // x may equal w and y may equal h, which leaves no room, so the size drawn next is 0 or -1 and
  // the call must be refused.
  int x = in.Range(0, w), y = in.Range(0, h);
  int rw = in.Range(-1, w - x), rh = in.Range(-1, h - y);
  // This comes after rw and rh are drawn, since a negative x would let w - x exceed the image
  // width.
  if (in.Range(0, 15) == 0) x = -in.Range(1, 3);
  // The call works in place, so the original bytes are needed later as table indexes.
  const std::vector<uint8_t> before = img.Pixels();
  const auto snap = img.Snapshot();
  const int r = rgb ? RGBColorTable(img.data(), img.stride(), table, x, y, rw, rh)
                    : ARGBColorTable(img.data(), img.stride(), table, x, y, rw, rh);
  if (x < 0 || rw <= 0 || rh <= 0) {
    QV_FUZZ_CHECK(r == -1 && img.Same(snap));
    return;
  }
  QV_FUZZ_CHECK(r == 0);
  const std::vector<uint8_t> after = img.Pixels();
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      const bool inside = xx >= x && xx < x + rw && yy >= y && yy < y + rh;
      for (int c = 0; c < 4; ++c) {
        const size_t i = (static_cast<size_t>(yy) * w + xx) * 4 + c;
        // The RGB form leaves the fourth channel alone even inside the rectangle.
        const bool mapped = inside && (c < 3 || !rgb);
        // The table holds four bytes per value, one for each channel: a 10 in channel 2 reads
        // table[42].
        QV_FUZZ_CHECK(after[i] == (mapped ? table[before[i] * 4 + c] : before[i]));
      }
    }
  }
}

// Interpolation of planes and ARGB images, against (a (256 - f) + b f + 128) >> 8.
void Interpolate(Input& in, const Pattern& pat, int w, int h0) {
  const bool argb = in.Bool(), flip = in.Bool();
  // f = 0 must return the first source exactly, and f = 255 still keeps 1/256 of it.
  const int f = in.Range(0, 255);
  // Channels are interpolated independently, so one loop over bytes serves both the plane and the
  // ARGB call.
  const int row = argb ? 4 * w : w;
  Plane8 a = MakePlane<uint8_t>(in, pat, row, h0, 8), b = MakePlane<uint8_t>(in, pat, row, h0, 9);
  Plane8 d = MakePlane<uint8_t>(in, pat, row, h0, 10);
  const int h = flip ? -h0 : h0;
  const int r = argb ? ARGBInterpolate(a.data(), a.stride(), b.data(), b.stride(), d.data(),
                                       d.stride(), w, h, f)
                     : InterpolatePlane(a.data(), a.stride(), b.data(), b.stride(), d.data(),
                                        d.stride(), w, h, f);
  QV_FUZZ_CHECK(r == 0);
  for (int y = 0; y < h0; ++y) {
    const uint8_t* out = d.row(flip ? h0 - 1 - y : y);  // the destination flips
    for (int x = 0; x < row; ++x) {
      // Adding 128 rounds halves up: a = 0, b = 255, f = 128 gives 32768 >> 8 = 128.
      QV_FUZZ_CHECK(out[x] == ((a.row(y)[x] * (256 - f) + b.row(y)[x] * f + 128) >> 8));
    }
  }
}

// The rest, for their reads and writes and their refusals.
void Others(Input& in, const Pattern& pat, int w, int h0) {
  // 11 has no case of its own and lands in default, the quantize call.
  const int which = in.Range(0, 13);
  const bool flip = in.Bool();
  const int h = flip ? -h0 : h0;
  Plane8 s = MakePlane<uint8_t>(in, pat, 4 * w, h0, 11),
         d = MakePlane<uint8_t>(in, pat, 4 * w, h0, 12);
  Plane8 p0 = MakePlane<uint8_t>(in, pat, w, h0, 13), p1 = MakePlane<uint8_t>(in, pat, w, h0, 14),
         pa = MakePlane<uint8_t>(in, pat, w, h0, 15), pd = MakePlane<uint8_t>(in, pat, w, h0, 16);
  int8_t matrix[16];
  for (int i = 0; i < 16; ++i) matrix[i] = static_cast<int8_t>(in.Byte());
  float poly[16];
  // The inner cast makes the byte signed, so coefficients run from -8 to 7.9375 in steps of 1/16;
  // a byte of 24 gives 1.5.
  for (int i = 0; i < 16; ++i) poly[i] = static_cast<float>(static_cast<int8_t>(in.Byte())) / 16.0f;
  std::vector<uint8_t> luma(128 * 256);
  for (size_t i = 0; i < luma.size(); ++i) luma[i] = pat.At(i * 3 + 1);
  // Cases 0 to 10 discard the result, so what they exercise is the memory each call touches.
  switch (which) {
    case 0:
      ARGBAttenuate(s.data(), s.stride(), d.data(), d.stride(), w, h);
      break;
    case 1:
      ARGBUnattenuate(s.data(), s.stride(), d.data(), d.stride(), w, h);
      break;
    case 2:
      ARGBColorMatrix(s.data(), s.stride(), d.data(), d.stride(), matrix, w, h);
      break;
    case 3:
      ARGBShade(s.data(), s.stride(), d.data(), d.stride(), w, h, in.U32());
      break;
    case 4:
      ARGBPolynomial(s.data(), s.stride(), d.data(), d.stride(), poly, w, h);
      break;
    case 5:
      ARGBLumaColorTable(s.data(), s.stride(), d.data(), d.stride(), luma.data(), w, h);
      break;
    case 6:
      ARGBGrayTo(s.data(), s.stride(), d.data(), d.stride(), w, h);
      break;
    case 7:
      BlendPlane(p0.data(), p0.stride(), p1.data(), p1.stride(), pa.data(), pa.stride(), pd.data(),
                 pd.stride(), w, h);
      break;
    case 8:
      ARGBSobel(s.data(), s.stride(), d.data(), d.stride(), w, h);
      break;
    case 9:
      ARGBSobelToPlane(s.data(), s.stride(), pd.data(), pd.stride(), w, h);
      break;
    case 10:
      ARGBSobelXY(s.data(), s.stride(), d.data(), d.stride(), w, h);
      break;
    case 12:
    case 13: {
      // I420 blend through a full-size alpha plane, and I420 interpolation.
      const int cw = Half(w), ch = Half(h0);
      // c[0] and c[1] are the chroma of the first source, c[2] and c[3] of the second, c[4] and
      // c[5] of the destination. Braced initialisers run left to right, so the planes draw from
      // the input in a fixed order.
      Plane8 c[6] = {
          MakePlane<uint8_t>(in, pat, cw, ch, 24), MakePlane<uint8_t>(in, pat, cw, ch, 25),
          MakePlane<uint8_t>(in, pat, cw, ch, 26), MakePlane<uint8_t>(in, pat, cw, ch, 27),
          MakePlane<uint8_t>(in, pat, cw, ch, 28), MakePlane<uint8_t>(in, pat, cw, ch, 29)};
      const int r =
          which == 12
              ? I420Blend(p0.data(), p0.stride(), c[0].data(), c[0].stride(), c[1].data(),
                          c[1].stride(), p1.data(), p1.stride(), c[2].data(), c[2].stride(),
                          c[3].data(), c[3].stride(), pa.data(), pa.stride(), pd.data(),
                          pd.stride(), c[4].data(), c[4].stride(), c[5].data(), c[5].stride(), w, h)
              : I420Interpolate(p0.data(), p0.stride(), c[0].data(), c[0].stride(), c[1].data(),
                                c[1].stride(), p1.data(), p1.stride(), c[2].data(), c[2].stride(),
                                c[3].data(), c[3].stride(), pd.data(), pd.stride(), c[4].data(),
                                c[4].stride(), c[5].data(), c[5].stride(), w, h, in.Range(0, 255));
      QV_FUZZ_CHECK(r == 0);
      break;
    }
    default: {
      // The range reaches past both ends of 1 to 255, the intervals outside which the call must
      // refuse and leave the image as it was.
      const int interval = in.Range(-1, 300);
      const auto snap = s.Snapshot();
      // Works in place on s and takes h0, so flip has no effect here.
      const int r = ARGBQuantize(s.data(), s.stride(), in.Range(0, 65535), interval,
                                 in.Range(0, 255), 0, 0, w, h0);
      if (interval < 1 || interval > 255) QV_FUZZ_CHECK(r == -1 && s.Same(snap));
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  // The pattern is built from the whole input, including the bytes that in also hands out as
  // choices.
  const Pattern pat(std::vector<uint8_t>(data, data + size));
  // Modes 5 and 6 both go to Others, giving its many calls a larger share of the runs.
  const int mode = in.Range(0, 6);
  const int w = in.Size(40, 400), h = in.Size(30, 200);
  switch (mode) {
    case 0:
      Blur(in, pat, w, h);
      break;
    case 1:
      Cumulative(in, pat, w, h);
      break;
    case 2:
      Arithmetic(in, pat, w, h);
      break;
    case 3:
      Tables(in, pat, w, h);
      break;
    case 4:
      Interpolate(in, pat, w, h);
      break;
    default:
      Others(in, pat, w, h);
      break;
  }
  return 0;
}
