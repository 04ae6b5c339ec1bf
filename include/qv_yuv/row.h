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

/* The six coefficient records (64 bytes, 16-byte aligned, read-only): BT.601 limited range,
   JPEG full range, BT.709 limited range, and their twins with the U and V roles exchanged. */
QV_API extern const YuvColorConstants kYuvI601Constants;
QV_API extern const YuvColorConstants kYuvJPEGConstants;
QV_API extern const YuvColorConstants kYuvH709Constants;
QV_API extern const YuvColorConstants kYvuI601Constants;
QV_API extern const YuvColorConstants kYvuJPEGConstants;
QV_API extern const YuvColorConstants kYvuH709Constants;
/* One row of YUV to one row of RGB through a coefficient record; width pixels, 0 writes
   nothing. 4:4:4 chroma: one U, V per pixel; 4:2:2 chroma: one per pair of pixels. */
QV_API void I444ToARGBRow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                            uint8_t* dst_argb, const YuvColorConstants* yuvconstants, int width);
QV_API void I422ToARGBRow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                            uint8_t* dst_argb, const YuvColorConstants* yuvconstants, int width);
/* As I422ToARGBRow_C with byte 3 of each pixel taken from the alpha row unchanged. */
QV_API void I422AlphaToARGBRow_C(const uint8_t* src_y, const uint8_t* src_u,
                                 const uint8_t* src_v, const uint8_t* src_a, uint8_t* dst_argb,
                                 const YuvColorConstants* yuvconstants, int width);
QV_API void I422ToRGBARow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                            uint8_t* dst_rgba, const YuvColorConstants* yuvconstants, int width);
QV_API void I422ToRGB24Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                             uint8_t* dst_rgb24, const YuvColorConstants* yuvconstants,
                             int width);
/* 2-byte and 10-bit layouts: the 8-bit (or 10-bit) result truncated to the field widths. */
QV_API void I422ToRGB565Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                              uint8_t* dst_rgb565, const YuvColorConstants* yuvconstants,
                              int width);
QV_API void I422ToARGB1555Row_C(const uint8_t* src_y, const uint8_t* src_u,
                                const uint8_t* src_v, uint8_t* dst_argb1555,
                                const YuvColorConstants* yuvconstants, int width);
QV_API void I422ToARGB4444Row_C(const uint8_t* src_y, const uint8_t* src_u,
                                const uint8_t* src_v, uint8_t* dst_argb4444,
                                const YuvColorConstants* yuvconstants, int width);
QV_API void I422ToAR30Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                            uint8_t* dst_ar30, const YuvColorConstants* yuvconstants, int width);
/* 10-bit samples in 16-bit words; chroma enters as its top 8 bits. */
QV_API void I210ToARGBRow_C(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                            uint8_t* dst_argb, const YuvColorConstants* yuvconstants, int width);
QV_API void I210ToAR30Row_C(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                            uint8_t* dst_ar30, const YuvColorConstants* yuvconstants, int width);
/* Interleaved chroma: UV pairs (NV12) or VU pairs (NV21), one pair per two pixels. */
QV_API void NV12ToARGBRow_C(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst_argb,
                            const YuvColorConstants* yuvconstants, int width);
QV_API void NV21ToARGBRow_C(const uint8_t* src_y, const uint8_t* src_vu, uint8_t* dst_argb,
                            const YuvColorConstants* yuvconstants, int width);
QV_API void NV12ToRGB24Row_C(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst_rgb24,
                             const YuvColorConstants* yuvconstants, int width);
QV_API void NV21ToRGB24Row_C(const uint8_t* src_y, const uint8_t* src_vu, uint8_t* dst_rgb24,
                             const YuvColorConstants* yuvconstants, int width);
QV_API void NV12ToRGB565Row_C(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst_rgb565,
                              const YuvColorConstants* yuvconstants, int width);
/* Packed 4:2:2: (width + 1) / 2 four-byte groups Y0 U Y1 V (YUY2) or U Y0 V Y1 (UYVY). */
QV_API void YUY2ToARGBRow_C(const uint8_t* src_yuy2, uint8_t* dst_argb,
                            const YuvColorConstants* yuvconstants, int width);
