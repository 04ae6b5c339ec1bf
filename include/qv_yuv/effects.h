/* Image effects: blending, alpha, colour effects, interpolation, blur and Sobel. */
#ifndef QV_YUV_EFFECTS_H_
#define QV_YUV_EFFECTS_H_

#include "qv_yuv/basic_types.h"
#include "qv_yuv/row.h"

QV_EXTERN_C_BEGIN

/* ==== Blending and alpha ==== */

/* The premultiplied blend row kernel: (foreground row, background row, dst row, width). */
typedef void (*ARGBBlendRow)(const uint8_t* src_argb0, const uint8_t* src_argb1,
                             uint8_t* dst_argb, int width);
/* Returns the blend row kernel used by ARGBBlend (ARGBBlendRow_C). */
QV_API ARGBBlendRow GetARGBBlend(void);
/* Premultiplied foreground (0) over background (1), alpha 255; flips the destination. */
QV_API int ARGBBlend(const uint8_t* src_argb0, int src_stride_argb0, const uint8_t* src_argb1,
                     int src_stride_argb1, uint8_t* dst_argb, int dst_stride_argb, int width,
                     int height);
/* Channel-wise multiply, saturating add, saturating subtract (0 - 1); flip the destination. */
QV_API int ARGBMultiply(const uint8_t* src_argb0, int src_stride_argb0, const uint8_t* src_argb1,
                        int src_stride_argb1, uint8_t* dst_argb, int dst_stride_argb, int width,
                        int height);
QV_API int ARGBAdd(const uint8_t* src_argb0, int src_stride_argb0, const uint8_t* src_argb1,
                   int src_stride_argb1, uint8_t* dst_argb, int dst_stride_argb, int width,
                   int height);
QV_API int ARGBSubtract(const uint8_t* src_argb0, int src_stride_argb0, const uint8_t* src_argb1,
                        int src_stride_argb1, uint8_t* dst_argb, int dst_stride_argb, int width,
                        int height);
/* Plane 0 weighted by alpha (255 = plane 0), plane 1 by 255 - alpha; flips the destination. */
QV_API int BlendPlane(const uint8_t* src_y0, int src_stride_y0, const uint8_t* src_y1,
                      int src_stride_y1, const uint8_t* alpha, int alpha_stride, uint8_t* dst_y,
                      int dst_stride_y, int width, int height);
/* I420 blend through a full-size alpha plane, halved 2 x 2 for chroma; flips the destination. */
QV_API int I420Blend(const uint8_t* src_y0, int src_stride_y0, const uint8_t* src_u0,
                     int src_stride_u0, const uint8_t* src_v0, int src_stride_v0,
                     const uint8_t* src_y1, int src_stride_y1, const uint8_t* src_u1,
                     int src_stride_u1, const uint8_t* src_v1, int src_stride_v1,
                     const uint8_t* alpha, int alpha_stride, uint8_t* dst_y, int dst_stride_y,
                     uint8_t* dst_u, int dst_stride_u, uint8_t* dst_v, int dst_stride_v,
                     int width, int height);
/* Premultiply by alpha, and undo it; flip the source. */
QV_API int ARGBAttenuate(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                         int dst_stride_argb, int width, int height);
QV_API int ARGBUnattenuate(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                           int dst_stride_argb, int width, int height);
/* Alpha to alpha, alpha to a plane, a plane to alpha (colour bytes kept); flip the source. */
QV_API int ARGBCopyAlpha(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                         int dst_stride_argb, int width, int height);
QV_API int ARGBExtractAlpha(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_a,
                            int dst_stride_a, int width, int height);
QV_API int ARGBCopyYToAlpha(const uint8_t* src_y, int src_stride_y, uint8_t* dst_argb,
                            int dst_stride_argb, int width, int height);

/* ---- end of blending and alpha ---- */


/* ==== Colour effects ==== */

/* Grey ARGB image, source to destination; a negative height flips the source. */
QV_API int ARGBGrayTo(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                      int dst_stride_argb, int width, int height);
/* In place on the rectangle at (dst_x, dst_y): grey, sepia. No negative sizes or origin. */
QV_API int ARGBGray(uint8_t* dst_argb, int dst_stride_argb, int dst_x, int dst_y, int width,
                    int height);
QV_API int ARGBSepia(uint8_t* dst_argb, int dst_stride_argb, int dst_x, int dst_y, int width,
                     int height);
/* 4 x 4 signed matrix (64 = 1.0), source to destination; negative height flips the source. */
QV_API int ARGBColorMatrix(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                           int dst_stride_argb, const int8_t* matrix_argb, int width,
                           int height);
