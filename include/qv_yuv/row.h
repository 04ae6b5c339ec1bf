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
   JPEG full range, BT.709 limited range, and their twins with the U and V roles exchanged.
   The blue gain of kYuvI601Constants and kYuvH709Constants (and the red gain of their Yvu
   twins) is capped at 2.0 (128/64, where 129/64 and 135/64 are right), and their luma gain is
   1.164: over the flat colours of the legal range, blues come out up to 2 levels (BT.601)
   and 13 levels (BT.709) off the textbook formula. For exact gains use
   kYuvI601ExactConstants and kYuvH709ExactConstants (and their Yvu twins), in the colour
   records section below. */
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

/* One row of luma: limited range, except ARGBToYJRow_C (full range). */
QV_API void ARGBToYRow_C(const uint8_t* src_argb, uint8_t* dst_y, int width);
QV_API void BGRAToYRow_C(const uint8_t* src_bgra, uint8_t* dst_y, int width);
QV_API void ABGRToYRow_C(const uint8_t* src_abgr, uint8_t* dst_y, int width);
QV_API void RGBAToYRow_C(const uint8_t* src_rgba, uint8_t* dst_y, int width);
QV_API void RGB24ToYRow_C(const uint8_t* src_rgb24, uint8_t* dst_y, int width);
QV_API void RAWToYRow_C(const uint8_t* src_raw, uint8_t* dst_y, int width);
QV_API void ARGBToYJRow_C(const uint8_t* src_argb, uint8_t* dst_y, int width);
QV_API void RGB565ToYRow_C(const uint8_t* src_rgb565, uint8_t* dst_y, int width);
QV_API void ARGB1555ToYRow_C(const uint8_t* src_argb1555, uint8_t* dst_y, int width);
QV_API void ARGB4444ToYRow_C(const uint8_t* src_argb4444, uint8_t* dst_y, int width);
/* 2x2-subsampled chroma of the rows at src and src + stride (stride 0 averages a row with
   itself); (width + 1) / 2 samples to each of U and V. */
QV_API void ARGBToUVRow_C(const uint8_t* src_argb, int stride_argb, uint8_t* dst_u, uint8_t* dst_v,
                          int width);
QV_API void BGRAToUVRow_C(const uint8_t* src_bgra, int stride_bgra, uint8_t* dst_u, uint8_t* dst_v,
                          int width);
QV_API void ABGRToUVRow_C(const uint8_t* src_abgr, int stride_abgr, uint8_t* dst_u, uint8_t* dst_v,
                          int width);
QV_API void RGBAToUVRow_C(const uint8_t* src_rgba, int stride_rgba, uint8_t* dst_u, uint8_t* dst_v,
                          int width);
QV_API void RGB24ToUVRow_C(const uint8_t* src_rgb24, int stride_rgb24, uint8_t* dst_u,
                           uint8_t* dst_v, int width);
QV_API void RAWToUVRow_C(const uint8_t* src_raw, int stride_raw, uint8_t* dst_u, uint8_t* dst_v,
                         int width);
QV_API void ARGBToUVJRow_C(const uint8_t* src_argb, int stride_argb, uint8_t* dst_u, uint8_t* dst_v,
                           int width);
QV_API void RGB565ToUVRow_C(const uint8_t* src_rgb565, int stride_rgb565, uint8_t* dst_u,
                            uint8_t* dst_v, int width);
QV_API void ARGB1555ToUVRow_C(const uint8_t* src_argb1555, int stride_argb1555, uint8_t* dst_u,
                              uint8_t* dst_v, int width);
QV_API void ARGB4444ToUVRow_C(const uint8_t* src_argb4444, int stride_argb4444, uint8_t* dst_u,
                              uint8_t* dst_v, int width);
/* Full-resolution limited-range chroma: width samples to each of U and V. */
QV_API void ARGBToUV444Row_C(const uint8_t* src_argb, uint8_t* dst_u, uint8_t* dst_v, int width);

/* ---- end of rgb to yuv rows ---- */


/* ==== Packed RGB layout rows ==== */

/* Widen one row of 3-byte, 2-byte or 10-bit pixels to ARGB (alpha 255 where the source has
   none), or swap between the 3-byte layouts. */
