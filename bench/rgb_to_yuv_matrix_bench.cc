// Every RGB-to-YUV conversion with a record (src/convert/rgb_to_yuv_matrix.def) on a tight
// 1080p image, registered from the table's rows as Table/<name>/1080p; compare with the
// defined BM_ARGBToI4201080p, BM_ARGBToNV121080p and BM_RGB24ToI4201080p.
#include <vector>

#include "bench/bench_util.h"
#include "qv_yuv/qv_yuv.h"

namespace {

// Benchmarks the RGB-to-YUV conversions that take a constants record, using the table's rows for
// names, sources and destinations. Token pasting picks a macro for the destination format, that
// macro picks the sample type and chroma size, and Run allocates to match. The lambda passed to
// Run has no captures, so the stride, the chroma width and the record reach it as arguments.
constexpr int kW = qvbench::kWidth, kH = qvbench::kHeight, kCw = (kW + 1) / 2;

// The table's source names are pasted after k to form these enumerators, so the spelling has to
// match its rows.
enum Src { kARGB, kABGR, kBGRA, kRGBA, kRGB24, kRAW, kAR30 };

int SrcBytes(Src s) { return s == kRGB24 || s == kRAW ? 3 : 4; }

// BT.709 limited range at the source's depth.
const RgbToYuvConstants* Record(Src s) {
  return s == kAR30 ? &kRgb10ToYuvH709Constants : &kRgbToYuvH709Constants;
}

// Destination planes of T: luma, and chroma of cw x ch samples in one or two planes.
template <typename T, typename Fn>
void Run(benchmark::State& state, Src s, int cw, int ch, Fn fn) {
  const auto src = qvbench::Pattern(static_cast<size_t>(kW) * kH * SrcBytes(s), 1);
  // u and v get the same size. A two-plane output uses u as its interleaved plane, with cw = 2 *
  // 960 counting both samples of a pair, and leaves v untouched.
  std::vector<T> y(static_cast<size_t>(kW) * kH), u(static_cast<size_t>(cw) * ch), v(u.size());
  for (auto _ : state) {
    fn(src.data(), kW * SrcBytes(s), y.data(), u.data(), v.data(), cw, Record(s));
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}

#define QV_PLANAR_BENCH(name, src, T, cw, ch)                                             \
  Run<T>(state, src, cw, ch,                                                              \
         [](const uint8_t* s, int ss, T* y, T* u, T* v, int c, const RgbToYuvConstants* k) { \
           name(s, ss, y, kW, u, c, v, c, k, kW, kH);                                     \
         })
#define QV_BIPLANAR_BENCH(name, src, T)                                                     \
  Run<T>(state, src, 2 * kCw, (kH + 1) / 2,                                                 \
         [](const uint8_t* s, int ss, T* y, T* uv, T*, int c, const RgbToYuvConstants* k) { \
           name(s, ss, y, kW, uv, c, k, kW, kH);                                            \
         })
#define QV_BENCH_I420(name, src) QV_PLANAR_BENCH(name, src, uint8_t, kCw, (kH + 1) / 2)
#define QV_BENCH_I422(name, src) QV_PLANAR_BENCH(name, src, uint8_t, kCw, kH)
#define QV_BENCH_I444(name, src) QV_PLANAR_BENCH(name, src, uint8_t, kW, kH)
#define QV_BENCH_I010(name, src) QV_PLANAR_BENCH(name, src, uint16_t, kCw, (kH + 1) / 2)
#define QV_BENCH_NV12(name, src) QV_BIPLANAR_BENCH(name, src, uint8_t)
#define QV_BENCH_NV21(name, src) QV_BIPLANAR_BENCH(name, src, uint8_t)
#define QV_BENCH_P010(name, src) QV_BIPLANAR_BENCH(name, src, uint16_t)
// A row with src ARGB and dst I420 becomes QV_BENCH_I420(name, kARGB), which calls Run<uint8_t>
// with chroma of 960 x 540. A new dst needs a QV_BENCH_ macro of that name; a new src needs an
// enumerator, and SrcBytes and Record must give the right pixel size and constants for it.
#define QV_RGB_TO_YUV_MATRIX(name, src, dst)                                                   \
  benchmark::RegisterBenchmark("Table/" #name "/1080p",                                        \
                               [](benchmark::State& state) { QV_BENCH_##dst(name, k##src); });

const bool kRegistered = [] {
#include "src/convert/rgb_to_yuv_matrix.def"
  return true;
}();

#undef QV_RGB_TO_YUV_MATRIX

}  // namespace
