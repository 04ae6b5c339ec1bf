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

/* Semi-planar 4:2:0 to I420: 0, or -1 on invalid arguments; a null dst_y skips luma; a
   negative height flips the destination. NV21 sends the first byte of each pair to V.
   M420 holds two luma rows and one interleaved chroma row in turn in one plane. */
QV_API int NV12ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                      int src_stride_uv, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                      int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width, int height);
QV_API int NV21ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                      int src_stride_vu, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                      int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width, int height);
QV_API int M420ToI420(const uint8_t* src_m420, int src_stride_m420, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height);
/* Separate chroma planes whose samples lie src_pixel_stride_uv bytes apart (1 planar, 2
   interleaved) to I420: 0, or -1; a null dst_y skips luma; a negative height flips the
   source. */
QV_API int Android420ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            int src_pixel_stride_uv, uint8_t* dst_y, int dst_stride_y,
                            uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v,
                            int width, int height);
/* I420 to NV12 (U, V pairs) or NV21 (V, U pairs): 0, or -1; a negative height flips the
   destination. */
QV_API int I420ToNV12(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
                      int height);
QV_API int I420ToNV21(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu, int width,
                      int height);
/* Exchanges the chroma order of NV21: 0, or -1; a null dst_y skips luma; a negative height
   flips the source. */
QV_API int NV21ToNV12(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                      int src_stride_vu, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_uv,
                      int dst_stride_uv, int width, int height);
/* Split an interleaved plane into U and V, and merge them back; width counts pairs; a
   negative height flips the destination(s). No checks. */
QV_API void SplitUVPlane(const uint8_t* src_uv, int src_stride_uv, uint8_t* dst_u,
                         int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                         int height);
QV_API void MergeUVPlane(const uint8_t* src_u, int src_stride_u, const uint8_t* src_v,
                         int src_stride_v, uint8_t* dst_uv, int dst_stride_uv, int width,
                         int height);
/* Grey to I420 or NV21 with neutral chroma (128): 0, or -1; a null dst_y skips luma; a
   negative height flips the source. */
QV_API int I400ToI420(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y,
                      uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v,
                      int width, int height);
QV_API int I400ToNV21(const uint8_t* src_y, int src_stride_y, uint8_t* dst_y, int dst_stride_y,
                      uint8_t* dst_vu, int dst_stride_vu, int width, int height);
/* 10-bit (16-bit samples, strides in samples) to 8-bit I420 and back: 0, or -1; a negative
   height flips the source. */
QV_API int I010ToI420(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                      int src_stride_u, const uint16_t* src_v, int src_stride_v, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height);
QV_API int I420ToI010(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint16_t* dst_y,
                      int dst_stride_y, uint16_t* dst_u, int dst_stride_u, uint16_t* dst_v,
                      int dst_stride_v, int width, int height);
/* Bit-depth plane conversions with the row kernels' scale; a negative height flips the
   destination. No checks. */
QV_API void Convert16To8Plane(const uint16_t* src_y, int src_stride_y, uint8_t* dst_y,
                              int dst_stride_y, int scale, int width, int height);
QV_API void Convert8To16Plane(const uint8_t* src_y, int src_stride_y, uint16_t* dst_y,
                              int dst_stride_y, int scale, int width, int height);

/* Chroma resampling between 4:2:0, 4:2:2 and 4:4:4 with the bilinear plane scaler: 0, or -1
   for a null plane or a zero width or height (a null dst_y skips luma). A negative height
   flips the source, a negative width mirrors it (both by the scaler). */
QV_API int I422ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height);
QV_API int I444ToI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height);
QV_API int I420ToI422(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height);
QV_API int I420ToI444(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height);
/* 4:2:2 or 4:4:4 to NV21 through scratch chroma planes: 0, or -1 on invalid arguments or
   when scratch memory cannot be had; a null dst_y skips luma; a negative height flips the
   source. */
QV_API int I422ToNV21(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu, int width,
                      int height);
QV_API int I444ToNV21(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu, int width,
                      int height);

/* ---- end of yuv layout conversions ---- */


/* ==== YUV to RGB conversions ==== */

/* Planar 4:2:0 to RGB: 0, or -1 when a pointer is null, width <= 0 or height == 0. The
   matrix is named by the first letter (I BT.601, J JPEG, H BT.709). A negative height flips
   the destination, so each pair of output rows keeps its own chroma row. */
QV_API int I420ToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
QV_API int I420ToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_abgr,
                      int dst_stride_abgr, int width, int height);
QV_API int J420ToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
QV_API int J420ToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_abgr,
                      int dst_stride_abgr, int width, int height);
QV_API int H420ToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
QV_API int H420ToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_abgr,
                      int dst_stride_abgr, int width, int height);
QV_API int I420ToRGBA(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_rgba,
                      int dst_stride_rgba, int width, int height);
QV_API int I420ToBGRA(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_bgra,
                      int dst_stride_bgra, int width, int height);
QV_API int I420ToRGB24(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                       int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_rgb24,
                       int dst_stride_rgb24, int width, int height);
QV_API int I420ToRAW(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                     const uint8_t* src_v, int src_stride_v, uint8_t* dst_raw, int dst_stride_raw,
                     int width, int height);
QV_API int H420ToRGB24(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                       int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_rgb24,
                       int dst_stride_rgb24, int width, int height);
QV_API int H420ToRAW(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u, int src_stride_u,
                     const uint8_t* src_v, int src_stride_v, uint8_t* dst_raw, int dst_stride_raw,
                     int width, int height);
QV_API int I420ToARGB1555(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                          int src_stride_u, const uint8_t* src_v, int src_stride_v,
                          uint8_t* dst_argb1555, int dst_stride_argb1555, int width, int height);
QV_API int I420ToARGB4444(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                          int src_stride_u, const uint8_t* src_v, int src_stride_v,
                          uint8_t* dst_argb4444, int dst_stride_argb4444, int width, int height);
QV_API int I420ToAR30(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_ar30,
                      int dst_stride_ar30, int width, int height);
QV_API int H420ToAR30(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_ar30,
                      int dst_stride_ar30, int width, int height);
