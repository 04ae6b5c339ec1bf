// Every member of the YUV layouts table (src/convert/yuv_layouts.def) on a tight 1080p
// frame, registered from the table's rows; compare with BM_MemcpyPlane1080p.
#include <vector>

#include "bench/bench_util.h"
#include "qv_yuv/qv_yuv.h"

namespace {

// Turns each row of the layouts table into a registered benchmark. The row macros defined here
// match the table's row kinds, and each builds a call to the named function on buffers of a
// Planes1080p, which Run allocates once and then uses in the timed loop. Including the table
// inside the initialiser of kRegistered expands the rows into registration statements, so the
// macros must be defined before that point.
constexpr int kW = qvbench::kWidth, kH = qvbench::kHeight, kCw = (kW + 1) / 2, kCh = (kH + 1) / 2;

// Planes of 8-bit and 16-bit samples, large enough for any member's side.
struct Planes1080p {
  // Two samples for every pixel; a comes first because the other buffers take their size from it.
  std::vector<uint8_t> a = qvbench::Pattern(static_cast<size_t>(2) * kW * kH, 1);
  std::vector<uint8_t> b = qvbench::Pattern(a.size(), 2), c = std::vector<uint8_t>(a.size());
  std::vector<uint8_t> d = std::vector<uint8_t>(a.size()), e = std::vector<uint8_t>(a.size());
  // A flat image of 500s rather than a pattern; the value fits in 10 bits.
  std::vector<uint16_t> a16 = std::vector<uint16_t>(a.size(), uint16_t{500});
  std::vector<uint16_t> b16 = std::vector<uint16_t>(a.size()),
                        c16 = std::vector<uint16_t>(a.size());
};

template <typename Call>
void Run(benchmark::State& state, int64_t pixels, Call call) {
  Planes1080p f;
  for (auto _ : state) {
    call(f);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, pixels);
}

// The call text is pasted into a lambda whose parameter is named f, so macros that use this one
// must write their buffers in terms of f.
#define QV_LAYOUT_BENCH(name, pixels, call)                                           \
  benchmark::RegisterBenchmark("Table/" #name "/1080p", [](benchmark::State& state) { \
    Run(state, pixels, [](Planes1080p& f) { call; });                                 \
  });
// Split and merge run on a 4:2:0 chroma plane pair of a 1080p frame.
#define QV_SPLIT_UV(name, kernel, cut)      \
  QV_LAYOUT_BENCH(name, int64_t{kCw} * kCh, \
                  name(f.a.data(), 2 * kCw, f.c.data(), kCw, f.d.data(), kCw, kCw, kCh))
#define QV_MERGE_UV(name, kernel, cut)      \
  QV_LAYOUT_BENCH(name, int64_t{kCw} * kCh, \
                  name(f.a.data(), kCw, f.b.data(), kCw, f.c.data(), 2 * kCw, kCw, kCh))
// The sample type named in a row is pasted onto these prefixes, so a row with another sample type
// needs its own QV_SAMPLES_ and QV_DEST_ macros.
#define QV_SAMPLES_uint8_t(f) f.a.data()
#define QV_SAMPLES_uint16_t(f) f.a16.data()
#define QV_DEST_uint8_t(f, k) (k == 0 ? f.c.data() : k == 1 ? f.d.data() : f.e.data())
// There are only two 16-bit output buffers, so the third plane goes into b16 behind the luma. At
// 1920x1080 it starts at sample 2073600 and takes 518400 of the 2073600 left.
#define QV_DEST_uint16_t(f, k) \
  (k == 0 ? f.b16.data() : k == 1 ? f.c16.data() : f.b16.data() + kW * kH)
#define QV_DEPTH_PLANE(name, src_sample, dst_sample, kernel, cut) \
  QV_LAYOUT_BENCH(                                                \
      name, int64_t{kW} * kH,                                     \
      name(QV_SAMPLES_##src_sample(f), kW, QV_DEST_##dst_sample(f, 0), kW, 1024, kW, kH))
// The three source planes lie end to end in one buffer: U after kW * kH luma samples and V a
// further kCw * kCh on. The scale column of the row is not used.
#define QV_DEPTH_IMAGE(name, src_sample, dst_sample, plane, scale, cut)                           \
  QV_LAYOUT_BENCH(                                                                                \
      name, int64_t{kW} * kH,                                                                     \
      name(QV_SAMPLES_##src_sample(f), kW, QV_SAMPLES_##src_sample(f) + kW * kH, kCw,             \
           QV_SAMPLES_##src_sample(f) + kW * kH + kCw * kCh, kCw, QV_DEST_##dst_sample(f, 0), kW, \
           QV_DEST_##dst_sample(f, 1), kCw, QV_DEST_##dst_sample(f, 2), kCw, kW, kH))

const bool kRegistered = [] {
#include "src/convert/yuv_layouts.def"
  return true;
}();

#undef QV_SPLIT_UV
#undef QV_MERGE_UV
#undef QV_DEPTH_PLANE
#undef QV_DEPTH_IMAGE
#undef QV_SAMPLES_uint8_t
#undef QV_SAMPLES_uint16_t
#undef QV_DEST_uint8_t
#undef QV_DEST_uint16_t
#undef QV_LAYOUT_BENCH

}  // namespace
