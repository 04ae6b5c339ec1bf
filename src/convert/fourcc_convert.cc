// Converters driven by a four-character code: a whole frame in one tight buffer, a crop
// window cut from it by pointer arithmetic, one named converter per code, and a rotation
// stage (in one pass for the codes whose converter rotates, through a temporary image
// otherwise); and I420 written into one buffer in the layout a code names. The converters
// it names run on the row walk themselves; this file only cuts the window and chooses.
#include <limits.h>
#include <stdint.h>
#include <stdlib.h>

#include "qv_yuv/convert.h"
#include "qv_yuv/fourcc.h"
#include "qv_yuv/rotate.h"
#include "src/common/frame.h"

namespace {

using qv::AnyNull;
using qv::TemporaryImage;

// ---- Source frames ---------------------------------------------------------------------

enum class Shape : uint8_t {
  kPlanar,    // Y plane, then two chroma planes
  kLuma,      // Y plane only
  kBiplanar,  // Y plane, then one interleaved chroma plane of stride AW
  kM420,      // one plane of stride W: Y row, Y row, interleaved chroma row, repeated
  kPacked,    // one plane of whole pixels
};

struct Layout {
  Shape shape;
  uint8_t chroma_w_shift;  // planar: 1 when the chroma planes are half width
  uint8_t chroma_h_shift;  // planar: 1 when they are half height
  bool v_first;            // planar: the V plane is stored before the U plane
  uint8_t bpp;             // packed: bytes per pixel
  bool pairs;              // packed 4:2:2: rows of AW pixels, crop positions must be even
};

constexpr Layout kPlanar420{Shape::kPlanar, 1, 1, false, 0, false};
constexpr Layout kPlanar420VFirst{Shape::kPlanar, 1, 1, true, 0, false};
constexpr Layout kPlanar422{Shape::kPlanar, 1, 0, false, 0, false};
constexpr Layout kPlanar422VFirst{Shape::kPlanar, 1, 0, true, 0, false};
constexpr Layout kPlanar444{Shape::kPlanar, 0, 0, false, 0, false};
constexpr Layout kPlanar444VFirst{Shape::kPlanar, 0, 0, true, 0, false};
constexpr Layout kLuma{Shape::kLuma, 0, 0, false, 0, false};
constexpr Layout kBiplanar{Shape::kBiplanar, 0, 0, false, 0, false};
constexpr Layout kM420Rows{Shape::kM420, 0, 0, false, 0, false};
constexpr Layout kPacked422{Shape::kPacked, 0, 0, false, 2, true};
constexpr Layout kPacked4{Shape::kPacked, 0, 0, false, 4, false};
constexpr Layout kPacked3{Shape::kPacked, 0, 0, false, 3, false};
constexpr Layout kPacked2{Shape::kPacked, 0, 0, false, 2, false};

// The crop window inside the sample buffer: plane 0 is Y (or the only plane), planes 1 and
// 2 are U and V, or plane 1 the interleaved chroma.
struct Window {
  const uint8_t* plane[3] = {nullptr, nullptr, nullptr};
  int stride[3] = {0, 0, 0};
};

// The frame a code and the source size describe, and the crop window in it. Every size is
// computed in 64-bit arithmetic; Locate() fails when the frame is larger than the sample,
// when the window does not lie inside the frame, when a crop position is odd for a layout
// whose rows or pixels come in pairs, or when a stride does not fit an int.
class SampleGeometry {
 public:
  SampleGeometry(const Layout& layout, int width, int height)
      : layout_(layout),
        w_(width),
        ah_(height < 0 ? -static_cast<int64_t>(height) : height),
        aw_((w_ + 1) & ~int64_t{1}),
        hw_((w_ + 1) / 2),
        hh_((ah_ + 1) / 2) {}

