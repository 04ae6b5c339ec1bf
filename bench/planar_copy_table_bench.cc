// Every member of the planar copy table (src/common/planar_copy.def) on a tight 1080p frame,
// registered from the table's rows; compare with BM_MemcpyI4201080p.
#include <vector>

#include "bench/bench_util.h"
#include "qv_yuv/qv_yuv.h"

namespace {

// Benchmarks the planar copies of one table, three-plane and single-plane, by turning its rows
// into registered benchmarks at static initialisation. Run is instantiated for the row's sample
// type, allocates a source and a destination Image1080p, and passes both to a lambda that holds
// the library call and its strides.
constexpr int kW = qvbench::kWidth, kH = qvbench::kHeight;

// Source and destination planes of 4:4:4 size, enough for every member.
template <typename T>
struct Image1080p {
  std::vector<T> y = std::vector<T>(static_cast<size_t>(kW) * kH, T{7});
  std::vector<T> u = std::vector<T>(y.size(), T{9}), v = std::vector<T>(y.size(), T{11});
};

template <typename T, typename Call>
void Run(benchmark::State& state, Call call) {
  const Image1080p<T> src;
  Image1080p<T> dst;
  for (auto _ : state) {
    call(src, dst);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}

// Chroma row lengths of a member's chroma shape.
constexpr int ChromaWidth(bool half) { return half ? (kW + 1) / 2 : kW; }
// A row's chroma shape is pasted onto QV_CHROMA_HALF_ to choose its width: kChroma420 becomes true
// and ChromaWidth gives (1920 + 1) / 2 = 960, kFullPlane becomes false and gives 1920. A shape
// without a macro here does not compile.
#define QV_CHROMA_HALF_kChroma420 true
#define QV_CHROMA_HALF_kChroma422 true
#define QV_CHROMA_HALF_kFullPlane false
// T cannot be deduced from the lambda, so Run<sample> names it. Strides count samples and so do
// not change with the sample type.
#define QV_YUV_COPY(name, sample, plane_copy, chroma, cut)                                 \
  benchmark::RegisterBenchmark("Table/" #name "/1080p", [](benchmark::State& state) {      \
    Run<sample>(state, [](const Image1080p<sample>& s, Image1080p<sample>& d) {            \
      const int cw = ChromaWidth(QV_CHROMA_HALF_##chroma);                                 \
      name(s.y.data(), kW, s.u.data(), cw, s.v.data(), cw, d.y.data(), kW, d.u.data(), cw, \
           d.v.data(), cw, kW, kH);                                                        \
    });                                                                                    \
  });
// Only the y planes are passed, 2073600 bytes in size, which is what BM_MemcpyPlane1080p copies.
#define QV_PLANE_COPY(name, cut)                                                      \
  benchmark::RegisterBenchmark("Table/" #name "/1080p", [](benchmark::State& state) { \
    Run<uint8_t>(state, [](const Image1080p<uint8_t>& s, Image1080p<uint8_t>& d) {    \
      name(s.y.data(), kW, d.y.data(), kW, kW, kH);                                   \
    });                                                                               \
  });

const bool kRegistered = [] {
#include "src/common/planar_copy.def"
  return true;
}();

#undef QV_YUV_COPY
#undef QV_PLANE_COPY
#undef QV_CHROMA_HALF_kChroma420
#undef QV_CHROMA_HALF_kChroma422
#undef QV_CHROMA_HALF_kFullPlane

}  // namespace
