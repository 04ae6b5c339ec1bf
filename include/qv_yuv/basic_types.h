/* Shared declarations of every public header: integer types, the export marker, C linkage,
   and the YUV-to-RGB coefficient record. */
#ifndef QV_YUV_BASIC_TYPES_H_
#define QV_YUV_BASIC_TYPES_H_

#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__)
#define QV_API __attribute__((visibility("default")))
#define QV_ALIGN16 __attribute__((aligned(16)))
#else
#define QV_API
#define QV_ALIGN16
#endif

#ifdef __cplusplus
#define QV_EXTERN_C_BEGIN extern "C" {
#define QV_EXTERN_C_END }
#else
#define QV_EXTERN_C_BEGIN
#define QV_EXTERN_C_END
#endif

/* Fixed-point YUV-to-RGB coefficients: four 16-byte groups, 64 bytes in all. The byte
   layout is part of the interface; callers may pass records of their own. */
typedef struct YuvColorConstants {
  uint8_t blueRedGains[16]; /* gainUB x4, gainVR x4, 8 zeros */
  uint8_t greenGains[16];   /* gainUG x4, gainVG x4, 8 zeros */
  int16_t biases[8];        /* biasB, biasG, biasR, 5 zeros */
  int32_t lumaGain[4];      /* gainY * 257, 3 zeros */
} QV_ALIGN16 YuvColorConstants;

/* ==== Additions: RGB-to-YUV coefficient record ==== */

/* Fixed-point RGB-to-YUV coefficients for samples of `bits` bits (8, or 10 for AR30 sources
   and 10-bit outputs). Gains are in 1/65536; for an output of n bits, with s = 16 + bits - n:
     Y = clamp((yGains . (R, G, B) + (yOffset << 16) + (1 << (s - 1))) >> s)
     U = clamp((uGains . (R, G, B) + (uvOffset << 16) + (1 << (s - 1))) >> s), V likewise,
   arithmetic shifts of signed 32-bit sums, clamped to 0 .. 2^n - 1. The offsets are at the
   record's depth (16 << (bits - 8) for limited-range luma, 0 for full range, 128 << (bits - 8)
   for chroma). */
typedef struct RgbToYuvConstants {
  int32_t yGains[3]; /* R, G, B */
  int32_t uGains[3];
  int32_t vGains[3];
  int32_t yOffset;
  int32_t uvOffset;
  int32_t bits;
} RgbToYuvConstants;

/* ---- end of additions: rgb-to-yuv coefficient record ---- */

#endif