/* In place on a rectangle: 3 x 4 matrix of B, G, R rows (128 = 1.0); alpha kept. */
QV_API int RGBColorMatrix(uint8_t* dst_argb, int dst_stride_argb, const int8_t* matrix_rgb,
                          int dst_x, int dst_y, int width, int height);
/* In place on a rectangle: 256 x 4 lookup of all channels (ARGB) or of B, G, R (RGB). */
QV_API int ARGBColorTable(uint8_t* dst_argb, int dst_stride_argb, const uint8_t* table_argb,
                          int dst_x, int dst_y, int width, int height);
QV_API int RGBColorTable(uint8_t* dst_argb, int dst_stride_argb, const uint8_t* table_argb,
                         int dst_x, int dst_y, int width, int height);
/* In place on a rectangle: posterise B, G, R; -1 for an interval size outside 1..255. */
QV_API int ARGBQuantize(uint8_t* dst_argb, int dst_stride_argb, int scale, int interval_size,
                        int interval_offset, int dst_x, int dst_y, int width, int height);
/* Channels scaled by the bytes of value (0xAARRGGBB); -1 for value 0; flips the source. */
QV_API int ARGBShade(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                     int dst_stride_argb, int width, int height, uint32_t value);
/* Per-channel cubic of 16 floats (constant, linear, square, cube terms); flips the source. */
QV_API int ARGBPolynomial(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                          int dst_stride_argb, const float* poly, int width, int height);
/* B, G, R through the 128 x 256 luma table, row by luminance; flips the source. */
QV_API int ARGBLumaColorTable(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                              int dst_stride_argb, const uint8_t* luma, int width, int height);
/* 16-bit samples times scale as half floats; strides in BYTES; flips the source. */
QV_API int HalfFloatPlane(const uint16_t* src_y, int src_stride_y, uint16_t* dst_y,
                          int dst_stride_y, float scale, int width, int height);
/* One row of bytes times scale as floats; -1 for null pointers or width <= 0. */
QV_API int ByteToFloat(const uint8_t* src_y, float* dst_y, float scale, int width);
/* Blend of two images, interpolation 0..255 the second's weight in 256ths; flip the destination. */
QV_API int InterpolatePlane(const uint8_t* src0, int src_stride0, const uint8_t* src1,
                            int src_stride1, uint8_t* dst, int dst_stride, int width, int height,
                            int interpolation);
QV_API int ARGBInterpolate(const uint8_t* src_argb0, int src_stride_argb0,
                           const uint8_t* src_argb1, int src_stride_argb1, uint8_t* dst_argb,
                           int dst_stride_argb, int width, int height, int interpolation);
QV_API int I420Interpolate(const uint8_t* src0_y, int src0_stride_y, const uint8_t* src0_u,
                           int src0_stride_u, const uint8_t* src0_v, int src0_stride_v,
                           const uint8_t* src1_y, int src1_stride_y, const uint8_t* src1_u,
                           int src1_stride_u, const uint8_t* src1_v, int src1_stride_v,
                           uint8_t* dst_y, int dst_stride_y, uint8_t* dst_u, int dst_stride_u,
                           uint8_t* dst_v, int dst_stride_v, int width, int height,
                           int interpolation);

/* ---- end of colour effects ---- */


/* ==== Blur, Sobel and cumulative sums ==== */

/* Integral image in wrap-around 32-bit sums, stride in int32 entries; -1 for height <= 0. */
QV_API int ARGBComputeCumulativeSum(const uint8_t* src_argb, int src_stride_argb,
                                    int32_t* dst_cumsum, int dst_stride32_cumsum, int width,
                                    int height);
/* Clipped box blur; dst_cumsum holds 2R + 2 rows; -1 for an effective R <= 0; flips the source. */
QV_API int ARGBBlur(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                    int dst_stride_argb, int32_t* dst_cumsum, int dst_stride32_cumsum,
                    int width, int height, int radius);
/* Sobel edges as grey ARGB, one plane, or (B y, G sum, R x gradient); flip the source. */
QV_API int ARGBSobel(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                     int dst_stride_argb, int width, int height);
QV_API int ARGBSobelToPlane(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_y,
                            int dst_stride_y, int width, int height);
QV_API int ARGBSobelXY(const uint8_t* src_argb, int src_stride_argb, uint8_t* dst_argb,
                       int dst_stride_argb, int width, int height);

/* ---- end of blur, sobel and cumulative sums ---- */


QV_EXTERN_C_END

#endif
