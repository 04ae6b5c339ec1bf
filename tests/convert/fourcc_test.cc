// Four-character codes and their canonical forms.
#include <gtest/gtest.h>

#include "qv_yuv/fourcc.h"

namespace {

// The first character sits in the lowest byte: 'I' is 0x49 and '0' is 0x30, so I420 reads
// 0x30323449 as a number and spells I420 when stored little-endian. The bits-per-pixel code has no
// letters, just the number 32 in the top byte.
TEST(Fourcc, ValueSpellsTheCodeInMemoryOrder) {
  EXPECT_EQ(static_cast<uint32_t>(kFourccI420), 0x30323449u);
  EXPECT_EQ(static_cast<uint32_t>(kFourccRAW), QV_FOURCC('r', 'a', 'w', ' '));
  EXPECT_EQ(static_cast<uint32_t>(kFourccBpp32), 32u << 24);
}

// Inputs include spelled aliases and bare depth numbers in the top byte, where 32 must give BGRA
// but 24 must give RAW.
TEST(CanonicalFourCC, AlternativesMapToTheirCanonicalCode) {
  struct Case {
    uint32_t in, out;
  };
  const Case cases[] = {
      {kFourccIYUV, kFourccI420}, {kFourccYU12, kFourccI420}, {kFourccYU16, kFourccI422},
      {kFourccYU24, kFourccI444}, {kFourccYUYV, kFourccYUY2}, {kFourccYUVS, kFourccYUY2},
      {kFourccHDYC, kFourccUYVY}, {kFourcc2VUY, kFourccUYVY}, {kFourccJPEG, kFourccMJPG},
      {kFourccDMB1, kFourccMJPG}, {kFourccBA81, kFourccBGGR}, {kFourccRGB3, kFourccRAW},
      {kFourccBGR3, kFourcc24BG}, {32u << 24, kFourccBGRA},   {24u << 24, kFourccRAW},
      {kFourccL555, kFourccRGBO}, {kFourccL565, kFourccRGBP}, {kFourcc5551, kFourccRGBO},
      // Canonical codes, zero, codes of no meaning and other letter cases come back.
      {kFourccI420, kFourccI420}, {kFourccNV12, kFourccNV12}, {kFourccARGB, kFourccARGB},
      {kFourccRAW, kFourccRAW},   {0, 0},                     {QV_FOURCC('Q', 'V', '1', '2'), QV_FOURCC('Q', 'V', '1', '2')},
      {QV_FOURCC('i', 'y', 'u', 'v'), QV_FOURCC('i', 'y', 'u', 'v')},
      {QV_FOURCC('Y', 'U', 'V', 'S'), QV_FOURCC('Y', 'U', 'V', 'S')},
  };
  // EXPECT lets the remaining rows run after a mismatch, and the input is printed in hex.
  for (const Case& c : cases) EXPECT_EQ(CanonicalFourCC(c.in), c.out) << std::hex << c.in;
}

}  // namespace