QV_API void RGB24ToARGBRow_C(const uint8_t* src_rgb24, uint8_t* dst_argb, int width);
QV_API void RAWToARGBRow_C(const uint8_t* src_raw, uint8_t* dst_argb, int width);
QV_API void RAWToRGB24Row_C(const uint8_t* src_raw, uint8_t* dst_rgb24, int width);
QV_API void RGB565ToARGBRow_C(const uint8_t* src_rgb565, uint8_t* dst_argb, int width);
QV_API void ARGB1555ToARGBRow_C(const uint8_t* src_argb1555, uint8_t* dst_argb, int width);
QV_API void ARGB4444ToARGBRow_C(const uint8_t* src_argb4444, uint8_t* dst_argb, int width);
QV_API void AR30ToARGBRow_C(const uint8_t* src_ar30, uint8_t* dst_argb, int width);
QV_API void AR30ToABGRRow_C(const uint8_t* src_ar30, uint8_t* dst_abgr, int width);
/* Exchanges the 10-bit fields at bits 0-9 and 20-29 (AR30 to AB30 and back). */
QV_API void AR30ToAB30Row_C(const uint8_t* src_ar30, uint8_t* dst_ab30, int width);
/* Narrow one ARGB row to the 3-byte, 2-byte or 10-bit layouts by truncation. */
QV_API void ARGBToRGB24Row_C(const uint8_t* src_argb, uint8_t* dst_rgb24, int width);
QV_API void ARGBToRAWRow_C(const uint8_t* src_argb, uint8_t* dst_raw, int width);
QV_API void ARGBToRGB565Row_C(const uint8_t* src_argb, uint8_t* dst_rgb565, int width);
/* Adds byte (x & 3) of dither4 to B, G and R (saturating at 255) before narrowing to RGB565. */
QV_API void ARGBToRGB565DitherRow_C(const uint8_t* src_argb, uint8_t* dst_rgb565, uint32_t dither4,
                                    int width);
QV_API void ARGBToARGB1555Row_C(const uint8_t* src_argb, uint8_t* dst_argb1555, int width);
QV_API void ARGBToARGB4444Row_C(const uint8_t* src_argb, uint8_t* dst_argb4444, int width);
QV_API void ABGRToAR30Row_C(const uint8_t* src_abgr, uint8_t* dst_ar30, int width);
QV_API void ARGBToAR30Row_C(const uint8_t* src_argb, uint8_t* dst_ar30, int width);
/* dst[j] = src[mask[j]] for the four bytes of each pixel (mask bytes 0..3 are read). */
QV_API void ARGBShuffleRow_C(const uint8_t* src_argb, uint8_t* dst_argb, const uint8_t* shuffler,
                             int width);

/* ---- end of packed rgb layout rows ---- */


/* ==== YUV layout rows ==== */

/* Interleave, de-interleave and swap chroma pairs; width counts pairs. */
QV_API void SplitUVRow_C(const uint8_t* src_uv, uint8_t* dst_u, uint8_t* dst_v, int width);
QV_API void MergeUVRow_C(const uint8_t* src_u, const uint8_t* src_v, uint8_t* dst_uv, int width);
QV_API void UVToVURow_C(const uint8_t* src_uv, uint8_t* dst_vu, int width);
/* Split packed 3-byte pixels into three planes and merge them back; width counts pixels. */
QV_API void SplitRGBRow_C(const uint8_t* src_rgb, uint8_t* dst_r, uint8_t* dst_g, uint8_t* dst_b,
                          int width);
QV_API void MergeRGBRow_C(const uint8_t* src_r, const uint8_t* src_g, const uint8_t* src_b,
                          uint8_t* dst_rgb, int width);
/* Luma and chroma of packed 4:2:2 rows; width counts pixels. The two-row forms average
   with the row at src + stride, rounding. */
QV_API void YUY2ToYRow_C(const uint8_t* src_yuy2, uint8_t* dst_y, int width);
QV_API void UYVYToYRow_C(const uint8_t* src_uyvy, uint8_t* dst_y, int width);
QV_API void YUY2ToUV422Row_C(const uint8_t* src_yuy2, uint8_t* dst_u, uint8_t* dst_v, int width);
QV_API void UYVYToUV422Row_C(const uint8_t* src_uyvy, uint8_t* dst_u, uint8_t* dst_v, int width);
QV_API void YUY2ToUVRow_C(const uint8_t* src_yuy2, int stride_yuy2, uint8_t* dst_u, uint8_t* dst_v,
                          int width);
