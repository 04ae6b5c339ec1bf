// The yardstick: memcpy of a destination frame's bytes (1080p ARGB, 1080p I420 and one 1080p
// plane).
#include <cstring>

#include "bench/bench_util.h"
#include "qv_yuv/qv_yuv.h"

namespace {

// memcpy of n bytes per frame of 1080p.
void RunMemcpy(benchmark::State& state, size_t n) {
  auto src = qvbench::Pattern(n);
  std::vector<uint8_t> dst(n);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), n);
    // dst is never read, so its address is handed out here and ClobberMemory then counts as a use
    // of its bytes. Without the pair the compiler could drop the copy.
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  // The count is one frame's pixels whatever n is, so a copy of 4 bytes per pixel or of 1.5 can be
  // set beside conversions that write that much.
  qvbench::SetPixels(state, int64_t{qvbench::kWidth} * qvbench::kHeight);
}

constexpr size_t kPlaneBytes = static_cast<size_t>(qvbench::kWidth) * qvbench::kHeight;

void BM_MemcpyARGB1080p(benchmark::State& state) { RunMemcpy(state, kPlaneBytes * 4); }
BENCHMARK(BM_MemcpyARGB1080p);

// I420 is full-size luma plus two quarter-size chroma planes: 2073600 * 3 / 2 = 3110400 bytes.
void BM_MemcpyI4201080p(benchmark::State& state) { RunMemcpy(state, kPlaneBytes * 3 / 2); }
BENCHMARK(BM_MemcpyI4201080p);

void BM_MemcpyPlane1080p(benchmark::State& state) { RunMemcpy(state, kPlaneBytes); }
BENCHMARK(BM_MemcpyPlane1080p);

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