  bool Locate(const uint8_t* sample, uint32_t sample_size, int crop_x, int crop_y, int crop_width,
              int64_t crop_rows, Window* win) const {
    if (crop_x < 0 || crop_y < 0 || crop_x + static_cast<int64_t>(crop_width) > w_ ||
        crop_y + crop_rows > ah_) {
      return false;
    }
    const bool pairs = layout_.shape == Shape::kM420 || layout_.pairs;
    if (pairs && ((crop_x | crop_y) & 1)) return false;
    if (Size() > sample_size) return false;
    const int64_t cx = crop_x, cy = crop_y;
    int64_t offset[3] = {0, 0, 0}, stride[3] = {w_, 0, 0};
    switch (layout_.shape) {
      case Shape::kPlanar: {
        const int64_t cs = ChromaStride(), rows = ChromaRows();
        const int64_t first = w_ * ah_, second = first + cs * rows;
        const int64_t at = cs * (cy >> layout_.chroma_h_shift) + (cx >> layout_.chroma_w_shift);
        offset[0] = cy * w_ + cx;
        offset[1] = (layout_.v_first ? second : first) + at;
        offset[2] = (layout_.v_first ? first : second) + at;
        stride[1] = stride[2] = cs;
        break;
      }
      case Shape::kLuma:
        offset[0] = cy * w_ + cx;
        break;
      case Shape::kBiplanar:
        offset[0] = cy * w_ + cx;
        offset[1] = w_ * ah_ + aw_ * (cy / 2) + (cx / 2) * 2;
        stride[1] = aw_;
        break;
      case Shape::kM420:
        offset[0] = cx + (12 * cy * w_) / 8;
        break;
      case Shape::kPacked:
        stride[0] = PackedStride();
        offset[0] = cy * stride[0] + cx * layout_.bpp;
        break;
    }
    for (int i = 0; i < 3; ++i) {
      if (stride[i] > INT_MAX) return false;
      win->stride[i] = static_cast<int>(stride[i]);
      if (i == 0 || stride[i] != 0) win->plane[i] = sample + static_cast<size_t>(offset[i]);
    }
    return true;
  }

 private:
  int64_t ChromaStride() const { return layout_.chroma_w_shift ? hw_ : w_; }
  int64_t ChromaRows() const { return layout_.chroma_h_shift ? hh_ : ah_; }
  int64_t PackedStride() const { return layout_.pairs ? 2 * aw_ : layout_.bpp * w_; }

  // Bytes from the first byte of the frame to the end of the last byte any window reads.
  // W and |H| are below 2^31, so W x |H| is exact in 64 bits; a frame whose luma alone is
  // larger than any sample is refused before the products of three or four factors below,
  // which would pass 2^63 (each of them is at most a few times W x |H| once that is bounded).
  int64_t Size() const {
    const int64_t luma = w_ * ah_;
    if (luma > int64_t{UINT32_MAX}) return INT64_MAX;
    switch (layout_.shape) {
      case Shape::kPlanar:
        return luma + 2 * ChromaStride() * ChromaRows();
      case Shape::kLuma:
        return luma;
      case Shape::kBiplanar:
        return luma + aw_ * hh_;
      case Shape::kM420:
        return (3 * hh_ - 1) * w_ + aw_;  // ends with the last chroma row
      case Shape::kPacked:
        return PackedStride() * ah_;
    }
    return INT64_MAX;
  }

  Layout layout_;
  int64_t w_, ah_, aw_, hw_, hh_;
};

// ---- The first stage of ConvertToI420 --------------------------------------------------

using PlanarToI420 = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                             uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int);
using SingleToI420 = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, uint8_t*, int, int,
                             int);

enum class I420Path : uint8_t { kRotateI420, kRotateNV12, kRotateNV21, kPlanar, kSingle };

struct ToI420Entry {
  uint32_t code;
  const Layout* layout;
  I420Path path;
  PlanarToI420 planar;
  SingleToI420 single;
};

