// Comparison metrics and their files.
#include "cli/src/metrics.h"

#include <math.h>
#include <stdio.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "cli/src/output_file.h"
#include "qv_yuv/compare.h"

namespace qv::cli {

// Compares two I420 frames plane by plane, then turns a sequence of such results into CSV, JSON, a
// text summary or an SVG plot. Measure leaves the frame number n at 0, so the caller must set it
// before the rows are written or plotted. CSV, JSON and Summary take their columns from the one
// table in Columns, so a metric added there shows up in all three; PlotSvg reads the rows directly
// and needs them in rising frame order.
FrameMetrics Measure(const Image& a, const Image& b) {
  FrameMetrics m;
  // Chroma sides round up, as in Image: a 5x3 frame has 3x2 chroma. Sizes come from a alone, so b
  // must have the same width and height.
  const int hw = (a.width + 1) / 2, hh = (a.height + 1) / 2;
  const int w[3] = {a.width, hw, hw}, h[3] = {a.height, hh, hh};
  uint64_t total_sse = 0, total_count = 0;
  for (int i = 0; i < 3; ++i) {
    const uint64_t count = static_cast<uint64_t>(w[i]) * h[i];
    m.sse[i] =
        ComputeSumSquareErrorPlane(a.plane[i], a.stride[i], b.plane[i], b.stride[i], w[i], h[i]);
    m.mse[i] = static_cast<double>(m.sse[i]) / static_cast<double>(count);
    m.psnr[i] = CalcFramePsnr(a.plane[i], a.stride[i], b.plane[i], b.stride[i], w[i], h[i]);
    m.ssim[i] = CalcFrameSsim(a.plane[i], a.stride[i], b.plane[i], b.stride[i], w[i], h[i]);
    // Planes are tight, so each is one run of bytes.
    m.hamming[i] = ComputeHammingDistance(a.plane[i], b.plane[i], static_cast<int>(count));
    total_sse += m.sse[i];
    total_count += count;
  }
  // Pooled over samples, not the mean of the three plane values: a 4x4 frame has 16, 4 and 4
  // samples, so squared errors of 48, 0 and 0 give 48 / 24 = 2, where the plane mean would be 1.
  m.mse_avg = static_cast<double>(total_sse) / static_cast<double>(total_count);
  m.psnr_avg = I420Psnr(a.plane[0], a.stride[0], a.plane[1], a.stride[1], a.plane[2], a.stride[2],
                        b.plane[0], b.stride[0], b.plane[1], b.stride[1], b.plane[2], b.stride[2],
                        a.width, a.height);
  m.ssim_all = I420Ssim(a.plane[0], a.stride[0], a.plane[1], a.stride[1], a.plane[2], a.stride[2],
                        b.plane[0], b.stride[0], b.plane[1], b.stride[1], b.plane[2], b.stride[2],
                        a.width, a.height);
  return m;
}

// Each column sets exactly one of get and count; readers test count first and call get otherwise,
// so a column with neither would call a null pointer. The frame number must stay first because
// Summary skips column 0.
std::vector<Column> Columns(const MetricChoice& choice) {
  using M = const FrameMetrics&;
  std::vector<Column> c = {
      {"n", nullptr, [](M m) { return static_cast<uint64_t>(m.n); }},
      {"mse_avg", [](M m) { return m.mse_avg; }, nullptr},
      {"mse_y", [](M m) { return m.mse[0]; }, nullptr},
      {"mse_u", [](M m) { return m.mse[1]; }, nullptr},
      {"mse_v", [](M m) { return m.mse[2]; }, nullptr},
      {"psnr_avg", [](M m) { return m.psnr_avg; }, nullptr},
      {"psnr_y", [](M m) { return m.psnr[0]; }, nullptr},
      {"psnr_u", [](M m) { return m.psnr[1]; }, nullptr},
      {"psnr_v", [](M m) { return m.psnr[2]; }, nullptr},
      // ffmpeg's ssim stats name the planes Y, U, V; its "All" weighs planes by size, so the
      // library's pooled value (0.8 Y + 0.1 U + 0.1 V) has a name of its own.
      {"Y", [](M m) { return m.ssim[0]; }, nullptr},
      {"U", [](M m) { return m.ssim[1]; }, nullptr},
      {"V", [](M m) { return m.ssim[2]; }, nullptr},
      {"ssim_pooled", [](M m) { return m.ssim_all; }, nullptr},
  };
  if (choice.sse) {
    c.push_back({"sse_y", nullptr, [](M m) { return m.sse[0]; }});
    c.push_back({"sse_u", nullptr, [](M m) { return m.sse[1]; }});
    c.push_back({"sse_v", nullptr, [](M m) { return m.sse[2]; }});
  }
  if (choice.hamming) {
    c.push_back({"hamming_y", nullptr, [](M m) { return m.hamming[0]; }});
    c.push_back({"hamming_u", nullptr, [](M m) { return m.hamming[1]; }});
    c.push_back({"hamming_v", nullptr, [](M m) { return m.hamming[2]; }});
  }
  return c;
}

std::string FormatNumber(double v) {
  if (isnan(v)) return "nan";
  char buf[64];
  // The shortest form of a double takes at most 24 characters, so the buffer can't run out and
  // r.ec needs no check.
  const auto r = std::to_chars(buf, buf + sizeof(buf), v);
  return std::string(buf, r.ptr);
}

namespace {

double Value(const Column& c, const FrameMetrics& m) {
  return c.count != nullptr ? static_cast<double>(c.count(m)) : c.get(m);
}

std::string Cell(const Column& c, const FrameMetrics& m) {
  return c.count != nullptr ? std::to_string(c.count(m)) : FormatNumber(c.get(m));
}

std::string FormatAxis(double v, int decimals) {
  char buf[32];
  snprintf(buf, sizeof(buf), "%.*f", decimals, v);
  return buf;
}

}  // namespace

void WriteCsv(const std::string& path, const std::vector<FrameMetrics>& rows,
              const MetricChoice& choice) {
  const std::vector<Column> cols = Columns(choice);
  std::string s;
  for (size_t i = 0; i < cols.size(); ++i) s += (i ? "," : "") + cols[i].name;
  s += "\n";
  for (const FrameMetrics& m : rows) {
    for (size_t i = 0; i < cols.size(); ++i) s += (i ? "," : "") + Cell(cols[i], m);
    s += "\n";
  }
  WriteWholeFile(path, s.data(), s.size());
}

void WriteJson(const std::string& path, const std::vector<FrameMetrics>& rows,
               const MetricChoice& choice, const std::string& a, const std::string& b) {
  const std::vector<Column> cols = Columns(choice);
  nlohmann::json frames = nlohmann::json::array();
  for (const FrameMetrics& m : rows) {
    // The default json object sorts its keys, so a row is not in column order and readers must go
    // by name.
    nlohmann::json row = nlohmann::json::object();
    for (const Column& c : cols) {
      if (c.count != nullptr) {
        row[c.name] = c.count(m);
      } else if (isnan(c.get(m))) {
        row[c.name] = nullptr;  // JSON has no NaN: SSIM of planes too small for its window
      } else {
        row[c.name] = c.get(m);
      }
    }
    frames.push_back(row);
  }
  nlohmann::json doc = {{"a", a}, {"b", b}, {"frames", frames}};
  const std::string s = doc.dump(1) + "\n";
  WriteWholeFile(path, s.data(), s.size());
}

std::string Summary(const std::vector<FrameMetrics>& rows, const MetricChoice& choice) {
  const std::vector<Column> cols = Columns(choice);
  std::string s;
  char line[256];
  snprintf(line, sizeof(line), "%-12s %14s %14s %8s %14s %8s\n", "metric", "mean", "min", "frame",
           "max", "frame");
  s += line;
  for (size_t c = 1; c < cols.size(); ++c) {
    double sum = 0, lo = INFINITY, hi = -INFINITY;
    long long lo_n = 0, hi_n = 0, count = 0;
    for (const FrameMetrics& m : rows) {
      const double v = Value(cols[c], m);
      // NaN frames count neither in the mean nor in the extremes: 40, NaN and 44 give a mean of 84
      // / 2 = 42.
      if (isnan(v)) continue;
      sum += v;
      ++count;
      // Strict comparisons keep the earliest frame when several share the extreme.
      if (v < lo) lo = v, lo_n = m.n;
      if (v > hi) hi = v, hi_n = m.n;
    }
    if (count == 0) {
      snprintf(line, sizeof(line), "%-12s %14s\n", cols[c].name.c_str(), "n/a");
    } else {
      snprintf(line, sizeof(line), "%-12s %14.6f %14.6f %8lld %14.6f %8lld\n", cols[c].name.c_str(),
               sum / count, lo, lo_n, hi, hi_n);
    }
    s += line;
  }
  return s;
}

std::string PlotSvg(const std::vector<FrameMetrics>& rows, const std::string& metric,
                    const std::string& title) {
  const bool psnr = metric == "psnr";
  const double width = 900, height = 420, left = 70, right = 110, top = 40, bottom = 50;
  const double pw = width - left - right, ph = height - top - bottom;
  auto value = [&](const FrameMetrics& m, int plane) {
    return psnr ? m.psnr[plane] : m.ssim[plane];
  };
  double lo = INFINITY, hi = -INFINITY;
  for (const FrameMetrics& m : rows) {
    for (int p = 0; p < 3; ++p) {
      const double v = value(m, p);
      if (!isnan(v)) lo = fmin(lo, v), hi = fmax(hi, v);
    }
  }
  // With no rows, or only NaN, lo is still +infinity and hi -infinity; this test catches both and
  // gives an empty plot a usable axis.
  if (!(lo <= hi)) lo = 0, hi = psnr ? 50 : 1;
  // Round the axis out to a whole number of steps of 1, 2 or 5 times a power of ten.
  double tick = psnr ? 1 : 0.001;
  // The factors run 2, 2.5, 2 and repeat, so tick goes 1, 2, 5, 10. PSNR from 30.2 to 47.5 spans
  // 17.3: that is 17.3 steps of 1 or 8.65 of 2, both over 8, but 3.46 of 5, and the lines below
  // then widen the axis to 30 to 50.
  for (int i = 0; (hi - lo) / tick > 8; ++i) tick *= i % 3 == 1 ? 2.5 : 2;
  lo = floor(lo / tick) * tick;
  hi = ceil(hi / tick) * tick;
  // Equal values that sit on a tick, such as 40 throughout, leave lo == hi, and y_of would divide
  // by zero; this makes the axis 40 to 41.
  if (hi - lo < tick) hi = lo + tick;
  const int ticks = static_cast<int>(lround((hi - lo) / tick));
  // Enough places to show one tick: 0.005 gives ceil(2.30) = 3. The 1e-9 stops rounding noise in
  // log10 from turning an exact 2 into 3.
  const int decimals = tick >= 1 ? 0 : static_cast<int>(ceil(-log10(tick) - 1e-9));
  const long long first = rows.empty() ? 1 : rows.front().n;
  const long long last = rows.empty() ? 1 : rows.back().n;
  // A single frame has no distance to divide by; 1 puts it at the left edge.
  const double span = last > first ? static_cast<double>(last - first) : 1.0;
  auto x_of = [&](long long n) { return left + pw * static_cast<double>(n - first) / span; };
  // SVG y grows downwards, so hi lands at top: on an axis of 30 to 50, the value 40 gives 40 + 330
  // * 10 / 20 = 205.
  auto y_of = [&](double v) { return top + ph * (hi - v) / (hi - lo); };

  std::string s;
  char buf[512];
  snprintf(buf, sizeof(buf),
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
           "viewBox=\"0 0 %.0f %.0f\" font-family=\"sans-serif\" font-size=\"12\">\n"
           "<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n",
           width, height, width, height);
  s += buf;
  std::string safe;
  // The title is escaped character by character and joined as a string below, not through buf,
  // which would cut off a long one.
  for (char c : title) {
    if (c == '<')
      safe += "&lt;";
    else if (c == '>')
      safe += "&gt;";
    else if (c == '&')
      safe += "&amp;";
    else if (c == '"')
      safe += "&quot;";
    else
      safe += c;
  }
  snprintf(buf, sizeof(buf), "<text x=\"%.0f\" y=\"24\" font-size=\"15\">", left);
  s += buf + safe + "</text>\n";
  // Axes, grid lines and their labels.
  for (int i = 0; i <= ticks; ++i) {
    const double v = lo + tick * i, y = y_of(v);
    snprintf(buf, sizeof(buf),
             "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#ddd\"/>\n"
             "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"end\">%s</text>\n",
             left, y, left + pw, y, left - 6, y + 4, FormatAxis(v, decimals).c_str());
    s += buf;
  }
  const int frame_ticks = static_cast<int>(std::min<long long>(5, last - first));
  for (int i = 0; i <= frame_ticks; ++i) {
    // Multiplying before dividing lands the last label on the last frame: frames 1 to 48 get 1,
    // 10, 19, 29, 38 and 48. A single frame has frame_ticks 0 and gets one label.
    const long long n = first + (frame_ticks ? (last - first) * i / frame_ticks : 0);
    snprintf(buf, sizeof(buf), "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">%lld</text>\n",
             x_of(n), top + ph + 18, n);
    s += buf;
  }
  snprintf(buf, sizeof(buf),
           "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"none\" "
           "stroke=\"black\"/>\n"
           "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">frame</text>\n"
           "<text transform=\"translate(18 %.1f) rotate(-90)\" text-anchor=\"middle\">%s</text>\n",
           left, top, pw, ph, left + pw / 2, height - 12, top + ph / 2,
           psnr ? "PSNR (dB)" : "SSIM");
  s += buf;
  static const char* const kNames[3] = {"Y", "U", "V"};
  static const char* const kColours[3] = {"#1f77b4", "#2ca02c", "#d62728"};
  for (int p = 0; p < 3; ++p) {
    std::string points, marks;
    for (const FrameMetrics& m : rows) {
      const double v = value(m, p);
      // A skipped frame leaves no gap: the polyline runs straight from the frame before to the one
      // after.
      if (isnan(v)) continue;
      snprintf(buf, sizeof(buf), "%s%.2f,%.2f", points.empty() ? "" : " ", x_of(m.n), y_of(v));
      points += buf;
      // Short sequences get a dot per frame, so that even one frame shows.
      if (rows.size() <= 50) {
        snprintf(buf, sizeof(buf), "<circle cx=\"%.2f\" cy=\"%.2f\" r=\"2.5\" fill=\"%s\"/>\n",
                 x_of(m.n), y_of(v), kColours[p]);
        marks += buf;
      }
    }
    // points grows with the number of frames, so buf holds only the tag up to the opening quote
    // and the rest is appended as a string.
    snprintf(buf, sizeof(buf),
             "<polyline data-plane=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"1.5\" "
             "points=\"",
             kNames[p], kColours[p]);
    s += buf + points + "\"/>\n" + marks;
    snprintf(buf, sizeof(buf),
             "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" "
             "stroke-width=\"3\"/>\n<text x=\"%.1f\" y=\"%.1f\">%s</text>\n",
             left + pw + 15, top + 20.0 * p + 10, left + pw + 40, top + 20.0 * p + 10, kColours[p],
             left + pw + 46, top + 20.0 * p + 14, kNames[p]);
    s += buf;
  }
  s += "</svg>\n";
  return s;
}

}  // namespace qv::cli
