// Temporary-then-rename output files.
#include "cli/src/output_file.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "cli/src/error.h"

namespace qv::cli {

OutputFile::OutputFile(const std::string& path) : path_(path) {
  if (path == "-") {
    file_ = stdout;  // a pipe: written as it comes, nothing to rename
    return;
  }
  // A unique temporary name in the same directory, so the rename stays on one file system.
  std::string pattern = path + ".tmp-XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd < 0) throw Error(path + ": cannot create: " + strerror(errno));
  temp_ = pattern;
  file_ = fdopen(fd, "wb");
  if (file_ == nullptr) {
    close(fd);
    unlink(temp_.c_str());
    throw Error(path + ": cannot create: " + strerror(errno));
  }
}

OutputFile::~OutputFile() {
  if (file_ != nullptr && file_ != stdout) fclose(file_);
  if (!committed_ && !temp_.empty()) unlink(temp_.c_str());
}

void OutputFile::Write(const void* data, size_t bytes) {
  if (bytes != 0 && fwrite(data, 1, bytes, file_) != bytes) {
    throw Error(path_ + ": write failed: " + strerror(errno));
  }
}

void OutputFile::Close() {
  if (file_ == stdout) {
    if (fflush(stdout) != 0) throw Error("stdout: write failed: " + std::string(strerror(errno)));
    file_ = nullptr;
    return;
  }
  if (file_ == nullptr) return;
  const int rc = fclose(file_);
  file_ = nullptr;
  if (rc != 0) throw Error(path_ + ": write failed: " + strerror(errno));
}

void OutputFile::Commit() {
  Close();
  if (temp_.empty()) return;  // stdout
  // mkstemp makes the file private; give it the usual permissions of a new file.
  const mode_t mask = umask(0);
  umask(mask);
  chmod(temp_.c_str(), 0666 & ~mask);
  if (rename(temp_.c_str(), path_.c_str()) != 0) {
    throw Error(path_ + ": cannot rename the finished file into place: " + strerror(errno));
  }
  committed_ = true;
}

void WriteWholeFile(const std::string& path, const void* data, size_t bytes) {
  OutputFile out(path);
  out.Write(data, bytes);
  out.Commit();
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Error(path + ": cannot open: " + strerror(errno));
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace qv::cli
