// One table per argument shape shared by many converters: one packed or single plane to
// another, three planes (4:2:0, 4:2:2 or 4:4:4) to one packed plane, one plane to three
// planes or to luma and interleaved chroma, and luma with interleaved chroma to one plane. Every
// row names the row sizes of its planes; the harness gives each plane a block of exactly its bytes
// and checks that a refused call writes nothing, that padded or bottom-up strides give the same
// pixels as tight ones, and that a flipped call gives the plain result upside down.
#include <stdint.h>

#include "fuzz/fuzz_support.h"
#include "qv_yuv/qv_yuv.h"

using namespace qvfuzz;  // NOLINT: harness-local shorthand

namespace {

// Bytes of a row of width pixels: bpp per pixel, or packed 4:2:2 (four bytes per pair, an
// odd width's last pair whole).
constexpr int kPairs = 0;
int RowBytes(int bpp, int w) { return bpp == kPairs ? 4 * Half(w) : bpp * w; }

using OneToOne = int (*)(const uint8_t*, int, uint8_t*, int, int, int);
struct OneRow {
  const char* name;
  OneToOne fn;
  int src_bpp, dst_bpp;
};

#define QV_ROW(f, ...) \
  { #f, f, __VA_ARGS__ }
const OneRow kOne[] = {
    QV_ROW(I400Copy, 1, 1),        QV_ROW(I400ToI400, 1, 1),      QV_ROW(ARGBCopy, 4, 4),
    QV_ROW(I400ToARGB, 1, 4),      QV_ROW(J400ToARGB, 1, 4),      QV_ROW(YUY2ToARGB, kPairs, 4),
    QV_ROW(UYVYToARGB, kPairs, 4), QV_ROW(ARGBToYUY2, 4, kPairs), QV_ROW(ARGBToUYVY, 4, kPairs),
    QV_ROW(ARGBToI400, 4, 1),      QV_ROW(ARGBToJ400, 4, 1),      QV_ROW(BGRAToARGB, 4, 4),
    QV_ROW(ARGBToBGRA, 4, 4),      QV_ROW(ABGRToARGB, 4, 4),      QV_ROW(ARGBToABGR, 4, 4),
    QV_ROW(RGBAToARGB, 4, 4),      QV_ROW(ARGBToRGBA, 4, 4),      QV_ROW(RGB24ToARGB, 3, 4),
    QV_ROW(RAWToARGB, 3, 4),       QV_ROW(RAWToRGB24, 3, 3),      QV_ROW(RGB565ToARGB, 2, 4),
    QV_ROW(ARGB1555ToARGB, 2, 4),  QV_ROW(ARGB4444ToARGB, 2, 4),  QV_ROW(AR30ToARGB, 4, 4),
    QV_ROW(AR30ToABGR, 4, 4),      QV_ROW(AR30ToAB30, 4, 4),      QV_ROW(ARGBToRGB24, 4, 3),
    QV_ROW(ARGBToRAW, 4, 3),       QV_ROW(ARGBToRGB565, 4, 2),    QV_ROW(ARGBToARGB1555, 4, 2),
    QV_ROW(ARGBToARGB4444, 4, 2),  QV_ROW(ABGRToAR30, 4, 4),      QV_ROW(ARGBToAR30, 4, 4),
    QV_ROW(YUY2ToY, kPairs, 1),
};

using ThreeToOne = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int, uint8_t*,
                           int, int, int);
enum Chroma { k420, k422, k444 };
struct ThreeRow {
  const char* name;
  ThreeToOne fn;
  Chroma chroma;
  int dst_bpp;
};
const ThreeRow kThree[] = {
    QV_ROW(I420ToI400, k420, 1),      QV_ROW(I420ToARGB, k420, 4),
    QV_ROW(I420ToABGR, k420, 4),      QV_ROW(J420ToARGB, k420, 4),
    QV_ROW(J420ToABGR, k420, 4),      QV_ROW(H420ToARGB, k420, 4),
    QV_ROW(H420ToABGR, k420, 4),      QV_ROW(I420ToRGBA, k420, 4),
    QV_ROW(I420ToBGRA, k420, 4),      QV_ROW(I420ToRGB24, k420, 3),
    QV_ROW(I420ToRAW, k420, 3),       QV_ROW(H420ToRGB24, k420, 3),
    QV_ROW(H420ToRAW, k420, 3),       QV_ROW(I420ToARGB1555, k420, 2),
    QV_ROW(I420ToARGB4444, k420, 2),  QV_ROW(I420ToAR30, k420, 4),
    QV_ROW(H420ToAR30, k420, 4),      QV_ROW(I420ToRGB565, k420, 2),
    QV_ROW(J420ToRGB565, k420, 2),    QV_ROW(H420ToRGB565, k420, 2),
    QV_ROW(I422ToARGB, k422, 4),      QV_ROW(I422ToABGR, k422, 4),
    QV_ROW(J422ToARGB, k422, 4),      QV_ROW(J422ToABGR, k422, 4),
    QV_ROW(H422ToARGB, k422, 4),      QV_ROW(H422ToABGR, k422, 4),
    QV_ROW(I422ToRGBA, k422, 4),      QV_ROW(I422ToBGRA, k422, 4),
    QV_ROW(I422ToRGB565, k422, 2),    QV_ROW(I444ToARGB, k444, 4),
    QV_ROW(I444ToABGR, k444, 4),      QV_ROW(J444ToARGB, k444, 4),
    QV_ROW(I422ToYUY2, k422, kPairs), QV_ROW(I422ToUYVY, k422, kPairs),
    QV_ROW(I420ToYUY2, k420, kPairs), QV_ROW(I420ToUYVY, k420, kPairs),
};

// One packed or single plane to three planes, and to luma plus interleaved chroma.
using OneToThree = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, uint8_t*, int, int,
                           int);
