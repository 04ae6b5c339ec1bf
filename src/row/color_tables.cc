// Constant tables of the row kernels: the YUV-to-RGB coefficient records, the function that
// builds them from a matrix, and the reciprocal table that undoes alpha premultiplication.
#include "qv_yuv/row.h"
#include "src/row/colour_rows.h"

using qv::Exchanged;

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

// The biases carry the luma offset k (-1160 limited range, 32 full range) and the chroma
// centre 128 of each gain.
constexpr bool BiasesFollowGains(const YuvColorConstants& c, int k) {
  const int ub = c.blueRedGains[0], vr = c.blueRedGains[4];
  const int ug = c.greenGains[0], vg = c.greenGains[4];
  return c.biases[0] == k - 128 * ub && c.biases[1] == k + 128 * (ug + vg) &&
         c.biases[2] == k - 128 * vr;
}

// ---- Records from a matrix ------------------------------------------------------------

// num / den rounded to nearest, halves up, for num >= 0 and den > 0.
constexpr int64_t RoundDiv(int64_t num, int64_t den) { return (2 * num + den) / (2 * den); }

// A record from kr and kb in ten-thousandths, or a record with gainUB 0 and lumaGain 0 when
// the arguments are out of range (the exported function turns that into -1). All arithmetic
// is exact integer fractions, so the result does not depend on the compiler.
constexpr YuvColorConstants FromMatrix(int kr, int kb, bool full, int bits, int flags) {
  YuvColorConstants none{};
  const int64_t kg = 10000 - kr - kb;
  if (kr < 1 || kb < 1 || kr > 9999 || kb > 9999 || kg < 1 || (bits != 8 && bits != 10)) {
    return none;
  }
  const bool capped = (flags & QV_YUV_RECORD_CAPPED) != 0;
  // Chroma scale s = cn / cd, and 2(1 - kb), 2(1 - kr) in ten-thousandths.
  const int64_t cn = full ? 1 : 255, cd = full ? 1 : 224;
  const int64_t tb = 2 * (10000 - int64_t{kb}), tr = 2 * (10000 - int64_t{kr});
  int64_t ub = RoundDiv(64 * tb * cn, 10000 * cd);
  const int64_t vr = RoundDiv(64 * tr * cn, 10000 * cd);
  const int64_t ug = RoundDiv(64 * tb * kb * cn, kg * 10000 * cd);
  const int64_t vg = RoundDiv(64 * tr * kr * cn, kg * 10000 * cd);
  if (capped && ub > 128) ub = 128;
  // Luma scale L = ln / ld per input step.
  int64_t gain_y = 0, black = 0;
  if (bits == 8) {
    const int64_t ln = full ? 1 : capped ? 1164 : 255, ld = full ? 1 : capped ? 1000 : 219;
    gain_y = RoundDiv(64 * ln * 65536, ld * 257);
    black = full ? 0 : 16 * 257;
  } else {
    gain_y = RoundDiv(64 * 255 * 1024, full ? 1023 : 876);
    black = full ? 0 : 64 << 6;
  }
  const int64_t k = 32 - RoundDiv(gain_y * black, 65536);
  const int64_t bias_b = k - 128 * ub, bias_g = k + 128 * (ug + vg), bias_r = k - 128 * vr;
  const auto fits16 = [](int64_t v) { return v >= -32768 && v <= 32767; };
  if (ub > 255 || vr > 255 || ug > 255 || vg > 255 || !fits16(bias_b) || !fits16(bias_g) ||
      !fits16(bias_r)) {
    return none;
  }
  const YuvColorConstants c =
      Record(static_cast<int>(ub), static_cast<int>(vr), static_cast<int>(ug), static_cast<int>(vg),
             static_cast<int>(bias_b), static_cast<int>(bias_g), static_cast<int>(bias_r),
             static_cast<int>(gain_y));
  return (flags & QV_YUV_RECORD_EXCHANGED) ? Exchanged(c) : c;
}

