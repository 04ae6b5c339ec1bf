// Which kernel set the dynamic loader chose: opens the built shared library, resolves every
// name of the export list with dlsym (which runs the indirect-function resolvers) and finds,
// in the library's own symbol table, the renamed function each name now points at. Every
// dispatched name must land in the expected set: "base", the wider set of the target, or
// "auto" (the wider set exactly when this processor has its features, asked independently
// of the library).
#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/auxv.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// Local symbols of the library file: name -> address relative to its load base.
std::map<std::string, ElfW(Addr)> SymbolTable(const char* path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> file((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
  std::map<std::string, ElfW(Addr)> table;
  if (file.size() < sizeof(ElfW(Ehdr))) return table;
  ElfW(Ehdr) eh;
  std::memcpy(&eh, file.data(), sizeof(eh));
  if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0) return table;
  std::vector<ElfW(Shdr)> sections(eh.e_shnum);
  if (eh.e_shoff + sizeof(ElfW(Shdr)) * eh.e_shnum > file.size()) return table;
  std::memcpy(sections.data(), file.data() + eh.e_shoff, sizeof(ElfW(Shdr)) * eh.e_shnum);
  for (const ElfW(Shdr)& s : sections) {
    if (s.sh_type != SHT_SYMTAB || s.sh_link >= sections.size()) continue;
    const ElfW(Shdr)& strings = sections[s.sh_link];
    for (size_t off = 0; off + sizeof(ElfW(Sym)) <= s.sh_size; off += sizeof(ElfW(Sym))) {
      ElfW(Sym) sym;
      std::memcpy(&sym, file.data() + s.sh_offset + off, sizeof(sym));
      if (sym.st_shndx == SHN_UNDEF || sym.st_name >= strings.sh_size) continue;
      table[file.data() + strings.sh_offset + sym.st_name] = sym.st_value;
    }
  }
  return table;
}

// QV_YUV_EXPECT_SET, when set, names the set that the run on an emulated core must get.
std::string ExpectedSet(const std::string& arg) {
  const char* env = std::getenv("QV_YUV_EXPECT_SET");
  if (env != nullptr && *env != '\0') return env;
  if (arg != "auto") return arg;
#if defined(__x86_64__)
  if (__builtin_cpu_supports("x86-64-v4")) return "v4";
  return __builtin_cpu_supports("x86-64-v3") ? "v3" : "base";
#elif defined(__arm__)
  return (getauxval(AT_HWCAP) & HWCAP_ARM_NEON) != 0 ? "neon" : "base";
#else
  return "base";
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s LIBRARY EXPORT_LIST base|<set>|auto\n", argv[0]);
    return 2;
  }
  const std::string expected = ExpectedSet(argv[3]);
  void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    std::fprintf(stderr, "dlopen failed: %s\n", dlerror());
    return 1;
  }
  const std::map<std::string, ElfW(Addr)> symbols = SymbolTable(argv[1]);
  std::ifstream list(argv[2]);
  std::string line;
  int dispatched = 0, wrong = 0;
  while (std::getline(list, line)) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    const std::string name = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
    const auto target = symbols.find(name + "_qv_" + expected);
    if (symbols.count(name + "_qv_base") == 0) continue;  // defined once, not dispatched
    ++dispatched;
    void* resolved = dlsym(lib, name.c_str());
    Dl_info info;
    if (!resolved || !dladdr(resolved, &info) || target == symbols.end() ||
        reinterpret_cast<ElfW(Addr)>(resolved) !=
            reinterpret_cast<ElfW(Addr)>(info.dli_fbase) + target->second) {
      if (wrong++ < 10) std::fprintf(stderr, "%s is not the %s set's\n", name.c_str(), expected.c_str());
    }
  }
  dlclose(lib);
  std::printf("%d dispatched names, %d not resolved to the %s set\n", dispatched, wrong,
              expected.c_str());
  return (dispatched > 0 && wrong == 0) ? 0 : 1;
}
