// The camera and decoder format conversions to RGB as a table for the tests and golden
// cases: how to call each member on a test frame, and a per-pixel model of the fixed-point
// colour formula that every output pixel must match.
#ifndef QV_YUV_TESTS_CONVERT_YUV_FORMATS_MEMBERS_H_
#define QV_YUV_TESTS_CONVERT_YUV_FORMATS_MEMBERS_H_

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/convert/yuv_to_rgb_members.h"
#include "tests/support/test_util.h"

namespace qvtest::formats {

using qvtest::GuardedImage;
using qvtest::GuardedImage16;
// The chroma kinds and stride layouts of the defined members' table.
using qvtest::Kind;
using qvtest::Layout;
// How samples sit in their words: bytes; 10 or 12 bits in the low bits of 16-bit words;
// 10 bits in the high bits (P010); all 16 bits (P016).
enum class Depth { k8, k10, k12, kHigh10, k16 };
enum class Out { kARGB, kAR30 };

inline int Pad(Layout l, int pad) { return qvtest::MemberImages::Pad(l, pad); }
inline bool Up(Layout l) { return qvtest::MemberImages::Up(l); }

// One random source image in every form a member reads: 8-bit and 16-bit luma, planar 16-bit
// chroma and interleaved chroma of bytes and of words, sized for the kind, with the samples
// drawn from the legal range of the depth.
struct FormatImages {
  int w, h, cw, ch;
  Kind kind;
  GuardedImage y, uv;
  GuardedImage16 y16, u16, v16, uv16;
  int null_arg = -1;  // index of the pointer argument passed as null, or -1

  FormatImages(Kind k, Depth d, int width, int height, Layout layout, uint32_t seed)
      : w(width),
        h(height),
        cw(k == Kind::k444 ? width : (width + 1) / 2),
        ch(k == Kind::k420 ? (height + 1) / 2 : height),
        kind(k),
        y(w, h, Pad(layout, 3), Up(layout)),
        uv(2 * cw, ch, Pad(layout, 4), Up(layout)),
        y16(w, h, Pad(layout, 1), Up(layout)),
        u16(cw, ch, Pad(layout, 3), Up(layout)),
        v16(cw, ch, Pad(layout, 1), Up(layout)),
        uv16(2 * cw, ch, Pad(layout, 2), Up(layout)) {
    qvtest::Rng rng(seed);
    y.Fill(rng);
    uv.Fill(rng);
    for (GuardedImage16* p : {&y16, &u16, &v16, &uv16}) {
      for (int r = 0; r < p->rows(); ++r)
        for (int x = 0; x < p->width(); ++x) p->row(r)[x] = Sample(d, rng.Next());
    }
  }
  static uint16_t Sample(Depth d, uint32_t n) {
    switch (d) {
      case Depth::k10:
        return static_cast<uint16_t>(n % 1024);
      case Depth::k12:
        return static_cast<uint16_t>(n % 4096);
      case Depth::kHigh10:
        return static_cast<uint16_t>((n % 1024) << 6);
      default:
        return static_cast<uint16_t>(n >> 16);
    }
  }
  template <typename T>
  T* N(int index, T* p) const {
    return index == null_arg ? nullptr : p;
  }
  int C(int r) const { return kind == Kind::k420 ? r >> 1 : r; }
  int CX(int x) const { return kind == Kind::k444 ? x : x >> 1; }
};

// The colour formula, per pixel: luma term (y16 * (lumaGain / 257)) >> 16 with y16 the
// luma spread or shifted to 16 bits, chroma as 8-bit values, each channel
// clamp(floor((luma + bias + chroma gains x samples) / 2^S)), S = 6 (8-bit) or 4 (10-bit).
inline uint32_t ModelPixel(Depth d, Out out, const YuvColorConstants* k, uint32_t y, uint32_t u,
                           uint32_t v) {
  uint32_t y16 = 0;
  int u8 = 0, v8 = 0;
  switch (d) {
    case Depth::k8:
      y16 = y * 257;
      u8 = static_cast<int>(u);
      v8 = static_cast<int>(v);
      break;
    case Depth::k10:
      y16 = y << 6;
      u8 = std::min<int>(u >> 2, 255);
      v8 = std::min<int>(v >> 2, 255);
      break;
    case Depth::k12:
      y16 = y << 4;
      u8 = std::min<int>(u >> 4, 255);
      v8 = std::min<int>(v >> 4, 255);
      break;
    default:
      y16 = y;
      u8 = static_cast<int>(u >> 8);
      v8 = static_cast<int>(v >> 8);
      break;
  }
  const int luma = static_cast<int>((y16 * static_cast<uint32_t>(k->lumaGain[0] / 257)) >> 16);
  const int s = out == Out::kARGB ? 6 : 4, top = out == Out::kARGB ? 255 : 1023;
  auto channel = [&](int sum) { return static_cast<uint32_t>(std::clamp(sum >> s, 0, top)); };
  const uint32_t b = channel(luma + k->biases[0] + k->blueRedGains[0] * u8);
  const uint32_t g = channel(luma + k->biases[1] - k->greenGains[0] * u8 - k->greenGains[4] * v8);
  const uint32_t r = channel(luma + k->biases[2] + k->blueRedGains[4] * v8);
  if (out == Out::kARGB) return b | (g << 8) | (r << 16) | 0xFF000000u;
  return b | (g << 10) | (r << 20) | 0xC0000000u;
}

using RunFn =
    std::function<int(FormatImages&, uint8_t* dst, int dst_stride, int width, int height)>;

// Where a member's samples come from.
enum class Source { kPlanar16, kPairs8, kPairs16 };

struct Member {
  std::string name;
  Kind kind;
  Depth depth;
  Source source;
  bool vu;  // interleaved chroma with V first
  Out out;
  const YuvColorConstants* record;
  int pointers;  // source pointers (and record) that must not be null
  RunFn run;

