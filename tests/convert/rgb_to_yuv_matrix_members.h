// The RGB-to-YUV conversions with a record as one table for the tests and golden cases:
// source layout, destination arrangement, and a runner that calls any member on guarded
// planes, plus a per-pixel model of the record formula and averaging rules.
#ifndef QV_YUV_TESTS_CONVERT_RGB_TO_YUV_MATRIX_MEMBERS_H_
#define QV_YUV_TESTS_CONVERT_RGB_TO_YUV_MATRIX_MEMBERS_H_

#include <cstring>
#include <string>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/support/test_util.h"

namespace rgbyuv {

using qvtest::GuardedImage;
using qvtest::GuardedImage16;

enum class Src { kARGB, kABGR, kBGRA, kRGBA, kRGB24, kRAW, kAR30 };
enum class Out { kI420, kI422, kI444, kNV12, kNV21, kI010, kP010 };
enum class Layout { kTight, kPadded, kBottomUp };

using AnyFn = void (*)();
using Planar8Fn = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, uint8_t*, int,
                          const RgbToYuvConstants*, int, int);
using Biplanar8Fn = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int,
                            const RgbToYuvConstants*, int, int);
using Planar16Fn = int (*)(const uint8_t*, int, uint16_t*, int, uint16_t*, int, uint16_t*, int,
                           const RgbToYuvConstants*, int, int);
using Biplanar16Fn = int (*)(const uint8_t*, int, uint16_t*, int, uint16_t*, int,
                             const RgbToYuvConstants*, int, int);

// The function pointer is stored without its real signature. RunMember recovers that from out, so
// out must agree with the parameters of fn or the call is undefined.
struct RgbMember {
  const char* name;
  Src src;
  Out out;
  AnyFn fn;
};

