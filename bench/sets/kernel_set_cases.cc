// The comparison cases with peer libraries (1080p frames, one thread), run on one kernel set:
// this file is compiled once per set with the set's names of the library functions, and each
// case registers as "<case>/<set>", so one run times every set side by side. Compare with the
// memcpy yardsticks of the same run.
#include <cstdint>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "qv_yuv/qv_yuv.h"

namespace {

// Runs a table of cases, each a name, a pixel count and a captureless lambda that makes one
// library call on shared buffers. A static initialiser registers every row with RunCase, which
// fetches the buffers, repeats the row's call and reports its pixels. The buffers are built once
// and reused by all cases, so a destination holds whatever an earlier case left there. No case may
// depend on those contents, and none may write to a source buffer, or the results would depend on
// which cases ran before.
constexpr int kW = qvbench::kWidth, kH = qvbench::kHeight;

// An I420 image with tight strides.
struct I420Image {
  int w, h;
  // u must stay declared before v, because the initialiser of v takes its size from u.size() and
  // members are initialised in declaration order.
  std::vector<uint8_t> y, u, v;
  I420Image(int width, int height, uint32_t seed)
      : w(width), h(height),
        y(qvbench::Pattern(static_cast<size_t>(width) * height, seed)),
        u(qvbench::Pattern(static_cast<size_t>((width + 1) / 2) * ((height + 1) / 2), seed + 1)),
        v(qvbench::Pattern(u.size(), seed + 2)) {}
  int cw() const { return (w + 1) / 2; }
};

struct Frames {
  I420Image i420{kW, kH, 1}, i420_720{1280, 720, 4};
  I420Image d_i420{kW, kH, 7}, d_720{1280, 720, 8}, d_540{960, 540, 9}, d_360{640, 360, 10};
  std::vector<uint8_t> argb = qvbench::Pattern(size_t{kW} * kH * 4, 11);
  std::vector<uint8_t> fg = qvbench::Pattern(size_t{kW} * kH * 4, 12);
  // Luma and interleaved chroma share one buffer: 1920x1080 needs 2073600 bytes of Y and 1036800
  // of UV, 3/2 bytes a pixel. The UV plane starts at offset kW * kH, which the NV12 cases compute
  // themselves.
  std::vector<uint8_t> nv12 = qvbench::Pattern(size_t{kW} * kH * 3 / 2, 13);
  std::vector<uint8_t> yuy2 = qvbench::Pattern(size_t{kW} * kH * 2, 14);
  std::vector<uint8_t> y2 = qvbench::Pattern(size_t{kW} * kH, 15);
  // Also serves as the destination of the NV12 rotations, which need only 3/2 of its 4 bytes per
  // pixel.
  std::vector<uint8_t> d_argb = std::vector<uint8_t>(size_t{kW} * kH * 4);
  std::vector<uint8_t> d_argb_720 = std::vector<uint8_t>(size_t{1280} * 720 * 4);
  std::vector<uint8_t> d_y = std::vector<uint8_t>(size_t{kW} * kH);
};

// The function-local static delays the large allocations until a case first runs, instead of
// making them while the program starts up.
Frames& TheFrames() {
  static Frames frames;
  return frames;
}

// Both macros expand to the same six arguments; the two names only show the direction at the call.
// The argument is evaluated six times, so pass a plain object. An output image must not be const,
// since data() has to yield a writable pointer.
#define QV_I420_IN(m) m.y.data(), m.w, m.u.data(), m.cw(), m.v.data(), m.cw()
#define QV_I420_OUT(m) m.y.data(), m.w, m.u.data(), m.cw(), m.v.data(), m.cw()

// A store to a volatile cannot be removed, so the metric and hash cases write their results here
// to keep the computation alive.
volatile uint64_t g_sink;

struct Case {
  const char* name;
  int64_t pixels;  // destination pixels per call
  // A plain function pointer, so the lambdas in the table cannot capture and must reach all
  // buffers through f.
  void (*run)(Frames& f);
};

// Registration hands out pointers to these rows, so the table needs static storage that lasts
// until the benchmarks have run.
const Case kCases[] = {
    {"i420_to_argb", int64_t{kW} * kH, [](Frames& f) {
       I420ToARGB(QV_I420_IN(f.i420), f.d_argb.data(), kW * 4, kW, kH);
     }},
    {"nv12_to_argb", int64_t{kW} * kH, [](Frames& f) {
       NV12ToARGB(f.nv12.data(), kW, f.nv12.data() + kW * kH, kW, f.d_argb.data(), kW * 4, kW,
                  kH);
     }},
    {"argb_to_i420", int64_t{kW} * kH, [](Frames& f) {
       ARGBToI420(f.argb.data(), kW * 4, QV_I420_OUT(f.d_i420), kW, kH);
     }},
    {"nv12_to_i420", int64_t{kW} * kH, [](Frames& f) {
       NV12ToI420(f.nv12.data(), kW, f.nv12.data() + kW * kH, kW, QV_I420_OUT(f.d_i420), kW, kH);
     }},
    {"yuy2_to_i420", int64_t{kW} * kH, [](Frames& f) {
       YUY2ToI420(f.yuy2.data(), kW * 2, QV_I420_OUT(f.d_i420), kW, kH);
     }},
    {"i420_scale_720_bilinear", int64_t{1280} * 720, [](Frames& f) {
       I420Scale(QV_I420_IN(f.i420), kW, kH, QV_I420_OUT(f.d_720), 1280, 720,
                 kScaleFilterBilinear);
     }},
    {"i420_scale_540_box", int64_t{960} * 540, [](Frames& f) {
       I420Scale(QV_I420_IN(f.i420), kW, kH, QV_I420_OUT(f.d_540), 960, 540, kScaleFilterBox);
     }},
    {"i420_scale_360_box", int64_t{640} * 360, [](Frames& f) {
       I420Scale(QV_I420_IN(f.i420), kW, kH, QV_I420_OUT(f.d_360), 640, 360, kScaleFilterBox);
     }},
    {"i420_upscale_1080_bilinear", int64_t{kW} * kH, [](Frames& f) {
       I420Scale(QV_I420_IN(f.i420_720), 1280, 720, QV_I420_OUT(f.d_i420), kW, kH,
                 kScaleFilterBilinear);
     }},
    {"argb_scale_720_bilinear", int64_t{1280} * 720, [](Frames& f) {
       ARGBScale(f.argb.data(), kW * 4, kW, kH, f.d_argb_720.data(), 1280 * 4, 1280, 720,
                 kScaleFilterBilinear);
     }},
    {"y_rotate90", int64_t{kW} * kH, [](Frames& f) {
       // A quarter turn swaps the sides: the output is kH wide and kW tall, so its stride is kH,
       // while the width and height arguments still describe the source.
       RotatePlane(f.i420.y.data(), kW, f.d_y.data(), kH, kW, kH, kRotationDegrees90);
     }},
    {"argb_rotate90", int64_t{kW} * kH, [](Frames& f) {
       ARGBRotate(f.argb.data(), kW * 4, f.d_argb.data(), kH * 4, kW, kH, kRotationDegrees90);
     }},
    {"argb_mirror", int64_t{kW} * kH, [](Frames& f) {
       ARGBMirror(f.argb.data(), kW * 4, f.d_argb.data(), kW * 4, kW, kH);
     }},
    {"argb_blend", int64_t{kW} * kH, [](Frames& f) {
       ARGBBlend(f.fg.data(), kW * 4, f.argb.data(), kW * 4, f.d_argb.data(), kW * 4, kW, kH);
     }},
    {"y_psnr", int64_t{kW} * kH, [](Frames& f) {
       const double psnr = CalcFramePsnr(f.i420.y.data(), kW, f.y2.data(), kW, kW, kH);
       // The cast drops the fraction of the PSNR, which does no harm because only the use of the
       // result matters here.
       g_sink = static_cast<uint64_t>(psnr);
     }},
    {"y_sse", int64_t{kW} * kH, [](Frames& f) {
       g_sink = ComputeSumSquareErrorPlane(f.i420.y.data(), kW, f.y2.data(), kW, kW, kH);
     }},
    // Not a peer case: the Hamming distance of the same two planes.
    {"y_hamming", int64_t{kW} * kH, [](Frames& f) {
       g_sink = ComputeHammingDistance(f.i420.y.data(), f.y2.data(), kW * kH);
     }},
    // Not peer cases either: the NV12 turns (NV12 and I420 out) and the hash of a plane.
    {"nv12_rotate90", int64_t{kW} * kH, [](Frames& f) {
       NV12Rotate(f.nv12.data(), kW, f.nv12.data() + kW * kH, kW, f.d_argb.data(), kH,
                  f.d_argb.data() + kW * kH, kH, kW, kH, kRotationDegrees90);
     }},
    {"nv12_rotate180", int64_t{kW} * kH, [](Frames& f) {
       NV12Rotate(f.nv12.data(), kW, f.nv12.data() + kW * kH, kW, f.d_argb.data(), kW,
                  f.d_argb.data() + kW * kH, kW, kW, kH, kRotationDegrees180);
     }},
    {"nv12_to_i420_rotate90", int64_t{kW} * kH, [](Frames& f) {
       // The image's own strides do not fit the turned picture, so they are written out. Each
       // chroma plane becomes kH / 2 wide and kW / 2 tall, which takes the same space: 540 * 960
       // equals 960 * 540, or 518400 bytes.
       NV12ToI420Rotate(f.nv12.data(), kW, f.nv12.data() + kW * kH, kW, f.d_i420.y.data(), kH,
                        f.d_i420.u.data(), kH / 2, f.d_i420.v.data(), kH / 2, kW, kH,
                        kRotationDegrees90);
     }},
    {"y_hash_djb2", int64_t{kW} * kH, [](Frames& f) {
       g_sink = HashDjb2(f.i420.y.data(), uint64_t{kW} * kH, 5381);
     }},
};

void RunCase(benchmark::State& state, const Case* c) {
  // Fetched before the loop, so that building the buffers on the first call is not timed.
  Frames& frames = TheFrames();
  for (auto _ : state) {
    c->run(frames);
    benchmark::ClobberMemory();
  }
  qvbench::SetPixels(state, c->pixels);
}

// Stands after kCases so that the table is initialised before it is walked. QV_BENCH_SET must be a
// string literal, because it is joined to the slash at compile time.
const bool kRegistered = [] {
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string(c.name) + "/" QV_BENCH_SET).c_str(), RunCase, &c);
  }
  return true;
}();

}  // namespace
