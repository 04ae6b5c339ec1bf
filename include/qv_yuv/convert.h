/* Conversion: plane copy and fill, YUV and RGB layout conversions, four-character-code converters, JPEG validation. */
#ifndef QV_YUV_CONVERT_H_
#define QV_YUV_CONVERT_H_

#include "qv_yuv/basic_types.h"

QV_EXTERN_C_BEGIN

/* ==== Plane copy and fill ==== */

/* Copies width bytes of each row; a negative height flips the destination. No checks. */
QV_API void CopyPlane(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y,
                      int width, int height);
/* 16-bit samples, strides in samples; no flip: a height of 0 or less copies nothing. */
QV_API void CopyPlane_16(const uint16_t* src_y, int src_stride_y, uint16_t* dst_y, int dst_stride_y,
                         int width, int height);
/* Whole-image copies: 0, or -1 on invalid arguments; a negative height flips the source;
   a null dst_y skips the luma plane. */
QV_API int I420Copy(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                    const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
                    uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                    int height);
QV_API int I422Copy(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                    const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
                    uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                    int height);
QV_API int I444Copy(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                    const uint8_t* src_v, int src_stride_v, uint8_t* dst_y, int dst_stride_y,
                    uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                    int height);
QV_API int I010Copy(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                    int src_stride_u, const uint16_t* src_v, int src_stride_v, uint16_t* dst_y,
                    int dst_stride_y, uint16_t* dst_u, int dst_stride_u, uint16_t* dst_v,
                    int dst_stride_v, int width, int height);
/* Single-plane copies: 0, or -1 on invalid arguments; a negative height flips the source. */
QV_API int I400Copy(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y,
                    int width, int height);
QV_API int I400ToI400(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y,
                      int width, int height);
/* Copies the Y plane only; the chroma arguments are neither read nor checked. */
QV_API int I420ToI400(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                      int dst_stride_y, int width, int height);
QV_API int ARGBCopy(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                    int dst_stride_argb, int width, int height);
/* Fills width bytes of each row with value & 0xFF; a negative height flips. No checks. */
QV_API void SetPlane(uint8_t* dst_y, int dst_stride_y, int width, int height, uint32_t value);
/* Fills a rectangle of an I420 image: 0, or -1 on invalid arguments. */
QV_API int I420Rect(uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                    uint8_t* dst_v, int dst_stride_v, int x, int y, int width, int height,
                    int value_y, int value_u, int value_v);
/* Fills a rectangle of an ARGB image with the pixel value 0xAARRGGBB: 0, or -1. */
QV_API int ARGBRect(uint8_t* dst_argb, int dst_stride_argb, int x, int y, int width, int height,
                    uint32_t value);

/* ---- end of plane copy and fill ---- */


/* ==== YUV layout conversions ==== */

/* ---- end of yuv layout conversions ---- */


/* ==== YUV to RGB conversions ==== */

/* ---- end of yuv to rgb conversions ---- */


/* ==== RGB to YUV conversions ==== */

/* ---- end of rgb to yuv conversions ---- */


/* ==== RGB repacking ==== */

/* ---- end of rgb repacking ---- */


/* ==== Packed YUV conversions ==== */

/* ---- end of packed yuv conversions ---- */


/* ==== Four-character-code converters ==== */

/* ---- end of four-character-code converters ---- */


/* ==== JPEG stream validation ==== */

/* 1 when the buffer (64 bytes to 2^31 - 1) starts with a start-of-image marker and holds an
   end-of-image marker after it, else 0. Reads only inside the buffer. */
QV_API int ValidateJpeg(const uint8_t* sample, uint32_t sample_size);

/* ---- end of jpeg stream validation ---- */


QV_EXTERN_C_END

#endif