struct SplitRow {
  const char* name;
  OneToThree fn;
  int src_bpp;
  Chroma chroma;
};
const SplitRow kSplit[] = {
    QV_ROW(I400ToI420, 1, k420),      QV_ROW(ARGBToI420, 4, k420),
    QV_ROW(BGRAToI420, 4, k420),      QV_ROW(ABGRToI420, 4, k420),
    QV_ROW(RGBAToI420, 4, k420),      QV_ROW(RGB24ToI420, 3, k420),
    QV_ROW(RAWToI420, 3, k420),       QV_ROW(RGB565ToI420, 2, k420),
    QV_ROW(ARGB1555ToI420, 2, k420),  QV_ROW(ARGB4444ToI420, 2, k420),
    QV_ROW(ARGBToJ420, 4, k420),      QV_ROW(ARGBToI444, 4, k444),
    QV_ROW(ARGBToI422, 4, k422),      QV_ROW(ARGBToJ422, 4, k422),
    QV_ROW(YUY2ToI420, kPairs, k420), QV_ROW(UYVYToI420, kPairs, k420),
    QV_ROW(YUY2ToI422, kPairs, k422), QV_ROW(UYVYToI422, kPairs, k422),
};
using OneToTwo = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int);
struct BiRow {
  const char* name;
  OneToTwo fn;
  int src_bpp;
};
const BiRow kToBiplanar[] = {
    QV_ROW(I400ToNV21, 1),      QV_ROW(ARGBToNV12, 4),      QV_ROW(ARGBToNV21, 4),
    QV_ROW(YUY2ToNV12, kPairs), QV_ROW(UYVYToNV12, kPairs), QV_ROW(AYUVToNV12, 4),
    QV_ROW(AYUVToNV21, 4),
};
// Luma plus interleaved chroma to one packed plane.
using TwoToOne = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int, int, int);
struct FromBiRow {
  const char* name;
  TwoToOne fn;
  int dst_bpp;
};
const FromBiRow kFromBiplanar[] = {
    QV_ROW(NV12ToARGB, 4),   QV_ROW(NV21ToARGB, 4),  QV_ROW(NV12ToABGR, 4), QV_ROW(NV21ToABGR, 4),
    QV_ROW(NV12ToRGB24, 3),  QV_ROW(NV21ToRGB24, 3), QV_ROW(NV12ToRAW, 3),  QV_ROW(NV21ToRAW, 3),
    QV_ROW(NV12ToRGB565, 2), QV_ROW(NV21ToYUV24, 3),
};
#undef QV_ROW

