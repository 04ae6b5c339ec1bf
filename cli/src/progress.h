// The progress line on stderr: frames done of total, rate, elapsed and remaining time. It
// is drawn only when stderr is a terminal and not silenced.
#ifndef QV_CLI_PROGRESS_H_
#define QV_CLI_PROGRESS_H_

#include <chrono>
#include <string>

namespace qv::cli {

class Progress {
 public:
  Progress(const std::string& label, long long total, bool quiet);
  ~Progress();
  void Update(long long done);
  void Finish(long long done);  // draws the last state and ends the line

 private:
  void Draw(long long done);

  std::string label_;
  long long total_;
  bool enabled_, drawn_ = false;
  std::chrono::steady_clock::time_point start_, last_;
};

}  // namespace qv::cli

#endif
