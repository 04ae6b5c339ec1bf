// Comparison row kernels: djb2 hash, Hamming distance and sum of squared differences of
// one row. All arithmetic is on unsigned integers, so the results are exact and the same
// however the compiler schedules or vectorises the loops.
#include <string.h>

#include "qv_yuv/compare.h"

namespace {

// 33^n modulo 2^32.
constexpr uint32_t Pow33(int n) { return n == 0 ? 1u : 33u * Pow33(n - 1); }

// The hash's lanes: one 4-byte word of each block of kHashWords words per lane, and each
// lane's weight in the final sum, 33^(4 (kHashWords-1-k)) for lane k.
constexpr int kHashWords = 16;
struct HashWeights {
  uint32_t w[kHashWords];
  constexpr HashWeights() : w() {
    uint32_t p = 1;
    for (int k = kHashWords - 1; k >= 0; --k) {
      w[k] = p;
      p *= Pow33(4);
    }
  }
};
constexpr HashWeights kHashWeights;

// The hash terms of the four bytes c0 c1 c2 c3 of a word, in memory order: 33^3 c0 + 33^2 c1 +
// 33 c2 + c3. The even and the odd bytes are taken apart in two 16-bit halves; 33 c0 + c1 and
// 33 c2 + c3 are at most 8670, so the halves do not carry into each other.
inline uint32_t WordTerms(uint32_t w) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  w = __builtin_bswap32(w);
#endif
  const uint32_t pairs = (w & 0x00FF00FFu) * 33u + ((w >> 8) & 0x00FF00FFu);
  return (pairs & 0xFFFFu) * Pow33(2) + (pairs >> 16);
}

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

// Square of a sample difference.
inline uint32_t Square(int d) { return static_cast<uint32_t>(d * d); }

// Rows of at least this many samples are aligned before the squared-error loop.
constexpr int kAlignFrom = 256;

// Sum of squared differences of count samples, modulo 2^32 (exact up to 65536 samples:
// 65536 * 255^2 < 2^32). Two samples at a time, read as one 16-bit word: a mask and a shift
// put the low and the high byte each in its own 16-bit lane, where the differences are taken,
// so the vectorised loop widens nothing across lanes. Each half's squares go to their own
// sum, which the compiler forms with multiply-adds of pairs of 16-bit lanes into 32-bit
// lanes. Which byte of a word is which sample does not matter to the sum.
uint32_t PairSquares(const uint8_t* __restrict src_a, const uint8_t* __restrict src_b, int count) {
  uint32_t low = 0, high = 0;
  const int pairs = count >> 1;
  for (int i = 0; i < pairs; ++i) {
    uint16_t a, b;
    memcpy(&a, src_a + 2 * i, 2);
    memcpy(&b, src_b + 2 * i, 2);
    const int16_t d0 = static_cast<int16_t>((a & 0xFF) - (b & 0xFF));
    const int16_t d1 = static_cast<int16_t>((a >> 8) - (b >> 8));
    low += static_cast<uint32_t>(int32_t{d0} * d0);
    high += static_cast<uint32_t>(int32_t{d1} * d1);
  }
  const uint32_t sse = low + high;
  return count & 1 ? sse + Square(src_a[count - 1] - src_b[count - 1]) : sse;
}

// Sum of the eight bytes of a word whose bytes are at most 255.
inline uint32_t FoldBytes64(uint64_t x) {
  x = (x & 0x00FF00FF00FF00FFu) + ((x >> 8) & 0x00FF00FF00FF00FFu);
  x = x + (x >> 16);
  x = x + (x >> 32);
  return static_cast<uint32_t>(x & 0xFFFF);
}