template <typename T, size_t N>
constexpr int Rows(const T (&)[N]) {
  return static_cast<int>(N);
}

// Pixels of a plane read bottom row first.
std::vector<uint8_t> UpsideDown(const Plane8& p) {
  std::vector<uint8_t> v;
  for (int r = p.rows() - 1; r >= 0; --r) v.insert(v.end(), p.row(r), p.row(r) + p.row_elems());
  return v;
}

// Runs the call into a destination with the input's stride and into a tight one, with the
// given height and with it negated; checks the three results agree.
template <typename Call>
void CheckCall(Input& in, const Pattern& pat, int dst_row, int h, bool flip_comparable, bool refuse,
               const Call& call) {
  Plane8 d = MakePlane<uint8_t>(in, pat, dst_row, h, 50);
  const auto snap = d.Snapshot();
  const int r = call(d, h);
  if (refuse) QV_FUZZ_CHECK(r == -1);
  if (r != 0) {
    QV_FUZZ_CHECK(d.Same(snap));
    return;
  }
  Plane8 tight(dst_row, h, dst_row);
  QV_FUZZ_CHECK(call(tight, h) == 0);
  QV_FUZZ_CHECK(tight.Pixels() == d.Pixels());
  if (!flip_comparable) return;
  Plane8 flipped(dst_row, h, dst_row);
  QV_FUZZ_CHECK(call(flipped, -h) == 0);
  QV_FUZZ_CHECK(UpsideDown(flipped) == d.Pixels());
}

