// The ARGB scaler on 1080p frames: the bilinear 1080p to 720p reduction, and a halving.
#include "bench/bench_util.h"
#include "qv_yuv/qv_yuv.h"

namespace {

void ScaleARGBFrame(benchmark::State& state, int dw, int dh, ScaleFilterKind f) {
  const int sw = qvbench::kWidth, sh = qvbench::kHeight;
  auto src = qvbench::Pattern(static_cast<size_t>(sw) * sh * 4);
  std::vector<uint8_t> dst(static_cast<size_t>(dw) * dh * 4);
  for (auto _ : state) {
    ARGBScale(src.data(), sw * 4, sw, sh, dst.data(), dw * 4, dw, dh, f);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{dw} * dh);
}

void BM_ARGBScale1080pTo720pBilinear(benchmark::State& state) {
  ScaleARGBFrame(state, 1280, 720, kScaleFilterBilinear);
}
BENCHMARK(BM_ARGBScale1080pTo720pBilinear);

void BM_ARGBScale1080pTo540pBox(benchmark::State& state) {
  ScaleARGBFrame(state, 960, 540, kScaleFilterBox);
}
BENCHMARK(BM_ARGBScale1080pTo540pBox);

}  // namespace