// An RGB-to-YUV record, or one with bits 0 when the arguments are out of range.
constexpr RgbToYuvConstants RgbFromMatrix(int kr, int kb, bool full, int bits) {
  RgbToYuvConstants c{};
  const int64_t kg = 10000 - kr - kb;
  if (kr < 1 || kb < 1 || kr > 9999 || kb > 9999 || kg < 1 || (bits != 8 && bits != 10)) {
    return c;
  }
  const int64_t top = (int64_t{1} << bits) - 1, up = int64_t{1} << (bits - 8);
  // Sy = yn / d and Sc = cn / d.
  const int64_t d = full ? 1 : top, yn = full ? 1 : 219 * up, cn = full ? 1 : 224 * up;
  const int64_t y_total = RoundDiv(65536 * yn, d);
  const int64_t yr = RoundDiv(65536 * yn * kr, d * 10000);
  const int64_t yb = RoundDiv(65536 * yn * kb, d * 10000);
  const int64_t half = RoundDiv(65536 * cn, 2 * d);
  const int64_t ur = -RoundDiv(65536 * cn * kr, d * 2 * (10000 - int64_t{kb}));
  const int64_t vb = -RoundDiv(65536 * cn * kb, d * 2 * (10000 - int64_t{kr}));
  c.yGains[0] = static_cast<int32_t>(yr);
  c.yGains[1] = static_cast<int32_t>(y_total - yr - yb);
  c.yGains[2] = static_cast<int32_t>(yb);
  c.uGains[0] = static_cast<int32_t>(ur);
  c.uGains[1] = static_cast<int32_t>(-(half + ur));
  c.uGains[2] = static_cast<int32_t>(half);
  c.vGains[0] = static_cast<int32_t>(half);
  c.vGains[1] = static_cast<int32_t>(-(half + vb));
  c.vGains[2] = static_cast<int32_t>(vb);
  c.yOffset = full ? 0 : static_cast<int32_t>(16 * up);
  c.uvOffset = static_cast<int32_t>(128 * up);
  c.bits = bits;
  return c;
}

constexpr bool SameRecord(const YuvColorConstants& a, const YuvColorConstants& b) {
  for (int i = 0; i < 16; ++i) {
    if (a.blueRedGains[i] != b.blueRedGains[i] || a.greenGains[i] != b.greenGains[i]) return false;
  }
  for (int i = 0; i < 8; ++i) {
    if (a.biases[i] != b.biases[i]) return false;
  }
  for (int i = 0; i < 4; ++i) {
    if (a.lumaGain[i] != b.lumaGain[i]) return false;
  }
  return true;
}

constexpr YuvColorConstants kI601 = Record(128, 102, 25, 52, -17544, 8696, -14216, 18997);
constexpr YuvColorConstants kJPEG = Record(113, 90, 22, 46, -14432, 8736, -11488, 16320);
constexpr YuvColorConstants kH709 = Record(128, 115, 14, 34, -17544, 4984, -15880, 18997);

static_assert(sizeof(YuvColorConstants) == 64, "the record is four 16-byte groups");
static_assert(BiasesFollowGains(kI601, -1160) && BiasesFollowGains(kH709, -1160) &&
                  BiasesFollowGains(kJPEG, 32),
              "biases follow from gains and luma offset");
static_assert(kI601.lumaGain[0] == 0x004A7F35 && kJPEG.lumaGain[0] == 0x003FFFC0, "luma gains");
static_assert(SameRecord(FromMatrix(2990, 1140, false, 8, QV_YUV_RECORD_CAPPED), kI601) &&
                  SameRecord(FromMatrix(2126, 722, false, 8, QV_YUV_RECORD_CAPPED), kH709) &&
                  SameRecord(FromMatrix(2990, 1140, true, 8, QV_YUV_RECORD_CAPPED), kJPEG) &&
                  SameRecord(FromMatrix(2990, 1140, true, 8, 0), kJPEG),
              "the capped rule gives the defined records, and the exact rule JPEG");

