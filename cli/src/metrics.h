// Per-frame comparison metrics of two I420 images (each a library call), their summary,
// and the CSV, JSON and SVG files they are written to.
#ifndef QV_CLI_METRICS_H_
#define QV_CLI_METRICS_H_

#include <stdint.h>

#include <string>
#include <vector>

#include "cli/src/image.h"

namespace qv::cli {

struct FrameMetrics {
  long long n = 0;  // 1 for the first frame compared, as in ffmpeg's stats files
  double mse[3] = {0, 0, 0}, mse_avg = 0;
  double psnr[3] = {0, 0, 0}, psnr_avg = 0;
  double ssim[3] = {0, 0, 0}, ssim_all = 0;  // ssim_all: the library's pooled SSIM
  uint64_t sse[3] = {0, 0, 0};
  uint64_t hamming[3] = {0, 0, 0};
};

struct MetricChoice {
  bool sse = false, hamming = false;  // beyond PSNR and SSIM, with --metric
};

FrameMetrics Measure(const Image& a, const Image& b);

// One column of the per-frame table: its name (ffmpeg's where the metric is the same) and
// how to read it.
struct Column {
  std::string name;
  double (*get)(const FrameMetrics&);      // real-valued columns
  uint64_t (*count)(const FrameMetrics&);  // whole-number columns (written exactly)
};
std::vector<Column> Columns(const MetricChoice& choice);

void WriteCsv(const std::string& path, const std::vector<FrameMetrics>& rows,
              const MetricChoice& choice);
void WriteJson(const std::string& path, const std::vector<FrameMetrics>& rows,
               const MetricChoice& choice, const std::string& a, const std::string& b);
std::string Summary(const std::vector<FrameMetrics>& rows, const MetricChoice& choice);

// A line plot of per-frame values, one polyline per plane (Y, U, V): "psnr" or "ssim".
std::string PlotSvg(const std::vector<FrameMetrics>& rows, const std::string& metric,
                    const std::string& title);

std::string FormatNumber(double v);  // shortest text that reads back as the same double

}  // namespace qv::cli

#endif
