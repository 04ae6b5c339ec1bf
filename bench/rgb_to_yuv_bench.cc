// RGB-to-YUV conversions and two RGB repacks at 1080p, beside BM_Memcpy*1080p.
#include "bench/bench_util.h"
#include "qv_yuv/qv_yuv.h"

namespace {

// Times direct conversions at 1080p, four from RGB to YUV and two between RGB layouts. The
// benchmarks follow one pattern: fill a source, size the destination, repeat the library call with
// ClobberMemory behind it so that its stores are kept, and report the frame's pixels. Rows are
// tight, so a stride is the row's byte count and a buffer is stride times rows.
constexpr int kW = qvbench::kWidth, kH = qvbench::kHeight;

void BM_ARGBToI4201080p(benchmark::State& state) {
  const auto src = qvbench::Pattern(static_cast<size_t>(kW) * kH * 4);
  // Plain halving is exact here because 1920 and 1080 are even: 960 * 540 = 518400 bytes for a
  // chroma plane. An odd frame size would need (n + 1) / 2. The declarators are initialised left
  // to right, so v can take its size from u.
  std::vector<uint8_t> y(static_cast<size_t>(kW) * kH), u(kW / 2 * (kH / 2)), v(u.size());
  for (auto _ : state) {
    ARGBToI420(src.data(), kW * 4, y.data(), kW, u.data(), kW / 2, v.data(), kW / 2, kW, kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_ARGBToI4201080p);

void BM_ARGBToJ4201080p(benchmark::State& state) {
  const auto src = qvbench::Pattern(static_cast<size_t>(kW) * kH * 4);
  std::vector<uint8_t> y(static_cast<size_t>(kW) * kH), u(kW / 2 * (kH / 2)), v(u.size());
  for (auto _ : state) {
    ARGBToJ420(src.data(), kW * 4, y.data(), kW, u.data(), kW / 2, v.data(), kW / 2, kW, kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_ARGBToJ4201080p);

void BM_ARGBToNV121080p(benchmark::State& state) {
  const auto src = qvbench::Pattern(static_cast<size_t>(kW) * kH * 4);
  // The interleaved plane holds 960 U and V pairs in a row, so its stride is 1920, the same as
  // luma, over 540 rows.
  std::vector<uint8_t> y(static_cast<size_t>(kW) * kH), uv(kW * (kH / 2));
  for (auto _ : state) {
    ARGBToNV12(src.data(), kW * 4, y.data(), kW, uv.data(), kW, kW, kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_ARGBToNV121080p);

void BM_RGB24ToI4201080p(benchmark::State& state) {
  // Three bytes per pixel make a row 5760 bytes and the image 6220800.
  const auto src = qvbench::Pattern(static_cast<size_t>(kW) * kH * 3);
  std::vector<uint8_t> y(static_cast<size_t>(kW) * kH), u(kW / 2 * (kH / 2)), v(u.size());
  for (auto _ : state) {
    RGB24ToI420(src.data(), kW * 3, y.data(), kW, u.data(), kW / 2, v.data(), kW / 2, kW, kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_RGB24ToI4201080p);

void BM_ARGBToRGB241080p(benchmark::State& state) {
  const auto src = qvbench::Pattern(static_cast<size_t>(kW) * kH * 4);
  std::vector<uint8_t> dst(static_cast<size_t>(kW) * kH * 3);
  for (auto _ : state) {
    ARGBToRGB24(src.data(), kW * 4, dst.data(), kW * 3, kW, kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_ARGBToRGB241080p);

void BM_BGRAToARGB1080p(benchmark::State& state) {
  const auto src = qvbench::Pattern(static_cast<size_t>(kW) * kH * 4);
  std::vector<uint8_t> dst(static_cast<size_t>(kW) * kH * 4);
  for (auto _ : state) {
    BGRAToARGB(src.data(), kW * 4, dst.data(), kW * 4, kW, kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_BGRAToARGB1080p);

}  // namespace
