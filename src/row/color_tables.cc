// Constant tables of the row kernels: the six YUV-to-RGB coefficient records and the
// reciprocal table that undoes alpha premultiplication.
#include "qv_yuv/row.h"

namespace {

// One coefficient record: each gain four times in its 16-byte group, three biases, and the
// luma gain spread as gainY * 257.
constexpr YuvColorConstants Record(int ub, int vr, int ug, int vg, int bias_b, int bias_g,
                                   int bias_r, int gain_y) {
  YuvColorConstants c{};
  for (int i = 0; i < 4; ++i) {
    c.blueRedGains[i] = static_cast<uint8_t>(ub);
    c.blueRedGains[4 + i] = static_cast<uint8_t>(vr);
    c.greenGains[i] = static_cast<uint8_t>(ug);
    c.greenGains[4 + i] = static_cast<uint8_t>(vg);
  }
  c.biases[0] = static_cast<int16_t>(bias_b);
  c.biases[1] = static_cast<int16_t>(bias_g);
  c.biases[2] = static_cast<int16_t>(bias_r);
  c.lumaGain[0] = gain_y * 257;
  return c;
}

// The same matrix with the roles of U and V exchanged: blue and red gains and biases trade
// places, so a kernel fed V for U writes red where it writes blue and blue where red.
constexpr YuvColorConstants Exchanged(const YuvColorConstants& c) {
  YuvColorConstants x = c;
  for (int i = 0; i < 4; ++i) {
    x.blueRedGains[i] = c.blueRedGains[4 + i];
    x.blueRedGains[4 + i] = c.blueRedGains[i];
    x.greenGains[i] = c.greenGains[4 + i];
    x.greenGains[4 + i] = c.greenGains[i];
  }
  x.biases[0] = c.biases[2];
  x.biases[2] = c.biases[0];
  return x;
}

// The biases carry the luma offset k (-1160 limited range, 32 full range) and the chroma
// centre 128 of each gain.
constexpr bool BiasesFollowGains(const YuvColorConstants& c, int k) {
  const int ub = c.blueRedGains[0], vr = c.blueRedGains[4];
  const int ug = c.greenGains[0], vg = c.greenGains[4];
  return c.biases[0] == k - 128 * ub && c.biases[1] == k + 128 * (ug + vg) &&
         c.biases[2] == k - 128 * vr;
}

constexpr YuvColorConstants kI601 = Record(128, 102, 25, 52, -17544, 8696, -14216, 18997);
constexpr YuvColorConstants kJPEG = Record(113, 90, 22, 46, -14432, 8736, -11488, 16320);
constexpr YuvColorConstants kH709 = Record(128, 115, 14, 34, -17544, 4984, -15880, 18997);

static_assert(sizeof(YuvColorConstants) == 64, "the record is four 16-byte groups");
static_assert(BiasesFollowGains(kI601, -1160) && BiasesFollowGains(kH709, -1160) &&
                  BiasesFollowGains(kJPEG, 32),
              "biases follow from gains and luma offset");
static_assert(kI601.lumaGain[0] == 0x004A7F35 && kJPEG.lumaGain[0] == 0x003FFFC0, "luma gains");

// Low half of a reciprocal entry: 65536 / a, with 65535 standing in for 65536 at a = 1 and
// 256 at a = 255 so that an opaque pixel is left exactly as it is.
constexpr uint32_t InverseAlpha(int a) {
  return a == 0 ? 0u : a == 1 ? 65535u : a == 255 ? 256u : 65536u / static_cast<uint32_t>(a);
}

}  // namespace

#define QV_INV1(a) (0x01000000u | InverseAlpha(a))
#define QV_INV4(a) QV_INV1(a), QV_INV1((a) + 1), QV_INV1((a) + 2), QV_INV1((a) + 3)
#define QV_INV16(a) QV_INV4(a), QV_INV4((a) + 4), QV_INV4((a) + 8), QV_INV4((a) + 12)
#define QV_INV64(a) QV_INV16(a), QV_INV16((a) + 16), QV_INV16((a) + 32), QV_INV16((a) + 48)

extern "C" {

const YuvColorConstants kYuvI601Constants = kI601;
const YuvColorConstants kYuvJPEGConstants = kJPEG;
const YuvColorConstants kYuvH709Constants = kH709;
const YuvColorConstants kYvuI601Constants = Exchanged(kI601);
const YuvColorConstants kYvuJPEGConstants = Exchanged(kJPEG);
const YuvColorConstants kYvuH709Constants = Exchanged(kH709);

const uint32_t fixed_invtbl8[256] = {QV_INV64(0), QV_INV64(64), QV_INV64(128), QV_INV64(192)};

}  // extern "C"

#undef QV_INV1
#undef QV_INV4
#undef QV_INV16
#undef QV_INV64
