// Raw frames: one tight frame after another, size and format given on the command line.
#ifndef QV_CLI_RAW_H_
#define QV_CLI_RAW_H_

#include <memory>
#include <string>

#include "cli/src/stream.h"

namespace qv::cli {

std::unique_ptr<Reader> OpenRawReader(const std::string& path, const RawHints& hints);
std::unique_ptr<Writer> OpenRawWriter(const std::string& path);

}  // namespace qv::cli

#endif
