// Effects at 1080p: premultiplied blend, attenuation, box blur at two radii (the cost per
// pixel does not depend on the radius), Sobel edges and the colour effects. Compare with
// BM_MemcpyARGB1080p.
#include <cstdint>
#include <vector>

#include "bench/bench_util.h"
#include "qv_yuv/qv_yuv.h"

namespace {

// Times the ARGB effects and a half-float plane conversion on tight 1080p buffers. A benchmark
// either sets up its own buffers or hands a lambda to RunSourceToDest or RunInPlace, which
// allocate, loop and report for it. Setup stays ahead of the loop, and ClobberMemory after the
// call makes the written pixels count as observed, so the stores are not optimised away. Strides
// and effect parameters are bound inside the lambda, so the two runners pass nothing but pixel
// pointers.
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
  // The work buffer holds 2 * radius + 2 rows of four int32_t per pixel, so it grows with the
  // radius: 12 rows for radius 5, 1002 rows or about 31 MB for radius 500. The stride passed with
  // it, kW * 4, counts int32_t elements, not bytes.
  std::vector<int32_t> ring(static_cast<size_t>(2 * radius + 2) * kW * 4);
  for (auto _ : state) {
    ARGBBlur(src.data(), kW * 4, dst.data(), kW * 4, ring.data(), kW * 4, kW, kH, radius);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_ARGBBlur1080p)->Arg(5)->Arg(50)->Arg(500);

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

// Colour effects from a source image into a destination image.
template <typename Fn>
void RunSourceToDest(benchmark::State& state, Fn&& fn) {
  auto src = qvbench::Pattern(kARGBBytes, 6);
  std::vector<uint8_t> dst(kARGBBytes);
  for (auto _ : state) {
    fn(src.data(), dst.data());
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}

// Colour effects in place on the whole image.
template <typename Fn>
void RunInPlace(benchmark::State& state, Fn&& fn) {
  // The image is filled once and not restored between iterations, so from the second pass on fn
  // reads its own earlier output.
  auto img = qvbench::Pattern(kARGBBytes, 7);
  for (auto _ : state) {
    fn(img.data());
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}

void BM_ARGBGrayTo1080p(benchmark::State& state) {
  RunSourceToDest(state, [](const uint8_t* s, uint8_t* d) {
    ARGBGrayTo(s, kW * 4, d, kW * 4, kW, kH);
  });
}
BENCHMARK(BM_ARGBGrayTo1080p);

void BM_ARGBSepia1080p(benchmark::State& state) {
  RunInPlace(state, [](uint8_t* p) { ARGBSepia(p, kW * 4, 0, 0, kW, kH); });
}
BENCHMARK(BM_ARGBSepia1080p);

void BM_ARGBColorMatrix1080p(benchmark::State& state) {
  // Static storage lets the lambda use the matrix without a capture; an automatic array would need
  // one.
  static const int8_t kMatrix[16] = {50, 10, 5, 0, 8, 40, 16, 0, -4, 20, 48, 0, 0, 0, 0, 64};
  RunSourceToDest(state, [](const uint8_t* s, uint8_t* d) {
    ARGBColorMatrix(s, kW * 4, d, kW * 4, kMatrix, kW, kH);
  });
}
BENCHMARK(BM_ARGBColorMatrix1080p);

void BM_ARGBColorTable1080p(benchmark::State& state) {
  // The table is a local, so the lambda captures it by reference. That holds because RunInPlace
  // finishes its loop before this function returns.
  const auto table = qvbench::Pattern(1024, 8);
  RunInPlace(state, [&](uint8_t* p) { ARGBColorTable(p, kW * 4, table.data(), 0, 0, kW, kH); });
}
BENCHMARK(BM_ARGBColorTable1080p);

void BM_ARGBQuantize1080p(benchmark::State& state) {
  RunInPlace(state, [](uint8_t* p) { ARGBQuantize(p, kW * 4, 1024, 64, 32, 0, 0, kW, kH); });
}
BENCHMARK(BM_ARGBQuantize1080p);

void BM_ARGBShade1080p(benchmark::State& state) {
  RunSourceToDest(state, [](const uint8_t* s, uint8_t* d) {
    ARGBShade(s, kW * 4, d, kW * 4, kW, kH, 0x80C0E0FFu);
  });
}
BENCHMARK(BM_ARGBShade1080p);

void BM_ARGBPolynomial1080p(benchmark::State& state) {
  static const float kPoly[16] = {1, 2, 3, 0, 0.9f, 1.1f, 1.0f, 1, 1e-4f, -2e-4f, 3e-4f, 0,
                                  1e-7f, 2e-7f, -1e-7f, 0};
  RunSourceToDest(state, [](const uint8_t* s, uint8_t* d) {
    ARGBPolynomial(s, kW * 4, d, kW * 4, kPoly, kW, kH);
  });
}
BENCHMARK(BM_ARGBPolynomial1080p);

void BM_ARGBLumaColorTable1080p(benchmark::State& state) {
  const auto luma = qvbench::Pattern(32768, 9);
  RunSourceToDest(state, [&](const uint8_t* s, uint8_t* d) {
    ARGBLumaColorTable(s, kW * 4, d, kW * 4, luma.data(), kW, kH);
  });
}
BENCHMARK(BM_ARGBLumaColorTable1080p);

void BM_HalfFloatPlane1080p(benchmark::State& state) {
  const auto bytes = qvbench::Pattern(static_cast<size_t>(kW) * kH * 2, 10);
  std::vector<uint16_t> src(static_cast<size_t>(kW) * kH), dst(src.size());
  // Joins two pattern bytes, low byte first, and keeps ten bits: 0x34 and 0x12 give 0x1234, masked
  // to 0x234 = 564. Values stay within 0 to 1023, so the scale of 1 / 1023 below brings them into
  // 0 to 1; 564 becomes about 0.551.
  for (size_t i = 0; i < src.size(); ++i) src[i] = (bytes[2 * i] | bytes[2 * i + 1] << 8) & 1023;
  for (auto _ : state) {
    // The strides count bytes although the pointers are uint16_t, hence kW * 2 for a tight row.
    HalfFloatPlane(src.data(), kW * 2, dst.data(), kW * 2, 1.0f / 1023.0f, kW, kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}
BENCHMARK(BM_HalfFloatPlane1080p);

}  // namespace
