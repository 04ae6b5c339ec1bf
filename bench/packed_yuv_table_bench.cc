// Every member of the packed YUV table (src/convert/packed_yuv.def) on a tight 1080p frame,
// registered from the table's rows; compare with BM_MemcpyARGB1080p.
#include <vector>

#include "bench/bench_util.h"
#include "qv_yuv/qv_yuv.h"

namespace {

// Benchmarks packed YUV conversions in both directions from the rows of one table. A row macro
// spells out the library call for its shape, and QV_PACKED_BENCH wraps that call in a registered
// benchmark. Run then builds a Frame1080p for the row's chroma shape and pixel size and repeats
// the call on it.
constexpr int kW = qvbench::kWidth, kH = qvbench::kHeight, kCw = (kW + 1) / 2;

enum Chroma { k420, k422 };

// The planes of a member: a packed plane of `bytes` per pixel and the planar side.
struct Frame1080p {
  Frame1080p(Chroma chroma, int bytes)
      : packed_stride(bytes == 4 ? 4 * kW : 4 * kCw),
        chroma_rows(chroma == k420 ? (kH + 1) / 2 : kH),
        packed(qvbench::Pattern(static_cast<size_t>(packed_stride) * kH, 1)),
        y(qvbench::Pattern(static_cast<size_t>(kW) * kH, 2)),
        u(qvbench::Pattern(static_cast<size_t>(kCw) * chroma_rows, 3)),
        v(qvbench::Pattern(u.size(), 4)),
        uv(qvbench::Pattern(static_cast<size_t>(2 * kCw) * chroma_rows, 5)) {}
  // Declared ahead of the vectors because members are initialised in declaration order and the
  // vector sizes are computed from these two. With 2 bytes per pixel the stride is 4 * 960 = 3840,
  // four bytes for a pair of pixels; k420 gives 540 chroma rows and k422 gives 1080.
  int packed_stride, chroma_rows;
  std::vector<uint8_t> packed, y, u, v, uv;
};

template <typename Call>
void Run(benchmark::State& state, Chroma chroma, int bytes, Call call) {
  Frame1080p f(chroma, bytes);
  for (auto _ : state) {
    call(f);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}

// The call is pasted into a lambda whose parameter must be named f, since the row macros write
// f.packed and the like. Its commas sit inside the call's own parentheses, so it passes as one
// macro argument.
#define QV_PACKED_BENCH(name, chroma, bytes, call)                                    \
  benchmark::RegisterBenchmark("Table/" #name "/1080p", [](benchmark::State& state) { \
    Run(state, chroma, bytes, [](Frame1080p& f) { call; });                           \
  });
#define QV_PACKED_TO_PLANAR(name, walk, layout, chroma, bytes, cut)                       \
  QV_PACKED_BENCH(name, chroma, bytes,                                                    \
                  name(f.packed.data(), f.packed_stride, f.y.data(), kW, f.u.data(), kCw, \
                       f.v.data(), kCw, kW, kH))
#define QV_PACKED_TO_LUMA(name, walk, layout, chroma, bytes, cut) \
  QV_PACKED_BENCH(name, chroma, bytes,                            \
                  name(f.packed.data(), f.packed_stride, f.y.data(), kW, kW, kH))
#define QV_PACKED_TO_BIPLANAR(name, walk, layout, chroma, bytes, cut) \
  QV_PACKED_BENCH(                                                    \
      name, chroma, bytes,                                            \
      name(f.packed.data(), f.packed_stride, f.y.data(), kW, f.uv.data(), 2 * kCw, kW, kH))
// The packed plane is the destination here, while the other row macros read from it.
#define QV_PLANAR_TO_PACKED(name, walk, layout, chroma, bytes, cut)                       \
  QV_PACKED_BENCH(name, chroma, bytes,                                                    \
                  name(f.y.data(), kW, f.u.data(), kCw, f.v.data(), kCw, f.packed.data(), \
                       f.packed_stride, kW, kH))

const bool kRegistered = [] {
#include "src/convert/packed_yuv.def"
  return true;
}();

#undef QV_PACKED_TO_PLANAR
#undef QV_PACKED_TO_LUMA
#undef QV_PACKED_TO_BIPLANAR
#undef QV_PLANAR_TO_PACKED
#undef QV_PACKED_BENCH

}  // namespace
