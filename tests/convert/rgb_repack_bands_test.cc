// Every repacking row of the RGB repacking table run band by band through the one-plane walk
// equals the exported function on the whole image, upright and flipped, tight (each band
// folds) and padded. The repackings' values are checked by rgb_repack_test.cc and the golden
// table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "src/common/walk.h"
#include "tests/support/band_cuts.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::Rng;

namespace {

namespace walk = qv::walk;

using RepackFn = int (*)(const uint8_t*, int, uint8_t*, int, int, int);
using RowFn = void (*)(const uint8_t*, uint8_t*, int);

// One row of the table: an exported function next to a callable that runs the same conversion on a
// single band of rows. The test compares the two, so both must be built from the same kernel and
// pixel sizes.
struct Member {
  std::string name;
  // Bytes per pixel on each side; multiplied by the width they give the byte width of an image
  // row.
  int src_bytes, dst_bytes;
  walk::Cut cut;
  RepackFn whole;
  // The lambdas that fill this field capture nothing, which is what lets them convert to a plain
  // function pointer.
  int (*banded)(const uint8_t*, int, uint8_t*, int, int, int, walk::Band);
};

#define QV_REPACK(name, src_bytes, dst_bytes, kernel, cut)                         \
  {#name,                                                                          \
   src_bytes,                                                                      \
   dst_bytes,                                                                      \
   walk::cut,                                                                      \
   name,                                                                           \
   [](const uint8_t* s, int ss, uint8_t* d, int ds, int w, int h, walk::Band b) {  \
     return qv::SourceToDest<src_bytes, dst_bytes>(s, ss, d, ds, w, h, kernel, b); \
   }},
#define QV_SHUFFLE(name, shuffle, cut)  // the shuffles share ARGBShuffle's one-plane walk
const std::vector<Member>& Members() {
  static const std::vector<Member> members = {
#include "src/convert/rgb_repack.def"
  };
  return members;
}
#undef QV_REPACK
#undef QV_SHUFFLE

TEST(RgbRepackTable, BandsEqualWholeImage) {
  // Shuffle rows expand to nothing here, so this is the table's 22 rows less the six shuffles. A
  // row added to the table has to be counted here too.
  ASSERT_EQ(Members().size(), 16u);
  for (const Member& m : Members()) {
    for (int w : {1, 7, 16}) {
      for (int h : {1, 2, 5}) {
        for (int sign : {1, -1}) {
          for (int pad : {0, 3}) {
            // The sign is left out of the seed, so the upright and flipped runs of a size read
            // identical pixels.
            Rng rng(static_cast<uint32_t>(w * 17 + h + pad));
            GuardedImage src(m.src_bytes * w, h, pad);
            src.Fill(rng);
            GuardedImage whole(m.dst_bytes * w, h, pad);
            ASSERT_EQ(0,
                      m.whole(src.data(), src.stride(), whole.data(), whole.stride(), w, sign * h))
                << m.name;
            // Each list holds row boundaries; neighbouring entries form one band, so n boundaries
            // give n - 1 calls.
            for (const std::vector<int>& cut : qvtest::BandCuts(m.cut, h)) {
              // A fresh destination for every way of cutting, so a row that one cut skips cannot
              // be hidden by the output of an earlier cut.
              GuardedImage banded(m.dst_bytes * w, h, pad);
              for (size_t i = 0; i + 1 < cut.size(); ++i) {
                // Every band call gets the full signed height and the unshifted plane pointers;
                // only the last argument says which rows to do. A flip is therefore resolved
                // against the whole image, not within the band.
                ASSERT_EQ(0, m.banded(src.data(), src.stride(), banded.data(), banded.stride(), w,
                                      sign * h, {cut[i], cut[i + 1]}))
                    << m.name;
              }
              EXPECT_EQ(banded.Pixels(), whole.Pixels()) << m.name << " " << w << "x" << sign * h;
              EXPECT_TRUE(banded.guards_intact()) << m.name;
            }
          }
        }
      }
    }
  }
}

}  // namespace
