/* Rotation and mirroring of planes, interleaved chroma, I420, NV12 and ARGB images. */
#ifndef QV_YUV_ROTATE_H_
#define QV_YUV_ROTATE_H_

#include "qv_yuv/basic_types.h"

QV_EXTERN_C_BEGIN

/* ==== Rotation angles ==== */

/* ---- end of rotation angles ---- */


/* ==== Transpose, plane rotation and mirroring ==== */

/* ---- end of transpose, plane rotation and mirroring ---- */


/* ==== Multi-plane and ARGB rotation ==== */

/* ---- end of multi-plane and argb rotation ---- */


QV_EXTERN_C_END

#endif
