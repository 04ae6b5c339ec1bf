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
#include "src/row/yuv_formats_row.h"
#include "tests/support/test_util.h"

namespace qvtest {

using qvtest::GuardedImage;
using qvtest::GuardedImage16;

enum class Kind { k420, k422, k444 };
enum class Layout { kTight, kPadded, kBottomUp };

// One random source image in every form a member reads. Chroma planes are sized for the
// member's kind, so tight strides are exactly the row lengths that allow coalescing.
struct MemberImages {
  int w, h, cw, ch;
  Kind kind;
  GuardedImage y, u, v, a, uv, yuy2, uyvy, m420;
  GuardedImage16 y16, u16, v16;
  int null_arg = -1;  // index of the pointer argument passed as null, or -1
  const YuvColorConstants* record = &kYuvH709ExactConstants;  // of the Matrix forms

  MemberImages(Kind k, int width, int height, Layout layout, uint32_t seed)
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

using RunFn =
    std::function<int(MemberImages&, uint8_t* dst, int dst_stride, int width, int height)>;
using RefFn = std::function<void(MemberImages&, int r, uint8_t* out)>;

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
#define QV_RUN [](MemberImages & f, uint8_t * d, int ds, int w, int h) -> int
#define QV_REF [](MemberImages & f, int r, uint8_t* o)

// The rows of src/convert/yuv_to_rgb.def as members: how to call each, and its per-row
// model (the row kernel called directly on luma row r and chroma row f.C(r), chroma planes
// in the row's order). The model reads the kernel, record and order of the row, so the
// swapped-twin relations and golden hashes in the tests are what catch a wrong row.
// clang-format off
#define QV_PLANES_8 QV_Y, QV_U, QV_V
#define QV_PLANES_16 QV_Y16, QV_U16, QV_V16
#define QV_LUMA_8 f.y.row(r)
#define QV_LUMA_16 f.y16.row(r)
#define QV_CHROMA_8_UV f.u.row(f.C(r)), f.v.row(f.C(r))
#define QV_CHROMA_8_VU f.v.row(f.C(r)), f.u.row(f.C(r))
#define QV_CHROMA_16_UV f.u16.row(f.C(r)), f.v16.row(f.C(r))
#define QV_CHROMA_16_VU f.v16.row(f.C(r)), f.u16.row(f.C(r))
#define QV_YUV_PLANAR(fn, bits, kind, fold, bytes, kernel, rec, order)                          \
  Member{#fn, Kind::kind, bytes, 3, false,                                                     \
         QV_RUN { return fn(QV_PLANES_##bits, d, ds, w, h); },                                 \
         QV_REF { kernel(QV_LUMA_##bits, QV_CHROMA_##bits##_##order, o, &rec, f.w); }},
#define QV_YUV_BIPLANAR(fn, bytes, kernel, rec)                                                \
  Member{#fn, Kind::k420, bytes, 2, false, QV_RUN { return fn(QV_Y, QV_UV, d, ds, w, h); },    \
         QV_REF { kernel(f.y.row(r), f.uv.row(r >> 1), o, &rec, f.w); }},
#define QV_ALPHA_MEMBER(fn, att, rec, order)                                                   \
  Member{#fn "_attenuate" #att, Kind::k420, 4, 4, false,                                       \
         QV_RUN { return fn(QV_Y, QV_U, QV_V, f.N(3, f.a.data()), f.a.stride(), d, ds, w, h, att); }, \
         QV_REF {                                                                              \
           I422AlphaToARGBRow_C(f.y.row(r), QV_CHROMA_8_##order, f.a.row(r), o, &rec, f.w);    \
           if (att) ARGBAttenuateRow_C(o, o, f.w);                                             \
         }},
#define QV_YUV_ALPHA(fn, rec, order) QV_ALPHA_MEMBER(fn, 0, rec, order) QV_ALPHA_MEMBER(fn, 1, rec, order)
// clang-format on

inline void DitherRef(MemberImages& f, int r, uint8_t* o, const uint8_t* table) {
  std::vector<uint8_t> argb(static_cast<size_t>(f.w) * 4);
  I422ToARGBRow_C(f.y.row(r), f.u.row(r >> 1), f.v.row(r >> 1), argb.data(), &kYuvI601Constants,
                  f.w);
  ARGBToRGB565DitherRow_C(argb.data(), o, qv::DitherRowWord(table, r), f.w);
}

// clang-format off
inline const std::vector<Member>& Members() {
  static const std::vector<Member> m = {
#include "src/convert/yuv_to_rgb.def"
      // The members written out in the source, each with its own model.
      Member{"I420ToRGB565Matrix", Kind::k420, 2, 4, false,
             QV_RUN { return I420ToRGB565Matrix(QV_Y, QV_U, QV_V, d, ds, f.N(3, &kYuvH709Constants), w, h); },
             QV_REF { I422ToRGB565Row_C(f.y.row(r), f.u.row(r >> 1), f.v.row(r >> 1), o, &kYuvH709Constants, f.w); }},
      Member{"I420ToRGB565Dither", Kind::k420, 2, 3, false,
             QV_RUN { return I420ToRGB565Dither(QV_Y, QV_U, QV_V, d, ds, nullptr, w, h); },
             QV_REF { DitherRef(f, r, o, nullptr); }},
      Member{"I400ToARGB", Kind::k444, 4, 1, false, QV_RUN { return I400ToARGB(QV_Y, d, ds, w, h); },
             QV_REF { I400ToARGBRow_C(f.y.row(r), o, f.w); }},
      Member{"J400ToARGB", Kind::k444, 4, 1, false, QV_RUN { return J400ToARGB(QV_Y, d, ds, w, h); },
             QV_REF { J400ToARGBRow_C(f.y.row(r), o, f.w); }},
      Member{"NV21ToYUV24", Kind::k420, 3, 2, false, QV_RUN { return NV21ToYUV24(QV_Y, QV_UV, d, ds, w, h); },
             QV_REF { NV21ToYUV24Row_C(f.y.row(r), f.uv.row(r >> 1), o, f.w); }},
      Member{"M420ToARGB", Kind::k420, 4, 1, false,
             QV_RUN { return M420ToARGB(f.N(0, f.m420.data()), f.m420.stride(), d, ds, w, h); },
             QV_REF {
               const int g = 3 * (r >> 1);
               NV12ToARGBRow_C(f.m420.row(g + (r & 1)), f.m420.row(g + 2), o, &kYuvI601Constants, f.w);
             }},
      Member{"YUY2ToARGB", Kind::k444, 4, 1, false,
             QV_RUN { return YUY2ToARGB(f.N(0, f.yuy2.data()), f.yuy2.stride(), d, ds, w, h); },
             QV_REF { YUY2ToARGBRow_C(f.yuy2.row(r), o, &kYuvI601Constants, f.w); }},
      Member{"UYVYToARGB", Kind::k444, 4, 1, false,
             QV_RUN { return UYVYToARGB(f.N(0, f.uyvy.data()), f.uyvy.stride(), d, ds, w, h); },
             QV_REF { UYVYToARGBRow_C(f.uyvy.row(r), o, &kYuvI601Constants, f.w); }},
      Member{"UYVYToBGR24", Kind::k444, 3, 1, true,
             QV_RUN { return UYVYToBGR24(f.N(0, f.uyvy.data()), d, w, h); },
             QV_REF { UYVYToBGR24Row_C(f.uyvy.row(r), o, &kYuvI601Constants, f.w); }},
      Member{"Android420ToARGBMatrix", Kind::k420, 4, 4, false,
             QV_RUN { return Android420ToARGBMatrix(QV_Y, QV_U, QV_V, 1, d, ds, f.N(3, &kYuvJPEGConstants), w, h); },
             QV_REF { I422ToARGBRow_C(f.y.row(r), f.u.row(r >> 1), f.v.row(r >> 1), o, &kYuvJPEGConstants, f.w); }},
      Member{"Android420ToARGB", Kind::k420, 4, 3, false,
             QV_RUN { return Android420ToARGB(QV_Y, QV_U, QV_V, 1, d, ds, w, h); },
             QV_REF { I422ToARGBRow_C(f.y.row(r), f.u.row(r >> 1), f.v.row(r >> 1), o, &kYuvI601Constants, f.w); }},
      Member{"Android420ToABGR", Kind::k420, 4, 3, false,
             QV_RUN { return Android420ToABGR(QV_Y, QV_U, QV_V, 1, d, ds, w, h); },
             QV_REF { I422ToARGBRow_C(f.y.row(r), f.v.row(r >> 1), f.u.row(r >> 1), o, &kYvuI601Constants, f.w); }},
  };
  return m;
}
// clang-format on

#undef QV_YUV_PLANAR
#undef QV_YUV_BIPLANAR
#undef QV_YUV_ALPHA
#undef QV_ALPHA_MEMBER
#undef QV_PLANES_8
#undef QV_PLANES_16
#undef QV_LUMA_8
#undef QV_LUMA_16
#undef QV_CHROMA_8_UV
#undef QV_CHROMA_8_VU
#undef QV_CHROMA_16_UV
#undef QV_CHROMA_16_VU
#undef QV_Y
#undef QV_U
#undef QV_V
#undef QV_Y16
#undef QV_U16
#undef QV_V16
#undef QV_UV
#undef QV_RUN
#undef QV_REF

inline const Member& Find(const std::string& name, const std::vector<Member>& table = Members()) {
  for (const Member& m : table)
    if (m.name == name) return m;
  static const Member none{};
  return none;
}

// Runs a member on frame f into a destination of the frame's size, height sign applied.
inline GuardedImage RunInto(const Member& m, MemberImages& f, Layout layout, int sign,
                            int* result) {
  const bool tight = m.strideless || layout == Layout::kTight;
  GuardedImage dst(f.w * m.bytes, f.h, tight ? 0 : 6, !m.strideless && layout == Layout::kBottomUp);
  *result = m.run(f, dst.data(), dst.stride(), f.w, sign * f.h);
  return dst;
}

}  // namespace qvtest

#endif  // QV_YUV_TESTS_CONVERT_YUV_TO_RGB_MEMBERS_H_
