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

/* Halve a row of 4-byte pixels (dst_width outputs): the second pixel of each pair; the
   per-channel pair average; the per-channel 2x2 average with the row src_stride bytes on. */
QV_API void ScaleARGBRowDown2_C(const uint8_t* src_argb, int src_stride, uint8_t* dst_argb,
                                int dst_width);
QV_API void ScaleARGBRowDown2Linear_C(const uint8_t* src_argb, int src_stride,
                                      uint8_t* dst_argb, int dst_width);
QV_API void ScaleARGBRowDown2Box_C(const uint8_t* src_argb, int src_stride, uint8_t* dst_argb,
                                   int dst_width);
/* Every src_stepx-th pixel (the step may be negative); the Box twin averages the 2x2 pixels
   at each step, the second row src_stride bytes on. */
QV_API void ScaleARGBRowDownEven_C(const uint8_t* src_argb, int src_stride, int src_stepx,
                                   uint8_t* dst_argb, int dst_width);
QV_API void ScaleARGBRowDownEvenBox_C(const uint8_t* src_argb, int src_stride, int src_stepx,
                                      uint8_t* dst_argb, int dst_width);
/* Point sampling at 16.16 positions x + j * dx (32-bit and 64-bit position walks). */
QV_API void ScaleARGBCols_C(uint8_t* dst_argb, const uint8_t* src_argb, int dst_width, int x,
                            int dx);
QV_API void ScaleARGBCols64_C(uint8_t* dst_argb, const uint8_t* src_argb, int dst_width, int x,
                              int dx);
/* Exact doubling: every source pixel written twice; x and dx are ignored. */
QV_API void ScaleARGBColsUp2_C(uint8_t* dst_argb, const uint8_t* src_argb, int dst_width, int x,
                               int dx);
/* 7-bit linear blend of the two pixels around each position (weights 127 - f and f). */
QV_API void ScaleARGBFilterCols_C(uint8_t* dst_argb, const uint8_t* src_argb, int dst_width,
                                  int x, int dx);
QV_API void ScaleARGBFilterCols64_C(uint8_t* dst_argb, const uint8_t* src_argb, int dst_width,
                                    int x, int dx);

/* ---- end of argb scaling rows ---- */


/* ==== Rotation rows ==== */

/* ---- end of rotation rows ---- */


QV_EXTERN_C_END

#endif
