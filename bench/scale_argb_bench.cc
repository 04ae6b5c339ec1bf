// The ARGB scaler on 1080p frames: the bilinear 1080p to 720p reduction, a halving, and the
// bilinear 720p to 1080p enlargement.
#include "bench/bench_util.h"
#include "qv_yuv/qv_yuv.h"

namespace {

void ScaleARGBFrame(benchmark::State& state, int dw, int dh, ScaleFilterKind f,
                    int sw = qvbench::kWidth, int sh = qvbench::kHeight) {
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

void BM_ARGBScale720pTo1080pBilinear(benchmark::State& state) {
  ScaleARGBFrame(state, qvbench::kWidth, qvbench::kHeight, kScaleFilterBilinear, 1280, 720);
}
BENCHMARK(BM_ARGBScale720pTo1080pBilinear);

}  // namespace