const ToI420Entry kToI420[] = {
    {kFourccI420, &kPlanar420, I420Path::kRotateI420, nullptr, nullptr},
    {kFourccYV12, &kPlanar420VFirst, I420Path::kRotateI420, nullptr, nullptr},
    {kFourccNV12, &kBiplanar, I420Path::kRotateNV12, nullptr, nullptr},
    {kFourccNV21, &kBiplanar, I420Path::kRotateNV21, nullptr, nullptr},
    {kFourccI422, &kPlanar422, I420Path::kPlanar, I422ToI420, nullptr},
    {kFourccYV16, &kPlanar422VFirst, I420Path::kPlanar, I422ToI420, nullptr},
    {kFourccI444, &kPlanar444, I420Path::kPlanar, I444ToI420, nullptr},
    {kFourccYV24, &kPlanar444VFirst, I420Path::kPlanar, I444ToI420, nullptr},
    {kFourccI400, &kLuma, I420Path::kSingle, nullptr, I400ToI420},
    {kFourccM420, &kM420Rows, I420Path::kSingle, nullptr, M420ToI420},
    {kFourccYUY2, &kPacked422, I420Path::kSingle, nullptr, YUY2ToI420},
    {kFourccUYVY, &kPacked422, I420Path::kSingle, nullptr, UYVYToI420},
    {kFourccARGB, &kPacked4, I420Path::kSingle, nullptr, ARGBToI420},
    {kFourccBGRA, &kPacked4, I420Path::kSingle, nullptr, BGRAToI420},
    {kFourccABGR, &kPacked4, I420Path::kSingle, nullptr, ABGRToI420},
    {kFourccRGBA, &kPacked4, I420Path::kSingle, nullptr, RGBAToI420},
    {kFourcc24BG, &kPacked3, I420Path::kSingle, nullptr, RGB24ToI420},
    {kFourccRAW, &kPacked3, I420Path::kSingle, nullptr, RAWToI420},
    {kFourccRGBP, &kPacked2, I420Path::kSingle, nullptr, RGB565ToI420},
    {kFourccRGBO, &kPacked2, I420Path::kSingle, nullptr, ARGB1555ToI420},
    {kFourccR444, &kPacked2, I420Path::kSingle, nullptr, ARGB4444ToI420},
};

// Where the first stage writes: the caller's planes or the temporary image.
struct I420Planes {
  uint8_t* plane[3];
  int stride[3];
};

int ToI420FirstStage(const ToI420Entry& e, const Window& w, const I420Planes& d, int width,
                     int height, RotationDegrees rotation) {
  switch (e.path) {
    case I420Path::kRotateI420:
      return I420Rotate(w.plane[0], w.stride[0], w.plane[1], w.stride[1], w.plane[2], w.stride[2],
                        d.plane[0], d.stride[0], d.plane[1], d.stride[1], d.plane[2], d.stride[2],
                        width, height, rotation);
    case I420Path::kRotateNV12:
      return NV12ToI420Rotate(w.plane[0], w.stride[0], w.plane[1], w.stride[1], d.plane[0],
                              d.stride[0], d.plane[1], d.stride[1], d.plane[2], d.stride[2], width,
                              height, rotation);
    case I420Path::kRotateNV21:
      // The first byte of each pair goes to V.
      return NV12ToI420Rotate(w.plane[0], w.stride[0], w.plane[1], w.stride[1], d.plane[0],
                              d.stride[0], d.plane[2], d.stride[2], d.plane[1], d.stride[1], width,
                              height, rotation);
    case I420Path::kPlanar:
      return e.planar(w.plane[0], w.stride[0], w.plane[1], w.stride[1], w.plane[2], w.stride[2],
                      d.plane[0], d.stride[0], d.plane[1], d.stride[1], d.plane[2], d.stride[2],
                      width, height);
    case I420Path::kSingle:
      return e.single(w.plane[0], w.stride[0], d.plane[0], d.stride[0], d.plane[1], d.stride[1],
                      d.plane[2], d.stride[2], width, height);
  }
  return -1;
}

// ---- The first stage of ConvertToARGB --------------------------------------------------

