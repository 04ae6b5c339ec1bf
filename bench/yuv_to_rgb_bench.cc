// YUV-to-RGB conversions of a 1080p frame; compare with BM_MemcpyARGB1080p (same bytes out).
#include "bench/bench_util.h"
#include "qv_yuv/qv_yuv.h"

namespace {

constexpr int kW = qvbench::kWidth, kH = qvbench::kHeight, kCw = (kW + 1) / 2;

void BM_I420ToARGB1080p(benchmark::State& state) {
  auto y = qvbench::Pattern(static_cast<size_t>(kW) * kH, 1);
  auto u = qvbench::Pattern(static_cast<size_t>(kCw) * ((kH + 1) / 2), 2);
  auto v = qvbench::Pattern(u.size(), 3);
  std::vector<uint8_t> dst(static_cast<size_t>(kW) * kH * 4);
  for (auto _ : state) {
    I420ToARGB(y.data(), kW, u.data(), kCw, v.data(), kCw, dst.data(), kW * 4, kW, kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_I420ToARGB1080p);

void BM_NV12ToARGB1080p(benchmark::State& state) {
  auto y = qvbench::Pattern(static_cast<size_t>(kW) * kH, 1);
  auto uv = qvbench::Pattern(static_cast<size_t>(kCw) * 2 * ((kH + 1) / 2), 2);
  std::vector<uint8_t> dst(static_cast<size_t>(kW) * kH * 4);
  for (auto _ : state) {
    NV12ToARGB(y.data(), kW, uv.data(), kCw * 2, dst.data(), kW * 4, kW, kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_NV12ToARGB1080p);

// Tight strides: the image runs as one row.
void BM_I422ToARGB1080p(benchmark::State& state) {
  auto y = qvbench::Pattern(static_cast<size_t>(kW) * kH, 1);
  auto u = qvbench::Pattern(static_cast<size_t>(kCw) * kH, 2);
  auto v = qvbench::Pattern(u.size(), 3);
  std::vector<uint8_t> dst(static_cast<size_t>(kW) * kH * 4);
  for (auto _ : state) {
    I422ToARGB(y.data(), kW, u.data(), kCw, v.data(), kCw, dst.data(), kW * 4, kW, kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_I422ToARGB1080p);

}  // namespace