  // Pixel x of output row r.
  uint32_t Want(const FormatImages& f, int r, int x) const {
    const int c = f.C(r), cx = f.CX(x);
    uint32_t y = 0, u = 0, v = 0;
    switch (source) {
      case Source::kPlanar16:
        y = f.y16.row(r)[x];
        u = f.u16.row(c)[cx];
        v = f.v16.row(c)[cx];
        break;
      case Source::kPairs8:
        y = f.y.row(r)[x];
        u = f.uv.row(c)[2 * cx + (vu ? 1 : 0)];
        v = f.uv.row(c)[2 * cx + (vu ? 0 : 1)];
        break;
      case Source::kPairs16:
        y = f.y16.row(r)[x];
        u = f.uv16.row(c)[2 * cx];
        v = f.uv16.row(c)[2 * cx + 1];
        break;
    }
    return ModelPixel(depth, out, record, y, u, v);
  }
};

#define QV_FY16 f.N(0, f.y16.data()), f.y16.stride()
#define QV_FU16 f.N(1, f.u16.data()), f.u16.stride()
#define QV_FV16 f.N(2, f.v16.data()), f.v16.stride()
#define QV_FUV16 f.N(1, f.uv16.data()), f.uv16.stride()
#define QV_FY f.N(0, f.y.data()), f.y.stride()
#define QV_FUV f.N(1, f.uv.data()), f.uv.stride()
#define QV_FRUN [](FormatImages & f, uint8_t * d, int ds, int w, int h) -> int

// clang-format off
// Planar 16-bit members with the built-in record, and with a record argument.
#define QV_F3(fn, kind, depth, out)                                                          \
  Member {                                                                                   \
    #fn, Kind::kind, Depth::depth, Source::kPlanar16, false, Out::out, &kYuvI601Constants, 3, \
        QV_FRUN { return fn(QV_FY16, QV_FU16, QV_FV16, d, ds, w, h); }                       \
  }
#define QV_F3M(fn, kind, depth, out, rec)                                                     \
  Member {                                                                                    \
    #fn, Kind::kind, Depth::depth, Source::kPlanar16, false, Out::out, &rec, 4, QV_FRUN {     \
      return fn(QV_FY16, QV_FU16, QV_FV16, d, ds, f.N(3, &rec), w, h);                        \
    }                                                                                         \
  }
