// The YUV-to-RGB conversions as a table for the tests and golden cases: how to call each
// member on a test frame, and what one output row must hold, computed by calling the
// member's row kernel directly on source row r (luma row r, chroma row r >> 1 for 4:2:0).
#ifndef QV_YUV_TESTS_CONVERT_YUV_TO_RGB_MEMBERS_H_
#define QV_YUV_TESTS_CONVERT_YUV_TO_RGB_MEMBERS_H_

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "src/row/dither.h"
#include "tests/support/test_util.h"

namespace yuvtest {

using qvtest::GuardedImage;
using qvtest::GuardedImage16;

enum class Kind { k420, k422, k444 };
enum class Layout { kTight, kPadded, kBottomUp };

// One random source image in every form a member reads. Chroma planes are sized for the
// member's kind, so tight strides are exactly the row lengths that allow coalescing.
struct Frame {
  int w, h, cw, ch;
  Kind kind;
  GuardedImage y, u, v, a, uv, yuy2, uyvy, m420;
  GuardedImage16 y16, u16, v16;
  int null_arg = -1;  // index of the pointer argument passed as null, or -1
  const YuvColorConstants* record = &kYuvH709ExactConstants;  // of the Matrix forms

  Frame(Kind k, int width, int height, Layout layout, uint32_t seed)
      : w(width),
        h(height),
        cw(k == Kind::k444 ? width : (width + 1) / 2),
        ch(k == Kind::k420 ? (height + 1) / 2 : height),
        kind(k),
        y(w, h, Pad(layout, 3), Up(layout)),
        u(cw, ch, Pad(layout, 1), Up(layout)),
        v(cw, ch, Pad(layout, 2), Up(layout)),
        a(w, h, Pad(layout, 5), Up(layout)),
        uv(2 * ((w + 1) / 2), (h + 1) / 2, Pad(layout, 4), Up(layout)),
        yuy2(4 * ((w + 1) / 2), h, Pad(layout, 4), Up(layout)),
        uyvy(4 * ((w + 1) / 2), h, Pad(layout, 8), Up(layout)),
        m420(2 * ((w + 1) / 2), 3 * ((h + 1) / 2), Pad(layout, 2), Up(layout)),
        y16(w, h, Pad(layout, 1), Up(layout)),
        u16(cw, ch, Pad(layout, 3), Up(layout)),
        v16(cw, ch, Pad(layout, 1), Up(layout)) {
    qvtest::Rng rng(seed);
    for (GuardedImage* p : {&y, &u, &v, &a, &uv, &yuy2, &uyvy, &m420}) p->Fill(rng);
    for (GuardedImage16* p : {&y16, &u16, &v16}) {
      for (int r = 0; r < p->rows(); ++r)
        for (int x = 0; x < p->width(); ++x)
          p->row(r)[x] = static_cast<uint16_t>(rng.Next() % 1024);
    }
  }
  static int Pad(Layout l, int pad) { return l == Layout::kTight ? 0 : pad; }
  static bool Up(Layout l) { return l == Layout::kBottomUp; }