using PlanarToARGB = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                             uint8_t*, int, int, int);
using BiplanarToARGB = int (*)(const uint8_t*, int, const uint8_t*, int, uint8_t*, int, int, int);
using SingleToARGB = int (*)(const uint8_t*, int, uint8_t*, int, int, int);

struct ToARGBEntry {
  uint32_t code;
  const Layout* layout;
  PlanarToARGB planar;
  BiplanarToARGB biplanar;
  SingleToARGB single;  // for "ARGB": the copy; its rotation is handled apart
};

const ToARGBEntry kToARGB[] = {
    {kFourccI420, &kPlanar420, I420ToARGB, nullptr, nullptr},
    {kFourccYV12, &kPlanar420VFirst, I420ToARGB, nullptr, nullptr},
    {kFourccJ420, &kPlanar420, J420ToARGB, nullptr, nullptr},
    {kFourccH420, &kPlanar420, H420ToARGB, nullptr, nullptr},
    {kFourccI422, &kPlanar422, I422ToARGB, nullptr, nullptr},
    {kFourccYV16, &kPlanar422VFirst, I422ToARGB, nullptr, nullptr},
    {kFourccH422, &kPlanar422, H422ToARGB, nullptr, nullptr},
    {kFourccI444, &kPlanar444, I444ToARGB, nullptr, nullptr},
    {kFourccYV24, &kPlanar444VFirst, I444ToARGB, nullptr, nullptr},
    {kFourccI400, &kLuma, nullptr, nullptr, I400ToARGB},
    {kFourccNV12, &kBiplanar, nullptr, NV12ToARGB, nullptr},
    {kFourccNV21, &kBiplanar, nullptr, NV21ToARGB, nullptr},
    {kFourccM420, &kM420Rows, nullptr, nullptr, M420ToARGB},
    {kFourccYUY2, &kPacked422, nullptr, nullptr, YUY2ToARGB},
    {kFourccUYVY, &kPacked422, nullptr, nullptr, UYVYToARGB},
    {kFourccARGB, &kPacked4, nullptr, nullptr, ARGBCopy},
    {kFourccBGRA, &kPacked4, nullptr, nullptr, BGRAToARGB},
    {kFourccABGR, &kPacked4, nullptr, nullptr, ABGRToARGB},
    {kFourccRGBA, &kPacked4, nullptr, nullptr, RGBAToARGB},
    {kFourccAR30, &kPacked4, nullptr, nullptr, AR30ToARGB},
    // AB30 holds red where AR30 holds blue, and ABGR stores red where ARGB stores blue: the
    // AR30-to-ABGR conversion is an exact AB30-to-ARGB conversion.
    {kFourccAB30, &kPacked4, nullptr, nullptr, AR30ToABGR},
    {kFourcc24BG, &kPacked3, nullptr, nullptr, RGB24ToARGB},
    {kFourccRAW, &kPacked3, nullptr, nullptr, RAWToARGB},
    {kFourccRGBP, &kPacked2, nullptr, nullptr, RGB565ToARGB},
    {kFourccRGBO, &kPacked2, nullptr, nullptr, ARGB1555ToARGB},
    {kFourccR444, &kPacked2, nullptr, nullptr, ARGB4444ToARGB},
};

int ToARGBFirstStage(const ToARGBEntry& e, const Window& w, uint8_t* dst, int dst_stride, int width,
                     int height) {
  if (e.planar) {
    return e.planar(w.plane[0], w.stride[0], w.plane[1], w.stride[1], w.plane[2], w.stride[2], dst,
                    dst_stride, width, height);
  }
  if (e.biplanar) {
    return e.biplanar(w.plane[0], w.stride[0], w.plane[1], w.stride[1], dst, dst_stride, width,
                      height);
  }
  return e.single(w.plane[0], w.stride[0], dst, dst_stride, width, height);
}

template <typename Entry, size_t N>
const Entry* Find(const Entry (&table)[N], uint32_t code) {
  for (const Entry& e : table) {
    if (e.code == code) return &e;
  }
  return nullptr;
}