// The exact records: BT.601 and BT.709 limited range, BT.709 full range, BT.2020 limited and
// full range.
constexpr YuvColorConstants kI601Exact = FromMatrix(2990, 1140, false, 8, 0);
constexpr YuvColorConstants kH709Exact = FromMatrix(2126, 722, false, 8, 0);
constexpr YuvColorConstants kF709 = FromMatrix(2126, 722, true, 8, 0);
constexpr YuvColorConstants k2020 = FromMatrix(2627, 593, false, 8, 0);
constexpr YuvColorConstants kV2020 = FromMatrix(2627, 593, true, 8, 0);
static_assert(kI601Exact.blueRedGains[0] == 129 && kH709Exact.blueRedGains[0] == 135,
              "exact blue gains");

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

const YuvColorConstants kYuvI601ExactConstants = kI601Exact;
const YuvColorConstants kYvuI601ExactConstants = Exchanged(kI601Exact);
const YuvColorConstants kYuvH709ExactConstants = kH709Exact;
const YuvColorConstants kYvuH709ExactConstants = Exchanged(kH709Exact);
const YuvColorConstants kYuvF709Constants = kF709;
const YuvColorConstants kYvuF709Constants = Exchanged(kF709);
const YuvColorConstants kYuv2020Constants = k2020;
const YuvColorConstants kYvu2020Constants = Exchanged(k2020);
const YuvColorConstants kYuvV2020Constants = kV2020;
const YuvColorConstants kYvuV2020Constants = Exchanged(kV2020);

const RgbToYuvConstants kRgbToYuvI601Constants = RgbFromMatrix(2990, 1140, false, 8);
const RgbToYuvConstants kRgbToYuvJPEGConstants = RgbFromMatrix(2990, 1140, true, 8);
const RgbToYuvConstants kRgbToYuvH709Constants = RgbFromMatrix(2126, 722, false, 8);
const RgbToYuvConstants kRgbToYuvF709Constants = RgbFromMatrix(2126, 722, true, 8);
const RgbToYuvConstants kRgbToYuv2020Constants = RgbFromMatrix(2627, 593, false, 8);
const RgbToYuvConstants kRgbToYuvV2020Constants = RgbFromMatrix(2627, 593, true, 8);
const RgbToYuvConstants kRgb10ToYuvI601Constants = RgbFromMatrix(2990, 1140, false, 10);
const RgbToYuvConstants kRgb10ToYuvJPEGConstants = RgbFromMatrix(2990, 1140, true, 10);
const RgbToYuvConstants kRgb10ToYuvH709Constants = RgbFromMatrix(2126, 722, false, 10);
const RgbToYuvConstants kRgb10ToYuvF709Constants = RgbFromMatrix(2126, 722, true, 10);
const RgbToYuvConstants kRgb10ToYuv2020Constants = RgbFromMatrix(2627, 593, false, 10);
const RgbToYuvConstants kRgb10ToYuvV2020Constants = RgbFromMatrix(2627, 593, true, 10);

int RgbToYuvConstantsFromMatrix(int kr, int kb, int full_range, int bits,
                                RgbToYuvConstants* record) {
  if (!record) return -1;
  const RgbToYuvConstants c = RgbFromMatrix(kr, kb, full_range != 0, bits);
  if (c.bits == 0) return -1;
  *record = c;
  return 0;
}

int YuvColorConstantsFromMatrix(int kr, int kb, int full_range, int bits, int flags,
                                YuvColorConstants* record) {
  if (!record) return -1;
  const YuvColorConstants c = FromMatrix(kr, kb, full_range != 0, bits, flags);
  if (c.lumaGain[0] == 0) return -1;
  *record = c;
  return 0;
}

const uint32_t fixed_invtbl8[256] = {QV_INV64(0), QV_INV64(64), QV_INV64(128), QV_INV64(192)};

}  // extern "C"

#undef QV_INV1
#undef QV_INV4
#undef QV_INV16
#undef QV_INV64
