// The exported coefficient records and the reciprocal table, byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "qv_yuv/row.h"

namespace {

// Values of a record before they are spread over its bytes: ub and vr are the blue and red chroma
// gains, ug and vg the green ones, with one bias per output channel.
struct RecordCase {
  const char* name;
  const YuvColorConstants* record;
  int ub, vr, ug, vg, bias_b, bias_g, bias_r;
  int32_t luma_gain;
};

// Biases follow from the gains. For I601, -1160 - 128 * 128 = -17544 for blue and -1160 + 128 *
// (25 + 52) = 8696 for green. In the Yvu rows the two gains of each pair and the blue and red
// biases are exchanged, while the green bias and luma gain stay.
const RecordCase kRecords[] = {
    {"I601", &kYuvI601Constants, 128, 102, 25, 52, -17544, 8696, -14216, 0x004A7F35},
    {"JPEG", &kYuvJPEGConstants, 113, 90, 22, 46, -14432, 8736, -11488, 0x003FFFC0},
    {"H709", &kYuvH709Constants, 128, 115, 14, 34, -17544, 4984, -15880, 0x004A7F35},
    {"YvuI601", &kYvuI601Constants, 102, 128, 52, 25, -14216, 8696, -17544, 0x004A7F35},
    {"YvuJPEG", &kYvuJPEGConstants, 90, 113, 46, 22, -11488, 8736, -14432, 0x003FFFC0},
    {"YvuH709", &kYvuH709Constants, 115, 128, 34, 14, -15880, 4984, -17544, 0x004A7F35},
};

TEST(ColorTables, RecordsHoldExactlyTheirBytes) {
  for (const RecordCase& c : kRecords) {
    // Starting from zero makes the comparison cover the unused bytes too: a record must hold zero
    // wherever the code below writes nothing.
    uint8_t want[64] = {};
    for (int i = 0; i < 4; ++i) {
      // Each gain is repeated four times, in the groups at bytes 0, 4, 16 and 20, and the groups
      // hold one gain each.
      want[i] = static_cast<uint8_t>(c.ub);
      want[4 + i] = static_cast<uint8_t>(c.vr);
      want[16 + i] = static_cast<uint8_t>(c.ug);
      want[20 + i] = static_cast<uint8_t>(c.vg);
    }
    const int biases[3] = {c.bias_b, c.bias_g, c.bias_r};
    for (int i = 0; i < 3; ++i) {
      // Biases are 16-bit values with the low byte first. -17544 is 0xBB78 in two's complement, so
      // bytes 32 and 33 hold 0x78 and 0xBB.
      want[32 + 2 * i] = static_cast<uint8_t>(biases[i] & 0xFF);
      want[33 + 2 * i] = static_cast<uint8_t>((biases[i] >> 8) & 0xFF);
    }
    // A single 32-bit value, low byte first: 0x004A7F35 is stored as 35 7F 4A 00.
    for (int i = 0; i < 4; ++i) want[48 + i] = static_cast<uint8_t>(c.luma_gain >> (8 * i));
    EXPECT_EQ(0, std::memcmp(want, c.record, 64)) << c.name;
    // The address must be a multiple of 16, as aligned 16-byte vector loads require.
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(c.record) % 16) << c.name;
  }
  EXPECT_EQ(64u, sizeof(YuvColorConstants));
}

// The record function: the capped rule gives the six defined records, the exact rule the
// exported additions, each twin its Yvu record; worked gains; refused arguments.
struct MatrixCase {
  const char* name;
  // kr and kb are in ten-thousandths, so 2990 is 0.299, and the green weight is what remains of
  // 10000. full selects full range over limited range.
  int kr, kb, full, flags;
  const YuvColorConstants* record;
};

