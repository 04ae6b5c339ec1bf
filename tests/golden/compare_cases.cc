// Golden cases of the comparison functions: the bytes of the values they return (integers
// and doubles) over a few random inputs, so every target must agree bit for bit.
#include <cstring>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/golden/golden.h"

using qvtest::Fnv1a;
using qvtest::GuardedImage;
using qvtest::Rng;

namespace {

// Accumulates the bytes of returned values.
class ValueHash {
 public:
  // The value is hashed through a copy of its object bytes, so a double counts by its exact bit
  // pattern and a last-bit difference changes the result. The number of bytes follows T: an int
  // adds four and a uint64_t eight, so a changed return type changes the hash too. Each call
  // continues from h_, which makes the order of the Add calls part of the hash.
  template <typename T>
  void Add(T value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    h_ = Fnv1a(bytes, sizeof(T), h_);
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 0xcbf29ce484222325ull;
};

std::vector<uint8_t> RandomBytes(size_t n, Rng& rng) {
  std::vector<uint8_t> v(n);
  for (auto& b : v) b = rng.Byte();
  return v;
}

// b is a with small noise, so the metrics land in their usual range.
void Noisy(const GuardedImage& a, GuardedImage& b, Rng& rng, int amplitude) {
  // The loops take their bounds from a, so b must have at least as many rows and columns.
  for (int r = 0; r < a.rows(); ++r)
    for (int x = 0; x < a.width(); ++x) {
      // The remainder covers 2 * amplitude + 1 values centred on zero: with amplitude 6, a draw
      // modulo 13 gives 0 to 12 and the noise is -6 to 6. The cast to int comes before the
      // subtraction so that the noise can be negative.
      const int v = a.row(r)[x] + static_cast<int>(rng.Next() % (2 * amplitude + 1)) - amplitude;
      // Clamping stops the noise from wrapping round: 250 + 9 gives 255, where a plain cast of 259
      // would give 3 and a very large error.
      b.row(r)[x] = static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
    }
}

}  // namespace

QV_GOLDEN(Compare_Hash_Detect_Hamming) {
  ValueHash h;
  for (uint32_t seed : {1u, 2u, 3u}) {
    Rng rng(seed);
    const std::vector<uint8_t> a = RandomBytes(70001, rng), b = RandomBytes(70001, rng);
    // The longest run is the full vector length, so a larger n here needs larger inputs above.
    for (int n : {1, 37, 40000, 70001}) {
      h.Add(HashDjb2(a.data(), static_cast<uint64_t>(n), 5381u * seed));
      h.Add(ComputeHammingDistance(a.data(), b.data(), n));
    }
    // The offsets of 1 and 3 start the rows at different positions inside the buffers, so the two
    // pointers do not share an alignment.
    h.Add(HashDjb2_C(a.data() + 1, 101, seed));
    h.Add(HammingDistance_C(a.data() + 3, b.data() + 1, 101));
    // Opaque images in both byte orders, one undecidable.
    GuardedImage img(7 * 4, 3, 4);
    img.Fill(uint8_t{255});
    h.Add(ARGBDetect(img.data(), img.stride(), 7, 3));
    // Masking with 0x7F keeps the byte at 127 or less, so it surely differs from 255. It is byte 3
    // of pixel 5, and it stays changed for the calls below.
    img.row(2)[4 * 5 + 3] = static_cast<uint8_t>(rng.Byte() & 0x7F);
    h.Add(ARGBDetect(img.data(), img.stride(), 7, 3));
    // This is byte 0 of pixel 6, in a row above the first changed byte.
    img.row(1)[4 * 6 + 0] = static_cast<uint8_t>(rng.Byte() & 0x7F);
    h.Add(ARGBDetect(img.data(), img.stride(), 7, 3));
  }
  return h.value();
}

QV_GOLDEN(Compare_Sse_Psnr) {
  ValueHash h;
  for (uint32_t seed : {4u, 5u, 6u}) {
    Rng rng(seed);
    GuardedImage a(37, 29, 3), b(37, 29, 0, true);
    a.Fill(rng);
    Noisy(a, b, rng, 2 + static_cast<int>(seed));
    h.Add(ComputeSumSquareErrorPlane(a.data(), a.stride(), b.data(), b.stride(), 37, 29));
    h.Add(CalcFramePsnr(a.data(), a.stride(), b.data(), b.stride(), 37, 29));
    const uint64_t sse = rng.Next();
    // Setting the low bit keeps the sample count from being zero.
    const uint64_t count = rng.Next() | 1u;
    h.Add(SumSquareErrorToPsnr(sse, count));
    // Chroma sizes round up: 37 x 29 luma needs 19 x 15.
    GuardedImage ua(19, 15), va(19, 15, 2), ub(19, 15, 1), vb(19, 15, 0, true);
    ua.Fill(rng);
    va.Fill(rng);
    Noisy(ua, ub, rng, 9);
    Noisy(va, vb, rng, 1);
    h.Add(I420Psnr(a.data(), a.stride(), ua.data(), ua.stride(), va.data(), va.stride(), b.data(),
                   b.stride(), ub.data(), ub.stride(), vb.data(), vb.stride(), 37, 29));
  }
  return h.value();
}

QV_GOLDEN(Compare_Ssim) {
  ValueHash h;
  for (uint32_t seed : {7u, 8u, 9u}) {
    Rng rng(seed);
    GuardedImage a(45, 37, 0, true), b(45, 37, 5);
    a.Fill(rng);
    Noisy(a, b, rng, 3 * static_cast<int>(seed));
    h.Add(CalcFrameSsim(a.data(), a.stride(), b.data(), b.stride(), 45, 37));
    GuardedImage ua(23, 19), va(23, 19, 1), ub(23, 19, 2, true), vb(23, 19);
    ua.Fill(rng);
    va.Fill(rng);
    Noisy(ua, ub, rng, 20);
    Noisy(va, vb, rng, 4);
    h.Add(I420Ssim(a.data(), a.stride(), ua.data(), ua.stride(), va.data(), va.stride(), b.data(),
                   b.stride(), ub.data(), ub.stride(), vb.data(), vb.stride(), 45, 37));
  }
  return h.value();
}
