// Every row of the blend table run band by band through its walk equals the exported
// function run on the whole image, upright and flipped, tight (each band folds) and padded.
// The functions' values are checked by blend_test.cc and the golden table.
#include <gtest/gtest.h>

#include <functional>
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

// Two sources and one destination of the given bytes per pixel, filled from one seed.
struct Images {
  Images(int w, int h, int src_bytes, int dst_bytes, int pad, uint32_t seed)
      : src0(src_bytes * w, h, pad), src1(src_bytes * w, h, pad), dst(dst_bytes * w, h, pad) {
    Rng rng(seed);
    for (GuardedImage* p : {&src0, &src1, &dst}) p->Fill(rng);
  }
  std::vector<uint8_t> Outputs() const { return dst.Pixels(); }
  bool guards_intact() const { return dst.guards_intact(); }
  GuardedImage src0, src1, dst;
};

// One table row: the exported function when band is null, else its walk on the band.
struct Member {
  std::string name;
  int src_bytes, dst_bytes;
  walk::Cut cut;
  std::function<int(Images&, int, int, const walk::Band*)> run;
};

#define QV_TWO_SOURCES(name, kernel, cut)                                                          \
  {#name, 4, 4, walk::cut, [](Images& m, int w, int h, const walk::Band* b) {                      \
     return b ? qv::TwoSourcesToDest<4>(m.src0.data(), m.src0.stride(), m.src1.data(),             \
                                        m.src1.stride(), m.dst.data(), m.dst.stride(), w, h,       \
                                        kernel, *b)                                                \
              : name(m.src0.data(), m.src0.stride(), m.src1.data(), m.src1.stride(), m.dst.data(), \
                     m.dst.stride(), w, h);                                                        \
   }},
#define QV_ONE_SOURCE(name, src_bytes, dst_bytes, kernel, cut)                                     \
  {#name, src_bytes, dst_bytes, walk::cut, [](Images& m, int w, int h, const walk::Band* b) {      \
     return b ? qv::SourceToDest<src_bytes, dst_bytes>(m.src0.data(), m.src0.stride(),             \
                                                       m.dst.data(), m.dst.stride(), w, h, kernel, \
                                                       *b)                                         \
              : name(m.src0.data(), m.src0.stride(), m.dst.data(), m.dst.stride(), w, h);          \
   }},
const std::vector<Member>& Members() {
  static const std::vector<Member> members = {
#include "src/effects/blend.def"
  };
  return members;
}
#undef QV_TWO_SOURCES
#undef QV_ONE_SOURCE

TEST(BlendTable, BandsEqualWholeImage) {
  ASSERT_EQ(Members().size(), 8u);
  qvtest::ExpectTableBandsEqualWhole(Members(),
                                     [](const Member& m, int w, int h, int pad, uint32_t seed) {
                                       return Images(w, h, m.src_bytes, m.dst_bytes, pad, seed);
                                     });
}

}  // namespace
