// Every member of the YUV-to-RGB table (src/convert/yuv_to_rgb.def) and of its Matrix forms
// (src/convert/yuv_to_rgb_matrix.def) on a tight 1080p frame, registered from the tables'
// rows; compare with BM_MemcpyARGB1080p.
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "qv_yuv/qv_yuv.h"

namespace {

// Registers a benchmark for every row of two conversion tables, the plain members and those that
// take a colour record. Each row macro picks a runner by the shape of the input: planar, biplanar,
// planar with alpha, or packed. The runner allocates the planes, repeats the conversion and
// reports the pixels of one frame. Matrix rows reuse the same runners through small lambdas that
// add the fixed record to the call. The tables are included inside static initialisers, so their
// macros and runners have to be defined above each include.
constexpr int kW = qvbench::kWidth, kH = qvbench::kHeight, kCw = (kW + 1) / 2;

// The kind column of the table rows is passed on as one of these enumerators, so their names must
// match those written in the tables.
enum Kind { k420, k422, k444 };

// Chroma plane size of a kind.
int ChromaWidth(Kind kind) { return kind == k444 ? kW : kCw; }
// Only k420 halves the rows. For 1920x1080 the chroma planes are 960x540 for k420, 960x1080 for
// k422 and 1920x1080 for k444.
int ChromaRows(Kind kind) { return kind == k420 ? (kH + 1) / 2 : kH; }

// One pattern byte makes one sample, whatever the type. For 16-bit types it is shifted up by two,
// so 255 becomes 1020: samples stay within 10 bits, with the two lowest bits zero.
template <typename T>
std::vector<T> Samples(size_t n, uint32_t seed) {
  const std::vector<uint8_t> bytes = qvbench::Pattern(n, seed);
  std::vector<T> out(n);
  // 10-bit samples for the 16-bit members, bytes for the 8-bit ones.
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<T>(sizeof(T) == 2 ? bytes[i] << 2 : bytes[i]);
  return out;
}

// T cannot be deduced from the arguments, so the macros name it; fn must accept pointers to const
// T. The bytes argument is the size of one destination pixel and sets both the buffer size and the
// stride.
template <typename T, typename Fn>
void RunPlanar(benchmark::State& state, Fn fn, Kind kind, int bytes) {
  const int cw = ChromaWidth(kind);
  const size_t chroma = static_cast<size_t>(cw) * ChromaRows(kind);
  const auto y = Samples<T>(static_cast<size_t>(kW) * kH, 1);
  const auto u = Samples<T>(chroma, 2), v = Samples<T>(chroma, 3);
  std::vector<uint8_t> dst(static_cast<size_t>(kW) * kH * bytes);
  for (auto _ : state) {
    fn(y.data(), kW, u.data(), cw, v.data(), cw, dst.data(), kW * bytes, kW, kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}

// Fits 4:2:0 input with 8-bit samples only: the UV plane has (kH + 1) / 2 rows of kCw pairs, hence
// the stride of kCw * 2 bytes. A biplanar row with taller or wider chroma would read past this
// buffer.
template <typename Fn>
void RunBiplanar(benchmark::State& state, Fn fn, int bytes) {
  const auto y = qvbench::Pattern(static_cast<size_t>(kW) * kH, 1);
  const auto uv = qvbench::Pattern(static_cast<size_t>(kCw) * 2 * ((kH + 1) / 2), 2);
  std::vector<uint8_t> dst(static_cast<size_t>(kW) * kH * bytes);
  for (auto _ : state) {
    fn(y.data(), kW, uv.data(), kCw * 2, dst.data(), kW * bytes, kW, kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}

// The alpha plane has the size and stride of the luma plane, and the destination is fixed at 4
// bytes a pixel. The last argument is passed as 0 for every member, so only that setting is timed.
template <typename Fn>
void RunAlpha(benchmark::State& state, Fn fn) {
  const auto y = qvbench::Pattern(static_cast<size_t>(kW) * kH, 1);
  const auto u = qvbench::Pattern(static_cast<size_t>(kCw) * ((kH + 1) / 2), 2);
  const auto v = qvbench::Pattern(u.size(), 3);
  const auto a = qvbench::Pattern(y.size(), 4);
  std::vector<uint8_t> dst(static_cast<size_t>(kW) * kH * 4);
  for (auto _ : state) {
    fn(y.data(), kW, u.data(), kCw, v.data(), kCw, a.data(), kW, dst.data(), kW * 4, kW, kH, 0);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}

// The bits column of a row is pasted onto this prefix to choose the sample type, so the tables may
// hold only 8 or 16 there.
#define QV_BENCH_SAMPLE_8 uint8_t
#define QV_BENCH_SAMPLE_16 uint16_t
// Only name, bits, kind and bytes are used. The other parameters exist because the macro has to
// accept every column of the row.
#define QV_YUV_PLANAR(name, bits, kind, fold, bytes, kernel, record, order)           \
  benchmark::RegisterBenchmark("Table/" #name "/1080p", [](benchmark::State& state) { \
    RunPlanar<QV_BENCH_SAMPLE_##bits>(state, name, kind, bytes);                      \
  });
#define QV_YUV_BIPLANAR(name, bytes, kernel, record)    \
  benchmark::RegisterBenchmark("Table/" #name "/1080p", \
                               [](benchmark::State& state) { RunBiplanar(state, name, bytes); });
#define QV_YUV_ALPHA(name, record, order)               \
  benchmark::RegisterBenchmark("Table/" #name "/1080p", \
                               [](benchmark::State& state) { RunAlpha(state, name); });

// The table's rows become statements in this lambda's body, so the registrations run while the
// program initialises its statics; the bool exists only to trigger that.
const bool kRegistered = [] {
#include "src/convert/yuv_to_rgb.def"
  return true;
}();

#undef QV_YUV_PLANAR
#undef QV_YUV_BIPLANAR
#undef QV_YUV_ALPHA
// ---- Additions: the Matrix forms (src/convert/yuv_to_rgb_matrix.def) ----------------------
// Registered beside the table's members as Table/<name>/1080p, with the exact BT.709 record.

template <typename Fn>
void RunPacked(benchmark::State& state, Fn fn, int bytes) {
  // Two pixels share 4 bytes, and an odd width rounds up to a whole group: 1920 pixels take 3840
  // bytes a row, and 5 would take 12.
  const auto src = qvbench::Pattern(static_cast<size_t>(kCw) * 4 * kH, 1);
  std::vector<uint8_t> dst(static_cast<size_t>(kW) * kH * bytes);
  for (auto _ : state) {
    fn(src.data(), kCw * 4, dst.data(), kW * bytes, kW, kH);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, int64_t{kW} * kH);
}

// Kept at namespace scope so that the lambdas below can use it without a capture.
const YuvColorConstants* const kBenchRecord = &kYuvH709ExactConstants;

// The Matrix functions take the record between the destination stride and the width, which
// RunPlanar does not pass. The lambda has the plain signature and inserts the record, so the same
// runner serves both tables. T is named first because the lambda's parameter types depend on the
// row's sample size.
#define QV_YUV_PLANAR_MATRIX(name, bits, kind, fold, bytes, kernel, order)                    \
  benchmark::RegisterBenchmark("Table/" #name "/1080p", [](benchmark::State& state) {         \
    using T = QV_BENCH_SAMPLE_##bits;                                                         \
    RunPlanar<T>(                                                                             \
        state,                                                                                \
        [](const T* y, int sy, const T* u, int su, const T* v, int sv, uint8_t* d, int ds,    \
           int w, int h) { return name(y, sy, u, su, v, sv, d, ds, kBenchRecord, w, h); },    \
        kind, bytes);                                                                         \
  });
// Goes through RunBiplanar, so its rows must also be 8-bit 4:2:0 formats.
#define QV_YUV_BIPLANAR_MATRIX(name, bytes, kernel, order)                                     \
  benchmark::RegisterBenchmark("Table/" #name "/1080p", [](benchmark::State& state) {         \
    RunBiplanar(                                                                              \
        state,                                                                                \
        [](const uint8_t* y, int sy, const uint8_t* c, int sc, uint8_t* d, int ds, int w,     \
           int h) { return name(y, sy, c, sc, d, ds, kBenchRecord, w, h); },                  \
        bytes);                                                                               \
  });
#define QV_YUV_PACKED_MATRIX(name, bytes, kernel, order)                                       \
  benchmark::RegisterBenchmark("Table/" #name "/1080p", [](benchmark::State& state) {         \
    RunPacked(                                                                                \
        state,                                                                                \
        [](const uint8_t* s, int ss, uint8_t* d, int ds, int w, int h) {                      \
          return name(s, ss, d, ds, kBenchRecord, w, h);                                      \
        },                                                                                    \
        bytes);                                                                               \
  });
// The wrapper passes att through unchanged, so these members also receive the 0 that RunAlpha
// supplies.
#define QV_YUV_ALPHA_MATRIX(name, order)                                                       \
  benchmark::RegisterBenchmark("Table/" #name "/1080p", [](benchmark::State& state) {         \
    RunAlpha(state, [](const uint8_t* y, int sy, const uint8_t* u, int su, const uint8_t* v,  \
                       int sv, const uint8_t* a, int sa, uint8_t* d, int ds, int w, int h,    \
                       int att) { return name(y, sy, u, su, v, sv, a, sa, d, ds, kBenchRecord, \
                                              w, h, att); });                                 \
  });

// Uses the QV_BENCH_SAMPLE_ macros again through the planar rows, which is why they are undefined
// only after this block and not with the first table's macros.
const bool kMatrixRegistered = [] {
#include "src/convert/yuv_to_rgb_matrix.def"
  return true;
}();

#undef QV_YUV_PLANAR_MATRIX
#undef QV_YUV_BIPLANAR_MATRIX
#undef QV_YUV_PACKED_MATRIX
#undef QV_YUV_ALPHA_MATRIX

#undef QV_BENCH_SAMPLE_8
#undef QV_BENCH_SAMPLE_16

}  // namespace
