// The Matrix forms of the YUV-to-RGB conversions as one table in the shape of Members():
// each runs with the frame's record (the exact BT.709 record unless a test sets another),
// and each output row must equal the member's row kernel on that row with that record, or
// with its U/V-exchanged twin and the chroma exchanged for the red-blue swapped outputs.
#ifndef QV_YUV_TESTS_CONVERT_YUV_TO_RGB_MATRIX_MEMBERS_H_
#define QV_YUV_TESTS_CONVERT_YUV_TO_RGB_MATRIX_MEMBERS_H_

#include <vector>

#include "src/row/colour_rows.h"
#include "tests/convert/yuv_to_rgb_members.h"

namespace yuvtest {

// The record a reference row uses: the frame's, or its exchanged twin.
inline YuvColorConstants RefRecord(const Frame& f, bool swap) {
  return swap ? qv::Exchanged(*f.record) : *f.record;
}

#define QV_M3(fn, kind, bytes, kernel, swap)                                                   \
  Member {                                                                                     \
    #fn, Kind::kind, bytes, 4, false,                                                          \
        QV_RUN { return fn(QV_Y, QV_U, QV_V, d, ds, f.N(3, f.record), w, h); },                \
        QV_REF {                                                                               \
          const YuvColorConstants k = RefRecord(f, swap);                                      \
          kernel(f.y.row(r), (swap ? f.v : f.u).row(f.C(r)), (swap ? f.u : f.v).row(f.C(r)), o, \
                 &k, f.w);                                                                     \
        }                                                                                      \
  }
#define QV_M3_16(fn, bytes, kernel, swap)                                                       \
  Member {                                                                                      \
    #fn, Kind::k420, bytes, 4, false,                                                           \
        QV_RUN { return fn(QV_Y16, QV_U16, QV_V16, d, ds, f.N(3, f.record), w, h); },           \
        QV_REF {                                                                                \
          const YuvColorConstants k = RefRecord(f, swap);                                       \
          kernel(f.y16.row(r), (swap ? f.v16 : f.u16).row(f.C(r)),                              \
                 (swap ? f.u16 : f.v16).row(f.C(r)), o, &k, f.w);                               \
        }                                                                                       \
  }
#define QV_MSP(fn, bytes, kernel, swap)                                           \
  Member {                                                                        \
    #fn, Kind::k420, bytes, 3, false,                                             \
        QV_RUN { return fn(QV_Y, QV_UV, d, ds, f.N(2, f.record), w, h); },        \
        QV_REF {                                                                  \
          const YuvColorConstants k = RefRecord(f, swap);                         \
          kernel(f.y.row(r), f.uv.row(r >> 1), o, &k, f.w);                       \
        }                                                                         \
  }
#define QV_MPK(fn, kernel, swap, plane)                                                        \
  Member {                                                                                     \
    #fn, Kind::k444, 4, 2, false,                                                              \
        QV_RUN {                                                                               \
          return fn(f.N(0, f.plane.data()), f.plane.stride(), d, ds, f.N(1, f.record), w, h); \
        },                                                                                     \
        QV_REF {                                                                               \
          const YuvColorConstants k = RefRecord(f, swap);                                      \
          kernel(f.plane.row(r), o, &k, f.w);                                                  \
        }                                                                                      \
  }
#define QV_MALPHA(fn, att, swap)                                                              \
  Member {                                                                                    \
    #fn "_attenuate" #att, Kind::k420, 4, 5, false,                                           \
        QV_RUN {                                                                              \
          return fn(QV_Y, QV_U, QV_V, f.N(3, f.a.data()), f.a.stride(), d, ds,                \
                    f.N(4, f.record), w, h, att);                                             \
        },                                                                                    \
        QV_REF {                                                                              \
          const YuvColorConstants k = RefRecord(f, swap);                                     \
          I422AlphaToARGBRow_C(f.y.row(r), (swap ? f.v : f.u).row(r >> 1),                   \
                               (swap ? f.u : f.v).row(r >> 1), f.a.row(r), o, &k, f.w);       \
          if (att) ARGBAttenuateRow_C(o, o, f.w);                                             \
        }                                                                                     \
  }

inline const std::vector<Member>& MatrixMembers() {
  static const std::vector<Member> m = {
      QV_M3(I420ToARGBMatrix, k420, 4, I422ToARGBRow_C, false),
      QV_M3(I420ToABGRMatrix, k420, 4, I422ToARGBRow_C, true),
      QV_M3(I420ToRGBAMatrix, k420, 4, I422ToRGBARow_C, false),
      QV_M3(I420ToBGRAMatrix, k420, 4, I422ToRGBARow_C, true),
      QV_M3(I420ToRGB24Matrix, k420, 3, I422ToRGB24Row_C, false),
      QV_M3(I420ToRAWMatrix, k420, 3, I422ToRGB24Row_C, true),
      QV_M3(I420ToAR30Matrix, k420, 4, I422ToAR30Row_C, false),
      QV_M3(I420ToAB30Matrix, k420, 4, I422ToAR30Row_C, true),
      QV_M3(I422ToARGBMatrix, k422, 4, I422ToARGBRow_C, false),
      QV_M3(I422ToABGRMatrix, k422, 4, I422ToARGBRow_C, true),
      QV_M3(I422ToRGBAMatrix, k422, 4, I422ToRGBARow_C, false),
      QV_M3(I422ToBGRAMatrix, k422, 4, I422ToRGBARow_C, true),
      QV_M3(I422ToRGB24Matrix, k422, 3, I422ToRGB24Row_C, false),
      QV_M3(I422ToRAWMatrix, k422, 3, I422ToRGB24Row_C, true),
      QV_M3(I422ToAR30Matrix, k422, 4, I422ToAR30Row_C, false),
      QV_M3(I422ToAB30Matrix, k422, 4, I422ToAR30Row_C, true),
      QV_M3(I422ToRGB565Matrix, k422, 2, I422ToRGB565Row_C, false),
      QV_M3(I444ToARGBMatrix, k444, 4, I444ToARGBRow_C, false),
      QV_M3(I444ToABGRMatrix, k444, 4, I444ToARGBRow_C, true),
      QV_M3(I444ToRGBAMatrix, k444, 4, qv::I444ToRGBARow, false),
      QV_M3(I444ToBGRAMatrix, k444, 4, qv::I444ToRGBARow, true),
      QV_M3(I444ToRGB24Matrix, k444, 3, qv::I444ToRGB24Row, false),
      QV_M3(I444ToRAWMatrix, k444, 3, qv::I444ToRGB24Row, true),
      QV_M3(I444ToAR30Matrix, k444, 4, qv::I444ToAR30Row, false),
      QV_M3(I444ToAB30Matrix, k444, 4, qv::I444ToAR30Row, true),
      QV_M3(I444ToRGB565Matrix, k444, 2, qv::I444ToRGB565Row, false),
      QV_M3_16(I010ToARGBMatrix, 4, I210ToARGBRow_C, false),
      QV_M3_16(I010ToABGRMatrix, 4, I210ToARGBRow_C, true),
      QV_M3_16(I010ToAR30Matrix, 4, I210ToAR30Row_C, false),
      QV_M3_16(I010ToAB30Matrix, 4, I210ToAR30Row_C, true),
      QV_MSP(NV12ToARGBMatrix, 4, NV12ToARGBRow_C, false),
      QV_MSP(NV12ToABGRMatrix, 4, NV21ToARGBRow_C, true),
      QV_MSP(NV12ToRGBAMatrix, 4, qv::NV12ToRGBARow, false),
      QV_MSP(NV12ToBGRAMatrix, 4, qv::NV21ToRGBARow, true),
      QV_MSP(NV12ToRGB24Matrix, 3, NV12ToRGB24Row_C, false),
      QV_MSP(NV12ToRAWMatrix, 3, NV21ToRGB24Row_C, true),
      QV_MSP(NV12ToAR30Matrix, 4, qv::NV12ToAR30Row, false),
      QV_MSP(NV12ToAB30Matrix, 4, qv::NV21ToAR30Row, true),
      QV_MSP(NV12ToRGB565Matrix, 2, NV12ToRGB565Row_C, false),
      QV_MSP(NV21ToARGBMatrix, 4, NV21ToARGBRow_C, false),
      QV_MSP(NV21ToABGRMatrix, 4, NV12ToARGBRow_C, true),
      QV_MSP(NV21ToRGBAMatrix, 4, qv::NV21ToRGBARow, false),
      QV_MSP(NV21ToBGRAMatrix, 4, qv::NV12ToRGBARow, true),
      QV_MSP(NV21ToRGB24Matrix, 3, NV21ToRGB24Row_C, false),
      QV_MSP(NV21ToRAWMatrix, 3, NV12ToRGB24Row_C, true),
      QV_MSP(NV21ToAR30Matrix, 4, qv::NV21ToAR30Row, false),
      QV_MSP(NV21ToAB30Matrix, 4, qv::NV12ToAR30Row, true),
      QV_MSP(NV21ToRGB565Matrix, 2, qv::NV21ToRGB565Row, false),
      QV_MPK(YUY2ToARGBMatrix, YUY2ToARGBRow_C, false, yuy2),
      QV_MPK(YUY2ToABGRMatrix, qv::YUY2ToARGBRowExchanged, true, yuy2),
      QV_MPK(UYVYToARGBMatrix, UYVYToARGBRow_C, false, uyvy),
      QV_MPK(UYVYToABGRMatrix, qv::UYVYToARGBRowExchanged, true, uyvy),
      QV_MALPHA(I420AlphaToARGBMatrix, 0, false),
      QV_MALPHA(I420AlphaToARGBMatrix, 1, false),
      QV_MALPHA(I420AlphaToABGRMatrix, 0, true),
      QV_MALPHA(I420AlphaToABGRMatrix, 1, true),
  };
  return m;
}

// The defined members and the Matrix forms: the tables the walk tests run.
inline const std::vector<Member>& AllMembers() {
  static const std::vector<Member> all = [] {
    std::vector<Member> v = Members();
    v.insert(v.end(), MatrixMembers().begin(), MatrixMembers().end());
    return v;
  }();
  return all;
}

inline const Member& FindAny(const std::string& name) { return Find(name, AllMembers()); }

}  // namespace yuvtest

#endif  // QV_YUV_TESTS_CONVERT_YUV_TO_RGB_MATRIX_MEMBERS_H_