// Limited-range I601 differs between the rules because its exact blue gain, 129, is capped at 128.
// JPEG's largest gain is 113, so its record is the same with and without the flag.
const MatrixCase kMatrixCases[] = {
    {"I601", 2990, 1140, 0, QV_YUV_RECORD_CAPPED, &kYuvI601Constants},
    {"JPEG", 2990, 1140, 1, QV_YUV_RECORD_CAPPED, &kYuvJPEGConstants},
    {"JPEG exact", 2990, 1140, 1, 0, &kYuvJPEGConstants},
    {"H709", 2126, 722, 0, QV_YUV_RECORD_CAPPED, &kYuvH709Constants},
    {"I601Exact", 2990, 1140, 0, 0, &kYuvI601ExactConstants},
    {"H709Exact", 2126, 722, 0, 0, &kYuvH709ExactConstants},
    {"F709", 2126, 722, 1, 0, &kYuvF709Constants},
    {"2020", 2627, 593, 0, 0, &kYuv2020Constants},
    {"V2020", 2627, 593, 1, 0, &kYuvV2020Constants},
    {"YvuI601", 2990, 1140, 0, QV_YUV_RECORD_CAPPED | QV_YUV_RECORD_EXCHANGED, &kYvuI601Constants},
    {"YvuJPEG", 2990, 1140, 1, QV_YUV_RECORD_EXCHANGED, &kYvuJPEGConstants},
    {"YvuH709", 2126, 722, 0, QV_YUV_RECORD_CAPPED | QV_YUV_RECORD_EXCHANGED, &kYvuH709Constants},
    {"YvuI601Exact", 2990, 1140, 0, QV_YUV_RECORD_EXCHANGED, &kYvuI601ExactConstants},
    {"YvuH709Exact", 2126, 722, 0, QV_YUV_RECORD_EXCHANGED, &kYvuH709ExactConstants},
    {"YvuF709", 2126, 722, 1, QV_YUV_RECORD_EXCHANGED, &kYvuF709Constants},
    {"Yvu2020", 2627, 593, 0, QV_YUV_RECORD_EXCHANGED, &kYvu2020Constants},
    {"YvuV2020", 2627, 593, 1, QV_YUV_RECORD_EXCHANGED, &kYvuV2020Constants},
};

TEST(ColorTables, RecordFunctionReproducesEveryRecord) {
  for (const MatrixCase& c : kMatrixCases) {
    YuvColorConstants r;
    // The fill is neither zero nor a plausible gain, so the byte comparison also shows whether the
    // function writes the unused parts of the record.
    std::memset(&r, 0xAB, sizeof(r));
    ASSERT_EQ(0, YuvColorConstantsFromMatrix(c.kr, c.kb, c.full, 8, c.flags, &r)) << c.name;
    EXPECT_EQ(0, std::memcmp(&r, c.record, sizeof(r))) << c.name;
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(c.record) % 16) << c.name;
  }
}

// Gains worked by hand from the textbook coefficients: 64 x 2(1 - Kb) x 255/224 and so on,
// and the 10-bit luma gains 64 x 1024 x 255/876 and 64 x 1024 x 255/1023.
TEST(ColorTables, RecordFunctionWorkedGains) {
  struct Gains {
    // gain_y is the luma gain before it is widened, and k is the part common to the three biases.
    int kr, kb, full, bits, ub, vr, ug, vg, gain_y, k;
  };
  // For Kb 0.114 in limited range, 64 * 1.772 * 255 / 224 is 129.1, stored as 129; for 0.0593 in
  // full range, 64 * 1.8814 is 120.4, stored as 120. The 10-bit rows keep the chroma gains and k
  // of the 8-bit rows and change just the luma gain.
  const Gains cases[] = {
      {2990, 1140, 0, 8, 129, 102, 25, 52, 19003, -1160},
      {2126, 722, 0, 8, 135, 115, 14, 34, 19003, -1160},
      {2126, 722, 1, 8, 119, 101, 12, 30, 16320, 32},
      {2627, 593, 0, 8, 137, 107, 12, 42, 19003, -1160},
      {2627, 593, 1, 8, 120, 94, 11, 37, 16320, 32},
      {2627, 593, 0, 10, 137, 107, 12, 42, 19077, -1160},
      {2627, 593, 1, 10, 120, 94, 11, 37, 16336, 32},
  };
  for (const Gains& g : cases) {
    YuvColorConstants r;
    ASSERT_EQ(0, YuvColorConstantsFromMatrix(g.kr, g.kb, g.full, g.bits, 0, &r));
    EXPECT_EQ(g.ub, r.blueRedGains[0]);
    EXPECT_EQ(g.vr, r.blueRedGains[4]);
    EXPECT_EQ(g.ug, r.greenGains[0]);
    EXPECT_EQ(g.vg, r.greenGains[4]);
    // Multiplying by 257 repeats the 16-bit gain one byte higher: 16320 * 257 is 0x3FFFC0, the
    // luma gain in the JPEG record.
    EXPECT_EQ(g.gain_y * 257, r.lumaGain[0]);
    // Chroma is centred on 128, so the bias removes 128 times the gain in advance. Green adds it
    // instead, because its chroma terms are subtracted: -1160 + 128 * 77 = 8696 for I601.
    EXPECT_EQ(g.k - 128 * g.ub, r.biases[0]);
    EXPECT_EQ(g.k + 128 * (g.ug + g.vg), r.biases[1]);
    EXPECT_EQ(g.k - 128 * g.vr, r.biases[2]);
    // The copies of a gain must agree, and the three luma entries after the first must be zero.
    for (int i = 1; i < 4; ++i) {
      EXPECT_EQ(r.blueRedGains[0], r.blueRedGains[i]);
      EXPECT_EQ(r.greenGains[4], r.greenGains[4 + i]);
      EXPECT_EQ(0, r.lumaGain[i]);
    }
  }
}

