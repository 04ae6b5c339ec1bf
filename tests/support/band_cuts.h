// Band cuts for the band-equals-whole tests of the family tables: the ways of cutting an
// image of h output rows into bands that a table row's cut fact allows.
#ifndef QV_YUV_TESTS_SUPPORT_BAND_CUTS_H_
#define QV_YUV_TESTS_SUPPORT_BAND_CUTS_H_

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

}  // namespace qvtest

#endif  // QV_YUV_TESTS_SUPPORT_BAND_CUTS_H_
