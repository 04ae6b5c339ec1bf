// Comparison metrics on one 1080p luma plane; compare with BM_MemcpyPlane1080p.
#include "bench/bench_util.h"
#include "qv_yuv/qv_yuv.h"

namespace {

// Times the plane comparison calls and one hash on 1080p luma. Buffers are built before the timed
// loop, in a PlanePair for the tight planes, so pattern generation stays out of the figures. The
// calls only return a value, so DoNotOptimize keeps the compiler from dropping the work, and
// SetPixels then turns the 1920 x 1080 pixels of an iteration into Mpix/s.
constexpr int kW = qvbench::kWidth, kH = qvbench::kHeight;
constexpr size_t kPlane = static_cast<size_t>(kW) * kH;

// Two planes that differ a little everywhere, as after a lossy round trip.
struct PlanePair {
  std::vector<uint8_t> a = qvbench::Pattern(kPlane, 1), b = a;
  PlanePair() {
    const std::vector<uint8_t> noise = qvbench::Pattern(kPlane, 2);
    // XOR with the low three bits of the noise moves a byte by at most 7 and cannot wrap: 0x52
    // with noise 0x2D gives 0x52 ^ 5 = 0x57, a difference of 5. Where those bits are zero the two
    // planes stay equal.
    for (size_t i = 0; i < kPlane; ++i) b[i] = static_cast<uint8_t>(a[i] ^ (noise[i] & 7));
  }
};

void BM_ComputeSumSquareErrorPlane1080p(benchmark::State& state) {
  PlanePair p;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeSumSquareErrorPlane(p.a.data(), kW, p.b.data(), kW, kW, kH));
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_ComputeSumSquareErrorPlane1080p);

void BM_CalcFramePsnr1080p(benchmark::State& state) {
  PlanePair p;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CalcFramePsnr(p.a.data(), kW, p.b.data(), kW, kW, kH));
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_CalcFramePsnr1080p);

// Padded rows: one kernel walk per row instead of one for the plane.
void BM_CalcFramePsnr1080pPadded(benchmark::State& state) {
  // Rows start 1984 bytes apart and 1920 of those are compared; the reported pixel count leaves
  // the padding out.
  const int stride = kW + 64;
  const std::vector<uint8_t> a = qvbench::Pattern(static_cast<size_t>(stride) * kH, 3),
                             b = qvbench::Pattern(static_cast<size_t>(stride) * kH, 4);
  for (auto _ : state) {
    benchmark::DoNotOptimize(CalcFramePsnr(a.data(), stride, b.data(), stride, kW, kH));
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_CalcFramePsnr1080pPadded);

void BM_CalcFrameSsim1080p(benchmark::State& state) {
  PlanePair p;
  for (auto _ : state) {
    benchmark::DoNotOptimize(CalcFrameSsim(p.a.data(), kW, p.b.data(), kW, kW, kH));
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_CalcFrameSsim1080p);

void BM_ComputeHammingDistance1080p(benchmark::State& state) {
  PlanePair p;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ComputeHammingDistance(p.a.data(), p.b.data(), static_cast<int>(kPlane)));
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_ComputeHammingDistance1080p);

void BM_HashDjb21080p(benchmark::State& state) {
  PlanePair p;
  for (auto _ : state) benchmark::DoNotOptimize(HashDjb2(p.a.data(), kPlane, 5381));
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_HashDjb21080p);

}  // namespace
