/* Image comparison: hashes, byte-order detection, Hamming distance, squared error, PSNR and SSIM. */
#ifndef QV_YUV_COMPARE_H_
#define QV_YUV_COMPARE_H_

#include "qv_yuv/basic_types.h"

QV_EXTERN_C_BEGIN

/* ==== Hashing, detection and Hamming distance ==== */

/* djb2 hash (hash = hash * 33 + byte, modulo 2^32) of count bytes from seed, taken in pieces
   of at most 32768 bytes; returns seed for a count of 0. */
QV_API uint32_t HashDjb2(const uint8_t* src, uint64_t count, uint32_t seed);
/* Byte order of an opaque 4-byte-per-pixel image: kFourccBGRA when a byte 0 is not 255
   (alpha is byte 3), kFourccARGB when a byte 3 is not 255 (alpha is byte 0), scanning pixels
   in order and byte 0 first; 0 when undecided or for a height of 0 or less. */
QV_API uint32_t ARGBDetect(const uint8_t* argb, int stride_argb, int width, int height);
/* Number of differing bits between two buffers of count bytes, in 64 bits; 0 for a count of
   0 or less. */
QV_API uint64_t ComputeHammingDistance(const uint8_t* src_a, const uint8_t* src_b, int count);
/* ---- end of hashing, detection and hamming distance ---- */


/* ==== Error metrics ==== */

/* Sum of squared byte differences over count bytes, in 64 bits; 0 for a count of 0 or less. */
QV_API uint64_t ComputeSumSquareError(const uint8_t* src_a, const uint8_t* src_b, int count);
/* Sum of squared differences of two planes of width x height; 0 for a width or height of 0
   or less (a negative height is not a flip). */
QV_API uint64_t ComputeSumSquareErrorPlane(const uint8_t* src_a, int stride_a,
                                           const uint8_t* src_b, int stride_b, int width,
                                           int height);
/* PSNR in dB of an error sum over count samples (peak 255), limited to 128.0; 128.0 for sse 0. */
QV_API double SumSquareErrorToPsnr(uint64_t sse, uint64_t count);
/* PSNR of two planes of width x height. */
QV_API double CalcFramePsnr(const uint8_t* src_a, int stride_a, const uint8_t* src_b,
                            int stride_b, int width, int height);
/* PSNR of two I420 images (planes of A, then planes of B) over all their samples pooled. */
QV_API double I420Psnr(const uint8_t* src_y_a, int stride_y_a, const uint8_t* src_u_a,
                       int stride_u_a, const uint8_t* src_v_a, int stride_v_a,
                       const uint8_t* src_y_b, int stride_y_b, const uint8_t* src_u_b,
                       int stride_u_b, const uint8_t* src_v_b, int stride_v_b, int width,
                       int height);
/* Mean SSIM of two planes over the 8x8 windows starting on a 4x4 grid and lying inside the
   plane; NaN when width or height is 8 or less. */
QV_API double CalcFrameSsim(const uint8_t* src_a, int stride_a, const uint8_t* src_b,
                            int stride_b, int width, int height);
/* SSIM of two I420 images: 0.8 x luma SSIM + 0.1 x (U SSIM + V SSIM). */
QV_API double I420Ssim(const uint8_t* src_y_a, int stride_y_a, const uint8_t* src_u_a,
                       int stride_u_a, const uint8_t* src_v_a, int stride_v_a,
                       const uint8_t* src_y_b, int stride_y_b, const uint8_t* src_u_b,
                       int stride_u_b, const uint8_t* src_v_b, int stride_v_b, int width,
                       int height);
/* ---- end of error metrics ---- */


/* ==== Comparison rows ==== */

/* djb2 hash of count bytes from seed; seed for a count of 0 or less. */
QV_API uint32_t HashDjb2_C(const uint8_t* src, int count, uint32_t seed);
/* Differing bits between two rows of count bytes; 0 for a count of 0 or less. */
QV_API uint32_t HammingDistance_C(const uint8_t* src_a, const uint8_t* src_b, int count);
/* Sum of squared byte differences, 32-bit (exact for count <= 65536); 0 for count <= 0. */
QV_API uint32_t SumSquareError_C(const uint8_t* src_a, const uint8_t* src_b, int count);
/* ---- end of comparison rows ---- */


QV_EXTERN_C_END

#endif