// Built on first call and shared by all files that include this header, since a static local of an
// inline function is a single object.
inline const std::vector<RgbMember>& RgbMatrixMembers() {
  static const std::vector<RgbMember> m = {
#define QV_RGB_TO_YUV_MATRIX(name, src, dst) \
  {#name, Src::k##src, Out::k##dst, reinterpret_cast<AnyFn>(name)},
#include "src/convert/rgb_to_yuv_matrix.def"
#undef QV_RGB_TO_YUV_MATRIX
  };
  return m;
}

inline int SrcBytes(Src s) { return s == Src::kRGB24 || s == Src::kRAW ? 3 : 4; }
inline bool Wide(Out o) { return o == Out::kI010 || o == Out::kP010; }
inline bool Interleaved(Out o) { return o == Out::kNV12 || o == Out::kNV21 || o == Out::kP010; }
// BlockW and BlockH give how many luma columns and rows share one chroma sample: 2 x 2 for 4:2:0,
// 2 x 1 for I422 and 1 x 1 for I444.
inline int BlockW(Out o) { return o == Out::kI444 ? 1 : 2; }
inline int BlockH(Out o) { return o == Out::kI422 || o == Out::kI444 ? 1 : 2; }

// R, G, B of pixel p of a source row.
inline void Channels(Src s, const uint8_t* p, int* r, int* g, int* b) {
  // Four-letter names describe a little-endian word from its top byte down, so ARGB lies in memory
  // as B, G, R, A. RAW has red first and RGB24 blue first.
  switch (s) {
    case Src::kARGB:
    case Src::kRGB24:
      *b = p[0];
      *g = p[1];
      *r = p[2];
      return;
    case Src::kABGR:
    case Src::kRAW:
      *r = p[0];
      *g = p[1];
      *b = p[2];
      return;
    case Src::kBGRA:
      *r = p[1];
      *g = p[2];
      *b = p[3];
      return;
    case Src::kRGBA:
      *b = p[1];
      *g = p[2];
      *r = p[3];
      return;
    // Yields values up to 1023 rather than 255, so Apply must be given bits = 10 for this source.
    // The top two bits are ignored.
    case Src::kAR30: {
      const uint32_t w = p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
      *b = w & 1023;
      *g = (w >> 10) & 1023;
      *r = (w >> 20) & 1023;
      return;
    }
  }
}

// One sample of the record formula for an output of n bits.
inline int Apply(const int32_t* gains, int32_t offset, int bits, int n, int r, int g, int b) {
  // The gains carry 16 fraction bits, and the shift also absorbs the depth change: 16 for 8 to 8
  // bits, 18 for 10 to 8 and 14 for 8 to 10.
  const int s = 16 + bits - n;
  // The offset counts in steps of the source depth: 16 with an 8-bit source and 10-bit output
  // contributes (16 << 16) >> 14 = 64. The last term is half an output step, so the shift rounds
  // to nearest.
  const int sum = gains[0] * r + gains[1] * g + gains[2] * b + (offset << 16) + (1 << (s - 1));
  const int v = sum >> s;
  // Clamps to the full range of n bits, 0 to 255 or 0 to 1023; a negative sum stays negative
  // through the shift and ends at 0.
  return v < 0 ? 0 : v > (1 << n) - 1 ? (1 << n) - 1 : v;
}

// The planes a member writes, guarded, in the layout given; 16-bit planes for I010 and P010.
struct Dest {
  int w, h, cw, ch;
  Out out;
  GuardedImage y, u, v;
  GuardedImage16 y16, u16, v16;
  // All six planes always exist, and those the output does not use shrink to 1 x 1, so guard
  // checks and hashing need no cases. Chroma sizes round up: a width of 5 with two-column blocks
  // gives cw = 3. An interleaved output keeps both chroma channels in u or u16, hence 2 * cw.
  Dest(Out o, int width, int height, Layout l)
      : w(width),
        h(height),
        cw((width + BlockW(o) - 1) / BlockW(o)),
        ch((height + BlockH(o) - 1) / BlockH(o)),
        out(o),
        y(Wide(o) ? 1 : w, Wide(o) ? 1 : h, Pad(l, 3), Up(l)),
        u(Wide(o) ? 1 : (Interleaved(o) ? 2 * cw : cw), Wide(o) ? 1 : ch, Pad(l, 2), Up(l)),
        v(Wide(o) || Interleaved(o) ? 1 : cw, Wide(o) || Interleaved(o) ? 1 : ch, Pad(l, 5), Up(l)),
        y16(Wide(o) ? w : 1, Wide(o) ? h : 1, Pad(l, 1), Up(l)),
        u16(Wide(o) ? (Interleaved(o) ? 2 * cw : cw) : 1, Wide(o) ? ch : 1, Pad(l, 3), Up(l)),
        v16(Wide(o) && !Interleaved(o) ? cw : 1, Wide(o) && !Interleaved(o) ? ch : 1, Pad(l, 2),
            Up(l)) {}
  // Planes of the same sample size ask for different padding, which exposes a mixed-up stride. The
  // bottom-up layout is padded as well; only the tight one drops it.
  static int Pad(Layout l, int pad) { return l == Layout::kTight ? 0 : pad; }
  static bool Up(Layout l) { return l == Layout::kBottomUp; }
  bool guards_intact() const {
    return y.guards_intact() && u.guards_intact() && v.guards_intact() && y16.guards_intact() &&
           u16.guards_intact() && v16.guards_intact();
  }
  // Each plane's hash seeds the next, so the plane order and the 1 x 1 planes are part of the
  // result. Reordering these lines would change every stored value.
  uint64_t Hash() const {
    uint64_t hsh = 0xcbf29ce484222325ull;
    hsh = qvtest::Fnv1a(y.buffer_data(), y.buffer_bytes(), hsh);
    hsh = qvtest::Fnv1a(u.buffer_data(), u.buffer_bytes(), hsh);
    hsh = qvtest::Fnv1a(v.buffer_data(), v.buffer_bytes(), hsh);
    hsh = qvtest::Fnv1a(y16.buffer_data(), y16.buffer_bytes(), hsh);
    hsh = qvtest::Fnv1a(u16.buffer_data(), u16.buffer_bytes(), hsh);
    return qvtest::Fnv1a(v16.buffer_data(), v16.buffer_bytes(), hsh);
  }
};

// Calls member m; null_arg (0 source, 1 Y, 2 first chroma, 3 second chroma, 4 record) is
// passed as null.
inline int RunMember(const RgbMember& m, const uint8_t* src, int src_stride, Dest& d,
                     const RgbToYuvConstants* k, int width, int height, int null_arg = -1) {
  // With the default of -1 no index matches and all pointers pass through. Index 3 has no effect
  // on two-plane outputs, which take no second chroma pointer.
  auto n = [&](int i, auto* p) { return i == null_arg ? nullptr : p; };
  src = n(0, src);
  k = n(4, k);
  switch (m.out) {
    case Out::kI420:
    case Out::kI422:
    case Out::kI444:
      return reinterpret_cast<Planar8Fn>(m.fn)(src, src_stride, n(1, d.y.data()), d.y.stride(),
                                               n(2, d.u.data()), d.u.stride(), n(3, d.v.data()),
                                               d.v.stride(), k, width, height);
    case Out::kNV12:
    case Out::kNV21:
      return reinterpret_cast<Biplanar8Fn>(m.fn)(src, src_stride, n(1, d.y.data()), d.y.stride(),
                                                 n(2, d.u.data()), d.u.stride(), k, width, height);
    case Out::kI010:
      return reinterpret_cast<Planar16Fn>(m.fn)(
          src, src_stride, n(1, d.y16.data()), d.y16.stride(), n(2, d.u16.data()), d.u16.stride(),
          n(3, d.v16.data()), d.v16.stride(), k, width, height);
    case Out::kP010:
      return reinterpret_cast<Biplanar16Fn>(m.fn)(src, src_stride, n(1, d.y16.data()),
                                                  d.y16.stride(), n(2, d.u16.data()),
                                                  d.u16.stride(), k, width, height);
  }
  // Distinct from the 0 and -1 the conversions return, so an output kind without a case cannot
  // pass for a success or a rejected argument.
  return -2;
}

// The record a member runs with in the tables: the i-th of the six matrices, at the
// source's depth.
inline const RgbToYuvConstants* TableRecord(const RgbMember& m, size_t i) {
  // Both arrays must list the matrices in the same order, so that one i means the same matrix at
  // either depth. The index wraps: i = 7 selects entry 1, the JPEG record.
  static const RgbToYuvConstants* const k8[] = {&kRgbToYuvI601Constants, &kRgbToYuvJPEGConstants,
                                                &kRgbToYuvH709Constants, &kRgbToYuvF709Constants,
                                                &kRgbToYuv2020Constants, &kRgbToYuvV2020Constants};
  static const RgbToYuvConstants* const k10[] = {
      &kRgb10ToYuvI601Constants, &kRgb10ToYuvJPEGConstants, &kRgb10ToYuvH709Constants,
      &kRgb10ToYuvF709Constants, &kRgb10ToYuv2020Constants, &kRgb10ToYuvV2020Constants};
  // Indexed in each branch: GCC 12 with -fsanitize=undefined reads element 0 of
  // (c ? a : b)[i] whatever i is.
  return m.src == Src::kAR30 ? k10[i % 6] : k8[i % 6];
}

}  // namespace rgbyuv

#endif  // QV_YUV_TESTS_CONVERT_RGB_TO_YUV_MATRIX_MEMBERS_H_
