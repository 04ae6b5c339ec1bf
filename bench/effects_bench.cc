// Effects at 1080p: premultiplied blend, attenuation, box blur at two radii (the cost per
// pixel does not depend on the radius) and Sobel edges. Compare with BM_MemcpyARGB1080p.
#include <cstdint>
#include <vector>

#include "bench/bench_util.h"
#include "qv_yuv/qv_yuv.h"

namespace {

constexpr int kW = qvbench::kWidth, kH = qvbench::kHeight;
constexpr size_t kARGBBytes = static_cast<size_t>(kW) * kH * 4;

void BM_ARGBBlend1080p(benchmark::State& state) {
  auto fg = qvbench::Pattern(kARGBBytes, 1), bg = qvbench::Pattern(kARGBBytes, 2);
  std::vector<uint8_t> dst(kARGBBytes);
  for (auto _ : state) {
    ARGBBlend(fg.data(), kW * 4, bg.data(), kW * 4, dst.data(), kW * 4, kW, kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_ARGBBlend1080p);

void BM_ARGBAttenuate1080p(benchmark::State& state) {
  auto src = qvbench::Pattern(kARGBBytes, 3);
  std::vector<uint8_t> dst(kARGBBytes);
  for (auto _ : state) {
    ARGBAttenuate(src.data(), kW * 4, dst.data(), kW * 4, kW, kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_ARGBAttenuate1080p);

void BM_ARGBBlur1080p(benchmark::State& state) {
  const int radius = static_cast<int>(state.range(0));
  auto src = qvbench::Pattern(kARGBBytes, 4);
  std::vector<uint8_t> dst(kARGBBytes);
  std::vector<int32_t> ring(static_cast<size_t>(2 * radius + 2) * kW * 4);
  for (auto _ : state) {
    ARGBBlur(src.data(), kW * 4, dst.data(), kW * 4, ring.data(), kW * 4, kW, kH, radius);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_ARGBBlur1080p)->Arg(5)->Arg(50);

void BM_ARGBSobel1080p(benchmark::State& state) {
  auto src = qvbench::Pattern(kARGBBytes, 5);
  std::vector<uint8_t> dst(kARGBBytes);
  for (auto _ : state) {
    ARGBSobel(src.data(), kW * 4, dst.data(), kW * 4, kW, kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_ARGBSobel1080p);

}  // namespace