// ---- Bit counts of long runs -------------------------------------------------------------
//
// Harley-Seal counting: the XOR of each 32-byte chunk of the two inputs goes through a
// carry-save adder tree (ones, twos, fours, eights hold the bits of the running count of each
// bit position), so that only one vector in sixteen needs a population count. The vectors are
// of four 64-bit lanes (GCC/Clang vector extensions): the plain-loop form of the same tree was
// measured three to four times slower than this on every x86-64 set, its lanes not vectorised.
typedef uint64_t Lanes __attribute__((vector_size(32)));
constexpr int kLaneBytes = static_cast<int>(sizeof(Lanes));
constexpr int kTreeBytes = 16 * kLaneBytes;  // the chunks of one pass through the tree

// The helpers take and give vectors by reference only: a vector wider than the baseline
// set's registers has no by-value calling convention of its own there.

// Full adder on every bit: adds x and y to `low`, the carries going to `carry`.
inline void AddStage(Lanes& carry, Lanes& low, const Lanes& x, const Lanes& y) {
  const Lanes u = low ^ x;
  carry = (low & x) | (u & y);
  low = u ^ y;
}

// The same on the next two chunks of the inputs: adds the bits of their XOR to `low`.
inline void AddChunks(Lanes& carry, Lanes& low, const uint8_t* a, const uint8_t* b) {
  Lanes a0, b0, a1, b1;
  memcpy(&a0, a, sizeof(a0));
  memcpy(&b0, b, sizeof(b0));
  memcpy(&a1, a + kLaneBytes, sizeof(a1));
  memcpy(&b1, b + kLaneBytes, sizeof(b1));
  AddStage(carry, low, a0 ^ b0, a1 ^ b1);
}

// Four chunks: the carries out of the twos go to `fours_carry`.
inline void AddFourChunks(Lanes& fours_carry, Lanes& twos, Lanes& ones, const uint8_t* a,
                          const uint8_t* b) {
  Lanes twos_a, twos_b;
  AddChunks(twos_a, ones, a, b);
  AddChunks(twos_b, ones, a + 2 * kLaneBytes, b + 2 * kLaneBytes);
  AddStage(fours_carry, twos, twos_a, twos_b);
}

// Eight chunks: the carries out of the fours go to `eights_carry`.
inline void AddEightChunks(Lanes& eights_carry, Lanes& fours, Lanes& twos, Lanes& ones,
                           const uint8_t* a, const uint8_t* b) {
  Lanes fours_a, fours_b;
  AddFourChunks(fours_a, twos, ones, a, b);
  AddFourChunks(fours_b, twos, ones, a + 4 * kLaneBytes, b + 4 * kLaneBytes);
  AddStage(eights_carry, fours, fours_a, fours_b);
}

// Set bits of each byte, in that byte (at most 8).
inline void ByteCounts(Lanes& x) {
  x = x - ((x >> 1) & 0x5555555555555555u);
  x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
}

// Sum of the eight bytes of each lane, in that lane.
inline void FoldLanes(Lanes& x) {
  x = (x & 0x00FF00FF00FF00FFu) + ((x >> 8) & 0x00FF00FF00FF00FFu);
  x = x + (x >> 16);
  x = x + (x >> 32);
  x = x & 0xFFFFu;
}

// Sum of the lanes of a vector.
inline uint64_t LaneSum(const Lanes& x) {
  uint64_t sum = 0;
  for (int k = 0; k < kLaneBytes / 8; ++k) sum += x[k];
  return sum;
}

// Set bits over all lanes of a vector of adder outputs.
inline uint64_t LaneBits(const Lanes& v) {
  Lanes x = v;
  ByteCounts(x);
  FoldLanes(x);
  return LaneSum(x);
}

// The tree keeps nine such vectors live. On x86-64 it measured faster than the word runs on
// every set; on 32-bit ARM the compiled tree spills to the stack throughout (with NEON about
// as many instructions per byte as the word runs, without it half again as many), so there
// the word runs count everything.
#if defined(__x86_64__)
constexpr bool kCountingTree = true;
#else
constexpr bool kCountingTree = false;
#endif

