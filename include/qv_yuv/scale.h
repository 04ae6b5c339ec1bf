/* Scaling: filter choice, 16.16 geometry, plane, ARGB and multi-plane scalers. */
#ifndef QV_YUV_SCALE_H_
#define QV_YUV_SCALE_H_

#include "qv_yuv/basic_types.h"

QV_EXTERN_C_BEGIN

/* ==== Scale geometry ==== */

/* ---- end of scale geometry ---- */


/* ==== Plane scalers ==== */

/* ---- end of plane scalers ---- */


/* ==== ARGB scalers ==== */

/* ---- end of argb scalers ---- */


/* ==== Multi-plane scalers ==== */

/* ---- end of multi-plane scalers ---- */


QV_EXTERN_C_END

#endif