// Biplanar members with a record argument: word pairs, byte pairs (vu: V first).
#define QV_F2W(fn, kind, depth, out, rec)                                                        \
  Member {                                                                                       \
    #fn, Kind::kind, Depth::depth, Source::kPairs16, false, Out::out, &rec, 3,                   \
        QV_FRUN { return fn(QV_FY16, QV_FUV16, d, ds, f.N(2, &rec), w, h); }                     \
  }
#define QV_F2B(fn, kind, vu, rec)                                                                \
  Member {                                                                                       \
    #fn, Kind::kind, Depth::k8, Source::kPairs8, vu, Out::kARGB, &rec, 3,                        \
        QV_FRUN { return fn(QV_FY, QV_FUV, d, ds, f.N(2, &rec), w, h); }                         \
  }

// clang-format on

inline const std::vector<Member>& Members() {
  static const std::vector<Member> m = {
      QV_F3(I210ToARGB, k422, k10, kARGB),
      QV_F3(I210ToAR30, k422, k10, kAR30),
      QV_F3(I410ToARGB, k444, k10, kARGB),
      QV_F3(I410ToAR30, k444, k10, kAR30),
      QV_F3(I012ToARGB, k420, k12, kARGB),
      QV_F3(I012ToAR30, k420, k12, kAR30),
      QV_F3M(I210ToARGBMatrix, k422, k10, kARGB, kYuvH709Constants),
      QV_F3M(I210ToAR30Matrix, k422, k10, kAR30, kYvuJPEGConstants),
      QV_F3M(I410ToARGBMatrix, k444, k10, kARGB, kYuvJPEGConstants),
      QV_F3M(I410ToAR30Matrix, k444, k10, kAR30, kYuvH709Constants),
      QV_F3M(I012ToARGBMatrix, k420, k12, kARGB, kYuvH709Constants),
      QV_F3M(I012ToAR30Matrix, k420, k12, kAR30, kYuvJPEGConstants),
      QV_F2W(P010ToARGBMatrix, k420, kHigh10, kARGB, kYuvH709Constants),
      QV_F2W(P010ToAR30Matrix, k420, kHigh10, kAR30, kYuvI601Constants),
      QV_F2W(P016ToARGBMatrix, k420, k16, kARGB, kYuvJPEGConstants),
      QV_F2W(P016ToAR30Matrix, k420, k16, kAR30, kYuvH709Constants),
      QV_F2W(P210ToARGBMatrix, k422, kHigh10, kARGB, kYvuH709Constants),
      QV_F2W(P210ToAR30Matrix, k422, kHigh10, kAR30, kYuvJPEGConstants),
      QV_F2B(NV16ToARGBMatrix, k422, false, kYuvH709Constants),
      QV_F2B(NV61ToARGBMatrix, k422, true, kYuvI601Constants),
      QV_F2B(NV24ToARGBMatrix, k444, false, kYuvJPEGConstants),
      QV_F2B(NV42ToARGBMatrix, k444, true, kYvuI601Constants),
  };
  return m;
}

inline const Member& Find(const std::string& name) {
  for (const Member& m : Members())
    if (m.name == name) return m;
  static const Member none{};
  return none;
}

// Runs a member on frame f into a destination of the frame's size, height sign applied.
inline GuardedImage RunInto(const Member& m, FormatImages& f, Layout layout, int sign,
                            int* result) {
  GuardedImage dst(f.w * 4, f.h, Pad(layout, 6), Up(layout));
  *result = m.run(f, dst.data(), dst.stride(), f.w, sign * f.h);
  return dst;
}

}  // namespace qvtest::formats

#endif  // QV_YUV_TESTS_CONVERT_YUV_FORMATS_MEMBERS_H_
