// Rotation and mirroring of 1080p frames, to compare with BM_MemcpyI4201080p and
// BM_MemcpyARGB1080p.
#include "bench/bench_util.h"
#include "qv_yuv/qv_yuv.h"

namespace {

// Times rotation, mirroring and several YUV layout conversions on 1080p frames. The YUV benchmarks
// keep all planes of a frame back to back in one vector and reach chroma by pointer offsets, so
// the vector's size, the offsets and the strides must agree. The rotations that take an argument
// read the angle from state.range(0) and choose destination strides from it. Reported pixels are
// those of the source frame, a number that turning it does not change.
constexpr int kW = qvbench::kWidth, kH = qvbench::kHeight;

void BM_I420Rotate1080p(benchmark::State& state) {
  const int cw = kW / 2, ch = kH / 2;
  auto src = qvbench::Pattern(static_cast<size_t>(kW) * kH * 3 / 2);
  std::vector<uint8_t> dst(src.size());
  // Luma starts at 0, U at 2073600 and V at 2073600 + 518400 = 2592000; V ends at 3110400, the
  // size of the vector.
  const uint8_t* su = src.data() + kW * kH;
  const uint8_t* sv = su + cw * ch;
  // A quarter turn swaps width and height, so the destination strides become 1080 for luma and 540
  // for chroma. The test takes any angle but 180 as a quarter turn, which fits the registered 90,
  // 180 and 270; an Arg(0) would get the swapped strides.
  const bool quarter = state.range(0) != 180;
  const int dw = quarter ? kH : kW, dcw = quarter ? ch : cw;
  // The offsets hold for all three angles because a turned plane has as many bytes as before: 1080
  // * 1920 = 1920 * 1080.
  uint8_t* du = dst.data() + kW * kH;
  uint8_t* dv = du + cw * ch;
  for (auto _ : state) {
    I420Rotate(src.data(), kW, su, cw, sv, cw, dst.data(), dw, du, dcw, dv, dcw, kW, kH,
               static_cast<RotationDegrees>(state.range(0)));
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_I420Rotate1080p)->Arg(90)->Arg(180)->Arg(270);

void BM_NV12ToI420Rotate90_1080p(benchmark::State& state) {
  auto src = qvbench::Pattern(static_cast<size_t>(kW) * kH * 3 / 2);
  std::vector<uint8_t> dst(src.size());
  uint8_t* du = dst.data() + kW * kH;
  // A 4:2:0 chroma plane is a quarter of luma, 518400 bytes, turned or not; only its stride
  // changes, to kH / 2 = 540.
  uint8_t* dv = du + kW * kH / 4;
  for (auto _ : state) {
    NV12ToI420Rotate(src.data(), kW, src.data() + kW * kH, kW, dst.data(), kH, du, kH / 2, dv,
                     kH / 2, kW, kH, kRotationDegrees90);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_NV12ToI420Rotate90_1080p);

void BM_ARGBRotate1080p(benchmark::State& state) {
  auto src = qvbench::Pattern(static_cast<size_t>(kW) * kH * 4);
  std::vector<uint8_t> dst(src.size());
  // Destination width in pixels; times 4 it gives a stride of 4320 bytes for a quarter turn and
  // 7680 for 180.
  const int dw = state.range(0) != 180 ? kH : kW;
  for (auto _ : state) {
    ARGBRotate(src.data(), kW * 4, dst.data(), dw * 4, kW, kH,
               static_cast<RotationDegrees>(state.range(0)));
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_ARGBRotate1080p)->Arg(90)->Arg(180)->Arg(270);

void BM_I420Mirror1080p(benchmark::State& state) {
  const int cw = kW / 2, ch = kH / 2;
  auto src = qvbench::Pattern(static_cast<size_t>(kW) * kH * 3 / 2);
  std::vector<uint8_t> dst(src.size());
  for (auto _ : state) {
    I420Mirror(src.data(), kW, src.data() + kW * kH, cw, src.data() + kW * kH + cw * ch, cw,
               dst.data(), kW, dst.data() + kW * kH, cw, dst.data() + kW * kH + cw * ch, cw, kW,
               kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_I420Mirror1080p);

void BM_YUY2ToI420_1080p(benchmark::State& state) {
  // YUY2 packs two pixels into four bytes, so a row takes 3840 bytes and there is no separate
  // chroma plane to offset to.
  auto src = qvbench::Pattern(static_cast<size_t>(kW) * kH * 2);
  std::vector<uint8_t> dst(static_cast<size_t>(kW) * kH * 3 / 2);
  uint8_t* du = dst.data() + kW * kH;
  uint8_t* dv = du + kW * kH / 4;
  for (auto _ : state) {
    YUY2ToI420(src.data(), kW * 2, dst.data(), kW, du, kW / 2, dv, kW / 2, kW, kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_YUY2ToI420_1080p);

void BM_NV12ToI420_1080p(benchmark::State& state) {
  auto src = qvbench::Pattern(static_cast<size_t>(kW) * kH * 3 / 2);
  std::vector<uint8_t> dst(src.size());
  uint8_t* du = dst.data() + kW * kH;
  uint8_t* dv = du + kW * kH / 4;
  for (auto _ : state) {
    NV12ToI420(src.data(), kW, src.data() + kW * kH, kW, dst.data(), kW, du, kW / 2, dv, kW / 2, kW,
               kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_NV12ToI420_1080p);

// ==== Additions: formats ====
// NV12 turned into NV12, beside BM_NV12ToI420Rotate90_1080p.
void BM_NV12Rotate1080p(benchmark::State& state) {
  auto src = qvbench::Pattern(static_cast<size_t>(kW) * kH * 3 / 2);
  std::vector<uint8_t> dst(src.size());
  const bool quarter = state.range(0) != 180;
  // One stride serves both destination planes. After a quarter turn a chroma row holds 540 pairs,
  // which is 1080 bytes, the same as a luma row.
  const int dw = quarter ? kH : kW;
  for (auto _ : state) {
    NV12Rotate(src.data(), kW, src.data() + kW * kH, kW, dst.data(), dw, dst.data() + kW * kH, dw,
               kW, kH, static_cast<RotationDegrees>(state.range(0)));
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_NV12Rotate1080p)->Arg(90)->Arg(180)->Arg(270);

// Layout conversions of the formats, beside BM_NV12ToI420_1080p: interleaved 4:2:2 chroma
// split (NV16), and 10-bit words shifted and split (P010).
void BM_NV16ToI422_1080p(benchmark::State& state) {
  auto src = qvbench::Pattern(static_cast<size_t>(kW) * kH * 2);
  std::vector<uint8_t> dst(src.size());
  uint8_t* du = dst.data() + kW * kH;
  // 4:2:2 chroma keeps all 1080 rows, so U takes 960 * 1080 = 1036800 bytes, half of luma rather
  // than the quarter used for I420.
  uint8_t* dv = du + kW * kH / 2;
  for (auto _ : state) {
    NV16ToI422(src.data(), kW, src.data() + kW * kH, kW, dst.data(), kW, du, kW / 2, dv, kW / 2, kW,
               kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_NV16ToI422_1080p);

void BM_P010ToI010_1080p(benchmark::State& state) {
  // P010 keeps its ten bits at the top of the word, so 0x8000 stands for 0x8000 >> 6 = 512, the
  // middle of the range.
  std::vector<uint16_t> src(static_cast<size_t>(kW) * kH * 3 / 2, 0x8000);
  std::vector<uint16_t> dst(src.size());
  // Offsets and strides count uint16_t samples here, so the numbers are those of the 8-bit NV12
  // case while the bytes moved are double.
  uint16_t* du = dst.data() + kW * kH;
  uint16_t* dv = du + kW * kH / 4;
  for (auto _ : state) {
    P010ToI010(src.data(), kW, src.data() + kW * kH, kW, dst.data(), kW, du, kW / 2, dv, kW / 2, kW,
               kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_P010ToI010_1080p);
// ---- end of additions: formats ----

}  // namespace
