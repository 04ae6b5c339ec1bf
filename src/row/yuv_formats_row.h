// Row kernels of the camera and decoder formats (16-bit word samples, 12-bit samples,
// interleaved 4:4:4 chroma) and of their layout conversions. Internal: the image functions
// built on them are the exported interface.
#ifndef QV_YUV_SRC_ROW_YUV_FORMATS_ROW_H_
#define QV_YUV_SRC_ROW_YUV_FORMATS_ROW_H_

#include <stdint.h>

#include "qv_yuv/basic_types.h"

namespace qv {
namespace row {

// ---- YUV to RGB -------------------------------------------------------------------------
// One row through a coefficient record, in the form of the defined kernels of row.h.

// 10-bit 4:4:4 (one U, V per pixel), samples in the low bits of 16-bit words.
void I410ToARGBRow(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                   uint8_t* dst_argb, const YuvColorConstants* yuvconstants, int width);
void I410ToAR30Row(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                   uint8_t* dst_ar30, const YuvColorConstants* yuvconstants, int width);
// 12-bit 4:2:2 rows (also the rows of 12-bit 4:2:0): luma shifted up by 4, chroma enters as
// its top 8 bits.
void I212ToARGBRow(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                   uint8_t* dst_argb, const YuvColorConstants* yuvconstants, int width);
void I212ToAR30Row(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                   uint8_t* dst_ar30, const YuvColorConstants* yuvconstants, int width);
// Samples in the high bits of 16-bit words, chroma as interleaved U, V word pairs, one pair
// per two pixels: luma is the word, chroma its top 8 bits (the rows of P010, P016 and P210).
void P210ToARGBRow(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst_argb,
                   const YuvColorConstants* yuvconstants, int width);
void P210ToAR30Row(const uint16_t* src_y, const uint16_t* src_uv, uint8_t* dst_ar30,
                   const YuvColorConstants* yuvconstants, int width);
// Interleaved 4:4:4 chroma: one UV (NV24) or VU (NV42) byte pair per pixel.
void NV24ToARGBRow(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst_argb,
                   const YuvColorConstants* yuvconstants, int width);
void NV42ToARGBRow(const uint8_t* src_y, const uint8_t* src_vu, uint8_t* dst_argb,
                   const YuvColorConstants* yuvconstants, int width);

// ---- Layouts ----------------------------------------------------------------------------

// dst = src >> shift, width samples.
void ShiftRightRow16(const uint16_t* src, uint16_t* dst, int shift, int width);
// Interleaved 16-bit pairs split into two rows, each sample shifted right; width counts pairs.
void SplitUVShiftRow16(const uint16_t* src_uv, uint16_t* dst_u, uint16_t* dst_v, int shift,
                       int width);

}  // namespace row
}  // namespace qv

#endif  // QV_YUV_SRC_ROW_YUV_FORMATS_ROW_H_
