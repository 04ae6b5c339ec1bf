// The command line: one argument record per subcommand, the parser that fills them, and
// the checks that turn option text into sizes, formats and conversion steps.
#ifndef QV_CLI_OPTIONS_H_
#define QV_CLI_OPTIONS_H_

#include <memory>
#include <string>
#include <vector>

#include "cli/src/convert_plan.h"
#include "cli/src/stream.h"

namespace CLI {
class App;
}

namespace qv::cli {

// How raw input is described, and the shared run options.
struct InputArgs {
  std::string size, format, rate;
  long long frames = -1, start = 0;
};

struct ConvertArgs {
  std::string in, out;
  InputArgs input;
  std::string to, scale, filter = "bilinear", crop, matrix;
  int rotate = 0;
  bool flip = false, mirror = false;
};

struct CompareArgs {
  std::string a, b;
  InputArgs input;
  std::string csv, json, plot, plot_metric = "psnr";
  std::vector<std::string> metrics;
};

struct InfoArgs {
  std::string file;
  InputArgs input;
};

struct DemoArgs {
  std::string out = "qvyuv-demo";
  long long frames = 48;
};

struct Args {
  ConvertArgs convert;
  CompareArgs compare;
  InfoArgs info;
  DemoArgs demo;
  int threads = 0;  // 0: all cores
  bool quiet = false;
};

// The parser; subcommands are named convert, compare, info and demo.
std::unique_ptr<CLI::App> BuildApp(Args* args);

// Checks of option text; each throws Error naming the option.
RawHints ParseHints(const InputArgs& input);
Steps ParseSteps(const ConvertArgs& args);
bool ParseSize(const std::string& text, int* w, int* h);
int ThreadCount(int requested);

}  // namespace qv::cli

#endif
