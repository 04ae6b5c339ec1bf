// The fold decision of the call frame, checked on sizes alone (nothing is allocated).
#include "src/common/frame.h"

#include <gtest/gtest.h>
#include <limits.h>

namespace {

using qv::FoldRows;
using qv::RowFits;

struct FoldCase {
  int width, height, stride;
  int unit_bytes;
  bool folds;
};

// clang-format off
constexpr FoldCase kFoldCases[] = {
  {7,     3,     7,      1, true},   // tight
  {7,     3,     8,      1, false},  // padded
  {7,     -3,    -7,     1, false},  // flipped side
  {7,     0,     7,      1, false},  // nothing to fold
  {65536, 32767, 65536,  1, true},   // 2^31 - 2^16 bytes: fits
  {65536, 32768, 65536,  1, false},  // 2^31 bytes: one past INT_MAX
  {65536, 32769, 65536,  1, false},  // the wrap that used to leave SetPlane a negative count
  {65536, 16383, 65536,  2, true},   // 16-bit samples: byte length fits
  {65536, 16384, 65536,  2, false},  // 16-bit samples: sample count fits, byte length does not
  {INT_MAX, 1,   INT_MAX, 1, true},  // one row is already folded
  {INT_MAX, 2,   INT_MAX, 1, false},
};
// clang-format on

TEST(FoldRows, FoldsOnlyTightImagesWhoseLengthFitsAnInt) {
  for (const FoldCase& c : kFoldCases) {
    const bool folds = c.unit_bytes == 1 ? FoldRows<1>(c.width, c.height, c.stride, c.width)
                                         : FoldRows<2>(c.width, c.height, c.stride, c.width);
    EXPECT_EQ(folds, c.folds) << c.width << "x" << c.height << " stride " << c.stride << " unit "
                              << c.unit_bytes;
  }
}

// Every side must fit: a 4-byte side of a tight two-sided image decides alone.
TEST(FoldRows, EverySideCounts) {
  EXPECT_FALSE(FoldRows(1 << 14, 1 << 15, 1 << 14, 1 << 14, 4 << 14, 4 << 14));
  EXPECT_TRUE(FoldRows(1 << 14, (1 << 15) - 1, 1 << 14, 1 << 14, 4 << 14, 4 << 14));
  EXPECT_TRUE(FoldRows(1 << 14, 1 << 15, 1 << 14, 1 << 14));
  EXPECT_FALSE(FoldRows(8, 2, 8, 8, 33, 32));  // second side padded
  static_assert(FoldRows(4, 4, 4, 4), "the decision is a constant expression");
}

TEST(RowFits, ByteLengthOfOneRow) {
  EXPECT_TRUE(RowFits(INT_MAX / 4, 4));
  EXPECT_FALSE(RowFits(INT_MAX / 4 + 1, 4));
  EXPECT_FALSE(RowFits(0, 4));
  EXPECT_TRUE(RowFits(INT_MAX, 1));
}

}  // namespace
