// Every member of the RGB-to-YUV table (src/convert/rgb_to_yuv.def) and of the RGB repacking
// table (src/convert/rgb_repack.def) on a tight 1080p frame, registered from the tables'
// rows; compare with BM_MemcpyARGB1080p.
#include <vector>

#include "bench/bench_util.h"
#include "qv_yuv/qv_yuv.h"

namespace {

constexpr int kW = qvbench::kWidth, kH = qvbench::kHeight, kCw = (kW + 1) / 2;

// The planes of a member: an RGB source of up to 4 bytes per pixel, and destinations large
// enough for any of the outputs (4:4:4 chroma planes, a 4-byte-per-pixel image).
struct Planes1080p {
  std::vector<uint8_t> src = qvbench::Pattern(static_cast<size_t>(4) * kW * kH, 1);
  std::vector<uint8_t> y = std::vector<uint8_t>(static_cast<size_t>(kW) * kH);
  std::vector<uint8_t> u = std::vector<uint8_t>(y.size()), v = std::vector<uint8_t>(y.size());
  std::vector<uint8_t> dst = std::vector<uint8_t>(static_cast<size_t>(4) * kW * kH);
};

template <typename Call>
void Run(benchmark::State& state, Call call) {
  Planes1080p f;
  for (auto _ : state) {
    call(f);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}

#define QV_TABLE_BENCH(name, call)                                                    \
  benchmark::RegisterBenchmark("Table/" #name "/1080p", [](benchmark::State& state) { \
    Run(state, [](Planes1080p& f) { call; });                                         \
  });
#define QV_RGB_TO_I420(name, bytes, pair, chroma_fn, luma_fn, unpack, full, cut)                   \
  QV_TABLE_BENCH(name, name(f.src.data(), (bytes)*kW, f.y.data(), kW, f.u.data(), kCw, f.v.data(), \
                            kCw, kW, kH))
#define QV_RGB_TO_NV(name, bytes, pair, chroma_fn, luma_fn, v_first, cut) \
  QV_TABLE_BENCH(name, name(f.src.data(), (bytes)*kW, f.y.data(), kW, f.u.data(), 2 * kCw, kW, kH))
#define QV_RGB_TO_ROWS(name, chroma, row, full, cut) \
  QV_TABLE_BENCH(                                    \
      name, name(f.src.data(), 4 * kW, f.y.data(), kW, f.u.data(), kW, f.v.data(), kW, kW, kH))
#define QV_RGB_TO_LUMA(name, luma_fn, full, cut) \
  QV_TABLE_BENCH(name, name(f.src.data(), 4 * kW, f.y.data(), kW, kW, kH))
#define QV_RGB_TO_PACKED(name, pack, cut) \
  QV_TABLE_BENCH(name, name(f.src.data(), 4 * kW, f.dst.data(), 4 * kCw, kW, kH))
#define QV_REPACK(name, src_bytes, dst_bytes, kernel, cut) \
  QV_TABLE_BENCH(name, name(f.src.data(), (src_bytes)*kW, f.dst.data(), (dst_bytes)*kW, kW, kH))
#define QV_SHUFFLE(name, shuffle, cut) \
  QV_TABLE_BENCH(name, name(f.src.data(), 4 * kW, f.dst.data(), 4 * kW, kW, kH))

const bool kRegistered = [] {
#include "src/convert/rgb_repack.def"
#include "src/convert/rgb_to_yuv.def"
  return true;
}();

#undef QV_RGB_TO_I420
#undef QV_RGB_TO_NV
#undef QV_RGB_TO_ROWS
#undef QV_RGB_TO_LUMA
#undef QV_RGB_TO_PACKED
#undef QV_REPACK
#undef QV_SHUFFLE
#undef QV_TABLE_BENCH

}  // namespace
