// The subcommands; each returns the process exit status and throws Error on bad input.
#ifndef QV_CLI_COMMANDS_H_
#define QV_CLI_COMMANDS_H_

#include "cli/src/options.h"

namespace qv::cli {

int RunConvert(const Args& args);
int RunCompare(const Args& args);
int RunInfo(const Args& args);
int RunDemo(const Args& args);

}  // namespace qv::cli

#endif
