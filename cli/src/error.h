// The one error type of the tool: a complete one-line message, printed as is by main().
#ifndef QV_CLI_ERROR_H_
#define QV_CLI_ERROR_H_

#include <stdexcept>
#include <string>

namespace qv::cli {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// "file: frame N: what" (frames counted from 0), the form every per-frame message takes.
inline Error FrameError(const std::string& file, long long frame, const std::string& what) {
  return Error(file + ": frame " + std::to_string(frame) + ": " + what);
}

}  // namespace qv::cli

#endif
