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

#endif
