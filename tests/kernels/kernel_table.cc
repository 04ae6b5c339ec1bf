// The kernel table of one kernel set: this file is compiled once per set, with the set's
// names of the library functions (and of the internal namespace), so every entry below calls
// that set's kernel. It includes no standard header, so that nothing it instantiates is
// shared with, or built for another instruction set than, the rest of the test program.
#include "qv_yuv/qv_yuv.h"
#include "src/rotate/rotate_internal.h"
#include "src/row/colour_rows.h"
#include "src/row/pixel_layouts.h"
#include "src/row/yuv_formats_row.h"
#include "src/row/yuv_to_rgb_pair.h"
#include "src/scale/scale_internal.h"
#include "tests/kernels/kernel_sets.h"

namespace {

using qvkernels::Args;
using qvkernels::kPlane;
using qvkernels::kRow;
using qvkernels::kTall;

// Typed view of a plane; rounded down to the type's alignment (both sets get the same).
template <typename T, typename P>
T* As(P* p) {
  // Works on the address as an integer: a uint16_t view of 0x1001 becomes 0x1000, a uint32_t view
  // of 0x1006 becomes 0x1004, and a byte view is left alone because its alignment is 1. Rounding
  // goes down by at most 3 bytes for the 4-byte types used here, which stays within the 64-byte
  // guard the harness puts before a plane.
  const uintptr_t a = reinterpret_cast<uintptr_t>(p);
  return reinterpret_cast<T*>(a - a % alignof(T));
}

// Lets a kernel's float result travel through the uint64_t that Kernel::run returns. The sets are
// compared by bits, so a difference in the last place counts, 0.0f and -0.0f differ, and a NaN
// equals a NaN of the same pattern. The builtin copies without breaking aliasing rules and without
// a standard header.
uint64_t FloatBits(float f) {
  uint32_t u;
  __builtin_memcpy(&u, &f, sizeof(u));
  return u;
}

// The 64-bit counterpart of FloatBits, used for the quality metrics. Converting the double to an
// integer by value instead would drop the fraction and hide small differences between sets.
uint64_t DoubleBits(double d) {
  uint64_t u;
  __builtin_memcpy(&u, &d, sizeof(u));
  return u;
}

// For entries whose function is given a positive height, while the harness also passes negative
// ones (-3, -19, -37). Defined here because the file takes no standard header. The heights are
// small, so the negation cannot overflow.
int Abs(int v) { return v < 0 ? -v : v; }

const uint8_t kShuffle[16] = {3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12};
const float kPoly[16] = {0.5f, 1.0f, -2.0f, 3.0f,  0.9f,  1.1f,  0.25f, 1.0f,
                         1e-3f, -2e-3f, 1e-3f, 0.0f, 1e-6f, 2e-6f, -1e-6f, 0.0f};
const float kAffine[4] = {0.5f, 0.25f, 1.0f, 0.01f};

// Scalers: down to about 2/3 and up to about 3/2 x 2, every filter.
struct Size {
  // Destination size in pixels. ScaledSize fills it by position, so the width has to stay the
  // first member.
  int w, h;
};

// The height goes through Abs because a negative height flips the source, while the destination
// size must be positive. For 7 x 5 the upscale gives 11 x 10 and the downscale (14 + 2) / 3 = 5 by
// (10 + 2) / 3 = 4. Rounding up keeps a 1 x 1 source at 1 x 1, so no size is ever zero. Twice the
// height is also the most rows the harness provides for beyond its minimum, so a larger factor
// would need larger planes there.
template <bool Up>
Size ScaledSize(const Args& a) {
  return Up ? Size{a.width * 3 / 2 + 1, Abs(a.height) * 2}
            : Size{(a.width * 2 + 2) / 3, (Abs(a.height) * 2 + 2) / 3};
}

// Filter is a plain int so that the table macros can pass 0 to 3; it is cast to the enum at the
// call. The case reports 0 whatever happens, so the two sets are told apart by the bytes of their
// planes alone.
template <int Filter, bool Up>
uint64_t ScalePlaneCase(const Args& a) {
  const Size d = ScaledSize<Up>(a);
  // The source height keeps its sign, so the -3 configurations scale a flipped image, while d
  // already holds positive sizes.
  ScalePlane(a.src[0], a.src_stride[0], a.width, a.height, a.dst[0], a.dst_stride[0], d.w, d.h,
             static_cast<ScaleFilterKind>(Filter));
  return 0;
}

// The 16-bit scaler counts strides in samples and the harness in bytes, hence the halving. It is
// exact because harness strides are multiples of 64: width 7 at misalignment 1 gives 192 bytes, so
// 96 samples, or -96 for a bottom-up plane.
template <int Filter, bool Up>
uint64_t ScalePlane16Case(const Args& a) {
  const Size d = ScaledSize<Up>(a);
  // Odd start addresses are rounded down by As before they become sample pointers. The bytes are
  // random, so samples use all 16 bits and not only a 10- or 12-bit range.
  ScalePlane_16(As<const uint16_t>(a.src[0]), a.src_stride[0] / 2, a.width, a.height,
                As<uint16_t>(a.dst[0]), a.dst_stride[0] / 2, d.w, d.h,
                static_cast<ScaleFilterKind>(Filter));
  return 0;
}

// The status is returned plus one, as in the other entries whose function returns an int status: 0
// becomes 1, and -1 becomes 0 before the conversion to uint64_t. The harness only asks whether
// both sets return the same number, so this value does not say on its own that the call succeeded.
template <int Filter, bool Up>
uint64_t ARGBScaleCase(const Args& a) {
  const Size d = ScaledSize<Up>(a);
  return ARGBScale(a.src[0], a.src_stride[0], a.width, a.height, a.dst[0], a.dst_stride[0], d.w,
                   d.h, static_cast<ScaleFilterKind>(Filter)) + 1;
}

// The width and height given are those of the luma plane; the function works out the chroma sizes
// itself. The harness gives each of the three planes the same full-size buffer, and dst[3], which
// is not passed, is still compared afterwards.
template <int Filter, bool Up>
uint64_t I420ScaleCase(const Args& a) {
  const Size d = ScaledSize<Up>(a);
  return I420Scale(a.src[0], a.src_stride[0], a.src[1], a.src_stride[1], a.src[2],
                   a.src_stride[2], a.width, a.height, a.dst[0], a.dst_stride[0], a.dst[1],
                   a.dst_stride[1], a.dst[2], a.dst_stride[2], d.w, d.h,
                   static_cast<ScaleFilterKind>(Filter)) + 1;
}

// The column taps of the plane scalers on one row: a source of about 4 x width samples
// scaled by Num / Den with the bilinear geometry (mirrored for Sign -1), so that rows of
// every length meet the periodic runs (3/2, 2/3, 3/4, 1/2), their phases, drifts, ends and
// right-edge windows, and ratios without a periodic shape go through the gather alone.
template <int Num, int Den, int Sign>
uint64_t FilterTapsCase(const Args& a) {
  // Static, so 64 KB stay off the stack, and aligned to 64 bytes for wide loads. Each combination
  // of Num, Den and Sign has its own copy, which keeps its old contents between runs, so the taps
  // must be built anew before each use. Runs sharing this buffer must not overlap in time.
  alignas(64) static uint8_t scratch[65536];
  // Adding the low two bits of the width gives lengths that are not all multiples of 4: widths 1,
  // 3, 7 and 8 become 5, 15, 31 and 32. The widest row, 257, becomes 1029 samples, well inside the
  // 16 bytes per pixel of a harness row.
  const int w = 4 * a.width + (a.width & 3);
  // Rounded up, so that a short row still yields a sample: 5 samples at 3/2 give (15 + 1) / 2 = 8,
  // at 2/3 they give (10 + 2) / 3 = 4. The longest output is 1029 at 3/2, which is 1544 bytes.
  const int n = (w * Num + Den - 1) / Den;
  int x = 0, y = 0, dx = 0, dy = 0;
  // Source and destination height are both 1, so only x and dx matter later; y and dy are there
  // because the function writes them. A negative source width asks for mirrored stepping.
  ScaleSlope(Sign * w, 1, n, 1, kScaleFilterBilinear, &x, &y, &dx, &dy);
  // Asked before building, because BuildFilterTaps is given the buffer without its size. When the
  // taps do not fit, the case returns 1 and leaves the destination untouched, so a set that needs
  // more room than the other shows up as a different result.
  if (qv::FilterTapBytes<uint8_t>(n) > sizeof(scratch)) return 1;
  // The width carries the same sign as in the ScaleSlope call, and x and dx come from that call.
  // All of them describe one geometry and have to be changed together.
  const qv::FilterTaps<uint8_t> taps = qv::BuildFilterTaps<uint8_t>(scratch, Sign * w, n, x, dx);
  // Applies the taps to a single row. It must follow the build directly, since the next case of
  // this instantiation reuses scratch.
  qv::FilterColsTaps(a.dst[0], a.src[0], taps, n);
  return 0;
}

// The angle is a template argument so that each instantiation is a plain function the table can
// point to. The height goes in with its sign, so flipped sources are rotated too. A quarter turn
// of 9 x 5 writes 9 rows of 5 bytes, which is why 90 and 270 are listed as kTall.
template <int Degrees>
uint64_t RotatePlaneCase(const Args& a) {
  return RotatePlane(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.width, a.height,
                     static_cast<RotationDegrees>(Degrees)) + 1;
}

// Four bytes per pixel make the quarter turn's rows 4 * |height| bytes long: at height -37 that is
// 148, against the 16 * 37 + 64 = 656 that the kTall destination has.
template <int Degrees>
uint64_t ARGBRotateCase(const Args& a) {
  return ARGBRotate(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.width, a.height,
                    static_cast<RotationDegrees>(Degrees)) + 1;
}

// Turns three planes in one call, with the size given for the luma plane. Each plane has its own
// buffer, so a chroma write that lands in the wrong plane is seen as a difference.
template <int Degrees>
uint64_t I420RotateCase(const Args& a) {
  return I420Rotate(a.src[0], a.src_stride[0], a.src[1], a.src_stride[1], a.src[2],
                    a.src_stride[2], a.dst[0], a.dst_stride[0], a.dst[1], a.dst_stride[1],
                    a.dst[2], a.dst_stride[2], a.width, a.height,
                    static_cast<RotationDegrees>(Degrees)) + 1;
}

// The chroma plane holds two-byte pairs that must stay together while their positions turn, so it
// needs a different transpose from the luma plane.
template <int Degrees>
uint64_t NV12RotateCase(const Args& a) {
  return NV12Rotate(a.src[0], a.src_stride[0], a.src[1], a.src_stride[1], a.dst[0],
                    a.dst_stride[0], a.dst[1], a.dst_stride[1], a.width, a.height,
                    static_cast<RotationDegrees>(Degrees)) + 1;
}

// Like NV12RotateCase, but the two bytes of every chroma pair also change places on the way, at
// all three angles.
template <int Degrees>
uint64_t NV21ToNV12RotateCase(const Args& a) {
  return NV21ToNV12Rotate(a.src[0], a.src_stride[0], a.src[1], a.src_stride[1], a.dst[0],
                          a.dst_stride[0], a.dst[1], a.dst_stride[1], a.width, a.height,
                          static_cast<RotationDegrees>(Degrees)) + 1;
}

// The pairs of the single chroma source are split into dst[1] and dst[2] while turning, so this
// case has two source planes and three destinations.
template <int Degrees>
uint64_t NV12ToI420RotateCase(const Args& a) {
  return NV12ToI420Rotate(a.src[0], a.src_stride[0], a.src[1], a.src_stride[1], a.dst[0],
                          a.dst_stride[0], a.dst[1], a.dst_stride[1], a.dst[2], a.dst_stride[2],
                          a.width, a.height, static_cast<RotationDegrees>(Degrees)) + 1;
}

// Makes eight entries, each of the four filter numbers down and up. The label must be a string
// literal, since it is joined to the suffix by literal concatenation, and fn must be the name of a
// template over <int, bool>. The last entry has no comma: the place of use supplies it.
#define QV_SCALER_CASES(fn, label)                              \
  {label "/point/down", fn<0, false>, kPlane},                  \
  {label "/point/up", fn<0, true>, kPlane},                     \
  {label "/linear/down", fn<1, false>, kPlane},                 \
  {label "/linear/up", fn<1, true>, kPlane},                    \
  {label "/bilinear/down", fn<2, false>, kPlane},               \
  {label "/bilinear/up", fn<2, true>, kPlane},                  \
  {label "/box/down", fn<3, false>, kPlane},                    \
  {label "/box/up", fn<3, true>, kPlane}

// The half turn is kPlane because its output keeps the shape of the source; the quarter turns are
// kTall because their output has width rows. With kPlane a 130-wide source would need 130
// destination rows but have at most 14.
#define QV_ROTATION_CASES(fn, label) \
  {label "/90", fn<90>, kTall}, {label "/180", fn<180>, kPlane}, {label "/270", fn<270>, kTall}

// The harness pairs entries of two sets by position and checks that names and counts agree, so the
// table must not differ between sets. Data seeds start at 1000 times the position, so an inserted
// entry gives all later ones new data. A shape has at most 540 configurations, which keeps each
// entry within its own thousand. Strides are divided by int{sizeof(...)}, not by a bare sizeof:
// that is unsigned and would turn a negative stride into a huge number. Kernels that update a row
// in place get dst, which starts with random bytes.
const qvkernels::Kernel kKernels[] = {
    // ---- Row kernels of the public headers ----
    {"CopyRow_C", [](const Args& a) -> uint64_t { CopyRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"CopyRow_16_C", [](const Args& a) -> uint64_t { CopyRow_16_C(As<const uint16_t>(a.src[0]), As<uint16_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"SetRow_C", [](const Args& a) -> uint64_t { SetRow_C(As<uint8_t>(a.dst[0]), 0x5A, a.width); return 0; }, kRow},
    {"ARGBSetRow_C", [](const Args& a) -> uint64_t { ARGBSetRow_C(As<uint8_t>(a.dst[0]), 0x80C0FF40u, a.width); return 0; }, kRow},
    {"I444ToARGBRow_C", [](const Args& a) -> uint64_t { I444ToARGBRow_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<const uint8_t>(a.src[2]), As<uint8_t>(a.dst[0]), &kYuvI601Constants, a.width); return 0; }, kRow},
    {"I422ToARGBRow_C", [](const Args& a) -> uint64_t { I422ToARGBRow_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<const uint8_t>(a.src[2]), As<uint8_t>(a.dst[0]), &kYuvI601Constants, a.width); return 0; }, kRow},
    {"I422AlphaToARGBRow_C", [](const Args& a) -> uint64_t { I422AlphaToARGBRow_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<const uint8_t>(a.src[2]), As<const uint8_t>(a.src[3]), As<uint8_t>(a.dst[0]), &kYuvI601Constants, a.width); return 0; }, kRow},
    {"I422ToRGBARow_C", [](const Args& a) -> uint64_t { I422ToRGBARow_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<const uint8_t>(a.src[2]), As<uint8_t>(a.dst[0]), &kYuvI601Constants, a.width); return 0; }, kRow},
    {"I422ToRGB24Row_C", [](const Args& a) -> uint64_t { I422ToRGB24Row_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<const uint8_t>(a.src[2]), As<uint8_t>(a.dst[0]), &kYuvI601Constants, a.width); return 0; }, kRow},
    {"I422ToRGB565Row_C", [](const Args& a) -> uint64_t { I422ToRGB565Row_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<const uint8_t>(a.src[2]), As<uint8_t>(a.dst[0]), &kYuvI601Constants, a.width); return 0; }, kRow},
    {"I422ToARGB1555Row_C", [](const Args& a) -> uint64_t { I422ToARGB1555Row_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<const uint8_t>(a.src[2]), As<uint8_t>(a.dst[0]), &kYuvI601Constants, a.width); return 0; }, kRow},
    {"I422ToARGB4444Row_C", [](const Args& a) -> uint64_t { I422ToARGB4444Row_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<const uint8_t>(a.src[2]), As<uint8_t>(a.dst[0]), &kYuvI601Constants, a.width); return 0; }, kRow},
    {"I422ToAR30Row_C", [](const Args& a) -> uint64_t { I422ToAR30Row_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<const uint8_t>(a.src[2]), As<uint8_t>(a.dst[0]), &kYuvI601Constants, a.width); return 0; }, kRow},
    {"I210ToARGBRow_C", [](const Args& a) -> uint64_t { I210ToARGBRow_C(a.src10[0], a.src10[1], a.src10[2], As<uint8_t>(a.dst[0]), &kYuvI601Constants, a.width); return 0; }, kRow},
    {"I210ToAR30Row_C", [](const Args& a) -> uint64_t { I210ToAR30Row_C(a.src10[0], a.src10[1], a.src10[2], As<uint8_t>(a.dst[0]), &kYuvI601Constants, a.width); return 0; }, kRow},
    {"NV12ToARGBRow_C", [](const Args& a) -> uint64_t { NV12ToARGBRow_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<uint8_t>(a.dst[0]), &kYuvI601Constants, a.width); return 0; }, kRow},
    {"NV21ToARGBRow_C", [](const Args& a) -> uint64_t { NV21ToARGBRow_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<uint8_t>(a.dst[0]), &kYuvI601Constants, a.width); return 0; }, kRow},
    {"NV12ToRGB24Row_C", [](const Args& a) -> uint64_t { NV12ToRGB24Row_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<uint8_t>(a.dst[0]), &kYuvI601Constants, a.width); return 0; }, kRow},
    {"NV21ToRGB24Row_C", [](const Args& a) -> uint64_t { NV21ToRGB24Row_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<uint8_t>(a.dst[0]), &kYuvI601Constants, a.width); return 0; }, kRow},
    {"NV12ToRGB565Row_C", [](const Args& a) -> uint64_t { NV12ToRGB565Row_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<uint8_t>(a.dst[0]), &kYuvI601Constants, a.width); return 0; }, kRow},
    {"YUY2ToARGBRow_C", [](const Args& a) -> uint64_t { YUY2ToARGBRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), &kYuvI601Constants, a.width); return 0; }, kRow},
    {"UYVYToARGBRow_C", [](const Args& a) -> uint64_t { UYVYToARGBRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), &kYuvI601Constants, a.width); return 0; }, kRow},
    {"UYVYToBGR24Row_C", [](const Args& a) -> uint64_t { UYVYToBGR24Row_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), &kYuvI601Constants, a.width); return 0; }, kRow},
    {"I400ToARGBRow_C", [](const Args& a) -> uint64_t { I400ToARGBRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"J400ToARGBRow_C", [](const Args& a) -> uint64_t { J400ToARGBRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBToYRow_C", [](const Args& a) -> uint64_t { ARGBToYRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"BGRAToYRow_C", [](const Args& a) -> uint64_t { BGRAToYRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ABGRToYRow_C", [](const Args& a) -> uint64_t { ABGRToYRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"RGBAToYRow_C", [](const Args& a) -> uint64_t { RGBAToYRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"RGB24ToYRow_C", [](const Args& a) -> uint64_t { RGB24ToYRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"RAWToYRow_C", [](const Args& a) -> uint64_t { RAWToYRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBToYJRow_C", [](const Args& a) -> uint64_t { ARGBToYJRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"RGB565ToYRow_C", [](const Args& a) -> uint64_t { RGB565ToYRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGB1555ToYRow_C", [](const Args& a) -> uint64_t { ARGB1555ToYRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGB4444ToYRow_C", [](const Args& a) -> uint64_t { ARGB4444ToYRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBToUVRow_C", [](const Args& a) -> uint64_t { ARGBToUVRow_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), As<uint8_t>(a.dst[1]), a.width); return 0; }, kRow},
    {"BGRAToUVRow_C", [](const Args& a) -> uint64_t { BGRAToUVRow_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), As<uint8_t>(a.dst[1]), a.width); return 0; }, kRow},
    {"ABGRToUVRow_C", [](const Args& a) -> uint64_t { ABGRToUVRow_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), As<uint8_t>(a.dst[1]), a.width); return 0; }, kRow},
    {"RGBAToUVRow_C", [](const Args& a) -> uint64_t { RGBAToUVRow_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), As<uint8_t>(a.dst[1]), a.width); return 0; }, kRow},
    {"RGB24ToUVRow_C", [](const Args& a) -> uint64_t { RGB24ToUVRow_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), As<uint8_t>(a.dst[1]), a.width); return 0; }, kRow},
    {"RAWToUVRow_C", [](const Args& a) -> uint64_t { RAWToUVRow_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), As<uint8_t>(a.dst[1]), a.width); return 0; }, kRow},
    {"ARGBToUVJRow_C", [](const Args& a) -> uint64_t { ARGBToUVJRow_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), As<uint8_t>(a.dst[1]), a.width); return 0; }, kRow},
    {"RGB565ToUVRow_C", [](const Args& a) -> uint64_t { RGB565ToUVRow_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), As<uint8_t>(a.dst[1]), a.width); return 0; }, kRow},
    {"ARGB1555ToUVRow_C", [](const Args& a) -> uint64_t { ARGB1555ToUVRow_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), As<uint8_t>(a.dst[1]), a.width); return 0; }, kRow},
    {"ARGB4444ToUVRow_C", [](const Args& a) -> uint64_t { ARGB4444ToUVRow_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), As<uint8_t>(a.dst[1]), a.width); return 0; }, kRow},
    {"ARGBToUV444Row_C", [](const Args& a) -> uint64_t { ARGBToUV444Row_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), As<uint8_t>(a.dst[1]), a.width); return 0; }, kRow},
    {"RGB24ToARGBRow_C", [](const Args& a) -> uint64_t { RGB24ToARGBRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"RAWToARGBRow_C", [](const Args& a) -> uint64_t { RAWToARGBRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"RAWToRGB24Row_C", [](const Args& a) -> uint64_t { RAWToRGB24Row_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"RGB565ToARGBRow_C", [](const Args& a) -> uint64_t { RGB565ToARGBRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGB1555ToARGBRow_C", [](const Args& a) -> uint64_t { ARGB1555ToARGBRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGB4444ToARGBRow_C", [](const Args& a) -> uint64_t { ARGB4444ToARGBRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"AR30ToARGBRow_C", [](const Args& a) -> uint64_t { AR30ToARGBRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"AR30ToABGRRow_C", [](const Args& a) -> uint64_t { AR30ToABGRRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"AR30ToAB30Row_C", [](const Args& a) -> uint64_t { AR30ToAB30Row_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBToRGB24Row_C", [](const Args& a) -> uint64_t { ARGBToRGB24Row_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBToRAWRow_C", [](const Args& a) -> uint64_t { ARGBToRAWRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBToRGB565Row_C", [](const Args& a) -> uint64_t { ARGBToRGB565Row_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBToRGB565DitherRow_C", [](const Args& a) -> uint64_t { ARGBToRGB565DitherRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), 0x03010200u, a.width); return 0; }, kRow},
    {"ARGBToARGB1555Row_C", [](const Args& a) -> uint64_t { ARGBToARGB1555Row_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBToARGB4444Row_C", [](const Args& a) -> uint64_t { ARGBToARGB4444Row_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ABGRToAR30Row_C", [](const Args& a) -> uint64_t { ABGRToAR30Row_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBToAR30Row_C", [](const Args& a) -> uint64_t { ARGBToAR30Row_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBShuffleRow_C", [](const Args& a) -> uint64_t { ARGBShuffleRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), kShuffle, a.width); return 0; }, kRow},
    {"SplitUVRow_C", [](const Args& a) -> uint64_t { SplitUVRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), As<uint8_t>(a.dst[1]), a.width); return 0; }, kRow},
    {"MergeUVRow_C", [](const Args& a) -> uint64_t { MergeUVRow_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"UVToVURow_C", [](const Args& a) -> uint64_t { UVToVURow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"SplitRGBRow_C", [](const Args& a) -> uint64_t { SplitRGBRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), As<uint8_t>(a.dst[1]), As<uint8_t>(a.dst[2]), a.width); return 0; }, kRow},
    {"MergeRGBRow_C", [](const Args& a) -> uint64_t { MergeRGBRow_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<const uint8_t>(a.src[2]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"YUY2ToYRow_C", [](const Args& a) -> uint64_t { YUY2ToYRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"UYVYToYRow_C", [](const Args& a) -> uint64_t { UYVYToYRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"YUY2ToUV422Row_C", [](const Args& a) -> uint64_t { YUY2ToUV422Row_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), As<uint8_t>(a.dst[1]), a.width); return 0; }, kRow},
    {"UYVYToUV422Row_C", [](const Args& a) -> uint64_t { UYVYToUV422Row_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), As<uint8_t>(a.dst[1]), a.width); return 0; }, kRow},
    {"YUY2ToUVRow_C", [](const Args& a) -> uint64_t { YUY2ToUVRow_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), As<uint8_t>(a.dst[1]), a.width); return 0; }, kRow},
    {"UYVYToUVRow_C", [](const Args& a) -> uint64_t { UYVYToUVRow_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), As<uint8_t>(a.dst[1]), a.width); return 0; }, kRow},
    {"I422ToYUY2Row_C", [](const Args& a) -> uint64_t { I422ToYUY2Row_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<const uint8_t>(a.src[2]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"I422ToUYVYRow_C", [](const Args& a) -> uint64_t { I422ToUYVYRow_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<const uint8_t>(a.src[2]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"NV21ToYUV24Row_C", [](const Args& a) -> uint64_t { NV21ToYUV24Row_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"AYUVToYRow_C", [](const Args& a) -> uint64_t { AYUVToYRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"AYUVToUVRow_C", [](const Args& a) -> uint64_t { AYUVToUVRow_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"AYUVToVURow_C", [](const Args& a) -> uint64_t { AYUVToVURow_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"Convert16To8Row_C", [](const Args& a) -> uint64_t { Convert16To8Row_C(As<const uint16_t>(a.src[0]), As<uint8_t>(a.dst[0]), 16384, a.width); return 0; }, kRow},
    {"Convert8To16Row_C", [](const Args& a) -> uint64_t { Convert8To16Row_C(As<const uint8_t>(a.src[0]), As<uint16_t>(a.dst[0]), 1024, a.width); return 0; }, kRow},
    {"MultiplyRow_16_C", [](const Args& a) -> uint64_t { MultiplyRow_16_C(As<const uint16_t>(a.src[0]), As<uint16_t>(a.dst[0]), 64, a.width); return 0; }, kRow},
    {"MergeUVRow_16_C", [](const Args& a) -> uint64_t { MergeUVRow_16_C(As<const uint16_t>(a.src[0]), As<const uint16_t>(a.src[1]), As<uint16_t>(a.dst[0]), 64, a.width); return 0; }, kRow},
    {"ARGBBlendRow_C", [](const Args& a) -> uint64_t { ARGBBlendRow_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"BlendPlaneRow_C", [](const Args& a) -> uint64_t { BlendPlaneRow_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<const uint8_t>(a.src[2]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBAttenuateRow_C", [](const Args& a) -> uint64_t { ARGBAttenuateRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBUnattenuateRow_C", [](const Args& a) -> uint64_t { ARGBUnattenuateRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBCopyAlphaRow_C", [](const Args& a) -> uint64_t { ARGBCopyAlphaRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBExtractAlphaRow_C", [](const Args& a) -> uint64_t { ARGBExtractAlphaRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBCopyYToAlphaRow_C", [](const Args& a) -> uint64_t { ARGBCopyYToAlphaRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBMultiplyRow_C", [](const Args& a) -> uint64_t { ARGBMultiplyRow_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBAddRow_C", [](const Args& a) -> uint64_t { ARGBAddRow_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBSubtractRow_C", [](const Args& a) -> uint64_t { ARGBSubtractRow_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBGrayRow_C", [](const Args& a) -> uint64_t { ARGBGrayRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBSepiaRow_C", [](const Args& a) -> uint64_t { ARGBSepiaRow_C(As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBColorMatrixRow_C", [](const Args& a) -> uint64_t { ARGBColorMatrixRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), reinterpret_cast<const int8_t*>(a.table), a.width); return 0; }, kRow},
    {"ARGBColorTableRow_C", [](const Args& a) -> uint64_t { ARGBColorTableRow_C(As<uint8_t>(a.dst[0]), a.table, a.width); return 0; }, kRow},
    {"RGBColorTableRow_C", [](const Args& a) -> uint64_t { RGBColorTableRow_C(As<uint8_t>(a.dst[0]), a.table, a.width); return 0; }, kRow},
    {"ARGBQuantizeRow_C", [](const Args& a) -> uint64_t { ARGBQuantizeRow_C(As<uint8_t>(a.dst[0]), 8192, 32, 16, a.width); return 0; }, kRow},
    {"ARGBShadeRow_C", [](const Args& a) -> uint64_t { ARGBShadeRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width, 0x80C0FF40u); return 0; }, kRow},
    {"ARGBPolynomialRow_C", [](const Args& a) -> uint64_t { ARGBPolynomialRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), kPoly, a.width); return 0; }, kRow},
    {"ARGBLumaColorTableRow_C", [](const Args& a) -> uint64_t { ARGBLumaColorTableRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width, a.table, 0x00264B0Fu); return 0; }, kRow},
    {"HalfFloatRow_C", [](const Args& a) -> uint64_t { HalfFloatRow_C(As<const uint16_t>(a.src[0]), As<uint16_t>(a.dst[0]), 0.75f, a.width); return 0; }, kRow},
    {"ByteToFloatRow_C", [](const Args& a) -> uint64_t { ByteToFloatRow_C(As<const uint8_t>(a.src[0]), As<float>(a.dst[0]), 0.75f, a.width); return 0; }, kRow},
    {"FloatDivToByteRow_C", [](const Args& a) -> uint64_t { FloatDivToByteRow_C(a.fsrc[0], a.fsrc[1], As<uint8_t>(a.dst[0]), As<uint8_t>(a.dst[1]), a.width); return 0; }, kRow},
    {"SobelXRow_C", [](const Args& a) -> uint64_t { SobelXRow_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<const uint8_t>(a.src[2]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"SobelYRow_C", [](const Args& a) -> uint64_t { SobelYRow_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"SobelRow_C", [](const Args& a) -> uint64_t { SobelRow_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"SobelToPlaneRow_C", [](const Args& a) -> uint64_t { SobelToPlaneRow_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"SobelXYRow_C", [](const Args& a) -> uint64_t { SobelXYRow_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ComputeCumulativeSumRow_C", [](const Args& a) -> uint64_t { ComputeCumulativeSumRow_C(As<const uint8_t>(a.src[0]), As<int32_t>(a.dst[0]), As<const int32_t>(a.src[1]), a.width); return 0; }, kRow},
    {"CumulativeSumToAverageRow_C", [](const Args& a) -> uint64_t { CumulativeSumToAverageRow_C(As<const int32_t>(a.src[0]), As<const int32_t>(a.src[1]), 8, 4, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ARGBAffineRow_C", [](const Args& a) -> uint64_t { ARGBAffineRow_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), kAffine, a.width); return 0; }, kRow},
    {"ScaleSumSamples_C", [](const Args& a) -> uint64_t { return FloatBits(ScaleSumSamples_C(a.fsrc[0], As<float>(a.dst[0]), 0.75f, a.width)); }, kRow},
    {"ScaleMaxSamples_C", [](const Args& a) -> uint64_t { return FloatBits(ScaleMaxSamples_C(a.fsrc[0], As<float>(a.dst[0]), 0.75f, a.width)); }, kRow},
    {"ScaleSamples_C", [](const Args& a) -> uint64_t { ScaleSamples_C(a.fsrc[0], As<float>(a.dst[0]), 0.75f, a.width); return 0; }, kRow},
    {"GaussRow_C", [](const Args& a) -> uint64_t { GaussRow_C(As<const uint32_t>(a.src[0]), As<uint16_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"GaussCol_C", [](const Args& a) -> uint64_t {
       // Kept as a byte pointer, so that the row offsets below can be added in bytes before the
       // cast to 16-bit samples.
       const uint8_t* s = a.src[0];
       // In bytes, possibly negative. Rows 0 to 4 are read: with a stride of 128 they start at 0,
       // 128, 256, 384 and 512. A row entry has height 1, and the harness still lays out 12 rows,
       // so the fifth exists in either direction.
       const int t = a.src_stride[0];
       // Each row start is rounded by As on its own. Strides are multiples of 64, so all five move
       // down by the same amount and the columns stay lined up. The output is one 32-bit value per
       // column.
       GaussCol_C(As<const uint16_t>(s), As<const uint16_t>(s + t), As<const uint16_t>(s + 2 * t),
                  As<const uint16_t>(s + 3 * t), As<const uint16_t>(s + 4 * t),
                  As<uint32_t>(a.dst[0]), a.width);
       return 0;
     }, kRow},
    {"ScaleRowDown2_C", [](const Args& a) -> uint64_t { ScaleRowDown2_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown2Linear_C", [](const Args& a) -> uint64_t { ScaleRowDown2Linear_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown2Box_C", [](const Args& a) -> uint64_t { ScaleRowDown2Box_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown2Box_Odd_C", [](const Args& a) -> uint64_t { ScaleRowDown2Box_Odd_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown4_C", [](const Args& a) -> uint64_t { ScaleRowDown4_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown4Box_C", [](const Args& a) -> uint64_t { ScaleRowDown4Box_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown34_C", [](const Args& a) -> uint64_t { ScaleRowDown34_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown34_0_Box_C", [](const Args& a) -> uint64_t { ScaleRowDown34_0_Box_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown34_1_Box_C", [](const Args& a) -> uint64_t { ScaleRowDown34_1_Box_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown38_C", [](const Args& a) -> uint64_t { ScaleRowDown38_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown38_3_Box_C", [](const Args& a) -> uint64_t { ScaleRowDown38_3_Box_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown38_2_Box_C", [](const Args& a) -> uint64_t { ScaleRowDown38_2_Box_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown2_16_C", [](const Args& a) -> uint64_t { ScaleRowDown2_16_C(As<const uint16_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint16_t)}, As<uint16_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown2Linear_16_C", [](const Args& a) -> uint64_t { ScaleRowDown2Linear_16_C(As<const uint16_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint16_t)}, As<uint16_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown2Box_16_C", [](const Args& a) -> uint64_t { ScaleRowDown2Box_16_C(As<const uint16_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint16_t)}, As<uint16_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown4_16_C", [](const Args& a) -> uint64_t { ScaleRowDown4_16_C(As<const uint16_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint16_t)}, As<uint16_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown4Box_16_C", [](const Args& a) -> uint64_t { ScaleRowDown4Box_16_C(As<const uint16_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint16_t)}, As<uint16_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown34_16_C", [](const Args& a) -> uint64_t { ScaleRowDown34_16_C(As<const uint16_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint16_t)}, As<uint16_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown34_0_Box_16_C", [](const Args& a) -> uint64_t { ScaleRowDown34_0_Box_16_C(As<const uint16_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint16_t)}, As<uint16_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown34_1_Box_16_C", [](const Args& a) -> uint64_t { ScaleRowDown34_1_Box_16_C(As<const uint16_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint16_t)}, As<uint16_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown38_16_C", [](const Args& a) -> uint64_t { ScaleRowDown38_16_C(As<const uint16_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint16_t)}, As<uint16_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown38_3_Box_16_C", [](const Args& a) -> uint64_t { ScaleRowDown38_3_Box_16_C(As<const uint16_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint16_t)}, As<uint16_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleRowDown38_2_Box_16_C", [](const Args& a) -> uint64_t { ScaleRowDown38_2_Box_16_C(As<const uint16_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint16_t)}, As<uint16_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleAddRow_C", [](const Args& a) -> uint64_t { ScaleAddRow_C(As<const uint8_t>(a.src[0]), As<uint16_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleAddRow_16_C", [](const Args& a) -> uint64_t { ScaleAddRow_16_C(As<const uint16_t>(a.src[0]), As<uint32_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleCols_C", [](const Args& a) -> uint64_t { ScaleCols_C(As<uint8_t>(a.dst[0]), As<const uint8_t>(a.src[0]), a.width, 0x4000, 0x18000); return 0; }, kRow},
    {"ScaleCols_16_C", [](const Args& a) -> uint64_t { ScaleCols_16_C(As<uint16_t>(a.dst[0]), As<const uint16_t>(a.src[0]), a.width, 0x4000, 0x18000); return 0; }, kRow},
    {"ScaleColsUp2_C", [](const Args& a) -> uint64_t { ScaleColsUp2_C(As<uint8_t>(a.dst[0]), As<const uint8_t>(a.src[0]), a.width, 0x4000, 0x18000); return 0; }, kRow},
    {"ScaleColsUp2_16_C", [](const Args& a) -> uint64_t { ScaleColsUp2_16_C(As<uint16_t>(a.dst[0]), As<const uint16_t>(a.src[0]), a.width, 0x4000, 0x18000); return 0; }, kRow},
    {"ScaleFilterCols_C", [](const Args& a) -> uint64_t { ScaleFilterCols_C(As<uint8_t>(a.dst[0]), As<const uint8_t>(a.src[0]), a.width, 0x4000, 0x18000); return 0; }, kRow},
    {"ScaleFilterCols64_C", [](const Args& a) -> uint64_t { ScaleFilterCols64_C(As<uint8_t>(a.dst[0]), As<const uint8_t>(a.src[0]), a.width, 0x4000, 0x18000); return 0; }, kRow},
    {"ScaleFilterCols_16_C", [](const Args& a) -> uint64_t { ScaleFilterCols_16_C(As<uint16_t>(a.dst[0]), As<const uint16_t>(a.src[0]), a.width, 0x4000, 0x18000); return 0; }, kRow},
    {"ScaleFilterCols64_16_C", [](const Args& a) -> uint64_t { ScaleFilterCols64_16_C(As<uint16_t>(a.dst[0]), As<const uint16_t>(a.src[0]), a.width, 0x4000, 0x18000); return 0; }, kRow},
    {"ScaleRowUp2_16_C", [](const Args& a) -> uint64_t { ScaleRowUp2_16_C(As<const uint16_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint16_t)}, As<uint16_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"InterpolateRow_C", [](const Args& a) -> uint64_t { InterpolateRow_C(As<uint8_t>(a.dst[0]), As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, a.width, 77); return 0; }, kRow},
    {"InterpolateRow_16_C", [](const Args& a) -> uint64_t { InterpolateRow_16_C(As<uint16_t>(a.dst[0]), As<const uint16_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint16_t)}, a.width, 77); return 0; }, kRow},
    {"ScaleARGBRowDown2_C", [](const Args& a) -> uint64_t { ScaleARGBRowDown2_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleARGBRowDown2Linear_C", [](const Args& a) -> uint64_t { ScaleARGBRowDown2Linear_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleARGBRowDown2Box_C", [](const Args& a) -> uint64_t { ScaleARGBRowDown2Box_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleARGBRowDownEven_C", [](const Args& a) -> uint64_t { ScaleARGBRowDownEven_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, 2, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleARGBRowDownEvenBox_C", [](const Args& a) -> uint64_t { ScaleARGBRowDownEvenBox_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, 2, As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"ScaleARGBCols_C", [](const Args& a) -> uint64_t { ScaleARGBCols_C(As<uint8_t>(a.dst[0]), As<const uint8_t>(a.src[0]), a.width, 0x4000, 0x18000); return 0; }, kRow},
    {"ScaleARGBCols64_C", [](const Args& a) -> uint64_t { ScaleARGBCols64_C(As<uint8_t>(a.dst[0]), As<const uint8_t>(a.src[0]), a.width, 0x4000, 0x18000); return 0; }, kRow},
    {"ScaleARGBColsUp2_C", [](const Args& a) -> uint64_t { ScaleARGBColsUp2_C(As<uint8_t>(a.dst[0]), As<const uint8_t>(a.src[0]), a.width, 0x4000, 0x18000); return 0; }, kRow},
    {"ScaleARGBFilterCols_C", [](const Args& a) -> uint64_t { ScaleARGBFilterCols_C(As<uint8_t>(a.dst[0]), As<const uint8_t>(a.src[0]), a.width, 0x4000, 0x18000); return 0; }, kRow},
    {"ScaleARGBFilterCols64_C", [](const Args& a) -> uint64_t { ScaleARGBFilterCols64_C(As<uint8_t>(a.dst[0]), As<const uint8_t>(a.src[0]), a.width, 0x4000, 0x18000); return 0; }, kRow},
    {"MirrorRow_C", [](const Args& a) -> uint64_t { MirrorRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"MirrorUVRow_C", [](const Args& a) -> uint64_t { MirrorUVRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), As<uint8_t>(a.dst[1]), a.width); return 0; }, kRow},
    {"ARGBMirrorRow_C", [](const Args& a) -> uint64_t { ARGBMirrorRow_C(As<const uint8_t>(a.src[0]), As<uint8_t>(a.dst[0]), a.width); return 0; }, kRow},
    {"TransposeWx8_C", [](const Args& a) -> uint64_t { TransposeWx8_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.dst_stride[0] / int{sizeof(uint8_t)}, a.width); return 0; }, kTall},
    {"TransposeWxH_C", [](const Args& a) -> uint64_t { TransposeWxH_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.dst_stride[0] / int{sizeof(uint8_t)}, a.width, 5); return 0; }, kTall},
    {"TransposeUVWx8_C", [](const Args& a) -> uint64_t { TransposeUVWx8_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.dst_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[1]), a.dst_stride[1] / int{sizeof(uint8_t)}, a.width); return 0; }, kTall},
    {"TransposeUVWxH_C", [](const Args& a) -> uint64_t { TransposeUVWxH_C(As<const uint8_t>(a.src[0]), a.src_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[0]), a.dst_stride[0] / int{sizeof(uint8_t)}, As<uint8_t>(a.dst[1]), a.dst_stride[1] / int{sizeof(uint8_t)}, a.width, 5); return 0; }, kTall},
    {"HashDjb2_C", [](const Args& a) -> uint64_t { return HashDjb2_C(As<const uint8_t>(a.src[0]), a.width, 5381u); }, kRow},
    {"HammingDistance_C", [](const Args& a) -> uint64_t { return HammingDistance_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), a.width); }, kRow},
    {"SumSquareError_C", [](const Args& a) -> uint64_t { return SumSquareError_C(As<const uint8_t>(a.src[0]), As<const uint8_t>(a.src[1]), a.width); }, kRow},
    // Long rows of odd lengths (up to 3862 bytes): the wide sets' main loops and the counting
    // tree's 512-byte passes, from misaligned starts.
    {"HammingDistance_C, long", [](const Args& a) -> uint64_t { return HammingDistance_C(a.src[0], a.src[1], a.width * 15 + 7); }, kRow},
    {"SumSquareError_C, long", [](const Args& a) -> uint64_t { return SumSquareError_C(a.src[0], a.src[1], a.width * 15 + 7); }, kRow},
    // ---- Whole images ----
    {"I420ToARGB", [](const Args& a) -> uint64_t {
       // Whole-image entries pass byte pointers as they are, without As, so the odd misalignments
       // of the harness reach the function. A negative height goes through as well and asks for a
       // flipped image.
       return I420ToARGB(a.src[0], a.src_stride[0], a.src[1], a.src_stride[1], a.src[2],
                         a.src_stride[2], a.dst[0], a.dst_stride[0], a.width, a.height) + 1;
     }, kPlane},
    {"I420ToRGB565", [](const Args& a) -> uint64_t {
       // Two bytes per pixel written through a byte pointer that may be odd, so 16-bit stores must
       // not count on alignment. At width 7 only 14 bytes of each destination row may change.
       return I420ToRGB565(a.src[0], a.src_stride[0], a.src[1], a.src_stride[1], a.src[2],
                           a.src_stride[2], a.dst[0], a.dst_stride[0], a.width, a.height) + 1;
     }, kPlane},
    {"I420AlphaToARGB", [](const Args& a) -> uint64_t {
       // Uses all four source planes; the alpha plane src[3] has one byte per pixel at full
       // resolution. The trailing 1 is a non-zero flag, and this table has no entry for this
       // function with 0.
       return I420AlphaToARGB(a.src[0], a.src_stride[0], a.src[1], a.src_stride[1], a.src[2],
                              a.src_stride[2], a.src[3], a.src_stride[3], a.dst[0],
                              a.dst_stride[0], a.width, a.height, 1) + 1;
     }, kPlane},
    {"NV12ToARGB", [](const Args& a) -> uint64_t {
       // Chroma comes as pairs in one plane, a pair for two pixels across: width 7 reads 4 pairs,
       // 8 bytes, and the last pair serves a single pixel.
       return NV12ToARGB(a.src[0], a.src_stride[0], a.src[1], a.src_stride[1], a.dst[0],
                         a.dst_stride[0], a.width, a.height) + 1;
     }, kPlane},
    {"ARGBToI420", [](const Args& a) -> uint64_t {
       // Both chroma planes are subsampled with rounding up, so 7 x 5 writes 4 x 3 samples to
       // each. The odd last column and row are averaged from fewer pixels, an edge that vector
       // code usually handles on its own path.
       return ARGBToI420(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.dst[1],
                         a.dst_stride[1], a.dst[2], a.dst_stride[2], a.width, a.height) + 1;
     }, kPlane},
    {"ARGBToNV12", [](const Args& a) -> uint64_t {
       // Same source format as ARGBToI420, but the chroma goes as pairs into dst[1]. dst[2] and
       // dst[3] are not passed and must come out unchanged.
       return ARGBToNV12(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.dst[1],
                         a.dst_stride[1], a.width, a.height) + 1;
     }, kPlane},
    {"RAWToI420", [](const Args& a) -> uint64_t {
       // Three-byte pixels do not divide vector registers evenly: 16 pixels are 48 bytes. Widths
       // such as 17 and 33 leave one pixel after the full blocks.
       return RAWToI420(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.dst[1],
                        a.dst_stride[1], a.dst[2], a.dst_stride[2], a.width, a.height) + 1;
     }, kPlane},
    {"ARGBToNV21", [](const Args& a) -> uint64_t {
       // Writes the chroma pairs in the opposite order from ARGBToNV12. Having both entries covers
       // the two interleavings separately.
       return ARGBToNV21(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.dst[1],
                         a.dst_stride[1], a.width, a.height) + 1;
     }, kPlane},
    // Conversions with a record: images, and (kRow entries) two rows of up to 257 pixels, past
    // the chunk that 3-byte sources are widened in.
    {"ARGBToI420Matrix", [](const Args& a) -> uint64_t {
       // The coefficients come from a record passed by pointer, not from the function. The source
       // height may be negative here, unlike in the row entries below, whose row count is fixed.
       return ARGBToI420Matrix(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.dst[1],
                               a.dst_stride[1], a.dst[2], a.dst_stride[2],
                               &kRgbToYuvH709Constants, a.width, a.height) + 1;
     }, kPlane},
    {"RGB24ToNV12Matrix", [](const Args& a) -> uint64_t {
       // Combines a three-byte source, paired chroma output and a record in one call, on images
       // with odd and flipped heights.
       return RGB24ToNV12Matrix(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.dst[1],
                                a.dst_stride[1], &kRgbToYuvI601Constants, a.width,
                                a.height) + 1;
     }, kPlane},
    {"RGB24ToI420Matrix/2rows", [](const Args& a) -> uint64_t {
       // Row entries are handed a height of 1, so the row count is written out as 2. Being kRow
       // gives this image function the row widths up to 257, where the plane widths end at 130.
       // The harness makes at least 12 rows per plane, so the second row is there.
       return RGB24ToI420Matrix(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.dst[1],
                                a.dst_stride[1], a.dst[2], a.dst_stride[2],
                                &kRgbToYuvJPEGConstants, a.width, 2) + 1;
     }, kRow},
    {"RAWToNV21Matrix/3rows", [](const Args& a) -> uint64_t {
       // Three rows make one full pair and a single last row, so the chroma plane gets two rows,
       // the second from one source row alone.
       return RAWToNV21Matrix(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.dst[1],
                              a.dst_stride[1], &kRgbToYuv2020Constants, a.width, 3) + 1;
     }, kRow},
    {"RAWToI422Matrix/2rows", [](const Args& a) -> uint64_t {
       // Chroma is halved across but not down, so two source rows give two chroma rows in each
       // plane and no averaging between rows takes place.
       return RAWToI422Matrix(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.dst[1],
                              a.dst_stride[1], a.dst[2], a.dst_stride[2],
                              &kRgbToYuvF709Constants, a.width, 2) + 1;
     }, kRow},
    {"RGB24ToI444Matrix/2rows", [](const Args& a) -> uint64_t {
       // No subsampling at all: each of the three destination planes receives width bytes per row,
       // odd widths included.
       return RGB24ToI444Matrix(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.dst[1],
                                a.dst_stride[1], a.dst[2], a.dst_stride[2],
                                &kRgbToYuvV2020Constants, a.width, 2) + 1;
     }, kRow},
    {"BGRAToNV12Matrix/2rows", [](const Args& a) -> uint64_t {
       // A four-byte source that already has pixel-sized units, beside the three-byte ones above,
       // and with the alpha byte in a different place from ARGB.
       return BGRAToNV12Matrix(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.dst[1],
                               a.dst_stride[1], &kRgbToYuvH709Constants, a.width, 2) + 1;
     }, kRow},
    {"AR30ToP010Matrix/3rows", [](const Args& a) -> uint64_t {
       // Output samples are 16 bits wide, so the destination strides are halved to count samples
       // and the pointers go through As. The source stays a byte pointer with a byte stride. Three
       // rows again leave a single last row for the chroma.
       return AR30ToP010Matrix(a.src[0], a.src_stride[0], As<uint16_t>(a.dst[0]),
                               a.dst_stride[0] / 2, As<uint16_t>(a.dst[1]), a.dst_stride[1] / 2,
                               &kRgb10ToYuv2020Constants, a.width, 3) + 1;
     }, kRow},
    {"NV12ToI420", [](const Args& a) -> uint64_t {
       // No colour arithmetic here: luma is copied and the chroma pairs are split into two planes,
       // so a difference points to a wrong offset or length, not to rounding.
       return NV12ToI420(a.src[0], a.src_stride[0], a.src[1], a.src_stride[1], a.dst[0],
                         a.dst_stride[0], a.dst[1], a.dst_stride[1], a.dst[2], a.dst_stride[2],
                         a.width, a.height) + 1;
     }, kPlane},
    {"YUY2ToI420", [](const Args& a) -> uint64_t {
       // Unpacks one packed plane into three. Two pixels share 4 bytes, so width 7 reads 4 groups,
       // 16 bytes, and the last group's second luma sample must not be written.
       return YUY2ToI420(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.dst[1],
                         a.dst_stride[1], a.dst[2], a.dst_stride[2], a.width, a.height) + 1;
     }, kPlane},
    {"FilterColsTaps/3:2", FilterTapsCase<3, 2, 1>, kRow},
    {"FilterColsTaps/2:3", FilterTapsCase<2, 3, 1>, kRow},
    {"FilterColsTaps/3:4", FilterTapsCase<3, 4, 1>, kRow},
    {"FilterColsTaps/1:2", FilterTapsCase<1, 2, 1>, kRow},
    {"FilterColsTaps/5:4", FilterTapsCase<5, 4, 1>, kRow},
    {"FilterColsTaps/4:5", FilterTapsCase<4, 5, 1>, kRow},
    {"FilterColsTaps/3:2/mirrored", FilterTapsCase<3, 2, -1>, kRow},
    QV_SCALER_CASES(ScalePlaneCase, "ScalePlane"),
    QV_SCALER_CASES(ScalePlane16Case, "ScalePlane_16"),
    QV_SCALER_CASES(ARGBScaleCase, "ARGBScale"),
    QV_SCALER_CASES(I420ScaleCase, "I420Scale"),
    QV_ROTATION_CASES(RotatePlaneCase, "RotatePlane"),
    QV_ROTATION_CASES(ARGBRotateCase, "ARGBRotate"),
    QV_ROTATION_CASES(I420RotateCase, "I420Rotate"),
    QV_ROTATION_CASES(NV12RotateCase, "NV12Rotate"),
    QV_ROTATION_CASES(NV21ToNV12RotateCase, "NV21ToNV12Rotate"),
    QV_ROTATION_CASES(NV12ToI420RotateCase, "NV12ToI420Rotate"),
    {"TransposeUV", [](const Args& a) -> uint64_t {
       // The height is made positive, so the configurations with -3, -19 and -37 run the same
       // sizes as their positive values would, on other random data. Each source pair is split,
       // its two bytes going to the same position in dst[0] and dst[1].
       TransposeUV(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.dst[1],
                   a.dst_stride[1], a.width, Abs(a.height));
       return 0;
     }, kTall},
    // The hash over runs of many 64-byte blocks, from a seed that changes with the run.
    {"HashDjb2", [](const Args& a) -> uint64_t {
       // Sixteen bytes per pixel of width, the most a harness row promises. Width 257 gives 4112
       // bytes, 64 blocks of 64 with 16 left over, and width 1 gives 16, less than one block. The
       // seed product wraps modulo 2^32, which is well defined for unsigned values.
       return HashDjb2(a.src[0], static_cast<uint64_t>(a.width) * 16,
                       0x9E3779B9u * static_cast<uint32_t>(a.width));
     }, kRow},
    {"TransposePlane", [](const Args& a) -> uint64_t {
       // Single bytes, width destination rows of |height| bytes each. Heights 8, 17, 19, 35 and 37
       // exercise full blocks of rows with and without a remainder.
       TransposePlane(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.width,
                      Abs(a.height));
       return 0;
     }, kTall},
    {"MirrorPlane", [](const Args& a) -> uint64_t {
       // Reverses every row, and a negative height also turns the image upside down. Nothing is
       // returned, so only the planes are compared.
       MirrorPlane(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.width, a.height);
       return 0;
     }, kPlane},
    {"ARGBMirror", [](const Args& a) -> uint64_t {
       // Reverses whole four-byte pixels: their order changes, the byte order within each one does
       // not.
       return ARGBMirror(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.width,
                         a.height) + 1;
     }, kPlane},
    {"ARGBBlend", [](const Args& a) -> uint64_t {
       // The second image is a separate plane with its own random bytes, alpha included, so
       // neither input is opaque throughout.
       return ARGBBlend(a.src[0], a.src_stride[0], a.src[1], a.src_stride[1], a.dst[0],
                        a.dst_stride[0], a.width, a.height) + 1;
     }, kPlane},
    // The effects that may run in place, in place (the destination is also a source).
    {"ARGBMultiplyInPlace", [](const Args& a) -> uint64_t {
       // dst[0] is the first operand and the destination. It holds random pixels from MakeBuffers,
       // equal in both sets' copies. A kernel must load a block completely before storing over it,
       // and must not go back over pixels it has already written when it handles the remainder.
       return ARGBMultiply(a.dst[0], a.dst_stride[0], a.src[1], a.src_stride[1], a.dst[0],
                           a.dst_stride[0], a.width, a.height) + 1;
     }, kPlane},
    {"ARGBAddInPlace", [](const Args& a) -> uint64_t {
       // Here the second operand is the one that shares memory with the destination, the other
       // half of the aliasing that ARGBMultiplyInPlace covers.
       return ARGBAdd(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.dst[0],
                      a.dst_stride[0], a.width, a.height) + 1;
     }, kPlane},
    {"ARGBSubtractInPlace", [](const Args& a) -> uint64_t {
       // Both operands and the destination are the same memory, the strongest form of overlap in
       // this table.
       return ARGBSubtract(a.dst[0], a.dst_stride[0], a.dst[0], a.dst_stride[0], a.dst[0],
                           a.dst_stride[0], a.width, a.height) + 1;
     }, kPlane},
    {"ARGBUnattenuateInPlace", [](const Args& a) -> uint64_t {
       // One source, rewritten where it lies. Alpha decides the scaling of the colours, so it has
       // to be read before its pixel is overwritten.
       return ARGBUnattenuate(a.dst[0], a.dst_stride[0], a.dst[0], a.dst_stride[0], a.width,
                              a.height) + 1;
     }, kPlane},
    {"ARGBGrayInPlace", [](const Args& a) -> uint64_t {
       // The rectangle starts at column 1, row 1, so the first pixel lies one stride plus 4 bytes
       // into the plane. It reaches one pixel and one row beyond width x |height|; at height 5
       // that is 6 rows, and the harness has 14.
       return ARGBGray(a.dst[0], a.dst_stride[0], 1, 1, a.width, Abs(a.height)) + 1;
     }, kPlane},
    {"ARGBSepiaInPlace", [](const Args& a) -> uint64_t {
       // Offset by a row only, so the columns keep the alignment of the plane's start.
       return ARGBSepia(a.dst[0], a.dst_stride[0], 0, 1, a.width, Abs(a.height)) + 1;
     }, kPlane},
    {"RGBColorMatrixInPlace", [](const Args& a) -> uint64_t {
       // The random bytes of the table are read as signed coefficients, so negative and large
       // factors occur and results can leave the 0 to 255 range. The rectangle is shifted by one
       // pixel, not by a row.
       return RGBColorMatrix(a.dst[0], a.dst_stride[0], reinterpret_cast<const int8_t*>(a.table),
                             1, 0, a.width, Abs(a.height)) + 1;
     }, kPlane},
    {"ARGBShade", [](const Args& a) -> uint64_t {
       // The constant has four different bytes, so a set that applied them to the wrong channels
       // would give different pixels.
       return ARGBShade(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.width, a.height,
                        0x7F01FFC3u) + 1;
     }, kPlane},
    {"ARGBBlur", [](const Args& a) -> uint64_t {
       // dst[1] is the work area for the running sums, viewed as 32-bit values with the stride
       // divided by 4 to match. As it is a destination plane, it is compared as well: both sets
       // must leave the same intermediate sums there, not just the same picture. The harness's 16
       // bytes per pixel are room for four 32-bit values each.
       return ARGBBlur(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], As<int32_t>(a.dst[1]),
                       a.dst_stride[1] / 4, a.width, a.height, 3) + 1;
     }, kPlane},
    {"ARGBBlurRadius1", [](const Args& a) -> uint64_t {
       // The smallest radius in the table, and one for which 3- and 5-row images have rows with
       // neighbours on both sides; with radius 3 the window always crosses an edge at these
       // heights.
       return ARGBBlur(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], As<int32_t>(a.dst[1]),
                       a.dst_stride[1] / 4, a.width, a.height, 1) + 1;
     }, kPlane},
    // The Sobel functions: the gradients and their packing in one pass per row.
    {"ARGBSobel", [](const Args& a) -> uint64_t {
       // Each output pixel depends on its neighbours, so the first and last columns and rows need
       // values from outside the image. Width 1 and height 1 are the cases where every pixel is an
       // edge.
       return ARGBSobel(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.width,
                        a.height) + 1;
     }, kPlane},
    {"ARGBSobelToPlane", [](const Args& a) -> uint64_t {
       // Writes one byte per pixel where ARGBSobel writes four, so only the first width bytes of
       // each destination row may change.
       return ARGBSobelToPlane(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.width,
                               a.height) + 1;
     }, kPlane},
    {"ARGBSobelXY", [](const Args& a) -> uint64_t {
       // Four bytes per pixel again, but packed in another way from ARGBSobel, so the stage that
       // stores the result is compared separately.
       return ARGBSobelXY(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.width,
                          a.height) + 1;
     }, kPlane},
    {"ComputeSumSquareError", [](const Args& a) -> uint64_t {
       // Returns the sum itself, without the + 1 of the status-returning entries. The count is 16
       // bytes per pixel of width, from 16 up to 4112, and nothing is written.
       return ComputeSumSquareError(a.src[0], a.src[1], a.width * 16);
     }, kRow},
    {"ComputeHammingDistance", [](const Args& a) -> uint64_t {
       // Counts differing bits over the same lengths. About half the bits of two random rows
       // differ, so the counters fill quickly and a lane that overflowed would change the total.
       return ComputeHammingDistance(a.src[0], a.src[1], a.width * 16);
     }, kRow},
    {"ComputeSumSquareErrorPlane", [](const Args& a) -> uint64_t {
       // Adds the error over an image whose rows are padded, so the padding must be left out: it
       // is random too and would change the sum.
       return ComputeSumSquareErrorPlane(a.src[0], a.src_stride[0], a.src[1], a.src_stride[1],
                                         a.width, Abs(a.height));
     }, kPlane},
    {"CalcFramePsnr", [](const Args& a) -> uint64_t {
       // The score is a double, compared by its bits, so every set has to arrive at exactly the
       // same value and not merely at a close one.
       return DoubleBits(CalcFramePsnr(a.src[0], a.src_stride[0], a.src[1], a.src_stride[1],
                                       a.width, Abs(a.height)));
     }, kPlane},
    {"CalcFrameSsim", [](const Args& a) -> uint64_t {
       // Floating-point sums depend on the order of the additions, so a set that groups them
       // differently would fail here. Comparing bits also gives a defined answer should a tiny
       // frame produce a NaN.
       return DoubleBits(CalcFrameSsim(a.src[0], a.src_stride[0], a.src[1], a.src_stride[1],
                                       a.width, Abs(a.height)));
     }, kPlane},
    // ---- Internal fused kernels ----
    {"I422ToARGBRowPair", [](const Args& a) -> uint64_t {
       // Converts two luma rows that share one chroma row. The second row is found by adding the
       // stride, which leads to a lower address when it is negative; MakePlane starts such planes
       // at their last row in memory. The two output rows go to separate planes, so a write past
       // the end of either lands in its own padding.
       qv::I422ToARGBRowPair(a.src[0], a.src[0] + a.src_stride[0], a.src[1], a.src[2], a.dst[0],
                             a.dst[1], &kYuvI601Constants, a.width);
       return 0;
     }, kRow},
    {"I422ToRGBARowPair", [](const Args& a) -> uint64_t {
       // The same inputs with alpha in another byte position and with a different record. The pair
       // entries vary the record, so the comparison covers more than one set of coefficients.
       qv::I422ToRGBARowPair(a.src[0], a.src[0] + a.src_stride[0], a.src[1], a.src[2], a.dst[0],
                             a.dst[1], &kYuvJPEGConstants, a.width);
       return 0;
     }, kRow},
    {"NV12ToARGBRowPair", [](const Args& a) -> uint64_t {
       // One interleaved chroma row serves both luma rows, so three source pointers are enough
       // where the I422 form takes four.
       qv::NV12ToARGBRowPair(a.src[0], a.src[0] + a.src_stride[0], a.src[1], a.dst[0], a.dst[1],
                             &kYuvH709Constants, a.width);
       return 0;
     }, kRow},
    {"NV21ToARGBRowPair", [](const Args& a) -> uint64_t {
       // Reads the chroma pairs in the opposite order from NV12ToARGBRowPair, and with a record
       // from the kYvu group.
       qv::NV21ToARGBRowPair(a.src[0], a.src[0] + a.src_stride[0], a.src[1], a.dst[0], a.dst[1],
                             &kYvuI601Constants, a.width);
       return 0;
     }, kRow},
    {"I422ToRGB24RowPair", [](const Args& a) -> uint64_t {
       // Three output bytes per pixel: width 17 ends at byte 51, in the middle of a vector. A set
       // that stores whole registers there would change the random bytes after the row and fail
       // the comparison.
       qv::I422ToRGB24RowPair(a.src[0], a.src[0] + a.src_stride[0], a.src[1], a.src[2], a.dst[0],
                              a.dst[1], &kYvuI601Constants, a.width);
       return 0;
     }, kRow},
    {"NV12ToRGB24RowPair", [](const Args& a) -> uint64_t {
       // Three-byte output from paired chroma; this and the NV21 form below differ in their
       // loading stage, not in the size of what they store.
       qv::NV12ToRGB24RowPair(a.src[0], a.src[0] + a.src_stride[0], a.src[1], a.dst[0], a.dst[1],
                              &kYuvI601Constants, a.width);
       return 0;
     }, kRow},
    {"NV21ToRGB24RowPair", [](const Args& a) -> uint64_t {
       // Uses another record than the NV12 form, so the two entries do not test the same numbers
       // with swapped chroma.
       qv::NV21ToRGB24RowPair(a.src[0], a.src[0] + a.src_stride[0], a.src[1], a.dst[0], a.dst[1],
                              &kYuvH709Constants, a.width);
       return 0;
     }, kRow},
    {"I444ToRGBARow", [](const Args& a) -> uint64_t {
       // One chroma sample for every pixel, so no sample is repeated and an odd width has no
       // half-used chroma at its end.
       qv::I444ToRGBARow(a.src[0], a.src[1], a.src[2], a.dst[0], &kYuvJPEGConstants, a.width);
       return 0;
     }, kRow},
    {"I444ToRGB24Row", [](const Args& a) -> uint64_t {
       // Full-resolution chroma with three-byte output: 3 * width bytes may change in dst[0], and
       // nothing else.
       qv::I444ToRGB24Row(a.src[0], a.src[1], a.src[2], a.dst[0], &kYuvH709Constants, a.width);
       return 0;
     }, kRow},
    {"NV24ToARGBRow", [](const Args& a) -> uint64_t {
       // Paired chroma at full resolution: 2 * width bytes are read from src[1], twice as many as
       // NV12 needs. The kernel lives in the inner namespace qv::row.
       qv::row::NV24ToARGBRow(a.src[0], a.src[1], a.dst[0], &kYuvI601Constants, a.width);
       return 0;
     }, kRow},
    {"YUY2ToRGBARow", [](const Args& a) -> uint64_t {
       // Luma and chroma come from one packed row. At an odd width the last 4-byte group holds a
       // second luma sample that must not become a pixel.
       qv::YUY2ToRGBARow(a.src[0], a.dst[0], &kYuvI601Constants, a.width);
       return 0;
     }, kRow},
    {"YUY2ToRGB24Row", [](const Args& a) -> uint64_t {
       // Four source bytes for two pixels become six, so reading and writing advance at different
       // rates, and the tail has to be right on both sides.
       qv::YUY2ToRGB24Row(a.src[0], a.dst[0], &kYuvH709Constants, a.width);
       return 0;
     }, kRow},
    {"UYVYToRGB24RowExchanged", [](const Args& a) -> uint64_t {
       // UYVY puts chroma in the even bytes, where YUY2 has luma. The record here is from the kYvu
       // group, to go with the exchanged chroma.
       qv::UYVYToRGB24RowExchanged(a.src[0], a.dst[0], &kYvuI601Constants, a.width);
       return 0;
     }, kRow},
    {"UYVYToARGBRowExchanged", [](const Args& a) -> uint64_t {
       // The exchanged form once more, with a kYuv record and four-byte output, so both record
       // groups pass through this kind of loader.
       qv::UYVYToARGBRowExchanged(a.src[0], a.dst[0], &kYuvJPEGConstants, a.width);
       return 0;
     }, kRow},
    {"I422ToAR30RowPair", [](const Args& a) -> uint64_t {
       // Packs each pixel into 32 bits with 10 bits per colour, so precision that an 8-bit result
       // would round away is visible here.
       qv::I422ToAR30RowPair(a.src[0], a.src[0] + a.src_stride[0], a.src[1], a.src[2], a.dst[0],
                             a.dst[1], &kYuvI601Constants, a.width);
       return 0;
     }, kRow},
    {"I422ToARGB1555RowPair", [](const Args& a) -> uint64_t {
       // Two bytes per pixel with 5-bit colours. Each output row is 2 * width bytes long and may
       // start at an odd address.
       qv::I422ToARGB1555RowPair(a.src[0], a.src[0] + a.src_stride[0], a.src[1], a.src[2],
                                 a.dst[0], a.dst[1], &kYuvH709Constants, a.width);
       return 0;
     }, kRow},
    {"NV12ToRGB565RowPair", [](const Args& a) -> uint64_t {
       // Paired chroma with 16-bit output. At width 1 each row is a single two-byte store, with a
       // whole chroma pair read for it.
       qv::NV12ToRGB565RowPair(a.src[0], a.src[0] + a.src_stride[0], a.src[1], a.dst[0], a.dst[1],
                               &kYuvJPEGConstants, a.width);
       return 0;
     }, kRow},
    {"I444ToAR30Row", [](const Args& a) -> uint64_t {
       // Single-row counterpart of the AR30 pair kernel, with chroma for every pixel instead of
       // one sample shared by four.
       qv::I444ToAR30Row(a.src[0], a.src[1], a.src[2], a.dst[0], &kYuvI601Constants, a.width);
       return 0;
     }, kRow},
    {"YUY2ToAR30RowExchanged", [](const Args& a) -> uint64_t {
       // Packed input with its chroma exchanged, a kYvu record and 10-bit output, in one kernel.
       qv::YUY2ToAR30RowExchanged(a.src[0], a.dst[0], &kYvuH709Constants, a.width);
       return 0;
     }, kRow},
    {"UYVYToRGB565Row", [](const Args& a) -> uint64_t {
       // Packed input and packed output: 4 source bytes become two 16-bit pixels, so both rows
       // advance by the same number of bytes.
       qv::UYVYToRGB565Row(a.src[0], a.dst[0], &kYuvI601Constants, a.width);
       return 0;
     }, kRow},
    {"ARGBToYUV420PairRow", [](const Args& a) -> uint64_t {
       // Uses all four destination planes: two luma rows, then the two chroma rows made from 2 x 2
       // blocks. At an odd width the last block has one column, so width 7 gives 7 luma and 4
       // chroma samples per row.
       qv::ARGBToYUV420PairRow(a.src[0], a.src[0] + a.src_stride[0], a.dst[0], a.dst[1],
                               a.dst[2], a.dst[3], a.width);
       return 0;
     }, kRow},
    {"BGRAToYUV420PairRow", [](const Args& a) -> uint64_t {
       // The pair kernels for the other byte orders have the same outputs as the ARGB one. Only
       // the place each colour is read from differs, so a wrong channel index in a set shows in
       // its own entry.
       qv::BGRAToYUV420PairRow(a.src[0], a.src[0] + a.src_stride[0], a.dst[0], a.dst[1],
                               a.dst[2], a.dst[3], a.width);
       return 0;
     }, kRow},
    {"ABGRToYUV420PairRow", [](const Args& a) -> uint64_t {
       // Red and blue trade places with respect to ARGB; mixing them up would leave the green part
       // right and change both chroma rows.
       qv::ABGRToYUV420PairRow(a.src[0], a.src[0] + a.src_stride[0], a.dst[0], a.dst[1],
                               a.dst[2], a.dst[3], a.width);
       return 0;
     }, kRow},
    {"RGBAToYUV420PairRow", [](const Args& a) -> uint64_t {
       // Alpha is in the lowest byte here and must not enter the sums. The random input gives it
       // arbitrary values, so a leak would show.
       qv::RGBAToYUV420PairRow(a.src[0], a.src[0] + a.src_stride[0], a.dst[0], a.dst[1],
                               a.dst[2], a.dst[3], a.width);
       return 0;
     }, kRow},
    {"ARGBToNV12PairRow", [](const Args& a) -> uint64_t {
       // Three destinations: two luma rows and one row of chroma pairs. That row is as long as the
       // width rounded up to even, 8 bytes at width 7.
       qv::ARGBToNV12PairRow(a.src[0], a.src[0] + a.src_stride[0], a.dst[0], a.dst[1], a.dst[2],
                             a.width);
       return 0;
     }, kRow},
    {"ARGBToNV21PairRow", [](const Args& a) -> uint64_t {
       // The same sums as the NV12 form with the two bytes of each pair stored the other way
       // round.
       qv::ARGBToNV21PairRow(a.src[0], a.src[0] + a.src_stride[0], a.dst[0], a.dst[1], a.dst[2],
                             a.width);
       return 0;
     }, kRow},
    {"ARGBToYUVJ420PairRow", [](const Args& a) -> uint64_t {
       // Computes with the J coefficients instead of the plain ones, which gives other constants
       // and roundings for the same output layout.
       qv::ARGBToYUVJ420PairRow(a.src[0], a.src[0] + a.src_stride[0], a.dst[0], a.dst[1],
                                a.dst[2], a.dst[3], a.width);
       return 0;
     }, kRow},
    {"ARGBToYUV422Row", [](const Args& a) -> uint64_t {
       // One row at a time, with chroma averaged across two pixels but not across rows, so there
       // is a single luma destination.
       qv::ARGBToYUV422Row(a.src[0], a.dst[0], a.dst[1], a.dst[2], a.width);
       return 0;
     }, kRow},
    {"ARGBToYUVJ422Row", [](const Args& a) -> uint64_t {
       // The J coefficients again, in the single-row form with chroma halved only across.
       qv::ARGBToYUVJ422Row(a.src[0], a.dst[0], a.dst[1], a.dst[2], a.width);
       return 0;
     }, kRow},
    {"ARGBToYUV444Row", [](const Args& a) -> uint64_t {
       // Chroma for every pixel: all three destinations receive exactly width bytes, and no
       // averaging is involved.
       qv::ARGBToYUV444Row(a.src[0], a.dst[0], a.dst[1], a.dst[2], a.width);
       return 0;
     }, kRow},
    {"TransposePixels32", [](const Args& a) -> uint64_t {
       // Swaps rows and columns of four-byte units. A 7 x 5 source gives 7 rows of 20 bytes. The
       // kernel gets a positive height, since the harness also passes flipped ones to kTall
       // entries.
       qv::TransposePixels32(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.width,
                             Abs(a.height));
       return 0;
     }, kTall},
    {"TransposePairs", [](const Args& a) -> uint64_t {
       // Two-byte units stay whole while rows and columns change places: 7 x 5 pairs give 7 rows
       // of 10 bytes. The final false keeps the byte order within a pair.
       qv::TransposePairs(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.width,
                          Abs(a.height), false);
       return 0;
     }, kTall},
    {"TransposePairs/swap", [](const Args& a) -> uint64_t {
       // With true the two bytes of every pair are exchanged during the transpose, the variant
       // that the entry's label calls swap.
       qv::TransposePairs(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.width,
                          Abs(a.height), true);
       return 0;
     }, kTall},
    {"TransposeSplitPairs", [](const Args& a) -> uint64_t {
       // Transposes and separates at once: the first bytes of the pairs go to dst[0], the second
       // to dst[1], each with rows of |height| bytes.
       qv::TransposeSplitPairs(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.dst[1],
                               a.dst_stride[1], a.width, Abs(a.height));
       return 0;
     }, kTall},
    {"MirrorPairsRow", [](const Args& a) -> uint64_t {
       // Here a.width counts pairs, so the row is 2 * width bytes long. The order of the pairs is
       // reversed and each pair keeps its own order.
       qv::MirrorPairsRow(a.src[0], a.dst[0], a.width, false);
       return 0;
     }, kRow},
    {"MirrorPairsRow/swap", [](const Args& a) -> uint64_t {
       // Reversing the pairs and their bytes together amounts to reversing all 2 * width bytes of
       // the row.
       qv::MirrorPairsRow(a.src[0], a.dst[0], a.width, true);
       return 0;
     }, kRow},
    {"ARGBHalfTurn", [](const Args& a) -> uint64_t {
       // The output keeps the source's shape, hence kPlane. Rows and the pixels within them are
       // both reversed, so the first source pixel ends up last, and a middle row of an odd height
       // maps onto itself.
       qv::ARGBHalfTurn(a.src[0], a.src_stride[0], a.dst[0], a.dst_stride[0], a.width,
                        Abs(a.height));
       return 0;
     }, kPlane},
    {"ScaleBoxColsStep1_C", [](const Args& a) -> uint64_t {
       // Positions are 16.16 fixed point, so a step of 1 << 16 moves one source column per output
       // byte. The input is a row of 16-bit column sums; random bytes stand for them here, so sums
       // larger than a box of 2 rows could produce also occur.
       qv::ScaleBoxColsStep1_C(a.width, 2, 0, 1 << 16, As<const uint16_t>(a.src[0]), a.dst[0]);
       return 0;
     }, kRow},
    {"ScaleBoxColsWhole_C", [](const Args& a) -> uint64_t {
       // A step of 2 << 16 is exactly two columns, so every box is equally wide: output i covers
       // columns 2i and 2i + 1. Width 257 reads 514 samples, 1028 bytes.
       qv::ScaleBoxColsWhole_C(a.width, 3, 0, 2 << 16, As<const uint16_t>(a.src[0]), a.dst[0]);
       return 0;
     }, kRow},
    {"ScaleBoxColsFrac_C", [](const Args& a) -> uint64_t {
       // Start 0.25 and step 1.5 give the positions 0.25, 1.75, 3.25, 4.75 and so on, whose whole
       // columns are 0, 1, 3, 4. The boxes are therefore 1 and 2 columns wide in turn, which a set
       // with one fixed divisor could not reproduce.
       qv::ScaleBoxColsFrac_C(a.width, 3, 0x4000, 0x18000, As<const uint16_t>(a.src[0]),
                              a.dst[0]);
       return 0;
     }, kRow},
    {"ScaleBoxColsWhole_16_C", [](const Args& a) -> uint64_t {
       // For 16-bit images the column sums are 32 bits wide. Width 257 then reads 2056 bytes,
       // still inside a harness row.
       qv::ScaleBoxColsWhole_16_C(a.width, 3, 0, 2 << 16, As<const uint32_t>(a.src[0]),
                                  As<uint16_t>(a.dst[0]));
       return 0;
     }, kRow},
    {"ScaleBoxColsFrac_16_C", [](const Args& a) -> uint64_t {
       // The alternating boxes of the 8-bit entry above, with 32-bit sums in and 16-bit samples
       // out.
       qv::ScaleBoxColsFrac_16_C(a.width, 3, 0x4000, 0x18000, As<const uint32_t>(a.src[0]),
                                 As<uint16_t>(a.dst[0]));
       return 0;
     }, kRow},
};

}  // namespace

// The function's name is a macro, so each compilation defines its own table function and the test
// program can link them together. The array is local to this compilation. The returned struct only
// points at it, which is fine because the array lives as long as the program.
qvkernels::KernelTable QV_KERNEL_TABLE() {
  // The count is worked out from the array, so a new entry is picked up without a second edit.
  return {kKernels, static_cast<int>(sizeof(kKernels) / sizeof(kKernels[0]))};
}
