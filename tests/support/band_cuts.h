// Band cuts for the band-equals-whole tests of the family tables: the ways of cutting an
// image of h output rows into bands that a table row's cut fact allows.
#ifndef QV_YUV_TESTS_SUPPORT_BAND_CUTS_H_
#define QV_YUV_TESTS_SUPPORT_BAND_CUTS_H_

#include <gtest/gtest.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "src/common/walk.h"

namespace qvtest {

// Each cut is the list of band edges 0 = e0 <= e1 <= ... <= h: the whole image, empty bands
// at either end, and ragged bands; odd edges only where any row may start a band.
inline std::vector<std::vector<int>> BandCuts(qv::walk::Cut cut, int h) {
  std::vector<std::vector<int>> cuts = {{0, h}, {0, 0, h, h}};
  if (h > 2) cuts.push_back({0, 2, h});
  if (h > 4) cuts.push_back({0, 2, 4, h});
  if (cut == qv::walk::kCutAnyRow) {
    if (h > 1) cuts.push_back({0, 1, h});
    if (h > 3) cuts.push_back({0, 1, 3, h});
    std::vector<int> rows;
    for (int r = 0; r <= h; ++r) rows.push_back(r);
    cuts.push_back(rows);  // one band per row
  }
  return cuts;
}

// Calls each_case(w, h, sign, pad) for awkward widths and heights, upright (sign 1) and
// flipped (sign -1), tight (pad 0) and padded.
template <typename Fn>
void ForEachBandCase(Fn&& each_case) {
  for (int w : {1, 6, 7, 17}) {
    for (int h : {1, 2, 5, 8}) {
      for (int sign : {1, -1}) {
        for (int pad : {0, 3}) each_case(w, h, sign, pad);
      }
    }
  }
}

// Runs run(images, nullptr) (the exported function) on a set of images from make(), and
// run(images, &band) band by band on a fresh set for every cut of h rows that `cut` allows;
// each banded set's Outputs() must equal the whole run's, with its guards intact.
template <typename MakeImages, typename Run>
void ExpectBandsEqualWhole(const std::string& what, qv::walk::Cut cut, int h, MakeImages make,
                           Run run) {
  auto whole = make();
  ASSERT_EQ(0, run(whole, nullptr)) << what;
  for (const std::vector<int>& edges : BandCuts(cut, h)) {
    auto banded = make();
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
      const qv::walk::Band band{edges[i], edges[i + 1]};
      ASSERT_EQ(0, run(banded, &band)) << what << " band " << edges[i] << ".." << edges[i + 1];
    }
    EXPECT_TRUE(banded.Outputs() == whole.Outputs()) << what << " cut of " << edges.size() - 1;
    EXPECT_TRUE(banded.guards_intact()) << what;
  }
}

// The band test of a family table: for each member (with fields name, cut and
// run(images, w, h, band or nullptr)) and each case of ForEachBandCase, the images from
// make(member, w, h, pad, seed) through ExpectBandsEqualWhole.
template <typename Member, typename MakeImages>
void ExpectTableBandsEqualWhole(const std::vector<Member>& members, MakeImages make) {
  for (const Member& m : members) {
    ForEachBandCase([&](int w, int h, int sign, int pad) {
      const uint32_t seed = static_cast<uint32_t>(w * 131 + h * 7 + pad);
      ExpectBandsEqualWhole(
          m.name + " " + std::to_string(w) + "x" + std::to_string(sign * h) + " pad " +
              std::to_string(pad),
          m.cut, h, [&] { return make(m, w, h, pad, seed); },
          [&](auto& images, const qv::walk::Band* band) {
            return m.run(images, w, sign * h, band);
          });
    });
  }
}

}  // namespace qvtest

#endif  // QV_YUV_TESTS_SUPPORT_BAND_CUTS_H_
