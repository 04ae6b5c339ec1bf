// Shared pieces of the benchmarks: 1080p frames and throughput counters.
#ifndef QV_YUV_BENCH_BENCH_UTIL_H_
#define QV_YUV_BENCH_BENCH_UTIL_H_

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace qvbench {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// A buffer of n bytes with a deterministic pattern.
inline std::vector<uint8_t> Pattern(size_t n, uint32_t seed = 1) {
  std::vector<uint8_t> v(n);
  uint32_t s = seed * 2654435761u + 1;
  for (auto& b : v) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    b = static_cast<uint8_t>(s >> 24);
  }
  return v;
}

// Reports megapixels per second for `pixels` per iteration.
inline void SetPixels(benchmark::State& state, int64_t pixels) {
  state.counters["Mpix/s"] = benchmark::Counter(static_cast<double>(pixels) * 1e-6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace qvbench

#endif
