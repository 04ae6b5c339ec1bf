// The numpy binding of libqv_yuv: image layouts as tables of planes, one conversion table of
// C functions, argument checks that name the argument, and the GIL released around every call.
#include <dlfcn.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "qv_yuv/qv_yuv.h"

namespace py = pybind11;

namespace {

// Expands a printf-style pattern into a fixed 512-byte buffer. vsnprintf cuts longer text at 511
// characters and still terminates it, so an overlong message comes out shortened. Arguments for %s
// must be C strings; callers that pass c_str() of a temporary rely on it living until the full
// call expression ends.
std::string Format(const char* fmt, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(buf, sizeof(buf), fmt, ap);
  va_end(ap);
  return buf;
}

// Both throwers are marked noreturn, so a value-returning function such as FindLayout or FilterOf
// may end in one, and a branch chain may leave rc and call unset in its final else. pybind11 turns
// the exceptions into Python's ValueError and TypeError.
[[noreturn]] void ValueError(const std::string& m) { throw py::value_error(m); }
[[noreturn]] void TypeError(const std::string& m) { throw py::type_error(m); }

// ---- Layouts ------------------------------------------------------------------------------

// One plane of a layout: its samples (1 or 2 bytes), channels of its last axis (0 for a 2-D
// plane), subsampling shifts and how many values one subsampled column holds (4 for the
// byte groups of packed 4:2:2).
struct PlaneSpec {
  // Used in two ways: it is appended to the argument's name in error messages, as in "x.u", and
  // exported to Python in the layouts attribute.
  const char* name;
  int sample_bytes;
  int channels;
  // A shift of 1 halves that axis rounding up, and 0 leaves it at full size; PlaneRows and
  // PlaneCols do the arithmetic.
  int xshift;
  int yshift;
  int group;
};

// A layout: its planes, whether it is RGB, the bits of its samples and the subsampling of
// its chroma (log2 across and down; kNoChroma for luma only), which convert() uses to pick
// the route through intermediate layouts that loses the least.
constexpr int kNoChroma = 9;
struct LayoutSpec {
  const char* name;
  // The order here is the order of the frame's sequence in Python and of the (pointer, stride)
  // pairs handed to the C functions, so rearranging planes changes which memory each parameter
  // receives.
  std::vector<PlaneSpec> planes;
  bool rgb;
  int bits;
  int chroma_x;
  int chroma_y;
  const char* doc;
};

// Full-size luma planes for 8-bit and 16-bit samples. Beyond the table rows, BlendPlanes and
// ScalePlane16 use them to allocate single-plane results.
constexpr PlaneSpec kY8{"y", 1, 0, 0, 0, 1};
constexpr PlaneSpec kY16{"y", 2, 0, 0, 0, 1};

// To add a layout, add its row here and its conversions to Conversions() below.
const std::vector<LayoutSpec>& Layouts() {
  // Built once on first use and constant afterwards, so the references returned by FindLayout stay
  // valid for the life of the process. Within a row the values follow LayoutSpec: name, planes,
  // rgb, bits, chroma_x, chroma_y, doc. Within a plane they follow PlaneSpec: name, sample bytes,
  // channels, xshift, yshift, group.
  static const std::vector<LayoutSpec> layouts = {
      {"I420",
       {kY8, {"u", 1, 0, 1, 1, 1}, {"v", 1, 0, 1, 1, 1}},
       false,
       8,
       1,
       1,
       "planar 4:2:0: y (h, w), u and v ((h+1)//2, (w+1)//2), uint8"},
      {"I422",
       {kY8, {"u", 1, 0, 1, 0, 1}, {"v", 1, 0, 1, 0, 1}},
       false,
       8,
       1,
       0,
       "planar 4:2:2: y (h, w), u and v (h, (w+1)//2), uint8"},
      {"I444",
       {kY8, {"u", 1, 0, 0, 0, 1}, {"v", 1, 0, 0, 0, 1}},
       false,
       8,
       0,
       0,
       "planar 4:4:4: y, u and v (h, w), uint8"},
      {"I400", {kY8}, false, 8, kNoChroma, kNoChroma, "luma only: y (h, w), uint8"},
      {"I010",
       {kY16, {"u", 2, 0, 1, 1, 1}, {"v", 2, 0, 1, 1, 1}},
       false,
       10,
       1,
       1,
       "planar 4:2:0, 10 bits in uint16: y (h, w), u and v ((h+1)//2, (w+1)//2)"},
      {"NV12",
       {kY8, {"uv", 1, 2, 1, 1, 1}},
       false,
       8,
       1,
       1,
       "semi-planar 4:2:0: y (h, w) and uv ((h+1)//2, (w+1)//2, 2) as U, V pairs, uint8"},
      {"NV21",
       {kY8, {"vu", 1, 2, 1, 1, 1}},
       false,
       8,
       1,
       1,
       "semi-planar 4:2:0: y (h, w) and vu ((h+1)//2, (w+1)//2, 2) as V, U pairs, uint8"},
      {"YUY2",
       {{"data", 1, 0, 1, 0, 4}},
       false,
       8,
       1,
       0,
       "packed 4:2:2: data (h, 4*((w+1)//2)), bytes Y0 U Y1 V per pixel pair"},
      {"UYVY",
       {{"data", 1, 0, 1, 0, 4}},
       false,
       8,
       1,
       0,
       "packed 4:2:2: data (h, 4*((w+1)//2)), bytes U Y0 V Y1 per pixel pair"},
      {"P010",
       {kY16, {"uv", 2, 2, 1, 1, 1}},
       false,
       10,
       1,
       1,
       "semi-planar 4:2:0, 10 bits in the high bits of uint16: y (h, w) and uv ((h+1)//2, "
       "(w+1)//2, 2) as U, V pairs"},
      {"P210",
       {kY16, {"uv", 2, 2, 1, 0, 1}},
       false,
       10,
       1,
       0,
       "semi-planar 4:2:2, 10 bits in the high bits of uint16: y (h, w) and uv (h, (w+1)//2, "
       "2) as U, V pairs"},
      {"NV16",
       {kY8, {"uv", 1, 2, 1, 0, 1}},
       false,
       8,
       1,
       0,
       "semi-planar 4:2:2: y (h, w) and uv (h, (w+1)//2, 2) as U, V pairs, uint8"},
      {"NV61",
       {kY8, {"vu", 1, 2, 1, 0, 1}},
       false,
       8,
       1,
       0,
       "semi-planar 4:2:2: y (h, w) and vu (h, (w+1)//2, 2) as V, U pairs, uint8"},
      {"NV24",
       {kY8, {"uv", 1, 2, 0, 0, 1}},
       false,
       8,
       0,
       0,
       "semi-planar 4:4:4: y (h, w) and uv (h, w, 2) as U, V pairs, uint8"},
      {"NV42",
       {kY8, {"vu", 1, 2, 0, 0, 1}},
       false,
       8,
       0,
       0,
       "semi-planar 4:4:4: y (h, w) and vu (h, w, 2) as V, U pairs, uint8"},
      {"I210",
       {kY16, {"u", 2, 0, 1, 0, 1}, {"v", 2, 0, 1, 0, 1}},
       false,
       10,
       1,
       0,
       "planar 4:2:2, 10 bits in uint16: y (h, w), u and v (h, (w+1)//2)"},
      {"I410",
       {kY16, {"u", 2, 0, 0, 0, 1}, {"v", 2, 0, 0, 0, 1}},
       false,
       10,
       0,
       0,
       "planar 4:4:4, 10 bits in uint16: y, u and v (h, w)"},
      {"I012",
       {kY16, {"u", 2, 0, 1, 1, 1}, {"v", 2, 0, 1, 1, 1}},
       false,
       12,
       1,
       1,
       "planar 4:2:0, 12 bits in uint16: y (h, w), u and v ((h+1)//2, (w+1)//2)"},
      {"ARGB",
       {{"data", 1, 4, 0, 0, 1}},
       true,
       8,
       0,
       0,
       "(h, w, 4) uint8, bytes B, G, R, A in memory"},
      {"ABGR",
       {{"data", 1, 4, 0, 0, 1}},
       true,
       8,
       0,
       0,
       "(h, w, 4) uint8, bytes R, G, B, A in memory"},
      {"BGRA",
       {{"data", 1, 4, 0, 0, 1}},
       true,
       8,
       0,
       0,
       "(h, w, 4) uint8, bytes A, R, G, B in memory"},
      {"RGBA",
       {{"data", 1, 4, 0, 0, 1}},
       true,
       8,
       0,
       0,
       "(h, w, 4) uint8, bytes A, B, G, R in memory"},
      {"RGB24",
       {{"data", 1, 3, 0, 0, 1}},
       true,
       8,
       0,
       0,
       "(h, w, 3) uint8, bytes B, G, R in memory"},
      {"RAW", {{"data", 1, 3, 0, 0, 1}}, true, 8, 0, 0, "(h, w, 3) uint8, bytes R, G, B in memory"},
      {"RGB565",
       {{"data", 1, 2, 0, 0, 1}},
       true,
       5,
       0,
       0,
       "(h, w, 2) uint8, one little-endian 16-bit word per pixel: B 5 low bits, G 6, R 5 high"},
      {"ARGB1555",
       {{"data", 1, 2, 0, 0, 1}},
       true,
       5,
       0,
       0,
       "(h, w, 2) uint8, one little-endian 16-bit word per pixel: B 5, G 5, R 5, A 1 high bit"},
      {"ARGB4444",
       {{"data", 1, 2, 0, 0, 1}},
       true,
       4,
       0,
       0,
       "(h, w, 2) uint8, one little-endian 16-bit word per pixel: B 4, G 4, R 4, A 4 high"},
      {"AR30",
       {{"data", 1, 4, 0, 0, 1}},
       true,
       10,
       0,
       0,
       "(h, w, 4) uint8, one little-endian 32-bit word per pixel: B 10 low bits, G 10, R 10, "
       "A 2 high"},
      {"AB30",
       {{"data", 1, 4, 0, 0, 1}},
       true,
       10,
       0,
       0,
       "(h, w, 4) uint8, one little-endian 32-bit word per pixel: R 10 low bits, G 10, B 10, "
       "A 2 high"},
  };
  return layouts;
}

// Matches the name exactly, case included, by a linear scan. The arg text is the name of the
// Python argument to blame, so a bad source format reads "src: unknown format" and a bad
// destination reads "to: unknown format".
const LayoutSpec& FindLayout(const std::string& name, const char* arg) {
  for (const LayoutSpec& l : Layouts())
    if (name == l.name) return l;
  // Reached when no row matched; the list of accepted names is put together from the table, so a
  // new layout appears in the message without further work.
  std::string known;
  for (const LayoutSpec& l : Layouts()) known += std::string(known.empty() ? "" : ", ") + l.name;
  ValueError(
      Format("%s: unknown format '%s'; expected one of %s", arg, name.c_str(), known.c_str()));
}

// Divides by 2^yshift rounding up, so an odd last row still has chroma: h = 5 with yshift 1 gives
// (5 + 2 - 1) >> 1 = 3, and yshift 0 gives h back. The sum is done in 64 bits so that adding to a
// large h cannot overflow int.
int PlaneRows(const PlaneSpec& p, int h) {
  return static_cast<int>((int64_t{h} + (1 << p.yshift) - 1) >> p.yshift);
}
// Same rounding as PlaneRows, then multiplied by the values each subsampled column holds. For w =
// 5, the u plane of I420 has (5 + 1) >> 1 = 3 columns, while YUY2 has 3 * 4 = 12 bytes because the
// odd last pixel still takes a whole group.
int PlaneCols(const PlaneSpec& p, int w) {
  return static_cast<int>(((int64_t{w} + (1 << p.xshift) - 1) >> p.xshift) * p.group);
}

// Gives the numpy shape, rows first, that a plane must have for a w x h image. CheckPlane demands
// it of inputs and NewPlane allocates it for outputs, so both sides share one rule. NV12 at 640 x
// 480 gives (480, 640) for y and (240, 320, 2) for uv.
std::vector<py::ssize_t> PlaneShape(const PlaneSpec& p, int w, int h) {
  std::vector<py::ssize_t> s{PlaneRows(p, h), PlaneCols(p, w)};
  if (p.channels) s.push_back(p.channels);
  return s;
}

// Writes a shape as Python prints a tuple, including the trailing comma of a one-element one:
// (480,) but (480, 640).
std::string ShapeText(const std::vector<py::ssize_t>& s) {
  std::string t = "(";
  for (size_t i = 0; i < s.size(); ++i) t += (i ? ", " : "") + std::to_string(s[i]);
  return t + (s.size() == 1 ? ",)" : ")");
}

// A plane as the library takes it: the first sample of the top row and the row stride in
// the plane's units (bytes, or samples for 16-bit planes). The array is kept for lifetime.
struct Plane {
  // A borrowed address into a numpy array with no reference held, so the array must outlive the
  // Plane. With a negative stride this is the top row of the view, which then lies at the highest
  // address of the rows.
  void* data = nullptr;
  int stride = 0;
};

const char* DtypeName(int sample_bytes) { return sample_bytes == 2 ? "uint16" : "uint8"; }

// The limits apply to the image size, before subsampling. Capping both sides at 32768 also keeps
// row sizes far inside int: the widest 4-byte row is 32768 * 4 = 131072 bytes.
void CheckImageSize(int w, int h) {
  if (w < 1 || h < 1)
    ValueError(Format("image size %d x %d: width and height must be at least 1", w, h));
  if (w > 32768 || h > 32768)
    ValueError(Format("image size %d x %d: width and height must be at most 32768", w, h));
}

// Names an argument and what it should hold; the text is made only for an error message.
struct Label {
  // There are two ways to fill a Label: arg and what for a free-standing array, or arg, plane,
  // layout, w and h for a plane of a frame. One of what and layout must be set, because What()
  // would otherwise build a string from a null pointer.
  const char* arg;
  const char* what = nullptr;  // or, for a plane of a frame:
  const char* plane = nullptr;
  const LayoutSpec* layout = nullptr;
  int w = 0, h = 0;
  // Gives "x" for a lone array and "x.uv" for a plane of a frame, so a message points at the exact
  // member that failed.
  std::string Arg() const { return plane ? std::string(arg) + "." + plane : arg; }
  std::string What() const {
    return layout ? Format("the %s plane of %s %d x %d", plane, layout->name, w, h) : what;
  }
};

// Checks that obj is a numpy array of the plane's dtype and shape whose columns lie next to
// each other; rows may lie at any distance, negative ones included (views from [::-1]).
// Arrays whose columns do not touch (x[:, ::2]) are refused rather than copied behind the
// caller's back.
Plane CheckArray(const py::handle& obj, int sample_bytes, const std::vector<py::ssize_t>& shape,
                 const Label& label) {
  // This test has to come first: the borrowed py::array made below reinterprets the object without
  // checking it, and the shape and stride reads depend on it really being an array.
  if (!py::isinstance<py::array>(obj))
    TypeError(Format("%s: expected a numpy array (%s %s), got %s", label.Arg().c_str(),
                     DtypeName(sample_bytes), label.What().c_str(),
                     std::string(py::str(py::type::of(obj).attr("__name__"))).c_str()));
  // array_t's test compares the dtype for equivalence and does not convert. A uint16 array in
  // foreign byte order therefore fails here, where a cast would have quietly made a copy.
  bool dtype_ok = sample_bytes == 1 ? py::isinstance<py::array_t<uint8_t>>(obj)
                                    : py::isinstance<py::array_t<uint16_t>>(obj);
  py::array a = py::reinterpret_borrow<py::array>(obj);
  if (!dtype_ok)
    TypeError(Format("%s: expected dtype %s (native byte order) for %s, got %s",
                     label.Arg().c_str(), DtypeName(sample_bytes), label.What().c_str(),
                     std::string(py::str(a.dtype())).c_str()));
  // The dimension counts are compared first because std::equal walks as many entries as shape has;
  // with fewer dimensions in the array it would read beyond the end of a.shape().
  if (static_cast<size_t>(a.ndim()) != shape.size() ||
      !std::equal(shape.begin(), shape.end(), a.shape()))
    ValueError(
        Format("%s: expected shape %s for %s, got %s", label.Arg().c_str(),
               ShapeText(shape).c_str(), label.What().c_str(),
               ShapeText(std::vector<py::ssize_t>(a.shape(), a.shape() + a.ndim())).c_str()));
  const py::ssize_t item = sample_bytes;
  // Refuses views such as x[..., ::-1], whose channel stride is -1 rather than 1. An axis of
  // length one is exempt, since no step is ever taken along it and its stride means nothing.
  if (shape.size() == 3 && a.strides(2) != item && shape[2] > 1)
    ValueError(
        Format("%s: the channels of a pixel must be adjacent (stride %zd bytes, expected "
               "%zd); pass numpy.ascontiguousarray(%s)",
               label.Arg().c_str(), a.strides(2), item, label.Arg().c_str()));
  // Bytes from one column to the next: 1 for an 8-bit plane, 4 for ARGB, 2 for the uv plane of
  // NV12 and 4 for that of P010 (two channels of two bytes).
  const py::ssize_t col = shape.size() == 3 ? item * shape[2] : item;
  if (shape[1] > 1 && a.strides(1) != col)
    ValueError(
        Format("%s: columns must be adjacent (column stride %zd bytes, expected %zd); "
               "strided or reversed columns are not copied implicitly: pass "
               "numpy.ascontiguousarray(%s)",
               label.Arg().c_str(), a.strides(1), col, label.Arg().c_str()));
  // Byte distance between rows, kept signed. A flipped 640-pixel ARGB image, x[::-1], arrives with
  // -2560 and a data pointer at its last row in memory, and the library walks it upwards from
  // there.
  py::ssize_t row = a.strides(0);
  // Substituting the packed row size keeps an arbitrary stride that numpy may report for a one-row
  // array from failing the two checks below.
  if (shape[0] == 1) row = col * shape[1];  // a single row: its stride is never followed
  // Can trigger for 16-bit planes alone, as any stride divides by 1. A uint16 view with rows 1281
  // bytes apart has no whole sample stride and could not be expressed in the library's units.
  if (row % item != 0)
    ValueError(Format("%s: row stride %zd bytes is not a whole number of samples",
                      label.Arg().c_str(), row));
  // The lower limit is -INT_MAX and not INT_MIN, so the resulting stride can be negated without
  // overflow.
  if (row / item > INT_MAX || row / item < -INT_MAX)
    ValueError(Format("%s: row stride %zd bytes does not fit the library's int strides",
                      label.Arg().c_str(), row));
  Plane p;
  // data() accepts read-only arrays, where mutable_data() would throw, so constant images can
  // serve as inputs. The cast merely fits Plane's single pointer type, shared by sources and
  // destinations; memory obtained through this function is to be treated as input.
  p.data = const_cast<void*>(a.data());
  p.stride = static_cast<int>(row / item);
  return p;
}

// Fills the frame variant of Label and lets CheckArray do the work with the shape PlaneShape
// derives from the full image size. Here w and h are those of the image, not of the subsampled
// plane.
Plane CheckPlane(const py::handle& obj, const LayoutSpec& l, const PlaneSpec& ps, int w, int h,
                 const char* arg) {
  Label label{arg};
  label.plane = ps.name;
  label.layout = &l;
  label.w = w;
  label.h = h;
  return CheckArray(obj, ps.sample_bytes, PlaneShape(ps, w, h), label);
}

// Allocates an uninitialised, C-contiguous array and describes it in *p. Each C call is expected
// to fill it; on a reported failure the exception discards it. The returned array owns the memory,
// so it must be kept for as long as *p is in use.
py::array NewPlane(const PlaneSpec& ps, int w, int h, Plane* p) {
  std::vector<py::ssize_t> shape = PlaneShape(ps, w, h);
  py::array a = ps.sample_bytes == 2 ? py::array(py::dtype::of<uint16_t>(), shape)
                                     : py::array(py::dtype::of<uint8_t>(), shape);
  p->data = a.mutable_data();
  // numpy counts strides in bytes and the library in samples: a 16-bit plane 640 wide has 1280 / 2
  // = 640.
  p->stride = static_cast<int>(a.strides(0) / ps.sample_bytes);
  return a;
}

// Turns a non-zero library result into a ValueError that names the C function, its code and the
// sizes involved. It builds a Python exception, so it must run with the GIL held, after the
// release scope has closed.
[[noreturn]] void CallFailed(const char* call, int rc, const std::string& sizes) {
  ValueError(Format("%s returned %d for %s", call, rc, sizes.c_str()));
}

// ---- The conversion table -------------------------------------------------------------------

// Every table function takes (pointer, stride) pairs, sources first, then width and height.
// The adapter lays the checked planes of source and destination into those pairs.
template <class T>
T PairArg(const Plane& p) {
  // The parameter's own type selects what it receives: a pointer parameter gets the plane's
  // address cast to that type, anything else gets the stride. No check of the sample type happens
  // here; it rests on the table row naming layouts that suit the function.
  if constexpr (std::is_pointer_v<T>)
    return reinterpret_cast<T>(p.data);
  else
    return p.stride;
}

// True for pointers to uint8_t or uint16_t, const or not. Pointers to other types do not count as
// planes, which is how a coefficient record in a Matrix signature stays out of the totals below.
template <class T>
constexpr bool kSamplePointer =
    std::is_pointer_v<T> && (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, uint8_t> ||
                             std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, uint16_t>);

// The planes' pairs, then (for the Matrix forms) the coefficient record, then the sizes.
template <class... Args, class... Tail, size_t... I>
int CallPairs(int (*f)(Args...), const Plane* planes, std::index_sequence<I...>, Tail... tail) {
  using Tuple = std::tuple<Args...>;
  return f(PairArg<std::tuple_element_t<I, Tuple>>(planes[I / 2])..., tail...);
}

// Counts the parameters that are const sample pointers, relying on the C signatures marking inputs
// const. For I420ToARGB this gives 3, and AllPlanes gives 4.
template <class... Args>
constexpr int SourcePlanes(int (*)(Args...)) {
  return ((kSamplePointer<Args> && std::is_const_v<std::remove_pointer_t<Args>>)+... + 0);
}
// Counts sample pointers of either constness, sources and destinations together. The thunks double
// it to get the number of leading arguments, and CheckTable compares it with the layouts.
template <class... Args>
constexpr int AllPlanes(int (*)(Args...)) {
  return (kSamplePointer<Args> + ... + 0);
}

using Thunk = int (*)(const Plane* planes, int w, int h);

// Taking the C function as a template argument yields a separate plain function for each, all with
// the Thunk signature. Functions with different parameter lists can thus sit in one table column,
// with the call inside each still checked by the compiler.
template <auto F>
int ThunkOf(const Plane* planes, int w, int h) {
  return CallPairs(F, planes, std::make_index_sequence<2 * AllPlanes(F)>{}, w, h);
}
// As ThunkOf, with the record's address bound at compile time and passed between the last plane
// and the width.
template <auto F, auto Record>
int MatrixThunkOf(const Plane* planes, int w, int h) {
  return CallPairs(F, planes, std::make_index_sequence<2 * AllPlanes(F)>{}, Record, w, h);
}

struct Conversion {
  const char* src;
  const char* dst;
  // An empty matrix also acts as a wildcard: FindConversion falls back to such a row whatever
  // matrix the caller named.
  const char* matrix;  // "" where the conversion does not involve a colour matrix
  const char* call;
  const char* record;  // the coefficient record a Matrix form is given, or nullptr
  // Expects an array of exactly `planes` entries, the source's planes first and the destination's
  // after them, both in layout order. It performs no checks and touches no Python objects, so it
  // can run without the GIL.
  Thunk fn;
  // The counts are taken from the C signature, not from the layouts, so CheckTable has two
  // independent sources to compare.
  int sources;
  int planes;
};

// The name is stringised as written in the row, and that text is what error messages and the
// exported conversions list show. The plane counts are deduced from the function's type.
#define QV_ROW(src, dst, matrix, fn) \
  Conversion { src, dst, matrix, #fn, nullptr, &ThunkOf<fn>, SourcePlanes(fn), AllPlanes(fn) }
// A Matrix form: the function takes the record (for swapped layouts, the unswapped record).
#define QV_MATRIX_ROW(src, dst, matrix, fn, record)                                              \
  Conversion {                                                                                   \
    src, dst, matrix, #fn, #record, &MatrixThunkOf<fn, &record>, SourcePlanes(fn), AllPlanes(fn) \
  }

// The Matrix forms of the YUV -> RGB paths for one matrix (m) and its record (rec).
#define QV_YUV_TO_RGB_ROWS_OF(src, pre, m, rec)                                        \
  QV_MATRIX_ROW(src, "ARGB", m, pre##ToARGBMatrix, rec),                               \
      QV_MATRIX_ROW(src, "ABGR", m, pre##ToABGRMatrix, rec),                           \
      QV_MATRIX_ROW(src, "RGBA", m, pre##ToRGBAMatrix, rec),                           \
      QV_MATRIX_ROW(src, "BGRA", m, pre##ToBGRAMatrix, rec),                           \
      QV_MATRIX_ROW(src, "RGB24", m, pre##ToRGB24Matrix, rec),                         \
      QV_MATRIX_ROW(src, "RAW", m, pre##ToRAWMatrix, rec),                             \
      QV_MATRIX_ROW(src, "AR30", m, pre##ToAR30Matrix, rec),                           \
      QV_MATRIX_ROW(src, "AB30", m, pre##ToAB30Matrix, rec),                           \
      QV_MATRIX_ROW(src, "RGB565", m, pre##ToRGB565Matrix, rec)
// One use expands to 72 rows: eight source layouts times nine RGB destinations. Each layout is
// given twice, as a string for the table and as a bare token to paste into the function's name, so
// "NV12" and NV12 must agree. ARGB1555 and ARGB4444 are not among the destinations.
#define QV_YUV_TO_RGB_ROWS(m, rec)                                                     \
  QV_YUV_TO_RGB_ROWS_OF("I420", I420, m, rec), QV_YUV_TO_RGB_ROWS_OF("I422", I422, m, rec), \
      QV_YUV_TO_RGB_ROWS_OF("I444", I444, m, rec),                                     \
      QV_YUV_TO_RGB_ROWS_OF("I010", I010, m, rec),                                     \
      QV_YUV_TO_RGB_ROWS_OF("NV12", NV12, m, rec),                                     \
      QV_YUV_TO_RGB_ROWS_OF("NV21", NV21, m, rec),                                     \
      QV_YUV_TO_RGB_ROWS_OF("YUY2", YUY2, m, rec), QV_YUV_TO_RGB_ROWS_OF("UYVY", UYVY, m, rec)
// The layouts that have Matrix forms only (no named per-matrix functions), for every matrix.
#define QV_FORMAT_ROWS(m, rec)                                                          \
  QV_MATRIX_ROW("P010", "ARGB", m, P010ToARGBMatrix, rec),                              \
      QV_MATRIX_ROW("P010", "AR30", m, P010ToAR30Matrix, rec),                          \
      QV_MATRIX_ROW("P210", "ARGB", m, P210ToARGBMatrix, rec),                          \
      QV_MATRIX_ROW("P210", "AR30", m, P210ToAR30Matrix, rec),                          \
      QV_MATRIX_ROW("NV16", "ARGB", m, NV16ToARGBMatrix, rec),                          \
      QV_MATRIX_ROW("NV61", "ARGB", m, NV61ToARGBMatrix, rec),                          \
      QV_MATRIX_ROW("NV24", "ARGB", m, NV24ToARGBMatrix, rec),                          \
      QV_MATRIX_ROW("NV42", "ARGB", m, NV42ToARGBMatrix, rec),                          \
      QV_MATRIX_ROW("I210", "ARGB", m, I210ToARGBMatrix, rec),                          \
      QV_MATRIX_ROW("I210", "AR30", m, I210ToAR30Matrix, rec),                          \
      QV_MATRIX_ROW("I410", "ARGB", m, I410ToARGBMatrix, rec),                          \
      QV_MATRIX_ROW("I410", "AR30", m, I410ToAR30Matrix, rec),                          \
      QV_MATRIX_ROW("I012", "ARGB", m, I012ToARGBMatrix, rec),                          \
      QV_MATRIX_ROW("I012", "AR30", m, I012ToAR30Matrix, rec)
// RGB -> YUV through a coefficient record of that direction.
#define QV_RGB_TO_YUV_ROWS_OF(src, pre, m, rec)                  \
  QV_MATRIX_ROW(src, "I420", m, pre##ToI420Matrix, rec),         \
      QV_MATRIX_ROW(src, "I422", m, pre##ToI422Matrix, rec),     \
      QV_MATRIX_ROW(src, "I444", m, pre##ToI444Matrix, rec),     \
      QV_MATRIX_ROW(src, "NV12", m, pre##ToNV12Matrix, rec),     \
      QV_MATRIX_ROW(src, "NV21", m, pre##ToNV21Matrix, rec)
// Expands to 37 rows: seven RGB sources times five YUV destinations, plus AR30 to the two 10-bit
// layouts. The record passed here must be one for the RGB to YUV direction, which differs from the
// kYuv... records used by the macros above.
#define QV_RGB_TO_YUV_ROWS(m, rec)                                                         \
  QV_RGB_TO_YUV_ROWS_OF("ARGB", ARGB, m, rec), QV_RGB_TO_YUV_ROWS_OF("ABGR", ABGR, m, rec), \
      QV_RGB_TO_YUV_ROWS_OF("BGRA", BGRA, m, rec),                                         \
      QV_RGB_TO_YUV_ROWS_OF("RGBA", RGBA, m, rec),                                         \
      QV_RGB_TO_YUV_ROWS_OF("RGB24", RGB24, m, rec),                                       \
      QV_RGB_TO_YUV_ROWS_OF("RAW", RAW, m, rec), QV_RGB_TO_YUV_ROWS_OF("AR30", AR30, m, rec), \
      QV_MATRIX_ROW("AR30", "I010", m, AR30ToI010Matrix, rec),                             \
      QV_MATRIX_ROW("AR30", "P010", m, AR30ToP010Matrix, rec)

// One row per C function: source layout, destination layout, matrix, function (and record).
// Matrix names: bt601 (limited range), jpeg (BT.601 full range), bt709 (limited range),
// bt709full, bt2020 (limited range, non-constant luminance) and bt2020full. A new
// matrix or layout is one row per function here (and a row in Layouts()); the Python side
// takes its names from this table.
const std::vector<Conversion>& Conversions() {
  // FindConversion keeps pointers into this vector, which works because it is built once and never
  // changes. The combination of source, destination and matrix should be unique: of two rows with
  // the same three, the index keeps the later one, although both would be exported to Python.
  static const std::vector<Conversion> rows = {
      // YUV layouts among themselves
      QV_ROW("I420", "I420", "", I420Copy),
      QV_ROW("I422", "I422", "", I422Copy),
      QV_ROW("I444", "I444", "", I444Copy),
      QV_ROW("I010", "I010", "", I010Copy),
      QV_ROW("I400", "I400", "", I400Copy),
      QV_ROW("I420", "I400", "", I420ToI400),
      QV_ROW("NV12", "I420", "", NV12ToI420),
      QV_ROW("NV21", "I420", "", NV21ToI420),
      QV_ROW("I420", "NV12", "", I420ToNV12),
      QV_ROW("I420", "NV21", "", I420ToNV21),
      QV_ROW("NV21", "NV12", "", NV21ToNV12),
      QV_ROW("NV12", "NV21", "", NV21ToNV12),  // exchanging the pair order is its own inverse
      QV_ROW("I400", "I420", "", I400ToI420),
      QV_ROW("I400", "NV21", "", I400ToNV21),
      QV_ROW("I010", "I420", "", I010ToI420),
      QV_ROW("I420", "I010", "", I420ToI010),
      QV_ROW("I422", "I420", "", I422ToI420),
      QV_ROW("I444", "I420", "", I444ToI420),
      QV_ROW("I420", "I422", "", I420ToI422),
      QV_ROW("I420", "I444", "", I420ToI444),
      QV_ROW("I422", "NV21", "", I422ToNV21),
      QV_ROW("I444", "NV21", "", I444ToNV21),
      QV_ROW("YUY2", "I420", "", YUY2ToI420),
      QV_ROW("UYVY", "I420", "", UYVYToI420),
      QV_ROW("YUY2", "I422", "", YUY2ToI422),
      QV_ROW("UYVY", "I422", "", UYVYToI422),
      QV_ROW("YUY2", "I400", "", YUY2ToY),
      QV_ROW("YUY2", "NV12", "", YUY2ToNV12),
      QV_ROW("UYVY", "NV12", "", UYVYToNV12),
      QV_ROW("I422", "YUY2", "", I422ToYUY2),
      QV_ROW("I422", "UYVY", "", I422ToUYVY),
      QV_ROW("I420", "YUY2", "", I420ToYUY2),
      QV_ROW("I420", "UYVY", "", I420ToUYVY),
      // YUV to RGB
      QV_ROW("I420", "ARGB", "bt601", I420ToARGB),
      QV_ROW("I420", "ABGR", "bt601", I420ToABGR),
      QV_ROW("I420", "RGBA", "bt601", I420ToRGBA),
      QV_ROW("I420", "BGRA", "bt601", I420ToBGRA),
      QV_ROW("I420", "RGB24", "bt601", I420ToRGB24),
      QV_ROW("I420", "RAW", "bt601", I420ToRAW),
      QV_ROW("I420", "RGB565", "bt601", I420ToRGB565),
      QV_ROW("I420", "ARGB1555", "bt601", I420ToARGB1555),
      QV_ROW("I420", "ARGB4444", "bt601", I420ToARGB4444),
      QV_ROW("I420", "AR30", "bt601", I420ToAR30),
      QV_ROW("I420", "ARGB", "jpeg", J420ToARGB),
      QV_ROW("I420", "ABGR", "jpeg", J420ToABGR),
      QV_ROW("I420", "RGB565", "jpeg", J420ToRGB565),
      QV_ROW("I420", "ARGB", "bt709", H420ToARGB),
      QV_ROW("I420", "ABGR", "bt709", H420ToABGR),
      QV_ROW("I420", "RGB24", "bt709", H420ToRGB24),
      QV_ROW("I420", "RAW", "bt709", H420ToRAW),
      QV_MATRIX_ROW("I420", "RGB565", "bt709", I420ToRGB565Matrix, kYuvH709Constants),
      QV_ROW("I420", "AR30", "bt709", H420ToAR30),
      QV_ROW("I422", "ARGB", "bt601", I422ToARGB),
      QV_ROW("I422", "ABGR", "bt601", I422ToABGR),
      QV_ROW("I422", "RGBA", "bt601", I422ToRGBA),
      QV_ROW("I422", "BGRA", "bt601", I422ToBGRA),
      QV_ROW("I422", "RGB565", "bt601", I422ToRGB565),
      QV_ROW("I422", "ARGB", "jpeg", J422ToARGB),
      QV_ROW("I422", "ABGR", "jpeg", J422ToABGR),
      QV_ROW("I422", "ARGB", "bt709", H422ToARGB),
      QV_ROW("I422", "ABGR", "bt709", H422ToABGR),
      QV_ROW("I444", "ARGB", "bt601", I444ToARGB),
      QV_ROW("I444", "ABGR", "bt601", I444ToABGR),
      QV_ROW("I444", "ARGB", "jpeg", J444ToARGB),
      QV_ROW("I010", "ARGB", "bt601", I010ToARGB),
      QV_ROW("I010", "ABGR", "bt601", I010ToABGR),
      QV_ROW("I010", "AR30", "bt601", I010ToAR30),
      QV_ROW("I010", "AB30", "bt601", I010ToAB30),
      QV_ROW("I010", "ARGB", "bt709", H010ToARGB),
      QV_ROW("I010", "ABGR", "bt709", H010ToABGR),
      QV_ROW("I010", "AR30", "bt709", H010ToAR30),
      QV_ROW("I010", "AB30", "bt709", H010ToAB30),
      QV_ROW("I400", "ARGB", "bt601", I400ToARGB),
      QV_ROW("I400", "ARGB", "jpeg", J400ToARGB),
      QV_ROW("NV12", "ARGB", "bt601", NV12ToARGB),
      QV_ROW("NV21", "ARGB", "bt601", NV21ToARGB),
      QV_ROW("NV12", "ABGR", "bt601", NV12ToABGR),
      QV_ROW("NV21", "ABGR", "bt601", NV21ToABGR),
      QV_ROW("NV12", "RGB24", "bt601", NV12ToRGB24),
      QV_ROW("NV21", "RGB24", "bt601", NV21ToRGB24),
      QV_ROW("NV12", "RAW", "bt601", NV12ToRAW),
      QV_ROW("NV21", "RAW", "bt601", NV21ToRAW),
      QV_ROW("NV12", "RGB565", "bt601", NV12ToRGB565),
      QV_ROW("YUY2", "ARGB", "bt601", YUY2ToARGB),
      QV_ROW("UYVY", "ARGB", "bt601", UYVYToARGB),
      // RGB to YUV
      QV_ROW("ARGB", "I420", "bt601", ARGBToI420),
      QV_ROW("BGRA", "I420", "bt601", BGRAToI420),
      QV_ROW("ABGR", "I420", "bt601", ABGRToI420),
      QV_ROW("RGBA", "I420", "bt601", RGBAToI420),
      QV_ROW("RGB24", "I420", "bt601", RGB24ToI420),
      QV_ROW("RAW", "I420", "bt601", RAWToI420),
      QV_ROW("RGB565", "I420", "bt601", RGB565ToI420),
      QV_ROW("ARGB1555", "I420", "bt601", ARGB1555ToI420),
      QV_ROW("ARGB4444", "I420", "bt601", ARGB4444ToI420),
      QV_ROW("ARGB", "I420", "jpeg", ARGBToJ420),
      QV_ROW("ARGB", "I444", "bt601", ARGBToI444),
      QV_ROW("ARGB", "I422", "bt601", ARGBToI422),
      QV_ROW("ARGB", "I422", "jpeg", ARGBToJ422),
      QV_ROW("ARGB", "NV12", "bt601", ARGBToNV12),
      QV_ROW("ARGB", "NV21", "bt601", ARGBToNV21),
      QV_ROW("ARGB", "YUY2", "bt601", ARGBToYUY2),
      QV_ROW("ARGB", "UYVY", "bt601", ARGBToUYVY),
      QV_ROW("ARGB", "I400", "bt601", ARGBToI400),
      QV_ROW("ARGB", "I400", "jpeg", ARGBToJ400),
      // RGB repacking
      QV_ROW("ARGB", "ARGB", "", ARGBCopy),
      QV_ROW("BGRA", "ARGB", "", BGRAToARGB),
      QV_ROW("ARGB", "BGRA", "", ARGBToBGRA),
      QV_ROW("ABGR", "ARGB", "", ABGRToARGB),
      QV_ROW("ARGB", "ABGR", "", ARGBToABGR),
      QV_ROW("RGBA", "ARGB", "", RGBAToARGB),
      QV_ROW("ARGB", "RGBA", "", ARGBToRGBA),
      QV_ROW("RGB24", "ARGB", "", RGB24ToARGB),
      QV_ROW("RAW", "ARGB", "", RAWToARGB),
      QV_ROW("RAW", "RGB24", "", RAWToRGB24),
      QV_ROW("RGB565", "ARGB", "", RGB565ToARGB),
      QV_ROW("ARGB1555", "ARGB", "", ARGB1555ToARGB),
      QV_ROW("ARGB4444", "ARGB", "", ARGB4444ToARGB),
      QV_ROW("AR30", "ARGB", "", AR30ToARGB),
      QV_ROW("AR30", "ABGR", "", AR30ToABGR),
      QV_ROW("AR30", "AB30", "", AR30ToAB30),
      QV_ROW("ARGB", "RGB24", "", ARGBToRGB24),
      QV_ROW("ARGB", "RAW", "", ARGBToRAW),
      QV_ROW("ARGB", "RGB565", "", ARGBToRGB565),
      QV_ROW("ARGB", "ARGB1555", "", ARGBToARGB1555),
      QV_ROW("ARGB", "ARGB4444", "", ARGBToARGB4444),
      QV_ROW("ABGR", "AR30", "", ABGRToAR30),
      QV_ROW("ARGB", "AR30", "", ARGBToAR30),
      // AB30 is AR30 with red and blue exchanged, so the functions that exchange them while
      // converting between ARGB, ABGR and AR30 serve AB30 too.
      QV_ROW("AB30", "ARGB", "", AR30ToABGR),
      QV_ROW("AB30", "ABGR", "", AR30ToARGB),
      QV_ROW("AB30", "AR30", "", AR30ToAB30),
      QV_ROW("ARGB", "AB30", "", ABGRToAR30),
      QV_ROW("ABGR", "AB30", "", ARGBToAR30),
      // The formats among themselves and the layouts above
      QV_ROW("P010", "I010", "", P010ToI010),
      QV_ROW("I010", "P010", "", I010ToP010),
      QV_ROW("P210", "I210", "", P210ToI210),
      QV_ROW("I210", "P210", "", I210ToP210),
      QV_ROW("NV16", "I422", "", NV16ToI422),
      QV_ROW("NV61", "I422", "", NV61ToI422),
      QV_ROW("NV24", "I444", "", NV24ToI444),
      QV_ROW("NV42", "I444", "", NV42ToI444),
      QV_ROW("I422", "NV16", "", I422ToNV16),
      QV_ROW("I422", "NV61", "", I422ToNV61),
      QV_ROW("I444", "NV24", "", I444ToNV24),
      QV_ROW("I444", "NV42", "", I444ToNV42),
      QV_FORMAT_ROWS("bt601", kYuvI601Constants),
      QV_FORMAT_ROWS("jpeg", kYuvJPEGConstants),
      QV_FORMAT_ROWS("bt709", kYuvH709Constants),
      QV_FORMAT_ROWS("bt709full", kYuvF709Constants),
      QV_FORMAT_ROWS("bt2020", kYuv2020Constants),
      QV_FORMAT_ROWS("bt2020full", kYuvV2020Constants),
      // The matrices without named per-matrix functions: every YUV <-> RGB path, both ways
      QV_YUV_TO_RGB_ROWS("bt709full", kYuvF709Constants),
      QV_YUV_TO_RGB_ROWS("bt2020", kYuv2020Constants),
      QV_YUV_TO_RGB_ROWS("bt2020full", kYuvV2020Constants),
      QV_RGB_TO_YUV_ROWS("bt709", kRgbToYuvH709Constants),
      QV_RGB_TO_YUV_ROWS("bt709full", kRgbToYuvF709Constants),
      QV_RGB_TO_YUV_ROWS("bt2020", kRgbToYuv2020Constants),
      QV_RGB_TO_YUV_ROWS("bt2020full", kRgbToYuvV2020Constants),
  };
  return rows;
}
#undef QV_ROW
#undef QV_MATRIX_ROW
#undef QV_YUV_TO_RGB_ROWS_OF
#undef QV_YUV_TO_RGB_ROWS
#undef QV_FORMAT_ROWS
#undef QV_RGB_TO_YUV_ROWS_OF
#undef QV_RGB_TO_YUV_ROWS

// The table's rows checked once against the layouts: each function's planes must be the
// source's then the destination's, or the import fails instead of a call misreading memory.
void CheckTable() {
  // For I420 to NV12 the function must show 3 const planes and 3 + 2 = 5 in total. This compares
  // counts alone; sample width, subsampling and channel order are not visible to it and depend on
  // the row being written correctly.
  for (const Conversion& c : Conversions()) {
    const LayoutSpec& s = FindLayout(c.src, "table");
    const LayoutSpec& d = FindLayout(c.dst, "table");
    if (c.sources != static_cast<int>(s.planes.size()) ||
        c.planes != static_cast<int>(s.planes.size() + d.planes.size()))
      throw std::runtime_error(Format("conversion table: %s does not take %s planes to %s planes",
                                      c.call, c.src, c.dst));
  }
}

// Returns the row for a pair and matrix, or nullptr when the table has no direct function; it does
// not look for a route through a third layout.
const Conversion* FindConversion(const std::string& src, const std::string& dst,
                                 const std::string& matrix) {
  // The index is built on the first call from keys such as "I420>ARGB@bt601". It stores addresses
  // of rows in the static table, so nothing is copied and the pointers do not expire.
  static const std::unordered_map<std::string, const Conversion*> index = [] {
    std::unordered_map<std::string, const Conversion*> m;
    for (const Conversion& c : Conversions())
      m[std::string(c.src) + ">" + c.dst + "@" + c.matrix] = &c;
    return m;
  }();
  auto it = index.find(src + ">" + dst + "@" + matrix);
  // Second try for pairs that involve no matrix. I420 to NV12 with "bt601" misses at
  // "I420>NV12@bt601" and hits at "I420>NV12@", so the matrix has no effect there. I420 to ARGB
  // with an unknown matrix misses both times and gives nullptr.
  if (it == index.end()) it = index.find(src + ">" + dst + "@");
  return it == index.end() ? nullptr : it->second;
}

// Validates a whole frame and returns its planes in layout order. The result borrows memory from
// the arrays in the sequence, which the caller must keep alive until the C call is over.
std::vector<Plane> CheckFrame(const LayoutSpec& l, const py::sequence& planes, int w, int h,
                              const char* arg) {
  CheckImageSize(w, h);
  // The count is settled before any indexing, so the loop below can neither run past a short
  // sequence nor silently ignore extra planes.
  if (py::len(planes) != l.planes.size())
    ValueError(Format("%s: %s has %zu planes (%s...), got %zu", arg, l.name, l.planes.size(),
                      l.planes[0].name, static_cast<size_t>(py::len(planes))));
  std::vector<Plane> out;
  for (size_t i = 0; i < l.planes.size(); ++i)
    out.push_back(CheckPlane(planes[i], l, l.planes[i], w, h, arg));
  return out;
}

// Allocates the planes of a frame and appends their descriptions to *planes without clearing it.
// Calling it after CheckFrame on the same vector therefore yields sources then destinations, the
// order thunks need. For I420 to I420, entries 0 to 2 are the input and 3 to 5 the output.
py::tuple NewFrame(const LayoutSpec& l, int w, int h, std::vector<Plane>* planes) {
  py::tuple t(l.planes.size());
  for (size_t i = 0; i < l.planes.size(); ++i) {
    Plane p;
    t[i] = NewPlane(l.planes[i], w, h, &p);
    planes->push_back(p);
  }
  return t;
}

py::tuple Convert(const std::string& src, const py::sequence& planes, int w, int h,
                  const std::string& dst, const std::string& matrix) {
  // Both names are resolved before the pair is looked up, so a misspelt format is reported as
  // unknown, and the "no direct conversion" message is kept for two valid formats without a row.
  const LayoutSpec& sl = FindLayout(src, "src");
  const LayoutSpec& dl = FindLayout(dst, "to");
  const Conversion* c = FindConversion(src, dst, matrix);
  if (c == nullptr)
    ValueError(Format("to: no direct conversion from %s to %s with matrix '%s'", src.c_str(),
                      dst.c_str(), matrix.c_str()));
  // From here on the vector grows in step with the C signature: CheckFrame puts in the source
  // planes, NewFrame adds the destination's, and the thunk reads them by position.
  std::vector<Plane> all = CheckFrame(sl, planes, w, h, "x");
  py::tuple out = NewFrame(dl, w, h, &all);
  int rc;
  {
    // Other Python threads may run during the conversion. The inner braces end the release before
    // the lines below, which build an exception or return a Python object and so need the GIL
    // back.
    py::gil_scoped_release unlocked;
    rc = c->fn(all.data(), w, h);
  }
  if (rc != 0) CallFailed(c->call, rc, Format("width %d, height %d", w, h));
  return out;
}

// ---- Four-character-code frames -------------------------------------------------------------

py::tuple FromFourcc(const py::array& buffer, uint32_t fourcc, int width, int height, int crop_x,
                     int crop_y, int crop_w, int crop_h, int rotation, const std::string& to) {
  // The buffer is handed to the library as one run of bytes with a length, so both the element
  // type and, in the next check, the contiguity have to be settled here; there is no stride
  // parameter to describe a view.
  if (!py::isinstance<py::array_t<uint8_t>>(buffer))
    TypeError(Format("buffer: expected bytes or a uint8 array, got dtype %s",
                     std::string(py::str(buffer.dtype())).c_str()));
  if (!(buffer.flags() & py::array::c_style))
    ValueError(
        "buffer: expected one C-contiguous block of bytes; pass numpy.ascontiguousarray(buffer)");
  // Zero height is refused because its sign could not say whether to flip. Bounding the negative
  // side at -32768 also makes the negation below free of overflow.
  if (width < 1 || height == 0 || width > 32768 || height > 32768 || height < -32768)
    ValueError(Format("width, height: expected 1..32768 (a negative height flips), got %d x %d",
                      width, height));
  const int rows = height < 0 ? -height : height;
  // The window is held against the unsigned row count, so a flipped frame has the same limits as
  // an upright one. The sums use 64 bits so a huge offset cannot wrap round: in a 640-wide frame,
  // x = 600 with width 64 gives 664 and is refused.
  if (crop_w < 1 || crop_h < 1 || crop_x < 0 || crop_y < 0 || int64_t{crop_x} + crop_w > width ||
      int64_t{crop_y} + crop_h > rows)
    ValueError(
        Format("crop: expected a window inside the %d x %d frame, got x %d, y %d, "
               "width %d, height %d",
               width, rows, crop_x, crop_y, crop_w, crop_h));
  if (rotation != 0 && rotation != 90 && rotation != 180 && rotation != 270)
    ValueError(Format("rotate: expected 0, 90, 180 or 270, got %d", rotation));
  // The library takes the length as a 32-bit number, and a larger buffer would be narrowed to a
  // wrong, smaller size two lines further down.
  if (static_cast<uint64_t>(buffer.nbytes()) > UINT32_MAX) ValueError("buffer: larger than 4 GiB");
  const bool turned = rotation == 90 || rotation == 270;
  // The output is sized from the crop after rotation: a 640 x 480 window turned by 90 degrees
  // needs a frame 480 wide and 640 high. The C call still receives the crop unrotated.
  const int dw = turned ? crop_h : crop_w, dh = turned ? crop_w : crop_h;
  const auto* sample = static_cast<const uint8_t*>(buffer.data());
  const uint32_t size = static_cast<uint32_t>(buffer.nbytes());
  std::vector<Plane> p;
  const char* call;
  py::tuple out;
  int rc;
  if (to == "I420") {
    // The allocation creates Python objects and must precede the release of the GIL. The release
    // then lasts to the end of this branch, so the result handling after the chain has the GIL
    // again.
    out = NewFrame(FindLayout("I420", "to"), dw, dh, &p);
    call = "ConvertToI420";
    py::gil_scoped_release unlocked;
    // The height goes in with its sign, as that is what requests the flip; rows served just for
    // the crop check.
    rc = ConvertToI420(sample, size, static_cast<uint8_t*>(p[0].data), p[0].stride,
                       static_cast<uint8_t*>(p[1].data), p[1].stride,
                       static_cast<uint8_t*>(p[2].data), p[2].stride, crop_x, crop_y, width, height,
                       crop_w, crop_h, static_cast<RotationDegrees>(rotation), fourcc);
  } else if (to == "ARGB") {
    out = NewFrame(FindLayout("ARGB", "to"), dw, dh, &p);
    call = "ConvertToARGB";
    py::gil_scoped_release unlocked;
    rc = ConvertToARGB(sample, size, static_cast<uint8_t*>(p[0].data), p[0].stride, crop_x, crop_y,
                       width, height, crop_w, crop_h, static_cast<RotationDegrees>(rotation),
                       fourcc);
  } else {
    ValueError(Format("to: expected 'I420' or 'ARGB', got '%s'", to.c_str()));
  }
  // This result is treated as an allocation failure and reaches Python as MemoryError; other
  // non-zero results become the ValueError below.
  if (rc == 1) throw std::bad_alloc();
  if (rc != 0) {
    // Unpacks the code from its lowest byte upwards, the order in which the characters are
    // written: 0x30323449 gives 0x49, 0x34, 0x32, 0x30, which is "I420". The final 0 terminates
    // the text for %s.
    char code[5] = {static_cast<char>(fourcc), static_cast<char>(fourcc >> 8),
                    static_cast<char>(fourcc >> 16), static_cast<char>(fourcc >> 24), 0};
    CallFailed(call, rc,
               Format("code '%s' (unknown to the library, or a buffer smaller than the frame), "
                      "frame %d x %d, crop (%d, %d, %d, %d), rotation %d, "
                      "%u buffer bytes",
                      code, width, height, crop_x, crop_y, crop_w, crop_h, rotation, size));
  }
  return out;
}

// ---- Scaling, rotation, mirroring ------------------------------------------------------------

ScaleFilterKind FilterOf(const std::string& name) {
  // Two spellings, "point" and "none", select the same filter. Names are matched exactly, and
  // anything else raises a ValueError.
  if (name == "point" || name == "none") return kScaleFilterPoint;
  if (name == "linear") return kScaleFilterLinear;
  if (name == "bilinear") return kScaleFilterBilinear;
  if (name == "box") return kScaleFilterBox;
  ValueError(
      Format("filter: expected 'point', 'linear', 'bilinear' or 'box', got '%s'", name.c_str()));
}

// An unchecked cast: T has to match the sample size that CheckArray verified or NewPlane
// allocated, so 8-bit layouts use uint8_t and I010 uses uint16_t.
template <class T>
T* Ptr(const Plane& p) {
  return static_cast<T*>(p.data);
}

py::tuple ScaleImage(const std::string& fmt, const py::sequence& planes, int w, int h, int dw,
                     int dh, const std::string& filter) {
  const LayoutSpec& l = FindLayout(fmt, "x");
  const ScaleFilterKind f = FilterOf(filter);
  if (dw < 1 || dh < 1 || dw > 32768 || dh > 32768)
    ValueError(Format("size: expected width and height in 1..32768, got %d x %d", dw, dh));
  // These four differ just in the order of their channel bytes, and scaling treats the channels
  // alike, so one function serves them. AR30 and AB30 have the same array shape but pack 10-bit
  // fields across byte borders, so they are not included.
  const bool argb = fmt == "ARGB" || fmt == "ABGR" || fmt == "BGRA" || fmt == "RGBA";
  if (fmt != "I400" && !argb && fmt != "I420" && fmt != "I010")
    ValueError(
        Format("x: scale takes I400 (2-D uint8), 16-bit planes (2-D uint16), 4-byte RGB "
               "images (h, w, 4), I420 and I010 frames; got %s",
               fmt.c_str()));
  std::vector<Plane> p = CheckFrame(l, planes, w, h, "x");
  // The destination has the source's layout at the new size, with its chroma sized by the same
  // rounding: I420 scaled to 101 x 51 gets chroma planes of 51 x 26.
  py::tuple out = NewFrame(l, dw, dh, &p);
  // Starts at zero because the ScalePlane branch takes no result from its call, and the shared
  // check after the chain must then see success.
  int rc = 0;
  const char* call;
  if (fmt == "I400") {
    call = "ScalePlane";
    py::gil_scoped_release unlocked;
    ScalePlane(Ptr<uint8_t>(p[0]), p[0].stride, w, h, Ptr<uint8_t>(p[1]), p[1].stride, dw, dh, f);
  } else if (argb) {
    call = "ARGBScale";
    py::gil_scoped_release unlocked;
    rc = ARGBScale(Ptr<uint8_t>(p[0]), p[0].stride, w, h, Ptr<uint8_t>(p[1]), p[1].stride, dw, dh,
                   f);
  } else if (fmt == "I420") {
    call = "I420Scale";
    py::gil_scoped_release unlocked;
    rc = I420Scale(Ptr<uint8_t>(p[0]), p[0].stride, Ptr<uint8_t>(p[1]), p[1].stride,
                   Ptr<uint8_t>(p[2]), p[2].stride, w, h, Ptr<uint8_t>(p[3]), p[3].stride,
                   Ptr<uint8_t>(p[4]), p[4].stride, Ptr<uint8_t>(p[5]), p[5].stride, dw, dh, f);
  } else {
    // The format check above leaves I010 as the one layout that gets here, hence the 16-bit
    // pointers. Their strides are in samples, as CheckArray and NewPlane produce them.
    call = "I420Scale_16";
    py::gil_scoped_release unlocked;
    rc =
        I420Scale_16(Ptr<uint16_t>(p[0]), p[0].stride, Ptr<uint16_t>(p[1]), p[1].stride,
                     Ptr<uint16_t>(p[2]), p[2].stride, w, h, Ptr<uint16_t>(p[3]), p[3].stride,
                     Ptr<uint16_t>(p[4]), p[4].stride, Ptr<uint16_t>(p[5]), p[5].stride, dw, dh, f);
  }
  if (rc != 0) CallFailed(call, rc, Format("%d x %d to %d x %d", w, h, dw, dh));
  return out;
}

py::array ScalePlane16(const py::array& x, int dw, int dh, const std::string& filter) {
  // The dimension count must be known before shape(0) and shape(1) are read; dtype and strides are
  // left to CheckArray further down.
  if (x.ndim() != 2) ValueError("x: expected a 2-D uint16 plane");
  const int w = static_cast<int>(x.shape(1)), h = static_cast<int>(x.shape(0));
  CheckImageSize(w, h);
  const ScaleFilterKind f = FilterOf(filter);
  if (dw < 1 || dh < 1 || dw > 32768 || dh > 32768)
    ValueError(Format("size: expected width and height in 1..32768, got %d x %d", dw, dh));
  // The array's own size is given as the expected shape, so the shape test passes by construction
  // and the call is there for dtype, adjacent columns and stride. The second Plane, d, stays empty
  // until NewPlane fills it.
  Plane s = CheckArray(x, 2, {h, w}, {"x", "a 16-bit plane"}), d;
  py::array out = NewPlane(kY16, dw, dh, &d);
  // Being declared after out, this guard is destroyed before it, so the GIL is held again by the
  // time out's destructor runs. Swapping the two declarations would let a Python reference be
  // dropped without the GIL.
  py::gil_scoped_release unlocked;
  ScalePlane_16(Ptr<uint16_t>(s), s.stride, w, h, Ptr<uint16_t>(d), d.stride, dw, dh, f);
  return out;
}

// Checks the angle before it is cast, because the cast itself would accept any integer. It also
// passes the number through unchanged, so the enumerators must have the degrees as their values.
RotationDegrees RotationOf(int degrees) {
  if (degrees != 0 && degrees != 90 && degrees != 180 && degrees != 270)
    ValueError(Format("degrees: expected 0, 90, 180 or 270, got %d", degrees));
  return static_cast<RotationDegrees>(degrees);
}

py::tuple Rotate(const std::string& fmt, const py::sequence& planes, int w, int h, int degrees) {
  const LayoutSpec& l = FindLayout(fmt, "x");
  const RotationDegrees mode = RotationOf(degrees);
  std::vector<Plane> p = CheckFrame(l, planes, w, h, "x");
  const bool turned = degrees == 90 || degrees == 270;
  // Quarter turns exchange the sides: 640 x 480 at 90 degrees becomes 480 x 640, while 0 and 180
  // keep the size. The C functions take the source's w and h and derive the rest from the mode.
  const int dw = turned ? h : w, dh = turned ? w : h;
  int rc;
  const char* call;
  py::tuple out;
  if (fmt == "I400") {
    out = NewFrame(l, dw, dh, &p);
    call = "RotatePlane";
    py::gil_scoped_release unlocked;
    rc = RotatePlane(Ptr<uint8_t>(p[0]), p[0].stride, Ptr<uint8_t>(p[1]), p[1].stride, w, h, mode);
  } else if (fmt == "ARGB" || fmt == "ABGR" || fmt == "BGRA" || fmt == "RGBA") {
    // The quarter turns read whole 4-byte pixels from each source row.
    if (p[0].stride % 4 != 0)
      ValueError(Format("x: row stride %d is not a multiple of 4 bytes", p[0].stride));
    // Allocated after the stride test, so a refused input costs no output buffer. Since p holds
    // the single source plane, the destination becomes p[1].
    out = NewFrame(l, dw, dh, &p);
    call = "ARGBRotate";
    py::gil_scoped_release unlocked;
    rc = ARGBRotate(Ptr<uint8_t>(p[0]), p[0].stride, Ptr<uint8_t>(p[1]), p[1].stride, w, h, mode);
  } else if (fmt == "I420") {
    out = NewFrame(l, dw, dh, &p);
    call = "I420Rotate";
    py::gil_scoped_release unlocked;
    rc = I420Rotate(Ptr<uint8_t>(p[0]), p[0].stride, Ptr<uint8_t>(p[1]), p[1].stride,
                    Ptr<uint8_t>(p[2]), p[2].stride, Ptr<uint8_t>(p[3]), p[3].stride,
                    Ptr<uint8_t>(p[4]), p[4].stride, Ptr<uint8_t>(p[5]), p[5].stride, w, h, mode);
  } else if (fmt == "NV12") {
    // The output layout differs from the input here: NV12 goes in as two planes and I420 comes out
    // as three. The destination planes therefore start at p[2], not p[3], and the Python side
    // receives a (y, u, v) tuple.
    out = NewFrame(FindLayout("I420", "to"), dw, dh, &p);
    call = "NV12ToI420Rotate";
    py::gil_scoped_release unlocked;
    rc = NV12ToI420Rotate(Ptr<uint8_t>(p[0]), p[0].stride, Ptr<uint8_t>(p[1]), p[1].stride,
                          Ptr<uint8_t>(p[2]), p[2].stride, Ptr<uint8_t>(p[3]), p[3].stride,
                          Ptr<uint8_t>(p[4]), p[4].stride, w, h, mode);
  } else {
    ValueError(
        Format("x: rotate takes 2-D uint8 planes, 4-byte RGB images (h, w, 4), I420 and "
               "NV12 frames; got %s",
               fmt.c_str()));
  }
  if (rc != 0) CallFailed(call, rc, Format("width %d, height %d, %d degrees", w, h, degrees));
  return out;
}

// Mirroring keeps the size and the layout, so the same l, w and h describe both frames. NV12 is
// not handled here although Rotate takes it.
py::tuple Mirror(const std::string& fmt, const py::sequence& planes, int w, int h) {
  const LayoutSpec& l = FindLayout(fmt, "x");
  std::vector<Plane> p = CheckFrame(l, planes, w, h, "x");
  int rc;
  const char* call;
  py::tuple out;
  if (fmt == "I400") {
    out = NewFrame(l, w, h, &p);
    call = "I400Mirror";
    py::gil_scoped_release unlocked;
    rc = I400Mirror(Ptr<uint8_t>(p[0]), p[0].stride, Ptr<uint8_t>(p[1]), p[1].stride, w, h);
  } else if (fmt == "ARGB" || fmt == "ABGR" || fmt == "BGRA" || fmt == "RGBA") {
    out = NewFrame(l, w, h, &p);
    call = "ARGBMirror";
    py::gil_scoped_release unlocked;
    rc = ARGBMirror(Ptr<uint8_t>(p[0]), p[0].stride, Ptr<uint8_t>(p[1]), p[1].stride, w, h);
  } else if (fmt == "I420") {
    // With three source planes already in p, this adds p[3] to p[5] as the destination's y, u and
    // v.
    out = NewFrame(l, w, h, &p);
    call = "I420Mirror";
    py::gil_scoped_release unlocked;
    rc = I420Mirror(Ptr<uint8_t>(p[0]), p[0].stride, Ptr<uint8_t>(p[1]), p[1].stride,
                    Ptr<uint8_t>(p[2]), p[2].stride, Ptr<uint8_t>(p[3]), p[3].stride,
                    Ptr<uint8_t>(p[4]), p[4].stride, Ptr<uint8_t>(p[5]), p[5].stride, w, h);
  } else {
    ValueError(
        Format("x: mirror takes 2-D uint8 planes, 4-byte RGB images (h, w, 4) and I420 "
               "frames; got %s",
               fmt.c_str()));
  }
  if (rc != 0) CallFailed(call, rc, Format("width %d, height %d", w, h));
  return out;
}

// ---- Effects ---------------------------------------------------------------------------------

std::pair<int, int> SizeOf(const py::handle& x, int channels, const char* arg) {
  // Learns the image size from the array itself, for functions that take no explicit width and
  // height. Only the type, dimension count, channel count and size are tested; CheckArray must
  // still follow to verify dtype and strides before the memory is used.
  if (!py::isinstance<py::array>(x))
    TypeError(Format("%s: expected a numpy array, got %s", arg,
                     std::string(py::str(py::type::of(x).attr("__name__"))).c_str()));
  py::array a = py::reinterpret_borrow<py::array>(x);
  // Passing 0 for channels asks for a 2-D plane, the same convention as PlaneSpec's channels.
  const int ndim = channels ? 3 : 2;
  if (a.ndim() != ndim || (channels && a.shape(2) != channels))
    ValueError(
        Format("%s: expected shape %s, got %s", arg,
               channels ? Format("(h, w, %d)", channels).c_str() : "(h, w)",
               ShapeText(std::vector<py::ssize_t>(a.shape(), a.shape() + a.ndim())).c_str()));
  // The range test works on numpy's wide sizes, before they are narrowed to int for the return
  // value.
  if (a.shape(0) > 32768 || a.shape(1) > 32768 || a.shape(0) < 1 || a.shape(1) < 1)
    ValueError(Format("%s: width and height must be in 1..32768", arg));
  // Swaps the order: numpy shapes are (height, width), while the pair, like the library's
  // parameters, is (width, height).
  return {static_cast<int>(a.shape(1)), static_cast<int>(a.shape(0))};
}

// The counterpart of PlaneShape for arrays without subsampling, turning SizeOf's pair back into
// numpy order.
std::vector<py::ssize_t> Shape(int w, int h, int channels) {
  if (channels) return {h, w, channels};
  return {h, w};
}

py::array Blend(const py::handle& fg, const py::handle& bg) {
  // The foreground sets the size. Its shape is then required of the background too, so images of
  // different sizes are refused instead of being cropped or broadcast.
  auto [w, h] = SizeOf(fg, 4, "fg");
  const auto shape = Shape(w, h, 4);
  Plane a = CheckArray(fg, 1, shape, {"fg", "an ARGB image"}),
        b = CheckArray(bg, 1, shape, {"bg", "an ARGB image like fg"}), d;
  // An unnamed plane description for a packed 4-byte image: one byte per sample, four channels, no
  // subsampling, groups of one.
  py::array out = NewPlane({"data", 1, 4, 0, 0, 1}, w, h, &d);
  int rc;
  {
    py::gil_scoped_release unlocked;
    rc = ARGBBlend(Ptr<uint8_t>(a), a.stride, Ptr<uint8_t>(b), b.stride, Ptr<uint8_t>(d), d.stride,
                   w, h);
  }
  if (rc != 0) CallFailed("ARGBBlend", rc, Format("width %d, height %d", w, h));
  return out;
}

py::array BlendPlanes(const py::handle& p0, const py::handle& p1, const py::handle& alpha) {
  // The first plane fixes the size for the other two, and error messages call them a, b and alpha,
  // whatever the parameters are called here.
  auto [w, h] = SizeOf(p0, 0, "a");
  const auto shape = Shape(w, h, 0);
  Plane a = CheckArray(p0, 1, shape, {"a", "a plane"}),
        b = CheckArray(p1, 1, shape, {"b", "a plane like a"}),
        m = CheckArray(alpha, 1, shape, {"alpha", "an alpha plane like a"}), d;
  py::array out = NewPlane(kY8, w, h, &d);
  int rc;
  {
    py::gil_scoped_release unlocked;
    rc = BlendPlane(Ptr<uint8_t>(a), a.stride, Ptr<uint8_t>(b), b.stride, Ptr<uint8_t>(m), m.stride,
                    Ptr<uint8_t>(d), d.stride, w, h);
  }
  if (rc != 0) CallFailed("BlendPlane", rc, Format("width %d, height %d", w, h));
  return out;
}

py::tuple BlendI420(const py::sequence& f0, const py::sequence& f1, const py::handle& alpha, int w,
                    int h) {
  const LayoutSpec& l = FindLayout("I420", "a");
  std::vector<Plane> p = CheckFrame(l, f0, w, h, "a");
  std::vector<Plane> q = CheckFrame(l, f1, w, h, "b");
  // The alpha plane has the luma's full size, even though the chroma planes it also weights are
  // half as large each way.
  Plane m = CheckArray(alpha, 1, Shape(w, h, 0), {"alpha", "the alpha plane of the frames"});
  // The output goes into the vector that already holds the first frame, so p[3] to p[5] are the
  // destination while the second frame stays apart in q.
  py::tuple out = NewFrame(l, w, h, &p);
  int rc;
  {
    py::gil_scoped_release unlocked;
    rc = I420Blend(Ptr<uint8_t>(p[0]), p[0].stride, Ptr<uint8_t>(p[1]), p[1].stride,
                   Ptr<uint8_t>(p[2]), p[2].stride, Ptr<uint8_t>(q[0]), q[0].stride,
                   Ptr<uint8_t>(q[1]), q[1].stride, Ptr<uint8_t>(q[2]), q[2].stride,
                   Ptr<uint8_t>(m), m.stride, Ptr<uint8_t>(p[3]), p[3].stride, Ptr<uint8_t>(p[4]),
                   p[4].stride, Ptr<uint8_t>(p[5]), p[5].stride, w, h);
  }
  if (rc != 0) CallFailed("I420Blend", rc, Format("width %d, height %d", w, h));
  return out;
}

// Shared body for ARGB functions with one source and one destination. The function is a template
// argument, so the signature is checked at compile time; call is its name for the error text and
// has to be kept in step by whoever instantiates it.
template <int (*F)(const uint8_t*, int, uint8_t*, int, int, int)>
py::array ArgbUnary(const py::handle& x, const char* call) {
  auto [w, h] = SizeOf(x, 4, "x");
  Plane s = CheckArray(x, 1, Shape(w, h, 4), {"x", "an ARGB image"}), d;
  py::array out = NewPlane({"data", 1, 4, 0, 0, 1}, w, h, &d);
  int rc;
  {
    py::gil_scoped_release unlocked;
    rc = F(Ptr<uint8_t>(s), s.stride, Ptr<uint8_t>(d), d.stride, w, h);
  }
  if (rc != 0) CallFailed(call, rc, Format("width %d, height %d", w, h));
  return out;
}

py::array Blur(const py::handle& x, int radius) {
  auto [w, h] = SizeOf(x, 4, "x");
  if (radius < 1) ValueError(Format("radius: expected at least 1, got %d", radius));
  // The library clips the radius to the height and to half the width less one.
  int r = radius > h ? h : radius;
  // The radius is limited here as well so that the work buffer below matches the radius in use.
  // With w = 10, h = 100 and radius 20, the height leaves 20, and 20 >= 5 reduces it to 4.
  if (r >= (w >> 1)) r = (w >> 1) - 1;
  // Width is what can bring the radius to zero, as the height is at least 1. A width of 3 gives (3
  // >> 1) - 1 = 0 and is refused; a width of 4 still allows 1.
  if (r < 1)
    ValueError(Format("x: a %d x %d image is too narrow to blur (at least 4 pixels wide)", w, h));
  Plane s = CheckArray(x, 1, Shape(w, h, 4), {"x", "an ARGB image"}), d;
  py::array out = NewPlane({"data", 1, 4, 0, 0, 1}, w, h, &d);
  // Work space of 2r + 2 rows, each with four int32 values per pixel: w = 10 and r = 4 need 10 *
  // 10 * 4 = 400 values. The product is formed in size_t because the largest case, 32768 rows of
  // 32768 pixels, exceeds int. The stride passed with it, w * 4, counts int32 values, not bytes.
  std::vector<int32_t> ring(static_cast<size_t>(2 * r + 2) * static_cast<size_t>(w) * 4);
  int rc;
  {
    py::gil_scoped_release unlocked;
    rc =
        ARGBBlur(Ptr<uint8_t>(s), s.stride, Ptr<uint8_t>(d), d.stride, ring.data(), w * 4, w, h, r);
  }
  if (rc != 0) CallFailed("ARGBBlur", rc, Format("width %d, height %d, radius %d", w, h, r));
  return out;
}

// ---- Comparison ------------------------------------------------------------------------------

// A 2-D plane or an (h, w, c) image seen as a plane of w * c bytes per row.
struct BytePlane {
  Plane p;
  // Bytes per row rather than pixels; the comparison functions take it as their width, so an (480,
  // 640, 3) image counts as 1920 wide and its channels weigh equally.
  int width_bytes;
  int height;
};

// Prepares one side of a comparison. The first image is passed with like null and may have any
// accepted shape; the second is passed the first one's shape and must match it exactly, channels
// included.
BytePlane AsBytes(const py::handle& x, const char* arg, const std::vector<py::ssize_t>* like) {
  if (!py::isinstance<py::array>(x))
    TypeError(Format("%s: expected a numpy array, got %s", arg,
                     std::string(py::str(py::type::of(x).attr("__name__"))).c_str()));
  py::array a = py::reinterpret_borrow<py::array>(x);
  std::vector<py::ssize_t> shape(a.shape(), a.shape() + a.ndim());
  if (like && shape != *like)
    ValueError(Format("%s: expected shape %s like the first image, got %s", arg,
                      ShapeText(*like).c_str(), ShapeText(shape).c_str()));
  if (a.ndim() != 2 && a.ndim() != 3)
    ValueError(Format("%s: expected a 2-D plane or an (h, w, channels) image, got shape %s", arg,
                      ShapeText(shape).c_str()));
  if (shape[0] < 1 || shape[1] < 1) ValueError(Format("%s: the image is empty", arg));
  py::ssize_t bytes = shape[1] * (a.ndim() == 3 ? shape[2] : 1);
  // There is no 32768 limit here, so the row size and height are tested against int before the
  // casts below narrow them.
  if (bytes > INT_MAX || shape[0] > INT_MAX) ValueError(Format("%s: too large", arg));
  BytePlane b;
  b.p = CheckArray(x, 1, shape, {arg, "an 8-bit image"});
  b.width_bytes = static_cast<int>(bytes);
  b.height = static_cast<int>(shape[0]);
  return b;
}

double Psnr(const py::handle& x, const py::handle& y) {
  BytePlane a = AsBytes(x, "a", nullptr);
  // Reading the shape without a type check is possible because AsBytes has already rejected
  // anything but an array. The separate borrowed handles refer to the same object, which x keeps
  // alive, so the two pointers delimit one range.
  std::vector<py::ssize_t> shape(
      py::reinterpret_borrow<py::array>(x).shape(),
      py::reinterpret_borrow<py::array>(x).shape() + py::reinterpret_borrow<py::array>(x).ndim());
  BytePlane b = AsBytes(y, "b", &shape);
  // Held until the return value has been computed. What remains to be destroyed afterwards holds
  // no Python reference.
  py::gil_scoped_release unlocked;
  return CalcFramePsnr(Ptr<uint8_t>(a.p), a.p.stride, Ptr<uint8_t>(b.p), b.p.stride, a.width_bytes,
                       a.height);
}

uint64_t Sse(const py::handle& x, const py::handle& y) {
  BytePlane a = AsBytes(x, "a", nullptr);
  // A named handle gives the shape copy its begin and end. It is declared before the GIL guard and
  // thus released after the GIL has been taken again.
  py::array ax = py::reinterpret_borrow<py::array>(x);
  std::vector<py::ssize_t> shape(ax.shape(), ax.shape() + ax.ndim());
  BytePlane b = AsBytes(y, "b", &shape);
  py::gil_scoped_release unlocked;
  return ComputeSumSquareErrorPlane(Ptr<uint8_t>(a.p), a.p.stride, Ptr<uint8_t>(b.p), b.p.stride,
                                    a.width_bytes, a.height);
}

double Ssim(const py::handle& x, const py::handle& y) {
  auto [w, h] = SizeOf(x, 0, "a");
  // Planes of 8 pixels or fewer on either side are turned away with an error, so the caller gets a
  // message rather than a score; 9 x 9 is the smallest accepted.
  if (w <= 8 || h <= 8)
    ValueError(Format("a: SSIM needs planes wider and higher than 8 pixels, got %d x %d", w, h));
  Plane a = CheckArray(x, 1, Shape(w, h, 0), {"a", "a plane"});
  Plane b = CheckArray(y, 1, Shape(w, h, 0), {"b", "a plane like a"});
  py::gil_scoped_release unlocked;
  return CalcFrameSsim(Ptr<uint8_t>(a), a.stride, Ptr<uint8_t>(b), b.stride, w, h);
}

double I420Metric(const py::sequence& f0, const py::sequence& f1, int w, int h, bool ssim) {
  const LayoutSpec& l = FindLayout("I420", "a");
  std::vector<Plane> p = CheckFrame(l, f0, w, h, "a");
  std::vector<Plane> q = CheckFrame(l, f1, w, h, "b");
  // The chroma planes are scored too, and they are half as large: 17 rounds up to 9, which passes
  // the limit of 8 in Ssim, whereas 16 gives 8 and does not. PSNR has no such minimum.
  if (ssim && (w <= 16 || h <= 16))
    ValueError(
        Format("a: I420 SSIM needs frames wider and higher than 16 pixels, got %d x %d", w, h));
  py::gil_scoped_release unlocked;
  // Both metrics have the same signature, so the flag just picks the function pointer and one
  // argument list serves either.
  auto fn = ssim ? I420Ssim : I420Psnr;
  return fn(Ptr<uint8_t>(p[0]), p[0].stride, Ptr<uint8_t>(p[1]), p[1].stride, Ptr<uint8_t>(p[2]),
            p[2].stride, Ptr<uint8_t>(q[0]), q[0].stride, Ptr<uint8_t>(q[1]), q[1].stride,
            Ptr<uint8_t>(q[2]), q[2].stride, w, h);
}

// djb2 runs on from its previous value, so hashing row after row equals hashing the rows
// laid end to end.
uint32_t Hash(const py::handle& x, uint32_t seed) {
  // Raw byte containers go through the buffer protocol, since they are not numpy arrays and would
  // fail the array test further down.
  if (py::isinstance<py::bytes>(x) || py::isinstance<py::bytearray>(x) ||
      py::isinstance<py::memoryview>(x)) {
    // Holds the buffer export for as long as the hash runs, which also stops a bytearray from
    // being resized meanwhile. It is declared before the GIL guard, so the export is given back
    // with the GIL held.
    py::buffer_info info = py::reinterpret_borrow<py::buffer>(x).request();
    // A strided memoryview (m[::2], m[::-1]) is not one block from its pointer on.
    py::ssize_t expect = info.itemsize;
    // Goes from the last axis to the first, with expect growing to the size of everything inside
    // the current axis. A 2 x 3 byte view must have strides 1 and then 3; axes of length one are
    // skipped because their stride is not used.
    for (py::ssize_t i = info.ndim - 1; i >= 0; --i) {
      if (info.shape[i] > 1 && info.strides[i] != expect)
        ValueError("x: the bytes must be one block; pass bytes(x)");
      expect *= info.shape[i];
    }
    const auto* data = static_cast<const uint8_t*>(info.ptr);
    const uint64_t n = static_cast<uint64_t>(info.size * info.itemsize);
    py::gil_scoped_release unlocked;
    return HashDjb2(data, n, seed);
  }
  if (!py::isinstance<py::array>(x))
    TypeError(Format("x: expected a numpy array or bytes, got %s",
                     std::string(py::str(py::type::of(x).attr("__name__"))).c_str()));
  py::array a = py::reinterpret_borrow<py::array>(x);
  if (a.ndim() < 1) ValueError("x: expected an array of at least one dimension");
  // No bytes means no change to the running value. Leaving here also spares empty arrays the
  // adjacency checks, where their strides would be meaningless.
  if (a.size() == 0) return seed;
  // Rows (the first axis) may lie anywhere; everything inside a row must be one block.
  py::ssize_t inner = a.itemsize();
  // Stops before axis 0, which may have any stride. When it ends, inner is the byte size of one
  // row: for a (480, 640, 3) uint8 array it goes from 1 to 3 to 1920. Any dtype is accepted and
  // hashed as it lies in memory.
  for (py::ssize_t i = a.ndim() - 1; i >= 1; --i) {
    if (a.shape(i) > 1 && a.strides(i) != inner)
      ValueError("x: the samples of a row must be adjacent; pass numpy.ascontiguousarray(x)");
    inner *= a.shape(i);
  }
  // In a 1-D array the first axis holds the samples themselves, and the loop above has not looked
  // at it, so its adjacency needs this test of its own.
  if (a.ndim() == 1 && a.shape(0) > 1 && a.strides(0) != a.itemsize())
    ValueError("x: the samples must be adjacent; pass numpy.ascontiguousarray(x)");
  const auto* base = static_cast<const uint8_t*>(a.data());
  // A 1-D array is treated as a single row of all its bytes; its stride is set to 0 below because
  // no second row is ever reached.
  const py::ssize_t rows = a.ndim() == 1 ? 1 : a.shape(0);
  const py::ssize_t row_bytes = a.ndim() == 1 ? a.nbytes() : inner;
  const py::ssize_t stride = a.ndim() == 1 ? 0 : a.strides(0);
  py::gil_scoped_release unlocked;
  uint32_t h = seed;
  // Rows are visited in the view's order, with a negative stride walking back through memory, so
  // x[::-1] hashes the same as a contiguous copy of it. Each call takes the previous result as its
  // seed.
  for (py::ssize_t r = 0; r < rows; ++r)
    h = HashDjb2(base + r * stride, static_cast<uint64_t>(row_bytes), h);
  return h;
}

// ---- Introspection and timing ----------------------------------------------------------------

std::string LibraryPath() {
  Dl_info info;
  // Asks the dynamic linker which shared object contains the address of a known library function.
  // This reports the file in use at run time, whichever copy the search path led to; an empty
  // string means the lookup failed.
  if (dladdr(reinterpret_cast<void*>(&I420ToARGB), &info) == 0 || info.dli_fname == nullptr)
    return "";
  return info.dli_fname;
}

// Nanoseconds per I420ToARGB call made straight from C on the given planes: the yardstick the
// benchmark puts the module's per-call time beside.
double TimeCI420ToARGB(const py::sequence& planes, int w, int h, int iterations) {
  const LayoutSpec& l = FindLayout("I420", "x");
  std::vector<Plane> p = CheckFrame(l, planes, w, h, "x");
  // Input checks and output allocation happen before the clock starts, so the figure covers
  // nothing but the C calls, which keep rewriting the same destination p[3].
  py::tuple out = NewFrame(FindLayout("ARGB", "to"), w, h, &p);
  if (iterations < 1) ValueError("iterations: expected at least 1");
  // Released once around the whole loop instead of per call, so the cost of giving up and retaking
  // the GIL does not enter the measurement.
  py::gil_scoped_release unlocked;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < iterations; ++i)
    I420ToARGB(Ptr<uint8_t>(p[0]), p[0].stride, Ptr<uint8_t>(p[1]), p[1].stride, Ptr<uint8_t>(p[2]),
               p[2].stride, Ptr<uint8_t>(p[3]), p[3].stride, w, h);
  auto t1 = std::chrono::steady_clock::now();
  // The elapsed time is converted to a floating-point count of nanoseconds before the division, so
  // fractions survive: 1500 ns over 1000 iterations gives 1.5.
  return std::chrono::duration<double, std::nano>(t1 - t0).count() / iterations;
}

}  // namespace

PYBIND11_MODULE(_qv_yuv, m) {
  m.doc() = "Low-level binding of libqv_yuv; use the qv_yuv package.";
  // Runs before anything is registered. An exception from it makes pybind11 fail the import with
  // ImportError, so a mismatched table row shows up on the first import after a build.
  CheckTable();

  py::dict layouts;
  for (const LayoutSpec& l : Layouts()) {
    py::list planes;
    for (const PlaneSpec& p : l.planes)
      planes.append(
          py::make_tuple(p.name, p.sample_bytes, p.channels, p.xshift, p.yshift, p.group));
    // The tuple's order is not that of LayoutSpec: planes, rgb, doc, bits, chroma_x, chroma_y.
    // Python code unpacks it by position, so adding or moving an entry means changing both sides.
    layouts[l.name] = py::make_tuple(planes, l.rgb, l.doc, l.bits, l.chroma_x, l.chroma_y);
  }
  m.attr("layouts") = layouts;
  py::list table;
  // Exports the rows in table order as (src, dst, matrix, call, record), with None for functions
  // that take no record. Both arms of the conditional are wrapped in py::object because they need
  // a common type.
  for (const Conversion& c : Conversions())
    table.append(py::make_tuple(c.src, c.dst, c.matrix, c.call,
                                c.record ? py::object(py::str(c.record)) : py::object(py::none())));
  m.attr("conversions") = table;

  // The qv_yuv package documents each of these for its users; here, what each takes.
  m.def("convert", &Convert, "convert(src, planes, width, height, to, matrix) -> planes");
  m.def("from_fourcc", &FromFourcc,
        "from_fourcc(buffer, code, width, height, x, y, crop_w, crop_h, rotation, to) -> planes");
  m.def("scale", &ScaleImage,
        "scale(format, planes, width, height, dst_w, dst_h, filter) -> planes");
  m.def("scale_plane_16", &ScalePlane16, "scale_plane_16(uint16 plane, dst_w, dst_h, filter)");
  m.def("rotate", &Rotate, "rotate(format, planes, width, height, degrees) -> planes");
  m.def("mirror", &Mirror, "mirror(format, planes, width, height) -> planes");
  m.def("blend", &Blend, "blend(fg ARGB, bg ARGB) -> ARGB");
  m.def("blend_planes", &BlendPlanes, "blend_planes(a, b, alpha) -> plane");
  m.def("blend_i420", &BlendI420, "blend_i420(planes a, planes b, alpha, width, height) -> planes");
  // The lambda ties the template instance to the matching name for its error messages; the two
  // have to be changed together.
  m.def(
      "attenuate", [](const py::handle& x) { return ArgbUnary<ARGBAttenuate>(x, "ARGBAttenuate"); },
      "attenuate(ARGB) -> ARGB");
  m.def(
      "unattenuate",
      [](const py::handle& x) { return ArgbUnary<ARGBUnattenuate>(x, "ARGBUnattenuate"); },
      "unattenuate(ARGB) -> ARGB");
  m.def("blur", &Blur, "blur(ARGB, radius) -> ARGB");
  m.def("psnr", &Psnr, "psnr(a, b) -> dB");
  m.def("ssim", &Ssim, "ssim(plane a, plane b) -> float");
  m.def("sse", &Sse, "sse(a, b) -> int");
  m.def("i420_metric", &I420Metric,
        "i420_metric(planes a, planes b, width, height, ssim) -> float");
  m.def("hash", &Hash, "hash(array or bytes, seed) -> int");
  m.def(
      "check",
      [](const std::string& fmt, const py::sequence& planes, int w, int h) {
        // The returned planes are dropped: what matters is the exception CheckFrame raises for a
        // bad frame. Nothing is copied or converted, and the caller gets back the very sequence it
        // passed in.
        CheckFrame(FindLayout(fmt, "x"), planes, w, h, "x");
        return planes;
      },
      "check(format, planes, width, height) -> planes, or the error convert would raise");
  m.def("library_path", &LibraryPath, "library_path() -> file name of the loaded libqv_yuv");
  m.def("time_c_i420_to_argb", &TimeCI420ToARGB,
        "time_c_i420_to_argb(planes, width, height, iterations) -> ns per C call");
}
