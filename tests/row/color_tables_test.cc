// The exported coefficient records and the reciprocal table, byte for byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "qv_yuv/row.h"

namespace {

struct RecordCase {
  const char* name;
  const YuvColorConstants* record;
  int ub, vr, ug, vg, bias_b, bias_g, bias_r;
  int32_t luma_gain;
};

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
    uint8_t want[64] = {};
    for (int i = 0; i < 4; ++i) {
      want[i] = static_cast<uint8_t>(c.ub);
      want[4 + i] = static_cast<uint8_t>(c.vr);
      want[16 + i] = static_cast<uint8_t>(c.ug);
      want[20 + i] = static_cast<uint8_t>(c.vg);
    }
    const int biases[3] = {c.bias_b, c.bias_g, c.bias_r};
    for (int i = 0; i < 3; ++i) {
      want[32 + 2 * i] = static_cast<uint8_t>(biases[i] & 0xFF);
      want[33 + 2 * i] = static_cast<uint8_t>((biases[i] >> 8) & 0xFF);
    }
    for (int i = 0; i < 4; ++i) want[48 + i] = static_cast<uint8_t>(c.luma_gain >> (8 * i));
    EXPECT_EQ(0, std::memcmp(want, c.record, 64)) << c.name;
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(c.record) % 16) << c.name;
  }
  EXPECT_EQ(64u, sizeof(YuvColorConstants));
}

TEST(ColorTables, ReciprocalsOfAlpha) {
  for (int a = 0; a < 256; ++a) {
    uint32_t m = a == 0 ? 0 : a == 1 ? 65535 : a == 255 ? 256 : 65536 / a;
    EXPECT_EQ((1u << 24) + m, fixed_invtbl8[a]) << a;
  }
  EXPECT_EQ(32768u, fixed_invtbl8[2] & 0xFFFF);
  EXPECT_EQ(21845u, fixed_invtbl8[3] & 0xFFFF);
  EXPECT_EQ(9362u, fixed_invtbl8[7] & 0xFFFF);
  EXPECT_EQ(258u, fixed_invtbl8[254] & 0xFFFF);
}

}  // namespace
