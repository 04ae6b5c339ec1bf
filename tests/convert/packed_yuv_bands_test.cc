// Every row of the packed YUV table run band by band through its walk equals the exported
// function run on the whole image, upright and flipped, tight and padded. The conversions'
// own values are checked by packed_yuv_test.cc and the golden table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "src/convert/packed_yuv_walk.h"
#include "tests/support/band_cuts.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::Rng;

namespace {

namespace walk = qv::walk;
using namespace qv::packed;  // the walks and layouts named by the table's rows

enum Chroma { k420, k422 };

// Every plane either side of a conversion may touch, filled from one seed, so that two
// sets made with the same arguments start equal whatever the conversion writes.
struct Images {
  Images(int w, int h, Chroma chroma, int bytes, int pad, uint32_t seed)
      : packed(bytes == 4 ? 4 * w : 4 * ((w + 1) / 2), h, pad),
        y(w, h, pad),
        u((w + 1) / 2, chroma == k420 ? (h + 1) / 2 : h, pad),
        v((w + 1) / 2, chroma == k420 ? (h + 1) / 2 : h, pad),
        uv(2 * ((w + 1) / 2), (h + 1) / 2, pad) {
    Rng rng(seed);
    for (GuardedImage* p : {&packed, &y, &u, &v, &uv}) p->Fill(rng);
  }
  std::vector<std::vector<uint8_t>> Outputs() const {
    return {packed.Pixels(), y.Pixels(), u.Pixels(), v.Pixels(), uv.Pixels()};
  }
  bool guards_intact() const {
    return packed.guards_intact() && y.guards_intact() && u.guards_intact() && v.guards_intact() &&
           uv.guards_intact();
  }
  GuardedImage packed, y, u, v, uv;
};

// One table row: the exported function when band is null, else its walk on the band.
struct Member {
  std::string name;
  Chroma chroma;
  int bytes;
  walk::Cut cut;
  std::function<int(Images&, int, int, const walk::Band*)> run;
};

#define QV_PACKED_TO_PLANAR(name, walk_fn, layout, chroma, bytes, cut)                         \
  {#name, chroma, bytes, walk::cut, [](Images& m, int w, int h, const walk::Band* b) {         \
     return b ? walk_fn<layout>(m.packed.data(), m.packed.stride(), m.y.data(), m.y.stride(),  \
                                m.u.data(), m.u.stride(), m.v.data(), m.v.stride(), w, h, *b)  \
              : name(m.packed.data(), m.packed.stride(), m.y.data(), m.y.stride(), m.u.data(), \
                     m.u.stride(), m.v.data(), m.v.stride(), w, h);                            \
   }},
#define QV_PACKED_TO_LUMA(name, walk_fn, layout, chroma, bytes, cut)                             \
  {#name, chroma, bytes, walk::cut, [](Images& m, int w, int h, const walk::Band* b) {           \
     return b ? walk_fn<layout>(m.packed.data(), m.packed.stride(), m.y.data(), m.y.stride(), w, \
                                h, *b)                                                           \
              : name(m.packed.data(), m.packed.stride(), m.y.data(), m.y.stride(), w, h);        \
   }},
#define QV_PACKED_TO_BIPLANAR(name, walk_fn, layout, chroma, bytes, cut)                        \
  {#name, chroma, bytes, walk::cut, [](Images& m, int w, int h, const walk::Band* b) {          \
     return b ? walk_fn<layout>(m.packed.data(), m.packed.stride(), m.y.data(), m.y.stride(),   \
                                m.uv.data(), m.uv.stride(), w, h, *b)                           \
              : name(m.packed.data(), m.packed.stride(), m.y.data(), m.y.stride(), m.uv.data(), \
                     m.uv.stride(), w, h);                                                      \
   }},
#define QV_PLANAR_TO_PACKED(name, walk_fn, layout, chroma, bytes, cut)                             \
  {#name, chroma, bytes, walk::cut, [](Images& m, int w, int h, const walk::Band* b) {             \
     return b ? walk_fn<layout>(m.y.data(), m.y.stride(), m.u.data(), m.u.stride(), m.v.data(),    \
                                m.v.stride(), m.packed.data(), m.packed.stride(), w, h, *b)        \
              : name(m.y.data(), m.y.stride(), m.u.data(), m.u.stride(), m.v.data(), m.v.stride(), \
                     m.packed.data(), m.packed.stride(), w, h);                                    \
   }},
const std::vector<Member>& Members() {
  static const std::vector<Member> members = {
#include "src/convert/packed_yuv.def"
  };
  return members;
}
#undef QV_PACKED_TO_PLANAR
#undef QV_PACKED_TO_LUMA
#undef QV_PACKED_TO_BIPLANAR
#undef QV_PLANAR_TO_PACKED

TEST(PackedYuvTable, BandsEqualWholeImage) {
  ASSERT_EQ(Members().size(), 13u);
  qvtest::ExpectTableBandsEqualWhole(Members(),
                                     [](const Member& m, int w, int h, int pad, uint32_t seed) {
                                       return Images(w, h, m.chroma, m.bytes, pad, seed);
                                     });
}

// A band of a 4:2:0 row that starts on an odd row is refused and writes nothing.
TEST(PackedYuvTable, EvenRowCutsRefuseOddBands) {
  for (const Member& m : Members()) {
    if (m.cut != walk::kCutEvenRows) continue;
    Images before(7, 5, m.chroma, m.bytes, 2, 9), images(7, 5, m.chroma, m.bytes, 2, 9);
    const walk::Band odd{1, 5};
    EXPECT_EQ(-1, m.run(images, 7, 5, &odd)) << m.name;
    EXPECT_TRUE(images.Outputs() == before.Outputs()) << m.name;
  }
}

}  // namespace
