// Opens the built shared library and resolves every name of the export list with dlsym.
#include <dlfcn.h>

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s LIBRARY EXPORT_LIST\n", argv[0]);
    return 2;
  }
  // RTLD_NOW makes the loader bind the library's own undefined functions here, so an unmet
  // dependency fails at this step and not as a missing name below.
  void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    std::fprintf(stderr, "dlopen failed: %s\n", dlerror());
    return 1;
  }
  std::ifstream list(argv[2]);
  std::string line;
  int names = 0, missing = 0;
  while (std::getline(list, line)) {
    // Blank lines and # lines are skipped; trimming \r lets a list with CRLF endings work.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    const std::string name = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
    ++names;
    if (!dlsym(lib, name.c_str())) {
      std::fprintf(stderr, "not resolved: %s\n", name.c_str());
      ++missing;
    }
  }
  dlclose(lib);
  std::printf("%d names listed, %d not resolved\n", names, missing);
  // A list that cannot be opened yields no names, which must fail too.
  return (names > 0 && missing == 0) ? 0 : 1;
}
