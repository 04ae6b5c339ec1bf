// CPU feature detection from a cpuinfo text file, and the feature word.
#include "qv_yuv/cpu_id.h"

#include <stdio.h>
#include <string.h>

extern "C" {

int cpu_info_ = 0;

void CpuId(uint32_t, uint32_t, int* cpu_info) {
  cpu_info[0] = cpu_info[1] = cpu_info[2] = cpu_info[3] = 0;
}

// Lines are read 511 bytes at a time; a longer line is seen in pieces, each tested alone.
int ArmCpuCaps(const char* cpuinfo_name) {
  FILE* f = fopen(cpuinfo_name, "r");
  if (f == nullptr) return kCpuFlagNeon;  // unreadable cpuinfo: assume NEON
  char line[512];
  while (fgets(line, sizeof(line), f) != nullptr) {
    if (strncmp(line, "Features", 8) != 0) continue;
    const char* neon = strstr(line, " neon");
    if (neon != nullptr && (neon[5] == ' ' || neon[5] == '\n')) {
      fclose(f);
      return kCpuFlagNeon;
    }
    if (strstr(line, " asimd") != nullptr) {
      fclose(f);
      return kCpuFlagNeon;
    }
  }
  fclose(f);
  return 0;
}

int MipsCpuCaps(const char* cpuinfo_name, const char* ase) {
  const bool msa = strcmp(ase, " msa") == 0;
  const bool mmi = strcmp(ase, " mmi") == 0;
  FILE* f = fopen(cpuinfo_name, "r");
  if (f == nullptr) return msa ? kCpuFlagMsa : (mmi ? kCpuFlagMmi : 0);
  char line[512];
  int result = 0;
  while (fgets(line, sizeof(line), f) != nullptr) {
    if (strncmp(line, "ASEs implemented", 16) == 0 && strstr(line, ase) != nullptr) {
      result = msa ? kCpuFlagMsa : 0;
      break;
    }
    if (strncmp(line, "cpu model", 9) == 0 && strstr(line, "Loongson-3") != nullptr) {
      result = mmi ? kCpuFlagMmi : 0;
      break;
    }
  }
  fclose(f);
  return result;
}

int MaskCpuFlags(int enable_flags) {
  const int flags = (ArmCpuCaps("/proc/cpuinfo") | kCpuFlagArm | kCpuFlagInitialized) & enable_flags;
  __atomic_store_n(&cpu_info_, flags, __ATOMIC_RELAXED);
  return flags;
}

int InitCpuFlags(void) { return MaskCpuFlags(-1); }

}  // extern "C"
