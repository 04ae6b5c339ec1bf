/* Four-character format codes and their canonical forms. */
#ifndef QV_YUV_FOURCC_H_
#define QV_YUV_FOURCC_H_

#include "qv_yuv/basic_types.h"

QV_EXTERN_C_BEGIN

/* ==== Four-character codes ==== */

/* ---- end of four-character codes ---- */


QV_EXTERN_C_END

#endif
