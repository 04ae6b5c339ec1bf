// YUV4MPEG2 streams: a header line of tags (W, H, F, A, I, C, X), then frames each after a
// "FRAME" line.
#ifndef QV_CLI_Y4M_H_
#define QV_CLI_Y4M_H_

#include <istream>
#include <memory>
#include <string>

#include "cli/src/stream.h"

namespace qv::cli {

// Parses a header line (without its newline); throws Error naming `file` and the tag.
StreamInfo ParseY4mHeader(const std::string& line, const std::string& file);
std::string Y4mHeaderLine(const StreamInfo& info);  // with its newline
// The C tag for a format, "" when Y4M cannot hold it.
const char* Y4mChromaTag(const Format& f);

std::unique_ptr<Reader> OpenY4mReader(std::unique_ptr<std::istream> in, const std::string& file,
                                      bool seekable);
std::unique_ptr<Writer> OpenY4mWriter(const std::string& path, const StreamInfo& info);

}  // namespace qv::cli

#endif
