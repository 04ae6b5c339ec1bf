// Every one-row walk of the YUV layouts table run band by band equals the exported function
// run on the whole image, upright and flipped, tight (each band folds) and padded. The
// functions' values are checked by yuv_layouts_test.cc and the golden table.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "src/convert/yuv_layouts_walk.h"
#include "tests/support/band_cuts.h"
#include "tests/support/test_util.h"

using qvtest::GuardedImage;
using qvtest::GuardedImage16;
using qvtest::Rng;

namespace {

namespace walk = qv::walk;
using qv::layouts::DepthPlane;
using qv::layouts::MergePairs;
using qv::layouts::SplitPairs;

// Planes of both sample sizes and pair widths, filled from one seed.
struct Images {
  // The planes a and c are twice as wide as b so that they can hold a pair for each of the w
  // positions. The 16-bit planes carry single samples and need only w.
  Images(int w, int h, int pad, uint32_t seed)
      : a(2 * w, h, pad), b(w, h, pad), c(2 * w, h, pad), a16(w, h, pad), c16(w, h, pad) {
    // The fill order is fixed, so two Images built with the same size, padding and seed hold the
    // same samples. Comparing a banded run with a whole run depends on this.
    Rng rng(seed);
    for (GuardedImage* p : {&a, &b, &c}) p->Fill(rng);
    for (GuardedImage16* p : {&a16, &c16}) p->Fill(rng);
  }
  // Returns every plane, the sources included, so a run that damaged its own input would differ as
  // well. The 16-bit planes are copied out as raw bytes, which gives all planes one type to
  // compare.
  std::vector<std::vector<uint8_t>> Outputs() const {
    std::vector<std::vector<uint8_t>> out = {a.Pixels(), b.Pixels(), c.Pixels()};
    for (const GuardedImage16* p : {&a16, &c16}) {
      const std::vector<uint16_t> v = p->Pixels();
      out.emplace_back(reinterpret_cast<const uint8_t*>(v.data()),
                       reinterpret_cast<const uint8_t*>(v.data() + v.size()));
    }
    return out;
  }
  bool guards_intact() const {
    return a.guards_intact() && b.guards_intact() && c.guards_intact() && a16.guards_intact() &&
           c16.guards_intact();
  }
  // Roles depend on the operation: a split reads a and writes b and c, a merge reads b and writes
  // a, and an 8-bit depth row reads b or writes c.
  GuardedImage a, b, c;
  GuardedImage16 a16, c16;
};

// The planes a bit-depth row reads and writes, by sample type.
uint8_t* Samples(Images& m, uint8_t*) { return m.b.data(); }
// The second parameter only selects the overload through its type; callers pass a null pointer and
// it is never read.
uint16_t* Samples(Images& m, uint16_t*) { return m.a16.data(); }
int SampleStride(Images& m, uint8_t*) { return m.b.stride(); }
int SampleStride(Images& m, uint16_t*) { return m.a16.stride(); }
// Destinations are the c planes, distinct from the sources chosen above, so a depth conversion
// does not run in place.
uint8_t* Dest(Images& m, uint8_t*) { return m.c.data(); }
uint16_t* Dest(Images& m, uint16_t*) { return m.c16.data(); }
int DestStride(Images& m, uint8_t*) { return m.c.stride(); }
int DestStride(Images& m, uint16_t*) { return m.c16.stride(); }

struct Member {
  std::string name;
  walk::Cut cut;
  // With a null band this calls the exported function on the whole image; otherwise it runs just
  // that band of the walk. Both ways must be given identical planes, strides and size, or the
  // comparison means nothing.
  std::function<int(Images&, int, int, const walk::Band*)> run;
};

// The exported function's result is not used, so the whole-image branch supplies the 0 itself. The
// kernel is a template argument of the banded walk, which is why the table has to name it at
// compile time.
#define QV_SPLIT_UV(name, kernel, cut)                                                           \
  {#name, walk::cut, [](Images& m, int w, int h, const walk::Band* b) {                          \
     if (!b) {                                                                                   \
       name(m.a.data(), m.a.stride(), m.b.data(), m.b.stride(), m.c.data(), m.c.stride(), w, h); \
       return 0;                                                                                 \
     }                                                                                           \
     return SplitPairs<kernel>(m.a.data(), m.a.stride(), m.b.data(), m.b.stride(), m.c.data(),   \
                               m.c.stride(), w, h, *b);                                          \
   }},
// Plane b is passed as both chroma sources, so the two bytes of each pair come out equal. What is
// tested here is where bands begin and end; the pair order is covered by the value tests.
#define QV_MERGE_UV(name, kernel, cut)                                                           \
  {#name, walk::cut, [](Images& m, int w, int h, const walk::Band* b) {                          \
     if (!b) {                                                                                   \
       name(m.b.data(), m.b.stride(), m.b.data(), m.b.stride(), m.a.data(), m.a.stride(), w, h); \
       return 0;                                                                                 \
     }                                                                                           \
     return MergePairs<kernel>(m.b.data(), m.b.stride(), m.b.data(), m.b.stride(), m.a.data(),   \
                               m.a.stride(), w, h, *b);                                          \
   }},
// The typed null pointers choose the 8-bit or 16-bit planes from the sample types in the table.
// The scale of 1024 is written in both branches and must stay the same in both, otherwise banded
// and whole runs would differ by value.
#define QV_DEPTH_PLANE(name, src_sample, dst_sample, kernel, cut)                             \
  {#name, walk::cut, [](Images& m, int w, int h, const walk::Band* b) {                       \
     src_sample* s = Samples(m, static_cast<src_sample*>(nullptr));                           \
     const int ss = SampleStride(m, static_cast<src_sample*>(nullptr));                       \
     dst_sample* d = Dest(m, static_cast<dst_sample*>(nullptr));                              \
     const int ds = DestStride(m, static_cast<dst_sample*>(nullptr));                         \
     if (!b) {                                                                                \
       name(s, ss, d, ds, 1024, w, h);                                                        \
       return 0;                                                                              \
     }                                                                                        \
     return DepthPlane<kernel>(static_cast<const src_sample*>(s), ss, d, ds, 1024, w, h, *b); \
   }},
// Expands to nothing, so entries of this kind add no member and are not part of the count checked
// in the test.
#define QV_DEPTH_IMAGE(name, src_sample, dst_sample, plane, scale, cut)  // whole planes only
const std::vector<Member>& Members() {
  // Built on the first call and kept for the program's life. The included table expands through
  // the macros above, so they must be defined before this point and can be undefined right after
  // it.
  static const std::vector<Member> members = {
#include "src/convert/yuv_layouts.def"
  };
  return members;
}
#undef QV_SPLIT_UV
#undef QV_MERGE_UV
#undef QV_DEPTH_PLANE
#undef QV_DEPTH_IMAGE

TEST(YuvLayoutsTable, BandsEqualWholeImage) {
  // Pins the size of the table: if rows dropped out of it, the comparison below would simply have
  // less to do and still pass. Adding a one-row walk means raising this number.
  ASSERT_EQ(Members().size(), 4u);
  // The lambda builds images on demand from a size, a padding and a seed, so separate runs can
  // start from equal contents.
  qvtest::ExpectTableBandsEqualWhole(
      Members(),
      [](const Member&, int w, int h, int pad, uint32_t seed) { return Images(w, h, pad, seed); });
}

}  // namespace
