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

/* Fixed-ratio reductions: (src row, stride to the next row, dst row, dst width). 1/2 picks the
   second pixel, Linear averages pairs, Box averages 2 x 2 (Odd: last column one wide). */
QV_API void ScaleRowDown2_C(const uint8_t* src_ptr, int src_stride, uint8_t* dst, int dst_width);
QV_API void ScaleRowDown2Linear_C(const uint8_t* src_ptr, int src_stride, uint8_t* dst,
                                  int dst_width);
QV_API void ScaleRowDown2Box_C(const uint8_t* src_ptr, int src_stride, uint8_t* dst,
                               int dst_width);
QV_API void ScaleRowDown2Box_Odd_C(const uint8_t* src_ptr, int src_stride, uint8_t* dst,
                                   int dst_width);
/* 1/4: pixel 2 of each group of four, or the rounded 4 x 4 average. */
QV_API void ScaleRowDown4_C(const uint8_t* src_ptr, int src_stride, uint8_t* dst, int dst_width);
QV_API void ScaleRowDown4Box_C(const uint8_t* src_ptr, int src_stride, uint8_t* dst,
                               int dst_width);
/* 3/4: pixels 0, 1, 3 of each four, or filtered with rows weighted 3 : 1 (_0) or 1 : 1 (_1). */
QV_API void ScaleRowDown34_C(const uint8_t* src_ptr, int src_stride, uint8_t* dst, int dst_width);
QV_API void ScaleRowDown34_0_Box_C(const uint8_t* src_ptr, int src_stride, uint8_t* dst,
                                   int dst_width);
QV_API void ScaleRowDown34_1_Box_C(const uint8_t* src_ptr, int src_stride, uint8_t* dst,
                                   int dst_width);
/* 3/8: pixels 0, 3, 6 of each eight, or box averages over three (_3) or two (_2) rows. */
QV_API void ScaleRowDown38_C(const uint8_t* src_ptr, int src_stride, uint8_t* dst, int dst_width);
QV_API void ScaleRowDown38_3_Box_C(const uint8_t* src_ptr, int src_stride, uint8_t* dst,
                                   int dst_width);
QV_API void ScaleRowDown38_2_Box_C(const uint8_t* src_ptr, int src_stride, uint8_t* dst,
                                   int dst_width);
/* The same reductions on 16-bit samples, strides in samples. */
QV_API void ScaleRowDown2_16_C(const uint16_t* src_ptr, int src_stride, uint16_t* dst,
                               int dst_width);
QV_API void ScaleRowDown2Linear_16_C(const uint16_t* src_ptr, int src_stride, uint16_t* dst,
                                     int dst_width);
QV_API void ScaleRowDown2Box_16_C(const uint16_t* src_ptr, int src_stride, uint16_t* dst,
                                  int dst_width);
QV_API void ScaleRowDown4_16_C(const uint16_t* src_ptr, int src_stride, uint16_t* dst,
                               int dst_width);
QV_API void ScaleRowDown4Box_16_C(const uint16_t* src_ptr, int src_stride, uint16_t* dst,
                                  int dst_width);
QV_API void ScaleRowDown34_16_C(const uint16_t* src_ptr, int src_stride, uint16_t* dst,
                                int dst_width);
QV_API void ScaleRowDown34_0_Box_16_C(const uint16_t* src_ptr, int src_stride, uint16_t* dst,
                                      int dst_width);
QV_API void ScaleRowDown34_1_Box_16_C(const uint16_t* src_ptr, int src_stride, uint16_t* dst,
                                      int dst_width);
QV_API void ScaleRowDown38_16_C(const uint16_t* src_ptr, int src_stride, uint16_t* dst,
                                int dst_width);
QV_API void ScaleRowDown38_3_Box_16_C(const uint16_t* src_ptr, int src_stride, uint16_t* dst,
                                      int dst_width);
QV_API void ScaleRowDown38_2_Box_16_C(const uint16_t* src_ptr, int src_stride, uint16_t* dst,
                                      int dst_width);
/* Adds one source row into its column accumulators (16-bit wrapping, or 32-bit). */
QV_API void ScaleAddRow_C(const uint8_t* src_ptr, uint16_t* dst_ptr, int src_width);
QV_API void ScaleAddRow_16_C(const uint16_t* src_ptr, uint32_t* dst_ptr, int src_width);
/* Point column sampling at x + j * dx (16.16), and exact doubling (x, dx ignored). */
QV_API void ScaleCols_C(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width, int x, int dx);
QV_API void ScaleCols_16_C(uint16_t* dst_ptr, const uint16_t* src_ptr, int dst_width, int x,
                           int dx);
QV_API void ScaleColsUp2_C(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width, int x,
                           int dx);
QV_API void ScaleColsUp2_16_C(uint16_t* dst_ptr, const uint16_t* src_ptr, int dst_width, int x,
                              int dx);
/* Linear column interpolation with 32-bit (or 64-bit, for wide sources) positions. */
QV_API void ScaleFilterCols_C(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width, int x,
                              int dx);
QV_API void ScaleFilterCols64_C(uint8_t* dst_ptr, const uint8_t* src_ptr, int dst_width, int x,
                                int dx);
QV_API void ScaleFilterCols_16_C(uint16_t* dst_ptr, const uint16_t* src_ptr, int dst_width,
                                 int x, int dx);
QV_API void ScaleFilterCols64_16_C(uint16_t* dst_ptr, const uint16_t* src_ptr, int dst_width,
                                   int x, int dx);
/* 2x horizontal upsampling of 16-bit rows with 9:3:3:1 weights over a row and the next. */
QV_API void ScaleRowUp2_16_C(const uint16_t* src_ptr, int src_stride, uint16_t* dst,
                             int dst_width);
/* Blends a row with the row at src + stride; fraction 0..255 is the weight of the second. */
QV_API void InterpolateRow_C(uint8_t* dst_ptr, const uint8_t* src_ptr, int src_stride, int width,
                             int source_y_fraction);
QV_API void InterpolateRow_16_C(uint16_t* dst_ptr, const uint16_t* src_ptr, int src_stride,
                                int width, int source_y_fraction);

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
