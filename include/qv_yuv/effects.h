/* Image effects: blending, alpha, colour effects, interpolation, blur and Sobel. */
#ifndef QV_YUV_EFFECTS_H_
#define QV_YUV_EFFECTS_H_

#include "qv_yuv/basic_types.h"
#include "qv_yuv/row.h"

QV_EXTERN_C_BEGIN

/* ==== Blending and alpha ==== */

/* ---- end of blending and alpha ---- */


/* ==== Colour effects ==== */

/* ---- end of colour effects ---- */


/* ==== Blur, Sobel and cumulative sums ==== */

/* ---- end of blur, sobel and cumulative sums ---- */


QV_EXTERN_C_END

#endif