QV_API void UYVYToARGBRow_C(const uint8_t* src_uyvy, uint8_t* dst_argb,
                            const YuvColorConstants* yuvconstants, int width);
/* BGR24: bytes B, G, R per pixel. */
QV_API void UYVYToBGR24Row_C(const uint8_t* src_uyvy, uint8_t* dst_bgr24,
                             const YuvColorConstants* yuvconstants, int width);
/* Grey: limited-range luma expanded to full range (I400), or copied unchanged (J400). */
QV_API void I400ToARGBRow_C(const uint8_t* src_y, uint8_t* dst_argb, int width);
QV_API void J400ToARGBRow_C(const uint8_t* src_y, uint8_t* dst_argb, int width);

/* ---- end of yuv to rgb rows and colour constants ---- */


/* ==== RGB to YUV rows ==== */

/* ---- end of rgb to yuv rows ---- */


/* ==== Packed RGB layout rows ==== */

/* ---- end of packed rgb layout rows ---- */


/* ==== YUV layout rows ==== */

/* ---- end of yuv layout rows ---- */


/* ==== Alpha and blending rows ==== */

/* 256 reciprocals of alpha: 2^24 plus a 16-bit multiplier (0 for 0, 65535 for 1,
   65536 / a for 2..254, 256 for 255). */
QV_API extern const uint32_t fixed_invtbl8[256];
/* Premultiplied foreground over background; result alpha 255. */
QV_API void ARGBBlendRow_C(const uint8_t* src_argb0, const uint8_t* src_argb1, uint8_t* dst_argb,
                           int width);
/* One plane sample per pixel: (src0 * a + src1 * (255 - a) + 255) >> 8. */
QV_API void BlendPlaneRow_C(const uint8_t* src0, const uint8_t* src1, const uint8_t* alpha,
                            uint8_t* dst, int width);
/* Colour multiplied by alpha (premultiplication), and its inverse through fixed_invtbl8;
   alpha copied. Both may run in place. */
QV_API void ARGBAttenuateRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width);
QV_API void ARGBUnattenuateRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width);
/* Alpha moves: byte 3 to byte 3, byte 3 to a plane, a plane to byte 3. */
QV_API void ARGBCopyAlphaRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width);
QV_API void ARGBExtractAlphaRow_C(const uint8_t* src_argb, uint8_t* dst_a, int width);
QV_API void ARGBCopyYToAlphaRow_C(const uint8_t* src_y, uint8_t* dst_argb, int width);
/* Channel-wise multiply (scaled to 8 bits), saturating add, saturating subtract (row 0 - row 1). */
QV_API void ARGBMultiplyRow_C(const uint8_t* src_argb0, const uint8_t* src_argb1,
                              uint8_t* dst_argb, int width);
QV_API void ARGBAddRow_C(const uint8_t* src_argb0, const uint8_t* src_argb1, uint8_t* dst_argb,
                         int width);
QV_API void ARGBSubtractRow_C(const uint8_t* src_argb0, const uint8_t* src_argb1,
                              uint8_t* dst_argb, int width);

/* ---- end of alpha and blending rows ---- */


/* ==== Colour effect rows ==== */

/* Grey: B, G, R set to (15 B + 75 G + 38 R + 64) >> 7, alpha copied. May run in place. */
QV_API void ARGBGrayRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width);
/* Sepia tones in place; alpha unchanged. */
QV_API void ARGBSepiaRow_C(uint8_t* dst_argb, int width);
/* 4 x 4 matrix of signed coefficients (64 = 1.0), row k gives channel k; clamped. */
QV_API void ARGBColorMatrixRow_C(const uint8_t* src_argb, uint8_t* dst_argb,
                                 const int8_t* matrix_argb, int width);
/* In place lookup of all four channels (ARGB) or of B, G, R only (RGB) in a 256 x 4 table. */
QV_API void ARGBColorTableRow_C(uint8_t* dst_argb, const uint8_t* table_argb, int width);
QV_API void RGBColorTableRow_C(uint8_t* dst_argb, const uint8_t* table_argb, int width);
/* In place posterisation of B, G, R: ((v * scale) >> 16) * size + offset, low 8 bits. */
QV_API void ARGBQuantizeRow_C(uint8_t* dst_argb, int scale, int interval_size,
                              int interval_offset, int width);
