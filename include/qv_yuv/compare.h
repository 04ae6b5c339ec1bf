/* Image comparison: hashes, byte-order detection, Hamming distance, squared error, PSNR and SSIM. */
#ifndef QV_YUV_COMPARE_H_
#define QV_YUV_COMPARE_H_

#include "qv_yuv/basic_types.h"

QV_EXTERN_C_BEGIN

/* ==== Hashing, detection and Hamming distance ==== */

/* ---- end of hashing, detection and hamming distance ---- */


/* ==== Error metrics ==== */

/* ---- end of error metrics ---- */


/* ==== Comparison rows ==== */

/* ---- end of comparison rows ---- */


QV_EXTERN_C_END

#endif
