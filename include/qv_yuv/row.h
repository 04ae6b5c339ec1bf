/* Row kernels: one row of pixels per call; all pixel arithmetic of the library lives here. */
#ifndef QV_YUV_ROW_H_
#define QV_YUV_ROW_H_

#include "qv_yuv/basic_types.h"

QV_EXTERN_C_BEGIN

/* ==== Copy and fill rows ==== */

QV_API void CopyRow_C(const uint8_t* src, uint8_t* dst, int count);
QV_API void CopyRow_16_C(const uint16_t* src, uint16_t* dst, int count);
QV_API void SetRow_C(uint8_t* dst, int value, int count);
/* Stores value little-endian into each of width 4-byte pixels. */
QV_API void ARGBSetRow_C(uint8_t* dst_argb, uint32_t value, int width);

/* ---- end of copy and fill rows ---- */


/* ==== YUV to RGB rows and colour constants ==== */

/* ---- end of yuv to rgb rows and colour constants ---- */


/* ==== RGB to YUV rows ==== */

/* ---- end of rgb to yuv rows ---- */


/* ==== Packed RGB layout rows ==== */

/* ---- end of packed rgb layout rows ---- */


/* ==== YUV layout rows ==== */

/* ---- end of yuv layout rows ---- */


/* ==== Alpha and blending rows ==== */

/* ---- end of alpha and blending rows ---- */


/* ==== Colour effect rows ==== */

/* ---- end of colour effect rows ---- */


/* ==== Filter and accumulation rows ==== */

/* ---- end of filter and accumulation rows ---- */


/* ==== Plane scaling rows ==== */

/* ---- end of plane scaling rows ---- */


/* ==== ARGB scaling rows ==== */

/* ---- end of argb scaling rows ---- */


/* ==== Rotation rows ==== */

/* Row reversal: bytes, interleaved pairs split into U and V (width in pairs), 4-byte pixels. */
QV_API void MirrorRow_C(const uint8_t* src, uint8_t* dst, int width);
QV_API void MirrorUVRow_C(const uint8_t* src_uv, uint8_t* dst_u, uint8_t* dst_v, int width);
QV_API void ARGBMirrorRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width);
/* Transposition of a strip of 8 source rows (Wx8) or of height rows (WxH): destination row i
   receives source column i, top to bottom. The UV forms split pairs into U and V planes. */
QV_API void TransposeWx8_C(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                           int width);
QV_API void TransposeWxH_C(const uint8_t* src, int src_stride, uint8_t* dst, int dst_stride,
                           int width, int height);
QV_API void TransposeUVWx8_C(const uint8_t* src_uv, int src_stride, uint8_t* dst_u,
                             int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width);
QV_API void TransposeUVWxH_C(const uint8_t* src_uv, int src_stride, uint8_t* dst_u,
                             int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                             int height);

/* ---- end of rotation rows ---- */


QV_EXTERN_C_END

#endif
