// Test support: a deterministic generator, a byte hash, and planes with guard bands.
#ifndef QV_YUV_TESTS_SUPPORT_TEST_UTIL_H_
#define QV_YUV_TESTS_SUPPORT_TEST_UTIL_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace qvtest {

// xorshift32: the same sequence on every target and standard library.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  uint8_t Byte() { return static_cast<uint8_t>(Next() >> 24); }

 private:
  uint32_t state_;
};

// FNV-1a over bytes, 64-bit.
inline uint64_t Fnv1a(const void* data, size_t n, uint64_t h = 0xcbf29ce484222325ull) {
  const uint8_t* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 0x100000001b3ull;
  }
  return h;
}

constexpr uint8_t kGuardByte = 0xFE;

// A plane of rows x width samples inside a buffer with guard bands on every side: a guard
// region before the first row and after the last, and padding at the end of every row when
// pad > 0. bottom_up stores the rows in reverse order and hands out a negative stride.
// Everything outside the rows is filled with kGuardByte, and guards_intact() checks it.
template <typename T>
class GuardedPlane {
 public:
  static constexpr int kGuardRows = 2;

  GuardedPlane(int width, int rows, int pad = 0, bool bottom_up = false)
      : width_(width), rows_(rows), pitch_(width + pad), bottom_up_(bottom_up),
        buf_(static_cast<size_t>(pitch_) * (rows + 2 * kGuardRows) + 64) {
    std::memset(buf_.data(), kGuardByte, buf_.size() * sizeof(T));
  }

  int width() const { return width_; }
  int rows() const { return rows_; }
  // Stride in elements: negative for a bottom-up plane.
  int stride() const { return bottom_up_ ? -pitch_ : pitch_; }
  // The top row of the image.
  T* data() { return row(0); }
  const T* data() const { return row(0); }
  T* row(int r) { return base() + static_cast<ptrdiff_t>(bottom_up_ ? rows_ - 1 - r : r) * pitch_; }
  const T* row(int r) const {
    return const_cast<GuardedPlane*>(this)->row(r);
  }

  // Fills the image (not the guards) from the generator, or with one value.
  void Fill(Rng& rng) {
    for (int r = 0; r < rows_; ++r)
      for (int x = 0; x < width_; ++x) row(r)[x] = static_cast<T>(rng.Next() >> 16);
  }
  void Fill(T value) {
    for (int r = 0; r < rows_; ++r)
      for (int x = 0; x < width_; ++x) row(r)[x] = value;
  }

  // True when no byte outside the image rows has changed.
  bool guards_intact() const {
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(buf_.data());
    const size_t total = buf_.size() * sizeof(T);
    const size_t first = static_cast<size_t>(kGuardRows) * pitch_ * sizeof(T);
    for (size_t i = 0; i < total; ++i) {
      if (i >= first && i < first + static_cast<size_t>(rows_) * pitch_ * sizeof(T)) {
        const size_t in_row = (i - first) % (static_cast<size_t>(pitch_) * sizeof(T));
        if (in_row < static_cast<size_t>(width_) * sizeof(T)) continue;
      }
      if (bytes[i] != kGuardByte) return false;
    }
    return true;
  }

  // The image rows, top to bottom, without padding.
  std::vector<T> Pixels() const {
    std::vector<T> out;
    out.reserve(static_cast<size_t>(width_) * rows_);
    for (int r = 0; r < rows_; ++r) out.insert(out.end(), row(r), row(r) + width_);
    return out;
  }
  // The whole buffer, guard bands included.
  const void* buffer_data() const { return buf_.data(); }
  size_t buffer_bytes() const { return buf_.size() * sizeof(T); }

  uint64_t Hash() const {
    const std::vector<T> px = Pixels();
    return Fnv1a(px.data(), px.size() * sizeof(T));
  }

 private:
  T* base() { return buf_.data() + static_cast<ptrdiff_t>(kGuardRows) * pitch_; }

  int width_, rows_, pitch_;
  bool bottom_up_;
  std::vector<T> buf_;
};

using GuardedImage = GuardedPlane<uint8_t>;
using GuardedImage16 = GuardedPlane<uint16_t>;

// Sizes that catch odd-width, odd-height and tail handling.
inline const std::vector<int>& AwkwardWidths() {
  static const std::vector<int> w = {1, 2, 3, 7, 8, 9, 15, 16, 17, 33, 73};
  return w;
}
inline const std::vector<int>& AwkwardHeights() {
  static const std::vector<int> h = {1, 2, 3, 5};
  return h;
}

}  // namespace qvtest

#endif  // QV_YUV_TESTS_SUPPORT_TEST_UTIL_H_
