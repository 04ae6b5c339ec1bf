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

// ==== Additions: formats ====
// The biplanar formats with a record, each beside its planar twin of the table benchmark
// (Table/<name>/1080p, yuv_to_rgb_table_bench.cc): P010 and I010ToARGB, P210 and
// I210ToARGB, NV16 and I422ToARGB, NV24 and I444ToARGB. Tight strides, as for the twins.
template <typename T>
std::vector<T> Samples(size_t n, uint32_t seed, int bits, int shift) {
  std::vector<uint8_t> bytes = qvbench::Pattern(2 * n, seed);
  std::vector<T> out(n);
  for (size_t i = 0; i < n; ++i) {
    out[i] =
        static_cast<T>((((bytes[2 * i] << 8) | bytes[2 * i + 1]) & ((1 << bits) - 1)) << shift);
  }
  return out;
}

// Biplanar images through a record: cw pairs a chroma row.
template <typename T, typename Fn>
void Biplanar(benchmark::State& state, Fn fn, int cw, int ch, int bits, int shift) {
  auto y = Samples<T>(static_cast<size_t>(kW) * kH, 1, bits, shift);
  auto uv = Samples<T>(static_cast<size_t>(cw) * 2 * ch, 2, bits, shift);
  std::vector<uint8_t> dst(static_cast<size_t>(kW) * kH * 4);
  for (auto _ : state) {
    fn(y.data(), kW, uv.data(), 2 * cw, dst.data(), kW * 4, &kYuvH709Constants, kW, kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}

constexpr int kCh = (kH + 1) / 2;
void BM_P010ToARGBMatrix1080p(benchmark::State& s) {
  Biplanar<uint16_t>(s, P010ToARGBMatrix, kCw, kCh, 10, 6);
}
void BM_P210ToARGBMatrix1080p(benchmark::State& s) {
  Biplanar<uint16_t>(s, P210ToARGBMatrix, kCw, kH, 10, 6);
}
void BM_NV16ToARGBMatrix1080p(benchmark::State& s) {
  Biplanar<uint8_t>(s, NV16ToARGBMatrix, kCw, kH, 8, 0);
}
void BM_NV24ToARGBMatrix1080p(benchmark::State& s) {
  Biplanar<uint8_t>(s, NV24ToARGBMatrix, kW, kH, 8, 0);
}
BENCHMARK(BM_P010ToARGBMatrix1080p);
BENCHMARK(BM_P210ToARGBMatrix1080p);
BENCHMARK(BM_NV16ToARGBMatrix1080p);
BENCHMARK(BM_NV24ToARGBMatrix1080p);
// ---- end of additions: formats ----

}  // namespace