TEST(ColorTables, RecordFunctionRefusesWhatDoesNotFit) {
  YuvColorConstants r;
  std::memset(&r, 0x5A, sizeof(r));
  // A snapshot for the last check: a refused call must leave the caller's record as it was.
  const YuvColorConstants before = r;
  EXPECT_EQ(-1, YuvColorConstantsFromMatrix(2990, 1140, 0, 8, 0, nullptr));
  EXPECT_EQ(-1, YuvColorConstantsFromMatrix(2990, 1140, 0, 9, 0, &r));
  // A weight of 0, a weight of 10000 (the whole) and two weights that add up to 10000 are all
  // refused. The last leaves no green weight, by which the green gains are divided.
  EXPECT_EQ(-1, YuvColorConstantsFromMatrix(0, 1140, 0, 8, 0, &r));
  EXPECT_EQ(-1, YuvColorConstantsFromMatrix(2990, 10000, 0, 8, 0, &r));
  EXPECT_EQ(-1, YuvColorConstantsFromMatrix(5000, 5000, 0, 8, 0, &r));
  // Kg 0.001: the green gains overflow a byte.
  EXPECT_EQ(-1, YuvColorConstantsFromMatrix(5000, 4990, 0, 8, 0, &r));
  EXPECT_EQ(0, std::memcmp(&before, &r, sizeof(r)));
}