/* RGB565 through a caller's coefficient record (-1 also for a null record), and the three
   named matrices through it. Destination flipped for a negative height. */
QV_API int I420ToRGB565Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                              int src_stride_u, const uint8_t* src_v, int src_stride_v,
                              uint8_t* dst_rgb565, int dst_stride_rgb565,
                              const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I420ToRGB565(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                        int src_stride_u, const uint8_t* src_v, int src_stride_v,
                        uint8_t* dst_rgb565, int dst_stride_rgb565, int width, int height);
QV_API int J420ToRGB565(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                        int src_stride_u, const uint8_t* src_v, int src_stride_v,
                        uint8_t* dst_rgb565, int dst_stride_rgb565, int width, int height);
QV_API int H420ToRGB565(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                        int src_stride_u, const uint8_t* src_v, int src_stride_v,
                        uint8_t* dst_rgb565, int dst_stride_rgb565, int width, int height);
/* RGB565 with an ordered dither: dither4x4 is 16 bytes, row y & 3 for output row y; null
   selects kOrderedDither4x4. -1 also when the scratch row cannot be had. */
QV_API int I420ToRGB565Dither(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                              int src_stride_u, const uint8_t* src_v, int src_stride_v,
                              uint8_t* dst_rgb565, int dst_stride_rgb565, const uint8_t* dither4x4,
                              int width, int height);
/* Planar 4:2:2 and 4:4:4 to RGB: one chroma row per output row; destination flipped for a
   negative height; the ARGB and ABGR forms run contiguous images as one row. */
QV_API int I422ToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
QV_API int I422ToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_abgr,
                      int dst_stride_abgr, int width, int height);
QV_API int J422ToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
QV_API int J422ToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_abgr,
                      int dst_stride_abgr, int width, int height);
QV_API int H422ToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
QV_API int H422ToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_abgr,
                      int dst_stride_abgr, int width, int height);
QV_API int I422ToRGBA(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_rgba,
                      int dst_stride_rgba, int width, int height);
QV_API int I422ToBGRA(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_bgra,
                      int dst_stride_bgra, int width, int height);
QV_API int I422ToRGB565(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                        int src_stride_u, const uint8_t* src_v, int src_stride_v,
                        uint8_t* dst_rgb565, int dst_stride_rgb565, int width, int height);
QV_API int I444ToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
QV_API int I444ToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_abgr,
                      int dst_stride_abgr, int width, int height);
QV_API int J444ToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
/* 10-bit 4:2:0 (16-bit samples, source strides in samples) to RGB; destination flipped for
   a negative height. */
QV_API int I010ToARGB(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                      int src_stride_u, const uint16_t* src_v, int src_stride_v, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
QV_API int I010ToABGR(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                      int src_stride_u, const uint16_t* src_v, int src_stride_v, uint8_t* dst_abgr,
                      int dst_stride_abgr, int width, int height);
QV_API int H010ToARGB(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                      int src_stride_u, const uint16_t* src_v, int src_stride_v, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
QV_API int H010ToABGR(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                      int src_stride_u, const uint16_t* src_v, int src_stride_v, uint8_t* dst_abgr,
                      int dst_stride_abgr, int width, int height);
QV_API int I010ToAR30(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                      int src_stride_u, const uint16_t* src_v, int src_stride_v, uint8_t* dst_ar30,
                      int dst_stride_ar30, int width, int height);
QV_API int I010ToAB30(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                      int src_stride_u, const uint16_t* src_v, int src_stride_v, uint8_t* dst_ab30,
                      int dst_stride_ab30, int width, int height);
QV_API int H010ToAR30(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                      int src_stride_u, const uint16_t* src_v, int src_stride_v, uint8_t* dst_ar30,
                      int dst_stride_ar30, int width, int height);
QV_API int H010ToAB30(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                      int src_stride_u, const uint16_t* src_v, int src_stride_v, uint8_t* dst_ab30,
                      int dst_stride_ab30, int width, int height);
/* 4:2:0 with an alpha plane (one row per output row) into byte 3; a nonzero attenuate
   premultiplies each row. -1 also for a null alpha plane. Destination flipped. */
QV_API int I420AlphaToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                           int src_stride_u, const uint8_t* src_v, int src_stride_v,
                           const uint8_t* src_a, int src_stride_a, uint8_t* dst_argb,
                           int dst_stride_argb, int width, int height, int attenuate);
QV_API int I420AlphaToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                           int src_stride_u, const uint8_t* src_v, int src_stride_v,
                           const uint8_t* src_a, int src_stride_a, uint8_t* dst_abgr,
                           int dst_stride_abgr, int width, int height, int attenuate);
/* Grey to ARGB: limited range expanded (I400, destination flipped) or copied (J400, source
   flipped); both run contiguous images as one row. */
QV_API int I400ToARGB(const uint8_t* src_y, int src_stride_y, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
QV_API int J400ToARGB(const uint8_t* src_y, int src_stride_y, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
/* Luma plus one interleaved chroma plane (UV for NV12, VU for NV21), BT.601; destination
   flipped for a negative height. NV21ToYUV24 writes V, U, Y per pixel. */
QV_API int NV12ToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                      int src_stride_uv, uint8_t* dst_argb, int dst_stride_argb, int width,
                      int height);
QV_API int NV21ToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                      int src_stride_vu, uint8_t* dst_argb, int dst_stride_argb, int width,
                      int height);
QV_API int NV12ToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                      int src_stride_uv, uint8_t* dst_abgr, int dst_stride_abgr, int width,
                      int height);
QV_API int NV21ToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                      int src_stride_vu, uint8_t* dst_abgr, int dst_stride_abgr, int width,
                      int height);
QV_API int NV12ToRGB24(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                       int src_stride_uv, uint8_t* dst_rgb24, int dst_stride_rgb24, int width,
                       int height);
QV_API int NV21ToRGB24(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                       int src_stride_vu, uint8_t* dst_rgb24, int dst_stride_rgb24, int width,
                       int height);
QV_API int NV12ToRAW(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                     int src_stride_uv, uint8_t* dst_raw, int dst_stride_raw, int width,
                     int height);
