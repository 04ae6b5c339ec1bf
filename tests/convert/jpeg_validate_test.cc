// JPEG start and end marker validation.
#include <gtest/gtest.h>

#include <vector>

#include "qv_yuv/convert.h"

namespace {

// A buffer of n bytes with a start marker and end markers at the given positions.
std::vector<uint8_t> Jpeg(size_t n, std::vector<size_t> end_markers, bool start = true) {
  std::vector<uint8_t> b(n, 0x55);
  if (start) {
    b[0] = 0xFF;
    b[1] = 0xD8;
  }
  for (size_t p : end_markers) {
    b[p] = 0xFF;
    b[p + 1] = 0xD9;
  }
  return b;
}

TEST(ValidateJpeg, Cases) {
  struct Case {
    const char* what;
    std::vector<uint8_t> buf;
    int expected;
  };
  std::vector<Case> cases = {
      {"63 bytes", Jpeg(63, {61}), 0},
      {"64 bytes, marker at the end", Jpeg(64, {62}), 1},
      {"marker right after the start", Jpeg(64, {2}), 1},
      {"no start marker", Jpeg(64, {30}, false), 0},
      {"no end marker", Jpeg(5000, {}), 0},
      {"forward scan", Jpeg(5000, {100}), 1},
      {"just before the back window", Jpeg(5000, {3975}), 1},
      {"first in the back window", Jpeg(5000, {3976}), 1},
      {"1025 bytes, marker outside the window", Jpeg(1025, {}), 0},
      {"1026 bytes, nothing", Jpeg(1026, {}), 0},
      {"1026 bytes, marker at 2", Jpeg(1026, {2}), 1},
  };
  // Fill bytes before the marker; a last byte of FF with nothing after it.
  std::vector<uint8_t> fill = Jpeg(200, {});
  fill[150] = 0xFF;
  fill[151] = 0xFF;
  fill[152] = 0xD9;
  cases.push_back({"fill bytes", fill, 1});
  std::vector<uint8_t> last_ff = Jpeg(2000, {});
  last_ff[1999] = 0xFF;
  cases.push_back({"trailing FF", last_ff, 0});
  for (const Case& c : cases) {
    EXPECT_EQ(ValidateJpeg(c.buf.data(), static_cast<uint32_t>(c.buf.size())), c.expected)
        << c.what;
  }
}

TEST(ValidateJpeg, RejectsBeforeReading) {
  EXPECT_EQ(ValidateJpeg(nullptr, 100), 0);
  // Sizes of 2^31 and more are refused without touching the (small) buffer.
  const uint8_t tiny[2] = {0xFF, 0xD8};
  EXPECT_EQ(ValidateJpeg(tiny, 2147483648u), 0);
  EXPECT_EQ(ValidateJpeg(tiny, 0xFFFFFFFFu), 0);
}

}  // namespace