QV_API void UYVYToUVRow_C(const uint8_t* src_uyvy, int stride_uyvy, uint8_t* dst_u, uint8_t* dst_v,
                          int width);
/* Pack planar 4:2:2 rows; an odd width ends with a group whose second luma byte is 0. */
QV_API void I422ToYUY2Row_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                            uint8_t* dst_yuy2, int width);
QV_API void I422ToUYVYRow_C(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                            uint8_t* dst_uyvy, int width);
/* Expands NV21 luma and VU rows into 3-byte V, U, Y pixels. */
QV_API void NV21ToYUV24Row_C(const uint8_t* src_y, const uint8_t* src_vu, uint8_t* dst_yuv24,
                             int width);
/* AYUV luma, and the 2x2 rounding average of its chroma as UV or VU pairs. */
QV_API void AYUVToYRow_C(const uint8_t* src_ayuv, uint8_t* dst_y, int width);
QV_API void AYUVToUVRow_C(const uint8_t* src_ayuv, int stride_ayuv, uint8_t* dst_uv, int width);
QV_API void AYUVToVURow_C(const uint8_t* src_ayuv, int stride_ayuv, uint8_t* dst_vu, int width);
/* Bit depth: min(255, (src * scale) >> 16); (src * scale * 257) >> 16 kept to 16 bits. */
QV_API void Convert16To8Row_C(const uint16_t* src_y, uint8_t* dst_y, int scale, int width);
QV_API void Convert8To16Row_C(const uint8_t* src_y, uint16_t* dst_y, int scale, int width);
/* Products with scale kept to their low 16 bits; MergeUVRow_16_C's width counts pairs. */
QV_API void MultiplyRow_16_C(const uint16_t* src_y, uint16_t* dst_y, int scale, int width);
QV_API void MergeUVRow_16_C(const uint16_t* src_u, const uint16_t* src_v, uint16_t* dst_uv,
                            int scale, int width);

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
/* One integral-image row in wrap-around 32-bit sums; previous may be the destination row. */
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


/* ==== Additions: colour records ==== */

/* Exact YUV-to-RGB records in the YuvColorConstants layout, each with its U/V-exchanged twin,
   all equal to what YuvColorConstantsFromMatrix computes for 8-bit samples:
     I601Exact  BT.601 limited range (Kr 0.299, Kb 0.114)
     H709Exact  BT.709 limited range (Kr 0.2126, Kb 0.0722)
     F709       BT.709 full range
     2020       BT.2020 non-constant luminance, limited range (Kr 0.2627, Kb 0.0593)
     V2020      BT.2020 non-constant luminance, full range
   Every flat colour of the legal range converts within 1 level of the textbook formula
   rounded, except BT.2020 full range: its 1/64 gain steps (94/64 for 1.4746, 120/64 for
   1.8814) leave up to 2 levels near the chroma extremes. BT.601 full range is
   kYuvJPEGConstants, which the exact rule reproduces. 10-bit records from the function are
   within 2 levels for 10-bit input (3 for BT.2020 full range): the kernels take its chroma
   to 8 bits. */
QV_API extern const YuvColorConstants kYuvI601ExactConstants;
QV_API extern const YuvColorConstants kYvuI601ExactConstants;
QV_API extern const YuvColorConstants kYuvH709ExactConstants;
QV_API extern const YuvColorConstants kYvuH709ExactConstants;
QV_API extern const YuvColorConstants kYuvF709Constants;
QV_API extern const YuvColorConstants kYvuF709Constants;
QV_API extern const YuvColorConstants kYuv2020Constants;
QV_API extern const YuvColorConstants kYvu2020Constants;
QV_API extern const YuvColorConstants kYuvV2020Constants;
QV_API extern const YuvColorConstants kYvuV2020Constants;

/* Flags of YuvColorConstantsFromMatrix. */
#define QV_YUV_RECORD_EXCHANGED 1 /* the twin with the U and V roles exchanged */
#define QV_YUV_RECORD_CAPPED 2    /* the rounding of the defined records (below) */

