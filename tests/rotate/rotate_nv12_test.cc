// NV12 and NV21 turned into NV12 against NV12ToI420Rotate followed by I420ToNV12: every
// angle, odd sizes, flipped sources, padded and bottom-up strides; argument checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::Rng;

namespace {

// Turns each random picture twice and compares the results: once through separate U and V planes
// with NV12ToI420Rotate and I420ToNV12, once directly with the function under test. Both routes
// read the same source images, and the comparison covers luma and interleaved chroma. The direct
// result is thus only as good as the reference route, whose turn is checked against computed
// positions in the image tests. The second test passes bad arguments and expects untouched
// destinations.
const RotationDegrees kAngles[] = {kRotationDegrees0, kRotationDegrees90, kRotationDegrees180,
                                   kRotationDegrees270};

// Rounds up so that an odd last column or row keeps its chroma sample: 7 gives 4, and 1 gives 1.
int Half(int n) { return (n + 1) / 2; }

TEST(NV12Rotate, MatchesTheTurnIntoI420ThenNV12) {
  uint32_t seed = 3;
  // Heights of 33 and more fill whole 16-row blocks of chroma pairs, 70 two of them and a
  // remainder; 530 columns cross a band of 256 pairs.
  for (int w : {1, 2, 3, 7, 16, 17, 33, 73, 530}) {
    for (int h : {1, 2, 5, 9, 19, 37, 70}) {
      for (RotationDegrees a : kAngles) {
        for (bool vu : {false, true}) {
          for (int sign : {1, -1}) {
            Rng rng(seed);
            // The seed starts odd and advances once per case, and the innermost loop has two
            // signs, so positive heights get the padded chroma source and negative heights the
            // unpadded, with luma row order switching too. Changing the start value or the loops
            // changes that pairing.
            const bool padded = (seed++ & 1) != 0;
            const bool quarter = a == kRotationDegrees90 || a == kRotationDegrees270;
            const int cw = Half(w), ch = Half(h);
            const int dw = quarter ? h : w, dh = quarter ? w : h;
            // Taken from the turned size: 7 x 5 at 90 becomes 5 x 7, with 3 x 4 pairs and 6 bytes
            // in a chroma row.
            const int dcw = Half(dw), dch = Half(dh);
            GuardedImage sy(w, h, padded ? 2 : 0, !padded), sc(2 * cw, ch, padded ? 3 : 0);
            sy.Fill(rng);
            sc.Fill(rng);
            // The reference: pairs split by the I420 turn (U and V exchanged for NV21), then
            // merged.
            GuardedImage ry(dw, dh), ru(dcw, dch), rv(dcw, dch), ry2(dw, dh), ruv(2 * dcw, dch);
            // The function writes the first byte of each pair to its U output. In NV21 that byte
            // is V, so passing rv there puts each component in the plane of its name.
            ASSERT_EQ(0,
                      NV12ToI420Rotate(sy.data(), sy.stride(), sc.data(), sc.stride(), ry.data(),
                                       ry.stride(), vu ? rv.data() : ru.data(),
                                       vu ? rv.stride() : ru.stride(), vu ? ru.data() : rv.data(),
                                       vu ? ru.stride() : rv.stride(), w, sign * h, a));
            // The height is positive here because the first step has already applied the flip.
            ASSERT_EQ(0, I420ToNV12(ry.data(), ry.stride(), ru.data(), ru.stride(), rv.data(),
                                    rv.stride(), ry2.data(), ry2.stride(), ruv.data(), ruv.stride(),
                                    dw, dh));
            GuardedImage gy(dw, dh, padded ? 0 : 4, padded), guv(2 * dcw, dch, 1, !padded);
            auto fn = vu ? NV21ToNV12Rotate : NV12Rotate;
            const std::string where = std::string(vu ? "NV21 " : "NV12 ") + std::to_string(w) +
                                      "x" + std::to_string(sign * h) + " angle " +
                                      std::to_string(static_cast<int>(a));
            ASSERT_EQ(0, fn(sy.data(), sy.stride(), sc.data(), sc.stride(), gy.data(), gy.stride(),
                            guv.data(), guv.stride(), w, sign * h, a))
                << where;
            EXPECT_TRUE(gy.guards_intact() && guv.guards_intact()) << where;
            // The two images differ in padding and may differ in row order, so the pixels are
            // compared and not the raw buffers.
            EXPECT_EQ(ry2.Pixels(), gy.Pixels()) << where;
            EXPECT_EQ(ruv.Pixels(), guv.Pixels()) << where;
          }
        }
      }
    }
  }
}

TEST(NV12Rotate, InvalidArgumentsWriteNothing) {
  std::vector<uint8_t> src(64, 3);
  const uint8_t* s = src.data();
  for (auto fn : {NV12Rotate, NV21ToNV12Rotate}) {
    GuardedImage y(4, 4), uv(4, 2);
    // Takes the angle as an int so that values outside the enumeration can be tried, and fixes the
    // strides so that each call below shows just what it varies.
    auto run = [&](const uint8_t* sy, const uint8_t* sc, uint8_t* dy, uint8_t* duv, int w, int h,
                   int angle) {
      return fn(sy, 4, sc, 4, dy, y.stride(), duv, uv.stride(), w, h,
                static_cast<RotationDegrees>(angle));
    };
    EXPECT_EQ(-1, run(nullptr, s, y.data(), uv.data(), 4, 4, 90));
    EXPECT_EQ(-1, run(s, nullptr, y.data(), uv.data(), 4, 4, 90));
    EXPECT_EQ(-1, run(s, s, nullptr, uv.data(), 4, 4, 0));
    EXPECT_EQ(-1, run(s, s, y.data(), nullptr, 4, -4, 180));
    EXPECT_EQ(-1, run(s, s, y.data(), uv.data(), 0, 4, 90));
    EXPECT_EQ(-1, run(s, s, y.data(), uv.data(), 4, 0, 270));
    for (int angle : {45, -90, 360, 1}) EXPECT_EQ(-1, run(s, s, y.data(), uv.data(), 4, 4, angle));
    // The images were never filled, so their pixels must still hold the guard byte after all the
    // calls.
    for (const GuardedImage* g : {&y, &uv}) {
      for (uint8_t b : g->Pixels()) EXPECT_EQ(qvtest::kGuardByte, b);
    }
  }
}

}  // namespace