// ---- ConvertFromI420 -------------------------------------------------------------------

using I420ToPlanar = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                             uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int);
using I420ToBiplanar = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                               uint8_t*, int, uint8_t*, int, int, int);
using I420ToPackedFn = int (*)(const uint8_t*, int, const uint8_t*, int, const uint8_t*, int,
                               uint8_t*, int, int, int);

enum class FromShape : uint8_t { kPacked, kPlanar, kBiplanar, kLuma };

struct FromEntry {
  uint32_t code;
  FromShape shape;
  uint8_t bpp;             // packed: bytes per pixel of the default stride
  bool pairs;              // packed 4:2:2: default stride counts AW pixels
  uint8_t chroma_w_shift;  // planar destinations
  uint8_t chroma_h_shift;
  bool v_first;
  I420ToPackedFn packed;
  I420ToPlanar planar;
  I420ToBiplanar biplanar;
};

const FromEntry kFromI420[] = {
    {kFourccARGB, FromShape::kPacked, 4, false, 0, 0, false, I420ToARGB, nullptr, nullptr},
    {kFourccBGRA, FromShape::kPacked, 4, false, 0, 0, false, I420ToBGRA, nullptr, nullptr},
    {kFourccABGR, FromShape::kPacked, 4, false, 0, 0, false, I420ToABGR, nullptr, nullptr},
    {kFourccRGBA, FromShape::kPacked, 4, false, 0, 0, false, I420ToRGBA, nullptr, nullptr},
    {kFourccAR30, FromShape::kPacked, 4, false, 0, 0, false, I420ToAR30, nullptr, nullptr},
    {kFourcc24BG, FromShape::kPacked, 3, false, 0, 0, false, I420ToRGB24, nullptr, nullptr},
    {kFourccRAW, FromShape::kPacked, 3, false, 0, 0, false, I420ToRAW, nullptr, nullptr},
    {kFourccRGBP, FromShape::kPacked, 2, false, 0, 0, false, I420ToRGB565, nullptr, nullptr},
    {kFourccRGBO, FromShape::kPacked, 2, false, 0, 0, false, I420ToARGB1555, nullptr, nullptr},
    {kFourccR444, FromShape::kPacked, 2, false, 0, 0, false, I420ToARGB4444, nullptr, nullptr},
    {kFourccYUY2, FromShape::kPacked, 2, true, 0, 0, false, I420ToYUY2, nullptr, nullptr},
    {kFourccUYVY, FromShape::kPacked, 2, true, 0, 0, false, I420ToUYVY, nullptr, nullptr},
    {kFourccI420, FromShape::kPlanar, 0, false, 1, 1, false, nullptr, I420Copy, nullptr},
    {kFourccYV12, FromShape::kPlanar, 0, false, 1, 1, true, nullptr, I420Copy, nullptr},
    {kFourccI422, FromShape::kPlanar, 0, false, 1, 0, false, nullptr, I420ToI422, nullptr},
    {kFourccYV16, FromShape::kPlanar, 0, false, 1, 0, true, nullptr, I420ToI422, nullptr},
    {kFourccI444, FromShape::kPlanar, 0, false, 0, 0, false, nullptr, I420ToI444, nullptr},
    {kFourccYV24, FromShape::kPlanar, 0, false, 0, 0, true, nullptr, I420ToI444, nullptr},
    {kFourccNV12, FromShape::kBiplanar, 0, false, 0, 0, false, nullptr, nullptr, I420ToNV12},
    {kFourccNV21, FromShape::kBiplanar, 0, false, 0, 0, false, nullptr, nullptr, I420ToNV21},
    {kFourccI400, FromShape::kLuma, 0, false, 0, 0, false, nullptr, nullptr, nullptr},
};

inline uint8_t* Offset(uint8_t* p, int64_t bytes) { return p + static_cast<ptrdiff_t>(bytes); }

}  // namespace

