// qvyuv compare: both inputs as I420 (one library conversion each), then the metrics.
#include <stdio.h>

#include "cli/src/commands.h"
#include "cli/src/error.h"
#include "cli/src/metrics.h"
#include "cli/src/ordered_runner.h"
#include "cli/src/output_file.h"
#include "cli/src/progress.h"

namespace qv::cli {
namespace {

// Compares two inputs frame by frame and reports the metrics. RunCompare checks the options, sizes
// and frame counts, skips to the start frame and then gives RunOrdered a reading step, a set of
// workers and a collecting step. A Slot carries one frame pair through them: the reader fills a
// and b, a Worker converts both to I420 in ia and ib and measures them, and the collector appends
// the metrics to the rows. The reports are written only after all frames are done.
struct Slot {
  long long index = 0;
  std::vector<uint8_t> a, b, ia, ib;
  FrameMetrics metrics;
};

class Worker {
 public:
  // The size is taken from pa alone. That holds for both inputs because RunCompare rejects
  // differing sizes and makes both plans with the same empty steps.
  Worker(const Plan& pa, const Plan& pb, const std::string& file_a, const std::string& file_b)
      : ca_(pa), cb_(pb), fa_(file_a), fb_(file_b), w_(pa.out_w), h_(pa.out_h) {}
  void Run(Slot& s) {
    Convert(ca_, s.a, &s.ia, fa_, s.index);
    Convert(cb_, s.b, &s.ib, fb_, s.index);
    // The views are made after both conversions, since they point into ia and ib, whose storage a
    // conversion may replace.
    Image va, vb;
    ViewI420(s.ia.data(), w_, h_, &va);
    ViewI420(s.ib.data(), w_, h_, &vb);
    s.metrics = Measure(va, vb);
  }

