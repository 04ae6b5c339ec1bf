// Plausibility test of a buffer that should hold one complete JPEG image.
#include <string.h>

#include "qv_yuv/convert.h"

namespace {

// Looks for an end-of-image marker (FF D9) whose first byte lies in [begin, end). The
// second byte may be the byte at end, which the caller keeps inside the buffer. Resuming
// right after each FF finds the marker behind a run of fill bytes (FF FF D9).
bool FindEndMarker(const uint8_t* begin, const uint8_t* end) {
  const uint8_t* it = begin;
  while (it < end) {
    const uint8_t* ff = static_cast<const uint8_t*>(memchr(it, 0xFF, static_cast<size_t>(end - it)));
    if (ff == nullptr) return false;
    if (ff[1] == 0xD9) return true;
    it = ff + 1;
  }
  return false;
}

constexpr uint32_t kMinSize = 64;
constexpr uint32_t kMaxSize = 2147483647u;
constexpr uint32_t kBackWindow = 1024;

}  // namespace

extern "C" int ValidateJpeg(const uint8_t* sample, uint32_t sample_size) {
  if (sample == nullptr || sample_size < kMinSize || sample_size > kMaxSize) return 0;
  if (sample[0] != 0xFF || sample[1] != 0xD8) return 0;
  uint32_t forward_end = sample_size;
  if (sample_size > kBackWindow) {
    // A well-formed image ends with its marker: the last 1024 bytes first.
    if (FindEndMarker(sample + sample_size - kBackWindow, sample + sample_size - 1)) return 1;
    forward_end = sample_size - (kBackWindow - 1);
  }
  if (forward_end < 3) return 0;
  return FindEndMarker(sample + 2, sample + forward_end - 1) ? 1 : 0;
}