  // A pointer argument, or null when it is the one the test nulls.
  template <typename T>
  T* N(int index, T* p) const {
    return index == null_arg ? nullptr : p;
  }
  // Chroma row of source row r.
  int C(int r) const { return kind == Kind::k420 ? r >> 1 : r; }
};

using RunFn = std::function<int(Frame&, uint8_t* dst, int dst_stride, int width, int height)>;
using RefFn = std::function<void(Frame&, int r, uint8_t* out)>;

struct Member {
  std::string name;
  Kind kind;
  int bytes;        // destination bytes per pixel
  int pointers;     // source pointers (and record) that must not be null
  bool strideless;  // UYVYToBGR24: contiguous rows, even widths only
  RunFn run;
  RefFn ref;
};

#define QV_Y f.N(0, f.y.data()), f.y.stride()
#define QV_U f.N(1, f.u.data()), f.u.stride()
#define QV_V f.N(2, f.v.data()), f.v.stride()
#define QV_Y16 f.N(0, f.y16.data()), f.y16.stride()
#define QV_U16 f.N(1, f.u16.data()), f.u16.stride()
#define QV_V16 f.N(2, f.v16.data()), f.v16.stride()
#define QV_UV f.N(1, f.uv.data()), f.uv.stride()
#define QV_RUN [](Frame & f, uint8_t * d, int ds, int w, int h) -> int
#define QV_REF [](Frame & f, int r, uint8_t* o)

// Planar members: name, kind, bytes, row kernel, record, first and second chroma plane.
#define QV_P3(fn, kind, bytes, kernel, rec, c0, c1)                                        \
  Member {                                                                                 \
#fn, Kind::kind, bytes, 3, false, QV_RUN { return fn(QV_Y, QV_U, QV_V, d, ds, w, h); } \
    , QV_REF { kernel(f.y.row(r), f.c0.row(f.C(r)), f.c1.row(f.C(r)), o, &rec, f.w); }     \
  }
#define QV_P3_16(fn, bytes, kernel, rec, c0, c1)                                                 \
  Member {                                                                                       \
#fn, Kind::k420, bytes, 3, false, QV_RUN { return fn(QV_Y16, QV_U16, QV_V16, d, ds, w, h); } \
    , QV_REF { kernel(f.y16.row(r), f.c0.row(f.C(r)), f.c1.row(f.C(r)), o, &rec, f.w); }         \
  }
#define QV_SP(fn, bytes, kernel, rec)                                                 \
  Member {                                                                            \
#fn, Kind::k420, bytes, 2, false, QV_RUN { return fn(QV_Y, QV_UV, d, ds, w, h); } \
    , QV_REF { kernel(f.y.row(r), f.uv.row(r >> 1), o, &rec, f.w); }                  \
  }
#define QV_ALPHA(fn, att, rec, c0, c1)                                                          \
  Member {                                                                                      \
#fn "_attenuate" #att, Kind::k420, 4, 4, false, QV_RUN {                                    \
      return fn(QV_Y, QV_U, QV_V, f.N(3, f.a.data()), f.a.stride(), d, ds, w, h, att);          \
    }                                                                                           \
    , QV_REF {                                                                                  \
      I422AlphaToARGBRow_C(f.y.row(r), f.c0.row(r >> 1), f.c1.row(r >> 1), f.a.row(r), o, &rec, \
                           f.w);                                                                \
      if (att) ARGBAttenuateRow_C(o, o, f.w);                                                   \
    }                                                                                           \
  }

inline void DitherRef(Frame& f, int r, uint8_t* o, const uint8_t* table) {
  std::vector<uint8_t> argb(static_cast<size_t>(f.w) * 4);
  I422ToARGBRow_C(f.y.row(r), f.u.row(r >> 1), f.v.row(r >> 1), argb.data(), &kYuvI601Constants,
                  f.w);
  ARGBToRGB565DitherRow_C(argb.data(), o, qv::DitherRowWord(table, r), f.w);
}