// The RGB-to-YUV records: equal to the function, each gain row summing to its exact total
// (so greys land on the chroma centre), worked gains, refused arguments.
TEST(ColorTables, RgbToYuvRecordsFromTheFunction) {
  struct Case {
    int kr, kb, full, bits;
    const RgbToYuvConstants* record;
  };
  const Case cases[] = {
      {2990, 1140, 0, 8, &kRgbToYuvI601Constants},   {2990, 1140, 1, 8, &kRgbToYuvJPEGConstants},
      {2126, 722, 0, 8, &kRgbToYuvH709Constants},    {2126, 722, 1, 8, &kRgbToYuvF709Constants},
      {2627, 593, 0, 8, &kRgbToYuv2020Constants},    {2627, 593, 1, 8, &kRgbToYuvV2020Constants},
      {2990, 1140, 0, 10, &kRgb10ToYuvI601Constants}, {2990, 1140, 1, 10, &kRgb10ToYuvJPEGConstants},
      {2126, 722, 0, 10, &kRgb10ToYuvH709Constants},  {2126, 722, 1, 10, &kRgb10ToYuvF709Constants},
      {2627, 593, 0, 10, &kRgb10ToYuv2020Constants},  {2627, 593, 1, 10, &kRgb10ToYuvV2020Constants},
  };
  for (const Case& c : cases) {
    RgbToYuvConstants r;
    std::memset(&r, 0x77, sizeof(r));
    ASSERT_EQ(0, RgbToYuvConstantsFromMatrix(c.kr, c.kb, c.full, c.bits, &r));
    EXPECT_EQ(0, std::memcmp(&r, c.record, sizeof(r))) << c.kr << " " << c.full << " " << c.bits;
    // For 10 bits top is 1023 and up is 4, the factor that scales the 8-bit offsets and ranges.
    const int top = (1 << c.bits) - 1, up = 1 << (c.bits - 8);
    // Limited luma spans 219 of 255 steps, so at 8 bits the gains must add up to 65536 * 219 /
    // 255, rounded to 56284. In full range the total is 65536 exactly. Rounding the three gains
    // separately could miss this total by one.
    const double sy = c.full ? 1.0 : 219.0 * up / top;
    EXPECT_EQ(static_cast<int>(65536 * sy + 0.5), r.yGains[0] + r.yGains[1] + r.yGains[2]);
    // Equal R, G and B multiply this sum, so zero leaves exactly uvOffset for any grey: 128 at 8
    // bits and 512 at 10 bits.
    EXPECT_EQ(0, r.uGains[0] + r.uGains[1] + r.uGains[2]);
    EXPECT_EQ(0, r.vGains[0] + r.vGains[1] + r.vGains[2]);
    EXPECT_EQ(c.full ? 0 : 16 * up, r.yOffset);
    EXPECT_EQ(128 * up, r.uvOffset);
    EXPECT_EQ(c.bits, r.bits);
  }
  // BT.709 limited, 8 bits: 65536 x 219/255 x (0.2126, 0.0722); 65536 x 224/255 / 2;
  // 65536 x 224/255 x 0.2126 / 1.8556 and x 0.0722 / 1.5748.
  EXPECT_EQ(11966, kRgbToYuvH709Constants.yGains[0]);
  // Index 0 belongs to red and index 2 to blue: 56283.9 * 0.0722 gives 4064 here, and red's 0.2126
  // gives the 11966 above.
  EXPECT_EQ(4064, kRgbToYuvH709Constants.yGains[2]);
  // Blue's own share of U is half the chroma range whatever the matrix, and likewise red's share
  // of V.
  EXPECT_EQ(28784, kRgbToYuvH709Constants.uGains[2]);
  EXPECT_EQ(-6596, kRgbToYuvH709Constants.uGains[0]);
  EXPECT_EQ(-2639, kRgbToYuvH709Constants.vGains[2]);
  RgbToYuvConstants r;
  std::memset(&r, 0x5A, sizeof(r));
  const RgbToYuvConstants before = r;
  EXPECT_EQ(-1, RgbToYuvConstantsFromMatrix(2126, 722, 0, 8, nullptr));
  // A depth of 12 is refused, as are weights that leave nothing for green (6000 + 4000) and a
  // negative weight; the record must keep its earlier bytes through all of them.
  EXPECT_EQ(-1, RgbToYuvConstantsFromMatrix(2126, 722, 0, 12, &r));
  EXPECT_EQ(-1, RgbToYuvConstantsFromMatrix(6000, 4000, 0, 8, &r));
  EXPECT_EQ(-1, RgbToYuvConstantsFromMatrix(2126, -1, 1, 8, &r));
  EXPECT_EQ(0, std::memcmp(&before, &r, sizeof(r)));
}

TEST(ColorTables, ReciprocalsOfAlpha) {
  for (int a = 0; a < 256; ++a) {
    // Most entries are 65536 / a, rounded down, with three exceptions. Alpha 0 has no reciprocal
    // and gets 0. Alpha 1 would need 65536, which does not fit 16 bits, and gets 65535. Alpha 255
    // would give 257, but 256 makes (f * 256) >> 8 return f unchanged, so opaque pixels keep their
    // colours.
    uint32_t m = a == 0 ? 0 : a == 1 ? 65535 : a == 255 ? 256 : 65536 / a;
    // The upper half of each entry holds the constant 1 << 24, so users of the reciprocal have to
    // mask it off.
    EXPECT_EQ((1u << 24) + m, fixed_invtbl8[a]) << a;
  }
  EXPECT_EQ(32768u, fixed_invtbl8[2] & 0xFFFF);
  EXPECT_EQ(21845u, fixed_invtbl8[3] & 0xFFFF);
  EXPECT_EQ(9362u, fixed_invtbl8[7] & 0xFFFF);
  EXPECT_EQ(258u, fixed_invtbl8[254] & 0xFFFF);
}

}  // namespace
