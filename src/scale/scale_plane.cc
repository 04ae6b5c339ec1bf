// The plane scaler: filter reduction, source flip, then the cheapest path for the sizes in
// a fixed order (copy, vertical only, exact 3/4, 1/2, 3/8 and 1/4 reductions, box,
// interpolating enlargement or reduction, point sampling). 8-bit and 16-bit planes share
// one implementation.
#include "src/scale/scale_plane.h"

#include <algorithm>

#include "qv_yuv/convert.h"
#include "qv_yuv/row.h"
#include "qv_yuv/scale.h"
#include "src/common/frame.h"
#include "src/scale/scale_internal.h"

namespace qv {
namespace {

using Down8 = void (*)(const uint8_t*, int, uint8_t*, int);
using Down16 = void (*)(const uint16_t*, int, uint16_t*, int);

// The kernels of one sample width.
template <typename T>
struct PlaneKernels;

// Sums of 8-bit samples go into 16-bit accumulators here, so the box path must check the row count
// before it picks this type. AddRowWide is the alternative with 32-bit sums.
template <>
struct PlaneKernels<uint8_t> {
  using T = uint8_t;
  using Acc = uint16_t;
  using Down = Down8;
  // All of these share one signature, so Run can pick a kernel by filter and call it through a
  // single pointer.
  static constexpr Down kDown2 = ScaleRowDown2_C, kDown2Linear = ScaleRowDown2Linear_C,
                        kDown2Box = ScaleRowDown2Box_C, kDown4 = ScaleRowDown4_C,
                        kDown4Box = ScaleRowDown4Box_C, kDown34 = ScaleRowDown34_C,
                        kDown34_0 = ScaleRowDown34_0_Box_C, kDown34_1 = ScaleRowDown34_1_Box_C,
                        kDown38 = ScaleRowDown38_C, kDown38_3 = ScaleRowDown38_3_Box_C,
                        kDown38_2 = ScaleRowDown38_2_Box_C;
  // 257 rows of 255 add up to 65535, the largest 16-bit value; a 258th could reach 65790 and wrap.
  // BoxFor reads this flag to switch to wide sums.
  static constexpr bool kAccWraps = true;  // 16-bit sums: exact up to 257 rows
  static void Copy(const T* s, int ss, T* d, int ds, int w, int h) {
    CopyPlane(s, ss, d, ds, w, h);
  }
  static void Vertical(int sh, int dw, int dh, int ss, int ds, const T* s, T* d, int dy, int f) {
    ScalePlaneVertical(sh, dw, dh, ss, ds, s, d, 0, 0, dy, 1, static_cast<ScaleFilterKind>(f));
  }
  static void AddRow(const T* s, Acc* acc, int w) { ScaleAddRow_C(s, acc, w); }
  static void AddRowWide(const T* s, uint32_t* acc, int w) { ScaleAddRowWide_C(s, acc, w); }
  // A fraction in dx means box widths vary from column to column: a step of 2.5 pixels (163840)
  // covers sometimes 2 and sometimes 3. That test comes first, so the other two kernels see only
  // whole steps, with one pixel per column as its own case.
  static void BoxCols(int dw, int bh, int x, int dx, const Acc* acc, T* d) {
    if (dx & 0xFFFF) {
      ScaleBoxColsFrac_C(dw, bh, x, dx, acc, d);
    } else if (dx == 65536) {
      ScaleBoxColsStep1_C(dw, bh, x, dx, acc, d);
    } else {
      ScaleBoxColsWhole_C(dw, bh, x, dx, acc, d);
    }
  }
  static void Up2(T* d, const T* s, int dw) { ScaleColsUp2_C(d, s, dw, 0, 0); }
};

template <>
struct PlaneKernels<uint16_t> {
  using T = uint16_t;
  using Acc = uint32_t;
  using Down = Down16;
  static constexpr Down kDown2 = ScaleRowDown2_16_C, kDown2Linear = ScaleRowDown2Linear_16_C,
                        kDown2Box = ScaleRowDown2Box_16_C, kDown4 = ScaleRowDown4_16_C,
                        kDown4Box = ScaleRowDown4Box_16_C, kDown34 = ScaleRowDown34_16_C,
                        kDown34_0 = ScaleRowDown34_0_Box_16_C,
                        kDown34_1 = ScaleRowDown34_1_Box_16_C, kDown38 = ScaleRowDown38_16_C,
                        kDown38_3 = ScaleRowDown38_3_Box_16_C,
                        kDown38_2 = ScaleRowDown38_2_Box_16_C;
  // 32-bit sums need no separate row limit: BoxFor's cap of 65536 samples per box gives at most
  // 65536 * 65535 = 4294901760, which still fits.
  static constexpr bool kAccWraps = false;
  static void Copy(const T* s, int ss, T* d, int ds, int w, int h) {
    CopyPlane_16(s, ss, d, ds, w, h);
  }
  static void Vertical(int sh, int dw, int dh, int ss, int ds, const T* s, T* d, int dy, int f) {
    ScalePlaneVertical_16(sh, dw, dh, ss, ds, s, d, 0, 0, dy, 1, static_cast<ScaleFilterKind>(f));
  }
  static void AddRow(const T* s, Acc* acc, int w) { ScaleAddRow_16_C(s, acc, w); }
  // Acc is already 32 bits wide, so the narrow and the wide sums share one kernel.
  static void AddRowWide(const T* s, uint32_t* acc, int w) { ScaleAddRow_16_C(s, acc, w); }
  static void BoxCols(int dw, int bh, int x, int dx, const Acc* acc, T* d) {
    if (dx & 0xFFFF) {
      ScaleBoxColsFrac_16_C(dw, bh, x, dx, acc, d);
    } else {
      ScaleBoxColsWhole_16_C(dw, bh, x, dx, acc, d);
    }
  }
  static void Up2(T* d, const T* s, int dw) { ScaleColsUp2_16_C(d, s, dw, 0, 0); }
};

// PlaneScale keeps this as a plain int and casts it back in Run.
enum class Path { kNone, kCopy, kVertical, k34, k2, k38, k4, kBox, kUp, kDown, kPoint };

struct Plan {
  Path path = Path::kNone;
  int filter = kScaleFilterPoint;
};

// The decision order; src_height is already positive here.
Plan Choose(int src_width, int src_height, int dst_width, int dst_height, int f) {
  Plan p;
  p.filter = f;
  // The sizes are widened so that products such as 8 * dw cannot overflow. sw keeps its sign while
  // w is the magnitude: a mirrored source has a negative sw, which can equal no positive multiple
  // of dw. It therefore fails every copy, vertical and exact-ratio test and ends in the box, up,
  // down or point path, which handle mirroring.
  const int64_t sw = src_width, h = src_height, dw = dst_width, dh = dst_height;
  const int64_t w = sw < 0 ? -sw : sw;
  if (dw == sw && dh == h) {
    p.path = Path::kCopy;
  } else if (dw == sw && f != kScaleFilterBox) {
    // Box is kept out, so an equal-width box scale falls through to the box, up or down path.
    p.path = Path::kVertical;
  } else if (dw <= w && dh <= h && 4 * dw == 3 * sw && 3 * h == 4 * dh) {
    // Equality forces dst sizes that are multiples of 3 and source sizes that are multiples of 4,
    // so Run's row groups come out whole. For 640 x 480 to 480 x 360, 4 * 480 = 3 * 640 and 3 *
    // 480 = 4 * 360.
    p.path = Path::k34;
  } else if (dw <= w && dh <= h && sw == 2 * dw && h == 2 * dh) {
    p.path = Path::k2;
  } else if (dw <= w && dh <= h && 3 * sw == 8 * dw && 3 * h == 8 * dh) {
    p.path = Path::k38;
  } else if (dw <= w && dh <= h && sw == 4 * dw && h == 4 * dh &&
             (f == kScaleFilterPoint || f == kScaleFilterBox)) {
    // Linear and bilinear quarter reductions do not stop here; they go on to kDown.
    p.path = Path::k4;
  } else if (f == kScaleFilterBox && h > 2 * dh) {
    // Only the height decides: 101 rows to 50 is a box reduction, while 100 to 50 is not and,
    // unless the width is halved too, goes to kDown.
    p.path = Path::kBox;
  } else if (f != kScaleFilterPoint && h < dh) {
    p.path = Path::kUp;
  } else if (f != kScaleFilterPoint) {
    // Also takes equal heights with a changed width.
    p.path = Path::kDown;
  } else {
    p.path = Path::kPoint;
  }
  return p;
}

// Box geometry and whether the 16-bit accumulators, 16-bit reciprocals and 32-bit positions
// of the box kernels hold for it.
struct BoxGeometry {
  int x = 0, y = 0, dx = 0, dy = 0;
  bool narrow = true;
};

// ScratchFor and BoxPath both call this with the same positive sizes, so the block is sized for
// the same accumulator type that is later written into it. Changing the rule in only one of them
// would overrun the scratch.
template <typename T>
BoxGeometry BoxFor(int w, int h, int dst_width, int dst_height) {
  BoxGeometry g;
  // The unmirrored geometry: a mirrored box reduction reverses each finished row.
  ScaleSlope(w, h, dst_width, dst_height, kScaleFilterBox, &g.x, &g.y, &g.dx, &g.dy);
  // The step rounded up is the tallest box that can occur: a step of 2.5 rows gives boxes of 2 or
  // 3, so 3 is used. The columns follow the same rule.
  const int64_t max_rows = std::max<int64_t>((g.dy >> 16) + ((g.dy & 0xFFFF) != 0), 1);
  const int64_t max_cols = std::max<int64_t>((g.dx >> 16) + ((g.dx & 0xFFFF) != 0), 1);
  // For 8-bit samples, boxes of 300 rows by 2 columns pass the area limit with 600 but fail the
  // row limit, so they get 32-bit sums.
  g.narrow = w < kWideSource && max_rows * max_cols <= 65536 &&
             (!PlaneKernels<T>::kAccWraps || max_rows <= 257);
  return g;
}

// Returns bytes. The box path needs one accumulator per source column: a 1920-wide 8-bit plane
// takes 3840 bytes with narrow sums and 7680 with wide ones. Zero means the path uses no scratch,
// and callers may then pass null.
template <typename T>
uint64_t ScratchFor(const Plan& p, int src_width, int src_height, int dst_width, int dst_height) {
  const int w = src_width < 0 ? -src_width : src_width;
  switch (p.path) {
    case Path::kBox: {
      const BoxGeometry g = BoxFor<T>(w, src_height, dst_width, dst_height);
      return static_cast<uint64_t>(w) *
             (g.narrow ? sizeof(typename PlaneKernels<T>::Acc) : sizeof(uint32_t));
    }
    case Path::kUp:
      return BilinearUpScratch<T>(src_width, dst_width, p.filter);
    case Path::kDown:
      return BilinearDownScratch<T>(src_width, dst_width, p.filter);
    default:
      return 0;
  }
}

template <typename T>
void Reverse(T* row, int n) {
  for (int i = 0, j = n - 1; i < j; ++i, --j) std::swap(row[i], row[j]);
}

// The first row of a box: the sums start as the row itself.
template <typename T, typename A>
void StartSums(const T* __restrict s, A* __restrict acc, int w) {
  // Assigning rather than adding overwrites the sums of the previous output row, so the scratch
  // needs no clearing.
  for (int i = 0; i < w; ++i) acc[i] = s[i];
}

// For each output row, the source rows of its box are summed column by column into scratch, then a
// column kernel turns the sums into dst_width averages.
template <typename T>
void BoxPath(int src_width, int h, int dst_width, int dst_height, int src_stride, int dst_stride,
             const T* src, T* dst, void* scratch) {
  using K = PlaneKernels<T>;
  const bool mirror = src_width < 0;
  const int w = mirror ? -src_width : src_width;
  const BoxGeometry g = BoxFor<T>(w, h, dst_width, dst_height);
  const int64_t max_y = static_cast<int64_t>(h) * 65536;  // the bottom edge itself
  // Held in 64 bits because h * 65536 no longer fits an int once h reaches 32768.
  int64_t y = g.y;
  for (int i = 0; i < dst_height; ++i) {
    int iy = static_cast<int>(y >> 16);
    y = std::min<int64_t>(y + g.dy, max_y);
    // Each box ends where the next begins. With h = 5, dst_height = 2, a start of 0 and a step of
    // 2.5, the first box is rows 0 to 1 and the second rows 2 to 4. The minimum of 1 keeps a box
    // from being empty.
    int boxheight = std::max(static_cast<int>(y >> 16) - iy, 1);
    // Moves a box up when it would pass the last row: if y has already reached the bottom edge, iy
    // equals h and a one-row box becomes row h - 1.
    iy = std::min(iy, h - boxheight);
    if (g.narrow) {
      auto* acc = static_cast<typename K::Acc*>(scratch);
      StartSums(RowPtr(src, src_stride, iy), acc, w);  // the zeroed row plus the first row
      for (int k = 1; k < boxheight; ++k) K::AddRow(RowPtr(src, src_stride, iy + k), acc, w);
      K::BoxCols(dst_width, boxheight, g.x, g.dx, acc, dst);
    } else {
      auto* acc = static_cast<uint32_t*>(scratch);
      StartSums(RowPtr(src, src_stride, iy), acc, w);
      for (int k = 1; k < boxheight; ++k) K::AddRowWide(RowPtr(src, src_stride, iy + k), acc, w);
      ScaleBoxColsWide(dst_width, boxheight, g.x, g.dx, acc, dst);
    }
    // The columns were computed unmirrored, so the finished row is turned round in place.
    if (mirror) Reverse(dst, dst_width);
    dst += dst_stride;
  }
}

template <typename T>
void PointPath(int src_width, int h, int dst_width, int dst_height, int src_stride, int dst_stride,
               const T* src, T* dst) {
  int x = 0, y = 0, dx = 0, dy = 0;
  ScaleSlope(src_width, h, dst_width, dst_height, kScaleFilterPoint, &x, &y, &dx, &dy);
  const int w = src_width < 0 ? -src_width : src_width;
  // Doubling repeats each source pixel twice, which matches a half-pixel step only if the start
  // lies below half a pixel (32768). From 0.5 on, the second output pixel would already be source
  // pixel 1.
  const bool up2 = static_cast<int64_t>(dst_width) == 2 * static_cast<int64_t>(w) && x < 32768;
  int64_t yy = y;
  for (int i = 0; i < dst_height; ++i) {
    const T* row = RowPtr(src, src_stride, static_cast<int>(yy >> 16));
    if (up2) {
      PlaneKernels<T>::Up2(dst, row, dst_width);
    } else {
      PointColsSized(dst, row, w, dst_width, x, dx);
    }
    dst += dst_stride;
    // 64 bits let the position step past the last row without overflow.
    yy += dy;
  }
}

template <typename T>
void Run(const Plan& p, const T* src, int src_stride, int src_width, int h, T* dst, int dst_stride,
         int dst_width, int dst_height, void* scratch) {
  using K = PlaneKernels<T>;
  const int f = p.filter;
  // Rows are addressed by number because the group loops below do not visit source rows in even
  // steps.
  auto row = [&](int r) { return RowPtr(src, src_stride, r); };
  auto out = [&](int r) { return RowPtr(dst, dst_stride, r); };
  switch (p.path) {
    case Path::kNone:
      return;
    case Path::kCopy:
      K::Copy(src, src_stride, dst, dst_stride, dst_width, dst_height);
      return;
    case Path::kVertical:
      // The 16.16 row step: 480 rows to 360 gives 480 * 65536 / 360 = 87381, about 1.333 rows.
      K::Vertical(h, dst_width, dst_height, src_stride, dst_stride, src, dst,
                  FixedDiv_C(h, dst_height), f);
      return;
    case Path::k2: {
      // Point takes the bottom-right pixel of each 2 x 2 block, linear the top row's pair.
      const auto k = f == kScaleFilterPoint    ? K::kDown2
                     : f == kScaleFilterLinear ? K::kDown2Linear
                                               : K::kDown2Box;
      const int first = f == kScaleFilterPoint ? 1 : 0;
      // Zero keeps the kernel on the one row it is given; only box and bilinear blend in the row
      // below.
      const int stride = (f == kScaleFilterPoint || f == kScaleFilterLinear) ? 0 : src_stride;
      for (int i = 0; i < dst_height; ++i) k(row(2 * i + first), stride, out(i), dst_width);
      return;
    }
    case Path::k4: {
      const bool point = f == kScaleFilterPoint;
      const auto k = point ? K::kDown4 : K::kDown4Box;
      for (int i = 0; i < dst_height; ++i) {
        // Point samples row 2 of each group of four, so output row 3 reads source row 14; box
        // starts at row 12 and reaches the other three through the stride.
        k(row(4 * i + (point ? 2 : 0)), point ? 0 : src_stride, out(i), dst_width);
      }
      return;
    }
    case Path::k34: {
      const bool point = f == kScaleFilterPoint;
      const auto a = point ? K::kDown34 : K::kDown34_0;
      const auto b = point ? K::kDown34 : K::kDown34_1;
      // A zero stride keeps linear filtering from mixing rows.
      const int fs = f == kScaleFilterLinear ? 0 : src_stride;
      // Four source rows make three output rows: group 1 starts its outputs 3, 4 and 5 from source
      // rows 4, 5 and 7.
      for (int g = 0; 3 * g < dst_height; ++g) {
        a(row(4 * g), fs, out(3 * g), dst_width);
        b(row(4 * g + 1), fs, out(3 * g + 1), dst_width);
        // The third row mirrors the first: it starts at the group's last row and steps back with a
        // negative stride, so it never reads into the next group.
        a(row(4 * g + 3), -fs, out(3 * g + 2), dst_width);
      }
      return;
    }
    case Path::k38: {
      const bool point = f == kScaleFilterPoint;
      const auto k3 = point ? K::kDown38 : K::kDown38_3;
      const auto k2 = point ? K::kDown38 : K::kDown38_2;
      const int fs = f == kScaleFilterLinear ? 0 : src_stride;
      // Eight source rows make three output rows from boxes of 3, 3 and 2 rows, starting at rows
      // 0, 3 and 6; hence the separate kernel for the last one.
      for (int g = 0; 3 * g < dst_height; ++g) {
        k3(row(8 * g), fs, out(3 * g), dst_width);
        k3(row(8 * g + 3), fs, out(3 * g + 1), dst_width);
        k2(row(8 * g + 6), fs, out(3 * g + 2), dst_width);
      }
      return;
    }
    case Path::kBox:
      BoxPath(src_width, h, dst_width, dst_height, src_stride, dst_stride, src, dst, scratch);
      return;
    case Path::kUp:
      BilinearUpT(src_width, h, dst_width, dst_height, src_stride, dst_stride, src, dst, f,
                  scratch);
      return;
    case Path::kDown:
      BilinearDownT(src_width, h, dst_width, dst_height, src_stride, dst_stride, src, dst, f,
                    scratch);
      return;
    case Path::kPoint:
      PointPath(src_width, h, dst_width, dst_height, src_stride, dst_stride, src, dst);
      return;
  }
}

// True when both 16.16 steps fit in 32 bits (a one-pixel destination of a source 32768 or
// more long steps one pixel, as the geometry does).
bool StepsFit(int src_width, int src_height, int dst_width, int dst_height) {
  // Widened before negating, since the most negative int has no positive counterpart.
  const int64_t w = src_width < 0 ? -static_cast<int64_t>(src_width) : src_width;
  const int64_t h = src_height < 0 ? -static_cast<int64_t>(src_height) : src_height;
  // Without this, 40000 pixels to 1 would give a step of 2621440000, beyond INT32_MAX; counted as
  // one pixel per step it is 65536.
  const int64_t dw = (dst_width == 1 && w >= kWideSource) ? w : dst_width;
  const int64_t dh = (dst_height == 1 && h >= kWideSource) ? h : dst_height;
  // A ratio of 32767 gives 2147418112 and passes; 32768 gives 2147483648 and fails.
  return w * 65536 / dw <= INT32_MAX && h * 65536 / dh <= INT32_MAX;
}

}  // namespace

// Plans the scale without touching a pixel, so a caller can read the scratch need of several
// planes and take the memory before any of them is written.
template <typename T>
PlaneScale<T>::PlaneScale(const T* src, int src_stride, int src_width, int src_height, T* dst,
                          int dst_stride, int dst_width, int dst_height, int filtering)
    : src_(src),
      dst_(dst),
      src_stride_(src_stride),
      dst_stride_(dst_stride),
      src_width_(src_width),
      src_height_(src_height),
      dst_width_(dst_width),
      dst_height_(dst_height) {
  // Outside the contract: nothing to do. A mirrored source wider than 32768 samples has a
  // start position that 32 bits cannot hold, and a step of 32768 source pixels or more per
  // destination pixel does not fit 16.16: such scales are left alone rather than misread.
  if (src_width == 0 || src_height == 0 || dst_width <= 0 || dst_height <= 0 ||
      src_width < -kWideSource || !StepsFit(src_width, src_height, dst_width, dst_height)) {
    return;
  }
  filter_ = ScaleFilterReduce(src_width, src_height, dst_width, dst_height, KnownFilter(filtering));
  // Must come before Choose and ScratchFor, which rely on a positive height. The width keeps its
  // sign, which carries the mirror to the chosen path.
  if (TakeFlip(src_height_)) FlipPlane(src_, src_stride_, src_height_);
  const Plan p = Choose(src_width_, src_height_, dst_width_, dst_height_, filter_);
  path_ = static_cast<int>(p.path);
  scratch_bytes_ = ScratchFor<T>(p, src_width_, src_height_, dst_width_, dst_height_);
}

// scratch must hold at least scratch_bytes() bytes and may be null when that is zero.
template <typename T>
void PlaneScale<T>::Run(void* scratch) const {
  Plan p;
  p.path = static_cast<Path>(path_);
  p.filter = filter_;
  // The qualifier is needed: inside the class, a bare Run would find this member and not the free
  // function.
  qv::Run(p, src_, src_stride_, src_width_, src_height_, dst_, dst_stride_, dst_width_, dst_height_,
          scratch);
}

// Returns false only when the scratch block cannot be had, and in that case the destination has
// not been written.
template <typename T>
bool PlaneScale<T>::RunOwnScratch() const {
  if (scratch_bytes_ == 0) {
    Run(nullptr);
    return true;
  }
  ScratchBlock block(scratch_bytes_);
  if (!block.ok()) return false;
  Run(block.data());
  return true;
}

// The member definitions live in this source file, so these two instantiations are what other
// files link against; another sample type would need its own line and a PlaneKernels
// specialisation.
template class PlaneScale<uint8_t>;
template class PlaneScale<uint16_t>;

}  // namespace qv

extern "C" {

// Has no return value, so a failed scratch allocation shows only as an unchanged destination.
void ScalePlane(const uint8_t* src, int src_stride, int src_width, int src_height, uint8_t* dst,
                int dst_stride, int dst_width, int dst_height, ScaleFilterKind filtering) {
  qv::PlaneScale<uint8_t>(src, src_stride, src_width, src_height, dst, dst_stride, dst_width,
                          dst_height, filtering)
      .RunOwnScratch();
}

// Strides count 16-bit samples, not bytes, since they are added to uint16_t pointers.
void ScalePlane_16(const uint16_t* src, int src_stride, int src_width, int src_height,
                   uint16_t* dst, int dst_stride, int dst_width, int dst_height,
                   ScaleFilterKind filtering) {
  qv::PlaneScale<uint16_t>(src, src_stride, src_width, src_height, dst, dst_stride, dst_width,
                           dst_height, filtering)
      .RunOwnScratch();
}

}  // extern "C"
