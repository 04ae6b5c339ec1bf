// Two-row YUV-to-RGB kernels for 4:2:0 walks: the two output rows that share one chroma row
// are converted together, so that the chroma part of every sum is formed once for both.
// Each gives the same bytes as its row kernel called on each of the two rows.
#ifndef QV_YUV_SRC_ROW_YUV_TO_RGB_PAIR_H_
#define QV_YUV_SRC_ROW_YUV_TO_RGB_PAIR_H_

#include <stdint.h>

#include "qv_yuv/row.h"

namespace qv {

// Planar chroma (one U and one V row) and interleaved chroma (one row of pairs).
using PlanarPairFn = void (*)(const uint8_t* y0, const uint8_t* y1, const uint8_t* u,
                              const uint8_t* v, uint8_t* dst0, uint8_t* dst1,
                              const YuvColorConstants* constants, int width);
using BiplanarPairFn = void (*)(const uint8_t* y0, const uint8_t* y1, const uint8_t* chroma,
                                uint8_t* dst0, uint8_t* dst1, const YuvColorConstants* constants,
                                int width);

// The two-row twin of a row kernel, where it has one: RowPair<kRow>::kPair.
template <auto kRow>
struct RowPair {
  static constexpr bool kHas = false;
};

// row kernel, its two-row twin
#define QV_YUV_PLANAR_PAIRS(X)                \
  X(I422ToARGBRow_C, I422ToARGBRowPair)       \
  X(I422ToRGBARow_C, I422ToRGBARowPair)       \
  X(I422ToRGB24Row_C, I422ToRGB24RowPair)     \
  X(I422ToRGB565Row_C, I422ToRGB565RowPair)   \
  X(I422ToARGB1555Row_C, I422ToARGB1555RowPair) \
  X(I422ToARGB4444Row_C, I422ToARGB4444RowPair) \
  X(I422ToAR30Row_C, I422ToAR30RowPair)
#define QV_YUV_BIPLANAR_PAIRS(X)            \
  X(NV12ToARGBRow_C, NV12ToARGBRowPair)     \
  X(NV21ToARGBRow_C, NV21ToARGBRowPair)     \
  X(NV12ToRGB24Row_C, NV12ToRGB24RowPair)   \
  X(NV21ToRGB24Row_C, NV21ToRGB24RowPair)   \
  X(NV12ToRGB565Row_C, NV12ToRGB565RowPair)

#define QV_YUV_DECLARE_PLANAR_PAIR(row, pair)                                                 \
  void pair(const uint8_t* y0, const uint8_t* y1, const uint8_t* u, const uint8_t* v,         \
            uint8_t* dst0, uint8_t* dst1, const YuvColorConstants* constants, int width);     \
  template <>                                                                                 \
  struct RowPair<row> {                                                                       \
    static constexpr bool kHas = true;                                                        \
    static constexpr PlanarPairFn kPair = pair;                                               \
  };
#define QV_YUV_DECLARE_BIPLANAR_PAIR(row, pair)                                               \
  void pair(const uint8_t* y0, const uint8_t* y1, const uint8_t* chroma, uint8_t* dst0,       \
            uint8_t* dst1, const YuvColorConstants* constants, int width);                    \
  template <>                                                                                 \
  struct RowPair<row> {                                                                       \
    static constexpr bool kHas = true;                                                        \
    static constexpr BiplanarPairFn kPair = pair;                                             \
  };
QV_YUV_PLANAR_PAIRS(QV_YUV_DECLARE_PLANAR_PAIR)
QV_YUV_BIPLANAR_PAIRS(QV_YUV_DECLARE_BIPLANAR_PAIR)
#undef QV_YUV_DECLARE_PLANAR_PAIR
#undef QV_YUV_DECLARE_BIPLANAR_PAIR

}  // namespace qv

#endif  // QV_YUV_SRC_ROW_YUV_TO_RGB_PAIR_H_
