/* CPU feature detection and the feature word. */
#ifndef QV_YUV_CPU_ID_H_
#define QV_YUV_CPU_ID_H_

#include "qv_yuv/basic_types.h"

QV_EXTERN_C_BEGIN

/* ==== CPU features ==== */

/* Feature bits of the CPU feature word. */
enum {
  kCpuFlagInitialized = 0x1, /* detection has run */
  kCpuFlagArm = 0x2,         /* an ARM processor; always set by detection */
  kCpuFlagNeon = 0x4,        /* Advanced SIMD (NEON) */
  kCpuFlagMsa = 0x400000,    /* MIPS SIMD Architecture */
  kCpuFlagMmi = 0x800000     /* Loongson multimedia extension */
};

/* The feature word: 0 at load, written only by MaskCpuFlags (and InitCpuFlags). No other
   function of the library reads it. */
QV_API extern int cpu_info_;

/* x86 CPUID query: writes four zeros on this platform. */
QV_API void CpuId(uint32_t info_eax, uint32_t info_ecx, int* cpu_info);
/* kCpuFlagNeon when a "Features" line of the cpuinfo file lists neon or asimd, else 0; an
   unreadable file counts as NEON. */
QV_API int ArmCpuCaps(const char* cpuinfo_name);
/* kCpuFlagMsa, kCpuFlagMmi or 0 for the extension name (" msa" or " mmi"). */
QV_API int MipsCpuCaps(const char* cpuinfo_name, const char* ase);
/* Detects from /proc/cpuinfo, keeps the bits of mask, stores and returns the result. */
QV_API int MaskCpuFlags(int enable_flags);
/* MaskCpuFlags(-1). */
QV_API int InitCpuFlags(void);

/* ---- end of cpu features ---- */


QV_EXTERN_C_END

#endif
