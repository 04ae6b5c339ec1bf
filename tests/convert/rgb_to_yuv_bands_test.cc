// Every row of the RGB-to-YUV table run band by band through its walk equals the exported
// function run on the whole image, upright and flipped, tight and padded. The conversions'
// values are checked by rgb_to_yuv_test.cc (per-pixel model, swapped twins) and the golden
// table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "src/convert/rgb_to_yuv_walk.h"
#include "tests/support/band_cuts.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::Rng;

namespace {

namespace walk = qv::walk;
using namespace qv;           // the row kernels named by the table
using namespace qv::rgb2yuv;  // its walks

// The planes of a call: an RGB source, luma, chroma planes of cw x ch samples, one
// interleaved 4:2:0 chroma plane and one packed 4:2:2 plane, filled from one seed.
struct Images {
  Images(int w, int h, int cw, int ch, int pad, uint32_t seed)
      : src(4 * w, h, pad),
        y(w, h, pad),
        u(cw, ch, pad),
        v(cw, ch, pad),
        uv(2 * ((w + 1) / 2), (h + 1) / 2, pad),
        packed(4 * ((w + 1) / 2), h, pad) {
    Rng rng(seed);
    for (GuardedImage* p : {&src, &y, &u, &v, &uv, &packed}) p->Fill(rng);
  }
  std::vector<std::vector<uint8_t>> Outputs() const {
    return {y.Pixels(), u.Pixels(), v.Pixels(), uv.Pixels(), packed.Pixels()};
  }
  bool guards_intact() const {
    return y.guards_intact() && u.guards_intact() && v.guards_intact() && uv.guards_intact() &&
           packed.guards_intact();
  }
  GuardedImage src, y, u, v, uv, packed;
};

// One table row: the exported function when band is null, else its walk on the band.
// half_width / half_rows give the size of its U and V planes.
struct Member {
  std::string name;
  bool half_width, half_rows;
  walk::Cut cut;
  std::function<int(Images&, int, int, const walk::Band*)> run;
};

#define QV_RGB_BAND_MEMBER(name, half_width, half_rows, cut, walk_call, args)                  \
  {#name, half_width, half_rows, walk::cut, [](Images& m, int w, int h, const walk::Band* b) { \
     return b ? walk_call(QV_UNPAREN args, *b) : name(QV_UNPAREN args);                        \
   }},
#define QV_UNPAREN(...) __VA_ARGS__
#define QV_PLANAR_ARGS                                                                           \
  (m.src.data(), m.src.stride(), m.y.data(), m.y.stride(), m.u.data(), m.u.stride(), m.v.data(), \
   m.v.stride(), w, h)
#define QV_RGB_TO_I420(name, bytes, pair, chroma_fn, luma_fn, unpack, full, cut)                  \
  QV_RGB_BAND_MEMBER(name, true, true, cut, (RgbToI420<bytes, pair, chroma_fn, luma_fn, unpack>), \
                     QV_PLANAR_ARGS)
#define QV_RGB_TO_NV(name, bytes, pair, chroma_fn, luma_fn, v_first, cut)         \
  QV_RGB_BAND_MEMBER(                                                             \
      name, true, true, cut, (RgbToNV<bytes, pair, chroma_fn, luma_fn, v_first>), \
      (m.src.data(), m.src.stride(), m.y.data(), m.y.stride(), m.uv.data(), m.uv.stride(), w, h))
#define QV_RGB_TO_ROWS(name, chroma, row, full, cut)                    \
  QV_RGB_BAND_MEMBER(name, Chroma::chroma == Chroma::kHalf, false, cut, \
                     (ArgbToPlanarRows<Chroma::chroma, row>), QV_PLANAR_ARGS)
#define QV_RGB_TO_LUMA(name, luma_fn, full, cut)                  \
  QV_RGB_BAND_MEMBER(name, true, false, cut, ArgbToLuma<luma_fn>, \
                     (m.src.data(), m.src.stride(), m.y.data(), m.y.stride(), w, h))
#define QV_RGB_TO_PACKED(name, pack, cut)                           \
  QV_RGB_BAND_MEMBER(name, true, false, cut, ArgbToPacked422<pack>, \
                     (m.src.data(), m.src.stride(), m.packed.data(), m.packed.stride(), w, h))
const std::vector<Member>& Members() {
  static const std::vector<Member> members = {
#include "src/convert/rgb_to_yuv.def"
  };
  return members;
}
#undef QV_RGB_TO_I420
#undef QV_RGB_TO_NV
#undef QV_RGB_TO_ROWS
#undef QV_RGB_TO_LUMA
#undef QV_RGB_TO_PACKED
#undef QV_PLANAR_ARGS
#undef QV_UNPAREN
#undef QV_RGB_BAND_MEMBER

TEST(RgbToYuvTable, BandsEqualWholeImage) {
  ASSERT_EQ(Members().size(), 19u);
  qvtest::ExpectTableBandsEqualWhole(Members(), [](const Member& m, int w, int h, int pad,
                                                   uint32_t seed) {
    return Images(w, h, m.half_width ? (w + 1) / 2 : w, m.half_rows ? (h + 1) / 2 : h, pad, seed);
  });
}

}  // namespace
