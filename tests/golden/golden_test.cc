// Checks every registered golden case against the committed table (path in argv[1]).
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/golden/golden.h"

namespace {

// The map is a local static because registrars in other source files run during static
// initialization, in no fixed order between files. It is built on first use, so it exists
// whichever registrar comes first.
std::map<std::string, qvtest::GoldenFn>& Registry() {
  static std::map<std::string, qvtest::GoldenFn> r;
  return r;
}

std::string g_table_path;

// A file that cannot be opened yields an empty table, and every registered case then fails for
// lack of a row.
std::map<std::string, uint64_t> ReadTable() {
  std::map<std::string, uint64_t> t;
  std::ifstream in(g_table_path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    std::string name, hex;
    if (!(s >> name >> hex)) continue;
    // A repeated name would let a second, conflicting row pass unnoticed.
    if (t.count(name)) ADD_FAILURE() << "repeated table row: " << name;
    // Base 16 accepts the 0x prefix that the print mode writes.
    t[name] = std::strtoull(hex.c_str(), nullptr, 16);
  }
  return t;
}

TEST(Golden, EveryCaseMatchesTheTable) {
  const auto table = ReadTable();
  const bool print = std::getenv("QV_GOLDEN_PRINT") != nullptr;
  int checked = 0;
  for (const auto& [name, fn] : Registry()) {
    const uint64_t h = fn();
    if (print) std::printf("%s 0x%016" PRIx64 "\n", name.c_str(), h);
    const auto it = table.find(name);
    if (it == table.end()) {
      ADD_FAILURE() << "no table row for " << name << "; computed: " << name << " 0x" << std::hex
                    << h;
      continue;
    }
    EXPECT_EQ(it->second, h) << "golden mismatch: " << name;
    ++checked;
  }
  // The reverse check catches rows left behind when a case is renamed or removed.
  for (const auto& [name, hash] : table) {
    EXPECT_TRUE(Registry().count(name)) << "table row without a case: " << name;
  }
  std::printf("%d golden cases checked\n", checked);
}

}  // namespace

qvtest::GoldenRegistrar::GoldenRegistrar(const char* name, GoldenFn fn) {
  Registry()[name] = fn;
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // GoogleTest must parse the arguments first: it removes its own flags, which leaves the table
  // path as argv[1].
  if (argc > 1) g_table_path = argv[1];
  return RUN_ALL_TESTS();
}