inline const std::vector<Member>& Members() {
  static const std::vector<Member> m = {
      QV_P3(I420ToARGB, k420, 4, I422ToARGBRow_C, kYuvI601Constants, u, v),
      QV_P3(I420ToABGR, k420, 4, I422ToARGBRow_C, kYvuI601Constants, v, u),
      QV_P3(J420ToARGB, k420, 4, I422ToARGBRow_C, kYuvJPEGConstants, u, v),
      QV_P3(J420ToABGR, k420, 4, I422ToARGBRow_C, kYvuJPEGConstants, v, u),
      QV_P3(H420ToARGB, k420, 4, I422ToARGBRow_C, kYuvH709Constants, u, v),
      QV_P3(H420ToABGR, k420, 4, I422ToARGBRow_C, kYvuH709Constants, v, u),
      QV_P3(I420ToRGBA, k420, 4, I422ToRGBARow_C, kYuvI601Constants, u, v),
      QV_P3(I420ToBGRA, k420, 4, I422ToRGBARow_C, kYvuI601Constants, v, u),
      QV_P3(I420ToRGB24, k420, 3, I422ToRGB24Row_C, kYuvI601Constants, u, v),
      QV_P3(I420ToRAW, k420, 3, I422ToRGB24Row_C, kYvuI601Constants, v, u),
      QV_P3(H420ToRGB24, k420, 3, I422ToRGB24Row_C, kYuvH709Constants, u, v),
      QV_P3(H420ToRAW, k420, 3, I422ToRGB24Row_C, kYvuH709Constants, v, u),
      QV_P3(I420ToARGB1555, k420, 2, I422ToARGB1555Row_C, kYuvI601Constants, u, v),
      QV_P3(I420ToARGB4444, k420, 2, I422ToARGB4444Row_C, kYuvI601Constants, u, v),
      QV_P3(I420ToAR30, k420, 4, I422ToAR30Row_C, kYuvI601Constants, u, v),
      QV_P3(H420ToAR30, k420, 4, I422ToAR30Row_C, kYuvH709Constants, u, v),
      QV_P3(I420ToRGB565, k420, 2, I422ToRGB565Row_C, kYuvI601Constants, u, v),
      QV_P3(J420ToRGB565, k420, 2, I422ToRGB565Row_C, kYuvJPEGConstants, u, v),
      QV_P3(H420ToRGB565, k420, 2, I422ToRGB565Row_C, kYuvH709Constants, u, v),
      Member{"I420ToRGB565Matrix", Kind::k420, 2, 4, false,
             QV_RUN{return I420ToRGB565Matrix(QV_Y, QV_U, QV_V, d, ds, f.N(3, &kYuvH709Constants),
                                              w, h);
}
, QV_REF {
  I422ToRGB565Row_C(f.y.row(r), f.u.row(r >> 1), f.v.row(r >> 1), o, &kYuvH709Constants, f.w);
}
}  // namespace yuvtest
, Member{"I420ToRGB565Dither", Kind::k420, 2, 3, false,
         QV_RUN{return I420ToRGB565Dither(QV_Y, QV_U, QV_V, d, ds, nullptr, w, h);
}
, QV_REF { DitherRef(f, r, o, nullptr); }
}
, QV_P3(I422ToARGB, k422, 4, I422ToARGBRow_C, kYuvI601Constants, u, v),
    QV_P3(I422ToABGR, k422, 4, I422ToARGBRow_C, kYvuI601Constants, v, u),
    QV_P3(J422ToARGB, k422, 4, I422ToARGBRow_C, kYuvJPEGConstants, u, v),
    QV_P3(J422ToABGR, k422, 4, I422ToARGBRow_C, kYvuJPEGConstants, v, u),
    QV_P3(H422ToARGB, k422, 4, I422ToARGBRow_C, kYuvH709Constants, u, v),
    QV_P3(H422ToABGR, k422, 4, I422ToARGBRow_C, kYvuH709Constants, v, u),
    QV_P3(I422ToRGBA, k422, 4, I422ToRGBARow_C, kYuvI601Constants, u, v),
    QV_P3(I422ToBGRA, k422, 4, I422ToRGBARow_C, kYvuI601Constants, v, u),
    QV_P3(I422ToRGB565, k422, 2, I422ToRGB565Row_C, kYuvI601Constants, u, v),
    QV_P3(I444ToARGB, k444, 4, I444ToARGBRow_C, kYuvI601Constants, u, v),
    QV_P3(I444ToABGR, k444, 4, I444ToARGBRow_C, kYvuI601Constants, v, u),
    QV_P3(J444ToARGB, k444, 4, I444ToARGBRow_C, kYuvJPEGConstants, u, v),
    QV_P3_16(I010ToARGB, 4, I210ToARGBRow_C, kYuvI601Constants, u16, v16),
    QV_P3_16(I010ToABGR, 4, I210ToARGBRow_C, kYvuI601Constants, v16, u16),
    QV_P3_16(H010ToARGB, 4, I210ToARGBRow_C, kYuvH709Constants, u16, v16),
    QV_P3_16(H010ToABGR, 4, I210ToARGBRow_C, kYvuH709Constants, v16, u16),
    QV_P3_16(I010ToAR30, 4, I210ToAR30Row_C, kYuvI601Constants, u16, v16),
    QV_P3_16(I010ToAB30, 4, I210ToAR30Row_C, kYvuI601Constants, v16, u16),
    QV_P3_16(H010ToAR30, 4, I210ToAR30Row_C, kYuvH709Constants, u16, v16),
    QV_P3_16(H010ToAB30, 4, I210ToAR30Row_C, kYvuH709Constants, v16, u16),
    QV_ALPHA(I420AlphaToARGB, 0, kYuvI601Constants, u, v),
    QV_ALPHA(I420AlphaToARGB, 1, kYuvI601Constants, u, v),
    QV_ALPHA(I420AlphaToABGR, 0, kYvuI601Constants, v, u),
    QV_ALPHA(I420AlphaToABGR, 1, kYvuI601Constants, v, u),
    Member{"I400ToARGB", Kind::k444, 4, 1, false, QV_RUN{return I400ToARGB(QV_Y, d, ds, w, h);
}
, QV_REF { I400ToARGBRow_C(f.y.row(r), o, f.w); }
}
, Member{"J400ToARGB", Kind::k444, 4, 1, false, QV_RUN{return J400ToARGB(QV_Y, d, ds, w, h);
}
, QV_REF { J400ToARGBRow_C(f.y.row(r), o, f.w); }
}
, QV_SP(NV12ToARGB, 4, NV12ToARGBRow_C, kYuvI601Constants),
    QV_SP(NV21ToARGB, 4, NV21ToARGBRow_C, kYuvI601Constants),
    QV_SP(NV12ToABGR, 4, NV21ToARGBRow_C, kYvuI601Constants),
    QV_SP(NV21ToABGR, 4, NV12ToARGBRow_C, kYvuI601Constants),
    QV_SP(NV12ToRGB24, 3, NV12ToRGB24Row_C, kYuvI601Constants),
    QV_SP(NV21ToRGB24, 3, NV21ToRGB24Row_C, kYuvI601Constants),
    QV_SP(NV12ToRAW, 3, NV21ToRGB24Row_C, kYvuI601Constants),
    QV_SP(NV21ToRAW, 3, NV12ToRGB24Row_C, kYvuI601Constants),
    QV_SP(NV12ToRGB565, 2, NV12ToRGB565Row_C, kYuvI601Constants),
    Member{"NV21ToYUV24", Kind::k420, 3, 2, false,
           QV_RUN{return NV21ToYUV24(QV_Y, QV_UV, d, ds, w, h);
}
, QV_REF { NV21ToYUV24Row_C(f.y.row(r), f.uv.row(r >> 1), o, f.w); }
}
, Member{"M420ToARGB", Kind::k420, 4, 1, false,
         QV_RUN{return M420ToARGB(f.N(0, f.m420.data()), f.m420.stride(), d, ds, w, h);
}
, QV_REF {
  const int g = 3 * (r >> 1);
  NV12ToARGBRow_C(f.m420.row(g + (r & 1)), f.m420.row(g + 2), o, &kYuvI601Constants, f.w);
}
}
, Member{"YUY2ToARGB", Kind::k444, 4, 1, false,
         QV_RUN{return YUY2ToARGB(f.N(0, f.yuy2.data()), f.yuy2.stride(), d, ds, w, h);
}
, QV_REF { YUY2ToARGBRow_C(f.yuy2.row(r), o, &kYuvI601Constants, f.w); }
}
, Member{"UYVYToARGB", Kind::k444, 4, 1, false,
         QV_RUN{return UYVYToARGB(f.N(0, f.uyvy.data()), f.uyvy.stride(), d, ds, w, h);
}
, QV_REF { UYVYToARGBRow_C(f.uyvy.row(r), o, &kYuvI601Constants, f.w); }
}
, Member{"UYVYToBGR24", Kind::k444, 3, 1, true,
         QV_RUN{return UYVYToBGR24(f.N(0, f.uyvy.data()), d, w, h);
}
, QV_REF { UYVYToBGR24Row_C(f.uyvy.row(r), o, &kYuvI601Constants, f.w); }
}
, Member{"Android420ToARGBMatrix", Kind::k420, 4, 4, false,
         QV_RUN{return Android420ToARGBMatrix(QV_Y, QV_U, QV_V, 1, d, ds,
                                              f.N(3, &kYuvJPEGConstants), w, h);
}
, QV_REF {
  I422ToARGBRow_C(f.y.row(r), f.u.row(r >> 1), f.v.row(r >> 1), o, &kYuvJPEGConstants, f.w);
}
}
, Member{"Android420ToARGB", Kind::k420, 4, 3, false,
         QV_RUN{return Android420ToARGB(QV_Y, QV_U, QV_V, 1, d, ds, w, h);
}
, QV_REF {
  I422ToARGBRow_C(f.y.row(r), f.u.row(r >> 1), f.v.row(r >> 1), o, &kYuvI601Constants, f.w);
}
}
, Member{"Android420ToABGR", Kind::k420, 4, 3, false,
         QV_RUN{return Android420ToABGR(QV_Y, QV_U, QV_V, 1, d, ds, w, h);
}
, QV_REF {
  I422ToARGBRow_C(f.y.row(r), f.v.row(r >> 1), f.u.row(r >> 1), o, &kYvuI601Constants, f.w);
}
}
,
}
;
return m;
}

inline const Member& Find(const std::string& name,
                          const std::vector<Member>& table = Members()) {
  for (const Member& m : table)
    if (m.name == name) return m;
  static const Member none{};
  return none;
}

// Runs a member on frame f into a destination of the frame's size, height sign applied.
inline GuardedImage RunInto(const Member& m, Frame& f, Layout layout, int sign, int* result) {
  const bool tight = m.strideless || layout == Layout::kTight;
  GuardedImage dst(f.w * m.bytes, f.h, tight ? 0 : 6, !m.strideless && layout == Layout::kBottomUp);
  *result = m.run(f, dst.data(), dst.stride(), f.w, sign * f.h);
  return dst;
}

}  // namespace yuvtest

#endif  // QV_YUV_TESTS_CONVERT_YUV_TO_RGB_MEMBERS_H_
