// Canonical forms of the alternative four-character codes.
#include "qv_yuv/fourcc.h"

namespace {

struct FourccPair {
  uint32_t alternative;
  uint32_t canonical;
};

// 18 pairs, searched in order; no alternative code occurs twice.
constexpr FourccPair kAlternatives[] = {
    {kFourccIYUV, kFourccI420}, {kFourccYU12, kFourccI420},  {kFourccYU16, kFourccI422},
    {kFourccYU24, kFourccI444}, {kFourccYUYV, kFourccYUY2},  {kFourccYUVS, kFourccYUY2},
    {kFourccHDYC, kFourccUYVY}, {kFourcc2VUY, kFourccUYVY},  {kFourccJPEG, kFourccMJPG},
    {kFourccDMB1, kFourccMJPG}, {kFourccBA81, kFourccBGGR},  {kFourccRGB3, kFourccRAW},
    {kFourccBGR3, kFourcc24BG}, {kFourccBpp32, kFourccBGRA}, {kFourccBpp24, kFourccRAW},
    {kFourccL555, kFourccRGBO}, {kFourccL565, kFourccRGBP},  {kFourcc5551, kFourccRGBO},
};
// Each record takes 8 bytes, so 18 * 8 = 144; adding or removing a pair means changing this number
// too.
static_assert(sizeof(kAlternatives) == 144, "18 records of two 32-bit words");

}  // namespace

// One lookup is enough, since no canonical code in the table is also listed as an alternative:
// YU12 gives I420, and I420 gives itself.
extern "C" uint32_t CanonicalFourCC(uint32_t fourcc) {
  for (const FourccPair& p : kAlternatives) {
    if (p.alternative == fourcc) return p.canonical;
  }
  // Unknown codes also pass through unchanged; the converters then find no table entry and return
  // -1.
  return fourcc;
}
