// Comparison: hashes, byte-order detection, Hamming distance, squared errors, PSNR and SSIM
// on buffers and planes of exact size. Each integer result must equal its one-line
// definition; PSNR must equal the PSNR of the defined error sum; SSIM must be finite and
// within [-1, 1] once both sides exceed 8 samples, NaN otherwise.
#include <math.h>
#include <stdint.h>

#include "fuzz/fuzz_support.h"
#include "qv_yuv/qv_yuv.h"

using namespace qvfuzz;  // NOLINT: harness-local shorthand

namespace {

// Unsigned arithmetic wraps modulo 2^32, as the hash requires. From 5381, the byte 97 gives 5381 *
// 33 + 97 = 177670; an empty buffer returns h unchanged.
uint32_t Djb2(const uint8_t* p, size_t n, uint32_t h) {
  for (size_t i = 0; i < n; ++i) h = h * 33u + p[i];
  return h;
}
uint64_t Hamming(const uint8_t* a, const uint8_t* b, size_t n) {
  uint64_t d = 0;
  for (size_t i = 0; i < n; ++i) d += static_cast<uint64_t>(__builtin_popcount(a[i] ^ b[i]));
  return d;
}
uint64_t Sse(const uint8_t* a, const uint8_t* b, size_t n) {
  uint64_t s = 0;
  // The bytes are promoted to int before subtracting, so a difference may be negative and its
  // square is at most 65025.
  for (size_t i = 0; i < n; ++i) s += static_cast<uint64_t>((a[i] - b[i]) * (a[i] - b[i]));
  return s;
}
// Goes row by row because the two planes may have different strides; bytes beyond w are not
// counted.
uint64_t SsePlane(const Plane8& a, const Plane8& b, int w, int h) {
  uint64_t s = 0;
  for (int r = 0; r < h; ++r) s += Sse(a.row(r), b.row(r), static_cast<size_t>(w));
  return s;
}
// NaN never equals itself, so a plain comparison would report a mismatch when both sides are
// rightly NaN.
bool SameDouble(double x, double y) { return x == y || (isnan(x) && isnan(y)); }

void Buffers(Input& in, const Pattern& pat) {
  // Half of the choices favour short buffers, where leftover bytes after a block matter; the
  // others reach sizes whose error sums need more than 32 bits.
  const int n = in.Bool() ? in.Range(0, 300) : in.Range(0, 140000);
  Plane8 a(n, n > 0 ? 1 : 0, 0), b(n, n > 0 ? 1 : 0, 0);
  a.Fill(pat, 1);
  b.Fill(pat, 2);
  if (n > 0 && in.Bool()) {  // mostly alike, as compared images are
    memcpy(b.data(), a.data(), static_cast<size_t>(n));
    // Up to eight single-byte changes. A zero byte or a repeated position may leave fewer, or
    // none.
    for (int k = in.Range(0, 8); k > 0; --k) b.data()[in.Range(0, n - 1)] ^= in.Byte();
  }
  const uint32_t seed = in.U32();
  const size_t un = static_cast<size_t>(n);
  QV_FUZZ_CHECK(HashDjb2(a.data(), static_cast<uint64_t>(n), seed) == Djb2(a.data(), un, seed));
  QV_FUZZ_CHECK(HashDjb2_C(a.data(), n, seed) == Djb2(a.data(), un, seed));
  QV_FUZZ_CHECK(ComputeHammingDistance(a.data(), b.data(), n) == Hamming(a.data(), b.data(), un));
  QV_FUZZ_CHECK(HammingDistance_C(a.data(), b.data(), n) ==
                static_cast<uint32_t>(Hamming(a.data(), b.data(), un)));
  const uint64_t sse = Sse(a.data(), b.data(), un);
  QV_FUZZ_CHECK(ComputeSumSquareError(a.data(), b.data(), n) == sse);
  // This function returns 32 bits, so the reference sum is cut to match: 140000 bytes that differ
  // by 255 would add up to 9103500000, beyond 2^32.
  QV_FUZZ_CHECK(SumSquareError_C(a.data(), b.data(), n) == static_cast<uint32_t>(sse));
  // Counts of 0 or less compare nothing.
  const int neg = -in.Range(0, 5);
  QV_FUZZ_CHECK(ComputeHammingDistance(a.data(), b.data(), neg) == 0);
  QV_FUZZ_CHECK(ComputeSumSquareError(a.data(), b.data(), neg) == 0);
  // With nothing to hash, the seed itself must come back.
  QV_FUZZ_CHECK(HashDjb2_C(a.data(), neg, seed) == seed);
}

void Planes(Input& in, const Pattern& pat) {
  const int w = in.Size(40, 400), h = in.Size(30, 200);
  Plane8 a = MakePlane<uint8_t>(in, pat, w, h, 3), b = MakePlane<uint8_t>(in, pat, w, h, 4);
  if (in.Bool()) {
    // Copies only the visible w bytes of each row, since the strides may differ.
    for (int r = 0; r < h; ++r) memcpy(b.row(r), a.row(r), static_cast<size_t>(w));
    // Flipping the lowest bit of one sample gives an error sum of exactly 1, the smallest that
    // isn't zero.
    if (in.Bool()) b.row(in.Range(0, h - 1))[in.Range(0, w - 1)] ^= 1;
  }
  const uint64_t sse = SsePlane(a, b, w, h);
  QV_FUZZ_CHECK(ComputeSumSquareErrorPlane(a.data(), a.stride(), b.data(), b.stride(), w, h) ==
                sse);
  // The cast makes the product 64-bit. The expected PSNR is derived from the reference sum, so the
  // check also covers the summing inside CalcFramePsnr.
  const double psnr = SumSquareErrorToPsnr(sse, static_cast<uint64_t>(w) * h);
  QV_FUZZ_CHECK(SameDouble(CalcFramePsnr(a.data(), a.stride(), b.data(), b.stride(), w, h), psnr));
  QV_FUZZ_CHECK(psnr <= 128.0 && psnr >= 0.0);
  const double ssim = CalcFrameSsim(a.data(), a.stride(), b.data(), b.stride(), w, h);
  if (w <= 8 || h <= 8) {
    QV_FUZZ_CHECK(isnan(ssim));
  } else {
    // The small allowance above 1 is for rounding in the floating-point sums.
    QV_FUZZ_CHECK(isfinite(ssim) && ssim >= -1.0 && ssim <= 1.0 + 1e-9);
  }
}

void I420(Input& in, const Pattern& pat) {
  const int w = in.Size(40, 300), h = in.Size(30, 150);
  const int cw = Half(w), ch = Half(h);
  Plane8 p[6] = {MakePlane<uint8_t>(in, pat, w, h, 5),   MakePlane<uint8_t>(in, pat, cw, ch, 6),
                 MakePlane<uint8_t>(in, pat, cw, ch, 7), MakePlane<uint8_t>(in, pat, w, h, 8),
                 MakePlane<uint8_t>(in, pat, cw, ch, 9), MakePlane<uint8_t>(in, pat, cw, ch, 10)};
  const uint64_t sse =
      SsePlane(p[0], p[3], w, h) + SsePlane(p[1], p[4], cw, ch) + SsePlane(p[2], p[5], cw, ch);
  // PSNR is taken over the pooled error of all three planes, so the divisor is the total number of
  // samples.
  const uint64_t count = static_cast<uint64_t>(w) * h + 2 * static_cast<uint64_t>(cw) * ch;
  const double psnr = I420Psnr(p[0].data(), p[0].stride(), p[1].data(), p[1].stride(), p[2].data(),
                               p[2].stride(), p[3].data(), p[3].stride(), p[4].data(),
                               p[4].stride(), p[5].data(), p[5].stride(), w, h);
  QV_FUZZ_CHECK(SameDouble(psnr, SumSquareErrorToPsnr(sse, count)));
  const double ssim = I420Ssim(p[0].data(), p[0].stride(), p[1].data(), p[1].stride(), p[2].data(),
                               p[2].stride(), p[3].data(), p[3].stride(), p[4].data(),
                               p[4].stride(), p[5].data(), p[5].stride(), w, h);
  (void)ssim;  // any value; only its reads are checked here
}

void Detect(Input& in, const Pattern& pat) {
  const int w = in.Size(20, 300), h = in.Size(10, 100);
  Plane8 img = MakePlane<uint8_t>(in, pat, 4 * w, h, 11);
  // Mostly opaque, so that the scan runs far.
  const int opaque = in.Range(0, 3);
  // Unless opaque is 0, each byte with any of its low three bits set becomes 255: 0x11 is
  // replaced, 0x18 stays.
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < 4 * w; ++x)
      if (opaque && (img.row(r)[x] & 7) != 0) img.row(r)[x] = 255;
  uint32_t want = 0;
  // Both loops stop at the first pixel that settles the answer; if none does, want stays 0.
  for (int r = 0; r < h && !want; ++r) {
    for (int x = 0; x < w && !want; ++x) {
      const uint8_t* px = img.row(r) + 4 * x;
      // Byte 0 is tested before byte 3, so a pixel where both differ from 255 counts as BGRA.
      if (px[0] != 255) {
        want = kFourccBGRA;
      } else if (px[3] != 255) {
        want = kFourccARGB;
      }
    }
  }
  QV_FUZZ_CHECK(ARGBDetect(img.data(), img.stride(), w, h) == want);
  // A zero or negative height must give 0, even where the same image has a decisive pixel.
  QV_FUZZ_CHECK(ARGBDetect(img.data(), img.stride(), w, -in.Range(0, 3)) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  // The pattern is built from the whole input, including the bytes that in also uses for sizes and
  // choices.
  const Pattern pat(std::vector<uint8_t>(data, data + size));
  switch (in.Range(0, 3)) {
    case 0:
      Buffers(in, pat);
      break;
    case 1:
      Planes(in, pat);
      break;
    case 2:
      I420(in, pat);
      break;
    default:
      Detect(in, pat);
      break;
  }
  return 0;
}
