// The yardstick: memcpy of a destination frame's bytes (1080p ARGB and 1080p I420).
#include <cstring>

#include "bench/bench_util.h"
#include "qv_yuv/qv_yuv.h"

namespace {

void BM_MemcpyARGB1080p(benchmark::State& state) {
  const size_t n = static_cast<size_t>(qvbench::kWidth) * qvbench::kHeight * 4;
  auto src = qvbench::Pattern(n);
  std::vector<uint8_t> dst(n);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), n);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{qvbench::kWidth} * qvbench::kHeight);
}
BENCHMARK(BM_MemcpyARGB1080p);

void BM_MemcpyI4201080p(benchmark::State& state) {
  const size_t n = static_cast<size_t>(qvbench::kWidth) * qvbench::kHeight * 3 / 2;
  auto src = qvbench::Pattern(n);
  std::vector<uint8_t> dst(n);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), n);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{qvbench::kWidth} * qvbench::kHeight);
}
BENCHMARK(BM_MemcpyI4201080p);

void BM_ARGBCopy1080p(benchmark::State& state) {
  const int w = qvbench::kWidth, h = qvbench::kHeight;
  auto src = qvbench::Pattern(static_cast<size_t>(w) * h * 4);
  std::vector<uint8_t> dst(src.size());
  for (auto _ : state) {
    ARGBCopy(src.data(), w * 4, dst.data(), w * 4, w, h);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{w} * h);
}
BENCHMARK(BM_ARGBCopy1080p);

}  // namespace
