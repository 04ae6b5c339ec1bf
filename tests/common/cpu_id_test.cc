// CPU feature detection on cpuinfo files written by the test.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "qv_yuv/cpu_id.h"

namespace {

// Writes text to a file in the test's working directory and returns its name.
std::string WriteCpuinfo(const std::string& name, const std::string& text) {
  FILE* f = std::fopen(name.c_str(), "w");
  EXPECT_NE(f, nullptr);
  std::fputs(text.c_str(), f);
  std::fclose(f);
  return name;
}

TEST(ArmCpuCaps, FeaturesLines) {
  struct Case {
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {"processor\t: 0\nFeatures\t: half thumb fastmult vfp edsp neon vfpv3 tls\n", kCpuFlagNeon},
      {"Features\t: half thumb vfp neon\nCPU part\t: 0xc09\n", kCpuFlagNeon},
      {"Features\t: half thumb vfp neon", 0},  // no newline or space after the match
      {"Features\t: half thumb neonx vfpv3\n", 0},
      {"Features\t: fp asimd evtstrm aes\n", kCpuFlagNeon},
      {"features\t: neon vfp\n", 0},    // lower case is another word
      {" Features\t: neon vfp\n", 0},   // characters before the word
      {"model name\t: neon \nFlags: neon\n", 0},
      {"", 0},
  };
  int i = 0;
  for (const Case& c : cases) {
    const std::string path = WriteCpuinfo("cpuinfo_arm_" + std::to_string(i++), c.text);
    EXPECT_EQ(ArmCpuCaps(path.c_str()), c.expected) << c.text;
    std::remove(path.c_str());
  }
}

TEST(ArmCpuCaps, LongLinesAreReadInPieces) {
  // A "Features" line longer than 510 characters: neon in the second piece is missed,
  // unless that piece itself begins with "Features".
  std::string line = "Features\t:";
  while (line.size() < 600) line += " vfp";
  std::string path = WriteCpuinfo("cpuinfo_long", line + " neon\n");
  EXPECT_EQ(ArmCpuCaps(path.c_str()), 0);
  std::string prefix = "Features\t:" + std::string(511 - 10, 'x');
  path = WriteCpuinfo("cpuinfo_long2", prefix + "Features neon \n");
  EXPECT_EQ(ArmCpuCaps(path.c_str()), kCpuFlagNeon);
  std::remove("cpuinfo_long");
  std::remove("cpuinfo_long2");
}

TEST(ArmCpuCaps, UnreadableFileMeansNeon) {
  EXPECT_EQ(ArmCpuCaps("no_such_dir/cpuinfo"), kCpuFlagNeon);
}

TEST(MipsCpuCaps, AsesAndModelLines) {
  const std::string msa = WriteCpuinfo("cpuinfo_msa", "cpu model\t: MIPS P5600\nASEs implemented\t: vz msa\n");
  EXPECT_EQ(MipsCpuCaps(msa.c_str(), " msa"), kCpuFlagMsa);
  EXPECT_EQ(MipsCpuCaps(msa.c_str(), " mmi"), 0);
  const std::string mmi = WriteCpuinfo("cpuinfo_mmi", "cpu model\t\t: ICT Loongson-3 V0.13\n");
  EXPECT_EQ(MipsCpuCaps(mmi.c_str(), " mmi"), kCpuFlagMmi);
  EXPECT_EQ(MipsCpuCaps(mmi.c_str(), " msa"), 0);
  EXPECT_EQ(MipsCpuCaps("no_such_dir/cpuinfo", " msa"), kCpuFlagMsa);
  EXPECT_EQ(MipsCpuCaps("no_such_dir/cpuinfo", " mmi"), kCpuFlagMmi);
  EXPECT_EQ(MipsCpuCaps("no_such_dir/cpuinfo", " vz"), 0);
  std::remove("cpuinfo_msa");
  std::remove("cpuinfo_mmi");
}

TEST(CpuFlags, MaskStoresAndReturns) {
  // /proc/cpuinfo differs between machines (and under an emulator it is the host's), so only
  // the bits that do not depend on it are pinned.
  const int all = InitCpuFlags();
  EXPECT_EQ(all & (kCpuFlagInitialized | kCpuFlagArm), kCpuFlagInitialized | kCpuFlagArm);
  EXPECT_EQ(all & ~(kCpuFlagInitialized | kCpuFlagArm | kCpuFlagNeon), 0);
  EXPECT_EQ(cpu_info_, all);
  EXPECT_EQ(MaskCpuFlags(kCpuFlagArm), kCpuFlagArm);
  EXPECT_EQ(cpu_info_, kCpuFlagArm);
  EXPECT_EQ(MaskCpuFlags(0), 0);
  EXPECT_EQ(cpu_info_, 0);
}

TEST(CpuId, WritesZeros) {
  int info[4] = {1, 2, 3, 4};
  CpuId(7, 1, info);
  for (int v : info) EXPECT_EQ(v, 0);
}

}  // namespace
