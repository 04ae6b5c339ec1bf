// Comparison row kernels: djb2 hash, Hamming distance and sum of squared differences of
// one row. All arithmetic is on unsigned integers, so the results are exact and the same
// however the compiler schedules or vectorises the loops.
#include <string.h>

#include "qv_yuv/compare.h"

namespace {

// 33^n modulo 2^32.
constexpr uint32_t Pow33(int n) { return n == 0 ? 1u : 33u * Pow33(n - 1); }

// Set bits of a 32-bit word by pairwise summing (no table, no multiply, so that the word
// loop vectorises on targets without a vector popcount or 32-bit vector multiply).
inline uint32_t BitCount32(uint32_t x) {
  x = x - ((x >> 1) & 0x55555555u);
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0Fu;
  x = x + (x >> 8);
  x = x + (x >> 16);
  return x & 0x3Fu;
}

// Set bits of each byte of a 64-bit word, in that byte.
inline uint64_t ByteCounts64(uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555u);
  x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
  return (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
}

// Sum of the eight bytes of a word whose bytes are at most 255.
inline uint32_t FoldBytes64(uint64_t x) {
  x = (x & 0x00FF00FF00FF00FFu) + ((x >> 8) & 0x00FF00FF00FF00FFu);
  x = x + (x >> 16);
  x = x + (x >> 32);
  return static_cast<uint32_t>(x & 0xFFFF);
}

}  // namespace

extern "C" {

uint32_t HashDjb2_C(const uint8_t* src, int count, uint32_t seed) {
  uint32_t hash = seed;
  int i = 0;
  // Eight steps of hash = hash * 33 + c folded into one: hash * 33^8 + sum c_k * 33^(7-k).
  // Modulo 2^32 this is the same value as the byte-at-a-time loop, with a dependency chain
  // of one multiply-add per eight bytes instead of per byte.
  for (; count - i >= 8; i += 8) {
    const uint8_t* p = src + i;
    hash = hash * Pow33(8) + p[0] * Pow33(7) + p[1] * Pow33(6) + p[2] * Pow33(5) + p[3] * Pow33(4) +
           p[4] * Pow33(3) + p[5] * Pow33(2) + p[6] * Pow33(1) + p[7];
  }
  for (; i < count; ++i) hash = hash + (hash << 5) + src[i];
  return hash;
}

uint32_t HammingDistance_C(const uint8_t* __restrict src_a, const uint8_t* __restrict src_b,
                           int count) {
  if (count <= 0) return 0;
  uint32_t diff = 0;
  int i = 0;
  // 64-bit words: each byte of a word's count (at most 8) is summed in its own byte of the
  // accumulator, at most 31 words at a time (at most 248, so no byte carries into the next),
  // and the eight byte sums are folded once per run of words. Whole runs have a fixed length
  // so that their loop vectorises without a remainder. The order of the bytes in a word does
  // not change the count.
  constexpr int kRun = 24;
  auto run = [&](int words) {
    uint64_t bytes = 0;
    for (int k = 0; k < words; ++k) {
      uint64_t a, b;
      memcpy(&a, src_a + i + 8 * k, 8);
      memcpy(&b, src_b + i + 8 * k, 8);
      bytes += ByteCounts64(a ^ b);
    }
    i += 8 * words;
    diff += FoldBytes64(bytes);
  };
  while (count - i >= 8 * kRun) run(kRun);
  if (count - i >= 8) run((count - i) >> 3);
  for (; i < count; ++i) diff += BitCount32(static_cast<uint32_t>(src_a[i] ^ src_b[i]));
  return diff;
}

uint32_t SumSquareError_C(const uint8_t* __restrict src_a, const uint8_t* __restrict src_b,
                          int count) {
  uint32_t sse = 0;
  for (int i = 0; i < count; ++i) {
    const int d = src_a[i] - src_b[i];
    sse += static_cast<uint32_t>(d * d);
  }
  return sse;
}

}  // extern "C"