extern "C" {

int ConvertToI420(const uint8_t* sample, uint32_t sample_size, uint8_t* dst_y, int dst_stride_y,
                  uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int crop_x,
                  int crop_y, int src_width, int src_height, int crop_width, int crop_height,
                  RotationDegrees rotation, uint32_t fourcc) {
  const uint32_t code = CanonicalFourCC(fourcc);
  const int64_t crop_rows = crop_height < 0 ? -static_cast<int64_t>(crop_height) : crop_height;
  const bool one_pass =
      code == kFourccI420 || code == kFourccYV12 || code == kFourccNV12 || code == kFourccNV21;
  const bool use_temp = (rotation != kRotationDegrees0 && !one_pass) || dst_y == sample;
  if (AnyNull(sample, dst_y, dst_u, dst_v) || crop_width <= 0 || src_width <= 0 ||
      crop_height == 0 || src_height == 0) {
    return -1;
  }
  // A code outside the table is refused before the temporary image is taken: its crop
  // window is never checked against a frame, so its size would be the caller's word alone.
  const ToI420Entry* entry = Find(kToI420, code);
  Window win;
  if (entry == nullptr ||
      !SampleGeometry(*entry->layout, src_width, src_height)
           .Locate(sample, sample_size, crop_x, crop_y, crop_width, crop_rows, &win)) {
    return -1;
  }
  // The window's rows fit an int: they lie inside the source frame.
  const int rows = static_cast<int>(crop_rows);
  const int height = src_height < 0 ? -rows : rows;
  // A window as wide as the largest int is possible when the sample claims 2 GiB or more.
  const int half_w = static_cast<int>((static_cast<int64_t>(crop_width) + 1) >> 1);
  const int half_h = static_cast<int>((static_cast<int64_t>(rows) + 1) >> 1);
  const uint64_t y_bytes = static_cast<uint64_t>(crop_width) * static_cast<uint64_t>(rows);
  const uint64_t c_bytes = static_cast<uint64_t>(half_w) * static_cast<uint64_t>(half_h);
  TemporaryImage temp(use_temp, y_bytes + 2 * c_bytes);
  if (use_temp) {
    if (!temp.fits()) return -1;
    if (temp.data() == nullptr) return 1;
  }
  if (!use_temp) {
    const I420Planes dst = {{dst_y, dst_u, dst_v}, {dst_stride_y, dst_stride_u, dst_stride_v}};
    return ToI420FirstStage(*entry, win, dst, crop_width, height, rotation);
  }
  uint8_t* ty = temp.data();
  uint8_t* tu = ty + y_bytes;
  uint8_t* tv = tu + c_bytes;
  const I420Planes tmp = {{ty, tu, tv}, {crop_width, half_w, half_w}};
  const int r = ToI420FirstStage(*entry, win, tmp, crop_width, height, kRotationDegrees0);
  if (r != 0) return r;
  return I420Rotate(ty, crop_width, tu, half_w, tv, half_w, dst_y, dst_stride_y, dst_u,
                    dst_stride_u, dst_v, dst_stride_v, crop_width, rows, rotation);
}

int ConvertToARGB(const uint8_t* sample, uint32_t sample_size, uint8_t* dst_argb,
                  int dst_stride_argb, int crop_x, int crop_y, int src_width, int src_height,
                  int crop_width, int crop_height, RotationDegrees rotation, uint32_t fourcc) {
  const uint32_t code = CanonicalFourCC(fourcc);
  const int64_t crop_rows = crop_height < 0 ? -static_cast<int64_t>(crop_height) : crop_height;
  const bool use_temp =
      (rotation != kRotationDegrees0 && code != kFourccARGB) || dst_argb == sample;
  if (AnyNull(sample, dst_argb) || crop_width <= 0 || src_width <= 0 || crop_height == 0 ||
      src_height == 0) {
    return -1;
  }
  const ToARGBEntry* entry = Find(kToARGB, code);  // unknown codes: as in ConvertToI420
  Window win;
  if (entry == nullptr ||
      !SampleGeometry(*entry->layout, src_width, src_height)
           .Locate(sample, sample_size, crop_x, crop_y, crop_width, crop_rows, &win)) {
    return -1;
  }
  const int rows = static_cast<int>(crop_rows);
  const int height = src_height < 0 ? -rows : rows;
  const uint64_t temp_stride = 4 * static_cast<uint64_t>(crop_width);
  TemporaryImage temp(use_temp && temp_stride <= INT_MAX,
                      temp_stride * static_cast<uint64_t>(rows));
  if (use_temp) {
    if (!temp.fits() || temp_stride > INT_MAX) return -1;
    if (temp.data() == nullptr) return 1;
  }
  if (!use_temp) {
    if (code == kFourccARGB && rotation != kRotationDegrees0) {
      // Rotated straight from the sample.
      return ARGBRotate(win.plane[0], win.stride[0], dst_argb, dst_stride_argb, crop_width, height,
                        rotation);
    }
    return ToARGBFirstStage(*entry, win, dst_argb, dst_stride_argb, crop_width, height);
  }
  const int stride = static_cast<int>(temp_stride);
  const int r = ToARGBFirstStage(*entry, win, temp.data(), stride, crop_width, height);
  if (r != 0) return r;
  return ARGBRotate(temp.data(), stride, dst_argb, dst_stride_argb, crop_width, rows, rotation);
}

int ConvertFromI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                    const uint8_t* src_v, int src_stride_v, uint8_t* dst_sample,
                    int dst_sample_stride, int width, int height, uint32_t fourcc) {
  const uint32_t code = CanonicalFourCC(fourcc);
  if (AnyNull(src_y, src_u, src_v, dst_sample) || height == 0 || width <= 0) return -1;
  const FromEntry* e = Find(kFromI420, code);
  if (e == nullptr) return -1;
  // Planes are laid out by the number of rows; a negative height is passed on as a flip.
  const int64_t rows = height < 0 ? -static_cast<int64_t>(height) : height;
  const int64_t aw = (static_cast<int64_t>(width) + 1) & ~int64_t{1};
  int64_t s = dst_sample_stride;
  switch (e->shape) {
    case FromShape::kPacked: {
      if (s == 0) s = e->pairs ? 2 * aw : static_cast<int64_t>(e->bpp) * width;
      if (s > INT_MAX) return -1;
      return e->packed(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_sample,
                       static_cast<int>(s), width, height);
    }
    case FromShape::kLuma:
      if (s == 0) s = width;
      return I400Copy(src_y, src_stride_y, dst_sample, static_cast<int>(s), width, height);
    case FromShape::kBiplanar: {
      // With the default stride the interleaved plane's rows are AW bytes apart, so an odd
      // width's last pair never runs into the next row; it still starts after width x rows.
      const int64_t uv_stride = s == 0 ? aw : s;
      if (s == 0) s = width;
      if (uv_stride > INT_MAX) return -1;
      return e->biplanar(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_sample,
                         static_cast<int>(s), Offset(dst_sample, s * rows),
                         static_cast<int>(uv_stride), width, height);
    }
    case FromShape::kPlanar: {
      if (s == 0) s = width;
      const int64_t cs = e->chroma_w_shift ? (s + 1) / 2 : s;
      const int64_t crows = e->chroma_h_shift ? (rows + 1) / 2 : rows;
      uint8_t* first = Offset(dst_sample, s * rows);
      uint8_t* second = Offset(first, cs * crows);
      uint8_t* du = e->v_first ? second : first;
      uint8_t* dv = e->v_first ? first : second;
      return e->planar(src_y, src_stride_y, src_u, src_stride_u, src_v, src_stride_v, dst_sample,
                       static_cast<int>(s), du, static_cast<int>(cs), dv, static_cast<int>(cs),
                       width, height);
    }
  }
  return -1;
}

}  // extern "C"
