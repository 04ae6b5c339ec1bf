// An output file written under a temporary name beside its final one and renamed into place
// by Commit(); destroyed uncommitted, it removes the temporary file. "-" is stdout.
#ifndef QV_CLI_OUTPUT_FILE_H_
#define QV_CLI_OUTPUT_FILE_H_

#include <stdio.h>

#include <string>

namespace qv::cli {

class OutputFile {
 public:
  explicit OutputFile(const std::string& path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void Write(const void* data, size_t bytes);
  void Close();  // finishes writing; Commit() then only renames
  void Commit();
  const std::string& path() const { return path_; }

 private:
  std::string path_, temp_;
  FILE* file_ = nullptr;
  bool committed_ = false;
};

// Writes a whole file through a temporary name.
void WriteWholeFile(const std::string& path, const void* data, size_t bytes);
std::string ReadWholeFile(const std::string& path);

}  // namespace qv::cli

#endif
