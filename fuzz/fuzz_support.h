// Support for the fuzz harnesses: a reader of arguments from the input bytes, planes in heap
// blocks of exactly their bytes (so the address sanitizer sees any access outside them), and
// a check that aborts with the failed condition, which the fuzzer reports as a finding.
#ifndef QV_YUV_FUZZ_FUZZ_SUPPORT_H_
#define QV_YUV_FUZZ_FUZZ_SUPPORT_H_

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <utility>
#include <vector>

#define QV_FUZZ_CHECK(cond)                                                          \
  do {                                                                               \
    if (!(cond)) {                                                                   \
      fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      abort();                                                                       \
    }                                                                                \
  } while (0)

namespace qvfuzz {

// Arguments are taken from the front of the input, little-endian; an exhausted input gives
// zeros. What is left afterwards seeds the pixel contents.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : p_(data), n_(size) {}

  uint8_t Byte() {
    if (n_ == 0) return 0;
    --n_;
    return *p_++;
  }
  uint32_t U16() { return Byte() | static_cast<uint32_t>(Byte()) << 8; }
  uint32_t U32() { return U16() | U16() << 16; }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  bool Bool() { return Byte() & 1; }
  // A value in lo..hi (inclusive), from one, two or four bytes as the span needs.
  int Range(int lo, int hi) {
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo + 1);
    const uint32_t v = span <= 256 ? Byte() : span <= 65536 ? U16() : U32();
    return static_cast<int>(lo + static_cast<int64_t>(v % span));
  }
  // Mostly small sizes, now and then larger ones (several paths start at large steps).
  int Size(int small, int large) { return Range(0, 3) != 0 ? Range(1, small) : Range(1, large); }
  template <typename T, size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Range(0, static_cast<int>(N) - 1)];
  }
  // The remaining bytes, consumed.
  std::vector<uint8_t> Rest() {
    std::vector<uint8_t> v(p_, p_ + n_);
    p_ += n_;
    n_ = 0;
    return v;
  }

 private:
  const uint8_t* p_;
  size_t n_;
};

// Pixel contents: the input repeated over a 4096-byte period, mixed with the position so that
// a short input still gives varied samples.
class Pattern {
 public:
  explicit Pattern(const std::vector<uint8_t>& bytes) : b_(kPeriod) {
    for (size_t i = 0; i < kPeriod; ++i) {
      const uint8_t base = bytes.empty() ? 0 : bytes[i % bytes.size()];
      b_[i] = static_cast<uint8_t>(base + (bytes.size() > 64 ? 0 : i * 151u + (i >> 8) * 7u));
    }
  }
  uint8_t At(size_t i) const { return b_[i & (kPeriod - 1)]; }

 private:
  static constexpr size_t kPeriod = 4096;
  std::vector<uint8_t> b_;
};

// A plane of rows x row_elems samples in a heap block of exactly
// (rows - 1) x |stride| + row_elems samples. A negative stride stores the rows bottom-up:
// the top row is then the last one in the block. Padding between rows is part of the block
// (and never to be touched), so it holds a marker that Same() compares too.
template <typename T>
class Plane {
 public:
  Plane() = default;
  Plane(int row_elems, int rows, int stride) : row_(row_elems), rows_(rows), stride_(stride) {
    const size_t a = static_cast<size_t>(stride < 0 ? -static_cast<int64_t>(stride) : stride);
    n_ = rows > 0 && row_elems > 0 ? (static_cast<size_t>(rows) - 1) * a + row_elems : 0;
    block_ = static_cast<T*>(malloc(n_ ? n_ * sizeof(T) : 1));
    if (block_ == nullptr) abort();
    memset(block_, 0xA5, n_ * sizeof(T));
  }
  ~Plane() { free(block_); }
  Plane(const Plane&) = delete;
  Plane& operator=(const Plane&) = delete;
  Plane(Plane&& o) noexcept { *this = static_cast<Plane&&>(o); }
  Plane& operator=(Plane&& o) noexcept {
    if (this != &o) {
      free(block_);
      block_ = o.block_;
      n_ = o.n_;
      row_ = o.row_;
      rows_ = o.rows_;
      stride_ = o.stride_;
      o.block_ = nullptr;
      o.n_ = 0;
    }
    return *this;
  }

  // The top row (rows_ > 0); for an empty plane the block's one byte, never read.
  T* data() const {
    if (n_ == 0) return block_;
    return stride_ >= 0
               ? block_
               : block_ + (static_cast<size_t>(rows_) - 1) * -static_cast<int64_t>(stride_);
  }
  int stride() const { return stride_; }
  int rows() const { return rows_; }
  int row_elems() const { return row_; }
  T* row(int r) const { return data() + static_cast<ptrdiff_t>(r) * stride_; }
  T at(int x, int r) const { return row(r)[x]; }

  void Fill(const Pattern& p, size_t salt) {
    for (int r = 0; r < rows_; ++r)
      for (int x = 0; x < row_; ++x)
        row(r)[x] = static_cast<T>(
            p.At(salt + static_cast<size_t>(r) * row_ + x) |
            (sizeof(T) > 1 ? p.At(salt + 7 * (static_cast<size_t>(r) * row_ + x) + 3) << 8 : 0));
  }
  void FillValue(T v) {
    for (int r = 0; r < rows_; ++r)
      for (int x = 0; x < row_; ++x) row(r)[x] = v;
  }
  // The whole block, padding included.
  std::vector<uint8_t> Snapshot() const {
    const uint8_t* b = reinterpret_cast<const uint8_t*>(block_);
    return std::vector<uint8_t>(b, b + n_ * sizeof(T));
  }
  bool Same(const std::vector<uint8_t>& s) const {
    return s.size() == n_ * sizeof(T) && (n_ == 0 || memcmp(s.data(), block_, s.size()) == 0);
  }
  // The rows' samples top to bottom, without padding.
  std::vector<T> Pixels() const {
    std::vector<T> v;
    v.reserve(static_cast<size_t>(row_) * (rows_ > 0 ? rows_ : 0));
    for (int r = 0; r < rows_; ++r) v.insert(v.end(), row(r), row(r) + row_);
    return v;
  }

 private:
  T* block_ = nullptr;
  size_t n_ = 0;
  int row_ = 0, rows_ = 0, stride_ = 0;
};

using Plane8 = Plane<uint8_t>;
using Plane16 = Plane<uint16_t>;

// A stride for rows of row_elems samples: tight, padded, or either of those bottom-up.
inline int PickStride(Input& in, int row_elems) {
  const int pad = in.Bool() ? 0 : in.Range(1, 19);
  const int s = row_elems + pad;
  return in.Bool() ? -s : s;
}

// A plane with a stride from the input, filled from the pattern.
template <typename T>
Plane<T> MakePlane(Input& in, const Pattern& p, int row_elems, int rows, size_t salt) {
  Plane<T> pl(row_elems, rows, PickStride(in, row_elems));
  pl.Fill(p, salt);
  return pl;
}

// |v|, with INT_MIN taken as INT_MAX (only ever compared with bounds far below it).
inline int Abs(int v) { return v >= 0 ? v : v == INT32_MIN ? INT32_MAX : -v; }
inline int Half(int v) { return (v + 1) >> 1; }

}  // namespace qvfuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

#endif  // QV_YUV_FUZZ_FUZZ_SUPPORT_H_