// Runs a call writing several planes into destinations with the input's strides and into
// tight ones, and flipped; checks the results agree plane by plane (a flipped call's planes
// upside down).
struct Dst {
  int row, rows;
};
template <typename Call>
void CheckMulti(Input& in, const Pattern& pat, const Dst (&d)[3], int n, bool flip_comparable,
                bool refuse, const Call& call) {
  Plane8 a[3], t[3], f[3];
  std::vector<uint8_t> snap[3];
  for (int i = 0; i < n; ++i) {
    a[i] = MakePlane<uint8_t>(in, pat, d[i].row, d[i].rows, 60 + i);
    t[i] = Plane8(d[i].row, d[i].rows, d[i].row);
    f[i] = Plane8(d[i].row, d[i].rows, d[i].row);
    snap[i] = a[i].Snapshot();
  }
  const int r = call(a, 1);
  if (refuse) QV_FUZZ_CHECK(r == -1);
  if (r != 0) {
    for (int i = 0; i < n; ++i) QV_FUZZ_CHECK(a[i].Same(snap[i]));
    return;
  }
  QV_FUZZ_CHECK(call(t, 1) == 0);
  for (int i = 0; i < n; ++i) QV_FUZZ_CHECK(t[i].Pixels() == a[i].Pixels());
  if (!flip_comparable) return;
  QV_FUZZ_CHECK(call(f, -1) == 0);
  for (int i = 0; i < n; ++i) QV_FUZZ_CHECK(UpsideDown(f[i]) == a[i].Pixels());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in(data, size);
  const Pattern pat(std::vector<uint8_t>(data, data + size));
  const int shape = in.Range(0, 4);
  const int counts[] = {Rows(kOne), Rows(kThree), Rows(kSplit), Rows(kToBiplanar),
                        Rows(kFromBiplanar)};
  const int row = in.Range(0, counts[shape] - 1);
  const int w = in.Size(40, 600), h = in.Size(20, 200);
  // Now and then arguments that must be refused: a width of 0 or less, or a null plane.
  const int bad = in.Range(0, 15);
  const int cw = bad == 1 ? -w : bad == 2 ? 0 : w;
  const bool refused = bad == 1 || bad == 2 || bad == 3;
  const int hw = Half(w), hh = Half(h);
  if (shape == 0) {
    const OneRow& e = kOne[row];
    Plane8 s = MakePlane<uint8_t>(in, pat, RowBytes(e.src_bpp, w), h, 51);
    CheckCall(in, pat, RowBytes(e.dst_bpp, w), h, true, refused, [&](Plane8& d, int hh2) {
      return e.fn(bad == 3 ? nullptr : s.data(), s.stride(), d.data(), d.stride(), cw, hh2);
    });
  } else if (shape == 1) {
    const ThreeRow& e = kThree[row];
    const int cwid = e.chroma == k444 ? w : hw, crows = e.chroma == k420 ? hh : h;
    Plane8 y = MakePlane<uint8_t>(in, pat, w, h, 52);
    Plane8 u = MakePlane<uint8_t>(in, pat, cwid, crows, 53);
    Plane8 v = MakePlane<uint8_t>(in, pat, cwid, crows, 54);
    // 4:2:0 with an odd height pairs its chroma rows differently when flipped on either side.
    const bool flip_comparable = e.chroma != k420 || (h % 2) == 0;
    // I420ToI400 neither reads nor checks its chroma arguments.
    const bool null_refused = e.fn != I420ToI400;
    CheckCall(in, pat, RowBytes(e.dst_bpp, w), h, flip_comparable,
              bad == 1 || bad == 2 || (bad == 3 && null_refused), [&](Plane8& d, int hh2) {
                return e.fn(y.data(), y.stride(), bad == 3 ? nullptr : u.data(), u.stride(),
                            v.data(), v.stride(), d.data(), d.stride(), cw, hh2);
              });
  } else if (shape == 2) {
    const SplitRow& e = kSplit[row];
    const int cwid = e.chroma == k444 ? w : hw, crows = e.chroma == k420 ? hh : h;
    Plane8 s = MakePlane<uint8_t>(in, pat, RowBytes(e.src_bpp, w), h, 55);
    const Dst d[3] = {{w, h}, {cwid, crows}, {cwid, crows}};
    CheckMulti(in, pat, d, 3, e.chroma != k420 || (h % 2) == 0, refused, [&](Plane8* p, int sign) {
      return e.fn(s.data(), s.stride(), p[0].data(), p[0].stride(),
                  bad == 3 ? nullptr : p[1].data(), p[1].stride(), p[2].data(), p[2].stride(), cw,
                  sign * h);
    });
  } else if (shape == 3) {
    const BiRow& e = kToBiplanar[row];
    Plane8 s = MakePlane<uint8_t>(in, pat, RowBytes(e.src_bpp, w), h, 56);
    const Dst d[3] = {{w, h}, {2 * hw, hh}, {0, 0}};
    CheckMulti(in, pat, d, 2, (h % 2) == 0, refused, [&](Plane8* p, int sign) {
      return e.fn(s.data(), s.stride(), p[0].data(), p[0].stride(),
                  bad == 3 ? nullptr : p[1].data(), p[1].stride(), cw, sign * h);
    });
  } else {
    const FromBiRow& e = kFromBiplanar[row];
    Plane8 y = MakePlane<uint8_t>(in, pat, w, h, 57);
    Plane8 uv = MakePlane<uint8_t>(in, pat, 2 * hw, hh, 58);
    CheckCall(in, pat, RowBytes(e.dst_bpp, w), h, (h % 2) == 0, refused, [&](Plane8& d, int hh2) {
      return e.fn(y.data(), y.stride(), bad == 3 ? nullptr : uv.data(), uv.stride(), d.data(),
                  d.stride(), cw, hh2);
    });
  }
  return 0;
}
