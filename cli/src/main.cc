// qvyuv: the command-line tool over libqv_yuv.
#include <stdio.h>

#include <CLI/CLI.hpp>
#include <new>

#include "cli/src/commands.h"
#include "cli/src/error.h"

// Parses the command line into one Args record and hands it to the chosen subcommand, turning an
// Error or exhausted memory into a line on stderr and exit status 1.
int main(int argc, char** argv) {
  using namespace qv::cli;
  Args args;
  std::unique_ptr<CLI::App> app = BuildApp(&args);
  try {
    app->parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help also arrives here as an exception; exit prints the text and returns 0 for it.
    return app->exit(e);
  }
  try {
    if (app->got_subcommand("convert")) return RunConvert(args);
    if (app->got_subcommand("compare")) return RunCompare(args);
    if (app->got_subcommand("info")) return RunInfo(args);
    return RunDemo(args);  // also without a subcommand
  } catch (const Error& e) {
    fflush(stdout);
    fprintf(stderr, "%s\n", e.what());
  } catch (const std::bad_alloc&) {
    fprintf(stderr, "qvyuv: out of memory\n");
  }
  return 1;
}
