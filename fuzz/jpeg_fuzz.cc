// ValidateJpeg on arbitrary bytes and lengths, from a block of exactly the stated size (or
// a size past 2^31 that must be refused unread). The result must equal its definition: the
// size within [64, 2^31 - 1], the start marker FF D8 in front, and an FF D9 pair starting at
// any position from 2 to size - 2.
#include <stdint.h>

#include "fuzz/fuzz_support.h"
#include "qv_yuv/qv_yuv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks how the rest is presented.
  const uint8_t how = data[0];
  const uint8_t* body = data + 1;
  const size_t n = size - 1;
  // A block of exactly the n bytes, so that a read past them is seen.
  uint8_t* p = static_cast<uint8_t*>(malloc(n > 0 ? n : 1));
  if (p == nullptr) return 0;
  if (n > 0) memcpy(p, body, n);
  if (how & 1) {
    // Give the stream a start marker, so that the scans are reached.
    if (n > 0) p[0] = 0xFF;
    if (n > 1) p[1] = 0xD8;
  }
  uint32_t claimed = static_cast<uint32_t>(n);
  if ((how & 6) == 6) claimed = 0x80000000u + (how >> 3);      // too large: must not be read
  if ((how & 6) == 2 && n >= (how >> 3)) claimed -= how >> 3;  // a prefix of the block
  const int got = ValidateJpeg(n > 0 ? p : nullptr, claimed);
  bool want = false;
  if (n > 0 && claimed >= 64 && claimed <= 0x7FFFFFFFu && p[0] == 0xFF && p[1] == 0xD8) {
    for (uint32_t i = 2; i + 1 < claimed && !want; ++i) want = p[i] == 0xFF && p[i + 1] == 0xD9;
  }
  free(p);
  QV_FUZZ_CHECK(got == (want ? 1 : 0));
  return 0;
}
