// Internal additions of the colour-record work: the U/V exchange of a YUV-to-RGB record, the
// further instances of the YUV-to-RGB row template that the Matrix conversions use, and the
// RGB-to-YUV rows driven by a coefficient record.
#ifndef QV_YUV_SRC_ROW_COLOUR_ROWS_H_
#define QV_YUV_SRC_ROW_COLOUR_ROWS_H_

#include <stdint.h>

#include "qv_yuv/basic_types.h"

namespace qv {

// The same matrix with the roles of U and V exchanged: blue and red gains and biases trade
// places, so a kernel fed V for U writes red where it writes blue and blue where red.
constexpr YuvColorConstants Exchanged(const YuvColorConstants& c) {
  YuvColorConstants x = c;
  for (int i = 0; i < 4; ++i) {
    x.blueRedGains[i] = c.blueRedGains[4 + i];
    x.blueRedGains[4 + i] = c.blueRedGains[i];
    x.greenGains[i] = c.greenGains[4 + i];
    x.greenGains[4 + i] = c.greenGains[i];
  }
  x.biases[0] = c.biases[2];
  x.biases[2] = c.biases[0];
  return x;
}

// ---- YUV to RGB: more instances of the row template (arguments as the row.h kernels) ----
void I444ToRGBARow(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                   uint8_t* dst_rgba, const YuvColorConstants* yuvconstants, int width);
void I444ToRGB24Row(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                    uint8_t* dst_rgb24, const YuvColorConstants* yuvconstants, int width);
void I444ToAR30Row(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                   uint8_t* dst_ar30, const YuvColorConstants* yuvconstants, int width);
void I444ToRGB565Row(const uint8_t* src_y, const uint8_t* src_u, const uint8_t* src_v,
                     uint8_t* dst_rgb565, const YuvColorConstants* yuvconstants, int width);
void NV12ToRGBARow(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst_rgba,
                   const YuvColorConstants* yuvconstants, int width);
void NV21ToRGBARow(const uint8_t* src_y, const uint8_t* src_vu, uint8_t* dst_rgba,
                   const YuvColorConstants* yuvconstants, int width);
void NV12ToAR30Row(const uint8_t* src_y, const uint8_t* src_uv, uint8_t* dst_ar30,
                   const YuvColorConstants* yuvconstants, int width);
void NV21ToAR30Row(const uint8_t* src_y, const uint8_t* src_vu, uint8_t* dst_ar30,
                   const YuvColorConstants* yuvconstants, int width);
void NV21ToRGB565Row(const uint8_t* src_y, const uint8_t* src_vu, uint8_t* dst_rgb565,
                     const YuvColorConstants* yuvconstants, int width);
void I210ToRGBARow(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                   uint8_t* dst_rgba, const YuvColorConstants* yuvconstants, int width);
void I210ToRGB24Row(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                    uint8_t* dst_rgb24, const YuvColorConstants* yuvconstants, int width);
void I210ToRGB565Row(const uint16_t* src_y, const uint16_t* src_u, const uint16_t* src_v,
                     uint8_t* dst_rgb565, const YuvColorConstants* yuvconstants, int width);
// Packed 4:2:2 rows (src, dst, record, width) into the other layouts; the Exchanged ones read
// U and V in each other's places (for the R/B-swapped outputs).
#define QV_PACKED_ROW(name) \
  void name(const uint8_t* src, uint8_t* dst, const YuvColorConstants* yuvconstants, int width);
QV_PACKED_ROW(YUY2ToARGBRowExchanged)
QV_PACKED_ROW(YUY2ToRGBARow)
QV_PACKED_ROW(YUY2ToRGBARowExchanged)
QV_PACKED_ROW(YUY2ToRGB24Row)
QV_PACKED_ROW(YUY2ToRGB24RowExchanged)
QV_PACKED_ROW(YUY2ToAR30Row)
QV_PACKED_ROW(YUY2ToAR30RowExchanged)
QV_PACKED_ROW(YUY2ToRGB565Row)
QV_PACKED_ROW(UYVYToARGBRowExchanged)
QV_PACKED_ROW(UYVYToRGBARow)
QV_PACKED_ROW(UYVYToRGBARowExchanged)
QV_PACKED_ROW(UYVYToRGB24Row)
QV_PACKED_ROW(UYVYToRGB24RowExchanged)
QV_PACKED_ROW(UYVYToAR30Row)
QV_PACKED_ROW(UYVYToAR30RowExchanged)
QV_PACKED_ROW(UYVYToRGB565Row)
#undef QV_PACKED_ROW

}  // namespace qv

#endif  // QV_YUV_SRC_ROW_COLOUR_ROWS_H_
