// The four-character-code converters when their temporary image cannot be allocated: 1,
// with nothing written; conversions that need no temporary image still succeed.
#include <gtest/gtest.h>

#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/failing_malloc.h"

namespace {

TEST(TemporaryImage, AllocationFailureGivesOne) {
  std::vector<uint8_t> s(4 * 6 * 4, 9), d(256, 7);
  uint8_t* p = d.data();
  {
    qvtest::FailAllocations guard;
    EXPECT_EQ(1, ConvertToI420(s.data(), s.size(), p, 4, p + 64, 2, p + 96, 2, 0, 0, 6, 4, 4, 4,
                               kRotationDegrees90, kFourccI422));
    EXPECT_EQ(1, ConvertToI420(s.data(), s.size(), p, 4, p + 64, 2, p + 96, 2, 0, 0, 6, 4, 4, 4,
                               kRotationDegrees90, kFourccARGB));
    EXPECT_EQ(1, ConvertToARGB(s.data(), s.size(), p, 16, 0, 0, 6, 4, 4, 4, kRotationDegrees90,
                               kFourccNV12));
    // The sample as the destination always needs the temporary image.
    EXPECT_EQ(1, ConvertToARGB(s.data(), s.size(), s.data(), 16, 0, 0, 6, 4, 4, 4,
                               kRotationDegrees0, kFourccARGB));
  }
  for (uint8_t b : d) ASSERT_EQ(b, 7);
  {
    qvtest::FailAllocations guard;
    // One-pass rotations take no temporary image.
    EXPECT_EQ(0, ConvertToI420(s.data(), s.size(), p, 4, p + 64, 2, p + 96, 2, 0, 0, 6, 4, 4, 4,
                               kRotationDegrees90, kFourccI420));
    EXPECT_EQ(0, ConvertToI420(s.data(), s.size(), p, 4, p + 64, 2, p + 96, 2, 0, 0, 6, 4, 4, 4,
                               kRotationDegrees270, kFourccNV21));
    EXPECT_EQ(0, ConvertToARGB(s.data(), s.size(), p, 16, 0, 0, 6, 4, 4, 4, kRotationDegrees90,
                               kFourccARGB));
  }
}

}  // namespace

namespace {

// A conversion that takes more than one block fails cleanly at each of them: the temporary
// image and the scratch rows of the conversions it runs.
TEST(TemporaryImage, EachAllocationFailsCleanly) {
  std::vector<uint8_t> s(3 * 6 * 4, 9), d(256, 7);
  uint8_t* p = d.data();
  const auto run = [&] {
    return ConvertToI420(s.data(), s.size(), p, 4, p + 64, 2, p + 96, 2, 0, 0, 6, 4, 4, 4,
                         kRotationDegrees90, kFourccRAW);
  };
  const int before = qvtest::SeenAllocations();
  ASSERT_EQ(0, run());
  const int taken = qvtest::SeenAllocations() - before;
  ASSERT_GE(taken, 2) << "the case should take a temporary image and scratch rows";
  for (int n = 1; n <= taken; ++n) {
    const int refused = qvtest::RefusedAllocations();
    qvtest::FailAllocations guard(n);
    EXPECT_NE(0, run()) << "allocation " << n << " of " << taken;
    EXPECT_EQ(refused + 1, qvtest::RefusedAllocations());
  }
  EXPECT_EQ(0, run());
}

// A code outside a converter's table is refused before any temporary image is taken, so a
// crop window of any size costs no allocation and gives -1.
TEST(TemporaryImage, UnknownCodeTakesNoAllocation) {
  std::vector<uint8_t> s(64, 9), d(256, 7);
  uint8_t* p = d.data();
  qvtest::FailAllocations guard;
  const int before = qvtest::SeenAllocations();
  for (uint32_t code : {static_cast<uint32_t>(kFourccMJPG), static_cast<uint32_t>(kFourccH420),
                        0x12345678u}) {
    EXPECT_EQ(-1, ConvertToI420(s.data(), s.size(), p, 4, p + 64, 2, p + 96, 2, 0, 0, 65535,
                                65535, 65535, 65535, kRotationDegrees90, code));
  }
  for (uint32_t code : {static_cast<uint32_t>(kFourccMJPG), 0x12345678u}) {
    EXPECT_EQ(-1, ConvertToARGB(s.data(), s.size(), p, 16, 0, 0, 65535, 65535, 65535, 65535,
                                kRotationDegrees270, code));
  }
  EXPECT_EQ(before, qvtest::SeenAllocations());
  for (uint8_t b : d) ASSERT_EQ(b, 7);
}

}  // namespace
