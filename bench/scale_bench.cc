// I420 scaling of video frames: the interpolating reduction and enlargement and the box
// reductions (exact halving and a 1/3 box). Compare with BM_MemcpyI4201080p.
#include <cstdint>
#include <vector>

#include "bench/bench_util.h"
#include "qv_yuv/qv_yuv.h"

namespace {

// Times I420Scale and NV12Scale on generated frames, shrinking 1080p and enlarging 720p. Each
// registered function only fixes the sizes and the filter and passes them to a shared driver. The
// driver allocates source and destination first, so the timed loop holds just the scale call and a
// memory clobber. Throughput counts destination pixels, which lets runs with different source
// sizes be compared by output.
struct Frame {
  int w, h;
  std::vector<uint8_t> y, u, v;
  // Inside the initialisers w and h name the parameters, not the members. Chroma sides round up,
  // so a 5x3 frame gets 3x2 chroma planes.
  Frame(int w, int h, uint32_t seed)
      : w(w),
        h(h),
        y(qvbench::Pattern(static_cast<size_t>(w) * h, seed)),
        u(qvbench::Pattern(static_cast<size_t>((w + 1) / 2) * ((h + 1) / 2), seed + 1)),
        v(qvbench::Pattern(static_cast<size_t>((w + 1) / 2) * ((h + 1) / 2), seed + 2)) {}
  int cw() const { return (w + 1) / 2; }
};

void ScaleI420(benchmark::State& state, int sw, int sh, int dw, int dh, ScaleFilterKind f) {
  const Frame src(sw, sh, 1);
  Frame dst(dw, dh, 2);
  for (auto _ : state) {
    I420Scale(src.y.data(), sw, src.u.data(), src.cw(), src.v.data(), src.cw(), sw, sh,
              dst.y.data(), dw, dst.u.data(), dst.cw(), dst.v.data(), dst.cw(), dw, dh, f);
    // Makes the compiler treat the written planes as observed, so no store can be dropped as dead.
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{dw} * dh);
}

void BM_I420Scale1080pTo720pBilinear(benchmark::State& s) {
  ScaleI420(s, 1920, 1080, 1280, 720, kScaleFilterBilinear);
}
void BM_I420Scale1080pTo540pBox(benchmark::State& s) {
  ScaleI420(s, 1920, 1080, 960, 540, kScaleFilterBox);
}
void BM_I420Scale1080pTo360pBox(benchmark::State& s) {
  ScaleI420(s, 1920, 1080, 640, 360, kScaleFilterBox);
}
void BM_I420Scale720pTo1080pBilinear(benchmark::State& s) {
  ScaleI420(s, 1280, 720, 1920, 1080, kScaleFilterBilinear);
}
BENCHMARK(BM_I420Scale1080pTo720pBilinear);
BENCHMARK(BM_I420Scale1080pTo540pBox);
BENCHMARK(BM_I420Scale1080pTo360pBox);
BENCHMARK(BM_I420Scale720pTo1080pBilinear);

// ==== Additions: formats ====
// NV12 scaling beside its twin above: the same sizes and filters, chroma as pairs.
void ScaleNV12(benchmark::State& state, int sw, int sh, int dw, int dh, ScaleFilterKind f) {
  // These count UV pairs, not bytes, so the strides below are doubled: 1920 luma samples give 960
  // pairs and a 1920-byte row, while an odd width of 5 gives 3 pairs and 6 bytes.
  const int scw = (sw + 1) / 2, dcw = (dw + 1) / 2;
  auto y = qvbench::Pattern(static_cast<size_t>(sw) * sh, 1);
  auto uv = qvbench::Pattern(static_cast<size_t>(scw) * 2 * ((sh + 1) / 2), 2);
  // The vectors are zero-filled here, which keeps that cost out of the timed loop.
  std::vector<uint8_t> dy(static_cast<size_t>(dw) * dh),
      duv(static_cast<size_t>(dcw) * 2 * ((dh + 1) / 2));
  for (auto _ : state) {
    NV12Scale(y.data(), sw, uv.data(), 2 * scw, sw, sh, dy.data(), dw, duv.data(), 2 * dcw, dw, dh,
              f);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{dw} * dh);
}
void BM_NV12Scale1080pTo720pBilinear(benchmark::State& s) {
  ScaleNV12(s, 1920, 1080, 1280, 720, kScaleFilterBilinear);
}
void BM_NV12Scale1080pTo540pBox(benchmark::State& s) {
  ScaleNV12(s, 1920, 1080, 960, 540, kScaleFilterBox);
}
void BM_NV12Scale720pTo1080pBilinear(benchmark::State& s) {
  ScaleNV12(s, 1280, 720, 1920, 1080, kScaleFilterBilinear);
}
BENCHMARK(BM_NV12Scale1080pTo720pBilinear);
BENCHMARK(BM_NV12Scale1080pTo540pBox);
BENCHMARK(BM_NV12Scale720pTo1080pBilinear);
// ---- end of additions: formats ----

}  // namespace