// Differing bits of the whole passes of kTreeBytes at the start of the inputs; *done is set
// to the number of bytes counted.
uint64_t BlockBitCount(const uint8_t* __restrict src_a, const uint8_t* __restrict src_b, int count,
                       int* done) {
  Lanes ones = {}, twos = {}, fours = {}, eights = {}, sixteens_total = {};
  int i = 0;
  while (count - i >= kTreeBytes) {
    // Byte counts of the sixteens, at most 8 a pass, so 31 passes fit a byte.
    Lanes sixteens_bytes = {};
    for (int pass = 0; pass < 31 && count - i >= kTreeBytes; ++pass, i += kTreeBytes) {
      const uint8_t* a = src_a + i;
      const uint8_t* b = src_b + i;
      Lanes eights_a, eights_b, sixteens;
      AddEightChunks(eights_a, fours, twos, ones, a, b);
      AddEightChunks(eights_b, fours, twos, ones, a + 8 * kLaneBytes, b + 8 * kLaneBytes);
      AddStage(sixteens, eights, eights_a, eights_b);
      ByteCounts(sixteens);
      sixteens_bytes += sixteens;
    }
    FoldLanes(sixteens_bytes);
    sixteens_total += sixteens_bytes;
  }
  *done = i;
  return 16 * LaneSum(sixteens_total) + 8 * LaneBits(eights) + 4 * LaneBits(fours) +
         2 * LaneBits(twos) + LaneBits(ones);
}

}  // namespace

extern "C" {

uint32_t HashDjb2_C(const uint8_t* src, int count, uint32_t seed) {
  uint32_t hash = seed;
  int i = 0;
  // Over n bytes the hash is seed * 33^n + sum c_k * 33^(n-1-k), modulo 2^32. Lane k of
  // kHashWords gathers the terms of word k of every whole block (WordTerms), each block
  // multiplying it by 33^(4 kHashWords) first; the lane, weighted by 33^(4 (kHashWords-1-k)),
  // is then those words' part of the sum. The seed starts in the last lane, whose weight is 1.
  // The lanes are independent, one vector multiply-add per block and word, and the sum is
  // the byte-at-a-time value exactly.
  constexpr int kBlock = 4 * kHashWords;
  if (count >= kBlock) {
    uint32_t lanes[kHashWords] = {};
    lanes[kHashWords - 1] = seed;
    for (; count - i >= kBlock; i += kBlock) {
      const uint8_t* p = src + i;
      for (int k = 0; k < kHashWords; ++k) {
        uint32_t w;
        memcpy(&w, p + 4 * k, 4);
        lanes[k] = lanes[k] * Pow33(kBlock) + WordTerms(w);
      }
    }
    hash = 0;
    for (int k = 0; k < kHashWords; ++k) hash += lanes[k] * kHashWeights.w[k];
  }
  // Eight steps of hash = hash * 33 + c folded into one: hash * 33^8 + sum c_k * 33^(7-k).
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
  int i = 0;
  uint64_t diff = kCountingTree ? BlockBitCount(src_a, src_b, count, &i) : 0;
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
  // Modulo 2^32, as the count is returned.
  return static_cast<uint32_t>(diff);
}

uint32_t SumSquareError_C(const uint8_t* __restrict src_a, const uint8_t* __restrict src_b,
                          int count) {
  if (count <= 0) return 0;
  uint32_t sse = 0;
  int head = 0;
  // A row of a few hundred samples or more first takes the samples up to a 64-byte boundary
  // of src_a, one at a time: the pair loop reads each vector of samples twice (once per half
  // of its 16-bit lanes), and reads that straddle cache lines slow it by a third or more. Rows
  // that start alike (equal strides, equally aligned planes) are then aligned both.
  if (count >= kAlignFrom) {
    head = static_cast<int>((0 - reinterpret_cast<uintptr_t>(src_a)) & 63);
    for (int i = 0; i < head; ++i) sse += Square(src_a[i] - src_b[i]);
  }
  return sse + PairSquares(src_a + head, src_b + head, count - head);
}

}  // extern "C"
