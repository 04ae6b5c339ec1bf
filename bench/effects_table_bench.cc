// Every member of the blend table (src/effects/blend.def) on a tight 1080p frame, registered
// from the table's rows; compare with BM_MemcpyARGB1080p.
#include <vector>

#include "bench/bench_util.h"
#include "qv_yuv/qv_yuv.h"

namespace {

// Registers and times a benchmark for the rows of the blend table without listing them here. Two
// macros turn a row into a RegisterBenchmark call, the table is included inside a lambda that runs
// during static initialisation, and Run supplies the buffers, the loop and the pixel count. The
// macros have to be defined ahead of that include.
constexpr int kW = qvbench::kWidth, kH = qvbench::kHeight;

template <typename Call>
void Run(benchmark::State& state, Call call) {
  const std::vector<uint8_t> src0 = qvbench::Pattern(static_cast<size_t>(4) * kW * kH, 1);
  const std::vector<uint8_t> src1 = qvbench::Pattern(src0.size(), 2);
  std::vector<uint8_t> dst(src0.size());
  for (auto _ : state) {
    call(src0.data(), src1.data(), dst.data());
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}

#define QV_TWO_SOURCES(name, kernel, cut)                                             \
  benchmark::RegisterBenchmark("Table/" #name "/1080p", [](benchmark::State& state) { \
    Run(state, [](const uint8_t* s0, const uint8_t* s1, uint8_t* d) {                 \
      name(s0, 4 * kW, s1, 4 * kW, d, 4 * kW, kW, kH);                                \
    });                                                                               \
  });
// src_bytes and dst_bytes are bytes per pixel and set the strides. Run's buffers hold 4 bytes per
// pixel, so a row may use up to 4; with 3, the stride is 5760 instead of 7680.
#define QV_ONE_SOURCE(name, src_bytes, dst_bytes, kernel, cut)                        \
  benchmark::RegisterBenchmark("Table/" #name "/1080p", [](benchmark::State& state) { \
    Run(state, [](const uint8_t* s0, const uint8_t*, uint8_t* d) {                    \
      name(s0, (src_bytes)*kW, d, (dst_bytes)*kW, kW, kH);                            \
    });                                                                               \
  });

const bool kRegistered = [] {
#include "src/effects/blend.def"
  return true;
}();

#undef QV_TWO_SOURCES
#undef QV_ONE_SOURCE

}  // namespace
