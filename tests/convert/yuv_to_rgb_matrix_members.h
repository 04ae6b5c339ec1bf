// The Matrix forms of the YUV-to-RGB conversions as one table in the shape of Members():
// each runs with the frame's record (the exact BT.709 record unless a test sets another),
// and each output row must equal the member's row kernel on that row with that record, or
// with its U/V-exchanged twin and the chroma exchanged for the red-blue swapped outputs.
#ifndef QV_YUV_TESTS_CONVERT_YUV_TO_RGB_MATRIX_MEMBERS_H_
#define QV_YUV_TESTS_CONVERT_YUV_TO_RGB_MATRIX_MEMBERS_H_

#include <vector>

#include "src/row/colour_rows.h"
#include "tests/convert/yuv_to_rgb_members.h"

namespace qvtest {

// The packed source of a YUY2 or UYVY member.
inline GuardedImage& PackedPlane(MemberImages& f, const char* name) {
  // Only the first letter decides: a name starting with Y reads yuy2, and any other name falls
  // through to uyvy.
  return name[0] == 'Y' ? f.yuy2 : f.uyvy;
}

// The record a reference row uses: the frame's, or its exchanged twin.
inline YuvColorConstants RefRecord(const MemberImages& f, bool swap) {
  // Returned by value, so each reference lambda keeps it in a local k and passes the kernel that
  // local's address.
  return swap ? qv::Exchanged(*f.record) : *f.record;
}

// Arguments of a member call on frame f (the defined table's helpers are local to it).
#define QV_MY f.N(0, f.y.data()), f.y.stride()
// The number given to N is the argument's place among the pointers a test can null, so it must
// stay below the member's pointers count.
#define QV_MU f.N(1, f.u.data()), f.u.stride()
#define QV_MV f.N(2, f.v.data()), f.v.stride()
#define QV_MY16 f.N(0, f.y16.data()), f.y16.stride()
#define QV_MU16 f.N(1, f.u16.data()), f.u16.stride()
#define QV_MV16 f.N(2, f.v16.data()), f.v16.stride()
// Shares index 1 with the U plane, as no call takes both; the record then moves down from index 3
// to 2.
#define QV_MUV f.N(1, f.uv.data()), f.uv.stride()
// The lambdas capture nothing, so the argument macros above work only where the frame parameter is
// called f. The w and h here are those of the call, and h may be negative, while the references
// use f.w.
#define QV_MRUN [](MemberImages & f, uint8_t * d, int ds, int w, int h) -> int
#define QV_MREF [](MemberImages & f, int r, uint8_t* o)

// clang-format off
#define QV_M3(fn, kind, bytes, kernel, swap)                                                    \
  Member {                                                                                      \
    #fn, Kind::kind, bytes, 4, false,                                                           \
        QV_MRUN { return fn(QV_MY, QV_MU, QV_MV, d, ds, f.N(3, f.record), w, h); },             \
        QV_MREF {                                                                               \
          const YuvColorConstants k = RefRecord(f, swap);                                       \
          kernel(f.y.row(r), (swap ? f.v : f.u).row(f.C(r)), (swap ? f.u : f.v).row(f.C(r)), o, \
                 &k, f.w);                                                                      \
        }                                                                                       \
  }
// The kind is fixed at 4:2:0, so f.C(r) halves the row: luma row 3 reads chroma row 1. A swapped
// output trades the planes and the record together; changing just one would model different
// colours.
#define QV_M3_16_(fn, bytes, kernel, swap)                                                \
  Member {                                                                                \
    #fn, Kind::k420, bytes, 4, false,                                                     \
        QV_MRUN { return fn(QV_MY16, QV_MU16, QV_MV16, d, ds, f.N(3, f.record), w, h); }, \
        QV_MREF {                                                                         \
          const YuvColorConstants k = RefRecord(f, swap);                                 \
          kernel(f.y16.row(r), (swap ? f.v16 : f.u16).row(f.C(r)),                        \
                 (swap ? f.u16 : f.v16).row(f.C(r)), o, &k, f.w);                         \
        }                                                                                 \
  }
// Here swap changes the record alone. The interleaved row goes in as it is, and the order within
// each pair is left to the kernel named in the table row.
#define QV_MSP(fn, bytes, kernel, swap)                                       \
  Member {                                                                    \
    #fn, Kind::k420, bytes, 3, false,                                         \
        QV_MRUN { return fn(QV_MY, QV_MUV, d, ds, f.N(2, f.record), w, h); }, \
        QV_MREF {                                                             \
          const YuvColorConstants k = RefRecord(f, swap);                     \
          kernel(f.y.row(r), f.uv.row(r >> 1), o, &k, f.w);                   \
        }                                                                     \
  }
// The packed planes have h rows and 4 * ((w + 1) / 2) bytes per row whatever the kind, so width 7
// gives 16 bytes. Source row r is therefore read directly, and both lambdas pick the plane from
// the stringized function name.
#define QV_MPK(fn, bytes, kernel, swap)                                                  \
  Member {                                                                               \
    #fn, Kind::k444, bytes, 2, false,                                                    \
        QV_MRUN {                                                                        \
          GuardedImage& p = PackedPlane(f, #fn);                                         \
          return fn(f.N(0, p.data()), p.stride(), d, ds, f.N(1, f.record), w, h);        \
        },                                                                               \
        QV_MREF {                                                                        \
          const YuvColorConstants k = RefRecord(f, swap);                                \
          kernel(PackedPlane(f, #fn).row(r), o, &k, f.w);                                \
        }                                                                                \
  }

// The att digit is pasted into the name, which keeps the two variants of one function apart for a
// lookup by name. Alpha takes index 3 and pushes the record to 4, hence five pointers. The
// reference attenuates in place, after the whole row has been converted.
#define QV_MALPHA(fn, att, swap)                                                        \
  Member {                                                                              \
    #fn "_attenuate" #att, Kind::k420, 4, 5, false,                                     \
        QV_MRUN {                                                                       \
          return fn(QV_MY, QV_MU, QV_MV, f.N(3, f.a.data()), f.a.stride(), d, ds,       \
                    f.N(4, f.record), w, h, att);                                       \
        },                                                                              \
        QV_MREF {                                                                       \
          const YuvColorConstants k = RefRecord(f, swap);                               \
          I422AlphaToARGBRow_C(f.y.row(r), (swap ? f.v : f.u).row(r >> 1),              \
                               (swap ? f.u : f.v).row(r >> 1), f.a.row(r), o, &k, f.w); \
          if (att) ARGBAttenuateRow_C(o, o, f.w);                                       \
        }                                                                               \
  }

// The rows of src/convert/yuv_to_rgb_matrix.def as members.
#define QV_M_SWAP_UV false
// The order column is pasted onto QV_M_SWAP_, so a row must say UV or VU; another word would leave
// an undefined name and fail to compile.
#define QV_M_SWAP_VU true
// The bits column picks between this alias and the next macro by pasting: 8 gives QV_M3_8, which
// is rescanned as QV_M3 and takes all five arguments.
#define QV_M3_8 QV_M3
// Accepts the same five arguments as the 8-bit form and drops the kind, which QV_M3_16_ sets
// itself.
#define QV_M3_16(fn, kind, bytes, kernel, swap) QV_M3_16_(fn, bytes, kernel, swap)
// Each expansion ends in a comma because the rows become elements of one braced list. The fold
// column plays no part in a member.
#define QV_YUV_PLANAR_MATRIX(fn, bits, kind, fold, bytes, kernel, order) \
  QV_M3_##bits(fn, kind, bytes, kernel, QV_M_SWAP_##order),
#define QV_YUV_BIPLANAR_MATRIX(fn, bytes, kernel, order) \
  QV_MSP(fn, bytes, kernel, QV_M_SWAP_##order),
#define QV_YUV_PACKED_MATRIX(fn, bytes, kernel, order) \
  QV_MPK(fn, bytes, kernel, QV_M_SWAP_##order),
// One table row yields two members, without and with attenuation.
#define QV_YUV_ALPHA_MATRIX(fn, order) \
  QV_MALPHA(fn, 0, QV_M_SWAP_##order), QV_MALPHA(fn, 1, QV_M_SWAP_##order),

// clang-format on

inline const std::vector<Member>& MatrixMembers() {
  using namespace qv;  // the internal row instances
  // The include expands inside the initializer, so the row macros must be defined before this
  // point and can be dropped after the function. The list is built once, on the first call.
  static const std::vector<Member> m = {
#include "src/convert/yuv_to_rgb_matrix.def"
  };
  return m;
}

#undef QV_YUV_PLANAR_MATRIX
#undef QV_YUV_BIPLANAR_MATRIX
#undef QV_YUV_PACKED_MATRIX
#undef QV_YUV_ALPHA_MATRIX
#undef QV_M_SWAP_UV
#undef QV_M_SWAP_VU
#undef QV_M3_8
#undef QV_M3_16
#undef QV_M3
#undef QV_M3_16_
#undef QV_MSP
#undef QV_MPK
#undef QV_MALPHA
#undef QV_MY
#undef QV_MU
#undef QV_MV
#undef QV_MY16
#undef QV_MU16
#undef QV_MV16
#undef QV_MUV
#undef QV_MRUN
#undef QV_MREF

// The defined members and the Matrix forms: the tables the walk tests run.
inline const std::vector<Member>& AllMembers() {
  // Built once and not changed afterwards, so references to its members stay valid between calls.
  static const std::vector<Member> all = [] {
    std::vector<Member> v = Members();
    // Both calls return the same static vector, which is what makes begin and end a matching pair.
    v.insert(v.end(), MatrixMembers().begin(), MatrixMembers().end());
    return v;
  }();
  return all;
}

// An unknown name gives the empty Member from Find, whose run and ref hold no function; calling
// either throws std::bad_function_call. With equal names the defined member wins, as it comes
// first.
inline const Member& FindAny(const std::string& name) { return Find(name, AllMembers()); }

}  // namespace qvtest

#endif  // QV_YUV_TESTS_CONVERT_YUV_TO_RGB_MATRIX_MEMBERS_H_
