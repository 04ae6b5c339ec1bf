/* Umbrella header: every public family of the library. */
#ifndef QV_YUV_H_
#define QV_YUV_H_

#include "qv_yuv/version.h"
#include "qv_yuv/basic_types.h"
#include "qv_yuv/cpu_id.h"
#include "qv_yuv/row.h"
#include "qv_yuv/convert.h"
#include "qv_yuv/fourcc.h"
#include "qv_yuv/scale.h"
#include "qv_yuv/rotate.h"
#include "qv_yuv/effects.h"
#include "qv_yuv/compare.h"

#endif
