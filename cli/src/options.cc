// Command-line parsing (CLI11) and option checks.
#include "cli/src/options.h"

#include <stdlib.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "cli/src/error.h"

namespace qv::cli {
namespace {

// Declares the qvyuv command line and turns its option text into checked values. BuildApp ties the
// options to fields of one Args record, and parsing fills many of them as plain text; ParseHints
// and ParseSteps then read that text, use ParseInts and ParseSize for the numbers in it, and throw
// an Error naming the option. Args must therefore stay in place until parsing is over, and the
// checks come after it.
bool ParseInts(const std::string& text, char sep, int count, int* out) {
  size_t pos = 0;
  for (int i = 0; i < count; ++i) {
    // The last number takes the rest of the text, so a surplus separator ends up in it and fails
    // the digit test: 1x2x3 read as two numbers leaves 2x3.
    const size_t end = i + 1 < count ? text.find(sep, pos) : text.size();
    // Nine digits at most, so 999999999 is the largest value and atoi can't overflow an int.
    if (end == std::string::npos || end == pos || end - pos > 9) return false;
    for (size_t k = pos; k < end; ++k) {
      if (text[k] < '0' || text[k] > '9') return false;
    }
    out[i] = atoi(text.substr(pos, end - pos).c_str());
    pos = end + 1;
  }
  return true;
}

void AddInput(CLI::App* cmd, InputArgs* in, bool frames) {
  cmd->add_option("--size", in->size, "raw input: frame size WxH");
  cmd->add_option("--format", in->format, "raw input: format name, as for --to");
  cmd->add_option("--rate", in->rate, "raw and picture input: frame rate N or N:D");
  if (frames) {
    cmd->add_option("--frames", in->frames, "at most N frames")->check(CLI::NonNegativeNumber);
    cmd->add_option("--start", in->start, "skip the first K frames")->check(CLI::NonNegativeNumber);
  }
}

}  // namespace

bool ParseSize(const std::string& text, int* w, int* h) {
  int v[2];
  // w and h are written only on success. At 32768 a side a plane has 2^30 samples, which still
  // fits an int; 65536 a side would not.
  if (!ParseInts(text, 'x', 2, v) || v[0] <= 0 || v[1] <= 0 || v[0] > 32768 || v[1] > 32768) {
    return false;
  }
  *w = v[0];
  *h = v[1];
  return true;
}

std::unique_ptr<CLI::App> BuildApp(Args* a) {
  auto app = std::make_unique<CLI::App>(
      "qvyuv: convert, scale, rotate, crop and compare raw video frames, Y4M, PNG and PPM "
      "files.\nWithout a subcommand it runs the demo.",
      "qvyuv");
  app->add_option("--threads,-j", a->threads, "worker threads (default: all cores)")
      ->check(CLI::NonNegativeNumber);
  app->add_flag("--quiet,-q", a->quiet, "no progress line");
  // Subcommands inherit this when they are added, so it must come before them; it lets --threads
  // and --quiet follow the subcommand's name.
  app->fallthrough();

  CLI::App* convert = app->add_subcommand("convert", "convert IN to OUT, frame by frame");
  ConvertArgs& c = a->convert;
  convert
      ->add_option(
          "IN", c.in,
          "input: .y4m, .png, .ppm (name_%04d.png for a series), raw, or - for Y4M on stdin")
      ->required();
  convert
      ->add_option("OUT", c.out,
                   "output, chosen by the same file name endings; - for Y4M on stdout")
      ->required();
  AddInput(convert, &c.input, true);
  convert->add_option("--to", c.to, "output format: " + FormatNames());
  convert->add_option("--scale", c.scale, "output size WxH");
  convert->add_option("--filter", c.filter, "scaling filter: point, linear, bilinear, box");
  convert->add_option("--crop", c.crop, "crop window X,Y,W,H of the input");
  convert->add_option("--rotate", c.rotate, "clockwise turn: 0, 90, 180, 270");
  convert->add_flag("--flip", c.flip, "turn the picture upside down");
  convert->add_flag("--mirror", c.mirror, "mirror left to right");
  convert->add_option("--matrix", c.matrix,
                      "YUV <-> RGB matrix, both ways: " + MatrixNames() +
                          " (default bt601; jpeg and ...full: full range; ...exact: exact"
                          " decoding records, encoding as the plain one)");

  CLI::App* compare = app->add_subcommand("compare", "per-frame PSNR and SSIM of B against A");
  CompareArgs& k = a->compare;
  compare->add_option("A", k.a, "reference")->required();
  compare->add_option("B", k.b, "distorted")->required();
  AddInput(compare, &k.input, true);
  compare->add_option("--csv", k.csv, "per-frame table as CSV");
  compare->add_option("--json", k.json, "per-frame table as JSON");
  compare->add_option("--plot", k.plot, "per-frame curves as SVG");
  compare->add_option("--plot-metric", k.plot_metric, "what --plot draws: psnr or ssim");
  compare->add_option("--metric", k.metrics, "more metrics: sse, hamming");

  CLI::App* info = app->add_subcommand("info", "size, format, frames, rate and aspect of FILE");
  info->add_option("FILE", a->info.file)->required();
  // No --frames or --start here, so those fields keep -1 and 0.
  AddInput(info, &a->info.input, false);

  CLI::App* demo = app->add_subcommand(
      "demo", "a moving test sequence made in memory, converted, scaled, turned and compared");
  demo->add_option("--out", a->demo.out, "folder for the files (default qvyuv-demo)");
  demo->add_option("--frames", a->demo.frames, "length of the sequence")
      ->check(CLI::Range(1, 100000));
  return app;
}

RawHints ParseHints(const InputArgs& in) {
  RawHints h;
  // An empty string means the option was not given, and h keeps its default.
  if (!in.size.empty() && !ParseSize(in.size, &h.width, &h.height)) {
    throw Error("--size: expected WxH with sides 1 to 32768, got '" + in.size + "'");
  }
  if (!in.format.empty()) {
    h.format = FindFormat(in.format);
    if (h.format == nullptr) {
      throw Error("--format: unknown format '" + in.format + "' (known: " + FormatNames() + ")");
    }
  }
  if (!in.rate.empty()) {
    int v[2];
    // 30:1 passes here; plain 30 has no separator and falls to the second try, with 1 as the
    // divisor; 30:0 fails both, since the second try stops at the colon.
    if (ParseInts(in.rate, ':', 2, v) && v[0] > 0 && v[1] > 0) {
      h.rate = {v[0], v[1]};
    } else if (ParseInts(in.rate, ':', 1, v) && v[0] > 0) {
      h.rate = {v[0], 1};
    } else {
      throw Error("--rate: expected N or N:D, got '" + in.rate + "'");
    }
  }
  return h;
}

Steps ParseSteps(const ConvertArgs& a) {
  Steps s;
  if (!a.to.empty()) {
    s.to = FindFormat(a.to);
    if (s.to == nullptr) {
      throw Error("--to: unknown format '" + a.to + "' (known: " + FormatNames() + ")");
    }
  }
  if (!a.scale.empty() && !ParseSize(a.scale, &s.scale_w, &s.scale_h)) {
    throw Error("--scale: expected WxH with sides 1 to 32768, got '" + a.scale + "'");
  }
  // Runs even when the option is absent, because a.filter starts as bilinear.
  if (!ParseFilter(a.filter, &s.filter)) {
    throw Error("--filter: expected point, linear, bilinear or box, got '" + a.filter + "'");
  }
  if (!a.crop.empty()) {
    int v[4];
    // X and Y can be 0 but not negative, as ParseInts takes digits only. Whether the window fits
    // the frame is not tested here, where the frame size is unknown.
    if (!ParseInts(a.crop, ',', 4, v) || v[2] <= 0 || v[3] <= 0) {
      throw Error("--crop: expected X,Y,W,H (W and H above 0), got '" + a.crop + "'");
    }
    s.crop = true;
    s.crop_x = v[0];
    s.crop_y = v[1];
    s.crop_w = v[2];
    s.crop_h = v[3];
  }
  // Turns are not wrapped: 360 and -90 are refused.
  if (a.rotate != 0 && a.rotate != 90 && a.rotate != 180 && a.rotate != 270) {
    throw Error("--rotate: expected 0, 90, 180 or 270, got " + std::to_string(a.rotate));
  }
  s.rotate = a.rotate;
  s.flip = a.flip;
  s.mirror = a.mirror;
  if (!a.matrix.empty()) {
    s.matrix = FindMatrix(a.matrix);
    if (s.matrix == nullptr) {
      throw Error("--matrix: unknown matrix '" + a.matrix + "' (known: " + MatrixNames() + ")");
    }
  }
  return s;
}

int ThreadCount(int requested) {
  if (requested > 0) return requested > 256 ? 256 : requested;
  // hardware_concurrency may return 0 when it can't tell, and 1 then stands in: RunOrdered given
  // no workers would have no slots and end without reading a frame. The result is thus 1 to 256.
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(n > 256 ? 256 : n);
}

}  // namespace qv::cli
