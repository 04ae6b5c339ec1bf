// Every kernel of every kernel set this processor runs against the baseline set's, byte for
// byte: odd and vector-sized widths, misaligned rows, positive and negative strides, flipped
// heights. Each run starts from identical buffers (random contents, guard bands included) and
// must leave identical buffers and return the same result; so a wider set writes exactly the
// bytes the baseline set writes, nothing beyond.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#if defined(__arm__)
#include <sys/auxv.h>
#endif

#include "kernel_tables.h"
#include "src/dispatch/kernel_choice.h"
#include "tests/kernels/kernel_sets.h"

// One table per set, in the library's order of sets (the baseline first).
#define QV_DECLARE_TABLE(set, index) qvkernels::KernelTable KernelTable_##set();
QV_KERNEL_TABLES(QV_DECLARE_TABLE)

namespace {

using qvkernels::Args;
using qvkernels::Kernel;
using qvkernels::KernelTable;

struct SetTable {
  const char* name;
  int index;
  KernelTable table;
};

std::vector<SetTable> Sets() {
  std::vector<SetTable> sets;
#define QV_LIST_TABLE(set, index) sets.push_back({#set, index, KernelTable_##set()});
  QV_KERNEL_TABLES(QV_LIST_TABLE)
  return sets;
}

int ProcessorSet() {
#if defined(__arm__)
  return QvKernelSetIndex(getauxval(AT_HWCAP));
#else
  return QvKernelSetIndex(0);
#endif
}

uint32_t Next(uint32_t& s) {
  s = s * 1664525u + 1013904223u;
  return s >> 8;
}

constexpr int kGuard = 64;

// Random bytes that planes are cut from (a fresh generator per byte would dominate the run).
const std::vector<uint8_t>& Pool() {
  static const std::vector<uint8_t> pool = [] {
    std::vector<uint8_t> bytes(1 << 22);
    uint32_t s = 12345;
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(Next(s));
    return bytes;
  }();
  return pool;
}

struct Plane {
  std::vector<uint8_t> bytes;
  int stride = 0;
  size_t origin = 0;  // offset of the first row's first byte
};

// A plane of `rows` rows of `row_bytes`, starting `misalign` bytes into a 64-byte boundary;
// with a negative stride the first row is the last one in memory.
void MakePlane(Plane& p, int row_bytes, int rows, int misalign, int sign, uint32_t seed) {
  const int stride = (row_bytes + misalign + 63) / 64 * 64;
  const size_t size = 2 * kGuard + static_cast<size_t>(stride) * rows;
  const std::vector<uint8_t>& pool = Pool();
  uint32_t s = seed;
  const size_t start = Next(s) % (pool.size() - size);
  p.bytes.assign(pool.begin() + start, pool.begin() + start + size);
  p.stride = sign * stride;
  p.origin = kGuard + misalign + (sign < 0 ? static_cast<size_t>(stride) * (rows - 1) : 0);
}

struct Config {
  int width, height, src_misalign, dst_misalign, sign;
};

struct Buffers {
  Plane src[4], dst[4];
  std::vector<float> fsrc[2];
  std::vector<uint16_t> src10[3];
  std::vector<uint8_t> table;
};

// Fills b for one run, reusing its storage.
void MakeBuffers(Buffers& b, const Kernel& k, const Config& c, uint32_t seed) {
  const int h = c.height < 0 ? -c.height : c.height;
  const int rows = (2 * h > 8 ? 2 * h : 8) + 4;
  const int row_bytes = 16 * c.width + 64;
  for (int i = 0; i < 4; ++i) {
    MakePlane(b.src[i], row_bytes, rows, c.src_misalign, c.sign, seed + i);
    if (k.shape == qvkernels::kTall) {
      MakePlane(b.dst[i], 16 * (h > 8 ? h : 8) + 64, c.width + 8, c.dst_misalign, c.sign,
                seed + 8 + i);
    } else {
      MakePlane(b.dst[i], row_bytes, rows, c.dst_misalign, c.sign, seed + 8 + i);
    }
  }
  uint32_t s = seed ^ 0x5bd1e995u;
  for (auto& f : b.fsrc) {
    f.resize(4 * c.width + 16);
    for (float& v : f) v = static_cast<float>(Next(s) % 30000) / 100.0f - 2.0f;
  }
  for (auto& w : b.src10) {
    w.resize(2 * c.width + 16);
    for (uint16_t& v : w) v = static_cast<uint16_t>(Next(s) & 1023);
  }
  const std::vector<uint8_t>& pool = Pool();
  const size_t start = Next(s) % (pool.size() - 32768);
  b.table.assign(pool.begin() + start, pool.begin() + start + 32768);
}

uint64_t RunKernel(const Kernel& k, Buffers& b, const Config& c) {
  Args a{};
  for (int i = 0; i < 4; ++i) {
    a.src[i] = b.src[i].bytes.data() + b.src[i].origin;
    a.src_stride[i] = b.src[i].stride;
    a.dst[i] = b.dst[i].bytes.data() + b.dst[i].origin;
    a.dst_stride[i] = b.dst[i].stride;
  }
  for (int i = 0; i < 2; ++i) a.fsrc[i] = b.fsrc[i].data();
  for (int i = 0; i < 3; ++i) a.src10[i] = b.src10[i].data();
  a.table = b.table.data();
  a.width = c.width;
  a.height = c.height;
  return k.run(a);
}

std::vector<Config> Configs(const Kernel& k) {
  static const int kRowWidths[] = {1,  2,  3,  7,  8,  9,  15, 16, 17,
                                   31, 32, 33, 63, 64, 65, 73, 100, 257};
  static const int kPlaneWidths[] = {1, 2, 3, 7, 9, 16, 17, 33, 73, 130};
  static const int kPlaneHeights[] = {1, 3, 5, -3};
  // Transposes and quarter turns also run past their blocks of 8 rows (and 4, and 2), and of
  // 16 rows (2-byte pairs in 256-bit registers), with remainders, flipped or not.
  static const int kTallHeights[] = {1, 3, 5, -3, 8, 17, -19, 35, -37};
  static const int kMisaligned[][2] = {{0, 0}, {1, 6}, {12, 1}};
  std::vector<Config> configs;
  for (const auto& m : kMisaligned) {
    for (int sign : {1, -1}) {
      if (k.shape == qvkernels::kRow) {
        for (int w : kRowWidths) configs.push_back({w, 1, m[0], m[1], sign});
      } else {
        for (int w : kPlaneWidths) {
          if (k.shape == qvkernels::kTall) {
            for (int h : kTallHeights) configs.push_back({w, h, m[0], m[1], sign});
          } else {
            for (int h : kPlaneHeights) configs.push_back({w, h, m[0], m[1], sign});
          }
        }
      }
    }
  }
  return configs;
}

std::string Describe(const char* set, const Kernel& k, const Config& c) {
  char text[160];
  std::snprintf(text, sizeof(text), "%s set, %s, %d x %d, misaligned %d/%d, stride %s", set,
                k.name, c.width, c.height, c.src_misalign, c.dst_misalign,
                c.sign < 0 ? "negative" : "positive");
  return text;
}

TEST(KernelSets, EveryKernelMatchesTheBaselineSet) {
  const std::vector<SetTable> sets = Sets();
  ASSERT_FALSE(sets.empty());
  const KernelTable& base = sets[0].table;
  ASSERT_GT(base.count, 0);
  int compared = 0;
  for (size_t s = 1; s < sets.size(); ++s) {
    if (ProcessorSet() < sets[s].index) {
      std::printf("this processor does not run the %s set: not compared\n", sets[s].name);
      continue;
    }
    const KernelTable& other = sets[s].table;
    ASSERT_EQ(other.count, base.count);
    for (int i = 0; i < base.count; ++i) {
      const Kernel& kb = base.kernels[i];
      const Kernel& ko = other.kernels[i];
      ASSERT_STREQ(kb.name, ko.name);
      int mismatches = 0;
      Buffers expected, got;
      uint32_t seed = 1000u * static_cast<uint32_t>(i);
      for (const Config& c : Configs(kb)) {
        ++seed;
        MakeBuffers(expected, kb, c, seed);
        got = expected;
        const uint64_t r_expected = RunKernel(kb, expected, c);
        const uint64_t r_got = RunKernel(ko, got, c);
        bool same = r_expected == r_got;
        for (int p = 0; p < 4; ++p) {
          same = same && expected.dst[p].bytes == got.dst[p].bytes &&
                 expected.src[p].bytes == got.src[p].bytes;
        }
        if (!same && mismatches++ < 3) ADD_FAILURE() << Describe(sets[s].name, kb, c);
      }
      ++compared;
    }
  }
  if (compared == 0) GTEST_SKIP() << "no kernel set beyond the baseline runs here";
  std::printf("%d kernels compared with the baseline set\n", compared);
}

}  // namespace