/* Each channel scaled by the matching byte of value (0xAARRGGBB), 255 keeping it. */
QV_API void ARGBShadeRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width,
                           uint32_t value);
/* Per-channel cubic in single precision: p[c] + p[4+c] x + p[8+c] x^2 + p[12+c] x^3. */
QV_API void ARGBPolynomialRow_C(const uint8_t* src_argb, uint8_t* dst_argb,
                                const float* poly, int width);
/* B, G, R looked up in the luma table row chosen by the weighted sum's bits 8..14. */
QV_API void ARGBLumaColorTableRow_C(const uint8_t* src_argb, uint8_t* dst_argb, int width,
                                    const uint8_t* luma, uint32_t lumacoeff);
/* Sample times scale as a half float, truncated toward zero. */
QV_API void HalfFloatRow_C(const uint16_t* src, uint16_t* dst, float scale, int width);
/* Sample times scale as a float. */
QV_API void ByteToFloatRow_C(const uint8_t* src, float* dst, float scale, int width);
/* value / weight truncated and clamped to a byte; mask 0 where weight > 0, else 255. */
QV_API void FloatDivToByteRow_C(const float* src_weights, const float* src_values,
                                uint8_t* dst_out, uint8_t* dst_mask, int width);

/* ---- end of colour effect rows ---- */


/* ==== Filter and accumulation rows ==== */

/* Sobel gradients of grey rows; each reads width + 2 samples of every input row. */
QV_API void SobelXRow_C(const uint8_t* src_y0, const uint8_t* src_y1, const uint8_t* src_y2,
                        uint8_t* dst_sobelx, int width);
QV_API void SobelYRow_C(const uint8_t* src_y0, const uint8_t* src_y1, uint8_t* dst_sobely,
                        int width);
/* Packs the two gradients: grey ARGB of the sum, one byte of the sum, or (y, sum, x, 255). */
QV_API void SobelRow_C(const uint8_t* src_sobelx, const uint8_t* src_sobely, uint8_t* dst_argb,
                       int width);
QV_API void SobelToPlaneRow_C(const uint8_t* src_sobelx, const uint8_t* src_sobely,
                              uint8_t* dst_y, int width);
QV_API void SobelXYRow_C(const uint8_t* src_sobelx, const uint8_t* src_sobely,
                         uint8_t* dst_argb, int width);
/* One integral-image row: previous row plus the running sums of this row (wrap-around
   32-bit sums); previous may be the destination row itself. */
QV_API void ComputeCumulativeSumRow_C(const uint8_t* row, int32_t* cumsum,
                                      const int32_t* previous_cumsum, int width);
/* count box averages (box width in int32 entries), truncated, sliding one pixel each. */
QV_API void CumulativeSumToAverageRow_C(const int32_t* topleft, const int32_t* botleft,
                                        int width, int area, uint8_t* dst, int count);
/* Point samples along a line: uv_dudv = (u, v, du, dv) in source pixels. */
QV_API void ARGBAffineRow_C(const uint8_t* src_argb, int src_argb_stride, uint8_t* dst_argb,
                            const float* uv_dudv, int width);
/* dst = src * scale; return the sum of squares, the largest sample (at least 0), nothing. */
QV_API float ScaleSumSamples_C(const float* src, float* dst, float scale, int width);
QV_API float ScaleMaxSamples_C(const float* src, float* dst, float scale, int width);
QV_API void ScaleSamples_C(const float* src, float* dst, float scale, int width);
/* 5-tap 1-4-6-4-1 Gaussian: horizontal pass with rounding >> 8, vertical pass of sums. */
QV_API void GaussRow_C(const uint32_t* src, uint16_t* dst, int width);
QV_API void GaussCol_C(const uint16_t* src0, const uint16_t* src1, const uint16_t* src2,
                       const uint16_t* src3, const uint16_t* src4, uint32_t* dst, int width);

/* ---- end of filter and accumulation rows ---- */


/* ==== Plane scaling rows ==== */

/* ---- end of plane scaling rows ---- */


/* ==== ARGB scaling rows ==== */

/* ---- end of argb scaling rows ---- */


/* ==== Rotation rows ==== */

/* ---- end of rotation rows ---- */


QV_EXTERN_C_END

#endif