/* Fills *record from the luma coefficients kr and kb in ten-thousandths (BT.601 2990, 1140;
   BT.709 2126, 722; BT.2020 2627, 593), the range (full_range 0: limited, luma 16..235 and
   chroma 16..240 scaled by 2^(bits - 8); 1: full) and the sample depth bits (8, or 10 for the
   16-bit-word kernels, whose chroma enters as its top 8 bits). With kg = 1 - kr - kb and the
   chroma scale s = 255/224 (limited) or 1 (full), every gain is an exact fraction rounded to
   the nearest integer, halves up:
     gainUB = 64 * 2(1 - kb) * s            gainVR = 64 * 2(1 - kr) * s
     gainUG = 64 * 2(1 - kb) kb / kg * s    gainVG = 64 * 2(1 - kr) kr / kg * s
     gainY  = 64 * L * 65536 / 257 (8 bits) or 64 * L * 1024 (10 bits), where L is the luma
              scale 255/219 (8-bit limited), 1 (8-bit full), 255/876 and 255/1023 (10-bit);
   the luma offset k = 32 - round(gainY * black / 65536) with black the luma black level
   spread to 16 bits (16 * 257 or 64 << 6; 0 for full range), and the biases follow:
   biasB = k - 128 gainUB, biasG = k + 128 (gainUG + gainVG), biasR = k - 128 gainVR.
   QV_YUV_RECORD_CAPPED rounds as the six defined records do: gainUB limited to 128 (2.0) and
   the limited-range luma scale taken as 1.164 (255/219 rounded to thousandths); with it,
   (2990, 1140) gives kYuvI601Constants and (2126, 722) kYuvH709Constants byte for byte.
   QV_YUV_RECORD_EXCHANGED returns the Yvu twin. Returns 0, or -1 (record untouched) for a
   null record, bits other than 8 and 10, kr or kb not in 1..9999 with kr + kb < 10000, or a
   matrix whose gains or biases do not fit the layout (a gain above 255). */
QV_API int YuvColorConstantsFromMatrix(int kr, int kb, int full_range, int bits, int flags,
                                       YuvColorConstants* record);

/* RGB-to-YUV records (the layout is in basic_types.h), equal to RgbToYuvConstantsFromMatrix:
   8-bit samples for the byte layouts, and the Rgb10 records for 10-bit AR30 sources. Named as
   their YUV-to-RGB counterparts: I601 BT.601 limited, JPEG BT.601 full, H709 BT.709 limited,
   F709 BT.709 full, 2020 BT.2020 limited, V2020 BT.2020 full range. */
QV_API extern const RgbToYuvConstants kRgbToYuvI601Constants;
QV_API extern const RgbToYuvConstants kRgbToYuvJPEGConstants;
QV_API extern const RgbToYuvConstants kRgbToYuvH709Constants;
QV_API extern const RgbToYuvConstants kRgbToYuvF709Constants;
QV_API extern const RgbToYuvConstants kRgbToYuv2020Constants;
QV_API extern const RgbToYuvConstants kRgbToYuvV2020Constants;
QV_API extern const RgbToYuvConstants kRgb10ToYuvI601Constants;
QV_API extern const RgbToYuvConstants kRgb10ToYuvJPEGConstants;
QV_API extern const RgbToYuvConstants kRgb10ToYuvH709Constants;
QV_API extern const RgbToYuvConstants kRgb10ToYuvF709Constants;
QV_API extern const RgbToYuvConstants kRgb10ToYuv2020Constants;
QV_API extern const RgbToYuvConstants kRgb10ToYuvV2020Constants;

/* Fills *record for kr, kb in ten-thousandths, the range and the depth bits (8 or 10), as
   YuvColorConstantsFromMatrix takes them. With the luma scale Sy = 219 / 255 (8-bit limited),
   876 / 1023 (10-bit limited) or 1 (full), the chroma scale Sc = 224 / 255, 896 / 1023 or 1,
   and each magnitude an exact fraction rounded to the nearest integer, halves up:
     yGains: R = 65536 Sy kr, B = 65536 Sy kb, G = 65536 Sy - R - B
     uGains: B = 65536 Sc / 2, R = -(65536 Sc kr / (2 (1 - kb))), G = -(B + R)
     vGains: R = 65536 Sc / 2, B = -(65536 Sc kb / (2 (1 - kr))), G = -(R + B)
   so that each row sums to its exact total and greys give exactly the chroma centre.
   Returns 0, or -1 (record untouched) for a null record or arguments out of range. */
QV_API int RgbToYuvConstantsFromMatrix(int kr, int kb, int full_range, int bits,
                                       RgbToYuvConstants* record);

/* ---- end of additions: colour records ---- */


QV_EXTERN_C_END

#endif