 private:
  // Rethrows a conversion error with the file and frame index added, because the converter is not
  // told which input it is working on.
  static void Convert(FrameConverter& c, const std::vector<uint8_t>& in, std::vector<uint8_t>* out,
                      const std::string& file, long long index) {
    try {
      c.Run(in, out);
    } catch (const Error& e) {
      throw FrameError(file, index, e.what());
    }
  }
  FrameConverter ca_, cb_;
  std::string fa_, fb_;
  int w_, h_;
};

}  // namespace

int RunCompare(const Args& args) {
  const CompareArgs& a = args.compare;
  MetricChoice choice;
  // psnr and ssim are accepted but set no flag; the choice records only the extra metrics, sse and
  // hamming.
  for (const std::string& m : a.metrics) {
    if (m == "sse") {
      choice.sse = true;
    } else if (m == "hamming") {
      choice.hamming = true;
    } else if (m != "psnr" && m != "ssim") {
      throw Error("--metric: expected psnr, ssim, sse or hamming, got '" + m + "'");
    }
  }
  if (a.plot_metric != "psnr" && a.plot_metric != "ssim") {
    throw Error("--plot-metric: expected psnr or ssim, got '" + a.plot_metric + "'");
  }
  if (a.a == "-" && a.b == "-") throw Error("compare: only one of A and B can be read from stdin");
  const RawHints hints = ParseHints(a.input);
  auto ra = OpenReader(a.a, hints);
  auto rb = OpenReader(a.b, hints);
  const StreamInfo& ia = ra->info();
  const StreamInfo& ib = rb->info();
  if (ia.width != ib.width || ia.height != ib.height) {
    throw Error(a.b + ": size " + std::to_string(ib.width) + "x" + std::to_string(ib.height) +
                " differs from " + a.a + "'s " + std::to_string(ia.width) + "x" +
                std::to_string(ia.height));
  }
  // A negative frame count means unknown, and one unknown side makes the common count -1. Inputs
  // of 50 and 40 frames give 40.
  long long count = ia.frames >= 0 && ib.frames >= 0 ? std::min(ia.frames, ib.frames) : -1;
  const long long longest = std::max(ia.frames, ib.frames);
  // The end of the wanted range, counted from the start of the input: --start 10 with --frames 20
  // gives 30. Inputs of 50 and 40 frames then pass the check below, while --frames 35 gives 45 and
  // is refused.
  const long long want = a.input.frames >= 0 ? a.input.start + a.input.frames : -1;
  // Frames that only one side has are a mismatch, unless --frames stops before them.
  if (ia.frames >= 0 && ib.frames >= 0 && ia.frames != ib.frames && (want < 0 || want > count)) {
    const bool a_short = ia.frames < ib.frames;
    throw Error((a_short ? a.a : a.b) + ": has " + std::to_string(count) + " frames but " +
                (a_short ? a.b : a.a) + " has " + std::to_string(longest) +
                " (give --frames to compare fewer)");
  }
  if (a.input.start > 0 && count >= 0 && a.input.start >= count) {
    throw Error(a.a + ": --start " + std::to_string(a.input.start) + ": the inputs have only " +
                std::to_string(count) + " frames");
  }
  // From here count means frames to compare, not frames in the input. With 40 common frames and a
  // start of 10 it becomes 30, and --frames 20 lowers it to 20. If the length is unknown, --frames
  // alone sets it.
  if (count >= 0) count -= a.input.start;
  if (a.input.frames >= 0 && (count < 0 || a.input.frames < count)) count = a.input.frames;

  const Format& i420 = FormatByName("I420");
  const Plan pa = MakePlan(ia, i420, Steps{}, a.a);
  const Plan pb = MakePlan(ib, i420, Steps{}, a.b);
  // Both readers must advance together, and before the run starts, because the reading step asks
  // for frames from this index on.
  for (long long i = 0; i < a.input.start; ++i) {
    ra->Skip(i);
    rb->Skip(i);
  }
  std::vector<Worker> workers;
  const int threads = ThreadCount(args.threads);
  workers.reserve(threads);
  for (int t = 0; t < threads; ++t) workers.emplace_back(pa, pb, a.a, a.b);
  std::vector<FrameMetrics> rows;
  Progress progress("compare", count, args.quiet);
  RunOrdered<Slot, Worker>(
      workers,
      [&](Slot& s, long long i) {
        // This limit is needed even though count exists, as count only feeds the progress display.
        if (a.input.frames >= 0 && i >= a.input.frames) return false;
        s.index = a.input.start + i;
        const bool got_a = ra->Read(s.index, &s.a);
        const bool got_b = rb->Read(s.index, &s.b);
        // Catches inputs of different length whose frame counts were not known beforehand. If both
        // end together, the false result ends the run normally.
        if (got_a != got_b) {
          throw FrameError(got_a ? a.b : a.a, s.index,
                           "ends here but " + (got_a ? a.a : a.b) + " goes on");
        }
        return got_a;
      },
      [&](Slot& s, long long i) {
        // Row numbers start at 1 within the compared range, while s.index counts from the start of
        // the input: with --start 10 the first pair has index 10 and n 1. Rows are appended
        // without a lock, so this step relies on being called one frame at a time and in order.
        s.metrics.n = i + 1;
        rows.push_back(s.metrics);
        progress.Update(i + 1);
      });
  progress.Finish(static_cast<long long>(rows.size()));
  // Also reached with --frames 0, and placed before any report is written, so an empty run leaves
  // no output files.
  if (rows.empty()) throw Error(a.a + ": no frames to compare");
  if (!a.csv.empty()) WriteCsv(a.csv, rows, choice);
  if (!a.json.empty()) WriteJson(a.json, rows, choice, a.a, a.b);
  if (!a.plot.empty()) {
    const std::string svg = PlotSvg(rows, a.plot_metric,
                                    (a.plot_metric == "psnr" ? "PSNR" : "SSIM") +
                                        std::string(" per frame: ") + a.b + " against " + a.a);
    WriteWholeFile(a.plot, svg.data(), svg.size());
  }
  printf("%s against %s: %zu frames, %dx%d\n%s", a.b.c_str(), a.a.c_str(), rows.size(), ia.width,
         ia.height, Summary(rows, choice).c_str());
  return 0;
}

}  // namespace qv::cli
