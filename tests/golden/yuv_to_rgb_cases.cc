// Golden cases of the YUV-to-RGB conversions (one per member: odd, padded, bottom-up and
// flipped images over a few seeds) and of the alpha and blending row kernels.
#include <string>
#include <utility>
#include <vector>

#include "qv_yuv/qv_yuv.h"
#include "tests/convert/yuv_to_rgb_matrix_members.h"
#include "tests/golden/golden.h"

using namespace qvtest;

namespace {

// Folds up to four conversions into one 64-bit value. Each run hashes the destination buffer on
// top of the previous result, so the order, sizes, layouts and seeds of the runs are all part of
// the stored golden value; changing one of them changes the value of each member that takes that
// run.
uint64_t HashMember(const Member& m) {
  struct Run {
    int w, h, sign;
    Layout layout;
    uint32_t seed;
  };
  // Width, height, stride sign, layout, seed. The two odd widths come first and are skipped for
  // strideless members, which therefore run only 8 x 4 and 6 x 3.
  const Run runs[] = {{13, 5, 1, Layout::kPadded, 1},
                      {7, 3, -1, Layout::kBottomUp, 2},
                      {8, 4, 1, Layout::kTight, 3},
                      {6, 3, -1, Layout::kTight, 4}};
  uint64_t h = 0xcbf29ce484222325ull;
  for (const Run& r : runs) {
    if (m.strideless && (r.w & 1)) continue;
    // Strideless members have no stride to pass, so their images must be tight whatever layout the
    // run asks for.
    const Layout layout = m.strideless ? Layout::kTight : r.layout;
    MemberImages f(m.kind, r.w, r.h, layout, r.seed);
    int rc = 0;
    GuardedImage dst = RunInto(m, f, layout, r.sign, &rc);
    // The return code is mixed into the starting hash, so a changed status alters the result even
    // when the pixels stay the same. A code of 0 leaves h as it was, while -1 flips its low 32
    // bits.
    h = qvtest::Fnv1a(dst.buffer_data(), dst.buffer_bytes(), h ^ static_cast<uint32_t>(rc));
  }
  return h;
}

// Alpha and blending rows: two random ARGB rows, an alpha row and a plane row of width 37.
struct AlphaCase {
  const char* name;
  void (*run)(const uint8_t* a, const uint8_t* b, const uint8_t* c, uint8_t* dst, int width);
  // Bytes the kernel writes per pixel: 4 gives a destination row of 148 bytes at width 37, 1 gives
  // 37.
  int dst_bytes;
};

const AlphaCase kAlphaCases[] = {
    {"ARGBBlendRow_C_37",
     [](const uint8_t* a, const uint8_t* b, const uint8_t*, uint8_t* d, int w) {
       ARGBBlendRow_C(a, b, d, w);
     },
     4},
    {"BlendPlaneRow_C_37",
     [](const uint8_t* a, const uint8_t* b, const uint8_t* c, uint8_t* d, int w) {
       BlendPlaneRow_C(a, b, c, d, w);
     },
     1},
    {"ARGBAttenuateRow_C_37",
     [](const uint8_t* a, const uint8_t*, const uint8_t*, uint8_t* d, int w) {
       ARGBAttenuateRow_C(a, d, w);
     },
     4},
    {"ARGBUnattenuateRow_C_37",
     [](const uint8_t* a, const uint8_t*, const uint8_t*, uint8_t* d, int w) {
       ARGBUnattenuateRow_C(a, d, w);
     },
     4},
    {"ARGBCopyAlphaRow_C_37",
     [](const uint8_t* a, const uint8_t* b, const uint8_t*, uint8_t* d, int w) {
       // The row is filled from b first because the kernel replaces only the alpha bytes; the
       // colour bytes that get hashed are then known ones.
       for (int i = 0; i < 4 * w; ++i) d[i] = b[i];
       ARGBCopyAlphaRow_C(a, d, w);
     },
     4},
    {"ARGBExtractAlphaRow_C_37",
     [](const uint8_t* a, const uint8_t*, const uint8_t*, uint8_t* d, int w) {
       ARGBExtractAlphaRow_C(a, d, w);
     },
     1},
    {"ARGBCopyYToAlphaRow_C_37",
     [](const uint8_t*, const uint8_t* b, const uint8_t* c, uint8_t* d, int w) {
       // Same preparation as for ARGBCopyAlphaRow_C, but the new alpha comes from the plane row c
       // instead of from an ARGB row.
       for (int i = 0; i < 4 * w; ++i) d[i] = b[i];
       ARGBCopyYToAlphaRow_C(c, d, w);
     },
     4},
    {"ARGBMultiplyRow_C_37",
     [](const uint8_t* a, const uint8_t* b, const uint8_t*, uint8_t* d, int w) {
       ARGBMultiplyRow_C(a, b, d, w);
     },
     4},
    {"ARGBAddRow_C_37",
     [](const uint8_t* a, const uint8_t* b, const uint8_t*, uint8_t* d, int w) {
       ARGBAddRow_C(a, b, d, w);
     },
     4},
    {"ARGBSubtractRow_C_37",
     [](const uint8_t* a, const uint8_t* b, const uint8_t*, uint8_t* d, int w) {
       ARGBSubtractRow_C(a, b, d, w);
     },
     4},
};
constexpr size_t kAlphaCount = sizeof(kAlphaCases) / sizeof(kAlphaCases[0]);

uint64_t HashAlpha(const AlphaCase& c) {
  const int w = 37;
  // One generator with a fixed seed fills a, b and alpha in turn, so the order of the Fill calls
  // decides the input of every alpha case.
  qvtest::Rng rng(17);
  GuardedImage a(4 * w, 1), b(4 * w, 1), alpha(w, 1), dst(c.dst_bytes * w, 1);
  a.Fill(rng);
  b.Fill(rng);
  alpha.Fill(rng);
  c.run(a.data(), b.data(), alpha.data(), dst.data(), w);
  return qvtest::HashPlanes({&dst});
}

// One registered case per table entry.
constexpr size_t kMaxMembers = 80;

// The registrar is given a function without arguments, so the table index has to be a template
// argument.
template <size_t I>
uint64_t MemberCase() {
  return HashMember(Members()[I]);
}
template <size_t I>
uint64_t AlphaRowCase() {
  return HashAlpha(kAlphaCases[I]);
}

// The table length is known only at run time, the index pack at compile time. Indices at or past
// the end register nothing: with 70 members, 70 to 79 do no work.
template <size_t... I>
bool RegisterMembers(std::index_sequence<I...>) {
  static_assert(sizeof...(I) == kMaxMembers, "");
  ((I < Members().size() ? (void)qvtest::GoldenRegistrar(Members()[I].name.c_str(), MemberCase<I>)
                         : (void)0),
   ...);
  // A table longer than the registered range shows up as a case without a table row.
  if (Members().size() > kMaxMembers) {
    qvtest::GoldenRegistrar("YuvToRgbMembersBeyondRegisteredRange", [] { return uint64_t{0}; });
  }
  return true;
}
template <size_t... I>
bool RegisterAlpha(std::index_sequence<I...>) {
  ((void)qvtest::GoldenRegistrar(kAlphaCases[I].name, AlphaRowCase<I>), ...);
  return true;
}

// Registration runs during static initialisation. Both functions return true, so the && goes on to
// the alpha cases.
const bool kRegistered = RegisterMembers(std::make_index_sequence<kMaxMembers>()) &&
                         RegisterAlpha(std::make_index_sequence<kAlphaCount>());

}  // namespace

// ---- Additions: the Matrix forms, one case each, run with the frame's record ----------

namespace {

constexpr size_t kMaxMatrixMembers = 96;

template <size_t I>
uint64_t MatrixMemberCase() {
  return HashMember(MatrixMembers()[I]);
}

template <size_t... I>
bool RegisterMatrixMembers(std::index_sequence<I...>) {
  ((I < MatrixMembers().size()
        ? (void)qvtest::GoldenRegistrar(MatrixMembers()[I].name.c_str(), MatrixMemberCase<I>)
        : (void)0),
   ...);
  if (MatrixMembers().size() > kMaxMatrixMembers) {
    // More than 96 entries would leave the later ones without a case, so this extra name is
    // registered to make the overflow visible.
    qvtest::GoldenRegistrar("YuvToRgbMatrixMembersBeyondRegisteredRange",
                            [] { return uint64_t{0}; });
  }
  return true;
}

const bool kMatrixRegistered = RegisterMatrixMembers(std::make_index_sequence<kMaxMatrixMembers>());

}  // namespace
