/* Which kernel set this processor runs, as an index into the build's list of sets: 0 for the
 * baseline; on x86-64 1 for x86-64-v3 and 2 for x86-64-v4; on ARM 1 for NEON. Called by the indirect-function resolvers while the dynamic
 * loader relocates the library, so it reads only the processor (CPUID, or the hwcap word the
 * loader passes on ARM): no library state, no environment, nothing that needs relocating. */
#ifndef QV_YUV_SRC_DISPATCH_KERNEL_CHOICE_H_
#define QV_YUV_SRC_DISPATCH_KERNEL_CHOICE_H_

#define QV_EXPORT_IFUNC __attribute__((visibility("default")))

#if defined(__x86_64__)
#include <cpuid.h>

#define QV_RESOLVER_ARGS void
#define QV_RESOLVER_HWCAP 0

/* Every feature that -march=x86-64-v3 (or -v4) lets the compiler use, and the operating
 * system's saving of the XMM and YMM registers (XCR0 bits 1 and 2), and for v4 of the mask
 * and ZMM registers (bits 5 to 7), without which those instructions fault. */
static inline int QvKernelSetIndex(unsigned long hwcap) {
  (void)hwcap;
  unsigned a, b, c, d;
  if (!__get_cpuid(1, &a, &b, &c, &d)) return 0;
  const unsigned leaf1 = bit_SSE3 | bit_SSSE3 | bit_FMA | bit_CMPXCHG16B | bit_SSE4_1 |
                         bit_SSE4_2 | bit_MOVBE | bit_POPCNT | bit_OSXSAVE | bit_AVX | bit_F16C;
  if ((c & leaf1) != leaf1) return 0;
  unsigned xcr0_lo, xcr0_hi;
  __asm__("xgetbv" : "=a"(xcr0_lo), "=d"(xcr0_hi) : "c"(0));
  (void)xcr0_hi;
  if ((xcr0_lo & 6u) != 6u) return 0;
  if (__get_cpuid_max(0, 0) < 7) return 0;
  __cpuid_count(7, 0, a, b, c, d);
  const unsigned leaf7 = bit_BMI | bit_AVX2 | bit_BMI2;
  if ((b & leaf7) != leaf7) return 0;
  const unsigned leaf7_v4 = bit_AVX512F | bit_AVX512DQ | bit_AVX512CD | bit_AVX512BW |
                            bit_AVX512VL;
  const int v4 = (b & leaf7_v4) == leaf7_v4 && (xcr0_lo & 0xe6u) == 0xe6u;
  if (!__get_cpuid(0x80000001u, &a, &b, &c, &d)) return 0;
  const unsigned ext = bit_LAHF_LM | bit_LZCNT;
  if ((c & ext) != ext) return 0;
  return v4 ? 2 : 1;
}

#elif defined(__arm__)
/* glibc hands ARM resolvers the AT_HWCAP word; bit 12 is NEON. */
#define QV_RESOLVER_ARGS unsigned long hwcap
#define QV_RESOLVER_HWCAP hwcap
#define QV_HWCAP_NEON (1ul << 12)

static inline int QvKernelSetIndex(unsigned long hwcap) {
  return (hwcap & QV_HWCAP_NEON) != 0 ? 1 : 0;
}

#else
#define QV_RESOLVER_ARGS void
#define QV_RESOLVER_HWCAP 0
static inline int QvKernelSetIndex(unsigned long hwcap) {
  (void)hwcap;
  return 0;
}
#endif

#endif