QV_API int NV21ToRAW(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                     int src_stride_vu, uint8_t* dst_raw, int dst_stride_raw, int width,
                     int height);
QV_API int NV12ToRGB565(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                        int src_stride_uv, uint8_t* dst_rgb565, int dst_stride_rgb565, int width,
                        int height);
QV_API int NV21ToYUV24(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                       int src_stride_vu, uint8_t* dst_yuv24, int dst_stride_yuv24, int width,
                       int height);
/* M420: groups of two Y rows and one UV row in one plane; destination flipped. */
QV_API int M420ToARGB(const uint8_t* src_m420, int src_stride_m420, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
/* Packed 4:2:2 to ARGB, BT.601; source flipped for a negative height; contiguous images of
   even width run as one row. */
QV_API int YUY2ToARGB(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
QV_API int UYVYToARGB(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
/* Packed UYVY rows 2 * width bytes apart to BGR24 rows 3 * width bytes apart; source flipped
   for a negative height; -1 also for an odd width (such rows cannot hold their pixels). */
QV_API int UYVYToBGR24(const uint8_t* src_uyvy, uint8_t* dst_bgr24, int width, int height);
/* Android 4:2:0: chroma samples src_pixel_stride_uv bytes apart (planar, NV12, NV21 or
   gathered into scratch). Destination flipped; -1 also for a null record or no scratch. */
QV_API int Android420ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                                  int src_stride_u, const uint8_t* src_v, int src_stride_v,
                                  int src_pixel_stride_uv, uint8_t* dst_argb, int dst_stride_argb,
                                  const YuvColorConstants* yuvconstants, int width, int height);
QV_API int Android420ToARGB(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            int src_pixel_stride_uv, uint8_t* dst_argb, int dst_stride_argb,
                            int width, int height);
QV_API int Android420ToABGR(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            int src_pixel_stride_uv, uint8_t* dst_abgr, int dst_stride_abgr,
                            int width, int height);

/* ---- end of yuv to rgb conversions ---- */


/* ==== RGB to YUV conversions ==== */

/* RGB to 4:2:0 planar (limited range; J420: full range): 0, or -1 on a null pointer, width <= 0
   or height 0. A negative height flips the source. */
QV_API int ARGBToI420(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height);
QV_API int BGRAToI420(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height);
QV_API int ABGRToI420(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height);
QV_API int RGBAToI420(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height);
QV_API int RGB24ToI420(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_y,
                       int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                       int dst_stride_v, int width, int height);
QV_API int RAWToI420(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_y, int dst_stride_y,
                     uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width,
                     int height);
QV_API int RGB565ToI420(const uint8_t* src_rgb565, int src_stride_rgb565, uint8_t* dst_y,
                        int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                        int dst_stride_v, int width, int height);
QV_API int ARGB1555ToI420(const uint8_t* src_argb1555, int src_stride_argb1555, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                          int dst_stride_v, int width, int height);
QV_API int ARGB4444ToI420(const uint8_t* src_argb4444, int src_stride_argb4444, uint8_t* dst_y,
                          int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                          int dst_stride_v, int width, int height);
QV_API int ARGBToJ420(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height);
/* ARGB to 4:4:4 and 4:2:2 planar (J422: full range); the source flips. */
QV_API int ARGBToI444(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height);
QV_API int ARGBToI422(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height);
QV_API int ARGBToJ422(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height);
/* ARGB to NV12 (U, V pairs) and NV21 (V, U pairs); the source flips. */
QV_API int ARGBToNV12(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width, int height);
QV_API int ARGBToNV21(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu, int width, int height);
/* ARGB to packed 4:2:2; a negative height flips the destination. */
QV_API int ARGBToYUY2(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_yuy2,
                      int dst_stride_yuy2, int width, int height);
QV_API int ARGBToUYVY(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_uyvy,
                      int dst_stride_uyvy, int width, int height);
/* ARGB to luma only (J400: full range); the source flips. */
QV_API int ARGBToI400(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                      int dst_stride_y, int width, int height);
QV_API int ARGBToJ400(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                      int dst_stride_y, int width, int height);

/* ---- end of rgb to yuv conversions ---- */


/* ==== RGB repacking ==== */

/* Reorders the bytes of every 4-byte pixel: dst[j] = src[shuffler[j]] (indices 0..3 of the
   first four mask bytes). 0, or -1 on a null pointer (mask included), width <= 0 or height 0.
   A negative height flips the source. */
QV_API int ARGBShuffle(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_argb,
                       int dst_stride_argb, const uint8_t* shuffler, int width, int height);
/* Fixed repackings between RGB layouts: 0, or -1 on a null pointer, width <= 0 or height 0.
   A negative height flips the source. */
QV_API int BGRAToARGB(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
QV_API int ARGBToBGRA(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_bgra,
                      int dst_stride_bgra, int width, int height);
QV_API int ABGRToARGB(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
QV_API int ARGBToABGR(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_abgr,
                      int dst_stride_abgr, int width, int height);
QV_API int RGBAToARGB(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
QV_API int ARGBToRGBA(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_rgba,
                      int dst_stride_rgba, int width, int height);
QV_API int RGB24ToARGB(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_argb,
                       int dst_stride_argb, int width, int height);
QV_API int RAWToARGB(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_argb,
                     int dst_stride_argb, int width, int height);
QV_API int RAWToRGB24(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_rgb24,
                      int dst_stride_rgb24, int width, int height);
QV_API int RGB565ToARGB(const uint8_t* src_rgb565, int src_stride_rgb565, uint8_t* dst_argb,
                        int dst_stride_argb, int width, int height);
QV_API int ARGB1555ToARGB(const uint8_t* src_argb1555, int src_stride_argb1555, uint8_t* dst_argb,
                          int dst_stride_argb, int width, int height);
QV_API int ARGB4444ToARGB(const uint8_t* src_argb4444, int src_stride_argb4444, uint8_t* dst_argb,
                          int dst_stride_argb, int width, int height);
QV_API int AR30ToARGB(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
QV_API int AR30ToABGR(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_abgr,
                      int dst_stride_abgr, int width, int height);
QV_API int AR30ToAB30(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_ab30,
                      int dst_stride_ab30, int width, int height);
QV_API int ARGBToRGB24(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_rgb24,
                       int dst_stride_rgb24, int width, int height);
QV_API int ARGBToRAW(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_raw,
                     int dst_stride_raw, int width, int height);
QV_API int ARGBToRGB565(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_rgb565,
                        int dst_stride_rgb565, int width, int height);
QV_API int ARGBToARGB1555(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb1555,
                          int dst_stride_argb1555, int width, int height);
QV_API int ARGBToARGB4444(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb4444,
                          int dst_stride_argb4444, int width, int height);
QV_API int ABGRToAR30(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_ar30,
                      int dst_stride_ar30, int width, int height);
QV_API int ARGBToAR30(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_ar30,
                      int dst_stride_ar30, int width, int height);
/* ARGB to RGB565 with a 4 x 4 ordered dither (null: the built-in table); table row y & 3
   serves destination row y. 0, or -1 on a null image pointer, width <= 0 or height 0. A
   negative height flips the source. */
QV_API int ARGBToRGB565Dither(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_rgb565,
                              int dst_stride_rgb565, const uint8_t* dither4x4, int width,
                              int height);
/* Split packed R, G, B bytes into three planes, and merge them back. No checks; a negative
   height flips the destination(s). */
QV_API void SplitRGBPlane(const uint8_t* src_rgb, int src_stride_rgb, uint8_t* dst_r,
                          int dst_stride_r, uint8_t* dst_g, int dst_stride_g, uint8_t* dst_b,
                          int dst_stride_b, int width, int height);
QV_API void MergeRGBPlane(const uint8_t* src_r, int src_stride_r, const uint8_t* src_g,
                          int src_stride_g, const uint8_t* src_b, int src_stride_b,
                          uint8_t* dst_rgb, int dst_stride_rgb, int width, int height);

/* ---- end of rgb repacking ---- */


/* ==== Packed YUV conversions ==== */

/* Packed 4:2:2 (YUY2: Y0 U Y1 V; UYVY: U Y0 V Y1) to I420, I422, luma only and NV12: 0, or
   -1 on invalid arguments; a negative height flips the source. 4:2:0 chroma averages the
   two rows of each pair with rounding. */
QV_API int YUY2ToI420(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height);
QV_API int UYVYToI420(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height);
QV_API int YUY2ToI422(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height);
QV_API int UYVYToI422(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                      int dst_stride_v, int width, int height);
QV_API int YUY2ToY(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_y,
                   int dst_stride_y, int width, int height);
QV_API int YUY2ToNV12(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
                      int height);
QV_API int UYVYToNV12(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
                      int height);
/* I422 and I420 to packed 4:2:2: 0, or -1; a negative height flips the destination. An odd
   width ends each row with a group whose second luma byte is 0 (rows of 2 * width + 2). */
QV_API int I422ToYUY2(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v,
                      uint8_t* dst_yuy2, int dst_stride_yuy2, int width, int height);
QV_API int I422ToUYVY(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v,
                      uint8_t* dst_uyvy, int dst_stride_uyvy, int width, int height);
QV_API int I420ToYUY2(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v,
                      uint8_t* dst_yuy2, int dst_stride_yuy2, int width, int height);
QV_API int I420ToUYVY(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v,
                      uint8_t* dst_uyvy, int dst_stride_uyvy, int width, int height);
/* Packed 4:4:4 AYUV (V U Y A) to NV12 or NV21 with 2x2 chroma averages: 0, or -1; a
   negative height flips the source. */
QV_API int AYUVToNV12(const uint8_t* src_ayuv, int src_stride_ayuv, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
                      int height);
QV_API int AYUVToNV21(const uint8_t* src_ayuv, int src_stride_ayuv, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu, int width,
                      int height);

/* ---- end of packed yuv conversions ---- */


/* ==== Four-character-code converters ==== */

/* The rotation argument of these converters. */
#include "qv_yuv/rotate.h"

/* A crop window of a whole frame, stored tightly in one buffer in the layout the code names,
   to I420 or ARGB, optionally rotated (the destination is then crop height wide and crop
   width high). A negative source height flips the window; the sign of the crop height is
   ignored. Returns 0; -1 for invalid arguments, an unknown code, a frame larger than the
   sample or a window outside the frame (nothing written); 1 when the temporary image
   cannot be allocated; otherwise the result of the converter or rotator called. */
QV_API int ConvertToI420(const uint8_t* sample, uint32_t sample_size, uint8_t* dst_y,
                         int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                         int dst_stride_v, int crop_x, int crop_y, int src_width, int src_height,
                         int crop_width, int crop_height, enum RotationDegrees rotation,
                         uint32_t fourcc);
QV_API int ConvertToARGB(const uint8_t* sample, uint32_t sample_size, uint8_t* dst_argb,
                         int dst_stride_argb, int crop_x, int crop_y, int src_width,
                         int src_height, int crop_width, int crop_height,
                         enum RotationDegrees rotation, uint32_t fourcc);
/* I420 written into one buffer in the layout the code names, planes one after the other; a
   stride of 0 asks for the code's default. 0, or -1 for invalid arguments or an unknown
   code. A negative height flips (each converter on its own side). */
QV_API int ConvertFromI420(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                           int src_stride_u, const uint8_t* src_v, int src_stride_v,
                           uint8_t* dst_sample, int dst_sample_stride, int width, int height,
                           uint32_t fourcc);

/* ---- end of four-character-code converters ---- */


/* ==== JPEG stream validation ==== */

/* 1 when the buffer (64 bytes to 2^31 - 1) starts with a start-of-image marker and holds an
   end-of-image marker after it, else 0. Reads only inside the buffer. */
QV_API int ValidateJpeg(const uint8_t* sample, uint32_t sample_size);

/* ---- end of jpeg stream validation ---- */


/* ==== Additions: colour matrices ==== */

/* YUV to RGB through a caller's coefficient record (row.h: the defined records, the exact
   ones, or one from YuvColorConstantsFromMatrix). Arguments as the named conversions of the
   same source, the record after the destination. The record is the one for the unswapped
   layout: pass kYuvH709ExactConstants for ABGR, BGRA, RAW and AB30 as for ARGB, RGBA, RGB24
   and AR30; those outputs use its U/V-exchanged twin with the planes exchanged. Return -1,
   writing nothing, for a null plane or record, a width of 0 or less, or a height of 0.
   Planar and biplanar sources flip the destination for a negative height, packed 4:2:2
   sources (YUY2, UYVY) the source. 10-bit I010 chroma enters as its top 8 bits. */
QV_API int I420ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            uint8_t* dst_argb, int dst_stride_argb,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I420ToABGRMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            uint8_t* dst_abgr, int dst_stride_abgr,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I420ToRGBAMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            uint8_t* dst_rgba, int dst_stride_rgba,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I420ToBGRAMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            uint8_t* dst_bgra, int dst_stride_bgra,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I420ToRGB24Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                             int src_stride_u, const uint8_t* src_v, int src_stride_v,
                             uint8_t* dst_rgb24, int dst_stride_rgb24,
                             const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I420ToRAWMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                           int src_stride_u, const uint8_t* src_v, int src_stride_v,
                           uint8_t* dst_raw, int dst_stride_raw,
                           const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I420ToAR30Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            uint8_t* dst_ar30, int dst_stride_ar30,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I420ToAB30Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            uint8_t* dst_ab30, int dst_stride_ab30,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I422ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            uint8_t* dst_argb, int dst_stride_argb,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I422ToABGRMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            uint8_t* dst_abgr, int dst_stride_abgr,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I422ToRGBAMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            uint8_t* dst_rgba, int dst_stride_rgba,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I422ToBGRAMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            uint8_t* dst_bgra, int dst_stride_bgra,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I422ToRGB24Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                             int src_stride_u, const uint8_t* src_v, int src_stride_v,
                             uint8_t* dst_rgb24, int dst_stride_rgb24,
                             const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I422ToRAWMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                           int src_stride_u, const uint8_t* src_v, int src_stride_v,
                           uint8_t* dst_raw, int dst_stride_raw,
                           const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I422ToAR30Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            uint8_t* dst_ar30, int dst_stride_ar30,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I422ToAB30Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            uint8_t* dst_ab30, int dst_stride_ab30,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I422ToRGB565Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                              int src_stride_u, const uint8_t* src_v, int src_stride_v,
                              uint8_t* dst_rgb565, int dst_stride_rgb565,
                              const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I444ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            uint8_t* dst_argb, int dst_stride_argb,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I444ToABGRMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            uint8_t* dst_abgr, int dst_stride_abgr,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I444ToRGBAMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            uint8_t* dst_rgba, int dst_stride_rgba,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I444ToBGRAMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            uint8_t* dst_bgra, int dst_stride_bgra,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I444ToRGB24Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                             int src_stride_u, const uint8_t* src_v, int src_stride_v,
                             uint8_t* dst_rgb24, int dst_stride_rgb24,
                             const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I444ToRAWMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                           int src_stride_u, const uint8_t* src_v, int src_stride_v,
                           uint8_t* dst_raw, int dst_stride_raw,
                           const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I444ToAR30Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            uint8_t* dst_ar30, int dst_stride_ar30,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I444ToAB30Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                            int src_stride_u, const uint8_t* src_v, int src_stride_v,
                            uint8_t* dst_ab30, int dst_stride_ab30,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I444ToRGB565Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                              int src_stride_u, const uint8_t* src_v, int src_stride_v,
                              uint8_t* dst_rgb565, int dst_stride_rgb565,
                              const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I010ToARGBMatrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                            int src_stride_u, const uint16_t* src_v, int src_stride_v,
                            uint8_t* dst_argb, int dst_stride_argb,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I010ToABGRMatrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                            int src_stride_u, const uint16_t* src_v, int src_stride_v,
                            uint8_t* dst_abgr, int dst_stride_abgr,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I010ToAR30Matrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                            int src_stride_u, const uint16_t* src_v, int src_stride_v,
                            uint8_t* dst_ar30, int dst_stride_ar30,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I010ToAB30Matrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                            int src_stride_u, const uint16_t* src_v, int src_stride_v,
                            uint8_t* dst_ab30, int dst_stride_ab30,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I010ToRGBAMatrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                            int src_stride_u, const uint16_t* src_v, int src_stride_v,
                            uint8_t* dst_rgba, int dst_stride_rgba,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I010ToBGRAMatrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                            int src_stride_u, const uint16_t* src_v, int src_stride_v,
                            uint8_t* dst_bgra, int dst_stride_bgra,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I010ToRGB24Matrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                             int src_stride_u, const uint16_t* src_v, int src_stride_v,
                             uint8_t* dst_rgb24, int dst_stride_rgb24,
                             const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I010ToRAWMatrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                           int src_stride_u, const uint16_t* src_v, int src_stride_v,
                           uint8_t* dst_raw, int dst_stride_raw,
                           const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I010ToRGB565Matrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                              int src_stride_u, const uint16_t* src_v, int src_stride_v,
                              uint8_t* dst_rgb565, int dst_stride_rgb565,
                              const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV12ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                            int src_stride_uv, uint8_t* dst_argb, int dst_stride_argb,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV12ToABGRMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                            int src_stride_uv, uint8_t* dst_abgr, int dst_stride_abgr,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV12ToRGBAMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                            int src_stride_uv, uint8_t* dst_rgba, int dst_stride_rgba,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV12ToBGRAMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                            int src_stride_uv, uint8_t* dst_bgra, int dst_stride_bgra,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV12ToRGB24Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                             int src_stride_uv, uint8_t* dst_rgb24, int dst_stride_rgb24,
                             const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV12ToRAWMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                           int src_stride_uv, uint8_t* dst_raw, int dst_stride_raw,
                           const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV12ToAR30Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                            int src_stride_uv, uint8_t* dst_ar30, int dst_stride_ar30,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV12ToAB30Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                            int src_stride_uv, uint8_t* dst_ab30, int dst_stride_ab30,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV12ToRGB565Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                              int src_stride_uv, uint8_t* dst_rgb565, int dst_stride_rgb565,
                              const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV21ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                            int src_stride_vu, uint8_t* dst_argb, int dst_stride_argb,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV21ToABGRMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                            int src_stride_vu, uint8_t* dst_abgr, int dst_stride_abgr,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV21ToRGBAMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                            int src_stride_vu, uint8_t* dst_rgba, int dst_stride_rgba,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV21ToBGRAMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                            int src_stride_vu, uint8_t* dst_bgra, int dst_stride_bgra,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV21ToRGB24Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                             int src_stride_vu, uint8_t* dst_rgb24, int dst_stride_rgb24,
                             const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV21ToRAWMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                           int src_stride_vu, uint8_t* dst_raw, int dst_stride_raw,
                           const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV21ToAR30Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                            int src_stride_vu, uint8_t* dst_ar30, int dst_stride_ar30,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV21ToAB30Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                            int src_stride_vu, uint8_t* dst_ab30, int dst_stride_ab30,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV21ToRGB565Matrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                              int src_stride_vu, uint8_t* dst_rgb565, int dst_stride_rgb565,
                              const YuvColorConstants* yuvconstants, int width, int height);
QV_API int YUY2ToARGBMatrix(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_argb,
                            int dst_stride_argb, const YuvColorConstants* yuvconstants, int width,
                            int height);
QV_API int YUY2ToABGRMatrix(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_abgr,
                            int dst_stride_abgr, const YuvColorConstants* yuvconstants, int width,
                            int height);
QV_API int YUY2ToRGBAMatrix(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_rgba,
                            int dst_stride_rgba, const YuvColorConstants* yuvconstants, int width,
                            int height);
QV_API int YUY2ToBGRAMatrix(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_bgra,
                            int dst_stride_bgra, const YuvColorConstants* yuvconstants, int width,
                            int height);
QV_API int YUY2ToRGB24Matrix(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_rgb24,
                             int dst_stride_rgb24, const YuvColorConstants* yuvconstants, int width,
                             int height);
QV_API int YUY2ToRAWMatrix(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_raw,
                           int dst_stride_raw, const YuvColorConstants* yuvconstants, int width,
                           int height);
QV_API int YUY2ToAR30Matrix(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_ar30,
                            int dst_stride_ar30, const YuvColorConstants* yuvconstants, int width,
                            int height);
QV_API int YUY2ToAB30Matrix(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_ab30,
                            int dst_stride_ab30, const YuvColorConstants* yuvconstants, int width,
                            int height);
QV_API int YUY2ToRGB565Matrix(const uint8_t* src_yuy2, int src_stride_yuy2, uint8_t* dst_rgb565,
                              int dst_stride_rgb565, const YuvColorConstants* yuvconstants,
                              int width, int height);
QV_API int UYVYToARGBMatrix(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_argb,
                            int dst_stride_argb, const YuvColorConstants* yuvconstants, int width,
                            int height);
QV_API int UYVYToABGRMatrix(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_abgr,
                            int dst_stride_abgr, const YuvColorConstants* yuvconstants, int width,
                            int height);
QV_API int UYVYToRGBAMatrix(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_rgba,
                            int dst_stride_rgba, const YuvColorConstants* yuvconstants, int width,
                            int height);
QV_API int UYVYToBGRAMatrix(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_bgra,
                            int dst_stride_bgra, const YuvColorConstants* yuvconstants, int width,
                            int height);
QV_API int UYVYToRGB24Matrix(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_rgb24,
                             int dst_stride_rgb24, const YuvColorConstants* yuvconstants, int width,
                             int height);
QV_API int UYVYToRAWMatrix(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_raw,
                           int dst_stride_raw, const YuvColorConstants* yuvconstants, int width,
                           int height);
QV_API int UYVYToAR30Matrix(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_ar30,
                            int dst_stride_ar30, const YuvColorConstants* yuvconstants, int width,
                            int height);
QV_API int UYVYToAB30Matrix(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_ab30,
                            int dst_stride_ab30, const YuvColorConstants* yuvconstants, int width,
                            int height);
QV_API int UYVYToRGB565Matrix(const uint8_t* src_uyvy, int src_stride_uyvy, uint8_t* dst_rgb565,
                              int dst_stride_rgb565, const YuvColorConstants* yuvconstants,
                              int width, int height);
QV_API int I420AlphaToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                                 int src_stride_u, const uint8_t* src_v, int src_stride_v,
                                 const uint8_t* src_a, int src_stride_a, uint8_t* dst_argb,
                                 int dst_stride_argb, const YuvColorConstants* yuvconstants,
                                 int width, int height, int attenuate);
QV_API int I420AlphaToABGRMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                                 int src_stride_u, const uint8_t* src_v, int src_stride_v,
                                 const uint8_t* src_a, int src_stride_a, uint8_t* dst_abgr,
                                 int dst_stride_abgr, const YuvColorConstants* yuvconstants,
                                 int width, int height, int attenuate);


/* RGB to YUV through an RgbToYuvConstants record (row.h): the byte layouts with 8-bit
   records, AR30 with 10-bit (Rgb10) records, into I420, I422, I444, NV12 and NV21 (8-bit
   samples) and, from AR30, into I010 (10-bit samples in the low bits of 16-bit words) and
   P010 (in the high bits, with interleaved U, V chroma); 16-bit strides count samples. The
   4:2:0 chroma of each 2x2 block, and the 4:2:2 chroma of each pair, is taken from its R, G
   and B averaged as the named conversions average them (truncating). A negative height flips
   the source. Return -1, writing nothing, for a null pointer, a width of 0 or less, a height
   of 0, or a record whose depth is not the source's. */
QV_API int ARGBToI420Matrix(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                            int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                            int height);
QV_API int ARGBToI422Matrix(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                            int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                            int height);
QV_API int ARGBToI444Matrix(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                            int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                            int height);
QV_API int ARGBToNV12Matrix(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv,
                            const RgbToYuvConstants* rgbconstants, int width, int height);
QV_API int ARGBToNV21Matrix(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu,
                            const RgbToYuvConstants* rgbconstants, int width, int height);
QV_API int ABGRToI420Matrix(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                            int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                            int height);
QV_API int ABGRToI422Matrix(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                            int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                            int height);
QV_API int ABGRToI444Matrix(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                            int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                            int height);
QV_API int ABGRToNV12Matrix(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv,
                            const RgbToYuvConstants* rgbconstants, int width, int height);
QV_API int ABGRToNV21Matrix(const uint8_t* src_abgr, int src_stride_abgr, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu,
                            const RgbToYuvConstants* rgbconstants, int width, int height);
QV_API int BGRAToI420Matrix(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                            int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                            int height);
QV_API int BGRAToI422Matrix(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                            int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                            int height);
QV_API int BGRAToI444Matrix(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                            int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                            int height);
QV_API int BGRAToNV12Matrix(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv,
                            const RgbToYuvConstants* rgbconstants, int width, int height);
QV_API int BGRAToNV21Matrix(const uint8_t* src_bgra, int src_stride_bgra, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu,
                            const RgbToYuvConstants* rgbconstants, int width, int height);
QV_API int RGBAToI420Matrix(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                            int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                            int height);
QV_API int RGBAToI422Matrix(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                            int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                            int height);
QV_API int RGBAToI444Matrix(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                            int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                            int height);
QV_API int RGBAToNV12Matrix(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv,
                            const RgbToYuvConstants* rgbconstants, int width, int height);
QV_API int RGBAToNV21Matrix(const uint8_t* src_rgba, int src_stride_rgba, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu,
                            const RgbToYuvConstants* rgbconstants, int width, int height);
QV_API int RGB24ToI420Matrix(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_y,
                             int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                             int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                             int height);
QV_API int RGB24ToI422Matrix(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_y,
                             int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                             int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                             int height);
QV_API int RGB24ToI444Matrix(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_y,
                             int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                             int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                             int height);
QV_API int RGB24ToNV12Matrix(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_y,
                             int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv,
                             const RgbToYuvConstants* rgbconstants, int width, int height);
QV_API int RGB24ToNV21Matrix(const uint8_t* src_rgb24, int src_stride_rgb24, uint8_t* dst_y,
                             int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu,
                             const RgbToYuvConstants* rgbconstants, int width, int height);
QV_API int RAWToI420Matrix(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_y,
                           int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                           int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                           int height);
QV_API int RAWToI422Matrix(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_y,
                           int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                           int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                           int height);
QV_API int RAWToI444Matrix(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_y,
                           int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                           int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                           int height);
QV_API int RAWToNV12Matrix(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_y,
                           int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv,
                           const RgbToYuvConstants* rgbconstants, int width, int height);
QV_API int RAWToNV21Matrix(const uint8_t* src_raw, int src_stride_raw, uint8_t* dst_y,
                           int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu,
                           const RgbToYuvConstants* rgbconstants, int width, int height);
QV_API int AR30ToI420Matrix(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                            int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                            int height);
QV_API int AR30ToI422Matrix(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                            int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                            int height);
QV_API int AR30ToI444Matrix(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v,
                            int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                            int height);
QV_API int AR30ToNV12Matrix(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv,
                            const RgbToYuvConstants* rgbconstants, int width, int height);
QV_API int AR30ToNV21Matrix(const uint8_t* src_ar30, int src_stride_ar30, uint8_t* dst_y,
                            int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu,
                            const RgbToYuvConstants* rgbconstants, int width, int height);
QV_API int AR30ToI010Matrix(const uint8_t* src_ar30, int src_stride_ar30, uint16_t* dst_y,
                            int dst_stride_y, uint16_t* dst_u, int dst_stride_u, uint16_t* dst_v,
                            int dst_stride_v, const RgbToYuvConstants* rgbconstants, int width,
                            int height);
QV_API int AR30ToP010Matrix(const uint8_t* src_ar30, int src_stride_ar30, uint16_t* dst_y,
                            int dst_stride_y, uint16_t* dst_uv, int dst_stride_uv,
                            const RgbToYuvConstants* rgbconstants, int width, int height);
/* ---- end of additions: colour matrices ---- */

/* ==== Additions: formats ==== */

/* The formats cameras and decoders emit. P010, P210 and P016 hold samples in the high bits
   of 16-bit words (10 bits for P010/P210, all 16 for P016) with one plane of interleaved U, V
   word pairs: 4:2:0 for P010/P016, 4:2:2 for P210. NV16/NV61 (4:2:2) and NV24/NV42 (4:4:4)
   hold 8-bit luma and one plane of interleaved chroma byte pairs, U first (NV16, NV24) or V
   first (NV61, NV42). I210 and I410 are 10-bit 4:2:2 and 4:4:4 planar images and I012 a
   12-bit 4:2:0 one, samples in the low bits of 16-bit words. All 16-bit planes take strides
   in samples. Every function returns 0, or -1 when a pointer is null, width <= 0 or
   height == 0, having written nothing. */

/* Interleaved to planar and back at 10 bits: P010 (P210) words shifted down by 6 into I010
   (I210) samples, and I010 (I210) samples shifted up by 6 (kept to 16 bits) into P010
   (P210) words. A negative height flips the destination. */
QV_API int P010ToI010(const uint16_t* src_y, int src_stride_y, const uint16_t* src_uv,
                      int src_stride_uv, uint16_t* dst_y, int dst_stride_y, uint16_t* dst_u,
                      int dst_stride_u, uint16_t* dst_v, int dst_stride_v, int width,
                      int height);
QV_API int I010ToP010(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                      int src_stride_u, const uint16_t* src_v, int src_stride_v,
                      uint16_t* dst_y, int dst_stride_y, uint16_t* dst_uv, int dst_stride_uv,
                      int width, int height);
QV_API int P210ToI210(const uint16_t* src_y, int src_stride_y, const uint16_t* src_uv,
                      int src_stride_uv, uint16_t* dst_y, int dst_stride_y, uint16_t* dst_u,
                      int dst_stride_u, uint16_t* dst_v, int dst_stride_v, int width,
                      int height);
QV_API int I210ToP210(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                      int src_stride_u, const uint16_t* src_v, int src_stride_v,
                      uint16_t* dst_y, int dst_stride_y, uint16_t* dst_uv, int dst_stride_uv,
                      int width, int height);
/* Interleaved 4:2:2 and 4:4:4 chroma to planar and back (luma copied, pairs split or
   merged unchanged); NV61 and NV42 put V first. A negative height flips the destination. */
QV_API int NV16ToI422(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                      int src_stride_uv, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                      int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width, int height);
QV_API int NV61ToI422(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                      int src_stride_vu, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                      int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width, int height);
QV_API int NV24ToI444(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                      int src_stride_uv, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                      int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width, int height);
QV_API int NV42ToI444(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                      int src_stride_vu, uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u,
                      int dst_stride_u, uint8_t* dst_v, int dst_stride_v, int width, int height);
QV_API int I422ToNV16(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
                      int height);
QV_API int I422ToNV61(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu, int width,
                      int height);
QV_API int I444ToNV24(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_uv, int dst_stride_uv, int width,
                      int height);
QV_API int I444ToNV42(const uint8_t* src_y, int src_stride_y, const uint8_t* src_u,
                      int src_stride_u, const uint8_t* src_v, int src_stride_v, uint8_t* dst_y,
                      int dst_stride_y, uint8_t* dst_vu, int dst_stride_vu, int width,
                      int height);

/* 10-bit 4:2:2 and 4:4:4 and 12-bit 4:2:0 planar images to ARGB and AR30 with the BT.601
   record, as I010ToARGB and I010ToAR30 do; the Matrix forms take the record. 10-bit chroma
   enters as its top 8 bits, 12-bit luma is shifted up by 4 and its chroma enters as its top
   8 bits. A negative height flips the destination. */
QV_API int I210ToARGB(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                      int src_stride_u, const uint16_t* src_v, int src_stride_v,
                      uint8_t* dst_argb, int dst_stride_argb, int width, int height);
QV_API int I210ToAR30(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                      int src_stride_u, const uint16_t* src_v, int src_stride_v,
                      uint8_t* dst_ar30, int dst_stride_ar30, int width, int height);
QV_API int I410ToARGB(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                      int src_stride_u, const uint16_t* src_v, int src_stride_v,
                      uint8_t* dst_argb, int dst_stride_argb, int width, int height);
QV_API int I410ToAR30(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                      int src_stride_u, const uint16_t* src_v, int src_stride_v,
                      uint8_t* dst_ar30, int dst_stride_ar30, int width, int height);
QV_API int I012ToARGB(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                      int src_stride_u, const uint16_t* src_v, int src_stride_v,
                      uint8_t* dst_argb, int dst_stride_argb, int width, int height);
QV_API int I012ToAR30(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                      int src_stride_u, const uint16_t* src_v, int src_stride_v,
                      uint8_t* dst_ar30, int dst_stride_ar30, int width, int height);
QV_API int I210ToARGBMatrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                            int src_stride_u, const uint16_t* src_v, int src_stride_v,
                            uint8_t* dst_argb, int dst_stride_argb,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I210ToAR30Matrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                            int src_stride_u, const uint16_t* src_v, int src_stride_v,
                            uint8_t* dst_ar30, int dst_stride_ar30,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I410ToARGBMatrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                            int src_stride_u, const uint16_t* src_v, int src_stride_v,
                            uint8_t* dst_argb, int dst_stride_argb,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I410ToAR30Matrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                            int src_stride_u, const uint16_t* src_v, int src_stride_v,
                            uint8_t* dst_ar30, int dst_stride_ar30,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I012ToARGBMatrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                            int src_stride_u, const uint16_t* src_v, int src_stride_v,
                            uint8_t* dst_argb, int dst_stride_argb,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int I012ToAR30Matrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_u,
                            int src_stride_u, const uint16_t* src_v, int src_stride_v,
                            uint8_t* dst_ar30, int dst_stride_ar30,
                            const YuvColorConstants* yuvconstants, int width, int height);

/* 16-bit word formats to ARGB and AR30 through a record: luma is the word itself and chroma
   its top 8 bits, so a P010 word (low 6 bits clear) converts as the same sample of I010
   does, and P016 shares the kernels with P010. A negative height flips the destination. */
QV_API int P010ToARGBMatrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_uv,
                            int src_stride_uv, uint8_t* dst_argb, int dst_stride_argb,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int P010ToAR30Matrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_uv,
                            int src_stride_uv, uint8_t* dst_ar30, int dst_stride_ar30,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int P016ToARGBMatrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_uv,
                            int src_stride_uv, uint8_t* dst_argb, int dst_stride_argb,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int P016ToAR30Matrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_uv,
                            int src_stride_uv, uint8_t* dst_ar30, int dst_stride_ar30,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int P210ToARGBMatrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_uv,
                            int src_stride_uv, uint8_t* dst_argb, int dst_stride_argb,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int P210ToAR30Matrix(const uint16_t* src_y, int src_stride_y, const uint16_t* src_uv,
                            int src_stride_uv, uint8_t* dst_ar30, int dst_stride_ar30,
                            const YuvColorConstants* yuvconstants, int width, int height);
/* Interleaved 4:2:2 and 4:4:4 chroma to ARGB through a record; a negative height flips the
   destination. */
QV_API int NV16ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                            int src_stride_uv, uint8_t* dst_argb, int dst_stride_argb,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV61ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                            int src_stride_vu, uint8_t* dst_argb, int dst_stride_argb,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV24ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_uv,
                            int src_stride_uv, uint8_t* dst_argb, int dst_stride_argb,
                            const YuvColorConstants* yuvconstants, int width, int height);
QV_API int NV42ToARGBMatrix(const uint8_t* src_y, int src_stride_y, const uint8_t* src_vu,
                            int src_stride_vu, uint8_t* dst_argb, int dst_stride_argb,
                            const YuvColorConstants* yuvconstants, int width, int height);

/* ---- end of additions: formats ---- */


QV_EXTERN_C_END

#endif
