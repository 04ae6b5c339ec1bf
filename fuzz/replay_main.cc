// A plain driver for builds without libFuzzer: feeds each file named on the command line, or
// each file in each directory named, to the harness's entry point once, in name order.
// 64-bit file offsets and inode numbers, which 32-bit targets need to list large filesystems.
#define _FILE_OFFSET_BITS 64
#include <dirent.h>
#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"

namespace {

bool ReadFile(const std::string& path, std::vector<uint8_t>* out) {
  FILE* f = fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  out->clear();
  uint8_t buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) out->insert(out->end(), buf, buf + n);
  fclose(f);
  return true;
}

void Collect(const std::string& path, std::vector<std::string>* files) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return;
  if (!S_ISDIR(st.st_mode)) {
    files->push_back(path);
    return;
  }
  DIR* d = opendir(path.c_str());
  if (d == nullptr) return;
  std::vector<std::string> names;
  while (dirent* e = readdir(d)) {
    if (e->d_name[0] != '.') names.push_back(path + "/" + e->d_name);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) Collect(n, files);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const size_t before = files.size();
    Collect(argv[i], &files);
    if (files.size() == before) {
      fprintf(stderr, "no inputs at %s\n", argv[i]);
      return 1;
    }
  }
  std::vector<uint8_t> data;
  for (const std::string& f : files) {
    if (!ReadFile(f, &data)) {
      fprintf(stderr, "cannot read %s\n", f.c_str());
      return 1;
    }
    // A copy in a block of exactly the input's size, as libFuzzer hands it over.
    uint8_t* exact = static_cast<uint8_t*>(malloc(data.empty() ? 1 : data.size()));
    if (exact == nullptr) return 1;
    if (!data.empty()) memcpy(exact, data.data(), data.size());
    LLVMFuzzerTestOneInput(exact, data.size());
    free(exact);
  }
  printf("replayed %zu inputs\n", files.size());
  return 0;
}
