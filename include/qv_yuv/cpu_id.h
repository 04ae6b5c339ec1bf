/* CPU feature detection and the feature word. */
#ifndef QV_YUV_CPU_ID_H_
#define QV_YUV_CPU_ID_H_

#include "qv_yuv/basic_types.h"

QV_EXTERN_C_BEGIN

/* ==== CPU features ==== */

/* ---- end of cpu features ---- */


QV_EXTERN_C_END

#endif
