// Fuzz target for the tool's input side: the first byte chooses the Y4M reader (the rest is
// a stream, every frame of which is read) or the command-line parser (the rest is one
// argument per line, parsed and checked as the subcommands would).
#include <stddef.h>
#include <stdint.h>

#include <CLI/CLI.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/src/error.h"
#include "cli/src/options.h"
#include "cli/src/picture.h"
#include "cli/src/y4m.h"

namespace {

void FuzzY4m(const std::string& data) {
  try {
    auto reader =
        qv::cli::OpenY4mReader(std::make_unique<std::istringstream>(data), "fuzz.y4m", true);
    std::vector<uint8_t> frame;
    for (long long i = 0; i < 64 && reader->Read(i, &frame); ++i) {
    }
  } catch (const qv::cli::Error&) {
  }
}

void FuzzOptions(const std::string& data) {
  std::vector<std::string> args = {"qvyuv"};
  std::stringstream s(data);
  for (std::string line; std::getline(s, line) && args.size() < 64;) args.push_back(line);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  qv::cli::Args parsed;
  auto app = qv::cli::BuildApp(&parsed);
  try {
    app->parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::Error&) {
    return;
  }
  try {
    qv::cli::ParseSteps(parsed.convert);
  } catch (const qv::cli::Error&) {
  }
  for (const qv::cli::InputArgs* in :
       {&parsed.convert.input, &parsed.compare.input, &parsed.info.input}) {
    try {
      qv::cli::ParseHints(*in);
    } catch (const qv::cli::Error&) {
    }
  }
}

void FuzzPpm(const std::string& data) {
  try {
    qv::cli::DecodePpm(data, "fuzz.ppm");
  } catch (const qv::cli::Error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0:
      FuzzY4m(rest);
      break;
    case 1:
      FuzzOptions(rest);
      break;
    default:
      FuzzPpm(rest);
      break;
  }
  return 0;
}
