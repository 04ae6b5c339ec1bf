// Progress line.
#include "cli/src/progress.h"

#include <stdio.h>
#include <unistd.h>

namespace qv::cli {
namespace {

// Redraws one status line in place: a carriage return goes back to its start and the new text
// covers the old. The rate is an average since construction, and the remaining time follows from
// it. Update() limits how often it draws, while Finish() draws at once. drawn_ tells whether the
// cursor still stands on an unfinished line.
std::string Clock(double seconds) {
  // Rounds to whole seconds before splitting, so 59.6 gives 1:00 and not 0:60.
  const long long s = static_cast<long long>(seconds + 0.5);
  char buf[32];
  if (s >= 3600) {
    snprintf(buf, sizeof(buf), "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  } else {
    snprintf(buf, sizeof(buf), "%lld:%02lld", s / 60, s % 60);
  }
  return buf;
}

}  // namespace

Progress::Progress(const std::string& label, long long total, bool quiet)
    : label_(label),
      total_(total),
      enabled_(!quiet && isatty(STDERR_FILENO)),
      start_(std::chrono::steady_clock::now()),
      last_(start_) {}

Progress::~Progress() {
  if (drawn_) fputc('\n', stderr);
}

void Progress::Update(long long done) {
  if (!enabled_) return;
  const auto now = std::chrono::steady_clock::now();
  // The first call draws at once; later ones wait for 200 ms since the last drawing here.
  if (drawn_ && now - last_ < std::chrono::milliseconds(200)) return;
  last_ = now;
  Draw(done);
}

void Progress::Finish(long long done) {
  if (!enabled_) return;
  Draw(done);
  fputc('\n', stderr);
  // The line is ended, so the destructor must not add a second newline.
  drawn_ = false;
}

void Progress::Draw(long long done) {
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  const double fps = elapsed > 0 ? done / elapsed : 0;
  std::string line = "\r" + label_ + ": frame " + std::to_string(done);
  if (total_ > 0) line += " of " + std::to_string(total_);
  char rate[32];
  snprintf(rate, sizeof(rate), ", %.1f fps", fps);
  line += rate;
  line += ", elapsed " + Clock(elapsed);
  if (total_ > 0 && fps > 0) line += ", remaining " + Clock((total_ - done) / fps);
  line += "\033[K";  // clears what a longer earlier line left
  fputs(line.c_str(), stderr);
  fflush(stderr);
  drawn_ = true;
}

}  // namespace qv::cli
